// The drill-down's read of the journal: one account's own journal lines for
// a period and a branch (or the whole company), by a fixed text whose
// values are bound, never pasted in; and what the preparation's link codes
// say about the account.
#pragma once

#include "LineDetail.h"
#include "StatementRequest.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "SqlDialect.h"

class Connection;

namespace JournalLineQuery {

// The lines are read in two parts: the opening lines (kind "0"), then the
// rest; together they are every line of the period.
enum class Part { Opening, Rest };

// The text of one part in our written form on `dialect`, with the branch
// filter of one branch. It reads the period as the statement's one pass
// does (StatementQuery::journalPeriodFilter), so that the lines it lists
// are the lines the statement summed.
QString sql(SqlDialect dialect, Part part);
// The text the request runs: for the whole company without the branch
// filter (withoutBranchFilter), as the statement itself.
QString sqlFor(const StatementRequest& request, SqlDialect dialect, Part part);

// The lines of account `code` in the request's period and branch: the
// opening lines, then the rest, each by year, month, branch and number.
// Throws Error (database).
std::vector<JournalLine> read(Connection& connection, const QString& code,
                              const StatementRequest& request);
// The same lines handed to `each` one at a time as the driver gives them,
// none kept; returns how many. Throws Error (database), and whatever `each`
// throws, which stops the read.
qint64 forEach(Connection& connection, const QString& code, const StatementRequest& request,
               const std::function<void(const JournalLine&)>& each);

// One sentence per link code of the preparation that ties `code` to another
// account, either way: its own CODE_MOVECODE or CODE_TWOMOVE, or another
// account's that names it.
QStringList linkNotes(const QString& code);

} // namespace JournalLineQuery
