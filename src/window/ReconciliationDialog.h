// The reconciliation list of the statement window (재무제표 대사): the
// links between the three statements of the selected period and branch in
// a read-only grid, made from the same sheet as every output of the list,
// with the links that differ marked.
#pragma once

#include "StatementLinks.h"

#include <QDialog>
#include <vector>

class QStandardItemModel;
class QTableView;

class ReconciliationDialog : public QDialog {
    Q_OBJECT

public:
    // `program` is the window's statement.
    ReconciliationDialog(const StatementsReconciled& reconciled, const StatementDescriptor& program,
                         QWidget* parent = nullptr);

    const QStandardItemModel& model() const { return *m_model; }
    // Whether row `row` of the grid is marked as differing.
    bool isMarked(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The columns' widths for a grid `width` pixels wide (see the .cpp).
    void fitColumns(int width);

    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    std::vector<int> m_natural; // each column's width with its text on one line
    std::vector<int> m_least;   // the narrowest it may be: a name's widest word, else all of it
};
