/*
 * Supplies the trial balance's descriptor, which lists four amount columns of its own and names a
 * closing line, besides the usual labels, layout and branch SQL.
 */
#include "TrialBalance.h"

// The number that starts an amountColumns entry is the amount's place in the row, not its place in
// the list. The debit balance is listed first but is amount 2, while the debit and credit totals
// are amounts 0 and 1, in step with subtotalLabel and totalLabel. Renumbering the totals would
// break that match. The grid needs 290 + 4 * 165 = 950 of its 995.
const StatementDescriptor& trialBalance() {
    // The totals are the row's first two amounts, so that the journal lines
    // behind a line are told apart by its debits and credits as a
    // statement's are by its subtotal and total.
    static const StatementDescriptor descriptor{
        .program = QStringLiteral("trialbal"),
        .formPrefix = QStringLiteral("SiSan"),
        .nameLabel = QStringLiteral("계   정   과   목"),
        .subtotalLabel = QStringLiteral("차변 합계"),
        .totalLabel = QStringLiteral("대변 합계"),
        .nameDisplayWidth = 40,
        .amountDisplayWidth = 18,
        .window =
            {
                .title = QStringLiteral("합계 잔액 시산표"),
                .width = 1003,
                .height = 730,
                .panel7Left = 704,
                .branchBeforeRun = false,
                .grid = {.left = 0, .top = 54, .width = 995, .height = 649},
                .gridNameWidth = 290,
                .gridAmountWidth = 165,
                .codeColumnBold = true,
            },
        .report =
            {
                .title = QStringLiteral("합계 잔액 시산표"),
                .titleRect = {.left = 68.2, .top = 0.8, .width = 53.6, .height = 8.7},
                .atADay = false,
            },
        .branchSelects = statementResource(QStringLiteral(":/statements/trial.sql")),
        .amountColumns =
            {
                {2, QStringLiteral("DR_JAN"), QStringLiteral("debitBalance"),
                 QStringLiteral("차변 잔액"), true},
                {0, QStringLiteral("DR_HAP"), QStringLiteral("debitTotal"),
                 QStringLiteral("차변 합계"), true},
                {1, QStringLiteral("CR_HAP"), QStringLiteral("creditTotal"),
                 QStringLiteral("대변 합계"), false},
                {3, QStringLiteral("CR_JAN"), QStringLiteral("creditBalance"),
                 QStringLiteral("대변 잔액"), false},
            },
        .closingLineName = QStringLiteral("합          계"),
    };
    return descriptor;
}
