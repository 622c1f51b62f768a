/*
 * Gives tests a database with fresh tables on SQLite, PostgreSQL or PostgreSQL through ODBC, with
 * helpers to fill it and read it back. A backend name from testBackends goes through testUrl,
 * which makes the server database or names the SQLite file; the FixtureDatabase constructor then
 * connects and rebuilds the tables. Within a program the same backend and `separate` text give the
 * same URL, so such fixtures share one database and the later one empties it.
 */
#include "FixtureDatabase.h"

#include "BranchFilter.h"
#include "DemoCompany.h"
#include "Schema.h"
#include "StatementRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString postgresBaseUrl() {
    return qEnvironmentVariable("JAEMU_TEST_POSTGRESQL");
}

// The name goes unquoted into CREATE DATABASE, where PostgreSQL folds capitals to lower case, and
// also into the URL, so both need the same lower-case spelling. A program called Tst-Books gives
// tst_books.
QString programTag() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("tests") : name;
}

// One database per test program, made once, so that test programs run in
// parallel without touching each other's tables.
QString postgresTestUrl(const QString& separate) {
    // Remembers the URLs already made. Without it a second fixture would drop the database again,
    // which PostgreSQL refuses while the first is still connected.
    static QHash<QString, QString> urls;
    if (urls.contains(separate))
        return urls.value(separate);
    const DatabaseUrl base = DatabaseUrl::parse(postgresBaseUrl());
    const QString database = QStringLiteral("jaemu_test_") + programTag() +
                             (separate.isEmpty() ? QString() : u'_' + separate.toLower());
    {
        Connection admin(base, QStringLiteral("JAEMU_TEST_POSTGRESQL"));
        // Clears what an earlier run left under this name. PostgreSQL allows neither DROP DATABASE
        // nor CREATE DATABASE inside a transaction, so don't wrap the two in one.
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        admin.execute(
            QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(database));
    }
    QString text = postgresBaseUrl();
    // Swaps the part after the last slash: a base ending in /postgres then ends in
    // /jaemu_test_tests when the tag is "tests". The base URL therefore has to end in a database
    // name.
    text = text.left(text.lastIndexOf(u'/') + 1) + database;
    urls.insert(separate, text);
    return text;
}

// psqlODBC's Unicode driver: the ODBC code path (QODBC, its binding of
// named and repeated placeholders, NULLs, wide texts, the transaction with
// its lock) run live against the test server. ./check names the driver in
// JAEMU_TEST_ODBC_DRIVER and so requires it; a developer without that
// variable gets the ODBC rows when the driver is installed.
QString findOdbcDriver() {
    const QString named = qEnvironmentVariable("JAEMU_TEST_ODBC_DRIVER");
    if (!named.isEmpty())
        return named;
    // Asked once per program. An odbcinst that is missing, fails or takes over ten seconds counts
    // as no driver. The brackets in the search keep a longer name that contains this one from
    // matching.
    static const QString found = [] {
        QProcess odbcinst;
        odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
        if (!odbcinst.waitForFinished(10000) || odbcinst.exitCode() != 0)
            return QString();
        const QString unicode = QStringLiteral("PostgreSQL Unicode");
        return QString::fromUtf8(odbcinst.readAllStandardOutput()).contains(u'[' + unicode + u']')
                   ? unicode
                   : QString();
    }();
    return found;
}

// psqlODBC takes its defaults from the driver's entry in odbcinst.ini, and
// Debian's entry has CommLog=1: every test process would leave a
// psqlodbc_*.log in the temporary folder, even with the log turned off in
// the connection string (the driver opens the file before it reads that).
// The tests, and the programs they start, see a copy of the entry with the
// logs off, and with unixODBC's own trace of every call when a test asks
// for it (traceOdbcCalls).
struct OdbcDriverEntry {
    QTemporaryDir dir;
    QString entry;     // the driver's section, logs off
    QString traceFile; // empty: no trace
};

// Shared state: quietenOdbcDriver fills in the entry, traceOdbcCalls sets the trace file, and
// writeOdbcDriverEntry writes both out. The temporary folder is removed as the program ends.
OdbcDriverEntry& odbcDriverEntry() {
    static OdbcDriverEntry e;
    return e;
}

bool writeOdbcDriverEntry() {
    OdbcDriverEntry& e = odbcDriverEntry();
    if (!e.dir.isValid() || e.entry.isEmpty())
        return false;
    QString text;
    if (!e.traceFile.isEmpty())
        text = QStringLiteral("[ODBC]\nTrace=Yes\nTraceFile=%1\n\n").arg(e.traceFile);
    text += e.entry;
    QFile file(e.dir.filePath(QStringLiteral("odbcinst.ini")));
    // QFile buffers, so flush is what brings a failed write to light here. The environment is
    // changed only once the whole file is written; programs started after that inherit it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) <= 0 || !file.flush())
        return false;
    file.close();
    qputenv("ODBCSYSINI", QFile::encodeName(e.dir.path()));
    return true;
}

