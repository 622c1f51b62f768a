// balstmt: the balance sheet, assets against liabilities and capital.
#pragma once

#include "StatementDescriptor.h"

const StatementDescriptor& balanceSheet();
