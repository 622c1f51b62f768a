// What the three statement tests check alike: the data rows that run a test
// on every engine, the checks of a statement query's text, and that the
// query reads no journal line outside the selected period and branch.
#pragma once

#include "FixtureDatabase.h"
#include "SqlDialect.h"
#include "StatementDescriptor.h"

#include <QString>
#include <QStringList>
#include <vector>

// Data rows of a test that runs on every test backend, named with the
// engine, so that a failure says which engine failed and one engine's
// failure does not hide the other's. Adds the column "backend" and, with
// `cases`, the column "index" too: one row per engine and case, named
// "sqlite: <case>".
void addBackendRows();
void addBackendRows(const QStringList& cases);

// Faults of a statement's written form: comments that the drivers would
// scan for placeholders, and a parameter of the statement query (:tbStar,
// :tbEnd, :tbKubun_Bon) that the text never uses, which would mean that the
// statement reads every period or every branch.
QStringList writtenFormFaults(const QString& written);

// Rows "tsql" and "postgresql" of the column "dialect" (an int): the
// engines whose rendered statement texts are kept as golden files.
void addGoldenDialectRows();

// Renders the statement query of `statement` for `dialect`, fails the
// current test on syntax of another engine left in its code (`||` for
// Transact-SQL, ISNULL or `alias = expression` for the others), and
// compares it with the golden file "<goldenDir>/<program>.<dialect>.sql".
void checkRenderedStatement(const StatementDescriptor& statement, SqlDialect dialect,
                            const QString& goldenDir);

// Journal lines outside the selection (the year before, the months after
// the selected one, a month written without its leading zero, another
// branch) change nothing: runs the statement for 2026-06 and `branchIndex`
// on `chart` with lines inside the selection, with and without lines
// outside it, and fails on any difference. A branch select, or a test of a
// sum inside one, that lost its period or branch filter fails it. The
// second branch (index 1) is the one to pass: the lines of the first, under
// the code a lost branch parameter most likely falls back to, are then
// among those outside.
void checkLinesOutsideTheSelectionChangeNothing(const QString& backend,
                                                const StatementDescriptor& statement,
                                                const std::vector<FixtureAccount>& chart,
                                                int branchIndex);