void quietenOdbcDriver(const QString& driver) {
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"),
                   {QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("-n"), driver});
    if (!odbcinst.waitForFinished(10000) || odbcinst.exitCode() != 0)
        return;
    QStringList entry;
    for (const QString& line : QString::fromUtf8(odbcinst.readAllStandardOutput()).split(u'\n'))
        if (!line.startsWith(QLatin1String("CommLog=")) &&
            !line.startsWith(QLatin1String("Debug=")))
            entry << line;
    // Goes right after the section header, the first line: [PostgreSQL Unicode], CommLog=0,
    // Debug=0, then the driver's remaining lines. Ahead of the header the two would fall outside
    // the driver's section.
    entry.insert(1, QStringLiteral("CommLog=0\nDebug=0"));
    odbcDriverEntry().entry = entry.join(u'\n');
    writeOdbcDriverEntry();
}

// The suffix gives ODBC a database of its own, so its fixtures don't drop the tables of those on
// the plain PostgreSQL backend. With the tag "tests" and an empty `separate` it is
// jaemu_test_tests__odbc.
QString odbcTestUrl(const QString& separate) {
    return odbcUrlOf(postgresTestUrl(separate + QStringLiteral("_odbc")));
}

QString sqliteTestUrl(const QString& separate) {
    static QTemporaryDir dir;
    return QStringLiteral("sqlite:") +
           dir.filePath(programTag() + (separate.isEmpty() ? QString() : u'_' + separate) +
                        QStringLiteral(".db"));
}

// Amounts go in as given (an integer, a double, or a decimal text for
// values beyond a double's precision); none gives a typed NULL.
QVariant amount(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType::fromType<double>());
    return value;
}

// A null text goes in as NULL, whatever the driver makes of a null QString.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

} // namespace

QString odbcDriver() {
    // quietenOdbcDriver runs inside this initialiser, so it has done its work before a caller gets
    // the name. It must not call odbcDriver itself: entering the initialiser of a static again is
    // undefined behaviour.
    static const QString driver = [] {
        const QString found = findOdbcDriver();
        if (!found.isEmpty())
            quietenOdbcDriver(found);
        return found;
    }();
    return driver;
}

// Returns an empty text on success, else the reason. The call to odbcDriver comes first because it
// also fills the entry, without which writeOdbcDriverEntry refuses.
QString traceOdbcCalls(const QString& traceFile) {
    if (odbcDriver().isEmpty())
        return QStringLiteral("no ODBC driver for PostgreSQL is installed");
    odbcDriverEntry().traceFile = traceFile;
    return writeOdbcDriverEntry()
               ? QString()
               : QStringLiteral("could not write the driver entry with the trace on");
}

// Server, port, database and user come from the PostgreSQL URL, with 5432 for a negative port. The
// port has an arg call to itself because the form with several arguments takes only texts.
QString odbcUrlOf(const QString& postgresUrl) {
    const DatabaseUrl url = DatabaseUrl::parse(postgresUrl);
    // Debian registers psqlODBC with CommLog=1, which writes a log file per
    // connection into the temporary folder; the tests make hundreds.
    return QStringLiteral("odbc:DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;CommLog=0;Debug=0")
        .arg(odbcDriver(), url.host())
        .arg(url.port() < 0 ? 5432 : url.port())
        .arg(url.databaseName(), url.user());
}

// ODBC is listed only when the server URL is set, since its own URL is derived from that one.
QStringList testBackends() {
    QStringList backends{QStringLiteral("sqlite")};
    if (!postgresBaseUrl().isEmpty()) {
        backends << QStringLiteral("postgresql");
        if (!odbcDriver().isEmpty())
            backends << QStringLiteral("odbc-postgresql");
    }
    return backends;
}

QStringList serverBackends() {
    QStringList servers = testBackends();
    servers.removeAll(QStringLiteral("sqlite"));
    return servers;
}

QString testUrl(const QString& backend, const QString& separate) {
    if (backend == QLatin1String("postgresql"))
        return postgresTestUrl(separate);
    if (backend == QLatin1String("odbc-postgresql"))
        return odbcTestUrl(separate);
    if (backend == QLatin1String("sqlite"))
        return sqliteTestUrl(separate);
    qFatal("unknown test backend %s", qPrintable(backend));
    return {};
}

void backendRows() {
    QTest::addColumn<QString>("backend");
    for (const QString& backend : testBackends())
        QTest::newRow(qPrintable(backend)) << backend;
}

