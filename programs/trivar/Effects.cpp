#include "trivar/Effects.h"
#include "AccurateSums.h"
#include "NumberText.h" // PlainNumberText
#include "Statistics.h" // MeanOfValues
#include <algorithm>
#include <cmath>

namespace qv::trivar {

namespace {

// The factors of each effect (0 A, 1 B, 2 C), in the standard order.
const std::array<std::vector<int>, RunCount>& EffectFactors() {
    static const std::array<std::vector<int>, RunCount> f{{{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}}};
    return f;
}

// The sign of run j in effect k: the product of the signs of the effect's factors at that run.
int Sign(int run, int effect) {
    int sign = 1;
    for (int f : EffectFactors()[effect]) sign *= RunCodes()[run][f] ? 1 : -1;
    return sign;
}

double Component(const Deviation& d, int factor) { return factor == 0 ? d.A : factor == 1 ? d.B : d.C; }

// The product of the term's deviations; 1 for "none".
double TermProduct(const Deviation& d, int effect) {
    double p = 1;
    for (int f : EffectFactors()[effect]) p *= Component(d, f);
    return p;
}

} // namespace

const std::array<QString, RunCount>& EffectLabels() {
    static const std::array<QString, RunCount> l{"none", "A", "B", "C", "AB", "AC", "BC", "ABC"};
    return l;
}

const std::array<QString, RunCount>& RunLabels() {
    static const std::array<QString, RunCount> l{"(1)", "a", "b", "c", "ab", "ac", "bc", "abc"};
    return l;
}

const std::array<std::array<int, FactorCount>, RunCount>& RunCodes() {
    static const std::array<std::array<int, FactorCount>, RunCount> c{
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
    return c;
}

DesignGeometry PrepareDesign(const FactorValues& low, const FactorValues& high) {
    DesignGeometry g;
    g.Low = low;
    g.High = high;
    for (int k = 0; k < FactorCount; ++k) {
        g.Centre[k] = (low[k] + high[k]) / 2;
        g.Range[k] = high[k] - low[k];
        g.Half[k] = g.Range[k] / 2;
    }
    for (int j = 0; j < RunCount; ++j) {
        const auto& code = RunCodes()[j];
        const auto dev = [&](int k) { return code[k] ? g.Half[k] : -g.Half[k]; };
        g.Runs[j] = Deviation{dev(0), dev(1), dev(2)};
    }
    return g;
}

double SignificanceThreshold(double s) { return 4.604 * s * std::sqrt(0.125); }

double MeanOfResults(const RunValues& results) { return MeanOfValues(results, RunCount); }

ReducedModel ComputeEffects(const DesignGeometry& design, const RunValues& results, double threshold) {
    ReducedModel m;
    std::array<bool, RunCount> kept{};
    for (int k = 1; k < RunCount; ++k) {
        const std::vector<int>& factors = EffectFactors()[k];
        // The signed sum of eight results that may agree in most of their digits: each result
        // is divided by 4 first (exact) and the sum compensated, so the effect keeps the digits
        // in which the results differ.
        CompensatedSum sum;
        for (int j = 0; j < RunCount; ++j) sum.Add(Sign(j, k) * (results[j] / 4));
        m.Effect[k] = sum.Value();
        // E/rA, 2E/(rA rB), 4E/(rA rB rC): the coded coefficient E/2 per unit of each half
        // range, divided range by range so that no product of ranges over- or underflows.
        double specific = m.Effect[k] * (1 << (factors.size() - 1));
        for (int f : factors) specific /= design.Range[f];
        m.Specific[k] = specific;
        kept[k] = std::fabs(m.Effect[k] / 2) > threshold;
        m.Coefficient[k] = kept[k] ? m.Specific[k] : 0;
    }
    m.Constant = MeanOfResults(results);
    // The eight effects reproduce the eight results exactly, so a result less its model value is
    // the sum of the terms left out, each of them taken from the results again: (1/8) times the
    // signed results of every dropped effect. A model that keeps every term that is not 0 has
    // residuals of exactly 0, and the others are free of the cancellation of y - model.
    for (int j = 0; j < RunCount; ++j) {
        CompensatedSum residual;
        for (int k = 1; k < RunCount; ++k) {
            if (kept[k] || m.Effect[k] == 0) continue;
            for (int i = 0; i < RunCount; ++i) residual.Add(Sign(j, k) * Sign(i, k) * (results[i] / 8));
        }
        m.Residual[j] = residual.Value();
    }
    // The squares about 0 (the residuals' mean is 0 but for rounding), scaled so that none
    // overflows: the spread about the mean plus the mean's own share.
    const Spread r = AccurateSpread(m.Residual, 0.0);
    const double offset = r.MeanOffset / r.Scale;
    const double squares = r.ScaledSquares + r.Count * offset * offset;
    m.ResidualVariance = r.Scale * r.Scale * squares / 7;
    m.ResidualStdDev = r.Scale * std::sqrt(squares / 7);
    return m;
}

bool ReducedModel::Finite() const {
    const auto finite = [](const RunValues& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    return finite(Effect) && finite(Specific) && finite(Coefficient) && finite(Residual) && std::isfinite(Constant) &&
           std::isfinite(ResidualStdDev);
}

double ModelValue(const ReducedModel& model, const Deviation& d) {
    CompensatedSum r;
    r.Add(model.Constant);
    for (int k = 1; k < RunCount; ++k)
        if (model.Coefficient[k] != 0) r.Add(model.Coefficient[k] * TermProduct(d, k));
    return r.Value();
}

double ModelValue(const ReducedModel& model, const DesignGeometry& design, int run) {
    return ModelValue(model, design.Runs[run - 1]);
}

QString ModelTermText(const RunValues& coefficient, int effect) {
    const double c = coefficient[effect];
    if (c == 0 || effect < 1) return {};
    QString sign;
    if (c < 0)
        sign = "- ";
    else if (effect != 1)
        sign = "+ ";
    return sign + PlainNumberText(std::fabs(c)) + QChar(0x2022) + EffectLabels()[effect] + " ";
}

QString ModelLineText(const RunValues& coefficient) {
    QString line = " R = ";
    for (int k = 1; k < RunCount; ++k) line += ModelTermText(coefficient, k);
    return line;
}

QStringList WrapModelTerms(const RunValues& coefficient, double startX, double wrapX,
                           const std::function<double(const QString&)>& width, double edgeX) {
    QStringList lines{QString()};
    double x = startX;
    for (int k = 1; k < RunCount; ++k) {
        const QString term = ModelTermText(coefficient, k);
        if (term.isEmpty()) continue;
        const bool pastEdge = x + width(term) > edgeX;
        if ((x > wrapX || pastEdge) && !lines.back().isEmpty()) { // the previous term (A .. BC) passed the edge
            lines.append(QString());
            x = startX;
        }
        lines.back() += term;
        x += width(term);
    }
    return lines;
}

} // namespace qv::trivar
