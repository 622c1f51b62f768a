// The mechanical rewrite of our written SQL into the three engines' syntax.
#include "SqlDialect.h"

#include <QtTest>

class SqlDialectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rendersEachDialect_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("tsql");

        QTest::newRow("alias form") << "SELECT CR00 = SUM(CR_AMT), AC_CODE FROM T"
                                    << "SELECT SUM(CR_AMT) AS CR00, AC_CODE FROM T"
                                    << "SELECT CR00 = SUM(CR_AMT), AC_CODE FROM T";
        QTest::newRow("concatenation")
            << "SELECT AC_CODE = SUBSTRING(AC_CODE, 1, 3) || '00000000' FROM T"
            << "SELECT SUBSTRING(AC_CODE, 1, 3) || '00000000' AS AC_CODE FROM T"
            << "SELECT AC_CODE = SUBSTRING(AC_CODE, 1, 3) + '00000000' FROM T";
        QTest::newRow("isnull") << "SELECT CR01 = ISNULL(SUM(DR_AMT), 0) FROM T"
                                << "SELECT COALESCE(SUM(DR_AMT), 0) AS CR01 FROM T"
                                << "SELECT CR01 = ISNULL(SUM(DR_AMT), 0) FROM T";
        QTest::newRow("comparison in WHERE stays")
            << "SELECT A = 1 FROM T WHERE AC_CODE = '1' AND X <> 0"
            << "SELECT 1 AS A FROM T WHERE AC_CODE = '1' AND X <> 0"
            << "SELECT A = 1 FROM T WHERE AC_CODE = '1' AND X <> 0";
        QTest::newRow("scalar sub-select in a condition")
            << "SELECT A = 0 FROM T WHERE 0 <> (SELECT KUM = SUM(CR_AMT + DR_AMT) FROM J)"
            << "SELECT 0 AS A FROM T WHERE 0 <> (SELECT SUM(CR_AMT + DR_AMT) AS KUM FROM J)"
            << "SELECT A = 0 FROM T WHERE 0 <> (SELECT KUM = SUM(CR_AMT + DR_AMT) FROM J)";
        QTest::newRow("derived table and union")
            << "SELECT C = MAX(XX.C) FROM (SELECT C = '' UNION ALL SELECT C = AC_CODE FROM T) XX"
            << "SELECT MAX(XX.C) AS C FROM (SELECT '' AS C UNION ALL SELECT AC_CODE AS C FROM T) XX"
            << "SELECT C = MAX(XX.C) FROM (SELECT C = '' UNION ALL SELECT C = AC_CODE FROM T) XX";
        QTest::newRow("comment after the last item keeps the alias outside it")
            << "SELECT CR01 = SUM(X) -- 합계\nFROM T"
            << "SELECT SUM(X) AS CR01 -- 합계\nFROM T"
            << "SELECT CR01 = SUM(X) -- 합계\nFROM T";
        QTest::newRow("literals and comments untouched")
            << "SELECT A = 'x = y || ISNULL(' /* B = ISNULL(1) || 2 */ FROM T"
            << "SELECT 'x = y || ISNULL(' AS A /* B = ISNULL(1) || 2 */ FROM T"
            << "SELECT A = 'x = y || ISNULL(' /* B = ISNULL(1) || 2 */ FROM T";
        QTest::newRow("period filter and parameters")
            << "SELECT N = 1 FROM J WHERE (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)"
            << "SELECT 1 AS N FROM J WHERE (YEAR_CHAR || MONTH_CHAR BETWEEN :tbStar AND :tbEnd)"
            << "SELECT N = 1 FROM J WHERE (YEAR_CHAR + MONTH_CHAR BETWEEN :tbStar AND :tbEnd)";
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

    void dialectNames() {
        for (SqlDialect d : {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL})
            QCOMPARE(dialectFromName(dialectName(d)), std::optional<SqlDialect>(d));
        QCOMPARE(dialectFromName(QStringLiteral("TSQL")),
                 std::optional<SqlDialect>(SqlDialect::TransactSQL));
        QVERIFY(!dialectFromName(QStringLiteral("oracle")));
    }

    void findsCommentsThatConfuseDrivers() {
        QVERIFY(
            unsafeComments(QStringLiteral("-- 매출액 소계\nSELECT 1 /* (1) 합계 */")).isEmpty());
        QCOMPARE(unsafeComments(QStringLiteral("-- it's\nSELECT 1")).size(), 1);
        QCOMPARE(unsafeComments(QStringLiteral("/* see :tbStar */ SELECT 1")).size(), 1);
        QVERIFY(unsafeComments(QStringLiteral("SELECT ':x' -- 합계")).isEmpty());
        QCOMPARE(unsafeComments(QStringLiteral("-- 12:30")).size(),
                 1); // Qt reads :30 as a placeholder
    }
};

QTEST_GUILESS_MAIN(SqlDialectTest)
#include "SqlDialectTest.moc"
