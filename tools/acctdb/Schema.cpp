/*
 * Builds the DDL text of the accounting tables for each SQL dialect and runs it on a connection.
 * The functions that take only a dialect return text; those that take a connection loop over these
 * same lists, so the printed script, the listing and the executed statements agree. Column types
 * come from one set per dialect and are put into templates by position. Tables come before indexes
 * throughout, and a full creation sets the journal mode before its transaction opens.
 */
#include "Schema.h"

#include "AccountTables.h"
#include "Connection.h"

namespace {

// Each field is the text of an SQL type. shortText may still hold a %1 for its length and must
// pass through sized() before use; the others are complete as they stand.
struct Types {
    QString code;      // account codes: compared without regard to trailing blanks
    QString shortText; // classes, kinds, branch, year, month
    QString name;
    QString amount;
    QString integer;
};

// The initialisers follow the order of the fields in Types. All of them are QString, so two
// swapped entries would compile and quietly exchange column types.
Types typesFor(SqlDialect dialect) {
    switch (dialect) {
    case SqlDialect::SQLite:
        // RTRIM collation: "10101041000 " equals "10101041000", as in the
        // blank-padded comparison of the other engines.
        return {QStringLiteral("TEXT COLLATE RTRIM"), QStringLiteral("TEXT COLLATE RTRIM"),
                QStringLiteral("TEXT"), QStringLiteral("NUMERIC"), QStringLiteral("INTEGER")};
    case SqlDialect::PostgreSQL:
        // character(n) compares blank-padded; a code takes 11 digits and the
        // link columns 12 characters.
        return {QStringLiteral("CHARACTER(12)"), QStringLiteral("CHARACTER(%1)"),
                QStringLiteral("VARCHAR(90)"), QStringLiteral("NUMERIC(18,2)"),
                QStringLiteral("INTEGER")};
    case SqlDialect::TransactSQL:
        return {QStringLiteral("CHAR(12)"), QStringLiteral("CHAR(%1)"),
                QStringLiteral("NVARCHAR(90)"), QStringLiteral("DECIMAL(18,2)"),
                QStringLiteral("INT")};
    }
    // A dialect without a case above ends here with empty type texts, which would leave the
    // columns of its tables without a type.
    return {};
}

// Only the fixed-length engines carry a length marker: sized("CHAR(%1)", 5) gives "CHAR(5)", while
// SQLite's "TEXT COLLATE RTRIM" has nowhere to put a length and comes back unchanged.
QString sized(const QString& type, int size) {
    return type.contains(QLatin1String("%1")) ? type.arg(size) : type;
}

} // namespace

QStringList Schema::tableStatements(SqlDialect dialect) {
    const Types t = typesFor(dialect);
    QStringList list;
    // One arg() call with several texts fills all the markers in a single pass, and a repeated
    // marker receives the same text each time, so both columns marked %2 get the name type.
    list << QStringLiteral("CREATE TABLE Kubun_Table (\n"
                           "    Kubun_Code    %1 NOT NULL PRIMARY KEY,\n"
                           "    Kubun_Name    %2,\n"
                           "    Kubun_JangSo  %2\n)")
                .arg(sized(t.shortText, 5), t.name);
    // AC_CODE, THE_CODE and the link columns share marker %1 and therefore one type, so codes
    // compare alike whichever column they come from. AC_CODE is NOT NULL but not a key: the table
    // itself accepts a second row with the same code.
    list << QStringLiteral("CREATE TABLE TEST_AC_CODE (\n"
                           "    AC_CODE         %1 NOT NULL,\n"
                           "    A_KUBUN         %2,\n"
                           "    B_KUBUN         %3,\n"
                           "    C_KUBUN         %3,\n"
                           "    D_KUBUN         %4,\n"
                           "    E_KUBUN         %4,\n"
                           "    AC_NAME         %5,\n"
                           "    AC_NAME_SISAN   %5,\n"
                           "    AC_NAME_GITA    %5,\n"
                           "    JAN_CHECK       %3,\n"
                           "    CODE_KUBUN      %3,\n"
                           "    SERIAL_NO       %6,\n"
                           "    THE_CODE        %1,\n"
                           "    CODE_MOVECODE   %1,\n"
                           "    CODE_TWOMOVE    %1,\n"
                           "    CODE_THREEMOVE  %1\n)")
                .arg(t.code, sized(t.shortText, 1), sized(t.shortText, 2), sized(t.shortText, 3),
                     t.name, t.integer);
    // AC_JENCODE takes the same type as TEST_AC_CODE.AC_CODE, which keeps the comparison of the
    // two independent of trailing blanks. The column list stays open here; its closing parenthesis
    // is added below.
    QString journal = QStringLiteral("CREATE TABLE ACCOUNT_JEN_AA (\n"
                                     "    JEN_NO          %1,\n"
                                     "    AC_JENCODE      %2 NOT NULL,\n"
                                     "    CR_AMT          %3,\n"
                                     "    DR_AMT          %3,\n"
                                     "    KUBUN_AMT       %4,\n"
                                     "    KUBUN_BON       %5,\n"
                                     "    YEAR_CHAR       %6,\n"
                                     "    MONTH_CHAR      %7")
                          .arg(t.integer, t.code, t.amount, sized(t.shortText, 1),
                               sized(t.shortText, 5), sized(t.shortText, 4), sized(t.shortText, 2));
    list << journal + QStringLiteral("\n)");
    return list;
}

