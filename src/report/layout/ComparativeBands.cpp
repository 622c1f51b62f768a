#include "ComparativeBands.h"

#include "ReportBands.h"

namespace {

// How far the ordinary report's page middle moves on the wider band.
constexpr double shift = (ComparativeBands::width - ReportBands::width) / 2;

// The amount columns' boxes: this year's where the ordinary report has
// them, last year's after them at the same spacing.
constexpr double amountTop = 0.8, amountWidth = 38.9, amountHeight = 3.7;
constexpr double amountLefts[] = {105.8, 149.2, 192.6, 236.0};
constexpr double lineHeight = 5.3;

MillimetreRect amountBox(int column, double top = amountTop) {
    return {amountLefts[column], top, amountWidth, amountHeight};
}

// A band of the ordinary report made as wide as the landscape page, its
// rules with it.
ReportBand widened(ReportBand band) {
    band.rect.width = ComparativeBands::width;
    for (ReportLine& line : band.lines)
        line.width = ComparativeBands::width;
    return band;
}

void move(ReportBand& band, const QString& name, double by) {
    for (ReportText& text : band.texts)
        if (text.name == name)
            text.rect.left += by;
}

} // namespace

ReportBand ComparativeBands::pageHeader(const StatementTable& table) {
    ReportBand header = widened(ReportBands::pageHeader(table));
    move(header, QStringLiteral("QRLabel3"), shift);
    move(header, QStringLiteral("qrlYear"), shift);
    move(header, QStringLiteral("QRLabel5"), 2 * shift);
    return header;
}

ReportBand ComparativeBands::columnTitles(const StatementTable& table) {
    ReportBand titles = widened(ReportBands::columnTitles());
    titles.rect.height = 2 * lineHeight;
    titles.lines.back().top = titles.rect.height;
    // The ordinary titles move down a line; the years' headings take the
    // first, each centred over its pair of columns.
    for (ReportText& text : titles.texts)
        text.rect.top += lineHeight;
    const ReportFont font = ReportBands::reportFont();
    const double pair = amountLefts[1] + amountWidth - amountLefts[0];
    titles.texts.push_back({QStringLiteral("qrlCurrentYear"),
                            currentPeriodHeading(table),
                            {amountLefts[0], amountTop, pair, amountHeight},
                            font,
                            TextAlignment::Centre});
    titles.texts.push_back({QStringLiteral("qrlPreviousYear"),
                            previousPeriodHeading(table),
                            {amountLefts[2], amountTop, pair, amountHeight},
                            font,
                            TextAlignment::Centre});
    for (const int column : {2, 3}) {
        ReportText previous = titles.texts.at(column == 2 ? 1 : 2); // QRLabel2, QRLabel4
        previous.name = column == 2 ? QStringLiteral("QRLabel6") : QStringLiteral("QRLabel7");
        previous.rect = amountBox(column, amountTop + lineHeight);
        titles.texts.push_back(previous);
    }
    return titles;
}

ReportBand ComparativeBands::detail(const ComparativeLine& line) {
    const StatementRow row{line.code, line.name, line.subtotal, line.total};
    ReportBand band = widened(ReportBands::detail(row));
    // The amounts' font as QRBand2BeforePrint set it for this line.
    const ReportFont amountFont = band.text(QStringLiteral("QRDBText2"))->font;
    band.texts.push_back({QStringLiteral("QRDBText4"), displayText(line.previousSubtotal),
                          amountBox(2), amountFont, TextAlignment::Right});
    band.texts.push_back({QStringLiteral("QRDBText5"), displayText(line.previousTotal),
                          amountBox(3), amountFont, TextAlignment::Right});
    return band;
}

ReportBand ComparativeBands::pageFooter(const QDateTime& printedAt, int pageNumber) {
    ReportBand footer = widened(ReportBands::pageFooter(printedAt, pageNumber));
    move(footer, QStringLiteral("QRSysData2"), shift);
    // Both texts still reach to the band's right edge.
    for (ReportText& text : footer.texts)
        text.rect.width = width - text.rect.left;
    return footer;
}
