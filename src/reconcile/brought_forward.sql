-- The balancing figure of the balances brought forward: the balance
-- sheet's three terms over the lines of kind 0 alone. With the year's
-- opening balances posted as kind 0, this is the retained earnings the year
-- began with; no statement shows it.
--
-- The figure stands on the line of the retained earnings section
-- (30300000000), a heading account the preparation run always makes, so
-- that it is there whatever the account master holds. Beside it, a line of
-- zeros names the carried-forward retained earnings account (the capital
-- account of type 70 in section 03, the greatest such code when there are
-- several) that carries the balancing figure in the balance sheet; a
-- master without one has no such line, and the figure stands all the same.
SELECT  AC_CODE = MAX(AC_CODE),
        CR00 = 0,
        CR01 = 0
FROM    TEST_AC_CODE
WHERE   A_KUBUN IN ('3')
AND     B_KUBUN IN ('03')
AND     JAN_CHECK IN ('70')
UNION ALL
SELECT  AC_CODE = '30300000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT - DR_AMT) * 1.0
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('1')
AND     JAN_CHECK IN ('10', '20', '27', '30', '17', '23', '25', '70')
AND     KUBUN_AMT = '0'
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '30300000000',
        CR00 = 0,
        CR01 = SUM(DR_AMT - CR_AMT) * -1.0
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('2', '3')
AND     JAN_CHECK IN ('50', '60', '65', '80')
AND     KUBUN_AMT = '0'
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
UNION ALL
SELECT  AC_CODE = '30300000000',
        CR00 = 0,
        CR01 = SUM(CR_AMT - DR_AMT)
FROM    ACCOUNT_JEN_AA, TEST_AC_CODE
WHERE   AC_JENCODE = AC_CODE
AND     A_KUBUN IN ('3')
AND     JAN_CHECK IN ('10')
AND     KUBUN_AMT = '0'
AND     (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)
AND     KUBUN_BON = :tbKubun_Bon
