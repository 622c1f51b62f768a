#include "ReconciliationWriter.h"
#include "MessageLanguage.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "ReconciliationSheet.h"
#include "TextTableWriter.h"
// JAEMU_TEXT_OUTPUTS_ONLY: the programs' own executables, which hand the
// workbook and the printed page to the module.
#ifndef JAEMU_TEXT_OUTPUTS_ONLY
#include "PdfReportWriter.h"
#include "ReconciliationReport.h"
#include "XlsxWriter.h"
#endif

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
#ifndef JAEMU_TEXT_OUTPUTS_ONLY
    case OutputFormat::Xlsx:
        return XlsxWriter::write(std::vector<StatementSheet>{
            list, statementSheet(reconciled.income), statementSheet(reconciled.balance),
            statementSheet(reconciled.manufacturing)});
    case OutputFormat::Pdf:
        return PdfReportWriter::write(ReconciliationReport::layOut(list, printedAt),
                                      program.program);
#else
    case OutputFormat::Xlsx:
    case OutputFormat::Pdf:
        Q_UNUSED(printedAt);
        break;
#endif
    }
    throw Error::usage(
        translated("ReconciliationWriter", "format %1 is not available in this build")
            .arg(outputFormatName(format)));
}
