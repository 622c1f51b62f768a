// The main function shared by incstmt, balstmt and mfgstmt: the command
// line, the exports and (where a display is available) the statement
// window, all bound to one program's descriptor.
#pragma once

#include "StatementDescriptor.h"

int runStatementProgram(int argc, char* argv[], const StatementDescriptor& statement);
