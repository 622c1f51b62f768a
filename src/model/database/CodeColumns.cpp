#include "CodeColumns.h"
#include "MessageLanguage.h"

#include "Connection.h"
#include "Error.h"

namespace {

struct CodeColumn {
    const char* table;
    const char* column;
    int width; // the character(n) it takes in the schema acctdb creates
};

// Every column the statements, the preparation and the journal read compare
// with a code or group by. D_KUBUN and E_KUBUN are not read, CODE_KUBUN is
// only tested for NULL, and the period is compared as YEAR_CHAR ||
// MONTH_CHAR, a text of its own on every engine.
const CodeColumn codeColumns[] = {
    {"TEST_AC_CODE", "AC_CODE", 12},        {"TEST_AC_CODE", "A_KUBUN", 1},
    {"TEST_AC_CODE", "B_KUBUN", 2},         {"TEST_AC_CODE", "C_KUBUN", 2},
    {"TEST_AC_CODE", "JAN_CHECK", 2},       {"TEST_AC_CODE", "THE_CODE", 12},
    {"TEST_AC_CODE", "CODE_MOVECODE", 12},  {"TEST_AC_CODE", "CODE_TWOMOVE", 12},
    {"TEST_AC_CODE", "CODE_THREEMOVE", 12}, {"ACCOUNT_JEN_AA", "AC_JENCODE", 12},
    {"ACCOUNT_JEN_AA", "KUBUN_AMT", 1},     {"ACCOUNT_JEN_AA", "KUBUN_BON", 5},
};

// SQLite keeps a column's collation in the CREATE TABLE text only; a value
// of the column carries it into a comparison. A compound select takes its
// columns' collations from its first select, so comparing "x" (brought in
// by the second, the first reads no row) with "x " tells, without reading
// a row of the table and without writing anything.
QString sqliteSql() {
    QStringList probes;
    for (const CodeColumn& c : codeColumns)
        probes << QStringLiteral("SELECT '%1', '%2', COUNT(*) FROM (SELECT %2 FROM %1 WHERE 1 = 0 "
                                 "UNION ALL SELECT 'x') P WHERE P.%2 = 'x '")
                      .arg(QLatin1String(c.table), QLatin1String(c.column));
    return probes.join(QStringLiteral("\nUNION ALL\n"));
}

// PostgreSQL: the declared type of each column, from the catalogue of the
// tables the statements' unquoted names resolve to, and the type it rests
// on: a domain (or a domain over a domain) compares as its base type does,
// so a domain over character(n) ignores trailing blanks as character(n)
// does. The walk follows each domain to its base, keeping the length the
// domain gives it.
QString postgresSql() {
    QStringList names;
    for (const CodeColumn& c : codeColumns)
        names << QStringLiteral("'%1'").arg(QLatin1String(c.column).toString().toLower());
    names.removeDuplicates();
    return QStringLiteral(
               "WITH RECURSIVE K (TABLE_NAME, COLUMN_NAME, DECLARED, TYPE_ID, TYPE_MOD) AS (\n"
               "        SELECT  UPPER(C.relname), UPPER(A.attname),\n"
               "                format_type(A.atttypid, A.atttypmod), A.atttypid, A.atttypmod\n"
               "        FROM    pg_attribute A, pg_class C\n"
               "        WHERE   C.oid = A.attrelid\n"
               "        AND     C.oid IN (to_regclass('test_ac_code'), "
               "to_regclass('account_jen_aa'))\n"
               "        AND     A.attnum > 0 AND NOT A.attisdropped\n"
               "        AND     A.attname IN (%1)\n"
               "        UNION ALL\n"
               "        SELECT  K.TABLE_NAME, K.COLUMN_NAME, K.DECLARED, T.typbasetype, "
               "T.typtypmod\n"
               "        FROM    K, pg_type T\n"
               "        WHERE   T.oid = K.TYPE_ID AND T.typtype = 'd'\n"
               "        )\n"
               "SELECT  K.TABLE_NAME, K.COLUMN_NAME, K.DECLARED, T.typname,\n"
               "        format_type(K.TYPE_ID, K.TYPE_MOD)\n"
               "FROM    K, pg_type T\n"
               "WHERE   T.oid = K.TYPE_ID AND T.typtype <> 'd'")
        .arg(names.join(QStringLiteral(", ")));
}

const CodeColumn* findColumn(const QString& table, const QString& column) {
    for (const CodeColumn& c : codeColumns)
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0 &&
            column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace

QString CodeColumns::Problem::sentence() const {
    return translated("CodeColumns",
                      "%1.%2 is %3, which compares trailing blanks: \"10101041000 \" and "
                      "\"10101041000\" would be two codes and the statement wrong; %4")
        .arg(table, column, found, change);
}

QString CodeColumns::sql(SqlDialect dialect) {
    switch (dialect) {
    case SqlDialect::SQLite:
        return sqliteSql();
    case SqlDialect::PostgreSQL:
        return postgresSql();
    case SqlDialect::TransactSQL:
        break;
    }
    return {};
}

std::vector<CodeColumns::Problem> CodeColumns::find(Connection& connection) {
    const QString text = sql(connection.dialect());
    if (text.isEmpty())
        return {};
    const auto rows = connection.select(
        text, {},
        QStringLiteral(QT_TRANSLATE_NOOP("Connection", "reading the types of the code columns")));
    std::vector<Problem> problems;
    if (connection.dialect() == SqlDialect::SQLite) {
        for (const QVariantList& row : rows) {
            if (row.at(2).toInt() > 0)
                continue;
            problems.push_back(
                {row.at(0).toString(), row.at(1).toString(),
                 translated("CodeColumns", "declared without COLLATE RTRIM"),
                 translated("CodeColumns",
                            "declare it TEXT COLLATE RTRIM (SQLite cannot change a column in "
                            "place: copy the table into one made as \"acctdb create "
                            "--print-sql --dialect sqlite\" shows)")});
        }
        return problems;
    }
    // PostgreSQL: in the order of the list above, whatever order the
    // catalogue gives.
    for (const CodeColumn& c : codeColumns)
        for (const QVariantList& row : rows) {
            if (findColumn(row.at(0).toString(), row.at(1).toString()) != &c ||
                row.at(3).toString() == QLatin1String("bpchar"))
                continue;
            const QString declared = row.at(2).toString();
            const QString base = row.at(4).toString();
            const QString type = declared == base
                                     ? declared
                                     : QStringLiteral("%1 (a domain over %2)").arg(declared, base);
            // A varchar(n) keeps its length; anything else takes the schema's.
            int width = c.width;
            if (const qsizetype open = base.indexOf(u'('); open >= 0)
                width = qMax(width, base.mid(open + 1, base.indexOf(u')') - open - 1).toInt());
            problems.push_back(
                {QLatin1String(c.table), QLatin1String(c.column), type,
                 translated("CodeColumns",
                            "change it to character(%3): ALTER TABLE %1 ALTER COLUMN %2 TYPE "
                            "character(%3)")
                     .arg(QLatin1String(c.table), QLatin1String(c.column))
                     .arg(width)});
        }
    return problems;
}

void CodeColumns::require(Connection& connection) {
    const std::vector<Problem> problems = find(connection);
    if (problems.empty())
        return;
    QString message = problems.front().sentence();
    if (problems.size() > 1)
        message +=
            translated("CodeColumns", " (and %1 more code columns; \"acctdb check\" lists them)")
                .arg(problems.size() - 1);
    throw Error::database(message);
}
