#include "Connection.h"

#include "MessageLanguage.h"

#include "AccountAlias.h"
#include "AccountTables.h"
#include "ClientLibrary.h"
#include "Error.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStorageInfo>
#include <QStringList>

namespace {

QAtomicInt connectionCounter;

// Server messages may span lines (PostgreSQL adds the statement line and a
// caret under it); the user gets the message itself on one line.
QString serverMessage(const QString& message) {
    QStringList kept;
    for (const QString& line : message.split(u'\n')) {
        const QString trimmed = line.simplified();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("LINE ")) ||
            trimmed.count(u'^') + trimmed.count(u' ') == trimmed.size())
            continue;
        kept << trimmed;
    }
    return kept.join(u' ');
}

QString errorText(const QSqlError& error) {
    QString text = serverMessage(error.databaseText());
    const QString driver = serverMessage(error.driverText());
    if (text.isEmpty())
        text = driver;
    else if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

} // namespace

// The cancel hook. The handles are the drivers' own, reached through
// QSqlDriver::handle() and the client libraries the drivers loaded, found
// by name as for the notices above, so that we link none of them.
struct Connection::CancelHook {
    std::mutex mutex;
    std::atomic<bool> requested{false};
    void* pgCancel = nullptr;       // PGcancel, made in the connection's own thread
    void* sqlite = nullptr;         // sqlite3
    void* odbcConnection = nullptr; // HDBC
    void* odbcStatement = nullptr;  // HSTMT of the prepared statement running
    int sqliteBusyMilliseconds = 0; // how long SQLite waits for another's lock
};

PreparedStatement::PreparedStatement(Connection& connection, const QString& written,
                                     const QString& context)
    : m_connection(connection), m_context(context), m_query(connection.newQuery()) {
    connection.observe(written);
    if (!m_query.prepare(renderSql(written, connection.dialect())))
        connection.fail(context, m_query.lastError());
}

bool PreparedStatement::next() {
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        m_connection.fail(m_context, m_query.lastError());
    return false;
}

int PreparedStatement::columnCount() const {
    return m_query.record().count();
}

void PreparedStatement::bind(const QString& name, const QVariant& value) {
    m_query.bindValue(name.startsWith(u':') ? name : u':' + name, value);
}

void PreparedStatement::bind(const QVariantMap& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), it.value());
}

void PreparedStatement::execute() {
    m_connection.throwIfCancelled(m_context);
    // An ODBC statement can be cancelled only through its own handle.
    Connection::CancelHook& hook = *m_connection.m_cancel;
    const bool odbc = m_connection.m_url.engine() == DatabaseUrl::Engine::Odbc;
    if (odbc) {
        const QVariant handle = m_query.result()->handle();
        const std::lock_guard lock(hook.mutex);
        hook.odbcStatement = handle.isValid() && handle.metaType().sizeOf() == int(sizeof(void*))
                                 ? *static_cast<void* const*>(handle.constData())
                                 : nullptr;
    }
    const bool ran = m_query.exec();
    if (odbc) {
        const std::lock_guard lock(hook.mutex);
        hook.odbcStatement = nullptr;
    }
    if (!ran)
        m_connection.fail(m_context, m_query.lastError());
}

int Connection::configuredLockTimeout() {
    const QString text = qEnvironmentVariable(lockTimeoutVariable).trimmed();
    if (text.isEmpty())
        return defaultLockTimeoutSeconds;
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 1 || seconds > 3600)
        throw Error::usage(translated("Connection", "%1 is %2; give whole seconds from 1 to 3600")
                               .arg(QLatin1String(lockTimeoutVariable), quotedInput(text)));
    return seconds;
}

namespace {
Connection::Options optionsOf(Connection::Mode mode) {
    Connection::Options options;
    options.mode = mode;
    return options;
}
} // namespace

Connection::Connection(const DatabaseUrl& url, const QString& source, Mode mode)
    : Connection(url, source, optionsOf(mode)) {}

