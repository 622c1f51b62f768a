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

QString line(const QStringList& fields) {
    return fields.join(u',') + QStringLiteral("\r\n");
}

QByteArray writeComparative(const StatementTable& table) {
    QString out = QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01,CROO_PREV,CR01_PREV\r\n");
    for (const ComparativeLine& l : comparativeLines(table))
        out += line({field(l.code), field(l.name), plainText(l.subtotal), plainText(l.total),
                     plainText(l.previousSubtotal), plainText(l.previousTotal)});
    return out.toUtf8();
}

} // namespace

QByteArray CsvWriter::write(const StatementTable& table) {
    if (table.isComparative())
        return writeComparative(table);
    QString out = QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n");
    for (const StatementRow& row : table.rows)
        out += QStringList{field(row.code), field(row.name), plainText(row.subtotal),
                           plainText(row.total)}
                   .join(u',') +
               QStringLiteral("\r\n");
    return out.toUtf8();
}

QByteArray CsvWriter::writeDetail(const LineDetail& detail) {
    QString out;
    if (detail.isHeading()) {
        out = QStringLiteral("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n");
        for (const StatementRow& row : detail.accounts)
            out += line(
                {field(row.code), field(row.name), plainText(row.subtotal), plainText(row.total)});
        return out.toUtf8();
    }
    out = QStringLiteral("YEAR_CHAR,MONTH_CHAR,KUBUN_BON,JEN_NO,KUBUN_AMT,CR_AMT,DR_AMT\r\n");
    for (const JournalLine& entry : detail.entries) {
        // A number is written as it is; anything else in JEN_NO is text.
        const std::optional<qint64> number = entry.numberValue();
        out += line({field(entry.year), field(entry.month), field(entry.branch),
                     number ? QString::number(*number) : field(entry.number), field(entry.kind),
                     plainText(entry.debit), plainText(entry.credit)});
    }
    return out.toUtf8();
}
