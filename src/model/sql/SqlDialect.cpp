/*
 * Turns one written query into the syntax of SQLite, PostgreSQL or SQL Server, and renames tables
 * and checks comments in the same text. The work runs over tokens, so a word inside a literal or a
 * comment is never mistaken for SQL. For SQL Server renderSql only swaps the concatenation sign;
 * for the other two it renames ISNULL and then hands the tokens to AliasRewriter, which marks what
 * to drop and what to add before it joins them.
 */
#include "SqlDialect.h"
#include "SqlTokens.h"

#include <QList>
#include <vector>

using namespace SqlTokens;

namespace {

// Words that end a select list when met at its own nesting depth.
bool endsSelectList(const Token& t) {
    for (const char* w :
         {"FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT"})
        if (isWord(t, w))
            return true;
    return false;
}

bool isReserved(const Token& t) {
    for (const char* w : {"DISTINCT", "ALL", "TOP", "CASE", "NOT", "NULL", "SELECT"})
        if (isWord(t, w))
            return true;
    return false;
}

// Moves an alias from before its expression to after it: `total = SUM(x)` becomes `SUM(x) AS
// total`. The marks in m_drop and m_after go by token index, so the token list must keep its size
// and outlive this object.
class AliasRewriter {
public:
    explicit AliasRewriter(std::vector<Token>& tokens)
        : m_tokens(tokens), m_drop(tokens.size(), false), m_after(tokens.size()) {}

    QString run() {
        // Nested selects get their own visit here, because rewriteSelectList steps over whatever
        // stands in parentheses.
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
        // The index runs one past the last token so that the final item of a select without a FROM
        // is rewritten too.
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
                // A closing parenthesis at depth 0 is the one around a subquery, so it ends the
                // list just as FROM does.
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
        // Only blanks are skipped here, so a comment right after the `=` stays in front of the
        // expression.
        size_t exprStart = eq + 1;
        while (exprStart < last && m_tokens[exprStart].kind == TokenKind::Space)
            ++exprStart;
        for (size_t k = first; k < exprStart; ++k)
            m_drop[k] = true;
        // Tied to the last token that is not trivia: behind a trailing `--` comment the alias
        // would become part of that comment.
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

std::optional<SqlDialect> dialectFromName(const QString& name) {
    for (SqlDialect d : {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL})
        if (dialectName(d) == name.toLower())
            return d;
    return std::nullopt;
}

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
        size_t next = i + 1;
        while (next < tokens.size() && isTrivia(tokens[next]))
            ++next;
        // Renamed only where a parenthesis follows, so the same word used as a plain name stays.
        if (next < tokens.size() && tokens[next].kind == TokenKind::Open)
            tokens[i].text = QStringLiteral("COALESCE");
    }
    return AliasRewriter(tokens).run();
}

QString sqlListing(const QList<SqlText>& texts, SqlDialect dialect) {
    const QString end =
        dialect == SqlDialect::TransactSQL ? QStringLiteral("GO") : QStringLiteral(";");
    QString out;
    for (const SqlText& text : texts) {
        QString rendered = renderSql(text.written, dialect);
        // Trailing blanks go so that the terminator comes on the very next line, where a final
        // `--` comment cannot swallow it.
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
        bool bad = t.text.contains(u'\'') || t.text.contains(u'"') || t.text.contains(u'[');
        // Any colon with a word character after it counts, so a time such as 10:30 in a comment is
        // reported as well.
        for (qsizetype i = 0; !bad && i + 1 < t.text.size(); ++i)
            bad = t.text.at(i) == u':' && isWordChar(t.text.at(i + 1));
        if (bad)
            found << t.text;
    }
    return found;
}

QString renameTable(const QString& written, const QString& from, const QString& to) {
    // The tokenizer cuts a qualified name at its dot, so in `Test_Ac_Code.Ac_Code` the table part
    // is replaced and the column stays.
    QString out;
    for (const Token& t : tokenize(written))
        out += (t.kind == TokenKind::Word && t.text.compare(from, Qt::CaseInsensitive) == 0)
                   ? to
                   : t.text;
    return out;
}
