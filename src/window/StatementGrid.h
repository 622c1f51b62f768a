// The result grid DBGrid1: the statement's rows, read-only, with the line
// code column hidden, the field labels as bold centred titles, the column
// widths of the program, a row indicator at the left, and heading lines
// drawn aqua and bold in every cell, the current cell included.
#pragma once

#include "StatementDescriptor.h"

#include <QTableView>

class StatementTableModel;

class StatementGrid : public QTableView {
    Q_OBJECT

public:
    StatementGrid(const StatementDescriptor& statement, StatementTableModel* model,
                  QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyColumnWidths();

    const StatementDescriptor& m_statement;
    QList<int> m_widthsBeforeReset;
};
