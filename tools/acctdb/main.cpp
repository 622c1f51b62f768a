// acctdb: the administrator's tool for the accounting database.
#include "AccountAlias.h"
#include "CommandLine.h"
#include "Connection.h"
#include "DataCheck.h"
#include "DemoCompany.h"
#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"
#include "PreparationTables.h"
#include "RegexpJit.h"
#include "Schema.h"
#include "StartingConsole.h"
#include "StatementListing.h"
#include "StatementRun.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QMap>
#include <cstdio>

namespace {

// The temporary byte array lives until the end of the full expression, so the pointer stays valid
// for fputs. Messages go through here to stderr, while reports, help and SQL are written to
// standard output and can be piped without them.
void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// The usage texts are static data, set before main() runs, so they are only marked for translation
// here; usage() looks them up when it is called.
const char* const usageHead = QT_TRANSLATE_NOOP(
    "acctdb", "acctdb creates, fills, checks and resets the accounting database.\n"
              "\n"
              "Usage: acctdb [--database URL] COMMAND [OPTIONS]\n"
              "Commands:\n");

// Option names carry their leading "--", because split() stores them that way and they are
// compared as whole texts. Both lists only say what a command accepts; whether an option takes a
// value is decided in optionList(), which needs an entry for each name as well.
struct Command {
    const char* name;
    const char* usage;
    QStringList valueOptions;
    QStringList flags;
};

// findCommand() returns pointers into this array and usage() compares addresses, so a copy of an
// element would match nothing. A new command also needs its own branch in main(), where whatever
// is left over runs printSql().
const Command commands[] = {
    {"create",
     QT_TRANSLATE_NOOP("acctdb",
                       "  create [--print-sql [--dialect D]]\n"
                       "                      create the three tables (or print their script)\n"),
     {QStringLiteral("--dialect")},
     {QStringLiteral("--print-sql")}},
    {"demo",
     QT_TRANSLATE_NOOP(
         "acctdb", "  demo [--seed N] [--entries N] [--from-year Y] [--as-of DATE] [--replace]\n"
                   "                      fill the tables with a demo company\n"),
     {QStringLiteral("--seed"), QStringLiteral("--entries"), QStringLiteral("--from-year"),
      QStringLiteral("--as-of")},
     {QStringLiteral("--replace")}},
    {"check",
     QT_TRANSLATE_NOOP(
         "acctdb", "  check               report rows that break the data's rules, and journal\n"
                   "                      lines that no statement can show; exit 1 if any\n"),
     {},
     {}},
    {"reset",
     QT_TRANSLATE_NOOP(
         "acctdb", "  reset               bring TEST_AC_CODE back to its rest form after a client\n"
                   "                      died in the middle of a statement\n"),
     {},
     {}},
    {"print-sql",
     QT_TRANSLATE_NOOP(
         "acctdb", "  print-sql [--dialect D]\n"
                   "                      every statement acctdb runs, each ended by GO (tsql)\n"
                   "                      or ;\n"),
     {QStringLiteral("--dialect")},
     {}},
};

// The options of the commands, each once; a command's own help shows only
// its own. %1 is this year, for the defaults that follow it.
struct OptionHelp {
    const char* option;
    const char* text;
};

const OptionHelp commandOptions[] = {
    {"--print-sql",
     QT_TRANSLATE_NOOP("acctdb",
                       "  --print-sql         create: print the table script and run nothing\n")},
    {"--dialect",
     QT_TRANSLATE_NOOP(
         "acctdb", "  --dialect D         create --print-sql and print-sql: sqlite, postgresql\n"
                   "                      or tsql (default tsql)\n")},
    {"--seed",
     QT_TRANSLATE_NOOP(
         "acctdb", "  --seed N            demo: the seed; the same seed makes the same company\n"
                   "                      (default 1)\n")},
    {"--entries",
     QT_TRANSLATE_NOOP("acctdb",
                       "  --entries N         demo: about N journal lines (an entry has two or\n"
                       "                      more), at least 1000 (default 150000)\n")},
    {"--from-year",
     QT_TRANSLATE_NOOP("acctdb",
                       "  --from-year Y       demo: the first year of the journal (default: three\n"
                       "                      years before this year, %1)\n")},
    {"--as-of",
     QT_TRANSLATE_NOOP(
         "acctdb", "  --as-of DATE        demo: the company as it stands on DATE (YYYY-MM-DD):\n"
                   "                      its journal ends with that month, the same on every\n"
                   "                      day it is made (default: today)\n")},
    {"--replace",
     QT_TRANSLATE_NOOP("acctdb",
                       "  --replace           demo: drop tables that already hold data and make\n"
                       "                      them again (default: refuse them)\n")},
};

const char* const optionsHead = QT_TRANSLATE_NOOP(
    "acctdb", "Options:\n"
              "  --database URL      the database instead of the alias \"Account\" (default:\n"
              "                      the alias): sqlite:PATH, odbc:CONNECTION-STRING or\n"
              "                      postgresql://[user@]host[:port]/dbname[?options]\n");

const char* const usageTail = QT_TRANSLATE_NOOP(
    "acctdb", "  -h, --help [COMMAND]\n"
              "                      this text, or one command's\n"
              "  --version           the program's name and version\n"
              "Each option is given once, as --seed 7 or --seed=7.\n"
              "Environment:\n"
              "  ACCOUNT_DB          the database URL when no --database is given\n"
              "Exit status: 0 success, 1 database failure or faults found by "
              "check,\n"
              "2 usage error.\n");

// --help: what acctdb does, then every command and option with its default,
// within 80 columns; `only` narrows it to one command.
QString usage(const Command* only = nullptr) {
    QString text = translated("acctdb", usageHead);
    // Without `only` every command is listed; with it, only the array element at that same
    // address.
    for (const Command& command : commands)
        if (!only || only == &command)
            text += translated("acctdb", command.usage);
    text += translated("acctdb", optionsHead);
    for (const OptionHelp& option : commandOptions) {
        const QString name = QLatin1String(option.option);
        // The two lists are searched alike, since help makes no difference between flags and
        // options with a value. For check both are empty, so its help shows just the general
        // options from the head and tail texts.
        if (!only || only->valueOptions.contains(name) || only->flags.contains(name))
            text += translated("acctdb", option.text);
    }
    text += translated("acctdb", usageTail);
    // The number put in is the default first year of the journal, three years back: in 2030 it
    // reads 2027. It is filled in after all parts are joined, so no other usage text may contain a
    // %1 of its own.
    return text.arg(QDate::currentDate().year() - 3);
}

// The match is exact and case-sensitive, so "Demo" is unknown. The result points into static data
// and stays valid for the whole run; nullptr means that no command has that name.
const Command* findCommand(const QString& name) {
    for (const Command& command : commands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// An empty databaseUrl means that no --database was given, since split() refuses a blank one. The
// keys of options include the leading "--", and a flag counts as set when its key is present,
// whatever its value.
struct Arguments {
    QString databaseUrl;
    QString command;
    bool help = false;
    bool version = false;
    QMap<QString, QString> options; // option -> value ("" for a flag)
};

// Every option of every command, read by the one parser; each command then
// takes only its own.
const std::vector<CommandLine::Option>& optionList() {
    // Names stand here without dashes, and the boolean says whether a value follows. split() reads
    // the first name of an entry and puts "--" before it to form the key, so that name has to
    // agree with the one in the command table.
    static const std::vector<CommandLine::Option> list{
        {{QStringLiteral("help"), QStringLiteral("h")}, false},
        {{QStringLiteral("version")}, false},
        {{QStringLiteral("database")}, true, QStringLiteral("a URL")},
        {{QStringLiteral("dialect")}, true},
        {{QStringLiteral("print-sql")}, false},
        {{QStringLiteral("seed")}, true},
        {{QStringLiteral("entries")}, true},
        {{QStringLiteral("from-year")}, true},
        {{QStringLiteral("as-of")}, true},
        {{QStringLiteral("replace")}, false},
    };
    return list;
}

// Turns the raw arguments into Arguments. Requests for help or the version are looked for first
// and return before the full parse, so the checks on --database and on surplus arguments do not
// apply to them.
Arguments split(const QStringList& arguments) {
    Arguments a;
    a.help = CommandLine::asksFor(arguments, optionList(),
                                  {QStringLiteral("help"), QStringLiteral("h")});
    a.version = CommandLine::asksFor(arguments, optionList(), {QStringLiteral("version")});
    // The search starts at 1 because argument 0 is the program itself. "acctdb --help demo" and
    // "acctdb demo --help" both leave "demo" as the command.
    if (a.help || a.version) {
        // The command whose help is asked for, if one is named.
        for (qsizetype i = 1; i < arguments.size(); ++i)
            if (!arguments.at(i).startsWith(u'-')) {
                a.command = arguments.at(i);
                break;
            }
        return a;
    }
    const CommandLine line(arguments, optionList());
    if (line.isSet(QStringLiteral("database"))) {
        a.databaseUrl = line.value(QStringLiteral("database"));
        // A blank value must not pass for an absent option: "--database=" would otherwise lead on
        // to the database of ACCOUNT_DB or the alias, which the user did not mean. The trimming
        // serves only this test; the URL is kept as typed.
        if (a.databaseUrl.trimmed().isEmpty())
            throw Error::usage(translated("acctdb", "--database needs a URL, not an empty text"));
    }
    if (!line.positional().isEmpty())
        a.command = line.positional().front();
    if (line.positional().size() > 1)
        throw Error::usage(translated("acctdb", "unexpected argument %1")
                               .arg(quotedInput(line.positional().at(1))));
    // --database already has its own field and is left out. The rest are stored under their dashed
    // names, so "--seed 7" becomes the key "--seed" with the value "7".
    for (const CommandLine::Option& option : optionList()) {
        const QString& name = option.names.front();
        if (name != QLatin1String("database") && line.isSet(name))
            a.options.insert(QStringLiteral("--") + name, line.value(name));
    }
    return a;
}

// Only the options of `command`.
void checkOptions(const Arguments& a, const Command& command) {
    // The parser knows the options of all commands together, so "check --seed 7" gets through it
    // and is refused only here. The map is sorted by key, so with several foreign options the
    // alphabetically first is the one reported.
    for (auto it = a.options.cbegin(); it != a.options.cend(); ++it)
        if (!command.valueOptions.contains(it.key()) && !command.flags.contains(it.key()))
            throw Error::usage(
                translated("acctdb", "unexpected argument %1 (%2 takes %3)")
                    .arg(quotedInput(it.key()), QLatin1String(command.name),
                         command.valueOptions.isEmpty() && command.flags.isEmpty()
                             ? QStringLiteral("no options")
                             : (command.valueOptions + command.flags).join(QStringLiteral(", "))));
}

// Returns the fallback as it is, without holding it against the range; a value that was given must
// lie within low and high, both included. Empty text, trailing letters and numbers too large for
// 64 bits all leave ok false and end in the same usage error.
qint64 numberOption(const Arguments& a, const QString& name, qint64 fallback, qint64 low,
                    qint64 high) {
    if (!a.options.contains(name))
        return fallback;
    const QString text = a.options.value(name);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw Error::usage(translated("acctdb", "%1 must be a whole number from %2 to %3")
                               .arg(name)
                               .arg(low)
                               .arg(high));
    return value;
}

SqlDialect dialectOption(const Arguments& a) {
    const QString name = a.options.value(QStringLiteral("--dialect"), QStringLiteral("tsql"));
    const std::optional<SqlDialect> dialect = dialectFromName(name);
    if (!dialect)
        throw Error::usage(
            translated("acctdb", "dialect %1 is unknown; use sqlite, postgresql or tsql")
                .arg(quotedInput(name)));
    return *dialect;
}

std::unique_ptr<Connection> open(const Arguments& a, Connection::Mode mode) {
    // Warnings about the alias are printed before the connection is made, so they are seen even
    // when connecting throws. create and demo ask for MayCreate, check and reset for
    // ExistingDatabase.
    const AliasResolution alias = AccountAlias::resolve(a.databaseUrl);
    for (const QString& warning : alias.warnings)
        reportWarning(QStringLiteral("acctdb"), warning);
    return std::make_unique<Connection>(alias.parsed(), alias.source, mode);
}

// These names must cover every table that Schema creates: create and demo look only here to learn
// what is already in the database, and a name left out would be overlooked before tables are made
// or replaced.
const char* const tables[] = {"ACCOUNT_JEN_AA", "TEST_AC_CODE", "Kubun_Table"};

// The tables of the accounting database that exist already.
QStringList tablesThere(Connection& connection) {
    // A table counts as present when its rows can be counted, even if there are none. The try
    // block sits inside the loop so that one missing table does not end the search for the others.
    QStringList there;
    for (const char* table : tables) {
        try {
            connection.select(AcctdbStatements::countRows(table));
            there << QLatin1String(table);
        } catch (const Error&) {
            // No such table.
        }
    }
    return there;
}

int create(const Arguments& a) {
    // Printing the script returns before open(), so it needs no database. Here the dialect comes
    // from --dialect; when tables are really created it comes from the connection.
    if (a.options.contains(QStringLiteral("--print-sql"))) {
        const SqlDialect dialect = dialectOption(a);
        OutputFile::writeStandardOutput(renderSql(Schema::script(dialect), dialect).toUtf8());
        return 0;
    }
    if (a.options.contains(QStringLiteral("--dialect")))
        throw Error::usage(translated("acctdb", "--dialect goes with --print-sql"));
    auto connection = open(a, Connection::Mode::MayCreate);
    // The presence of a table is enough to stop, with or without rows: a single empty Kubun_Table
    // already makes create refuse. The test comes before Schema::create so that the user gets the
    // list of tables instead of the engine's own error.
    const QStringList existing = tablesThere(*connection);
    if (!existing.isEmpty())
        throw Error::database(
            translated("acctdb",
                       "%1 already has the table%2 %3; nothing was created (\"acctdb demo "
                       "--replace\" replaces them with the demo company)")
                .arg(connection->url().redacted(),
                     existing.size() > 1 ? QStringLiteral("s") : QString(),
                     existing.join(QStringLiteral(", "))));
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
    // Unlike tablesThere(), this counts rows, so tables fresh from "acctdb create" give 0 and demo
    // may fill them without --replace.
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
    if (a.options.contains(QStringLiteral("--as-of"))) {
        const QString text = a.options.value(QStringLiteral("--as-of"));
        options.today = QDate::fromString(text, Qt::ISODate);
        // The length test keeps out text that runs on after a date, which Qt's ISO parser can
        // accept: "2024-05-31T00:00" has 16 characters. The year 1900 is also the lowest that
        // --from-year takes.
        if (!options.today.isValid() || options.today.year() < 1900 || text.size() != 10)
            throw Error::usage(translated("acctdb", "--as-of %1 is not a date written YYYY-MM-DD")
                                   .arg(quotedInput(text)));
    }
    // The option is parsed as a signed number and limited to 0 and above, so the conversion to
    // unsigned keeps its value.
    options.seed = quint64(
        numberOption(a, QStringLiteral("--seed"), 1, 0, std::numeric_limits<qint64>::max()));
    options.entries = numberOption(a, QStringLiteral("--entries"), 0, 0, 100'000'000);
    // The default and the upper limit both follow options.today, so --as-of has to be read first.
    // With --as-of 2020-06-30 the default is 2017 and the allowed range is 1900 to 2020.
    options.fromYear = int(numberOption(a, QStringLiteral("--from-year"), options.today.year() - 3,
                                        1900, options.today.year()));
    // 0 is also the fallback for an option not given and therefore passes; 1 to 999 are refused
    // and 1000 is the smallest real count.
    if (options.entries > 0 && options.entries < 1000)
        throw Error::usage(translated("acctdb", "--entries must be at least 1000"));
    const bool replace = a.options.contains(QStringLiteral("--replace"));
    // The database is opened only after every option has been checked, so a mistyped number or
    // date never touches it.
    auto connection = open(a, Connection::Mode::MayCreate);
    // The alias may name the company's real books: never drop them unasked.
    const qint64 existing = rowsAlreadyThere(*connection);
    if (existing > 0 && !replace)
        throw Error::usage(
            translated("acctdb", "%1 already holds %2 rows; add --replace to drop them for the "
                                 "demo company")
                .arg(connection->url().redacted())
                .arg(existing));
    // At this point either no rows were counted or the user gave --replace, so the replacement
    // goes ahead without another question.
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
    // Each line break is added after the escaping, so it stays a real line break while control
    // characters inside the data are made visible.
    QString report;
    // The lines quote the data, which may hold control characters: written
    // raw they would move the cursor or retitle the terminal.
    for (const QString& line : result.violations)
        report += escapedControls(line) + u'\n';
    OutputFile::writeStandardOutput(report.toUtf8());
    for (const QString& line : result.warnings)
        printLine(stderr, QStringLiteral("warning: ") + escapedControls(line));
    // Only violations decide the exit status. Warnings alone have gone to stderr by now, and the
    // run still ends with the summary and 0.
    if (!result.violations.isEmpty())
        return 1;
    // Silence would leave the user to wonder whether anything was read.
    printLine(stderr, translated("acctdb", "acctdb: checked %1: %2 accounts, %3 branches and %4 "
                                           "journal lines; nothing breaks the rules the "
                                           "statements rely on")
                          .arg(connection->url().redacted())
                          .arg(result.accounts)
                          .arg(result.branches)
                          .arg(result.journalLines));
    return 0;
}

int reset(const Arguments& a) {
    auto connection = open(a, Connection::Mode::ExistingDatabase);
    // The message below is printed only after the reset has returned; an exception skips it and
    // goes on to the handler in main().
    resetAccountAttributes(*connection);
    printLine(stderr, translated("acctdb", "acctdb: reset TEST_AC_CODE in %1 to its rest form: "
                                           "no heading rows, JAN_CHECK '99' and every link "
                                           "column '%2'")
                          .arg(connection->url().redacted(), linkFiller()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    avoidRegexpJitOnWindows();
    useStartingConsole(); // UTF-8 on a Windows console
    QCoreApplication app(argc, argv);
    silenceQtDiagnostics();
    // All the work is done inside the lambda, so usage and database errors thrown at any depth
    // pass through runReportingErrors, and the number a command returns becomes the result of
    // main(). The application object is made before this because QCoreApplication::arguments()
    // needs it.
    return runReportingErrors(QStringLiteral("acctdb"), [] {
        const Arguments a = split(QCoreApplication::arguments());
        // A null pointer can mean either no command or an unknown one; the tests below tell them
        // apart by a.command.
        const Command* command = a.command.isEmpty() ? nullptr : findCommand(a.command);
        // Help wins over --version when both are given. Help for an unknown command does not stop
        // here but falls through to the "unknown command" error.
        if (a.help && (a.command.isEmpty() || command)) {
            OutputFile::writeStandardOutput(usage(command).toUtf8());
            return 0;
        }
        if (a.version && !a.help) {
            OutputFile::writeStandardOutput(QStringLiteral("acctdb " JAEMU_VERSION "\n").toUtf8());
            return 0;
        }
        if (a.command.isEmpty())
            throw Error::usage(translated("acctdb", "no command; see acctdb --help"));
        if (!command)
            throw Error::usage(translated("acctdb", "unknown command %1; see acctdb --help")
                                   .arg(quotedInput(a.command)));
        checkOptions(a, *command);
        if (a.command == QLatin1String("create"))
            return create(a);
        if (a.command == QLatin1String("demo"))
            return demo(a);
        if (a.command == QLatin1String("check"))
            return check(a);
        if (a.command == QLatin1String("reset"))
            return reset(a);
        // Only print-sql can be left: findCommand() has confirmed the name, and the four other
        // commands have returned above.
        return printSql(a);
    });
}
