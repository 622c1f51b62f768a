// The preparation run, the attribute reset and the command that brackets a
// statement query between them, on every engine the tests have.
#include "AccountAttributeHolder.h"
#include "BranchList.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "StatementQuery.h"
#include "StatementRun.h"

#include <QtTest>

namespace {

const QString filler = QStringLiteral("123456789012");

// A few permanent accounts that touch every kind of attribute.
void addChart(FixtureDatabase& db) {
    db.addAccounts({
        {QStringLiteral("10101001000"), QStringLiteral("현금")},
        {QStringLiteral("10101040000"), QStringLiteral("외상매출금")},
        {QStringLiteral("10101041000"), QStringLiteral("대손충당금")},
        {QStringLiteral("10201025000"), QStringLiteral("장기대여금")},
        {QStringLiteral("10102001000"), QStringLiteral("상품")},
        {QStringLiteral("20101001000"), QStringLiteral("외상매입금")},
        {QStringLiteral("20201014000"), QStringLiteral("퇴직급여충당금")},
        {QStringLiteral("30301033000"), QStringLiteral("전기오류수정손실")},
        {QStringLiteral("40201001000"), QStringLiteral("상품매출")},
        {QStringLiteral("40201002000"), QStringLiteral("매출환입및에누리"),
         QVariant(QMetaType::fromType<QString>())},
        {QStringLiteral("40601009000"), QStringLiteral("계산 구간 계정")},
        {QStringLiteral("40701001000"), QStringLiteral("급여")},
        {QStringLiteral("40301001000"), QStringLiteral("상품매출원가")},
        {QStringLiteral("10101002000"), QStringLiteral("미분류 계정"),
         QVariant(QMetaType::fromType<QString>())},
    });
}

QVariantList account(FixtureDatabase& db, const QString& code) {
    const auto rows =
        db.select(QStringLiteral("SELECT JAN_CHECK, CODE_MOVECODE, CODE_TWOMOVE, THE_CODE, "
                                 "CODE_THREEMOVE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, "
                                 "AC_NAME_GITA FROM TEST_AC_CODE WHERE AC_CODE = '%1'")
                      .arg(code));
    return rows.size() == 1 ? rows.front() : QVariantList{};
}

QString text(const QVariant& v) {
    return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
}

StatementDescriptor statementOf(const QString& branchSelects) {
    StatementDescriptor d;
    d.program = QStringLiteral("probe");
    d.branchSelects = branchSelects;
    return d;
}

// A statement that shows the net income heading line with the debit total.
const StatementDescriptor probe = statementOf(QStringLiteral(
    "SELECT AC_CODE = '41600000000', CR00 = 0, CR01 = SUM(CR_AMT)\n"
    "FROM   ACCOUNT_JEN_AA\n"
    "WHERE  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) AND KUBUN_BON = :tbKubun_Bon\n"));

StatementRows runProbe(FixtureDatabase& db, const StatementDescriptor& statement,
                       const QString& month) {
    return runOneBranch(db.connection(), statement,
                        Period::fromSelectorTexts(QStringLiteral("2026"), month), 0)
        .rows();
}

} // namespace

class PreparationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void preparationRunGivesThePreparedForm_data() { backendRows(); }
    void preparationRunGivesThePreparedForm() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        const int permanent = db.count();
        AccountAttributeHolder(db.connection()).pRun_CodeUpdate();

        QCOMPARE(db.count(), permanent + 129);
        QCOMPARE(db.count(QStringLiteral("SERIAL_NO IS NULL AND CODE_KUBUN IS NULL")), 129);
        // Heading rows: classes sliced from the code, no balance type.
        const QVariantList pension = account(db, QStringLiteral("20201015000"));
        QCOMPARE(pension.mid(5, 5), (QVariantList{"2", "02", "01", "015", "000"}));
        QCOMPARE(text(pension.at(10)), QStringLiteral("국민연금전환금"));
        QCOMPARE(text(account(db, QStringLiteral("41600000000")).at(10)),
                 QStringLiteral("ⅩⅢ. 당기순이익"));
        QVERIFY(account(db, QStringLiteral("10100000000")).at(0).isNull());

        struct Expected {
            const char* code;
            const char* janCheck;
            const char* moveCode;
            const char* twoMove;
        };
        const Expected expected[] = {
            {"10101001000", "10", "123456789012", "123456789012"},    // classified asset
            {"10101040000", "30", "10101041000", "123456789012"},     // asset with an allowance
            {"10101041000", "70", "10101040000", "123456789012"},     // its allowance
            {"10201025000", "20", "10201026000", "10201027000"},      // two links
            {"20101001000", "50", "123456789012", "123456789012"},    // liability by class
            {"20201014000", "80", "20201015000", "123456789012"},     // list beats class
            {"30301033000", "10", "123456789012", "123456789012"},    // listed capital account
            {"40201001000", "50", "123456789012", "123456789012"},    // sales by class
            {"40201002000", "57", "123456789012", "123456789012"},    // listed though unclassified
            {"40601009000", "99", "123456789012", "123456789012"},    // computed section: no type
            {"40701001000", "10", "123456789012", "123456789012"},    // expenses
            {"40301001000", "10", "10102001000", "123456789012"},     // cost of sales linked
            {"40301002000", "<null>", "10102001000", "123456789012"}, // heading linked
            {"10101002000", "99", "123456789012", "123456789012"},    // unclassified, unlisted
        };
        for (const Expected& e : expected) {
            const QVariantList row = account(db, QLatin1String(e.code));
            QVERIFY2(!row.isEmpty(), e.code);
            QCOMPARE(text(row.at(0)), QLatin1String(e.janCheck));
            QCOMPARE(text(row.at(1)), QLatin1String(e.moveCode));
            QCOMPARE(text(row.at(2)), QLatin1String(e.twoMove));
            QCOMPARE(text(row.at(3)), filler);
            QCOMPARE(text(row.at(4)), filler);
        }
    }

    void resetGivesTheRestFormBack_data() { backendRows(); }
    void resetGivesTheRestFormBack() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        // Someone entered a real account without a serial number: the
        // reset must not delete it, only heading accounts.
        db.addAccount({QStringLiteral("10101003000"), QStringLiteral("보통예금"),
                       QStringLiteral("1"), QVariant(QMetaType::fromType<int>())});
        const QStringList before = db.accountMaster();
        AccountAttributeHolder holder(db.connection());
        holder.pRun_CodeUpdate();
        holder.pDelete_Update();
        QCOMPARE(db.accountMaster(), before);
        holder.pDelete_Update(); // a second reset changes nothing
        QCOMPARE(db.accountMaster(), before);
    }

    void resetOnAnEmptyTable_data() { backendRows(); }
    void resetOnAnEmptyTable() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        resetAccountAttributes(db.connection());
        QCOMPARE(db.count(), 0);
    }

    void commandReadsRowsBeforeTheReset_data() { backendRows(); }
    void commandReadsRowsBeforeTheReset() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        db.addEntries({{QStringLiteral("10101001000"), 700, 0},
                       {QStringLiteral("10101001000"), 300, 0, QStringLiteral("1"),
                        QStringLiteral("2026"), QStringLiteral("02")},
                       {QStringLiteral("10101001000"), 999, 0, QStringLiteral("1"),
                        QStringLiteral("2025"), QStringLiteral("12")},
                       {QStringLiteral("10101001000"), 5, 0, QStringLiteral("1"),
                        QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("00001")}});
        const QStringList before = db.accountMaster();
        const StatementRows rows = runProbe(db, probe, QStringLiteral("02"));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].code, QStringLiteral("41600000000"));
        QCOMPARE(rows[0].name, QStringLiteral("ⅩⅢ. 당기순이익"));
        QCOMPARE(rows[0].subtotal, OptionalAmount(0));
        QCOMPARE(rows[0].total, OptionalAmount(1000));
        QCOMPARE(db.accountMaster(), before);
    }

    void failingCommandLeavesTheTableAsItWas_data() { backendRows(); }
    void failingCommandLeavesTheTableAsItWas() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        const QStringList before = db.accountMaster();
        const StatementDescriptor broken = statementOf(QStringLiteral(
            "SELECT AC_CODE = NO_SUCH_COLUMN, CR00 = 0, CR01 = 0 FROM TEST_AC_CODE"));
        QVERIFY_THROWS_EXCEPTION(Error, runProbe(db, broken, QStringLiteral("12")));
        QVERIFY(!db.connection().inTransaction());
        QCOMPARE(db.accountMaster(), before);
    }

    // An old client died between its preparation run and its reset: its
    // heading rows must not be counted twice by the next command, which
    // leaves them where they are (acctdb reset mends them).
    void leftoverHeadingRowsAreClearedFirst_data() { backendRows(); }
    void leftoverHeadingRowsAreClearedFirst() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        const QStringList rest = db.accountMaster();
        db.addEntry({QStringLiteral("10101001000"), 40, 0});
        AccountAttributeHolder(db.connection()).pRun_CodeUpdate();
        const QStringList leftBehind = db.accountMaster();
        QVERIFY(leftBehind != rest);
        const StatementRows rows = runProbe(db, probe, QStringLiteral("12"));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].total, OptionalAmount(40));
        QCOMPARE(db.accountMaster(), leftBehind);
        resetAccountAttributes(db.connection());
        QCOMPARE(db.accountMaster(), rest);
    }

    // A reset of another client that deleted the heading rows and then
    // failed leaves balance types and links behind. The preparation run
    // sets attributes but clears none, so the run must start from the rest
    // form: two identical runs give identical statements, the same as on a
    // clean table.
    void staleAttributesDoNotChangeTheStatement_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("stale");
        const QStringList stale = {
            QStringLiteral("JAN_CHECK = '10' WHERE AC_CODE = '10101002000'"),
            QStringLiteral("CODE_MOVECODE = '10101002000 ' WHERE AC_CODE = '10101001000'")};
        for (const QString& backend : testBackends())
            for (const QString& update : stale)
                QTest::newRow(qPrintable(backend + QStringLiteral(": ") + update))
                    << backend << update;
    }
    void staleAttributesDoNotChangeTheStatement() {
        QFETCH(QString, backend);
        QFETCH(QString, stale);
        // Debits of the accounts with balance type 10 in the total, those of
        // the account that 10101001000 links to in the subtotal.
        const StatementDescriptor byAttributes = statementOf(QStringLiteral(
            "SELECT AC_CODE = '41600000000', CR00 = 0, CR01 = SUM(CR_AMT)\n"
            "FROM   ACCOUNT_JEN_AA, TEST_AC_CODE\n"
            "WHERE  AC_JENCODE = AC_CODE AND JAN_CHECK IN ('10')\n"
            "  AND  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) AND KUBUN_BON = "
            ":tbKubun_Bon\n"
            "UNION ALL\n"
            "SELECT AC_CODE = '41600000000', CR00 = SUM(CR_AMT), CR01 = 0\n"
            "FROM   TEST_AC_CODE, ACCOUNT_JEN_AA\n"
            "WHERE  AC_CODE = '10101001000' AND CODE_MOVECODE = AC_JENCODE\n"
            "  AND  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) AND KUBUN_BON = "
            ":tbKubun_Bon\n"));
        FixtureDatabase db(backend);
        addChart(db);
        db.addEntries(
            {{QStringLiteral("10101001000"), 700, 0}, {QStringLiteral("10101002000"), 40, 0}});
        const QStringList rest = db.accountMaster();
        const QString clean = describeRows(runProbe(db, byAttributes, QStringLiteral("12")));
        QCOMPARE(clean, QStringLiteral("41600000000 ⅩⅢ. 당기순이익 0 700\n"));

        db.connection().execute(QStringLiteral("UPDATE TEST_AC_CODE SET ") + stale);
        const QStringList leftBehind = db.accountMaster();
        QVERIFY(leftBehind != rest);
        QCOMPARE(describeRows(runProbe(db, byAttributes, QStringLiteral("12"))), clean);
        QCOMPARE(describeRows(runProbe(db, byAttributes, QStringLiteral("12"))), clean);
        QCOMPARE(db.accountMaster(), leftBehind);
    }

    // A command waits for no other client: while an old client holds the
    // account master locked and prepared in its open transaction, a
    // command on another connection runs at once and reads the committed
    // rest form.
    void commandsWaitForNoWriter_data() { backendRows(); }
    void commandsWaitForNoWriter() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        db.addEntry({QStringLiteral("10101001000"), 40, 0});
        const QString alone = describeRows(runProbe(db, probe, QStringLiteral("12")));
        Connection::Options options;
        options.lockTimeoutSeconds = 1;
        Connection other(DatabaseUrl::parse(db.url()), QStringLiteral("second client"), options);
        auto transaction =
            TransactionGuard::lockingTable(db.connection(), QStringLiteral("TEST_AC_CODE"));
        AccountAttributeHolder(db.connection()).pRun_CodeUpdate();
        QCOMPARE(describeRows(runOneBranch(other, probe,
                                           Period::fromSelectorTexts(QStringLiteral("2026"),
                                                                     QStringLiteral("12")),
                                           0)
                                  .rows()),
                 alone);
    }

    // What --print-sql --all-statements lists (and the Transact-SQL check
    // parses) is what a run executes: a run from a table that needs the
    // reset first sends every listed text and no other; so do a run of
    // the whole company beside the previous year, and a drill-down run.
    void listingHoldsEveryStatementOfARun_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("wholeCompany");
        QTest::addColumn<bool>("previousYear");
        QTest::addColumn<bool>("details");
        for (const QString& backend : testBackends()) {
            QTest::addRow("%s ordinary", qPrintable(backend)) << backend << false << false << false;
            QTest::addRow("%s whole company, previous year", qPrintable(backend))
                << backend << true << true << false;
            QTest::addRow("%s journal lines of a line", qPrintable(backend))
                << backend << false << false << true;
            QTest::addRow("%s journal lines, whole company", qPrintable(backend))
                << backend << true << false << true;
        }
    }
    void listingHoldsEveryStatementOfARun() {
        QFETCH(QString, backend);
        QFETCH(bool, wholeCompany);
        QFETCH(bool, previousYear);
        QFETCH(bool, details);
        // An account line, whose journal lines a drill-down reads.
        static const StatementDescriptor salaries = statementOf(QStringLiteral(
            "SELECT AC_CODE = '40701001000', CR00 = SUM(CR_AMT), CR01 = 0\n"
            "FROM   ACCOUNT_JEN_AA\n"
            "WHERE  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd) AND KUBUN_BON = "
            ":tbKubun_Bon\n"));
        const StatementDescriptor& statement = details ? salaries : probe;
        FixtureDatabase db(backend);
        addChart(db);
        db.connection().execute(QStringLiteral(
            "UPDATE TEST_AC_CODE SET JAN_CHECK = '10' WHERE AC_CODE = '10101002000'"));
        StatementRequest request;
        request.period = Period::fromSelectorTexts(QStringLiteral("2026"), "12");
        request.wholeCompany = wholeCompany;
        request.previousYear = previousYear;
        QStringList seen;
        {
            Connection::Options watched;
            watched.observer = [&](const QString& written) { seen << written; };
            Connection connection(DatabaseUrl::parse(db.url()), QStringLiteral("test"), watched);
            BranchList::load(connection);
            if (details)
                StatementRun::runDetails(connection, statement, request,
                                         {QStringLiteral("40701001000")});
            else
                StatementRun::run(connection, statement, request);
        }
        QSet<QString> listed;
        for (const SqlText& text :
             StatementRun::statementTexts(statement, db.connection().dialect(), request, details))
            listed << text.written;
        QSet<QString> sent(seen.begin(), seen.end());
        sent.remove(QStringLiteral("BEGIN"));
        QCOMPARE(sent, listed);
        // One preparation run, however many reads: the heading accounts go in once.
        const SqlDialect dialect = db.connection().dialect();
        for (const SqlText& text : AccountAttributeHolder::preparationTexts(
                 dialect, StatementQuery::privateCopyTable(dialect)))
            if (text.purpose.contains(QLatin1String("heading accounts in")) ||
                text.purpose.contains(QLatin1String("one round trip")))
                QCOMPARE(seen.count(text.written), 1);
        // Nothing the command sent names the shared account master as a
        // table it writes.
        for (const QString& written : seen)
            QVERIFY2(
                !QRegularExpression(
                     QStringLiteral("(INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+TEST_AC_CODE\\b"),
                     QRegularExpression::CaseInsensitiveOption)
                     .match(written.simplified())
                     .hasMatch(),
                qPrintable(written.left(200)));
        // The statement query once per year, on the whole company without
        // its branch filter.
        const auto steps =
            StatementQuery(statement.branchSelects)
                .steps(db.connection().dialect(), wholeCompany ? StatementQuery::Scope::WholeCompany
                                                               : StatementQuery::Scope::OneBranch);
        const auto query = std::find_if(steps.begin(), steps.end(),
                                        [](const StatementStep& step) { return step.returnsRows; });
        QVERIFY(query != steps.end());
        QCOMPARE(query->written.contains(QLatin1String(":tbKubun_Bon")), !wholeCompany);
        QCOMPARE(seen.count(query->written), previousYear ? 2 : 1);
    }

    void stepsWithCountZeroDoNothing_data() { backendRows(); }
    void stepsWithCountZeroDoNothing() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        addChart(db);
        const QStringList before = db.accountMaster();
        AccountAttributeHolder holder(db.connection());
        holder.pKubun_SSSSS(0);
        holder.pCode_Mode(0);
        holder.pJaSan_Kubun(balanceTypeLists().front(), 0, QStringLiteral("30"));
        QCOMPARE(db.accountMaster(), before);
    }

    // Every row of the constant tables reaches the account master: each
    // heading account with its classes and display name, each listed
    // account with the balance type of the last list that names it, each
    // linked account with its links.
    void everyTableRowReachesTheAccountMaster_data() { backendRows(); }
    void everyTableRowReachesTheAccountMaster() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        QSet<QString> headings;
        for (const HeadingAccount& h : headingAccounts())
            headings.insert(h.code.trimmed());
        QMap<QString, QString> balanceType;
        for (const BalanceTypeList& list : balanceTypeLists())
            for (const QString& code : list.codes)
                balanceType[code.trimmed()] = list.balanceType;
        QSet<QString> permanent;
        for (const QString& code : balanceType.keys())
            permanent.insert(code);
        for (const LinkedAccount& link : linkedAccounts())
            permanent.insert(link.code.trimmed());
        for (const QString& code : permanent)
            if (!headings.contains(code))
                db.addAccount({code, QStringLiteral("계정")});
        AccountAttributeHolder(db.connection()).pRun_CodeUpdate();

        for (const HeadingAccount& h : headingAccounts()) {
            const QVariantList row = account(db, h.code.trimmed());
            QVERIFY2(!row.isEmpty(), qPrintable(h.code));
            const QString c = h.code;
            QCOMPARE(row.mid(5, 5), (QVariantList{c.mid(0, 1), c.mid(1, 2), c.mid(3, 2),
                                                  c.mid(5, 3), c.mid(8, 3)}));
            QCOMPARE(text(row.at(10)), h.nameGita.trimmed());
        }
        for (auto it = balanceType.begin(); it != balanceType.end(); ++it)
            if (!headings.contains(it.key()))
                QCOMPARE(text(account(db, it.key()).at(0)), it.value());
        for (const LinkedAccount& link : linkedAccounts()) {
            const QVariantList row = account(db, link.code.trimmed());
            QCOMPARE(text(row.at(1)), link.moveCode.trimmed());
            QCOMPARE(text(row.at(2)), link.twoMove.trimmed());
            QCOMPARE(text(row.at(3)), link.theCode.trimmed());
            QCOMPARE(text(row.at(4)), link.threeMove.trimmed());
        }
    }

    // The preparation run in a handful of statements leaves the account
    // master exactly as the item-by-item statements did, on a chart with
    // every listed and linked account, some stored blank-padded, one stored
    // twice, some unclassified, and a permanent row under a heading code.
    void fewStatementsGiveWhatItemByItemGave_data() { backendRows(); }
    void fewStatementsGiveWhatItemByItemGave() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        QSet<QString> codes;
        for (const BalanceTypeList& list : balanceTypeLists())
            for (const QString& code : list.codes)
                codes.insert(code.trimmed());
        for (const LinkedAccount& link : linkedAccounts())
            codes.insert(link.code.trimmed());
        QStringList sorted = codes.values();
        sorted.sort();
        int i = 0;
        for (const QString& code : sorted) {
            FixtureAccount a{i % 3 == 0 ? code + u' ' : code, QStringLiteral("계정")};
            if (i % 7 == 0)
                a.codeKubun = QVariant(QMetaType::fromType<QString>());
            db.addAccount(a);
            if (i == 10)
                db.addAccount({code, QStringLiteral("같은 코드")});
            ++i;
        }
        db.addAccount({QStringLiteral("10101000000"), QStringLiteral("영구 머리 계정")});

        auto preparedForm = [&](bool itemByItem) {
            auto transaction = TransactionGuard::withoutTableLock(db.connection());
            AccountAttributeHolder holder(db.connection());
            if (itemByItem)
                holder.pRun_CodeUpdateItemByItem();
            else
                holder.runInFewStatements();
            QStringList rows;
            for (const QVariantList& row : db.select(QStringLiteral(
                     "SELECT AC_CODE, SERIAL_NO, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, "
                     "AC_NAME, AC_NAME_SISAN, AC_NAME_GITA, JAN_CHECK, CODE_KUBUN, THE_CODE, "
                     "CODE_MOVECODE, CODE_TWOMOVE, CODE_THREEMOVE FROM TEST_AC_CODE"))) {
                QStringList fields;
                for (const QVariant& v : row)
                    fields << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                rows << fields.join(u'|');
            }
            rows.sort();
            return rows; // rolled back
        };
        const QStringList oneByOne = preparedForm(true);
        const QStringList batched = preparedForm(false);
        QCOMPARE(oneByOne.size(), sorted.size() + 2 + 129);
        QCOMPARE(batched, oneByOne);
        // The comparison covers the interesting rows: listed, linked, headings.
        QVERIFY(oneByOne.filter(QStringLiteral("|70|")).size() > 0);
        QVERIFY(oneByOne.filter(QStringLiteral("10102001000")).size() > 1);
    }
};

QTEST_GUILESS_MAIN(PreparationTest)
#include "PreparationTest.moc"
