#include "CsvWriter.h"
#include "LedgerSheetRows.h"

#include "OutputFile.h"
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

QString headerLine(const StatementSheet& sheet) {
    QStringList header;
    for (const SheetColumn& column : sheet.columns)
        header << column.field;
    return line(header);
}

QString rowLine(const StatementSheet& sheet, const SheetRow& row) {
    QStringList fields;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const SheetCell& cell = row.cells[c];
        // A whole number is written as it is; anything else is text.
        fields << (sheet.columns[c].isAmount() || cell.amount ? plainText(cell.amount)
                                                              : field(cell.text));
    }
    return line(fields);
}

// The journal list's lines written as they are read; a heading line's
// accounts all at its start.
class DetailCsv : public LineDetailSink {
public:
    explicit DetailCsv(ByteSink& out) : m_out(out) {}

    void begin(const LineDetail& detail, int) override {
        m_sheet = journalSheetHead(detail);
        m_ledger.emplace(detail.side);
        QString text = headerLine(m_sheet);
        for (const SheetRow& row : m_sheet.rows)
            text += rowLine(m_sheet, row);
        m_out.write(text.toUtf8());
    }
    void line(const JournalLine& entry) override { write(m_ledger->add(entry)); }
    void end(const LineDetail& detail) override {
        if (!detail.isHeading())
            write(m_ledger->finish());
    }

private:
    void write(const std::vector<SheetRow>& rows) {
        QString text;
        for (const SheetRow& row : rows)
            text += rowLine(m_sheet, row);
        m_out.write(text.toUtf8());
    }

    ByteSink& m_out;
    StatementSheet m_sheet;
    std::optional<LedgerSheetRows> m_ledger;
};

} // namespace

QByteArray CsvWriter::write(const StatementSheet& sheet) {
    QString out = headerLine(sheet);
    for (const SheetRow& row : sheet.rows)
        out += rowLine(sheet, row);
    return out.toUtf8();
}

QByteArray CsvWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
}

QByteArray CsvWriter::writeDetail(const LineDetail& detail) {
    ByteBuffer buffer;
    feedDetail(detail, *detailWriter(buffer));
    return buffer.bytes;
}

std::unique_ptr<LineDetailSink> CsvWriter::detailWriter(ByteSink& out) {
    return std::make_unique<DetailCsv>(out);
}
