/*
 * Takes journal lines one at a time and writes them to ACCOUNT_JEN_AA by one of two routes chosen
 * once in the constructor. When the connection gives up a libpq handle, rows become COPY text in a
 * buffer that is sent in chunks; otherwise they collect in a pending list and go out as multi-row
 * INSERTs. Both routes share the text tables built at construction. The caller must end with
 * finish(), since the last partial chunk or batch is sent only there.
 */
#include "JournalLoader.h"

#include "Connection.h"
#include "DemoChart.h"

#ifdef JAEMU_HAVE_LIBPQ
#include <QSqlDriver>
#include <libpq-fe.h>
#endif

QString JournalLoader::copyStatement() {
    return QStringLiteral("COPY ACCOUNT_JEN_AA (JEN_NO, AC_JENCODE, CR_AMT, DR_AMT, KUBUN_AMT, "
                          "KUBUN_BON, YEAR_CHAR, MONTH_CHAR) FROM STDIN");
}

// The eight placeholders of a row follow the column list, so two rows need 16 values, bound row
// after row. At least one row is needed, or VALUES is left with nothing after it.
QString JournalLoader::insertStatement(int rows) {
    QString sql =
        QStringLiteral("INSERT INTO ACCOUNT_JEN_AA (JEN_NO, AC_JENCODE, CR_AMT, DR_AMT, KUBUN_AMT, "
                       "KUBUN_BON, YEAR_CHAR, MONTH_CHAR) VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)")
                      : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

namespace {

const QString context = QStringLiteral("loading the demo journal");

} // namespace

// COPY ... FROM STDIN on the connection's own libpq handle, inside the
// transaction the connection has open: rows go out in large chunks of
// COPY's text format instead of one statement each.
class CopyStream {
public:
#ifdef JAEMU_HAVE_LIBPQ
    // A null result is no error: it tells the loader to use INSERT instead.
    static std::unique_ptr<CopyStream> open(Connection& connection) {
        if (connection.url().engine() != DatabaseUrl::Engine::PostgreSQL)
            return nullptr;
        const QVariant handle = connection.nativeHandle();
        // PGconn is a typedef of struct pg_conn; Qt names the type either way.
        if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 &&
                                  qstrcmp(handle.typeName(), "pg_conn*") != 0))
            return nullptr;
        // The variant stores the pointer itself, so constData() gives the address of a PGconn*,
        // which is read through once.
        PGconn* pg = *static_cast<PGconn* const*>(handle.constData());
        return pg ? std::unique_ptr<CopyStream>(new CopyStream(connection, pg)) : nullptr;
    }

    ~CopyStream() {
        if (!m_started)
            return;
        // Left part-way by a failure: end the copy so that the connection
        // can roll the transaction back.
        PQputCopyEnd(m_pg, "loading stopped");
        // libpq takes no new command until PQgetResult has returned null, so the results are
        // drained here before any rollback.
        while (PGresult* result = PQgetResult(m_pg))
            PQclear(result);
    }

    QByteArray& buffer() {
        return m_buffer;
    }

    void flushIfFull() {
        if (m_buffer.size() >= chunk)
            send();
    }

    // With no rows at all, send() never starts a COPY and there is nothing to end.
    void finish() {
        send();
        if (!m_started)
            return;
        // Cleared first, so that the destructor doesn't end the copy a second time when a failure
        // below unwinds.
        m_started = false;
        if (PQputCopyEnd(m_pg, nullptr) != 1)
            fail();
        QString error;
        // The server's verdict on the rows arrives only now. The first error is kept, but the loop
        // goes on to the end so that the connection is free again before the failure is raised.
        while (PGresult* result = PQgetResult(m_pg)) {
            if (PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty())
                error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
            PQclear(result);
        }
        if (!error.isEmpty())
            m_connection.fail(context, error);
    }

private:
    // 1,048,576 bytes. The size is checked after a whole row is appended, so the buffer runs over
    // by less than one row, which the extra 4096 reserved bytes allow for.
    static constexpr qsizetype chunk = 1 << 20;

    CopyStream(Connection& connection, PGconn* pg) : m_connection(connection), m_pg(pg) {
        m_buffer.reserve(chunk + 4096);
    }

    void send() {
        if (m_buffer.isEmpty())
            return;
        // The COPY begins with the first data; m_started is set only once the server has accepted
        // it, so a refused COPY leaves the destructor nothing to end.
        if (!m_started) {
            PGresult* result = PQexec(m_pg, JournalLoader::copyStatement().toUtf8().constData());
            const bool ok = PQresultStatus(result) == PGRES_COPY_IN;
            PQclear(result);
            if (!ok)
                fail();
            m_started = true;
        }
        if (PQputCopyData(m_pg, m_buffer.constData(), int(m_buffer.size())) != 1)
            fail();
        m_buffer.clear();
    }

    // Relies on Connection::fail never returning; the callers carry on as if the call had
    // succeeded otherwise.
    [[noreturn]] void fail() {
        m_connection.fail(context, QString::fromUtf8(PQerrorMessage(m_pg)).trimmed());
    }

    Connection& m_connection;
    PGconn* m_pg;
    QByteArray m_buffer;
    bool m_started = false;
