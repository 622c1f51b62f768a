/*
 * Lays a sheet out as landscape pages in millimetres, each with the header, the column titles, a
 * share of the lines and a footer. The columns are measured first, so that titles and lines use
 * the same boxes. Rows and then their notes become bands in one list, which the last loop cuts
 * into pages. Bands are built at the origin and get their place on the paper only when a page
 * takes them.
 */
#include "ReconciliationReport.h"

#include "ReconciliationSheet.h"
#include "ReportBands.h"
#include "ReportLayout.h"
#include "TextTableWriter.h"

#include <algorithm>

namespace {

// The header's texts end at 17.0 + 3.7 = 20.7, inside its 22; a line's text ends at 0.8 + 3.7 =
// 4.5, inside its 5.3. A change to one number must keep these sums within the band.
constexpr double headerHeight = 22.0;
constexpr double lineHeight = 5.3;
constexpr double textTop = 0.8, textHeight = 3.7;

ReportFont font(double points, bool bold = false, bool underline = false) {
    ReportFont f = ReportBands::reportFont();
    f.points = points;
    f.bold = bold;
    f.underline = underline;
    return f;
}

// The list's lines are set smaller than a statement's: twelve columns
// share the page.
constexpr double listPoints = 8;

// The room between two columns' boxes: an amount that ends its box and
// the text that begins the next stay apart, on paper and for a reader that
// copies the text out of the PDF.
constexpr double columnGap = 3.0;

// The columns' boxes across the page, each as wide as its widest text in
// the list (as the terminal's table has it), in proportion to the room
// that the gaps leave; the last column (the note, of any length) is
// printed under the list.
std::vector<MillimetreRect> columnBoxes(const StatementSheet& sheet, double width) {
    std::vector<double> widths;
    // Leaves out the last column; written as c + 1 so that a sheet without columns does not wrap
    // the unsigned size.
    for (size_t c = 0; c + 1 < sheet.columns.size(); ++c) {
        int widest = TextTableWriter::displayWidth(sheet.columns[c].heading);
        for (const SheetRow& row : sheet.rows)
            widest = std::max(widest, TextTableWriter::displayWidth(
                                          sheet.displayText(row.cells[c], sheet.columns[c])));
        // The extra 4 keeps a column of empty texts from getting a box of no width, and the total
        // above zero.
        widths.push_back(widest + 4.0);
    }
    double total = 0;
    for (double w : widths)
        total += w;
    std::vector<MillimetreRect> boxes;
    const double room = width - columnGap * double(widths.size());
    double left = 0;
    // Half a gap lies on either side of a box. With widths 10, 20 and 30 on 69 mm, the gaps take 9
    // and the room is 60: the boxes start at 1.5, 14.5 and 37.5, and the last ends at 67.5.
    for (double w : widths) {
        const double mm = room * w / total;
        boxes.push_back({left + columnGap / 2, textTop, mm, textHeight});
        left += mm + columnGap;
    }
    return boxes;
}

ReportBand band(const QString& name, double width, double height) {
    return {name, {0, 0, width, height}, {}, {}};
}

} // namespace

