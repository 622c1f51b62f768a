// An amount of money exactly as the database holds it: a decimal number of
// any length and scale, never a binary floating-point value in between. The
// programs do no arithmetic on amounts beyond adding up; what they mostly
// do is write them, plainly (exports) or in the display format "#,###"
// (grid, report, txt).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <concepts>
#include <optional>

class Amount {
public:
    Amount() = default; // zero
    template <std::integral Integer> Amount(Integer value) : Amount(QString::number(value)) {}
    // A double is taken as the shortest decimal that reads back as the same
    // double: what a database holding a binary float holds.
    Amount(double value);

    // "1500", "-0.50", "1234.5", "1.5E+3"; nullopt for anything else.
    static std::optional<Amount> parse(const QString& text);

    // A driver's value: NULL stays NULL (nullopt); integers and decimal
    // texts exactly; doubles as above. Throws Error (database) for a value
    // that is not a number.
    static std::optional<Amount> fromSql(const QVariant& value);

    bool isZero() const { return m_digits == "0"; }

    // The plain number of the exports: "1500", "-300", "0", "1234.5". No
    // exponent, no thousands separator, no trailing zeros after the point.
    QString plainText() const;
    // The display format "#,###": whole won with thousands separators,
    // halves rounded away from zero, a leading minus; zero shows as empty
    // text (so does anything that rounds to zero).
    QString displayText() const;

    // The amount divided by 10 to the power `places` (0 or more), exactly:
    // the decimal point moved left. For amounts counted in a smaller unit.
    Amount movedPoint(int places) const;

    Amount operator-() const;
    friend Amount operator+(const Amount& a, const Amount& b);
    friend Amount operator-(const Amount& a, const Amount& b) { return a + -b; }
    Amount& operator+=(const Amount& other) { return *this = *this + other; }

    friend bool operator==(const Amount&, const Amount&) = default;
    friend std::strong_ordering operator<=>(const Amount& a, const Amount& b);

private:
    explicit Amount(const QString& canonicalInteger);
    void normalise();

    // Canonical form: m_digits holds every digit without leading zeros
    // ("0" for zero), the last m_scale of them after the decimal point and
    // no trailing zero among those; zero is never negative.
    bool m_negative = false;
    QByteArray m_digits = "0";
    int m_scale = 0;
};

using OptionalAmount = std::optional<Amount>;

// "#,###" of an amount that may be NULL: NULL shows as empty text, like zero.
QString displayText(const OptionalAmount& amount);
// The plain number of an amount that may be NULL: NULL is empty text.
QString plainText(const OptionalAmount& amount);
