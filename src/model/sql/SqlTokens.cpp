/*
 * Cuts SQL text into tokens in one pass from left to right, choosing the kind by the character at
 * hand and, where needed, the one after it. Every branch moves on by at least one character and
 * each token is the exact slice it covered, so the loop ends and the joined texts give the input
 * back. The order of the tests matters: comments come before symbols, and digits before words.
 */
#include "SqlTokens.h"

#include <QStringList>

namespace SqlTokens {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'@';
}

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
            // The newline is left out of the comment and starts the next Space token.
            while (i < n && sql.at(i) != u'\n')
                ++i;
            kind = TokenKind::Comment;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // A block comment that is never closed takes the rest of the text.
            i = end < 0 ? n : end + 2;
            kind = TokenKind::Comment;
        } else if (c == u'\'') {
            // A doubled quote belongs to the literal, so 'it''s' is one token; an unclosed literal
            // runs to the end of the text.
            ++i;
            while (i < n) {
                if (sql.at(i) == u'\'') {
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
            // isWordChar accepts digits as well, so this test has to come first: `A1` is one word,
            // while `1A` gives a number and a word.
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
            static const QStringList pairs = {QStringLiteral("||"), QStringLiteral("<>"),
                                              QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("!=")};
            i += 1;
            // A listed pair wins over its first character alone, so `||` and `<=` are single
            // symbols.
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

} // namespace SqlTokens
