/*
 * Rewrites and inspects SQL statements by cutting them into tokens, so that a word inside a string
 * literal or a comment is never mistaken for a keyword or a column. One group of functions puts
 * the changed tokens back together: rendering for an engine, removing the branch filter, renaming
 * a table and printing a listing. The other group drops blanks and comments, notes the depth of
 * parentheses and finds each SELECT with its clauses, to judge how a statement reads
 * ACCOUNT_JEN_AA. There is no full SQL parser: forms that the removal or the account analysis does
 * not recognise are refused rather than guessed.
 */
#include "SqlDialect.h"

#include <QList>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace {

enum class TokenKind { Space, Comment, String, Word, Param, Number, Open, Close, Comma, Symbol };

struct Token {
    TokenKind kind;
    QString text;
};

// The dot is not a word character, so J.KUBUN_BON becomes three tokens; the column tests below
// rely on that. # and @ are included for the names of T-SQL temporary tables and variables.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'@';
}

// Each pass takes at least one character and stores exactly what it took, so the texts of all
// tokens joined together give back the input. The order of the branches matters: comments are
// tested before symbols, and digits before words because isWordChar() accepts digits too. Nothing
// is rejected; an unclosed string or block comment runs to the end of the text.
std::vector<Token> tokenize(const QString& sql) {
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const qsizetype start = i;
        TokenKind kind;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            kind = TokenKind::Space;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            // The line break is left for the following Space token. Code that removes blanks must
            // therefore spare the one after a line comment, or the next line would become part of
            // the comment.
            while (i < n && sql.at(i) != u'\n')
                ++i;
            kind = TokenKind::Comment;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            kind = TokenKind::Comment;
        } else if (c == u'\'') {
            ++i;
            while (i < n) {
                if (sql.at(i) == u'\'') {
                    // A doubled quote stands for one quote inside the literal: 'it''s' is a single
                    // token, not two strings.
                    if (i + 1 < n && sql.at(i + 1) == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            kind = TokenKind::String;
        } else if (c == u':' && i + 1 < n && isWordChar(sql.at(i + 1))) {
            ++i;
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            kind = TokenKind::Param;
        } else if (c.isDigit()) {
            while (i < n && (sql.at(i).isDigit() || sql.at(i) == u'.'))
                ++i;
            kind = TokenKind::Number;
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            kind = TokenKind::Word;
        } else if (c == u'(') {
            ++i;
            kind = TokenKind::Open;
        } else if (c == u')') {
            ++i;
            kind = TokenKind::Close;
        } else if (c == u',') {
            ++i;
            kind = TokenKind::Comma;
        } else {
            // Two-character operators stay in one piece, so the = in <= or >= is never taken for
            // an equality or an alias, and renderSql() can replace || as a whole.
            static const QStringList pairs = {QStringLiteral("||"), QStringLiteral("<>"),
                                              QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("!=")};
            i += 1;
            for (const QString& p : pairs)
                if (sql.mid(start, 2) == p)
                    i = start + 2;
            kind = TokenKind::Symbol;
        }
        tokens.push_back({kind, sql.mid(start, i - start)});
    }
    return tokens;
}

bool isWord(const Token& t, const char* word) {
    return t.kind == TokenKind::Word &&
           t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isTrivia(const Token& t) {
    return t.kind == TokenKind::Space || t.kind == TokenKind::Comment;
}

// Words that end a select list when met at its own nesting depth.
bool endsSelectList(const Token& t) {
    for (const char* w :
         {"FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT"})
        if (isWord(t, w))
            return true;
    return false;
}

// A select item that begins with one of these words is left as written, since the word is SQL
// syntax and not an alias.
bool isReserved(const Token& t) {
    for (const char* w : {"DISTINCT", "ALL", "TOP", "CASE", "NOT", "NULL", "SELECT"})
        if (isWord(t, w))
            return true;
    return false;
}

// Changes the T-SQL form `alias = expression` into `expression AS alias`. The tokens themselves
// stay untouched while the lists are scanned: m_drop marks those to leave out and m_after holds
// text to insert behind a token, so indexes remain valid until run() builds the result. The token
// list is held by reference and must outlive the object.
class AliasRewriter {
public:
    explicit AliasRewriter(std::vector<Token>& tokens)
        : m_tokens(tokens), m_drop(tokens.size(), false), m_after(tokens.size()) {}

    QString run() {
        // Subqueries need no recursion: every SELECT is visited here in turn, and the scan of an
        // outer list steps over whatever stands in parentheses.
        for (size_t i = 0; i < m_tokens.size(); ++i)
            if (isWord(m_tokens[i], "SELECT"))
                rewriteSelectList(i + 1);
        QString out;
        for (size_t i = 0; i < m_tokens.size(); ++i) {
            if (!m_drop[i])
                out += m_tokens[i].text;
            out += m_after[i];
        }
        return out;
    }

private:
    void rewriteSelectList(size_t from) {
        int depth = 0;
        size_t itemStart = from;
        // The index runs one past the last token so that a list ending with the statement, as in
        // SELECT n = 1, still has its last item handled. A closing parenthesis at depth 0 belongs
        // to the query around this one and ends the list too.
        for (size_t i = from; i <= m_tokens.size(); ++i) {
            const bool atEnd = i == m_tokens.size();
            if (!atEnd) {
                const Token& t = m_tokens[i];
                if (t.kind == TokenKind::Open) {
                    ++depth;
                    continue;
                }
                if (t.kind == TokenKind::Close && depth > 0) {
                    --depth;
                    continue;
                }
                const bool boundary =
                    depth == 0 &&
                    (t.kind == TokenKind::Comma || t.kind == TokenKind::Close || endsSelectList(t));
                if (!boundary)
                    continue;
            }
            rewriteItem(itemStart, i);
            if (atEnd || m_tokens[i].kind != TokenKind::Comma)
                return;
            itemStart = i + 1;
        }
    }

    // Turns `alias = expression` in tokens [begin, end) into `expression AS alias`.
    void rewriteItem(size_t begin, size_t end) {
        size_t first = begin;
        while (first < end && isTrivia(m_tokens[first]))
            ++first;
        // Trailing blanks and comments are kept out of the item, so AS lands directly behind the
        // expression. Placed after a line comment it would be swallowed by it.
        size_t last = end;
        while (last > first && isTrivia(m_tokens[last - 1]))
            --last;
        if (first >= last || m_tokens[first].kind != TokenKind::Word || isReserved(m_tokens[first]))
            return;
        size_t eq = first + 1;
        while (eq < last && isTrivia(m_tokens[eq]))
            ++eq;
        if (eq >= last || m_tokens[eq].kind != TokenKind::Symbol || m_tokens[eq].text != u"=")
            return;
        // Only blanks are skipped here, so a comment between the = and the expression survives.
        size_t exprStart = eq + 1;
        while (exprStart < last && m_tokens[exprStart].kind == TokenKind::Space)
            ++exprStart;
        // For SELECT total = SUM(x) FROM t, the tokens from total up to the blank after = are
        // dropped and " AS total" is attached to the closing parenthesis, which gives SELECT
        // SUM(x) AS total FROM t.
        for (size_t k = first; k < exprStart; ++k)
            m_drop[k] = true;
        m_after[last - 1].prepend(QStringLiteral(" AS ") + m_tokens[first].text);
    }

    std::vector<Token>& m_tokens;
    std::vector<bool> m_drop;
    std::vector<QString> m_after;
};

// A purpose as a comment that cannot end early or run on.
QString oneLineComment(const QString& text) {
    QString line = text;
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    return line;
}

} // namespace

QString dialectName(SqlDialect dialect) {
    switch (dialect) {
    case SqlDialect::SQLite:
        return QStringLiteral("sqlite");
    case SqlDialect::PostgreSQL:
        return QStringLiteral("postgresql");
    case SqlDialect::TransactSQL:
        return QStringLiteral("tsql");
    }
    return {};
}

// Compares with the output of dialectName(), so the spellings exist in one place. Case is ignored,
// and an unknown name gives nullopt instead of a default.
std::optional<SqlDialect> dialectFromName(const QString& name) {
    for (SqlDialect d : {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL})
        if (dialectName(d) == name.toLower())
            return d;
    return std::nullopt;
}

// The written form is T-SQL except that strings are joined with ||. For T-SQL only that operator
// is replaced by +; for the other engines || stays, while ISNULL and the alias form are
// translated. Working on tokens leaves a || inside a string literal alone.
QString renderSql(const QString& written, SqlDialect dialect) {
    std::vector<Token> tokens = tokenize(written);
    if (dialect == SqlDialect::TransactSQL) {
        QString out;
        for (const Token& t : tokens)
            out += (t.kind == TokenKind::Symbol && t.text == u"||") ? QStringLiteral("+") : t.text;
        return out;
    }
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!isWord(tokens[i], "ISNULL"))
            continue;
        // ISNULL is renamed only when a parenthesis follows, as in ISNULL(a, 0), which becomes
        // COALESCE(a, 0). Without one it may be the postfix test `a ISNULL` of SQLite and
        // PostgreSQL.
        size_t next = i + 1;
        while (next < tokens.size() && isTrivia(tokens[next]))
            ++next;
        if (next < tokens.size() && tokens[next].kind == TokenKind::Open)
            tokens[i].text = QStringLiteral("COALESCE");
    }
    return AliasRewriter(tokens).run();
}

