#include "StatementWindow.h"

#include "BranchList.h"
#include "BusyIndicator.h"
#include "ButtonGlyph.h"
#include "CommandRunner.h"
#include "EnterPressesButton.h"
#include "Error.h"
#include "OutputFile.h"
#include "SelectorBox.h"
#include "StatementGrid.h"
#include "StatementReconciliation.h"
#include "StatementRun.h"
#include "StatementTableModel.h"
#include "WaitCursor.h"
#include "WindowDialogs.h"
#include "WindowFont.h"
#include "WindowPlacement.h"
#include "XlsxWriter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

const QString wrongSelection = QStringLiteral("잘못 선택 하였읍니다.....");
const QString wrongInput = QStringLiteral("잘못 입력하셨습니다");
const QString runFirst = QStringLiteral("실행 번튼을 먼저 실행 하세요.....");
const QString noRun = QStringLiteral("NN");
const QString hasRun = QStringLiteral("YY");

const QColor green(0, 128, 0);
const QColor maroon(128, 0, 0);

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QLabel* label(const QString& name, const QString& caption, const QRect& placement,
              QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(placement);
    l->setFont(WindowFont::pixels(13, true));
    setTextColour(l, green);
    return l;
}

QPushButton* button(const QString& name, const QString& caption, ButtonGlyph::Kind glyph,
                    const QRect& placement, QWidget* parent) {
    auto* b = new QPushButton(ButtonGlyph::make(glyph), caption, parent);
    b->setObjectName(name);
    b->setGeometry(placement);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    new EnterPressesButton(b);
    return b;
}

} // namespace

StatementWindow::StatementWindow(const StatementDescriptor& statement,
                                 const StatementWindowStart& start,
                                 std::unique_ptr<WindowDialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_statement(statement), m_dialogs(std::move(dialogs)),
      m_account(start.databaseUrl, [this](const QString& server, const QString& user,
                                          AccountConnection::LoginReason why) {
          return m_dialogs->login(this, server, user, why);
      }) {
    m_company = start.company;
    createComponents(start);
    setTabOrder();
    FormCreate(start);
    // The change handlers are connected once the creation has set the
    // texts: the hints start empty and record only the user's changes.
    for (SelectorBox* box : {cbYear, cbMonth, cbKubun}) {
        box->startRecordingChanges();
        connectSelector(box);
    }
    // The first control of the tab order has the focus when the window opens.
    PrintBtn->setFocus();
}

StatementWindow::~StatementWindow() {
    // The worker uses the window's connection details: it ends first.
    m_runner->cancelAndWait();
}

void StatementWindow::createComponents(const StatementWindowStart& start) {
    const StatementWindowLayout& layout = m_statement.window;
    setObjectName(QStringLiteral("fm%1_Form").arg(m_statement.formPrefix));
    setWindowTitle(layout.title);
    // The system menu and the close box only; the border stays sizeable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont::pixels(13));
    // The design size is the outer size; inside the frame the grid spans
    // the width and ends at the bottom edge.
    resize(layout.grid.width, layout.grid.top + layout.grid.height);

    Label1 = label(QStringLiteral("Label1"), QStringLiteral("기준년도"), {17, 5, 57, 13}, this);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("기준월"), {88, 5, 43, 13}, this);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("본지점구분"), {144, 6, 71, 13}, this);

    Panel7 = new QFrame(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setGeometry(layout.panel7Left, 6, 257, 39);
    // Both bevels lowered: a sunken edge two pixels deep.
    Panel7->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel7->setLineWidth(2);
    Panel7->setFont(WindowFont::pixels(15, true));
    setTextColour(Panel7, green);
    PrintBtn = button(QStringLiteral("PrintBtn"), QStringLiteral("P 출력"),
                      ButtonGlyph::Kind::Print, {9, 7, 80, 25}, Panel7);
    CloseBtn = button(QStringLiteral("CloseBtn"), QStringLiteral("&X 종료"),
                      ButtonGlyph::Kind::Close, {169, 7, 80, 25}, Panel7);
    CancelBtn = button(QStringLiteral("CancelBtn"), QStringLiteral("&E엑셀"),
                       ButtonGlyph::Kind::Excel, {89, 7, 80, 25}, Panel7);
    CancelBtn->setFont(WindowFont::pixels(15, true));
    setTextColour(CancelBtn, green);

    cbYear = new SelectorBox(QStringLiteral("cbYear"), this);
    cbYear->setGeometry(17, 20, 51, 21);
    // From 2000, the first year the list always had, through next year, so
    // that today's year is always a listed one (the list used to end at 2011).
    for (int year = 2000; year <= start.today.year() + 1; ++year)
        cbYear->addItem(QString::number(year));
    cbMonth = new SelectorBox(QStringLiteral("cbMonth"), this);
    cbMonth->setGeometry(88, 20, 38, 21);
    for (int month = 1; month <= 12; ++month)
        cbMonth->addItem(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));

    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&R실행"), ButtonGlyph::Kind::Run,
                     {255, 17, 80, 25}, this);
    BitBtn1->setFont(WindowFont::pixels(13, true));
    setTextColour(BitBtn1, maroon);

    cbKubun = new SelectorBox(QStringLiteral("cbKubun"), this);
    cbKubun->setGeometry(144, 22, 92, 21);

    m_model = new StatementTableModel(m_statement, this);
    m_runner = new CommandRunner(this);
    m_busy = new BusyIndicator(this);
    connect(m_busy, &BusyIndicator::cancelRequested, m_runner, &CommandRunner::cancel);
    DBGrid1 = new StatementGrid(m_statement, m_model, this);
    DBGrid1->setGeometry(0, layout.grid.top, layout.grid.width, layout.grid.height);

    createViewActions();

    connect(BitBtn1, &QPushButton::clicked, this, &StatementWindow::BitBtn1Click);
    connect(PrintBtn, &QPushButton::clicked, this, &StatementWindow::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &StatementWindow::CancelBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &StatementWindow::CloseBtnClick);
}

