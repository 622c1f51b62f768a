// Everything one command read: which statement, for which period and
// branch, and its rows. Grid, report and every export are made from it, so
// no two of them can disagree.
#pragma once

#include "Period.h"
#include "StatementDescriptor.h"
#include "StatementRow.h"

#include <QString>

struct StatementTable {
    // The program's descriptor; descriptors live as long as the program.
    const StatementDescriptor* statement = nullptr;
    Period period = Period::fromSelectorTexts({}, {});
    int branchIndex = 0;
    QString branchText; // the branch as the list shows it, "본사/서울"
    StatementRows rows;

    const QString& program() const { return statement->program; }
    const QString& title() const { return statement->report.title; }
};
