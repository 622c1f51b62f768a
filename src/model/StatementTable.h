// Everything one command read: which statement, for which period and
// branch, and its rows. Grid, report and every export are made from it, so
// no two of them can disagree.
#pragma once

#include "StatementRow.h"

#include <QString>

struct StatementTable {
    QString program; // incstmt, balstmt, mfgstmt
    QString title;   // the report title, "손익 계산서"
    QString year;    // four digits
    QString month;   // two digits
    int branchIndex = 0;
    QString branchText; // "본사/서울"
    StatementRows rows;
};
