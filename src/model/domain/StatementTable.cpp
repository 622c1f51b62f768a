/*
 * Merges the rows of several periods into one list of lines, each with one amount slot per period,
 * and reads single periods back out of it. A period's index is its place in the order of addPeriod
 * calls. An empty slot means that the period lacks the line, and rows() skips it.
 */
#include "StatementTable.h"

#include <QHash>

std::size_t StatementLine::firstPeriod() const {
    std::size_t p = 0;
    while (p < amounts.size() && !amounts[p])
        ++p;
    return p;
}

StatementRow StatementLine::row(std::size_t period) const {
    // The slot must be filled: at() checks only the index.
    const LineAmounts& a = *amounts.at(period);
    return {code, name, a.subtotal, a.total, a.further};
}

void StatementTable::addPeriod(const Period& added, const StatementRows& rows) {
    const std::size_t index = periods.size();
    periods.push_back(added);
    QHash<QString, std::size_t> rowByCode;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowByCode.insert(rows[i].code, i);
    // Taken before the merge moves the lines away. Rows with a known code reach their line through
    // rowByCode, so the walk below must not add them again.
    QHash<QString, bool> known;
    for (const StatementLine& line : lines)
        known.insert(line.code, true);

    std::vector<StatementLine> merged;
    merged.reserve(lines.size() + rows.size());
    auto newLine = [&merged, index](const StatementRow& row) {
        StatementLine line{row.code, row.name, {}};
        line.amounts.resize(index + 1);
        line.amounts[index] = LineAmounts{row.subtotal, row.total, row.further};
        merged.push_back(std::move(line));
    };
    // Both lists come in code order from the server; the new period's own
    // lines are laid in where their codes fall, whatever that order is for
    // codes that are not all digits.
    std::size_t next = 0;
    for (StatementLine& line : lines) {
        for (; next < rows.size() && rows[next].code < line.code; ++next)
            if (!known.contains(rows[next].code))
                newLine(rows[next]);
        line.amounts.resize(index + 1);
        if (const auto found = rowByCode.constFind(line.code); found != rowByCode.cend()) {
            const StatementRow& row = rows[found.value()];
            line.amounts[index] = LineAmounts{row.subtotal, row.total, row.further};
        }
        merged.push_back(std::move(line));
    }
    // For the first period there are no lines yet, so this loop takes every row in query order.
    for (; next < rows.size(); ++next)
        if (!known.contains(rows[next].code))
            newLine(rows[next]);
    lines = std::move(merged);
}

const Period& StatementTable::period() const {
    // Static, so that the returned reference outlives the call.
    static const Period none = Period::fromSelectorTexts({}, {});
    return periods.empty() ? none : periods.front();
}

StatementRows StatementTable::rows(std::size_t period) const {
    StatementRows rows;
    rows.reserve(lines.size());
    for (const StatementLine& line : lines)
        if (line.inPeriod(period))
            rows.push_back(line.row(period));
    return rows;
}

// The pointer lasts only until addPeriod replaces the lines.
const StatementLine* StatementTable::findLine(const QString& code) const {
    for (const StatementLine& line : lines)
        if (line.code == code)
            return &line;
    return nullptr;
}
