#include "LineFit.h"
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__GNUC__)
// The lanes never cross a function boundary that another unit sees.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace qv {

namespace {

// Every sum is kept in four lanes, pair i going to lane i % 4, and the lanes are added at the
// end in a fixed order: the same result on every processor, without one long chain of
// dependent additions per sum, and four pairs a step where the processor has the width.
using Lane = double __attribute__((vector_size(4 * sizeof(double))));
constexpr size_t Lanes = 4;

inline Lane Load(const double* p) {
    Lane v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline double Total(const Lane& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

// One weight per pair, or 1 for all; a template so the unweighted loops carry no weight at all.
struct UnitWeights {
    double operator[](size_t) const { return 1; }
    Lane Block(size_t) const { return Lane{1, 1, 1, 1}; }
};

struct GivenWeights {
    std::span<const double> w;
    double operator[](size_t i) const { return w[i]; }
    Lane Block(size_t i) const { return Load(&w[i]); }
};

// The rounding error of the products p = b * x: b * x = p + error exactly. The factors are
// split into halves whose products are exact, or, with a fused multiply-add in the processor,
// the error is that one instruction.
template <bool Fused> inline Lane ProductError(double b, const Lane& x, const Lane& p) {
    Lane e;
    if constexpr (Fused) {
        for (size_t l = 0; l < Lanes; ++l) e[l] = __builtin_fma(b, x[l], -p[l]);
    } else {
        constexpr double Splitter = 134217729; // 2^27 + 1
        const double cb = Splitter * b;
        const double bh = cb - (cb - b), bl = b - bh;
        const Lane cx = Splitter * x;
        const Lane xh = cx - (cx - x), xl = x - xh;
        e = ((bh * xh - p) + bh * xl + bl * xh) + bl * xl;
    }
    return e;
}

// Calls step with four pairs' lanes at a time, then with the pairs left over, each on its own
// lane (a Lane holding that one pair, zero elsewhere, is added to the sums).
template <typename Weights, typename Step>
inline void ForEachBlock(std::span<const double> x, std::span<const double> y, const Weights& w, Step step) {
    const size_t n = x.size();
    size_t i = 0;
    for (; i + Lanes <= n; i += Lanes) step(w.Block(i), Load(&x[i]), Load(&y[i]), Lane{1, 1, 1, 1});
    for (; i < n; ++i) {
        Lane wv{}, xv{}, yv{}, on{};
        wv[i % Lanes] = w[i];
        xv[i % Lanes] = x[i];
        yv[i % Lanes] = y[i];
        on[i % Lanes] = 1;
        step(wv, xv, yv, on);
    }
}

template <bool Fused, typename Weights> __attribute__((always_inline)) inline LineFitOutcome
Fit(std::span<const double> x, std::span<const double> y, const Weights& w) {
    LineFitOutcome fit;
    const size_t n = x.size();
    fit.n = static_cast<int>(n);
    if (n < 3) return fit;

    // Sums about a provisional centre, with the sums of the deviations themselves: those correct
    // the centre to the mean and the sums to centred ones in the same pass. The centre is the
    // mean of pairs spread over the data, so it lies within the data's range, and all-equal x
    // give an Sxx of exactly 0.
    constexpr size_t Probes = 16;
    double kx = 0, ky = 0;
    for (size_t k = 0; k < Probes; ++k) {
        const size_t i = k * (n - 1) / (Probes - 1);
        kx += x[i];
        ky += y[i];
    }
    kx /= Probes;
    ky /= Probes;
    if (!std::isfinite(kx) || !std::isfinite(ky)) kx = x[0], ky = y[0];
    Lane lw{}, cxl{}, cyl{}, sxx{}, syy{}, sxy{};
    ForEachBlock(x, y, w, [&](const Lane& wv, const Lane& xv, const Lane& yv, const Lane& on) {
        const Lane dx = (xv - kx) * on, dy = (yv - ky) * on;
        lw += wv;
        cxl += wv * dx;
        cyl += wv * dy;
        sxx += wv * dx * dx;
        syy += wv * dy * dy;
        sxy += wv * dx * dy;
    });
    const double W = Total(lw);
    const double cx = Total(cxl), cy = Total(cyl);
    const double Sxx = std::max(0.0, Total(sxx) - cx * cx / W);
    const double Syy = std::max(0.0, Total(syy) - cy * cy / W);
    const double Sxy = Total(sxy) - cx * cy / W;
    const double xm = kx + cx / W, ym = ky + cy / W;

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
    Lane srl{}, sdrl{}, ssl{};
    ForEachBlock(x, y, w, [&](const Lane& wv, const Lane& xv, const Lane& yv, const Lane& on) {
        const Lane p = b * xv;
        const Lane pe = ProductError<Fused>(b, xv, p);
        const Lane s = yv - p;
        const Lane v = s - yv;
        const Lane se = (yv - (s - v)) - (p + v);
        const Lane r = ((s - a) + (se - pe)) * on;
        srl += wv * r;
        sdrl += wv * (xv - xm) * r;
        ssl += wv * r * r;
    });
    const double sr = Total(srl), sdr = Total(sdrl);
    const double c = sr / W, db = sdr / Sxx;
    b += db;
    a += c - db * xm;
    // The residuals about the mended line: their projection on 1 and x taken out.
    const double ss = std::max(0.0, Total(ssl) - c * sr - db * sdr);
    fit.b = b;
    fit.a = a;
    fit.s2 = ss / static_cast<double>(n - 2);
    fit.r2 = Syy > 0 ? Sxy * Sxy / Sxx / Syy : 0;
    fit.Degenerate = !std::isfinite(fit.b) || !std::isfinite(fit.a) || !std::isfinite(fit.s2);
    return fit;
}

#ifdef FP_FAST_FMA
constexpr bool FusedByDefault = true;
#else
constexpr bool FusedByDefault = false;
#endif

template <typename Weights>
LineFitOutcome FitPlain(std::span<const double> x, std::span<const double> y, const Weights& w) {
    return Fit<FusedByDefault>(x, y, w);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same fit built for processors with four-wide lanes and a fused multiply-add.
template <typename Weights> __attribute__((target("avx2,fma"))) LineFitOutcome
FitWide(std::span<const double> x, std::span<const double> y, const Weights& w) {
    return Fit<true>(x, y, w);
}

template <typename Weights>
LineFitOutcome FitLine(std::span<const double> x, std::span<const double> y, const Weights& w) {
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return wide ? FitWide(x, y, w) : FitPlain(x, y, w);
}
#else
template <typename Weights>
LineFitOutcome FitLine(std::span<const double> x, std::span<const double> y, const Weights& w) {
    return FitPlain(x, y, w);
}
#endif

} // namespace

LineFitOutcome FitWeightedLine(std::span<const double> x, std::span<const double> y, std::span<const double> w) {
    if (y.size() != x.size() || (!w.empty() && w.size() != x.size())) {
        LineFitOutcome mismatch;
        mismatch.n = static_cast<int>(std::min(x.size(), y.size()));
        return mismatch;
    }
    return w.empty() ? FitLine(x, y, UnitWeights{}) : FitLine(x, y, GivenWeights{w});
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
