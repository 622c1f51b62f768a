// A parsed database URL: sqlite:PATH, postgresql://[user@]host[:port]/dbname
// or odbc:CONNECTION-STRING. Knows how to show itself without secrets.
#pragma once

#include "SqlDialect.h"

#include <QString>

class DatabaseUrl {
public:
    enum class Engine { SQLite, PostgreSQL, Odbc };

    // Throws Error (usage) for a URL that is not one of the three forms.
    static DatabaseUrl parse(const QString& url);

    Engine engine() const { return m_engine; }
    SqlDialect dialect() const;
    QString driverName() const;

    const QString& sqlitePath() const { return m_path; }
    const QString& host() const { return m_host; }
    int port() const { return m_port; }
    const QString& user() const { return m_user; }
    const QString& password() const { return m_password; }
    const QString& databaseName() const { return m_database; }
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

    // The URL as it may appear in messages, titles and logs: any password
    // (user:secret@ or PWD=...) is replaced by "***".
    QString redacted() const;

private:
    Engine m_engine = Engine::SQLite;
    QString m_path, m_host, m_user, m_password, m_database, m_odbc;
    int m_port = -1;
};
