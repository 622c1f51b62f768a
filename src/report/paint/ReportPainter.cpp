#include "ReportPainter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double millimetresPerInch = 25.4;

// Where the report's face (NanumBarunGothic) is not installed, the other
// Korean face that Debian ships, then the one every Windows has; without
// any, Qt's own fallback still finds Hangul glyphs.
const QStringList fallbackFamilies = {QStringLiteral("Noto Sans CJK KR"),
                                      QStringLiteral("Malgun Gothic")};

// A thin rule, and the dash-dot of a printed statement: a long dash and a
// dot, long enough to read as a pattern at arm's length. Dash lengths are
// in pen widths.
constexpr double ruleWidth = 0.2; // millimetres
const QList<qreal> dashDotPattern = {15, 5, 2, 5};

QFont qtFont(const ReportFont& font) {
    QFont f;
    f.setFamilies(QStringList{font.family} + fallbackFamilies);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    // Unhinted outlines keep the text as wide on the screen's preview as
    // on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int qtAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return Qt::AlignLeft;
    case TextAlignment::Centre:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace

ReportPainter::ReportPainter(QPainter& painter, const QPointF& paperOrigin)
    : m_painter(painter), m_origin(paperOrigin),
      m_xPerMillimetre(painter.device()->logicalDpiX() / millimetresPerInch),
      m_yPerMillimetre(painter.device()->logicalDpiY() / millimetresPerInch) {}

QRectF ReportPainter::toDevice(double left, double top, double width, double height) const {
    return {m_origin.x() + left * m_xPerMillimetre, m_origin.y() + top * m_yPerMillimetre,
            width * m_xPerMillimetre, height * m_yPerMillimetre};
}

void ReportPainter::drawPage(const ReportPage& page) const {
    for (const ReportBand& band : page.bands)
        drawBand(band);
}

void ReportPainter::drawBand(const ReportBand& band) const {
    const MillimetreRect& b = band.rect;
    for (const ReportLine& line : band.lines) {
        QPen pen(Qt::black, ruleWidth * m_yPerMillimetre);
        pen.setCapStyle(Qt::FlatCap);
        if (line.style == LineStyle::DashDot)
            pen.setDashPattern(dashDotPattern);
        m_painter.setPen(pen);
        const QRectF r = toDevice(b.left + line.left, b.top + line.top, line.width, 0);
        m_painter.drawLine(r.topLeft(), r.topRight());
    }
    m_painter.setPen(Qt::black);
    for (const ReportText& text : band.texts) {
        const MillimetreRect& t = text.rect;
        const QRectF box = toDevice(b.left + t.left, b.top + t.top, t.width, t.height);
        QFont font = qtFont(text.font);
        QString shown = text.text;
        if (text.fit == TextFit::ShrinkWithinBox) {
            m_painter.setFont(font);
            const double wide = m_painter.fontMetrics().horizontalAdvance(shown);
            if (wide > box.width() && wide > 0) {
                font.setPointSizeF(font.pointSizeF() * std::max(0.5, box.width() / wide));
                m_painter.setFont(font);
                shown = m_painter.fontMetrics().elidedText(shown, Qt::ElideRight, int(box.width()));
            }
        }
        m_painter.setFont(font);
        const int edge = text.edge == TextEdge::Bottom ? Qt::AlignBottom : Qt::AlignTop;
        m_painter.drawText(
            box, qtAlignment(text.alignment) | edge | Qt::TextSingleLine | Qt::TextDontClip, shown);
    }
}

bool ReportPainter::setUpPaper(QPagedPaintDevice& device, const ReportPaper& paper) {
    // A sheet wider than high is the portrait paper turned, so that a
    // printer is asked for A4 landscape rather than a paper of its own size.
    const bool landscape = paper.width > paper.height;
    const QSizeF portrait =
        landscape ? QSizeF(paper.height, paper.width) : QSizeF(paper.width, paper.height);
    const QPageLayout layout(
        QPageSize(portrait, QPageSize::Millimeter),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(paper.marginLeft, paper.marginTop, paper.marginRight, paper.marginBottom),
        QPageLayout::Millimeter);
    return device.setPageLayout(layout);
}

bool ReportPainter::print(const LaidOutReport& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the corner of the device's printable area.
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const double xPerMillimetre = device.logicalDpiX() / millimetresPerInch;
    const double yPerMillimetre = device.logicalDpiY() / millimetresPerInch;
    const ReportPainter pages(
        painter, QPointF(-printable.left() * xPerMillimetre, -printable.top() * yPerMillimetre));
    const QPageRanges chosen = device.pageRanges();
    bool first = true;
    for (const ReportPage& page : report.pages) {
        if (!chosen.isEmpty() && !chosen.contains(page.number))
            continue;
        if (!first && !device.newPage())
            return false;
        first = false;
        pages.drawPage(page);
    }
    return painter.end();
}