namespace {

// Removes the branch filters from a token list; see withoutBranchFilter.
class BranchFilterRemover {
public:
    explicit BranchFilterRemover(std::vector<Token>& tokens)
        : m_tokens(tokens), m_drop(tokens.size(), false) {}

    // Removal only sets marks, so a search for neighbours still sees tokens that an earlier
    // removal has dropped. The text is put together once every occurrence of the parameter has
    // been handled.
    QString run() {
        for (size_t i = 0; i < m_tokens.size(); ++i)
            if (isBranchParameter(m_tokens[i]))
                removeConditionAround(i);
        QString out;
        for (size_t i = 0; i < m_tokens.size(); ++i)
            if (!m_drop[i])
                out += m_tokens[i].text;
        return out;
    }

private:
    static constexpr size_t none = size_t(-1);

    static bool isBranchParameter(const Token& t) {
        return t.kind == TokenKind::Param &&
               t.text.compare(QLatin1String(":tbKubun_Bon"), Qt::CaseInsensitive) == 0;
    }

    static bool isSymbol(const Token& t, const char* symbol) {
        return t.kind == TokenKind::Symbol && t.text == QLatin1String(symbol);
    }

    size_t nextSignificant(size_t i) const {
        for (size_t k = i + 1; k < m_tokens.size(); ++k)
            if (!isTrivia(m_tokens[k]))
                return k;
        return none;
    }

