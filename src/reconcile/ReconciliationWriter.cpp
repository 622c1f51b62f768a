#include "ReconciliationWriter.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "ReconciliationSheet.h"
#include "TextTableWriter.h"
#include "XlsxWriter.h"

QByteArray ReconciliationWriter::write(OutputFormat format, const StatementsReconciled& reconciled,
                                       const StatementDescriptor& program,
                                       const QDateTime& printedAt) {
    Q_UNUSED(printedAt);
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
        break;
    }
    throw Error::usage(QStringLiteral("--reconcile writes txt, csv, json or xlsx, not %1")
                           .arg(outputFormatName(format)));
}