// Every dialect gets five indexes, and only the fourth differs, being wider on SQLite. None is
// unique, so building them on filled tables cannot fail because of duplicate codes.
QStringList Schema::indexStatements(SqlDialect dialect) {
    QStringList list;
    list << QStringLiteral("CREATE INDEX IX_TEST_AC_CODE_CODE ON TEST_AC_CODE (AC_CODE)");
    list << QStringLiteral(
        "CREATE INDEX IX_TEST_AC_CODE_CLASS ON TEST_AC_CODE (A_KUBUN, B_KUBUN, C_KUBUN)");
    list << QStringLiteral("CREATE INDEX IX_TEST_AC_CODE_MOVE ON TEST_AC_CODE (CODE_MOVECODE)");
    // The one pass reads the period as YEAR_CHAR = :tbYear AND MONTH_CHAR
    // BETWEEN '01' AND :tbMonth, by account or by branch: plain columns,
    // so no engine needs an expression index or a computed column.
    if (dialect == SqlDialect::SQLite)
        list << journalCoveringIndex();
    else
        list << QStringLiteral("CREATE INDEX IX_JEN_ACCOUNT_PERIOD ON ACCOUNT_JEN_AA (AC_JENCODE, "
                               "KUBUN_BON, YEAR_CHAR, MONTH_CHAR)");
    list << journalPeriodIndex();
    return list;
}

// The columns compared for equality come first and the range column after them, so a seek can fix
// branch and year and then walk the months, say '01' to '06'. AC_JENCODE behind the range no
// longer narrows the seek but can be read from the index itself.
QString Schema::journalPeriodIndex() {
    return QStringLiteral("CREATE INDEX %1 ON ACCOUNT_JEN_AA (KUBUN_BON, YEAR_CHAR, MONTH_CHAR, "
                          "AC_JENCODE)")
        .arg(QLatin1String(journalPeriodIndexName));
}

QString Schema::journalCoveringIndex() {
    // Seeks by account, branch and period as the narrower index did, and
    // carries every other column a statement reads of a journal line, so
    // that the one pass never visits the table's rows: SQLite reads each
    // line's row from wherever it lies, which at millions of lines costs
    // as much as the rest of a command.
    return QStringLiteral("CREATE INDEX %1 ON ACCOUNT_JEN_AA (AC_JENCODE, KUBUN_BON, YEAR_CHAR, "
                          "MONTH_CHAR, KUBUN_AMT, CR_AMT, DR_AMT)")
        .arg(QLatin1String(journalCoveringIndexName));
}

QStringList Schema::statements(SqlDialect dialect) {
    return tableStatements(dialect) + indexStatements(dialect);
}

QString Schema::script(SqlDialect dialect) {
    const QString separator =
        dialect == SqlDialect::TransactSQL ? QStringLiteral("\nGO\n\n") : QStringLiteral(";\n\n");
    // join() puts separators only between statements; the one added at the end closes the last
    // statement too. GO needs a line of its own because client tools, not the server, read it as
    // the end of a batch.
    return statements(dialect).join(separator) + separator;
}

void Schema::chooseJournalMode(Connection& connection) {
    if (connection.dialect() == SqlDialect::SQLite)
        connection.execute(QStringLiteral("PRAGMA journal_mode=WAL"), {},
                           QStringLiteral("choosing the journal mode"));
}

void Schema::create(Connection& connection) {
    // This has to precede the transaction: SQLite cannot switch to write-ahead logging while one
    // is open.
    chooseJournalMode(connection);
    // commit() is reached only when every table and index was made; an exception from either half
    // skips it.
    auto transaction = TransactionGuard::withoutTableLock(connection);
    createTables(connection);
    createIndexes(connection);
    transaction.commit();
}

