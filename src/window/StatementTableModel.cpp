#include "StatementTableModel.h"

#include "WindowFont.h"

#include <QColor>
#include <QFont>

namespace {

constexpr int columnPixels = 13;
constexpr int headingPoints = 9;

const OptionalAmount& amountOf(const ComparativeLine& row, int column) {
    switch (column) {
    case StatementTableModel::SubtotalColumn:
        return row.subtotal;
    case StatementTableModel::TotalColumn:
        return row.total;
    case StatementTableModel::PreviousSubtotalColumn:
        return row.previousSubtotal;
    default:
        return row.previousTotal;
    }
}

bool isAmountColumn(int column) {
    return column >= StatementTableModel::SubtotalColumn;
}

} // namespace

StatementTableModel::StatementTableModel(const StatementDescriptor& statement, QObject* parent)
    : QAbstractTableModel(parent), m_statement(statement) {}

void StatementTableModel::setTable(StatementTable table) {
    beginResetModel();
    m_table = std::move(table);
    m_lines = comparativeLines(*m_table);
    endResetModel();
}

void StatementTableModel::clear() {
    beginResetModel();
    m_table.reset();
    m_lines.clear();
    endResetModel();
}

int StatementTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table ? 0 : int(m_lines.size());
}

int StatementTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_table && m_table->isComparative() ? ComparativeColumnCount : ColumnCount;
}

QColor StatementTableModel::headingBackground() {
    return QColor(0, 255, 255);
}

QFont StatementTableModel::columnFont(int column) const {
    // The line code column keeps the grid's own font in incstmt; every
    // other column is set bold.
    const bool bold = column != CodeColumn || m_statement.window.codeColumnBold;
    return WindowFont::pixels(columnPixels, bold);
}

QVariant StatementTableModel::displayText(const ComparativeLine& row, int column) const {
    switch (column) {
    case CodeColumn:
        return row.code;
    case NameColumn:
        return row.name;
    default:
        return ::displayText(amountOf(row, column));
    }
}

QVariant StatementTableModel::rawValue(const ComparativeLine& row, int column) const {
    switch (column) {
    case CodeColumn:
        return row.code;
    case NameColumn:
        return row.name;
    default: {
        const OptionalAmount& amount = amountOf(row, column);
        return amount ? QVariant::fromValue(*amount) : QVariant();
    }
    }
}

QVariant StatementTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_table || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const ComparativeLine& row = m_lines.at(std::size_t(index.row()));
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case RawValueRole:
        return rawValue(row, column);
    case HeadingRole:
        return row.isHeading();
    case Qt::BackgroundRole:
        return row.isHeading() ? QVariant(headingBackground()) : QVariant();
    case Qt::FontRole:
        // Heading lines: the column's face at 9 points, bold, in every cell.
        return row.isHeading() ? WindowFont::points(headingPoints, true) : columnFont(column);
    case Qt::TextAlignmentRole:
        if (column == NameColumn)
            return int(Qt::AlignCenter);
        if (isAmountColumn(column))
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
    const bool plainCodeTitle = section == CodeColumn && !m_statement.window.codeColumnBold;
    switch (role) {
    case Qt::DisplayRole:
        switch (section) {
        case CodeColumn:
            return QStringLiteral("AC_CODE");
        case NameColumn:
            return m_statement.nameLabel;
        case SubtotalColumn:
            return m_statement.subtotalLabel;
        case TotalColumn:
            return m_statement.totalLabel;
        case PreviousSubtotalColumn:
            return previousYearLabel(m_statement.subtotalLabel);
        default:
            return previousYearLabel(m_statement.totalLabel);
        }
    case Qt::ToolTipRole:
        // Which year an amount column of the comparative view holds.
        if (!m_table || !m_table->isComparative() || section < SubtotalColumn)
            return {};
        return section < PreviousSubtotalColumn ? currentPeriodHeading(*m_table)
                                                : previousPeriodHeading(*m_table);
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