FixtureDatabase::FixtureDatabase(const QString& backend, const QString& separate) {
    m_url = testUrl(backend, separate);
    m_connection = std::make_unique<Connection>(DatabaseUrl::parse(m_url), QStringLiteral("test"),
                                                Connection::Mode::MayCreate);
    // An earlier fixture on the same URL may have left tables and rows behind. Two fixtures alive
    // at once on one backend need different `separate` texts, or the second wipes the first.
    Schema::drop(*m_connection);
    Schema::create(*m_connection);
}

FixtureDatabase::~FixtureDatabase() = default;

void FixtureDatabase::addBranches(const QStringList& branches) {
    // Codes have two digits and start at 01 on each call. "본사/서울" becomes the name 본사 and the
    // place 서울; further slashes stay in the place.
    int code = 1;
    for (const QString& branch : branches)
        m_connection->execute(
            QStringLiteral("INSERT INTO Kubun_Table (Kubun_Code, Kubun_Name, Kubun_JangSo) "
                           "VALUES (:code, :name, :place)"),
            {{QStringLiteral("code"), QStringLiteral("%1").arg(code++, 2, 10, QLatin1Char('0'))},
             {QStringLiteral("name"), branch.section(u'/', 0, 0)},
             {QStringLiteral("place"), branch.section(u'/', 1)}});
}

void FixtureDatabase::addAccounts(std::initializer_list<FixtureAccount> accounts) {
    for (const FixtureAccount& a : accounts)
        addAccount(a);
}

// The code is cut by position into groups of 1, 2, 2, 3 and 3 digits: 10102001000 gives 1, 01, 02,
// 001, 000. A code shorter than eleven digits leaves the last groups short or empty.
void FixtureDatabase::addAccount(const FixtureAccount& a) {
    const QString c = a.code;
    const QVariant serial = a.serialNo.isValid() ? a.serialNo : QVariant(m_nextSerial++);
    const QString filler = QStringLiteral("123456789012");
    m_connection->execute(
        QStringLiteral(
            "INSERT INTO TEST_AC_CODE (AC_CODE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, "
            "AC_NAME, AC_NAME_SISAN, AC_NAME_GITA, JAN_CHECK, CODE_KUBUN, SERIAL_NO, THE_CODE, "
            "CODE_MOVECODE, CODE_TWOMOVE, CODE_THREEMOVE) VALUES (:code, :a, :b, :c, :d, :e, "
            ":name, :name2, :name3, '99', :kubun, :serial, :f1, :f2, :f3, :f4)"),
        {{QStringLiteral("code"), c},
         {QStringLiteral("a"), c.mid(0, 1)},
         {QStringLiteral("b"), c.mid(1, 2)},
         {QStringLiteral("c"), c.mid(3, 2)},
         {QStringLiteral("d"), c.mid(5, 3)},
         {QStringLiteral("e"), c.mid(8, 3)},
         {QStringLiteral("name"), a.name},
         {QStringLiteral("name2"), a.name},
         {QStringLiteral("name3"), a.name},
         {QStringLiteral("kubun"),
          a.codeKubun.isNull() ? QVariant(QMetaType::fromType<QString>()) : a.codeKubun},
         {QStringLiteral("serial"), serial},
         {QStringLiteral("f1"), filler},
         {QStringLiteral("f2"), filler},
         {QStringLiteral("f3"), filler},
         {QStringLiteral("f4"), filler}},
        QStringLiteral("fixture account ") + c);
}

// Rebuilds the journal from the schema's own statements. The entries in it are lost, so call this
// before adding them. The indexes went with the table and have to be made again too.
void FixtureDatabase::allowNullJournalCodes() {
    const SqlDialect dialect = m_connection->dialect();
    m_connection->execute(QStringLiteral("DROP TABLE ACCOUNT_JEN_AA"));
    // The journal's only NOT NULL is that of AC_JENCODE.
    for (QString statement : Schema::tableStatements(dialect))
        if (statement.startsWith(QLatin1String("CREATE TABLE ACCOUNT_JEN_AA")))
            m_connection->execute(statement.remove(QLatin1String(" NOT NULL")), {},
                                  QStringLiteral("the journal with nullable codes"));
    for (const QString& statement : Schema::indexStatements(dialect))
        if (statement.contains(QLatin1String("ON ACCOUNT_JEN_AA")))
            m_connection->execute(statement, {}, QStringLiteral("the journal's indexes"));
}

void FixtureDatabase::addEntries(std::initializer_list<FixtureEntry> entries) {
    for (const FixtureEntry& e : entries)
        addEntry(e);
}

