// The sheet of one StatementTable as a read-only table for the grid: the
// display text in "#,###", the raw amount under its own role, and the
// grid's presentation (heading lines aqua and bold, names centred, amounts
// right) as roles, so that the view only draws what the model says. Its
// columns are the sheet's: a comparative table shows the lines of both
// years with the previous year's amounts in two more columns.
#pragma once

#include "StatementSheet.h"
#include "StatementTable.h"

#include <QAbstractTableModel>
#include <optional>

class StatementTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The sheet's columns: the fields of the statement query, in the grid's
    // order; the comparative view has the previous year's two amounts after
    // them.
    enum Column {
        CodeColumn,
        NameColumn,
        SubtotalColumn,
        TotalColumn,
        ColumnCount,
        PreviousSubtotalColumn = ColumnCount,
        PreviousTotalColumn,
        ComparativeColumnCount
    };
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
    // The line at `row`: the table's row, or in the comparative view the
    // line of either year. Only with hasTable() and a row in range.
    const ComparativeLine& line(int row) const { return m_lines.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The background of heading lines: aqua, QColor(0, 255, 255).
    static QColor headingBackground();

private:
    QFont columnFont(const SheetColumn& column) const;

    const StatementDescriptor& m_statement;
    std::optional<StatementTable> m_table;
    std::vector<ComparativeLine> m_lines;
    StatementSheet m_sheet;
};
