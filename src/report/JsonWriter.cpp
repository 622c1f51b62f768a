#include "JsonWriter.h"

#include "DetailNotes.h"
#include "LedgerSheetRows.h"
#include "OutputFile.h"
#include "StatementSheet.h"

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
        .arg(string(p.year() + u'-' + p.firstMonth()), string(p.year() + u'-' + p.month()));
}

QString array(const QStringList& items, const QString& indent);

// What every document of a statement begins with: program, title, period
// and branch (the whole company's without an index).
QString head(const StatementSheet& sheet) {
    QString out;
    out += QStringLiteral("{\n");
    out += QStringLiteral("    \"program\": %1,\n").arg(string(sheet.program));
    out += QStringLiteral("    \"title\": %1,\n").arg(string(sheet.title));
    out += QStringLiteral("    \"period\": %1,\n").arg(period(sheet.period));
    if (sheet.previousPeriod)
        out += QStringLiteral("    \"previousPeriod\": %1,\n").arg(period(*sheet.previousPeriod));
    // The statement by months: its columns' periods in their order, each
    // row's "periods" in the same order.
    if (sheet.monthColumns) {
        QStringList periods;
        for (size_t p = 0; p < sheet.columnPeriods.size(); ++p)
            periods << period(sheet.columnPeriods[p]).chopped(1) +
                           QStringLiteral(", \"heading\": %1}")
                               .arg(string(sheet.periodHeadings.at(qsizetype(p))));
        out += QStringLiteral("    \"periods\": %1,\n")
                   .arg(array(periods, QStringLiteral("        ")));
    }
    out +=
        QStringLiteral("    \"branch\": {\"index\": %1, \"text\": %2},\n")
            .arg(sheet.wholeCompany ? QStringLiteral("null") : QString::number(sheet.branchIndex),
                 string(sheet.branchText));
    return out;
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The line a journal list is behind.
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

QString value(const SheetCell& cell, const SheetColumn& column) {
    if (column.isAmount() || cell.amount)
        return number(cell.amount);
    return cell.null ? QStringLiteral("null") : string(cell.text);
}

// A row as an object: this year's cells under their keys, the heading flag
// where the sheet's lines have one, and each other year's cells under
// "previous", null where that year does not have the line.
QString rowObject(const StatementSheet& sheet, const SheetRow& row) {
    QStringList members;
    if (sheet.monthColumns) {
        // One object per period, in the order of the head's "periods": its
        // cells under their keys, null where that period has no such line.
        QStringList periods;
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (!sheet.columns[c].isAmount())
                members << string(sheet.columns[c].key) + QStringLiteral(": ") +
                               value(row.cells[c], sheet.columns[c]);
        members << QStringLiteral("\"heading\": ") + boolean(row.heading);
        for (int p = 0; p < sheet.periodCount(); ++p) {
            QStringList cells;
            for (size_t c = 0; c < row.cells.size(); ++c)
                if (sheet.columns[c].isAmount() && sheet.columns[c].period == p)
                    cells << string(sheet.columns[c].key) + QStringLiteral(": ") +
                                 value(row.cells[c], sheet.columns[c]);
            periods << (row.inPeriod.at(size_t(p)) ? u'{' + cells.join(QStringLiteral(", ")) + u'}'
                                                   : QStringLiteral("null"));
        }
        members << QStringLiteral("\"periods\": [") + periods.join(QStringLiteral(", ")) + u']';
        return u'{' + members.join(QStringLiteral(", ")) + u'}';
    }
    for (size_t c = 0; c < row.cells.size(); ++c)
        if (sheet.columns[c].period == 0)
            members << string(sheet.columns[c].key) + QStringLiteral(": ") +
                           value(row.cells[c], sheet.columns[c]);
    if (sheet.hasHeadings)
        members << QStringLiteral("\"heading\": ") + boolean(row.heading);
    for (int p = 1; p < sheet.periodCount(); ++p) {
        QStringList previous;
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (sheet.columns[c].period == p)
                previous << string(sheet.columns[c].key) + QStringLiteral(": ") +
                                value(row.cells[c], sheet.columns[c]);
        members << QStringLiteral("\"previous\": ") +
                       (row.inPeriod.at(size_t(p))
                            ? u'{' + previous.join(QStringLiteral(", ")) + u'}'
                            : QStringLiteral("null"));
    }
    return u'{' + members.join(QStringLiteral(", ")) + u'}';
}

QString rowObjects(const StatementSheet& sheet) {
    QStringList rows;
    for (const SheetRow& row : sheet.rows)
        rows << rowObject(sheet, row);
    return array(rows, QStringLiteral("        "));
}

// The journal list's document, its entries written as they are read; the
// sums, the reconciliation and the notes after them.
class DetailJson : public LineDetailSink {
public:
    explicit DetailJson(ByteSink& out) : m_out(out) {}

    void begin(const LineDetail& detail, int) override {
        m_sheet = journalSheetHead(detail);
        m_ledger.emplace(detail.side);
        QString out = head(m_sheet);
        out += QStringLiteral("    \"line\": %1,\n").arg(rowObject(detail.line));
        if (detail.isHeading())
            out += QStringLiteral("    \"accounts\": %1,\n").arg(rowObjects(m_sheet));
        else
            out += QStringLiteral("    \"entries\": ");
        m_out.write(out.toUtf8());
    }

    void line(const JournalLine& entry) override { write(m_ledger->add(entry)); }

    void end(const LineDetail& detail) override {
        QString out;
        if (!detail.isHeading()) {
            write(m_ledger->finish());
            out += m_count == 0 ? QStringLiteral("[],\n") : QStringLiteral("\n    ],\n");
            out += QStringLiteral("    \"totals\": %1,\n")
                       .arg(array(m_totals, QStringLiteral("        ")));
            out +=
                QStringLiteral("    \"sums\": {\"debit\": %1, \"credit\": %2, \"balance\": %3},\n")
                    .arg(number(detail.sums.debits), number(detail.sums.credits),
                         number(detail.sums.balance));
            const Reconciliation& r = detail.reconciliation;
            const auto relation = [](const std::optional<SumRelation>& found) {
                return found ? string(found->key()) : QStringLiteral("null");
            };
            const QString verdict = r.verdict == Reconciliation::Verdict::Reconciled
                                        ? QStringLiteral("reconciled")
                                    : r.verdict == Reconciliation::Verdict::NotReconciled
                                        ? QStringLiteral("not reconciled")
                                        : QStringLiteral("nothing");
            out += QStringLiteral("    \"reconciliation\": {\"verdict\": %1, \"subtotal\": %2, "
                                  "\"total\": %3},\n")
                       .arg(string(verdict), relation(r.subtotal), relation(r.total));
        }
        QStringList notes;
        for (const QString& note : detailNotes(detail))
            notes << string(note);
        out +=
            QStringLiteral("    \"notes\": %1\n}\n").arg(array(notes, QStringLiteral("        ")));
        m_out.write(out.toUtf8());
    }

private:
    void write(const std::vector<SheetRow>& rows) {
        // As array() lays them out: each item on a line of its own. The
        // ledger's totals, a few a month, follow the lines in their own
        // array, so that "entries" holds the journal lines alone.
        QString out;
        for (const SheetRow& row : rows) {
            if (row.heading)
                m_totals << rowObject(m_sheet, row);
            else
                out += (m_count++ == 0 ? QStringLiteral("[\n        ")
                                       : QStringLiteral(",\n        ")) +
                       rowObject(m_sheet, row);
        }
        m_out.write(out.toUtf8());
    }

    ByteSink& m_out;
    StatementSheet m_sheet;
    std::optional<LedgerSheetRows> m_ledger;
    QStringList m_totals;
    qint64 m_count = 0;
};

} // namespace

QByteArray JsonWriter::write(const StatementSheet& sheet) {
    return (head(sheet) + QStringLiteral("    \"rows\": ") + rowObjects(sheet) +
            QStringLiteral("\n}\n"))
        .toUtf8();
}

QByteArray JsonWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
}

QByteArray JsonWriter::writeDetail(const LineDetail& detail) {
    ByteBuffer buffer;
    feedDetail(detail, *detailWriter(buffer));
    return buffer.bytes;
}

std::unique_ptr<LineDetailSink> JsonWriter::detailWriter(ByteSink& out) {
    return std::make_unique<DetailJson>(out);
}