Connection::Connection(const DatabaseUrl& url, const QString& source, const Options& options)
    : m_cancel(std::make_unique<CancelHook>()), m_url(url), m_source(source), m_options(options),
      m_name(QStringLiteral("jaemu-%1").arg(connectionCounter.fetchAndAddRelaxed(1))),
      m_dialect(url.dialectFromScheme().value_or(SqlDialect::TransactSQL)) {
    m_lockTimeoutSeconds =
        options.lockTimeoutSeconds > 0 ? options.lockTimeoutSeconds : configuredLockTimeout();
    if (!QSqlDatabase::isDriverAvailable(url.driverName()))
        fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "opening")),
             translated("Connection", "the Qt SQL driver %1 is not installed")
                 .arg(url.driverName()));
    m_db = QSqlDatabase::addDatabase(url.driverName(), m_name);
    if (url.engine() == DatabaseUrl::Engine::SQLite) {
        const QFileInfo file(url.sqlitePath());
        if (!file.exists()) {
            if (options.mode == Mode::ExistingDatabase)
                fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "opening")),
                     translated("Connection",
                                "the database file does not exist; create it with \"acctdb "
                                "demo\" (demo company) or \"acctdb create\" (empty tables)") +
                         urlSourceNote());
            QDir().mkpath(file.absolutePath());
        }
    }
    open();
}

namespace {

// libpq reads its options from one text of keyword='value' pairs.
QString libpqValue(const QString& value) {
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + escaped + u'\'';
}

QString postgresConnectOptions(const DatabaseUrl& url) {
    QStringList options;
    bool timeoutGiven = false;
    for (const auto& [keyword, value] : url.postgresOptions()) {
        options << keyword + u'=' + libpqValue(value);
        timeoutGiven = timeoutGiven || keyword == QLatin1String("connect_timeout");
    }
    // A server that does not answer must not hang a program for ever.
    if (!timeoutGiven)
        options << QStringLiteral("connect_timeout=10");
    return options.join(u' ');
}

// libpq writes the server's notices to standard error unless the connection
// has a notice processor of its own, and Qt's driver sets none: a server
// shutting down would add "WARNING: terminating connection ..." to the one
// line that says what failed. The notices go to Qt's debug output instead
// (shown with JAEMU_QT_MESSAGES=1). libpq is the one the driver loaded, found
// by name, so that we need not link it ourselves.
void routePostgresNotices(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // PGconn is a typedef of struct pg_conn; the variant names either.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return;
    void* connection = *static_cast<void* const*>(handle.constData());
    using Processor = void (*)(void*, const char*);
    using SetProcessor = Processor (*)(void*, Processor, void*);
    static const auto setProcessor = ClientLibrary::function<SetProcessor>(
        ClientLibrary::Library::PostgreSQL, "PQsetNoticeProcessor");
    if (setProcessor && connection)
        setProcessor(
            connection, [](void*, const char* notice) { qDebug("PostgreSQL: %s", notice); },
            nullptr);
}

} // namespace

void Connection::open() {
    const DatabaseUrl& url = m_url;
    switch (url.engine()) {
    case DatabaseUrl::Engine::SQLite:
        m_db.setDatabaseName(url.sqlitePath());
        m_db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_lockTimeoutSeconds * 1000) +
            (m_options.readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        break;
    case DatabaseUrl::Engine::PostgreSQL:
        m_db.setHostName(url.host());
        if (url.port() >= 0)
            m_db.setPort(url.port());
        m_db.setDatabaseName(url.databaseName());
        if (m_options.credentials) {
            m_db.setUserName(m_options.credentials->user);
            m_db.setPassword(m_options.credentials->password);
        } else {
            if (!url.user().isEmpty())
                m_db.setUserName(url.user());
            if (!url.password().isEmpty())
                m_db.setPassword(url.password());
        }
        m_db.setConnectOptions(postgresConnectOptions(url));
        break;
    case DatabaseUrl::Engine::Odbc:
        // The user and password go into the connection string in braces,
        // where a ';' or '}' in them stays data: QODBC would append them
        // as they are.
        m_db.setDatabaseName(m_options.credentials
                                 ? OdbcConnectionString::withCredentials(
                                       url.odbcConnectionString(), m_options.credentials->user,
                                       m_options.credentials->password)
                                 : url.odbcConnectionString());
        m_db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
        break;
    }
    if (!m_db.open())
        fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "opening")), m_db.lastError());
    m_lost = false;
    armCancel();
    if (url.engine() == DatabaseUrl::Engine::PostgreSQL)
        routePostgresNotices(m_db);
    if (url.engine() == DatabaseUrl::Engine::Odbc) {
        switch (m_db.driver()->dbmsType()) {
        case QSqlDriver::MSSqlServer:
            m_dialect = SqlDialect::TransactSQL;
            break;
        case QSqlDriver::PostgreSQL:
            m_dialect = SqlDialect::PostgreSQL;
            break;
        default:
            m_db.close();
            fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "opening")),
                 translated("Connection",
                            "the ODBC driver reached a server that is neither Microsoft SQL "
                            "Server nor PostgreSQL, the two whose SQL the programs speak"));
        }
    }
    for (const QString& statement : sessionSetup(m_dialect, m_lockTimeoutSeconds)) {
        observe(statement);
        QSqlQuery setup = newQuery();
        if (!setup.exec(renderSql(statement, m_dialect)))
            fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "setting up the session")),
                 setup.lastError());
    }
}

