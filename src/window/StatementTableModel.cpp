/*
 * Answers a view's role queries from one sheet held by value, so painting, column fitting and
 * copying all read the same rows. The sheet is replaced whole, by a run's result or by an empty
 * one, and always inside a model reset, which is the grid's cue to redo its columns. Column kind
 * and the row's heading flag decide text, font, colour and alignment, with the statement's window
 * settings adjusting the code column.
 */
#include "StatementTableModel.h"

#include "WindowFont.h"

#include <QColor>
#include <QFont>

namespace {

constexpr int columnPixels = 13;
constexpr int headingPoints = 9;

// The sheet of a statement before its first Run: its columns, no rows.
StatementSheet emptySheet(const StatementDescriptor& statement) {
    // A table with its statement set but no rows takes the same path as a real result, so the
    // titles and column kinds exist before any data.
    StatementTable table;
    table.statement = &statement;
    return statementSheet(table);
}

} // namespace

// The statement is kept by reference and read again by clear() and the font code, so it must
// outlive the model.
StatementTableModel::StatementTableModel(const StatementDescriptor& statement, QObject* parent)
    : QAbstractTableModel(parent), m_statement(statement), m_sheet(emptySheet(statement)) {}

void StatementTableModel::setSheet(StatementSheet sheet) {
    // The grid records its column widths on this signal, so the old sheet must still be in place
    // here; the new one must be in before endResetModel(), when the grid reads its columns.
    beginResetModel();
    m_sheet = std::move(sheet);
    endResetModel();
}

void StatementTableModel::clear() {
    beginResetModel();
    m_sheet = emptySheet(m_statement);
    endResetModel();
}

int StatementTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sheet.rows.size());
}

int StatementTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sheet.columns.size());
}

QColor StatementTableModel::headingBackground() {
    return QColor(0, 255, 255);
}

QFont StatementTableModel::columnFont(const SheetColumn& column) const {
    // The line code column keeps the grid's own font in incstmt; every
    // other column is set bold.
    const bool bold = column.kind != ColumnKind::Code || m_statement.window.codeColumnBold;
    return WindowFont::pixels(columnPixels, bold);
}

QVariant StatementTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const SheetRow& row = m_sheet.rows.at(std::size_t(index.row()));
    const SheetColumn& column = m_sheet.columns.at(std::size_t(index.column()));
    // Cells are found by column number, so every row needs a cell for each column of the sheet.
    const SheetCell& cell = row.cells.at(std::size_t(index.column()));
    switch (role) {
    case Qt::DisplayRole:
        return column.isAmount() ? ::displayText(cell.amount) : cell.text;
    case RawValueRole:
        if (!column.isAmount())
            return cell.text;
        return cell.amount ? QVariant::fromValue(*cell.amount) : QVariant();
    case HeadingRole:
        return row.heading;
    case Qt::BackgroundRole:
        return row.heading ? QVariant(headingBackground()) : QVariant();
    case Qt::FontRole:
        // Heading lines: the column's face at 9 points, bold, in every cell.
        return row.heading ? WindowFont::points(headingPoints, true) : columnFont(column);
    case Qt::TextAlignmentRole:
        if (column.kind == ColumnKind::Name)
            return int(Qt::AlignCenter);
        if (column.isAmount())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant StatementTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The rows carry no titles: the grid's row indicator marks the current one.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const SheetColumn& column = m_sheet.columns.at(std::size_t(section));
    // The title follows its column: a code column that is not bold gets a plain, left-aligned
    // title, the others bold and centred.
    const bool plainCodeTitle =
        column.kind == ColumnKind::Code && !m_statement.window.codeColumnBold;
    switch (role) {
    case Qt::DisplayRole:
        return column.heading;
    case Qt::ToolTipRole:
        // Which year an amount column of the comparative view holds.
        if (m_sheet.periodCount() < 2 || !column.isAmount())
            return {};
        return m_sheet.periodHeadings.at(column.period);
    case Qt::FontRole:
        return WindowFont::pixels(columnPixels, !plainCodeTitle);
    case Qt::TextAlignmentRole:
        return plainCodeTitle ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    default:
        return {};
    }
}

Qt::ItemFlags StatementTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
