/*
 * Merges a table's two years of rows into one list and words the headings and labels that tell the
 * years apart. Hashes keyed by line code decide which rows pair up, while a cursor through the
 * previous year's rows places the unmatched ones among the current lines. The table is only read;
 * the lines returned hold their own copies.
 */
#include "StatementTable.h"

#include <QHash>

std::vector<ComparativeLine> comparativeLines(const StatementTable& table) {
    const StatementRows& current = table.rows;
    const StatementRows& previous = table.previousRows;
    QHash<QString, std::size_t> previousByCode;
    for (std::size_t i = 0; i < previous.size(); ++i)
        previousByCode.insert(previous[i].code, i);
    // Pairing goes by code, not position, so a code found in both years is not also laid in as a
    // previous-only line, even where the server's order differs from this comparison.
    QHash<QString, bool> inCurrent;
    for (const StatementRow& row : current)
        inCurrent.insert(row.code, true);

    std::vector<ComparativeLine> lines;
    lines.reserve(current.size() + previous.size());
    auto previousOnly = [&lines](const StatementRow& row) {
        lines.push_back({row.code, row.name, false, true, {}, {}, row.subtotal, row.total});
    };
    // Both lists come in code order from the server; the previous year's
    // own lines are laid in where their codes fall, whatever that order is
    // for codes that are not all digits.
    std::size_t next = 0;
    for (const StatementRow& row : current) {
        // With current codes 1, 3 and previous codes 1, 2, 3, reaching 3 skips the paired 1 and
        // lays in 2, giving 1, 2, 3.
        for (; next < previous.size() && previous[next].code < row.code; ++next)
            if (!inCurrent.contains(previous[next].code))
                previousOnly(previous[next]);
        ComparativeLine line{row.code, row.name, true, false, row.subtotal, row.total, {}, {}};
        if (const auto found = previousByCode.constFind(row.code); found != previousByCode.cend()) {
            const StatementRow& last = previous[found.value()];
            line.inPrevious = true;
            line.previousSubtotal = last.subtotal;
            line.previousTotal = last.total;
        }
        lines.push_back(std::move(line));
    }
    // Previous rows not yet passed remain here; with no current rows, that is the whole previous
    // year.
    for (; next < previous.size(); ++next)
        if (!inCurrent.contains(previous[next].code))
            previousOnly(previous[next]);
    return lines;
}

namespace {
QString periodHeading(const QString& which, const Period& period) {
    return QStringLiteral("%1 %2년 %3월").arg(which, period.year(), period.month());
}
} // namespace

QString currentPeriodHeading(const StatementTable& table) {
    return periodHeading(QStringLiteral("당기"), table.period);
}

QString previousPeriodHeading(const StatementTable& table) {
    return periodHeading(QStringLiteral("전기"),
                         table.previousPeriod.value_or(Period::fromSelectorTexts({}, {})));
}

QString previousYearLabel(const QString& label) {
    QString previous = label;
    previous.replace(QStringLiteral("당기"), QStringLiteral("전기"));
    return previous;
}
