#include "StatementWriter.h"
#include "MessageLanguage.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "OutputFile.h"
#include "TextTableWriter.h"
// JAEMU_TEXT_OUTPUTS_ONLY: the programs' own executables, which load the
// workbook and the printed report as a module and hand those formats to it.
#ifndef JAEMU_TEXT_OUTPUTS_ONLY
#include "PdfReportWriter.h"
#include "XlsxWriter.h"
#endif

namespace {

// The printed report is the statement's; a journal list has none.
Error noDetailIn(OutputFormat format) {
    return Error::usage(
        translated("StatementWriter", "--detail writes txt, csv, json or xlsx, not %1")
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
#ifndef JAEMU_TEXT_OUTPUTS_ONLY
    case OutputFormat::Xlsx:
        return XlsxWriter::write(table);
    case OutputFormat::Pdf:
        return PdfReportWriter::write(table);
#else
    case OutputFormat::Xlsx:
    case OutputFormat::Pdf:
        break;
#endif
    }
    throw Error::usage(translated("StatementWriter", "format %1 is not available in this build")
                           .arg(outputFormatName(format)));
}

// A detail already in memory, through the same writers as a streamed one.
QByteArray StatementWriter::writeDetail(OutputFormat format, const LineDetail& detail) {
    ByteBuffer buffer;
    feedDetail(detail, *detailWriter(format, buffer));
    return buffer.bytes;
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
#ifndef JAEMU_TEXT_OUTPUTS_ONLY
        return XlsxWriter::detailWriter(out);
#else
        throw Error::usage(
            translated("StatementWriter", "format xlsx is not available in this build"));
#endif
    case OutputFormat::Pdf:
        break;
    }
    throw noDetailIn(format);
}
