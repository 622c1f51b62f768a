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

QString period(const Period& p) {
    return QStringLiteral("{\"from\": %1, \"to\": %2}")
        .arg(string(p.year() + QStringLiteral("-01")), string(p.year() + u'-' + p.month()));
}

// What every document of a statement begins with: program, title, period
// and branch (the whole company's without an index).
QString head(const StatementTable& table) {
    QString out;
    out += QStringLiteral("{\n");
    out += QStringLiteral("    \"program\": %1,\n").arg(string(table.program()));
    out += QStringLiteral("    \"title\": %1,\n").arg(string(table.title()));
    out += QStringLiteral("    \"period\": %1,\n").arg(period(table.period));
    if (table.previousPeriod)
        out += QStringLiteral("    \"previousPeriod\": %1,\n").arg(period(*table.previousPeriod));
    out +=
        QStringLiteral("    \"branch\": {\"index\": %1, \"text\": %2},\n")
            .arg(table.wholeCompany ? QStringLiteral("null") : QString::number(table.branchIndex),
                 string(table.branchText));
    return out;
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString rowObject(const StatementRow& row) {
    return QStringLiteral("{\"code\": %1, \"name\": %2, \"subtotal\": %3, \"total\": %4, "
                          "\"heading\": %5}")
        .arg(string(row.code), string(row.name), number(row.subtotal), number(row.total),
             boolean(row.isHeading()));
}

// The items of a JSON array, each on a line of its own at `indent`.
QString array(const QStringList& items, const QString& indent) {
    if (items.isEmpty())
        return QStringLiteral("[]");
    return QStringLiteral("[\n") + indent + items.join(QStringLiteral(",\n") + indent) + u'\n' +
           indent.left(indent.size() - 4) + u']';
}

// A comparative statement: each line's previous-year amounts under
// "previous", null for a line the previous year does not have; a line only
// the previous year has carries null for this year's amounts.
QByteArray writeComparative(const StatementTable& table) {
    QStringList rows;
    for (const ComparativeLine& line : comparativeLines(table)) {
        const QString previous =
            line.inPrevious ? QStringLiteral("{\"subtotal\": %1, \"total\": %2}")
                                  .arg(number(line.previousSubtotal), number(line.previousTotal))
                            : QStringLiteral("null");
        rows << QStringLiteral("{\"code\": %1, \"name\": %2, \"subtotal\": %3, \"total\": %4, "
                               "\"heading\": %5, \"previous\": %6}")
                    .arg(string(line.code), string(line.name), number(line.subtotal),
                         number(line.total), boolean(line.isHeading()), previous);
    }
    return (head(table) + QStringLiteral("    \"rows\": ") +
            array(rows, QStringLiteral("        ")) + QStringLiteral("\n}\n"))
        .toUtf8();
}

} // namespace

QByteArray JsonWriter::write(const StatementTable& table) {
    if (table.isComparative())
        return writeComparative(table);
    QString out = head(table);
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

QByteArray JsonWriter::writeDetail(const LineDetail& detail) {
    QString out = head(detail.statement);
    out += QStringLiteral("    \"line\": %1,\n").arg(rowObject(detail.line));
    if (detail.isHeading()) {
        QStringList accounts;
        for (const StatementRow& row : detail.accounts)
            accounts << rowObject(row);
        out += QStringLiteral("    \"accounts\": %1,\n")
                   .arg(array(accounts, QStringLiteral("        ")));
    } else {
        QStringList entries;
        for (const JournalLine& e : detail.entries)
            entries << QStringLiteral("{\"year\": %1, \"month\": %2, \"branch\": %3, "
                                      "\"number\": %4, \"kind\": %5, \"debit\": %6, "
                                      "\"credit\": %7}")
                           .arg(string(e.year), string(e.month), string(e.branch),
                                e.numberValue()      ? QString::number(*e.numberValue())
                                : e.number.isEmpty() ? QStringLiteral("null")
                                                     : string(e.number),
                                string(e.kind), number(e.debit), number(e.credit));
        out += QStringLiteral("    \"entries\": %1,\n")
                   .arg(array(entries, QStringLiteral("        ")));
        out += QStringLiteral("    \"sums\": {\"debit\": %1, \"credit\": %2, \"balance\": %3},\n")
                   .arg(number(detail.sums.debits), number(detail.sums.credits),
                        number(detail.sums.balance));
        const Reconciliation& r = detail.reconciliation;
        const auto relation = [](const std::optional<SumRelation>& relation) {
            return relation ? string(relation->key()) : QStringLiteral("null");
        };
        const QString verdict =
            r.verdict == Reconciliation::Verdict::Reconciled      ? QStringLiteral("reconciled")
            : r.verdict == Reconciliation::Verdict::NotReconciled ? QStringLiteral("not reconciled")
                                                                  : QStringLiteral("nothing");
        out += QStringLiteral("    \"reconciliation\": {\"verdict\": %1, \"subtotal\": %2, "
                              "\"total\": %3},\n")
                   .arg(string(verdict), relation(r.subtotal), relation(r.total));
    }
    QStringList notes;
    for (const QString& note : detail.notes())
        notes << string(note);
    out += QStringLiteral("    \"notes\": %1\n}\n").arg(array(notes, QStringLiteral("        ")));
    return out.toUtf8();
}
