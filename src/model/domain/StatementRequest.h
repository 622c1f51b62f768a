// What one statement run is asked for: the period, one branch or the whole
// company, and whether the same months of the previous year are read beside
// it. The window's selectors and menu and the command line both make one;
// the statement run reads it and nothing else.
#pragma once

#include "Period.h"

#include <QString>
#include <optional>

struct StatementRequest {
    Period period = Period::fromSelectorTexts({}, {});
    // The index in the branch list (see StatementRun::run for -1 and an
    // index past the list's end); not read for the whole company.
    int branchIndex = 0;
    // The command line's: the branch named by its text in the list (its
    // name, or "name/location") instead of by index; and a branch that is
    // not in the list refused (Error usage), where the window shows the
    // lines that need no branch. Both are looked up in the run's own read
    // of the list, inside its transaction.
    std::optional<QString> branchName;
    bool branchMustExist = false;
    // Every branch: the statement text with its branch filter left out
    // (withoutBranchFilter), and nothing else changed.
    bool wholeCompany = false;
    // The same months one year earlier, from the same preparation and the
    // same state of the books.
    bool previousYear = false;
    // January to the period's month side by side, then the year to date:
    // each month alone where the statement sums a period's flows, each
    // month's end where it stands at a day (see StatementRun::run).
    bool monthColumns = false;
};

// The branch text of the whole company, as title, report and exports show it.
inline QString wholeCompanyText() {
    return QStringLiteral("전체");
}
