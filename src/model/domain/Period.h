// The period of a statement: the year to date from January of a year
// through one of its months, or one month alone (a column of the statement
// by months). Its two texts are what the statement query
// compares the journal's YEAR_CHAR || MONTH_CHAR with (tbStar, tbEnd).
#pragma once

#include <QString>

class Period {
public:
    // A checked period: the year exactly four digits, the month 1 to 12
    // ("7" becomes "07"). Throws Error (usage) naming the bad text.
    static Period parse(const QString& year, const QString& month);
    // A year as every option and file gives one: four digits, 0001 to
    // 9999 (there is no year 0, and its header would have no period).
    static bool isYearText(const QString& text);
    // The words that refuse any other, after the text quoted.
    static constexpr const char* notAYear =
        QT_TRANSLATE_NOOP("Period", "is not a year of four digits from 0001 to 9999");

    // The selectors' texts as they stand, unchecked: the window's own
    // checks are the guard there, and a shortened text is sent as it is.
    static Period fromSelectorTexts(const QString& yearText, const QString& monthText);

    const QString& year() const { return m_year; }
    const QString& month() const { return m_month; }

    QString tbStar() const { return m_year + m_firstMonth; }
    QString tbEnd() const { return m_year + m_month; }

    // The same last month alone: its first period text is its last, so the
    // statement reads that month's journal lines and no other month's.
    Period monthAlone() const;
    // Whether the period begins in January, as every year to date does.
    bool fromJanuary() const { return m_firstMonth == QLatin1String("01"); }
    // The first month's text, "01" for a year to date.
    const QString& firstMonth() const { return m_firstMonth; }

    // The same months one year earlier ("2026", "07" -> "2025", "07").
    // Throws Error (usage) when the year is not four digits or is 0000.
    Period previousYear() const;

    bool operator==(const Period&) const = default;

private:
    Period(QString year, QString month) : m_year(std::move(year)), m_month(std::move(month)) {}
    QString m_year;
    QString m_month;
    QString m_firstMonth = QStringLiteral("01");
};

// The branch code of a list index, with the mask "00000": 0 -> "00000",
// 12 -> "00012", and -1 (no branch selected) -> "-00001".
QString branchCode(int branchIndex);
