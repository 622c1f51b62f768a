/*
 * Builds Period values and the texts the statement query compares. One route checks and pads its
 * texts, the other takes them as they stand, so a Period may hold anything and previousYear tests
 * the year again before counting back. Both leave the first month at January until monthAlone
 * narrows it.
 */
#include "Period.h"
#include "MessageLanguage.h"

#include "Error.h"

namespace {

bool allDigits(const QString& text, qsizetype minimum, qsizetype maximum) {
    if (text.size() < minimum || text.size() > maximum)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

bool Period::isYearText(const QString& text) {
    return allDigits(text, 4, 4) && text != QLatin1String("0000");
}

Period Period::parse(const QString& year, const QString& month) {
    if (!isYearText(year))
        throw Error::usage(translated("Period", "year %1 %2")
                               .arg(quotedInput(year), translated("Period", notAYear)));
    const int m = month.toInt();
    // toInt gives 0 for unreadable text but accepts "+7", which allDigits refuses.
    if (!allDigits(month, 1, 2) || m < 1 || m > 12)
        throw Error::usage(
            translated("Period", "month %1 is not between 1 and 12").arg(quotedInput(month)));
    return Period(year, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
}

Period Period::fromSelectorTexts(const QString& yearText, const QString& monthText) {
    return Period(yearText, monthText);
}

Period Period::previousYear() const {
    const int y = m_year.toInt();
    if (!allDigits(m_year, 4, 4) || y < 2)
        throw Error::usage(
            translated("Period", "year %1 has no previous year").arg(quotedInput(m_year)));
    Period previous(QStringLiteral("%1").arg(y - 1, 4, 10, QLatin1Char('0')), m_month);
    // The constructor starts at "01", so a single month must carry its own start over.
    previous.m_firstMonth = m_firstMonth;
    return previous;
}

Period Period::monthAlone() const {
    Period alone = *this;
    alone.m_firstMonth = m_month;
    return alone;
}

QString branchCode(int branchIndex) {
    // The sign goes on after the padding, so -1 keeps five digits: "-00001".
    const QString digits = QStringLiteral("%1").arg(qAbs(branchIndex), 5, 10, QLatin1Char('0'));
    return branchIndex < 0 ? u'-' + digits : digits;
}
