// The result grid DBGrid1: the statement's rows, read-only, with the line
// code column hidden, the field labels as bold centred titles, the column
// widths of the program, a row indicator at the left, and heading lines
// drawn aqua and bold in every cell, the current cell included. A double
// click or Enter on a line asks for the journal lines behind it. Ctrl+C
// copies the selected cells, or the whole statement when none is selected,
// as tab-separated text with the amounts as shown; an amount column is
// never narrower than the amounts it holds.
#pragma once

#include "StatementDescriptor.h"
#include "StatementSheet.h"

#include <QTableView>

class StatementTableModel;

class StatementGrid : public QTableView {
    Q_OBJECT

public:
    StatementGrid(const StatementDescriptor& statement, StatementTableModel* model,
                  QWidget* parent = nullptr);

Q_SIGNALS:
    // A double click or Enter on the line at `row`: its journal lines.
    void lineActivated(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The columns' widths and which are hidden come from the sheet's
    // columns: their kind and hidden flag.
    void applyColumnWidths();
    void fitPeriodColumns();
    void hideColumns();
    void widenAmountColumns();
    int firstOf(ColumnKind kind) const;

public:
    // What Ctrl+C puts on the clipboard.
    QString copiedText() const;
    void copy() const;

private:
    const StatementDescriptor& m_statement;
    const StatementTableModel* m_model;
    QList<int> m_widthsBeforeReset;
};
