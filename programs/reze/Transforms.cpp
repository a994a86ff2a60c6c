/*
 * Computes new table columns from existing ones and rounds the results to what a cell shows.
 * TransformColumn drives the work: for ND it first takes mean and standard deviation through
 * NormalizeRefusal, then sends each non-empty source cell through ColumnTransform and
 * ComputedCellOf before storing it. A value without a result becomes an empty cell, so rows stay
 * aligned between source and result. The Mode strings of the spec table are the keys of the if
 * chain in ColumnTransform, and the two must be kept in step. Noise advances the caller's random
 * generator, so its results depend on what was drawn before.
 */
#include "reze/Transforms.h"
#include "AccurateSums.h"
#include "NumberText.h"
#include "Statistics.h"
#include "reze/TableEdit.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace qv::reze {

const std::vector<TransformSpec>& TransformSpecs() {
    // A Mode string that matches no branch of ColumnTransform would still be found here, but its
    // result column would come out empty.
    static const std::vector<TransformSpec> specs = {
        {"Log", "mnuLogItem", "v = log(u)", "Calculate Logarithm to Base 10 of Selected Column", "to calc. log10(u)",
         nullptr},
        {"Exp10", "mnuExp10Item", "v = 10^u", "Calculate Exponent to Base 10 of Selected Column", "to calc. 10^u",
         nullptr},
        {"Ln", "mnuLnItem", "v = ln(u)", "Calculate Natural Logarithm of Selected Column", "to calc. ln(u)", nullptr},
        {"ExpE", "mnuExpEItem", "v = exp(u)", "Calculate Natural Exponent of Selected Column", "to calc. exp(u)",
         nullptr},
        {"Square", "mnuSquareItem", "v = u^2", "Calculate Square of Selected Column", "to calc. u\u00B2", nullptr},
        {"Root", "mnuRootItem", "v = sqr(u)", "Calculate Square Root of Selected Column", "to calc. sqr(u)", nullptr},
        {"Rezip", "mnuRezipItem", "v = 1/u", "Calculate Reciprocal of Selected Column", "to calc. 1/u", nullptr},
        {"Add Const", "mnuAddConstItem", "v = a + u", "Add constant value to Selected Column", "to add constant value ",
         "Enter constant A; v = u + A"},
        {"Multiply", "mnuFactorItem", "v = a * u", "Multiply Selected Column with Constant Value",
         "to multiply with constant value ", "Enter factor M; v = u * M"},
        {"Clip", "mnuClipItem", "v = Clip Digits", "Clip Values of Selected Column, Emulate Digital Instrument",
         "to clip figures to ", "Enter the least significant digit:  ..(-2)(-1)(0).(1)(2).."},
        {"Noise", "mnuNoiseItem", "v = u + Noise", "Add Gaussian Noise to Values of Selected Column", "to add ",
         "Enter % noise to be added;  v = u + ND(0,%CV)"},
        {"ND", "mnuNDItem", "v = Normalize",
         "Normalize Array to Column's Mean and Standard Deviation of Selected Column",
         "to calculate values normalized to column's mean and standard deviation", nullptr},
    };
    return specs;
}

// The pointer leads into the static list, so it stays valid and must not be deleted. An unknown
// mode gives nullptr, which GridClick uses to tell transforms from other modes.
const TransformSpec* FindTransform(const QString& mode) {
    for (const TransformSpec& s : TransformSpecs())
        if (mode == QLatin1String(s.Mode)) return &s;
    return nullptr;
}

int ClipDigit(double typed) {
    // An infinity goes to the limit of its sign, and NaN to 300, because NaN < 0 is false. Without
    // this branch lround would be handed NaN.
    if (!std::isfinite(typed)) return typed < 0 ? -300 : 300;
    // Clamping comes before rounding so that the result fits an int: 2.6 gives 3, and 5000 gives
    // 300.
    return static_cast<int>(std::lround(std::clamp(typed, -300.0, 300.0)));
}

