#include "StatementWindow.h"

#include "BranchList.h"
#include "ButtonGlyph.h"
#include "Error.h"
#include "OutputFile.h"
#include "SelectorBox.h"
#include "StatementGrid.h"
#include "StatementRun.h"
#include "StatementTableModel.h"
#include "StatementWriter.h"
#include "WaitCursor.h"
#include "WindowDialogs.h"
#include "WindowFont.h"
#include "WindowPlacement.h"
#include "XlsxWriter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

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
    return b;
}

} // namespace

StatementWindow::StatementWindow(const StatementDescriptor& statement,
                                 const StatementWindowStart& start,
                                 std::unique_ptr<WindowDialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_statement(statement), m_dialogs(std::move(dialogs)),
      m_account(start.databaseUrl,
                [this](const QString& server, const QString& user) {
                    return m_dialogs->login(this, server, user);
                }),
      m_workbookFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    createComponents(start);
    setTabOrder();
    FormCreate(start);
    // The change handlers are connected once the creation has set the
    // texts: the hints start empty and record only the user's changes.
    for (SelectorBox* box : {cbYear, cbMonth, cbKubun}) {
        connect(box, &QComboBox::currentIndexChanged, box, &SelectorBox::recordChange);
        connect(box, &QComboBox::editTextChanged, box, &SelectorBox::recordChange);
        box->installEventFilter(this);
        box->view()->installEventFilter(this);
    }
    // The first control of the tab order has the focus when the window opens.
    PrintBtn->setFocus();
}

StatementWindow::~StatementWindow() = default;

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
    auto* separator = new QAction(DBGrid1);
    separator->setSeparator(true);
    auto* detail = new QAction(QStringLiteral("분개 내역 보기 (Enter)"), DBGrid1);
    detail->setObjectName(QStringLiteral("detailAction"));
    DBGrid1->addActions({m_previousYearAction, m_wholeCompanyAction, separator, detail});
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_previousYearAction, &QAction::toggled, this, &StatementWindow::setPreviousYear);
    connect(m_wholeCompanyAction, &QAction::toggled, this, &StatementWindow::setWholeCompany);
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
    return views.isEmpty() ? m_statement.window.title
                           : m_statement.window.title + QStringLiteral(" - ") +
                                 views.join(QStringLiteral(", "));
}

void StatementWindow::setPreviousYear(bool on) {
    if (m_previousYear == on)
        return;
    m_previousYear = on;
    m_previousYearAction->setChecked(on);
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
    if (m_model->hasTable())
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
        m_dialogs->error(this, QStringLiteral("branch %1 is not in the branch list; the first "
                                              "branch is selected")
                                   .arg(start.branchIndex));

    // 4.
    m_runState = noRun;
}

void StatementWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid keeps its height at the bottom edge and spans the width.
    const int gridHeight = m_statement.window.grid.height;
    DBGrid1->setGeometry(0, height() - gridHeight, width(), gridHeight);
}

void StatementWindow::closeEvent(QCloseEvent* event) {
    m_closing = true;
    // FormClose ends the window. It resets no attributes: every Run and
    // Print prepared a private copy of the account master that went with
    // its own transaction, so this window has nothing in the shared books
    // to undo, and a login without write rights closes as it ran.
    event->accept();
}

void StatementWindow::CloseBtnClick() {
    close();
}

StatementTable StatementWindow::runStatement() {
    // The selectors' texts as they stand: the exit check is their guard.
    StatementRequest request;
    request.period = Period::fromSelectorTexts(cbYear->currentText(), cbMonth->currentText());
    request.branchIndex = cbKubun->itemIndex();
    request.wholeCompany = m_wholeCompany;
    request.previousYear = m_previousYear;
    return StatementRun::run(m_account.get(), m_statement, request);
}

