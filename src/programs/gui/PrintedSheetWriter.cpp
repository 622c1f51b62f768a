#include "PrintedSheetWriter.h"

#include "Error.h"
#include "PdfReportWriter.h"
#include "ReconciliationReport.h"
#include "SheetWriter.h"
#include "StatementSheet.h"

namespace {

class PrintedSheetWriter : public SheetWriter {
public:
    QByteArray write(const StatementTable& table) const override {
        return PdfReportWriter::write(table);
    }
    // A page holds the first sheet: the reconciliation list.
    QByteArray write(const std::vector<StatementSheet>& sheets, const QString& creator,
                     const QDateTime& printedAt) const override {
        return PdfReportWriter::write(ReconciliationReport::layOut(sheets.front(), printedAt),
                                      creator);
    }
    // The printed report is the statement's; a journal list has none.
    std::unique_ptr<LineDetailSink> detailWriter(ByteSink&) const override {
        throw noDetailIn(OutputFormat::Pdf);
    }
};

} // namespace

void addPrintedWriter(SheetWriters& writers) {
    writers.add(OutputFormat::Pdf, std::make_unique<PrintedSheetWriter>());
}
