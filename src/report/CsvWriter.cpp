#include "CsvWriter.h"

#include <QStringList>

namespace {

QString field(const QString& value) {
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
