#include "CsvWriter.h"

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

} // namespace

QByteArray CsvWriter::write(const StatementTable& table) {
    QString out = QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n");
    for (const StatementRow& row : table.rows)
        out += QStringList{field(row.code), field(row.name), plainText(row.subtotal),
                           plainText(row.total)}
                   .join(u',') +
               QStringLiteral("\r\n");
    return out.toUtf8();
}
