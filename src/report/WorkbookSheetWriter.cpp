/*
 * Adapts the XlsxWriter functions to the SheetWriter interface and registers them for Xlsx, in
 * place of an earlier writer of that format.
 */
#include "WorkbookSheetWriter.h"

#include "SheetWriter.h"
#include "StatementSheet.h"
#include "XlsxWriter.h"

namespace {

class WorkbookSheetWriter : public SheetWriter {
public:
    QByteArray write(const StatementTable& table) const override {
        return XlsxWriter::write(table);
    }
    // Writes all the sheets, not just the first; creator and print time go unused, and an empty
    // list throws Error (output).
    QByteArray write(const std::vector<StatementSheet>& sheets, const QString&,
                     const QDateTime&) const override {
        return XlsxWriter::write(sheets);
    }
    std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out) const override {
        return XlsxWriter::detailWriter(out);
    }
};

} // namespace

void addWorkbookWriter(SheetWriters& writers) {
    writers.add(OutputFormat::Xlsx, std::make_unique<WorkbookSheetWriter>());
}
