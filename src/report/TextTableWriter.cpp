#include "TextTableWriter.h"
#include "LedgerSheetRows.h"

#include "DetailNotes.h"
#include "Error.h"
#include "OutputFile.h"
#include "StatementSheet.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

using AmbiguousWidth = TextTableWriter::AmbiguousWidth;

// A name without a field width of its own (never a statement's) is cut at
// 90 characters, the length the books' name column holds.
constexpr qsizetype nameFieldLength = 90;

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The Roman numerals Ⅰ to Ⅻ that number the statements' headings: East
// Asian ambiguous characters, whose width the terminal's font decides.
bool isAmbiguous(char32_t c) {
    return c >= 0x2160 && c <= 0x216B;
}

int widthOf(char32_t c, AmbiguousWidth ambiguous) {
    if (isWide(c))
        return 2;
    return ambiguous == AmbiguousWidth::Wide && isAmbiguous(c) ? 2 : 1;
}

int widthOf(const QString& text, AmbiguousWidth ambiguous) {
    return TextTableWriter::displayWidth(text, ambiguous);
}

QString padRight(const QString& text, int width, AmbiguousWidth ambiguous) {
    return text + QString(qMax(0, width - widthOf(text, ambiguous)), u' ');
}

QString padLeft(const QString& text, int width, AmbiguousWidth ambiguous) {
    return QString(qMax(0, width - widthOf(text, ambiguous)), u' ') + text;
}

QString centred(const QString& text, int width, AmbiguousWidth ambiguous) {
    const int room = qMax(0, width - widthOf(text, ambiguous));
    return QString(room / 2, u' ') + text + QString(room - room / 2, u' ');
}

QString withoutTrailingBlanks(QString line) {
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// A name wider than its field (`columns`, a Hangul syllable two) is cut
// there, with an ellipsis that says so, rather than widen every line of
// the table; without a field width, at the books' 90 characters.
QString cutToNameField(const QString& text, int columns, AmbiguousWidth ambiguous) {
    const QList<uint> characters = text.toUcs4();
    if (columns <= 0) {
        if (characters.size() <= nameFieldLength)
            return text;
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                 nameFieldLength - 1) +
               u'…';
    }
    if (widthOf(text, ambiguous) <= columns)
        return text;
    QString cut;
    int width = 0;
    for (const uint c : characters) {
        const int next = widthOf(char32_t(c), ambiguous);
        if (width + next + 1 > columns)
            break;
        cut += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        width += next;
    }
    return cut + u'…';
}

// The title, the period and the branch on one line; a company header's
// name on a line above it, and the comparative statement's previous year
// after this year's.
QString titleLine(const StatementSheet& sheet) {
    QString lines;
    if (!sheet.companyLine.isEmpty())
        lines += escapedControls(sheet.companyLine) + u'\n';
    lines += sheet.title + QStringLiteral("  ") + sheet.periodLine + QStringLiteral("  ");
    if (!sheet.previousPeriodLine.isEmpty())
        lines += sheet.previousPeriodLine + QStringLiteral("  ");
    return lines + escapedControls(sheet.branchText) + u'\n';
}

// The sheet as an aligned table: each shown column two blanks after the
// one before, as wide as its widest text; a statement's columns at least
// as wide as their fields, its amounts all as wide as the widest, so that
// the years' columns stand evenly under their headings. A heading line
// starts at the margin behind a marker; the names of other lines are
// indented. `totals`, when given, takes part in the widths of the columns
// after its first and is left to the caller to print.
class TextTable {
public:
    explicit TextTable(const StatementSheet& sheet, const QStringList& totals = {})
        : TextTable(sheet, Measure::Later) {
        for (const SheetRow& row : sheet.rows)
            measure(row);
        finish(totals);
    }

    // Without the sheet's rows: the rows that are to be written are each
    // measured, then the widths finished, before the first line is made.
    enum class Measure { Later };
    TextTable(const StatementSheet& sheet, Measure)
        : m_sheet(sheet), m_ambiguous(TextTableWriter::localeAmbiguousWidth()) {
        for (size_t c = 0; c < sheet.columns.size(); ++c)
            if (!sheet.columns[c].hidden)
                m_shown.push_back(c);
        m_width.assign(sheet.columns.size(), 0);
        for (size_t c : m_shown) {
            const SheetColumn& column = sheet.columns[c];
            m_width[c] = std::max(column.displayWidth, widthOf(column.heading, m_ambiguous));
        }
    }

    void measure(const SheetRow& row) {
        for (size_t c : m_shown)
            m_width[c] =
                std::max(m_width[c],
                         widthOf(cell(row, c), m_ambiguous) +
                             (m_sheet.columns[c].kind == ColumnKind::Name && !row.heading ? 2 : 0));
    }

