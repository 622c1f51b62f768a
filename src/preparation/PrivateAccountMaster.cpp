#include "PrivateAccountMaster.h"

#include "AccountAttributeHolder.h"
#include "Connection.h"

namespace {

struct Step {
    QString purpose;
    QString written;
};

// The columns of the account master, as acctdb creates it. SQLite's copy
// declares them itself, because CREATE TABLE AS would drop the RTRIM
// collation that makes "X " equal "X"; PostgreSQL copies the shared
// table's own column types, SQL Server declares its own (see there).
const QString columns =
    QStringLiteral("AC_CODE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, AC_NAME, AC_NAME_SISAN,\n"
                   "        AC_NAME_GITA, JAN_CHECK, CODE_KUBUN, SERIAL_NO, THE_CODE, "
                   "CODE_MOVECODE,\n"
                   "        CODE_TWOMOVE, CODE_THREEMOVE");

QList<Step> makingSteps(SqlDialect dialect) {
    const QString copy = StatementQuery::privateCopyTable(dialect);
    const QString purpose = QStringLiteral("private copy of TEST_AC_CODE");
    QList<Step> steps;
    switch (dialect) {
    case SqlDialect::SQLite:
        steps.append({purpose + QStringLiteral(": made"),
                      QStringLiteral("CREATE TEMP TABLE %1 (\n"
                                     "        AC_CODE         TEXT COLLATE RTRIM NOT NULL,\n"
                                     "        A_KUBUN         TEXT COLLATE RTRIM,\n"
                                     "        B_KUBUN         TEXT COLLATE RTRIM,\n"
                                     "        C_KUBUN         TEXT COLLATE RTRIM,\n"
                                     "        D_KUBUN         TEXT COLLATE RTRIM,\n"
                                     "        E_KUBUN         TEXT COLLATE RTRIM,\n"
                                     "        AC_NAME         TEXT,\n"
                                     "        AC_NAME_SISAN   TEXT,\n"
                                     "        AC_NAME_GITA    TEXT,\n"
                                     "        JAN_CHECK       TEXT COLLATE RTRIM,\n"
                                     "        CODE_KUBUN      TEXT COLLATE RTRIM,\n"
                                     "        SERIAL_NO       INTEGER,\n"
                                     "        THE_CODE        TEXT COLLATE RTRIM,\n"
                                     "        CODE_MOVECODE   TEXT COLLATE RTRIM,\n"
                                     "        CODE_TWOMOVE    TEXT COLLATE RTRIM,\n"
                                     "        CODE_THREEMOVE  TEXT COLLATE RTRIM\n"
                                     ")")
                          .arg(copy)});
        steps.append({purpose + QStringLiteral(": filled"), QStringLiteral("INSERT INTO %1 (%2)\n"
                                                                           "SELECT  %2\n"
                                                                           "FROM    TEST_AC_CODE")
                                                                .arg(copy, columns)});
        break;
    case SqlDialect::PostgreSQL:
        // LIKE takes the column types, so codes compare blank-padded as in
        // the shared table; the copy goes with the transaction at the latest.
        steps.append({purpose + QStringLiteral(": made"),
                      QStringLiteral("CREATE TEMPORARY TABLE %1 (LIKE TEST_AC_CODE) ON COMMIT DROP")
                          .arg(copy)});
        steps.append({purpose + QStringLiteral(": filled"), QStringLiteral("INSERT INTO %1\n"
                                                                           "SELECT  *\n"
                                                                           "FROM    TEST_AC_CODE")
                                                                .arg(copy)});
        break;
    case SqlDialect::TransactSQL: {
        // Made by CREATE TABLE and filled by INSERT ... SELECT, the shape
        // every T-SQL server accepts (a front end such as Babelfish cannot
        // index a table made by SELECT INTO); TABLOCK keeps the insert
        // minimally logged. The texts take the database's collation rather
        // than tempdb's, so that the copy joins the period's journal table
        // and compares with the journal as the shared table did; codes are
        // compared without regard to trailing blanks on SQL Server whatever
        // their width. Names are Unicode, so that no code page loses a
        // Hangul syllable; SERIAL_NO is only tested for NULL, whatever its
        // type.
        const QString code = QStringLiteral("VARCHAR(40) COLLATE DATABASE_DEFAULT");
        const QString name = QStringLiteral("NVARCHAR(400)");
        steps.append({purpose + QStringLiteral(": made"),
                      QStringLiteral("CREATE TABLE %1 (\n"
                                     "        AC_CODE         %2 NOT NULL,\n"
                                     "        A_KUBUN         %2,\n"
                                     "        B_KUBUN         %2,\n"
                                     "        C_KUBUN         %2,\n"
                                     "        D_KUBUN         %2,\n"
                                     "        E_KUBUN         %2,\n"
                                     "        AC_NAME         %3,\n"
                                     "        AC_NAME_SISAN   %3,\n"
                                     "        AC_NAME_GITA    %3,\n"
                                     "        JAN_CHECK       %2,\n"
                                     "        CODE_KUBUN      %2,\n"
                                     "        SERIAL_NO       SQL_VARIANT,\n"
                                     "        THE_CODE        %2,\n"
                                     "        CODE_MOVECODE   %2,\n"
                                     "        CODE_TWOMOVE    %2,\n"
                                     "        CODE_THREEMOVE  %2\n"
                                     ")")
                          .arg(copy, code, name)});
        steps.append({purpose + QStringLiteral(": filled"),
                      QStringLiteral("INSERT INTO %1 WITH (TABLOCK) (%2)\n"
                                     "SELECT  %2\n"
                                     "FROM    TEST_AC_CODE")
                          .arg(copy, columns)});
        break;
    }
    }
    // The indexes of the shared table, made once the copy is filled: the
    // preparation's updates seek one code at a time, and the statement
    // texts join and select on these.
    steps.append(
        {purpose + QStringLiteral(": indexed by code"),
         QStringLiteral("CREATE INDEX IX_TEST_AC_CODE_COPY_CODE ON %1 (AC_CODE)").arg(copy)});
    steps.append({purpose + QStringLiteral(": indexed by class"),
                  QStringLiteral("CREATE INDEX IX_TEST_AC_CODE_COPY_CLASS ON %1 (A_KUBUN, "
                                 "B_KUBUN, C_KUBUN)")
                      .arg(copy)});
    steps.append(
        {purpose + QStringLiteral(": indexed by link"),
         QStringLiteral("CREATE INDEX IX_TEST_AC_CODE_COPY_MOVE ON %1 (CODE_MOVECODE)").arg(copy)});
    return steps;
}

// After the preparation: the planner's statistics describe the prepared
// rows, balance types and heading rows included, not the shared table's
// rest form.
QList<Step> afterPreparation(SqlDialect dialect) {
    if (dialect != SqlDialect::PostgreSQL)
        return {};
    return {{QStringLiteral("private copy of TEST_AC_CODE: statistics of the prepared copy"),
             QStringLiteral("ANALYZE %1").arg(StatementQuery::privateCopyTable(dialect))}};
}

QString dropStatement(SqlDialect dialect) {
    return QStringLiteral("DROP TABLE %1").arg(StatementQuery::privateCopyTable(dialect));
}

} // namespace

