// acctdb check: each kind of broken row in a small fixture gives its one
// line, a clean fixture gives none, and a table left in its prepared form
// gives warnings only.
#include "DataCheck.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "Schema.h"
#include "StatementListing.h"
#include "StatementRun.h"

#include <QtTest>
#include <functional>

namespace {

using Breakage = std::function<void(FixtureDatabase&)>;

// A null that still has the type int, for an account whose Serial_No is to be NULL. Accounts added
// without this value have a Serial_No, which the case of a permanent row on a heading code relies
// on.
QVariant noSerial() {
    return QVariant(QMetaType::fromType<int>());
}

// The sound base that the tests break: three branches, two accounts and one journal entry of two
// lines, 1000 on each side. Expected messages count on it: "3 branches", JEN_NO 1 for its lines,
// and "2 lines" in the covering index test. Change it only together with those texts.
void cleanCompany(FixtureDatabase& db) {
    db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산"),
                    QStringLiteral("대구지점/대구")});
    // The second code ends in a blank on purpose: trailing blanks are allowed, and the clean case
    // proves that they cause no message.
    db.addAccounts({{QStringLiteral("10101003000"), QStringLiteral("보통예금")},
                    {QStringLiteral("40201001000 "), QStringLiteral("상품매출")}});
    // In each line the code is followed by CR_AMT, DR_AMT, one more column, year, month, branch
    // and JEN_NO. Branch "00002" is the last of the three, so the clean case also covers the upper
    // end of the branch rule.
    db.addEntries({{QStringLiteral("10101003000"), 1000, 0, QStringLiteral("1"),
                    QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00002"), 1},
                   {QStringLiteral("40201001000 "), 0, 1000, QStringLiteral("1"),
                    QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00002"), 1}});
}

// Adds one line with 500 in CR_AMT and 0 in DR_AMT; `number` becomes the JEN_NO that the message
// names, so it must differ from the 1 of the base. The entry has no other side, yet the cases
// expect no message about that: the check does not ask whether an entry balances.
void entry(FixtureDatabase& db, int number, const QString& code, const QString& year,
           const QString& month, const QString& branch) {
    db.addEntry({code, 500, 0, QStringLiteral("1"), year, month, branch, number});
}

} // namespace

// The functions travel through the test table as QVariant, which needs a metatype. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Breakage)

class DataCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each case is a function that breaks the clean company in one way, with the complete list of
    // violations it must cause. Because the whole list is compared, a case also proves that its
    // fault does not set off a second rule.
    void findsEachBrokenRow_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QStringList>("expected");
        struct Case {
            const char* name;
            Breakage breakage;
            QStringList expected;
            // Set for a fault that just SQLite's loose column types can store; the loop at the end
            // leaves the case out for other engines.
            bool sqliteOnly = false;
        };
        const Case cases[] = {
            {"clean", [](FixtureDatabase&) {}, {}},
            {"two rows for one code, one with a trailing blank",
             [](FixtureDatabase& db) {
                 // The base already has this code without the blank. Codes are compared with
                 // trailing blanks ignored, so the two rows count as one code held twice.
                 db.addAccount({QStringLiteral("10101003000 "), QStringLiteral("예금")});
             },
             {QStringLiteral(
                 "TEST_AC_CODE 10101003000: 2 rows have this account code (trailing blanks do not "
                 "make codes different); each code may have only one row")}},
            {"permanent row on a heading code",
             [](FixtureDatabase& db) {
                 // No Serial_No is passed, so the row gets the fixture's own and counts as
                 // permanent. The same code with a NULL Serial_No is no violation but a warning,
                 // as warnsWhenNotAtRest shows.
                 db.addAccount({QStringLiteral("10101000000"), QStringLiteral("당좌자산")});
             },
             {QStringLiteral(
                 "TEST_AC_CODE 10101000000: a permanent account (it has a Serial_No) uses a "
                 "heading "
                 "code; heading codes are reserved for the heading lines of the statements")}},
            {"class column that differs from the code",
             [](FixtureDatabase& db) {
                 // In 10101003000 characters 2 to 3 are "01"; with B_KUBUN set to "02" the column
                 // and the slice disagree.
                 db.connection().execute(QStringLiteral(
                     "UPDATE TEST_AC_CODE SET B_KUBUN = '02' WHERE AC_CODE = '10101003000'"));
             },
             {QStringLiteral("TEST_AC_CODE 10101003000: B_KUBUN is \"02\", not \"01\" as in "
                             "characters 2 to 3 of "
                             "the code; the class columns must repeat the slices of the code")}},
            {"missing class column",
             [](FixtureDatabase& db) {
                 // A NULL compares as neither equal nor unequal in SQL, so a plain comparison
                 // would pass over this row; the message must name it as empty, not show it as a
                 // text. Character 1 of the code is "4".
                 db.connection().execute(QStringLiteral(
                     "UPDATE TEST_AC_CODE SET A_KUBUN = NULL WHERE AC_CODE = '40201001000'"));
             },
             {QStringLiteral("TEST_AC_CODE 40201001000: A_KUBUN is empty (NULL), not \"4\" as in "
                             "character 1 of "
                             "the code; the class columns must repeat the slices of the code")}},
            {"permanent account without Serial_No",
             [](FixtureDatabase& db) {
                 // The code 10101001000 is not a heading code, so a missing Serial_No is a
                 // violation here rather than a trace of an unfinished run.
                 db.addAccount({QStringLiteral("10101001000"), QStringLiteral("현금"),
                                QStringLiteral("1"), noSerial()});
             },
             {QStringLiteral("TEST_AC_CODE 10101001000: Serial_No is empty; the attribute reset "
                             "keeps this row (it deletes rows without Serial_No only on heading "
                             "codes), but older clients delete every row without one: give the "
                             "account its Serial_No")}},
            {"account code of ten digits",
             [](FixtureDatabase& db) {
                 // Ten digits where eleven are needed. The class columns are not reported as well:
                 // one wrong code gives one line.
                 db.addAccount({QStringLiteral("1010100300"), QStringLiteral("예금")});
             },
             {QStringLiteral(
                 "TEST_AC_CODE 1010100300: the account code \"1010100300\" is not 11 digits (only "
                 "trailing blanks may follow them)")}},
            {"journal code with a letter",
             [](FixtureDatabase& db) {
                 // Two lines share the wrong code, so they are folded into one message: it names
                 // the lower number, 7, and counts the other as "1 more". The code has no account
                 // row either, but a malformed code is reported just for its form.
                 entry(db, 7, QStringLiteral("10101A03000"), QStringLiteral("2026"),
                       QStringLiteral("03"), QStringLiteral("00000"));
                 entry(db, 8, QStringLiteral("10101A03000"), QStringLiteral("2026"),
                       QStringLiteral("03"), QStringLiteral("00000"));
             },
             {QStringLiteral(
                 "ACCOUNT_JEN_AA JEN_NO 7 (and 1 more lines): the account code AC_JENCODE "
                 "\"10101A03000\" is not 11 digits (only trailing blanks may follow them)")}},
            {"year of three digits",
             [](FixtureDatabase& db) {
                 entry(db, 9, QStringLiteral("10101003000"), QStringLiteral("202"),
                       QStringLiteral("03"), QStringLiteral("00000"));
             },
             {QStringLiteral("ACCOUNT_JEN_AA JEN_NO 9: YEAR_CHAR is \"202\"; the year must be "
                             "exactly four digits")}},
            {"month without its leading zero",
             [](FixtureDatabase& db) {
                 // "7" is a valid number but not a valid text. Periods are stored as characters,
                 // where "7" differs from "07" and sorts after "12".
                 entry(db, 10, QStringLiteral("10101003000"), QStringLiteral("2026"),
                       QStringLiteral("7"), QStringLiteral("00000"));
             },
             {QStringLiteral(
                 "ACCOUNT_JEN_AA JEN_NO 10: MONTH_CHAR is \"7\"; the month must be two characters "
                 "from \"01\" to \"12\", with a leading zero")}},
            {"month 13",
             [](FixtureDatabase& db) {
                 // "13" has the right width, so this case needs the range check that the case
                 // before does not reach.
                 entry(db, 11, QStringLiteral("10101003000"), QStringLiteral("2026"),
                       QStringLiteral("13"), QStringLiteral("00000"));
             },
             {QStringLiteral(
                 "ACCOUNT_JEN_AA JEN_NO 11: MONTH_CHAR is \"13\"; the month must be two characters "
                 "from \"01\" to \"12\", with a leading zero")}},
            {"branch of four digits",
             [](FixtureDatabase& db) {
                 // A branch of the wrong width is reported for its form and not a second time as a
                 // branch that does not exist.
                 entry(db, 12, QStringLiteral("10101003000"), QStringLiteral("2026"),
                       QStringLiteral("03"), QStringLiteral("0001"));
             },
             {QStringLiteral("ACCOUNT_JEN_AA JEN_NO 12: KUBUN_BON is \"0001\"; the branch must be "
                             "five digits")}},
            {"branch beyond the branch list",
             [](FixtureDatabase& db) {
                 // Three branches are numbered "00000" to "00002", so "00003" is the first number
                 // beyond the list.
                 entry(db, 13, QStringLiteral("10101003000"), QStringLiteral("2026"),
                       QStringLiteral("03"), QStringLiteral("00003"));
             },
             {QStringLiteral(
                 "ACCOUNT_JEN_AA JEN_NO 13: KUBUN_BON \"00003\" names no branch; Kubun_Table has 3 "
                 "branches, numbered from \"00000\" in Kubun_Code order")}},
            // Lines that no statement shows. A code that a run links to
            // (10102001000, the goods that cost of sales reads) or
            // inserts as a heading is reached without an account row.
            {"journal code without an account",
             [](FixtureDatabase& db) {
                 db.addEntries(
                     {{QStringLiteral("10101009000"), 1500, 0, QStringLiteral("1"),
                       QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00000"), 14},
                      {QStringLiteral("10101009000"), QStringLiteral("0.5"), 200,
                       QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("04"),
                       QStringLiteral("00000"), 15},
                      {QStringLiteral("10102001000"), 70, 0, QStringLiteral("1"),
                       QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00000"), 16},
                      {QStringLiteral("41600000000"), 80, 0, QStringLiteral("1"),
                       QStringLiteral("2026"), QStringLiteral("03"), QStringLiteral("00000"), 17}});
             },
             {QStringLiteral("ACCOUNT_JEN_AA JEN_NO 14 (and 1 more lines): the account code "
                             "AC_JENCODE \"10101009000\" has no row in TEST_AC_CODE, so every "
                             "statement leaves these lines out (their CR_AMT sum to 1500.5, "
                             "their DR_AMT to 200)")}},
            {"empty amounts",
             [](FixtureDatabase& db) {
                 db.addEntries({{QStringLiteral("10101003000"),
                                 {},
                                 300,
                                 QStringLiteral("1"),
                                 QStringLiteral("2026"),
                                 QStringLiteral("03"),
                                 QStringLiteral("00000"),
                                 18},
                                {QStringLiteral("10101003000"),
                                 {},
                                 {},
                                 QStringLiteral("1"),
                                 QStringLiteral("2026"),
                                 QStringLiteral("03"),
                                 QStringLiteral("00000"),
                                 19}});
             },
             {QStringLiteral("ACCOUNT_JEN_AA JEN_NO 18 (and 1 more lines): CR_AMT is empty "
                             "(NULL); a statement leaves the line out of every sum of CR_AMT - "
                             "DR_AMT, so its other side vanishes too: write 0 for no amount"),
              QStringLiteral("ACCOUNT_JEN_AA JEN_NO 19: DR_AMT is empty (NULL); a statement "
                             "leaves the line out of every sum of CR_AMT - DR_AMT, so its other "
                             "side vanishes too: write 0 for no amount")}},
            {"amount stored as text",
             [](FixtureDatabase& db) {
                 // SQLite keeps a text that is no number even in a numeric column, so the update
                 // succeeds there. It hits the base's line with JEN_NO 1. The `true` that closes
                 // this case sets sqliteOnly.
                 db.connection().execute(
                     QStringLiteral("UPDATE ACCOUNT_JEN_AA SET CR_AMT = '1,000원' WHERE AC_JENCODE "
                                    "= '10101003000'"));
             },
             {QStringLiteral("ACCOUNT_JEN_AA JEN_NO 1: CR_AMT holds the text \"1,000원\", which "
                             "the statements sum as 0; amounts must be numbers")},
             true},
        };
        // Every case runs once per backend, under a name such as "sqlite: month 13", so a failure
        // tells both the engine and the fault.
        for (const QString& backend : testBackends())
            for (const Case& c : cases)
                if (!c.sqliteOnly || backend == QLatin1String("sqlite"))
                    QTest::newRow(
                        qPrintable(backend + QStringLiteral(": ") + QLatin1String(c.name)))
                        << backend << c.breakage << c.expected;
    }

    // The company is filled before the breakage runs, because several breakages update rows that
    // must already be there.
    void findsEachBrokenRow() {
        QFETCH(QString, backend);
        QFETCH(Breakage, breakage);
        QFETCH(QStringList, expected);
        FixtureDatabase db(backend);
        cleanCompany(db);
        breakage(db);
        const DataCheckResult result = DataCheck::run(db.connection());
        // Compares texts, number and order of the violations; one message too many fails as surely
        // as a missing one.
        QCOMPARE(result.violations, expected);
        // A broken row must not show up among the warnings as well, which are kept for a table
        // that is sound but not at rest.
        QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join(u'\n')));
    }

    // What acctdb print-sql lists (and the Transact-SQL check parses) is
    // what acctdb runs: create, demo --replace, check and reset send no
    // text that is not in the listing. The journal loader's inserts differ
    // only in how many rows they carry.
    void listingHoldsEveryStatementOfAcctdb_data() { backendRows(); }
    // Runs the work of the four commands on one watched connection and then looks up each text it
    // sent in the listing. A statement added to acctdb but not to AcctdbStatements fails here.
    void listingHoldsEveryStatementOfAcctdb() {
        QFETCH(QString, backend);
        const QString url = testUrl(backend, QStringLiteral("listing"));
        // Matches the groups of placeholders after the first: "VALUES (?, ?), (?, ?), (?, ?)"
        // becomes "VALUES (?, ?)". Inserts of 1 row and of 100 rows thus compare as equal.
        static const QRegularExpression moreRows(QStringLiteral(R"((, \(\?(, \?)*\))+)"));
        auto normal = [](QString text) { return text.replace(moreRows, QString()); };
        // Declared outside the block because the observer writes to it by reference while the
        // connection lives, and the comparison reads it afterwards. The dialect is kept for the
        // same reason.
        QStringList seen;
        SqlDialect dialect;
        {
            Connection::Options watched;
            // This connection may have to make the database first, as there is no FixtureDatabase
            // here to prepare one.
            watched.mode = Connection::Mode::MayCreate;
            watched.observer = [&](const QString& written) { seen << written; };
            Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"), watched);
            dialect = connection.dialect();
            // The order follows the work of the commands: create needs the old tables gone,
            // replace needs tables to drop and fill, and check and reset need the demo's rows.
            Schema::drop(connection);
            Schema::create(connection);
            DemoOptions demo;
            // Enough entries for the loader's inserts, yet few enough to keep the test quick.
            demo.entries = 1200;
            demo.fromYear = 2025;
            DemoCompany(demo).replace(connection);
            DataCheck::run(connection);
            resetAccountAttributes(connection);
        }
        QSet<QString> listed;
        // The listed texts are shortened in the same way as the sent ones; otherwise a listed
        // insert of several rows would match nothing.
        for (const SqlText& text : AcctdbStatements::texts(dialect))
            listed << normal(text.written);
        // With nothing recorded the loop below would pass without checking anything, so a silent
        // observer has to fail here.
        QVERIFY(seen.size() > 20); // create, demo, check and reset ran
        // BEGIN IMMEDIATE, which opens a SQLite transaction, is the one text let through without
        // being listed. The failure message is cut at 300 characters, as a long insert would flood
        // it.
        for (const QString& text : seen)
            QVERIFY2(listed.contains(normal(text)) || text == QLatin1String("BEGIN IMMEDIATE"),
                     qPrintable(text.left(300)));
    }

    // A client that died between preparation and reset leaves heading rows,
    // balance types and links: the data is sound, but not at rest.
    void warnsWhenNotAtRest_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }

    // Builds the three traces of an unfinished run: a heading row without Serial_No, a changed
    // JAN_CHECK and a changed link column. They must come as warnings, in this order, and leave
    // the violations empty.
    void warnsWhenNotAtRest() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        cleanCompany(db);
        // The heading row keeps the rest values in its other columns, so it counts in the first
        // warning and not in the other two.
        db.addAccount({QStringLiteral("10101000000 "), QStringLiteral("당좌자산"),
                       QStringLiteral("1"), noSerial()});
        // Both changes are made to one row; the two warnings count it separately, each with 1.
        db.connection().execute(
            QStringLiteral("UPDATE TEST_AC_CODE SET JAN_CHECK = '10', "
                           "CODE_MOVECODE = '10101041000 ' WHERE AC_CODE = '10101003000'"));
        const DataCheckResult result = DataCheck::run(db.connection());
        QCOMPARE(result.violations, QStringList());
        QCOMPARE(
            result.warnings,
            (QStringList{
                QStringLiteral("TEST_AC_CODE is not at rest: 1 heading rows without Serial_No are "
                               "left from an old client's statement run; \"acctdb reset\" "
                               "removes them"),
                QStringLiteral("TEST_AC_CODE is not at rest: 1 rows have a JAN_CHECK other than "
                               "'99'; \"acctdb reset\" puts it back"),
                QStringLiteral("TEST_AC_CODE is not at rest: 1 rows have a link column other than "
                               "'123456789012'; \"acctdb reset\" puts them back")}));
    }

    // Every engine: a journal without an index that begins with the
    // columns the statements read a period by gets the advice, with the
    // statement that makes it; a database acctdb made has the index.
    void advisesThePeriodIndex_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("withIndex");
        // The row with the index is the counterpart that proves the advice stops once the index is
        // there.
        for (const QString& backend : testBackends())
            for (const bool withIndex : {true, false})
                QTest::newRow(qPrintable(
                    backend + (withIndex ? QStringLiteral(", with") : QStringLiteral(", without"))))
                    << backend << withIndex;
    }
    // The fixture comes with the index, so the "without" row has to drop it first. Missing it is
    // no violation: the statements stay right without it, and the check just advises.
    void advisesThePeriodIndex() {
        QFETCH(QString, backend);
        QFETCH(bool, withIndex);
        FixtureDatabase db(backend);
        cleanCompany(db);
        if (!withIndex) {
            db.connection().execute(QStringLiteral("DROP INDEX ") +
                                    QLatin1String(Schema::journalPeriodIndexName));
            // The index of a database made while the period was a computed
            // column's, or an expression's, serves the new filter no more.
            db.connection().execute(QStringLiteral("CREATE INDEX IX_JEN_OLD_PERIOD ON "
                                                   "ACCOUNT_JEN_AA (KUBUN_BON, YEAR_CHAR)"));
        }
        const DataCheckResult result = DataCheck::run(db.connection());
        QCOMPARE(result.violations, QStringList());
        // Filtered twice, for advice and then for the very statement that makes this index, so
        // advice about another index neither helps nor harms the count.
        const QStringList advice =
            result.warnings.filter(QStringLiteral("advice:")).filter(Schema::journalPeriodIndex());
        QCOMPARE(advice.size(), withIndex ? 0 : 1);
    }

    // SQLite: a journal of more lines than the limit without the covering
    // index gets the advice, with the statement that makes it; a journal
    // with it, or of no more lines, gets none. The index comes with every
    // database acctdb makes, so the check of one needs it dropped first.
    void advisesTheCoveringIndex_data() {
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("advised");
        // The clean company has 2 journal lines. With a limit of 1 they are over it (2 > 1) and
        // the advice comes; with a limit of 2 they are just at it and it does not, so the
        // comparison must be strict.
        QTest::newRow("over the limit, without") << false << qint64(1) << true;
        QTest::newRow("over the limit, with") << true << qint64(1) << false;
        QTest::newRow("at the limit, without") << false << qint64(2) << false;
    }
    // Runs on SQLite alone, and with the limit passed in, so that two lines are enough and no
    // large journal has to be loaded.
    void advisesTheCoveringIndex() {
        QFETCH(bool, withIndex);
        QFETCH(qint64, limit);
        QFETCH(bool, advised);
        FixtureDatabase db(QStringLiteral("sqlite"));
        cleanCompany(db);
        // Makes sure that the schema creates the index; otherwise the row "with" would test a
        // database that has none.
        QVERIFY(Schema::statements(SqlDialect::SQLite).contains(Schema::journalCoveringIndex()));
        if (!withIndex)
            db.connection().execute(QStringLiteral("DROP INDEX ") +
                                    QLatin1String(Schema::journalCoveringIndexName));
        const DataCheckResult result = DataCheck::run(db.connection(), limit);
        QCOMPARE(result.violations, QStringList());
        // Takes in advice of every kind, unlike the period index test: the period index is in
        // place here, so a count of 1 also proves that no other advice came along.
        const QStringList advice = result.warnings.filter(QStringLiteral("advice:"));
        QCOMPARE(advice.size(), advised ? 1 : 0);
        // Guards at(0), which must not be called on the empty list of the rows without advice.
        if (advised) {
            QVERIFY2(advice.at(0).contains(QStringLiteral("2 lines")), qPrintable(advice.at(0)));
            // The statement must end the message with nothing after it, so it can be copied from
            // there and run.
            QVERIFY(advice.at(0).endsWith(Schema::journalCoveringIndex()));
        }
    }
};

QTEST_GUILESS_MAIN(DataCheckTest)
#include "DataCheckTest.moc"
