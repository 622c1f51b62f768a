// The one statement run, the only place a StatementTable is made: the
// command line, the window's Run and Print, the tests and the benchmarks
// all come here. One run is one transaction of one snapshot that writes
// nothing to the shared books: the preparation run goes to a private copy
// of TEST_AC_CODE (PrivateAccountMaster), the journal is summed into a
// temporary table, the statement text runs over both, and both are dropped.
// No lock keeps two users waiting for each other, a login with read and
// temporary-table rights (or a read-only SQLite file) runs every statement,
// and a failure leaves nothing behind.
#pragma once

#include "LineDetail.h"
#include "Period.h"
#include "SqlDialect.h"
#include "StatementDescriptor.h"
#include "StatementRequest.h"
#include "StatementTable.h"

#include <QStringList>
#include <vector>

class Connection;

namespace StatementRun {

// Throws Error (usage) for a view `statement` has no form of (the months
// side by side for a statement of its own amount columns); run does too,
// the program calls it before anything starts.
void refuseViewsItHasNot(const StatementDescriptor& statement, const StatementRequest& request);

// Computes the statement of `statement` for a request: the period and one
// branch (its index in the branch list; -1 or an index past the list's end
// selects no branch, and the statement then holds only the lines that need
// no journal line) or the whole company, and with the previous year when
// asked. Both years come from the one transaction, the one preparation and
// the one reset, so they read the same state of the books. Throws Error
// (database) and leaves the database as it was. The table keeps a pointer
// to `statement`, which must outlive it (the programs' descriptors live as
// long as the program).
StatementTable run(Connection& connection, const StatementDescriptor& statement,
                   const StatementRequest& request);

// Several statements of one request from one transaction, one preparation
// and one reset, in the order given: figures of one statement that are
// compared with another's then come from the same state of the books. The
// request's previous year is not read.
std::vector<StatementTable> runTogether(Connection& connection,
                                        const std::vector<const StatementDescriptor*>& statements,
                                        const StatementRequest& request);

// The statement of every branch of the branch list for the request's
// period, in list order, from one transaction, one preparation and one
// pass of the journal: each the table that run gives for that branch
// alone. The request's branch, whole company and previous year are not
// read. Throws Error (usage) when the branch list is empty, and Error
// (database) as run.
std::vector<StatementTable> runEachBranch(Connection& connection,
                                          const StatementDescriptor& statement,
                                          const StatementRequest& request);

// The statement of `request` and, in the same transaction, the journal
// lines behind each of its lines `codes`, one detail each in that order.
// Throws Error (usage) naming a code that is not a line of the statement
// (the previous year's lines are not read for details), and Error
// (database) as run.
std::vector<LineDetail> runDetails(Connection& connection, const StatementDescriptor& statement,
                                   const StatementRequest& request, const QStringList& codes);
// The same for one line, its journal lines handed to `sink` as they are
// read and none kept (see LineDetailSink), all in the one transaction.
// Throws as runDetails, and whatever the sink throws.
void runDetail(Connection& connection, const StatementDescriptor& statement,
               const StatementRequest& request, const QString& code, LineDetailSink& sink);

// Every statement a run executes on `dialect`, in our written form (the
// session set-up and the snapshot already in that dialect's own), for
// --print-sql --all-statements and the Transact-SQL grammar check.
QList<SqlText> statementTexts(const StatementDescriptor& statement, SqlDialect dialect);
// Those of a run of `request`: the statement query of the whole company
// without its branch filter, and with `details` the drill-down's journal read.
QList<SqlText> statementTexts(const StatementDescriptor& statement, SqlDialect dialect,
                              const StatementRequest& request, bool details);

} // namespace StatementRun

// Brings the shared TEST_AC_CODE back to its rest form, for recovery after
// a client of the old kind died between its preparation run and its reset
// (acctdb reset; the statements are right without it). Throws Error
// (database) and then changes nothing.
void resetAccountAttributes(Connection& connection);
