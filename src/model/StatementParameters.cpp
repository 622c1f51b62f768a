/*
 * Turns a year, month and branch list index into the three bound texts; forPeriod checks its input
 * and then hands over to fromSelection, which checks nothing.
 */
#include "StatementParameters.h"

#include "DatabaseError.h"

#include <QRegularExpression>

StatementParameters StatementParameters::fromSelection(const QString& yearText,
                                                       const QString& monthText, int branchIndex) {
    // The range starts in January of the same year: "2024" and "03" give "202401" to "202403".
    return {yearText + QStringLiteral("01"), yearText + monthText, branchCode(branchIndex)};
}

StatementParameters StatementParameters::forPeriod(const QString& year, const QString& month,
                                                   int branchIndex) {
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression oneOrTwoDigits(QStringLiteral("^[0-9]{1,2}$"));
    if (!fourDigits.match(year).hasMatch())
        throw UsageError(QStringLiteral("year \"%1\" is not four digits").arg(year));
    // toInt gives 0 for text that is no number; the pattern also refuses forms toInt accepts, such
    // as "+7".
    const int m = month.toInt();
    if (!oneOrTwoDigits.match(month).hasMatch() || m < 1 || m > 12)
        throw UsageError(QStringLiteral("month \"%1\" is not between 1 and 12").arg(month));
    return fromSelection(year, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), branchIndex);
}

QString StatementParameters::branchCode(int branchIndex) {
    // The sign is added after padding, since arg would count it in the width and give "-0001" for
    // -1.
    const QString digits = QStringLiteral("%1").arg(qAbs(branchIndex), 5, 10, QLatin1Char('0'));
    return branchIndex < 0 ? u'-' + digits : digits;
}
