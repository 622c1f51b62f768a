#include "StatementReconciliation.h"

#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StatementRun.h"
#include "TrialBalance.h"

namespace {

// The heading line of the retained earnings section, which the preparation
// run always makes: the brought-forward figure stands on it.
const QString broughtForwardLine = QStringLiteral("30300000000");

// The brought-forward figure runs like a statement of one line, through
// the same frame, preparation, journal pass and branch handling as the
// balance sheet whose terms it repeats.
const StatementDescriptor& broughtForwardText() {
    static const StatementDescriptor descriptor = [] {
        StatementDescriptor d;
        d.program = QStringLiteral("reconcile");
        d.report.title = StatementLinks::broughtForwardName();
        d.branchSelects = statementResource(QStringLiteral(":/reconcile/brought_forward.sql"));
        return d;
    }();
    return descriptor;
}

} // namespace

StatementsReconciled StatementReconciliation::run(Connection& connection,
                                                  const StatementRequest& request) {
    std::vector<StatementTable> tables = StatementRun::runTogether(
        connection,
        {&incomeStatement(), &balanceSheet(), &manufacturingCostStatement(), &broughtForwardText(),
         &trialBalance()},
        request);
    StatementsReconciled reconciled;
    reconciled.income = std::move(tables[0]);
    reconciled.balance = std::move(tables[1]);
    reconciled.manufacturing = std::move(tables[2]);
    reconciled.trial = std::move(tables[4]);
    // The figure's own line, and the line naming the account that carries
    // the balancing figure, when the master has one.
    for (const StatementRow& row : tables[3].rows()) {
        if (row.code == broughtForwardLine) {
            reconciled.broughtForward = row.total.value_or(Amount());
        } else {
            reconciled.retainedEarningsCode = row.code;
            reconciled.retainedEarningsName = row.name;
        }
    }
    reconciled.links = StatementLinks::between(
        reconciled.income, reconciled.balance, reconciled.manufacturing, reconciled.broughtForward,
        reconciled.retainedEarningsCode, reconciled.retainedEarningsName);
    for (StatementLink& link :
         StatementLinks::ofTrialBalance(reconciled.trial, reconciled.income, reconciled.balance))
        reconciled.links.push_back(std::move(link));
    return reconciled;
}
