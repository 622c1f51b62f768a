SELECT  A.AC_CODE AS AC_CODE,
        A.AC_NAME_GITA AS AC_NAME_GITA,
        SUM(T.CR00) AS CROO,
        SUM(T.CR01) AS CR01
FROM    (
-- 손익 계산서 (incstmt), the branch selects of its statement query.
--
-- This file is the UNION ALL of the branch selects of the income
-- statement, in fifteen blocks. The shared statement frame folds their
-- rows per line code, names each line from TEST_AC_CODE and orders the
-- lines by code. Every select yields AC_CODE, CR00 and CR01.
--
-- The text is in our written SQL form: Transact-SQL with alias = expression
-- select items, ISNULL and SUBSTRING, but || for concatenation. renderSql
-- rewrites it for each engine. Comments stay free of quotes, square
-- brackets and a colon directly before a name, because the database
-- drivers scan comments for placeholders too.
--
-- Reading guide. CR_AMT is the debit side and DR_AMT the credit side of a
-- journal line. CR00 feeds the subtotal column, CR01 the total column.
-- Every selection of journal lines carries the period and branch filters.
-- The rules that look uneven (sales items need a non-zero sum, expense
-- items do not; expenses count CR_AMT only and income DR_AMT only; result
-- lines are summed afresh from the journal) are how the accounting staff
-- read the statement, and are kept on purpose.
--
-- Blocks 12 to 15 compute each result line afresh from the journal: the
-- six gross profit parts of block 08, then the expenses (debits,
-- subtracted) and the income (credits, added) of the sections that lie
-- above the line. They differ only in the line code and the section
-- lists, and are spelled out in full all the same, so that the text reads
-- as it runs.

-- ======================================================================
-- 01  매출액 소계 내역 집계
-- ======================================================================
-- Sales items, subtotal column. Ordinary sales (balance type 50) show
-- their credits, returns and allowances (57) their debits, both unsigned.
-- An item whose sum is zero is left out.

SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL
SELECT  AC_CODE,
        SUM(CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 02  매출액 소계의 누계 내역 집계
-- ======================================================================
-- The sales section line, total column. Returns and allowances are taken
-- off here; each part counts only when its sum is non-zero.

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL
SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 03  상품매출원가의 소계란 내역 집계
-- ======================================================================
-- Merchandise inventory movements, subtotal column, for information only.
-- Each line reads the account its heading row links to (CODE_MOVECODE).

-- 기초상품재고액, shown while the inventory account has any movement
SELECT  AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40301002000'
  AND   0 <> (SELECT  SUM(CR_AMT + DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 기초상품재고액, the opening balance brought forward (kind 0)
SELECT  AC_CODE,
        SUM(CR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301002000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '0'
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 당기상품매입액 (차변금액만), the purchases of kind 5. No GROUP BY: the line
-- always shows, with 0 while the account balance is nil.
SELECT  '40301003000' AS AC_CODE,
        COALESCE(SUM(CR_AMT), 0) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301003000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '5'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  SUM(CR_AMT - DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 상품매입환출및에누리, the credits of the purchase returns account
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301004000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 상품매입할인, the credits of the purchase discounts account
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301005000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 타계정대체액, the transfers to other accounts (kind 7)
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301006000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301006000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '7'
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 상품관세환급금, the credits of the customs duty refund account
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301007000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말상품재고액, the balance of the merchandise account
SELECT  AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301008000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301008000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말상품재고액, less the purchase returns
SELECT  '40301008000' AS AC_CODE,
        SUM(DR_AMT) * -1 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL
-- 기말상품재고액, less the purchase discounts
SELECT  '40301008000' AS AC_CODE,
        SUM(DR_AMT) * -1 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 04  상품매출원가의 집계란 내역 집계
-- ======================================================================
-- Cost of merchandise sold, total column. The amount is what was posted to
-- the cost of merchandise sold account 40301001000 itself, less the
-- customs duty refunds, not a sum of the movements above.

-- The line shows while the merchandise account has any movement.
SELECT  '40301000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40301001000'
  AND   0 <> (SELECT  SUM(CR_AMT + DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301001000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
SELECT  '40301000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL
SELECT  '40301000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40301007000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 05  제품매출원가의 소계란 내역 집계
-- ======================================================================
-- Finished goods movements, subtotal column, for information only. Unlike
-- merchandise, the production line shows only under its presence test.

-- 기초제품재고액, shown while the finished goods account has any movement
SELECT  AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40304002000'
  AND   0 <> (SELECT  SUM(CR_AMT + DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 기초제품재고액, the opening balance brought forward (kind 0)
SELECT  AC_CODE,
        SUM(CR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304002000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '0'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304002000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '0'
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 당기제품제조원가, shown while the finished goods balance is not nil
SELECT  AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40304003000'
  AND   0 <> (SELECT  SUM(CR_AMT - DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
-- 당기제품제조원가, the production of the period (kind 5)
SELECT  AC_CODE,
        COALESCE(SUM(CR_AMT), 0) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304003000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '5'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  SUM(CR_AMT - DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304003000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 타계정대체액, the transfers to other accounts (kind 7)
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304004000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   KUBUN_AMT = '7'
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304004000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   KUBUN_AMT = '7'
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 제품관세환급금, the credits of the customs duty refund account
SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304005000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL
-- 기말제품재고액, the balance of the finished goods account
SELECT  AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304006000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304006000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
UNION ALL

-- ======================================================================
-- 06  제품매출원가의 집계란 내역 집계
-- ======================================================================
-- Cost of products sold, total column: what was posted to the cost of
-- products sold account 40304001000 itself, less the customs duty refunds.

-- The line shows while the finished goods account has any movement.
SELECT  '40304000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   AC_CODE = '40304001000'
  AND   0 <> (SELECT  SUM(CR_AMT + DR_AMT) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304001000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
UNION ALL
SELECT  '40304000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  SUM(CR_AMT) + 0 <> 0
UNION ALL
SELECT  '40304000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
  AND   0 <> (SELECT  COALESCE(SUM(CR_AMT + DR_AMT), 0) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_CODE = '40304005000'
                AND   CODE_MOVECODE = AC_JENCODE
                AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                AND   KUBUN_BON = :tbKubun_Bon)
HAVING  SUM(DR_AMT) + 0 <> 0
UNION ALL

-- ======================================================================
-- 07  매출원가의 집계란 내역 집계
-- ======================================================================
-- Cost of sales, merchandise plus products, total column. Only the
-- transfer into cost of merchandise sold needs a non-zero sum; the other
-- three always yield their row, so the line always shows.

SELECT  '40300000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
HAVING  COALESCE(SUM(CR_AMT), 0) <> 0
UNION ALL
SELECT  '40300000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40300000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40300000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 08  매출총이익의 집계란 내역 집계
-- ======================================================================
-- Gross profit, total column: sales, less returns and allowances, less
-- the transfers into cost of merchandise and of products sold, plus the
-- customs duty refunds. No tests and no filters: the line always shows.

SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40601000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 09  일반관리비,영업외수익,영업외비용,특별이익,특별손실,법인세등의 초기화 작업
-- ======================================================================
-- A zero row for the group line of every section that has an account of
-- group 01, so the group shows even in a period without entries.

SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('4')
  AND   B_KUBUN IN ('07', '09', '10', '12', '13', '15')
  AND   C_KUBUN IN ('01')
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL

-- ======================================================================
-- 10  일반관리비,영업외비용,특별손실,법인세등의 소계란과 집계란 내역
-- ======================================================================
-- Expenses and taxes count their debits only. An account with entries is
-- listed even when they sum to zero.

SELECT  AC_CODE,
        SUM(CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07', '10', '13', '15') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
UNION ALL
SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07', '10', '13', '15') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL

-- ======================================================================
-- 11  영업외수익, 특별이익등의 소계란과 집계란 내역
-- ======================================================================
-- Non-operating income and extraordinary gains count their credits only.

SELECT  AC_CODE,
        SUM(DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('09', '12') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
UNION ALL
SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('09', '12') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL

-- ======================================================================
-- 12  영업이익집계란의 내역
-- ======================================================================

SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '40800000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 13  경상이익집계란의 내역
-- ======================================================================

SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07', '10') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41100000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('09') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 14  법인세차감전이익 집계란의 내역
-- ======================================================================

SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07', '10', '13') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41400000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('09', '12') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL

-- ======================================================================
-- 15  당기순이익 집계란의 내역
-- ======================================================================

SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('50')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('02') AND C_KUBUN IN ('01') AND JAN_CHECK IN ('57')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40301007000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304001000'
  AND   AC_CODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
WHERE   AC_CODE = '40304005000'
  AND   CODE_MOVECODE = AC_JENCODE
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('07', '10', '13', '15') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '41600000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
  AND   A_KUBUN IN ('4') AND B_KUBUN IN ('09', '12') AND C_KUBUN IN ('01')
  AND   (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
  AND   KUBUN_BON = :tbKubun_Bon
        ) T,
        TEST_AC_CODE A
WHERE   A.AC_CODE = T.AC_CODE
GROUP BY A.AC_CODE, A.AC_NAME_GITA
ORDER BY A.AC_CODE
