// The drill-down list of the statement window: the journal lines behind one
// line of the grid (or the accounts under a heading line), read-only, with
// their sums and the notes on whether and how they make the line; the list
// can be copied and saved as csv or as an Excel workbook, by the writers of
// --detail. Asks where to save and reports failures through the window's
// dialogs, so that a test answers for the user.
#pragma once

#include "LineDetail.h"

#include <QDialog>

class LineDetailModel;
class QLabel;
class QPushButton;
class QTableView;
class WindowDialogs;

class LineDetailDialog : public QDialog {
    Q_OBJECT

public:
    // Keeps a reference to `dialogs`, which must outlive the dialog.
    LineDetailDialog(LineDetail detail, WindowDialogs& dialogs, QWidget* parent = nullptr);

    const LineDetailModel& model() const { return *m_model; }

public Q_SLOTS:
    // The selected rows, or the whole list with its sums when none is
    // selected, onto the clipboard as tab-separated text.
    void copy();
    void saveCsv();
    void saveWorkbook();

private:
    void save(const QString& suffix);

    WindowDialogs& m_dialogs;
    LineDetailModel* m_model = nullptr;
    QTableView* m_table = nullptr;
};