    // Expects a real index, not none: starting from none would read far outside the list. Callers
    // therefore test an index before passing it on. The loop form lets the unsigned counter stop
    // at 0 without wrapping.
    size_t previousSignificant(size_t i) const {
        for (size_t k = i; k-- > 0;)
            if (!isTrivia(m_tokens[k]))
                return k;
        return none;
    }

    bool is(size_t i, const char* word) const { return i != none && isWord(m_tokens[i], word); }

    // Stops the whole rewrite instead of returning a statement that still has the filter or has
    // lost part of another condition. The message quotes up to six tokens on either side of the
    // parameter; the comparison with 6 keeps the unsigned subtraction from wrapping.
    [[noreturn]] void refuse(size_t at, const char* why) const {
        QString context;
        for (size_t k = at >= 6 ? at - 6 : 0; k < m_tokens.size() && k <= at + 6; ++k)
            context += m_tokens[k].text;
        throw std::logic_error(QStringLiteral("cannot leave out the branch filter (%1) in: %2")
                                   .arg(QLatin1String(why), context.simplified())
                                   .toStdString());
    }

    // The column KUBUN_BON ending at `last`, possibly qualified (J.KUBUN_BON):
    // its first token, or none.
    size_t columnStart(size_t last) const {
        if (!is(last, "KUBUN_BON"))
            return none;
        const size_t dot = previousSignificant(last);
        if (dot != none && isSymbol(m_tokens[dot], ".")) {
            const size_t qualifier = previousSignificant(dot);
            return qualifier != none && m_tokens[qualifier].kind == TokenKind::Word ? qualifier
                                                                                    : none;
        }
        return last;
    }

