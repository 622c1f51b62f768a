// The side on which an account's balance stands: a debit-balance account
// (assets, expenses) counts debits less credits, a credit-balance account
// (liabilities, capital, revenues, allowances) credits less debits.
#pragma once

enum class BalanceSide { Debit, Credit };
