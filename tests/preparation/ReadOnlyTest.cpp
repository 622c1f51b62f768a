// A command writes nothing to the shared books: every kind of command (one
// branch, the whole company beside the previous year, the journal lines
// behind a line, the three statements reconciled) on a login that may write and on one that may
// only read gives the same rows, and leaves the database as it was: the SQLite file's bytes and
// modification time, PostgreSQL's count of rows inserted, updated and deleted in the shared tables.
// A write through the same path is seen, so that the checks can fail.
#include "BalanceSheet.h"
#include "DemoCompany.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StatementReconciliation.h"
#include "StatementRun.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const std::vector<const StatementDescriptor*>& statements() {
    static const std::vector<const StatementDescriptor*> list{&incomeStatement(), &balanceSheet(),
                                                              &manufacturingCostStatement()};
    return list;
}

QString rowsText(const StatementRows& rows) {
    return describeRows(rows);
}

// Every kind of command on each statement, as text to compare.
QString runEveryCommand(Connection& connection) {
    QString out;
    StatementRequest request;
    request.period = Period::parse(u"2026"_s, u"12"_s);
    request.branchIndex = 0;
    for (const StatementDescriptor* statement : statements()) {
        const StatementTable one = StatementRun::run(connection, *statement, request);
        out += statement->program + u" branch 0\n"_s + rowsText(one.rows());
        StatementRequest whole = request;
        whole.wholeCompany = true;
        whole.previousYear = true;
        const StatementTable both = StatementRun::run(connection, *statement, whole);
        out += u"whole company\n"_s + rowsText(both.rows(0)) + u"previous year\n"_s +
               rowsText(both.rows(1));
        // The first account line with an amount: its journal lines.
        for (const StatementRow& row : one.rows())
            if (!row.code.endsWith(u"000000"_s) && row.total.value_or(Amount()) != Amount()) {
                const auto details =
                    StatementRun::runDetails(connection, *statement, request, {row.code});
                out += u"journal lines of "_s + row.code + u": "_s +
                       QString::number(details.at(0).entries.size()) + u'\n';
                break;
            }
    }
    const StatementsReconciled reconciled = StatementReconciliation::run(connection, request);
    out += u"brought forward "_s + reconciled.broughtForward.plainText() + u'\n';
    for (const StatementLink& link : reconciled.links)
        out += link.subject + u' ' + link.left.figure.plainText() + u' ' +
               link.right.figure.plainText() + u'\n';
    return out;
}

// What a write would change: the SQLite file (after a checkpoint, all of
// it is in the main file) or PostgreSQL's row counts of the shared tables.
QString fingerprint(FixtureDatabase& db, const QString& backend) {
    if (backend == u"sqlite"_s) {
        const QString path = db.url().mid(7);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return u"unreadable"_s;
        const QFileInfo info(path);
        QFile wal(path + u"-wal"_s);
        const QByteArray walBytes = wal.open(QIODevice::ReadOnly) ? wal.readAll() : QByteArray();
        return QString::fromLatin1(
                   QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()) +
               u' ' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u" wal "_s +
               QString::fromLatin1(
                   QCryptographicHash::hash(walBytes, QCryptographicHash::Sha256).toHex());
    }
    db.connection().select(u"SELECT pg_stat_clear_snapshot()"_s);
    QString text;
    for (const QVariantList& row :
         db.connection().select(u"SELECT relname, n_tup_ins, n_tup_upd, n_tup_del FROM "
                                u"pg_stat_user_tables WHERE relname IN ('test_ac_code', "
                                u"'account_jen_aa', 'kubun_table') ORDER BY relname"_s))
        text += row.at(0).toString() + u' ' + row.at(1).toString() + u' ' + row.at(2).toString() +
                u' ' + row.at(3).toString() + u'\n';
    return text;
}

// PostgreSQL counts a backend's rows when it goes idle, at most once a
// second unless asked to at once; SQLite: every committed page into the
// main file, so that the file alone shows the data.
void settle(Connection& connection) {
    if (connection.dialect() == SqlDialect::SQLite)
        connection.select(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    else
        connection.select(u"SELECT pg_stat_force_next_flush()"_s);
}

} // namespace

class ReadOnlyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandsWriteNothing_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("readOnly");
        // A reporting role whose transactions are read-only unless declared
        // otherwise (default_transaction_read_only), and one without the
        // right to make temporary tables, which is refused.
        QTest::addColumn<bool>("readOnlyTransactions");
        QTest::addColumn<bool>("temporaryTables");
        for (const QString& backend : testBackends()) {
            QTest::addRow("%s, a login that may write", qPrintable(backend))
                << backend << false << false << true;
            if (backend == u"sqlite"_s) {
                QTest::addRow("%s, read only", qPrintable(backend))
                    << backend << true << false << true;
                continue;
            }
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(backend), name) << backend << true;
            };
            row("read only") << false << true;
            row("read only, transactions read-only by default") << true << true;
            row("read only, without TEMPORARY") << false << false;
        }
    }
    void commandsWriteNothing() {
        QFETCH(QString, backend);
        QFETCH(bool, readOnly);
        QFETCH(bool, readOnlyTransactions);
        QFETCH(bool, temporaryTables);
        FixtureDatabase db(backend, u"readonly"_s);
        DemoOptions demo;
        demo.entries = 1500;
        demo.fromYear = 2025;
        demo.today = QDate(2026, 12, 31);
        DemoCompany(demo).write(db.connection());
        // A master left prepared by an old client, for the commands to read
        // around and leave as it is.
        db.connection().execute(
            u"UPDATE TEST_AC_CODE SET JAN_CHECK = '10' WHERE AC_CODE = '10101002000'"_s);
        const QString expected = runEveryCommand(db.connection());
        QVERIFY(expected.count(u'\n') > 100);
        const QStringList master = db.accountMaster();

        QString url = db.url();
        Connection::Options options;
        if (readOnly && backend == u"sqlite"_s) {
            options.readOnly = true;
        } else if (readOnly) {
            // A role with the rights the docs ask of a reporting login:
            // connect, temporary tables, and SELECT on the three tables.
            // One role per row: a role that holds rights cannot be dropped.
            static int rows = 0;
            const QString role =
                u"jaemu_reader_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(++rows);
            const QString database =
                backend == u"odbc-postgresql"_s
                    ? QRegularExpression(u"DATABASE=([^;]*)"_s).match(url).captured(1)
                    : DatabaseUrl::parse(url).databaseName();
            Connection& admin = db.connection();
            admin.execute(u"DROP ROLE IF EXISTS %1"_s.arg(role));
            admin.execute(u"CREATE ROLE %1 LOGIN"_s.arg(role));
            admin.execute(u"REVOKE ALL ON DATABASE %1 FROM PUBLIC"_s.arg(database));
            admin.execute(u"GRANT CONNECT%1 ON DATABASE %2 TO %3"_s.arg(
                temporaryTables ? u", TEMPORARY"_s : QString(), database, role));
            if (readOnlyTransactions)
                admin.execute(u"ALTER ROLE %1 SET default_transaction_read_only = on"_s.arg(role));
            admin.execute(u"GRANT USAGE ON SCHEMA public TO %1"_s.arg(role));
            admin.execute(
                u"GRANT SELECT ON TEST_AC_CODE, ACCOUNT_JEN_AA, Kubun_Table TO %1"_s.arg(role));
            if (backend == u"odbc-postgresql"_s) {
                url.replace(QRegularExpression(u"UID=[^;]*"_s), u"UID="_s + role);
            } else {
                const qsizetype at = url.indexOf(u'@');
                url = u"postgresql://"_s + role + url.mid(at);
            }
        }
        settle(db.connection());
        const QString before = fingerprint(db, backend);
        {
            Connection login(DatabaseUrl::parse(url), u"test"_s, options);
            if (readOnly) {
                // The login really cannot write the shared books.
                QVERIFY_THROWS_EXCEPTION(
                    Error, login.execute(u"UPDATE TEST_AC_CODE SET JAN_CHECK = '99'"_s));
            }
            if (!temporaryTables) {
                // One line that says what the login needs.
                try {
                    runEveryCommand(login);
                    QFAIL("a login without TEMPORARY ran a statement");
                } catch (const Error& e) {
                    QVERIFY2(e.message().contains(u"GRANT TEMPORARY ON DATABASE"_s),
                             qPrintable(e.message()));
                    QVERIFY(!e.message().contains(u'\n'));
                }
            } else {
                QCOMPARE(runEveryCommand(login), expected);
            }
            if (backend != u"sqlite"_s)
                settle(login);
        }
        QCOMPARE(fingerprint(db, backend), before);
        QCOMPARE(db.accountMaster(), master);

        // The same path sees a write: acctdb reset's, on a login that may.
        {
            Connection writer(DatabaseUrl::parse(db.url()), u"test"_s);
            resetAccountAttributes(writer);
            settle(writer);
        }
        settle(db.connection());
        QVERIFY(fingerprint(db, backend) != before);
    }
};

QTEST_GUILESS_MAIN(ReadOnlyTest)
#include "ReadOnlyTest.moc"