// The code column is NOT NULL until allowNullJournalCodes has run, so an entry with a null code
// needs that call first. Null amounts and texts are stored as NULL, while 0 stays 0.
void FixtureDatabase::addEntry(const FixtureEntry& e) {
    m_connection->execute(
        QStringLiteral(
            "INSERT INTO ACCOUNT_JEN_AA (JEN_NO, AC_JENCODE, CR_AMT, DR_AMT, KUBUN_AMT, KUBUN_BON, "
            "YEAR_CHAR, MONTH_CHAR) VALUES (:no, :code, :cr, :dr, :kind, :branch, :year, :month)"),
        {{QStringLiteral("no"), e.transaction},
         {QStringLiteral("code"), text(e.code)},
         {QStringLiteral("cr"), amount(e.cr)},
         {QStringLiteral("dr"), amount(e.dr)},
         {QStringLiteral("kind"), text(e.kind)},
         {QStringLiteral("branch"), text(e.branch)},
         {QStringLiteral("year"), text(e.year)},
         {QStringLiteral("month"), text(e.month)}},
        QStringLiteral("fixture entry ") + e.code);
}

StatementTable runOneBranch(Connection& connection, const StatementDescriptor& statement,
                            const Period& period, int branchIndex) {
    StatementRequest request;
    request.period = period;
    request.branchIndex = branchIndex;
    return StatementRun::run(connection, statement, request);
}

StatementRows runInPlace(Connection& connection, const StatementQuery& query, const Period& period,
                         const std::optional<QString>& branchCode) {
    // Text and parameters have to agree: without a branch code the filter is taken out of the
    // query, and statementParameters is given the same empty code.
    const QString text = branchCode ? query.text() : withoutBranchFilter(query.text());
    // CHAR columns can come back padded with blanks on one database and not on another; cutting
    // the padding lets rows be compared across backends. Leading blanks stay.
    const auto withoutTrailingBlanks = [](QString value) {
        while (!value.isEmpty() && value.back().isSpace())
            value.chop(1);
        return value;
    };
    StatementRows rows;
    for (const QVariantList& row : connection.select(text, statementParameters(period, branchCode),
                                                     QStringLiteral("statement query in place")))
        rows.push_back({withoutTrailingBlanks(row.at(0).toString()),
                        withoutTrailingBlanks(row.at(1).toString()), Amount::fromSql(row.at(2)),
                        Amount::fromSql(row.at(3))});
    return rows;
}

StatementRows FixtureDatabase::runStatement(const StatementDescriptor& statement,
                                            const QString& year, const QString& month,
                                            int branchIndex) {
    return runOneBranch(*m_connection, statement, Period::fromSelectorTexts(year, month),
                        branchIndex)
        .rows();
}

// Sorted by code and serial number, so that two dumps can be compared as they are. NULL is spelt
// out to keep it apart from an empty text.
QStringList FixtureDatabase::accountMaster() {
    QStringList out;
    for (const QVariantList& row : select(QStringLiteral(
             "SELECT AC_CODE, SERIAL_NO, JAN_CHECK, THE_CODE, CODE_MOVECODE, CODE_TWOMOVE, "
             "CODE_THREEMOVE, AC_NAME_GITA FROM TEST_AC_CODE ORDER BY AC_CODE, SERIAL_NO"))) {
        QStringList fields;
        for (const QVariant& v : row)
            fields << (v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed());
        out << fields.join(u'|');
    }
    return out;
}

int FixtureDatabase::count(const QString& whereClause) {
    const auto rows = m_connection->select(
        QStringLiteral("SELECT COUNT(*) FROM TEST_AC_CODE ") +
        (whereClause.isEmpty() ? QString() : QStringLiteral("WHERE ") + whereClause));
    return rows.at(0).at(0).toInt();
}

std::vector<QVariantList> FixtureDatabase::select(const QString& sql) {
    return m_connection->select(sql);
}

QString describeRows(const StatementRows& rows) {
    auto text = [](const OptionalAmount& v) { return v ? v->plainText() : QStringLiteral("NULL"); };
    QString out;
    for (const StatementRow& r : rows)
        out += QStringLiteral("%1 %2 %3 %4\n").arg(r.code, r.name, text(r.subtotal), text(r.total));
    return out;
}

// Seed and date are fixed, so neither varies with the day the tests run, and the backends get the
// same options. The map owns the fixtures, whose connections last as long as they do.
std::map<QString, std::unique_ptr<FixtureDatabase>> goldenDemoCompanies(const QString& separate) {
    DemoOptions options;
    options.seed = 7;
    options.entries = 3000;
    options.fromYear = 2025;
    options.today = QDate(2026, 12, 15);
    std::map<QString, std::unique_ptr<FixtureDatabase>> companies;
    for (const QString& backend : testBackends()) {
        auto db = std::make_unique<FixtureDatabase>(backend, separate);
        DemoCompany(options).replace(db->connection());
        companies[backend] = std::move(db);
    }
    return companies;
}
