/*
 * Turns the text of a database URL into an engine and its parts, and derives from them the SQL
 * dialect, the Qt driver name and a form fit for messages. The prefix decides the branch in
 * parse(), which fills only the fields of that engine and throws a usage error for anything it
 * cannot accept. The other methods switch on the engine set there, so a new engine needs a case in
 * each of them.
 */
#include "DatabaseUrl.h"

#include "Error.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

QString redactOdbc(QString connection) {
    // The first group keeps the separator and the key, so only the value changes:
    // DSN=a;PWD={x;y};UID=u becomes DSN=a;PWD=***;UID=u. The braced form is tried first because
    // its value may contain a semicolon.
    static const QRegularExpression secret(
        QStringLiteral(R"(((?:^|;)\s*(?:PWD|PASSWORD)\s*=)(\{[^}]*\}|[^;]*))"),
        QRegularExpression::CaseInsensitiveOption);
    return connection.replace(secret, QStringLiteral("\\1***"));
}

} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    DatabaseUrl url;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        url.m_engine = Engine::SQLite;
        url.m_path = text.mid(7);
        if (url.m_path.startsWith(QLatin1String("//")))
            url.m_path = url.m_path.mid(2);
        if (url.m_path.isEmpty())
            throw Error::usage(QStringLiteral("database URL \"%1\" names no file").arg(text));
        return url;
    }
    if (text.startsWith(QLatin1String("odbc:"))) {
        url.m_engine = Engine::Odbc;
        url.m_odbc = text.mid(5);
        if (url.m_odbc.trimmed().isEmpty())
            throw Error::usage(QStringLiteral("database URL \"odbc:\" has no connection string"));
        return url;
    }
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://"))) {
        const QUrl parsed(text, QUrl::StrictMode);
        const QString database = parsed.path().mid(1);
        if (!parsed.isValid() || parsed.host().isEmpty() || database.isEmpty() ||
            database.contains(u'/')) {
            url.m_engine = Engine::PostgreSQL;
            // Unlike the SQLite message, this one does not quote the text, which may hold a
            // password.
            throw Error::usage(QStringLiteral(
                "database URL is not of the form postgresql://[user@]host[:port]/dbname"));
        }
        url.m_engine = Engine::PostgreSQL;
        url.m_host = parsed.host();
        // -1 marks a URL without a port; redacted() then prints none.
        url.m_port = parsed.port(-1);
        url.m_user = parsed.userName(QUrl::FullyDecoded);
        url.m_password = parsed.password(QUrl::FullyDecoded);
        url.m_database = database;
        return url;
    }
    throw Error::usage(
        QStringLiteral("database URL must begin with sqlite:, postgresql:// or odbc:"));
}

SqlDialect DatabaseUrl::dialect() const {
    switch (m_engine) {
    case Engine::SQLite:
        return SqlDialect::SQLite;
    case Engine::PostgreSQL:
        return SqlDialect::PostgreSQL;
    case Engine::Odbc:
        return SqlDialect::TransactSQL;
    }
    return SqlDialect::SQLite;
}

QString DatabaseUrl::driverName() const {
    switch (m_engine) {
    case Engine::SQLite:
        return QStringLiteral("QSQLITE");
    case Engine::PostgreSQL:
        return QStringLiteral("QPSQL");
    case Engine::Odbc:
        return QStringLiteral("QODBC");
    }
    return {};
}

QString DatabaseUrl::redacted() const {
    switch (m_engine) {
    case Engine::SQLite:
        return QStringLiteral("sqlite:") + m_path;
    case Engine::Odbc:
        return QStringLiteral("odbc:") + redactOdbc(m_odbc);
    case Engine::PostgreSQL: {
        QString s = QStringLiteral("postgresql://");
        if (!m_user.isEmpty())
            s += m_user + (m_password.isEmpty() ? QString() : QStringLiteral(":***")) + u'@';
        s += m_host;
        if (m_port >= 0)
            s += u':' + QString::number(m_port);
        return s + u'/' + m_database;
    }
    }
    return {};
}