PrivateAccountMaster::PrivateAccountMaster(Connection& connection) : m_connection(connection) {
    const SqlDialect dialect = connection.dialect();
    for (const Step& step : makingSteps(dialect))
        connection.execute(step.written, {}, step.purpose);
    // What a client of the old kind left in the shared table is taken out
    // of the copy first: the preparation run only sets attributes, it does
    // not clear the ones it does not set.
    AccountAttributeHolder holder(connection, table());
    holder.pDelete_Update();
    holder.pRun_CodeUpdate();
    for (const Step& step : afterPreparation(dialect))
        connection.execute(step.written, {}, step.purpose);
}

QString PrivateAccountMaster::table() const {
    return StatementQuery::privateCopyTable(m_connection.dialect());
}

void PrivateAccountMaster::drop() {
    m_connection.execute(dropStatement(m_connection.dialect()), {},
                         QStringLiteral(QT_TRANSLATE_NOOP(
                             "Connection", "dropping the private copy of TEST_AC_CODE")));
}

QList<SqlText> PrivateAccountMaster::statementTexts(SqlDialect dialect) {
    const QString copy = StatementQuery::privateCopyTable(dialect);
    QList<SqlText> texts;
    for (const Step& step : makingSteps(dialect))
        texts.append({step.purpose, step.written});
    texts.append(AccountAttributeHolder::resetTexts(copy));
    texts.append(AccountAttributeHolder::preparationTexts(dialect, copy));
    for (const Step& step : afterPreparation(dialect))
        texts.append({step.purpose, step.written});
    texts.append({QStringLiteral("private copy of TEST_AC_CODE: dropped"), dropStatement(dialect)});
    return texts;
}