    // The column KUBUN_BON starting at `first`, possibly qualified: its last
    // token, or none.
    size_t columnEnd(size_t first) const {
        if (first == none || m_tokens[first].kind != TokenKind::Word)
            return none;
        // Looks for a dot first, because `first` may be a qualifier such as J, and then the name
        // to check is the word behind the dot.
        const size_t dot = nextSignificant(first);
        if (dot != none && isSymbol(m_tokens[dot], ".")) {
            const size_t column = nextSignificant(dot);
            return is(column, "KUBUN_BON") ? column : none;
        }
        return is(first, "KUBUN_BON") ? first : none;
    }

    void drop(size_t from, size_t to) {
        for (size_t k = from; k <= to; ++k)
            m_drop[k] = true;
    }

    // The blank before `at` goes with what is removed, so that a condition
    // on a line of its own leaves no empty line; not after a line comment,
    // whose end it is.
    void dropBlankBefore(size_t at) {
        if (at == 0 || m_tokens[at - 1].kind != TokenKind::Space)
            return;
        if (at >= 2 && m_tokens[at - 2].kind == TokenKind::Comment)
            return;
        m_drop[at - 1] = true;
    }

    // Works outwards from the parameter: finds the comparison, widens it over its own parentheses,
    // then looks at the words on both sides to see what joins it to the rest. Exactly one AND goes
    // with the condition, or the whole WHERE if nothing else is in it; in any other position the
    // statement is refused.
    void removeConditionAround(size_t parameter) {
        // The condition: KUBUN_BON = :tbKubun_Bon or :tbKubun_Bon = KUBUN_BON.
        size_t first = none, last = none;
        const size_t before = previousSignificant(parameter);
        const size_t after = nextSignificant(parameter);
        if (before != none && isSymbol(m_tokens[before], "=")) {
            first = columnStart(previousSignificant(before));
            last = parameter;
        } else if (after != none && isSymbol(m_tokens[after], "=")) {
            first = parameter;
            last = columnEnd(nextSignificant(after));
        }
        if (first == none || last == none)
            refuse(parameter, "not compared with KUBUN_BON by =");
        // Parentheses around the condition alone go with it.
        for (;;) {
            // Widening comes before the look at the neighbours: in A = 1 AND (KUBUN_BON =
            // :tbKubun_Bon) the AND is seen only once the parentheses belong to the condition.
            // Each round takes one pair, so doubled parentheses go as well.
            const size_t open = previousSignificant(first);
            const size_t close = nextSignificant(last);
            if (open == none || close == none || m_tokens[open].kind != TokenKind::Open ||
                m_tokens[close].kind != TokenKind::Close)
                break;
            first = open;
            last = close;
        }
        const size_t left = previousSignificant(first);
        const size_t right = nextSignificant(last);
        // Taking the comparison away here would leave a NOT or an operator without its operand.
        if (is(left, "NOT") || is(right, "IS") ||
            (right != none && m_tokens[right].kind == TokenKind::Symbol))
            refuse(parameter, "part of a larger expression");
        if (is(left, "AND")) {
            // The AND of a BETWEEN is not a conjunction.
            const size_t operand = previousSignificant(left);
            // In x BETWEEN :a AND :b AND KUBUN_BON = :tbKubun_Bon the word two places before the
            // last AND is the first AND, so the filter may go. Had it been BETWEEN, this AND would
            // separate the two bounds.
            if (is(operand == none ? none : previousSignificant(operand), "BETWEEN"))
                refuse(parameter, "bound of a BETWEEN");
            // WHERE A = 1 AND KUBUN_BON = :tbKubun_Bon becomes WHERE A = 1: the AND goes with the
            // condition, and the blank before it goes too.
            drop(left, last);
            dropBlankBefore(left);
            return;
        }
        // The filter comes first, so the AND behind it goes instead, with everything up to the
        // next condition: WHERE KUBUN_BON = :tbKubun_Bon AND A = 1 becomes WHERE A = 1.
        if (is(right, "AND")) {
            const size_t next = nextSignificant(right);
            drop(first, next == none ? right : next - 1);
            return;
        }
        // WHERE itself may go only if its clause ends right after the filter. With an OR behind
        // it, removing WHERE would leave the other condition hanging, so that case reaches the
        // refusal below.
        const bool endsClause = right == none || m_tokens[right].kind == TokenKind::Close ||
                                is(right, "GROUP") || is(right, "HAVING") || is(right, "ORDER") ||
                                is(right, "UNION") || is(right, "EXCEPT") || is(right, "INTERSECT");
        if (is(left, "WHERE") && endsClause) {
            drop(left, last);
            dropBlankBefore(left);
            return;
        }
        refuse(parameter, "not joined to its neighbours by AND");
    }

