// What one statement run is asked for: the period, one branch or the whole
// company, and whether the same months of the previous year are read beside
// it. The window's selectors and menu and the command line both make one;
// the statement run reads it and nothing else.
#pragma once

#include "Period.h"

struct StatementRequest {
    Period period = Period::fromSelectorTexts({}, {});
    // The index in the branch list (see StatementRun::run for -1 and an
    // index past the list's end); not read for the whole company.
    int branchIndex = 0;
    // Every branch: the statement text with its branch filter left out
    // (withoutBranchFilter), and nothing else changed.
    bool wholeCompany = false;
    // The same months one year earlier, from the same preparation and the
    // same state of the books.
    bool previousYear = false;
};

// The branch text of the whole company, as title, report and exports show it.
inline QString wholeCompanyText() {
    return QStringLiteral("전체");
}
