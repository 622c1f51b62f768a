// The frame shared by the three statement queries: the union of a
// statement's branch selects folded per line code, named from TEST_AC_CODE
// and ordered by code; and the opening of it with its three parameters.
//
// Vocabulary of the statement texts, for the next person reading them:
//   line code      AC_CODE of a statement line: an 11-digit account code.
//                  Headings (class, section, group and result lines) end
//                  in zeros, so ordering by code puts each before its items.
//   CR00 / CROO    the subtotal column: CR00 (digits) in every branch
//                  select, CROO (letters O) in the result, its sum.
//   CR01           the total column, in branch selects and result alike.
//   CR_AMT, DR_AMT the debit and the credit side of a journal line (the
//                  reverse of what the names suggest).
//   balance type   JAN_CHECK: how an account's lines are summed ("10" debit
//                  balance, "50" credit balance, ...); "99" at rest.
//   link filler    "123456789012" in a link column (CODE_MOVECODE, ...)
//                  that names no account; it equals no code.
//   :tbStar        first period text, year + "01"
//   :tbEnd         last period text, year + month
//   :tbKubun_Bon   branch code: the branch's list index, five digits
// The texts are written once in our written form (see SqlDialect.h) and
// rendered mechanically for each engine; they are never edited at run time.
#pragma once

#include "Period.h"
#include "StatementRow.h"

#include <QString>

class Connection;

class StatementQuery {
public:
    // `branchSelects` is the UNION ALL of the statement's branch selects,
    // each yielding AC_CODE, CR00, CR01, in our written SQL form.
    explicit StatementQuery(const QString& branchSelects);

    // The whole statement query in our written form.
    const QString& text() const { return m_text; }

    // Opens the query with the period and branch code and reads every row.
    // Throws Error (database) with the connection's context; keeps no
    // reference to its arguments.
    StatementRows run(Connection& connection, const Period& period,
                      const QString& branchCode) const;
    // The whole company: the same text with its branch filter left out
    // (withoutBranchFilter), opened with the period alone.
    StatementRows runWholeCompany(Connection& connection, const Period& period) const;

private:
    QString m_text;
};
