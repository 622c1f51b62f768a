// The main function shared by incstmt, balstmt and mfgstmt: command line,
// exports, and (where a display is available) the statement window.
#pragma once

#include "StatementDescriptor.h"

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement);
