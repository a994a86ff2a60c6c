#pragma once
// The effects of the two-level three-factor design and its reduced model: from the two levels of
// A, B, C and the eight results to the observed and specific effects, the coefficients kept in
// the model, the model's value at any point and the residuals. Plain functions, no window.
//
// Runs and effects share one order, the standard order (1), a, b, c, ab, ac, bc, abc: run j
// ("a" = only A high) sits at index j - 1, and so does effect j (effect 2 = the main effect of
// A, effect 5 = the AB interaction; effect 1 is "none" and always 0).
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace qv::trivar {

inline constexpr int FactorCount = 3;
inline constexpr int RunCount = 8;

using FactorValues = std::array<double, FactorCount>; // A, B, C
using RunValues = std::array<double, RunCount>;       // one value per run or per effect

// "none", "A", "B", "C", "AB", "AC", "BC", "ABC"
const std::array<QString, RunCount>& EffectLabels();
// "(1)", "a", "b", "c", "ab", "ac", "bc", "abc"
const std::array<QString, RunCount>& RunLabels();
// The 0/1 codes of A, B and C in run j (index j - 1): 1 = the factor at its high level.
const std::array<std::array<int, FactorCount>, RunCount>& RunCodes();

// A point as deviations of A, B and C from the centres of their levels.
struct Deviation {
    double A = 0, B = 0, C = 0;
};

// The design region: what PrepareDesign derives from the levels.
struct DesignGeometry {
    FactorValues Low{}, High{};
    FactorValues Centre{}, Range{}, Half{};
    std::array<Deviation, RunCount> Runs{}; // run j's deviations (+-half) at index j - 1
    // The absolute level of factor k (0 A, 1 B, 2 C) at a deviation.
    double Level(int k, double deviation) const { return Centre[k] + deviation; }
};

DesignGeometry PrepareDesign(const FactorValues& low, const FactorValues& high);

// The typical standard deviation's threshold: 4.604 s sqrt(0.125). 0 without s.
double SignificanceThreshold(double s);

struct ReducedModel {
    RunValues Effect{};          // E: signed sums of the results / 4
    RunValues Specific{};        // S: the effect per unit of its factors
    RunValues Coefficient{};     // S when kept, else 0
    double Constant = 0;         // mean of the eight results
    RunValues Residual{};        // result - model value at each run
    double ResidualVariance = 0; // sum of the squared residuals / 7
    double ResidualStdDev = 0;   // its square root, formed without the squares' overflow

    // Every value the windows show is a number: results or ranges at the ends of a double's
    // range can make an effect, a specific effect or a residual overflow.
    bool Finite() const;
};

// A term stays in the model when its coded coefficient |E/2|, the coefficient of the model in
// -1/+1 units, exceeds the threshold strictly. Comparing the specific effect S instead would
// make the decision depend on the factors' units; S stays the coefficient in real units.
ReducedModel ComputeEffects(const DesignGeometry& design, const RunValues& results, double threshold);

double MeanOfResults(const RunValues& results);

// The reduced model at a point (the free point of the search and the interpolation).
double ModelValue(const ReducedModel& model, const Deviation& d);
// The reduced model at run j = 1 .. 8.
double ModelValue(const ReducedModel& model, const DesignGeometry& design, int run);

// The text of the kept term at index effect (1 A .. 7 ABC): "0.41325•A ", "+ 2.3325•B ",
// "- 0.5•BC "; "" when the coefficient is 0. A positive A term has no "+ " (it is the first term whenever it is kept).
QString ModelTermText(const RunValues& coefficient, int effect);
// The model line without wrapping: " R = " and every kept term.
QString ModelLineText(const RunValues& coefficient);
// The terms laid out in lines for the graph window: the first line follows " R = ", every line
// starts at startX. After each term up to BC, a line whose end has passed wrapX ends. width
// measures a text in the units of startX and wrapX. A model without terms gives one empty line.
// A term that would run past edgeX (the window's first graph) starts a line of its own, so that a
// long coefficient is not hidden under the graph.
QStringList WrapModelTerms(const RunValues& coefficient, double startX, double wrapX,
                           const std::function<double(const QString&)>& width,
                           double edgeX = std::numeric_limits<double>::infinity());

} // namespace qv::trivar
