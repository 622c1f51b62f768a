/*
 * Turns a program's argument list into one ProgramOptions value, or throws a usage error with a
 * translated message. Parsing answers help and version first, then reads the options one at a
 * time, settles the action and the output format from what was given, and only then tests the
 * combination against a table of rules. The steps share the ProgramOptions being built and a small
 * record of what was typed, because a default value cannot be told from the same value given by
 * hand. The order matters: the rules read the settled action and format, and the format check
 * reads the output name. The help text is written out separately, so a change to an option has to
 * be made in both places.
 */
#include "ProgramOptions.h"
#include "MessageLanguage.h"

#include "AccountAlias.h"

#include "CommandLine.h"
#include "Error.h"
#include "LineDetail.h"
#include "OutputFile.h"
#include "Period.h"

#include <QDate>

namespace {

using Action = ProgramOptions::Action;

// Both the early help and version test and the full reading of the line use this list, so they
// agree on which options take a value. The flag after the names says whether a value follows. An
// entry here only makes the option known: it has no effect until parse reads it by its first name.
const std::vector<CommandLine::Option>& optionList() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<CommandLine::Option> list{
        {{QStringLiteral("help"), QStringLiteral("h")}, false},
        {{QStringLiteral("version")}, false},
        {{QStringLiteral("database")}, true, QStringLiteral("a URL")},
        {{QStringLiteral("year")}, true},
        {{QStringLiteral("month")}, true},
        {{QStringLiteral("branch")}, true},
        {{QStringLiteral("compare")}, true},
        {{QStringLiteral("columns")}, true},
        {{QStringLiteral("detail")}, true},
        {{QStringLiteral("reconcile")}, false},
        {{QStringLiteral("bom")}, false},
        {{QStringLiteral("company")}, true, QStringLiteral("a name")},
        {{QStringLiteral("first-fiscal-year")}, true, QStringLiteral("a year")},
        {{QStringLiteral("format")}, true},
        {{QStringLiteral("output"), QStringLiteral("o")}, true},
        {{QStringLiteral("list-branches")}, false},
        {{QStringLiteral("print-sql")}, false},
        {{QStringLiteral("all-statements")}, false},
        {{QStringLiteral("dialect")}, true},
    };
    return list;
}

// --branch: "all", an index of the branch list, or a branch's name. The
// list's codes are 01, 02, ... and the journal's 00000, 00001, ...: a number
// written with leading zeros is one of those codes, not an index, and read
// as an index it would name the next branch.
void readBranch(ProgramOptions& o, const QString& text) {
    // Set before the text is looked at, so an index, a name, all and each count alike as a branch
    // given. The rules need this because branch is 0 both by default and for --branch 0.
    o.branchGiven = true;
    if (text.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        o.wholeCompany = true;
        // No typed index can give -1: a minus sign is not a digit, so "-1" is read further down as
        // a name.
        o.branch = -1;
        return;
    }
    // Both keywords are matched in any case and ahead of names, so a branch whose name is just
    // "All" or "each" can be chosen only by its index.
    if (text.compare(QLatin1String("each"), Qt::CaseInsensitive) == 0) {
        o.eachBranch = true;
        o.branch = -1;
        return;
    }
    // Starts false for an empty text, since the loop would otherwise leave it true and the text
    // would pass for a number. Only the ASCII digits count; digits of another script make the text
    // a name.
    bool digits = !text.isEmpty();
    for (const QChar c : text)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits) {
        // Blank text is refused, but other text is stored as typed, with any spaces around it.
        if (text.trimmed().isEmpty())
            throw Error::usage(translated("ProgramOptions",
                                          "--branch needs an index or a name, not an "
                                          "empty text"));
        // branch keeps its default 0 beside a name, so code that uses these options must look at
        // branchName before it trusts the index.
        o.branchName = text;
        return;
    }
    // The length test lets "0" through as the first index, while "01" and "00000" are refused. It
    // stands before the length limit so that a long code such as "0000001" gets this more helpful
    // message.
    if (text.size() > 1 && text.startsWith(u'0'))
        throw Error::usage(translated("ProgramOptions",
                                      "--branch %1 has a leading zero, so it is a branch "
                                      "code, not an index: use the index that "
                                      "--list-branches shows, or the branch's name")
                               .arg(quotedInput(text)));
    // Six digits reach at most 999999, which fits an int, so the conversion below cannot overflow;
    // "1234567" stops here.
    if (text.size() > 6)
        throw Error::usage(
            translated("ProgramOptions", "branch %1 is not an index of the branch list")
                .arg(quotedInput(text)));
    // Needs no success flag, because only one to six ASCII digits get this far. Whether the list
    // has a branch at that index is not checked here.
    o.branch = text.toInt();
}