    // `totals`, when given, takes part in the widths of the columns after
    // its first and is left to the caller to print.
    void finish(const QStringList& totals = {}) {
        int fieldAmountWidth = 0;
        for (size_t c : m_shown) {
            const SheetColumn& column = m_sheet.columns[c];
            if (c > 0 && c < size_t(totals.size()))
                m_width[c] = std::max(m_width[c], widthOf(totals.at(c), m_ambiguous));
            if (column.isAmount() && column.displayWidth > 0)
                fieldAmountWidth = std::max(fieldAmountWidth, m_width[c]);
        }
        for (size_t c : m_shown)
            if (m_sheet.columns[c].isAmount() && m_sheet.columns[c].displayWidth > 0)
                m_width[c] = fieldAmountWidth;
        m_lineWidth = 0;
        for (size_t c : m_shown)
            m_lineWidth += 2 + m_width[c];
    }

    int lineWidth() const { return m_lineWidth; }
    int width(size_t column) const { return m_width[column]; }
    AmbiguousWidth ambiguous() const { return m_ambiguous; }

    QString text() const {
        QString out = headText();
        for (const SheetRow& row : m_sheet.rows)
            out += rowText(row);
        return out;
    }

    // The rule, the years' headings, the column titles and the rule under them.
    QString headText() const {
        QString out = rule(u'=');
        if (m_sheet.periodsOverColumns())
            out += periodHeadings();
        QStringList titles;
        for (const SheetColumn& column : m_sheet.columns)
            titles << column.heading;
        out += line(titles, Line::Titles);
        out += rule(u'-');
        return out;
    }

    QString rowText(const SheetRow& row) const {
        QStringList cells;
        for (size_t c = 0; c < row.cells.size(); ++c)
            cells << cell(row, c);
        return line(cells, row.heading ? Line::Heading : Line::Item);
    }

    QString rule(char16_t c) const { return QString(m_lineWidth, QChar(c)) + u'\n'; }

private:
    QString cell(const SheetRow& row, size_t c) const {
        const SheetColumn& column = m_sheet.columns[c];
        const QString text = m_sheet.displayText(row.cells[c], column);
        if (column.field != u"AC_NAME_GITA")
            return text;
        // An indented name has two columns less of its field.
        const int field = column.displayWidth > 0 ? column.displayWidth - (row.heading ? 0 : 2) : 0;
        return cutToNameField(text, field, m_ambiguous);
    }

    enum class Line { Titles, Heading, Item };

    QString line(const QStringList& cells, Line kind) const {
        QString text;
        for (size_t c : m_shown) {
            const SheetColumn& column = m_sheet.columns[c];
            const QString& value = cells.at(qsizetype(c));
            if (column.kind == ColumnKind::Name && kind == Line::Heading)
                text += QStringLiteral("* ") + padRight(value, m_width[c], m_ambiguous);
            else if (column.kind == ColumnKind::Name && kind == Line::Item)
                text += QStringLiteral("    ") + padRight(value, m_width[c] - 2, m_ambiguous);
            else if (column.alignsRight())
                text += QStringLiteral("  ") + padLeft(value, m_width[c], m_ambiguous);
            else
                text += QStringLiteral("  ") + padRight(value, m_width[c], m_ambiguous);
        }
        return withoutTrailingBlanks(text) + u'\n';
    }

    // The years' headings, each centred over its amount columns.
    QString periodHeadings() const {
        QString text;
        std::vector<int> span(size_t(m_sheet.periodCount()), -2);
        for (size_t c : m_shown) {
            const SheetColumn& column = m_sheet.columns[c];
            if (column.isAmount())
                span[size_t(column.period)] += 2 + m_width[c];
            else
                text += QString(2 + m_width[c], u' ');
        }
        for (int p = 0; p < m_sheet.periodCount(); ++p)
            text += QStringLiteral("  ") +
                    centred(m_sheet.periodHeadings.at(p), span[size_t(p)], m_ambiguous);
        return withoutTrailingBlanks(text) + u'\n';
    }

    const StatementSheet& m_sheet;
    const AmbiguousWidth m_ambiguous;
    std::vector<size_t> m_shown;
    std::vector<int> m_width;
    int m_lineWidth = 0;
};

QString lineHeading(const LineDetail& detail) {
    QString text =
        detail.line.code + QStringLiteral("  ") +
        cutToNameField(escapedControls(detail.line.name),
                       detail.statement.statement ? detail.statement.statement->nameDisplayWidth
                                                  : 0,
                       TextTableWriter::localeAmbiguousWidth());
    const auto word = [&detail](int amount) {
        return detail.statement.statement ? detail.statement.statement->lineAmountWord(amount)
                                          : StatementDescriptor().lineAmountWord(amount);
    };
    if (detail.line.subtotal)
        text += QStringLiteral("  %1 ").arg(word(0)) + amountShownWithZero(detail.line.subtotal);
    if (detail.line.total)
        text += QStringLiteral("  %1 ").arg(word(1)) + amountShownWithZero(detail.line.total);
    return text;
}

// The journal list's sums under the amounts: the count, the debits and the
// credits.
QStringList totalsOf(qint64 count, const JournalSums& sums) {
    return {
        QStringLiteral("합계 %1줄").arg(count), {}, {}, {}, {}, amountShownWithZero(sums.debits),
        amountShownWithZero(sums.credits)};
}

