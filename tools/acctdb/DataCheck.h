// Finds what in an accounting database breaks the rules the statement
// queries rely on: one row per code, no permanent row on a heading code,
// class columns that match the code, a Serial_No on every permanent row,
// account codes of 11 digits (trailing blanks aside), well-formed year, month and
// branch columns; and what makes journal lines vanish from every statement:
// a code without an account, an empty (NULL) amount, an amount stored as
// text (SQLite); code columns that compare trailing blanks. Also says when
// TEST_AC_CODE is not in its rest form, and advises SQLite's covering
// journal index on a large journal without it.
#pragma once

#include "SqlDialect.h"

#include <QStringList>

class Connection;

struct DataCheckResult {
    QStringList violations; // one line each: which row, which rule it breaks
    QStringList warnings;
    // What was read, for the line that says what was checked.
    qint64 accounts = 0;
    qint64 branches = 0;
    qint64 journalLines = 0;
};

class DataCheck {
public:
    // A SQLite journal of more lines than this without the covering index
    // gets the advice to make it.
    static constexpr qint64 coveringIndexAdviceLines = 1000000;

    static DataCheckResult run(Connection& connection,
                               qint64 adviceLines = coveringIndexAdviceLines);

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
    static QString journalLinesQuery();
    static QString coveringIndexQuery(); // SQLite only
    // How many indexes of ACCOUNT_JEN_AA begin with the columns of
    // Schema::journalPeriodIndex, in that order.
    static QString periodIndexQuery(SqlDialect dialect);
};
