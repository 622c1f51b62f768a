// The window's connection to the database alias "Account": opened by the
// first command that needs it and kept for the next ones. When the server
// (PostgreSQL, or SQL Server behind an ODBC data source) wants a password
// that the alias does not give, or refuses the one given, it asks for a
// login, saying why, and tries again; the password then lives only in the
// open connection.
#pragma once

#include "CompanyHeader.h"
#include "Connection.h"

#include <functional>
#include <memory>
#include <optional>

class Error;

class AccountConnection {
public:
    struct Login {
        QString user;
        QString password;
    };
    // Why the login is asked for.
    enum class LoginReason {
        PasswordWanted, // no password was given and the server wants one
        Refused         // the server refused the user name or password given
    };
    // Asks for a login to `server` (its URL without a password), offering
    // `user`; nullopt when the user cancels.
    using LoginPrompt = std::function<std::optional<Login>(const QString& server,
                                                           const QString& user, LoginReason why)>;
    // Opens a connection; the tests put a server of their own behind it.
    using Opener =
        std::function<std::unique_ptr<Connection>(const DatabaseUrl& url, const QString& source)>;

    // `commandLineUrl` is --database, empty when not given.
    AccountConnection(QString commandLineUrl, LoginPrompt prompt, Opener opener = {});
    ~AccountConnection();

    // The open connection, opened now when there is none. Throws Error; a
    // cancelled login throws the server's refusal.
    Connection& get();
    bool isOpen() const { return m_connection != nullptr; }
    // The [Company] section of the alias file that the open connection's
    // URL came from; empty before get() and for a URL from elsewhere.
    const CompanyHeader& company() const { return m_company; }

    // Another connection to the same server with the same login, for a
    // worker thread: called there, after get() has opened this one.
    std::unique_ptr<Connection> openAnother() const;

    // After a failed command: a connection that no longer answers is given
    // up, so that the next command opens a new one instead of failing the
    // same way until the program ends.
    void dropIfBroken();

    // Whether an opening failure is the server asking for a (better)
    // password, as the connection classified it (a PostgreSQL server's
    // 28P01, an ODBC driver's SQLSTATE 28000, SQL Server's 18456).
    static bool isLoginRefusal(const Error& error);
    // Whether the alias's engine has a server login to ask for: SQLite
    // files have none.
    static bool asksForLogin(const DatabaseUrl& url);
    // `url` with the user and password of a login.
    static DatabaseUrl withLogin(const DatabaseUrl& url, const Login& login);
    // The server as the login prompt names it: the URL without any password.
    static QString serverOf(const DatabaseUrl& url);
    // The user name the URL gives (an ODBC string's UID), offered in the prompt.
    static QString userOf(const DatabaseUrl& url);

private:
    QString m_commandLineUrl;
    LoginPrompt m_prompt;
    Opener m_opener;
    std::unique_ptr<Connection> m_connection;
    // What the open connection was opened with (its login included).
    DatabaseUrl m_openedUrl;
    QString m_openedSource;
    CompanyHeader m_company;
};