void StatementWindow::createViewActions() {
    // The grid's context menu: its views and the journal lines of a line.
    m_previousYearAction =
        new QAction(QStringLiteral("전기 대비 (전년 같은 기간과 나란히)"), DBGrid1);
    m_previousYearAction->setObjectName(QStringLiteral("previousYearAction"));
    m_previousYearAction->setCheckable(true);
    m_wholeCompanyAction = new QAction(QStringLiteral("전체 (모든 본지점 합계)"), DBGrid1);
    m_wholeCompanyAction->setObjectName(QStringLiteral("wholeCompanyAction"));
    m_wholeCompanyAction->setCheckable(true);
    m_monthColumnsAction = new QAction(QStringLiteral("월별 (1월부터 달마다 나란히)"), DBGrid1);
    m_monthColumnsAction->setObjectName(QStringLiteral("monthColumnsAction"));
    m_monthColumnsAction->setCheckable(true);
    // A statement of its own amount columns has no month-by-month form.
    m_monthColumnsAction->setVisible(m_statement.amountColumns.empty());
    auto* separator = new QAction(DBGrid1);
    separator->setSeparator(true);
    auto* detail = new QAction(QStringLiteral("분개 내역 보기 (Enter)"), DBGrid1);
    detail->setObjectName(QStringLiteral("detailAction"));
    auto* beforeReconcile = new QAction(DBGrid1);
    beforeReconcile->setSeparator(true);
    auto* reconcile = new QAction(QStringLiteral("재무제표 대사"), DBGrid1);
    reconcile->setObjectName(QStringLiteral("reconcileAction"));
    DBGrid1->addActions({m_previousYearAction, m_wholeCompanyAction, m_monthColumnsAction,
                         separator, detail, beforeReconcile, reconcile});
    connect(reconcile, &QAction::triggered, this, &StatementWindow::reconcileStatements);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_previousYearAction, &QAction::toggled, this, &StatementWindow::setPreviousYear);
    connect(m_wholeCompanyAction, &QAction::toggled, this, &StatementWindow::setWholeCompany);
    connect(m_monthColumnsAction, &QAction::toggled, this, &StatementWindow::setMonthColumns);
    connect(detail, &QAction::triggered, this, [this] {
        if (DBGrid1->currentIndex().isValid())
            DBGrid1DblClick(DBGrid1->currentIndex().row());
    });
    connect(DBGrid1, &StatementGrid::lineActivated, this, &StatementWindow::DBGrid1DblClick);
}

QString StatementWindow::captionNow() const {
    QStringList views;
    if (m_wholeCompany)
        views << wholeCompanyText();
    if (m_previousYear)
        views << QStringLiteral("전기 대비");
    if (m_monthColumns)
        views << QStringLiteral("월별");
    return views.isEmpty() ? m_statement.window.title
                           : m_statement.window.title + QStringLiteral(" - ") +
                                 views.join(QStringLiteral(", "));
}

