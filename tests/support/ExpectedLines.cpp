#include "ExpectedLines.h"

#include <map>

ExpectedLines linesOf(const StatementRows& rows) {
    ExpectedLines lines;
    for (const StatementRow& r : rows)
        lines.push_back({r.code, r.subtotal, r.total});
    return lines;
}

ExpectedLines overlay(const ExpectedLines& base, const ExpectedLines& lines,
                      const QStringList& absent) {
    std::map<QString, ExpectedLine> byCode;
    for (const ExpectedLine& line : base)
        byCode[line.code] = line;
    for (const QString& code : absent)
        byCode.erase(code);
    for (const ExpectedLine& line : lines)
        byCode[line.code] = line;
    ExpectedLines result;
    for (const auto& [code, line] : byCode)
        result.push_back(line);
    return result;
}

QString amountText(const OptionalAmount& amount) {
    return amount ? amount->plainText() : QStringLiteral("NULL");
}

QString describeLines(const ExpectedLines& lines) {
    QString out;
    for (const ExpectedLine& l : lines)
        out +=
            QStringLiteral("%1 %2 %3\n").arg(l.code, amountText(l.subtotal), amountText(l.total));
    return out;
}
