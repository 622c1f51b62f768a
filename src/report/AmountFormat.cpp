#include "AmountFormat.h"

#include <cmath>

namespace AmountFormat {

QString display(std::optional<double> amount) {
    if (!amount)
        return {};
    const double rounded = std::round(*amount); // half away from zero
    if (rounded == 0.0)
        return {};
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return rounded < 0 ? u'-' + digits : digits;
}

QString plain(std::optional<double> amount) {
    if (!amount)
        return {};
    // Amounts are kept to the chon (1/100 won); anything finer is noise of
    // binary floating point.
    QString text = QString::number(*amount, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace AmountFormat
