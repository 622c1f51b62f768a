/*
 * Combines the company name and first fiscal year from two sources, checks them and numbers the
 * fiscal periods. nameProblem() returns its finding as text for the caller to use, while
 * checkYear() throws.
 */
#include "CompanyHeader.h"
#include "MessageLanguage.h"

#include "Error.h"
#include "Period.h"

#include <QList>

std::optional<int> CompanyHeader::periodNumber(int year) const {
    if (!firstFiscalYear || year < *firstFiscalYear)
        return std::nullopt;
    // The first year itself is period 1: with 2020 as the first, 2024 is period 5.
    return year - *firstFiscalYear + 1;
}

CompanyHeader CompanyHeader::overriddenBy(const CompanyHeader& overriding) const {
    CompanyHeader header = *this;
    if (!overriding.name.isEmpty())
        header.name = overriding.name;
    // The year and its source move together, so that the message of checkYear() names the place
    // the winning year came from.
    if (overriding.firstFiscalYear) {
        header.firstFiscalYear = overriding.firstFiscalYear;
        header.firstFiscalYearSource = overriding.firstFiscalYearSource;
    }
    return header;
}

void CompanyHeader::checkYear(const Period& period) const {
    if (!firstFiscalYear)
        return;
    bool ok = false;
    const int year = period.year().toInt(&ok);
    if (ok && year < *firstFiscalYear)
        throw Error::usage(translated("CompanyHeader", "%1: the first fiscal year %2 is after the "
                                                       "statement's year %3")
                               .arg(firstFiscalYearSource)
                               .arg(*firstFiscalYear)
                               .arg(period.year()));
}

QString CompanyHeader::nameProblem(const QString& name) {
    if (name.trimmed().isEmpty())
        return translated("CompanyHeader", "the company name is empty");
    // Counted in code points: a character outside the basic plane takes two QChars but counts
    // once.
    if (name.toUcs4().size() > longestName)
        return translated("CompanyHeader", "the company name is longer than %1 characters")
            .arg(longestName);
    for (const char32_t c : name.toUcs4()) {
        // U+2028 and U+2029 are separators, not control characters, yet would break the name's
        // single line.
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029)
            return translated("CompanyHeader", "the company name holds a control character");
        // Format characters: those that turn the text's direction (U+202E
        // shows "abc" as "cba" in the header) and those that show nothing
        // (U+200B, U+2060, U+FEFF), so that the name printed is not the name
        // read.
        if (QChar::category(c) == QChar::Other_Format)
            return translated("CompanyHeader",
                              "the company name holds an invisible or direction-changing "
                              "character (U+%1)")
                .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

std::optional<int> CompanyHeader::parseYear(const QString& text) {
    // The form is tested first because toInt() alone would also take a text such as "-5".
    if (!Period::isYearText(text))
        return std::nullopt;
    return text.toInt();
}
