#include "CsvWriter.h"

#include "StatementSheet.h"

#include <QStringList>

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula
// (=HYPERLINK(...), +cmd|...): a name from the books must stay text, so it
// gets a leading apostrophe, which the spreadsheet shows as text. Amounts
// are numbers and never pass through here.
bool looksLikeFormula(const QString& text) {
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
}

QString field(const QString& text) {
    const QString value = looksLikeFormula(text) ? u'\'' + text : text;
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString line(const QStringList& fields) {
    return fields.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray CsvWriter::write(const StatementSheet& sheet) {
    QStringList header;
    for (const SheetColumn& column : sheet.columns)
        header << column.field;
    QString out = line(header);
    for (const SheetRow& row : sheet.rows) {
        QStringList fields;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const SheetCell& cell = row.cells[c];
            // A whole number is written as it is; anything else is text.
            fields << (sheet.columns[c].isAmount() || cell.amount ? plainText(cell.amount)
                                                                  : field(cell.text));
        }
        out += line(fields);
    }
    return out.toUtf8();
}

QByteArray CsvWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
}

QByteArray CsvWriter::writeDetail(const LineDetail& detail) {
    return write(journalSheet(detail));
}
