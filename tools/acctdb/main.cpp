// acctdb: the administrator's tool for the accounting database.
#include "AccountAlias.h"
#include "Connection.h"
#include "DataCheck.h"
#include "DemoCompany.h"
#include "Error.h"
#include "OutputFile.h"
#include "Schema.h"
#include "StatementRun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

const char* const usage =
    "Usage: acctdb [--database URL] COMMAND [OPTIONS]\n"
    "  create [--print-sql [--dialect sqlite|postgresql|tsql]]\n"
    "                      create the three tables (or print the script)\n"
    "  demo [--seed N] [--entries N] [--from-year Y] [--replace]\n"
    "                      fill the tables with a demo company; --replace drops\n"
    "                      tables that already hold data\n"
    "  check               report rows that break the data's rules; exit 1 if any\n"
    "  reset               bring TEST_AC_CODE back to its rest form after a client died\n"
    "The database is the alias \"Account\" unless --database is given.\n";

struct Arguments {
    QString databaseUrl;
    QString command;
    QStringList rest;
};

Arguments split(const QStringList& arguments) {
    Arguments a;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--database")) {
            if (++i >= arguments.size())
                throw Error::usage(QStringLiteral("--database needs a URL"));
            a.databaseUrl = arguments.at(i);
            if (a.databaseUrl.trimmed().isEmpty())
                throw Error::usage(QStringLiteral("--database needs a URL, not an empty text"));
        } else if (arg.startsWith(QLatin1String("--database="))) {
            a.databaseUrl = arg.mid(11);
            if (a.databaseUrl.trimmed().isEmpty())
                throw Error::usage(QStringLiteral("--database needs a URL, not an empty text"));
        } else if (a.command.isEmpty() && !arg.startsWith(u'-')) {
            a.command = arg;
        } else {
            a.rest << arg;
        }
    }
    return a;
}

QString optionValue(QStringList& rest, const QString& name) {
    const qsizetype i = rest.indexOf(name);
    if (i < 0)
        return {};
    if (i + 1 >= rest.size())
        throw Error::usage(QStringLiteral("%1 needs a value").arg(name));
    const QString value = rest.at(i + 1);
    rest.remove(i, 2);
    return value;
}

qint64 numberOption(QStringList& rest, const QString& name, qint64 fallback, qint64 low,
                    qint64 high) {
    const QString text = optionValue(rest, name);
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw Error::usage(
            QStringLiteral("%1 must be a whole number from %2 to %3").arg(name).arg(low).arg(high));
    return value;
}

void rejectLeftovers(const QStringList& rest) {
    if (!rest.isEmpty())
        throw Error::usage(QStringLiteral("unexpected argument %1").arg(quotedInput(rest.first())));
}

std::unique_ptr<Connection> open(const Arguments& a, Connection::Mode mode) {
    const AliasResolution alias = AccountAlias::resolve(a.databaseUrl);
    return std::make_unique<Connection>(DatabaseUrl::parse(alias.url), alias.source, mode);
}

int create(Arguments a) {
    if (a.rest.contains(QStringLiteral("--print-sql"))) {
        a.rest.removeAll(QStringLiteral("--print-sql"));
        const QString name = optionValue(a.rest, QStringLiteral("--dialect"));
        rejectLeftovers(a.rest);
        std::optional<SqlDialect> dialect =
            dialectFromName(name.isEmpty() ? QStringLiteral("tsql") : name);
        if (!dialect)
            throw Error::usage(
                QStringLiteral("dialect \"%1\" is unknown; use sqlite, postgresql or tsql")
                    .arg(name));
        OutputFile::writeStandardOutput(renderSql(Schema::script(*dialect), *dialect).toUtf8());
        return 0;
    }
    rejectLeftovers(a.rest);
    auto connection = open(a, Connection::Mode::MayCreate);
    Schema::create(*connection);
    printLine(stderr,
              QStringLiteral("acctdb: created the tables in %1").arg(connection->url().redacted()));
    return 0;
}

// Rows in the three tables, or 0 where a table does not exist yet.
qint64 rowsAlreadyThere(Connection& connection) {
    qint64 rows = 0;
    for (const char* table : {"ACCOUNT_JEN_AA", "TEST_AC_CODE", "Kubun_Table"}) {
        try {
            rows += connection
                        .select(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                        .at(0)
                        .at(0)
                        .toLongLong();
        } catch (const Error&) {
            // No such table yet: nothing there to lose.
        }
    }
    return rows;
}

int demo(Arguments a) {
    DemoOptions options;
    options.seed = quint64(
        numberOption(a.rest, QStringLiteral("--seed"), 1, 0, std::numeric_limits<qint64>::max()));
    options.entries = numberOption(a.rest, QStringLiteral("--entries"), 0, 0, 100'000'000);
    options.fromYear = int(numberOption(a.rest, QStringLiteral("--from-year"),
                                        options.today.year() - 3, 1900, options.today.year()));
    if (options.entries > 0 && options.entries < 1000)
        throw Error::usage(QStringLiteral("--entries must be at least 1000"));
    const bool replace = a.rest.removeAll(QStringLiteral("--replace")) > 0;
    rejectLeftovers(a.rest);
    auto connection = open(a, Connection::Mode::MayCreate);
    // The alias may name the company's real books: never drop them unasked.
    const qint64 existing = rowsAlreadyThere(*connection);
    if (existing > 0 && !replace)
        throw Error::usage(
            QStringLiteral("%1 already holds %2 rows; add --replace to drop them for the "
                           "demo company")
                .arg(connection->url().redacted())
                .arg(existing));
    const qint64 lines = DemoCompany(options).replace(*connection);
    printLine(
        stderr,
        QStringLiteral("acctdb: wrote the demo company (%1 journal lines, %2 to %3) to %4")
            .arg(lines)
            .arg(options.fromYear)
            .arg(options.today.toString(QStringLiteral("yyyy-MM")), connection->url().redacted()));
    return 0;
}

int check(Arguments a) {
    rejectLeftovers(a.rest);
    auto connection = open(a, Connection::Mode::ExistingDatabase);
    const DataCheckResult result = DataCheck::run(*connection);
    QString report;
    for (const QString& line : result.violations)
        report += line + u'\n';
    OutputFile::writeStandardOutput(report.toUtf8());
    for (const QString& line : result.warnings)
        printLine(stderr, QStringLiteral("warning: ") + line);
    return result.violations.isEmpty() ? 0 : 1;
}

int reset(Arguments a) {
    rejectLeftovers(a.rest);
    auto connection = open(a, Connection::Mode::ExistingDatabase);
    resetAccountAttributes(*connection);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return runReportingErrors(QStringLiteral("acctdb"), [] {
        Arguments a = split(QCoreApplication::arguments());
        if (a.command.isEmpty() &&
            (a.rest.contains(QStringLiteral("--help")) || a.rest.contains(QStringLiteral("-h")))) {
            OutputFile::writeStandardOutput(usage);
            return 0;
        }
        if (a.command == QLatin1String("create"))
            return create(a);
        if (a.command == QLatin1String("demo"))
            return demo(a);
        if (a.command == QLatin1String("check"))
            return check(a);
        if (a.command == QLatin1String("reset"))
            return reset(a);
        if (a.command.isEmpty())
            throw Error::usage(QStringLiteral("no command; see acctdb --help"));
        throw Error::usage(
            QStringLiteral("unknown command %1; see acctdb --help").arg(quotedInput(a.command)));
    });
}
