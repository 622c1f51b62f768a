#include "ReconciliationWriter.h"

#include "ReconciliationSheet.h"
#include "SheetWriter.h"
#include "TextTableWriter.h"

#include <algorithm>

namespace {

// The list for a terminal: each link on two lines, its left side over its
// right in the same columns, the difference and the result beside the
// first, and the notes under the table, so that the list stays within a
// terminal's width (the list's twelve columns side by side took about 220).
QByteArray textList(const StatementSheet& list) {
    // The list's columns: the link, the left side's four, the right side's
    // four, the difference, the result and the note.
    constexpr size_t link = 0, left = 1, right = 5, sideColumns = 4, difference = 9, result = 10,
                     note = 11;
    StatementSheet stacked = list;
    stacked.columns.clear();
    stacked.rows.clear();
    stacked.columns.push_back(list.columns[link]);
    for (size_t c = 0; c < sideColumns; ++c)
        stacked.columns.push_back(list.columns[left + c]);
    stacked.columns.push_back(list.columns[difference]);
    stacked.columns.push_back(list.columns[result]);
    const SheetCell empty{{}, std::nullopt, false};
    for (const SheetRow& row : list.rows) {
        SheetRow first, second;
        first.inPeriod = second.inPeriod = row.inPeriod;
        first.cells.push_back(row.cells[link]);
        second.cells.push_back(empty);
        for (size_t c = 0; c < sideColumns; ++c) {
            first.cells.push_back(row.cells[left + c]);
            second.cells.push_back(row.cells[right + c]);
        }
        first.cells.push_back(row.cells[difference]);
        first.cells.push_back(row.cells[result]);
        second.cells.push_back(empty);
        second.cells.push_back(empty);
        const bool hasRight =
            std::any_of(second.cells.begin(), second.cells.end(),
                        [](const SheetCell& cell) { return !cell.text.isEmpty() || cell.amount; });
        stacked.rows.push_back(std::move(first));
        if (hasRight)
            stacked.rows.push_back(std::move(second));
    }
    QByteArray text = TextTableWriter::write(stacked);
    for (const SheetRow& row : list.rows) {
        const QString shown = list.displayText(row.cells[note], list.columns[note]);
        if (!shown.isEmpty())
            text += QStringLiteral("%1 %2: %3\n")
                        .arg(list.columns[note].heading,
                             list.displayText(row.cells[link], list.columns[link]), shown)
                        .toUtf8();
    }
    return text;
}

} // namespace

QByteArray ReconciliationWriter::write(OutputFormat format, const SheetWriter& writer,
                                       const StatementsReconciled& reconciled,
                                       const StatementDescriptor& program,
                                       const QDateTime& printedAt) {
    const StatementSheet list = reconciliationSheet(reconciled, program);
    // A terminal gets the list laid out for its width; every other format
    // takes the list, the three statements and the trial balance through
    // its writer.
    if (format == OutputFormat::Txt)
        return textList(list);
    return writer.write(std::vector<StatementSheet>{list, statementSheet(reconciled.income),
                                                    statementSheet(reconciled.balance),
                                                    statementSheet(reconciled.manufacturing),
                                                    statementSheet(reconciled.trial)},
                        program.program, printedAt);
}
