// One Run, Print or export: preparation run, statement query and attribute
// reset in a single transaction that first locks TEST_AC_CODE against other
// writers. All rows are read before the reset; any failure rolls back, so
// no other client ever sees the prepared form and nothing is left behind.
#pragma once

#include "StatementParameters.h"
#include "StatementQuery.h"
#include "StatementRow.h"

class Connection;

class StatementCommand {
public:
    StatementCommand(Connection& connection, const StatementQuery& query)
        : m_connection(connection), m_query(query) {}

    StatementRows run(const StatementParameters& parameters);

private:
    Connection& m_connection;
    const StatementQuery& m_query;
};

// Brings TEST_AC_CODE back to its rest form, for recovery after a client of
// the old kind died between its preparation run and its reset.
void resetAccountAttributes(Connection& connection);
