/*
 * Maps output formats to their names and back; the reverse lookup compares with the forward
 * switch's results, so each spelling is kept once.
 */
#include "OutputFormat.h"

namespace {
// A format missing here would still have a name, but no name would find it.
constexpr OutputFormat all[] = {OutputFormat::Txt, OutputFormat::Csv, OutputFormat::Json,
                                OutputFormat::Xlsx, OutputFormat::Pdf};
}

QString outputFormatName(OutputFormat format) {
    switch (format) {
    case OutputFormat::Txt:
        return QStringLiteral("txt");
    case OutputFormat::Csv:
        return QStringLiteral("csv");
    case OutputFormat::Json:
        return QStringLiteral("json");
    case OutputFormat::Xlsx:
        return QStringLiteral("xlsx");
    case OutputFormat::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

std::optional<OutputFormat> outputFormatFromName(const QString& name) {
    // The match is exact and case-sensitive: "pdf" gives Pdf, "PDF" gives nullopt.
    for (OutputFormat format : all)
        if (outputFormatName(format) == name)
            return format;
    return std::nullopt;
}

bool needsFile(OutputFormat format) {
    return format == OutputFormat::Xlsx || format == OutputFormat::Pdf;
}
