// Whether the code columns of a user's schema compare without regard to
// trailing blanks, as the statements need: "10101041000 " and "10101041000"
// must be one code in every join, filter and grouping. SQL Server's
// comparisons always ignore trailing blanks; PostgreSQL's only on
// character(n), SQLite's only under COLLATE RTRIM. A schema that differs
// gives different figures without any error, so a command refuses it; the
// catalogue (or, on SQLite, the column itself) tells.
#pragma once

#include "SqlDialect.h"

#include <QString>
#include <vector>

class Connection;

namespace CodeColumns {

// One code column that compares trailing blanks.
struct Problem {
    QString table;  // as the statements write it: TEST_AC_CODE
    QString column; // AC_CODE
    QString found;  // what it is: "character varying(12)", "TEXT without COLLATE RTRIM"
    QString change; // what to make of it, a sentence
    // "TEST_AC_CODE.AC_CODE is ...: ...", one line.
    QString sentence() const;
};

// The code columns of TEST_AC_CODE and ACCOUNT_JEN_AA that compare trailing
// blanks, in the order the statements' tables list them; none on SQL
// Server. Throws Error (database) when the catalogue cannot be read (a
// missing table among them).
std::vector<Problem> find(Connection& connection);

// Throws Error (database) with one line naming the first such column and
// what to change, and how many more there are.
void require(Connection& connection);

// The catalogue query of `dialect` in our written form; empty where none
// runs (Transact-SQL).
QString sql(SqlDialect dialect);

} // namespace CodeColumns
