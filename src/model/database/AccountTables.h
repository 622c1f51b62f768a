// The three shared tables in the one order every client locks them in. A
// command that reads them and acctdb, which rewrites them, each take all
// three at once in this order before anything else, so neither can hold
// one while it waits for another that the other holds: no deadlock, only a
// wait as long as the lock wait, and a reader's snapshot starts after a
// rewrite it waited for, so it sees the new tables with their rows.
#pragma once

#include "SqlDialect.h"

#include <QString>
#include <QStringList>

namespace AccountTables {

// ACCOUNT_JEN_AA, TEST_AC_CODE, Kubun_Table: the order of the locks, and
// of acctdb's drops.
const QStringList& inLockOrder();

enum class Lock {
    Reading,  // conflicts only with a rewrite (drop, re-creation)
    Rewriting // keeps every other client off until commit
};

// The LOCK statement of `tables` (in the order given: pass them in
// inLockOrder's) for `dialect`; empty where the engine needs none (SQLite's
// transactions lock the whole file, SQL Server's statements read the
// committed state of their own start).
QString lockStatement(SqlDialect dialect, Lock lock, const QStringList& tables = inLockOrder());

// The clients that hold one of the three tables against a reader now, for
// the message of a lock wait that ran out: PostgreSQL's catalogue of locks
// (pid, user, application, address, since when).
QString holdersSql();

} // namespace AccountTables
