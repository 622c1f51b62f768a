#include "ReconcileCommand.h"

#include "CommandSupport.h"
#include "Connection.h"
#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"
#include "ReconciliationWriter.h"
#include "SheetWriter.h"
#include "StatementReconciliation.h"

using namespace CommandSupport;

namespace {
// --reconcile's status when some of the statements' figures differ.
constexpr int exitStatementsDiffer = 3;
} // namespace

int ReconcileCommand::run(const ProgramOptions& options, const StatementDescriptor& statement,
                          const SheetWriters& writers) {
    const AliasResolution alias = resolveAlias(options, statement.program);
    Connection connection(alias.parsed(), alias.source);
    refuseOutputOverDatabase(options.output, connection);
    // The writer before the database: a format this build cannot write is
    // refused before anything is read.
    const SheetWriter& writer = writers.of(options.format);
    const StatementsReconciled reconciled =
        StatementReconciliation::run(connection, requestOf(options));
    OutputFile::write(options.output, withByteOrderMark(options, ReconciliationWriter::write(
                                                                     options.format, writer,
                                                                     reconciled, statement)));
    // Three statements of zeros agree in every link: a mistyped year
    // must not pass for books that reconcile.
    if (holdsNoAmount(reconciled.income) && holdsNoAmount(reconciled.balance) &&
        holdsNoAmount(reconciled.manufacturing))
        reportWarning(
            statement.program,
            translated("StatementProgram", "the statements of %1-%2 for %3 hold no amount: no "
                                           "journal line of that period and branch gives one, so "
                                           "every link agrees (is it the year and branch you "
                                           "meant?)")
                .arg(reconciled.income.period().year(), reconciled.income.period().month(),
                     escapedControls(reconciled.income.branchText)));
    // A script tells books that reconcile from books that do not by
    // the status alone.
    return reconciled.disagreements() == 0 ? 0 : exitStatementsDiffer;
}
