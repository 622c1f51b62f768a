/*
 * Shows the detail behind one statement line in a table, with the line's amounts above it and sums
 * and notes below. The constructor moves the detail into the model, and the labels, the clipboard
 * copy and the saved files are all made from there. Both save buttons go through save(), which
 * differs by file suffix only.
 */
#include "LineDetailDialog.h"

#include "CsvWriter.h"
#include "DetailNotes.h"
#include "Error.h"
#include "LineDetailModel.h"
#include "OutputFile.h"
#include "WaitCursor.h"
#include "WindowDialogs.h"
#include "WindowFont.h"
#include "XlsxWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// In the sums, an absent amount and a zero must look different, so neither is left blank.
QString shown(const OptionalAmount& amount) {
    if (!amount)
        return QStringLiteral("없음");
    return amount->isZero() ? QStringLiteral("0") : amount->displayText();
}

QString lineText(const LineDetail& detail) {
    // The line's amounts as the grid shows them: zero and none are blank.
    const StatementDescriptor* s = detail.statement.statement;
    // Without a descriptor, the words come from a default-constructed one.
    const auto word = [s](int amount) {
        return s ? s->lineAmountWord(amount) : StatementDescriptor().lineAmountWord(amount);
    };
    // One arg() call with all the texts fills the markers in a single pass, so a percent sign and
    // digit inside an account name are not taken for a marker.
    return QStringLiteral("%1  %2      %3 %4      %5 %6")
        .arg(detail.line.code, detail.line.name, word(0), displayText(detail.line.subtotal),
             word(1), displayText(detail.line.total));
}

QString sumsText(const LineDetail& detail) {
    // A heading line lists accounts instead of journal entries, so it gets a count and no sums.
    if (detail.isHeading())
        return QStringLiteral("계정 %1개").arg(detail.accounts.size());
    return QStringLiteral("합계 %1줄      차변 %2      대변 %3      차변 − 대변 %4")
        .arg(detail.entries.size())
        .arg(shown(detail.sums.debits), shown(detail.sums.credits), shown(detail.sums.balance));
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Otherwise Enter anywhere in the dialog could press one of these buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

LineDetailDialog::LineDetailDialog(LineDetail moved, WindowDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("LineDetailDialog"));
    // The model keeps the journal lines; everything here reads them there.
    m_model = new LineDetailModel(std::move(moved), this);
    // Read from the model, since `moved` has given up its contents. The reference holds as long as
    // the model, which the dialog owns.
    const LineDetail& detail = m_model->detail();
    const StatementTable& table = detail.statement;
    setWindowTitle(QStringLiteral("분개 내역 - %1 %2").arg(detail.line.code, detail.line.name));
    setFont(WindowFont::pixels(13));
    resize(760, 560);

    auto* heading = new QLabel(
        QStringLiteral("%1    %2년 %3월 현재    구 분 : %4")
            .arg(table.title(), table.period().year(), table.period().month(), table.branchText),
        this);
    heading->setObjectName(QStringLiteral("periodLabel"));
    heading->setFont(WindowFont::pixels(13, true));
    auto* line = new QLabel(lineText(detail), this);
    line->setObjectName(QStringLiteral("lineLabel"));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("detailGrid"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(WindowFont::pixels(13)).height() +
                                                     4);
    // Stretching would override the width set below for the last column.
    m_table->horizontalHeader()->setStretchLastSection(false);
    // The ledger's nine columns fit the list's width: the balance and the
    // label of a total row stay in sight without scrolling.
    static const int ledgerWidths[] = {44, 32, 56, 70, 36, 120, 120, 120, 64};
    // Widths can be set only now that the model has given the header its columns. The ledger's add
    // up to 662 of the dialog's 760. A column past the end of the array gets 70, which keeps the
    // index in range.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_table->setColumnWidth(c, detail.isHeading()
                                       ? (c == 1 ? 260 : 140)
                                       : (c < int(std::size(ledgerWidths)) ? ledgerWidths[c] : 70));

    auto* sums = new QLabel(sumsText(detail), this);
    sums->setObjectName(QStringLiteral("sumsLabel"));
    sums->setFont(WindowFont::pixels(13, true));
    sums->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* notes = new QLabel(detailNotes(detail).join(u'\n'), this);
    notes->setObjectName(QStringLiteral("notesLabel"));
    notes->setWordWrap(true);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* copyButton = button(QStringLiteral("copyButton"), QStringLiteral("복사"), this);
    auto* csvButton = button(QStringLiteral("csvButton"), QStringLiteral("CSV 저장"), this);
    auto* xlsxButton = button(QStringLiteral("xlsxButton"), QStringLiteral("엑셀 저장"), this);
    auto* closeButton = button(QStringLiteral("closeButton"), QStringLiteral("닫기"), this);
    connect(copyButton, &QPushButton::clicked, this, &LineDetailDialog::copy);
    connect(csvButton, &QPushButton::clicked, this, &LineDetailDialog::saveCsv);
    connect(xlsxButton, &QPushButton::clicked, this, &LineDetailDialog::saveWorkbook);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* copyKeys = new QShortcut(QKeySequence::Copy, m_table);
    // Limited to the table having the focus, so that the copy key still copies selected text in
    // the labels.
    copyKeys->setContext(Qt::WidgetShortcut);
    connect(copyKeys, &QShortcut::activated, this, &LineDetailDialog::copy);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(csvButton);
    buttons->addWidget(xlsxButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(line);
    // The stretch factor gives the table the extra height when the dialog grows.
    layout->addWidget(m_table, 1);
    layout->addWidget(sums);
    layout->addWidget(notes);
    layout->addLayout(buttons);
}

