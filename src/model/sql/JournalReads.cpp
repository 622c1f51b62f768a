#include "JournalReads.h"
#include "SqlTokens.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

using namespace SqlTokens;

namespace {

constexpr size_t none = size_t(-1);

bool isOneOf(const Token& t, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (isWord(t, w))
            return true;
    return false;
}

bool isAmountColumn(const Token& t) {
    return isOneOf(t, {"CR_AMT", "DR_AMT"});
}

// The journal columns the one-pass table keeps apart: a statement may filter
// and group on these freely.
bool isKeyColumn(const Token& t) {
    return isOneOf(t, {"AC_JENCODE", "KUBUN_AMT", "KUBUN_BON", "YEAR_CHAR", "MONTH_CHAR"});
}

bool isJournalColumn(const Token& t) {
    return isAmountColumn(t) || isKeyColumn(t) || isWord(t, "JEN_NO");
}

// Columns of TEST_AC_CODE that a journal line can be joined to.
bool isAccountCodeColumn(const Token& t) {
    return isOneOf(t, {"AC_CODE", "THE_CODE", "CODE_MOVECODE", "CODE_TWOMOVE", "CODE_THREEMOVE"});
}

// Columns of TEST_AC_CODE that select which accounts a read takes.
bool isAccountClassColumn(const Token& t) {
    return isOneOf(t, {"AC_CODE", "A_KUBUN", "B_KUBUN", "C_KUBUN", "D_KUBUN", "E_KUBUN",
                       "JAN_CHECK", "CODE_KUBUN"});
}

bool isOtherAggregate(const Token& t) {
    return isOneOf(t, {"COUNT", "COUNT_BIG", "MIN", "MAX", "AVG", "STDEV", "STDEVP", "VAR", "VARP",
                       "STRING_AGG", "GROUP_CONCAT", "ARRAY_AGG", "CHECKSUM_AGG", "TOTAL"});
}

// The tokens that carry meaning, each with its depth of parentheses (an
// opening and its closing parenthesis stand at the outer depth).
struct Significant {
    std::vector<Token> tokens;
    std::vector<int> depth;

    explicit Significant(const QString& sql) {
        int d = 0;
        for (Token& t : tokenize(sql)) {
            if (isTrivia(t))
                continue;
            if (t.kind == TokenKind::Close)
                --d;
            depth.push_back(d);
            if (t.kind == TokenKind::Open)
                ++d;
            tokens.push_back(std::move(t));
        }
    }
    size_t size() const { return tokens.size(); }
    const Token& at(size_t i) const { return tokens[i]; }

    // The closing parenthesis of the opening one at `open`.
    size_t closing(size_t open) const {
        for (size_t i = open + 1; i < size(); ++i)
            if (depth[i] == depth[open] && tokens[i].kind == TokenKind::Close)
                return i;
        return size();
    }

    QString text(size_t begin, size_t end) const {
        QStringList words;
        for (size_t i = begin; i < end && i < size(); ++i)
            words << tokens[i].text;
        return words.join(u' ');
    }
};

// One SELECT and its clauses, from the SELECT keyword to the end of its
// query block (a UNION, the closing parenthesis around it, or the end).
struct SelectScope {
    size_t begin = 0;
    size_t end = 0;
    int depth = 0;
    size_t from = none, where = none, groupBy = none, having = none, orderBy = none;

