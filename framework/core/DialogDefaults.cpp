#include "DialogDefaults.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

constexpr int MostDigits = 15;

// v rounded to `digits` significant digits and written out without an exponent: the number
// parser takes exponents of two digits only, so that is the one form a value beyond 1E99 or
// below 1E-99 can be typed in.
QString WrittenOut(double v, int digits) {
    const QString e = QString::number(std::fabs(v), 'e', digits - 1); // "1.250e+300"
    const qsizetype at = e.indexOf('e');
    const QString mantissa = e.left(at).remove('.');
    const int exponent = e.mid(at + 1).toInt();
    QString text;
    if (exponent < 0)
        text = "0." + QString(-exponent - 1, u'0') + mantissa;
    else if (exponent + 1 >= mantissa.size())
        text = mantissa + QString(exponent + 1 - mantissa.size(), u'0');
    else
        text = mantissa.left(exponent + 1) + "." + mantissa.mid(exponent + 1);
    return (v < 0 ? "-" : " ") + text;
}

// places: the room FormatSignificant has, digits + 5 as for a data value; a negative number in
// exponent form needs one more to keep its digits (-1.2345E-60).
QString Shown(double v, int digits, int places) {
    const double a = std::fabs(v);
    // FormatSignificant's fixed texts ("> 1E+99", "0 ÷  1E-99") cannot be taken back.
    if (a != 0 && std::isfinite(a) && (a > 1E99 || a < 1E-99)) return WrittenOut(v, digits);
    return FormatSignificant(v, digits, places);
}

RangeEndTexts Format(double start, double end, std::optional<std::pair<double, double>> keep, int digits) {
    const RangeEndTexts plain{Shown(start, digits, digits + 5), Shown(end, digits, digits + 5)};
    const double width = end - start;
    if (!std::isfinite(start) || !std::isfinite(end) || !(width > 0) || !std::isfinite(width)) return plain;
    const double room = width / 100;
    // What must stay inside, cut to the range (a user's scale narrower than the data keeps what
    // it shows).
    double from = std::numeric_limits<double>::infinity(), to = -from;
    if (keep && keep->first <= keep->second) {
        from = std::clamp(keep->first, start, end);
        to = std::clamp(keep->second, start, end);
    }
    // Each end with the fewest digits that keep it within the room and on its side of what is
    // kept; two ends within a hundredth of the width of their values are told apart.
    const auto shownEnd = [&](double v, bool low) {
        for (int d = std::clamp(digits, 1, MostDigits); d <= MostDigits; ++d) {
            const QString t = Shown(v, d, d == digits ? d + 5 : d + 6);
            const std::optional<double> shown = ShownValue(t);
            if (shown && std::fabs(*shown - v) <= room && (low ? *shown <= from : *shown >= to)) return t;
        }
        // Fifteen digits may still round it inwards by a part in 1E15: as near as texts come.
        return Shown(v, MostDigits, MostDigits + 6);
    };
    return {shownEnd(start, true), shownEnd(end, false)};
}

} // namespace

std::optional<double> ShownValue(const QString& text) {
    const ParseResult r = ParseNumberQuiet(text);
    if (!r || r->isEmpty()) return std::nullopt;
    return LeadingNumberValue(*r);
}

RangeEndTexts FormatRangeEnds(double start, double end, double keepFrom, double keepTo, int digits) {
    return Format(start, end, std::pair{keepFrom, keepTo}, digits);
}

RangeEndTexts FormatRangeEnds(double start, double end, int digits) {
    return Format(start, end, std::pair{start, end}, digits);
}

RangeEndTexts FormatApart(double low, double high, int digits) { return Format(low, high, std::nullopt, digits); }

QString FormatTickInterval(double tick, double low, double high, int digits) {
    const QString plain = Shown(tick, digits, digits + 5);
    if (!std::isfinite(tick) || !std::isfinite(low) || !std::isfinite(high) || !(low > 0) || !(low <= high))
        return plain;
    const auto within = [&](double target) -> std::optional<QString> {
        for (int d = std::clamp(digits, 1, MostDigits); d <= MostDigits; ++d) {
            const QString t = Shown(target, d, d == digits ? d + 5 : d + 6);
            const std::optional<double> shown = ShownValue(t);
            if (shown && *shown >= low && *shown <= high) return t;
        }
        return std::nullopt;
    };
    if (tick >= low && tick <= high)
        if (const std::optional<QString> t = within(tick)) return *t;
    // A hair inside the bounds, so that fifteen digits cannot round it out of them again.
    const double hair = (high - low) * 1E-9;
    const double nearest = std::clamp(tick, low + hair, high - hair);
    if (const std::optional<QString> t = within(nearest)) return *t;
    return Shown(nearest, MostDigits, MostDigits + 6);
}

} // namespace qv
