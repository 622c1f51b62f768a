// A command's own copy of the account master: a temporary table of the
// command's session, filled from TEST_AC_CODE, brought to the rest form and
// prepared there (heading accounts, balance types, linked codes), so that
// the statement texts find their attributes without the command writing a
// row of the shared books. What an old client left in TEST_AC_CODE (heading
// rows, attributes of a run that died) is reset in the copy and left as it
// is in the shared table, for `acctdb reset` to mend.
#pragma once

#include "SqlDialect.h"
#include "StatementQuery.h"

#include <QList>
#include <QString>

class Connection;

class PrivateAccountMaster {
public:
    // Makes, fills, resets and prepares the copy inside the caller's
    // transaction; throws Error (database). A failure part-way leaves the
    // copy to the caller's rollback.
    explicit PrivateAccountMaster(Connection& connection);
    // The copy's name: what StatementQuery reads under AccountMaster::PrivateCopy.
    QString table() const;
    // Drops the copy; a session that lives on (the window's) starts its
    // next command without it.
    void drop();

    // Every statement of the copy's making, preparation and dropping on
    // `dialect`, for --print-sql --all-statements.
    static QList<SqlText> statementTexts(SqlDialect dialect);

private:
    Connection& m_connection;
};
