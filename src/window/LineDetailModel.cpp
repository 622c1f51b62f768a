/*
 * Serves either of two lists through one table interface. For an account line the constructor runs
 * the journal lines through the ledger once and keeps the resulting rows; for a heading line the
 * rows are already in the sheet and the ledger stays empty. Every cell is read through row(),
 * which hides that choice, and the columns come from the sheet in both cases. The clipboard text
 * is built from the same cells and titles as the view shows, but with amounts unformatted.
 */
#include "LineDetailModel.h"

#include <QFont>

// The sheet is made from m_detail, not from the parameter, which has been moved from by then; this
// relies on m_detail being declared before m_sheet.
LineDetailModel::LineDetailModel(LineDetail detail, QObject* parent)
    : QAbstractTableModel(parent), m_detail(std::move(detail)),
      m_sheet(journalSheetHead(m_detail)) {
    if (m_detail.isHeading())
        return;
    // The ledger's rows point into the detail's lines, which stay where
    // they are for the model's life.
    AccountLedger ledger(m_detail.side);
    // Room for one row per journal line; the total rows come on top, so the vector may still grow.
    m_ledger.reserve(m_detail.entries.size());
    for (const JournalLine& line : m_detail.entries)
        ledger.add(line, m_ledger);
    ledger.finish(m_ledger);
}

int LineDetailModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(m_detail.isHeading() ? m_sheet.rows.size() : m_ledger.size());
}

// Builds the row anew on each call and returns it by value; an index out of range throws from
// at().
SheetRow LineDetailModel::row(int row) const {
    return m_detail.isHeading() ? m_sheet.rows.at(std::size_t(row))
                                : ledgerRow(m_ledger.at(std::size_t(row)));
}

int LineDetailModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sheet.columns.size());
}

// A cell as its text: an amount as a plain number, so that a spreadsheet
// takes it as one; a journal number as its digits.
QString LineDetailModel::plainCell(int row, int column) const {
    const SheetCell cell = this->row(row).cells.at(std::size_t(column));
    // An amount is written as a number even in a column not marked as one, and an amount column
    // never falls back to the cell's text.
    return cell.amount || m_sheet.columns.at(std::size_t(column)).isAmount()
               ? plainText(cell.amount)
               : cell.text;
}

QVariant LineDetailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const SheetColumn& column = m_sheet.columns.at(std::size_t(index.column()));
    const SheetCell cell = row(index.row()).cells.at(std::size_t(index.column()));
    switch (role) {
    case Qt::DisplayRole:
        return column.isAmount() ? displayText(cell.amount)
                                 : plainCell(index.row(), index.column());
    case RawValueRole:
        if (!column.isAmount())
            return plainCell(index.row(), index.column());
        // Only a missing amount gives an invalid value; an amount of zero is still returned as an
        // amount.
        return cell.amount ? QVariant::fromValue(*cell.amount) : QVariant();
    case Qt::FontRole:
        // The heading test must come first: a heading's ledger is empty, so at() would throw.
        if (m_detail.isHeading() || !m_ledger.at(std::size_t(index.row())).isTotal())
            return {};
        {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
    case Qt::TextAlignmentRole:
        if (column.alignsRight())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int((column.field == u"AC_NAME_GITA" ? Qt::AlignLeft : Qt::AlignHCenter) |
                   Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LineDetailModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    // The statement's labels are spaced out for its wide fields.
    return m_sheet.columns.at(std::size_t(section)).heading.simplified();
}

Qt::ItemFlags LineDetailModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString LineDetailModel::tabSeparated(const QList<int>& rows) const {
    const auto line = [](const QStringList& cells) {
        QStringList clean = cells;
        // A tab or line break inside a cell would move the others.
        for (QString& cell : clean)
            cell.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        return clean.join(u'\t') + u'\n';
    };
    QStringList titles;
    for (int c = 0; c < columnCount(); ++c)
        titles << headerData(c, Qt::Horizontal).toString();
    QString text = line(titles);
    QList<int> chosen = rows;
    // No selection means the whole list: with three rows, chosen becomes 0, 1, 2.
    if (chosen.isEmpty())
        for (int r = 0; r < rowCount(); ++r)
            chosen << r;
    for (const int r : chosen) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << plainCell(r, c);
        text += line(cells);
    }
    // Tests the argument, since chosen has been filled by now: a copied selection gets no sums
    // line. The label and four blanks put the debits in the sixth column and the credits in the
    // seventh.
    if (!m_detail.isHeading() && rows.isEmpty())
        text += line({QStringLiteral("합계"),
                      {},
                      {},
                      {},
                      {},
                      plainText(m_detail.sums.debits),
                      plainText(m_detail.sums.credits)});
    return text;
}
