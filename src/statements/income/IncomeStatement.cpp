#include "IncomeStatement.h"

namespace {

// Until the full statement lands: the class heading line of profit and loss.
const char* const branchSelects = R"sql(
/* 손익 */
SELECT  AC_CODE = SUBSTRING(AC_CODE, 1, 1) || '0000000000',
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('4')
GROUP BY SUBSTRING(AC_CODE, 1, 1) || '0000000000'
)sql";

} // namespace

const StatementDescriptor& incomeStatement() {
    static const StatementDescriptor descriptor{
        QStringLiteral("incstmt"),
        QStringLiteral("PL"),
        QStringLiteral("손익 계산서 입니다."),
        QStringLiteral("손익 계산서"),
        QStringLiteral("계     정     과     목"),
        QStringLiteral("당기분   소  계"),
        QStringLiteral("당기분   누  계"),
        40,
        20,
        QString::fromUtf8(branchSelects),
    };
    return descriptor;
}
