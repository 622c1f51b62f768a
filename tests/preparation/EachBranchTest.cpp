// Every branch's statement from one run: each branch's table the one its
// own run gives, on a random journal of several branches (NULL amounts
// and keys, fractional amounts in one branch only, a branch without lines),
// on every engine; and the journal read as often as one branch's run reads
// it, however many branches there are.
#include "BalanceSheet.h"
#include "BranchList.h"
#include "DemoChart.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "SplitMix64.h"
#include "StatementQuery.h"
#include "StatementRun.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const std::vector<const StatementDescriptor*>& statements() {
    static const std::vector<const StatementDescriptor*> list{&incomeStatement(), &balanceSheet(),
                                                              &manufacturingCostStatement()};
    return list;
}

const QStringList branches{u"본사/서울"_s, u"부산지점/부산"_s, u"대구지점/대구"_s,
                           u"빈지점/광주"_s};

// Lines of the first three branches over a part of the demo chart. Branch
// 00001 alone holds amounts with decimals, so that the one pass of all
// branches holds a smaller unit than the others' own passes do; NULL
// amounts and keys now and then, codes with a trailing blank, every kind,
// months of old data.
void writeJournal(FixtureDatabase& db, quint64 seed, int lines) {
    SplitMix64 random(seed);
    auto pick = [&](int n) { return int(random.next() % quint64(n)); };
    std::vector<QString> used;
    for (const DemoAccount& account : DemoChart::accounts()) {
        db.addAccount({pick(5) == 0 ? account.code + u' ' : account.code, account.name});
        if (pick(5) == 0)
            used.push_back(account.code);
    }
    const QVariant whole[] = {QVariant(), 0, 100, -100, 250, 300, 1200};
    const QVariant fractional[] = {QVariant(), 0.5, 100, -12.25, 250.75, 300};
    const QString months[] = {u"01"_s, u"03"_s, u"03"_s, u"06"_s, u"12"_s, u"3 "_s, u"13"_s};
    for (int i = 0; i < lines; ++i) {
        FixtureEntry e;
        const int branch = pick(3);
        e.branch = branchCode(branch);
        e.code = used[size_t(pick(int(used.size())))] + (pick(4) == 0 ? u" "_s : QString());
        e.cr = branch == 1 ? fractional[pick(6)] : whole[pick(7)];
        e.dr = branch == 1 ? fractional[pick(6)] : whole[pick(7)];
        e.kind = pick(3) == 0 ? QString::number(pick(10)) : u"1"_s;
        e.year = pick(4) == 0 ? u"2025"_s : u"2026"_s;
        e.month = months[pick(7)];
        for (QString* key : {&e.kind, &e.year, &e.month})
            if (pick(20) == 0)
                *key = QString();
        e.transaction = i;
        db.addEntry(e);
    }
}

// How many statements read the journal itself, and how many are the
// statement query (the frame's ordering), in what `seen` ran.
struct Reads {
    int journal = 0;
    int statementQueries = 0;
};

Reads readsIn(const QStringList& seen) {
    static const QRegularExpression journal(u"\\bACCOUNT_JEN_AA\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    Reads reads;
    for (const QString& written : seen) {
        reads.journal += written.contains(journal) ? 1 : 0;
        reads.statementQueries += written.contains(u"ORDER BY A.AC_CODE"_s) ? 1 : 0;
    }
    return reads;
}

bool hasFraction(const StatementRows& rows) {
    for (const StatementRow& row : rows)
        for (const OptionalAmount& amount : {row.subtotal, row.total})
            if (amount && amount->plainText().contains(u'.'))
                return true;
    return false;
}

} // namespace

class EachBranchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBranchAsItsOwnRunGivesIt_data() { backendRows(); }
    void everyBranchAsItsOwnRunGivesIt() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        db.addBranches(branches);
        writeJournal(db, 21u, 700);
        int withAmounts = 0;
        bool fractionSeen = false;
        for (const StatementDescriptor* statement : statements())
            for (const QString& month : {u"12"_s, u"03"_s}) {
                StatementRequest request;
                request.period = Period::parse(u"2026"_s, month);
                QStringList seenEach, seenOne;
                std::vector<StatementTable> each;
                {
                    Connection::Options watched;
                    watched.observer = [&](const QString& written) { seenEach << written; };
                    Connection connection(DatabaseUrl::parse(db.url()), u"test"_s, watched);
                    each = StatementRun::runEachBranch(connection, *statement, request);
                }
                QCOMPARE(each.size(), size_t(branches.size()));
                for (int branch = 0; branch < int(branches.size()); ++branch) {
                    StatementRequest one = request;
                    one.branchIndex = branch;
                    one.branchMustExist = true;
                    Connection::Options watched;
                    if (branch == 1)
                        watched.observer = [&](const QString& written) { seenOne << written; };
                    Connection connection(DatabaseUrl::parse(db.url()), u"test"_s, watched);
                    const StatementTable alone = StatementRun::run(connection, *statement, one);
                    const StatementTable& together = each[size_t(branch)];
                    const QString where =
                        u"%1, 2026-%2, branch %3"_s.arg(statement->program, month).arg(branch);
                    QVERIFY2(together.rows() == alone.rows(),
                             qPrintable(where + u"\neach:\n"_s + describeRows(together.rows()) +
                                        u"alone:\n"_s + describeRows(alone.rows())));
                    QCOMPARE(together.branchIndex, alone.branchIndex);
                    QCOMPARE(together.branchText, alone.branchText);
                    QVERIFY(!together.wholeCompany);
                    fractionSeen = fractionSeen || hasFraction(alone.rows());
                    for (const StatementRow& row : alone.rows())
                        if (row.total.value_or(Amount()) != Amount()) {
                            ++withAmounts;
                            break;
                        }
                }
                // One branch's reads of the journal serve all four.
                const Reads readsEach = readsIn(seenEach), readsOne = readsIn(seenOne);
                QVERIFY(readsOne.journal >= 1);
                QCOMPARE(readsEach.journal, readsOne.journal);
                QCOMPARE(readsEach.statementQueries, int(branches.size()));
                QCOMPARE(readsOne.statementQueries, 1);
            }
        // A journal that gave nothing but empty lines, or no fraction, would
        // prove little.
        QVERIFY2(withAmounts > 12, qPrintable(QString::number(withAmounts)));
        QVERIFY(fractionSeen);
    }

    // The steps on every dialect: one read of the journal without a branch
    // filter, then the one branch's text over the pass.
    void oneReadOfTheJournalOnEveryDialect() {
        for (const StatementDescriptor* statement : statements()) {
            const StatementQuery query(statement->branchSelects);
            for (const SqlDialect d :
                 {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL}) {
                const std::vector<StatementStep> steps = query.stepsEachBranch(d, 4);
                QVERIFY(!steps.empty());
                int passes = 0, texts = 0;
                for (const StatementStep& step : steps) {
                    if (step.written.contains(u"FROM    ACCOUNT_JEN_AA"_s)) {
                        ++passes;
                        QVERIFY2(!step.written.contains(u":tbKubun_Bon"_s),
                                 qPrintable(step.written));
                    }
                    if (step.returnsRows) {
                        ++texts;
                        QVERIFY(step.written.contains(u"KUBUN_BON = :tbKubun_Bon"_s));
                    }
                }
                QCOMPARE(passes, 1);
                QCOMPARE(texts, 1);
            }
        }
    }

    void anEmptyBranchListIsRefused() {
        FixtureDatabase db(u"sqlite"_s);
        db.addAccounts({{u"40201001000"_s, u"상품매출"_s}});
        StatementRequest request;
        request.period = Period::parse(u"2026"_s, u"12"_s);
        try {
            StatementRun::runEachBranch(db.connection(), incomeStatement(), request);
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.kind(), Error::Kind::Usage);
            QVERIFY2(error.message().contains(u"empty"_s), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(EachBranchTest)
#include "EachBranchTest.moc"
