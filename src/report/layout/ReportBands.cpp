#include "ReportBands.h"

#include <algorithm>
#include <limits>

namespace {

// The statement was designed in 굴림, which Linux does not have. Of the
// Korean gothic faces Debian ships (fonts-nanum), NanumBarunGothic is taken
// rather than NanumGothic: NanumGothic draws the blank with the same glyph
// as control characters, and Qt's PDF writer then gives the lowest of them,
// U+0001, as the glyph's text, so a PDF's words would copy out glued by
// control characters instead of blanks.
const QString fontFamily = QStringLiteral("NanumBarunGothic");

constexpr double pageHeaderHeight = 26.5;
constexpr double lineBandHeight = 5.3; // column titles, detail lines, footer
constexpr double branchLineTop = 22.0; // the branch and unit lines in the page header

// The company header's lines: its period lines centred across most of the
// portrait page, each line of the header one spacing under the one before.
constexpr double companyPeriodWidth = 150.0;
constexpr double lineSpacing = 5.0;

// The boxes of the columns; the detail texts stand exactly under their
// titles. Each amount column after the first stands one spacing further.
constexpr MillimetreRect nameColumn{2.1, 0.8, 98.7, 3.7};
constexpr double amountTop = 0.8, amountLeft = 105.8, amountSpacing = 43.4, amountWidth = 38.9,
                 amountHeight = 3.7;

// The statement by months has many amount columns: the name's column is
// narrower and the amounts stand closer, shrinking a long figure within its
// box, so that seven columns fit on a landscape page.
constexpr MillimetreRect monthNameColumn{2.1, 0.8, 57.9, 3.7};
constexpr double monthAmountLeft = 62.0, monthAmountSpacing = 30.5, monthAmountWidth = 29.5;

MillimetreRect amountBox(const StatementSheet& sheet, int index, double top = amountTop) {
    if (sheet.monthColumns)
        return {monthAmountLeft + index * monthAmountSpacing, top, monthAmountWidth, amountHeight};
    return {amountLeft + index * amountSpacing, top, amountWidth, amountHeight};
}

TextFit amountFit(const StatementSheet& sheet) {
    return sheet.monthColumns ? TextFit::ShrinkWithinBox : TextFit::Overflow;
}

// The boxes of the shown columns from left to right, in the sheet's order:
// each amount column one spacing after the column before it, the name as
// wide as ever and followed by the amounts' gap. A statement whose columns
// are the name and then the amounts gets the boxes above; one with amounts
// before the name (the trial balance's debit side) has them shifted along.
// The statement by months has its own narrower boxes.
std::vector<MillimetreRect> columnBoxes(const StatementSheet& sheet, double top) {
    std::vector<MillimetreRect> boxes;
    double left = nameColumn.left;
    int amounts = 0;
    for (const SheetColumn& column : sheet.columns) {
        if (column.hidden) {
            boxes.push_back({});
            continue;
        }
        if (sheet.monthColumns) {
            MillimetreRect box =
                column.isAmount() ? amountBox(sheet, amounts++, top) : monthNameColumn;
            box.top = top;
            boxes.push_back(box);
        } else if (column.isAmount()) {
            boxes.push_back({left, top, amountWidth, amountHeight});
            left += amountSpacing;
        } else {
            boxes.push_back({left, top, nameColumn.width, nameColumn.height});
            left += amountLeft - nameColumn.left;
        }
    }
    return boxes;
}

// The report's own titles over its columns and the names of their
// elements, by the column's key.
QString columnTitle(const SheetColumn& column) {
    if (column.key == u"amount")
        return column.heading;
    if (column.key == u"subtotal")
        return QStringLiteral("소     계        금     액");
    if (column.key == u"total")
        return QStringLiteral("누     계        금     액");
    if (column.isAmount())
        return column.heading;
    return QStringLiteral(
        "계                          정                            과                          목");
}

QString amountTitleName(int index) {
    static const QStringList names{QStringLiteral("QRLabel2"), QStringLiteral("QRLabel4"),
                                   QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7")};
    return index < names.size() ? names.at(index) : QStringLiteral("QRLabel%1").arg(index + 6);
}

QString amountTextName(int index) {
    return QStringLiteral("QRDBText%1").arg(index + 2);
}

const QStringList periodHeadingNames{QStringLiteral("qrlCurrentYear"),
                                     QStringLiteral("qrlPreviousYear")};

ReportFont font(double points, bool bold = false, bool underline = false) {
    return {fontFamily, points, bold, underline};
}

ReportBand band(const StatementSheet& sheet, const QString& name, double height) {
    return {name, {0, 0, ReportBands::width(sheet), height}, {}, {}};
}

ReportLine dashDotRule(const StatementSheet& sheet, double top) {
    return {0, top, ReportBands::width(sheet), LineStyle::DashDot};
}

// How far the page's middle lies right of the portrait page's.
double shift(const StatementSheet& sheet) {
    return (ReportBands::width(sheet) - ReportBands::portraitWidth) / 2;
}

} // namespace

double ReportBands::width(const StatementSheet& sheet) {
    return sheet.printsLandscape() ? landscapeWidth : portraitWidth;
}

int ReportBands::amountColumnsPerPage(const StatementSheet& sheet) {
    if (!sheet.monthColumns)
        return std::numeric_limits<int>::max();
    return 1 + int((width(sheet) - monthAmountLeft - monthAmountWidth) / monthAmountSpacing);
}

ReportFont ReportBands::reportFont() {
    return font(10);
}

ReportBand ReportBands::pageHeader(const StatementSheet& sheet) {
    ReportBand header = band(sheet, QStringLiteral("QRBand1"), pageHeaderHeight);
    const StatementReportLayout& report = sheet.statement->report;
    const double middle = shift(sheet);
    // The title's box was made as wide as the title in 굴림 and placed so
    // that its middle is the page's middle; our face is a little narrower
    // or wider, so the title is centred in the box to keep it there.
    MillimetreRect titleRect = report.titleRect;
    titleRect.left += middle;
    header.texts.push_back({QStringLiteral("QRLabel3"), sheet.title, titleRect,
                            font(20, true, true), TextAlignment::Centre});
    double branchTop = branchLineTop;
    if (!sheet.companyHeader) {
        header.texts.push_back({QStringLiteral("qrlYear"),
                                sheet.periodLine,
                                {74.6 + middle, 12.7, 40.7, 4.5},
                                font(12, true),
                                TextAlignment::Centre});
    } else {
        // The company header's period lines are longer than "2026년 12월
        // 현재": their boxes are widened about the same middle, the previous
        // year's under this year's, and the company's name has a line of
        // its own above the branch's, the band growing by what it adds.
        const MillimetreRect periodBox{95.0 - companyPeriodWidth / 2 + middle, 12.7,
                                       companyPeriodWidth, 4.5};
        header.texts.push_back({QStringLiteral("qrlYear"), sheet.periodLine, periodBox,
                                font(12, true), TextAlignment::Centre, TextFit::ShrinkWithinBox});
        double below = periodBox.top + lineSpacing;
        if (!sheet.previousPeriodLine.isEmpty()) {
            MillimetreRect previousBox = periodBox;
            previousBox.top = below;
            header.texts.push_back({QStringLiteral("qrlPreviousYear"), sheet.previousPeriodLine,
                                    previousBox, font(12, true), TextAlignment::Centre,
                                    TextFit::ShrinkWithinBox});
            below += lineSpacing;
        }
        // The lines under the period keep the room that the branch line
        // always had under it, and stand no higher than it did.
        double top = std::max(below + (branchLineTop - periodBox.top - lineSpacing), branchLineTop);
        if (!sheet.companyLine.isEmpty()) {
            header.texts.push_back({QStringLiteral("qrlCompany"),
                                    sheet.companyLine,
                                    {1.3, top, 101.9, 3.7},
                                    font(10),
                                    TextAlignment::Left,
                                    TextFit::ShrinkWithinBox});
            top += lineSpacing;
        }
        branchTop = top;
        header.rect.height = branchTop + (pageHeaderHeight - branchLineTop);
    }
    // The unit and the branch stand over the column titles' rule, as far
    // from it as the titles stand under it.
    header.texts.push_back({QStringLiteral("QRLabel5"),
                            sheet.unitLine,
                            {172.2 + 2 * middle, branchTop, 16.4, 3.7},
                            font(10),
                            TextAlignment::Left,
                            TextFit::Overflow,
                            TextEdge::Bottom});
    // A long branch name keeps to its box rather than run over the unit.
    header.texts.push_back({QStringLiteral("qrlKubun"),
                            sheet.branchLine,
                            {1.3, branchTop, 101.9, 3.7},
                            font(10),
                            TextAlignment::Left,
                            TextFit::ShrinkWithinBox,
                            TextEdge::Bottom});
    return header;
}

ReportBand ReportBands::columnTitles(const StatementSheet& sheet) {
    const bool years = sheet.periodsOverColumns();
    ReportBand titles = band(sheet, QStringLiteral("ChildBand1"), (years ? 2 : 1) * lineBandHeight);
    const double top = amountTop + (years ? lineBandHeight : 0);
    const std::vector<MillimetreRect> boxes = columnBoxes(sheet, top);
    int amounts = 0;
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        const SheetColumn& column = sheet.columns[c];
        if (column.hidden)
            continue;
        if (column.isAmount()) {
            titles.texts.push_back({amountTitleName(amounts), columnTitle(column), boxes[c],
                                    reportFont(), TextAlignment::Right, amountFit(sheet)});
            ++amounts;
        } else {
            // The narrower name column of the months has a title of its width.
            titles.texts.push_back({QStringLiteral("QRLabel1"),
                                    sheet.monthColumns ? QStringLiteral("계     정     과     목")
                                                       : columnTitle(column),
                                    boxes[c], reportFont(), TextAlignment::Centre});
        }
    }
    if (years) {
        // Each year's heading centred over its columns.
        for (int p = 0; p < sheet.periodCount(); ++p) {
            int first = -1, last = -1, index = 0;
            for (const SheetColumn& column : sheet.columns) {
                if (!column.isAmount())
                    continue;
                if (column.period == p) {
                    first = first < 0 ? index : first;
                    last = index;
                }
                ++index;
            }
            if (first < 0)
                continue;
            const MillimetreRect left = amountBox(sheet, first), right = amountBox(sheet, last);
            titles.texts.push_back(
                {p < periodHeadingNames.size() ? periodHeadingNames.at(p)
                                               : QStringLiteral("qrlYear%1").arg(p),
                 sheet.periodHeadings.at(p),
                 {left.left, amountTop, right.left + right.width - left.left, amountHeight},
                 reportFont(),
                 TextAlignment::Centre});
        }
    }
    titles.lines = {dashDotRule(sheet, 0), dashDotRule(sheet, titles.rect.height)};
    return titles;
}

