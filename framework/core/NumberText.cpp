#include "NumberText.h"
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <cstring>

namespace qv {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The refusal warning; the reader's continue question relies on its last line. An entry too
// long for a message box (a file's field of millions of characters) is quoted by its start.
QString RefusalText(const QString& text) {
    constexpr qsizetype Shown = 80;
    const QString quoted = text.size() > Shown ? text.left(Shown - 3) + "..." : text;
    return "Entry '" + quoted + "' is not a readable number." + "\n" + " Change entry !" + "\n" +
           "(During reading data from file, entry is omitted)";
}

} // namespace

namespace {

// Whether the canonical number text p[0..n) ([-]digits[.digits][E sign digits]) overflows a
// real. Its magnitude follows from its count of digits before the point and its exponent; only
// a text next to the largest real is parsed, from its first thousand characters (enough to
// decide it), so that a field of millions of digits costs no copy of it.
bool Overflows(const char* p, qsizetype n) {
    qsizetype i = 0;
    if (i < n && p[i] == '-') ++i;
    while (i < n && p[i] == '0') ++i;
    qsizetype integer = 0;
    while (i + integer < n && IsDigit(char16_t(p[i + integer]))) ++integer;
    if (integer == 0) return false; // below 1
    // The exponent: "E", its sign and at most two digits at the end of the text.
    int exponent = 0;
    for (qsizetype k = n - 1; k >= 0 && k >= n - 4; --k)
        if (p[k] == 'E') {
            for (qsizetype d = k + 2; d < n; ++d) exponent = exponent * 10 + (p[d] - '0');
            if (k + 1 < n && p[k + 1] == '-') exponent = -exponent;
            break;
        }
    const qsizetype magnitude = integer + exponent; // the value lies in [10^(m-1), 10^m)
    if (magnitude <= 308) return false;
    if (magnitude >= 310) return true;
    // Next to 1.797E+308: the leading digits decide.
    // The integer part has at most 309 + 99 digits: a thousand after the leading zeros hold it.
    QVarLengthArray<char, 1100> head;
    if (p[0] == '-') head.append('-');
    const char* e = static_cast<const char*>(std::memchr(p, 'E', size_t(n)));
    const qsizetype body = (e ? e - p : n) - i;
    head.append(p + i, std::min<qsizetype>(body, 1000));
    if (e) head.append(e, n - (e - p));
    return !std::isfinite(LeadingNumberValue(QString::fromLatin1(head.constData(), head.size())));
}

// The scan over UTF-16 or Latin-1 characters; the canonical text (always ASCII) is left in
// buf from start to its end.
template <typename Char>
NumberScan ScanChars(const Char* s, qsizetype n, QVarLengthArray<char, 64>& buf, qsizetype& start) {
    if (n == 0 || (n == 1 && s[0] == ' ')) return NumberScan::Missing;

    // The text is read from the right; the result grows to the left in buf.
    buf.resize(n + 2);
    const qsizetype end = buf.size();
    qsizetype pos = end;
    enum { NoMark, Point, Comma } mark = NoMark;
    enum { ExpNo, ExpHalf, ExpYes } expo = ExpNo;
    qsizetype signPos = -1;  // where a sign accepted by the scan stands in buf
    int digits = 0;          // digits accepted so far
    int exponentDigits = -1; // digits right of the "E", once it is seen

    for (qsizetype i = n - 1; i >= 1; --i) {
        const char16_t c = static_cast<std::make_unsigned_t<Char>>(s[i]);
        if (IsDigit(c)) {
            buf[--pos] = char(c);
            ++digits;
        } else if (c == '.') {
            if (mark == NoMark) {
                buf[--pos] = '.';
                mark = Point;
            } else if (mark == Point) {
                return NumberScan::Refused;
            } // after a decimal comma a point separates thousands
        } else if (c == ',') {
            if (mark == NoMark) {
                buf[--pos] = '.';
                mark = Comma;
            } else if (mark == Comma) {
                return NumberScan::Refused;
            }
        } else if (c == u'\'') {
            if (mark == NoMark) return NumberScan::Refused;
        } else if (c == ' ') {
            // dropped
        } else if (c == '+' || c == '-') {
            if (mark != NoMark || expo != ExpNo) return NumberScan::Refused;
            buf[--pos] = char(c);
            signPos = pos;
            expo = ExpHalf;
        } else if (c == 'e' || c == 'E') {
            // Only a sign and at most two digits may stand right of the "E". Counting what was
            // accepted rather than the characters lets a trailing blank pass.
            const bool signFirst = pos < end && (buf[pos] == '+' || buf[pos] == '-');
            if (!signFirst || expo != ExpHalf || end - pos > 3) return NumberScan::Refused;
            buf[--pos] = 'E';
            expo = ExpYes;
            exponentDigits = digits;
        } else {
            return NumberScan::Refused;
        }
    }

    const char16_t first = static_cast<std::make_unsigned_t<Char>>(s[0]);
    if (IsDigit(first)) {
        buf[--pos] = char(first);
        ++digits;
    } else if (first == '.' || first == ',') {
        if (mark != NoMark) return NumberScan::Refused;
        buf[--pos] = '.';
        buf[--pos] = '0';
    } else if (first == '-') {
        buf[--pos] = '-';
    } else if (first == ' ' || first == '+') {
        // dropped
    } else {
        return NumberScan::Refused;
    }

    if (expo == ExpHalf) {
        // A sign that no "E" precedes is only the number's own sign when nothing stands left
        // of it ("1-2" would otherwise read as 1 without a word).
        if (pos != signPos) return NumberScan::Refused;
        if (buf[pos] == '+') ++pos;
    }
    if (pos == end) return NumberScan::Blank; // blanks (and a lone "+") only
    // Blanks or a "+" before the decimal mark ("  .5", "+.5") were dropped: the "0." a leading
    // mark gets is due here as well, or the text would read back as another one.
    if (buf[pos] == '.') buf[--pos] = '0';
    // "-", "." or "1E+" spell no number; reading them as 0 or 1 would be a wrong value.
    const int mantissaDigits = expo == ExpYes ? digits - exponentDigits : digits;
    if (mantissaDigits == 0 || exponentDigits == 0) return NumberScan::Refused;

    // A text whose value overflows a real is no number, as a three-digit exponent is none. With
    // at most two exponent digits only a text of more than 200 characters can reach 1E+308.
    if (end - pos > 200 && Overflows(buf.constData() + pos, end - pos)) return NumberScan::Refused;
    start = pos;
    return NumberScan::Number;
}

} // namespace