    bool contains(size_t i) const { return i > begin && i < end; }
    size_t clauseEnd(size_t start) const {
        size_t e = end;
        for (size_t c : {from, where, groupBy, having, orderBy})
            if (c != none && c > start && c < e)
                e = c;
        return e;
    }
};

std::vector<SelectScope> selectScopes(const Significant& s) {
    std::vector<SelectScope> scopes;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isWord(s.at(i), "SELECT"))
            continue;
        SelectScope scope;
        scope.begin = i;
        scope.depth = s.depth[i];
        size_t j = i + 1;
        for (; j < s.size() && s.depth[j] >= scope.depth; ++j) {
            if (s.depth[j] != scope.depth)
                continue;
            const Token& t = s.at(j);
            if (isOneOf(t, {"UNION", "EXCEPT", "INTERSECT"}))
                break;
            if (isWord(t, "FROM"))
                scope.from = j;
            else if (isWord(t, "WHERE"))
                scope.where = j;
            else if (isWord(t, "GROUP"))
                scope.groupBy = j;
            else if (isWord(t, "HAVING"))
                scope.having = j;
            else if (isWord(t, "ORDER"))
                scope.orderBy = j;
        }
        scope.end = j;
        scopes.push_back(scope);
    }
    return scopes;
}

// The innermost select that token `i` belongs to; none outside every select.
size_t scopeOf(const std::vector<SelectScope>& scopes, size_t i) {
    size_t found = none;
    for (size_t k = 0; k < scopes.size(); ++k)
        if (scopes[k].contains(i) && (found == none || scopes[k].begin > scopes[found].begin))
            found = k;
    return found;
}

bool readsJournal(const Significant& s, const SelectScope& scope) {
    if (scope.from == none)
        return false;
    for (size_t i = scope.from + 1; i < scope.clauseEnd(scope.from); ++i)
        if (s.depth[i] == scope.depth && isWord(s.at(i), "ACCOUNT_JEN_AA"))
            return true;
    return false;
}

// The WHERE clause of `scope` split at its top-level ANDs, each conjunct as
// a token range; the AND of a BETWEEN stays inside its conjunct.
std::vector<std::pair<size_t, size_t>> conjuncts(const Significant& s, const SelectScope& scope) {
    std::vector<std::pair<size_t, size_t>> parts;
    if (scope.where == none)
        return parts;
    const size_t end = scope.clauseEnd(scope.where);
    size_t start = scope.where + 1;
    bool inBetween = false;
    for (size_t i = start; i < end; ++i) {
        if (s.depth[i] != scope.depth)
            continue;
        if (isWord(s.at(i), "BETWEEN"))
            inBetween = true;
        else if (isWord(s.at(i), "AND")) {
            if (inBetween) {
                inBetween = false;
                continue;
            }
            parts.emplace_back(start, i);
            start = i + 1;
        }
    }
    parts.emplace_back(start, end);
    return parts;
}

bool isFilterParameter(const Token& t) {
    return t.kind == TokenKind::Param &&
           (t.text.compare(QLatin1String(":tbStar"), Qt::CaseInsensitive) == 0 ||
            t.text.compare(QLatin1String(":tbEnd"), Qt::CaseInsensitive) == 0 ||
            t.text.compare(QLatin1String(":tbKubun_Bon"), Qt::CaseInsensitive) == 0);
}

// The first OR that joins conditions of the WHERE of `scope` at its own
// depth; none when there is none.
size_t topLevelOr(const Significant& s, const SelectScope& scope) {
    if (scope.where == none)
        return none;
    for (size_t i = scope.where + 1; i < scope.clauseEnd(scope.where); ++i)
        if (s.depth[i] == scope.depth && isWord(s.at(i), "OR"))
            return i;
    return none;
}

// Why the parameter at `at`, in `scope`, is not one of the filters.
QString whyNotAFilter(const Significant& s, const SelectScope& scope,
                      const std::vector<std::pair<size_t, size_t>>& parts, size_t at) {
    if (scope.where == none || at < scope.where || at >= scope.clauseEnd(scope.where))
        return QStringLiteral("not in the WHERE");
    for (const auto& [b, e] : parts) {
        if (at < b || at >= e)
            continue;
        for (size_t i = b; i < at; ++i)
            if (isWord(s.at(i), "CASE"))
                return QStringLiteral("inside a CASE");
        if (isWord(s.at(b), "NOT"))
            return QStringLiteral("under NOT");
    }
    if (topLevelOr(s, scope) != none)
        return QStringLiteral("joined by OR");
    return QStringLiteral("inside a larger expression");
}

