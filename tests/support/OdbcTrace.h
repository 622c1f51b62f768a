// Reads unixODBC's trace of the driver manager's calls (Trace=Yes in
// odbcinst.ini) and finds every use of a cursor that may scroll: a
// statement handle given a cursor type other than forward-only, a
// scrollable cursor, positioned updates (SQLSetPos, SQLBulkOperations) or a
// fetch in any direction but the next row. Over SQL Server each of these
// makes the driver open a server cursor.
#pragma once

#include <QString>
#include <QStringList>

struct OdbcTraceSummary {
    int statementsRun = 0;  // SQLExecDirect and SQLExecute calls
    int textsGiven = 0;     // SQLPrepare and SQLExecDirect calls: texts, each run once or more
    int cursorTypesSet = 0; // SQL_ATTR_CURSOR_TYPE set on a statement, to any value
    QStringList scrolling;  // one line per call that asks for more than forward-only
};

OdbcTraceSummary readOdbcTrace(const QString& trace);