namespace {
// 10^k as the nearest double (pow need not be exact).
double PowerOfTen(long long k) {
    // The power is parsed from text, k = -1 from "1e-1", because from_chars returns the nearest
    // double.
    const std::string text = "1e" + std::to_string(k);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
} // namespace

double ClipToDigit(double u, int digit) {
    if (u == 0 || !std::isfinite(u)) return u;
    char buf[64];
    // Without a precision argument to_chars writes the shortest digits that read back as the same
    // double, so 2.3 is handled as 23 and not as its long binary expansion.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(u), std::chars_format::scientific);
    const char* e = std::find(buf, r.ptr, 'e');
    std::string digits;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digits.push_back(*c);
    int exponent = 0;
    // from_chars accepts no leading plus sign, so the one to_chars writes in "e+03" is skipped.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponent);
    // Digits at the places 10^exponent down to 10^-digit are kept.
    const long long keep = static_cast<long long>(exponent) + digit + 1;
    // Nothing would be cut, so u is returned as it is and no rounding can creep in.
    if (keep >= static_cast<long long>(digits.size())) return u;
    // The whole number lies below the kept place. Cutting downwards gives 0 for a positive value
    // and one full step for a negative one: at digit 1, 0.03 gives 0 and -0.03 gives -0.1.
    if (keep <= 0) return u > 0 ? 0.0 : -PowerOfTen(-static_cast<long long>(digit));
    // At most 16 digits get here, since the shortest form has no more than 17 and keep is smaller,
    // so 64 bits suffice.
    std::uint64_t kept = 0;
    for (long long k = 0; k < keep; ++k) kept = kept * 10 + std::uint64_t(digits[size_t(k)] - '0');
    // Cut towards minus infinity: a negative value whose dropped digits were not all 0 goes
    // one step down (the shortest form has no trailing zeros, so they were not).
    if (u < 0) ++kept;
    // Example: 1234 at digit -2 has exponent 3, so keep is 2, kept is 12 and the text "12e2" reads
    // as 1200. A carry needs no special care: -9.99 at digit 1 makes kept 100 and the result -10.
    const std::string text = std::to_string(kept) + "e" + std::to_string(exponent - keep + 1);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return u < 0 ? -v : v;
}

std::optional<double> ColumnTransform(const QString& mode, double u, double c1, double c2, std::mt19937_64& rng,
                                      double meanRest) {
    double v;
    if (mode == "Log") {
        // Written as a negated comparison so that NaN is refused too, as in the other domain
        // checks of this form.
        if (!(u > 0)) return std::nullopt;
        v = std::log10(u);
    } else if (mode == "Exp10") {
        // Refuses large exponents before the power can overflow; the limit of 709 for exp does the
        // same.
        if (!(u < 308)) return std::nullopt;
        v = std::pow(10.0, u);
    } else if (mode == "Ln") {
        if (!(u > 0)) return std::nullopt;
        v = std::log(u);
    } else if (mode == "ExpE") {
        if (!(u < 709)) return std::nullopt;
        v = std::exp(u);
    } else if (mode == "Square") {
        v = u * u;
    } else if (mode == "Root") {
        if (!(u >= 0)) return std::nullopt;
        v = std::sqrt(u);
    } else if (mode == "Rezip") {
        if (u == 0) return std::nullopt;
        v = 1 / u;
    } else if (mode == "Add Const") {
        v = c1 + u;
    } else if (mode == "Multiply") {
        v = u * c1;
    } else if (mode == "Clip") {
        // c1 holds 10^digit, so the logarithm recovers the digit (100 gives 2) and lround removes
        // its rounding error.
        v = ClipToDigit(u, static_cast<int>(std::lround(std::log10(c1))));
    } else if (mode == "Noise") {
        const double z = NormalQuantile(UniformOpen01(rng));
        // The noise is relative to u: with c1 = 5 percent and z = 1.2 the factor is 1.06, so 200
        // becomes 212, while 0 stays 0.
        v = (1 + z * c1 / 100) * u;
    } else if (mode == "ND") {
        if (c2 == 0) return std::nullopt;
        v = ((u - c1) - meanRest) / c2;
    } else {
        return std::nullopt;
    }
    // Catches overflow in the branches without a limit of their own, such as the square of 1E200.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

ComputedCell ComputedCellOf(double v) {
    ComputedCell c;
    c.Text = GeneralNumberText(v);
    c.Value = v;
    if (c.Text.size() <= 12) return c;
    const double a = std::fabs(v);
    if (a >= 1E-99 && a <= 1E99) {
        c.Text = FormatSignificant(v, 6, 12);
        // The value is read back from the shortened text so that later calculations use what the
        // user sees: 1/3 is stored as 0.333333.
        c.Value = LeadingNumberValue(c.Text);
        return c;
    }
    // Beyond the formatter's range ("> 1E+99" says no number): 6 digits with the exponent the
    // value needs; the file writes such reals as plain digits, so they read back.
    char buf[64];
    // Precision 5 means five digits after the point, six in all: 1.23456789E-150 becomes
    // 1.23457E-150.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 5);
    std::from_chars(buf, r.ptr, c.Value);
    c.Text = QString::fromLatin1(buf, r.ptr - buf);
    c.Text.replace(u'e', u'E');
    return c;
}

// Empty cells are skipped, so a position in the result is not a row number.
std::vector<double> ColumnValues(const DataTable& table, int column) {
    std::vector<double> values;
    for (int i = 1; i <= table.RowCount; ++i)
        if (const Cell& c = table.At(column, i); !c.IsMissing()) values.push_back(NumericValue(c));
    return values;
}

QString NormalizeRefusal(const DataTable& table, int column, double& mean, double& spread, double* meanRest) {
    const std::vector<double> values = ColumnValues(table, column);
    if (values.empty()) return "Column " + QString::number(column) + " holds no values to normalize.";
    const Spread s = AccurateSpread(values);
    const double sd = s.StdDev();
    // The negated comparison also refuses a NaN deviation. mean, spread and meanRest are left
    // untouched on a refusal.
    if (s.NoSpread() || !(sd > 0) || !std::isfinite(sd) || !std::isfinite(s.Mean))
        return "The values of column " + QString::number(column) +
               " do not vary (standard deviation 0): they cannot be normalized.";
    mean = s.Mean;
    spread = sd;
    // Centre + MeanOffset is the mean to twice a double's digits; Centre - Mean is exact.
    if (meanRest) *meanRest = (s.Centre - s.Mean) + s.MeanOffset;
    return QString();
}

bool TransformColumn(DataTable& table, const QString& mode, int source, int result, double& c1, double& c2,
                     std::mt19937_64& rng, QString* why) {
    double meanRest = 0;
    // Runs before any cell is written, so a refusal leaves the table as it was. On success it
    // overwrites the caller's c1 and c2 with mean and standard deviation.
    if (mode == "ND") {
        const QString refusal = NormalizeRefusal(table, source, c1, c2, &meanRest);
        if (!refusal.isEmpty()) {
            if (why) *why = refusal;
            return false;
        }
    }
    for (int i = 1; i <= table.RowCount; ++i) {
        const Cell& u = table.At(source, i);
        Cell out;
        if (!u.IsMissing())
            if (const auto v = ColumnTransform(mode, NumericValue(u), c1, c2, rng, meanRest))
                out = Cell::FromReal(ComputedCellOf(*v).Value);
        // The new cell is complete before it is assigned, so source and result may even be the
        // same column.
        table.At(result, i) = out;
    }
    table.Modified = true;
    return true;
}

} // namespace qv::reze
