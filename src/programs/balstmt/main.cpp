// balstmt: binds the shared window, report and command line to its statement.
#include "BalanceSheet.h"
#include "RegexpJit.h"
#include "StartingConsole.h"
#include "StatementProgram.h"

int main(int argc, char* argv[]) {
    avoidRegexpJitOnWindows();
    useStartingConsole();
    return runStatementProgram(argc, argv, balanceSheet());
}
