// Everything one command read: which statement, for which periods and
// branch, and its lines with their amounts in each period. Grid, report and
// every export are made from it, so no two of them can disagree. How the
// periods become columns, and what they are called, is the sheet's business.
#pragma once

#include "CompanyHeader.h"
#include "Period.h"
#include "StatementDescriptor.h"
#include "StatementRow.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// The amounts of a line in one period.
struct LineAmounts {
    OptionalAmount subtotal;                  // CROO
    OptionalAmount total;                     // CR01
    std::vector<OptionalAmount> further = {}; // CR02, ... (StatementRow::further)

    bool operator==(const LineAmounts&) const = default;
};

// One line of the statement across the table's periods. A period whose
// statement has no such line holds nullopt, told apart from a line it has
// with NULL amounts.
struct StatementLine {
    QString code; // AC_CODE without trailing blanks
    QString name; // AC_NAME_GITA of the first period that has the line
    std::vector<std::optional<LineAmounts>> amounts; // one per period

    bool isHeading() const { return StatementRow::isHeadingCode(code); }
    bool inPeriod(std::size_t period) const {
        return period < amounts.size() && amounts[period].has_value();
    }
    // The first period that has the line.
    std::size_t firstPeriod() const;
    // The line as the statement query of `period` gave it; only with
    // inPeriod(period).
    StatementRow row(std::size_t period) const;

    bool operator==(const StatementLine&) const = default;
};

struct StatementTable {
    // The program's descriptor; descriptors live as long as the program.
    const StatementDescriptor* statement = nullptr;
    // The periods read in the run, the one the command asked for first
    // (the comparative statement has the same months of the previous year
    // after it). Each line has one amount pair per period.
    std::vector<Period> periods;
    int branchIndex = 0;
    QString branchText; // the branch as the list shows it, "본사/서울"
    // Every branch: branchIndex is then -1 and branchText "전체".
    bool wholeCompany = false;
    // The statement by months: after the period asked for, its months from
    // January one by one (periods 1 to N), shown before it.
    bool monthColumns = false;
    // The lines of every period in one list: the first period's in its
    // order, and each line that only a later period has placed before the
    // first line already there whose code comes after its own.
    std::vector<StatementLine> lines;
    // The company header over the statement, when one was asked for (the
    // alias file's [Company], --company, --first-fiscal-year); it is not
    // read from the books.
    CompanyHeader company;

    // Adds a period with the rows its statement query returned, in the
    // query's order.
    void addPeriod(const Period& period, const StatementRows& rows);

    // The period the command asked for; unchecked empty texts before any
    // period is added.
    const Period& period() const;
    std::size_t periodCount() const { return periods.size(); }
    // The rows of one period as its statement query returned them.
    StatementRows rows(std::size_t period = 0) const;
    // The first line with `code`, or nullptr.
    const StatementLine* findLine(const QString& code) const;

    const QString& program() const { return statement->program; }
    const QString& title() const { return statement->report.title; }
};
