// The side an account's balance stands on, as the preparation's balance
// types give it: the type of the list that names the account, else the
// type its class and section receive.
#pragma once

#include "BalanceSide.h"

#include <QString>

// The side of the balance type `type` ("10", "50", "70", ...). A type that
// reads the journal with debits first (assets and their kin, the debit
// -balance expenses, sales returns, the sub-account shown with its debit
// balance) is Debit; allowances, discounts, refunds and the credit-balance
// classes are Credit; "99" and anything else Debit, as the journal lists
// its columns.
BalanceSide balanceSideOfType(const QString& type);

// The side of account `code` (11 digits): its listed type when a balance
// type list of the preparation names it, else the class rule (class 1
// debit; classes 2 and 3 credit; class 4 by section as the class updates
// set it). An account the class rule leaves out is Debit.
BalanceSide balanceSideOf(const QString& code);
