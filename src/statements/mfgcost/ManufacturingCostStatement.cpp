#include "ManufacturingCostStatement.h"

namespace {

// Until the full statement lands: the manufacturing cost section line.
const char* const branchSelects = R"sql(
/* 제조원가 */
SELECT  AC_CODE = SUBSTRING(AC_CODE, 1, 3) || '00000000',
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('4') AND B_KUBUN IN ('04')
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
)sql";

} // namespace

const StatementDescriptor& manufacturingCostStatement() {
    static const StatementDescriptor descriptor{
        QStringLiteral("mfgstmt"),
        QStringLiteral("JeyJo"),
        QStringLiteral("제조 원가 명세서 입니다."),
        QStringLiteral("제조 원가 명세서"),
        QStringLiteral("계   정   과   목"),
        QStringLiteral("당기분  소  계"),
        QStringLiteral("당기분  누  계"),
        45,
        18,
        QString::fromUtf8(branchSelects),
    };
    return descriptor;
}
