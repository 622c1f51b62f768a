// The drill-down list as a read-only table over its sheet: an account
// line's ledger (its journal lines with the balance each leaves, the
// opening, each month's sums and the sums to date)
// or a heading line's accounts (code, name, subtotal, total), amounts in
// "#,###" with the exact amount under its own role, and the whole list as
// text for the clipboard.
#pragma once

#include "LineDetail.h"
#include "StatementSheet.h"

#include <QAbstractTableModel>

class LineDetailModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        // The value itself: the text, or the Amount (invalid for NULL).
        RawValueRole = Qt::UserRole,
    };

    explicit LineDetailModel(LineDetail detail, QObject* parent = nullptr);

    const LineDetail& detail() const { return m_detail; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The rows `rows` (every row when empty) as tab-separated lines under
    // the column titles, amounts as plain numbers so that a spreadsheet
    // takes them as numbers; an account line's list ends with its sums.
    QString tabSeparated(const QList<int>& rows = {}) const;

private:
    QString plainCell(int row, int column) const;
    // The row of the sheet: an account line's journal line is made into one
    // when asked for, so that the list holds its lines once (in the detail).
    SheetRow row(int row) const;

    LineDetail m_detail;
    StatementSheet m_sheet; // the columns, and a heading line's accounts
    // An account line's ledger: its lines with their balances and the totals.
    std::vector<LedgerRow> m_ledger;
};