QStringList Connection::sessionSetup(SqlDialect dialect, int lockTimeoutSeconds) {
    switch (dialect) {
    case SqlDialect::SQLite:
        // SQLite 3.40 builds automatic indexes with the wrong collation for
        // COLLATE RTRIM columns, and "X " then stops matching "X"; the
        // declared indexes serve the statement queries. The journal mode is
        // the file's own, chosen by acctdb create and demo: a read-only
        // action must not change the file. Reading the journal's pages
        // through a memory map spares a copy of each into SQLite's cache,
        // a sixth to a third of a statement at millions of lines; the map
        // covers a file of up to 1 GiB and costs nothing on a small one.
        return {QStringLiteral("PRAGMA automatic_index=OFF"),
                QStringLiteral("PRAGMA mmap_size=1073741824")};
    case SqlDialect::PostgreSQL:
        // Notices ("table does not exist, skipping") are not for the user.
        return {QStringLiteral("SET client_min_messages TO WARNING"),
                QStringLiteral("SET lock_timeout = '%1s'").arg(lockTimeoutSeconds)};
    case SqlDialect::TransactSQL:
        // NOCOUNT: no "rows affected" messages in the ODBC results;
        // XACT_ABORT: a failed statement ends its transaction rather than
        // leaving part of it open.
        return {QStringLiteral("SET NOCOUNT ON"), QStringLiteral("SET XACT_ABORT ON"),
                QStringLiteral("SET LOCK_TIMEOUT %1").arg(lockTimeoutSeconds * 1000)};
    }
    return {};
}

QString Connection::lockStatement(SqlDialect dialect, const QString& table) {
    switch (dialect) {
    case SqlDialect::SQLite:
        // BEGIN IMMEDIATE has taken the database's write lock already.
        return {};
    case SqlDialect::PostgreSQL:
        return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table);
    case SqlDialect::TransactSQL:
        return QStringLiteral("SELECT COUNT(*) FROM %1 WITH (TABLOCKX, HOLDLOCK)").arg(table);
    }
    return {};
}

QString Connection::snapshotStatement(SqlDialect dialect) {
    // READ WRITE: a login whose transactions are read-only by default
    // (default_transaction_read_only, the usual reporting role) may then
    // make the command's temporary tables; nothing else is written. One
    // statement, the transaction's first: psqlODBC runs every later one in
    // a savepoint of its own, where the mode can no longer change.
    return dialect == SqlDialect::PostgreSQL
               ? QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ WRITE")
               : QString();
}

void Connection::observe(const QString& written) const {
    if (m_options.observer)
        m_options.observer(written);
}

