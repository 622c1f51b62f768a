// mfgstmt: binds the shared window, report and command line to its statement.
#include "ManufacturingCostStatement.h"
#include "StatementProgram.h"

int main(int argc, char* argv[]) {
    return runStatementProgram(argc, argv, manufacturingCostStatement());
}
