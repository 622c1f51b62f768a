#include "ReconciliationWriter.h"

#include "ReconciliationSheet.h"
#include "SheetWriter.h"

QByteArray ReconciliationWriter::write(const SheetWriter& writer,
                                       const StatementsReconciled& reconciled,
                                       const StatementDescriptor& program,
                                       const QDateTime& printedAt) {
    return writer.write(std::vector<StatementSheet>{reconciliationSheet(reconciled, program),
                                                    statementSheet(reconciled.income),
                                                    statementSheet(reconciled.balance),
                                                    statementSheet(reconciled.manufacturing)},
                        program.program, printedAt);
}