void Schema::createTables(Connection& connection) {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the plain
    // literal, so the connection receives the untranslated source text.
    for (const QString& statement : tableStatements(connection.dialect()))
        connection.execute(statement, {},
                           QStringLiteral(QT_TRANSLATE_NOOP("Connection", "creating the tables")));
}

void Schema::createIndexes(Connection& connection) {
    for (const QString& statement : indexStatements(connection.dialect()))
        connection.execute(statement, {},
                           QStringLiteral(QT_TRANSLATE_NOOP("Connection", "creating the indexes")));
}

// Each statement tolerates a missing table, so the whole list can run on an empty database. The
// arg() call applies to whichever text the dialect selects, and on Transact-SQL it fills the name
// in twice.
QStringList Schema::dropStatements(SqlDialect dialect) {
    QStringList list;
    for (const QString& table : AccountTables::inLockOrder())
        list << (dialect == SqlDialect::TransactSQL
                     ? QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP TABLE %1")
                     : QStringLiteral("DROP TABLE IF EXISTS %1"))
                    .arg(table);
    return list;
}

// to_regclass gives NULL for an unknown name instead of an error, which would abort the
// surrounding transaction. PostgreSQL folds unquoted names to lower case, so the lower-case text
// matches the tables as created here.
QString Schema::existingTablesStatement() {
    QStringList probes;
    for (const QString& table : AccountTables::inLockOrder())
        probes << QStringLiteral("to_regclass('%1') IS NOT NULL").arg(table.toLower());
    return QStringLiteral("SELECT  ") + probes.join(QStringLiteral(", "));
}

void Schema::drop(Connection& connection) {
    // The tables that exist, locked at once in the order every reader locks
    // them in: a drop that took them one by one could hold one that a
    // reader waits for while it waits for another the reader holds. (Out
    // of a transaction each drop is a rewrite of its own, and locks last
    // only as long as it.)
    if (connection.dialect() == SqlDialect::PostgreSQL && connection.inTransaction()) {
        // The result is a single row whose column i answers for the i-th table of inLockOrder();
        // the loop below depends on that pairing.
        const auto found = connection.select(existingTablesStatement(), {},
                                             QStringLiteral("finding the tables to drop"));
        QStringList existing;
        for (qsizetype i = 0; i < AccountTables::inLockOrder().size(); ++i)
            if (found.at(0).at(int(i)).toBool())
                existing << AccountTables::inLockOrder().at(i);
        // Only tables that were found are named, because locking a missing one is an error in
        // PostgreSQL and would spoil the caller's transaction.
        const QString lock = AccountTables::lockStatement(connection.dialect(),
                                                          AccountTables::Lock::Rewriting, existing);
        if (!lock.isEmpty())
            connection.execute(
                lock, {},
                QStringLiteral(QT_TRANSLATE_NOOP("Connection", "locking the tables to drop")));
    }
    for (const QString& sql : dropStatements(connection.dialect()))
        connection.execute(sql, {},
                           QStringLiteral(QT_TRANSLATE_NOOP("Connection", "dropping the tables")));
}

// Neither statement names a table, so the refresh covers the whole database and not just the
// accounting tables.
QString Schema::statisticsStatement(SqlDialect dialect) {
    return dialect == SqlDialect::TransactSQL ? QStringLiteral("EXEC sp_updatestats")
                                              : QStringLiteral("ANALYZE");
}

void Schema::updateStatistics(Connection& connection) {
    connection.execute(statisticsStatement(connection.dialect()), {},
                       QStringLiteral("updating the planner statistics"));
}

QList<SqlText> Schema::statementTexts(SqlDialect dialect) {
    QList<SqlText> texts;
    if (dialect == SqlDialect::SQLite)
        texts.append({QStringLiteral("journal mode"), QStringLiteral("PRAGMA journal_mode=WAL")});
    for (const QString& statement : tableStatements(dialect))
        texts.append({QStringLiteral("create: a table"), statement});
    for (const QString& statement : indexStatements(dialect))
        texts.append({QStringLiteral("create: an index"), statement});
    if (dialect == SqlDialect::PostgreSQL) {
        texts.append(
            {QStringLiteral("demo --replace: the tables that exist"), existingTablesStatement()});
        // No table list is passed here, whereas drop() passes the tables it has found, so the
        // executed text can name fewer tables than the listed one.
        texts.append({QStringLiteral("demo --replace: the tables locked, in the readers' order"),
                      AccountTables::lockStatement(dialect, AccountTables::Lock::Rewriting)});
    }
    for (const QString& statement : dropStatements(dialect))
        texts.append({QStringLiteral("demo --replace: a table out"), statement});
    texts.append({QStringLiteral("demo: planner statistics"), statisticsStatement(dialect)});
    return texts;
}