void StatementWindow::setPreviousYear(bool on) {
    if (m_previousYear == on)
        return;
    m_previousYear = on;
    m_previousYearAction->setChecked(on);
    // The months of one year side by side have no year before them.
    if (on && m_monthColumns) {
        m_monthColumns = false;
        const QSignalBlocker quiet(m_monthColumnsAction);
        m_monthColumnsAction->setChecked(false);
    }
    viewChanged();
}

void StatementWindow::setMonthColumns(bool on) {
    if (m_monthColumns == on || (on && !m_monthColumnsAction->isVisible()))
        return;
    m_monthColumns = on;
    m_monthColumnsAction->setChecked(on);
    if (on && m_previousYear) {
        m_previousYear = false;
        const QSignalBlocker quiet(m_previousYearAction);
        m_previousYearAction->setChecked(false);
    }
    viewChanged();
}

void StatementWindow::setWholeCompany(bool on) {
    if (m_wholeCompany == on)
        return;
    m_wholeCompany = on;
    m_wholeCompanyAction->setChecked(on);
    viewChanged();
}

void StatementWindow::viewChanged() {
    setWindowTitle(captionNow());
    // What the grid shows follows the view at once; before the first Run
    // the view waits for it.
    if (m_shown)
        BitBtn1Click();
}

void StatementWindow::setTabOrder() {
    QList<QWidget*> order{PrintBtn, CloseBtn, CancelBtn, cbYear, cbMonth};
    if (m_statement.window.branchBeforeRun)
        order << cbKubun << BitBtn1;
    else
        order << BitBtn1 << cbKubun;
    order << DBGrid1;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void StatementWindow::FormCreate(const StatementWindowStart& start) {
    // 1. Centred on the screen by the design size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.topLeft() + WindowPlacement::centred(area.size(), {m_statement.window.width,
                                                                     m_statement.window.height}));
    }

    // 2. The default period. The year and month are taken from the date
    // itself, not from a text in the desk's date format, so that no date
    // format can leave the selectors with texts that are not in their lists.
    const Period period = start.period.value_or(Period::fromSelectorTexts(
        start.today.toString(QStringLiteral("yyyy")), start.today.toString(QStringLiteral("MM"))));
    cbYear->showText(period.year());
    cbMonth->showText(period.month());
    // The grid's views asked for on the command line; the first Run shows them.
    setWholeCompany(start.wholeCompany);
    setPreviousYear(start.previousYear);
    setMonthColumns(start.monthColumns);

    // 3. The branch list; a failure leaves it empty and the flag unset, and
    // the window opens all the same.
    QStringList branches;
    try {
        branches = BranchList::load(m_account.get());
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    cbKubun->clear();
    cbKubun->addItems(branches);
    // The first branch, or the one --branch named.
    if (start.branchIndex < branches.size())
        cbKubun->setCurrentIndex(start.branchIndex);
    else if (start.branchIndex > 0)
        m_dialogs->error(this,
                         tr("Branch %1 is not in the branch list; the first branch is selected.")
                             .arg(start.branchIndex));
    fitBranchBox();

    // 4.
    m_runState = noRun;
}

void StatementWindow::fitBranchBox() {
    // Wide enough for its longest branch, so that no name loses its first
    // syllable, within the row: the Run button moves along beside it and
    // stays clear of the button panel.
    const int gap = 255 - (144 + 92);
    const int widest = m_statement.window.panel7Left - gap - 80 - gap - 144;
    const int width = qBound(92, cbKubun->widthForItems(), widest);
    cbKubun->setGeometry(144, 22, width, 21);
    BitBtn1->move(qMax(255, 144 + width + gap), 17);
    // A long text shows its beginning.
    if (cbKubun->lineEdit())
        cbKubun->lineEdit()->setCursorPosition(0);
}

void StatementWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid keeps its height at the bottom edge and spans the width.
    const int gridHeight = m_statement.window.grid.height;
    DBGrid1->setGeometry(0, height() - gridHeight, width(), gridHeight);
}

void StatementWindow::closeEvent(QCloseEvent* event) {
    // Closing takes the focus away too; that is no leaving of a selector.
    for (SelectorBox* box : {cbYear, cbMonth, cbKubun})
        box->setExitChecked(false);
    // A command still running is cancelled, and its worker has ended (its
    // transaction rolled back) before the window goes.
    m_busy->finished();
    m_runner->cancelAndWait();
    // FormClose ends the window. It resets no attributes: every Run and
    // Print prepared a private copy of the account master that went with
    // its own transaction, so this window has nothing in the shared books
    // to undo, and a login without write rights closes as it ran.
    event->accept();
}