#else
    // Without libpq the class keeps the same interface, so the loader needs no conditional code;
    // open() always sends it to INSERT.
    static std::unique_ptr<CopyStream> open(Connection&) {
        return nullptr;
    }
    QByteArray& buffer() {
        return m_buffer;
    }
    void flushIfFull() {}
    void finish() {}

private:
    QByteArray m_buffer;
#endif
};

JournalLoader::JournalLoader(Connection& connection, int rowsPerStatement)
    : m_connection(connection), m_rowsPerStatement(rowsPerStatement) {
    // Texts are made once and shared, so that binding a value copies no text.
    for (const DemoAccount& account : DemoChart::accounts())
        m_codes.emplace_back(account.code);
    // Zero-padded to five digits: position 3 becomes "00003".
    for (int b = 0; b < DemoChart::branches().size(); ++b)
        m_branches.emplace_back(QStringLiteral("%1").arg(b, 5, 10, QLatin1Char('0')));
    // Starts at 0 so that the month number is itself the index; month 3 gives "03".
    for (int m = 0; m <= 12; ++m)
        m_months.emplace_back(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    for (char kind = '0'; kind <= '9'; ++kind)
        m_kinds.emplace_back(QString(QLatin1Char(kind)));
    m_copy = CopyStream::open(connection);
    // Byte copies of the codes, in the same order, spare a conversion for each row. They go into
    // the COPY text unescaped, so a code must hold no tab, newline or backslash.
    if (m_copy)
        for (const QVariant& code : m_codes)
            m_copyCodes.push_back(code.toString().toLatin1());
    if (m_copy)
        for (const QVariant& branch : m_branches)
            m_copyBranches.push_back(branch.toString().toLatin1());
    m_pending.reserve(size_t(m_rowsPerStatement));
}

JournalLoader::~JournalLoader() = default;

// A linear search, short because one entry is kept per distinct year.
const QVariant& JournalLoader::yearText(int year) {
    for (const auto& [known, text] : m_years)
        if (known == year)
            return text;
    m_years.emplace_back(year, QVariant(QString::number(year)));
    return m_years.back().second;
}

void JournalLoader::add(const JournalLine& line) {
    if (m_copy) {
        // One row of COPY's text format: tab-separated, newline-ended.
        QByteArray& out = m_copy->buffer();
        // Fields must keep the column order of copyStatement(): debit goes to CR_AMT and credit to
        // DR_AMT, as in the INSERT route.
        out += QByteArray::number(line.transaction);
        out += '\t';
        out += m_copyCodes[size_t(line.account)];
        out += '\t';
        out += QByteArray::number(line.debit);
        out += '\t';
        out += QByteArray::number(line.credit);
        out += '\t';
        out += line.kind;
        out += '\t';
        out += m_copyBranches[size_t(line.branch)];
        out += '\t';
        out += QByteArray::number(line.year);
        out += '\t';
        if (line.month < 10)
            out += '0';
        out += QByteArray::number(line.month);
        out += '\n';
        m_copy->flushIfFull();
        return;
    }
    m_pending.push_back(line);
    if (int(m_pending.size()) == m_rowsPerStatement)
        flush();
}

void JournalLoader::finish() {
    if (m_copy)
        m_copy->finish();
    if (!m_pending.empty())
        flush();
}

// Full batches reuse one prepared statement, while a shorter last batch gets its own. With 500
// rows per statement, 1,250 lines make two runs of the shared statement and one of a 250-row
// statement.
void JournalLoader::flush() {
    const bool full = int(m_pending.size()) == m_rowsPerStatement;
    std::unique_ptr<PreparedStatement> rest;
    if (full && !m_full)
        m_full = std::make_unique<PreparedStatement>(m_connection,
                                                     insertStatement(m_rowsPerStatement), context);
    if (!full)
        rest = std::make_unique<PreparedStatement>(m_connection,
                                                   insertStatement(int(m_pending.size())), context);
    PreparedStatement& statement = full ? *m_full : *rest;
    // Runs on across rows, so row r, column c lands at 8 * r + c.
    int position = 0;
    for (const JournalLine& line : m_pending) {
        statement.bind(position++, line.transaction);
        statement.bind(position++, m_codes[size_t(line.account)]);
        statement.bind(position++, line.debit);
        statement.bind(position++, line.credit);
        // Kinds are indexed by digit, so `kind` must lie between '0' and '9'.
        statement.bind(position++, m_kinds[size_t(line.kind - '0')]);
        statement.bind(position++, m_branches[size_t(line.branch)]);
        statement.bind(position++, yearText(line.year));
        statement.bind(position++, m_months[size_t(line.month)]);
    }
    statement.execute();
    m_pending.clear();
}
