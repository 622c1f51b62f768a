// The pieces of a laid-out printed statement: pages of bands, and in each
// band its texts and lines, all placed in millimetres. Plain values that
// know nothing of a device, so the layout can be checked without one and
// drawn on any.
#pragma once

#include "StatementDescriptor.h"

#include <QString>
#include <vector>

enum class TextAlignment { Left, Centre, Right };

struct ReportFont {
    QString family;
    double points = 10;
    bool bold = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

// What a text wider than its box does.
enum class TextFit {
    Overflow, // prints whole, past the box (a footer's text reaching on)
    // Prints smaller, down to half its size, to fit; what still does not
    // fit is cut off with an ellipsis. A name or branch from the books can
    // be of any length and must not print over its neighbours.
    ShrinkWithinBox,
};

// Which edge of its box a text's line keeps to. A line of text is a
// little taller than the boxes the report was designed with: a line kept
// to the top runs past the bottom. A line that stands over a rule keeps to
// the bottom, so that it leaves the rule the room that a line under a rule
// has from it.
enum class TextEdge { Top, Bottom };

// One line of text in a box, kept to one of its edges and aligned across
// its width.
struct ReportText {
    QString name; // the element's name: QRLabel3, qrlYear, QRDBText1, ...
    QString text;
    MillimetreRect rect; // within the band
    ReportFont font;
    TextAlignment alignment = TextAlignment::Left;
    TextFit fit = TextFit::Overflow;
    TextEdge edge = TextEdge::Top;
};

enum class LineStyle { Solid, DashDot };

// A horizontal rule of a band's frame.
struct ReportLine {
    double left = 0; // within the band
    double top = 0;
    double width = 0;
    LineStyle style = LineStyle::Solid;
};

struct ReportBand {
    QString name;        // QRBand1, ChildBand1, QRBand2, QRBand3
    MillimetreRect rect; // on the paper, from its top-left corner
    std::vector<ReportText> texts;
    std::vector<ReportLine> lines;

    // The text named `wanted`, or nullptr.
    const ReportText* text(const QString& wanted) const;
};

struct ReportPage {
    int number = 1;                // from 1
    std::vector<ReportBand> bands; // in print order, top to bottom
};

// The sheet the report is made for, in millimetres.
struct ReportPaper {
    double width = 0;
    double height = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double marginLeft = 0;
    double marginRight = 0;
};

struct LaidOutReport {
    QString title; // the document's name for a printer queue or a PDF
    ReportPaper paper;
    std::vector<ReportPage> pages; // never empty
};
