#include "ReportPreview.h"

#include "MessageLanguage.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Qt's preview closes itself once it has printed; the staff's preview
// stays open until they close it, as before a print (another copy, another
// printer). Printing is the only thing that accepts the dialog: its close
// box and Escape reject it.
class StayingPreviewDialog : public QPrintPreviewDialog {
public:
    StayingPreviewDialog(QPrinter* printer, QWidget* parent)
        : QPrintPreviewDialog(printer, parent), m_printer(printer) {}

    const QString& printedPdf() const { return m_printedPdf; }

    void accept() override {
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            m_printedPdf = m_printer->outputFileName();
    }

private:
    QPrinter* m_printer;
    QString m_printedPdf;
};

// The file the print dialog offers for "Print to File (PDF)", in place of
// the home folder and the bare title, which the next print would overwrite.
// Only Qt's own print dialog shows it; a name given to the printer of the
// Windows dialog would send every print into that file.
void offerFile(QPrinter& printer, const QString& file) {
#ifndef Q_OS_WIN
    if (file.isEmpty())
        return;
    printer.setOutputFileName(file);
    // The name alone, not a print to a file: the desk's printer stays the
    // one the dialog chooses first.
    printer.setOutputFormat(QPrinter::NativeFormat);
#else
    Q_UNUSED(printer);
    Q_UNUSED(file);
#endif
}

} // namespace

QString ReportPreview::exec(QWidget* parent, const StatementTable& table,
                            const QString& suggestedPdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(table.title());
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    offerFile(printer, suggestedPdf);
    ReportPainter::setUpPaper(printer, ReportLayout::paperFor(table));

    StayingPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(table.title());
    // The preview draws the pages again for every printer it is asked to
    // print on; each time is a print of its own, with its own date and time.
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&table, &dialog](QPrinter* target) {
            const LaidOutReport report = ReportLayout::layOut(table, QDateTime::currentDateTime());
            if (!ReportPainter::print(report, *target))
                QMessageBox::critical(
                    &dialog, table.title(),
                    translated("ReportPreview", "The report could not be printed on %1.")
                        .arg(target->printerName().isEmpty() ? target->outputFileName()
                                                             : target->printerName()));
        });
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
    return dialog.printedPdf();
}