QSqlQuery Connection::newQuery() const {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Numbers come back as the server's decimal texts, never as doubles.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

Connection::~Connection() {
    if (m_inTransaction)
        rollback();
    disarmCancel();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString Connection::describe() const {
    return translated("Connection", "database alias \"%1\" (%2)")
        .arg(QLatin1String(AccountAlias::name), m_url.redacted());
}

void Connection::fail(const QString& context, const QString& driverMessage) const {
    QString message = describe();
    if (!context.isEmpty())
        message += QStringLiteral(", ") + translated("Connection", context.toUtf8().constData());
    // Our own part names the URL redacted already; a driver may echo the
    // connection string it was given.
    message += QStringLiteral(": ") + maskSecrets(driverMessage);
    throw Error::database(message);
}

namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

Error::Cause causeOf(const QSqlError& error, SqlDialect dialect, const QString& text) {
    const QString code = error.nativeErrorCode();
    // SQLITE_BUSY and SQLITE_LOCKED; PostgreSQL's lock_not_available;
    // SQL Server's 1222 "Lock request time out period exceeded".
    if ((dialect == SqlDialect::SQLite && (code == u"5" || code == u"6")) || code == u"55P03" ||
        code == u"1222" ||
        containsAny(text, {"database is locked", "lock timeout", "Lock request time out"}))
        return Error::Cause::LockTimeout;
    if (code == u"18456" || code == u"28P01" || code == u"28000" ||
        containsAny(text, {"password authentication failed", "no password supplied",
                           "authentication failed", "Login failed for user"}))
        return Error::Cause::Authentication;
    // Connection exceptions (08...), an administrator's or the server's
    // shutdown (57P01 to 57P03), and the drivers' words for a dead link.
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0")) ||
        containsAny(text,
                    {"server closed the connection", "no connection to the server",
                     "terminating connection", "connection dead", "connection not open",
                     "Communication link failure", "could not receive data", "could not send data",
                     "Connection refused", "connection is bad", "connection lost",
                     // FreeTDS and Microsoft's driver for a server that never answered.
                     "Adaptive Server is unavailable", "Login timeout expired",
                     "network-related or instance-specific error"}))
        return Error::Cause::ConnectionLost;
    return Error::Cause::Other;
}

} // namespace

QString Connection::urlSourceNote() const {
    if (m_source == AccountAlias::userConfigFile() || m_source == AccountAlias::systemConfigFile())
        return translated("Connection", " (the URL comes from url in [Account] of the alias "
                                        "file %1: correct it there)")
            .arg(m_source);
    if (m_source == QLatin1String("ACCOUNT_DB"))
        return translated("Connection",
                          " (the URL comes from the environment variable ACCOUNT_DB)");
    return {};
}

QString Connection::unreachableServer() const {
    const DatabaseUrl::ServerAddress address = m_url.serverAddress();
    QString where;
    if (!address.host.isEmpty() && !address.port.isEmpty())
        where = translated("Connection", " at %1, port %2").arg(address.host, address.port);
    else if (!address.host.isEmpty())
        where = translated("Connection", " at %1, on the driver's default port").arg(address.host);
    else if (!address.dataSource.isEmpty())
        where = translated("Connection", " of the ODBC data source %1").arg(address.dataSource);
    else if (m_url.engine() == DatabaseUrl::Engine::PostgreSQL)
        where = translated("Connection", " on this machine (libpq's default socket or PGHOST)");
    return translated("Connection", ": could not connect to the database server%1: nothing "
                                    "answered; check the host name and port, that the server "
                                    "runs and accepts TCP/IP connections there, and that no "
                                    "firewall blocks it%2")
        .arg(where, urlSourceNote());
}

QString Connection::unknownHost(const QString& driverText) const {
    static const QRegularExpression named(QStringLiteral("translate host name \"([^\"]*)\""));
    const QRegularExpressionMatch match = named.match(driverText);
    if (!match.hasMatch())
        return {};
    return translated("Connection", ": the host name %1 is not known to the network's name "
                                    "service; check its spelling%2")
        .arg(quotedInput(match.captured(1)), urlSourceNote());
}

QString Connection::loginAdvice() const {
    switch (m_url.engine()) {
    case DatabaseUrl::Engine::PostgreSQL:
        return translated("Connection",
                          "give the password in PGPASSWORD or in libpq's password file "
                          "(~/.pgpass), or open the statement window, which asks for it");
    case DatabaseUrl::Engine::Odbc:
        return translated("Connection",
                          "give the user and password as UID={...};PWD={...} in the "
                          "connection string, or open the statement window, which asks for "
                          "them");
    case DatabaseUrl::Engine::SQLite:
        break;
    }
    return translated("Connection", "check the user and password");
}

