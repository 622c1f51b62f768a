/*
 * Turns the reconciled links into one StatementSheet: a row per link in the order given, then a
 * count row. Columns and cells are pushed separately and matched only by position, so the link,
 * left side, right side, difference, result and note must keep the same order in both. The text
 * list in ReconciliationWriter.cpp picks these twelve columns by fixed index, so a column added or
 * moved here has to be followed there.
 */
#include "ReconciliationSheet.h"

namespace {

SheetCell text(const QString& value) {
    return {value, std::nullopt, false};
}

SheetCell amount(const Amount& value) {
    return {{}, value, false};
}

// The side is given in capitals and lowered for the key: LEFT yields left_statement and
// LEFT_STATEMENT. The four columns stand in the order addSideCells fills them.
void addSideColumns(StatementSheet& sheet, const QString& side) {
    const QString key = side.toLower();
    sheet.columns.push_back({key + QStringLiteral("_statement"),
                             side + QStringLiteral("_STATEMENT"), QStringLiteral("재무제표"), 0,
                             ColumnKind::Text, 0, false});
    sheet.columns.push_back({key + QStringLiteral("_code"), side + QStringLiteral("_CODE"),
                             QStringLiteral("코드"), 0, ColumnKind::Text, 0, false});
    sheet.columns.push_back({key + QStringLiteral("_name"), side + QStringLiteral("_NAME"),
                             QStringLiteral("과목"), 0, ColumnKind::Text, 0, false});
    sheet.columns.push_back({key + QStringLiteral("_amount"), side + QStringLiteral("_AMOUNT"),
                             QStringLiteral("금액"), 0, ColumnKind::Amount, 0, false});
}

void addSideCells(SheetRow& row, const LinkSide& side, const QString& added = {}) {
    row.cells.push_back(text(side.statement));
    row.cells.push_back(text(side.code));
    row.cells.push_back(
        text(added.isEmpty() ? side.name : side.name + QStringLiteral(" + ") + added));
    // The amount is set even for a line the statement leaves out, so that side carries a 0 rather
    // than an empty cell.
    row.cells.push_back(amount(side.figure));
}

// What the right side of the balancing link is made of, so that a reader
// sees the brought-forward figure no statement shows.
QString noteOf(const StatementLink& link) {
    QStringList notes;
    if (!link.left.present)
        notes << QStringLiteral("%1에 없는 과목").arg(link.left.statement);
    // The right figure already includes the addend, so it is taken off again to show both parts: a
    // figure of 1000 with an addend of 300 reads as 700 + 300. This case comes before the missing
    // line's, so an absent right line with an addend shows as 0 plus the addend.
    if (link.hasAddend)
        notes << QStringLiteral("%1 %2 + %3 %4")
                     .arg(link.right.name, amountShownWithZero(link.right.figure - link.addend),
                          link.addendName, amountShownWithZero(link.addend));
    else if (!link.right.present)
        notes << QStringLiteral("%1에 없는 과목").arg(link.right.statement);
    return notes.join(QStringLiteral("; "));
}

} // namespace

QString reconciliationTitle() {
    return QStringLiteral("재무제표 대사");
}

QString agreementText(bool agrees) {
    return agrees ? QStringLiteral("일치") : QStringLiteral("불일치");
}

StatementSheet reconciliationSheet(const StatementsReconciled& reconciled,
                                   const StatementDescriptor& program) {
    // The income statement's sheet is the starting point; its own columns and rows are cleared
    // below, and what is not overwritten stays.
    StatementSheet sheet = statementSheet(reconciled.income);
    // The sheet keeps the address of the descriptor, so `program` must outlive it.
    sheet.statement = &program;
    sheet.program = program.program;
    sheet.title = reconciliationTitle();
    sheet.columns.clear();
    sheet.rows.clear();
    sheet.zeroShown = true;
    sheet.hasHeadings = false;
    sheet.landscape = true;
    sheet.columns.push_back({QStringLiteral("link"), QStringLiteral("LINK"),
                             QStringLiteral("대사 항목"), 0, ColumnKind::Text, 0, false});
    addSideColumns(sheet, QStringLiteral("LEFT"));
    addSideColumns(sheet, QStringLiteral("RIGHT"));
    sheet.columns.push_back({QStringLiteral("difference"), QStringLiteral("DIFFERENCE"),
                             QStringLiteral("차이"), 0, ColumnKind::Amount, 0, false});
    sheet.columns.push_back({QStringLiteral("result"), QStringLiteral("RESULT"),
                             QStringLiteral("결과"), 0, ColumnKind::Text, 0, false});
    sheet.columns.push_back({QStringLiteral("note"), QStringLiteral("NOTE"), QStringLiteral("비고"),
                             0, ColumnKind::Text, 0, false});
    for (const StatementLink& link : reconciled.links) {
        SheetRow row;
        row.inPeriod = {true};
        row.cells.push_back(text(link.subject));
        addSideCells(row, link.left);
        addSideCells(row, link.right, link.hasAddend ? link.addendName : QString());
        row.cells.push_back(amount(link.difference()));
        row.cells.push_back(text(agreementText(link.agrees())));
        row.cells.push_back(text(noteOf(link)));
        sheet.rows.push_back(std::move(row));
    }
    // The count: every cell of the row empty but the first, the result and
    // the note.
    SheetRow count;
    count.inPeriod = {true};
    const int all = int(reconciled.links.size());
    const int differing = reconciled.disagreements();
    count.cells.push_back(text(QStringLiteral("계")));
    // With twelve columns this fills 1 to 9 and leaves the last two to the result and note. Amount
    // cells stay without a value instead of 0, which also lets the text list drop the count's
    // second line.
    for (size_t c = 1; c + 2 < sheet.columns.size(); ++c)
        count.cells.push_back(sheet.columns[c].isAmount() ? SheetCell{{}, std::nullopt, false}
                                                          : text(QString()));
    // Without links nothing differs, so the result reads 일치.
    count.cells.push_back(text(agreementText(differing == 0)));
    // Six links with one differing give "6건 중 일치 5건, 불일치 1건".
    count.cells.push_back(text(QStringLiteral("%1건 중 일치 %2건, 불일치 %3건")
                                   .arg(all)
                                   .arg(all - differing)
                                   .arg(differing)));
    sheet.rows.push_back(std::move(count));
    return sheet;
}
