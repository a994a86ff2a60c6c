#include "LineFit.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The rounding error of the product p = a * b: a * b = p + ProductError(a, b, p) exactly.
// Without a fused multiply-add in hardware the library's fma is slow; the factors are then
// split into halves whose products are exact.
double ProductError(double a, double b, double p) {
#ifdef FP_FAST_FMA
    return std::fma(a, b, -p);
#else
    constexpr double Splitter = 134217729; // 2^27 + 1
    const double ca = Splitter * a, cb = Splitter * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
#endif
}

// One weight per pair, or 1 for all; a template so the unweighted loops carry no weight at all.
struct UnitWeights {
    double operator[](size_t) const { return 1; }
};

template <typename Weights> LineFitOutcome Fit(std::span<const double> x, std::span<const double> y, const Weights& w) {
    LineFitOutcome fit;
    const size_t n = x.size();
    fit.n = static_cast<int>(n);
    if (n < 3) return fit;

    double W = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < n; ++i) {
        W += w[i];
        sx += w[i] * x[i];
        sy += w[i] * y[i];
    }
    double xm = sx / W, ym = sy / W;

    // Centred sums, with the sums of the deviations themselves: they are the rounding error of
    // the means, which corrects the means and the sums (all-equal x then give Sxx of rounding
    // size only, not the mean's error squared).
    double cx = 0, cy = 0, Sxx = 0, Syy = 0, Sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double dx = x[i] - xm, dy = y[i] - ym;
        cx += w[i] * dx;
        cy += w[i] * dy;
        Sxx += w[i] * dx * dx;
        Syy += w[i] * dy * dy;
        Sxy += w[i] * dx * dy;
    }
    Sxx = std::max(0.0, Sxx - cx * cx / W);
    Syy = std::max(0.0, Syy - cy * cy / W);
    Sxy -= cx * cy / W;
    xm += cx / W;
    ym += cy / W;

    fit.xm = xm;
    fit.ym = ym;
    fit.Sxx = Sxx;
    fit.Syy = Syy;
    fit.Sxy = Sxy;
    // The data's own scale: the sum of w x^2 is Sxx + W xm^2.
    const double scale = Sxx + W * xm * xm;
    if (!(W > 0) || !std::isfinite(scale) || !std::isfinite(Syy) || !std::isfinite(Sxy) ||
        !(Sxx > NegligibleSpread * NegligibleSpread * scale))
        return fit;

    double b = Sxy / Sxx;
    double a = ym - b * xm;
    // The residuals about this line, each free of the rounding of y - a - b x: b x is split
    // into its rounded product and that product's exact error, y minus it likewise, so what
    // is left is the residual to its own last digits even where y and b x agree in nearly all
    // theirs. Fitting the line to them once more mends the slope's last digit and the
    // intercept's extrapolation from xm to 0, which in plain arithmetic loses as many digits
    // as xm / a is large.
    double sr = 0, sdr = 0, ss = 0;
    for (size_t i = 0; i < n; ++i) {
        const double p = b * x[i];
        const double pe = ProductError(b, x[i], p);
        const double s = y[i] - p;
        const double v = s - y[i];
        const double se = (y[i] - (s - v)) - (p + v);
        const double r = (s - a) + (se - pe);
        sr += w[i] * r;
        sdr += w[i] * (x[i] - xm) * r;
        ss += w[i] * r * r;
    }
    const double c = sr / W, db = sdr / Sxx;
    b += db;
    a += c - db * xm;
    // The residuals about the mended line: their projection on 1 and x taken out.
    ss = std::max(0.0, ss - c * sr - db * sdr);
    fit.b = b;
    fit.a = a;
    fit.s2 = ss / static_cast<double>(n - 2);
    fit.r2 = Syy > 0 ? Sxy * Sxy / Sxx / Syy : 0;
    fit.Degenerate = !std::isfinite(fit.b) || !std::isfinite(fit.a) || !std::isfinite(fit.s2);
    return fit;
}

} // namespace

bool RangeIsNegligible(double range, double largestMagnitude) { return !(range > NegligibleSpread * largestMagnitude); }

LineFitOutcome FitWeightedLine(std::span<const double> x, std::span<const double> y, std::span<const double> w) {
    if (y.size() != x.size() || (!w.empty() && w.size() != x.size())) {
        LineFitOutcome mismatch;
        mismatch.n = static_cast<int>(std::min(x.size(), y.size()));
        return mismatch;
    }
    return w.empty() ? Fit(x, y, UnitWeights{}) : Fit(x, y, w);
}

RegressionState LineStatistics(const LineFitOutcome& fit, int probabilityIndex) {
    RegressionState l;
    l.n = fit.n;
    l.xm = fit.xm;
    l.ym = fit.ym;
    l.Sxx = fit.Sxx;
    l.Syy = fit.Syy;
    l.Sxy = fit.Sxy;
    l.b = fit.b;
    l.a = fit.a;
    l.s2 = fit.s2;
    l.r2 = fit.r2;
    if (fit.Degenerate) return l;
    l.Vb = l.s2 / l.Sxx;
    l.Va = l.s2 * (1.0 / l.n + l.xm * l.xm / l.Sxx);
    l.f = l.n - 2;
    l.TTable = StudentTTable(l.f);
    l.p = l.TTable.Level(probabilityIndex);
    l.t = l.TTable.T(probabilityIndex);
    l.CIb = l.t * std::sqrt(l.Vb);
    l.CIa = l.t * std::sqrt(l.Va);
    return l;
}

} // namespace qv
