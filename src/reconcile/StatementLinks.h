// The figures of the three statements that must agree in books kept
// consistently, and whether they do: the cost of goods manufactured, the
// ending merchandise inventory and the balancing figure against net income
// and the retained earnings brought forward; and the trial balance against
// itself and the two statements. docs/reconciliation.md says why each
// holds and why the other inventories are not among them.
#pragma once

#include "Amount.h"
#include "StatementTable.h"

#include <QString>
#include <vector>

// One side of a link: a line of one statement and the figure it carries (0
// when the statement leaves the line out or its amount is empty).
struct LinkSide {
    QString program;   // incstmt, balstmt, mfgstmt, trialbal
    QString statement; // "손익 계산서"
    QString code;
    QString name;
    Amount figure;
    bool present = false; // the statement has the line
};

struct StatementLink {
    QString subject; // "당기제품제조원가", "상품", "이월이익잉여금"
    LinkSide left;
    LinkSide right;
    // A figure no statement shows that the right side adds to its line's
    // (the retained earnings brought forward), with its name; the right
    // figure includes it.
    bool hasAddend = false;
    QString addendName;
    Amount addend;

    Amount difference() const { return left.figure - right.figure; }
    bool agrees() const { return difference().isZero(); }
};

// Everything one reconciliation read, from one transaction.
struct StatementsReconciled {
    StatementTable income;
    StatementTable balance;
    StatementTable manufacturing;
    StatementTable trial; // the trial balance of the same books
    // The balance sheet's balancing figure over the kind "0" lines alone,
    // and the code of the line that carries it (empty without the account).
    Amount broughtForward;
    QString retainedEarningsCode;
    QString retainedEarningsName;
    std::vector<StatementLink> links;

    int disagreements() const;
};

namespace StatementLinks {

// The links between the three tables of one period and branch, in the
// order the list shows them. `retainedEarningsCode` names the balance
// sheet's line of the balancing figure; empty, the usual account's code.
std::vector<StatementLink> between(const StatementTable& income, const StatementTable& balance,
                                   const StatementTable& manufacturing,
                                   const Amount& broughtForward,
                                   const QString& retainedEarningsCode,
                                   const QString& retainedEarningsName);

// The links of the trial balance of the same period and branch, in the
// order the list shows them after the statements' own: its debit and
// credit totals, which balanced entries make equal; its revenue and expense
// accounts' net credit against the income statement's net income; and its
// asset accounts' net debit against the balance sheet's total assets.
std::vector<StatementLink> ofTrialBalance(const StatementTable& trial, const StatementTable& income,
                                          const StatementTable& balance);

// The name of the figure the balancing link adds: "전기이월이익잉여금".
QString broughtForwardName();

} // namespace StatementLinks
