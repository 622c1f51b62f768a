// A parsed database URL: sqlite:PATH,
// postgresql://[user[:password]@]host[:port]/dbname[?libpq-options] or
// odbc:CONNECTION-STRING. Knows how to show itself without secrets.
#pragma once

#include "SqlDialect.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class DatabaseUrl {
public:
    enum class Engine { SQLite, PostgreSQL, Odbc };
    using Option = std::pair<QString, QString>; // keyword, value

    // Throws Error (usage) for a URL that is not one of the three forms, and
    // for libpq options that cannot be passed on as written.
    static DatabaseUrl parse(const QString& url);

    Engine engine() const { return m_engine; }
    // The dialect the scheme implies: SQLite and PostgreSQL. None for ODBC,
    // where the server behind the driver decides (Connection::dialect).
    std::optional<SqlDialect> dialectFromScheme() const;
    QString driverName() const;

    const QString& sqlitePath() const { return m_path; }
    const QString& host() const { return m_host; }
    int port() const { return m_port; }
    const QString& user() const { return m_user; }
    const QString& password() const { return m_password; }
    const QString& databaseName() const { return m_database; }
    // libpq connection options from the query part, in the order written
    // (sslmode, sslrootcert, connect_timeout, application_name, ...).
    const QList<Option>& postgresOptions() const { return m_options; }
    const QString& odbcConnectionString() const { return m_odbc; }

    // The same server with the user and password of a login prompt: the
    // password lives only in the URL of the open connection, never in a
    // file or a message (see redacted()).
    DatabaseUrl withLogin(const QString& user, const QString& password) const {
        DatabaseUrl url = *this;
        url.m_user = user;
        url.m_password = password;
        return url;
    }
    // True when the URL itself carries a password (user:secret@, the
    // sslpassword option, PWD= or Password=).
    bool holdsPassword() const;

    // Where the server is, for a message that says it did not answer: the
    // host and port as the URL gives them ("db1", "1433"), the port empty
    // when the URL leaves it to the driver, or for ODBC the data source
    // (DSN) that names the server. SQLite has none.
    struct ServerAddress {
        QString host;
        QString port;
        QString dataSource;
    };
    ServerAddress serverAddress() const;

    // The URL as it may appear in messages, titles and logs: any password
    // (user:secret@, sslpassword=, PWD=... or Password=...) is "***".
    QString redacted() const;

private:
    Engine m_engine = Engine::SQLite;
    QString m_path, m_host, m_user, m_password, m_database, m_odbc;
    QList<Option> m_options;
    int m_port = -1;
};

// An ODBC connection string read by its structure: attributes separated by
// ';', a value either plain up to the next ';' or enclosed in braces, where
// "}}" stands for one '}'.
namespace OdbcConnectionString {

using Attribute = std::pair<QString, QString>; // keyword as written, raw value as written

QList<Attribute> split(const QString& text);
QString join(const QList<Attribute>& attributes);
// The value as it must be written: in braces when it holds ';', '{', '}'
// or blanks at an end, so that they are data; plain otherwise.
QString quoted(const QString& value);
bool isSecretKeyword(const QString& keyword); // PWD, Password
// `text` with the user and password replaced by these (any UID, User, PWD
// or Password written in it taken out first).
QString withCredentials(const QString& text, const QString& user, const QString& password);

} // namespace OdbcConnectionString

// A message that may echo a connection string or URL (a driver's error
// text, say) with every password value masked by where it stands: a URL's
// user:secret@, PWD=/Password= of an ODBC string and password=/sslpassword=
// of a libpq connection string. Other text, the password's letters
// included, is left as it is.
QString maskSecrets(const QString& text);
