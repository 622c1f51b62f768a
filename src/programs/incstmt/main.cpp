// incstmt: binds the shared window, report and command line to its statement.
#include "IncomeStatement.h"
#include "RegexpJit.h"
#include "StartingConsole.h"
#include "StatementProgram.h"

int main(int argc, char* argv[]) {
    avoidRegexpJitOnWindows();
    useStartingConsole();
    return runStatementProgram(argc, argv, incomeStatement());
}
