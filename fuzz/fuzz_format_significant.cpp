// FormatSignificant over any double (not-a-number, infinities and subnormals included), any
// digits 1..15 and any maximal length from digits + 4 on.
#include "FuzzSupport.h"
#include "NumberText.h"
#include <cmath>
#include <cstring>
#include <string>

using namespace qv;
using namespace qv::fuzz;

namespace {

const QChar Divide(0x00F7);

// Significant digits of the mantissa (the part before an "E").
int ShownDigits(const QString& r) {
    int shown = 0;
    bool started = false;
    for (QChar c : r) {
        if (c == u'E') break;
        if (c.isDigit() && (started || c != u'0')) {
            started = true;
            ++shown;
        }
    }
    return shown;
}

std::string Describe(double x, int digits, int maxLength, const QString& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.17g digits %d maxLength %d -> ", x, digits, maxLength);
    return buf + Show(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int digits = in.ConsumeIntegralInRange<int>(1, 15);
    // Lengths far beyond any caller's are as valid as the usual ones.
    const int extra =
        in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(0, 32767 - 19) : in.ConsumeIntegralInRange<int>(0, 12);
    const int maxLength = digits + 4 + extra;
    double x = 0;
    const auto raw = in.ConsumeBytes<unsigned char>(sizeof x);
    if (!raw.empty()) std::memcpy(&x, raw.data(), raw.size());

    const QString r = FormatSignificant(x, digits, maxLength);
    const std::string what = Describe(x, digits, maxLength, r);

    // The fixed texts outside the two-digit exponent range, whatever the length.
    if (std::isnan(x)) {
        QV_FUZZ_CHECK(r == "NaN", what);
        return 0;
    }
    if (x == 0) {
        QV_FUZZ_CHECK(r == "0", what);
        return 0;
    }
    if (x > 1E99 || x < -1E99) {
        QV_FUZZ_CHECK(r == (x > 0 ? "> 1E+99" : "< -1E+99"), what);
        return 0;
    }
    if (std::fabs(x) < 1E-99) {
        QV_FUZZ_CHECK(r == QString("0 ") + Divide + " " + (x < 0 ? "-" : " ") + "1E-99", what);
        return 0;
    }

    QV_FUZZ_CHECK(!r.isEmpty() && r[0] == (x < 0 ? u'-' : u' '), what);
    const int shown = ShownDigits(r);
    QV_FUZZ_CHECK(shown >= 1 && shown <= digits + 1, what); // + 1: a carry keeps its extra digit
    // Longer than allowed only where even one digit does not fit: then the one-digit exponent
    // form stands as it is, and it needs at most 8 characters.
    if (r.size() > maxLength) {
        const QString mantissa = r.left(r.indexOf(u'E'));
        QV_FUZZ_CHECK(r.contains(u'E') && r.size() <= 8 && (shown == 1 || mantissa.endsWith(".0")), what);
    }

    // The text reads back as the value, to the digits it shows.
    const double back = LeadingNumberValue(r);
    QV_FUZZ_CHECK(std::fabs(back - x) <= std::fabs(x) * std::pow(10.0, 1 - shown), what);
    // And the parser takes it as typed (a value shown can be entered again).
    const ParseResult parsed = ParseNumberQuiet(r);
    QV_FUZZ_CHECK(parsed && !parsed->isEmpty() && LeadingNumberValue(*parsed) == back, what);
    return 0;
}
