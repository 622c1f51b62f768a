// How long the statement window's Run takes as a user sees it: from the
// click on Run to the grid painted with the new statement.
//   window_run_bench PROGRAM URL YEAR [REPEAT]
// PROGRAM is incstmt, balstmt or mfgstmt. Opens the window on URL for YEAR,
// month 12, branch 0, clicks Run REPEAT + 1 times and prints, in
// milliseconds, the first Run (which also opens the window's connection),
// then the median and the fastest of the others. Meant for Qt's offscreen
// platform (QT_QPA_PLATFORM=offscreen); any dialog the window would show is
// printed and ends the benchmark instead.
#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StandardDialogs.h"
#include "StatementWindow.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void stop(const QString& why) {
    std::fprintf(stderr, "window_run_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// A dialog would wait for a user who is not there.
class NoDialogs : public StandardDialogs {
public:
    void warning(QWidget*, const QString& message) override { stop(message); }
    void message(QWidget*, const QString& message) override { stop(message); }
    void error(QWidget*, const QString& message) override { stop(message); }
    std::optional<AccountConnection::Login> login(QWidget*, const QString& server, const QString&,
                                                  AccountConnection::LoginReason) override {
        stop(QStringLiteral("%1 asks for a password").arg(server));
    }
};

// Notes when the grid first paints after its model took a new statement.
class PaintAfterRun : public QObject {
public:
    explicit PaintAfterRun(QAbstractItemView& grid) : m_model(grid.model()) {
        grid.viewport()->installEventFilter(this);
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            if (m_timer.isValid() && m_model->rowCount() > 0)
                m_filled = true;
        });
    }

    void start() {
        m_filled = false;
        m_paintedAfter = -1;
        m_timer.start();
    }
    bool painted() const { return m_paintedAfter >= 0; }
    double milliseconds() const { return double(m_paintedAfter) / 1e6; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_filled && m_paintedAfter < 0)
            m_paintedAfter = m_timer.nsecsElapsed();
        return false;
    }

private:
    QAbstractItemModel* m_model;
    QElapsedTimer m_timer;
    bool m_filled = false;
    qint64 m_paintedAfter = -1;
};

const StatementDescriptor* statementOf(const QString& program) {
    if (program == u"incstmt")
        return &incomeStatement();
    if (program == u"balstmt")
        return &balanceSheet();
    if (program == u"mfgstmt")
        return &manufacturingCostStatement();
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const int repeat = args.size() > 3 ? args.at(3).toInt() : 5;
    const StatementDescriptor* statement = args.size() >= 3 ? statementOf(args.at(0)) : nullptr;
    if (!statement || repeat < 1) {
        std::fputs("usage: window_run_bench incstmt|balstmt|mfgstmt URL YEAR [REPEAT]\n", stderr);
        return 2;
    }
    StatementWindowStart start;
    start.databaseUrl = args.at(1);
    start.period = Period::fromSelectorTexts(args.at(2), QStringLiteral("12"));
    StatementWindow window(*statement, start, std::make_unique<NoDialogs>());
    window.show();
    auto* run = window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
    if (!run || !grid)
        stop(QStringLiteral("the window has no Run button or grid"));
    // The window shown and painted once before the first click.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    PaintAfterRun watch(*grid);
    std::vector<double> times;
    for (int i = 0; i <= repeat; ++i) {
        watch.start();
        // The click returns once the Run is over: the window waits for its
        // worker with the events going on, as it does for a user.
        run->click();
        const QDeadlineTimer deadline(60000);
        while (!watch.painted() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
        if (!watch.painted())
            stop(QStringLiteral("the grid was not painted with a statement within a minute"));
        times.push_back(watch.milliseconds());
    }
    const double first = times.front();
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    std::printf("%.1f %.1f %.1f\n", first, rest[rest.size() / 2], rest.front());
    return 0;
}
