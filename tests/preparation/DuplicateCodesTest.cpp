// A branch code or an account code held twice (trailing blanks do not make
// codes different) gives a wrong statement with no error, and an empty
// account master a statement without a figure: every command refuses each
// in one line naming the table and the codes, and acctdb check names the
// duplicate branch codes too.
#include "DataCheck.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "Schema.h"
#include "StatementRun.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Kubun_Table as a user's schema may have it: without its key.
void branchesWithoutKey(FixtureDatabase& db, const QStringList& codes) {
    // Swaps the keyed table for one that accepts repeated codes. The schema's own text is reused,
    // so the table keeps its other columns and the dialect's types. The edit depends on the exact
    // words " NOT NULL PRIMARY KEY": if the schema spelled them differently, replace() would
    // change nothing and the second "02" would be rejected on insert, before any statement ran.
    Connection& c = db.connection();
    c.execute(u"DROP TABLE Kubun_Table"_s);
    // Taken by value because replace() edits the string in place. The blank after the table name
    // in the prefix keeps out a table whose name merely begins the same way.
    for (QString statement : Schema::tableStatements(c.dialect()))
        if (statement.startsWith(u"CREATE TABLE Kubun_Table "_s))
            c.execute(statement.replace(u" NOT NULL PRIMARY KEY"_s, QString()));
    // Numbers the names so that rows sharing a code still differ: codes 01, 02, 02, 03 become 지점1
    // to 지점4.
    int n = 0;
    for (const QString& code : codes)
        c.execute(u"INSERT INTO Kubun_Table (Kubun_Code, Kubun_Name, Kubun_JangSo) VALUES "
                  u"(:code, :name, '서울')"_s,
                  {{u"code"_s, code}, {u"name"_s, u"지점%1"_s.arg(++n)}});
}

// One journal line of 100 against 0, its code written without a trailing blank; the other fields
// keep the defaults of FixtureEntry.
void addSalary(FixtureDatabase& db) {
    FixtureEntry salary;
    salary.code = u"40701001000"_s;
    salary.cr = 100;
    salary.dr = 0;
    db.addEntries({salary});
}

} // namespace

// The refusals and their counterpart use the same keyless branch table and the same salary line,
// so what differs between them is the codes held, not the way the tables were built.
class DuplicateCodesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void duplicatesAndAnEmptyMasterAreRefused_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QStringList>("branchCodes");
        QTest::addColumn<QStringList>("accountCodes");
        QTest::addColumn<QString>("refusal"); // how the one line starts
        QTest::addColumn<QString>("names");   // the codes it names
        for (const QString& backend : testBackends()) {
            const bool sqlite = backend == u"sqlite"_s;
            // Streams the backend as the first column, so each row below supplies the remaining
            // four in the order declared above.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(backend), name) << backend;
            };
            const QStringList salary{u"40701001000"_s};
            row("a branch code twice")
                << QStringList{u"01"_s, u"02"_s, u"02"_s, u"03"_s} << salary
                << u"Kubun_Table holds the branch codes "_s << u"\"02\" 2 times"_s;
            // character(n) keeps no trailing blank; SQLite's text does.
            row("a branch code with a trailing blank beside it")
                << QStringList{u"01 "_s, u"01"_s, u"02"_s} << salary
                << u"Kubun_Table holds the branch codes "_s
                << (sqlite ? u"\"01\" 2 times (\"01 \", \"01\")"_s : u"\"01\" 2 times"_s);
            row("an account code twice")
                << QStringList{u"01"_s} << QStringList{u"40701001000"_s, u"40701001000"_s}
                << u"TEST_AC_CODE holds the account codes "_s << u"\"40701001000\" 2 times"_s;
            // The two spellings stand apart, with another account between them, so finding them
            // cannot depend on their being neighbours.
            row("an account code with a trailing blank beside it")
                << QStringList{u"01"_s}
                << QStringList{u"40701001000"_s, u"40201001000"_s, u"40701001000 "_s}
                << u"TEST_AC_CODE holds the account codes "_s << u"\"40701001000\" 2 times"_s;
            // There is no code to name here: any message contains a null QString, so the start of
            // the line alone decides this row.
            row("no account") << QStringList{u"01"_s} << QStringList{}
                              << u"TEST_AC_CODE holds no account"_s << QString();
        }
    }
    void duplicatesAndAnEmptyMasterAreRefused() {
        QFETCH(QString, backend);
        QFETCH(QStringList, branchCodes);
        QFETCH(QStringList, accountCodes);
        QFETCH(QString, refusal);
        QFETCH(QString, names);
        FixtureDatabase db(backend);
        branchesWithoutKey(db, branchCodes);
        for (const QString& code : accountCodes)
            db.addAccount({code, u"급여"_s});
        addSalary(db);

        StatementRequest request;
        request.period = Period::parse(u"2026"_s, u"12"_s);
        // Both commands use one connection, so the first refusal must also leave it fit for the
        // second run.
        for (const bool details : {false, true}) {
            try {
                if (details)
                    StatementRun::runDetails(db.connection(), incomeStatement(), request,
                                             {u"40701001000"_s});
                else
                    StatementRun::run(db.connection(), incomeStatement(), request);
                // Returns from the test function, so a statement that runs ends the row as a
                // failure.
                QFAIL("the statement ran");
            } catch (const Error& e) {
                QCOMPARE(e.kind(), Error::Kind::Database);
                QVERIFY2(e.message().startsWith(refusal), qPrintable(e.message()));
                QVERIFY2(e.message().contains(names), qPrintable(e.message()));
                QVERIFY(!e.message().contains(u'\n'));
            }
        }
        // Applies to the rows about branch codes; those about accounts end with the two refusals
        // above.
        if (refusal.startsWith(u"Kubun_Table"_s)) {
            const QStringList violations = DataCheck::run(db.connection()).violations;
            // Other violations may be listed too, so one line has to carry both the opening words
            // and the codes.
            QVERIFY2(std::any_of(violations.begin(), violations.end(),
                                 [&](const QString& line) {
                                     return line.startsWith(refusal) && line.contains(names);
                                 }),
                     qPrintable(violations.join(u'\n')));
        }
    }

    // The same tables with each code once run.
    void codesHeldOnceRun_data() { backendRows(); }
    void codesHeldOnceRun() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        branchesWithoutKey(db, {u"01"_s, u"02"_s});
        // The master's code has a trailing blank and the journal's has none, yet they must meet:
        // the line comes back under the bare code with 100.
        db.addAccount({u"40701001000 "_s, u"급여"_s});
        addSalary(db);
        const StatementRows rows = db.runStatement(incomeStatement(), u"2026"_s, u"12"_s);
        const auto line = std::find_if(rows.begin(), rows.end(), [](const StatementRow& r) {
            return r.code == u"40701001000"_s;
        });
        // Must precede the comparison, which dereferences the iterator.
        QVERIFY2(line != rows.end(), qPrintable(describeRows(rows)));
        QCOMPARE(line->subtotal, OptionalAmount(Amount(100)));
    }
};

QTEST_GUILESS_MAIN(DuplicateCodesTest)
#include "DuplicateCodesTest.moc"
