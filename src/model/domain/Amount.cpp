/*
 * Does exact decimal arithmetic on strings of ASCII digits, with the sign and the number of
 * decimals kept beside them. Texts, doubles and most driver values come in through parse(),
 * integers by a shorter way, and both end in normalise(). Addition brings both operands to one
 * scale, adds or subtracts the magnitudes and normalises the result; subtraction and ordering are
 * built on it. isZero() and the defaulted equality compare the stored form itself, so a result
 * left unnormalised would make equal amounts differ.
 */
#include "Amount.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QLocale>
#include <QMetaType>
#include <algorithm>
#include <cmath>

namespace {

// Magnitudes as digit strings with the same scale: compare and add/subtract.
int compareMagnitude(const QByteArray& a, const QByteArray& b) {
    // At one scale a canonical amount has no surplus leading zeros, so the longer string is the
    // larger number: 0.5 and 12 come as "05" and "120". At equal length byte order is numeric
    // order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Both fill their digits from the last one into a buffer of the result's
// size: a journal list adds up every one of its lines, tens of thousands,
// and a digit put in front of the others one at a time moved all of them.
QByteArray addMagnitudes(const QByteArray& a, const QByteArray& b) {
    const qsizetype width = std::max(a.size(), b.size());
    // One place more than the longer operand, for a last carry: "999" and "1" fill it as "1000";
    // without a carry the spare place is removed.
    QByteArray out(width + 1, '0');
    int carry = 0;
    qsizetype k = width;
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0; --i, --j, --k) {
        const int sum = (i >= 0 ? a[i] - '0' : 0) + (j >= 0 ? b[j] - '0' : 0) + carry;
        out[k] = char('0' + sum % 10);
        carry = sum / 10;
    }
    if (carry)
        out[0] = '1';
    else
        out.remove(0, 1);
    return out;
}

// a - b where a >= b.
QByteArray subtractMagnitudes(const QByteArray& a, const QByteArray& b) {
    // The result keeps the width of a, leading zeros included ("1000" less "1" is "0999"); the
    // caller's normalise() drops them.
    QByteArray out(a.size(), '0');
    int borrow = 0;
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0; --i, --j) {
        int d = (a[i] - '0') - (j >= 0 ? b[j] - '0' : 0) - borrow;
        borrow = d < 0;
        if (d < 0)
            d += 10;
        out[i] = char('0' + d);
    }
    return out;
}

// `target` must not be below `scale`; operator+ passes the larger of the two scales.
QByteArray scaledTo(const QByteArray& digits, int scale, int target) {
    return digits + QByteArray(target - scale, '0');
}

} // namespace

// The text is not checked: it must be digits with at most a leading minus, as QString::number
// writes an integer.
Amount::Amount(const QString& canonicalInteger) {
    const QString text = canonicalInteger;
    m_negative = text.startsWith(u'-');
    m_digits = (m_negative ? text.mid(1) : text).toLatin1();
    normalise();
}

