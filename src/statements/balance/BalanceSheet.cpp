#include "BalanceSheet.h"

namespace {

// Until the full statement lands: the class heading lines of the sheet.
const char* const branchSelects = R"sql(
/* 자산, 부채, 자본 */
SELECT  AC_CODE = SUBSTRING(AC_CODE, 1, 1) || '0000000000',
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('1', '2', '3')
GROUP BY SUBSTRING(AC_CODE, 1, 1) || '0000000000'
)sql";

} // namespace

const StatementDescriptor& balanceSheet() {
    static const StatementDescriptor descriptor{
        QStringLiteral("balstmt"),
        QStringLiteral("BS"),
        QStringLiteral("대차 대조표 입니다."),
        QStringLiteral("대차 대조표"),
        QStringLiteral("계   정   과   목"),
        QStringLiteral("당기분  소  계"),
        QStringLiteral("당기분  누  계"),
        45,
        18,
        QString::fromUtf8(branchSelects),
    };
    return descriptor;
}