// The sheet needs at least two columns, with the link's name first, the result last but one and
// the note last, and each row needs a cell for each column: the cells are reached by these
// positions, unchecked.
LaidOutReport ReconciliationReport::layOut(const StatementSheet& sheet,
                                           const QDateTime& printedAt) {
    LaidOutReport report;
    report.title = sheet.title;
    report.paper = ReportLayout::landscapePaper();
    const ReportPaper& paper = report.paper;
    const double width = paper.width - paper.marginLeft - paper.marginRight;
    const std::vector<MillimetreRect> boxes = columnBoxes(sheet, width);
    const auto alignment = [&sheet](size_t c) {
        return sheet.columns[c].alignsRight() ? TextAlignment::Right : TextAlignment::Left;
    };

    ReportBand header = band(QStringLiteral("header"), width, headerHeight);
    header.texts.push_back({QStringLiteral("title"),
                            sheet.title,
                            {0, 0.8, width, 8.7},
                            font(20, true, true),
                            TextAlignment::Centre});
    header.texts.push_back({QStringLiteral("period"),
                            sheet.periodLine,
                            {0, 11.0, width, 4.5},
                            font(12, true),
                            TextAlignment::Centre});
    // Branch and unit share one line, half the width each; the branch text shrinks rather than run
    // into the unit.
    header.texts.push_back({QStringLiteral("branch"),
                            sheet.branchLine,
                            {0, 17.0, width / 2, textHeight},
                            font(10),
                            TextAlignment::Left,
                            TextFit::ShrinkWithinBox});
    header.texts.push_back({QStringLiteral("unit"),
                            sheet.unitLine,
                            {width / 2, 17.0, width / 2, textHeight},
                            font(10),
                            TextAlignment::Right});

    ReportBand titles = band(QStringLiteral("titles"), width, lineHeight);
    for (size_t c = 0; c < boxes.size(); ++c)
        titles.texts.push_back({sheet.columns[c].key, sheet.columns[c].heading, boxes[c],
                                font(listPoints), alignment(c), TextFit::ShrinkWithinBox});
    titles.lines = {{0, 0, width, LineStyle::DashDot}, {0, lineHeight, width, LineStyle::DashDot}};

    std::vector<ReportBand> lines;
    const size_t result = sheet.columns.size() - 2, note = sheet.columns.size() - 1;
    for (const SheetRow& row : sheet.rows) {
        ReportBand line = band(QStringLiteral("line"), width, lineHeight);
        // The result is known by its wording, so the sheet's cell must hold exactly what
        // agreementText gives; a row that differs is set in bold throughout.
        const bool differs = row.cells[result].text == agreementText(false);
        for (size_t c = 0; c < boxes.size(); ++c)
            line.texts.push_back(
                {sheet.columns[c].key, sheet.displayText(row.cells[c], sheet.columns[c]), boxes[c],
                 font(listPoints, differs), alignment(c), TextFit::ShrinkWithinBox});
        lines.push_back(std::move(line));
    }
    // The notes under the list, each after its link's name.
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const QString text = sheet.displayText(sheet.rows[r].cells[note], sheet.columns[note]);
        if (text.isEmpty())
            continue;
        ReportBand line = band(QStringLiteral("note"), width, lineHeight);
        // One arg() call with three texts fills the places in a single pass, so a "%1" inside a
        // name or a note is printed as it stands.
        line.texts.push_back(
            {sheet.columns[note].key,
             QStringLiteral("%1 %2: %3")
                 .arg(sheet.columns[note].heading,
                      sheet.displayText(sheet.rows[r].cells[0], sheet.columns[0]), text),
             {1.3, textTop, width - 1.3, textHeight},
             font(listPoints),
             TextAlignment::Left,
             TextFit::ShrinkWithinBox});
        // True only for the first note, while the list still holds just one band a row: its rule
        // parts the notes from the rows.
        if (lines.size() == sheet.rows.size())
            line.lines = {{0, 0, width, LineStyle::DashDot}};
        lines.push_back(std::move(line));
    }

    const auto footer = [&](int number) {
        ReportBand f = band(QStringLiteral("footer"), width, lineHeight);
        f.texts = {{QStringLiteral("printedAt"),
                    QStringLiteral("출력일자 :") +
                        printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                    {1.3, textTop, width / 2, textHeight},
                    font(10),
                    TextAlignment::Left},
                   {QStringLiteral("page"),
                    QString::number(number),
                    {width / 2, textTop, width / 2 - 1.3, textHeight},
                    font(10),
                    TextAlignment::Right}};
        f.lines = {{0, 0, width, LineStyle::DashDot}};
        return f;
    };
    // Takes the band by value, as header and titles are used again on each page. Only the band's
    // corner moves; its texts and rules keep their offsets from it.
    const auto placed = [&paper](ReportBand b, double top) {
        b.rect.left = paper.marginLeft;
        b.rect.top = top;
        return b;
    };
    const double footerTop = paper.height - paper.marginBottom - lineHeight;
    size_t next = 0;
    // The body runs before the test, so a sheet without rows still gives one page with header,
    // titles and footer.
    do {
        ReportPage page;
        page.number = int(report.pages.size()) + 1;
        page.bands.push_back(placed(header, paper.marginTop));
        page.bands.push_back(placed(titles, paper.marginTop + headerHeight));
        double top = paper.marginTop + headerHeight + lineHeight;
        // The small allowance lets a line that ends exactly at the footer stay on the page
        // although the repeated sums of 5.3 are rounded. Only this loop advances next, so the
        // paper must have room for at least one line, or the outer loop would not end.
        for (; next < lines.size() && top + lineHeight <= footerTop + 1e-6; ++next) {
            page.bands.push_back(placed(lines[next], top));
            top += lineHeight;
        }
        page.bands.push_back(placed(footer(page.number), footerTop));
        report.pages.push_back(std::move(page));
    } while (next < lines.size());
    return report;
}
