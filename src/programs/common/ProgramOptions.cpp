#include "ProgramOptions.h"

#include "Error.h"
#include "LineDetail.h"

#include <QDate>

namespace {

int parseBranchIndex(const QString& text) {
    bool digits = !text.isEmpty() && text.size() <= 6;
    for (const QChar c : text)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits)
        throw Error::usage(
            QStringLiteral("branch %1 is not an index of the branch list").arg(quotedInput(text)));
    return text.toInt();
}

} // namespace

ProgramOptions ProgramOptions::parse(const QStringList& arguments, const QDate& today) {
    ProgramOptions o;
    QString year = today.toString(QStringLiteral("yyyy"));
    QString month = today.toString(QStringLiteral("MM"));
    bool periodGiven = false, outputGiven = false;
    QString dialectName;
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
                throw Error::usage(QStringLiteral("option %1 needs a value").arg(arg));
            return arguments.at(++i);
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.action = Action::Help;
            return o;
        }
        if (arg == QLatin1String("--version")) {
            o.action = Action::Version;
            return o;
        }
        if (arg == QLatin1String("--database")) {
            const QString url = takeValue();
            // An empty URL must not quietly mean "use the alias": that is
            // how a typo in a script reaches the real books.
            if (url.trimmed().isEmpty())
                throw Error::usage(QStringLiteral("--database needs a URL, not an empty text"));
            o.databaseUrl = url;
        } else if (arg == QLatin1String("--year")) {
            year = takeValue();
            periodGiven = true;
        } else if (arg == QLatin1String("--month")) {
            month = takeValue();
            periodGiven = true;
        } else if (arg == QLatin1String("--branch")) {
            const QString branch = takeValue();
            o.wholeCompany = branch.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
            o.branch = o.wholeCompany ? -1 : parseBranchIndex(branch);
            o.branchGiven = true;
        } else if (arg == QLatin1String("--compare")) {
            const QString what = takeValue();
            if (what != QLatin1String("previous-year"))
                throw Error::usage(QStringLiteral("--compare %1 is unknown; use previous-year")
                                       .arg(quotedInput(what)));
            o.previousYear = true;
        } else if (arg == QLatin1String("--detail")) {
            const QString code = takeValue();
            if (!isLineCode(code))
                throw Error::usage(QStringLiteral("--detail %1 is not a line code of 11 digits")
                                       .arg(quotedInput(code)));
            o.detail = code;
        } else if (arg == QLatin1String("--format")) {
            const QString name = takeValue();
            const std::optional<OutputFormat> format = outputFormatFromName(name.toLower());
            if (!format)
                throw Error::usage(
                    QStringLiteral("format %1 is unknown; use txt, csv, json, xlsx or pdf")
                        .arg(quotedInput(name)));
            o.format = *format;
            o.action = Action::Export;
        } else if (arg == QLatin1String("--output") || arg == QLatin1String("-o")) {
            o.output = takeValue();
            outputGiven = true;
        } else if (arg == QLatin1String("--list-branches")) {
            o.action = Action::ListBranches;
        } else if (arg == QLatin1String("--print-sql")) {
            o.action = Action::PrintSql;
        } else if (arg == QLatin1String("--all-statements")) {
            o.allStatements = true;
        } else if (arg == QLatin1String("--dialect")) {
            dialectName = takeValue();
            o.dialect = dialectFromName(dialectName);
            if (!o.dialect)
                throw Error::usage(
                    QStringLiteral("dialect %1 is unknown; use sqlite, postgresql or tsql")
                        .arg(quotedInput(dialectName)));
        } else {
            throw Error::usage(
                QStringLiteral("unknown option %1; see --help").arg(quotedInput(arguments.at(i))));
        }
    }
    o.period = Period::parse(year, month);
    // --detail is a command of its own, in txt unless --format says else.
    if (o.detail && o.action == Action::Window)
        o.action = Action::Export;
    if (o.detail && o.previousYear)
        throw Error::usage(QStringLiteral("--detail lists the journal lines of one period; it does "
                                          "not go with --compare"));
    if (o.detail && o.format == OutputFormat::Pdf)
        throw Error::usage(QStringLiteral("--detail writes txt, csv, json or xlsx, not pdf"));
    if (o.detail && o.action != Action::Export && o.action != Action::PrintSql)
        throw Error::usage(QStringLiteral("--detail goes with --format or --print-sql"));
    if (o.previousYear && o.action != Action::Export && o.action != Action::Window &&
        o.action != Action::PrintSql)
        throw Error::usage(
            QStringLiteral("--compare goes with --format, --print-sql or the window"));
    if (o.wholeCompany && o.action == Action::ListBranches)
        throw Error::usage(QStringLiteral("--branch all goes with --format, --detail, --print-sql "
                                          "or the window"));
    if (o.action == Action::Export && needsFile(o.format) &&
        (o.output.isEmpty() || o.output == QLatin1String("-")))
        throw Error::usage(
            QStringLiteral("format %1 needs --output FILE").arg(outputFormatName(o.format)));
    if (o.dialect && o.action != Action::PrintSql)
        throw Error::usage(QStringLiteral("--dialect goes with --print-sql"));
    if (o.allStatements && o.action != Action::PrintSql)
        throw Error::usage(QStringLiteral("--all-statements goes with --print-sql"));
    if (outputGiven && o.action != Action::Export)
        throw Error::usage(QStringLiteral("--output goes with --format"));
    // The whole company changes the text that runs, which --print-sql shows.
    const bool branchIndexGiven = o.branchGiven && !o.wholeCompany;
    if ((periodGiven || branchIndexGiven || (o.wholeCompany && o.action != Action::PrintSql)) &&
        o.action != Action::Export && o.action != Action::Window)
        throw Error::usage(QStringLiteral("--year, --month and --branch go with --format"));
    return o;
}

QString ProgramOptions::helpText(const QString& program) {
    return QStringLiteral(
               "Usage:\n"
               "  %1                                   open the statement window\n"
               "  %1 --year YYYY --month M [--branch N] --format txt|csv|json|xlsx|pdf [--output "
               "FILE]\n"
               "  %1 --year YYYY --month M [--branch N|all] --detail CODE [--format FORMAT]\n"
               "                                       the journal lines behind one line\n"
               "  %1 --list-branches                   branch list, one \"index<TAB>text\" a line\n"
               "  %1 --print-sql [--dialect sqlite|postgresql|tsql]\n"
               "                                       the statement query text\n"
               "  %1 --print-sql --all-statements [--dialect D]\n"
               "                                       every statement a run executes, each "
               "ended by GO (tsql) or ;\n"
               "Options:\n"
               "  --database URL   sqlite:PATH, postgresql://[user@]host[:port]/dbname[?options] "
               "or odbc:CONNECTION;\n"
               "                   overrides the alias \"Account\"\n"
               "  --branch N       zero-based index in the branch list (default 0);\n"
               "                   all: the whole company, every branch together\n"
               "  --compare previous-year\n"
               "                   the same months of the year before beside each line\n"
               "  --detail CODE    the journal lines behind the line CODE (11 digits), in\n"
               "                   txt, csv, json or xlsx\n"
               "  --output FILE    where to write; - or none for standard output (not for xlsx, "
               "pdf)\n"
               "  --help, --version\n"
               "Environment:\n"
               "  ACCOUNT_DB               the alias's URL when no --database is given\n"
               "  ACCOUNT_DB_LOCK_TIMEOUT  seconds to wait for another user's statement "
               "(default 30)\n"
               "Exit status: 0 success, 1 database or output failure, 2 usage error.\n")
        .arg(program);
}