// SQLite keeps a database in write-ahead-log mode with two files beside it
// (-wal, -shm) that even a reader must be able to make; in a folder the
// user cannot write, every read fails with "attempt to write a readonly
// database" or "unable to open database file", which says nothing of why.
QString Connection::readOnlyFolderAdvice(const QString& driverText) const {
    if (m_url.engine() != DatabaseUrl::Engine::SQLite ||
        !containsAny(driverText, {"readonly database", "unable to open database file"}))
        return {};
    const QFileInfo file(m_url.sqlitePath());
    // A read-only medium (a CD, a mount made read-only) refuses every user,
    // whatever the folder's permissions say.
    const bool readOnlyMedium = QStorageInfo(file.absolutePath()).isReadOnly();
    if (!readOnlyMedium && QFileInfo(file.absolutePath()).isWritable())
        return {};
    QFile header(file.absoluteFilePath());
    // Bytes 18 and 19 of the file's header: 2 for write-ahead logging.
    if (!header.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = header.read(20);
    if (head.size() < 20 || head.at(18) != 2)
        return {};
    if (readOnlyMedium)
        return translated("Connection",
                          " (the database is in write-ahead-log mode, where even a reader "
                          "must write the -wal and -shm files beside it, and its folder %1 "
                          "is on a read-only medium: copy the file to a writable folder, or "
                          "have it switched to \"PRAGMA journal_mode=DELETE\" before it is "
                          "put on that medium)")
            .arg(file.absolutePath());
    return translated("Connection",
                      " (the database is in write-ahead-log mode, where even a reader must "
                      "write the -wal and -shm files beside it, and its folder %1 is not "
                      "writable for you: ask for write access to the folder, or have its "
                      "owner run \"PRAGMA journal_mode=DELETE\" on the file)")
        .arg(file.absolutePath());
}

// A command writes only temporary tables of its own session. A login
// without the TEMPORARY right on the database may not make them, and a
// server in recovery (a hot standby) lets no transaction write at all.
QString Connection::temporaryTableAdvice(const QString& driverText) const {
    if (m_dialect != SqlDialect::PostgreSQL)
        return {};
    if (containsAny(driverText, {"permission denied to create temporary tables"}))
        return translated("Connection",
                          "; a statement makes temporary tables of its own session, and this "
                          "login may not: have the database's owner run GRANT TEMPORARY ON "
                          "DATABASE %1 TO %2")
            .arg(m_url.databaseName(), m_db.userName().isEmpty()
                                           ? translated("Connection", "the login")
                                           : m_db.userName());
    if (containsAny(driverText, {"during recovery", "read-only transaction"}))
        return translated("Connection",
                          "; this login's transactions are read-only on this server (a hot "
                          "standby, or a server in recovery), and a statement needs one "
                          "that may write temporary tables of its own session: connect to "
                          "the primary server, which allows it to a login that may only read");
    return {};
}

QString Connection::tableHolders() {
    if (m_dialect != SqlDialect::PostgreSQL)
        return {};
    QStringList holders;
    try {
        for (const QVariantList& row : select(
                 AccountTables::holdersSql(), {},
                 QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading who holds the tables")))) {
            QString holder = translated("Connection", "process %1 of user %2")
                                 .arg(row.at(0).toString(), row.at(1).toString());
            if (const QString application = row.at(2).toString(); !application.isEmpty())
                holder += QStringLiteral(" (%1)").arg(application);
            if (const QString address = row.at(3).toString(); !address.isEmpty())
                holder += translated("Connection", " from %1").arg(address);
            if (const QString since = row.at(4).toString(); !since.isEmpty())
                holder += translated("Connection", ", since %1").arg(since);
            holders << holder;
        }
    } catch (const Error&) {
        // Who holds them is a courtesy; the wait's own message stands.
        return {};
    }
    return holders.isEmpty()
               ? QString()
               : translated("Connection", " (held by %1)").arg(holders.join(QStringLiteral("; ")));
}

void Connection::fail(const QString& context, const QSqlError& error) const {
    QString driverText = maskSecrets(errorText(error));
    Error::Cause cause = causeOf(error, m_dialect, driverText);
    // A driver that lost its server may say nothing at all, or only that its
    // own bookkeeping failed (psqlODBC: "internal SAVEPOINT failed"); a
    // trivial statement tells whether the connection still answers.
    const bool saysNothing =
        error.databaseText().trimmed().isEmpty() && error.driverText().trimmed().isEmpty();
    if (cause == Error::Cause::Other && context != QLatin1String("opening") &&
        (saysNothing || driverText.contains(QLatin1String("SAVEPOINT failed")))) {
        QSqlQuery ping = newQuery();
        if (!ping.exec(QStringLiteral("SELECT 1"))) {
            const QString pingText = maskSecrets(errorText(ping.lastError()));
            const bool pingSaysNothing = pingText == QLatin1String("unknown error");
            if (pingSaysNothing ||
                causeOf(ping.lastError(), m_dialect, pingText) == Error::Cause::ConnectionLost) {
                cause = Error::Cause::ConnectionLost;
                if (!pingSaysNothing)
                    driverText = pingText;
            }
        }
    }
    QString message = describe();
    if (!context.isEmpty())
        message += QStringLiteral(", ") + translated("Connection", context.toUtf8().constData());
    switch (cause) {
    case Error::Cause::LockTimeout:
        // Statement runs only read and never wait for each other: what holds
        // the tables is a rewrite (acctdb demo or reset) or a client of the
        // old kind preparing the account master in place.
        message +=
            translated("Connection", ": another client holds the account tables (a rewrite such as "
                                     "acctdb demo or reset, or an old program's statement); gave "
                                     "up after waiting %1 s (%2 sets how long), try again when it "
                                     "is done")
                .arg(m_lockTimeoutSeconds)
                .arg(QLatin1String(lockTimeoutVariable));
        break;
    case Error::Cause::ConnectionLost:
        m_lost = true;
        // A server that never answered was not lost: say so, and what to check.
        if (context == QLatin1String("opening")) {
            message += unreachableServer();
            break;
        }
        message += translated("Connection", ": the connection to the database server was lost");
        if (driverText != QLatin1String("unknown error"))
            message += QStringLiteral(" (") + driverText + u')';
        break;
    case Error::Cause::Authentication:
        message += QStringLiteral(": ") + driverText + QStringLiteral("; ") + loginAdvice();
        break;
    case Error::Cause::Other:
        if (const QString host = unknownHost(driverText);
            !host.isEmpty() && context == QLatin1String("opening")) {
            message += host;
            break;
        }
        message += QStringLiteral(": ") + driverText + readOnlyFolderAdvice(driverText) +
                   temporaryTableAdvice(driverText);
        break;
    }
    throw Error::database(message, cause);
}

void Connection::execute(const QString& written, const QVariantMap& values,
                         const QString& context) {
    if (values.isEmpty()) {
        // Statements without values run as they are: some engines cannot
        // prepare DDL or LOCK.
        throwIfCancelled(context);
        observe(written);
        QSqlQuery query = newQuery();
        if (!query.exec(renderSql(written, dialect())))
            fail(context, query.lastError());
        return;
    }
    PreparedStatement statement(*this, written, context);
    statement.bind(values);
    statement.execute();
    statement.finish();
}

QVariant Connection::nativeHandle() const {
    return m_db.driver() ? m_db.driver()->handle() : QVariant();
}

void Connection::close() {
    m_db.close();
}

bool Connection::applySessionSetting(const QString& text) {
    QSqlQuery query = newQuery();
    return query.exec(text);
}

std::vector<QVariantList> Connection::select(const QString& written, const QVariantMap& values,
                                             const QString& context) {
    PreparedStatement statement(*this, written, context);
    statement.bind(values);
    statement.execute();
    std::vector<QVariantList> rows;
    const int columns = statement.columnCount();
    while (statement.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << statement.value(c);
        rows.push_back(std::move(row));
    }
    statement.finish();
    return rows;
}

void Connection::begin() {
    if (m_lost) {
        // The server went away during an earlier command; it may be back.
        disarmCancel();
        m_db.close();
        open();
    }
    if (dialect() == SqlDialect::SQLite) {
        observe(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery q = newQuery();
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "starting a transaction")),
                 q.lastError());
    } else if (!m_db.transaction()) {
        fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "starting a transaction")),
             m_db.lastError());
    }
    m_inTransaction = true;
}

