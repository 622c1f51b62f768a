// The one-pass form of the statement queries: the journal read once into a
// table of sums, the unchanged text run over it and over the command's
// private prepared copy of the account master. The proof that it changes
// nothing: each statement both ways (directly over the shared master
// prepared in place, as old clients ran it; in one pass over the private
// copy of the master at rest) on hand-made and random
// journals, on every engine, with identical rows; and the checks that guard
// it against texts it would misread.
#include "AccountAttributeHolder.h"
#include "BalanceSheet.h"
#include "DemoChart.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "JournalReads.h"
#include "ManufacturingCostStatement.h"
#include "PrivateAccountMaster.h"
#include "SplitMix64.h"
#include "SqlDialect.h"
#include "StatementQuery.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const std::vector<const StatementDescriptor*>& statements() {
    static const std::vector<const StatementDescriptor*> list{&incomeStatement(), &balanceSheet(),
                                                              &manufacturingCostStatement()};
    return list;
}

// A journal drawn at random over a part of the demo chart: amounts from a
// small set so that sums cancel to zero often (the presence and absence
// tests), NULL on one side or both, codes with and without trailing
// blanks, every kind, three years, all months, three of four branches;
// most lines of one kind and month, so that many fall into one sum; and
// NULL now and then in each column the pass groups by (code, kind, branch,
// year, month), as old data has it.
struct RandomJournal {
    quint64 seed;
    int lines;
};

void writeRandomJournal(FixtureDatabase& db, const RandomJournal& journal) {
    SplitMix64 random(journal.seed);
    auto pick = [&](int n) { return int(random.next() % quint64(n)); };
    const auto& chart = DemoChart::accounts();
    std::vector<QString> used;
    for (const DemoAccount& account : chart) {
        // Some account rows carry a trailing blank, as old rows do.
        const QString code = pick(5) == 0 ? account.code + u' ' : account.code;
        db.addAccount({code, account.name});
        if (pick(6) == 0)
            used.push_back(account.code);
    }
    const QVariant amounts[] = {QVariant(), 0, 100, -100, 250, 100, 300};
    const QString years[] = {u"2025"_s, u"2026"_s, u"2027"_s};
    for (int i = 0; i < journal.lines; ++i) {
        FixtureEntry e;
        e.code = used[size_t(pick(int(used.size())))];
        if (pick(4) == 0)
            e.code += u' ';
        e.cr = amounts[pick(7)];
        e.dr = amounts[pick(7)];
        // Most lines share a kind and a month, so that lines with and without
        // a NULL amount meet in one sum.
        e.kind = pick(3) == 0 ? QString::number(pick(10)) : u"1"_s;
        e.year = years[pick(3)];
        e.month =
            QStringLiteral("%1").arg(pick(2) == 0 ? 1 + pick(12) : 3, 2, 10, QLatin1Char('0'));
        // Now and then a month text of old data: the text's own period
        // filter and the pass's month range must keep the same lines.
        const QString oddMonths[] = {u"00"_s, u"13"_s, u"7"_s, u"1"_s, u"1 "_s,
                                     u" 1"_s, u"  "_s, u""_s,  u"3 "_s};
        if (pick(8) == 0)
            e.month = oddMonths[pick(9)];
        e.branch = QStringLiteral("%1").arg(pick(3), 5, 10, QLatin1Char('0'));
        // A null text is written as NULL. Lines with a NULL year or month lie
        // outside every period, those with a NULL code join no account; the
        // statement must still read them as the text over the journal does.
        for (QString* key : {&e.code, &e.kind, &e.branch, &e.year, &e.month})
            if (pick(16) == 0)
                *key = QString();
        e.transaction = i;
        db.addEntry(e);
    }
}

// The rows of one statement: the direct text over the shared master after
// one preparation run of it in place, in a transaction rolled back at the
// end; and the one pass over a private copy of the master at rest, in a
// transaction of its own. Branch -1 is the whole company.
struct EveryWay {
    StatementRows direct;
    StatementRows privateCopy;
};

