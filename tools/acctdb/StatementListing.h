// Every statement acctdb runs, for `acctdb print-sql` and the Transact-SQL
// grammar check.
#pragma once

#include "SqlDialect.h"

#include <QList>

namespace AcctdbStatements {
// In our written form (session set-up and lock in `dialect`'s own), each
// with what it is for.
QList<SqlText> texts(SqlDialect dialect);
// "SELECT COUNT(*) FROM table": is a table there and does it hold rows?
QString countRows(const char* table);
} // namespace AcctdbStatements