NumberScan ScanNumber(QStringView text, QString& canonical) {
    QVarLengthArray<char, 64> buf;
    qsizetype start = 0;
    const NumberScan r = ScanChars(text.utf16(), text.size(), buf, start);
    if (r == NumberScan::Number) canonical = QString::fromLatin1(buf.constData() + start, buf.size() - start);
    return r;
}

NumberScan ScanNumberLatin1(std::string_view text, QVarLengthArray<char, 64>& buf, qsizetype& start) {
    return ScanChars(text.data(), qsizetype(text.size()), buf, start);
}

ParseResult ParseNumberQuiet(const QString& text) {
    QString canonical;
    switch (ScanNumber(text, canonical)) {
    case NumberScan::Missing: return std::nullopt;
    case NumberScan::Number: return canonical;
    case NumberScan::Blank:
    case NumberScan::Refused: break;
    }
    return QString();
}

void ReportUnreadableEntry(const QString& text, SharedState& state) {
    state.MsgBox(RefusalText(text), Exclamation);
    state.InputStatus = "InputError";
}

ParseResult ParseNumber(const QString& text, SharedState& state) {
    QString canonical;
    switch (ScanNumber(text, canonical)) {
    case NumberScan::Missing: return std::nullopt;
    case NumberScan::Number: return canonical;
    case NumberScan::Blank: return QString();
    case NumberScan::Refused: break;
    }
    state.MsgBox(RefusalText(text), Exclamation);
    state.InputStatus = "InputError";
    return QString();
}

