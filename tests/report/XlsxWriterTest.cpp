// The Excel workbook of a statement, read back from its XML: the lines on
// top, the column titles, the rows with their values and formats.
#include "XlsxWriter.h"
#include "SheetWriter.h"
#include "StatementSheet.h"
#include "TextSheetWriters.h"
#include "WorkbookSheetWriter.h"
#include "XlsxContent.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The registry as the executable has it: with the workbook, as the module adds it.
const SheetWriters& writers() {
    // The lambda fills the registry before it becomes const. It runs on the first call, and later
    // calls share the result.
    static const SheetWriters registry = [] {
        SheetWriters w;
        addTextWriters(w);
        addWorkbookWriter(w);
        return w;
    }();
    return registry;
}

// A table holds only a pointer to its descriptor, so the descriptor is a static that outlives
// every table. Its labels speak of this year (당기분) alone; comparativeWorkbook() expects last
// year's labels to be derived from them.
const StatementDescriptor& sampleStatement() {
    static const StatementDescriptor descriptor = [] {
        StatementDescriptor d;
        d.program = QStringLiteral("incstmt");
        d.nameLabel = QStringLiteral("계     정     과     목");
        d.subtotalLabel = QStringLiteral("당기분   소  계");
        d.totalLabel = QStringLiteral("당기분   누  계");
        d.window.gridNameWidth = 400;
        d.window.gridAmountWidth = 170;
        d.report.title = QStringLiteral("손익 계산서");
        return d;
    }();
    return descriptor;
}

// The lines on top take rows 1 to 4, so these five lines land in rows 5 to 9, with the subtotal in
// column C and the total in D. The cell references in the tests count on that: a line added in the
// middle would move them. Rows 5 and 8 are the headings; the amounts cover zero, NULL, a negative,
// a decimal and both sides of the 15 digit limit.
StatementTable sampleTable() {
    StatementTable table;
    table.statement = &sampleStatement();
    table.branchIndex = 1;
    table.branchText = QStringLiteral("부산지점/부산");
    // clang-format off
    table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("7")), {
        {QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액"),     Amount(0),    Amount(1234567)},
        {QStringLiteral("40201001000"), QStringLiteral("상품매출"),       Amount(1500), std::nullopt},
        {QStringLiteral("40201002000"), QStringLiteral("매출\x01환입"),   Amount(-300), Amount(0)},
        {QStringLiteral("40601000000"), QStringLiteral("Ⅲ. 매출총이익"), std::nullopt, Amount::parse("1234.50")},
        {QStringLiteral("40701001000"), QStringLiteral("큰 금액"),        Amount::parse("999999999999999.99"),
                                                                          Amount::parse("123456789012345")},
    });
    // clang-format on
    return table;
}

// Closes the file before XlsxContent opens it by its path, since buffered bytes may not be on disk
// until then. Callers check error() of the result before they read cells.
XlsxContent written(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    return XlsxContent(path);
}

} // namespace

class XlsxWriterTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by the first sheet() call and kept for the whole run, since Qt Test calls all the
    // test functions on one object. It is declared after m_dir and so destroyed before the folder
    // is removed.
    std::unique_ptr<XlsxContent> m_sheet;

    // Writes through the registry instead of calling XlsxWriter directly, so the tests that read
    // this sheet also show that the Xlsx format is registered. It hands out a const reference,
    // which keeps one test from changing what the next one reads.
    const XlsxContent& sheet() {
        if (!m_sheet) {
            const QString path = m_dir.filePath(QStringLiteral("statement.xlsx"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(writers().write(OutputFormat::Xlsx, sampleTable()));
            file.close();
            m_sheet = std::make_unique<XlsxContent>(path);
        }
        return *m_sheet;
    }

private Q_SLOTS:
    void headerLinesAndColumnTitles() {
        // Comes first, so that a workbook that cannot be read is reported with its reason and not
        // as a wrong cell.
        QVERIFY2(sheet().error().isEmpty(), qPrintable(sheet().error()));
        QCOMPARE(sheet().cell("B1").value, QStringLiteral("손익 계산서"));
        // The sample's period is parsed from "7"; the line shows the month with two digits.
        QCOMPARE(sheet().cell("B2").value, QStringLiteral("2026년 07월 현재"));
        QCOMPARE(sheet().cell("B3").value, QStringLiteral("구 분 : 부산지점/부산"));
        // The unit stands over the last amount column: D with one period, F in
        // comparativeWorkbook() with two.
        QCOMPARE(sheet().cell("D3").value, QStringLiteral("(단위 : 원)"));
        QCOMPARE(sheet().cell("B4").value, QStringLiteral("계     정     과     목"));
        QCOMPARE(sheet().cell("C4").value, QStringLiteral("당기분   소  계"));
        QCOMPARE(sheet().cell("D4").value, QStringLiteral("당기분   누  계"));
        QVERIFY(sheet().cell("B4").style.bold);
        // The line code is kept, hidden as in the grid.
        QCOMPARE(sheet().hiddenColumns(), QStringList{"A"});
    }

    // A name is kept as it is, a control character included (the file holds
    // it as _x0001_, which a spreadsheet reads back as the character).
    void rowsInOrderWithTheirCodesAndNames() {
        // Row 5 is the first one under the column titles.
        QCOMPARE(sheet().column("A", 5), (QStringList{"40200000000", "40201001000", "40201002000",
                                                      "40601000000", "40701001000"}));
        // The escape \x01 ends at the Hangul letter, which is no hex digit, so the name holds
        // exactly one control character.
        QCOMPARE(sheet().column("B", 5), (QStringList{"Ⅰ. 매출액", "상품매출", "매출\x01환입",
                                                      "Ⅲ. 매출총이익", "큰 금액"}));
        QCOMPARE(sheet().cell("B6").style.alignment, QStringLiteral("center"));
    }

    // Every amount cell of the sample: what it holds and how it is formatted.
    void amountCells_data() {
        // Column C is the subtotal and D the total; rows 5 to 9 follow the order of sampleTable().
        QTest::addColumn<QString>("ref");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<bool>("heading");
        // clang-format off
        QTest::newRow("heading zero")         << "C5" << true  << "0"                  << false << true;
        QTest::newRow("heading total")        << "D5" << true  << "1234567"            << false << true;
        QTest::newRow("item")                 << "C6" << true  << "1500"               << false << false;
        QTest::newRow("item NULL")            << "D6" << false << ""                   << false << false;
        QTest::newRow("negative")             << "C7" << true  << "-300"               << false << false;
        QTest::newRow("zero")                 << "D7" << true  << "0"                  << false << false;
        // A heading keeps its cell even without an amount, because the cell carries the fill.
        QTest::newRow("heading NULL")         << "C8" << false << ""                   << false << true;
        // Given as 1234.50: the trailing zero is not part of the number and is gone from the file.
        QTest::newRow("decimal")              << "D8" << true  << "1234.5"             << false << true;
        // 15 digits before the point and 2 after it make 17, more than a spreadsheet number keeps,
        // so the amount is stored as text.
        QTest::newRow("beyond 15 digits")     << "C9" << true  << "999999999999999.99" << true  << false;
        QTest::newRow("15 digits")            << "D9" << true  << "123456789012345"    << false << false;
        // clang-format on
    }
    void amountCells() {
        QFETCH(QString, ref);
        QFETCH(bool, hasValue);
        QFETCH(QString, value);
        QFETCH(bool, isText);
        QFETCH(bool, heading);
        // The cell is fetched before its existence is known; for an absent one hasValue is
        // expected to be false and the value empty, as in D6.
        const XlsxCell cell = sheet().cell(ref);
        QCOMPARE(cell.hasValue, hasValue);
        QCOMPARE(cell.value, value);
        QCOMPARE(cell.isText, isText);
        // A NULL of an ordinary line is no cell at all; every other amount
        // cell carries the line's formats.
        if (!hasValue && !heading) {
            // D6 ends here: it has no style to compare, unlike the empty heading cell C8, which
            // goes on to the checks below.
            QVERIFY(!sheet().has(ref));
            return;
        }
        QCOMPARE(cell.style.bold, heading);
        // The fill is written as ARGB: FF for opaque, then 00FFFF for aqua.
        QCOMPARE(cell.style.fill, heading ? QStringLiteral("FF00FFFF") : QString());
        // A number format has no effect on text, so an amount stored as text is set to the right
        // to line up with the numbers. With #,### a spreadsheet shows a zero as a blank although
        // the cell holds 0, so the value is compared separately from its format.
        if (isText)
            QCOMPARE(cell.style.alignment, QStringLiteral("right"));
        else
            QCOMPARE(cell.style.numberFormat, QStringLiteral("#,###"));
    }

    void headingLinesAreBoldOnAquaInEveryCell() {
        // Both heading lines in full, with the hidden code in A and the cell C8 that has no value.
        for (const char* ref : {"A5", "B5", "C5", "D5", "A8", "B8", "C8", "D8"}) {
            QVERIFY2(sheet().cell(ref).style.bold, ref);
            QCOMPARE(sheet().cell(ref).style.fill, QStringLiteral("FF00FFFF"));
        }
        // Cells of ordinary lines; row 9 is the one right below a heading, so the heading's style
        // must end with its own row.
        for (const char* ref : {"B6", "C6", "B9"}) {
            QVERIFY2(!sheet().cell(ref).style.bold, ref);
            QVERIFY2(sheet().cell(ref).style.fill.isEmpty(), ref);
        }
    }

    void numbersUpTo15SignificantDigits_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("fits");
        QTest::newRow("15 digits") << "123456789012345" << true;
        QTest::newRow("16 digits") << "1234567890123456" << false;
        // A 1 followed by zeros has one significant digit, so its length alone does not turn it
        // into text.
        QTest::newRow("trailing zeros of a whole number") << "1000000000000000000" << true;
        QTest::newRow("leading zeros of a fraction") << "0.000000000000001" << true;
        // 14 digits before the point and 1 after it: exactly 15, with the sign and the point not
        // counted.
        QTest::newRow("15 digits, negative with a fraction") << "-99999999999999.9" << true;
        QTest::newRow("17 digits with a fraction") << "999999999999999.99" << false;
        QTest::newRow("zero") << "0" << true;
    }
    void numbersUpTo15SignificantDigits() {
        QFETCH(QString, amount);
        QFETCH(bool, fits);
        // The parsed amount is dereferenced without a check, so each text in the rows above has to
        // be a valid number.
        QCOMPARE(XlsxWriter::fitsSpreadsheetNumber(*Amount::parse(amount)), fits);
    }

    // The comparative workbook: last year's columns E and F beside this
    // year's, each pair under its year's heading; a line of one year only
    // has no cells in the other year's columns.
    void comparativeWorkbook() {
        StatementTable table = sampleTable();
        // One line that both years have and one, 40201001500, that only last year has. Its code
        // falls between 40201001000 and 40201002000, which puts it in row 8 of the merged sheet.
        table.addPeriod(
            table.period().previousYear(),
            {{QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액"), Amount(0), Amount(900)},
             {QStringLiteral("40201001500"), QStringLiteral("지난해만"), Amount(400),
              std::nullopt}});
        const XlsxContent book = written(writers().write(OutputFormat::Xlsx, table),
                                         m_dir.filePath(QStringLiteral("comparative.xlsx")));
        QVERIFY2(book.error().isEmpty(), qPrintable(book.error()));
        QCOMPARE(book.cell("B1").value, QStringLiteral("손익 계산서"));
        QCOMPARE(book.cell("F3").value, QStringLiteral("(단위 : 원)"));
        // The year headings take row 4 and push the column titles to row 5, so the lines start at
        // row 6, one lower than in the sheet with one period.
        QCOMPARE(book.cell("C4").value, QStringLiteral("당기 2026년 07월"));
        QCOMPARE(book.cell("E4").value, QStringLiteral("전기 2025년 07월"));
        // The descriptor only has 당기분 in its labels; last year's columns show the same label with
        // 전기분.
        QCOMPARE(book.cell("E5").value, QStringLiteral("전기분   소  계"));
        QCOMPARE(book.cell("F5").value, QStringLiteral("전기분   누  계"));
        QCOMPARE(book.column("A", 6), (QStringList{"40200000000", "40201001000", "40201001500",
                                                   "40201002000", "40601000000", "40701001000"}));
        QCOMPARE(book.cell("D6").value, QStringLiteral("1234567"));
        QCOMPARE(book.cell("F6").value, QStringLiteral("900"));
        // The heading's fill reaches the columns of the second year too.
        QCOMPARE(book.cell("F6").style.fill, QStringLiteral("FF00FFFF"));
        QCOMPARE(book.cell("C7").value, QStringLiteral("1500"));
        QVERIFY(!book.has("E7") && !book.has("F7")); // this year only
        QVERIFY(!book.has("C8") && !book.has("D8")); // last year only
        QCOMPARE(book.cell("E8").value, QStringLiteral("400"));
        QCOMPARE(book.cell("E8").style.numberFormat, QStringLiteral("#,###"));
        QCOMPARE(book.hiddenColumns(), QStringList{"A"});
        // The slash of the branch becomes a dash, and two periods add 전기 대비 before the extension.
        QCOMPARE(XlsxWriter::suggestedFileName(table),
                 QStringLiteral("손익 계산서 2026년 07월 부산지점-부산 전기 대비.xlsx"));
    }

    // The drill-down list as a workbook: the line, the ledger (the journal
    // lines with their balances, each month closed by its sums and the sums
    // to date), the sums, and the notes.
    void detailWorkbook() {
        LineDetail d;
        d.statement = sampleTable();
        d.line = d.statement.rows()[1];
        d.side = BalanceSide::Credit; // sales
        // The last two values of an entry are its debit and its credit. The second entry has a
        // NULL debit, not 0, which keeps it out of the balance although its credit counts in the
        // sums.
        d.entries = {{"2026", "02", "00001", "17", "1", Amount(0), Amount(1000)},
                     {"2026", "05", "00001", "", "1", std::nullopt, Amount(500)}};
        // The sums come from the entries and the reconciliation from the sums, so the three have
        // to be filled in this order.
        d.sums = JournalSums::of(d.entries);
        d.reconciliation = Reconciliation::of(d.line, d.sums);
        const XlsxContent book = written(writers().writeDetail(OutputFormat::Xlsx, d),
                                         m_dir.filePath(QStringLiteral("detail.xlsx")));
        QVERIFY2(book.error().isEmpty(), qPrintable(book.error()));
        QCOMPARE(book.cell("A4").value, QStringLiteral("40201001000"));
        QCOMPARE(book.cell("F4").value, QStringLiteral("1500"));
        QCOMPARE(book.cell("A6").value, QStringLiteral("년도"));
        QCOMPARE(book.cell("G6").value, QStringLiteral("대변"));
        QCOMPARE(book.cell("H6").value, QStringLiteral("잔액"));
        QCOMPARE(book.cell("I6").value, QStringLiteral("적요"));
        // The ledger starts at row 7. February takes one entry and two closing lines (7 to 9), May
        // the same (10 to 12), and the sums follow in row 13.
        QCOMPARE(book.cell("D7").value, QStringLiteral("17"));
        QCOMPARE(book.cell("G7").value, QStringLiteral("1000"));
        // On the credit side the balance is credit less debit: 1000 - 0.
        QCOMPARE(book.cell("H7").value, QStringLiteral("1000"));
        QVERIFY(!book.has("I7")); // a journal line has no label
        QCOMPARE(book.cell("I8").value, QStringLiteral("월계"));
        QCOMPARE(book.cell("B8").value, QStringLiteral("02"));
        QCOMPARE(book.cell("G8").value, QStringLiteral("1000"));
        // A month's sums leave the balance to 누계 (a total's blank cell is
        // there for its fill).
        QVERIFY(book.cell("H8").value.isEmpty());
        QCOMPARE(book.cell("H8").style.fill, book.cell("G8").style.fill);
        QCOMPARE(book.cell("I9").value, QStringLiteral("누계"));
        QCOMPARE(book.cell("H9").value, QStringLiteral("1000"));
        QVERIFY(!book.has("F10")); // a NULL debit
        QCOMPARE(book.cell("I12").value, QStringLiteral("누계"));
        // The credits to date: 1000 from February and 500 from May.
        QCOMPARE(book.cell("G12").value, QStringLiteral("1500"));
        // The line without a debit is no part of the balance.
        QCOMPARE(book.cell("H12").value, QStringLiteral("1000"));
        QCOMPARE(book.cell("A13").value, QStringLiteral("합계"));
        QCOMPARE(book.cell("G13").value, QStringLiteral("1500"));
        // The line's subtotal of 1,500 equals the credit sum 1000 + 500, so the note reports a
        // match.
        QCOMPARE(book.cell("A16").value, QStringLiteral("맞음: 소계 1,500 = 대변 합계."));
        // The extension is handed in, so the same name serves the other formats; the line's code
        // takes the place a title and period alone would leave open.
        QCOMPARE(XlsxWriter::suggestedDetailName(d, QStringLiteral("csv")),
                 QStringLiteral("손익 계산서 40201001000 2026년 07월 부산지점-부산.csv"));
    }

    // Every sheet prints as the report does: A4, one page wide, the lines
    // over the table again on each page, the report's margins, the page
    // number at the foot; landscape where the report is (the years side by
    // side, a list marked so), portrait elsewhere; a workbook of several
    // sheets has the setup on each.
    void pageSetupOfEverySheet_data() {
        // The kind picks the branch in pageSetupOfEverySheet() that builds the workbook, and it is
        // also the file's name, so each row writes its own file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("orientations"); // per sheet
        QTest::addColumn<QStringList>("printTitles");  // per sheet: the rows repeated
        QTest::newRow("statement")
            << "statement" << QStringList{"portrait"} << QStringList{"$1:$4"};
        QTest::newRow("comparative")
            << "comparative" << QStringList{"landscape"} << QStringList{"$1:$5"};
        QTest::newRow("journal list")
            << "detail" << QStringList{"portrait"} << QStringList{"$1:$6"};
        QTest::newRow("landscape list and a statement")
            << "sheets" << QStringList{"landscape", "portrait"} << QStringList{"$1:$4", "$1:$4"};
    }
    void pageSetupOfEverySheet() {
        QFETCH(QString, kind);
        QFETCH(QStringList, orientations);
        QFETCH(QStringList, printTitles);
        QByteArray bytes;
        if (kind == u"statement") {
            bytes = XlsxWriter::write(sampleTable());
        } else if (kind == u"comparative") {
            StatementTable table = sampleTable();
            // One line is enough here: a second period is what makes the sheet landscape and its
            // top five rows high.
            table.addPeriod(table.period().previousYear(), {table.rows().front()});
            bytes = XlsxWriter::write(table);
        } else if (kind == u"detail") {
            LineDetail d;
            d.statement = sampleTable();
            d.line = d.statement.rows()[1];
            d.entries = {{"2026", "02", "00001", "17", "1", Amount(0), Amount(1000)}};
            d.sums = JournalSums::of(d.entries);
            d.reconciliation = Reconciliation::of(d.line, d.sums);
            bytes = XlsxWriter::writeDetail(d);
        } else {
            // Only the first of the two sheets is marked landscape, which shows that the
            // orientation is kept for each sheet and not for the workbook.
            StatementSheet list = statementSheet(sampleTable());
            list.title = QStringLiteral("목록");
            list.landscape = true;
            bytes =
                XlsxWriter::write(std::vector<StatementSheet>{list, statementSheet(sampleTable())});
        }
        const QString path = m_dir.filePath(kind + QStringLiteral(".xlsx"));
        QFile file(path);
        // QFile buffers, so write() can report the full size while the disk is full; flush() is
        // what brings that to light.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                file.flush());
        file.close();

        QString error;
        const QByteArray workbook =
            XlsxContent::part(path, QStringLiteral("xl/workbook.xml"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Only their number is used, at the end, to show that the workbook has no sheet beyond
        // those checked in the loop.
        QStringList sheetNames = XlsxContent::texts(workbook, QStringLiteral("sheet"));
        QStringList titles;
        for (const QString& defined :
             XlsxContent::texts(workbook, QStringLiteral("definedName"), QStringLiteral("name")))
            if (defined.startsWith(QStringLiteral("_xlnm.Print_Titles=")))
                titles << defined.section(u'!', 1);
        QCOMPARE(titles, printTitles);
        // The parts are numbered from 1, the expected lists from 0.
        for (qsizetype i = 0; i < orientations.size(); ++i) {
            const QByteArray sheet = XlsxContent::part(
                path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QMap<QString, QString> setup =
                XlsxContent::attributes(sheet, QStringLiteral("pageSetup"));
            QCOMPARE(setup.value(QStringLiteral("paperSize")), QStringLiteral("9")); // A4
            QCOMPARE(setup.value(QStringLiteral("orientation")), orientations.at(i));
            // 0 lets the sheet run over as many pages as it needs; an absent value would mean one
            // page and squeeze a long list onto it.
            QCOMPARE(setup.value(QStringLiteral("fitToHeight")), QStringLiteral("0"));
            // One page wide is the spreadsheet's default, so not written.
            QVERIFY(setup.value(QStringLiteral("fitToWidth"), QStringLiteral("1")) == u"1");
            // Without this flag a spreadsheet ignores the fit to width and height and prints at
            // its plain scale.
            QCOMPARE(XlsxContent::attributes(sheet, QStringLiteral("pageSetUpPr"))
                         .value(QStringLiteral("fitToPage")),
                     QStringLiteral("1"));
            QCOMPARE(XlsxContent::attributes(sheet, QStringLiteral("printOptions"))
                         .value(QStringLiteral("horizontalCentered")),
                     QStringLiteral("1"));
            // QCOMPARE takes doubles as equal only within about one part in 10^12, so a margin
            // rounded to 0.39 inches, which is 9.906 mm, would not pass as 10 mm.
            const QMap<QString, QString> margins =
                XlsxContent::attributes(sheet, QStringLiteral("pageMargins"));
            // The report's 10 mm at the sides and 15 mm at top and bottom, in inches.
            QCOMPARE(margins.value(QStringLiteral("left")).toDouble() * 25.4, 10.0);
            QCOMPARE(margins.value(QStringLiteral("right")).toDouble() * 25.4, 10.0);
            QCOMPARE(margins.value(QStringLiteral("top")).toDouble() * 25.4, 15.0);
            QCOMPARE(margins.value(QStringLiteral("bottom")).toDouble() * 25.4, 15.0);
            const QStringList footer = XlsxContent::texts(sheet, QStringLiteral("oddFooter"));
            QCOMPARE(footer.size(), 1);
            // &C starts the centred section of the footer and &P stands for the page number.
            QVERIFY2(footer.front().contains(QStringLiteral("&C&P")), qPrintable(footer.front()));
        }
        QCOMPARE(sheetNames.size(), orientations.size());
    }

    void fileNameOfTitlePeriodAndBranch() {
        QCOMPARE(XlsxWriter::suggestedFileName(sampleTable()),
                 QStringLiteral("손익 계산서 2026년 07월 부산지점-부산.xlsx"));
        // Each character that a file name cannot hold becomes one dash, and neighbours are not
        // merged: the three in ?/" give three dashes.
        StatementTable odd = sampleTable();
        odd.branchText = QStringLiteral("A:B*C?/\"D\"");
        QCOMPARE(XlsxWriter::suggestedFileName(odd),
                 QStringLiteral("손익 계산서 2026년 07월 A-B-C---D-.xlsx"));
        // Without a branch, the blank before it goes too.
        odd.branchText.clear();
        QCOMPARE(XlsxWriter::suggestedFileName(odd),
                 QStringLiteral("손익 계산서 2026년 07월.xlsx"));
    }
};

// Writing and reading a workbook needs no window or font, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(XlsxWriterTest)
#include "XlsxWriterTest.moc"
