#include "AccurateSums.h"
#include <algorithm>

namespace qv {

bool RangeIsNegligible(double range, double largestMagnitude) { return !(range > NegligibleSpread * largestMagnitude); }

double PowerOfTwoScale(double largestMagnitude) {
    if (!(largestMagnitude > 0) || !std::isfinite(largestMagnitude)) return 1;
    int e = 0;
    std::frexp(largestMagnitude, &e); // largestMagnitude = f 2^e with 0.5 <= f < 1
    // 2^e itself overflows for the largest doubles; their values divided by 2^(e-1) stay below 2.
    return e >= 1024 ? std::ldexp(1.0, 1023) : std::ldexp(1.0, e);
}

namespace {

double LargestMagnitude(std::span<const double> v) {
    double m = 0;
    for (const double x : v) m = std::max(m, std::fabs(x));
    // A NaN compares false everywhere: keep it, so the spread comes out not finite.
    for (const double x : v)
        if (std::isnan(x)) return x;
    return m;
}

// The spread of values / scale about centre / scale; everything returned in scaled units but
// Centre. The deviations from the centre are summed first: their mean is the mean's offset from
// the centre, and the squares are then summed about centre + offset, with the deviations' own
// sum taken out (it is 0 but for rounding).
Spread ScaledSpread(std::span<const double> values, double scale, double centre, bool centreGiven) {
    Spread s;
    s.Count = static_cast<int>(values.size());
    const size_t n = values.size();
    if (n == 0) return s;
    const double uc0 = centre / scale;
    double uc = uc0;
    if (!centreGiven) {
        CompensatedSum total;
        for (const double v : values) total.Add(v / scale);
        uc = total.Value() / static_cast<double>(n);
        // All-equal values: their mean is each of them, exactly.
        if (std::all_of(values.begin(), values.end(), [&](double v) { return v == values[0]; })) uc = values[0] / scale;
    }
    // Each deviation with its rounding error (Knuth's two-sum), so their sum is the mean's
    // offset from the centre to the last bit.
    CompensatedSum dev;
    for (const double v : values) {
        const double u = v / scale, d = u - uc, z = d - u;
        dev.Add(d);
        dev.Add((u - (d - z)) + (-uc - z));
    }
    const double off = dev.Value() / static_cast<double>(n);
    CompensatedSum squares, rest;
    for (const double v : values) {
        const double e = (v / scale - uc) - off;
        squares.Add(e * e);
        rest.Add(e);
    }
    const double r = rest.Value();
    s.Centre = centreGiven ? centre : uc * scale;
    s.MeanOffset = off * scale;
    if (!centreGiven) {
        // The centre was a rounded mean: fold the offset into the mean itself.
        s.Mean = (uc + off) * scale;
    } else {
        s.Mean = centre + s.MeanOffset;
    }
    s.Scale = scale;
    const double q = squares.Value() - r * r / static_cast<double>(n);
    s.ScaledSquares = q < 0 ? 0 : q; // a NaN stays one
    return s;
}

} // namespace

double Spread::Variance() const {
    if (Count < 2) return 0;
    return Scale * (Scale * (ScaledSquares / (Count - 1)));
}

double Spread::StdDevOver(double divisor) const {
    if (!(divisor > 0) || ScaledSquares == 0) return 0;
    return Scale * std::sqrt(ScaledSquares / divisor);
}

double Spread::StdDev() const { return Count < 2 ? 0 : StdDevOver(Count - 1); }

bool Spread::NoSpread() const {
    if (Count < 1) return true;
    const double rms = Scale * std::sqrt(ScaledSquares / Count);
    return RangeIsNegligible(rms, LargestMagnitude);
}

Spread AccurateSpread(std::span<const double> values) {
    const double largest = LargestMagnitude(values);
    Spread s = ScaledSpread(values, PowerOfTwoScale(largest), 0, false);
    s.LargestMagnitude = largest;
    return s;
}

Spread AccurateSpread(std::span<const double> values, double centre) {
    const double largest = std::max(LargestMagnitude(values), std::fabs(centre));
    Spread s = ScaledSpread(values, PowerOfTwoScale(largest), centre, true);
    s.LargestMagnitude = LargestMagnitude(values);
    return s;
}

double AccurateMean(std::span<const double> values) { return values.empty() ? 0 : AccurateSpread(values).Mean; }

double PairSpread::Correlation() const {
    if (!(ScaledSxx > 0) || !(ScaledSyy > 0)) return 0;
    const double r = ScaledSxy / (std::sqrt(ScaledSxx) * std::sqrt(ScaledSyy));
    if (std::isnan(r)) return r;
    return std::clamp(r, -1.0, 1.0);
}

PairSpread AccuratePairSpread(std::span<const double> x, std::span<const double> y) {
    const size_t n = std::min(x.size(), y.size());
    x = x.first(n);
    y = y.first(n);
    if (n == 0) return PairSpread{};
    return AccuratePairSpread(x, y, AccurateSpread(x), AccurateSpread(y));
}

PairSpread AccuratePairSpread(std::span<const double> x, std::span<const double> y, const Spread& sx,
                              const Spread& sy) {
    const size_t n = std::min(x.size(), y.size());
    PairSpread p;
    p.Count = static_cast<int>(n);
    if (n == 0) return p;
    p.XMean = sx.Mean;
    p.YMean = sy.Mean;
    p.XScale = sx.Scale;
    p.YScale = sy.Scale;
    p.ScaledSxx = sx.ScaledSquares;
    p.ScaledSyy = sy.ScaledSquares;
    // The products about the same centres the squares were taken about.
    const double ux = sx.Centre / sx.Scale, offx = sx.MeanOffset / sx.Scale;
    const double uy = sy.Centre / sy.Scale, offy = sy.MeanOffset / sy.Scale;
    CompensatedSum products, ex, ey;
    for (size_t i = 0; i < n; ++i) {
        const double dx = (x[i] / sx.Scale - ux) - offx;
        const double dy = (y[i] / sy.Scale - uy) - offy;
        products.Add(dx * dy);
        ex.Add(dx);
        ey.Add(dy);
    }
    p.ScaledSxy = products.Value() - ex.Value() * ey.Value() / static_cast<double>(n);
    return p;
}

void RunningSpread::Add(double v) {
    if (n_ == 0) centre_ = v;
    ++n_;
    const double d = v - centre_;
    d_.Add(d);
    dd_.Add(d * d);
}

double RunningSpread::Mean() const { return n_ == 0 ? 0 : centre_ + d_.Value() / n_; }

double RunningSpread::StdDev() const {
    if (n_ < 2) return 0;
    const double sd = d_.Value();
    const double ss = std::max(0.0, dd_.Value() - sd * sd / n_);
    return ss == 0 ? 0 : std::sqrt(ss / (n_ - 1));
}

} // namespace qv
