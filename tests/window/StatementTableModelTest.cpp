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

StatementTable tableOf(const StatementDescriptor& statement, StatementRows rows) {
    StatementTable table;
    table.statement = &statement;
    table.rows = std::move(rows);
    return table;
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
        model.setTable(tableOf(incomeStatement(), {row(code)}));
        for (int column = 0; column < StatementTableModel::ColumnCount; ++column) {
            const QModelIndex cell = model.index(0, column);
            QCOMPARE(cell.data(StatementTableModel::HeadingRole).toBool(), heading);
            QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(),
                     heading ? QColor(0, 255, 255) : QColor());
            const QFont font = cell.data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.pointSize(), heading ? 9 : -1);
            QVERIFY(font.bold() || (!heading && column == StatementTableModel::CodeColumn));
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
        model.setTable(tableOf(incomeStatement(), {row("40201001000", amount, amount)}));
        for (int column : {StatementTableModel::SubtotalColumn, StatementTableModel::TotalColumn}) {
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
        model.setTable(tableOf(incomeStatement(), {row("40201001000"), row("40202000000")}));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
        const QModelIndex name = model.index(1, StatementTableModel::NameColumn);
        QCOMPARE(name.data().toString(), QStringLiteral("이름"));
        QCOMPARE(name.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.index(1, StatementTableModel::CodeColumn).data().toString(),
                 QStringLiteral("40202000000"));
        QVERIFY(!(model.flags(name) & Qt::ItemIsEditable));
        model.clear();
        QVERIFY(!model.hasTable());
        QCOMPARE(model.rowCount(), 0);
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
        balance.setTable(tableOf(balanceSheet(), {row("10101001000")}));
        QVERIFY(balance.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        // Rows have no titles: the indicator marks the current one.
        QVERIFY(!income.headerData(0, Qt::Vertical).isValid());
    }

    // Whatever the state of a heading line's cell, it is drawn as if it had
    // none; ordinary cells keep theirs.
    void headingCellsDrawnWithoutSelection() {
        StatementTableModel model(incomeStatement());
        model.setTable(tableOf(incomeStatement(), {row("40200000000"), row("40201001000")}));
        const QStyle::State current =
            QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
        QCOMPARE(HeadingLineDelegate::drawnState(current, model.index(0, 2)),
                 QStyle::State(QStyle::State_Enabled));
        QCOMPARE(HeadingLineDelegate::drawnState(current, model.index(1, 2)), current);
    }

    void gridColumnsAndWidths() {
        StatementTableModel model(incomeStatement());
        StatementGrid grid(incomeStatement(), &model);
        model.setTable(tableOf(incomeStatement(), {row("40200000000"), row("40201001000")}));
        QCOMPARE(grid.objectName(), QStringLiteral("DBGrid1"));
        QVERIFY(grid.isColumnHidden(StatementTableModel::CodeColumn));
        QCOMPARE(grid.columnWidth(StatementTableModel::NameColumn), 400);
        QCOMPARE(grid.columnWidth(StatementTableModel::TotalColumn), 170);
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!grid.verticalHeader()->isHidden()); // the row indicator
        QCOMPARE(grid.currentIndex().row(), 0);
        // A width the user dragged stays when the next Run replaces the rows.
        grid.setColumnWidth(StatementTableModel::NameColumn, 333);
        model.setTable(tableOf(incomeStatement(), {row("40300000000")}));
        QCOMPARE(grid.columnWidth(StatementTableModel::NameColumn), 333);
        QVERIFY(grid.isColumnHidden(StatementTableModel::CodeColumn));

        StatementTableModel balanceModel(balanceSheet());
        StatementGrid balanceGrid(balanceSheet(), &balanceModel);
        QCOMPARE(balanceGrid.columnWidth(StatementTableModel::NameColumn), 350);
        QCOMPARE(balanceGrid.columnWidth(StatementTableModel::SubtotalColumn), 200);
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
        table.period = Period::parse(QStringLiteral("2026"), QStringLiteral("3"));
        table.previousPeriod = table.period.previousYear();
        table.previousRows = {row("40200000000", 0, 7), row("40201003000", 5, {})};
        StatementTableModel model(incomeStatement());
        model.setTable(table);
        QCOMPARE(model.columnCount(), int(StatementTableModel::ComparativeColumnCount));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(StatementTableModel::PreviousSubtotalColumn, Qt::Horizontal)
                     .toString(),
                 QStringLiteral("전기분   소  계"));
        QCOMPARE(model.headerData(StatementTableModel::TotalColumn, Qt::Horizontal, Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral("당기 2026년 03월"));
        QCOMPARE(model
                     .headerData(StatementTableModel::PreviousTotalColumn, Qt::Horizontal,
                                 Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral("전기 2025년 03월"));
        QCOMPARE(model.index(0, StatementTableModel::PreviousTotalColumn).data().toString(),
                 QStringLiteral("7"));
        // Last year's own line: this year's cells empty, no amount behind them.
        QCOMPARE(model.line(2).code, QStringLiteral("40201003000"));
        QVERIFY(!model.index(2, StatementTableModel::SubtotalColumn)
                     .data(StatementTableModel::RawValueRole)
                     .isValid());
        QCOMPARE(model.index(2, StatementTableModel::PreviousSubtotalColumn).data().toString(),
                 QStringLiteral("5"));
        QCOMPARE(model.index(2, StatementTableModel::PreviousSubtotalColumn)
                     .data(Qt::TextAlignmentRole)
                     .toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        model.setTable(tableOf(incomeStatement(), {row("40201001000")}));
        QCOMPARE(model.columnCount(), int(StatementTableModel::ColumnCount));
        QVERIFY(!model.headerData(StatementTableModel::TotalColumn, Qt::Horizontal, Qt::ToolTipRole)
                     .isValid());
    }
};

QTEST_MAIN(StatementTableModelTest)
#include "StatementTableModelTest.moc"
