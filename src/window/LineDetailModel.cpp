#include "LineDetailModel.h"

namespace {

enum EntryColumn { Year, Month, Branch, Number, Kind, Debit, Credit, EntryColumns };
enum AccountColumn { Code, Name, Subtotal, Total, AccountColumns };

} // namespace

LineDetailModel::LineDetailModel(LineDetail detail, QObject* parent)
    : QAbstractTableModel(parent), m_detail(std::move(detail)) {}

int LineDetailModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(m_detail.isHeading() ? m_detail.accounts.size() : m_detail.entries.size());
}

int LineDetailModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_detail.isHeading() ? int(AccountColumns) : int(EntryColumns));
}

bool LineDetailModel::isAmountColumn(int column) const {
    return m_detail.isHeading() ? column >= Subtotal : column >= Debit;
}

OptionalAmount LineDetailModel::cellAmount(int row, int column) const {
    if (m_detail.isHeading()) {
        const StatementRow& account = m_detail.accounts.at(std::size_t(row));
        return column == Subtotal ? account.subtotal : account.total;
    }
    const JournalLine& entry = m_detail.entries.at(std::size_t(row));
    return column == Debit ? entry.debit : entry.credit;
}

QString LineDetailModel::cellText(int row, int column) const {
    if (m_detail.isHeading()) {
        const StatementRow& account = m_detail.accounts.at(std::size_t(row));
        return column == Code ? account.code : account.name;
    }
    const JournalLine& entry = m_detail.entries.at(std::size_t(row));
    switch (column) {
    case Year:
        return entry.year;
    case Month:
        return entry.month;
    case Branch:
        return entry.branch;
    case Number:
        return entry.number;
    default:
        return entry.kind;
    }
}

QVariant LineDetailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row(), column = index.column();
    const bool amount = isAmountColumn(column);
    switch (role) {
    case Qt::DisplayRole:
        return amount ? displayText(cellAmount(row, column)) : cellText(row, column);
    case RawValueRole: {
        if (!amount)
            return cellText(row, column);
        const OptionalAmount value = cellAmount(row, column);
        return value ? QVariant::fromValue(*value) : QVariant();
    }
    case Qt::TextAlignmentRole:
        if (amount || (!m_detail.isHeading() && column == Number))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int((column == Name && m_detail.isHeading() ? Qt::AlignLeft : Qt::AlignHCenter) |
                   Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LineDetailModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    if (m_detail.isHeading()) {
        const StatementDescriptor& statement = *m_detail.statement.statement;
        const QStringList titles{QStringLiteral("계정 코드"), statement.nameLabel.simplified(),
                                 statement.subtotalLabel.simplified(),
                                 statement.totalLabel.simplified()};
        return titles.at(section);
    }
    static const QStringList titles{QStringLiteral("년도"),   QStringLiteral("월"),
                                    QStringLiteral("본지점"), QStringLiteral("전표번호"),
                                    QStringLiteral("구분"),   QStringLiteral("차변"),
                                    QStringLiteral("대변")};
    return titles.at(section);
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
    if (chosen.isEmpty())
        for (int r = 0; r < rowCount(); ++r)
            chosen << r;
    for (const int r : chosen) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << (isAmountColumn(c) ? plainText(cellAmount(r, c)) : cellText(r, c));
        text += line(cells);
    }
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
