// balstmt: binds the shared window, report and command line to its statement.
#include "BalanceSheet.h"
#include "StatementProgram.h"

int main(int argc, char* argv[]) {
    return runStatementProgram(argc, argv, balanceSheet());
}
