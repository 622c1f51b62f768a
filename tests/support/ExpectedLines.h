// Statement lines as a test expects them back: the code and the two amounts,
// NULL kept apart from zero and compared exactly.
#pragma once

#include "StatementRow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ExpectedLine {
    QString code;
    OptionalAmount subtotal;
    OptionalAmount total;
    bool operator==(const ExpectedLine&) const = default;
};

using ExpectedLines = std::vector<ExpectedLine>;

ExpectedLines linesOf(const StatementRows& rows);
// `base` with `lines` laid over it by code and the `absent` codes taken
// out, in code order as the statement query returns them.
ExpectedLines overlay(const ExpectedLines& base, const ExpectedLines& lines,
                      const QStringList& absent = {});
QString amountText(const OptionalAmount& amount);
// "code subtotal total" a line, for failure messages.
QString describeLines(const ExpectedLines& lines);
