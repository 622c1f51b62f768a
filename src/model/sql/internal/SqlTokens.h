// The tokens of our written SQL, shared by the rewrites that work on it
// (dialect rendering, the branch-filter remover, the journal-read analysis).
// Internal to the model library.
#pragma once

#include <QString>
#include <vector>

namespace SqlTokens {

enum class TokenKind { Space, Comment, String, Word, Param, Number, Open, Close, Comma, Symbol };

struct Token {
    TokenKind kind;
    QString text;
};

bool isWordChar(QChar c);

// The text cut into tokens; joining their texts gives it back unchanged.
std::vector<Token> tokenize(const QString& sql);

bool isWord(const Token& t, const char* word);

// Blanks and comments.
bool isTrivia(const Token& t);

} // namespace SqlTokens
