// The sheet of one statement as a read-only table for the grid: the
// display text in "#,###", the raw amount under its own role, and the
// grid's presentation (heading lines aqua and bold, names centred, amounts
// right) as roles, so that the view only draws what the model says. Its
// columns are the sheet's, as many as the statement's periods make; the
// table the sheet was made from stays with the window that ran it.
#pragma once

#include "StatementSheet.h"

#include <QAbstractTableModel>

class StatementTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        // The value itself: the code or name text, or the Amount (an
        // invalid QVariant for NULL).
        RawValueRole = Qt::UserRole,
        // true on the cells of a heading line.
        HeadingRole,
    };

    explicit StatementTableModel(const StatementDescriptor& statement, QObject* parent = nullptr);

    // Shows the sheet of a run; the grid follows.
    void setSheet(StatementSheet sheet);
    // No rows, as before the first Run or after a failed one: the
    // statement's columns of one period.
    void clear();
    const StatementSheet& sheet() const { return m_sheet; }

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
    StatementSheet m_sheet;
};
