/*
 * Turns statement rows into comparable lines, puts together the lines a test expects, and does
 * amount arithmetic in which an empty optional stands for SQL's NULL. A test can take linesOf the
 * rows it got, compare them with lines built by overlay or +, and print describeMismatch when they
 * differ.
 */
#include "ExpectedLines.h"

#include <QVariant>
#include <map>

ExpectedLines linesOf(const StatementRows& rows) {
    ExpectedLines lines;
    for (const StatementRow& r : rows)
        lines.push_back({r.code, r.subtotal, r.total});
    return lines;
}

ExpectedLines overlay(const ExpectedLines& base, const ExpectedLines& lines,
                      const QStringList& absent) {
    // The map sorts by code and keeps one line per code, the last one given. Removal comes before
    // the new lines, so a code in both `absent` and `lines` ends up in the result.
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

ExpectedLines operator+(ExpectedLines a, const ExpectedLines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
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

QString describeMismatch(const ExpectedLines& actual, const ExpectedLines& expected) {
    return QStringLiteral("\ngot:\n%1expected:\n%2")
        .arg(describeLines(actual), describeLines(expected));
}

OptionalAmount sqlSum(std::initializer_list<OptionalAmount> values) {
    // Starts as NULL and becomes a number only at the first value: {NULL, 5} gives 5, {NULL, NULL}
    // stays NULL.
    OptionalAmount sum;
    for (const OptionalAmount& v : values)
        if (v)
            sum = sum.value_or(Amount()) + *v;
    return sum;
}

OptionalAmount sqlDifference(const OptionalAmount& a, const OptionalAmount& b) {
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

OptionalAmount negated(const OptionalAmount& amount) {
    if (!amount)
        return std::nullopt;
    return -*amount;
}

Amount orZero(const OptionalAmount& amount) {
    return amount.value_or(Amount());
}

QVariant sqlValue(const OptionalAmount& amount) {
    if (!amount)
        return QVariant(QMetaType::fromType<QString>());
    return amount->plainText();
}
