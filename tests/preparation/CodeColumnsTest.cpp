// A user's schema whose code columns compare trailing blanks (PostgreSQL's
// varchar, SQLite without COLLATE RTRIM) would give other figures with no
// error: every command refuses it with one line naming the column and what
// to change, and acctdb check lists each such column. The schema acctdb
// creates runs, codes with and without trailing blanks alike.
#include "CodeColumns.h"
#include "DataCheck.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "Schema.h"
#include "StatementRun.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Makes `table` again with `columns` typed as a blank-sensitive text: the
// schema acctdb creates, but for those columns.
void blankSensitive(FixtureDatabase& db, const QString& table, const QStringList& columns) {
    Connection& c = db.connection();
    const bool sqlite = c.dialect() == SqlDialect::SQLite;
    c.execute(u"DROP TABLE "_s + table);
    for (QString statement : Schema::tableStatements(c.dialect())) {
        if (!statement.startsWith(u"CREATE TABLE "_s + table + u" "_s))
            continue;
        for (const QString& column : columns) {
            const QRegularExpression declared(u"(\\b"_s + column +
                                              u"\\s+)(TEXT COLLATE RTRIM|CHARACTER\\((\\d+)\\))"_s);
            QVERIFY2(statement.contains(declared), qPrintable(column));
            statement.replace(declared, sqlite ? u"\\1TEXT"_s : u"\\1VARCHAR(\\3)"_s);
        }
        c.execute(statement);
    }
    for (const QString& statement : Schema::indexStatements(c.dialect()))
        if (statement.contains(u" ON "_s + table + u" "_s))
            c.execute(statement);
}

// Sales posted to one account under its code with and without a trailing
// blank; the account row's code carries the blank, as old rows do.
void addSales(FixtureDatabase& db) {
    db.addBranches({u"본사/서울"_s});
    db.addAccount({u"40201006000 "_s, u"용역매출"_s});
    FixtureEntry plain;
    plain.code = u"40201006000"_s;
    plain.cr = 0;
    plain.dr = 100;
    FixtureEntry padded = plain;
    padded.code = u"40201006000 "_s;
    padded.dr = 20;
    db.addEntries({plain, padded});
}

} // namespace

class CodeColumnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blankSensitiveCodeColumnsAreRefused_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("named"); // the column the refusal names
        for (const QString& backend : testBackends()) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(backend), name) << backend;
            };
            row("journal code") << u"ACCOUNT_JEN_AA"_s << QStringList{u"AC_JENCODE"_s}
                                << u"ACCOUNT_JEN_AA.AC_JENCODE"_s;
            row("branch") << u"ACCOUNT_JEN_AA"_s << QStringList{u"KUBUN_BON"_s}
                          << u"ACCOUNT_JEN_AA.KUBUN_BON"_s;
            row("account code") << u"TEST_AC_CODE"_s << QStringList{u"AC_CODE"_s}
                                << u"TEST_AC_CODE.AC_CODE"_s;
            row("link column") << u"TEST_AC_CODE"_s << QStringList{u"CODE_MOVECODE"_s}
                               << u"TEST_AC_CODE.CODE_MOVECODE"_s;
            row("every code of the account master")
                << u"TEST_AC_CODE"_s
                << QStringList{u"AC_CODE"_s,       u"A_KUBUN"_s,      u"B_KUBUN"_s,
                               u"C_KUBUN"_s,       u"JAN_CHECK"_s,    u"THE_CODE"_s,
                               u"CODE_MOVECODE"_s, u"CODE_TWOMOVE"_s, u"CODE_THREEMOVE"_s}
                << u"TEST_AC_CODE.AC_CODE"_s;
        }
    }
    void blankSensitiveCodeColumnsAreRefused() {
        QFETCH(QString, backend);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QString, named);
        FixtureDatabase db(backend);
        blankSensitive(db, table, columns);
        addSales(db);
        const bool sqlite = db.connection().dialect() == SqlDialect::SQLite;

        // The statement, the journal lines behind a line: refused, in one
        // line that says what to change, and nothing left behind.
        const QStringList before = db.accountMaster();
        StatementRequest request;
        request.period = Period::parse(u"2026"_s, u"12"_s);
        for (const bool details : {false, true}) {
            try {
                if (details)
                    StatementRun::runDetails(db.connection(), incomeStatement(), request,
                                             {u"40201006000"_s});
                else
                    StatementRun::run(db.connection(), incomeStatement(), request);
                QFAIL("the statement ran over blank-sensitive code columns");
            } catch (const Error& e) {
                QCOMPARE(e.kind(), Error::Kind::Database);
                QVERIFY2(e.message().startsWith(named + u" is "_s), qPrintable(e.message()));
                QVERIFY2(e.message().contains(sqlite ? u"COLLATE RTRIM"_s : u"ALTER TABLE"_s),
                         qPrintable(e.message()));
                QVERIFY(!e.message().contains(u'\n'));
                QCOMPARE(e.message().contains(u"more code columns"_s), columns.size() > 1);
            }
        }
        QCOMPARE(db.accountMaster(), before);

        // acctdb check names every such column.
        const DataCheckResult check = DataCheck::run(db.connection());
        for (const QString& column : columns) {
            const QString name = table + u'.' + column + u" is "_s;
            QVERIFY2(std::any_of(check.violations.begin(), check.violations.end(),
                                 [&](const QString& line) { return line.startsWith(name); }),
                     qPrintable(check.violations.join(u'\n')));
        }
        QCOMPARE(int(CodeColumns::find(db.connection()).size()), int(columns.size()));
    }

    // A PostgreSQL domain compares as the type it rests on, through any
    // number of domains: over character(n) it ignores trailing blanks and
    // runs, over varchar(n) it is refused, naming both.
    void domainsAreFollowedToTheirBaseType_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QStringList>("domains"); // each over the one before, the first over a type
        QTest::addColumn<bool>("refused");
        // Domains are PostgreSQL's: without its test server there is no row
        // to run, and a test function without rows is refused by QtTest.
        if (serverBackends().isEmpty())
            QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
        for (const QString& backend : serverBackends()) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(backend), name) << backend;
            };
            row("domain over character(12)") << QStringList{u"character(12)"_s} << false;
            row("domain over a domain over character(12)")
                << QStringList{u"character(12)"_s, u"code_12"_s} << false;
            row("domain over varchar(12)") << QStringList{u"varchar(12)"_s} << true;
            row("domain over a domain over varchar(12)")
                << QStringList{u"varchar(12)"_s, u"code_12"_s} << true;
        }
    }
    void domainsAreFollowedToTheirBaseType() {
        QFETCH(QString, backend);
        QFETCH(QStringList, domains);
        QFETCH(bool, refused);
        FixtureDatabase db(backend);
        Connection& c = db.connection();
        c.execute(u"DROP DOMAIN IF EXISTS code_outer"_s);
        c.execute(u"DROP DOMAIN IF EXISTS code_12"_s);
        c.execute(u"CREATE DOMAIN code_12 AS "_s + domains.at(0));
        QString used = u"code_12"_s;
        if (domains.size() > 1) {
            c.execute(u"CREATE DOMAIN code_outer AS code_12"_s);
            used = u"code_outer"_s;
        }
        c.execute(u"ALTER TABLE TEST_AC_CODE ALTER COLUMN AC_CODE TYPE "_s + used);
        addSales(db);

        const std::vector<CodeColumns::Problem> problems = CodeColumns::find(c);
        QCOMPARE(int(problems.size()), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(problems.front().column, u"AC_CODE"_s);
            QVERIFY2(problems.front().found.contains(u"a domain over character varying(12)"_s),
                     qPrintable(problems.front().found));
            QVERIFY2(problems.front().change.contains(u"character(12)"_s),
                     qPrintable(problems.front().change));
            return;
        }
        const StatementRows rows = db.runStatement(incomeStatement(), u"2026"_s, u"12"_s);
        const auto line = std::find_if(rows.begin(), rows.end(), [](const StatementRow& r) {
            return r.code == u"40201006000"_s;
        });
        QVERIFY2(line != rows.end(), qPrintable(describeRows(rows)));
        QCOMPARE(line->subtotal, OptionalAmount(Amount(120)));
    }

    // The schema acctdb creates: the code with and without its trailing
    // blank is one code, and nothing is refused.
    void theCreatedSchemaRuns_data() { backendRows(); }
    void theCreatedSchemaRuns() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addSales(db);
        QVERIFY(CodeColumns::find(db.connection()).empty());
        const StatementRows rows = db.runStatement(incomeStatement(), u"2026"_s, u"12"_s);
        const auto line = std::find_if(rows.begin(), rows.end(), [](const StatementRow& r) {
            return r.code == u"40201006000"_s;
        });
        QVERIFY(line != rows.end());
        QCOMPARE(line->subtotal, OptionalAmount(Amount(120)));
        for (const QString& violation : DataCheck::run(db.connection()).violations)
            QVERIFY2(!violation.contains(u"trailing blanks:"_s), qPrintable(violation));
    }
};

QTEST_GUILESS_MAIN(CodeColumnsTest)
#include "CodeColumnsTest.moc"
