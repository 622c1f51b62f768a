SELECT  A.AC_CODE AS AC_CODE,
        A.AC_NAME_GITA AS AC_NAME_GITA,
        SUM(T.CR00) AS CROO,
        SUM(T.CR01) AS CR01
FROM    (
-- 대차 대조표 (balstmt), the branch selects of its statement query.
--
-- This file is the UNION ALL of the branch selects of the balance sheet,
-- in twelve blocks. The shared statement frame folds their rows per line
-- code, names each line from TEST_AC_CODE and orders the lines by code.
-- Every select yields AC_CODE, CR00 and CR01.
--
-- The text is in our written SQL form: Transact-SQL with alias = expression
-- select items, ISNULL and SUBSTRING, but || for concatenation. renderSql
-- rewrites it for each engine. Comments stay free of quotes, square
-- brackets and a colon directly before a name, because the database
-- drivers scan comments for placeholders too.
--
-- Reading guide. CR_AMT is the debit side and DR_AMT the credit side of
-- an entry, so an asset balance is CR_AMT - DR_AMT and a liability or
-- capital balance DR_AMT - CR_AMT. CR00 feeds the subtotal column, CR01
-- the total column. Every journal read is restricted to the period rows
-- of the selected branch (January to the selected month). The balance
-- types and link columns are written by the preparation run just before
-- this query is opened.

-- ======================================================================
-- 01  대차대조표의 최종 항목에 대한 소계부분 집계외 누계 집계부분 내역
-- ======================================================================

-- Ordinary assets (type 10), debit balance in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('10')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Asset owning an allowance (type 30) while the allowance has no balance,
-- debit balance in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('30')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE NOT IN (SELECT  CODE_MOVECODE
                        FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                        WHERE   AC_JENCODE = AC_CODE
                        AND     A_KUBUN IN ('1')
                        AND     JAN_CHECK IN ('70')
                        AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                        AND     KUBUN_BON = :tbKubun_Bon
                        GROUP BY CODE_MOVECODE
                        HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Allowance (type 70), credit balance in the subtotal column.
SELECT  AC_CODE,
        SUM(DR_AMT - CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('70')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Asset owning an allowance (type 30) while the allowance has a balance,
-- debit balance in the subtotal column.
SELECT  AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('30')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('1')
                    AND     JAN_CHECK IN ('70')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- The same asset debit balance moved to the total column of its allowance,
-- so that the net amount of the pair stands under the allowance.
SELECT  CODE_MOVECODE AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('30')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('1')
                    AND     JAN_CHECK IN ('70')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY CODE_MOVECODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Allowance (type 70), its credit balance deducted in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('70')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Purchase returns, allowances and discounts of inventories (type 17)
-- reduce the total column of the inventory account they name.
SELECT  CODE_MOVECODE AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     B_KUBUN IN ('01')
AND     C_KUBUN IN ('02')
AND     JAN_CHECK IN ('17')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY CODE_MOVECODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- National pension conversion (type 27) as an investment asset, only while
-- the retirement allowance it names has no credit balance.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 = (SELECT  COALESCE(SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)), 0) AS KUM
             FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
             WHERE   AC_JENCODE = CODE_MOVECODE
             AND     A_KUBUN IN ('1')
             AND     JAN_CHECK IN ('27')
             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
             AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Investment asset (type 20) whose discount and allowance sum to nothing,
-- debit balance in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('20')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE NOT IN (SELECT  CODE_MOVECODE
                        FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                        WHERE   AC_JENCODE = AC_CODE
                        AND     A_KUBUN IN ('1')
                        AND     JAN_CHECK IN ('23', '25')
                        AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                        AND     KUBUN_BON = :tbKubun_Bon
                        GROUP BY CODE_MOVECODE
                        HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Investment asset (type 20) with a discount or allowance balance, debit
-- balance in the subtotal column.
SELECT  AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('20')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('1')
                    AND     JAN_CHECK IN ('23', '25')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Present-value discount (type 23) and bad-debt allowance (type 25),
-- credit balance in the subtotal column.
SELECT  AC_CODE,
        SUM(DR_AMT - CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('23', '25')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Present-value discount (type 23), its credit balance deducted in the
-- total column while the allowance under the same asset has no balance.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('23')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     CODE_MOVECODE NOT IN (SELECT  CODE_MOVECODE
                              FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                              WHERE   AC_JENCODE = AC_CODE
                              AND     A_KUBUN IN ('1')
                              AND     JAN_CHECK IN ('20', '25')
                              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                              AND     KUBUN_BON = :tbKubun_Bon
                              GROUP BY CODE_MOVECODE
                              HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Investment asset debit balance moved to the total column of its discount
-- while the discount has a balance and the allowance has none.
SELECT  CODE_MOVECODE AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('20')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     CODE_MOVECODE IN (SELECT  AC_CODE
                          FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                          WHERE   AC_JENCODE = AC_CODE
                          AND     A_KUBUN IN ('1')
                          AND     JAN_CHECK IN ('23', '25')
                          AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                          AND     KUBUN_BON = :tbKubun_Bon
                          GROUP BY AC_CODE
                          HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
AND     CODE_TWOMOVE NOT IN (SELECT  AC_CODE
                             FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                             WHERE   AC_JENCODE = AC_CODE
                             AND     A_KUBUN IN ('1')
                             AND     JAN_CHECK IN ('23', '25')
                             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                             AND     KUBUN_BON = :tbKubun_Bon
                             GROUP BY AC_CODE
                             HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY CODE_MOVECODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Discount and allowance of an investment asset, summed per asset, deducted
-- in the total column of the allowance while the allowance has a balance.
-- The asset row of TEST_AC_CODE only names the allowance line. Both sides
-- of the join are trimmed because SQLite may build a temporary index on the
-- grouped rows that compares link codes with their trailing blank.
SELECT  CODE_TWOMOVE AS AC_CODE,
        0 AS CR00,
        SUM(XX.KUM) AS CR01
FROM    TEST_AC_CODE,
        (SELECT  RTRIM(CODE_MOVECODE) AS MOVE_CODE,
                 SUM(CR_AMT - DR_AMT) AS KUM
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('1')
         AND     JAN_CHECK IN ('23', '25')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         GROUP BY CODE_MOVECODE) XX
WHERE   RTRIM(AC_CODE) = XX.MOVE_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('20')
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('1')
                    AND     JAN_CHECK IN ('25')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY CODE_TWOMOVE
HAVING  SUM(XX.KUM) + 0 <> 0
UNION ALL
-- Investment asset debit balance moved to the total column of its
-- allowance while the allowance has a balance.
SELECT  CODE_TWOMOVE AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('20')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     CODE_TWOMOVE IN (SELECT  AC_CODE
                         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                         WHERE   AC_JENCODE = AC_CODE
                         AND     A_KUBUN IN ('1')
                         AND     JAN_CHECK IN ('23', '25')
                         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                         AND     KUBUN_BON = :tbKubun_Bon
                         GROUP BY AC_CODE
                         HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0)
GROUP BY CODE_TWOMOVE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Ordinary liabilities and capital (type 50), credit balance in the total
-- column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2', '3')
AND     JAN_CHECK IN ('50')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Debit-balance capital item (type 10), shown positive; every capital
-- total subtracts it.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('10')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Liability owning a contra account (type 60) while the contra account has
-- no balance, credit balance in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('60')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE NOT IN (SELECT  CODE_MOVECODE
                        FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                        WHERE   AC_JENCODE = AC_CODE
                        AND     A_KUBUN IN ('2')
                        AND     JAN_CHECK IN ('65')
                        AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                        AND     KUBUN_BON = :tbKubun_Bon
                        GROUP BY CODE_MOVECODE
                        HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Liability owning a contra account (type 60) while the contra account has
-- a balance, credit balance in the subtotal column.
SELECT  AC_CODE,
        SUM(DR_AMT - CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('60')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('2')
                    AND     JAN_CHECK IN ('65')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0)
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Contra account of a liability (type 65), debit balance in the subtotal
-- column.
SELECT  AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('65')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- The liability credit balance moved to the total column of its contra
-- account, so that the net amount of the pair stands under it.
SELECT  CODE_MOVECODE AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('60')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     AC_CODE IN (SELECT  CODE_MOVECODE
                    FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
                    WHERE   AC_JENCODE = AC_CODE
                    AND     A_KUBUN IN ('2')
                    AND     JAN_CHECK IN ('65')
                    AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
                    AND     KUBUN_BON = :tbKubun_Bon
                    GROUP BY CODE_MOVECODE
                    HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0)
GROUP BY CODE_MOVECODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Contra account (type 65), its debit balance deducted in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('65')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Retirement allowance (type 80) while the national pension conversion has
-- no balance, credit balance in the total column.
SELECT  AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 = (SELECT  COALESCE(SUM(CR_AMT - DR_AMT), 0) AS KUM
             FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
             WHERE   AC_JENCODE = AC_CODE
             AND     A_KUBUN IN ('1')
             AND     JAN_CHECK IN ('27')
             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
             AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- Retirement allowance (type 80) while the national pension conversion has
-- a balance, credit balance in the subtotal column.
SELECT  AC_CODE,
        SUM(DR_AMT - CR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(CR_AMT - DR_AMT) AS KUM
              FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
              WHERE   AC_JENCODE = AC_CODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY AC_CODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- National pension conversion on the liability side, debit balance in the
-- subtotal column of the conversion line it names, while the retirement
-- allowance has a credit balance.
SELECT  CODE_TWOMOVE AS AC_CODE,
        SUM(CR_AMT - DR_AMT) AS CR00,
        0 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_JENCODE = CODE_MOVECODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY CODE_TWOMOVE
HAVING  SUM(CR_AMT - DR_AMT) + 0 <> 0
UNION ALL
-- Retirement allowance credit balance in the total column of the
-- conversion line, while the conversion has a balance.
SELECT  CODE_MOVECODE AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(CR_AMT - DR_AMT) AS KUM
              FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
              WHERE   AC_JENCODE = AC_CODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY CODE_MOVECODE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- The conversion debit balance deducted in the total column of the
-- conversion line, while the retirement allowance has a credit balance.
SELECT  CODE_TWOMOVE AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_JENCODE = CODE_MOVECODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY CODE_TWOMOVE
HAVING  SUM(DR_AMT - CR_AMT) + 0 <> 0
UNION ALL
-- The balancing figure on the carried-forward retained earnings line (the
-- capital account of type 70 in section 03). The zero row of that account
-- carries its code, the three empty-coded rows carry the amounts, and the
-- empty text sorts before any code. The account own rows are never read, so
-- the figure is what makes both sides of the sheet equal.
SELECT  MAX(XX.AC_CODE) AS AC_CODE,
        SUM(XX.CR00) AS CR00,
        SUM(XX.CR01) AS CR01
FROM    (SELECT  AC_CODE,
                 0 AS CR00,
                 0 AS CR01
         FROM    TEST_AC_CODE
         WHERE   A_KUBUN IN ('3')
         AND     B_KUBUN IN ('03')
         AND     JAN_CHECK IN ('70')
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) * 1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('1')
         AND     JAN_CHECK IN ('10', '20', '27', '30', '17', '23', '25', '70')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(DR_AMT - CR_AMT) * -1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('2', '3')
         AND     JAN_CHECK IN ('50', '60', '65', '80')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('3')
         AND     JAN_CHECK IN ('10')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon) XX
UNION ALL

-- ======================================================================
-- 02  대차대조표에서 자산,부채,자본등의 초기화 표시 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 1) || '0000000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('1', '2', '3')
GROUP BY SUBSTRING(AC_CODE, 1, 1) || '0000000000'
UNION ALL

-- ======================================================================
-- 03  대차대조표에서 자산의 유형자산,고정자산,당좌자산,재고자산,투자자산,유형자산,무형자산등의 초기화 표시 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('1')
AND     B_KUBUN IN ('01', '02', '03')
AND     C_KUBUN IN ('01', '02', '03')
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL

-- ======================================================================
-- 04  대차대조표에서 자산의 당좌자산,재고자산,투자자산,유형자산,무형자산등의 데이타 집계 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('10', '17', '20', '23', '25', '30', '70')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL
-- The pension conversion counts among the assets only while the retirement
-- allowance has no credit balance.
SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 = (SELECT  COALESCE(SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)), 0) AS KUM
             FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
             WHERE   AC_JENCODE = CODE_MOVECODE
             AND     A_KUBUN IN ('1')
             AND     JAN_CHECK IN ('27')
             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
             AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
UNION ALL

-- ======================================================================
-- 05  대차대조표에서 자산의 유형자산,고정자산등의 데이타 집계 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('10', '17', '20', '23', '25', '30', '70')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL
SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 = (SELECT  COALESCE(SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)), 0) AS KUM
             FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
             WHERE   AC_JENCODE = CODE_MOVECODE
             AND     A_KUBUN IN ('1')
             AND     JAN_CHECK IN ('27')
             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
             AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL

-- ======================================================================
-- 06  대차대조표에서 자산 총 합계 집계 내역
-- ======================================================================

SELECT  '10909000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('10', '17', '20', '23', '25', '30', '70')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '10909000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 = (SELECT  COALESCE(SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)), 0) AS KUM
             FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
             WHERE   AC_JENCODE = CODE_MOVECODE
             AND     A_KUBUN IN ('1')
             AND     JAN_CHECK IN ('27')
             AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
             AND     KUBUN_BON = :tbKubun_Bon)
UNION ALL

-- ======================================================================
-- 07  대차대조표에서 부채의 유동부채,고정부채등의 초기화 표시 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('2')
AND     B_KUBUN IN ('01', '02')
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL

-- ======================================================================
-- 08  대차대조표에서 자본의 자본금,자본잉여금,이익잉여금,자본조정등의 초기화 표시 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        0 AS CR01
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('3')
AND     B_KUBUN IN ('01', '02', '03', '04')
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL

-- ======================================================================
-- 09  대차대조표에서 부채,자본의 유동부채,고정부채,자본금,자본잉여금,이익잉여금,자본조정등의 집계 표시 내역
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2', '3')
AND     JAN_CHECK IN ('50', '60', '65', '80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL
SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('10')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL
-- The pension conversion deducted in the long-term liability section while
-- the retirement allowance has a credit balance.
SELECT  SUBSTRING(CODE_TWOMOVE, 1, 3) || '00000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_JENCODE = CODE_MOVECODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
GROUP BY SUBSTRING(CODE_TWOMOVE, 1, 3) || '00000000'
UNION ALL
-- The balancing figure in the retained earnings section, by the section
-- code of the carried-forward retained earnings account.
SELECT  SUBSTRING(MAX(XX.AC_CODE), 1, 3) || '00000000' AS AC_CODE,
        SUM(XX.CR00) AS CR00,
        SUM(XX.CR01) AS CR01
FROM    (SELECT  AC_CODE,
                 0 AS CR00,
                 0 AS CR01
         FROM    TEST_AC_CODE
         WHERE   A_KUBUN IN ('3')
         AND     B_KUBUN IN ('03')
         AND     JAN_CHECK IN ('70')
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) * 1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('1')
         AND     JAN_CHECK IN ('10', '20', '27', '30', '17', '23', '25', '70')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(DR_AMT - CR_AMT) * -1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('2', '3')
         AND     JAN_CHECK IN ('50', '60', '65', '80')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('3')
         AND     JAN_CHECK IN ('10')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon) XX
UNION ALL

-- ======================================================================
-- 10  대차대조표에서 부채의 총 합계 표시 내역
-- ======================================================================

SELECT  '20909000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2')
AND     JAN_CHECK IN ('50', '60', '65', '80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '20909000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_JENCODE = CODE_MOVECODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
UNION ALL

-- ======================================================================
-- 11  대차대조표에서 자본의 총 합계 표시 내역
-- ======================================================================

SELECT  '30509000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('50')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '30509000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('10')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
-- The balancing figure, whether or not the carried-forward account exists.
SELECT  '30509000000' AS AC_CODE,
        SUM(XX.CR00) AS CR00,
        SUM(XX.CR01) AS CR01
FROM    (SELECT  AC_CODE,
                 0 AS CR00,
                 0 AS CR01
         FROM    TEST_AC_CODE
         WHERE   A_KUBUN IN ('3')
         AND     B_KUBUN IN ('03')
         AND     JAN_CHECK IN ('70')
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) * 1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('1')
         AND     JAN_CHECK IN ('10', '20', '27', '30', '17', '23', '25', '70')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(DR_AMT - CR_AMT) * -1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('2', '3')
         AND     JAN_CHECK IN ('50', '60', '65', '80')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('3')
         AND     JAN_CHECK IN ('10')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon) XX
UNION ALL

-- ======================================================================
-- 12  대차대조표에서 부채및자본의 총 합계 표시 내역
-- ======================================================================

SELECT  '30609000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2', '3')
AND     JAN_CHECK IN ('50', '60', '65', '80')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '30609000000' AS AC_CODE,
        0 AS CR00,
        SUM(CR_AMT - DR_AMT) * -1 AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('10')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  '30609000000' AS AC_CODE,
        0 AS CR00,
        SUM(DR_AMT - CR_AMT) AS CR01
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('27')
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
AND     0 <> (SELECT  SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) AS KUM
              FROM    TEST_AC_CODE, ACCOUNT_JEN_AA
              WHERE   AC_JENCODE = CODE_MOVECODE
              AND     A_KUBUN IN ('1')
              AND     JAN_CHECK IN ('27')
              AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
              AND     KUBUN_BON = :tbKubun_Bon)
UNION ALL
SELECT  '30609000000' AS AC_CODE,
        SUM(XX.CR00) AS CR00,
        SUM(XX.CR01) AS CR01
FROM    (SELECT  AC_CODE,
                 0 AS CR00,
                 0 AS CR01
         FROM    TEST_AC_CODE
         WHERE   A_KUBUN IN ('3')
         AND     B_KUBUN IN ('03')
         AND     JAN_CHECK IN ('70')
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) * 1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('1')
         AND     JAN_CHECK IN ('10', '20', '27', '30', '17', '23', '25', '70')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(DR_AMT - CR_AMT) * -1.0 AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('2', '3')
         AND     JAN_CHECK IN ('50', '60', '65', '80')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         UNION ALL
         SELECT  '' AS AC_CODE,
                 0 AS CR00,
                 SUM(CR_AMT - DR_AMT) AS CR01
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     A_KUBUN IN ('3')
         AND     JAN_CHECK IN ('10')
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon) XX
        ) T,
        TEST_AC_CODE A
WHERE   A.AC_CODE = T.AC_CODE
GROUP BY A.AC_CODE, A.AC_NAME_GITA
ORDER BY A.AC_CODE