void LineDetailDialog::copy() {
    QList<int> rows;
    if (const QItemSelectionModel* selection = m_table->selectionModel())
        for (const QModelIndex& row : selection->selectedRows())
            rows << row.row();
    // The selection does not promise list order: rows picked as 7, then 3 are copied as 3, 7.
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(m_model->tabSeparated(rows));
}

void LineDetailDialog::saveCsv() {
    save(QStringLiteral("csv"));
}

void LineDetailDialog::saveWorkbook() {
    save(QStringLiteral("xlsx"));
}

void LineDetailDialog::save(const QString& suffix) {
    const LineDetail& detail = m_model->detail();
    const QString path =
        m_dialogs.exportPath(this, QDir(m_dialogs.saveFolder.path())
                                       .filePath(XlsxWriter::suggestedDetailName(detail, suffix)));
    // An empty path ends the save without a message.
    if (path.isEmpty())
        return;
    try {
        // Destroyed on leaving the try block, thus before the handler shows its message.
        const WaitCursor wait;
        // Written from the list's own lines as they go, not as a second
        // copy of them.
        OutputStream out(path);
        // A csv saved from the window is for a spreadsheet.
        if (suffix == QLatin1String("csv"))
            out.write(CsvWriter::byteOrderMark);
        // What detailWriter() returns lives until the end of this statement: through feedDetail(),
        // but not into the commit. Any suffix other than csv gets the workbook writer.
        feedDetail(detail, suffix == QLatin1String("csv") ? *CsvWriter::detailWriter(out)
                                                          : *XlsxWriter::detailWriter(out));
        // Reached only when all lines were written. The folder is remembered after the commit, so
        // a failed save does not change it.
        out.commit();
        m_dialogs.saveFolder.remember(path);
    } catch (const std::exception& failure) {
        // An Error has its message as a QString; the text of other exceptions is read in the local
        // 8-bit encoding.
        const auto* error = dynamic_cast<const Error*>(&failure);
        m_dialogs.error(this, error ? error->message() : QString::fromLocal8Bit(failure.what()));
    }
}
