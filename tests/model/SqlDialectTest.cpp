// The mechanical rewrite of our written SQL into the three engines' syntax.
#include "SqlDialect.h"
#include "BalanceSheet.h"
#include "BranchFilter.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"

#include <QRegularExpression>
#include <QtTest>

// Tests three text functions on SQL. renderSql turns the written form, with its "name =
// expression" aliases, || and ISNULL, into each engine's syntax; withoutBranchFilter removes the
// :tbKubun_Bon condition or throws std::logic_error; unsafeComments lists comments that a driver
// could misread. Short made-up queries pin down single rules, and the complete texts of the three
// statements then go through the filter removal. Comparisons are exact, so blanks and line breaks
// count as part of the result.
class SqlDialectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // There are only two expected columns because SQLite and PostgreSQL must get the same text.
    void rendersEachDialect_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("tsql");

        QTest::newRow("alias form") << "SELECT CR00 = SUM(CR_AMT), AC_CODE FROM T"
                                    << "SELECT SUM(CR_AMT) AS CR00, AC_CODE FROM T"
                                    << "SELECT CR00 = SUM(CR_AMT), AC_CODE FROM T";
        // The two rewrites go to different engines: the alias moves behind its expression for
        // SQLite and PostgreSQL, while || becomes + only for Transact-SQL.
        QTest::newRow("concatenation")
            << "SELECT AC_CODE = SUBSTRING(AC_CODE, 1, 3) || '00000000' FROM T"
            << "SELECT SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE FROM T"
            << "SELECT AC_CODE = SUBSTRING(AC_CODE, 1, 3) + '00000000' FROM T";
        QTest::newRow("isnull") << "SELECT CR01 = ISNULL(SUM(DR_AMT), 0) FROM T"
                                << "SELECT COALESCE(SUM(DR_AMT), 0) AS CR01 FROM T"
                                << "SELECT CR01 = ISNULL(SUM(DR_AMT), 0) FROM T";
        // Only the = after a name at the start of a select item is an alias; the ones after WHERE
        // are comparisons and must stay.
        QTest::newRow("comparison in WHERE stays")
            << "SELECT A = 1 FROM T WHERE AC_CODE = '1' AND X <> 0"
            << "SELECT 1 AS A FROM T WHERE AC_CODE = '1' AND X <> 0"
            << "SELECT A = 1 FROM T WHERE AC_CODE = '1' AND X <> 0";
        // A SELECT inside a condition begins a select list of its own, so KUM is an alias although
        // the text around it is a WHERE.
        QTest::newRow("scalar sub-select in a condition")
            << "SELECT A = 0 FROM T WHERE 0 <> (SELECT KUM = SUM(CR_AMT + DR_AMT) FROM J)"
            << "SELECT 0 AS A FROM T WHERE 0 <> (SELECT SUM(CR_AMT + DR_AMT) AS KUM FROM J)"
            << "SELECT A = 0 FROM T WHERE 0 <> (SELECT KUM = SUM(CR_AMT + DR_AMT) FROM J)";
        // The first SELECT of the union has no FROM, so its last item must end at UNION for the
        // alias to land in the right place.
        QTest::newRow("derived table and union")
            << "SELECT C = MAX(XX.C) FROM (SELECT C = '' UNION ALL SELECT C = AC_CODE FROM T) XX"
            << "SELECT MAX(XX.C) AS C FROM (SELECT '' AS C UNION ALL SELECT AC_CODE AS C FROM T) XX"
            << "SELECT C = MAX(XX.C) FROM (SELECT C = '' UNION ALL SELECT C = AC_CODE FROM T) XX";
        // An alias added at the end of the line would become part of the comment and be lost, so
        // it goes straight after the expression.
        QTest::newRow("comment after the last item keeps the alias outside it")
            << "SELECT CR01 = SUM(X) -- 합계\nFROM T"
            << "SELECT SUM(X) AS CR01 -- 합계\nFROM T"
            << "SELECT CR01 = SUM(X) -- 합계\nFROM T";
        QTest::newRow("literals and comments untouched")
            << "SELECT A = 'x = y || ISNULL(' /* B = ISNULL(1) || 2 */ FROM T"
            << "SELECT 'x = y || ISNULL(' AS A /* B = ISNULL(1) || 2 */ FROM T"
            << "SELECT A = 'x = y || ISNULL(' /* B = ISNULL(1) || 2 */ FROM T";
        // || is replaced outside the select list as well, and the :name parameters come through
        // unchanged for later binding.
        QTest::newRow("period filter and parameters")
            << "SELECT N = 1 FROM J WHERE (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)"
            << "SELECT 1 AS N FROM J WHERE (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)"
            << "SELECT N = 1 FROM J WHERE (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)";
        // Without an opening parenthesis after it, ISNULL is an ordinary name and is not turned
        // into COALESCE.
        QTest::newRow("column called ISNULL is not a function") << "SELECT ISNULL FROM T"
                                                                << "SELECT ISNULL FROM T"
                                                                << "SELECT ISNULL FROM T";
    }

    void rendersEachDialect() {
        QFETCH(QString, written);
        QFETCH(QString, sqlite);
        QFETCH(QString, tsql);
        QCOMPARE(renderSql(written, SqlDialect::SQLite), sqlite);
        QCOMPARE(renderSql(written, SqlDialect::PostgreSQL), sqlite);
        QCOMPARE(renderSql(written, SqlDialect::TransactSQL), tsql);
    }

    // The whole company's text: the branch filter goes with its AND, or
    // with its WHERE when alone, and nothing else changes.
    void leavesOutTheBranchFilter_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("after the period filter, on a line of its own")
            << "SELECT A FROM J\nWHERE  (Y || M BETWEEN :tbStar AND :tbEnd)\n  AND  KUBUN_BON = :tbKubun_Bon\nGROUP BY A"
            << "SELECT A FROM J\nWHERE  (Y || M BETWEEN :tbStar AND :tbEnd)\nGROUP BY A";
        // The line break and indentation before AND go too, but the parenthesis that closes the
        // sub-select has to stay.
        QTest::newRow("last condition of a sub-select")
            << "WHERE 0 <> (SELECT S = SUM(X) FROM J\n    WHERE A = B\n      AND KUBUN_BON = :tbKubun_Bon)"
            << "WHERE 0 <> (SELECT S = SUM(X) FROM J\n    WHERE A = B)";
        // With no AND in front, the one behind is removed, and WHERE stays for the remaining
        // condition.
        QTest::newRow("first condition") << "WHERE KUBUN_BON = :tbKubun_Bon AND A = 1"
                                         << "WHERE A = 1";
        // Nothing is left for WHERE to introduce, so it goes with its line and leaves no blank
        // line behind.
        QTest::newRow("only condition") << "SELECT A FROM J\nWHERE KUBUN_BON = :tbKubun_Bon\nGROUP BY A"
                                        << "SELECT A FROM J\nGROUP BY A";
        QTest::newRow("only condition, end of text") << "SELECT A FROM J WHERE KUBUN_BON = :tbKubun_Bon"
                                                     << "SELECT A FROM J";
        // Parentheses that hold only the filter go with it; leaving them would give an empty pair.
        QTest::newRow("the other way round, qualified, in parentheses")
            << "WHERE A = 1 AND (:tbKubun_Bon = J.KUBUN_BON) AND B = 2"
            << "WHERE A = 1 AND B = 2";
        QTest::newRow("any case") << "where a = 1 and kubun_bon = :TBKUBUN_BON"
                                  << "where a = 1";
        QTest::newRow("literals and comments stay")
            << "SELECT 'KUBUN_BON = :tbKubun_Bon' FROM J -- KUBUN_BON\nWHERE A = 1\n  AND KUBUN_BON = :tbKubun_Bon"
            << "SELECT 'KUBUN_BON = :tbKubun_Bon' FROM J -- KUBUN_BON\nWHERE A = 1";
        // If the line break went as well, GROUP BY would be pulled into the comment. The break
        // stays, and with it the two blanks of indentation.
        QTest::newRow("a line comment keeps its line end")
            << "WHERE A = 1 -- 기간\n  AND KUBUN_BON = :tbKubun_Bon\nGROUP BY A"
            << "WHERE A = 1 -- 기간\n  \nGROUP BY A";
        // The column name alone does not trigger anything; without the parameter the text comes
        // back as it was.
        QTest::newRow("the column elsewhere stays") << "SELECT KUBUN_BON FROM J GROUP BY KUBUN_BON"
                                                    << "SELECT KUBUN_BON FROM J GROUP BY KUBUN_BON";
        // clang-format on
    }
    void leavesOutTheBranchFilter() {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(withoutBranchFilter(written), expected);
    }

    // Where taking the condition out would change more than the branch, the
    // rewrite refuses rather than guess.
    void refusesAFilterItCannotTakeOutAlone_data() {
        QTest::addColumn<QString>("written");
        // A fragment that the exception's message must contain, so that a refusal for the wrong
        // reason fails as well.
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("joined by OR") << "WHERE A = 1 OR KUBUN_BON = :tbKubun_Bon" << "joined by OR";
        // The filter's direct neighbour is an AND; the OR comes one condition later, so looking
        // only at the adjacent operator would miss it.
        QTest::newRow("an OR after it") << "WHERE KUBUN_BON = :tbKubun_Bon AND A = 1 OR B = 2" << "joined by OR";
        QTest::newRow("between an OR and an AND")
            << "WHERE A = 1 OR KUBUN_BON = :tbKubun_Bon AND B = 2" << "joined by OR";
        // Taking out only the comparison would leave a NOT with nothing to negate.
        QTest::newRow("under NOT") << "WHERE A = 1 AND NOT KUBUN_BON = :tbKubun_Bon" << "under NOT";
        // Without the filter this would read NOT (JEN_NO = 1), which also drops other branches'
        // rows with that number, so the result would change by more than the branch.
        QTest::newRow("under NOT with another condition")
            << "SELECT A FROM J WHERE NOT (JEN_NO = 1 AND KUBUN_BON = :tbKubun_Bon)"
            << "inside a parenthesised expression";
        QTest::newRow("in parentheses with an OR")
            << "WHERE A = 1 AND (B = 2 OR KUBUN_BON = :tbKubun_Bon)" << "joined by OR";
        QTest::newRow("another comparison") << "WHERE A = 1 AND KUBUN_BON <> :tbKubun_Bon" << "compared";
        // The parameter is only the first part of the right-hand side; cutting after it would
        // leave a stray || 'x'.
        QTest::newRow("inside an expression")
            << "WHERE A = 1 AND KUBUN_BON = :tbKubun_Bon || 'x'" << "larger expression";
        // This AND belongs to BETWEEN and does not join two conditions, so it must not be removed
        // as if it did.
        QTest::newRow("bound of a BETWEEN") << "WHERE KUBUN_BON BETWEEN :tbStar AND :tbKubun_Bon" << "compared";
        // In a select list this = names a column and compares nothing, so there is no condition to
        // take out.
        QTest::newRow("in a select list") << "SELECT B = :tbKubun_Bon FROM J" << "compared";
        // Removing the comparison would leave WHEN without a condition.
        QTest::newRow("in a CASE")
            << "SELECT CASE WHEN KUBUN_BON = :tbKubun_Bon THEN 1 END FROM J" << "inside a CASE";
        QTest::newRow("in a CASE with another condition")
            << "SELECT CASE WHEN KUBUN_BON = :tbKubun_Bon AND A = 1 THEN 1 END FROM J" << "inside a CASE";
        QTest::newRow("in a sum")
            << "SELECT S = SUM(CASE WHEN KUBUN_BON = :tbKubun_Bon AND A = 1 THEN X END) FROM J"
            << "inside a CASE";
        // The AND form looks just like a removable one, so the clause it stands in has to be
        // known; only a WHERE qualifies, not ON or, in the next case, HAVING.
        QTest::newRow("in a join's ON")
            << "SELECT A FROM J JOIN T ON T.C = J.C AND KUBUN_BON = :tbKubun_Bon" << "not in a WHERE";
        QTest::newRow("in HAVING")
            << "SELECT A FROM J GROUP BY A HAVING A = 1 AND KUBUN_BON = :tbKubun_Bon" << "not in a WHERE";
        // clang-format on
    }
    void refusesAFilterItCannotTakeOutAlone() {
        QFETCH(QString, written);
        QFETCH(QString, reason);
        try {
            withoutBranchFilter(written);
            QFAIL("no refusal");
        } catch (const std::logic_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(reason), e.what());
        }
    }

    // On the three statements: every filter goes, each with its line (or,
    // closing a sub-select, with its line break), and nothing else changes.
    void leavesOutEveryBranchFilterOfTheStatements_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("filters");
        // The numbers are exact counts of the parameter in each text, so adding or removing a
        // filter in a statement means changing its number here.
        QTest::newRow("incstmt") << incomeStatement().branchSelects << 86;
        QTest::newRow("balstmt") << balanceSheet().branchSelects << 80;
        QTest::newRow("mfgstmt") << manufacturingCostStatement().branchSelects << 51;
    }
    void leavesOutEveryBranchFilterOfTheStatements() {
        QFETCH(QString, written);
        QFETCH(int, filters);
        // Checked first, because the comparisons below would also pass on a text that had no
        // filters at all.
        QCOMPARE(written.count(QStringLiteral(":tbKubun_Bon")), qsizetype(filters));
        const QString whole = withoutBranchFilter(written);
        QVERIFY(!whole.contains(QStringLiteral("tbKubun_Bon"), Qt::CaseInsensitive));
        QString expected = written;
        // The expected text is built by a plain pattern instead of the function under test. It
        // fits only filters written on a line of their own as AND KUBUN_BON = :tbKubun_Bon, so one
        // laid out differently in a statement fails the comparison.
        expected.replace(QRegularExpression(QStringLiteral("\\n *AND +KUBUN_BON = :tbKubun_Bon")),
                         QString());
        QCOMPARE(whole, expected);
        // Each removed filter takes exactly one line break with it, so the difference in line
        // breaks equals the number of filters.
        QCOMPARE(written.count(u'\n') - whole.count(u'\n'), qsizetype(filters));
    }

    void dialectNames() {
        // Each dialect's name must lead back to the same dialect, so the two functions have to be
        // changed together.
        for (SqlDialect d : {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL})
            QCOMPARE(dialectFromName(dialectName(d)), std::optional<SqlDialect>(d));
        QCOMPARE(dialectFromName(QStringLiteral("TSQL")),
                 std::optional<SqlDialect>(SqlDialect::TransactSQL));
        // An unknown name gives an empty optional and not some default engine.
        QVERIFY(!dialectFromName(QStringLiteral("oracle")));
    }

    void findsCommentsThatConfuseDrivers() {
        QVERIFY(
            unsafeComments(QStringLiteral("-- 매출액 소계\nSELECT 1 /* (1) 합계 */")).isEmpty());
        // To a driver that does not recognise comments, a lone apostrophe opens a string literal
        // that swallows the SQL after it.
        QCOMPARE(unsafeComments(QStringLiteral("-- it's\nSELECT 1")).size(), 1);
        QCOMPARE(unsafeComments(QStringLiteral("/* see :tbStar */ SELECT 1")).size(), 1);
        // The colon here is inside a string literal, not a comment, so nothing is reported.
        QVERIFY(unsafeComments(QStringLiteral("SELECT ':x' -- 합계")).isEmpty());
        QCOMPARE(unsafeComments(QStringLiteral("-- 12:30")).size(),
                 1); // Qt reads :30 as a placeholder
    }
};

QTEST_GUILESS_MAIN(SqlDialectTest)
#include "SqlDialectTest.moc"
