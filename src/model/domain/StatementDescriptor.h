// What makes one of the three programs: its names, titles, field labels,
// the layout values of its window and report, and the branch selects of its
// statement query. The shared window, report and command line are driven by
// this data alone; the three descriptors differ only in values.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A placement in pixels at 96 dpi, as the window was designed.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A placement in millimetres within a report band.
struct MillimetreRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct StatementWindowLayout {
    QString title; // the caption, "손익 계산서 입니다."
    int width = 0; // design size of the window
    int height = 0;
    int panel7Left = 0; // left of the button panel
    // Enter and Tab go from the month selector to the branch selector and
    // then to Run (true), or to Run and then to the branch selector (false).
    bool branchBeforeRun = true;
    PixelRect grid;        // left is always 0: the grid spans the window
    int gridNameWidth = 0; // column widths in pixels
    int gridAmountWidth = 0;
    // The hidden code column's cells and title use the bold column font.
    bool codeColumnBold = false;
};

struct StatementReportLayout {
    QString title;            // "손익 계산서"
    MillimetreRect titleRect; // centred on the page by its placement
    // The statement stands at a day (the balance sheet: "... 31일 현재")
    // rather than covering the year up to it ("1월 1일부터 ... 까지"), as
    // the company header writes its period.
    bool atADay = false;
};

// One amount column of a statement whose lines carry other amounts than the
// subtotal and the total (the trial balance's four). `amount` is where the
// row keeps it: 0 the subtotal, 1 the total, from 2 on StatementRow::further;
// the branch selects yield it as CR00, CR01, CR02, ... by that index.
struct StatementAmountColumn {
    int amount = 0;
    QString field; // the statement query's name for it, csv's header: "DR_JAN"
    QString key;   // json's: "debitBalance"
    QString label; // the heading over it: "차변 잔액"
    // Shown left of the account name, as a trial balance's debit side is.
    bool beforeName = false;
};

struct StatementDescriptor {
    QString program;    // incstmt, balstmt, mfgstmt
    QString formPrefix; // PL, BS, JeyJo: TfmPL_Form, fmPL_CODE_Update_Form, ...

    // Display labels of AC_NAME_GITA, CROO and CR01, and display widths in
    // characters (the widths of the txt table's columns).
    QString nameLabel;
    QString subtotalLabel;
    QString totalLabel;
    int nameDisplayWidth = 0;
    int amountDisplayWidth = 0;

    StatementWindowLayout window;
    StatementReportLayout report;

    // UNION ALL of the branch selects, in our written SQL form, read from
    // the statement's .sql resource.
    QString branchSelects;

    // The amount columns as they are shown, when they are not the
    // statements' two (CROO under subtotalLabel, CR01 under totalLabel,
    // after the name), which an empty list means.
    std::vector<StatementAmountColumn> amountColumns = {};
    // A closing line under the last line, the sum of every account line
    // (headings left out), named so; none when empty.
    QString closingLineName = {};

    // The amount columns as shown, the statements' two when none are listed.
    std::vector<StatementAmountColumn> shownAmountColumns() const;
    // The statement query's names of the amounts, in the row's order.
    QStringList amountFields() const;
    // The word for a line's subtotal (`amount` 0) or total (1) beside its
    // journal lines: "소계", "누계", or the trial balance's "차변 합계" and
    // "대변 합계".
    QString lineAmountWord(int amount) const;
};

// The code of the closing line: a heading's, after every account's.
inline QString closingLineCode() {
    return QStringLiteral("99999000000");
}

// The text of a compiled-in resource such as ":/statements/income.sql".
// A missing resource is a fault of the build: it aborts with a message.
QString statementResource(const QString& path);
