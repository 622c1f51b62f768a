// acctdb: the administrator's tool for the accounting database.
#include "AccountAlias.h"
#include "Connection.h"
#include "DataCheck.h"
#include "DemoCompany.h"
#include "Error.h"
#include "OutputFile.h"
#include "Schema.h"
#include "StartingConsole.h"
#include "StatementListing.h"
#include "StatementRun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

const char* const usageHead = "Usage: acctdb [--database URL] COMMAND [OPTIONS]\n";

struct Command {
    const char* name;
    const char* usage;
    QStringList valueOptions;
    QStringList flags;
};

const Command commands[] = {
    {"create",
     "  create [--print-sql [--dialect sqlite|postgresql|tsql]]\n"
     "                      create the three tables (or print the script)\n",
     {QStringLiteral("--dialect")},
     {QStringLiteral("--print-sql")}},
    {"demo",
     "  demo [--seed N] [--entries N] [--from-year Y] [--replace]\n"
     "                      fill the tables with a demo company; --replace drops\n"
     "                      tables that already hold data\n",
     {QStringLiteral("--seed"), QStringLiteral("--entries"), QStringLiteral("--from-year")},
     {QStringLiteral("--replace")}},
    {"check",
     "  check               report rows that break the data's rules, and journal lines\n"
     "                      that no statement can show; exit 1 if any\n",
     {},
     {}},
    {"reset",
     "  reset               bring TEST_AC_CODE back to its rest form after a client died\n",
     {},
     {}},
    {"print-sql",
     "  print-sql [--dialect sqlite|postgresql|tsql]\n"
     "                      every statement acctdb runs, each ended by GO (tsql) or ;\n",
     {QStringLiteral("--dialect")},
     {}},
};

const char* const usageTail = "Options take their value as --seed 7 or --seed=7.\n"
                              "The database is the alias \"Account\" unless --database is given.\n";

QString usage(const Command* only = nullptr) {
    QString text = QLatin1String(usageHead);
    for (const Command& command : commands)
        if (!only || only == &command)
            text += QLatin1String(command.usage);
    return text + QLatin1String(usageTail);
}

const Command* findCommand(const QString& name) {
    for (const Command& command : commands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

struct Arguments {
    QString databaseUrl;
    QString command;
    bool help = false;
    QStringList rest;
    QMap<QString, QString> options; // option -> value ("" for a flag)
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
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            a.help = true;
        } else if (a.command.isEmpty() && !arg.startsWith(u'-')) {
            a.command = arg;
        } else {
            a.rest << arg;
        }
    }
    return a;
}

// The options of `command` in `a.rest`, as --name value or --name=value.
void readOptions(Arguments& a, const Command& command) {
    for (qsizetype i = 0; i < a.rest.size(); ++i) {
        QString name = a.rest.at(i);
        QString value;
        bool inlineValue = false;
        if (name.startsWith(QLatin1String("--")) && name.contains(u'=')) {
            value = name.section(u'=', 1);
            name = name.section(u'=', 0, 0);
            inlineValue = true;
        }
        const bool takesValue = command.valueOptions.contains(name);
        if (!takesValue && !command.flags.contains(name))
            throw Error::usage(
                QStringLiteral("unexpected argument %1").arg(quotedInput(a.rest.at(i))));
        if (a.options.contains(name))
            throw Error::usage(QStringLiteral("%1 is given twice").arg(name));
        if (!takesValue && inlineValue)
            throw Error::usage(QStringLiteral("%1 takes no value").arg(name));
        if (takesValue && !inlineValue) {
            if (i + 1 >= a.rest.size())
                throw Error::usage(QStringLiteral("%1 needs a value").arg(name));
            value = a.rest.at(++i);
        }
        a.options.insert(name, value);
    }
}

qint64 numberOption(const Arguments& a, const QString& name, qint64 fallback, qint64 low,
                    qint64 high) {
    if (!a.options.contains(name))
        return fallback;
    const QString text = a.options.value(name);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw Error::usage(
            QStringLiteral("%1 must be a whole number from %2 to %3").arg(name).arg(low).arg(high));
    return value;
}

