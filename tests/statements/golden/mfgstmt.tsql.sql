SELECT  AC_CODE       = A.AC_CODE,
        AC_NAME_GITA  = A.AC_NAME_GITA,
        CROO          = SUM(T.CR00),
        CR01          = SUM(T.CR01)
FROM    (
-- 제조 원가 명세서 (mfgstmt), the branch selects of its statement query.
--
-- This file is the UNION ALL of the branch selects of the statement of
-- cost of goods manufactured, in eleven blocks. The shared statement frame
-- folds their rows per line code, names each line from TEST_AC_CODE and
-- orders the lines by code. Every select yields AC_CODE, CR00 and CR01.
--
-- The text is in our written SQL form: Transact-SQL with alias = expression
-- select items, ISNULL and SUBSTRING, but || for concatenation. renderSql
-- rewrites it for each engine. Comments stay free of quotes, square
-- brackets and a colon directly before a name, because the database
-- drivers scan comments for placeholders too.
--
-- Reading guide. CR_AMT is the debit side and DR_AMT the credit side of a
-- journal line. CR00 feeds the subtotal column, CR01 the total column.
-- The material lines read the inventory accounts through the link codes
-- (CODE_MOVECODE) that the preparation run writes into the heading rows
-- 40401002000 to 40402007000 and the real rows 40401001000, 40402001000;
-- the work-in-process lines read 10102024000 through 40406000000,
-- 40408000000 and 40409000000. The section lines of the two materials
-- carry what was posted to the material-cost accounts themselves, not a
-- sum of their item lines: the item lines show the inventory movements
-- for information only.
--
-- The presence tests and the odd cases among them (the purchases test of
-- the ending sub-material inventory, the movement test of the section
-- lines, the ending raw-material inventory shown even when its balance is
-- zero) are what the accounting staff read the statement by; keep them.

-- ======================================================================
-- 01  원재료비 소계란 산출 내역
-- ======================================================================

-- 기초원재료재고액, 재고 잔액이 있으면 금액이 없어도 표시
SELECT  AC_CODE,
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40401002000'
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 기초원재료재고액, 전기이월액
SELECT  AC_CODE,
        CR00 = SUM(CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401002000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 당기원재료매입액 (차변금액만)
SELECT  AC_CODE,
        CR00 = ISNULL(SUM(CR_AMT), 0),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401003000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '5'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 원재료매입환출및에누리
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT - CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401004000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 원재료매입할인
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT - CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401005000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 타계정대체액, 대변금액
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401006000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401006000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '7'
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말원재료재고액, 재고 잔액
SELECT  AC_CODE,
        CR00 = SUM(CR_AMT - DR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
UNION ALL
-- 기말원재료재고액, 매입환출및에누리 차감
SELECT  AC_CODE = '40401007000',
        CR00 = SUM(DR_AMT - CR_AMT) * -1,
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- 기말원재료재고액, 매입할인 차감
SELECT  AC_CODE = '40401007000',
        CR00 = SUM(DR_AMT - CR_AMT) * -1,
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 02  원재료비 집계란 산출 내역
-- ======================================================================

-- 원재료 재고의 움직임 (차변 + 대변) 이 있으면 원재료비 표시
SELECT  AC_CODE = '40401000000',
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40401001000'
  AND   0 <> (SELECT  KUM = SUM(CR_AMT + DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40401001000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 원재료비 계정에 대체된 금액 (차변금액만)
SELECT  AC_CODE = '40401000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 03  부재료비 소계란 산출 내역
-- ======================================================================

-- 기초부재료재고액, 재고 잔액이 있으면 금액이 없어도 표시
SELECT  AC_CODE,
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40402002000'
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 기초부재료재고액, 전기이월액
SELECT  AC_CODE,
        CR00 = SUM(CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402002000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 당기부재료매입액 (차변금액만)
SELECT  AC_CODE,
        CR00 = ISNULL(SUM(CR_AMT), 0),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402003000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '5'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 부재료매입환출및에누리
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT - CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402004000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 부재료매입할인
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT - CR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402005000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 타계정대체액, 대변금액
SELECT  AC_CODE,
        CR00 = SUM(DR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402006000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402006000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '7'
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말부재료재고액, 재고 잔액 (당기부재료매입액 계정의 잔액이 있을 때만)
SELECT  AC_CODE,
        CR00 = SUM(CR_AMT - DR_AMT),
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  KUM = SUM(CR_AMT - DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말부재료재고액, 매입환출및에누리 차감
SELECT  AC_CODE = '40402007000',
        CR00 = SUM(DR_AMT - CR_AMT) * -1,
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- 기말부재료재고액, 매입할인 차감
SELECT  AC_CODE = '40402007000',
        CR00 = SUM(DR_AMT - CR_AMT) * -1,
        CR01 = 0
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 04  부재료비 집계란 산출 내역
-- ======================================================================

-- 부재료 재고의 움직임 (차변 + 대변) 이 있으면 부재료비 표시
SELECT  AC_CODE = '40402000000',
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40402001000'
  AND   0 <> (SELECT  KUM = SUM(CR_AMT + DR_AMT)
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40402001000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 부재료비 계정에 대체된 금액 (차변금액만)
SELECT  AC_CODE = '40402000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 05  노무비, 제조경비의 계정을 소계란에 집계 내역
-- ======================================================================

SELECT  AC_CODE,
        CR00 = SUM(CR_AMT),
        CR01 = 0
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('04')
  AND   C_KUBUN IN ('03', '04')
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
UNION ALL

-- ======================================================================
-- 06  노무비, 제조경비의 계정을 집계란에 집계 내역
-- ======================================================================

SELECT  AC_CODE = SUBSTRING(AC_CODE, 1, 5) + '000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('04')
  AND   C_KUBUN IN ('03', '04')
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 5) + '000000'
UNION ALL

-- ======================================================================
-- 07  당기총제조비용의 산출 집계 내역
-- ======================================================================
-- 원재료비 + 부재료비 + 노무비 + 제조경비

SELECT  AC_CODE = '40405000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40405000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40405000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('04')
  AND   C_KUBUN IN ('03', '04')
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 08  제조원가의 기초재공품재고액 산출 집계 내역
-- ======================================================================

SELECT  AC_CODE = '40406000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40406000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 09  제조원가의 합계 산출 집계 내역
-- ======================================================================
-- 당기총제조비용 + 기초재공품재고액

SELECT  AC_CODE = '40407000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40407000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40407000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('04')
  AND   C_KUBUN IN ('03', '04')
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40407000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40406000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 10  제조원가의 기말재공품재고액과 재공품의 타계정대체액 산출 집계 내역
-- ======================================================================

-- 기말재공품재고액, 재공품 잔액
SELECT  AC_CODE = '40408000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT - DR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40408000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
-- 재공품의 타계정대체액, 대변금액
SELECT  AC_CODE = '40409000000',
        CR00 = 0,
        CR01 = SUM(DR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40409000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 11  제조원가의 당기제품제조원가 산출 집계 내역
-- ======================================================================
-- 합계 - 기말재공품재고액 - 타계정대체액

SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40401001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40402001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('04')
  AND   C_KUBUN IN ('03', '04')
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT)
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40406000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT - DR_AMT) * -1
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40408000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '40410000000',
        CR00 = 0,
        CR01 = SUM(DR_AMT) * -1
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40409000000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
        ) T,
        TEST_AC_CODE A
WHERE   A.AC_CODE = T.AC_CODE
GROUP BY A.AC_CODE, A.AC_NAME_GITA
ORDER BY A.AC_CODE