EveryWay runEveryWay(Connection& connection, const StatementQuery& query, const Period& period,
                     int branch) {
    const std::optional<QString> code =
        branch < 0 ? std::nullopt : std::optional<QString>(branchCode(branch));
    EveryWay rows;
    {
        auto transaction = TransactionGuard::lockingTable(connection, u"TEST_AC_CODE"_s);
        AccountAttributeHolder(connection).pRun_CodeUpdate();
        rows.direct = runInPlace(connection, query, period, code);
    }
    auto transaction = TransactionGuard::reading(connection);
    PrivateAccountMaster copy(connection);
    rows.privateCopy =
        code ? query.run(connection, period, *code) : query.runWholeCompany(connection, period);
    copy.drop();
    transaction.commit();
    return rows;
}

// Every statement, for each period of `periods` ("2026-12") and every
// branch, one of them without lines, and the whole company. Tells the
// first difference and how many runs showed an amount.
struct Comparison {
    QString difference;
    int withAmounts = 0;
};

Comparison compareEverywhere(FixtureDatabase& db, const QStringList& periods) {
    Comparison result;
    for (const StatementDescriptor* statement : statements()) {
        const StatementQuery query(statement->branchSelects);
        for (const QString& period : periods)
            for (int branch = -1; branch < 4; ++branch) {
                const Period p = Period::parse(period.left(4), period.mid(5, 2));
                const EveryWay rows = runEveryWay(db.connection(), query, p, branch);
                const QString where = QStringLiteral("%1, %2, branch %3")
                                          .arg(statement->program)
                                          .arg(period)
                                          .arg(branch);
                if (rows.direct != rows.privateCopy && result.difference.isEmpty())
                    result.difference = where + u"\none pass over the private copy:\n"_s +
                                        describeRows(rows.privateCopy) + u"direct:\n"_s +
                                        describeRows(rows.direct);
                for (const StatementRow& row : rows.direct)
                    if (row.subtotal.value_or(Amount()) != Amount() ||
                        row.total.value_or(Amount()) != Amount()) {
                        ++result.withAmounts;
                        break;
                    }
            }
    }
    return result;
}

// Whether SQLite's plan for one branch's pass sorts the period's lines to
// group them (a temporary B-tree), which costs as much again as reading
// them; searched by account, branch and year through the journal's
// covering index it needs none. (The whole company's plan turns on the
// table's statistics, which a small fixture does not have.)
bool sortsTheLines(Connection& connection, const StatementQuery& query) {
    auto transaction = TransactionGuard::reading(connection);
    PrivateAccountMaster copy(connection);
    const QVariantMap values{
        {u"tbYear"_s, u"2026"_s}, {u"tbMonth"_s, u"12"_s}, {u"tbKubun_Bon"_s, u"00000"_s}};
    bool sorts = false;
    bool planned = false;
    const std::vector<StatementStep> steps =
        query.steps(SqlDialect::SQLite, StatementQuery::Scope::OneBranch);
    for (const StatementStep& step : steps) {
        if (step.written.startsWith(u"CREATE TEMP TABLE"_s))
            connection.execute(step.written, {}, step.purpose);
        if (step.written.startsWith(u"INSERT"_s) && step.written.contains(u"GROUP BY"_s)) {
            for (const QVariantList& row :
                 connection.select(u"EXPLAIN QUERY PLAN "_s + step.written, values, step.purpose))
                sorts = sorts || row.last().toString().contains(u"TEMP B-TREE"_s);
            planned = true;
            break;
        }
    }
    // The pass table, which outlives the transaction on SQLite.
    connection.execute(steps.back().written, {}, steps.back().purpose);
    copy.drop();
    transaction.commit();
    return sorts || !planned;
}

} // namespace

class OnePassTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameRowsOnRandomJournals_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("lines");
        for (const QString& backend : testBackends())
            for (quint64 seed : {11u, 12u, 13u}) {
                const int lines = seed == 13u ? 1200 : 400;
                QTest::newRow(qPrintable(u"%1, seed %2"_s.arg(backend).arg(seed)))
                    << backend << seed << lines;
            }
    }
    void sameRowsOnRandomJournals() {
        QFETCH(QString, backend);
        QFETCH(quint64, seed);
        QFETCH(int, lines);
        FixtureDatabase db(backend);
        db.allowNullJournalCodes();
        db.addBranches({u"본사/서울"_s, u"부산지점/부산"_s, u"대구지점/대구"_s, u"빈지점/광주"_s});
        writeRandomJournal(db, {seed, lines});
        // Every key column holds NULL somewhere, so the proof covers it.
        for (const char* column :
             {"AC_JENCODE", "KUBUN_AMT", "KUBUN_BON", "YEAR_CHAR", "MONTH_CHAR"})
            QVERIFY2(db.select(u"SELECT COUNT(*) FROM ACCOUNT_JEN_AA WHERE %1 IS NULL"_s.arg(
                                   QLatin1String(column)))
                             .at(0)
                             .at(0)
                             .toInt() > 0,
                     column);
        const Comparison result = compareEverywhere(db, {u"2026-12"_s, u"2027-06"_s, u"2027-01"_s});
        QVERIFY2(result.difference.isEmpty(), qPrintable(result.difference));
        // A journal that gave every statement nothing but empty lines would
        // prove little.
        QVERIFY2(result.withAmounts > 12, qPrintable(QString::number(result.withAmounts)));
    }

    // The three statements over one pass (what the reconciliation runs) give
    // each the rows it gives over its own pass, on a random journal with
    // NULL keys and amounts, for every branch and the whole company; and
    // the journal is read once for all of them.
    void oneTableServesSeveralStatements_data() { backendRows(); }
    void oneTableServesSeveralStatements() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        db.allowNullJournalCodes();
        db.addBranches({u"본사/서울"_s, u"부산지점/부산"_s, u"대구지점/대구"_s, u"빈지점/광주"_s});
        writeRandomJournal(db, {12u, 600});
        std::vector<StatementQuery> queries;
        for (const StatementDescriptor* statement : statements())
            queries.emplace_back(statement->branchSelects);
        const std::vector<const StatementQuery*> reading{&queries[0], &queries[1], &queries[2]};
        for (const SqlDialect d :
             {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL}) {
            const auto steps =
                StatementQuery::stepsTogether(reading, d, StatementQuery::Scope::OneBranch);
            QCOMPARE(std::count_if(steps.begin(), steps.end(),
                                   [](const StatementStep& step) {
                                       return step.written.contains(u"FROM    ACCOUNT_JEN_AA"_s);
                                   }),
                     1);
            QCOMPARE(std::count_if(steps.begin(), steps.end(),
                                   [](const StatementStep& step) { return step.returnsRows; }),
                     3);
        }
        int withAmounts = 0;
        for (const QString& period : {u"2026-12"_s, u"2027-06"_s})
            for (int branch = -1; branch < 4; ++branch) {
                const Period p = Period::parse(period.left(4), period.mid(5, 2));
                const std::optional<QString> code =
                    branch < 0 ? std::nullopt : std::optional<QString>(branchCode(branch));
                auto transaction = TransactionGuard::reading(db.connection());
                PrivateAccountMaster copy(db.connection());
                const std::vector<StatementRows> together =
                    StatementQuery::runTogether(db.connection(), reading, p, code);
                QCOMPARE(together.size(), size_t(3));
                for (size_t i = 0; i < 3; ++i) {
                    const StatementRows alone =
                        code ? queries[i].run(db.connection(), p, *code)
                             : queries[i].runWholeCompany(db.connection(), p);
                    QVERIFY2(together[i] == alone,
                             qPrintable(u"%1, %2, branch %3\ntogether:\n%4alone:\n%5"_s.arg(
                                 statements()[i]->program, period, QString::number(branch),
                                 describeRows(together[i]), describeRows(alone))));
                    for (const StatementRow& row : alone)
                        if (row.total.value_or(Amount()) != Amount()) {
                            ++withAmounts;
                            break;
                        }
                }
                copy.drop();
                transaction.commit();
            }
        QVERIFY2(withAmounts > 10, qPrintable(QString::number(withAmounts)));
    }

    // The demo company's journal: every line of every statement, with the
    // amounts of a real year.
    void sameRowsOnTheDemoCompany_data() { backendRows(); }
    void sameRowsOnTheDemoCompany() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        DemoOptions options;
        options.entries = 3000;
        options.fromYear = 2025;
        options.today = QDate(2026, 12, 31);
        DemoCompany(options).write(db.connection());
        const Comparison result = compareEverywhere(db, {u"2026-12"_s, u"2026-06"_s});
        QVERIFY2(result.difference.isEmpty(), qPrintable(result.difference));
        QVERIFY(result.withAmounts > 10);
    }

    // A month text with a trailing blank ("12 ", where the column's type
    // keeps it) is month 12 on every engine and column type: the pass reads
    // the period as the codes are compared, so the same lines give the same
    // statements as without the blank.
    void aMonthWithATrailingBlankIsThatMonth_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("periodType"); // empty: the type acctdb gives it
        for (const QString& backend : testBackends()) {
            QTest::newRow(qPrintable(backend + u", acctdb's type"_s)) << backend << QString();
            if (backend != u"sqlite"_s)
                QTest::newRow(qPrintable(backend + u", text"_s)) << backend << u"TEXT"_s;
        }
    }
    void aMonthWithATrailingBlankIsThatMonth() {
        QFETCH(QString, backend);
        QFETCH(QString, periodType);
        FixtureDatabase db(backend);
        for (const char* column : {"YEAR_CHAR", "MONTH_CHAR"})
            if (!periodType.isEmpty())
                db.connection().execute(u"ALTER TABLE ACCOUNT_JEN_AA ALTER COLUMN %1 TYPE %2"_s.arg(
                    QLatin1String(column), periodType));
        db.addBranches({u"본사/서울"_s});
        int number = 0;
        for (const DemoAccount& account : DemoChart::accounts()) {
            db.addAccount({account.code, account.name});
            if (++number % 7 == 0)
                for (const QString& month : {u"06"_s, u"12"_s})
                    db.addEntry({account.code, 100 + number, number % 3 == 0 ? 40 : 0, u"1"_s,
                                 u"2026"_s, month, u"00000"_s, number});
        }
        const auto statementsOf = [&db] {
            QString rows;
            for (const StatementDescriptor* statement : statements())
                rows += describeRows(db.runStatement(*statement, u"2026"_s, u"12"_s));
            return rows;
        };
        const QString plain = statementsOf();
        db.connection().execute(
            u"UPDATE ACCOUNT_JEN_AA SET MONTH_CHAR = '12 ' WHERE MONTH_CHAR = '12'"_s);
        if (backend == u"sqlite"_s || !periodType.isEmpty())
            QVERIFY(db.select(u"SELECT COUNT(*) FROM ACCOUNT_JEN_AA WHERE MONTH_CHAR || 'x' = "
                              u"'12 x'"_s)
                        .at(0)
                        .at(0)
                        .toInt() > 0);
        QCOMPARE(statementsOf(), plain);
        // The lines of December are in the figures.
        QVERIFY2(QRegularExpression(u" -?\\d{3,}[ \n]"_s).match(plain).hasMatch(),
                 qPrintable(plain));
    }

    // An empty journal still shows the heading lines; nothing to sum.
    void sameRowsOnAnEmptyJournal_data() { backendRows(); }
    void sameRowsOnAnEmptyJournal() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        db.addBranches({u"본사/서울"_s});
        for (const DemoAccount& account : DemoChart::accounts())
            db.addAccount({account.code, account.name});
        const Comparison result = compareEverywhere(db, {u"2026-12"_s});
        QVERIFY2(result.difference.isEmpty(), qPrintable(result.difference));
    }

    // The three texts keep their meaning over the sums, so the one pass is
    // what runs; the manufacturing cost statement can narrow its pass.
    void statementTextsRunInOnePass() {
        for (const StatementDescriptor* statement : statements()) {
            const StatementQuery query(statement->branchSelects);
            QVERIFY2(
                query.onePassProblems().isEmpty(),
                qPrintable(statement->program + u": "_s + query.onePassProblems().join(u"\n"_s)));
            const auto accounts = JournalReads::accountsRead(query.text());
            QVERIFY2(accounts, qPrintable(statement->program));
        }
    }

    void findsWhatSummingAheadWouldChange_data() {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("problem"); // empty: none

        const QString filters = u" FROM ACCOUNT_JEN_AA, TEST_AC_CODE WHERE AC_JENCODE = AC_CODE "
                                u"AND (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) "
                                u"AND KUBUN_BON = :tbKubun_Bon"_s;
        QTest::newRow("sums of amounts")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT - DR_AMT), "
               u"CR01 = SUM(ISNULL(DR_AMT, 0) - ISNULL(CR_AMT, 0)) * -1.0"_s +
                   filters + u" GROUP BY AC_CODE HAVING SUM(CR_AMT + DR_AMT) + 0 <> 0"_s
            << QString();
        QTest::newRow("presence test and fixed line")
            << u"SELECT AC_CODE = '40100000000', CR00 = ISNULL(SUM(DR_AMT), 0), CR01 = 0"_s +
                   filters + u" AND KUBUN_AMT = '5' AND 0 <> (SELECT KUM = SUM(CR_AMT)"_s +
                   filters + u")"_s
            << QString();
        QTest::newRow("a count of lines")
            << u"SELECT AC_CODE, CR00 = COUNT(*), CR01 = 0"_s + filters + u" GROUP BY AC_CODE"_s
            << u"COUNT"_s;
        QTest::newRow("the largest amount")
            << u"SELECT AC_CODE, CR00 = MAX(CR_AMT), CR01 = 0"_s + filters + u" GROUP BY AC_CODE"_s
            << u"MAX"_s;
        QTest::newRow("an amount in a condition")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + filters +
                   u" AND DR_AMT <> 0 GROUP BY AC_CODE"_s
            << u"DR_AMT outside a sum"_s;
        QTest::newRow("NULL counted as one")
            << u"SELECT AC_CODE, CR00 = SUM(ISNULL(CR_AMT, 1)), CR01 = 0"_s + filters +
                   u" GROUP BY AC_CODE"_s
            << u"a sum that counts"_s;
        QTest::newRow("a sum of ones")
            << u"SELECT AC_CODE, CR00 = SUM(1), CR01 = 0"_s + filters + u" GROUP BY AC_CODE"_s
            << u"a sum that counts"_s;
        QTest::newRow("a product of amounts")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT * DR_AMT), CR01 = 0"_s + filters +
                   u" GROUP BY AC_CODE"_s
            << u"a sum that counts"_s;
        QTest::newRow("one row per line")
            << u"SELECT AC_CODE, CR00 = 1, CR01 = 0"_s + filters << u"without a sum or GROUP BY"_s;
        QTest::newRow("the whole company")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM ACCOUNT_JEN_AA, TEST_AC_CODE "
               u"WHERE AC_JENCODE = AC_CODE "
               u"AND (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) GROUP BY AC_CODE"_s
            << u"without the filters"_s;
        QTest::newRow("a top-level OR") << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s +
                                               filters + u" OR KUBUN_AMT = '5' GROUP BY AC_CODE"_s
                                        << u"joins conditions by OR"_s;
        QTest::newRow("the branch under NOT")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + filters +
                   u" AND NOT (KUBUN_AMT = '5' AND KUBUN_BON = :tbKubun_Bon) GROUP BY AC_CODE"_s
            << u":tbKubun_Bon outside the top-level filters of a read of the journal (under NOT)"_s;
        QTest::newRow("the branch in a CASE")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), "
               u"CR01 = CASE WHEN KUBUN_BON = :tbKubun_Bon THEN 1 ELSE 0 END"_s +
                   filters + u" GROUP BY AC_CODE, KUBUN_BON"_s
            << u":tbKubun_Bon outside the top-level filters of a read of the journal (not in the "
               u"WHERE)"_s;
        QTest::newRow("the branch in a CASE of the WHERE")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + filters +
                   u" AND 1 = CASE WHEN KUBUN_BON = :tbKubun_Bon THEN 1 END GROUP BY AC_CODE"_s
            << u"(inside a CASE)"_s;
        QTest::newRow("the period in a subexpression")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + filters +
                   u" AND (KUBUN_AMT = '5' OR YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) "
                   u"GROUP BY AC_CODE"_s
            << u":tbStar outside the top-level filters of a read of the journal (inside a larger "
               u"expression)"_s;
        QTest::newRow("the transaction number")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + filters +
                   u" AND JEN_NO > 5 GROUP BY AC_CODE"_s
            << u"JEN_NO"_s;
    }
    void findsWhatSummingAheadWouldChange() {
        QFETCH(QString, select);
        QFETCH(QString, problem);
        const StatementQuery query(select);
        const QString found = query.onePassProblems().join(u"\n"_s);
        if (problem.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found));
            QVERIFY(query.script(SqlDialect::SQLite).contains(u"ACCOUNT_JEN_PASS"_s));
        } else {
            QVERIFY2(found.contains(problem), qPrintable(found));
            // Such a text runs directly, as it always did, over the private
            // copy of the account master.
            const auto overCopy = [&](SqlDialect d) {
                return renameTable(query.text(), u"TEST_AC_CODE"_s,
                                   StatementQuery::privateCopyTable(d));
            };
            QCOMPARE(query.steps(SqlDialect::SQLite).size(), size_t(1));
            QCOMPARE(query.steps(SqlDialect::SQLite).front().written, overCopy(SqlDialect::SQLite));
            QCOMPARE(query.steps(SqlDialect::PostgreSQL).back().written,
                     overCopy(SqlDialect::PostgreSQL));
        }
    }

    void narrowsThePassToTheAccountsRead_data() {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("accounts"); // empty: not narrowed

        const QString filters = u" AND (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) "
                                u"AND KUBUN_BON = :tbKubun_Bon"_s;
        QTest::newRow("class selection and linked account")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM ACCOUNT_JEN_AA, TEST_AC_CODE "
               u"WHERE AC_JENCODE = AC_CODE AND A_KUBUN IN ('1') AND JAN_CHECK IN ('10', '30')"_s +
                   filters +
                   u" AND 0 <> (SELECT KUM = SUM(CR_AMT) FROM TEST_AC_CODE, ACCOUNT_JEN_AA "
                   u"WHERE AC_CODE = '40401002000' AND CODE_MOVECODE = AC_JENCODE "
                   u"AND KUBUN_AMT = '0'"_s +
                   filters + u") GROUP BY AC_CODE"_s
            << u"SELECT AC_CODE FROM TEST_AC_CODE WHERE A_KUBUN IN ( '1' ) AND JAN_CHECK IN "
               u"( '10' , '30' )\nUNION\nSELECT CODE_MOVECODE FROM TEST_AC_CODE WHERE "
               u"AC_CODE = '40401002000'"_s;
        QTest::newRow("other conditions only widen")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM ACCOUNT_JEN_AA, TEST_AC_CODE "
               u"WHERE AC_CODE = AC_JENCODE AND CODE_MOVECODE NOT IN ('1')"_s +
                   filters + u" GROUP BY AC_CODE"_s
            << u"SELECT AC_CODE FROM TEST_AC_CODE"_s;
        QTest::newRow("the journal alone")
            << u"SELECT AC_CODE = '41600000000', CR00 = 0, CR01 = SUM(CR_AMT) FROM ACCOUNT_JEN_AA "
               u"WHERE KUBUN_AMT = '1'"_s +
                   filters
            << QString();
        QTest::newRow("a join through an alias")
            << u"SELECT A.AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM ACCOUNT_JEN_AA, "
               u"TEST_AC_CODE A WHERE AC_JENCODE = A.AC_CODE"_s +
                   filters + u" GROUP BY A.AC_CODE"_s
            << QString();
    }
    void narrowsThePassToTheAccountsRead() {
        QFETCH(QString, select);
        QFETCH(QString, accounts);
        const auto found = JournalReads::accountsRead(select);
        QCOMPARE(found.value_or(QString()), accounts);
        const QString fill = StatementQuery(select).steps(SqlDialect::SQLite).at(1).written;
        QCOMPARE(fill.contains(u"AC_JENCODE IN ("_s), !accounts.isEmpty());
    }

    // What --print-sql shows is every statement that runs, on each engine.
    void theScriptShowsEveryStep_data() {
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("steps"); // the first words of each step, in order
        QTest::newRow("sqlite") << int(SqlDialect::SQLite) << u"ACCOUNT_JEN_PASS"_s
                                << QStringList{
                                       u"CREATE TEMP TABLE"_s, u"INSERT INTO"_s,  u"INSERT INTO"_s,
                                       u"DELETE FROM"_s,       u"SELECT  CASE"_s, u"UPDATE"_s,
                                       u"CREATE INDEX"_s,      u"SELECT"_s,       u"DROP TABLE"_s};
        QTest::newRow("postgresql") << int(SqlDialect::PostgreSQL) << u"ACCOUNT_JEN_PASS"_s
                                    << QStringList{u"SELECT  set_config('jit', 'off', true)"_s,
                                                   u"CREATE TEMPORARY TABLE"_s,
                                                   u"CREATE INDEX"_s,
                                                   u"CREATE INDEX"_s,
                                                   u"ANALYZE"_s,
                                                   u"SELECT"_s,
                                                   u"DROP TABLE"_s};
        QTest::newRow("tsql") << int(SqlDialect::TransactSQL) << u"#ACCOUNT_JEN_PASS"_s
                              << QStringList{u"CREATE TABLE"_s, u"INSERT INTO"_s, u"CREATE INDEX"_s,
                                             u"SELECT"_s, u"DROP TABLE"_s};
    }
    void theScriptShowsEveryStep() {
        QFETCH(int, dialect);
        QFETCH(QString, table);
        QFETCH(QStringList, steps);
        const SqlDialect d = SqlDialect(dialect);
        for (const StatementDescriptor* statement : statements()) {
            const StatementQuery query(statement->branchSelects);
            const auto list = query.steps(d);
            QCOMPARE(int(list.size()), int(steps.size()));
            const QString script = query.script(d);
            for (size_t i = 0; i < list.size(); ++i) {
                const QString rendered = renderSql(list[i].written, d).trimmed();
                QVERIFY2(rendered.startsWith(steps.at(qsizetype(i))),
                         qPrintable(rendered.left(80)));
                // Tables are made by CREATE TABLE and filled by INSERT ...
                // SELECT (on SQL Server with TABLOCK), never by SELECT INTO.
                if (rendered.startsWith(u"SELECT"_s))
                    QVERIFY2(!rendered.contains(QRegularExpression(u"\\bINTO\\b"_s)),
                             qPrintable(rendered.left(200)));
                if (d == SqlDialect::TransactSQL && rendered.startsWith(u"INSERT INTO"_s))
                    QVERIFY2(rendered.startsWith(u"INSERT INTO #ACCOUNT_JEN_PASS WITH (TABLOCK)"_s),
                             qPrintable(rendered.left(80)));
                QVERIFY(script.contains(rendered));
            }
            // The statement step is the text over the pass table, nothing else.
            const StatementStep& main = list.at(list.size() - 2);
            QVERIFY(main.returnsRows);
            const QString copy = StatementQuery::privateCopyTable(d);
            QCOMPARE(main.written,
                     renameTable(renameTable(query.text(), u"ACCOUNT_JEN_AA"_s, table),
                                 u"TEST_AC_CODE"_s, copy));
            QVERIFY(!main.written.contains(u"ACCOUNT_JEN_AA"_s));
            // No step reads the shared master: the rename finds nothing more
            // to rename (comments may still name it).
            for (const StatementStep& step : list)
                QVERIFY2(renameTable(step.written, u"TEST_AC_CODE"_s, u"X"_s) == step.written,
                         qPrintable(step.written.left(200)));
            QVERIFY(main.written.contains(copy));
            // The pass table is made before the statement reads it.
            QVERIFY(std::any_of(list.begin(), list.end() - 2, [&](const StatementStep& step) {
                return step.written.contains(table) && step.written.contains(u"CREATE"_s);
            }));
        }
    }

    // The pass keeps lines apart by what the text reads of them beyond the
    // period and branch filters, and no finer (Transact-SQL: always by the
    // whole key; SQLite: by its covering index's order, which needs no
    // sort); the rows stay those of the direct text on every engine,
    // checked on a journal where a month, a kind and a branch matter.
    void thePassIsAsFineAsTheTextReads_data() {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("key");
        const QString from = u" FROM ACCOUNT_JEN_AA, TEST_AC_CODE WHERE AC_JENCODE = AC_CODE "
                             u"AND (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) "
                             u"AND KUBUN_BON = :tbKubun_Bon"_s;
        QTest::newRow("the filters alone")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + from + u" GROUP BY AC_CODE"_s
            << u"AC_JENCODE, CR_NULL, DR_NULL"_s;
        QTest::newRow("a kind") << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + from +
                                       u" AND KUBUN_AMT = '5' GROUP BY AC_CODE"_s
                                << u"AC_JENCODE, KUBUN_AMT, CR_NULL, DR_NULL"_s;
        QTest::newRow("a month beyond the period")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + from +
                   u" AND MONTH_CHAR = '03' GROUP BY AC_CODE"_s
            << u"AC_JENCODE, YEAR_CHAR, MONTH_CHAR, CR_NULL, DR_NULL"_s;
        QTest::newRow("the branch beyond its filter")
            << u"SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0"_s + from +
                   u" GROUP BY AC_CODE, KUBUN_BON"_s
            << u"AC_JENCODE, KUBUN_BON, CR_NULL, DR_NULL"_s;
    }
    void thePassIsAsFineAsTheTextReads() {
        QFETCH(QString, select);
        QFETCH(QString, key);
        const StatementQuery query(select);
        QVERIFY2(query.onePassProblems().isEmpty(),
                 qPrintable(query.onePassProblems().join(u"\n"_s)));
        const QString groups = QString(key).remove(u", CR_NULL, DR_NULL"_s);
        const auto fill = [&](SqlDialect d) {
            for (const StatementStep& step : query.steps(d))
                if (!step.returnsRows && step.written.contains(u"GROUP BY"_s))
                    return step.written;
            return QString();
        };
        // SQLite groups in the order of the journal's covering index; a
        // branch the filter holds to one value is left out of the groups
        // unless the text reads it. The plan, below, shows that nothing is
        // sorted.
        const QString sqliteGroups = key.contains(u"KUBUN_BON"_s)
                                         ? u"GROUP BY AC_JENCODE COLLATE RTRIM, KUBUN_BON COLLATE "
                                           u"RTRIM, MONTH_CHAR COLLATE RTRIM, KUBUN_AMT COLLATE "
                                           u"RTRIM"_s
                                         : u"GROUP BY AC_JENCODE COLLATE RTRIM, MONTH_CHAR "
                                           u"COLLATE RTRIM, KUBUN_AMT COLLATE RTRIM"_s;
        QVERIFY2(fill(SqlDialect::SQLite).endsWith(sqliteGroups),
                 qPrintable(fill(SqlDialect::SQLite)));
        QVERIFY2(fill(SqlDialect::PostgreSQL).contains(u"GROUP BY "_s + groups + u",\n"_s),
                 qPrintable(fill(SqlDialect::PostgreSQL)));
        QVERIFY(
            fill(SqlDialect::TransactSQL)
                .contains(u"GROUP BY AC_JENCODE, KUBUN_AMT, KUBUN_BON, YEAR_CHAR, MONTH_CHAR"_s));

        for (const QString& backend : testBackends()) {
            FixtureDatabase db(backend, u"grain"_s);
            db.addBranches({u"본사/서울"_s, u"부산지점/부산"_s});
            db.addAccount({u"10101001000"_s, u"현금"_s});
            int number = 0;
            for (const QString& month : {u"01"_s, u"03"_s, u"03"_s, u"07"_s})
                for (const QString& kind : {u"1"_s, u"5"_s})
                    for (const QString& branch : {u"00000"_s, u"00001"_s})
                        db.addEntry({u"10101001000"_s, 100 + number, 0, kind, u"2026"_s, month,
                                     branch, number++});
            const Period period = Period::parse(u"2026"_s, u"12"_s);
            for (int branch = -1; branch < 2; ++branch) {
                const EveryWay rows = runEveryWay(db.connection(), query, period, branch);
                QVERIFY(!rows.direct.empty());
                QCOMPARE(describeRows(rows.privateCopy), describeRows(rows.direct));
            }
            if (backend == u"sqlite"_s)
                QVERIFY2(!sortsTheLines(db.connection(), query),
                         qPrintable(fill(SqlDialect::SQLite)));
        }
    }

    void renamesOnlyTheTable() {
        QCOMPARE(renameTable(u"SELECT ACCOUNT_JEN_AA.CR_AMT FROM account_jen_aa -- ACCOUNT_JEN_AA\n"
                             u"WHERE X = 'ACCOUNT_JEN_AA' AND Y = ACCOUNT_JEN_AAB"_s,
                             u"ACCOUNT_JEN_AA"_s, u"#P"_s),
                 u"SELECT #P.CR_AMT FROM #P -- ACCOUNT_JEN_AA\n"
                 u"WHERE X = 'ACCOUNT_JEN_AA' AND Y = ACCOUNT_JEN_AAB"_s);
    }
};

QTEST_GUILESS_MAIN(OnePassTest)
#include "OnePassTest.moc"
