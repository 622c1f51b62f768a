// Draws the pages of a laid-out report with a QPainter on any device: the
// preview's printer, a real printer, a PDF writer or an image. Millimetres
// become device units through the device's own resolution, so the report
// has the same size on paper whatever draws it.
#pragma once

#include "ReportElements.h"

#include <QPointF>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

class ReportPainter {
public:
    // `painter` is active on its device; `paperOrigin` is where the paper's
    // top-left corner lies in the painter's coordinates.
    explicit ReportPainter(QPainter& painter, const QPointF& paperOrigin = {});

    void drawPage(const ReportPage& page) const;

    // Gives `device` the report's paper and margins; call it before
    // printing starts. False when the device refused them (a printer whose
    // least margins are wider): the report is then still drawn from the
    // paper's corner, only the device's printable area is smaller.
    static bool setUpPaper(QPagedPaintDevice& device, const ReportPaper& paper);

    // Every page of `report` on `device`, one device page each, or those
    // of the device's page ranges when the user chose some. False when the
    // device could not be painted on (a printer that went away, say).
    static bool print(const LaidOutReport& report, QPagedPaintDevice& device);

private:
    void drawBand(const ReportBand& band) const;
    QRectF toDevice(double left, double top, double width, double height) const;

    QPainter& m_painter;
    QPointF m_origin;
    double m_xPerMillimetre;
    double m_yPerMillimetre;
};
