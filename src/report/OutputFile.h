// Writes an export where it was asked to go: standard output for "-", else
// a file written under a temporary name and renamed only when complete, so
// a failure never leaves half a file or spoils the one it would replace.
#pragma once

#include <QByteArray>
#include <QString>

namespace OutputFile {
// Throws std::runtime_error with the file's name and the reason.
void write(const QString& path, const QByteArray& content);
} // namespace OutputFile
