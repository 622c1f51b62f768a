#include "StatementGrid.h"

#include "HeadingLineDelegate.h"
#include "StatementTableModel.h"
#include "WindowFont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int indicatorWidth = 11;

// The indicator column of the old grid: a narrow column at the left whose
// only mark is a small triangle on the current row.
class RowIndicatorHeader : public QHeaderView {
public:
    explicit RowIndicatorHeader(QTableView* grid) : QHeaderView(Qt::Vertical, grid), m_grid(grid) {
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedWidth(indicatorWidth);
        setHighlightSections(false);
        setSectionsClickable(false);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        if (logicalIndex != m_grid->currentIndex().row())
            return;
        const QPointF centre = QRectF(rect).center();
        QPainterPath triangle;
        triangle.moveTo(centre + QPointF(-2, -4));
        triangle.lineTo(centre + QPointF(3, 0));
        triangle.lineTo(centre + QPointF(-2, 4));
        triangle.closeSubpath();
        painter->save();
        // The style may leave the clip on the (empty) text of the section.
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(triangle, palette().color(QPalette::WindowText));
        painter->restore();
    }

private:
    QTableView* m_grid;
};

} // namespace

StatementGrid::StatementGrid(const StatementDescriptor& statement, StatementTableModel* model,
                             QWidget* parent)
    : QTableView(parent), m_statement(statement), m_model(model) {
    setObjectName(QStringLiteral("DBGrid1"));
    setFont(WindowFont::pixels(13));
    setVerticalHeader(new RowIndicatorHeader(this));
    setItemDelegate(new HeadingLineDelegate(this));
    setModel(model);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // One text line of the bold column font and a little air, as the old
    // grid's rows.
    const int rowHeight = QFontMetrics(WindowFont::pixels(13, true)).height() + 3;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setFixedHeight(rowHeight + 2);

    applyColumnWidths();
    // A Run replaces the model's rows; the widths the user dragged stay.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_widthsBeforeReset.clear();
        for (int c = 0; c < this->model()->columnCount(); ++c)
            m_widthsBeforeReset << columnWidth(c);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        const std::vector<SheetColumn>& columns = m_model->sheet().columns;
        if (columns.size() == std::size_t(m_widthsBeforeReset.size())) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (!columns[c].hidden)
                    setColumnWidth(int(c), m_widthsBeforeReset.at(qsizetype(c)));
        } else if (m_model->sheet().periodCount() > 1) {
            fitPeriodColumns();
        } else {
            // Back from a view of more periods: the grid as designed.
            applyColumnWidths();
        }
        hideColumns();
        widenAmountColumns();
        // Like the old grid, a new statement is shown from its first row,
        // with nothing selected: Ctrl+C then copies the whole statement.
        if (this->model()->rowCount() > 0)
            selectionModel()->setCurrentIndex(this->model()->index(0, firstOf(ColumnKind::Name)),
                                              QItemSelectionModel::NoUpdate);
    });
}

int StatementGrid::firstOf(ColumnKind kind) const {
    const std::vector<SheetColumn>& columns = m_model->sheet().columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].kind == kind)
            return int(c);
    return 0;
}

void StatementGrid::hideColumns() {
    // The line code is part of every row but takes no room.
    const std::vector<SheetColumn>& columns = m_model->sheet().columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        setColumnHidden(int(c), columns[c].hidden);
}

void StatementGrid::applyColumnWidths() {
    hideColumns();
    const std::vector<SheetColumn>& columns = m_model->sheet().columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].kind == ColumnKind::Name)
            setColumnWidth(int(c), m_statement.window.gridNameWidth);
        else if (columns[c].isAmount())
            setColumnWidth(int(c), m_statement.window.gridAmountWidth);
    }
}

void StatementGrid::fitPeriodColumns() {
    // The amount columns of every period in the width designed for one
    // period's: they share what the name leaves, up to their designed
    // width, so that every period shows without scrolling.
    constexpr int leastNameWidth = 200;
    const std::vector<SheetColumn>& columns = m_model->sheet().columns;
    const int amounts = int(std::count_if(columns.begin(), columns.end(),
                                          [](const SheetColumn& c) { return c.isAmount(); }));
    const int available = width() - verticalHeader()->width() - 2 * frameWidth() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int amount = qBound(1, (available - leastNameWidth) / qMax(1, amounts),
                              m_statement.window.gridAmountWidth);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].kind == ColumnKind::Name)
            setColumnWidth(int(c),
                           qMin(m_statement.window.gridNameWidth, available - amounts * amount));
        else if (columns[c].isAmount())
            setColumnWidth(int(c), amount);
    }
}

void StatementGrid::widenAmountColumns() {
    // The designed widths hold most amounts; a larger one (a comparative
    // view's narrower columns, a company of large figures) widens its column
    // rather than being elided.
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2 +
        (showGrid() ? 1 : 0);
    const std::vector<SheetColumn>& columns = m_model->sheet().columns;
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (!columns.at(std::size_t(c)).isAmount())
            continue;
        int needed = 0;
        for (int r = 0; r < model()->rowCount(); ++r) {
            const QModelIndex cell = model()->index(r, c);
            const QVariant cellFont = cell.data(Qt::FontRole);
            const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : font());
            needed = qMax(needed, metrics.horizontalAdvance(cell.data(Qt::DisplayRole).toString()) +
                                      margins);
        }
        if (columnWidth(c) < needed)
            setColumnWidth(c, needed);
    }
}

QString StatementGrid::copiedText() const {
    QList<int> rows;
    QList<int> columns;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const bool whole = selected.isEmpty();
    for (int c = 0; c < model()->columnCount(); ++c)
        if (!isColumnHidden(c) &&
            (whole || std::any_of(selected.begin(), selected.end(),
                                  [c](const QModelIndex& i) { return i.column() == c; })))
            columns << c;
    for (int r = 0; r < model()->rowCount(); ++r)
        if (whole || std::any_of(selected.begin(), selected.end(),
                                 [r](const QModelIndex& i) { return i.row() == r; }))
            rows << r;
    QString text;
    const auto line = [&text](const QStringList& cells) { text += cells.join(u'\t') + u'\n'; };
    if (whole) {
        QStringList titles;
        for (const int c : columns)
            titles << model()->headerData(c, Qt::Horizontal).toString().simplified();
        line(titles);
    }
    for (const int r : rows) {
        QStringList cells;
        for (const int c : columns)
            cells << model()->index(r, c).data(Qt::DisplayRole).toString();
        line(cells);
    }
    return text;
}

void StatementGrid::copy() const {
    QGuiApplication::clipboard()->setText(copiedText());
}

void StatementGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    // Enter on a line opens its journal lines, as a double click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        Q_EMIT lineActivated(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StatementGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid() && event->button() == Qt::LeftButton)
        Q_EMIT lineActivated(cell.row());
}

void StatementGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
}