void StatementWindow::DBGrid1DblClick(int row) {
    if (!m_model->hasTable() || row < 0 || row >= m_model->rowCount())
        return;
    const StatementTable& shown = m_model->table();
    const ComparativeLine& line = m_model->line(row);
    // The grid's own period and branch, not the selectors', which may have
    // changed since the Run.
    StatementRequest request;
    request.period = line.inCurrent ? shown.period : *shown.previousPeriod;
    request.branchIndex = shown.branchIndex;
    request.wholeCompany = shown.wholeCompany;
    std::optional<LineDetail> detail;
    try {
        const WaitCursor wait;
        detail =
            StatementRun::runDetails(m_account.get(), m_statement, request, {line.code}).front();
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    m_dialogs->lineDetail(this, *detail);
}

void StatementWindow::Query_Search() {
    // Query1 is closed first: after a failure the grid stays empty, and
    // Print and Excel find no Run.
    m_model->clear();
    m_model->setTable(runStatement());
}

StatementTable StatementWindow::Query_Search_Print() {
    return runStatement();
}

void StatementWindow::BitBtn1Click() {
    // One statement run does the preparation, the query and the reset in
    // one transaction; a failure leaves the database as it was.
    try {
        const WaitCursor wait;
        Query_Search();
        m_runState = hasRun;
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

void StatementWindow::PrintBtnClick() {
    std::optional<StatementTable> printed;
    try {
        const WaitCursor wait;
        printed = Query_Search_Print();
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    // The checks, in their order: Query1 is open (a Run succeeded), the
    // print query is open (it is, having not failed), the print query has
    // rows, Query1 has rows. Any of them failing ends the command silently.
    if (!m_model->hasTable() || printed->rows.empty() || m_model->table().rows.empty())
        return;
    if (m_runState != hasRun) {
        m_dialogs->warning(this, runFirst);
        PrintBtn->setFocus();
        m_runState = noRun;
        return;
    }
    m_dialogs->preview(this, *printed);
    m_runState = noRun;
}

void StatementWindow::CancelBtnClick() {
    // The Excel button saves the rows of the last Run, exactly as the grid
    // shows them.
    if (!m_model->hasTable()) {
        m_dialogs->warning(this, runFirst);
        return;
    }
    const StatementTable& table = m_model->table();
    const QString path = m_dialogs->workbookPath(
        this, QDir(m_workbookFolder).filePath(XlsxWriter::suggestedFileName(table)));
    if (path.isEmpty())
        return;
    try {
        const WaitCursor wait;
        OutputFile::write(path, StatementWriter::write(OutputFormat::Xlsx, table));
        m_workbookFolder = QFileInfo(path).absolutePath();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

void StatementWindow::showFailure(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (error && error->kind() == Error::Kind::Database)
        m_account.dropIfBroken();
    m_dialogs->error(this, error ? error->message() : QString::fromLocal8Bit(failure.what()));
}

SelectorBox* StatementWindow::selectorOf(QObject* watched) const {
    for (SelectorBox* box : {cbYear, cbMonth, cbKubun})
        if (watched == box || watched == box->view())
            return box;
    return nullptr;
}

bool StatementWindow::eventFilter(QObject* watched, QEvent* event) {
    SelectorBox* box = selectorOf(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    const bool onList = watched != box;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The window becoming active again, or the focus going into the
        // box's own list and back, is no entering or leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* focus = QApplication::focusWidget();
        if (onList || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
            (focus && focus->window() == box->view()->window()))
            break;
        if (event->type() == QEvent::FocusIn)
            selectorEnter(box);
        else
            selectorExit(box);
        break;
    }
    case QEvent::ShortcutOverride: {
        // The list takes its highlighted item on Enter before the key is
        // pressed; asking for Enter as a key press leaves it to the filter.
        auto* key = static_cast<QKeyEvent*>(event);
        if (onList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (onList)
            return popupKeyPress(box, key);
        // Tab and Backtab move between the controls before any character
        // reaches a box; keys that make no character (arrows) never do.
        if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            break;
        return cbYearKeyPress(box, key);
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void StatementWindow::selectorEnter(SelectorBox* box) {
    if (box->isEntered())
        return; // back from its own list
    box->setEntered(true);
    // The list drops down once the focus has settled, so that a click on
    // the box's arrow does not open and close it again.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus() && !box->view()->isVisible())
            box->dropDown();
    });
}

void StatementWindow::selectorExit(SelectorBox* box) {
    // Closing the window takes the focus away too; that is no leaving.
    if (m_closing || !box->isEntered())
        return;
    box->setEntered(false);
    box->hidePopup();
    if (box->itemIndex() == -1 || box->hint() == QLatin1String("-1")) {
        m_dialogs->warning(this, wrongSelection);
        // Back to the box, whose list drops down again.
        box->setFocus(Qt::OtherFocusReason);
    }
}

bool StatementWindow::cbYearKeyPress(SelectorBox* box, const QKeyEvent* key) {
    const char16_t code = key->text().at(0).unicode();
    bool consumed = false;
    if (!SelectorBox::acceptsCharacter(code)) {
        box->hidePopup();
        m_dialogs->message(this, wrongInput);
        consumed = true;
    } else if (code == 13) {
        moveFocusOn(box, true);
        consumed = true;
    }
    setWindowTitle(captionNow());
    return consumed;
}

bool StatementWindow::popupKeyPress(SelectorBox* box, QKeyEvent* key) {
    // While the list is down, the keys go to it; what the box would do with
    // them on Windows is done here: Enter and Tab take the item the arrows
    // moved to and move on, characters pass the key filter, and the others
    // (arrows, page keys) move the highlight. A highlight the keys did not
    // move takes nothing, so that a wrong or shortened text stays for the
    // exit check to refuse.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool enter = !key->text().isEmpty() && key->text().at(0) == u'\r';
    if (tab || enter) {
        const QModelIndex highlighted = box->view()->currentIndex();
        if (box->highlightMoved() && highlighted.isValid())
            box->setCurrentIndex(highlighted.row());
        box->hidePopup();
    }
    if (tab) {
        moveFocusOn(box, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (key->text().isEmpty()) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            box->setHighlightMoved();
            break;
        default:
            break;
        }
        return false;
    }
    if (!cbYearKeyPress(box, key) && box->lineEdit()) {
        // An accepted editing key (Backspace) edits the box's text.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(box->lineEdit(), &copy);
    }
    return true;
}

void StatementWindow::moveFocusOn(SelectorBox* from, bool forward) {
    // The next control of the tab order that takes the focus by Tab,
    // counted from the box that got the key.
    QWidget* next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from &&
             !(next->window() == this && !next->focusProxy() && next->isVisibleTo(this) &&
               next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)));
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
