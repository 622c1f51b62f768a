#include "ReportLayout.h"

#include "ReportBands.h"

namespace {

// Band heights are given to a tenth of a millimetre; the sums of doubles
// that should meet exactly may miss by a rounding step.
constexpr double tolerance = 1e-6;

// Puts `band` on the paper with its top at `top`.
ReportBand placed(ReportBand band, const ReportPaper& paper, double top) {
    band.rect.left = paper.marginLeft;
    band.rect.top = top;
    return band;
}

} // namespace

ReportPaper ReportLayout::paper() {
    return {.width = 210,
            .height = 297,
            .marginTop = 15,
            .marginBottom = 15,
            .marginLeft = 10,
            .marginRight = 10};
}

LaidOutReport ReportLayout::layOut(const StatementTable& table, const QDateTime& printedAt) {
    LaidOutReport report;
    report.title = table.title();
    report.paper = paper();
    const ReportPaper& sheet = report.paper;

    const ReportBand header = ReportBands::pageHeader(table);
    const ReportBand titles = ReportBands::columnTitles();
    const double detailsTop = sheet.marginTop + header.rect.height + titles.rect.height;
    // The footer stands at the bottom of the printable area; the details
    // fill the room above it with whole lines.
    const double footerHeight = ReportBands::pageFooter(printedAt, 1).rect.height;
    const double footerTop = sheet.height - sheet.marginBottom - footerHeight;

    const StatementRows& rows = table.rows;
    std::size_t next = 0;
    do {
        ReportPage page;
        page.number = static_cast<int>(report.pages.size()) + 1;
        page.bands.push_back(placed(header, sheet, sheet.marginTop));
        page.bands.push_back(placed(titles, sheet, sheet.marginTop + header.rect.height));
        double top = detailsTop;
        for (; next < rows.size(); ++next) {
            ReportBand line = ReportBands::detail(rows[next]);
            const double height = line.rect.height;
            if (top + height > footerTop + tolerance)
                break;
            page.bands.push_back(placed(std::move(line), sheet, top));
            top += height;
        }
        page.bands.push_back(
            placed(ReportBands::pageFooter(printedAt, page.number), sheet, footerTop));
        report.pages.push_back(std::move(page));
    } while (next < rows.size());
    return report;
}