    std::vector<Token>& m_tokens;
    std::vector<bool> m_drop;
};

} // namespace

// A statement that does not use the parameter comes back unchanged. Throws std::logic_error when
// an occurrence cannot be taken out cleanly.
QString withoutBranchFilter(const QString& written) {
    std::vector<Token> tokens = tokenize(written);
    return BranchFilterRemover(tokens).run();
}

QString sqlListing(const QList<SqlText>& texts, SqlDialect dialect) {
    const QString end =
        dialect == SqlDialect::TransactSQL ? QStringLiteral("GO") : QStringLiteral(";");
    QString out;
    for (const SqlText& text : texts) {
        QString rendered = renderSql(text.written, dialect);
        // Trailing blanks are cut so that the terminator follows on the very next line. It needs a
        // line of its own: GO is recognised only there, and a semicolon behind a closing line
        // comment would be part of that comment.
        while (!rendered.isEmpty() && rendered.back().isSpace())
            rendered.chop(1);
        out += QStringLiteral("-- ") + oneLineComment(text.purpose) + u'\n' + rendered + u'\n' +
               end + QStringLiteral("\n\n");
    }
    return out;
}

QStringList unsafeComments(const QString& written) {
    QStringList found;
    for (const Token& t : tokenize(written)) {
        if (t.kind != TokenKind::Comment)
            continue;
        // Reports comments with characters that would open a quoted text or a parameter if the
        // comment were read as SQL. The colon counts only with a word character behind it, and
        // digits are such characters: "-- at 12:30" is reported, "-- note: total" is not.
        bool bad = t.text.contains(u'\'') || t.text.contains(u'"') || t.text.contains(u'[');
        for (qsizetype i = 0; !bad && i + 1 < t.text.size(); ++i)
            bad = t.text.at(i) == u':' && isWordChar(t.text.at(i + 1));
        if (bad)
            found << t.text;
    }
    return found;
}

// Replaces whole words without regard to case, so a longer name that merely contains `from` stays,
// as do string literals, comments and parameters. A column or alias spelled like the table is a
// word too and is renamed with it.
QString renameTable(const QString& written, const QString& from, const QString& to) {
    QString out;
    for (const Token& t : tokenize(written))
        out += (t.kind == TokenKind::Word && t.text.compare(from, Qt::CaseInsensitive) == 0)
                   ? to
                   : t.text;
    return out;
}

