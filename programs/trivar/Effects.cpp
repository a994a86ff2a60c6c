#include "trivar/Effects.h"
#include "NumberText.h" // PlainNumberText
#include "Statistics.h" // MeanOfValues
#include <cmath>

namespace qv::trivar {

namespace {

// The factors of each effect (0 A, 1 B, 2 C), in the standard order.
const std::array<std::vector<int>, RunCount>& EffectFactors() {
    static const std::array<std::vector<int>, RunCount> f{{{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}}};
    return f;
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
    for (int k = 1; k < RunCount; ++k) {
        const std::vector<int>& factors = EffectFactors()[k];
        double sum = 0;
        for (int j = 0; j < RunCount; ++j) {
            int sign = 1;
            for (int f : factors) sign *= RunCodes()[j][f] ? 1 : -1;
            sum += sign * results[j];
        }
        m.Effect[k] = sum / 4;
        // E/rA, 2E/(rA rB), 4E/(rA rB rC): the coded coefficient E/2 per unit of each half range.
        double ranges = 1;
        for (int f : factors) ranges *= design.Range[f];
        m.Specific[k] = m.Effect[k] * (1 << (factors.size() - 1)) / ranges;
        m.Coefficient[k] = std::fabs(m.Effect[k] / 2) > threshold ? m.Specific[k] : 0;
    }
    m.Constant = MeanOfResults(results);
    double squares = 0;
    for (int j = 0; j < RunCount; ++j) {
        m.Residual[j] = results[j] - ModelValue(m, design.Runs[j]);
        squares += m.Residual[j] * m.Residual[j];
    }
    m.ResidualVariance = squares / 7;
    return m;
}

double ModelValue(const ReducedModel& model, const Deviation& d) {
    double r = model.Constant;
    for (int k = 1; k < RunCount; ++k)
        if (model.Coefficient[k] != 0) r += model.Coefficient[k] * TermProduct(d, k);
    return r;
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
