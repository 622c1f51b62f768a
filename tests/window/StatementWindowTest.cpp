// The statement window of the three programs on a small database, driven
// through its controls as a user would: the layout, the selectors' key
// filter, Enter and exit check, Run, Print, the Excel button and closing.
#include "StatementWindow.h"
#include "AccountAttributeHolder.h"
#include "BalanceSheet.h"
#include "CsvWriter.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "LineDetailDialog.h"
#include "LineDetailModel.h"
#include "ManufacturingCostStatement.h"
#include "RecordingDialogs.h"
#include "Schema.h"
#include "ScreenshotFolder.h"
#include "SelectorBox.h"
#include "StatementRun.h"
#include "StatementSheet.h"
#include "StatementTableModel.h"
#include "TrialBalance.h"
#include "WindowPlacement.h"
#include "XlsxContent.h"
#include "XlsxWriter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The grid's columns as the sheet lays them out: the line code (hidden),
// the name, this year's two amounts and, in the comparative view, last
// year's.
enum GridColumn {
    CodeColumn,
    NameColumn,
    SubtotalColumn,
    TotalColumn,
    PreviousSubtotalColumn,
    PreviousTotalColumn,
};
constexpr int ColumnCount = 4;

const QDate today(2026, 3, 15);
const QString wrongSelection = QStringLiteral("잘못 선택 하였읍니다.....");
const QString wrongInput = QStringLiteral("잘못 입력하셨습니다");
const QString runFirst = QStringLiteral("실행 번튼을 먼저 실행 하세요.....");

// What each program is tested with: one account and a journal line that
// shows in its statement as a known line.
struct ProgramCase {
    const StatementDescriptor& (*statement)();
    QStringList tabOrder; // the controls Tab visits, from the first
    FixtureAccount account;
    bool debit;
    QString line; // the statement line that shows the amount
    int column;
};

const ProgramCase& programCase(const QString& program) {
    static const QStringList incomeOrder{"PrintBtn", "CloseBtn", "CancelBtn", "cbYear",
                                         "cbMonth",  "cbKubun",  "BitBtn1",   "DBGrid1"};
    static const QStringList otherOrder{"PrintBtn", "CloseBtn", "CancelBtn", "cbYear",
                                        "cbMonth",  "BitBtn1",  "cbKubun",   "DBGrid1"};
    static const std::map<QString, ProgramCase> cases{
        {QStringLiteral("incstmt"),
         {incomeStatement, incomeOrder, {"40201001000", "상품매출"}, false, "40201001000", 2}},
        {QStringLiteral("balstmt"),
         {balanceSheet, otherOrder, {"10101001000", "현금"}, true, "10101001000", 3}},
        {QStringLiteral("mfgstmt"),
         {manufacturingCostStatement,
          otherOrder,
          {"40401001000", "원재료비"},
          true,
          "40401000000",
          3}},
        // The trial balance's debit balance stands left of the name.
        {QStringLiteral("trialbal"),
         {trialBalance, otherOrder, {"10101001000", "현금"}, true, "10101001000", 1}},
    };
    return cases.at(program);
}

void programRows() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("backend");
    for (const char* program : {"incstmt", "balstmt", "mfgstmt", "trialbal"})
        QTest::newRow(program) << program << QStringLiteral("sqlite");
}

// The three statements alone, for a test of their two columns per year.
void twoAmountProgramRows() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("backend");
    for (const char* program : {"incstmt", "balstmt", "mfgstmt"})
        QTest::newRow(program) << program << QStringLiteral("sqlite");
}

void programAndBackendRows() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("backend");
    for (const char* program : {"incstmt", "balstmt", "mfgstmt", "trialbal"})
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(program, backend)))
                << program << backend;
}

// A database with branches, the program's account and one journal line,
// and the program's window on it with recorded dialogs.
class WindowFixture {
public:
    explicit WindowFixture(const QString& name, const QString& backend = "sqlite")
        : program(programCase(name)), db(backend) {}

    void seed(bool withBranches = true) {
        if (withBranches)
            db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산")});
        db.addAccount(program.account);
        FixtureEntry entry;
        entry.code = program.account.code;
        entry.cr = program.debit ? 1234567 : 0;
        entry.dr = program.debit ? 0 : 1234567;
        db.addEntry(entry);
    }

    // The program's account posted in last year's same months too, half
    // this year's amount.
    void seedLastYear() {
        FixtureEntry entry;
        entry.code = program.account.code;
        entry.cr = program.debit ? 617283 : 0;
        entry.dr = program.debit ? 0 : 617283;
        entry.year = QStringLiteral("2025");
        entry.month = QStringLiteral("02");
        db.addEntry(entry);
    }

    QAction* action(const QString& name) const {
        for (QAction* a : part<QTableView>("DBGrid1")->actions())
            if (a->objectName() == name)
                return a;
        return nullptr;
    }

    // The grid's row of the line `code`, or -1.
    int rowOf(const QString& code) const {
        for (int row = 0; row < grid().rowCount(); ++row)
            if (shown().lines.at(std::size_t(row)).code == code)
                return row;
        return -1;
    }

    StatementWindow& open(StatementWindowStart start = {},
                          std::unique_ptr<RecordingDialogs> recorder = nullptr) {
        start.databaseUrl = db.url();
        start.today = today;
        if (!recorder)
            recorder = std::make_unique<RecordingDialogs>();
        dialogs = recorder.get();
        window = std::make_unique<StatementWindow>(program.statement(), start, std::move(recorder));
        return *window;
    }

    // Shown and active, so that the focus moves as on a desk.
    bool show() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <class Part> Part* part(const QString& name) const {
        return window->findChild<Part*>(name);
    }
    SelectorBox* box(const QString& name) const { return part<SelectorBox>(name); }
    QPushButton* button(const QString& name) const { return part<QPushButton>(name); }
    // The statement of the last Run, which the grid shows.
    const StatementTable& shown() const { return *window->shownTable(); }
    const StatementTableModel& grid() const {
        return *qobject_cast<StatementTableModel*>(part<QTableView>("DBGrid1")->model());
    }

    // The control that has the focus; a selector's dropped list counts as
    // the selector.
    QString focused() const {
        QWidget* focus = QApplication::focusWidget();
        for (SelectorBox* b : window->findChildren<SelectorBox*>())
            if (focus == b || focus == b->view())
                return b->objectName();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }

    // Gives `name` the focus as Tab would and lets its list drop down.
    void enter(const QString& name) {
        part<QWidget>(name)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // A key where a user's key goes: to the dropped list when it is down.
    void key(SelectorBox* target, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* receiver =
            target->view()->isVisible() ? static_cast<QWidget*>(target->view()) : target;
        QTest::sendKeyEvent(QTest::Press, receiver, key, text, modifiers);
        QTest::sendKeyEvent(QTest::Release, receiver, key, text, modifiers);
    }

    const ProgramCase& program;
    FixtureDatabase db;
    RecordingDialogs* dialogs = nullptr;
    std::unique_ptr<StatementWindow> window;
};

// Recorded dialogs whose warning is a real modal message box, answered
// with its OK button once it has taken the activation from the window, as a
// user would: the focus then comes back to the window by the way it does on
// a desk, which a warning that answers at once never shows.
class ModalWarningDialogs : public RecordingDialogs {
public:
    int answered = 0;

    void warning(QWidget* parent, const QString& message) override {
        RecordingDialogs::warning(parent, message);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), message, QMessageBox::Ok,
                        parent);
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, &box, [&box] {
            if (QApplication::activeWindow() == &box)
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        user.start();
        box.exec();
        ++answered;
        // A window manager gives the activation back to the window a little
        // later; where there is none (the offscreen platform), the test does.
        QTimer::singleShot(0, parent, [window = parent->window()] {
            if (!window->isActiveWindow())
                window->activateWindow();
        });
    }
};

// SQLite's write lock held by a connection in a thread of its own until
// released, so that the window's thread stays free to cancel, close and
// reset while the window's worker waits for it.
class SqliteLockHolder {
public:
    explicit SqliteLockHolder(const QString& url)
        : m_thread([this, url] {
              Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"));
              const bool held = connection.applySessionSetting(QStringLiteral("BEGIN EXCLUSIVE"));
              std::unique_lock lock(m_mutex);
              m_held = held;
              m_ready = true;
              m_changed.notify_all();
              m_changed.wait(lock, [this] { return m_release; });
              connection.applySessionSetting(QStringLiteral("ROLLBACK"));
          }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready; });
    }
    ~SqliteLockHolder() {
        release();
        m_thread.join();
    }
    bool held() {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }
    void release() {
        const std::lock_guard lock(m_mutex);
        m_release = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ready = false;
    bool m_held = false;
    bool m_release = false;
    std::thread m_thread;
};

