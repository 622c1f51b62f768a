// The frame shared by the three statement queries: the union of a
// statement's branch selects folded per line code, named from TEST_AC_CODE
// and ordered by code. Runs it with the three parameters.
#pragma once

#include "StatementParameters.h"
#include "StatementRow.h"

#include <QString>

class Connection;

class StatementQuery {
public:
    // `branchSelects` is the UNION ALL of the statement's branch selects,
    // each yielding AC_CODE, CR00, CR01, in our written SQL form.
    explicit StatementQuery(QString branchSelects);

    // The whole statement query in our written form.
    const QString& text() const { return m_text; }

    // Opens the query and reads every row; throws DatabaseError.
    StatementRows run(Connection& connection, const StatementParameters& parameters) const;

private:
    QString m_text;
};