namespace {

// Means "no such token" or "no such clause". It is the largest size_t, so it must be tested before
// it is used as an index.
constexpr size_t none = size_t(-1);

bool isOneOf(const Token& t, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (isWord(t, w))
            return true;
    return false;
}

// This test and the column tests below go by the name alone: they do not look at a qualifier or at
// the table the column comes from.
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

// Looks at the word only; the caller must check that a parenthesis follows, since a column could
// bear one of these names.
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
            // The depth falls before a closing parenthesis is recorded and rises after an opening
            // one, so SUM ( a ) gets the depths 0 0 1 0. That is what lets closing() find the
            // partner by equal depth.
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
        // Returns size() for a parenthesis that is never closed; loops up to that value then
        // simply run to the end of the statement.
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

    // The SELECT keyword itself is excluded, so the SELECT of a subquery counts as part of the
    // query around it.
    bool contains(size_t i) const { return i > begin && i < end; }
    // The clause ends at the nearest later keyword of the same query. With WHERE at 8, GROUP at 20
    // and the end at 26, clauseEnd(8) is 20 and clauseEnd(20) is 26.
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
        // A fall in depth means the parenthesis around this query has closed. Deeper tokens are
        // skipped, so the FROM of a subquery or the ORDER inside an OVER (...) is not taken for a
        // clause of this SELECT. Nested queries get scopes of their own from the outer loop, which
        // is why scopes may contain one another.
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
    // Of the scopes around the token, the one that begins last is the innermost, because scopes
    // are either nested or apart.
    size_t found = none;
    for (size_t k = 0; k < scopes.size(); ++k)
        if (scopes[k].contains(i) && (found == none || scopes[k].begin > scopes[found].begin))
            found = k;
    return found;
}

bool readsJournal(const Significant& s, const SelectScope& scope) {
    if (scope.from == none)
        return false;
    // Only a table named at the query's own depth counts. A query over a derived table does not
    // read the journal itself; the SELECT inside the parentheses does.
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
            // The first AND after a BETWEEN joins its bounds and only clears the flag. YEAR_CHAR
            // || MONTH_CHAR BETWEEN :tbStar AND :tbEnd AND KUBUN_BON = :tbKubun_Bon thus gives two
            // parts, of seven and three tokens.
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

// A conjunct's text without its outer parentheses, words in upper case,
// for comparing with the filters every journal read carries.
QString normalized(const Significant& s, std::pair<size_t, size_t> part) {
    auto [b, e] = part;
    // The first parenthesis must close at the very last token. In (A) = (B) it closes earlier, so
    // nothing is stripped.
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
        // Multiplication, CASE and any other word or number fail the test. The 0 is accepted only
        // behind a comma, as the second argument of ISNULL, so SUM(ISNULL(CR_AMT, 0) - DR_AMT)
        // passes and SUM(CR_AMT * 2) does not.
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

// Lists the reasons why a statement could give another result if journal lines were first summed
// per key column; an empty list means none was found. The first loop checks aggregates and marks
// the tokens inside acceptable sums, the second reports amounts left unmarked and uses of JEN_NO,
// and the third checks each journal query for its grouping and its filters.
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
        // Counting shows why: three lines summed into one beforehand would make COUNT(*) return 1
        // instead of 3. A star matters only if its own query reads the journal directly.
        if (other && (journal || (star && overJournal)))
            problems << QStringLiteral("%1 over journal lines: %2")
                            .arg(s.at(i).text.toUpper(), s.text(i, close + 1));
        if (!sum)
            continue;
        if (scope != none)
            scopeSums[scope] = true;
        // A sum without journal columns is still reported when its query reads the journal, since
        // SUM(1) counts lines. A sum over the result of a subquery passes, unless it names a
        // journal column itself.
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
        // JEN_NO is not among the key columns, so its value would be lost once lines are summed
        // together.
        if (isWord(s.at(i), "JEN_NO"))
            problems << QStringLiteral("JEN_NO is read");
    }
    // Both texts must be spelled exactly as normalized() returns them: one blank between tokens,
    // columns in upper case, parameters in the case they are written.
    const QString period = QStringLiteral("YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd");
    const QString branch = QStringLiteral("KUBUN_BON = :tbKubun_Bon");
    for (size_t k = 0; k < scopes.size(); ++k) {
        const SelectScope& scope = scopes[k];
        if (!readsJournal(s, scope))
            continue;
        const QString where = s.text(scope.begin, scope.end).left(120);
        // Without a sum or grouping the query returns rows per journal line, so summing lines
        // beforehand would change the number of rows.
        if (scope.groupBy == none && !scopeSums[k])
            problems << QStringLiteral("a read of the journal without a sum or GROUP BY: ") + where;
        bool hasPeriod = false, hasBranch = false;
        // Each filter must be a condition of its own. One that is joined to something else by OR
        // forms a longer part and does not match.
        for (const auto& part : conjuncts(s, scope)) {
            const QString c = normalized(s, part);
            hasPeriod = hasPeriod || c == period;
            hasBranch = hasBranch || c == branch;
        }
        if (!hasPeriod || !hasBranch)
            problems << QStringLiteral("a read of the journal without the filters \"%1\" and "
                                       "\"%2\": %3")
                            .arg(period, branch, where);
    }
    return problems;
}

