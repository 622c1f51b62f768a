// Writes an output where it was asked to go, checking every byte: standard
// output for "-"; a device, pipe, terminal or socket directly; a regular
// file under a temporary name beside it, renamed over the target only once
// all of it reached the disk, so that a failure (a full disk included)
// never leaves half a file or spoils the one it would replace.
#pragma once

#include <QByteArray>
#include <QString>

namespace OutputFile {

// Throws Error (output) with the path and the system's reason ("No space
// left on device"); the target is then as it was.
void write(const QString& path, const QByteArray& content);

// Standard output, every byte checked; throws Error (output).
void writeStandardOutput(const QByteArray& content);

// True for "-" or an empty path: the output goes to standard output.
bool isStandardOutput(const QString& path);

} // namespace OutputFile
