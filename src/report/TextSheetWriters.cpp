#include "TextSheetWriters.h"

#include "CsvWriter.h"
#include "JsonWriter.h"
#include "SheetWriter.h"
#include "StatementSheet.h"
#include "TextTableWriter.h"

namespace {

// Each text format is a namespace of the same three functions; one class
// turns any of them into a writer. A text holds one sheet: the first.
template <QByteArray (*writeTable)(const StatementTable&),
          QByteArray (*writeSheet)(const StatementSheet&),
          std::unique_ptr<LineDetailSink> (*detail)(ByteSink&)>
class TextSheetWriter : public SheetWriter {
public:
    QByteArray write(const StatementTable& table) const override { return writeTable(table); }
    QByteArray write(const std::vector<StatementSheet>& sheets, const QString&,
                     const QDateTime&) const override {
        return writeSheet(sheets.front());
    }
    std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out) const override {
        return detail(out);
    }
};

} // namespace

void addTextWriters(SheetWriters& writers) {
    writers.add(OutputFormat::Txt,
                std::make_unique<TextSheetWriter<TextTableWriter::write, TextTableWriter::write,
                                                 TextTableWriter::detailWriter>>());
    writers.add(
        OutputFormat::Csv,
        std::make_unique<
            TextSheetWriter<CsvWriter::write, CsvWriter::write, CsvWriter::detailWriter>>());
    writers.add(
        OutputFormat::Json,
        std::make_unique<
            TextSheetWriter<JsonWriter::write, JsonWriter::write, JsonWriter::detailWriter>>());
}
