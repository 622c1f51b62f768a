#include "ReportBands.h"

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

// The boxes of the three columns; the detail texts stand exactly under
// their titles.
constexpr MillimetreRect nameColumn{2.1, 0.8, 98.7, 3.7};
constexpr MillimetreRect subtotalColumn{105.8, 0.8, 38.9, 3.7};
constexpr MillimetreRect totalColumn{149.2, 0.8, 38.9, 3.7};

ReportFont font(double points, bool bold = false, bool underline = false) {
    return {fontFamily, points, bold, underline};
}

ReportBand band(const QString& name, double height) {
    return {name, {0, 0, ReportBands::width, height}, {}, {}};
}

ReportLine dashDotRule(double top) {
    return {0, top, ReportBands::width, LineStyle::DashDot};
}

ReportText* textNamed(ReportBand& band, const QString& name) {
    for (ReportText& t : band.texts)
        if (t.name == name)
            return &t;
    return nullptr;
}

} // namespace

ReportFont ReportBands::reportFont() {
    return font(10);
}

ReportBand ReportBands::pageHeader(const StatementTable& table) {
    ReportBand header = band(QStringLiteral("QRBand1"), pageHeaderHeight);
    const StatementReportLayout& report = table.statement->report;
    // The title's box was made as wide as the title in 굴림 and placed so
    // that its middle is the page's middle; our face is a little narrower
    // or wider, so the title is centred in the box to keep it there.
    header.texts.push_back({QStringLiteral("QRLabel3"), report.title, report.titleRect,
                            font(20, true, true), TextAlignment::Centre});
    header.texts.push_back({QStringLiteral("qrlYear"),
                            table.period.year() + QStringLiteral("년 ") + table.period.month() +
                                QStringLiteral("월 현재"),
                            {74.6, 12.7, 40.7, 4.5},
                            font(12, true),
                            TextAlignment::Centre});
    header.texts.push_back({QStringLiteral("QRLabel5"),
                            QStringLiteral("(단위 : 원)"),
                            {172.2, 22.0, 16.4, 3.7},
                            font(10),
                            TextAlignment::Left});
    header.texts.push_back({QStringLiteral("qrlKubun"),
                            QStringLiteral("구 분 : ") + table.branchText,
                            {1.3, 22.0, 101.9, 3.7},
                            font(10),
                            TextAlignment::Left});
    return header;
}

ReportBand ReportBands::columnTitles() {
    ReportBand titles = band(QStringLiteral("ChildBand1"), lineBandHeight);
    // clang-format off
    titles.texts = {
        {QStringLiteral("QRLabel1"),
         QStringLiteral("계                          정                            과                          목"),
         nameColumn, reportFont(), TextAlignment::Centre},
        {QStringLiteral("QRLabel2"), QStringLiteral("소     계        금     액"),
         subtotalColumn, reportFont(), TextAlignment::Right},
        {QStringLiteral("QRLabel4"), QStringLiteral("누     계        금     액"),
         totalColumn, reportFont(), TextAlignment::Right},
    };
    // clang-format on
    titles.lines = {dashDotRule(0), dashDotRule(lineBandHeight)};
    return titles;
}

ReportBand ReportBands::detail(const StatementRow& row) {
    ReportBand line = band(QStringLiteral("QRBand2"), lineBandHeight);
    line.texts = {
        {QStringLiteral("QRDBText1"), row.name, nameColumn, reportFont(), TextAlignment::Centre},
        {QStringLiteral("QRDBText2"), displayText(row.subtotal), subtotalColumn, reportFont(),
         TextAlignment::Right},
        {QStringLiteral("QRDBText3"), displayText(row.total), totalColumn, reportFont(),
         TextAlignment::Right},
    };
    QRBand2BeforePrint(line, row);
    return line;
}

void ReportBands::QRBand2BeforePrint(ReportBand& band, const StatementRow& row) {
    ReportText* name = textNamed(band, QStringLiteral("QRDBText1"));
    ReportText* subtotal = textNamed(band, QStringLiteral("QRDBText2"));
    ReportText* total = textNamed(band, QStringLiteral("QRDBText3"));
    name->font = subtotal->font = total->font = font(10);
    if (row.isHeading()) {
        name->font = font(12, true);
        subtotal->font = total->font = font(10, true);
    }
}

ReportBand ReportBands::pageFooter(const QDateTime& printedAt, int pageNumber) {
    ReportBand footer = band(QStringLiteral("QRBand3"), lineBandHeight);
    // Both texts grow with what they say: their boxes reach to the band's
    // right edge and the text starts at the box's left, which for the page
    // number is also where a box as wide as the number, centred, puts it.
    constexpr double printedAtLeft = 1.3, pageNumberLeft = 88.1;
    footer.texts = {
        {QStringLiteral("QRSysData1"),
         QStringLiteral("출력일자 :") + printedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
         {printedAtLeft, 0.8, width - printedAtLeft, 3.7},
         reportFont(),
         TextAlignment::Left},
        {QStringLiteral("QRSysData2"),
         QString::number(pageNumber),
         {pageNumberLeft, 0.8, width - pageNumberLeft, 3.7},
         reportFont(),
         TextAlignment::Left},
    };
    footer.lines = {dashDotRule(0)};
    return footer;
}
