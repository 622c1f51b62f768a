SELECT  A.AC_CODE AS AC_CODE,
        A.AC_NAME_GITA AS AC_NAME_GITA,
        SUM(T.CR00) AS DR_HAP,
        SUM(T.CR01) AS CR_HAP,
        SUM(T.CR02) AS DR_JAN,
        SUM(T.CR03) AS CR_JAN
FROM    (
-- 합계 잔액 시산표 (trialbal), the branch selects of its statement query.
--
-- This file is the UNION ALL of the branch selects of the trial balance,
-- in four blocks. The shared statement frame folds their rows per line
-- code, names each line from TEST_AC_CODE (a heading the master does not
-- hold is left out) and orders the lines by code. Every select yields
-- AC_CODE and four amounts, CR00 to CR03.
--
-- The text is in our written SQL form: Transact-SQL with alias = expression
-- select items, ISNULL and SUBSTRING, but || for concatenation. renderSql
-- rewrites it for each engine. Comments stay free of quotes, square
-- brackets and a colon directly before a name, because the database
-- drivers scan comments for placeholders too.
--
-- Reading guide. CR_AMT is the debit side and DR_AMT the credit side of a
-- journal line. CR00 is the debit total and CR01 the credit total of the
-- year to date, the opening lines of kind 0 included; CR02 is the debit
-- balance and CR03 the credit balance, the difference of the two totals
-- on the side where it stands and nothing on the other. A line with a
-- NULL amount counts that amount as nothing, so that its other side still
-- adds up and the totals balance. A heading sums the balances of its
-- accounts one by one, so a group holding an asset and its allowance shows
-- both, as a trial balance must for its debit and credit balances to agree.

-- ======================================================================
-- 01  계정과목별 차변 합계, 대변 합계와 잔액
-- ======================================================================

SELECT  AC_CODE,
        SUM(COALESCE(CR_AMT, 0)) AS CR00,
        SUM(COALESCE(DR_AMT, 0)) AS CR01,
        CASE WHEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) > 0
                    THEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) ELSE 0 END AS CR02,
        CASE WHEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) > 0
                    THEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) ELSE 0 END AS CR03
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     SUBSTRING(AC_CODE, 6, 6) <> '000000'
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
GROUP BY AC_CODE
UNION ALL

-- ======================================================================
-- 02  계정과목 대분류 (자산, 부채, 자본, 손익) 집계
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 1) || '0000000000' AS AC_CODE,
        SUM(CR00) AS CR00,
        SUM(CR01) AS CR01,
        SUM(CR02) AS CR02,
        SUM(CR03) AS CR03
FROM    (SELECT  AC_CODE,
                 SUM(COALESCE(CR_AMT, 0)) AS CR00,
                 SUM(COALESCE(DR_AMT, 0)) AS CR01,
                 CASE WHEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) > 0
                             THEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) ELSE 0 END AS CR02,
                 CASE WHEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) > 0
                             THEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) ELSE 0 END AS CR03
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     SUBSTRING(AC_CODE, 6, 6) <> '000000'
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         GROUP BY AC_CODE) XX
GROUP BY SUBSTRING(AC_CODE, 1, 1) || '0000000000'
UNION ALL

-- ======================================================================
-- 03  중분류 (유동자산, 고정자산, ...) 집계
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE,
        SUM(CR00) AS CR00,
        SUM(CR01) AS CR01,
        SUM(CR02) AS CR02,
        SUM(CR03) AS CR03
FROM    (SELECT  AC_CODE,
                 SUM(COALESCE(CR_AMT, 0)) AS CR00,
                 SUM(COALESCE(DR_AMT, 0)) AS CR01,
                 CASE WHEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) > 0
                             THEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) ELSE 0 END AS CR02,
                 CASE WHEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) > 0
                             THEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) ELSE 0 END AS CR03
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     SUBSTRING(AC_CODE, 6, 6) <> '000000'
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         GROUP BY AC_CODE) XX
WHERE   SUBSTRING(AC_CODE, 2, 2) <> '00'
GROUP BY SUBSTRING(AC_CODE, 1, 3) || '00000000'
UNION ALL

-- ======================================================================
-- 04  소분류 (당좌자산, 재고자산, ...) 집계
-- ======================================================================

SELECT  SUBSTRING(AC_CODE, 1, 5) || '000000' AS AC_CODE,
        SUM(CR00) AS CR00,
        SUM(CR01) AS CR01,
        SUM(CR02) AS CR02,
        SUM(CR03) AS CR03
FROM    (SELECT  AC_CODE,
                 SUM(COALESCE(CR_AMT, 0)) AS CR00,
                 SUM(COALESCE(DR_AMT, 0)) AS CR01,
                 CASE WHEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) > 0
                             THEN SUM(COALESCE(CR_AMT, 0) - COALESCE(DR_AMT, 0)) ELSE 0 END AS CR02,
                 CASE WHEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) > 0
                             THEN SUM(COALESCE(DR_AMT, 0) - COALESCE(CR_AMT, 0)) ELSE 0 END AS CR03
         FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
         WHERE   AC_JENCODE = AC_CODE
         AND     SUBSTRING(AC_CODE, 6, 6) <> '000000'
         AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
         AND     KUBUN_BON = :tbKubun_Bon
         GROUP BY AC_CODE) XX
WHERE   SUBSTRING(AC_CODE, 4, 2) <> '00'
GROUP BY SUBSTRING(AC_CODE, 1, 5) || '000000'
        ) T,
        TEST_AC_CODE A
WHERE   A.AC_CODE = T.AC_CODE
GROUP BY A.AC_CODE, A.AC_NAME_GITA
ORDER BY A.AC_CODE
