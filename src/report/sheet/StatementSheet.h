// One statement, or one journal list, as every output shows it: the title
// lines, the columns (each with its key, heading, period and kind, as data)
// and the rows of cells. txt, csv, json, the workbook, the printed report
// and the grid are each one loop over a sheet, so a view with more columns
// (last year beside this year, say) is more columns here and nothing more
// in any of them.
#pragma once

#include "AccountLedger.h"
#include "LineDetail.h"
#include "StatementTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class ColumnKind {
    Code,   // a line code: text a person does not read, kept for machines
    Name,   // a line's name: centred, a heading line's set apart
    Amount, // an exact amount or NULL
    Text,   // any other text of the books
    Number, // a whole number when the books hold one, else its text
};

struct SheetColumn {
    QString key;     // its name in json: "code", "subtotal", "debit"
    QString field;   // the column of the books it shows, csv's header: "AC_CODE", "CROO_PREV"
    QString heading; // its title: the statement's label, "차변"
    int period = 0;  // the index of its period in StatementSheet::periodHeadings
    ColumnKind kind = ColumnKind::Text;
    // The field's width in txt's characters, at least (0: as wide as what
    // the column holds). Amount columns that have one are all as wide as
    // the widest of them.
    int displayWidth = 0;
    // Shown only where a machine reads it (csv, json, a hidden column of
    // the workbook and the grid), not in txt or the printed report.
    bool hidden = false;

    bool isAmount() const { return kind == ColumnKind::Amount; }
    bool alignsRight() const { return kind == ColumnKind::Amount || kind == ColumnKind::Number; }
};

struct SheetCell {
    QString text;          // Code, Name, Text; a Number that is not a whole number
    OptionalAmount amount; // Amount; a Number that is one
    bool null = false;     // the books hold NULL (a Text or Number)
};

struct SheetRow {
    std::vector<SheetCell> cells; // one per column
    bool heading = false;
    // Per period: whether that year has the line at all (a line only one
    // year has leaves the other's cells empty).
    std::vector<bool> inPeriod;
};

struct StatementSheet {
    const StatementDescriptor* statement = nullptr; // labels and widths
    QString program;
    QString title; // "손익 계산서"
    // The workbook's name of its sheet where several sheets of one
    // statement stand side by side (one per branch); empty: the title.
    QString sheetName;
    QString periodLine; // "2026년 12월 현재"
    QString branchLine; // "구 분 : 본사/서울"
    QString unitLine;   // "(단위 : 원)"
    // With a company header (a statement's, never a journal list's):
    // periodLine is its period line ("제 5 기 2026년 1월 1일부터 2026년 12월
    // 31일까지"), the comparative statement's previous year has its own under
    // it, and the company's name stands on a line of its own ("회사명 :
    // 주식회사 재무", empty without a name).
    bool companyHeader = false;
    QString previousPeriodLine;
    QString companyLine;
    Period period = Period::fromSelectorTexts({}, {});
    std::optional<Period> previousPeriod;
    int branchIndex = 0;
    QString branchText;
    bool wholeCompany = false;
    // The periods over the amount columns when there is more than one,
    // one per period: "당기 2026년 12월", "전기 2025년 12월"; empty otherwise.
    QStringList periodHeadings;
    // A journal list shows a zero amount as 0, so that a sum of nothing
    // (empty) and a sum that is zero stay told apart; a statement, as the
    // display format "#,###" has it, as nothing.
    bool zeroShown = false;
    // Whether its rows are statement lines, with a heading flag of their
    // own (a journal line has none).
    bool hasHeadings = true;
    // Printed across an A4 sheet turned landscape, as a list of many
    // columns is (the reconciliation list); the years side by side are too.
    bool landscape = false;
    // The statement by months: a column per month from January, the year to
    // date last (periodHeadings in that order). Each line shows its one
    // figure per month ("amount"), or both columns of each month when some
    // line carries amounts in both.
    bool monthColumns = false;
    // The statement by months: the period of each of periodHeadings.
    std::vector<Period> columnPeriods;
    std::vector<SheetColumn> columns;
    std::vector<SheetRow> rows;

    int periodCount() const { return periodHeadings.isEmpty() ? 1 : int(periodHeadings.size()); }
    // Whether the periods' headings stand over their columns on a row of
    // their own: where a period has more than one amount column. A period
    // of one column (a month of the statement by months) is headed by it.
    bool periodsOverColumns() const;
    bool printsLandscape() const { return landscape || periodCount() > 1; }
    // The cell's text for a reader: an amount in "#,###" (zero as zeroShown
    // says), a text with its control characters escaped.
    QString displayText(const SheetCell& cell, const SheetColumn& column) const;
};

// The statement's lines: code (hidden), name and each period's two amounts,
// in the table's order of periods. With more than one period each has a
// heading: the one asked for is this year's, "당기 2026년 12월", the same
// months a year earlier last year's, "전기 2025년 12월", with its fields
// (CROO_PREV, CR01_PREV) and labels ("전기분") named so; any other shows its
// year and month.
StatementSheet statementSheet(const StatementTable& table);

// A field label of this year's amounts made one of the previous year's:
// "당기분   소  계" becomes "전기분   소  계".
QString previousYearLabel(const QString& label);

// The period as the company header writes it: the year up to the last day
// of its month, "2026년 1월 1일부터 2026년 2월 28일까지", or for a statement
// that stands at a day, "2026년 2월 28일 현재"; after "제 N 기 " when the
// period's number is known. `which` names the year on the comparative
// statement, "당" or "전" ("제 5(당)기 ...", without a number "당기 ..."),
// and is empty elsewhere. Texts that are no date (a window's unchecked
// selector) give the line without a company header.
QString companyPeriodLine(const Period& period, bool atADay, std::optional<int> number,
                          const QString& which = {});

// The journal list behind one line, without its journal lines: the
// statement's title lines and the columns of an account line's journal
// lines (year, month, branch, number, kind, debit, credit), or a heading
// line's accounts (code, name, subtotal, total) as its rows; and one
// journal line as the row of it: an output that writes the lines as they
// are read makes each row when it comes.
//
// An account line's list is its ledger: after the journal line's columns
// the balance it leaves and the label of a total row ("전기이월", "월계",
// "누계"; NULL on a journal line). A total row is flagged as a heading, so
// that the grid, the workbook and the report set it apart.
StatementSheet journalSheetHead(const LineDetail& detail);
// `more`: room for the cells that follow the line's own.
SheetRow journalRow(const JournalLine& entry, std::size_t more = 0);
SheetRow ledgerRow(const LedgerRow& row);
QString ledgerRowLabel(LedgerRow::Kind kind);

// An amount as the journal list shows it: "#,###", zero as 0, NULL empty.
QString amountShownWithZero(const OptionalAmount& amount);
