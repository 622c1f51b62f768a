/*
 * Opens a named Qt SQL connection per Connection object and runs statements on it for SQLite,
 * PostgreSQL or ODBC. SQL given to execute, select or PreparedStatement goes through renderSql for
 * the connection's dialect first. Errors reach the caller through Connection::fail, which throws a
 * database Error naming the alias and the step. Transactions share the flag m_inTransaction: begin
 * sets it, commit and rollback clear it, and TransactionGuard or the destructor rolls back what
 * was left open.
 */
#include "Connection.h"

#include "AccountAlias.h"
#include "Error.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

namespace {

// Gives each connection a name of its own in the process (jaemu-0, jaemu-1 and so on), since
// addDatabase replaces a connection whose name is already in use. It is atomic because connections
// may be opened from several threads.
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

// Puts the driver's text before the database's unless it is already contained in it: "Unable to
// fetch row" and "no such table: x" become "Unable to fetch row: no such table: x".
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

PreparedStatement::PreparedStatement(Connection& connection, const QString& written,
                                     const QString& context)
    : m_connection(connection), m_context(context), m_query(connection.database()) {
    // Has to be set before the query is executed; rows can then be read only from first to last,
    // which spares the driver from caching them.
    m_query.setForwardOnly(true);
    // Asks the driver for numbers as text where a double could lose digits.
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!m_query.prepare(renderSql(written, connection.dialect())))
        connection.fail(context, errorText(m_query.lastError()));
}

// Accepts the name with or without its colon, so "year" and ":year" set the same placeholder.
void PreparedStatement::bind(const QString& name, const QVariant& value) {
    m_query.bindValue(name.startsWith(u':') ? name : u':' + name, value);
}

void PreparedStatement::bind(const QVariantMap& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), it.value());
}

void PreparedStatement::execute() {
    if (!m_query.exec())
        m_connection.fail(m_context, errorText(m_query.lastError()));
}