void Connection::beginReading() {
    if (dialect() != SqlDialect::SQLite) {
        begin();
        // The lock comes before the first read, which takes the snapshot:
        // a command that waited for a rewrite then sees the new tables
        // with their rows.
        const QList<std::pair<QString, QString>> steps{
            {snapshotStatement(dialect()),
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "Connection", "asking for one snapshot, read-write for the temporary tables"))},
            {AccountTables::lockStatement(dialect(), AccountTables::Lock::Reading),
             QStringLiteral("locking %1 against a rewrite")
                 .arg(AccountTables::inLockOrder().join(QStringLiteral(", ")))}};
        try {
            for (const auto& [statement, context] : steps)
                if (!statement.isEmpty())
                    execute(statement, {}, context);
        } catch (const Error& e) {
            rollback();
            if (e.cause() != Error::Cause::LockTimeout)
                throw;
            throw Error::database(e.message() + tableHolders(), e.cause());
        } catch (...) {
            rollback();
            throw;
        }
        return;
    }
    if (m_lost) {
        m_db.close();
        open();
    }
    observe(QStringLiteral("BEGIN"));
    QSqlQuery q = newQuery();
    if (!q.exec(QStringLiteral("BEGIN")))
        fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "starting a transaction")),
             q.lastError());
    m_inTransaction = true;
}

