// The grid's model and view over a StatementTable: heading detection, the
// display text and raw amounts, fonts, colours and alignment as roles, and
// the grid's columns.
#include "StatementTableModel.h"
#include "BalanceSheet.h"
#include "HeadingLineDelegate.h"
#include "IncomeStatement.h"
#include "StatementGrid.h"
#include "WindowFont.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QtTest>

namespace {

// The grid's columns as the sheet lays them out: the line code (hidden),
// the name, this year's two amounts and, in the comparative view, last
// year's.
enum GridColumn {
    CodeColumn,
    NameColumn,
    SubtotalColumn,
    TotalColumn,
    PreviousSubtotalColumn,
    PreviousTotalColumn,
};

const Period march2026 = Period::parse(QStringLiteral("2026"), QStringLiteral("3"));

StatementTable tableOf(const StatementDescriptor& statement, const StatementRows& rows) {
    StatementTable table;
    table.statement = &statement;
    table.addPeriod(march2026, rows);
    return table;
}

StatementSheet sheetOf(const StatementDescriptor& statement, const StatementRows& rows) {
    return statementSheet(tableOf(statement, rows));
}

StatementRow row(const QString& code, OptionalAmount subtotal = Amount(1),
                 OptionalAmount total = Amount(1)) {
    return {code, QStringLiteral("이름"), subtotal, total};
}

} // namespace

class StatementTableModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A heading line has "000000" in characters 6 to 11; a code that does
    // not (too short, or other characters there) is an ordinary line.
    void headingDetection_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("heading");
        QTest::newRow("group line") << "40401000000" << true;
        QTest::newRow("item line") << "40401002000" << false;
        QTest::newRow("class line") << "40000000000" << true;
        QTest::newRow("result line") << "41600000000" << true;
        QTest::newRow("too short") << "4040100000" << false;
        QTest::newRow("letters there") << "40401ABCDEF" << false;
        QTest::newRow("blank there") << "40401 00000" << false;
        QTest::newRow("empty") << "" << false;
    }
    void headingDetection() {
        QFETCH(QString, code);
        QFETCH(bool, heading);
        StatementTableModel model(incomeStatement());
        model.setSheet(sheetOf(incomeStatement(), {row(code)}));
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = model.index(0, column);
            QCOMPARE(cell.data(StatementTableModel::HeadingRole).toBool(), heading);
            QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(),
                     heading ? QColor(0, 255, 255) : QColor());
            const QFont font = cell.data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.pointSize(), heading ? 9 : -1);
            QVERIFY(font.bold() || (!heading && column == CodeColumn));
        }
    }

    void amountsDisplayAndRawValues_data() {
        QTest::addColumn<OptionalAmount>("amount");
        QTest::addColumn<QString>("display");
        QTest::newRow("thousands") << OptionalAmount(1234567) << "1,234,567";
        QTest::newRow("negative") << OptionalAmount(-300) << "-300";
        QTest::newRow("half rounds away from zero") << Amount::parse("1234.5") << "1,235";
        QTest::newRow("zero is empty") << OptionalAmount(0) << "";
        QTest::newRow("NULL is empty") << OptionalAmount() << "";
    }
    void amountsDisplayAndRawValues() {
        QFETCH(OptionalAmount, amount);
        QFETCH(QString, display);
        StatementTableModel model(incomeStatement());
        model.setSheet(sheetOf(incomeStatement(), {row("40201001000", amount, amount)}));
        for (int column : {SubtotalColumn, TotalColumn}) {
            const QModelIndex cell = model.index(0, column);
            QCOMPARE(cell.data().toString(), display);
            // The raw value keeps NULL apart from zero.
            const QVariant raw = cell.data(StatementTableModel::RawValueRole);
            QCOMPARE(raw.isValid(), amount.has_value());
            if (amount)
                QCOMPARE(raw.value<Amount>(), *amount);
            QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(),
                     int(Qt::AlignRight | Qt::AlignVCenter));
        }
    }

    void namesCentredCodesKeptReadOnly() {
        StatementTableModel model(incomeStatement());
        model.setSheet(sheetOf(incomeStatement(), {row("40201001000"), row("40202000000")}));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
        const QModelIndex name = model.index(1, NameColumn);
        QCOMPARE(name.data().toString(), QStringLiteral("이름"));
        QCOMPARE(name.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(1, CodeColumn).data().toString(), QStringLiteral("40202000000"));
        QVERIFY(!(model.flags(name) & Qt::ItemIsEditable));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
    }

    // Column titles: the field labels, bold and centred; the line code's
    // title and cells keep the grid's plain font in incstmt only.
    void titlesPerProgram() {
        StatementTableModel income(incomeStatement());
        StatementTableModel balance(balanceSheet());
        QCOMPARE(income.headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("계     정     과     목"));
        QCOMPARE(income.headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("당기분   소  계"));
        QCOMPARE(balance.headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("당기분  누  계"));
        for (int column = 1; column < 4; ++column) {
            QVERIFY(income.headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
            QCOMPARE(income.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                     int(Qt::AlignCenter));
        }
        QVERIFY(!income.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QVERIFY(balance.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        balance.setSheet(sheetOf(balanceSheet(), {row("10101001000")}));
        QVERIFY(balance.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        // Rows have no titles: the indicator marks the current one.
        QVERIFY(!income.headerData(0, Qt::Vertical).isValid());
    }

    // Whatever the state of a heading line's cell, it is drawn as if it had
    // none; ordinary cells keep theirs.
    void headingCellsDrawnWithoutSelection() {
        StatementTableModel model(incomeStatement());
        model.setSheet(sheetOf(incomeStatement(), {row("40200000000"), row("40201001000")}));
        const QStyle::State current =
            QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
        QCOMPARE(HeadingLineDelegate::drawnState(current, model.index(0, 2)),
                 QStyle::State(QStyle::State_Enabled));
        QCOMPARE(HeadingLineDelegate::drawnState(current, model.index(1, 2)), current);
    }

    void gridColumnsAndWidths() {
        StatementTableModel model(incomeStatement());
        StatementGrid grid(incomeStatement(), &model);
        model.setSheet(sheetOf(incomeStatement(), {row("40200000000"), row("40201001000")}));
        QCOMPARE(grid.objectName(), QStringLiteral("DBGrid1"));
        QVERIFY(grid.isColumnHidden(CodeColumn));
        QCOMPARE(grid.columnWidth(NameColumn), 400);
        QCOMPARE(grid.columnWidth(TotalColumn), 170);
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!grid.verticalHeader()->isHidden()); // the row indicator
        QCOMPARE(grid.currentIndex().row(), 0);
        // A width the user dragged stays when the next Run replaces the rows.
        grid.setColumnWidth(NameColumn, 333);
        model.setSheet(sheetOf(incomeStatement(), {row("40300000000")}));
        QCOMPARE(grid.columnWidth(NameColumn), 333);
        QVERIFY(grid.isColumnHidden(CodeColumn));

        StatementTableModel balanceModel(balanceSheet());
        StatementGrid balanceGrid(balanceSheet(), &balanceModel);
        QCOMPARE(balanceGrid.columnWidth(NameColumn), 350);
        QCOMPARE(balanceGrid.columnWidth(SubtotalColumn), 200);
    }

    // The grid hides and sizes the columns the sheet has, by their hidden
    // flag and kind: every period's amounts share the width beside the
    // name, and the grid is as designed again with one period.
    void gridFollowsTheSheetsColumns() {
        StatementTableModel model(incomeStatement());
        StatementGrid grid(incomeStatement(), &model);
        grid.resize(900, 400);
        StatementTable table = tableOf(incomeStatement(), {row("40200000000"), row("40201001000")});
        table.addPeriod(march2026.previousYear(), {row("40200000000", 0, 7)});
        table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("1")),
                        {row("40201001000", 3, 4)});
        StatementSheet sheet = statementSheet(table);
        QCOMPARE(sheet.columns.size(), std::size_t(8));
        model.setSheet(sheet);
        QVERIFY(grid.isColumnHidden(CodeColumn));
        const int amount = grid.columnWidth(SubtotalColumn);
        QVERIFY(amount > 0 && amount < 170);
        for (int c = SubtotalColumn; c < 8; ++c) {
            QVERIFY(!grid.isColumnHidden(c));
            QCOMPARE(grid.columnWidth(c), amount);
        }
        QVERIFY(grid.columnWidth(NameColumn) >= 200);
        QCOMPARE(model.index(1, 7).data(StatementTableModel::RawValueRole).value<Amount>(),
                 Amount(4));

        // What is hidden is what the sheet says, wherever it stands.
        sheet.columns[CodeColumn].hidden = false;
        sheet.columns[TotalColumn].hidden = true;
        model.setSheet(sheet);
        QVERIFY(!grid.isColumnHidden(CodeColumn));
        QVERIFY(grid.isColumnHidden(TotalColumn));

        model.setSheet(sheetOf(incomeStatement(), {row("40201001000")}));
        QVERIFY(grid.isColumnHidden(CodeColumn));
        QVERIFY(!grid.isColumnHidden(TotalColumn));
        QCOMPARE(grid.columnWidth(NameColumn), 400);
        QCOMPARE(grid.columnWidth(SubtotalColumn), 170);
        QCOMPARE(grid.columnWidth(TotalColumn), 170);
    }

    // Gulim is not on Linux: the window's font must still draw Hangul.
    void windowFontDrawsHangul() {
        const QFont font = WindowFont::pixels(13, true);
        QCOMPARE(font.family(), QStringLiteral("굴림"));
        QCOMPARE(font.pixelSize(), 13);
        const QString used = QFontInfo(font).family();
        QVERIFY2(QFontMetrics(font).inFontUcs4(U'손') && QFontMetrics(font).inFontUcs4(U'익'),
                 qPrintable(used));
        QVERIFY2(QStringList({"굴림", "Gulim", "NanumGothic", "나눔고딕", "Noto Sans CJK KR"})
                     .contains(used),
                 qPrintable(used));
    }

    // The comparative view: both years' lines, last year's amounts in two
    // more columns titled 전기분, each amount title saying its year.
    void comparativeViewHasLastYearsColumns() {
        StatementTable table = tableOf(incomeStatement(), {row("40200000000"), row("40201001000")});
        table.addPeriod(march2026.previousYear(),
                        {row("40200000000", 0, 7), row("40201003000", 5, {})});
        StatementTableModel model(incomeStatement());
        model.setSheet(statementSheet(table));
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(PreviousSubtotalColumn, Qt::Horizontal).toString(),
                 QStringLiteral("전기분   소  계"));
        QCOMPARE(model.headerData(TotalColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("당기 2026년 03월"));
        QCOMPARE(model.headerData(PreviousTotalColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("전기 2025년 03월"));
        QCOMPARE(model.index(0, PreviousTotalColumn).data().toString(), QStringLiteral("7"));
        // Last year's own line: this year's cells empty, no amount behind them.
        QCOMPARE(model.index(2, CodeColumn).data().toString(), QStringLiteral("40201003000"));
        QVERIFY(!model.index(2, SubtotalColumn).data(StatementTableModel::RawValueRole).isValid());
        QCOMPARE(model.index(2, PreviousSubtotalColumn).data().toString(), QStringLiteral("5"));
        QCOMPARE(model.index(2, PreviousSubtotalColumn).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        model.setSheet(sheetOf(incomeStatement(), {row("40201001000")}));
        QCOMPARE(model.columnCount(), 4);
        QVERIFY(!model.headerData(TotalColumn, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
};

QTEST_MAIN(StatementTableModelTest)
#include "StatementTableModelTest.moc"
