/*
 * Sums each amount column over the account rows and appends the result as one more row, after the
 * loop so that it never counts itself.
 */
#include "ClosingLine.h"

namespace {

void addTo(OptionalAmount& sum, const OptionalAmount& value) {
    if (value)
        sum = sum ? *sum + *value : *value;
}

} // namespace

StatementRows withClosingLine(const StatementDescriptor& statement, StatementRows rows) {
    if (statement.closingLineName.isEmpty())
        return rows;
    StatementRow closing{closingLineCode(), statement.closingLineName, {}, {}, {}};
    for (const StatementRow& row : rows) {
        if (row.isHeading())
            continue;
        addTo(closing.subtotal, row.subtotal);
        addTo(closing.total, row.total);
        // Rows may differ in how many further amounts they have; the closing row grows to the
        // longest, its new places starting as NULL.
        if (closing.further.size() < row.further.size())
            closing.further.resize(row.further.size());
        for (std::size_t i = 0; i < row.further.size(); ++i)
            addTo(closing.further[i], row.further[i]);
    }
    rows.push_back(std::move(closing));
    return rows;
}
