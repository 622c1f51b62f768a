// One line of a statement as the statement query returns it. NULL amounts
// are kept apart from zero: both display empty, but exports tell them apart.
#pragma once

#include "Amount.h"

#include <QString>
#include <vector>

struct StatementRow {
    QString code;            // AC_CODE without trailing blanks
    QString name;            // AC_NAME_GITA without trailing blanks
    OptionalAmount subtotal; // CROO
    OptionalAmount total;    // CR01
    // The amounts after those two, of a statement with more (the trial
    // balance's balances): CR02, CR03, ...
    std::vector<OptionalAmount> further = {};

    // A heading line (class, section, group or result line) has "000000"
    // in characters 6 to 11 of its code. A code too short or with anything
    // else there is an ordinary line.
    bool isHeading() const { return isHeadingCode(code); }
    static bool isHeadingCode(const QString& code) {
        return code.mid(5, 6) == QLatin1String("000000");
    }

    bool operator==(const StatementRow&) const = default;
};

using StatementRows = std::vector<StatementRow>;