// Builds a query on TEST_AC_CODE for the account codes a statement can read from the journal. It
// may name too many accounts but should not miss one, so a condition it cannot use is left out,
// while an unclear join or table list gives nullopt. That value means "cannot tell" and is also
// returned when no query reads the journal; it does not mean "no accounts".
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
            // Finds the join in either direction: AC_JENCODE = CODE_MOVECODE and its mirror image
            // both set `joined` to CODE_MOVECODE. A comparison with a string literal is no join
            // and falls through to the tests below.
            if (n == 3 && s.at(b + 1).text == u"=" && s.at(b).kind == TokenKind::Word &&
                s.at(b + 2).kind == TokenKind::Word) {
                const Token& left = s.at(b);
                const Token& right = s.at(b + 2);
                const Token* other = isWord(left, "AC_JENCODE")    ? &right
                                     : isWord(right, "AC_JENCODE") ? &left
                                                                   : nullptr;
                if (other) {
                    // A second join condition, or one with an unlisted column, could not be
                    // expressed by selecting a single column.
                    if (!isAccountCodeColumn(*other) || !joined.isEmpty())
                        return std::nullopt;
                    joined = other->text.toUpper();
                    continue;
                }
            }
            // Leaving out a condition is harmless here, because the parts are joined by AND:
            // without one of them the result can only grow.
            if (!isAccountClassColumn(s.at(b)))
                continue;
            const bool equalsLiteral =
                n == 3 && s.at(b + 1).text == u"=" && s.at(b + 2).kind == TokenKind::String;
            bool inLiterals = n >= 4 && isWord(s.at(b + 1), "IN") &&
                              s.at(b + 2).kind == TokenKind::Open && s.closing(b + 2) == e - 1;
            // Inside the list, strings stand at odd and commas at even distances from the column.
            // In A_KUBUN IN ('1', '2') the column is 0, IN 1, the parenthesis 2, '1' 3, the comma
            // 4 and '2' 5. Anything else, such as a parameter or a subquery, makes the condition
            // unusable.
            for (size_t i = b + 3; inLiterals && i < e - 1; ++i)
                inLiterals =
                    s.at(i).kind == ((i - b) % 2 == 1 ? TokenKind::String : TokenKind::Comma);
            if (equalsLiteral || inLiterals)
                conditions << s.text(b, e);
        }
        // Without a join nothing ties the journal lines to particular rows of the account table.
        if (joined.isEmpty())
            return std::nullopt;
        QString select = QStringLiteral("SELECT ") + joined + QStringLiteral(" FROM TEST_AC_CODE");
        if (!conditions.isEmpty())
            select += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        // Queries that read the same accounts, such as the halves of a UNION, add their select
        // only once.
        if (!selects.contains(select))
            selects << select;
    }
    if (selects.isEmpty())
        return std::nullopt;
    return selects.join(QStringLiteral("\nUNION\n"));
}
