#include "ReconciliationWriter.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "PdfReportWriter.h"
#include "ReconciliationReport.h"
#include "ReconciliationSheet.h"
#include "TextTableWriter.h"
#include "XlsxWriter.h"

QByteArray ReconciliationWriter::write(OutputFormat format, const StatementsReconciled& reconciled,
                                       const StatementDescriptor& program,
                                       const QDateTime& printedAt) {
    const StatementSheet list = reconciliationSheet(reconciled, program);
    switch (format) {
    case OutputFormat::Txt:
        return TextTableWriter::write(list);
    case OutputFormat::Csv:
        return CsvWriter::write(list);
    case OutputFormat::Json:
        return JsonWriter::write(list);
    case OutputFormat::Xlsx:
        return XlsxWriter::write(std::vector<StatementSheet>{
            list, statementSheet(reconciled.income), statementSheet(reconciled.balance),
            statementSheet(reconciled.manufacturing)});
    case OutputFormat::Pdf:
        return PdfReportWriter::write(ReconciliationReport::layOut(list, printedAt),
                                      program.program);
    }
    throw Error::usage(
        QStringLiteral("format %1 is not available in this build").arg(outputFormatName(format)));
}