// The journal list as a table: the first pass over the lines measures them
// (and sums them, for the widths of the sums), the second writes them.
class DetailText : public LineDetailSink {
public:
    explicit DetailText(ByteSink& out) : m_out(out) {}

    int passes() const override { return 2; }

    void begin(const LineDetail& detail, int pass) override {
        if (pass == 0) {
            m_sheet = journalSheetHead(detail);
            if (detail.isHeading()) {
                // Its accounts are in the sheet already: one pass.
                m_table = std::make_unique<TextTable>(m_sheet);
                write(titleLine(m_sheet) + lineHeading(detail) + u'\n' + m_table->text());
            } else {
                m_table = std::make_unique<TextTable>(m_sheet, TextTable::Measure::Later);
                m_ledger.emplace(detail.side);
            }
            return;
        }
        for (const SheetRow& row : m_ledger->finish())
            m_table->measure(row);
        m_ledger.emplace(detail.side);
        // On SQLite and PostgreSQL both passes read the command's one
        // snapshot. On SQL Server each statement reads what was committed
        // at its start: a line added between the passes is still written
        // and counted (the sums printed are the second pass's), at worst
        // wider than its column.
        m_table->finish(totalsOf(m_count, m_sums));
        m_writing = true;
        m_count = 0;
        write(titleLine(m_sheet) + lineHeading(detail) + u'\n' + m_table->headText());
    }

    void line(const JournalLine& entry) override {
        ++m_count;
        if (m_writing) {
            QString text;
            for (const SheetRow& row : m_ledger->add(entry))
                text += m_table->rowText(row);
            write(text);
        } else {
            for (const SheetRow& row : m_ledger->add(entry))
                m_table->measure(row);
            m_sums.add(entry);
        }
    }

    void end(const LineDetail& detail) override {
        QString out;
        if (detail.isHeading()) {
            out += m_table->rule(u'=');
        } else {
            for (const SheetRow& row : m_ledger->finish())
                out += m_table->rowText(row);
            const TextTable& table = *m_table;
            const QStringList totals = totalsOf(m_count, detail.sums);
            out += table.rule(u'-');
            // The count may be wider than the year column: it takes the room
            // of the columns up to the amounts.
            int before = 0;
            for (size_t c = 0; c < 5; ++c)
                before += 2 + table.width(c);
            const AmbiguousWidth ambiguous = table.ambiguous();
            const QString sums =
                padRight(QStringLiteral("  ") + totals.at(0), before, ambiguous) +
                QStringLiteral("  ") + padLeft(totals.at(5), table.width(5), ambiguous) +
                QStringLiteral("  ") + padLeft(totals.at(6), table.width(6), ambiguous);
            out += withoutTrailingBlanks(sums) + u'\n';
            if (detail.sums.balance)
                out += QStringLiteral("  차변 − 대변 %1\n")
                           .arg(amountShownWithZero(detail.sums.balance));
            out += table.rule(u'=');
        }
        for (const QString& note : detailNotes(detail))
            out += note + u'\n';
        write(out);
    }

private:
    void write(const QString& text) { m_out.write(text.toUtf8()); }

    ByteSink& m_out;
    StatementSheet m_sheet;
    std::unique_ptr<TextTable> m_table;
    std::optional<LedgerSheetRows> m_ledger;
    JournalSums m_sums;
    qint64 m_count = 0;
    bool m_writing = false;
};

} // namespace

int TextTableWriter::displayWidth(const QString& text, AmbiguousWidth ambiguous) {
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += widthOf(c, ambiguous);
    return width;
}

TextTableWriter::AmbiguousWidth TextTableWriter::localeAmbiguousWidth() {
    // The locale's character type, as the C library reads it: the first of
    // LC_ALL, LC_CTYPE and LANG that is set.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray locale = qgetenv(name);
        if (!locale.isEmpty())
            return locale.startsWith("ko") ? AmbiguousWidth::Wide : AmbiguousWidth::Narrow;
    }
#ifdef Q_OS_WIN
    // A Windows desk sets none of them: the console of a Korean Windows
    // draws the characters wide.
    return QLocale::system().language() == QLocale::Korean ? AmbiguousWidth::Wide
                                                           : AmbiguousWidth::Narrow;
#else
    return AmbiguousWidth::Narrow; // the C locale
#endif
}

QByteArray TextTableWriter::write(const StatementSheet& sheet) {
    const TextTable table(sheet);
    return (titleLine(sheet) + table.text() + table.rule(u'=')).toUtf8();
}

QByteArray TextTableWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
}

QByteArray TextTableWriter::writeDetail(const LineDetail& detail) {
    ByteBuffer buffer;
    feedDetail(detail, *detailWriter(buffer));
    return buffer.bytes;
}

std::unique_ptr<LineDetailSink> TextTableWriter::detailWriter(ByteSink& out) {
    return std::make_unique<DetailText>(out);
}
