/*
 * Writes a number with fixed decimals by working on its decimal digits as text. The value becomes
 * 15 digits and an exponent, the digits are cut at the last wanted decimal and rounded by
 * Increment, and the result is split at the point, padded and signed.
 */
#include "NumberPattern.h"
#include "NumberText.h"
#include <cmath>

namespace qv {

namespace {

// Adds 1 to a text of decimal digits ("" counts as 0).
QString Increment(QString digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
    }
    // All digits were nines, or there were none: "99" has become "00" and gets its carry in front,
    // "100".
    if (i < 0) return QLatin1Char('1') + digits;
    digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

} // namespace

QString FormatWithPattern(double value, QStringView pattern) {
    if (!std::isfinite(value)) return FormatSignificant(value, 5, 10);
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const int integerPlaces = static_cast<int>(dot < 0 ? pattern.size() : dot);
    const int decimals = static_cast<int>(dot < 0 ? 0 : pattern.size() - dot - 1);

    // 15 significant digits d0.d1...d14 times 10^exponent: the digits a double stands for.
    constexpr int Significant = 15;
    // Rounding from these digits spares binary surprises: 1.005, stored slightly lower, still
    // gives "1.01" for "0.00".
    const QString e = QString::number(std::fabs(value), 'e', Significant - 1);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const QString digits = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = value == 0 ? 0 : e.mid(ePos + 1).toInt();

    // value * 10^decimals rounded half away from zero, as a digit text.
    const int keep = exponent + decimals + 1;
    QString whole;
    QChar next = QLatin1Char('0');
    if (keep <= 0) {
        // The first digit lies just right of the last decimal and can still round up: 0.006 with
        // "0.00" gives "0.01". For a negative keep the value is too small, and next stays 0.
        if (keep == 0) next = digits[0];
    } else if (keep >= Significant) {
        whole = digits + QString(keep - Significant, QLatin1Char('0'));
    } else {
        whole = digits.left(keep);
        next = digits[keep];
    }
    if (next >= QLatin1Char('5')) whole = Increment(whole);
    // Guarantees a digit before the decimals, so the split below cannot run short: "1" with two
    // decimals becomes "001".
    if (whole.size() < decimals + 1) whole = QString(decimals + 1 - whole.size(), QLatin1Char('0')) + whole;

    QString integerPart = whole.left(whole.size() - decimals);
    const QString fraction = whole.right(decimals);
    while (!integerPart.isEmpty() && integerPart[0] == QLatin1Char('0')) integerPart.remove(0, 1);
    if (integerPart.size() < integerPlaces)
        integerPart = QString(integerPlaces - integerPart.size(), QLatin1Char('0')) + integerPart;

    // Tested on the rounded digits, so -0.004 with "0.00" gives "0.00".
    bool zero = true;
    for (const QChar ch : whole) zero = zero && ch == QLatin1Char('0');
    QString text = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    text += integerPart;
    if (dot >= 0) text += QLatin1Char('.') + fraction;
    return text;
}

} // namespace qv
