// The statement window of the three programs: the period and branch
// selectors, Run, Print, the Excel button and the result grid, laid out as
// the staff know it. One class serves the three; what differs between them
// (title, size, button panel, tab order, grid) comes from the descriptor.
#pragma once

#include "AccountConnection.h"
#include "Period.h"
#include "StatementDescriptor.h"
#include "StatementTable.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class BusyIndicator;
class CommandRunner;
class SelectorBox;
class StatementGrid;
class StatementTableModel;
class WindowDialogs;

// What the window opens with.
struct StatementWindowStart {
    QString databaseUrl;                // --database; empty for the alias
    QDate today = QDate::currentDate(); // gives the default year and month
    std::optional<Period> period;       // --year and --month instead of today
    int branchIndex = 0;                // --branch: the item selected at first
    bool wholeCompany = false;          // --branch all: the grid's whole-company view
    bool previousYear = false;          // --compare previous-year: its comparative view
    bool monthColumns = false;          // --columns month: its view by months
    // --company and --first-fiscal-year: the company header of the report
    // and the workbook, over the alias file's [Company].
    CompanyHeader company;
};

class StatementWindow : public QWidget {
    Q_OBJECT

public:
    StatementWindow(const StatementDescriptor& statement, const StatementWindowStart& start,
                    std::unique_ptr<WindowDialogs> dialogs, QWidget* parent = nullptr);
    ~StatementWindow() override;

    // The run-state flag: "YY" after a Run, "NN" after the window's creation
    // and after a print attempt, empty when the creation did not finish.
    // Only "YY" lets Print show the preview.
    const QString& runState() const { return m_runState; }
    // The statement of the last Run, which the grid shows: Print, Excel and
    // a line's journal list read it. nullptr before the first Run and after
    // a failed one.
    const StatementTable* shownTable() const { return m_shown ? &*m_shown : nullptr; }

    // The statement window's public operations: compute the statement for
    // the selectors into the grid (Query1) and for the report (Query_Print).
    // Both run on the command runner and wait for it with the window
    // painted; false or nullopt when the user cancelled, and a failure is
    // thrown. A failed Query_Search empties the grid; a cancelled one
    // leaves it as it was.
    bool Query_Search();
    std::optional<StatementTable> Query_Search_Print();

    // Whether a command runs on the worker now.
    bool isRunning() const;

    // The grid's views, from its context menu: the previous year beside
    // this one, and the whole company instead of the selected branch. Run,
    // Print and Excel follow them; a grid that shows a statement shows it
    // again at once in the view chosen.
    bool previousYear() const { return m_previousYear; }
    bool wholeCompany() const { return m_wholeCompany; }
    // 월별: January to the selected month side by side, then the year to
    // date; it takes the place of the previous year's view, and that of it.
    bool monthColumns() const { return m_monthColumns; }

public Q_SLOTS:
    void BitBtn1Click();   // Run
    void PrintBtnClick();  // Print
    void CancelBtnClick(); // Excel
    void CloseBtnClick();
    void setPreviousYear(bool on);
    void setWholeCompany(bool on);
    void setMonthColumns(bool on);
    // The journal lines behind the grid's line at `row` (a double click or
    // Enter on it), for the period and branch the grid shows: this year's,
    // or the previous year's for a line only that year has.
    void DBGrid1DblClick(int row);
    // 재무제표 대사 of the context menu: the three statements of the
    // selected period and branch reconciled, shown as a list.
    void reconcileStatements();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createComponents(const StatementWindowStart& start);
    void setTabOrder();
    void FormCreate(const StatementWindowStart& start);
    void fitBranchBox();

    // What the selectors' behaviours have the window say: the warning for
    // a wrong selection, the message for a refused key, the caption put back.
    void connectSelector(SelectorBox* box);
    // Whether the selectors that a command reads hold listed items; else
    // the wrong-selection warning (unless the exit check of the box gave it
    // for this very attempt), the focus back to the first wrong box, and false.
    bool selectionsListed();

    std::optional<StatementTable> runStatement();
    // Runs `job` on the command runner with the window held still: the
    // selectors, the buttons and the grid's commands disabled, the wait
    // cursor, and after half a second the busy indicator with its cancel
    // button. Opens the window's own connection first (the login, if the
    // server asks for one, comes here). nullopt when cancelled.
    template <class Result>
    std::optional<Result> runCommand(const std::function<Result(Connection&)>& job);
    void showFailure(const std::exception& failure);
    void createViewActions();
    // The caption with the views that are on: "손익 계산서 입니다. - 전체, 전기 대비".
    QString captionNow() const;
    void viewChanged();
    // `table` with the company header that the alias file and the command
    // line give; throws Error (usage) for a year before the first fiscal year.
    StatementTable withCompanyHeader(StatementTable table) const;

    const StatementDescriptor& m_statement;
    std::unique_ptr<WindowDialogs> m_dialogs;
    AccountConnection m_account;
    std::optional<StatementTable> m_shown;
    StatementTableModel* m_model = nullptr;
    CommandRunner* m_runner = nullptr;
    BusyIndicator* m_busy = nullptr;
    QString m_runState;
    bool m_previousYear = false;
    bool m_wholeCompany = false;
    bool m_monthColumns = false;
    CompanyHeader m_company; // the command line's
    QAction* m_previousYearAction = nullptr;
    QAction* m_wholeCompanyAction = nullptr;
    QAction* m_monthColumnsAction = nullptr;

    // The components, named as in the window's definition.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel7 = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    SelectorBox* cbYear = nullptr;
    SelectorBox* cbMonth = nullptr;
    QPushButton* BitBtn1 = nullptr;
    SelectorBox* cbKubun = nullptr;
    StatementGrid* DBGrid1 = nullptr;
};

// The three programs' names of the window.
using TfmPL_Form = StatementWindow;
using TfmBS_Form = StatementWindow;
using TfmJeyJo_Form = StatementWindow;
