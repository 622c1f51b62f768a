// The command line shared by the three statement programs, checked as a
// whole before anything runs.
#pragma once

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
    OutputFormat format = OutputFormat::Txt;
    QString output;                    // file, "-" or empty for standard output
    std::optional<SqlDialect> dialect; // for --print-sql; none: the alias's own
    bool allStatements = false;        // --print-sql --all-statements
    bool wholeCompany = false;         // --branch all: the branch filter left out
    bool previousYear = false;         // --compare previous-year
    std::optional<QString> detail;     // --detail CODE: the journal lines behind a line

    // Throws Error (usage) for anything the user typed wrongly, naming it
    // with control characters escaped. `today` gives the default year and
    // month.
    static ProgramOptions parse(const QStringList& arguments, const QDate& today);
    static QString helpText(const QString& program);
};
