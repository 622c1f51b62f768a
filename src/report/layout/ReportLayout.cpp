#include "ReportLayout.h"

#include "ReportBands.h"
#include "StatementSheet.h"

#include <algorithm>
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

// `sheet` with the amount columns of its periods `first` to `last` alone
// (the other columns kept), the periods counted from `first`.
StatementSheet periodsOf(const StatementSheet& sheet, int first, int last) {
    StatementSheet part = sheet;
    part.columns.clear();
    part.periodHeadings = sheet.periodHeadings.mid(first, last - first + 1);
    std::vector<std::size_t> kept;
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const SheetColumn& column = sheet.columns[c];
        if (column.isAmount() && (column.period < first || column.period > last))
            continue;
        kept.push_back(c);
        part.columns.push_back(column);
        if (column.isAmount())
            part.columns.back().period -= first;
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        SheetRow& row = part.rows[r];
        row.cells.clear();
        for (const std::size_t c : kept)
            row.cells.push_back(sheet.rows[r].cells[c]);
        row.inPeriod.assign(sheet.rows[r].inPeriod.begin() + first,
                            sheet.rows[r].inPeriod.begin() + last + 1);
    }
    return part;
}

// The sheet as its pages print it across: all of it, or for the statement
// by months as many whole periods' columns as a page has room for, then the
// next, each part with the line names again.
std::vector<StatementSheet> acrossPages(const StatementSheet& sheet) {
    const int room = ReportBands::amountColumnsPerPage(sheet);
    int amounts = 0;
    for (const SheetColumn& column : sheet.columns)
        amounts += column.isAmount() && !column.hidden ? 1 : 0;
    if (amounts <= room || sheet.periodCount() < 2)
        return {sheet};
    const int perPeriod = std::max(1, amounts / sheet.periodCount());
    const int periodsPerPage = std::max(1, room / perPeriod);
    std::vector<StatementSheet> parts;
    for (int first = 0; first < sheet.periodCount(); first += periodsPerPage)
        parts.push_back(
            periodsOf(sheet, first, std::min(sheet.periodCount(), first + periodsPerPage) - 1));
    return parts;
}

} // namespace

LaidOutReport ReportLayout::layOut(const StatementTable& table, const QDateTime& printedAt) {
    const StatementSheet whole = statementSheet(table);
    LaidOutReport report;
    report.title = whole.title;
    report.paper = whole.printsLandscape() ? landscapePaper() : paper();
    // A part's pages follow the part before it and go on with its numbers.
    for (const StatementSheet& sheet : acrossPages(whole)) {
        std::vector<ReportBand> details;
        for (const SheetRow& row : sheet.rows)
            details.push_back(ReportBands::detail(sheet, row));
        const int before = int(report.pages.size());
        std::vector<ReportPage> pages =
            paginate(report.paper, ReportBands::pageHeader(sheet), ReportBands::columnTitles(sheet),
                     std::move(details), [&sheet, &printedAt, before](int number) {
                         return ReportBands::pageFooter(sheet, printedAt, before + number);
                     });
        for (ReportPage& page : pages) {
            page.number += before;
            report.pages.push_back(std::move(page));
        }
    }
    return report;
}