ReportBand ReportBands::detail(const StatementSheet& sheet, const SheetRow& row) {
    ReportBand line = band(sheet, QStringLiteral("QRBand2"), lineBandHeight);
    const std::vector<MillimetreRect> boxes = columnBoxes(sheet, nameColumn.top);
    int amounts = 0;
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        const SheetColumn& column = sheet.columns[c];
        if (column.hidden)
            continue;
        const QString text = sheet.displayText(row.cells[c], column);
        if (column.isAmount()) {
            line.texts.push_back({amountTextName(amounts), text, boxes[c], reportFont(),
                                  TextAlignment::Right, amountFit(sheet)});
            ++amounts;
        } else {
            // A long name keeps to its column rather than run over the page's
            // edge and the amounts.
            line.texts.push_back({QStringLiteral("QRDBText1"), text, boxes[c], reportFont(),
                                  TextAlignment::Centre, TextFit::ShrinkWithinBox});
        }
    }
    QRBand2BeforePrint(line, row.heading);
    return line;
}

void ReportBands::QRBand2BeforePrint(ReportBand& band, bool heading) {
    for (ReportText& text : band.texts) {
        const bool name = text.name == u"QRDBText1";
        text.font = font(heading && name ? 12 : 10, heading);
    }
}

ReportBand ReportBands::pageFooter(const StatementSheet& sheet, const QDateTime& printedAt,
                                   int pageNumber) {
    ReportBand footer = band(sheet, QStringLiteral("QRBand3"), lineBandHeight);
    const double bandWidth = width(sheet);
    // Both texts grow with what they say: their boxes reach to the band's
    // right edge and the text starts at the box's left, which for the page
    // number is also where a box as wide as the number, centred, puts it.
    const double printedAtLeft = 1.3, pageNumberLeft = 88.1 + shift(sheet);
    footer.texts = {
        {QStringLiteral("QRSysData1"),
         QStringLiteral("출력일자 :") + printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
         {printedAtLeft, 0.8, bandWidth - printedAtLeft, 3.7},
         reportFont(),
         TextAlignment::Left},
        {QStringLiteral("QRSysData2"),
         QString::number(pageNumber),
         {pageNumberLeft, 0.8, bandWidth - pageNumberLeft, 3.7},
         reportFont(),
         TextAlignment::Left},
    };
    footer.lines = {dashDotRule(sheet, 0)};
    return footer;
}
