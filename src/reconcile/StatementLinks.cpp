#include "StatementLinks.h"

#include "ClosingLine.h"
#include "PreparationTables.h"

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

// The line `code` of the trial balance, its figure the difference of two of
// its amounts (by their index in the row: 0 debit total, 1 credit total),
// `fallbackName` as sideOf.
LinkSide trialSideOf(const StatementTable& trial, const QString& code, int plus, int minus,
                     const QString& fallbackName, const QString& figureName) {
    LinkSide side = sideOf(trial, code, Column::Subtotal, fallbackName);
    if (!side.present) {
        side.name = fallbackName + figureName;
        return side;
    }
    const LineAmounts& amounts = *trial.findLine(code)->amounts[0];
    const auto amount = [&amounts](int index) {
        return (index == 0 ? amounts.subtotal : amounts.total).value_or(Amount());
    };
    side.figure = minus < 0 ? amount(plus) : amount(plus) - amount(minus);
    side.name += figureName;
    return side;
}

// The trial balance's credit total less its debit total of `code`; 0 for
// an account it has no line of.
Amount netCredit(const StatementTable& trial, const QString& code) {
    const StatementLine* line = trial.findLine(code);
    if (!line || !line->inPeriod(0))
        return Amount();
    const LineAmounts& amounts = *line->amounts[0];
    return amounts.total.value_or(Amount()) - amounts.subtotal.value_or(Amount());
}

// The account codes the preparation gives `balanceType`, without the blank
// the lists carry.
QStringList codesOfBalanceType(const QString& balanceType) {
    QStringList codes;
    for (const BalanceTypeList& list : balanceTypeLists())
        if (list.balanceType == balanceType)
            for (const QString& code : list.codes)
                codes << code.trimmed();
    return codes;
}

// The customs duty refunds (balance type 15) are inventory accounts that
// the income statement reads as a reduction of the cost of sales and the
// balance sheet leaves out: their net credit is part of net income.
Amount dutyRefunds(const StatementTable& trial) {
    Amount sum;
    for (const QString& code : codesOfBalanceType(QStringLiteral("15")))
        sum += netCredit(trial, code);
    return sum;
}

// What the balance sheet does not count among the assets although the
// trial balance does, as a net debit: the duty refunds, and the pension
// conversion (balance type 27) while the retirement allowance it is linked
// to has a balance, when it is set against that allowance on the
// liabilities side.
Amount assetsShownElsewhere(const StatementTable& trial) {
    Amount sum = -dutyRefunds(trial);
    for (const QString& code : codesOfBalanceType(QStringLiteral("27"))) {
        for (const LinkedAccount& link : linkedAccounts())
            if (link.code.trimmed() == code && !netCredit(trial, link.moveCode.trimmed()).isZero())
                sum += -netCredit(trial, code);
    }
    return sum;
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

std::vector<StatementLink> StatementLinks::ofTrialBalance(const StatementTable& trial,
                                                          const StatementTable& income,
                                                          const StatementTable& balance) {
    std::vector<StatementLink> links;
    const QString total = closingLineCode();
    const QString totalName = QStringLiteral("합계");

    StatementLink sides;
    sides.subject = QStringLiteral("차변 = 대변");
    sides.left = trialSideOf(trial, total, 0, -1, totalName, QStringLiteral(" 차변"));
    sides.right = trialSideOf(trial, total, 1, -1, totalName, QStringLiteral(" 대변"));
    // The closing line's own name is spaced out for the statement's column.
    sides.left.name = totalName + QStringLiteral(" 차변");
    sides.right.name = totalName + QStringLiteral(" 대변");
    links.push_back(sides);

    StatementLink result;
    result.subject = QStringLiteral("당기순이익");
    result.left = sideOf(income, QStringLiteral("41600000000"), Column::Total,
                         QStringLiteral("ⅩⅢ. 당기순이익"));
    result.right = trialSideOf(trial, QStringLiteral("40000000000"), 1, 0, QStringLiteral("손익"),
                               QStringLiteral(" 대변 - 차변"));
    result.hasAddend = true;
    result.addendName = QStringLiteral("관세환급금");
    result.addend = dutyRefunds(trial);
    result.right.figure += result.addend;
    links.push_back(result);

    StatementLink assets;
    assets.subject = QStringLiteral("자산합계");
    assets.left =
        sideOf(balance, QStringLiteral("10909000000"), Column::Total, QStringLiteral("자산합계"));
    assets.right = trialSideOf(trial, QStringLiteral("10000000000"), 0, 1, QStringLiteral("자산"),
                               QStringLiteral(" 차변 - 대변"));
    assets.hasAddend = true;
    assets.addendName = QStringLiteral("자산합계 밖의 과목");
    assets.addend = -assetsShownElsewhere(trial);
    assets.right.figure += assets.addend;
    links.push_back(assets);
    return links;
}
