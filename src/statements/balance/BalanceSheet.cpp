/*
 * Supplies the descriptor that sets up the balance sheet: its labels, window and grid sizes,
 * printed title and the SQL resource for its branch selects. All callers share one read-only
 * object.
 */
#include "BalanceSheet.h"

const StatementDescriptor& balanceSheet() {
    // Built on the first call, when the SQL resource is fetched too, and kept until the program
    // ends. The name's 350 and twice 200 for the amounts take 750 of the grid's 795.
    static const StatementDescriptor descriptor{
        .program = QStringLiteral("balstmt"),
        .formPrefix = QStringLiteral("BS"),
        .nameLabel = QStringLiteral("계   정   과   목"),
        .subtotalLabel = QStringLiteral("당기분  소  계"),
        .totalLabel = QStringLiteral("당기분  누  계"),
        .nameDisplayWidth = 45,
        .amountDisplayWidth = 18,
        .window =
            {
                .title = QStringLiteral("대차 대조표 입니다."),
                .width = 803,
                .height = 730,
                .panel7Left = 504,
                .branchBeforeRun = false,
                .grid = {.left = 0, .top = 54, .width = 795, .height = 649},
                .gridNameWidth = 350,
                .gridAmountWidth = 200,
                .codeColumnBold = true,
            },
        .report =
            {
                .title = QStringLiteral("대차 대조표"),
                .titleRect = {.left = 74.9, .top = 0.8, .width = 40.2, .height = 8.7},
                .atADay = true,
            },
        .branchSelects = statementResource(QStringLiteral(":/statements/balance.sql")),
    };
    return descriptor;
}
