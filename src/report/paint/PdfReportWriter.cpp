#include "PdfReportWriter.h"
#include "MessageLanguage.h"

#include "Error.h"
#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

namespace {
// Fine enough that the dash-dot rules and small text come out clean.
constexpr int resolution = 1200;
} // namespace

QByteArray PdfReportWriter::write(const StatementTable& table, const QDateTime& printedAt) {
    // Fonts come from the platform, which only a GUI application loads;
    // without one Qt would abort the program.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Error::output(
            translated("PdfReportWriter", "the PDF report needs the fonts of a GUI application"));
    return write(ReportLayout::layOut(table, printedAt), table.program());
}

QByteArray PdfReportWriter::write(const LaidOutReport& report, const QString& creator) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Error::output(
            translated("PdfReportWriter", "the PDF report needs the fonts of a GUI application"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setTitle(report.title);
        writer.setCreator(creator);
        ReportPainter::setUpPaper(writer, report.paper);
        if (!ReportPainter::print(report, writer))
            throw Error::output(translated("PdfReportWriter", "the PDF report could not be drawn"));
    }
    return buffer.data();
}
