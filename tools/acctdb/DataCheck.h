// Finds what in an accounting database breaks the rules the statement
// queries rely on: one row per code, no permanent row on a heading code,
// class columns that match the code, a Serial_No on every permanent row,
// account codes of 11 digits (trailing blanks aside), well-formed year, month and
// branch columns; and what makes journal lines vanish from every statement:
// a code without an account, an empty (NULL) amount, an amount stored as
// text (SQLite); code columns that compare trailing blanks. Also says when
// TEST_AC_CODE is not in its rest form.
#pragma once

#include "SqlDialect.h"

#include <QStringList>

class Connection;

struct DataCheckResult {
    QStringList violations; // one line each: which row, which rule it breaks
    QStringList warnings;
};

class DataCheck {
public:
    static DataCheckResult run(Connection& connection);

    // The queries of the check, in our written form; statementTexts lists
    // those that run on `dialect`.
    static QList<SqlText> statementTexts(SqlDialect dialect);
    static QString accountsQuery();
    static QString journalCodesQuery(SqlDialect dialect);
    static QString journalWithoutAccountQuery();
    static QString nullAmountsQuery(const QString& column);
    static QString textAmountsQuery(const QString& column); // SQLite only
    static QString branchCountQuery();
    static QString periodsQuery(SqlDialect dialect);
};
