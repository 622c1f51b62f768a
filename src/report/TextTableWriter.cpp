#include "TextTableWriter.h"

#include "Error.h"

#include <QStringList>
#include <algorithm>

namespace {

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString padRight(const QString& text, int width) {
    return text + QString(qMax(0, width - TextTableWriter::displayWidth(text)), u' ');
}

QString padLeft(const QString& text, int width) {
    return QString(qMax(0, width - TextTableWriter::displayWidth(text)), u' ') + text;
}

} // namespace

int TextTableWriter::displayWidth(const QString& text) {
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QByteArray TextTableWriter::write(const StatementTable& table) {
    const StatementDescriptor& statement = *table.statement;
    const QString nameHeader = statement.nameLabel;
    const QString subtotalHeader = statement.subtotalLabel;
    const QString totalHeader = statement.totalLabel;
    // The display widths are the fields' own; a longer name or amount
    // widens its column rather than being cut.
    int nameWidth = std::max(statement.nameDisplayWidth, displayWidth(nameHeader));
    int amountWidth = std::max(
        {statement.amountDisplayWidth, displayWidth(subtotalHeader), displayWidth(totalHeader)});
    for (const StatementRow& row : table.rows) {
        nameWidth =
            qMax(nameWidth, displayWidth(escapedControls(row.name)) + (row.isHeading() ? 0 : 2));
        amountWidth = std::max({amountWidth, int(displayText(row.subtotal).size()),
                                int(displayText(row.total).size())});
    }
    const int lineWidth = 2 + nameWidth + 2 + amountWidth + 2 + amountWidth;
    QString out;
    out += QStringLiteral("%1  %2년 %3월 현재  %4\n")
               .arg(table.title(), table.period.year(), table.period.month(),
                    escapedControls(table.branchText));
    out += QString(lineWidth, u'=') + u'\n';
    out += QStringLiteral("  ") + padRight(nameHeader, nameWidth) + QStringLiteral("  ") +
           padLeft(subtotalHeader, amountWidth) + QStringLiteral("  ") +
           padLeft(totalHeader, amountWidth) + u'\n';
    out += QString(lineWidth, u'-') + u'\n';
    for (const StatementRow& row : table.rows) {
        // Heading lines start at the margin behind a marker; items are indented.
        const QString marker = row.isHeading() ? QStringLiteral("* ") : QStringLiteral("  ");
        // A name holding control characters must not move the terminal's
        // cursor or break the table's lines.
        const QString shown = escapedControls(row.name);
        const QString name = row.isHeading() ? shown : QStringLiteral("  ") + shown;
        out += marker + padRight(name, nameWidth) + QStringLiteral("  ") +
               padLeft(displayText(row.subtotal), amountWidth) + QStringLiteral("  ") +
               padLeft(displayText(row.total), amountWidth);
        while (out.endsWith(u' '))
            out.chop(1);
        out += u'\n';
    }
    out += QString(lineWidth, u'=') + u'\n';
    return out.toUtf8();
}
