// The three texts bound to every statement query: first and last period
// (year + month texts) and the branch code (list index, mask "00000").
#pragma once

#include <QString>

struct StatementParameters {
    QString tbStar;
    QString tbEnd;
    QString tbKubun_Bon;

    // From the selectors' texts and the branch list index, unchanged:
    // the window's checks are the only guard, as they always were.
    static StatementParameters fromSelection(const QString& yearText, const QString& monthText,
                                             int branchIndex);

    // From a checked year (four digits) and month (1 to 12); throws
    // UsageError otherwise. A month without its leading zero gets one.
    static StatementParameters forPeriod(const QString& year, const QString& month,
                                         int branchIndex);

    // Index formatted with the mask "00000": 0 -> "00000", 12 -> "00012", -1 -> "-00001".
    static QString branchCode(int branchIndex);
};
