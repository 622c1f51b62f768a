/*
 * Supplies the income statement's descriptor, a single constant object that holds its wording, its
 * screen and report layout and its branch SQL.
 */
#include "IncomeStatement.h"

const StatementDescriptor& incomeStatement() {
    // Designated initializers must keep the order in which the members are declared. Members left
    // out here, such as atADay and amountColumns, take their defaults. The printed title is
    // centred on 95: 74.9 + 40.2 / 2.
    static const StatementDescriptor descriptor{
        .program = QStringLiteral("incstmt"),
        .formPrefix = QStringLiteral("PL"),
        .nameLabel = QStringLiteral("계     정     과     목"),
        .subtotalLabel = QStringLiteral("당기분   소  계"),
        .totalLabel = QStringLiteral("당기분   누  계"),
        .nameDisplayWidth = 40,
        .amountDisplayWidth = 20,
        .window =
            {
                .title = QStringLiteral("손익 계산서 입니다."),
                .width = 795,
                .height = 723,
                .panel7Left = 484,
                .branchBeforeRun = true,
                .grid = {.left = 0, .top = 53, .width = 787, .height = 643},
                .gridNameWidth = 400,
                .gridAmountWidth = 170,
                .codeColumnBold = false,
            },
        .report =
            {
                .title = QStringLiteral("손익 계산서"),
                .titleRect = {.left = 74.9, .top = 0.8, .width = 40.2, .height = 8.7},
            },
        .branchSelects = statementResource(QStringLiteral(":/statements/income.sql")),
    };
    return descriptor;
}