void StatementWindow::CloseBtnClick() {
    close();
}

namespace {

// The window's controls disabled while a command runs, and given back as
// they were. The focus leaves a control that is disabled for the grid, so
// that it does not wander along the tab order into a selector (whose list
// would drop down), and comes back at the end.
class HeldStill {
public:
    HeldStill(const QList<QWidget*>& controls, const QList<QAction*>& actions, QWidget* refuge)
        : m_focus(QApplication::focusWidget()) {
        if (m_focus && controls.contains(m_focus.data()))
            refuge->setFocus(Qt::OtherFocusReason);
        else
            m_focus = nullptr;
        for (QWidget* control : controls)
            if (control->isEnabled()) {
                control->setEnabled(false);
                m_controls << control;
            }
        for (QAction* action : actions)
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_actions << action;
            }
    }
    ~HeldStill() {
        for (QWidget* control : m_controls)
            if (control)
                control->setEnabled(true);
        for (QAction* action : m_actions)
            if (action)
                action->setEnabled(true);
        if (m_focus)
            m_focus->setFocus(Qt::OtherFocusReason);
    }
    HeldStill(const HeldStill&) = delete;
    HeldStill& operator=(const HeldStill&) = delete;

private:
    QPointer<QWidget> m_focus;
    QList<QPointer<QWidget>> m_controls;
    QList<QPointer<QAction>> m_actions;
};

} // namespace

bool StatementWindow::isRunning() const {
    return m_runner->isRunning();
}

template <class Result>
std::optional<Result> StatementWindow::runCommand(const std::function<Result(Connection&)>& job) {
    m_account.get();
    const HeldStill still({cbYear, cbMonth, cbKubun, BitBtn1, PrintBtn, CancelBtn},
                          DBGrid1->actions(), DBGrid1);
    const WaitCursor wait;
    m_busy->started();
    const auto hideBusy = qScopeGuard([this] { m_busy->finished(); });
    try {
        return m_runner->run<Result>([this] { return m_account.openAnother(); }, job);
    } catch (const CommandRunner::Cancelled&) {
        return std::nullopt;
    }
}

std::optional<StatementTable> StatementWindow::runStatement() {
    // The selectors' texts as they stand, read here on the window's thread.
    StatementRequest request;
    request.period = Period::fromSelectorTexts(cbYear->currentText(), cbMonth->currentText());
    request.branchIndex = cbKubun->itemIndex();
    request.wholeCompany = m_wholeCompany;
    request.previousYear = m_previousYear;
    request.monthColumns = m_monthColumns;
    const StatementDescriptor* statement = &m_statement;
    return runCommand<StatementTable>([statement, request](Connection& connection) {
        return StatementRun::run(connection, *statement, request);
    });
}

