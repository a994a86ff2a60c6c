#pragma once
// The smoothing filters: none, box car, moving average and Savitzky-Golay convolution with
// weights from Gram polynomials, over the prepared series (points sorted by abscissa). A point
// the filter gives no value is an empty optional, never a zero. No window is touched here.
#include "SharedState.h"
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace qv::zudero {

// The FilterType texts; "" until a type has been chosen.
inline const QString FilterNone = QStringLiteral("none");
inline const QString FilterBoxCar = QStringLiteral("box car");
inline const QString FilterMovingAverage = QStringLiteral("moving average");
inline const QString FilterSavitzkyGolay = QStringLiteral("Savitzky-Golay");

// What the user chose; kept across files and new choices of vectors.
struct FilterSettings {
    QString FilterType;
    int FilterWidth = 1;     // 1 for "none"; 2 HalfWidth + 1 for Savitzky-Golay
    int HalfWidth = 0;       // m of the Savitzky-Golay window, 2 .. 5
    int PolynomialOrder = 0; // 2 quadratic, 3 cubic; 0 until chosen
    bool operator==(const FilterSettings&) const = default;
};

// The largest Savitzky-Golay window the width question admits (11 points).
inline constexpr int MaxHalfWidth = 5;

// a (a - 1) ... (a - b + 1), the product of the b whole numbers up to a; 1 for b = 0.
double GeneralizedFactorial(int a, int b);

// The Gram polynomials P(0) .. P(order) of a window of 2 halfWidth + 1 points at offset x
// (P(-1) = 0 and P(0) = 1 start the recurrence).
std::vector<double> GramPolynomials(double x, int halfWidth, int order);

// The least-squares weights of one window: row r is the output position r of the window,
// column j the weight of its j-th point (both 1 .. 2m + 1); the centre row is m + 1.
struct SavitzkyGolayWeights {
    int HalfWidth = 0;
    int Order = 0;
    std::vector<double> Values; // row-major, (2m + 1)^2 entries
    int Size() const { return 2 * HalfWidth + 1; }
    double At(int row, int column) const { return Values[static_cast<size_t>((row - 1) * Size() + (column - 1))]; }
};
// halfWidth 1 .. MaxHalfWidth, order 0 .. 2 halfWidth; an empty table otherwise.
SavitzkyGolayWeights SavitzkyGolayWeightTable(int halfWidth, int order);

// The result of one smoothing run.
struct SmoothedSeries {
    std::vector<std::optional<double>> SmoothedY; // one per point; empty = no value
    // The box-car step trace: BlockMeans[k - 1] is block k's mean, BlockEdges[0] the first
    // abscissa and BlockEdges[k] the abscissa of block k's last point. Empty for other filters.
    int BlockCount = 0;
    std::vector<double> BlockMeans;
    std::vector<double> BlockEdges;
    SavitzkyGolayWeights Weights; // Savitzky-Golay only
    FilterSettings Applied;       // the filter these values were made with
};

// Whether the settings can be applied to a series of pointCount points: a chosen type, a width
// whose windows lie within the points (a width kept from a longer series may not), for
// Savitzky-Golay a half width of 2 .. 5 and an order of 2 or 3.
bool FilterFitsSeries(const FilterSettings& filter, int pointCount);

// Smooths y (x its ascending abscissas, as many). nullopt, reading nothing, when the settings
// do not fit the series (FilterFitsSeries): the caller asks for the width again.
std::optional<SmoothedSeries> SmoothSeries(std::span<const double> x, std::span<const double> y,
                                           const FilterSettings& filter);

// The program's records of the series and its smoothing.
struct ZuderoState {
    std::vector<double> PointX, PointY; // the prepared series, PointCount entries each
    std::vector<int> PointRow;          // the table row (1-based) each point was taken from
    double TieShift = 0;                // what separates equal abscissas
    FilterSettings Filter;
    QString SelectMode; // what the filter dialog shows: "Type" or "Order"; "" until first opened
    SmoothedSeries Smoothing;
    int PointCount() const { return static_cast<int>(PointX.size()); }
    // The present series has been smoothed: what the windows show of a filter is Smoothing's
    // (its Applied settings), never a choice that was not applied to these points.
    bool Smoothed() const {
        return !Smoothing.Applied.FilterType.isEmpty() && !PointX.empty() &&
               Smoothing.SmoothedY.size() == PointX.size();
    }
};

// Whether every smoothed value and its residual y - Y is a finite real. Data near the largest
// double are smoothed without overflow, but a Savitzky-Golay value (whose weights are partly
// negative) or a residual can still lie beyond it.
bool SmoothingWithinRange(std::span<const double> y, const SmoothedSeries& s);

// The box shown when the smoothing leaves the reals.
QString SmoothingOutOfRangeMessage();

enum class SmoothingRun {
    Done,      // every output replaced, RoadState "Calc"
    NoFit,     // the filter does not fit the series: nothing is changed
    OutOfRange // the box above was shown; the series stays, no smoothing is kept ("Calc" goes back to "Open")
};
// Smooths the program's series with its filter.
SmoothingRun SmoothProgramSeries(SharedState& state, ZuderoState& z);
// The same, true when Done.
bool SmoothSeries(SharedState& state, ZuderoState& z);

// The width check of the width question for one typed value (already a number): CInt of it,
// then the limits of the filter type. A Savitzky-Golay width is made odd (6 -> 7).
struct FilterWidthCheck {
    bool Accepted = false;
    int FilterWidth = 0;
    int HalfWidth = 0; // Savitzky-Golay only
    QString Message;   // the refusal's text
};
FilterWidthCheck CheckFilterWidth(const QString& filterType, double value, int pointCount);

enum class WidthChoice {
    Unchanged, // cancelled, an empty answer, no filter type chosen yet, or no series to smooth
    Smoothed,  // the series was smoothed with the new width: show the graph
    AskOrder,  // a Savitzky-Golay width was taken: the order dialog comes next (SelectMode "Order")
    Refused,   // the smoothing left the reals (its box shown): show the graph without a trace
};
// Asks the width for the current filter type ("Filter Width" input boxes) until an accepted
// value, an empty answer or Cancel. An unreadable answer has been warned by the number parser;
// its status is cleared and the question asked again; a refused width shows its box and asks
// again. Nothing is stored before a width is accepted.
WidthChoice ChooseFilterWidth(SharedState& state, ZuderoState& z);

} // namespace qv::zudero
