// A failed database operation, carrying what was being done so that the user
// and the log can tell which statement broke without seeing any password.
#pragma once

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A user's request that cannot be carried out as asked (bad year, unknown
// branch, unknown format): distinct from database failures for exit codes.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
