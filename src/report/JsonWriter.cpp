#include "JsonWriter.h"

#include "AmountFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue amount(std::optional<double> value) {
    if (!value)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(AmountFormat::plain(value).toDouble());
}

} // namespace

QByteArray JsonWriter::write(const StatementTable& table) {
    QJsonArray rows;
    for (const StatementRow& row : table.rows)
        rows.append(QJsonObject{{QStringLiteral("code"), row.code},
                                {QStringLiteral("name"), row.name},
                                {QStringLiteral("subtotal"), amount(row.subtotal)},
                                {QStringLiteral("total"), amount(row.total)},
                                {QStringLiteral("heading"), row.isHeading()}});
    const QJsonObject document{
        {QStringLiteral("program"), table.program},
        {QStringLiteral("title"), table.title},
        {QStringLiteral("period"),
         QJsonObject{{QStringLiteral("from"), table.year + QStringLiteral("-01")},
                     {QStringLiteral("to"), table.year + u'-' + table.month}}},
        {QStringLiteral("branch"), QJsonObject{{QStringLiteral("index"), table.branchIndex},
                                               {QStringLiteral("text"), table.branchText}}},
        {QStringLiteral("rows"), rows},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
