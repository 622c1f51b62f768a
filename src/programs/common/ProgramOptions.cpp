#include "ProgramOptions.h"

#include "DatabaseError.h"
#include "StatementParameters.h"

#include <QRegularExpression>

namespace {

const QStringList formats = {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json"),
                             QStringLiteral("xlsx"), QStringLiteral("pdf")};

} // namespace

ProgramOptions ProgramOptions::parse(const QStringList& arguments, const QString& today) {
    ProgramOptions o;
    o.year = today.left(4);
    o.month = today.mid(5, 2);
    bool periodGiven = false, branchGiven = false, outputGiven = false, dialectGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        QString value;
        bool hasInlineValue = false;
        if (arg.startsWith(QLatin1String("--")) && arg.contains(u'=')) {
            value = arg.section(u'=', 1);
            arg = arg.section(u'=', 0, 0);
            hasInlineValue = true;
        }
        auto takeValue = [&]() {
            if (hasInlineValue)
                return value;
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("option %1 needs a value").arg(arg));
            return arguments.at(++i);
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return o.action = Action::Help, o;
        if (arg == QLatin1String("--version"))
            return o.action = Action::Version, o;
        if (arg == QLatin1String("--database")) {
            o.databaseUrl = takeValue();
        } else if (arg == QLatin1String("--year")) {
            o.year = takeValue();
            periodGiven = true;
        } else if (arg == QLatin1String("--month")) {
            o.month = takeValue();
            periodGiven = true;
        } else if (arg == QLatin1String("--branch")) {
            const QString text = takeValue();
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
            if (!digits.match(text).hasMatch())
                throw UsageError(
                    QStringLiteral("branch \"%1\" is not an index of the branch list").arg(text));
            o.branch = text.toInt();
            branchGiven = true;
        } else if (arg == QLatin1String("--format")) {
            o.format = takeValue().toLower();
            if (!formats.contains(o.format))
                throw UsageError(
                    QStringLiteral("format \"%1\" is unknown; use txt, csv, json, xlsx or pdf")
                        .arg(o.format));
            o.action = Action::Export;
        } else if (arg == QLatin1String("--output") || arg == QLatin1String("-o")) {
            o.output = takeValue();
            outputGiven = true;
        } else if (arg == QLatin1String("--list-branches")) {
            o.action = Action::ListBranches;
        } else if (arg == QLatin1String("--print-sql")) {
            o.action = Action::PrintSql;
        } else if (arg == QLatin1String("--dialect")) {
            o.dialect = takeValue().toLower();
            dialectGiven = true;
        } else {
            throw UsageError(
                QStringLiteral("unknown option \"%1\"; see --help").arg(arguments.at(i)));
        }
    }
    // Validates and normalises the month ("7" becomes "07").
    const StatementParameters checked = StatementParameters::forPeriod(o.year, o.month, o.branch);
    o.month = checked.tbEnd.mid(4);
    if (o.action == Action::Export &&
        (o.format == QLatin1String("xlsx") || o.format == QLatin1String("pdf")) &&
        (o.output.isEmpty() || o.output == QLatin1String("-")))
        throw UsageError(QStringLiteral("format %1 needs --output FILE").arg(o.format));
    if (dialectGiven && o.action != Action::PrintSql)
        throw UsageError(QStringLiteral("--dialect goes with --print-sql"));
    if (outputGiven && o.action != Action::Export)
        throw UsageError(QStringLiteral("--output goes with --format"));
    if ((periodGiven || branchGiven) && o.action != Action::Export && o.action != Action::Window)
        throw UsageError(QStringLiteral("--year, --month and --branch go with --format"));
    return o;
}

QString ProgramOptions::helpText(const QString& program) {
    return QStringLiteral(
               "Usage:\n"
               "  %1                                   open the statement window\n"
               "  %1 --year YYYY --month M [--branch N] --format txt|csv|json|xlsx|pdf [--output "
               "FILE]\n"
               "  %1 --list-branches                   branch list, one \"index<TAB>text\" a line\n"
               "  %1 --print-sql [--dialect sqlite|postgresql|tsql]\n"
               "                                       the statement query text\n"
               "Options:\n"
               "  --database URL   sqlite:PATH, postgresql://[user@]host[:port]/dbname or "
               "odbc:CONNECTION;\n"
               "                   overrides the alias \"Account\"\n"
               "  --branch N       zero-based index in the branch list (default 0)\n"
               "  --output FILE    where to write; - or none for standard output (not for xlsx, "
               "pdf)\n"
               "  --help, --version\n"
               "Exit status: 0 success, 1 database failure, 2 usage error.\n")
        .arg(program);
}
