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

QString centred(const QString& text, int width) {
    const int room = qMax(0, width - TextTableWriter::displayWidth(text));
    return QString(room / 2, u' ') + text + QString(room - room / 2, u' ');
}

QString withoutTrailingBlanks(QString line) {
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

QString titleLine(const StatementTable& table) {
    return QStringLiteral("%1  %2년 %3월 현재  %4\n")
        .arg(table.title(), table.period.year(), table.period.month(),
             escapedControls(table.branchText));
}

// The comparative statement: this year's two amount columns and last
// year's beside them, under the years' headings.
QByteArray writeComparative(const StatementTable& table) {
    const StatementDescriptor& statement = *table.statement;
    const QStringList labels{statement.subtotalLabel, statement.totalLabel,
                             previousYearLabel(statement.subtotalLabel),
                             previousYearLabel(statement.totalLabel)};
    const std::vector<ComparativeLine> lines = comparativeLines(table);
    int nameWidth =
        std::max(statement.nameDisplayWidth, TextTableWriter::displayWidth(statement.nameLabel));
    int amountWidth = statement.amountDisplayWidth;
    for (const QString& label : labels)
        amountWidth = std::max(amountWidth, TextTableWriter::displayWidth(label));
    for (const ComparativeLine& line : lines) {
        nameWidth = qMax(nameWidth, TextTableWriter::displayWidth(escapedControls(line.name)) +
                                        (line.isHeading() ? 0 : 2));
        for (const OptionalAmount* amount :
             {&line.subtotal, &line.total, &line.previousSubtotal, &line.previousTotal})
            amountWidth = std::max(amountWidth, int(displayText(*amount).size()));
    }
    const int yearWidth = amountWidth + 2 + amountWidth;
    const int lineWidth = 2 + nameWidth + 2 + yearWidth + 2 + yearWidth;
    QString out = titleLine(table);
    out += QString(lineWidth, u'=') + u'\n';
    out += withoutTrailingBlanks(
               QString(2 + nameWidth + 2, u' ') + centred(currentPeriodHeading(table), yearWidth) +
               QStringLiteral("  ") + centred(previousPeriodHeading(table), yearWidth)) +
           u'\n';
    QString columnTitles = QStringLiteral("  ") + padRight(statement.nameLabel, nameWidth);
    for (const QString& label : labels)
        columnTitles += QStringLiteral("  ") + padLeft(label, amountWidth);
    out += columnTitles + u'\n';
    out += QString(lineWidth, u'-') + u'\n';
    for (const ComparativeLine& line : lines) {
        const QString shown = escapedControls(line.name);
        QString text =
            (line.isHeading() ? QStringLiteral("* ") + shown : QStringLiteral("    ") + shown);
        text = padRight(text, 2 + nameWidth);
        for (const OptionalAmount* amount :
             {&line.subtotal, &line.total, &line.previousSubtotal, &line.previousTotal})
            text += QStringLiteral("  ") + padLeft(displayText(*amount), amountWidth);
        out += withoutTrailingBlanks(text) + u'\n';
    }
    out += QString(lineWidth, u'=') + u'\n';
    return out.toUtf8();
}

// An amount of the drill-down list in the display format, zero as "0" so
// that a sum of nothing and a NULL stay told apart from an empty cell.
QString detailAmount(const OptionalAmount& amount) {
    if (!amount)
        return {};
    return amount->isZero() ? QStringLiteral("0") : amount->displayText();
}

QString lineHeading(const LineDetail& detail) {
    QString text = detail.line.code + QStringLiteral("  ") + escapedControls(detail.line.name);
    if (detail.line.subtotal)
        text += QStringLiteral("  소계 ") + detailAmount(detail.line.subtotal);
    if (detail.line.total)
        text += QStringLiteral("  누계 ") + detailAmount(detail.line.total);
    return text;
}

} // namespace

int TextTableWriter::displayWidth(const QString& text) {
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QByteArray TextTableWriter::write(const StatementTable& table) {
    if (table.isComparative())
        return writeComparative(table);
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

QByteArray TextTableWriter::writeDetail(const LineDetail& detail) {
    QString out = titleLine(detail.statement) + lineHeading(detail) + u'\n';
    QStringList titles;
    std::vector<QStringList> rows;
    QStringList totals;
    std::vector<bool> rightAligned;
    if (detail.isHeading()) {
        titles = {QStringLiteral("계정 코드"), detail.statement.statement->nameLabel,
                  detail.statement.statement->subtotalLabel,
                  detail.statement.statement->totalLabel};
        rightAligned = {false, false, true, true};
        for (const StatementRow& row : detail.accounts)
            rows.push_back({row.code, escapedControls(row.name), detailAmount(row.subtotal),
                            detailAmount(row.total)});
    } else {
        titles = {QStringLiteral("년도"),     QStringLiteral("월"),   QStringLiteral("본지점"),
                  QStringLiteral("전표번호"), QStringLiteral("구분"), QStringLiteral("차변"),
                  QStringLiteral("대변")};
        rightAligned = {false, false, false, true, false, true, true};
        for (const JournalLine& line : detail.entries)
            rows.push_back({escapedControls(line.year), escapedControls(line.month),
                            escapedControls(line.branch), escapedControls(line.number),
                            escapedControls(line.kind), detailAmount(line.debit),
                            detailAmount(line.credit)});
        totals = {QStringLiteral("합계 %1줄").arg(detail.entries.size()),
                  {},
                  {},
                  {},
                  {},
                  detailAmount(detail.sums.debits),
                  detailAmount(detail.sums.credits)};
    }
    std::vector<int> widths;
    for (const QString& title : titles)
        widths.push_back(displayWidth(title));
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[size_t(c)] = qMax(widths[size_t(c)], displayWidth(row.at(c)));
    for (qsizetype c = 1; c < totals.size(); ++c)
        widths[size_t(c)] = qMax(widths[size_t(c)], displayWidth(totals.at(c)));
    int lineWidth = 0;
    for (const int width : widths)
        lineWidth += 2 + width;
    const auto formatted = [&](const QStringList& cells) {
        QString text;
        for (qsizetype c = 0; c < cells.size(); ++c)
            text += QStringLiteral("  ") + (rightAligned[size_t(c)]
                                                ? padLeft(cells.at(c), widths[size_t(c)])
                                                : padRight(cells.at(c), widths[size_t(c)]));
        return withoutTrailingBlanks(text) + u'\n';
    };
    out += QString(lineWidth, u'=') + u'\n';
    out += formatted(titles);
    out += QString(lineWidth, u'-') + u'\n';
    for (const QStringList& row : rows)
        out += formatted(row);
    if (!totals.isEmpty()) {
        out += QString(lineWidth, u'-') + u'\n';
        // The count may be wider than the year column: it takes the room
        // of the columns up to the amounts.
        QString sums = QStringLiteral("  ") + totals.at(0);
        const int before = lineWidth - (2 + widths[5]) - (2 + widths[6]);
        sums = padRight(sums, before) + QStringLiteral("  ") + padLeft(totals.at(5), widths[5]) +
               QStringLiteral("  ") + padLeft(totals.at(6), widths[6]);
        out += withoutTrailingBlanks(sums) + u'\n';
        if (detail.sums.balance)
            out += QStringLiteral("  차변 − 대변 %1\n").arg(detailAmount(detail.sums.balance));
    }
    out += QString(lineWidth, u'=') + u'\n';
    for (const QString& note : detail.notes())
        out += note + u'\n';
    return out.toUtf8();
}
