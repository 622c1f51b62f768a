#include "AccountBalanceSide.h"

#include "PreparationTables.h"

#include <QStringList>

BalanceSide balanceSideOfType(const QString& type) {
    static const QStringList credit = {
        QStringLiteral("50"), // liabilities, capital, revenues
        QStringLiteral("70"), // allowances; retained earnings carried forward
        QStringLiteral("15"), // customs duty refunds of inventory
        QStringLiteral("17"), // purchase returns and discounts of inventory
        QStringLiteral("23"), // present-value discounts
        QStringLiteral("25"), // bad-debt allowances of investments
        QStringLiteral("60"), // long-term liabilities with a sub-account
        QStringLiteral("80"), // the retirement allowance
    };
    return credit.contains(type) ? BalanceSide::Credit : BalanceSide::Debit;
}

BalanceSide balanceSideOf(const QString& code) {
    const QString account = code.trimmed();
    for (const BalanceTypeList& list : balanceTypeLists())
        for (const QString& listed : list.codes)
            if (listed.trimmed() == account)
                return balanceSideOfType(list.balanceType);
    const QString accountClass = account.left(1);
    if (accountClass == u"2" || accountClass == u"3")
        return BalanceSide::Credit;
    // The class-4 sections that the class updates give a credit balance:
    // 손익, 매출액, 영업외수익, 특별이익.
    static const QStringList creditSections = {QStringLiteral("01"), QStringLiteral("02"),
                                               QStringLiteral("09"), QStringLiteral("12")};
    if (accountClass == u"4" && creditSections.contains(account.mid(1, 2)))
        return BalanceSide::Credit;
    return BalanceSide::Debit;
}
