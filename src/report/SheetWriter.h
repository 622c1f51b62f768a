// One output format's writer, and the registry from format to writer that
// a command asks. The executable registers the text formats; the module of
// the window adds the workbook and the printed report to the same registry,
// so that every command writes through one door whichever binary holds the
// format.
#pragma once

#include "LineDetail.h"
#include "OutputFormat.h"
#include "StatementTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class ByteSink;
struct StatementSheet;

class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    // Throws Error (output) as the format's writer does.
    virtual QByteArray write(const StatementTable& table) const = 0;
    // Several sheets of one command (the reconciliation list, then the
    // statements it compares): a format that holds one sheet writes the
    // first. `creator` is the program that asks, `printedAt` the time a
    // printed page shows.
    virtual QByteArray write(const std::vector<StatementSheet>& sheets, const QString& creator,
                             const QDateTime& printedAt) const = 0;
    // The journal lines behind one line, written to `out` as they are read
    // (none held). Throws Error (usage) for a format without such a list,
    // before anything is read.
    virtual std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out) const = 0;
};

class SheetWriters {
public:
    // Replaces a writer of the same format.
    void add(OutputFormat format, std::unique_ptr<SheetWriter> writer);
    // Throws Error (usage) for a format no writer was registered for.
    const SheetWriter& of(OutputFormat format) const;

    QByteArray write(OutputFormat format, const StatementTable& table) const;
    // A detail already in memory, through the same writer as a streamed one.
    QByteArray writeDetail(OutputFormat format, const LineDetail& detail) const;
    std::unique_ptr<LineDetailSink> detailWriter(OutputFormat format, ByteSink& out) const;

private:
    std::map<OutputFormat, std::unique_ptr<SheetWriter>> m_writers;
};

// The journal list has no printed report: what a writer of such a format
// throws from detailWriter().
class Error;
Error noDetailIn(OutputFormat format);