SqlDialect dialectOption(const Arguments& a) {
    const QString name = a.options.value(QStringLiteral("--dialect"), QStringLiteral("tsql"));
    const std::optional<SqlDialect> dialect = dialectFromName(name);
    if (!dialect)
        throw Error::usage(QStringLiteral("dialect %1 is unknown; use sqlite, postgresql or tsql")
                               .arg(quotedInput(name)));
    return *dialect;
}

std::unique_ptr<Connection> open(const Arguments& a, Connection::Mode mode) {
    const AliasResolution alias = AccountAlias::resolve(a.databaseUrl);
    for (const QString& warning : alias.warnings)
        reportWarning(QStringLiteral("acctdb"), warning);
    return std::make_unique<Connection>(alias.parsed(), alias.source, mode);
}

const char* const tables[] = {"ACCOUNT_JEN_AA", "TEST_AC_CODE", "Kubun_Table"};

int create(const Arguments& a) {
    if (a.options.contains(QStringLiteral("--print-sql"))) {
        const SqlDialect dialect = dialectOption(a);
        OutputFile::writeStandardOutput(renderSql(Schema::script(dialect), dialect).toUtf8());
        return 0;
    }
    if (a.options.contains(QStringLiteral("--dialect")))
        throw Error::usage(QStringLiteral("--dialect goes with --print-sql"));
    auto connection = open(a, Connection::Mode::MayCreate);
    Schema::create(*connection);
    printLine(stderr,
              QStringLiteral("acctdb: created the tables in %1").arg(connection->url().redacted()));
    return 0;
}

int printSql(const Arguments& a) {
    const SqlDialect dialect = dialectOption(a);
    OutputFile::writeStandardOutput(sqlListing(AcctdbStatements::texts(dialect), dialect).toUtf8());
    return 0;
}

// Rows in the three tables, or 0 where a table does not exist yet.
qint64 rowsAlreadyThere(Connection& connection) {
    qint64 rows = 0;
    for (const char* table : tables) {
        try {
            rows += connection.select(AcctdbStatements::countRows(table)).at(0).at(0).toLongLong();
        } catch (const Error&) {
            // No such table yet: nothing there to lose.
        }
    }
    return rows;
}

int demo(const Arguments& a) {
    DemoOptions options;
    options.seed = quint64(
        numberOption(a, QStringLiteral("--seed"), 1, 0, std::numeric_limits<qint64>::max()));
    options.entries = numberOption(a, QStringLiteral("--entries"), 0, 0, 100'000'000);
    options.fromYear = int(numberOption(a, QStringLiteral("--from-year"), options.today.year() - 3,
                                        1900, options.today.year()));
    if (options.entries > 0 && options.entries < 1000)
        throw Error::usage(QStringLiteral("--entries must be at least 1000"));
    const bool replace = a.options.contains(QStringLiteral("--replace"));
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

int check(const Arguments& a) {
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

int reset(const Arguments& a) {
    auto connection = open(a, Connection::Mode::ExistingDatabase);
    resetAccountAttributes(*connection);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    useStartingConsole(); // UTF-8 on a Windows console
    QCoreApplication app(argc, argv);
    silenceQtDiagnostics();
    return runReportingErrors(QStringLiteral("acctdb"), [] {
        Arguments a = split(QCoreApplication::arguments());
        const Command* command = a.command.isEmpty() ? nullptr : findCommand(a.command);
        if (a.help && (a.command.isEmpty() || command)) {
            OutputFile::writeStandardOutput(usage(command).toUtf8());
            return 0;
        }
        if (a.command.isEmpty())
            throw Error::usage(QStringLiteral("no command; see acctdb --help"));
        if (!command)
            throw Error::usage(QStringLiteral("unknown command %1; see acctdb --help")
                                   .arg(quotedInput(a.command)));
        readOptions(a, *command);
        if (a.command == QLatin1String("create"))
            return create(a);
        if (a.command == QLatin1String("demo"))
            return demo(a);
        if (a.command == QLatin1String("check"))
            return check(a);
        if (a.command == QLatin1String("reset"))
            return reset(a);
        return printSql(a);
    });
}
