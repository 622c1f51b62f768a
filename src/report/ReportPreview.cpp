#include "ReportPreview.h"

#include "MessageLanguage.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

void ReportPreview::exec(QWidget* parent, const StatementTable& table) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(table.title());
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    ReportPainter::setUpPaper(printer, ReportLayout::paperFor(table));

    QPrintPreviewDialog dialog(&printer, parent);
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
}
