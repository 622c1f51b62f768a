#include "BranchFilter.h"
#include "SqlTokens.h"

#include <stdexcept>
#include <vector>

using namespace SqlTokens;

namespace {

// Removes the branch filters from a token list; see withoutBranchFilter.
class BranchFilterRemover {
public:
    explicit BranchFilterRemover(std::vector<Token>& tokens)
        : m_tokens(tokens), m_drop(tokens.size(), false) {}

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

    size_t previousSignificant(size_t i) const {
        for (size_t k = i; k-- > 0;)
            if (!isTrivia(m_tokens[k]))
                return k;
        return none;
    }

    bool is(size_t i, const char* word) const { return i != none && isWord(m_tokens[i], word); }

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

    // The significant token before `i` at the same depth of parentheses,
    // stepping over whole parenthesised groups; none at an opening
    // parenthesis that encloses `i` or at the start of the text.
    size_t previousAtDepth(size_t i, bool& enclosed) const {
        int depth = 0;
        for (size_t k = previousSignificant(i); k != none; k = previousSignificant(k)) {
            if (m_tokens[k].kind == TokenKind::Close)
                ++depth;
            else if (m_tokens[k].kind == TokenKind::Open && depth-- == 0) {
                enclosed = true;
                return none;
            }
            if (depth == 0 && m_tokens[k].kind != TokenKind::Close)
                return k;
        }
        return none;
    }

    size_t nextAtDepth(size_t i, bool& enclosed) const {
        int depth = 0;
        for (size_t k = nextSignificant(i); k != none; k = nextSignificant(k)) {
            if (m_tokens[k].kind == TokenKind::Open)
                ++depth;
            else if (m_tokens[k].kind == TokenKind::Close && depth-- == 0) {
                enclosed = true;
                return none;
            }
            if (depth == 0 && m_tokens[k].kind != TokenKind::Open)
                return k;
        }
        return none;
    }

    static bool endsWhereClause(const Token& t) {
        for (const char* w : {"GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT"})
            if (isWord(t, w))
                return true;
        return false;
    }

    // The condition [first, last] must be one of the conditions that the
    // WHERE of its own select joins by AND: then leaving it out widens that
    // select by the branch and by nothing else. Under a NOT, beside an OR,
    // in a CASE, a join's ON or any other expression, its removal would
    // change what the rest of the expression means.
    void requireTopLevelConjunct(size_t parameter, size_t first, size_t last) const {
        bool enclosed = false;
        size_t k = first;
        for (;;) {
            k = previousAtDepth(k, enclosed);
            if (k == none)
                refuse(parameter,
                       enclosed ? "inside a parenthesised expression" : "not in a WHERE clause");
            if (is(k, "WHERE"))
                break;
            if (is(k, "OR"))
                refuse(parameter, "joined by OR");
            if (is(k, "CASE") || is(k, "WHEN") || is(k, "THEN") || is(k, "ELSE"))
                refuse(parameter, "inside a CASE");
            if (is(k, "SELECT") || is(k, "FROM") || is(k, "ON") || is(k, "HAVING") || is(k, "JOIN"))
                refuse(parameter, "not in a WHERE clause");
        }
        k = last;
        for (;;) {
            enclosed = false;
            k = nextAtDepth(k, enclosed);
            if (k == none || endsWhereClause(m_tokens[k]))
                return;
            if (is(k, "OR"))
                refuse(parameter, "joined by OR");
        }
    }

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
        if (is(left, "NOT"))
            refuse(parameter, "under NOT");
        if (is(right, "IS") || (right != none && m_tokens[right].kind == TokenKind::Symbol))
            refuse(parameter, "part of a larger expression");
        requireTopLevelConjunct(parameter, first, last);
        if (is(left, "AND")) {
            // The AND of a BETWEEN is not a conjunction.
            const size_t operand = previousSignificant(left);
            if (is(operand == none ? none : previousSignificant(operand), "BETWEEN"))
                refuse(parameter, "bound of a BETWEEN");
            drop(left, last);
            dropBlankBefore(left);
            return;
        }
        if (is(right, "AND")) {
            const size_t next = nextSignificant(right);
            drop(first, next == none ? right : next - 1);
            return;
        }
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

QString withoutBranchFilter(const QString& written) {
    std::vector<Token> tokens = tokenize(written);
    return BranchFilterRemover(tokens).run();
}