// The demo company of the README's screenshots: the one ./run creates
// (acctdb demo's defaults), made as on `screenshotDay` so that the pictures
// are the same on every machine, once per test program; its URL.
const QDate screenshotDay(2026, 3, 20);
QString screenshotCompany() {
    static QTemporaryDir dir;
    static const QString url = [] {
        const QString made = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("demo.db"));
        Connection connection(DatabaseUrl::parse(made), QStringLiteral("test"),
                              Connection::Mode::MayCreate);
        Schema::create(connection);
        DemoOptions options;
        options.today = screenshotDay;
        DemoCompany(options).write(connection);
        return made;
    }();
    return url;
}

// A key as the user's keyboard gives it: on a real X display through the X
// server (xdotool's keyboard), so that the keypad's Enter arrives as X
// delivers it; elsewhere to the control that has the focus (a selector's
// dropped list when it is down). `keypad`: the keypad's Enter, else Return.
void pressEnter(bool keypad) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("key"), keypad ? QStringLiteral("KP_Enter")
                                                                  : QStringLiteral("Return")}),
                 0);
        return;
    }
    QWidget* receiver = QApplication::focusWidget();
    if (auto* box = qobject_cast<SelectorBox*>(receiver); box && box->view()->isVisible())
        receiver = box->view();
    QTest::keyClick(receiver, keypad ? Qt::Key_Enter : Qt::Key_Return,
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// Whether `control` draws its focus frame: it has the focus, and the style
// is told that the focus came by the keyboard.
bool showsFocusFrame(QWidget* control) {
    QStyleOption option;
    option.initFrom(control);
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

} // namespace

class StatementWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutOfEachProgram_data() { programRows(); }
    void layoutOfEachProgram() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        const StatementDescriptor& d = f.program.statement();
        QCOMPARE(w.windowTitle(), d.window.title);
        QCOMPARE(w.objectName(), QStringLiteral("fm%1_Form").arg(d.formPrefix));
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.size(), QSize(d.window.grid.width, d.window.grid.top + d.window.grid.height));
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(w.pos(), screen->geometry().topLeft() +
                              WindowPlacement::centred(screen->geometry().size(),
                                                       {d.window.width, d.window.height}));
        QCOMPARE(f.part<QWidget>("Panel7")->geometry(), QRect(d.window.panel7Left, 6, 257, 39));
        QCOMPARE(f.part<QWidget>("DBGrid1")->geometry(),
                 QRect(0, d.window.grid.top, d.window.grid.width, d.window.grid.height));

        // Captions, accelerators, colours and fonts.
        const QColor green(0, 128, 0);
        const std::vector<std::tuple<QString, QString, QColor, int>> parts{
            {"Label1", "기준년도", green, 13},
            {"Label2", "기준월", green, 13},
            {"Label3", "본지점구분", green, 13},
            {"PrintBtn", "P 출력", green, 15},
            {"CloseBtn", "&X 종료", green, 15},
            {"CancelBtn", "&E엑셀", green, 15},
            {"BitBtn1", "&R실행", QColor(128, 0, 0), 13},
        };
        for (const auto& [name, caption, colour, pixels] : parts) {
            const QWidget* part = f.part<QWidget>(name);
            QVERIFY2(part, qPrintable(name));
            const QString text = qobject_cast<const QLabel*>(part)
                                     ? qobject_cast<const QLabel*>(part)->text()
                                     : qobject_cast<const QPushButton*>(part)->text();
            QCOMPARE(text, caption);
            QCOMPARE(part->palette().color(part->foregroundRole()), colour);
            QCOMPARE(part->font().pixelSize(), pixels);
            QVERIFY2(part->font().bold(), qPrintable(name));
        }
        QCOMPARE(f.button("PrintBtn")->parentWidget()->objectName(), QStringLiteral("Panel7"));
        QCOMPARE(w.font().pixelSize(), 13);

        // The grid keeps its height at the bottom edge and spans the width.
        QVERIFY(f.show());
        w.resize(w.width() + 100, w.height() + 50);
        QCOMPARE(f.part<QWidget>("DBGrid1")->geometry(),
                 QRect(0, d.window.grid.top + 50, d.window.grid.width + 100, d.window.grid.height));
    }

    // The creation handler: today's year and month, the years from 2000
    // through next year, the branch list with its first item, flag "NN".
    void creationFillsTheSelectors() {
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        StatementWindow& w = f.open();
        QCOMPARE(f.box("cbYear")->count(), 2027 - 2000 + 1);
        QCOMPARE(f.box("cbYear")->itemText(0), QStringLiteral("2000"));
        QCOMPARE(f.box("cbYear")->itemText(27), QStringLiteral("2027"));
        QCOMPARE(f.box("cbMonth")->itemText(11), QStringLiteral("12"));
        QCOMPARE(f.box("cbYear")->currentText(), QStringLiteral("2026"));
        QCOMPARE(f.box("cbMonth")->currentText(), QStringLiteral("03"));
        QCOMPARE(f.box("cbYear")->itemIndex(), 26);
        QCOMPARE(f.box("cbKubun")->count(), 2);
        QCOMPARE(f.box("cbKubun")->currentText(), QStringLiteral("본사/서울"));
        QCOMPARE(f.box("cbYear")->hint(), QString());
        QCOMPARE(w.runState(), QStringLiteral("NN"));
        QVERIFY(f.dialogs->calls.empty());

        // --branch names the branch selected at first; one not in the list
        // is shown as an error and leaves the first.
        for (const auto& [index, shown, errors] :
             {std::tuple{1, "부산지점/부산", 0}, std::tuple{5, "본사/서울", 1}}) {
            WindowFixture named(QStringLiteral("incstmt"));
            named.seed();
            StatementWindowStart start;
            start.branchIndex = index;
            named.open(start);
            QCOMPARE(named.box("cbKubun")->currentText(), QString::fromUtf8(shown));
            QCOMPARE(int(named.dialogs->calls.size()), errors);
            QCOMPARE(named.window->runState(), QStringLiteral("NN"));
        }

        // Without the database the window still opens, with the error shown,
        // no branches and the flag unset.
        WindowFixture broken(QStringLiteral("incstmt"));
        Schema::drop(broken.db.connection());
        StatementWindow& b = broken.open();
        QCOMPARE(broken.dialogs->log().size(), 1);
        QCOMPARE(broken.dialogs->calls.at(0).kind, QStringLiteral("error"));
        QVERIFY2(broken.dialogs->calls.at(0).text.contains(QStringLiteral("Kubun_Table"),
                                                           Qt::CaseInsensitive),
                 qPrintable(broken.dialogs->log().join(u'\n')));
        QCOMPARE(broken.box("cbKubun")->count(), 0);
        QCOMPARE(b.runState(), QString());
    }

    // The selectors show whole items: the year list as wide as its years
    // (2005, 2015 and 2025 must not all read "2…5"), the branch box as wide
    // as its longest branch, with the Run button beside it and clear of the
    // button panel.
    void selectorsShowWholeItems_data() { programRows(); }
    void selectorsShowWholeItems() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산"),
                          QStringLiteral("대구지점/대구"), QStringLiteral("광주지점/광주")});
        f.open();
        QVERIFY(f.show());
        SelectorBox* year = f.box("cbYear");
        f.enter(QStringLiteral("cbYear"));
        QTRY_VERIFY(year->view()->isVisible());
        const QFontMetrics listFont = year->view()->fontMetrics();
        for (const QString text : {"2005", "2015", "2025"})
            QVERIFY2(year->view()->viewport()->width() >= listFont.horizontalAdvance(text) + 8,
                     qPrintable(QStringLiteral("list %1 px for %2 px")
                                    .arg(year->view()->viewport()->width())
                                    .arg(listFont.horizontalAdvance(text))));
        year->hidePopup();

        SelectorBox* branch = f.box("cbKubun");
        QLineEdit* field = branch->lineEdit();
        for (int i = 0; i < branch->count(); ++i) {
            branch->setCurrentIndex(i);
            QVERIFY2(field->fontMetrics().horizontalAdvance(branch->itemText(i)) + 4 <=
                         field->width(),
                     qPrintable(branch->itemText(i)));
        }
        const QRect run = f.button("BitBtn1")->geometry();
        QVERIFY(run.left() > branch->geometry().right());
        QVERIFY(run.right() < f.part<QWidget>("Panel7")->geometry().left());
    }

    // The key filter of the three selectors, for a key typed into the box and
    // into its dropped list.
    void keyFilter_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("yearAfter");
        const int ctrl = Qt::ControlModifier;
        struct Key {
            const char* name;
            int key;
            QString text;
            int modifiers;
            bool accepted;
            const char* yearAfter;
        };
        // clang-format off
        const Key keys[] = {
            {"backspace 8",    Qt::Key_Backspace, QStringLiteral("\x08"), 0,    true,  "shorter"},
            {"ctrl+y 25",      Qt::Key_Y,         QStringLiteral("\x19"), ctrl, true,  "2026"},
            {"ctrl+z 26",      Qt::Key_Z,         QStringLiteral("\x1a"), ctrl, true,  "2026"},
            {"ctrl+\\ 28",     Qt::Key_Backslash, QStringLiteral("\x1c"), ctrl, true,  "2026"},
            {"letter a",       Qt::Key_A,         QStringLiteral("a"),    0,    false, "2026"},
            {"hangul",         0,                 QStringLiteral("가"),   0,    false, "2026"},
            {"digit 7",        Qt::Key_7,         QStringLiteral("7"),    0,    false, "2026"},
            {"escape 27",      Qt::Key_Escape,    QStringLiteral("\x1b"), 0,    false, "2026"},
            {"ctrl+c 3",       Qt::Key_C,         QStringLiteral("\x03"), ctrl, false, "2026"},
            {"ctrl+v 22",      Qt::Key_V,         QStringLiteral("\x16"), ctrl, false, "2026"},
            {"ctrl+x 24",      Qt::Key_X,         QStringLiteral("\x18"), ctrl, false, "2026"},
        };
        // clang-format on
        for (bool list : {false, true})
            for (const Key& k : keys)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 in the %2")
                                   .arg(QLatin1String(k.name),
                                        list ? QStringLiteral("list") : QStringLiteral("box"))))
                    << list << k.key << k.text << k.modifiers << k.accepted
                    << QString::fromLatin1(k.yearAfter);
    }
    void keyFilter() {
        QFETCH(bool, list);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, accepted);
        QFETCH(QString, yearAfter);
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        StatementWindow& w = f.open();
        QVERIFY(f.show());
        f.enter(QStringLiteral("cbYear"));
        SelectorBox* year = f.box(QStringLiteral("cbYear"));
        QCOMPARE(year->view()->isVisible(), true); // the list dropped down
        if (!list)
            year->hidePopup();
        w.setWindowTitle(QStringLiteral("changed"));
        f.key(year, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.dialogs->log(),
                 accepted ? QStringList() : QStringList{QStringLiteral("message: ") + wrongInput});
        if (yearAfter == QLatin1String("shorter"))
            QVERIFY2(year->currentText().size() < 4 &&
                         QStringLiteral("2026").startsWith(year->currentText()),
                     qPrintable(year->currentText()));
        else
            QCOMPARE(year->currentText(), yearAfter);
        QCOMPARE(f.focused(), QStringLiteral("cbYear"));
        QCOMPARE(w.windowTitle(), f.program.statement().window.title);
    }

    // Enter moves along each program's tab order and restores the caption.
    void enterMovesAlongTheTabOrder_data() { programRows(); }
    void enterMovesAlongTheTabOrder() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        QVERIFY(f.show());
        QCOMPARE(f.focused(), QStringLiteral("PrintBtn"));

        // The order Tab follows, counting only what takes the focus.
        QStringList order;
        for (QWidget* next = f.button("PrintBtn"); order.size() < 8;
             next = next->nextInFocusChain())
            if (next->window() == &w && !next->focusProxy() && (next->focusPolicy() & Qt::TabFocus))
                order << next->objectName();
        QCOMPARE(order, f.program.tabOrder);

        const QStringList& tabs = f.program.tabOrder;
        for (const QString selector : {"cbYear", "cbMonth", "cbKubun"}) {
            f.enter(selector);
            w.setWindowTitle(QStringLiteral("changed"));
            f.key(f.box(selector), Qt::Key_Return, QStringLiteral("\r"));
            QCOMPARE(f.focused(), tabs.at(tabs.indexOf(selector) + 1));
            QCOMPARE(w.windowTitle(), f.program.statement().window.title);
        }
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
    }

    // Enter and the keypad's Enter press the focused button: Enter from the
    // year box reaches 실행 with its focus frame shown, and runs it; on 출력
    // it previews, on 엑셀 it asks where to save, on 종료 it closes.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("keypad");
        for (const char* program : {"incstmt", "balstmt", "mfgstmt"})
            for (const bool keypad : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    program, keypad ? QStringLiteral("keypad Enter") : QStringLiteral("Return"))))
                    << QString::fromLatin1(program) << keypad;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, program);
        QFETCH(bool, keypad);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        QVERIFY(f.show());

        // From the year box along the tab order to 실행, which stops there.
        f.enter(QStringLiteral("cbYear"));
        const QStringList& tabs = f.program.tabOrder;
        for (qsizetype at = tabs.indexOf(QStringLiteral("cbYear"));
             tabs.at(at) != QLatin1String("BitBtn1"); ++at) {
            QTRY_COMPARE(f.focused(), tabs.at(at));
            pressEnter(keypad);
        }
        QTRY_COMPARE(f.focused(), QStringLiteral("BitBtn1"));
        QVERIFY(showsFocusFrame(f.button("BitBtn1")));
        QCOMPARE(w.runState(), QStringLiteral("NN"));
        pressEnter(keypad);
        QTRY_COMPARE(w.runState(), QStringLiteral("YY"));
        QCOMPARE(f.focused(), QStringLiteral("BitBtn1"));
        QVERIFY(f.window->shownTable());
        QVERIFY(f.grid().rowCount() > 0);

        f.button("PrintBtn")->setFocus(Qt::TabFocusReason);
        pressEnter(keypad);
        QTRY_COMPARE(f.dialogs->previews.size(), size_t(1));
        QCOMPARE(w.runState(), QStringLiteral("NN"));

        f.button("CancelBtn")->setFocus(Qt::TabFocusReason);
        pressEnter(keypad);
        QTRY_COMPARE(f.dialogs->calls.size(), size_t(2));
        QCOMPARE(f.dialogs->calls.back().kind, QStringLiteral("workbook"));

        f.button("CloseBtn")->setFocus(Qt::TabFocusReason);
        pressEnter(keypad);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY2(f.dialogs->calls.size() == 2, qPrintable(f.dialogs->log().join(u'\n')));
    }

    // A selector is left only with a listed item chosen; the warning brings
    // the focus back and the list drops down again.
    void exitCheck_data() {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("yearText");
        QTest::addColumn<bool>("branches");
        QTest::addColumn<bool>("backspace");
        QTest::addColumn<bool>("enter"); // leaving by Enter, else by Tab
        QTest::addColumn<bool>("refused");
        // clang-format off
        QTest::newRow("listed year")                 << "cbYear"  << "2026" << true  << false << false << false;
        QTest::newRow("year not in the list")        << "cbYear"  << "1999" << true  << false << false << true;
        QTest::newRow("year not in the list, Enter") << "cbYear"  << "1999" << true  << false << true  << true;
        QTest::newRow("year shortened by Backspace") << "cbYear"  << "2026" << true  << true  << false << true;
        QTest::newRow("listed branch")               << "cbKubun" << "2026" << true  << false << false << false;
        QTest::newRow("empty branch list")           << "cbKubun" << "2026" << false << false << false << true;
        // clang-format on
    }
    void exitCheck() {
        QFETCH(QString, selector);
        QFETCH(QString, yearText);
        QFETCH(bool, branches);
        QFETCH(bool, backspace);
        QFETCH(bool, enter);
        QFETCH(bool, refused);
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed(branches);
        StatementWindowStart start;
        start.period = Period::fromSelectorTexts(yearText, QStringLiteral("03"));
        StatementWindow& w = f.open(start);
        QVERIFY(f.show());
        SelectorBox* box = f.box(selector);
        f.enter(selector);
        if (backspace)
            f.key(box, Qt::Key_Backspace, QStringLiteral("\x08"));
        // Twice: a refused box keeps the focus every time.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            if (enter)
                f.key(box, Qt::Key_Return, QStringLiteral("\r"));
            else
                f.key(box, Qt::Key_Tab, QStringLiteral("\t"));
            QCoreApplication::processEvents();
            QCOMPARE(f.dialogs->log(),
                     refused ? QStringList(attempt, QStringLiteral("warning: ") + wrongSelection)
                             : QStringList());
            if (!refused)
                return;
            QCOMPARE(f.focused(), selector);
            // Its list drops down again (an empty list has nothing to show).
            QCOMPARE(box->view()->isVisible(), box->count() > 0);
        }
        if (branches) {
            // A year chosen from the list passes.
            f.key(box, Qt::Key_Down, QString());
            f.key(box, Qt::Key_Return, QStringLiteral("\r"));
            QCOMPARE(f.focused(), QStringLiteral("cbMonth"));
            QCOMPARE(f.dialogs->calls.size(), size_t(2));
            QCOMPARE(box->hint(), QString::number(box->itemIndex()));
        } else {
            // With no branch to choose, the window still closes, silently.
            QVERIFY(w.close());
            QCOMPARE(f.dialogs->calls.size(), size_t(2));
        }
    }

    // A wrong selection never gets past a real warning: each attempt to leave
    // the box, by Tab or by a command that reads it, is refused again after
    // the warning gave the activation back; Run, Print and Excel never run
    // with it. Once a listed item is chosen, Run runs.
    void exitCheckAfterARealWarning_data() {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("branches");
        QTest::addColumn<QString>("leave"); // tab, run, alt+r, print, excel
        // clang-format off
        QTest::newRow("month 12 shortened to 1, Run clicked") << "cbMonth" << true  << "run";
        QTest::newRow("month 12 shortened to 1, Alt+R")       << "cbMonth" << true  << "alt+r";
        QTest::newRow("year of three digits, Tab")            << "cbYear"  << true  << "tab";
        QTest::newRow("year of three digits, Print clicked")  << "cbYear"  << true  << "print";
        QTest::newRow("year of three digits, Excel clicked")  << "cbYear"  << true  << "excel";
        QTest::newRow("empty branch list, Run clicked")       << "cbKubun" << false << "run";
        // clang-format on
    }
    void exitCheckAfterARealWarning() {
        QFETCH(QString, selector);
        QFETCH(bool, branches);
        QFETCH(QString, leave);
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed(branches);
        auto modal = std::make_unique<ModalWarningDialogs>();
        ModalWarningDialogs* dialogs = modal.get();
        StatementWindowStart start;
        start.period = Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("12"));
        StatementWindow& w = f.open(start, std::move(modal));
        QVERIFY(f.show());
        SelectorBox* box = f.box(selector);
        f.enter(selector);
        if (box->count() > 0) {
            // End, then Backspace: "12" becomes "1", "2026" becomes "202".
            f.key(box, Qt::Key_End, QString());
            f.key(box, Qt::Key_Backspace, QStringLiteral("\x08"));
            QCOMPARE(box->currentText().size(), selector == QLatin1String("cbYear") ? 3 : 1);
        }
        // A click elsewhere closes the list first.
        box->hidePopup();
        const QString command = leave == QLatin1String("print")   ? QStringLiteral("PrintBtn")
                                : leave == QLatin1String("excel") ? QStringLiteral("CancelBtn")
                                                                  : QStringLiteral("BitBtn1");
        for (int attempt = 1; attempt <= 3; ++attempt) {
            if (leave == QLatin1String("tab"))
                f.key(box, Qt::Key_Tab, QStringLiteral("\t"));
            else if (leave == QLatin1String("alt+r"))
                QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
            else
                QTest::mouseClick(f.button(command), Qt::LeftButton);
            QTRY_COMPARE(dialogs->answered, attempt);
            QCOMPARE(f.dialogs->log(),
                     QStringList(attempt, QStringLiteral("warning: ") + wrongSelection));
            QCOMPARE(w.runState(), QStringLiteral("NN"));
            QVERIFY(!f.window->shownTable());
            // Back in the box, whose list drops down again.
            QTRY_COMPARE(f.focused(), selector);
            if (box->count() > 0) {
                QTRY_VERIFY(box->view()->isVisible());
                if (attempt < 3)
                    box->hidePopup();
            }
        }
        if (!branches) {
            QVERIFY(w.close());
            QCOMPARE(dialogs->answered, 3);
            return;
        }
        // A listed item chosen from the list passes (the last month, "12",
        // is chosen again), and Run runs with it.
        f.key(box, Qt::Key_Down, QString());
        f.key(box, Qt::Key_Return, QStringLiteral("\r"));
        QVERIFY(box->holdsListedItem());
        QTest::mouseClick(f.button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(f.dialogs->calls.size(), size_t(3));
        QCOMPARE(w.runState(), QStringLiteral("YY"));
        QCOMPARE(f.shown().period(), Period::fromSelectorTexts(f.box("cbYear")->currentText(),
                                                               f.box("cbMonth")->currentText()));
    }

    void runFillsTheGridInCodeOrder_data() { programAndBackendRows(); }
    void runFillsTheGridInCodeOrder() {
        QFETCH(QString, program);
        QFETCH(QString, backend);
        WindowFixture f(program, backend);
        f.seed();
        StatementWindow& w = f.open();
        const QStringList rest = f.db.accountMaster();
        f.button("BitBtn1")->click();
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
        QCOMPARE(w.runState(), QStringLiteral("YY"));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(f.db.accountMaster(), rest);

        const StatementTableModel& grid = f.grid();
        const StatementRows expected = f.db.runStatement(
            f.program.statement(), QStringLiteral("2026"), QStringLiteral("03"), 0);
        QCOMPARE(f.shown().rows(), expected);
        QCOMPARE(f.shown().branchText, QStringLiteral("본사/서울"));
        int lineRow = -1;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QString code = grid.index(r, 0).data().toString();
            if (r > 0)
                QVERIFY2(grid.index(r - 1, 0).data().toString() < code, qPrintable(code));
            if (code == f.program.line)
                lineRow = r;
        }
        QVERIFY2(lineRow >= 0, qPrintable(describeRows(expected)));
        const QModelIndex amount = grid.index(lineRow, f.program.column);
        QCOMPARE(amount.data().toString(), QStringLiteral("1,234,567"));
        QCOMPARE(amount.data(StatementTableModel::RawValueRole).value<Amount>(), Amount(1234567));
        QCOMPARE(amount.data(StatementTableModel::HeadingRole).toBool(),
                 f.program.line.endsWith(QLatin1String("000000")));
    }

    // A run that fails part-way: the error box with the failure's message,
    // the default cursor already back when it shows, nothing left in the
    // account master, the grid empty and the flag as it was.
    void failingRun_data() { programAndBackendRows(); }
    void failingRun() {
        QFETCH(QString, program);
        QFETCH(QString, backend);
        WindowFixture f(program, backend);
        f.seed();
        StatementWindow& w = f.open();
        f.button("BitBtn1")->click();
        QCOMPARE(w.runState(), QStringLiteral("YY"));
        const QStringList rest = f.db.accountMaster();
        // The journal goes away after the preparation run could start.
        f.db.connection().execute(QStringLiteral("DROP TABLE ACCOUNT_JEN_AA"));
        f.button("BitBtn1")->click();
        QCOMPARE(f.dialogs->calls.size(), size_t(1));
        const DialogCall& call = f.dialogs->calls.front();
        QCOMPARE(call.kind, QStringLiteral("error"));
        QVERIFY2(call.text.contains(QStringLiteral("ACCOUNT_JEN_AA"), Qt::CaseInsensitive),
                 qPrintable(call.text));
        QVERIFY(!call.waitCursor);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(f.db.accountMaster(), rest);
        QVERIFY(!f.window->shownTable());
        QCOMPARE(f.grid().rowCount(), 0);
        QCOMPARE(w.runState(), QStringLiteral("YY"));
        // The window keeps running: the Excel button finds no Run now.
        f.button("CancelBtn")->click();
        QCOMPARE(f.dialogs->calls.back().text, runFirst);
    }

    // Print: its checks in order, the preview, and the flag.
    void printChecksAndFlag_data() { programRows(); }
    void printChecksAndFlag() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        QVERIFY(f.show());
        QPushButton* print = f.button("PrintBtn");
        QPushButton* run = f.button("BitBtn1");

        // Before any Run: silently nothing.
        print->click();
        QVERIFY(f.dialogs->calls.empty());
        QCOMPARE(w.runState(), QStringLiteral("NN"));

        // Run, then Print: the preview of the current selections, then "NN".
        run->setFocus();
        run->click();
        print->click();
        QCOMPARE(f.dialogs->log(),
                 QStringList{QStringLiteral("preview: ") + f.program.statement().report.title});
        QCOMPARE(f.dialogs->previews.at(0).rows(), f.shown().rows());
        QCOMPARE(w.runState(), QStringLiteral("NN"));

        // Print again without a Run: the warning, the focus on PrintBtn.
        run->setFocus();
        print->click();
        QCOMPARE(f.dialogs->log().size(), 2);
        QCOMPARE(f.dialogs->log().at(1), QStringLiteral("warning: ") + runFirst);
        QCOMPARE(f.focused(), QStringLiteral("PrintBtn"));
        QCOMPARE(w.runState(), QStringLiteral("NN"));

        // Selections changed after a Run: the report shows the new ones.
        run->click();
        f.box("cbMonth")->setCurrentIndex(1);
        f.box("cbKubun")->setCurrentIndex(1);
        print->click();
        QCOMPARE(f.dialogs->previews.size(), size_t(2));
        QCOMPARE(f.dialogs->previews.at(1).period().month(), QStringLiteral("02"));
        QCOMPARE(f.dialogs->previews.at(1).branchText, QStringLiteral("부산지점/부산"));
        QCOMPARE(w.runState(), QStringLiteral("NN"));
    }

    // A Run that returned no rows: Print ends silently and the flag stays.
    void printAfterARunWithoutRows() {
        static const StatementDescriptor journalLines = [] {
            StatementDescriptor d = incomeStatement();
            d.branchSelects =
                QStringLiteral("SELECT AC_CODE = AC_JENCODE, CR00 = CR_AMT, CR01 = DR_AMT\n"
                               "FROM   ACCOUNT_JEN_AA\n"
                               "WHERE  (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)\n"
                               "       AND KUBUN_BON = :tbKubun_Bon\n");
            return d;
        }();
        FixtureDatabase db(QStringLiteral("sqlite"));
        db.addBranches({QStringLiteral("본사/서울")});
        db.addAccount({QStringLiteral("40201001000"), QStringLiteral("상품매출")});
        FixtureEntry march;
        march.code = QStringLiteral("40201001000");
        march.cr = 5;
        march.month = QStringLiteral("03");
        db.addEntry(march);
        StatementWindowStart start;
        start.databaseUrl = db.url();
        start.today = today;
        auto recorder = std::make_unique<RecordingDialogs>();
        RecordingDialogs* dialogs = recorder.get();
        StatementWindow w(journalLines, start, std::move(recorder));
        auto* run = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        auto* print = w.findChild<QPushButton*>(QStringLiteral("PrintBtn"));
        // March has the line; the same run for January has none.
        run->click();
        print->click();
        QCOMPARE(dialogs->previews.size(), size_t(1));
        w.findChild<QComboBox*>(QStringLiteral("cbMonth"))->setCurrentIndex(0);
        run->click();
        QCOMPARE(w.runState(), QStringLiteral("YY"));
        print->click();
        QCOMPARE(dialogs->log(), QStringList{QStringLiteral("preview: 손익 계산서")});
        QCOMPARE(w.runState(), QStringLiteral("YY"));
    }

    // The Excel button: the warning before a Run; after one, the save dialog
    // with the title, period and branch, and a workbook of the grid's rows.
    void excelButton_data() { programRows(); }
    void excelButton() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        QPushButton* excel = f.button("CancelBtn");
        QCOMPARE(excel->text(), QStringLiteral("&E엑셀"));
        excel->click();
        QCOMPARE(f.dialogs->log(), QStringList{QStringLiteral("warning: ") + runFirst});

        f.button("BitBtn1")->click();
        QTemporaryDir dir;
        f.dialogs->workbookAnswer = dir.filePath(QStringLiteral("statement.xlsx"));
        excel->click();
        QCOMPARE(f.dialogs->calls.size(), size_t(2));
        const StatementTable& table = f.shown();
        QCOMPARE(QFileInfo(f.dialogs->suggestedWorkbook).fileName(),
                 QStringLiteral("%1 2026년 03월 본사-서울.xlsx").arg(table.title()));
        const XlsxContent workbook(f.dialogs->workbookAnswer);
        QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
        QCOMPARE(workbook.cell("B1").value, table.title());
        QStringList codes;
        for (const StatementRow& row : table.rows())
            codes << row.code;
        QCOMPARE(workbook.column("A", 5), codes);
        // The name's column: B, or further right after the amounts that
        // stand before it (the trial balance's debit side).
        const std::vector<SheetColumn> columns = statementSheet(table).columns;
        const auto nameAt = std::find_if(columns.begin(), columns.end(), [](const SheetColumn& c) {
            return c.kind == ColumnKind::Name;
        });
        const QChar nameColumn(u'A' + int(nameAt - columns.begin()));
        for (std::size_t i = 0; i < table.rows().size(); ++i) {
            const XlsxCell name = workbook.cell(QStringLiteral("%1%2").arg(nameColumn).arg(i + 5));
            QCOMPARE(name.value, table.rows()[i].name);
            QCOMPARE(name.style.fill.isEmpty(), !table.rows()[i].isHeading());
        }
        QCOMPARE(w.runState(), QStringLiteral("YY"));

        // Cancelled: no file, no message.
        QFile::remove(f.dialogs->workbookAnswer);
        f.dialogs->workbookAnswer.clear();
        excel->click();
        QCOMPARE(f.dialogs->calls.size(), size_t(3));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("statement.xlsx"))));
    }

    // The company header of the alias file that the window reads, in the
    // print preview and the workbook; --first-fiscal-year over the file's,
    // and a year before it refused in the error box instead of a preview.
    void companyHeaderFromTheAliasFile() {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldAlias = qgetenv("ACCOUNT_DB");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", oldConfig);
            qputenv("ACCOUNT_DB", oldAlias);
        });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qunsetenv("ACCOUNT_DB");
        FixtureDatabase db(QStringLiteral("sqlite"));
        db.addBranches({QStringLiteral("본사/서울")});
        const ProgramCase& income = programCase(QStringLiteral("incstmt"));
        db.addAccount(income.account);
        FixtureEntry entry;
        entry.code = income.account.code;
        entry.dr = 1234567;
        db.addEntry(entry);
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("jaemu"))));
        QFile alias(config.filePath(QStringLiteral("jaemu/aliases.ini")));
        QVERIFY(alias.open(QIODevice::WriteOnly));
        alias.write("[Account]\nurl = " + db.url().toUtf8() +
                    "\n[Company]\nname = 주식회사 재무\nfirst_fiscal_year = 2022\n");
        alias.close();

        for (const std::optional<int> optionYear :
             {std::optional<int>(), std::optional<int>(2027)}) {
            StatementWindowStart start; // no --database: the alias file
            start.today = today;
            if (optionYear)
                start.company = {{}, *optionYear, QStringLiteral("--first-fiscal-year")};
            auto recorder = std::make_unique<RecordingDialogs>();
            RecordingDialogs* dialogs = recorder.get();
            StatementWindow w(incomeStatement(), start, std::move(recorder));
            w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            QVERIFY2(dialogs->calls.empty(), qPrintable(dialogs->log().join(u'\n')));
            w.findChild<QPushButton*>(QStringLiteral("PrintBtn"))->click();
            if (optionYear) {
                QCOMPARE(dialogs->log(), QStringList{QStringLiteral(
                                             "error: --first-fiscal-year: the first fiscal "
                                             "year 2027 is after the statement's year 2026")});
                QVERIFY(dialogs->previews.empty());
                continue;
            }
            QCOMPARE(dialogs->previews.size(), size_t(1));
            const StatementSheet sheet = statementSheet(dialogs->previews.front());
            QCOMPARE(sheet.companyLine, QStringLiteral("회사명 : 주식회사 재무"));
            QCOMPARE(sheet.periodLine,
                     QStringLiteral("제 5 기 2026년 1월 1일부터 2026년 3월 31일까지"));

            QTemporaryDir dir;
            dialogs->workbookAnswer = dir.filePath(QStringLiteral("statement.xlsx"));
            w.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
            const XlsxContent workbook(dialogs->workbookAnswer);
            QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
            QCOMPARE(workbook.cell("B2").value, sheet.periodLine);
            QCOMPARE(workbook.cell("B3").value, sheet.companyLine);
            QCOMPARE(workbook.cell("B4").value, QStringLiteral("구 분 : 본사/서울"));
        }
    }

    // The save dialogs start where a file can be written: in a home without
    // a Documents folder, the home; then the folder of the last file saved,
    // by the Excel button or the journal list.
    void savesStartWhereAFileCanBeWritten() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        f.open();
        f.dialogs->acceptSuggestions = true;
        f.button("BitBtn1")->click();
        f.button("CancelBtn")->click();
        QCOMPARE(QFileInfo(f.dialogs->suggestedWorkbook).absolutePath(), home.path());
        QVERIFY2(XlsxContent(f.dialogs->suggestedWorkbook).error().isEmpty(),
                 qPrintable(f.dialogs->log().join(u'\n')));

        // A Documents folder made since does not move it: the last folder wins.
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        f.window->DBGrid1DblClick(f.rowOf(f.program.line));
        QCOMPARE(f.dialogs->details.size(), size_t(1));
        LineDetailDialog list(f.dialogs->details.back(), *f.dialogs);
        list.saveCsv();
        QCOMPARE(QFileInfo(f.dialogs->suggestedExport).absolutePath(), home.path());
        QVERIFY(QFileInfo::exists(f.dialogs->suggestedExport));

        // Saved elsewhere, the next one starts there.
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("sub")));
        f.dialogs->acceptSuggestions = false;
        f.dialogs->exportAnswer = home.filePath(QStringLiteral("sub/lines.xlsx"));
        list.saveWorkbook();
        QVERIFY(QFileInfo::exists(f.dialogs->exportAnswer));
        f.dialogs->acceptSuggestions = true;
        f.button("CancelBtn")->click();
        QCOMPARE(QFileInfo(f.dialogs->suggestedWorkbook).absolutePath(),
                 home.filePath(QStringLiteral("sub")));
        QCOMPARE(f.dialogs->log().filter(QStringLiteral("error")), QStringList());

        // A fresh window in that home starts in its Documents.
        WindowFixture fresh(QStringLiteral("incstmt"));
        fresh.seed();
        fresh.open();
        fresh.dialogs->acceptSuggestions = true;
        fresh.button("BitBtn1")->click();
        fresh.button("CancelBtn")->click();
        QCOMPARE(QFileInfo(fresh.dialogs->suggestedWorkbook).absolutePath(),
                 home.filePath(QStringLiteral("Documents")));
    }

    // Ctrl+C in the grid copies the whole statement when nothing is selected,
    // else the selected cells, tab-separated with the amounts as shown; no
    // amount column is narrower than its amounts, in the comparative view's
    // narrower columns too.
    void gridCopiesAndShowsWholeAmounts() {
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        FixtureEntry large;
        large.code = f.program.account.code;
        large.dr = QStringLiteral("123456840852345");
        f.db.addEntry(large);
        large.year = QStringLiteral("2025");
        f.db.addEntry(large);
        StatementWindowStart start;
        start.previousYear = true;
        f.open(start);
        QVERIFY(f.show());
        f.button("BitBtn1")->click();
        auto* grid = f.part<QTableView>("DBGrid1");
        const QAbstractItemModel* model = grid->model();
        const int row = f.rowOf(f.program.line);
        QVERIFY(row >= 0);
        const QList<int> amounts{int(SubtotalColumn), int(TotalColumn), int(PreviousSubtotalColumn),
                                 int(PreviousTotalColumn)};
        int longAmounts = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            for (const int c : amounts) {
                const QModelIndex cell = model->index(r, c);
                const QString text = cell.data().toString();
                longAmounts += text.size() >= 19 ? 1 : 0; // "123,456,842,086,912"
                const QFontMetrics metrics(cell.data(Qt::FontRole).value<QFont>());
                QVERIFY2(
                    grid->columnWidth(c) > metrics.horizontalAdvance(text),
                    qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(grid->columnWidth(c))));
            }
        QVERIFY(longAmounts >= 2); // this year's and last year's
        QStringList shown{model->index(row, NameColumn).data().toString()};
        for (const int c : amounts)
            shown << model->index(row, c).data().toString();

        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines =
            QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), model->rowCount() + 1); // the titles, then every line
        QCOMPARE(lines.at(0).count(u'\t'), 4);
        QCOMPARE(lines.at(row + 1), shown.join(u'\t'));

        grid->selectionModel()->select(
            QItemSelection(model->index(row, NameColumn), model->index(row, TotalColumn)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown.mid(0, 3).join(u'\t') + u'\n');
    }

    // The grid's context menu: the previous year beside this one and the
    // whole company, each shown at once after a Run; Print and Excel follow
    // what the grid shows; switched off, the grid is as before.
    void gridViewsFromTheContextMenu_data() { twoAmountProgramRows(); }
    void gridViewsFromTheContextMenu() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        f.seedLastYear();
        StatementWindow& w = f.open();
        const StatementDescriptor& d = f.program.statement();
        auto* grid = f.part<QTableView>("DBGrid1");
        QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* compare = f.action(QStringLiteral("previousYearAction"));
        QAction* whole = f.action(QStringLiteral("wholeCompanyAction"));
        QVERIFY(compare && whole && f.action(QStringLiteral("detailAction")));

        // Before a Run the view only waits for it.
        compare->trigger();
        QVERIFY(w.previousYear());
        QVERIFY(!f.window->shownTable());
        QCOMPARE(w.windowTitle(), d.window.title + QStringLiteral(" - 전기 대비"));
        f.button("BitBtn1")->click();
        QVERIFY((f.shown().periodCount() == 2));
        QCOMPARE(f.grid().columnCount(), 6);
        QCOMPARE(f.grid().headerData(PreviousTotalColumn, Qt::Horizontal).toString(),
                 previousYearLabel(d.totalLabel));
        // Both years fit the grid's width, the amount columns alike.
        int widths = grid->verticalHeader()->width();
        for (int c = NameColumn; c < f.grid().columnCount(); ++c)
            widths += grid->columnWidth(c);
        QVERIFY2(widths <= grid->width(), qPrintable(QString::number(widths)));
        QCOMPARE(grid->columnWidth(PreviousTotalColumn), grid->columnWidth(SubtotalColumn));
        QVERIFY(grid->columnWidth(NameColumn) >= 200);
        const StatementLine& line = f.shown().lines.at(std::size_t(f.rowOf(f.program.line)));
        QVERIFY(line.inPeriod(0) && line.inPeriod(1));
        const auto shownAmount = [&f](const LineAmounts& amounts) {
            return f.program.column == 2 ? amounts.subtotal : amounts.total;
        };
        const OptionalAmount thisYear = shownAmount(*line.amounts[0]);
        const OptionalAmount lastYear = shownAmount(*line.amounts[1]);
        QCOMPARE(thisYear, OptionalAmount(1234567));
        QCOMPARE(lastYear, OptionalAmount(617283));

        f.button("PrintBtn")->click();
        QCOMPARE(f.dialogs->previews.size(), size_t(1));
        QVERIFY(f.dialogs->previews.back().periodCount() == 2);
        QTemporaryDir dir;
        f.dialogs->workbookAnswer = dir.filePath(QStringLiteral("compare.xlsx"));
        f.button("CancelBtn")->click();
        const XlsxContent workbook(f.dialogs->workbookAnswer);
        QCOMPARE(workbook.cell("E4").value, QStringLiteral("전기 2025년 03월"));
        QVERIFY(f.dialogs->suggestedWorkbook.endsWith(QStringLiteral("전기 대비.xlsx")));

        // The whole company as well, at once.
        whole->trigger();
        QVERIFY(f.shown().wholeCompany);
        QCOMPARE(f.shown().branchText, QStringLiteral("전체"));
        QCOMPARE(w.windowTitle(), d.window.title + QStringLiteral(" - 전체, 전기 대비"));
        QCOMPARE(w.runState(), QStringLiteral("YY"));

        compare->trigger();
        whole->trigger();
        QCOMPARE(w.windowTitle(), d.window.title);
        QVERIFY(!(f.shown().periodCount() == 2) && !f.shown().wholeCompany);
        QCOMPARE(f.grid().columnCount(), ColumnCount);
        QCOMPARE(grid->columnWidth(TotalColumn), d.window.gridAmountWidth);
        QCOMPARE(grid->columnWidth(NameColumn), d.window.gridNameWidth);
        QCOMPARE(f.shown().branchText, QStringLiteral("본사/서울"));
        QCOMPARE(f.dialogs->calls.size(), size_t(2)); // the preview and the save dialog
    }

    // The views the command line asks for are on when the window opens.
    void viewsFromTheCommandLine() {
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        StatementWindowStart start;
        start.wholeCompany = true;
        start.previousYear = true;
        StatementWindow& w = f.open(start);
        QVERIFY(f.action(QStringLiteral("previousYearAction"))->isChecked());
        QVERIFY(f.action(QStringLiteral("wholeCompanyAction"))->isChecked());
        f.button("BitBtn1")->click();
        QVERIFY((f.shown().periodCount() == 2) && f.shown().wholeCompany);
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" - 전체, 전기 대비")));
    }

    // 월별 of the context menu: January to the selected month side by side
    // and the year to date last, each month under its heading; it takes the
    // place of the previous year's view and that of it; switched off, the
    // grid is as before.
    void monthColumnsFromTheContextMenu_data() { programRows(); }
    void monthColumnsFromTheContextMenu() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        StatementWindow& w = f.open();
        const StatementDescriptor& d = f.program.statement();
        QAction* months = f.action(QStringLiteral("monthColumnsAction"));
        QAction* compare = f.action(QStringLiteral("previousYearAction"));
        QVERIFY(months && months->isCheckable());
        QVERIFY(months->text().startsWith(QStringLiteral("월별")));
        if (!d.amountColumns.empty()) {
            // The trial balance's four amounts have no months' form: the
            // menu does not offer it, and asking for it changes nothing.
            QVERIFY(!months->isVisible());
            months->trigger();
            QVERIFY(!w.monthColumns());
            QCOMPARE(w.windowTitle(), d.window.title);
            return;
        }
        months->trigger();
        QVERIFY(w.monthColumns());
        QCOMPARE(w.windowTitle(), d.window.title + QStringLiteral(" - 월별"));
        f.button("BitBtn1")->click();
        QVERIFY(f.shown().monthColumns);
        const std::size_t periods = f.shown().periodCount();
        QCOMPARE(periods, std::size_t(f.shown().period().month().toInt() + 1));
        // One column a month, or both of each month for the balance sheet.
        const int perMonth = d.report.atADay ? 2 : 1;
        QCOMPARE(f.grid().columnCount(), 2 + perMonth * int(periods));
        QCOMPARE(f.grid().headerData(2, Qt::Horizontal).toString(),
                 d.report.atADay ? QStringLiteral("01월 소계")
                                 : QStringLiteral("%1년 01월").arg(f.shown().period().year()));
        // The line of the seeded amount carries it in the year to date.
        const StatementLine& line = f.shown().lines.at(std::size_t(f.rowOf(f.program.line)));
        QVERIFY(line.inPeriod(0));

        compare->trigger();
        QVERIFY(w.previousYear() && !w.monthColumns() && !months->isChecked());
        QVERIFY(!f.shown().monthColumns && f.shown().periodCount() == 2);
        months->trigger();
        QVERIFY(!w.previousYear() && w.monthColumns() && !compare->isChecked());
        QVERIFY(f.shown().monthColumns);
        months->trigger();
        QCOMPARE(w.windowTitle(), d.window.title);
        QCOMPARE(f.grid().columnCount(), ColumnCount);
        QCOMPARE(f.shown().periodCount(), std::size_t(1));
    }

    // A double click or Enter on a line opens its journal lines for the
    // grid's period and branch, read anew with the statement.
    void doubleClickOrEnterOpensTheJournalLines_data() { programRows(); }
    void doubleClickOrEnterOpensTheJournalLines() {
        QFETCH(QString, program);
        WindowFixture f(program);
        f.seed();
        f.open();
        QVERIFY(f.show());
        auto* grid = f.part<QTableView>("DBGrid1");
        f.button("BitBtn1")->click();
        const int row = f.rowOf(f.program.line);
        QVERIFY(row >= 0);
        // Selectors changed after the Run do not change what the list shows.
        f.box("cbMonth")->setCurrentIndex(0);
        const QRect cell = grid->visualRect(f.grid().index(row, NameColumn));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(f.dialogs->log(), QStringList{QStringLiteral("detail: ") + f.program.line});
        const LineDetail& clicked = f.dialogs->details.back();
        QCOMPARE(clicked.statement.period().month(), QStringLiteral("03"));
        QCOMPARE(clicked.line, f.shown().rows().at(size_t(row)));
        if (clicked.isHeading()) {
            QCOMPARE(clicked.accounts, accountsUnderHeading(f.shown().rows(), f.program.line));
        } else {
            QCOMPARE(clicked.entries.size(), size_t(1));
            QCOMPARE(clicked.reconciliation.verdict, Reconciliation::Verdict::Reconciled);
        }

        grid->setCurrentIndex(f.grid().index(0, NameColumn));
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(f.dialogs->details.size(), size_t(2));
        QCOMPARE(f.dialogs->details.back().line.code, f.shown().lines.at(0).code);
        QVERIFY(f.dialogs->details.back().isHeading());
    }

    // In the comparative view a line that only last year has opens last
    // year's journal lines.
    void lastYearsOwnLineOpensLastYear() {
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        f.db.addAccount({QStringLiteral("40201013000"), QStringLiteral("용역매출")});
        FixtureEntry before;
        before.code = QStringLiteral("40201013000");
        before.dr = 5000;
        before.year = QStringLiteral("2025");
        f.db.addEntry(before);
        StatementWindow& w = f.open();
        w.setPreviousYear(true);
        f.button("BitBtn1")->click();
        const int row = f.rowOf(QStringLiteral("40201013000"));
        QVERIFY(row >= 0 && !f.shown().lines.at(std::size_t(row)).inPeriod(0));
        w.DBGrid1DblClick(row);
        QCOMPARE(f.dialogs->details.size(), size_t(1));
        const LineDetail& detail = f.dialogs->details.back();
        QCOMPARE(detail.statement.period().year(), QStringLiteral("2025"));
        QCOMPARE(detail.sums.credits, OptionalAmount(5000));
    }

    // The list copies to the clipboard and saves as csv and xlsx through
    // the --detail writers; a cancelled save writes nothing.
    void journalLinesCopyAndSave() {
        WindowFixture f(QStringLiteral("incstmt"));
        f.seed();
        FixtureEntry second;
        second.code = QStringLiteral("40201001000");
        second.dr = 1000;
        second.month = QStringLiteral("02");
        f.db.addEntry(second);
        StatementRequest request;
        request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("03"));
        const LineDetail detail =
            StatementRun::runDetails(f.db.connection(), incomeStatement(), request, {"40201001000"})
                .front();
        RecordingDialogs dialogs;
        LineDetailDialog list(detail, dialogs);
        // The ledger: each line, then its month's sums (월계) and the sums to
        // date (누계), set in bold.
        QCOMPARE(list.model().rowCount(), 6);
        QCOMPARE(list.model().data(list.model().index(2, 8)).toString(), QStringLiteral("누계"));
        QVERIFY(list.model().data(list.model().index(2, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!list.model().data(list.model().index(3, 0), Qt::FontRole).isValid());
        // The second line has no debit (NULL): the balance leaves it out.
        QCOMPARE(list.findChild<QLabel*>(QStringLiteral("sumsLabel"))->text(),
                 QStringLiteral("합계 2줄      차변 0      대변 1,235,567      차변 − 대변 "
                                "-1,234,567"));
        QVERIFY(list.findChild<QLabel*>(QStringLiteral("notesLabel"))
                    ->text()
                    .startsWith(QStringLiteral("맞음: 소계 1,235,567 = 대변 합계.")));

        list.findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("년도\t월\t본지점\t전표번호\t구분\t차변\t대변\t잔액\t적요\n"
                                "2026\t01\t00000\t0\t1\t0\t1234567\t1234567\t\n"
                                "2026\t01\t\t\t\t0\t1234567\t\t월계\n"
                                "2026\t01\t\t\t\t0\t1234567\t1234567\t누계\n"
                                "2026\t02\t00000\t0\t1\t\t1000\t1234567\t\n"
                                "2026\t02\t\t\t\t\t1000\t\t월계\n"
                                "2026\t02\t\t\t\t0\t1235567\t1234567\t누계\n"
                                "합계\t\t\t\t\t0\t1235567\n"));
        auto* table = list.findChild<QTableView*>(QStringLiteral("detailGrid"));
        table->selectRow(3);
        list.copy();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("년도\t월\t본지점\t전표번호\t구분\t차변\t대변\t잔액\t적요\n"
                                "2026\t02\t00000\t0\t1\t\t1000\t1234567\t\n"));

        QTemporaryDir dir;
        dialogs.exportAnswer = dir.filePath(QStringLiteral("lines.csv"));
        list.findChild<QPushButton*>(QStringLiteral("csvButton"))->click();
        QVERIFY(dialogs.suggestedExport.endsWith(
            QStringLiteral("손익 계산서 40201001000 2026년 03월 본사-서울.csv")));
        QFile csv(dialogs.exportAnswer);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // For a spreadsheet: after UTF-8's byte order mark, or a Korean desk's
        // spreadsheet reads it in the Korean code page.
        QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBF") + CsvWriter::writeDetail(detail));
        dialogs.exportAnswer = dir.filePath(QStringLiteral("lines.xlsx"));
        list.findChild<QPushButton*>(QStringLiteral("xlsxButton"))->click();
        QVERIFY(dialogs.suggestedExport.endsWith(QStringLiteral(".xlsx")));
        QCOMPARE(XlsxContent(dialogs.exportAnswer).cell("G10").value, QStringLiteral("1000"));
        dialogs.exportAnswer.clear();
        list.saveCsv();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("lines.csv"), QStringLiteral("lines.xlsx")}));
        QCOMPARE(dialogs.log().filter(QStringLiteral("error")), QStringList());

        // The line's amounts in the heading as the grid shows them: a zero
        // or missing amount is blank.
        QCOMPARE(list.findChild<QLabel*>(QStringLiteral("lineLabel"))->text(),
                 QStringLiteral("40201001000  상품매출      소계 1,235,567      누계 "));
        LineDetail nothing = detail;
        nothing.line.subtotal = Amount();
        nothing.line.total = std::nullopt;
        const LineDetailDialog blank(nothing, dialogs);
        QCOMPARE(blank.findChild<QLabel*>(QStringLiteral("lineLabel"))->text(),
                 QStringLiteral("40201001000  상품매출      소계       누계 "));
    }

    // A Run that waits on the server is cancelled from the busy indicator:
    // nothing is shown, the grid keeps the last Run's rows, the flag stays
    // (it is "NN" after a print, and a Run that completed would make it
    // "YY"), and the account master is in its rest form; the next Run runs.
    // Closing the window during a Run cancels it and ends cleanly. Over
    // ODBC the statement that waits is one the driver runs directly, which
    // psqlODBC cannot cancel: it ends when the journal is free, and the Run
    // stops at its next statement.
    void cancelledRun_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("closing");
        for (const QString& backend : testBackends())
            for (const bool closing : {false, true})
                QTest::newRow(qPrintable(backend + (closing ? " closing" : " cancel")))
                    << backend << closing;
    }
    void cancelledRun() {
        QFETCH(QString, backend);
        QFETCH(bool, closing);
        WindowFixture f(QStringLiteral("incstmt"), backend);
        f.seed();
        // A Run only reads, and in SQLite's WAL mode no writer keeps a reader
        // waiting: the rollback journal, set while the fixture's is the only
        // connection, lets the holder below make the Run wait.
        if (backend == QLatin1String("sqlite"))
            QVERIFY(f.db.connection().applySessionSetting(
                QStringLiteral("PRAGMA journal_mode=DELETE")));
        StatementWindow& w = f.open();
        QVERIFY(f.show());
        f.button("BitBtn1")->click();
        f.button("PrintBtn")->click();
        QCOMPARE(f.dialogs->log(), QStringList{QStringLiteral("preview: 손익 계산서")});
        f.dialogs->calls.clear();
        QCOMPARE(w.runState(), QStringLiteral("NN"));
        const QString before = describeRows(f.shown().rows());
        const QStringList rest = f.db.accountMaster();

        // Another user holds the journal (SQLite: the whole file): the Run
        // waits on the server, for as long as it may (an hour), so only the
        // cancel can end it.
        const QByteArray oldTimeout = qgetenv(Connection::lockTimeoutVariable);
        qputenv(Connection::lockTimeoutVariable, "3600");
        const auto restore =
            qScopeGuard([&] { qputenv(Connection::lockTimeoutVariable, oldTimeout); });
        Connection& other = f.db.connection();
        std::unique_ptr<SqliteLockHolder> sqliteHolder;
        if (backend == QLatin1String("sqlite")) {
            sqliteHolder = std::make_unique<SqliteLockHolder>(f.db.url());
            QVERIFY(sqliteHolder->held());
        } else {
            other.begin();
            other.execute(QStringLiteral("LOCK TABLE ACCOUNT_JEN_AA IN ACCESS EXCLUSIVE MODE"));
        }
        bool heldStill = false;
        QString busyTitle;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, &w, [&] {
            auto* busy = w.findChild<QDialog*>(QStringLiteral("BusyIndicator"));
            if (!busy || !busy->isVisible())
                return;
            user.stop();
            heldStill = !f.button("BitBtn1")->isEnabled() && !f.button("PrintBtn")->isEnabled() &&
                        !f.box("cbYear")->isEnabled() && w.isRunning();
            busyTitle = busy->windowTitle();
            if (closing) {
                // The lock stays held: only the close's cancel ends the Run
                // (ODBC's statement runs to its end, so its lock goes).
                if (backend == QLatin1String("odbc-postgresql"))
                    other.rollback();
                w.close();
            } else {
                QTest::mouseClick(busy->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                                  Qt::LeftButton);
                if (backend == QLatin1String("odbc-postgresql"))
                    other.rollback();
            }
        });
        user.start();
        f.button("BitBtn1")->click(); // returns when the Run has ended
        if (sqliteHolder)
            sqliteHolder.reset();
        else
            other.rollback();
        QVERIFY(heldStill);
        // Titled as the window is, in Korean, not with the program's name.
        QCOMPARE(busyTitle, f.program.statement().window.title);
        QVERIFY(!w.isRunning());
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
        QCOMPARE(f.db.accountMaster(), rest);
        if (closing) {
            QVERIFY(!w.isVisible());
            return;
        }
        QCOMPARE(describeRows(f.shown().rows()), before);
        QCOMPARE(w.runState(), QStringLiteral("NN"));
        QVERIFY(f.button("BitBtn1")->isEnabled() && f.box("cbYear")->isEnabled());
        f.button("BitBtn1")->click();
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
        QCOMPARE(describeRows(f.shown().rows()), before);
    }

    // The window writes nothing to the shared books, at Run or at close: a
    // master that an old client left prepared gives the statement of the
    // rest form and stays as it was (acctdb reset mends it).
    void runAndCloseLeaveTheSharedMasterAsItWas_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }
    void runAndCloseLeaveTheSharedMasterAsItWas() {
        QFETCH(QString, backend);
        WindowFixture f(QStringLiteral("incstmt"), backend);
        f.seed();
        StatementWindow& w = f.open();
        QVERIFY(f.show());
        f.button("BitBtn1")->click();
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
        const StatementRows atRest = f.shown().rows();
        AccountAttributeHolder(f.db.connection()).pRun_CodeUpdate();
        const QStringList leftBehind = f.db.accountMaster();
        f.button("BitBtn1")->click();
        QVERIFY2(f.dialogs->calls.empty(), qPrintable(f.dialogs->log().join(u'\n')));
        QCOMPARE(f.shown().rows(), atRest);
        f.button("CloseBtn")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(f.dialogs->calls.empty());
        QCOMPARE(f.db.accountMaster(), leftBehind);
    }

    // Each program's window after a Run on the demo company, saved for the
    // README (JAEMU_SCREENSHOTS=1 writes into docs/, else into the build).
    void screenshotOnTheDemoCompany_data() { programRows(); }
    void screenshotOnTheDemoCompany() {
        QFETCH(QString, program);
        StatementWindowStart start;
        start.databaseUrl = screenshotCompany();
        start.today = screenshotDay;
        // One month: January alone.
        start.period = Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("01"));
        auto recorder = std::make_unique<RecordingDialogs>();
        RecordingDialogs* dialogs = recorder.get();
        StatementWindow w(programCase(program).statement(), start, std::move(recorder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QVERIFY2(dialogs->calls.empty(), qPrintable(dialogs->log().join(u'\n')));
        auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grid->model()->rowCount() > 10);
        QVERIFY(grid->model()->index(0, 0).data(StatementTableModel::HeadingRole).toBool());

        const QString folder = screenshotFolder();
        const QString file = QStringLiteral("%1/window-%2.png").arg(folder, program);
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), w.size());
        QVERIFY2(shot.save(file), qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

    // The comparative view of the income statement and the journal lines
    // behind its salaries, on the demo company, for the README
    // (JAEMU_SCREENSHOTS=1 writes into docs/, else into the build).
    void screenshotsOfTheComparativeViewAndAJournalList() {
        StatementWindowStart start;
        start.databaseUrl = screenshotCompany();
        start.today = screenshotDay;
        // One month: January alone.
        start.period = Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("01"));
        start.previousYear = true;
        auto recorder = std::make_unique<RecordingDialogs>();
        RecordingDialogs* dialogs = recorder.get();
        StatementWindow w(incomeStatement(), start, std::move(recorder));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        const auto* model = qobject_cast<StatementTableModel*>(grid->model());
        QCOMPARE(w.shownTable()->periodCount(), std::size_t(2));
        int salaries = -1;
        for (int row = 0; row < model->rowCount(); ++row)
            if (w.shownTable()->lines.at(std::size_t(row)).code == QLatin1String("40701001000"))
                salaries = row;
        QVERIFY(salaries >= 0);
        grid->setCurrentIndex(model->index(salaries, NameColumn));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY2(dialogs->log() == QStringList{QStringLiteral("detail: 40701001000")},
                 qPrintable(dialogs->log().join(u'\n')));
        LineDetailDialog list(dialogs->details.back(), *dialogs);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.model().rowCount() > 0);

        const QString folder = screenshotFolder();
        for (const auto& [widget, name] : {std::pair<QWidget*, const char*>{&w, "window-compare"},
                                           std::pair<QWidget*, const char*>{&list, "journal"}}) {
            const QString file = QStringLiteral("%1/%2-incstmt.png").arg(folder, name);
            QVERIFY2(widget->grab().save(file), qPrintable(file));
            qInfo("screenshot: %s", qPrintable(file));
        }
    }
};

QTEST_MAIN(StatementWindowTest)
#include "StatementWindowTest.moc"