void Connection::beginLocking(const QString& table, bool oneSnapshot) {
    // SQLite: BEGIN IMMEDIATE takes the database's write lock at once.
    begin();
    const QString snapshot = oneSnapshot ? snapshotStatement(dialect()) : QString();
    const QString lock = lockStatement(dialect(), table);
    try {
        // The isolation level must come before any other statement; the
        // lock takes no snapshot, so the first read after it does.
        if (!snapshot.isEmpty())
            execute(snapshot, {},
                    QStringLiteral(QT_TRANSLATE_NOOP("Connection", "asking for one snapshot")));
        if (!lock.isEmpty())
            execute(lock, {}, QStringLiteral("locking %1").arg(table));
    } catch (...) {
        rollback();
        throw;
    }
}

void Connection::commit() {
    if (dialect() == SqlDialect::SQLite) {
        QSqlQuery q = newQuery();
        if (!q.exec(QStringLiteral("COMMIT")))
            fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "committing")), q.lastError());
    } else if (!m_db.commit()) {
        fail(QStringLiteral(QT_TRANSLATE_NOOP("Connection", "committing")), m_db.lastError());
    }
    m_inTransaction = false;
}

void Connection::rollback() noexcept {
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (dialect() == SqlDialect::SQLite) {
        QSqlQuery q = newQuery();
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}

TransactionGuard TransactionGuard::lockingTable(Connection& connection, const QString& table,
                                                bool oneSnapshot) {
    connection.beginLocking(table, oneSnapshot);
    return TransactionGuard(connection);
}

TransactionGuard TransactionGuard::withoutTableLock(Connection& connection) {
    connection.begin();
    return TransactionGuard(connection);
}

TransactionGuard TransactionGuard::reading(Connection& connection) {
    connection.beginReading();
    return TransactionGuard(connection);
}

TransactionGuard::~TransactionGuard() {
    if (!m_done)
        m_connection.rollback();
}

void TransactionGuard::commit() {
    m_done = true;
    try {
        m_connection.commit();
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}

namespace {

void* driverHandle(const QSqlDatabase& db, std::initializer_list<const char*> typeNames) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid())
        return nullptr;
    for (const char* name : typeNames)
        if (qstrcmp(handle.typeName(), name) == 0)
            return *static_cast<void* const*>(handle.constData());
    return nullptr;
}

template <class Function>
Function clientFunction(ClientLibrary::Library library, const char* name) {
    return ClientLibrary::function<Function>(library, name);
}

} // namespace

