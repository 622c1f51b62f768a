// trialbal: binds the shared window, report and command line to its statement.
#include "RegexpJit.h"
#include "StartingConsole.h"
#include "StatementProgram.h"
#include "TrialBalance.h"

int main(int argc, char* argv[]) {
    avoidRegexpJitOnWindows();
    useStartingConsole();
    return runStatementProgram(argc, argv, trialBalance());
}
