// trialbal: the trial balance, each account's debit and credit totals of the
// year to date and the balance on the side where it stands.
#pragma once

#include "StatementDescriptor.h"

const StatementDescriptor& trialBalance();
