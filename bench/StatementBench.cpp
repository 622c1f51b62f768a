// How long one statement command takes (preparation run, statement query,
// attribute reset) on a large demo company, against a small baseline company
// measured in the same run on the same machine:
//   statement_bench [LINES [BASELINE [REPEAT]]]
// The companies are written into SQLite files in a temporary folder.
#include "BalanceSheet.h"
#include "Connection.h"
#include "DemoCompany.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StatementRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Company {
    std::unique_ptr<Connection> connection;
    qint64 lines;
};

Company makeCompany(const QString& path, qint64 entries) {
    DemoOptions options;
    options.entries = entries;
    auto connection =
        std::make_unique<Connection>(DatabaseUrl::parse(QStringLiteral("sqlite:") + path),
                                     QStringLiteral("benchmark"), Connection::Mode::MayCreate);
    const qint64 lines = DemoCompany(options).replace(*connection);
    return {std::move(connection), lines};
}

// The best of `repeat` runs, in seconds: the least disturbed by the machine.
double bestRun(Connection& connection, const StatementDescriptor& statement, int repeat) {
    const Period period =
        Period::parse(QString::number(QDate::currentDate().year()), QStringLiteral("12"));
    double best = 1e30;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        const StatementRows rows = StatementRun::run(connection, statement, period, 0).rows;
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        if (rows.empty())
            std::fprintf(stderr, "%s: no rows\n", qPrintable(statement.program));
    }
    return best;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const qint64 lines = args.size() > 0 ? args.at(0).toLongLong() : 5'000'000;
    const qint64 baselineLines = args.size() > 1 ? args.at(1).toLongLong() : 100'000;
    const int repeat = args.size() > 2 ? args.at(2).toInt() : 3;
    if (lines < 1000 || baselineLines < 1000 || repeat < 1) {
        std::fputs("usage: statement_bench [LINES [BASELINE [REPEAT]]]\n", stderr);
        return 2;
    }
    QTemporaryDir dir;
    Company baseline = makeCompany(dir.filePath(QStringLiteral("baseline.db")), baselineLines);
    Company large = makeCompany(dir.filePath(QStringLiteral("large.db")), lines);
    for (const StatementDescriptor* statement :
         {&incomeStatement(), &balanceSheet(), &manufacturingCostStatement()}) {
        const double base = bestRun(*baseline.connection, *statement, repeat);
        const double measured = bestRun(*large.connection, *statement, repeat);
        std::printf("%-8s baseline %9lld lines %7.3f s | %9lld lines %7.3f s | time ratio %6.1f\n",
                    qPrintable(statement->program), static_cast<long long>(baseline.lines), base,
                    static_cast<long long>(large.lines), measured, measured / base);
    }
    return 0;
}
