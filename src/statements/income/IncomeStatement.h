// incstmt: the income statement, sales to net income.
#pragma once

#include "StatementDescriptor.h"

const StatementDescriptor& incomeStatement();
