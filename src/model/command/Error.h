// The one failure type of the programs and acctdb: what went wrong (its
// kind), said in one line with the context of the failing step. The kind
// alone decides the exit status, so the four programs agree on it.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class Error : public std::exception {
public:
    enum class Kind {
        Usage,    // the user asked for something that cannot be done as asked
        Database, // the database refused, failed or could not be reached
        Output,   // the output could not be written (full disk, no permission, ...)
        Input,    // a file we read (an alias file, say) is unreadable or malformed
    };

    // Why a database failure happened, where a caller acts on it: the
    // window asks for a user and password again after Authentication and
    // tells the user to wait after LockTimeout.
    enum class Cause { Other, Authentication, LockTimeout, ConnectionLost };

    Error(Kind kind, QString message, Cause cause = Cause::Other);

    static Error usage(const QString& message) { return {Kind::Usage, message}; }
    static Error database(const QString& message, Cause cause = Cause::Other) {
        return {Kind::Database, message, cause};
    }
    static Error output(const QString& message) { return {Kind::Output, message}; }
    static Error input(const QString& message) { return {Kind::Input, message}; }

    Kind kind() const { return m_kind; }
    Cause cause() const { return m_cause; }
    // The server refused the user or password, or wants a password that
    // was not given: a login dialog may ask and try again.
    bool authenticationFailed() const { return m_cause == Cause::Authentication; }
    // One line: any line break of a driver's text is already folded.
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // 2 for a usage error, 1 for everything else.
    int exitStatus() const;

private:
    Kind m_kind;
    Cause m_cause;
    QString m_message;
    QByteArray m_utf8;
};

// What the user typed, fit to stand in a message: quoted, with control
// characters written as escapes, so that input cannot move the cursor,
// retitle the terminal or add a line to a one-line message. A text of more
// than 80 characters is shown by its first 60 and last 19 with its length.
QString quotedInput(const QString& text);

// `text` with its control characters written as escapes ("\n", "\x1b"),
// for data shown on a terminal.
QString escapedControls(const QString& text);

// Folds a multi-line text into one line (line breaks become blanks, other
// control characters escapes).
QString oneLine(const QString& text);

// Runs a program's main body: an Error becomes the line "program: message"
// on standard error and its exit status; any other exception the same with
// status 1. The four programs end through here, so they agree.
int runReportingErrors(const QString& program, const std::function<int()>& body);

// "program: warning: message" on standard error, one line.
void reportWarning(const QString& program, const QString& message);

// Keeps Qt's own diagnostics (driver notices, a failed rollback on a lost
// connection, ...) off standard error, where the programs promise one line
// per failure; the failure itself reaches the user as an Error. Set
// JAEMU_QT_MESSAGES=1 to see them while debugging.
void silenceQtDiagnostics();
