// The rows of one StatementTable as a read-only table for the grid: the
// display text in "#,###", the raw amount under its own role, and the
// grid's presentation (heading lines aqua and bold, names centred, amounts
// right) as roles, so that the view only draws what the model says.
#pragma once

#include "StatementTable.h"

#include <QAbstractTableModel>
#include <optional>

class StatementTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The fields of the statement query, in the grid's order.
    enum Column { CodeColumn, NameColumn, SubtotalColumn, TotalColumn, ColumnCount };
    enum Role {
        // The value itself: the code or name text, or the Amount (an
        // invalid QVariant for NULL).
        RawValueRole = Qt::UserRole,
        // true on the cells of a heading line.
        HeadingRole,
    };

    explicit StatementTableModel(const StatementDescriptor& statement, QObject* parent = nullptr);

    // Shows the rows of a run; the grid follows.
    void setTable(StatementTable table);
    // No table, as before the first Run or after a failed one.
    void clear();
    bool hasTable() const { return m_table.has_value(); }
    // Only with hasTable().
    const StatementTable& table() const { return *m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The background of heading lines: aqua, QColor(0, 255, 255).
    static QColor headingBackground();

private:
    QVariant displayText(const StatementRow& row, int column) const;
    QVariant rawValue(const StatementRow& row, int column) const;
    QFont columnFont(int column) const;

    const StatementDescriptor& m_statement;
    std::optional<StatementTable> m_table;
};
