#include "TextTableWriter.h"

#include "AmountFormat.h"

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
    const QString nameHeader = QStringLiteral("계정과목");
    const QString subtotalHeader = QStringLiteral("소계");
    const QString totalHeader = QStringLiteral("누계");
    int nameWidth = displayWidth(nameHeader);
    int amountWidth = 15;
    for (const StatementRow& row : table.rows) {
        nameWidth = qMax(nameWidth, displayWidth(row.name) + (row.isHeading() ? 0 : 2));
        amountWidth = std::max({amountWidth, int(AmountFormat::display(row.subtotal).size()),
                                int(AmountFormat::display(row.total).size())});
    }
    const int lineWidth = 2 + nameWidth + 2 + amountWidth + 2 + amountWidth;
    QString out;
    out += QStringLiteral("%1  %2년 %3월 현재  %4\n")
               .arg(table.title, table.year, table.month, table.branchText);
    out += QString(lineWidth, u'=') + u'\n';
    out += QStringLiteral("  ") + padRight(nameHeader, nameWidth) + QStringLiteral("  ") +
           padLeft(subtotalHeader, amountWidth) + QStringLiteral("  ") +
           padLeft(totalHeader, amountWidth) + u'\n';
    out += QString(lineWidth, u'-') + u'\n';
    for (const StatementRow& row : table.rows) {
        // Heading lines start at the margin behind a marker; items are indented.
        const QString marker = row.isHeading() ? QStringLiteral("* ") : QStringLiteral("  ");
        const QString name = row.isHeading() ? row.name : QStringLiteral("  ") + row.name;
        out += marker + padRight(name, nameWidth) + QStringLiteral("  ") +
               padLeft(AmountFormat::display(row.subtotal), amountWidth) + QStringLiteral("  ") +
               padLeft(AmountFormat::display(row.total), amountWidth);
        while (out.endsWith(u' '))
            out.chop(1);
        out += u'\n';
    }
    out += QString(lineWidth, u'=') + u'\n';
    return out.toUtf8();
}