// What was given, for the rules between options.
struct Given {
    // True when --year or --month was typed. The period itself cannot tell, since today's date
    // fills in whatever is left out.
    bool period = false;
    bool output = false;
    // Tells a typed --format txt from the default txt, which an output file's extension may still
    // replace.
    bool format = false;
};

// The rules between options, in one table: each row a condition that is
// wrong and the line that says so.
struct Rule {
    // Returns true when the combination is wrong. A plain function pointer is enough because the
    // lambdas capture nothing; a row that needs more facts has to get them through Given.
    bool (*broken)(const ProgramOptions&, const Given&);
    // Held as source text and translated only when the rule fires, so the table can be set up
    // before a translation is loaded. A %1 in it is replaced by the name of the chosen format.
    const char* message;
};

// True for more than --format: by the time the rules run, parse has also turned --detail,
// --reconcile and an output name with a known extension into an export.
bool exports(const ProgramOptions& o) {
    return o.action == Action::Export;
}

// Rows are tried from the top and the first broken one is reported, so their order decides which
// message the user sees. With --detail, --columns month and --compare together, for example, the
// --detail and --compare row speaks first. A specific row must therefore stand above a broader one
// that would also match.
const Rule rules[] = {
    // One file (or sheet) per branch: the statement and nothing else.
    {[](const ProgramOptions& o, const Given&) { return o.eachBranch && !exports(o); },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--branch each writes one statement per branch: it goes with --format and "
                       "--output DIR/, not with the window, --list-branches or --print-sql")},
    {[](const ProgramOptions& o, const Given&) {
         // The row above does not catch --detail or --reconcile, because parse has already made an
         // export of them; they are refused here instead.
         return o.eachBranch && (o.detail || o.reconcile || o.previousYear || o.monthColumns);
     },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--branch each writes the statement of every branch; it does not go with "
                       "--detail, --reconcile, --compare or --columns month")},
    {[](const ProgramOptions& o, const Given&) { return o.detail && o.previousYear; },
     QT_TRANSLATE_NOOP(
         "ProgramOptions",
         "--detail lists the journal lines of one period; it does not go with --compare")},
    {[](const ProgramOptions& o, const Given&) { return o.monthColumns && o.previousYear; },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--columns month shows the months of one year; it does not go with "
                       "--compare")},
    {[](const ProgramOptions& o, const Given&) {
         return o.monthColumns && (o.detail || o.reconcile);
     },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--columns month goes with a statement, not with --detail or --reconcile")},
    {[](const ProgramOptions& o, const Given&) {
         // Help and version return from parse before the rules, so the actions left to refuse here
         // are the branch list and the SQL text.
         return o.monthColumns && !exports(o) && o.action != Action::Window;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--columns month goes with --format or the window")},
    {[](const ProgramOptions& o, const Given&) { return o.reconcile && o.detail; },
     QT_TRANSLATE_NOOP(
         "ProgramOptions",
         "--reconcile lists the links between the three statements; it does not go with --detail")},
    {[](const ProgramOptions& o, const Given&) { return o.reconcile && o.previousYear; },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--reconcile reconciles one period; it does not go with --compare")},
    {[](const ProgramOptions& o, const Given&) { return o.reconcile && !exports(o); },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--reconcile goes with --format, not with --list-branches or --print-sql")},
    // The header is the statement's, shown where a person reads it.
    {[](const ProgramOptions& o, const Given&) {
         // The format may come from the file name: --company with --output a.csv and no --format
         // is refused here, because the extension has already made it a csv export.
         return !o.company.isEmpty() &&
                (o.detail || (o.action != Action::Window && !exports(o)) ||
                 (exports(o) && (o.format == OutputFormat::Csv || o.format == OutputFormat::Json)));
     },
     QT_TRANSLATE_NOOP(
         "ProgramOptions",
         "--company and --first-fiscal-year go with the window or --format txt, xlsx or pdf; csv, "
         "json and --detail have no company header")},
    {[](const ProgramOptions& o, const Given&) { return o.reconcile && !o.company.isEmpty(); },
     QT_TRANSLATE_NOOP(
         "ProgramOptions",
         "--reconcile has no company header; --company and --first-fiscal-year do not go with it")},
    {[](const ProgramOptions& o, const Given&) {
         // Stands before the row that asks for a file, so --detail with --format pdf and no
         // --output is told that pdf is impossible, not that a file name is lacking.
         return o.detail && o.format == OutputFormat::Pdf;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--detail writes txt, csv, json or xlsx, not pdf")},
    {[](const ProgramOptions& o, const Given&) {
         // parse turns a plain --detail from the window into an export, so in practice this row
         // answers --detail with --list-branches.
         return o.detail && !exports(o) && o.action != Action::PrintSql;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--detail goes with --format or --print-sql")},
    {[](const ProgramOptions& o, const Given&) {
         return o.previousYear && !exports(o) && o.action != Action::Window &&
                o.action != Action::PrintSql;
     },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--compare goes with --format, --print-sql or the window")},
    {[](const ProgramOptions& o, const Given&) {
         // The period and branch row further down would also match this case; coming first, this
         // row gives the message that says where --branch all does belong.
         return o.wholeCompany && o.action == Action::ListBranches;
     },
     QT_TRANSLATE_NOOP("ProgramOptions",
                       "--branch all goes with --format, --detail, --print-sql or the window")},
    {[](const ProgramOptions& o, const Given&) {
         // A format that needs a file cannot go to standard output, whether that is meant by "-"
         // or by leaving --output out. The message's %1 becomes the format, as in "format pdf
         // needs --output FILE".
         return exports(o) && needsFile(o.format) &&
                (o.output.isEmpty() || o.output == QLatin1String("-"));
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "format %1 needs --output FILE")},
    {[](const ProgramOptions& o, const Given&) {
         // On its own --bom leaves the action at the window and is refused, while --bom with
         // --output a.csv passes, since the extension has chosen csv.
         return o.bom && !(exports(o) && o.format == OutputFormat::Csv);
     },
     "--bom goes with --format csv"},
    {[](const ProgramOptions& o, const Given&) {
         return o.dialect.has_value() && o.action != Action::PrintSql;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--dialect goes with --print-sql")},
    {[](const ProgramOptions& o, const Given&) {
         return o.allStatements && o.action != Action::PrintSql;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--all-statements goes with --print-sql")},
    {[](const ProgramOptions& o, const Given& g) { return g.output && !exports(o); },
     QT_TRANSLATE_NOOP("ProgramOptions", "--output goes with --format")},
    // The whole company changes the text that runs, which --print-sql shows.
    {[](const ProgramOptions& o, const Given& g) {
         // True for a name as well as an index. It is also true for each, but the first row has
         // already refused each without an export, and an export passes this row.
         const bool branchIndexGiven = o.branchGiven && !o.wholeCompany;
         // So --print-sql --branch all passes, while --print-sql --branch 3 and --list-branches
         // --year 2026 are refused.
         return (g.period || branchIndexGiven ||
                 (o.wholeCompany && o.action != Action::PrintSql)) &&
                !exports(o) && o.action != Action::Window;
     },
     QT_TRANSLATE_NOOP("ProgramOptions", "--year, --month and --branch go with --format")},
    // The window looks a branch up in its own list by index.
    {[](const ProgramOptions& o, const Given&) {
         // A name is fine once there is an export: --branch Seoul alone would open the window and
         // is refused, and with --format txt it passes.
         return o.branchName.has_value() && o.action == Action::Window;
     },
     QT_TRANSLATE_NOOP(
         "ProgramOptions",
         "the window's --branch is the index that --list-branches shows; a branch's name goes "
         "with --format")},
};

} // namespace

// Used in two ways by parse: to check an explicit --format against the output name, and to choose
// the format when none was given. No answer means the name says nothing, which is not an error.
std::optional<OutputFormat> formatOfFileName(const QString& path) {
    if (OutputFile::isStandardOutput(path))
        return std::nullopt;
    // Cuts at both separators, so a dot in a folder name is not taken for an extension:
    // "out.d/report" has none. A folder such as "DIR/" leaves an empty name and so no format.
    const QString name = path.section(u'/', -1).section(u'\\', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Covers two cases: -1 when there is no dot, and 0 for a name like ".csv", which is a hidden
    // file without an extension.
    if (dot <= 0)
        return std::nullopt;
    return outputFormatFromName(name.mid(dot + 1).toLower());
}

// Each value is checked as it is read and the combinations afterwards, so a malformed value is
// reported before a clash between options. The caller passes the date in, which keeps the defaults
// independent of the clock.
ProgramOptions ProgramOptions::parse(const QStringList& arguments, const QDate& today) {
    ProgramOptions o;
    // Returns with only the action set, so none of the checks below run and the other fields keep
    // their defaults. Help is tested before version and wins when both are asked for.
    if (CommandLine::asksFor(arguments, optionList(),
                             {QStringLiteral("help"), QStringLiteral("h")})) {
        o.action = Action::Help;
        return o;
    }
    if (CommandLine::asksFor(arguments, optionList(), {QStringLiteral("version")})) {
        o.action = Action::Version;
        return o;
    }
    const CommandLine line(arguments, optionList());
    // The programs take no plain arguments, so a stray word is reported as an unknown option; only
    // the first one is named.
    if (!line.positional().isEmpty())
        throw Error::usage(translated("ProgramOptions", "unknown option %1; see --help")
                               .arg(quotedInput(line.positional().front())));
    Given given;
    if (line.isSet(QStringLiteral("database"))) {
        const QString url = line.value(QStringLiteral("database"));
        // An empty URL must not quietly mean "use the alias": that is
        // how a typo in a script reaches the real books.
        if (url.trimmed().isEmpty())
            throw Error::usage(
                translated("ProgramOptions", "--database needs a URL, not an empty text"));
        o.databaseUrl = url;
    }
    // Kept as text so that defaults and typed values go through the same Period::parse. Each is
    // replaced on its own: in July, --year 2025 alone keeps month "07" and covers January to July
    // 2025.
    QString year = today.toString(QStringLiteral("yyyy"));
    QString month = today.toString(QStringLiteral("MM"));
    if (line.isSet(QStringLiteral("year"))) {
        year = line.value(QStringLiteral("year"));
        given.period = true;
    }
    if (line.isSet(QStringLiteral("month"))) {
        month = line.value(QStringLiteral("month"));
        given.period = true;
    }
    if (line.isSet(QStringLiteral("branch")))
        readBranch(o, line.value(QStringLiteral("branch")));
    if (line.isSet(QStringLiteral("compare"))) {
        const QString what = line.value(QStringLiteral("compare"));
        // Compared exactly, unlike the keywords of --branch, so "Previous-Year" is refused.
        if (what != QLatin1String("previous-year"))
            throw Error::usage(
                translated("ProgramOptions", "--compare %1 is unknown; use previous-year")
                    .arg(quotedInput(what)));
        o.previousYear = true;
    }
    if (line.isSet(QStringLiteral("columns"))) {
        const QString what = line.value(QStringLiteral("columns"));
        if (what != QLatin1String("month"))
            throw Error::usage(translated("ProgramOptions", "--columns %1 is unknown; use month")
                                   .arg(quotedInput(what)));
        o.monthColumns = true;
    }
    if (line.isSet(QStringLiteral("detail"))) {
        const QString code = line.value(QStringLiteral("detail"));
        if (!isLineCode(code))
            throw Error::usage(
                translated("ProgramOptions", "--detail %1 is not a line code of 11 digits")
                    .arg(quotedInput(code)));
        o.detail = code;
    }
    if (line.isSet(QStringLiteral("company"))) {
        const QString name = line.value(QStringLiteral("company"));
        // The returned text doubles as the verdict: empty means the name is acceptable, anything
        // else is the reason shown to the user.
        if (const QString problem = CompanyHeader::nameProblem(name); !problem.isEmpty())
            throw Error::usage(
                translated("ProgramOptions", "--company %1: %2").arg(quotedInput(name), problem));
        o.company.name = name;
    }
    if (line.isSet(QStringLiteral("first-fiscal-year"))) {
        const QString text = line.value(QStringLiteral("first-fiscal-year"));
        // Stored before it is tested; on a bad year the throw discards the whole object, so the
        // empty value does not get out.
        o.company.firstFiscalYear = CompanyHeader::parseYear(text);
        if (!o.company.firstFiscalYear)
            throw Error::usage(translated("ProgramOptions", "--first-fiscal-year %1 %2")
                                   .arg(quotedInput(text), translated("Period", Period::notAYear)));
        o.company.firstFiscalYearSource = QStringLiteral("--first-fiscal-year");
    }
    // Has to be read before --format, whose block compares the chosen format with the extension of
    // this name.
    if (line.isSet(QStringLiteral("output"))) {
        o.output = line.value(QStringLiteral("output"));
        given.output = true;
        // An empty name is a script's empty variable, not a wish for the
        // terminal: "-" says that.
        if (o.output.isEmpty())
            throw Error::usage(translated("ProgramOptions",
                                          "--output needs a file name, or - for standard "
                                          "output, not an empty text"));
    }
    if (line.isSet(QStringLiteral("format"))) {
        const QString name = line.value(QStringLiteral("format"));
        // Lowercased first, so --format XLSX works as the extension .XLSX does.
        const std::optional<OutputFormat> format = outputFormatFromName(name.toLower());
        if (!format)
            throw Error::usage(translated("ProgramOptions",
                                          "format %1 is unknown; use txt, csv, json, xlsx or pdf")
                                   .arg(quotedInput(name)));
        o.format = *format;
        o.action = Action::Export;
        given.format = true;
        // csv written into report.xlsx opens as a broken workbook.
        const std::optional<OutputFormat> named = formatOfFileName(o.output);
        // Only an extension that names another known format is a conflict: csv into data.txt is
        // refused, while csv into a name without an extension passes.
        if (named && *named != o.format)
            throw Error::usage(translated("ProgramOptions",
                                          "--format %1 does not match --output %2, whose "
                                          "extension says %3; make them agree")
                                   .arg(outputFormatName(o.format), quotedInput(o.output),
                                        outputFormatName(*named)));
    }
    // Counted before the action is set below, where a later command would silently replace an
    // earlier one: --format json with --print-sql gives 2 and is refused. --detail and --reconcile
    // are left out of the count because --detail may go with --print-sql; the rules judge them.
    const int commands = int(given.format) + int(line.isSet(QStringLiteral("list-branches"))) +
                         int(line.isSet(QStringLiteral("print-sql")));
    if (commands > 1)
        throw Error::usage(translated("ProgramOptions",
                                      "--format, --list-branches and --print-sql are "
                                      "commands of their own; give one of them"));
    if (line.isSet(QStringLiteral("list-branches")))
        o.action = Action::ListBranches;
    if (line.isSet(QStringLiteral("print-sql")))
        o.action = Action::PrintSql;
    o.allStatements = line.isSet(QStringLiteral("all-statements"));
    if (line.isSet(QStringLiteral("dialect"))) {
        const QString dialectName = line.value(QStringLiteral("dialect"));
        o.dialect = dialectFromName(dialectName);
        if (!o.dialect)
            throw Error::usage(translated("ProgramOptions",
                                          "dialect %1 is unknown; use sqlite, postgresql or tsql")
                                   .arg(quotedInput(dialectName)));
    }
    // Runs even when neither option was typed, which puts today's year and month in place of the
    // field's initial value.
    o.period = Period::parse(year, month);
    // --detail and --reconcile are commands of their own, in txt unless
    // --format says else.
    o.reconcile = line.isSet(QStringLiteral("reconcile"));
    o.bom = line.isSet(QStringLiteral("bom"));
    // Only the window is replaced. With --print-sql or --list-branches the action stays as it is,
    // and the rules then accept --detail --print-sql but refuse --reconcile --print-sql.
    if ((o.detail || o.reconcile) && o.action == Action::Window)
        o.action = Action::Export;
    // Without --format, the output's extension says the format.
    if (given.output && !given.format && o.action != Action::ListBranches &&
        o.action != Action::PrintSql) {
        // So --output a.xlsx alone is a complete xlsx export. With --output notes alone nothing is
        // inferred, the action stays at the window and the --output rule refuses it; with --detail
        // as well, it is already an export and stays txt.
        if (const std::optional<OutputFormat> named = formatOfFileName(o.output)) {
            o.format = *named;
            o.action = Action::Export;
        }
    }
    // Action and format must be final by this point, as nearly all the conditions depend on them.
    // The first broken row ends the parse.
    for (const Rule& rule : rules)
        if (rule.broken(o, given)) {
            const QString message = translated("ProgramOptions", rule.message);
            // The placeholder is looked for first because QString::arg prints a warning when the
            // text has no place for its argument.
            throw Error::usage(message.contains(QLatin1String("%1"))
                                   ? message.arg(outputFormatName(o.format))
                                   : message);
        }
    // Takes the period, so it cannot move above Period::parse.
    o.company.checkYear(o.period);
    return o;
}

namespace {

// The first line of --help: what the program shows, in words of its own
// (the Korean names the statement once, where the English gives both).
QString whatItShows(const QString& program, const QString& title) {
    // Each program has a whole sentence of its own, so that a translation can order the words
    // freely. The name must match exactly, and any name but the first three falls through to the
    // manufacturing cost statement, so a further program needs its own branch here.
    QString line;
    if (program == QLatin1String("incstmt"))
        line = translated("ProgramOptions", "%1 shows or writes the income statement (%2).\n");
    else if (program == QLatin1String("balstmt"))
        line = translated("ProgramOptions", "%1 shows or writes the balance sheet (%2).\n");
    else if (program == QLatin1String("trialbal"))
        line = translated("ProgramOptions", "%1 shows or writes the trial balance (%2).\n");
    else
        line = translated("ProgramOptions",
                          "%1 shows or writes the manufacturing cost statement (%2).\n");
    // Both values go in with one call, so a percent sign followed by a digit inside the title is
    // not taken for a placeholder.
    return line.arg(program, title);
}

} // namespace

// Kept within 80 columns in each language, a Hangul syllable counting two.
QString ProgramOptions::helpText(const QString& program, const QString& title, const QDate& today) {
    // The opening line is already filled in when it is joined on; the arg call at the end applies
    // to the long text alone, which numbers its placeholders afresh. All five values are inserted
    // in one pass, so a configuration path containing something like %2 comes out unchanged. The
    // defaults written in the text, such as branch 0 and txt, repeat the initial values of the
    // struct's fields and must be changed along with them.
    return whatItShows(program, title) +
           translated(
               "ProgramOptions",
               "It covers January to a month of a year, for one branch or the whole company.\n"
               "\n"
               "Usage:\n"
               "  %1 [--year Y] [--month M] [--branch N]     open the statement window\n"
               "  %1 --format F [--output FILE] [--year Y] [--month M]\n"
               "          [--branch N|all|each] [--compare previous-year]\n"
               "          [--columns month] [--company NAME] [--bom]\n"
               "          [--first-fiscal-year YEAR]          write the statement\n"
               "  %1 --detail CODE [--format F] [--output FILE] [--year Y] [--month M]\n"
               "          [--branch N|all]                    the journal lines behind a line\n"
               "  %1 --reconcile [--format F] [--output FILE] [--year Y] [--month M]\n"
               "          [--branch N|all]                    the three statements reconciled\n"
               "  %1 --list-branches                          the branch list\n"
               "  %1 --print-sql [--all-statements] [--dialect D] [--branch all]\n"
               "                                              the SQL that a run sends\n"
               "Every form takes --database URL.\n"
               "\n"
               "Options:\n"
               "  --database URL   the database instead of the alias \"Account\" (default: the\n"
               "                   alias): sqlite:PATH, odbc:CONNECTION-STRING or\n"
               "                   postgresql://[user@]host[:port]/dbname[?options]\n"
               "  --year Y         the year, four digits (default: this year, %2)\n"
               "  --month M        the last month, 1 to 12 (default: this month, %3)\n"
               "  --branch N       the branch: its index in --list-branches, its name, all\n"
               "                   for the whole company, or each for one file per branch in\n"
               "                   the folder --output DIR/ (xlsx: one sheet per branch in\n"
               "                   --output FILE.xlsx) (default 0)\n"
               "  --format F       txt, csv, json, xlsx or pdf (default: from the extension of\n"
               "                   --output FILE, else txt)\n"
               "  -o, --output FILE\n"
               "                   the file to write, - for standard output (default: standard\n"
               "                   output; xlsx and pdf need a file)\n"
               "  --compare previous-year\n"
               "                   the same months of the year before beside each line\n"
               "                   (default: none)\n"
               "  --columns month  January to the month side by side, one column a month,\n"
               "                   then the year to date (default: none)\n"
               "  --detail CODE    the journal lines behind the line CODE, 11 digits, as txt,\n"
               "                   csv, json or xlsx (default: none)\n"
               "  --reconcile      the figures of the income statement, balance sheet and\n"
               "                   manufacturing cost statement that must agree, each with\n"
               "                   its difference, in any format (default: none)\n"
               "  --bom            csv begins with UTF-8's byte order mark, for a spreadsheet\n"
               "                   on a Korean desk, which else reads it as the Korean code\n"
               "                   page; scripts that read the header want none (default:\n"
               "                   none)\n"
               "  --company NAME   the company's name over the statement, in txt, xlsx, pdf\n"
               "                   and the window's report (default: name in the alias\n"
               "                   file's [Company], else none)\n"
               "  --first-fiscal-year YEAR\n"
               "                   the company's first fiscal year, which numbers the period\n"
               "                   (제 N 기) in that header (default: first_fiscal_year in\n"
               "                   [Company], else no number)\n"
               "  --list-branches  the branch list, one \"index<TAB>name\" a line\n"
               "  --print-sql      the statement query's text\n"
               "  --all-statements with --print-sql: every statement a run sends, each ended\n"
               "                   by GO (tsql) or ; (default: the statement query alone)\n"
               "  --dialect D      with --print-sql: sqlite, postgresql or tsql (default: the\n"
               "                   database's own)\n"
               "  -h, --help       this text\n"
               "  --version        the program's name and version\n"
               "Each option is given once, as --year 2026 or --year=2026.\n"
               "\n"
               "Environment:\n"
               "  ACCOUNT_DB               the database URL when no --database is given\n"
               "  ACCOUNT_DB_LOCK_TIMEOUT  seconds to wait for another client's lock\n"
               "                           (default 30)\n"
               "Exit status: 0 success, 1 database or output failure, 2 usage error,\n"
               "3 --reconcile found figures that differ.\n"
               "\n"
               "Files:\n"
               "  %4\n"
               "      the alias file: url in [Account] names the database, [Company] the\n"
               "      company header; else the machine's %5\n"
               "More in the manual page: man %1\n")
               .arg(program, today.toString(QStringLiteral("yyyy")), QString::number(today.month()),
                    AccountAlias::userConfigFile(), AccountAlias::systemConfigFile());
}
