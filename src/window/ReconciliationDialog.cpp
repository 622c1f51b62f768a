#include "ReconciliationDialog.h"

#include "ReconciliationSheet.h"
#include "WindowFont.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The mark of a link that differs: a pale red the grid's aqua headings
// never use, and bold, so that it shows in print and to the colour-blind.
const QColor differingBackground(0xFF, 0xD0, 0xD0);
constexpr int markedRole = Qt::UserRole + 1;

} // namespace

ReconciliationDialog::ReconciliationDialog(const StatementsReconciled& reconciled,
                                           const StatementDescriptor& program, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReconciliationDialog"));
    const StatementSheet sheet = reconciliationSheet(reconciled, program);
    setWindowTitle(sheet.title);
    setFont(WindowFont::pixels(13));

    auto* heading = new QLabel(
        QStringLiteral("%1    %2    %3").arg(sheet.title, sheet.periodLine, sheet.branchLine),
        this);
    heading->setObjectName(QStringLiteral("periodLabel"));
    heading->setFont(WindowFont::pixels(13, true));

    // One loop over the sheet, as every output of the list is made.
    m_model = new QStandardItemModel(int(sheet.rows.size()), int(sheet.columns.size()), this);
    const size_t result = sheet.columns.size() - 2; // 결과
    for (size_t c = 0; c < sheet.columns.size(); ++c)
        m_model->setHorizontalHeaderItem(int(c), new QStandardItem(sheet.columns[c].heading));
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const SheetRow& row = sheet.rows[r];
        const bool marked = row.cells[result].text == agreementText(false);
        for (size_t c = 0; c < sheet.columns.size(); ++c) {
            const QString text = sheet.displayText(row.cells[c], sheet.columns[c]);
            auto* item = new QStandardItem(text);
            // A long note may be cut where the screen is narrow.
            if (c + 1 == sheet.columns.size())
                item->setToolTip(text);
            item->setEditable(false);
            if (sheet.columns[c].alignsRight())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(marked, markedRole);
            if (marked) {
                item->setBackground(differingBackground);
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_model->setItem(int(r), int(c), item);
        }
    }
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("reconciliationGrid"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // The note, of any length, wraps in the room the other columns leave,
    // and its row grows to show it whole: the list fits a desk's screen
    // without a scroll to the side.
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->resizeColumnsToContents();
    const int note = m_model->columnCount() - 1;
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        const QString& key = sheet.columns[c].key;
        const int natural = m_table->columnWidth(int(c));
        m_natural.push_back(natural);
        const bool wraps = key == QLatin1String("link") || key.endsWith(QLatin1String("_name")) ||
                           key.endsWith(QLatin1String("_statement"));
        if (!wraps) {
            m_least.push_back(natural);
            continue;
        }
        // A name wraps between its words only (a Korean word is not broken):
        // its column is never narrower than its widest word.
        int text = 0, word = 0;
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const QString cell = m_model->item(r, int(c))->text();
            text = std::max(text, m_table->fontMetrics().horizontalAdvance(cell));
            for (const QString& part : cell.split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, m_table->fontMetrics().horizontalAdvance(part));
        }
        m_least.push_back(std::min(natural, natural - text + word));
    }
    const int noteNatural = m_natural.back();
    m_table->horizontalHeader()->setSectionResizeMode(note, QHeaderView::Stretch);
    m_table->installEventFilter(this);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Qt's own Korean may not be installed; the window's is always there.
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("ReconciliationDialog", "Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);

    // As wide as the list with its note on one line, within the screen the
    // window stands on: on a narrower screen (a laptop's) the note wraps.
    int others = 2 * m_table->frameWidth() + layout->contentsMargins().left() +
                 layout->contentsMargins().right() +
                 m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < note; ++c)
        others += m_table->columnWidth(c);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int wanted = others + noteNatural;
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
    resize(std::min(wanted, room), 300);
}

bool ReconciliationDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::Resize)
        fitColumns(m_table->width() - 2 * m_table->frameWidth() -
                   m_table->verticalScrollBar()->sizeHint().width());
    return QDialog::eventFilter(watched, event);
}

// The note keeps room for a readable line (16 syllables, or all of it when
// shorter): where the grid is too narrow for every column on one line, the
// names of the links, statements and lines wrap first, the widest first,
// down to their widest word; codes and amounts are never cut.
void ReconciliationDialog::fitColumns(int width) {
    const int syllable = m_table->fontMetrics().horizontalAdvance(QStringLiteral("가"));
    const int note = int(m_natural.size()) - 1;
    int room = width - std::min(m_natural.back(), 16 * syllable);
    std::vector<int> names;
    for (int c = 0; c < note; ++c) {
        if (m_least[size_t(c)] < m_natural[size_t(c)])
            names.push_back(m_natural[size_t(c)]);
        else
            room -= m_natural[size_t(c)];
    }
    // The widest a name column may be: the highest level at which the
    // names, each cut to it, fit the room.
    std::sort(names.begin(), names.end());
    int level = names.empty() ? 0 : names.back();
    int below = 0; // the width of the names narrower than the level
    for (size_t i = 0; i < names.size(); ++i) {
        const int wider = int(names.size() - i);
        if (below + wider * names[i] >= room) {
            level = (room - below) / wider;
            break;
        }
        below += names[i];
    }
    for (int c = 0; c < note; ++c)
        m_table->setColumnWidth(
            c, std::max(m_least[size_t(c)], std::min(m_natural[size_t(c)], level)));
}

bool ReconciliationDialog::isMarked(int row) const {
    return m_model->item(row, 0)->data(markedRole).toBool();
}
