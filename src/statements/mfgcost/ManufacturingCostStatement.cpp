/*
 * Supplies the descriptor for the manufacturing cost statement, built once and handed out by
 * constant reference.
 */
#include "ManufacturingCostStatement.h"

const StatementDescriptor& manufacturingCostStatement() {
    // The title is longer than the balance sheet's, so its rectangle is wider, and its left edge
    // moves to keep the same centre: 66.1 + 57.7 / 2 is about 95. A change of width needs a
    // matching change of left.
    static const StatementDescriptor descriptor{
        .program = QStringLiteral("mfgstmt"),
        .formPrefix = QStringLiteral("JeyJo"),
        .nameLabel = QStringLiteral("계   정   과   목"),
        .subtotalLabel = QStringLiteral("당기분  소  계"),
        .totalLabel = QStringLiteral("당기분  누  계"),
        .nameDisplayWidth = 45,
        .amountDisplayWidth = 18,
        .window =
            {
                .title = QStringLiteral("제조 원가 명세서 입니다."),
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
                .title = QStringLiteral("제조 원가 명세서"),
                .titleRect = {.left = 66.1, .top = 0.8, .width = 57.7, .height = 8.7},
            },
        .branchSelects = statementResource(QStringLiteral(":/statements/mfgcost.sql")),
    };
    return descriptor;
}