void Connection::armCancel() {
    const std::lock_guard lock(m_cancel->mutex);
    switch (m_url.engine()) {
    case DatabaseUrl::Engine::PostgreSQL: {
        // libpq's cancel object is made once, here, in the thread that owns
        // the connection; PQcancel on it is safe from any thread.
        static const auto getCancel =
            clientFunction<void* (*)(void*)>(ClientLibrary::Library::PostgreSQL, "PQgetCancel");
        void* connection = driverHandle(m_db, {"PGconn*", "pg_conn*"});
        if (getCancel && connection)
            m_cancel->pgCancel = getCancel(connection);
        break;
    }
    case DatabaseUrl::Engine::SQLite: {
        m_cancel->sqlite = driverHandle(m_db, {"sqlite3*"});
        // sqlite3_interrupt stops a statement that runs, not one that waits
        // for another connection's lock: the wait (as long as the busy
        // timeout it replaces) looks at the cancel request between naps.
        using Handler = int (*)(void*, int);
        static const auto busyHandler = clientFunction<int (*)(void*, Handler, void*)>(
            ClientLibrary::Library::SQLite, "sqlite3_busy_handler");
        static const auto sleep =
            clientFunction<int (*)(int)>(ClientLibrary::Library::SQLite, "sqlite3_sleep");
        if (m_cancel->sqlite && busyHandler && sleep) {
            m_cancel->sqliteBusyMilliseconds = m_lockTimeoutSeconds * 1000;
            busyHandler(
                m_cancel->sqlite,
                [](void* hook, int attempts) {
                    const auto* cancel = static_cast<const CancelHook*>(hook);
                    constexpr int nap = 10;
                    if (cancel->requested || attempts * nap >= cancel->sqliteBusyMilliseconds)
                        return 0;
                    sleep(nap);
                    return 1;
                },
                m_cancel.get());
        }
        break;
    }
    case DatabaseUrl::Engine::Odbc:
        m_cancel->odbcConnection = driverHandle(m_db, {"SQLHANDLE", "void*"});
        break;
    }
}

void Connection::disarmCancel() {
    const std::lock_guard lock(m_cancel->mutex);
    if (m_cancel->pgCancel) {
        static const auto freeCancel =
            clientFunction<void (*)(void*)>(ClientLibrary::Library::PostgreSQL, "PQfreeCancel");
        if (freeCancel)
            freeCancel(m_cancel->pgCancel);
    }
    m_cancel->pgCancel = nullptr;
    m_cancel->sqlite = nullptr;
    m_cancel->odbcConnection = nullptr;
    m_cancel->odbcStatement = nullptr;
}

void Connection::cancel() {
    m_cancel->requested = true;
    const std::lock_guard lock(m_cancel->mutex);
    if (m_cancel->pgCancel) {
        static const auto pqCancel = clientFunction<int (*)(void*, char*, int)>(
            ClientLibrary::Library::PostgreSQL, "PQcancel");
        char message[256] = {};
        if (pqCancel)
            pqCancel(m_cancel->pgCancel, message, int(sizeof message));
    }
    if (m_cancel->sqlite) {
        static const auto interrupt =
            clientFunction<void (*)(void*)>(ClientLibrary::Library::SQLite, "sqlite3_interrupt");
        if (interrupt)
            interrupt(m_cancel->sqlite);
    }
    if (m_cancel->odbcStatement) {
        static const auto sqlCancel =
            clientFunction<short (*)(void*)>(ClientLibrary::Library::Odbc, "SQLCancel");
        if (sqlCancel)
            sqlCancel(m_cancel->odbcStatement);
    } else if (m_cancel->odbcConnection) {
        // Between prepared statements: the driver's own connection-wide
        // cancel, where it has one (ODBC 3.8); the flag stops the next.
        static const auto cancelHandle = clientFunction<short (*)(short, void*)>(
            ClientLibrary::Library::Odbc, "SQLCancelHandle");
        if (cancelHandle)
            cancelHandle(2 /* SQL_HANDLE_DBC */, m_cancel->odbcConnection);
    }
}

bool Connection::cancelRequested() const {
    return m_cancel->requested;
}

void Connection::clearCancel() {
    m_cancel->requested = false;
}

void Connection::throwIfCancelled(const QString& context) const {
    if (m_cancel->requested)
        fail(context, translated("Connection", "cancelled at the user's request"));
}
