// Statement lines as a test expects them back: the code and the two amounts,
// NULL kept apart from zero and compared exactly; and the amount arithmetic
// of the tests' own recomputations, done the way SQL does it so that a NULL
// the statement query yields is a NULL the recomputation yields too.
#pragma once

#include "StatementRow.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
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
// The lines of `a` followed by those of `b`: case tables put a statement
// together from its parts.
ExpectedLines operator+(ExpectedLines a, const ExpectedLines& b);

QString amountText(const OptionalAmount& amount);
// "code subtotal total" a line, for failure messages.
QString describeLines(const ExpectedLines& lines);
// "got ... expected ..." for a failed comparison of whole statements.
QString describeMismatch(const ExpectedLines& actual, const ExpectedLines& expected);

// SUM over amounts: NULLs are skipped, and a sum of nothing but NULLs (or
// of nothing) is NULL. Exact, like the database's NUMERIC.
OptionalAmount sqlSum(std::initializer_list<OptionalAmount> values);
// a - b of two column values: NULL when either is NULL.
OptionalAmount sqlDifference(const OptionalAmount& a, const OptionalAmount& b);
OptionalAmount negated(const OptionalAmount& amount);
// NULL read as zero, as the window and the report show it.
Amount orZero(const OptionalAmount& amount);
// An amount as a fixture stores it: a typed NULL or its exact decimal text.
QVariant sqlValue(const OptionalAmount& amount);
