// The three statements reconciled: small books kept consistently reconcile
// on every engine, for one branch, another and the whole company; each
// single fault is found by the link it breaks and by no other; and the
// programs' --reconcile writes the list in every format with exit status 0
// or 3.
#include "BalanceSheet.h"
#include "ConsistentBooks.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "ReconciliationSheet.h"
#include "StatementReconciliation.h"
#include "TextTableWriter.h"
#include "XlsxContent.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StatementRequest requestFor(int branch) {
    StatementRequest request;
    request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("12"));
    request.branchIndex = branch < 0 ? 0 : branch;
    request.wholeCompany = branch < 0;
    request.branchMustExist = true;
    return request;
}

QString describe(const StatementsReconciled& reconciled) {
    QString out;
    for (const StatementLink& link : reconciled.links)
        out += QStringLiteral("%1: %2 %3 / %4 %5 = %6 | ")
                   .arg(link.subject, link.left.code, link.left.figure.plainText(), link.right.code,
                        link.right.figure.plainText(), link.difference().plainText());
    return out;
}

const StatementLink& linkNamed(const StatementsReconciled& reconciled, const QString& subject) {
    for (const StatementLink& link : reconciled.links)
        if (link.subject == subject)
            return link;
    qFatal("no link %s", qPrintable(subject));
}

struct ProgramPath {
    const char* name;
    const char* path;
};

const ProgramPath programs[] = {
    {"incstmt", INCSTMT_PATH},
    {"balstmt", BALSTMT_PATH},
    {"mfgstmt", MFGSTMT_PATH},
};

} // namespace

class ReconciliationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void consistentBooksReconcile_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("branch");
        QTest::addColumn<qint64>("factor");
        for (const QString& backend : testBackends()) {
            QTest::addRow("%s head office", qPrintable(backend)) << backend << 0 << qint64(1);
            QTest::addRow("%s factory", qPrintable(backend)) << backend << 1 << qint64(1);
            QTest::addRow("%s whole company", qPrintable(backend)) << backend << -1 << qint64(2);
        }
    }
    void consistentBooksReconcile() {
        QFETCH(QString, backend);
        QFETCH(int, branch);
        QFETCH(qint64, factor);
        FixtureDatabase db(backend);
        writeConsistentBooks(db, Fault::None);
        const StatementsReconciled r =
            StatementReconciliation::run(db.connection(), requestFor(branch));
        QVERIFY2(r.disagreements() == 0, qPrintable(describe(r)));
        QCOMPARE(r.links.size(), size_t(6));
        // The figures themselves, so that agreeing zeros would not pass.
        const StatementLink& made = linkNamed(r, QStringLiteral("당기제품제조원가"));
        QCOMPARE(made.left.figure, Amount(100000 * factor));
        QVERIFY(made.left.present && made.right.present);
        QCOMPARE(linkNamed(r, QStringLiteral("상품")).left.figure, Amount(230000 * factor));
        const StatementLink& retained = linkNamed(r, QStringLiteral("이월이익잉여금"));
        QCOMPARE(retained.left.code, QStringLiteral("30301042000"));
        QCOMPARE(retained.left.figure, Amount(900000 * factor));
        QCOMPARE(retained.addend, Amount(600000 * factor));
        QCOMPARE(r.broughtForward, Amount(600000 * factor));
        // The trial balance's links, on figures that are not zero.
        const StatementLink& sides = linkNamed(r, QStringLiteral("차변 = 대변"));
        QVERIFY(sides.left.present && !sides.left.figure.isZero());
        QCOMPARE(linkNamed(r, QStringLiteral("당기순이익")).left.figure, Amount(300000 * factor));
        QVERIFY(linkNamed(r, QStringLiteral("당기순이익")).right.present);
        const StatementLink& assets = linkNamed(r, QStringLiteral("자산합계"));
        QVERIFY(assets.right.present && !assets.left.figure.isZero());
        QCOMPARE(r.balance.branchText, branch < 0 ? wholeCompanyText()
                                                  : (branch == 0 ? QStringLiteral("본사/서울")
                                                                 : QStringLiteral("공장/안산")));
    }

    // The demo company posts a pension conversion beside a retirement
    // allowance, which the balance sheet shows elsewhere than among the
    // assets; it moves its duty refunds into the cost of sales at each
    // month's end, so one refund received in June and not yet moved is
    // added: the income statement counts it in net income. The trial
    // balance's links take both so, in every branch and month.
    void demoCompanyReconcilesWithItsTrialBalance_data() { backendRows(); }
    void demoCompanyReconcilesWithItsTrialBalance() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        DemoOptions options;
        options.seed = 7;
        options.entries = 3000;
        options.fromYear = 2025;
        options.today = QDate(2026, 12, 15);
        QVERIFY(DemoCompany(options).write(db.connection()) > 0);
        db.addEntries({{.code = QStringLiteral("10101001000"),
                        .cr = 77000,
                        .dr = 0,
                        .month = QStringLiteral("06"),
                        .transaction = 990001},
                       {.code = QStringLiteral("10102004000"),
                        .cr = 0,
                        .dr = 77000,
                        .month = QStringLiteral("06"),
                        .transaction = 990001}});
        bool refunds = false, elsewhere = false;
        for (const char* month : {"01", "06", "12"})
            for (int branch : {-1, 0, 1, 2, 3}) {
                StatementRequest request = requestFor(branch);
                request.period = Period::parse(QStringLiteral("2026"), QLatin1String(month));
                const StatementsReconciled r =
                    StatementReconciliation::run(db.connection(), request);
                QVERIFY2(r.disagreements() == 0, qPrintable(QStringLiteral("2026-%1 branch %2: ")
                                                                .arg(QLatin1String(month))
                                                                .arg(branch) +
                                                            describe(r)));
                refunds = refunds || !linkNamed(r, QStringLiteral("당기순이익")).addend.isZero();
                elsewhere = elsewhere || !linkNamed(r, QStringLiteral("자산합계")).addend.isZero();
            }
        QVERIFY(refunds && elsewhere);
    }

    void eachFaultIsFoundByItsLinkAlone_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("link");
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<QString>("trialLink");
        struct Case {
            const char* name;
            Fault fault;
            const char* link;
            qint64 difference;
            // The trial balance's link that finds it too: a debit on the
            // refund account is no refund, so the income statement's net
            // income leaves it out where the trial balance counts it.
            const char* trialLink;
        };
        const Case cases[] = {
            {"production not of kind 5", Fault::ProductionNotOfKind5, "당기제품제조원가", 100000,
             ""},
            {"purchase on the returns account", Fault::PurchaseOnReturnsAccount, "상품", 300000,
             ""},
            {"raw material on the refund account", Fault::RawMaterialOnRefundAccount,
             "이월이익잉여금", -80000, "당기순이익"},
        };
        for (const QString& backend : testBackends())
            for (const Case& c : cases)
                for (int branch : {0, -1})
                    QTest::addRow("%s %s %s", qPrintable(backend), c.name,
                                  branch < 0 ? "whole company" : "head office")
                        << backend << int(c.fault) << branch << QString::fromUtf8(c.link)
                        << c.difference << QString::fromUtf8(c.trialLink);
    }
    void eachFaultIsFoundByItsLinkAlone() {
        QFETCH(QString, backend);
        QFETCH(int, fault);
        QFETCH(int, branch);
        QFETCH(QString, link);
        QFETCH(qint64, difference);
        QFETCH(QString, trialLink);
        FixtureDatabase db(backend);
        writeConsistentBooks(db, Fault(fault));
        const StatementsReconciled r =
            StatementReconciliation::run(db.connection(), requestFor(branch));
        for (const StatementLink& each : r.links)
            QVERIFY2(each.agrees() == (each.subject != link && each.subject != trialLink),
                     qPrintable(describe(r)));
        QCOMPARE(linkNamed(r, link).difference(), Amount(difference));
        QCOMPARE(r.disagreements(), trialLink.isEmpty() ? 1 : 2);
        // The other branch's books are untouched and still reconcile.
        if (branch == 0)
            QCOMPARE(StatementReconciliation::run(db.connection(), requestFor(1)).disagreements(),
                     0);
    }

    // A master without the carried-forward retained earnings account: its
    // balance sheet line is missing and counts as 0 on the left, while the
    // brought-forward figure is what the opening lines hold (cash opened
    // at 13,000 against that account) whatever the master holds.
    void aMissingRetainedEarningsAccountCountsAsZero_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<qint64>("sale");
        for (const QString& backend : testBackends()) {
            QTest::addRow("%s with a sale of 500", qPrintable(backend)) << backend << qint64(500);
            QTest::addRow("%s opening only", qPrintable(backend)) << backend << qint64(0);
        }
    }
    void aMissingRetainedEarningsAccountCountsAsZero() {
        QFETCH(QString, backend);
        QFETCH(qint64, sale);
        FixtureDatabase db(backend);
        db.addBranches({QStringLiteral("본사/서울")});
        db.addAccounts({{QStringLiteral("10101001000"), QStringLiteral("현금")},
                        {QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        const auto line = [](const char* code, qint64 cr, qint64 dr, const char* kind) {
            FixtureEntry entry;
            entry.code = QLatin1String(code);
            entry.cr = cr;
            entry.dr = dr;
            entry.kind = QLatin1String(kind);
            return entry;
        };
        db.addEntries({line("10101001000", 13000, 0, "0"), line("30301042000", 0, 13000, "0")});
        if (sale != 0)
            db.addEntries({line("10101001000", sale, 0, "1"), line("40201001000", 0, sale, "1")});
        const StatementsReconciled r = StatementReconciliation::run(db.connection(), requestFor(0));
        QCOMPARE(r.broughtForward, Amount(13000));
        const StatementLink& retained = linkNamed(r, QStringLiteral("이월이익잉여금"));
        QVERIFY(!retained.left.present);
        QCOMPARE(retained.left.code, QStringLiteral("30301042000"));
        QCOMPARE(retained.left.figure, Amount(0));
        QCOMPARE(retained.addend, Amount(13000));
        QCOMPARE(retained.right.figure, Amount(sale + 13000));
        QCOMPARE(retained.difference(), Amount(-(sale + 13000)));
        QVERIFY2(!retained.agrees(), qPrintable(describe(r)));
    }

    // The list's last row counts the links and says whether all agree.
    void theListEndsWithTheCount() {
        StatementsReconciled r;
        r.income.statement = &incomeStatement();
        r.balance.statement = &balanceSheet();
        r.manufacturing.statement = &manufacturingCostStatement();
        const Period period = Period::parse(QStringLiteral("2026"), QStringLiteral("12"));
        r.balance.addPeriod(period, {{"30301042000", "전기이월이익잉여금", 0, 500}});
        r.income.addPeriod(period, {{"41600000000", "ⅩⅢ. 당기순이익", 0, 200}});
        r.manufacturing.addPeriod(period, {});
        r.links =
            StatementLinks::between(r.income, r.balance, r.manufacturing, Amount(300), {}, {});
        const StatementSheet sheet = reconciliationSheet(r, incomeStatement());
        QCOMPARE(sheet.rows.size(), r.links.size() + 1);
        const SheetRow& last = sheet.rows.back();
        QCOMPARE(last.cells.size(), sheet.columns.size());
        QCOMPARE(last.cells.back().text, QStringLiteral("3건 중 일치 3건, 불일치 0건"));
        // A line the statement leaves out counts as 0 and is named so.
        QVERIFY(!r.links[0].left.present);
        QCOMPARE(r.links[0].left.name, QStringLiteral("Ⅸ. 당기제조원가(제)"));
        QVERIFY(r.links[2].agrees());
        r.income.lines.front().amounts[0]->total = Amount(201);
        r.links =
            StatementLinks::between(r.income, r.balance, r.manufacturing, Amount(300), {}, {});
        QCOMPARE(r.links[2].difference(), Amount(-1));
        const StatementSheet differing = reconciliationSheet(r, incomeStatement());
        QCOMPARE(differing.rows.back().cells.back().text,
                 QStringLiteral("3건 중 일치 2건, 불일치 1건"));
    }

    // --reconcile in every program: the same list, 0 when the books agree
    // and 3 when they do not, in each format; kept as golden files.
    void theProgramsWriteTheList_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }
    void theProgramsWriteTheList() {
        QFETCH(QString, backend);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        {
            FixtureDatabase db(backend, QStringLiteral("good"));
            writeConsistentBooks(db, Fault::None);
            const QStringList common{"--database", db.url(), "--year",     "2026",
                                     "--month",    "12",     "--reconcile"};
            QByteArray first;
            for (const ProgramPath& program : programs) {
                for (const QString& format : QStringList{"txt", "csv", "json"}) {
                    const ProgramRun run = runProgram(QString::fromLatin1(program.path),
                                                      common + QStringList{"--format", format});
                    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
                    if (format == u"txt" && first.isEmpty())
                        first = run.out.toUtf8();
                    // The same list whichever program writes it.
                    compareWithGolden(QStringLiteral(GOLDEN_DIR "/reconcile.") + format,
                                      run.out.toUtf8().replace(program.name, "PROGRAM"));
                }
            }
            QVERIFY(first.contains("일치"));
            // For a terminal: under 160 columns, on a Korean one too, which
            // draws the headings' Roman numerals two wide.
            ProgramRunOptions korean;
            korean.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ko_KR.UTF-8"));
            const ProgramRun onKorean = runProgram(QStringLiteral(INCSTMT_PATH),
                                                   common + QStringList{"--format", "txt"}, korean);
            QVERIFY2(onKorean.exitCode == 0, qPrintable(onKorean.err));
            for (const auto& [text, drawn] :
                 {std::pair{QString::fromUtf8(first), TextTableWriter::AmbiguousWidth::Narrow},
                  std::pair{onKorean.out, TextTableWriter::AmbiguousWidth::Wide}})
                for (const QString& line : text.split(u'\n'))
                    QVERIFY2(TextTableWriter::displayWidth(line, drawn) < 160, qPrintable(line));
            // A year without journal lines agrees in every link too, and
            // says so on standard error; books with lines say nothing.
            const ProgramRun quiet = runProgram(QStringLiteral(INCSTMT_PATH), common);
            QCOMPARE(quiet.exitCode, 0);
            QCOMPARE(quiet.err, QString());
            const ProgramRun empty = runProgram(
                QStringLiteral(INCSTMT_PATH), QStringList{"--database", db.url(), "--year", "2030",
                                                          "--month", "12", "--reconcile"});
            QCOMPARE(empty.exitCode, 0);
            QVERIFY2(empty.err.contains(QStringLiteral("2030-12")) &&
                         empty.err.contains(QStringLiteral("hold no amount")),
                     qPrintable(empty.err));
            const QString workbook = scratch.filePath(QStringLiteral("reconcile.xlsx"));
            const ProgramRun xlsx = runProgram(QStringLiteral(BALSTMT_PATH),
                                               common + QStringList{"--output", workbook});
            QVERIFY2(xlsx.exitCode == 0, qPrintable(xlsx.err));
            const XlsxContent content(workbook);
            QVERIFY2(content.error().isEmpty(), qPrintable(content.error()));
            compareWithGolden(QStringLiteral(GOLDEN_DIR "/reconcile.xlsx.xml"),
                              content.normalisedSheet().toUtf8());
            // One sheet for the list and one per statement.
            QProcess unzip;
            unzip.start(QStringLiteral("unzip"), {"-p", workbook, "xl/workbook.xml"});
            QVERIFY(unzip.waitForFinished());
            const QString sheets = QString::fromUtf8(unzip.readAllStandardOutput());
            for (const QString& name : QStringList{"재무제표 대사", "손익 계산서", "대차 대조표",
                                                   "제조 원가 명세서", "합계 잔액 시산표"})
                QVERIFY2(sheets.contains(QStringLiteral("name=\"%1\"").arg(name)),
                         qPrintable(sheets));
        }
        FixtureDatabase broken(backend, QStringLiteral("broken"));
        writeConsistentBooks(broken, Fault::PurchaseOnReturnsAccount);
        const QStringList brokenArguments{"--database",  broken.url(), "--year",
                                          "2026",        "--month",    "12",
                                          "--reconcile", "--format",   "csv"};
        for (const ProgramPath& program : programs) {
            const ProgramRun run = runProgram(QString::fromLatin1(program.path), brokenArguments);
            QCOMPARE(run.exitCode, 3);
            QVERIFY2(run.out.contains(QStringLiteral("불일치")), qPrintable(run.out));
            QVERIFY(run.err.isEmpty());
        }
        // The printed list: the links that differ among the rest, on a
        // landscape page.
        const QString pdf = scratch.filePath(QStringLiteral("reconcile.pdf"));
        const ProgramRun printed = runProgram(
            QStringLiteral(MFGSTMT_PATH), brokenArguments.mid(0, 7) + QStringList{"--output", pdf});
        QCOMPARE(printed.exitCode, 3);
        const QStringList pages = pdfPageTexts(pdf);
        QCOMPARE(pages.size(), 1);
        const QString page = withoutBlanks(pages.front());
        for (const QString& text :
             QStringList{"재무제표대사", "2026년12월현재", "본사/서울", "기말상품재고액", "300,000",
                         "불일치", "6건중일치5건,불일치1건"})
            QVERIFY2(page.contains(text), qPrintable(text + u'\n' + pages.front()));
        QVERIFY(pdfPageSize(pdf).width() > pdfPageSize(pdf).height());
        // The columns stand apart: no amount runs into the text after it,
        // and the headings read as headings of their own. The amount's
        // groups are taken whole (possessive), or a figure of a million or
        // more would match on its own inner comma.
        static const QRegularExpression glued(
            QStringLiteral("\\d{1,3}(,\\d{3})++ ?[^\\s+]|금액 ?재무제표|차이 ?결과|코드 ?과목"));
        const QRegularExpressionMatch together = glued.match(pages.front());
        QVERIFY2(!together.hasMatch(), qPrintable(together.captured() + u'\n' + pages.front()));
        // Whole company and a branch by name, as a statement takes them.
        for (const QString& branch : QStringList{"all", "공장"}) {
            const ProgramRun run =
                runProgram(QStringLiteral(INCSTMT_PATH),
                           QStringList{"--database", broken.url(), "--reconcile", "--branch",
                                       branch, "--year", "2026", "--month", "12"});
            QCOMPARE(run.exitCode, branch == u"all" ? 3 : 0);
        }
    }

    // What does not go with --reconcile is refused with one line, before
    // anything is read.
    void whatDoesNotGoWithItIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("detail") << QStringList{"--detail", "40701001000"}
                                << QStringLiteral("does not go with --detail");
        QTest::newRow("company") << QStringList{"--company", "주식회사 재무"}
                                 << QStringLiteral("has no company header");
        QTest::newRow("compare") << QStringList{"--compare", "previous-year"}
                                 << QStringLiteral("does not go with --compare");
        QTest::newRow("print-sql")
            << QStringList{"--print-sql"} << QStringLiteral("goes with --format");
        QTest::newRow("list-branches")
            << QStringList{"--list-branches"} << QStringLiteral("goes with --format");
    }
    void whatDoesNotGoWithItIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = runProgram(
            QStringLiteral(MFGSTMT_PATH),
            QStringList{"--database", "sqlite:/nonexistent/none.db", "--reconcile"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
    }
};

QTEST_GUILESS_MAIN(ReconciliationTest)
#include "ReconciliationTest.moc"
