// Everything one command read: which statement, for which period and
// branch, and its rows. Grid, report and every export are made from it, so
// no two of them can disagree.
#pragma once

#include "CompanyHeader.h"
#include "Period.h"
#include "StatementDescriptor.h"
#include "StatementRow.h"

#include <QString>
#include <optional>
#include <vector>

struct StatementTable {
    // The program's descriptor; descriptors live as long as the program.
    const StatementDescriptor* statement = nullptr;
    Period period = Period::fromSelectorTexts({}, {});
    int branchIndex = 0;
    QString branchText; // the branch as the list shows it, "본사/서울"
    StatementRows rows;
    // Every branch: branchIndex is then -1 and branchText "전체".
    bool wholeCompany = false;
    // The same months of the previous year, read in the same run, when the
    // comparative statement was asked for.
    std::optional<Period> previousPeriod;
    StatementRows previousRows;
    // The company header over the statement, when one was asked for (the
    // alias file's [Company], --company, --first-fiscal-year); it is not
    // read from the books.
    CompanyHeader company;

    const QString& program() const { return statement->program; }
    const QString& title() const { return statement->report.title; }
    bool isComparative() const { return previousPeriod.has_value(); }
};

// A line of the comparative statement: this year's amounts beside last
// year's. A line that only one of the years has leaves the other's empty,
// told apart from a NULL amount by inCurrent and inPrevious.
struct ComparativeLine {
    QString code;
    QString name;
    bool inCurrent = false;
    bool inPrevious = false;
    OptionalAmount subtotal; // this year's CROO
    OptionalAmount total;    // this year's CR01
    OptionalAmount previousSubtotal;
    OptionalAmount previousTotal;

    bool isHeading() const { return StatementRow::isHeadingCode(code); }
    bool operator==(const ComparativeLine&) const = default;
};

// The lines of both years in one list: every line of this year in its
// order, and each line that only the previous year has placed before the
// first line of this year whose code comes after its own. A table that is
// not comparative gives its own rows, with the previous year's cells empty.
std::vector<ComparativeLine> comparativeLines(const StatementTable& table);

// The headings over the two years' amount columns: "당기 2026년 12월" and
// "전기 2025년 12월". The fiscal period's number (제 N 기) is not in the
// books, so the years are named as this one and the one before.
QString currentPeriodHeading(const StatementTable& table);
QString previousPeriodHeading(const StatementTable& table);
// A field label of this year's amounts made one of the previous year's:
// "당기분   소  계" becomes "전기분   소  계".
QString previousYearLabel(const QString& label);
