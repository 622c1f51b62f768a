// A realistic demo company for trying the programs: a Korean trading and
// manufacturing company with a full chart of accounts, four branches and a
// double-entry journal, the same for the same seed.
#pragma once

#include "DemoOptions.h"
#include "SqlDialect.h"

class Connection;

class DemoCompany {
public:
    explicit DemoCompany(const DemoOptions& options);
    // Fills empty tables (created by Schema) with the company, in one
    // transaction. Returns the number of journal lines.
    qint64 write(Connection& connection);
    // Drops the three tables and writes them anew with the company: tables
    // first, then the rows, then the indexes, all in one transaction.
    qint64 replace(Connection& connection);

    // The inserts of the demo company, in our written form.
    static QList<SqlText> statementTexts(SqlDialect dialect);

private:
    qint64 fill(Connection& connection);

    DemoOptions m_options;
};
