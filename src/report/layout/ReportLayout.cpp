#include "ReportLayout.h"

#include "ReportBands.h"
#include "StatementSheet.h"

#include <functional>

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

ReportPaper ReportLayout::landscapePaper() {
    const ReportPaper portrait = paper();
    ReportPaper landscape = portrait;
    landscape.width = portrait.height;
    landscape.height = portrait.width;
    return landscape;
}

ReportPaper ReportLayout::paperFor(const StatementTable& table) {
    // As statementSheet turns the sheet: years side by side, or more amount
    // columns than a statement's two.
    const bool wide = table.periodCount() > 1 || table.statement->amountColumns.size() > 2;
    return wide ? landscapePaper() : paper();
}

namespace {

// Pages of `details` under `header` and `titles`, with the footer that
// `footer` makes for each page number at the bottom of the printable area.
std::vector<ReportPage> paginate(const ReportPaper& sheet, const ReportBand& header,
                                 const ReportBand& titles, std::vector<ReportBand> details,
                                 const std::function<ReportBand(int)>& footer) {
    std::vector<ReportPage> pages;
    const double detailsTop = sheet.marginTop + header.rect.height + titles.rect.height;
    // The footer stands at the bottom of the printable area; the details
    // fill the room above it with whole lines.
    const double footerTop = sheet.height - sheet.marginBottom - footer(1).rect.height;
    std::size_t next = 0;
    do {
        ReportPage page;
        page.number = static_cast<int>(pages.size()) + 1;
        page.bands.push_back(placed(header, sheet, sheet.marginTop));
        page.bands.push_back(placed(titles, sheet, sheet.marginTop + header.rect.height));
        double top = detailsTop;
        for (; next < details.size(); ++next) {
            const double height = details[next].rect.height;
            if (top + height > footerTop + tolerance)
                break;
            page.bands.push_back(placed(std::move(details[next]), sheet, top));
            top += height;
        }
        page.bands.push_back(placed(footer(page.number), sheet, footerTop));
        pages.push_back(std::move(page));
    } while (next < details.size());
    return pages;
}

} // namespace

LaidOutReport ReportLayout::layOut(const StatementTable& table, const QDateTime& printedAt) {
    const StatementSheet sheet = statementSheet(table);
    LaidOutReport report;
    report.title = sheet.title;
    report.paper = sheet.printsLandscape() ? landscapePaper() : paper();
    std::vector<ReportBand> details;
    for (const SheetRow& row : sheet.rows)
        details.push_back(ReportBands::detail(sheet, row));
    report.pages =
        paginate(report.paper, ReportBands::pageHeader(sheet), ReportBands::columnTitles(sheet),
                 std::move(details), [&sheet, &printedAt](int number) {
                     return ReportBands::pageFooter(sheet, printedAt, number);
                 });
    return report;
}
