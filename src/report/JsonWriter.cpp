#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Amounts are written as the exact decimal the database gave: a JSON number
// has no limit of precision, but QJsonValue would pass it through a double.
QString number(const OptionalAmount& amount) {
    return amount ? amount->plainText() : QStringLiteral("null");
}

QString string(const QString& text) {
    // QJsonDocument knows the escapes; an array of one string gives them.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QByteArray JsonWriter::write(const StatementTable& table) {
    QString out;
    out += QStringLiteral("{\n");
    out += QStringLiteral("    \"program\": %1,\n").arg(string(table.program()));
    out += QStringLiteral("    \"title\": %1,\n").arg(string(table.title()));
    out += QStringLiteral("    \"period\": {\"from\": %1, \"to\": %2},\n")
               .arg(string(table.period.year() + QStringLiteral("-01")),
                    string(table.period.year() + u'-' + table.period.month()));
    out += QStringLiteral("    \"branch\": {\"index\": %1, \"text\": %2},\n")
               .arg(table.branchIndex)
               .arg(string(table.branchText));
    out += QStringLiteral("    \"rows\": [");
    bool first = true;
    for (const StatementRow& row : table.rows) {
        out += first ? QStringLiteral("\n") : QStringLiteral(",\n");
        first = false;
        out += QStringLiteral("        {\"code\": %1, \"name\": %2, \"subtotal\": %3, "
                              "\"total\": %4, \"heading\": %5}")
                   .arg(string(row.code), string(row.name), number(row.subtotal), number(row.total),
                        row.isHeading() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    out += first ? QStringLiteral("]\n") : QStringLiteral("\n    ]\n");
    out += QStringLiteral("}\n");
    return out.toUtf8();
}
