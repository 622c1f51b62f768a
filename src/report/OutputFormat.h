// The output formats of a statement, each made by one writer from the one
// StatementTable of a command.
#pragma once

#include <QString>
#include <optional>

enum class OutputFormat { Txt, Csv, Json, Xlsx, Pdf };

// "txt", "csv", ...: the names of --format.
QString outputFormatName(OutputFormat format);
std::optional<OutputFormat> outputFormatFromName(const QString& name);
// Workbooks and PDF documents are files; they never go to a terminal.
bool needsFile(OutputFormat format);
