// mfgstmt: the statement of cost of goods manufactured.
#pragma once

#include "StatementDescriptor.h"

const StatementDescriptor& manufacturingCostStatement();
