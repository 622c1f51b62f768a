// The command line shared by the three statement programs, read once per
// command and checked as a whole before anything runs.
#pragma once

#include "CompanyHeader.h"
#include "OutputFormat.h"
#include "Period.h"
#include "SqlDialect.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct ProgramOptions {
    enum class Action { Window, Export, ListBranches, PrintSql, Help, Version };

    Action action = Action::Window;
    std::optional<QString> databaseUrl; // --database; never empty when given
    Period period = Period::fromSelectorTexts({}, {});
    int branch = 0;
    bool branchGiven = false;
    // --branch NAME: the branch of that name (or "name/location" text) in
    // the branch list, looked up by the command's own read of the list.
    std::optional<QString> branchName;
    OutputFormat format = OutputFormat::Txt;
    QString output;                    // file, "-" or empty for standard output
    std::optional<SqlDialect> dialect; // for --print-sql; none: the alias's own
    bool allStatements = false;        // --print-sql --all-statements
    bool wholeCompany = false;         // --branch all: the branch filter left out
    bool eachBranch = false;           // --branch each: every branch's statement in one run
    bool previousYear = false;         // --compare previous-year
    bool monthColumns = false;         // --columns month: January to the month side by side
    std::optional<QString> detail;     // --detail CODE: the journal lines behind a line
    bool reconcile = false;            // --reconcile: the three statements reconciled
    bool bom = false;                  // --bom: csv begins with UTF-8's byte order mark
    // --company NAME and --first-fiscal-year YEAR: the company header, over
    // the alias file's [Company].
    CompanyHeader company;

    // Throws Error (usage) for anything the user typed wrongly, naming it
    // with control characters escaped. `arguments` starts with the
    // program's name; `today` gives the default year and month.
    static ProgramOptions parse(const QStringList& arguments, const QDate& today);
    // --help: what the program does, then every option with its default;
    // `title` is the statement's Korean title, `today` gives the defaults
    // of the year and month.
    static QString helpText(const QString& program, const QString& title, const QDate& today);
};

// The format an output file's name asks for by its extension (".csv",
// ".XLSX"); none for standard output or an extension of no format.
std::optional<OutputFormat> formatOfFileName(const QString& path);