Connection::Connection(const DatabaseUrl& url, const QString& source, Mode mode)
    : m_url(url), m_source(source),
      m_name(QStringLiteral("jaemu-%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {
    // Checked first because addDatabase would only return an invalid database for a missing
    // driver.
    if (!QSqlDatabase::isDriverAvailable(url.driverName()))
        fail(QStringLiteral("opening"),
             QStringLiteral("the Qt SQL driver %1 is not installed").arg(url.driverName()));
    m_db = QSqlDatabase::addDatabase(url.driverName(), m_name);
    switch (url.engine()) {
    case DatabaseUrl::Engine::SQLite: {
        const QFileInfo file(url.sqlitePath());
        // SQLite creates a missing file when it opens it, so a mistyped path would turn into an
        // empty database without this check.
        if (!file.exists()) {
            if (mode == Mode::ExistingDatabase)
                fail(QStringLiteral("opening"),
                     QStringLiteral(
                         "the database file does not exist; create it with \"acctdb demo\" "
                         "(demo company) or \"acctdb create\" (empty tables)"));
            // SQLite creates the file but not the folders above it.
            QDir().mkpath(file.absolutePath());
        }
        m_db.setDatabaseName(url.sqlitePath());
        // In milliseconds: a statement waits up to 30 seconds for another connection's lock before
        // it fails as busy.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        break;
    }
    case DatabaseUrl::Engine::PostgreSQL:
        m_db.setHostName(url.host());
        // A negative port means that the URL gave none, and the driver's default stays.
        if (url.port() >= 0)
            m_db.setPort(url.port());
        m_db.setDatabaseName(url.databaseName());
        if (!url.user().isEmpty())
            m_db.setUserName(url.user());
        if (!url.password().isEmpty())
            m_db.setPassword(url.password());
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        break;
    case DatabaseUrl::Engine::Odbc:
        m_db.setDatabaseName(url.odbcConnectionString());
        break;
    }
    if (!m_db.open())
        fail(QStringLiteral("opening"), errorText(m_db.lastError()));
    QSqlQuery setup(m_db);
    if (url.engine() == DatabaseUrl::Engine::SQLite) {
        // Readers keep their snapshot while a command holds the write lock.
        setup.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // SQLite 3.40 builds automatic indexes with the wrong collation for
        // COLLATE RTRIM columns, and "X " then stops matching "X"; the
        // declared indexes serve the statement queries.
        setup.exec(QStringLiteral("PRAGMA automatic_index=OFF"));
    } else if (url.engine() == DatabaseUrl::Engine::PostgreSQL) {
        // Notices ("table does not exist, skipping") are not for the user.
        setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
}

Connection::~Connection() {
    if (m_inTransaction)
        rollback();
    m_db.close();
    // The member is a handle on the named connection. It must be let go before removeDatabase, or
    // Qt warns that the connection is still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString Connection::describe() const {
    return QStringLiteral("database alias \"%1\" (%2)")
        .arg(QLatin1String(AccountAlias::name), m_url.redacted());
}

// Does not return: callers go straight on after it with no check of their own, so it must keep
// throwing.
void Connection::fail(const QString& context, const QString& driverMessage) const {
    QString message = describe();
    if (!context.isEmpty())
        message += QStringLiteral(", ") + context;
    message += QStringLiteral(": ") + driverMessage;
    // Drivers never echo a password, but a careless connection string might.
    if (!m_url.password().isEmpty())
        message.replace(m_url.password(), QStringLiteral("***"));
    throw Error::database(message);
}

void Connection::execute(const QString& written, const QVariantMap& values,
                         const QString& context) {
    if (values.isEmpty()) {
        // Statements without values run as they are: some engines cannot
        // prepare DDL or LOCK.
        QSqlQuery query(m_db);
        if (!query.exec(renderSql(written, dialect())))
            fail(context, errorText(query.lastError()));
        return;
    }
    PreparedStatement statement(*this, written, context);
    statement.bind(values);
    statement.execute();
    statement.finish();
}

// Reads the whole result into memory, one list per row in column order; no rows give an empty
// vector.
std::vector<QVariantList> Connection::select(const QString& written, const QVariantMap& values,
                                             const QString& context) {
    PreparedStatement statement(*this, written, context);
    statement.bind(values);
    statement.execute();
    std::vector<QVariantList> rows;
    const int columns = statement.query().record().count();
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

// On SQLite the write lock is taken at the start. A plain BEGIN would take it at the first write,
// where a transaction that has already read can fail as busy without waiting. The flag is set only
// once the transaction is open.
void Connection::begin() {
    if (dialect() == SqlDialect::SQLite) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            fail(QStringLiteral("starting a transaction"), errorText(q.lastError()));
    } else if (!m_db.transaction()) {
        fail(QStringLiteral("starting a transaction"), errorText(m_db.lastError()));
    }
    m_inTransaction = true;
}

void Connection::beginLocking(const QString& table) {
    // SQLite: BEGIN IMMEDIATE takes the database's write lock at once.
    begin();
    const QString context = QStringLiteral("locking %1").arg(table);
    try {
        switch (dialect()) {
        case SqlDialect::SQLite:
            break;
        case SqlDialect::PostgreSQL:
            // This mode keeps out writers and other holders of the same lock, while plain SELECTs
            // go on. PostgreSQL holds it until the transaction ends.
            execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table), {},
                    context);
            break;
        case SqlDialect::TransactSQL:
            // The count itself is not used; the query is there for its hints, which take an
            // exclusive table lock and keep it until the transaction ends.
            execute(QStringLiteral("SELECT COUNT(*) FROM %1 WITH (TABLOCKX, HOLDLOCK)").arg(table),
                    {}, context);
            break;
        }
    } catch (...) {
        // No TransactionGuard exists yet at this point, so the transaction just begun has to be
        // ended here.
        rollback();
        throw;
    }
}

// A failed commit throws with m_inTransaction still set, so that a rollback afterwards still
// reaches the database.
void Connection::commit() {
    bool ok;
    if (dialect() == SqlDialect::SQLite) {
        QSqlQuery q(m_db);
        ok = q.exec(QStringLiteral("COMMIT"));
        if (!ok)
            fail(QStringLiteral("committing"), errorText(q.lastError()));
    } else {
        ok = m_db.commit();
        if (!ok)
            fail(QStringLiteral("committing"), errorText(m_db.lastError()));
    }
    m_inTransaction = false;
}

void Connection::rollback() noexcept {
    if (!m_inTransaction)
        return;
    // Cleared before the attempt, so a second call does nothing even if this one fails. Errors are
    // not reported, since this runs in destructors and catch blocks.
    m_inTransaction = false;
    if (dialect() == SqlDialect::SQLite) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}

// The guard is made only after the lock is held; if locking throws, the caller gets no guard and
// no open transaction.
TransactionGuard TransactionGuard::lockingTable(Connection& connection, const QString& table) {
    connection.beginLocking(table);
    return TransactionGuard(connection);
}

TransactionGuard TransactionGuard::withoutTableLock(Connection& connection) {
    connection.begin();
    return TransactionGuard(connection);
}

TransactionGuard::~TransactionGuard() {
    if (!m_done)
        m_connection.rollback();
}

void TransactionGuard::commit() {
    // Set before the attempt because both outcomes are settled here: a failed commit is rolled
    // back below, and the destructor has nothing left to do.
    m_done = true;
    try {
        m_connection.commit();
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}