void StatementWindow::DBGrid1DblClick(int row) {
    if (isRunning() || !m_shown || row < 0 || std::size_t(row) >= m_shown->lines.size())
        return;
    // The grid's rows are the table's lines, in their order.
    const StatementTable& shown = *m_shown;
    const StatementLine& line = shown.lines[std::size_t(row)];
    // The grid's own period and branch, not the selectors', which may have
    // changed since the Run.
    // A line that only a later period has (last year's own line in the
    // comparative view) lists that period's journal lines.
    StatementRequest request;
    request.period = shown.periods.at(line.firstPeriod());
    request.branchIndex = shown.branchIndex;
    request.wholeCompany = shown.wholeCompany;
    const StatementDescriptor* statement = &m_statement;
    const QString code = line.code;
    std::optional<std::vector<LineDetail>> details;
    try {
        details = runCommand<std::vector<LineDetail>>([statement, request, code](Connection& c) {
            return StatementRun::runDetails(c, *statement, request, {code});
        });
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    if (details)
        m_dialogs->lineDetail(this, std::move(details->front()));
}

void StatementWindow::reconcileStatements() {
    // The selections as they stand, as Run reads them: the three statements
    // of that period and branch (or the whole company, as the grid's view
    // says), read on the worker in one transaction.
    if (isRunning() || !selectionsListed())
        return;
    StatementRequest request;
    request.period = Period::fromSelectorTexts(cbYear->currentText(), cbMonth->currentText());
    request.branchIndex = cbKubun->itemIndex();
    request.wholeCompany = m_wholeCompany;
    std::optional<StatementsReconciled> reconciled;
    try {
        reconciled = runCommand<StatementsReconciled>([request](Connection& connection) {
            return StatementReconciliation::run(connection, request);
        });
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    if (reconciled)
        m_dialogs->reconciliation(this, *reconciled, m_statement);
}

bool StatementWindow::Query_Search() {
    // A failure closes Query1: the grid is emptied, and Print and Excel
    // find no Run. A cancelled Run leaves the grid as it was.
    std::optional<StatementTable> table;
    try {
        table = runStatement();
    } catch (...) {
        m_shown.reset();
        m_model->clear();
        throw;
    }
    if (!table)
        return false;
    m_shown = std::move(*table);
    m_model->setSheet(statementSheet(*m_shown));
    return true;
}

std::optional<StatementTable> StatementWindow::Query_Search_Print() {
    return runStatement();
}

void StatementWindow::BitBtn1Click() {
    // One statement run does the preparation, the query and the reset in
    // one transaction; a failure or a cancel leaves the database as it was.
    if (isRunning() || !selectionsListed())
        return;
    try {
        if (Query_Search())
            m_runState = hasRun;
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

void StatementWindow::PrintBtnClick() {
    if (isRunning() || !selectionsListed())
        return;
    std::optional<StatementTable> printed;
    try {
        printed = Query_Search_Print();
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    if (!printed)
        return; // cancelled
    // The checks, in their order: Query1 is open (a Run succeeded), the
    // print query is open (it is, having not failed), the print query has
    // rows, Query1 has rows. Any of them failing ends the command silently.
    if (!m_shown || printed->rows().empty() || m_shown->rows().empty())
        return;
    if (m_runState != hasRun) {
        m_dialogs->warning(this, runFirst);
        PrintBtn->setFocus();
        m_runState = noRun;
        return;
    }
    try {
        printed = withCompanyHeader(std::move(*printed));
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    m_dialogs->preview(this, *printed);
    m_runState = noRun;
}

void StatementWindow::CancelBtnClick() {
    // The Excel button saves the rows of the last Run, exactly as the grid
    // shows them; with the selectors as they are, so that the file is never
    // saved while they show a period or branch that cannot be.
    if (!selectionsListed())
        return;
    if (!m_shown) {
        m_dialogs->warning(this, runFirst);
        return;
    }
    StatementTable table;
    try {
        table = withCompanyHeader(*m_shown);
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    const QString path = m_dialogs->workbookPath(
        this, QDir(m_dialogs->saveFolder.path()).filePath(XlsxWriter::suggestedFileName(table)));
    if (path.isEmpty())
        return;
    try {
        const WaitCursor wait;
        OutputFile::write(path, XlsxWriter::write(table));
        m_dialogs->saveFolder.remember(path);
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

StatementTable StatementWindow::withCompanyHeader(StatementTable table) const {
    // The alias file was read when the connection opened, before any
    // statement could be shown.
    table.company = m_account.company().overriddenBy(m_company);
    table.company.checkYear(table.period());
    return table;
}

void StatementWindow::showFailure(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (error && error->kind() == Error::Kind::Database)
        m_account.dropIfBroken();
    m_dialogs->error(this, error ? error->message() : QString::fromLocal8Bit(failure.what()));
}

void StatementWindow::connectSelector(SelectorBox* box) {
    connect(box, &SelectorBox::selectionRefused, this,
            [this] { m_dialogs->warning(this, wrongSelection); });
    connect(box, &SelectorBox::characterRefused, this,
            [this] { m_dialogs->message(this, wrongInput); });
    connect(box, &SelectorBox::characterFiltered, this, [this] { setWindowTitle(captionNow()); });
}

bool StatementWindow::selectionsListed() {
    // The exit check guards the leaving of a box, but a command must not
    // depend on it: no text that is not an item of its list reaches the
    // database, the printout or a file. The branch does not count in the
    // whole company's view, which reads no branch.
    QList<SelectorBox*> read{cbYear, cbMonth};
    if (!m_wholeCompany)
        read << cbKubun;
    for (SelectorBox* box : read) {
        if (box->holdsListedItem())
            continue;
        // A click on a command leaves the box first: its exit check has
        // warned for this attempt already.
        if (!box->isRefusedNow())
            m_dialogs->warning(this, wrongSelection);
        box->enterAgain();
        return false;
    }
    return true;
}
