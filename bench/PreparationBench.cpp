// How long the private copy of the account master takes, made, brought to
// the rest form, prepared and dropped: the part of every command that does
// not depend on the journal.
//   preparation_bench URL [REPEAT]
// Prints the median and the fastest of REPEAT runs in milliseconds. Each run
// has a connection of its own, as each command has, and one transaction;
// opening the connection and reading the branch list are not counted.
#include "BranchList.h"
#include "Connection.h"
#include "PrivateAccountMaster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const int repeat = args.size() > 1 ? args.at(1).toInt() : 20;
    if (args.isEmpty() || repeat < 1) {
        std::fputs("usage: preparation_bench URL [REPEAT]\n", stderr);
        return 2;
    }
    try {
        std::vector<double> times;
        for (int i = 0; i < repeat; ++i) {
            Connection connection(DatabaseUrl::parse(args.at(0)), QStringLiteral("benchmark"));
            // A command reads the branch list first, which also loads the
            // schema; the preparation run never pays for that.
            BranchList::load(connection);
            auto transaction = TransactionGuard::reading(connection);
            QElapsedTimer timer;
            timer.start();
            PrivateAccountMaster copy(connection);
            copy.drop();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            transaction.commit();
        }
        std::sort(times.begin(), times.end());
        std::printf("%.1f %.1f\n", times[times.size() / 2], times.front());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparation_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
