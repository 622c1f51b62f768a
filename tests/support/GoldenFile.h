// Golden files: a text that must not change unnoticed (what runs on a
// server, say) is kept as a file beside the tests and compared whole, so
// that every change to it shows up in review as a diff of that file.
#pragma once

#include <QByteArray>
#include <QString>

// Compares `actual` with the file at `path` and fails the current test
// with the first differing line. With JAEMU_UPDATE_GOLDEN=1 in the
// environment it writes `actual` to the file instead and says so.
void compareWithGolden(const QString& path, const QByteArray& actual);
