// One line of a statement as the statement query returns it. NULL amounts
// are kept apart from zero: both display empty, but exports tell them apart.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct StatementRow {
    QString code;                   // AC_CODE without trailing blanks
    QString name;                   // AC_NAME_GITA without trailing blanks
    std::optional<double> subtotal; // CROO
    std::optional<double> total;    // CR01

    // Heading lines have "000000" in characters 6 to 11 of their code.
    bool isHeading() const { return code.mid(5, 6) == QLatin1String("000000"); }

    bool operator==(const StatementRow&) const = default;
};

using StatementRows = std::vector<StatementRow>;
