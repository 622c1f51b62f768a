/*
 * Looks up the writer registered for a format and passes tables and details on to it, so that an
 * unregistered format ends in the same usage error on each path.
 */
#include "SheetWriter.h"

#include "Error.h"
#include "MessageLanguage.h"
#include "OutputFile.h"

void SheetWriters::add(OutputFormat format, std::unique_ptr<SheetWriter> writer) {
    m_writers[format] = std::move(writer);
}

const SheetWriter& SheetWriters::of(OutputFormat format) const {
    const auto found = m_writers.find(format);
    // add() stores the pointer it is given, even a null one; such an entry counts as not
    // registered.
    if (found == m_writers.end() || !found->second)
        throw Error::usage(translated("StatementWriter", "format %1 is not available in this build")
                               .arg(outputFormatName(format)));
    return *found->second;
}

QByteArray SheetWriters::write(OutputFormat format, const StatementTable& table) const {
    return of(format).write(table);
}

QByteArray SheetWriters::writeDetail(OutputFormat format, const LineDetail& detail) const {
    ByteBuffer buffer;
    // The format is looked up before any line is fed; the sink lives until this statement ends, so
    // the bytes are taken after it.
    feedDetail(detail, *detailWriter(format, buffer));
    return buffer.bytes;
}

std::unique_ptr<LineDetailSink> SheetWriters::detailWriter(OutputFormat format,
                                                           ByteSink& out) const {
    return of(format).detailWriter(out);
}

Error noDetailIn(OutputFormat format) {
    return Error::usage(
        translated("StatementWriter", "--detail writes txt, csv, json or xlsx, not %1")
            .arg(outputFormatName(format)));
}
