// The three tables of the accounting database, with column types fit for
// each engine and the indexes the statement queries need.
#pragma once

#include "SqlDialect.h"

#include <QStringList>

class Connection;

class Schema {
public:
    // CREATE TABLE and CREATE INDEX statements, in order, for `dialect`.
    static QStringList statements(SqlDialect dialect);
    static QStringList tableStatements(SqlDialect dialect);
    static QStringList indexStatements(SqlDialect dialect);
    // The same as one script, as a database administrator would run it.
    static QString script(SqlDialect dialect);
    // Creates the tables and their indexes on `connection` in one
    // transaction; fails if they exist. Chooses the journal mode first.
    static void create(Connection& connection);
    // SQLite: write-ahead logging, so that readers keep their snapshot while
    // a command holds the write lock. It stays with the file; the programs
    // never change it, so that reading leaves a file as it was.
    static void chooseJournalMode(Connection& connection);
    // The two halves of create, inside the caller's transaction: a bulk
    // load fills the tables first and builds the indexes afterwards.
    static void createTables(Connection& connection);
    static void createIndexes(Connection& connection);
    // Lets the query planner know the tables' sizes: without statistics
    // SQLite picks plans for the statement queries that read the whole
    // journal many times over.
    static void updateStatistics(Connection& connection);
    // Drops the three tables if they exist (tests and `acctdb demo`).
    static void drop(Connection& connection);

    // SQLite's index of the journal that holds every column a statement
    // reads of a line; acctdb check advises it on a large journal without it.
    static constexpr const char* journalCoveringIndexName = "IX_JEN_ACCOUNT_COVERING";
    // The index that serves the statements' read of a period on every
    // engine: (KUBUN_BON, YEAR_CHAR, MONTH_CHAR, AC_JENCODE).
    static constexpr const char* journalPeriodIndexName = "IX_JEN_BRANCH_PERIOD";
    static QString journalPeriodIndex();
    static QString journalCoveringIndex();

    static QStringList dropStatements(SqlDialect dialect);
    // PostgreSQL: which of the three tables exist, one truth value each in
    // the order of their locks.
    static QString existingTablesStatement();
    static QString statisticsStatement(SqlDialect dialect);
    // Every statement of this class that runs on `dialect`, for listings.
    static QList<SqlText> statementTexts(SqlDialect dialect);
};
