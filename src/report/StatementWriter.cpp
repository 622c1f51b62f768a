#include "StatementWriter.h"

#include "CsvWriter.h"
#include "Error.h"
#include "JsonWriter.h"
#include "PdfReportWriter.h"
#include "TextTableWriter.h"
#include "XlsxWriter.h"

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
    throw Error::usage(QStringLiteral("--detail writes txt, csv, json or xlsx, not %1")
                           .arg(outputFormatName(format)));
}
