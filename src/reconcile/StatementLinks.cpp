#include "StatementLinks.h"

#include <algorithm>

namespace {

enum class Column { Subtotal, Total };

// The line `code` of `table`, its figure in `column`; `fallbackName` for a
// line the statement leaves out, so that the list still says which it is.
LinkSide sideOf(const StatementTable& table, const QString& code, Column column,
                const QString& fallbackName) {
    LinkSide side;
    side.program = table.statement ? table.program() : QString();
    side.statement = table.statement ? table.title() : QString();
    side.code = code;
    side.name = fallbackName;
    const StatementLine* found = table.findLine(code);
    if (!found || !found->inPeriod(0))
        return side;
    side.present = true;
    if (!found->name.isEmpty())
        side.name = found->name;
    const LineAmounts& amounts = *found->amounts[0];
    const OptionalAmount& amount = column == Column::Subtotal ? amounts.subtotal : amounts.total;
    side.figure = amount.value_or(Amount());
    return side;
}

// The carried-forward retained earnings account of the chart the
// preparation run classifies; the balancing figure stands on it.
const QString usualRetainedEarnings = QStringLiteral("30301042000");

} // namespace

int StatementsReconciled::disagreements() const {
    return int(std::count_if(links.begin(), links.end(),
                             [](const StatementLink& link) { return !link.agrees(); }));
}

QString StatementLinks::broughtForwardName() {
    return QStringLiteral("전기이월이익잉여금");
}

std::vector<StatementLink>
StatementLinks::between(const StatementTable& income, const StatementTable& balance,
                        const StatementTable& manufacturing, const Amount& broughtForward,
                        const QString& retainedEarningsCode, const QString& retainedEarningsName) {
    std::vector<StatementLink> links;

    StatementLink manufactured;
    manufactured.subject = QStringLiteral("당기제품제조원가");
    manufactured.left = sideOf(manufacturing, QStringLiteral("40410000000"), Column::Total,
                               QStringLiteral("Ⅸ. 당기제조원가(제)"));
    manufactured.right = sideOf(income, QStringLiteral("40304003000"), Column::Subtotal,
                                QStringLiteral("당기제품제조원가"));
    links.push_back(manufactured);

    StatementLink merchandise;
    merchandise.subject = QStringLiteral("상품");
    merchandise.left =
        sideOf(balance, QStringLiteral("10102001000"), Column::Total, QStringLiteral("상품"));
    merchandise.right = sideOf(income, QStringLiteral("40301008000"), Column::Subtotal,
                               QStringLiteral("기말상품재고액"));
    links.push_back(merchandise);

    StatementLink retained;
    retained.subject = QStringLiteral("이월이익잉여금");
    const QString code =
        retainedEarningsCode.isEmpty() ? usualRetainedEarnings : retainedEarningsCode;
    retained.left = sideOf(balance, code, Column::Total,
                           retainedEarningsName.isEmpty() ? QStringLiteral("이월이익잉여금")
                                                          : retainedEarningsName);
    retained.right = sideOf(income, QStringLiteral("41600000000"), Column::Total,
                            QStringLiteral("ⅩⅢ. 당기순이익"));
    retained.hasAddend = true;
    retained.addendName = broughtForwardName();
    retained.addend = broughtForward;
    retained.right.figure += broughtForward;
    links.push_back(retained);
    return links;
}