// The shortest text may have an exponent ("1e+20"), which parse() reads. A finite double's
// exponent is far inside the limit there, so the optional dereferenced here holds a value.
Amount::Amount(double value) {
    if (!std::isfinite(value))
        throw Error::database(translated("Amount", "an amount is not a finite number"));
    *this = *parse(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

std::optional<Amount> Amount::parse(const QString& input) {
    const QString text = input.trimmed();
    qsizetype i = 0;
    Amount a;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        a.m_negative = text[i++] == u'-';
    QByteArray digits;
    int scale = 0;
    bool anyDigit = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits += char(c.unicode());
            anyDigit = true;
            if (point)
                ++scale;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        bool ok = false;
        const int exponent = text.mid(i + 1).toInt(&ok);
        // The limit also bounds how many zeros a short text can make this code write out.
        if (!ok || exponent > 4000 || exponent < -4000)
            return std::nullopt;
        // "1.5E+3" has digits "15" and scale 1, which becomes -2: two zeros are appended, giving
        // "1500" at scale 0. "1.5E-3" gets scale 4, and normalise() pads it to "00015", that is
        // 0.0015.
        scale -= exponent;
    }
    if (scale < 0) {
        digits += QByteArray(-scale, '0');
        scale = 0;
    }
    a.m_digits = digits;
    a.m_scale = scale;
    a.normalise();
    return a;
}

std::optional<Amount> Amount::fromSql(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // SQLite sums past 2^63 (and amounts stored as REAL) in binary
        // floating point, exact only below 2^53: such a figure would be
        // printed as a number it is not.
        const double number = value.toDouble();
        if (std::fabs(number) >= 9007199254740992.0)
            throw Error::database(
                translated("Amount",
                           "a sum of about %1 is past 2^53, where the database's sums are "
                           "binary floating point and no longer exact; the statement is not "
                           "shown rather than shown wrong")
                    .arg(QString::number(number, 'g', 6)));
        // A NaN passes the comparison above, being neither larger nor smaller, and is refused by
        // this constructor.
        return Amount(number);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return Amount(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return Amount(value.toULongLong());
    default:
        break;
    }
    // Other types are read through their text, which keeps each digit of a decimal. Text that is
    // no number throws instead of passing for NULL.
    const QString text = value.toString();
    if (std::optional<Amount> a = parse(text))
        return a;
    throw Error::database(
        translated("Amount", "the value %1 is not an amount").arg(quotedInput(text)));
}

// Trailing zeros go first, as that lowers the scale by which the leading ones are judged: "00150"
// at scale 2 becomes "0015" at scale 1, then "15", that is 1.5. Too few digits are padded until
// one stands before the point: "5" at scale 3 becomes "0005".
void Amount::normalise() {
    while (m_scale > 0 && m_digits.endsWith('0')) {
        m_digits.chop(1);
        --m_scale;
    }
    qsizetype lead = 0;
    while (lead < m_digits.size() - 1 - m_scale && m_digits[lead] == '0')
        ++lead;
    m_digits.remove(0, lead);
    if (m_digits.size() <= m_scale)
        m_digits.prepend(QByteArray(m_scale - m_digits.size() + 1, '0'));
    if (m_digits.count('0') == m_digits.size()) {
        m_digits = "0";
        m_scale = 0;
        m_negative = false;
    }
}

QString Amount::plainText() const {
    QByteArray text = m_digits;
    if (m_scale > 0)
        text.insert(text.size() - m_scale, '.');
    return QString::fromLatin1(m_negative ? "-" + text : text);
}

QString Amount::displayText() const {
    QByteArray whole = m_digits.left(m_digits.size() - m_scale);
    // The first decimal alone decides, and the magnitude is rounded before the sign is put on, so
    // -2.5 shows as "-3".
    if (m_scale > 0 && m_digits[m_digits.size() - m_scale] >= '5')
        whole = addMagnitudes(whole, "1");
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    // Tested after rounding and before the sign, so that -0.4 gives empty text and not "-0".
    if (whole == "0")
        return {};
    // Going from right to left keeps the positions still to come valid: "1234567", "1234,567",
    // "1,234,567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, ',');
    return QString::fromLatin1(m_negative ? "-" + whole : whole);
}

Amount Amount::movedPoint(int places) const {
    Amount a = *this;
    if (places <= 0 || a.isZero())
        return a;
    // Only the scale changes: 1500 moved by 2 is "1500" at scale 2, which normalise() makes "15".
    a.m_scale += places;
    a.normalise();
    return a;
}

Amount Amount::operator-() const {
    Amount a = *this;
    if (!a.isZero())
        a.m_negative = !a.m_negative;
    return a;
}

Amount operator+(const Amount& a, const Amount& b) {
    const int scale = std::max(a.m_scale, b.m_scale);
    const QByteArray x = scaledTo(a.m_digits, a.m_scale, scale);
    const QByteArray y = scaledTo(b.m_digits, b.m_scale, scale);
    Amount sum;
    sum.m_scale = scale;
    if (a.m_negative == b.m_negative) {
        sum.m_digits = addMagnitudes(x, y);
        // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 1.5
        // and -2 become "15" and "20", then "05" with a minus, -0.5.
        sum.m_negative = a.m_negative;
    } else if (compareMagnitude(x, y) >= 0) {
        sum.m_digits = subtractMagnitudes(x, y);
        sum.m_negative = a.m_negative;
    } else {
        sum.m_digits = subtractMagnitudes(y, x);
        sum.m_negative = b.m_negative;
    }
    sum.normalise();
    return sum;
}

// The digit strings of two amounts may differ in scale, so the sign of the exact difference
// decides.
std::strong_ordering operator<=>(const Amount& a, const Amount& b) {
    const Amount difference = a - b;
    if (difference.isZero())
        return std::strong_ordering::equal;
    return difference.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
}

QString displayText(const OptionalAmount& amount) {
    return amount ? amount->displayText() : QString();
}

QString plainText(const OptionalAmount& amount) {
    return amount ? amount->plainText() : QString();
}