// A conjunct's text without its outer parentheses, words in upper case,
// for comparing with the filters every journal read carries.
QString normalized(const Significant& s, std::pair<size_t, size_t> part) {
    auto [b, e] = part;
    while (e > b + 1 && s.at(b).kind == TokenKind::Open && s.closing(b) == e - 1) {
        ++b;
        --e;
    }
    QStringList words;
    for (size_t i = b; i < e; ++i)
        words << (s.at(i).kind == TokenKind::Param ? s.at(i).text : s.at(i).text.toUpper());
    return words.join(u' ');
}

// A sum whose argument adds and subtracts amounts, each bare or as
// ISNULL(amount, 0): its value over summed lines is its value over the
// lines, NULL rules included, as long as lines with a NULL amount are
// summed apart.
bool isLinearInAmounts(const Significant& s, size_t open, size_t close) {
    for (size_t i = open + 1; i < close; ++i) {
        const Token& t = s.at(i);
        const bool ok =
            isAmountColumn(t) || isWord(t, "ISNULL") || t.kind == TokenKind::Open ||
            t.kind == TokenKind::Close || t.kind == TokenKind::Comma ||
            (t.kind == TokenKind::Symbol && (t.text == u"+" || t.text == u"-")) ||
            (t.kind == TokenKind::Number && t.text == u"0" && s.at(i - 1).kind == TokenKind::Comma);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QStringList JournalReads::preGroupingProblems(const QString& written) {
    const Significant s(written);
    const std::vector<SelectScope> scopes = selectScopes(s);
    QStringList problems;
    std::vector<bool> summed(s.size(), false);
    std::vector<bool> scopeSums(scopes.size(), false);
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const bool sum = isWord(s.at(i), "SUM");
        const bool other = isOtherAggregate(s.at(i));
        if ((!sum && !other) || s.at(i + 1).kind != TokenKind::Open)
            continue;
        const size_t close = s.closing(i + 1);
        bool journal = false, amounts = false, star = false;
        for (size_t k = i + 2; k < close; ++k) {
            journal = journal || isJournalColumn(s.at(k));
            amounts = amounts || isAmountColumn(s.at(k));
            star = star || (s.at(k).kind == TokenKind::Symbol && s.at(k).text == u"*");
        }
        const size_t scope = scopeOf(scopes, i);
        const bool overJournal = scope != none && readsJournal(s, scopes[scope]);
        if (other && (journal || (star && overJournal)))
            problems << QStringLiteral("%1 over journal lines: %2")
                            .arg(s.at(i).text.toUpper(), s.text(i, close + 1));
        if (!sum)
            continue;
        if (scope != none)
            scopeSums[scope] = true;
        if (amounts && isLinearInAmounts(s, i + 1, close)) {
            for (size_t k = i + 2; k < close; ++k)
                summed[k] = true;
        } else if (journal || overJournal) {
            problems << QStringLiteral("a sum that counts or weighs journal lines: %1")
                            .arg(s.text(i, close + 1));
        }
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (isAmountColumn(s.at(i)) && !summed[i])
            problems << QStringLiteral("%1 outside a sum").arg(s.at(i).text);
        if (isWord(s.at(i), "JEN_NO"))
            problems << QStringLiteral("JEN_NO is read");
    }
    const QString period = QStringLiteral("YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd");
    const QString branch = QStringLiteral("KUBUN_BON = :tbKubun_Bon");
    for (size_t k = 0; k < scopes.size(); ++k) {
        const SelectScope& scope = scopes[k];
        if (!readsJournal(s, scope))
            continue;
        const QString where = s.text(scope.begin, scope.end).left(120);
        if (scope.groupBy == none && !scopeSums[k])
            problems << QStringLiteral("a read of the journal without a sum or GROUP BY: ") + where;
        bool hasPeriod = false, hasBranch = false;
        const std::vector<std::pair<size_t, size_t>> parts = conjuncts(s, scope);
        std::vector<bool> inFilter(s.size(), false);
        for (const auto& part : parts) {
            const QString c = normalized(s, part);
            hasPeriod = hasPeriod || c == period;
            hasBranch = hasBranch || c == branch;
            if (c == period || c == branch)
                for (size_t i = part.first; i < part.second; ++i)
                    inFilter[i] = true;
        }
        // A WHERE that joins its conditions by OR at the top does not hold
        // each of them: its filters would not narrow the read.
        if (topLevelOr(s, scope) != none)
            problems << QStringLiteral("a read of the journal whose WHERE joins conditions by "
                                       "OR, so its filters do not hold: ") +
                            where;
        // The period and branch parameters stand only in those filters; in
        // a CASE, under NOT or in any other expression they would select
        // lines that the one-pass table no longer tells apart, and the whole
        // company's form could not leave the branch out.
        for (size_t i = scope.begin; i < scope.end; ++i) {
            if (!isFilterParameter(s.at(i)) || inFilter[i] || scopeOf(scopes, i) != k)
                continue;
            problems << QStringLiteral("%1 outside the top-level filters of a read of the "
                                       "journal (%2): %3")
                            .arg(s.at(i).text, whyNotAFilter(s, scope, parts, i), where);
        }
        if (!hasPeriod || !hasBranch)
            problems << QStringLiteral("a read of the journal without the filters \"%1\" and "
                                       "\"%2\": %3")
                            .arg(period, branch, where);
    }
    return problems;
}

std::optional<QString> JournalReads::accountsRead(const QString& written) {
    const Significant s(written);
    QStringList selects;
    for (const SelectScope& scope : selectScopes(s)) {
        if (!readsJournal(s, scope))
            continue;
        // Only the plain form is understood: FROM the journal and the
        // account master, nothing else, without aliases.
        const size_t fromEnd = scope.clauseEnd(scope.from);
        for (size_t i = scope.from + 1; i < fromEnd; ++i)
            if (!isOneOf(s.at(i), {"ACCOUNT_JEN_AA", "TEST_AC_CODE"}) &&
                s.at(i).kind != TokenKind::Comma)
                return std::nullopt;
        QString joined;
        QStringList conditions;
        for (const auto& [b, e] : conjuncts(s, scope)) {
            const size_t n = e - b;
            if (n == 3 && s.at(b + 1).text == u"=" && s.at(b).kind == TokenKind::Word &&
                s.at(b + 2).kind == TokenKind::Word) {
                const Token& left = s.at(b);
                const Token& right = s.at(b + 2);
                const Token* other = isWord(left, "AC_JENCODE")    ? &right
                                     : isWord(right, "AC_JENCODE") ? &left
                                                                   : nullptr;
                if (other) {
                    if (!isAccountCodeColumn(*other) || !joined.isEmpty())
                        return std::nullopt;
                    joined = other->text.toUpper();
                    continue;
                }
            }
            if (!isAccountClassColumn(s.at(b)))
                continue;
            const bool equalsLiteral =
                n == 3 && s.at(b + 1).text == u"=" && s.at(b + 2).kind == TokenKind::String;
            bool inLiterals = n >= 4 && isWord(s.at(b + 1), "IN") &&
                              s.at(b + 2).kind == TokenKind::Open && s.closing(b + 2) == e - 1;
            for (size_t i = b + 3; inLiterals && i < e - 1; ++i)
                inLiterals =
                    s.at(i).kind == ((i - b) % 2 == 1 ? TokenKind::String : TokenKind::Comma);
            if (equalsLiteral || inLiterals)
                conditions << s.text(b, e);
        }
        if (joined.isEmpty())
            return std::nullopt;
        QString select = QStringLiteral("SELECT ") + joined + QStringLiteral(" FROM TEST_AC_CODE");
        if (!conditions.isEmpty())
            select += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        if (!selects.contains(select))
            selects << select;
    }
    if (selects.isEmpty())
        return std::nullopt;
    return selects.join(QStringLiteral("\nUNION\n"));
}
