// How long `acctdb demo` takes for a large journal, against a small baseline
// measured in the same run on the same machine:
//   demo_bench [LINES [BASELINE]] [--database URL]
// With --database (a PostgreSQL URL, say) the company is written there;
// otherwise into SQLite files in a temporary folder.
#include "Connection.h"
#include "DemoCompany.h"
#include "DemoJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Takes the place of a database in generateOnly: it adds up the amounts and stores no line, so the
// time measured is the generator's own work.
class CountingSink : public JournalSink {
public:
    void add(const JournalLine& line) override { m_total += line.debit + line.credit; }
    qint64 total() const { return m_total; }

private:
    qint64 m_total = 0;
};

struct Measure {
    qint64 lines;
    double seconds;
};

DemoOptions optionsFor(qint64 entries) {
    DemoOptions options;
    options.entries = entries;
    return options;
}

Measure generateOnly(qint64 entries) {
    CountingSink sink;
    QElapsedTimer timer;
    timer.start();
    // The count returned here, not the number of entries asked for, is what report divides by.
    const qint64 lines = DemoJournal(optionsFor(entries)).generate(sink);
    return {lines, timer.nsecsElapsed() / 1e9};
}

// The timer starts before the connection is made, so opening the database is part of the time.
// Closing it is not: the connection is destroyed after the result has been computed.
Measure writeCompany(const QString& url, qint64 entries) {
    QElapsedTimer timer;
    timer.start();
    Connection connection(DatabaseUrl::parse(url), QStringLiteral("benchmark"),
                          Connection::Mode::MayCreate);
    const qint64 lines = DemoCompany(optionsFor(entries)).replace(connection);
    return {lines, timer.nsecsElapsed() / 1e9};
}

// A per-line ratio near 1 means that time grows in step with the journal. With 100,000 lines in 1
// s and 5,000,000 lines in 60 s, the time ratio is 60.0 and the per-line ratio 1.20.
void report(const char* what, const Measure& baseline, const Measure& measured) {
    const double perLineBase = baseline.seconds / double(baseline.lines);
    const double perLine = measured.seconds / double(measured.lines);
    std::printf("%-16s baseline %9lld lines %7.2f s | %9lld lines %7.2f s | time ratio %6.1f, "
                "per-line ratio %4.2f\n",
                what, static_cast<long long>(baseline.lines), baseline.seconds,
                static_cast<long long>(measured.lines), measured.seconds,
                measured.seconds / baseline.seconds, perLine / perLineBase);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString database;
    // The option and its URL are taken out so that LINES and BASELINE keep their positions
    // wherever the option stands: "--database URL 5000" leaves 5000 at index 0.
    if (const qsizetype i = args.indexOf(QStringLiteral("--database"));
        i >= 0 && i + 1 < args.size()) {
        database = args.at(i + 1);
        args.remove(i, 2);
    }
    const qint64 lines = args.size() > 0 ? args.at(0).toLongLong() : 5'000'000;
    const qint64 baseline = args.size() > 1 ? args.at(1).toLongLong() : 100'000;
    // Text that is not a number parses as 0 and so ends here too.
    if (lines <= 0 || baseline <= 0) {
        std::fputs("usage: demo_bench [LINES [BASELINE]] [--database URL]\n", stderr);
        return 2;
    }
    report("generate only", generateOnly(baseline), generateOnly(lines));
    QTemporaryDir dir;
    const QString baseUrl =
        database.isEmpty() ? QStringLiteral("sqlite:") + dir.filePath("baseline.db") : database;
    const QString url =
        database.isEmpty() ? QStringLiteral("sqlite:") + dir.filePath("demo.db") : database;
    // Named results fix the order of the two runs. With --database both write to the same URL, so
    // the large company replaces the baseline and is the one left there.
    const Measure small = writeCompany(baseUrl, baseline);
    const Measure large = writeCompany(url, lines);
    report(database.isEmpty() ? "write (SQLite)" : "write", small, large);
    return 0;
}
