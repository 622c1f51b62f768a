#include "StatementWriter.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "PdfReportWriter.h"
#include "TextTableWriter.h"
#include "XlsxWriter.h"

namespace {

// The printed report is the statement's; a journal list has none.
Error noDetailIn(OutputFormat format) {
    return Error::usage(QStringLiteral("--detail writes txt, csv, json or xlsx, not %1")
                            .arg(outputFormatName(format)));
}

} // namespace

QByteArray StatementWriter::write(OutputFormat format, const StatementTable& table) {
    switch (format) {
    case OutputFormat::Txt:
        return TextTableWriter::write(table);
    case OutputFormat::Csv:
        return CsvWriter::write(table);
    case OutputFormat::Json:
        return JsonWriter::write(table);
    case OutputFormat::Xlsx:
        return XlsxWriter::write(table);
    case OutputFormat::Pdf:
        return PdfReportWriter::write(table);
    }
    throw Error::usage(
        QStringLiteral("format %1 is not available in this build").arg(outputFormatName(format)));
}

QByteArray StatementWriter::writeDetail(OutputFormat format, const LineDetail& detail) {
    switch (format) {
    case OutputFormat::Txt:
        return TextTableWriter::writeDetail(detail);
    case OutputFormat::Csv:
        return CsvWriter::writeDetail(detail);
    case OutputFormat::Json:
        return JsonWriter::writeDetail(detail);
    case OutputFormat::Xlsx:
        return XlsxWriter::writeDetail(detail);
    case OutputFormat::Pdf:
        break;
    }
    throw noDetailIn(format);
}

std::unique_ptr<LineDetailSink> StatementWriter::detailWriter(OutputFormat format, ByteSink& out) {
    switch (format) {
    case OutputFormat::Txt:
        return TextTableWriter::detailWriter(out);
    case OutputFormat::Csv:
        return CsvWriter::detailWriter(out);
    case OutputFormat::Json:
        return JsonWriter::detailWriter(out);
    case OutputFormat::Xlsx:
        return XlsxWriter::detailWriter(out);
    case OutputFormat::Pdf:
        break;
    }
    throw noDetailIn(format);
}
