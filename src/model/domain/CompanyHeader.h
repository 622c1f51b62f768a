// The company header that a bank or the tax office asks for over a
// statement: the company's name, the number of the fiscal period ("제 5 기")
// and the period written as dates. It is not in the books: it comes from
// the [Company] section of the alias file or from the command line, the
// command line's values winning. Empty, the statement's header is the
// one the staff have always printed.
#pragma once

#include <QString>
#include <optional>

class Period;

struct CompanyHeader {
    // At most this many characters: a name is one line of a page header.
    static constexpr int longestName = 100;

    QString name; // empty: no company line
    std::optional<int> firstFiscalYear;
    // Where the first fiscal year was given, for a message: "--first-fiscal-year"
    // or "alias file F, line N".
    QString firstFiscalYearSource;

    bool isEmpty() const { return name.isEmpty() && !firstFiscalYear; }

    // The number of the fiscal period that `year` is, counting the first
    // fiscal year as 1; none without a first fiscal year or for a year
    // before it.
    std::optional<int> periodNumber(int year) const;

    // `overriding`'s name and year where it has them, this one's elsewhere.
    CompanyHeader overriddenBy(const CompanyHeader& overriding) const;

    // Throws Error (usage), naming where the first fiscal year was given,
    // when `period`'s year comes before it: a statement of a year the
    // company had not begun is a mistyped year or a mistyped first year.
    void checkYear(const Period& period) const;

    // What is wrong with a company name, or empty when nothing is: empty,
    // longer than longestName characters, or holding a control character.
    static QString nameProblem(const QString& name);
    // A first fiscal year: four digits, none of them all zeros.
    static std::optional<int> parseYear(const QString& text);

    bool operator==(const CompanyHeader&) const = default;
};