double LeadingNumberValue(QStringView text) {
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    qsizetype i = 0;
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;

    // Copied as plain ASCII for from_chars, which knows no "+" and no locale.
    QVarLengthArray<char, 64> a;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    int intDigits = 0, fracDigits = 0;
    int leadingZeros = 0; // zeros before the first significant digit
    bool significant = false;
    for (; i < n && IsDigit(s[i]); ++i) {
        a.append(char(s[i]));
        ++intDigits;
        if (s[i] != u'0')
            significant = true;
        else if (!significant)
            ++leadingZeros;
    }
    const int intSignificant = intDigits - leadingZeros;
    int fracZeros = 0;
    if (i < n && s[i] == u'.') {
        qsizetype j = i + 1;
        QVarLengthArray<char, 64> frac;
        for (; j < n && IsDigit(s[j]); ++j) {
            frac.append(char(s[j]));
            if (s[j] != u'0')
                significant = true;
            else if (!significant)
                ++fracZeros;
        }
        fracDigits = int(frac.size());
        if (fracDigits > 0) {
            if (intDigits == 0) a.append('0');
            a.append('.');
            a.append(frac.constData(), frac.size());
        }
        i = j;
    }
    if (intDigits + fracDigits == 0) return 0;
    if (!significant) return negative ? -0.0 : 0.0;

    long long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) expNegative = s[j++] == u'-';
        if (j < n && IsDigit(s[j])) {
            a.append('e');
            if (expNegative) a.append('-');
            for (; j < n && IsDigit(s[j]); ++j) {
                a.append(char(s[j]));
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - u'0');
            }
            if (expNegative) exponent = -exponent;
        }
    }

    double v = 0;
    const auto r = std::from_chars(a.constData(), a.constData() + a.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the decimal order of the first digit.
        const long long order = intSignificant > 0 ? intSignificant - 1 + exponent : -(fracZeros + 1) + exponent;
        v = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

QString PlainNumberText(double value) {
    if (value == 0) return "0"; // also -0
    return QString::number(value, 'g', 15).toUpper();
}

double Log10(double x) {
    // ln x / ln 10 on purpose: the formatter's carry rule depends on how this rounds (1000).
    static const double ln10 = std::log(10.0);
    return std::log(x) / ln10;
}

QString FormatSignificant(double x, int digits, int maxLength) {
    // Not-a-number has no place in the ranges below and is shown as "NaN"; infinities fall
    // under "> 1E+99" and "< -1E+99".
    if (std::isnan(x)) return "NaN";
    if (x == 0) return "0";
    if (x > 1E99) return "> 1E+99";
    if (x < -1E99) return "< -1E+99";
    if (std::fabs(x) < 1E-99) return QString("0 ") + QChar(0x00F7) + " " + (x < 0 ? "-" : " ") + "1E-99";

    static constexpr int MaxDigits = 15;
    static const auto pow10 = [] {
        std::array<std::int64_t, MaxDigits + 2> p{};
        p[0] = 1;
        for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
        return p;
    }();
    const auto signedText = [](std::int64_t v) {
        return (v < 0 ? QString("-") : QString(" ")) + QString::number(v < 0 ? -v : v);
    };

    const int s = x < 0 ? -1 : 1;
    const double a = std::fabs(x);
    int d = std::clamp(digits, 1, MaxDigits);
    bool exponentForm = false;
    QString text;

    // Every repeat lowers d, so the loop ends after at most MaxDigits passes; the bound is a
    // second guard. When even one digit does not fit, the last text is returned as it is.
    for (int pass = 0; pass <= MaxDigits + 1; ++pass) {
        const double q = std::pow(10.0, d - 1);
        const int e0 = static_cast<int>(std::floor(Log10(a)));
        int e = e0;
        const double P = std::pow(10.0, e);
        const std::int64_t m = static_cast<std::int64_t>(std::floor(a / P * q + 0.5));
        if (m == pow10[d]) ++e; // the rounding carried into a new digit, which stays
        const QString ms = signedText(s * m);
        const QString es = signedText(e);

        bool toExponent = false;
        if (e0 == d - 1) {
            text = ms;
        } else if (!exponentForm && e0 < d - 1) {
            if (e < 0)
                text = ms.left(1) + "0." + QString(-e - 1, u'0') + ms.mid(1);
            else
                text = ms.left(e + 2) + "." + ms.mid(e + 2);
        } else {
            toExponent = true;
        }

        if (!toExponent) {
            if (text.size() <= maxLength) return text;
            const double lv = LeadingNumberValue(text);
            if (lv >= 0.1 && lv <= 1) {
                if (d <= 1) return text;
                --d;
                continue;
            }
        }

        exponentForm = true;
        text = ms.left(2) + "." + ms.mid(2) + (e >= 0 ? "E+" + es.mid(1) : "E" + es);
        if (text.size() <= maxLength) return text;
        int next = maxLength - 3 - int(es.size());
        if (m == pow10[d]) --next;
        if (next >= d) next = d - 1;
        if (next < 1) {
            if (d <= 1) return text;
            next = 1;
        }
        d = next;
    }
    return text;
}

QString FormatSignificant(const QString& numberText, int digits, int maxLength) {
    if (numberText.isEmpty()) return QString();
    return FormatSignificant(LeadingNumberValue(numberText), digits, maxLength);
}

QString FormatSignificant(const Cell& cell, int digits, int maxLength) {
    if (cell.IsMissing()) return QString();
    return FormatSignificant(NumericValue(cell), digits, maxLength);
}

double NumericValue(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Text: return cell.value;
    case Cell::Kind::Real: return cell.value;
    case Cell::Kind::Missing: break;
    }
    return 0;
}

std::optional<double> FiniteValue(const Cell& cell) {
    if (cell.IsMissing()) return std::nullopt;
    const double v = NumericValue(cell);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

QString DataValueText(const DataTable& table, double value) {
    if (table.RoundingOn) return FormatSignificant(value, table.RoundingDigits, table.RoundingDigits + 5);
    const ParseResult canonical = ParseNumberQuiet(PlainNumberText(value));
    return canonical ? *canonical : QString();
}

} // namespace qv
