#pragma once
// Homoset's own records beside the shared state: the chosen run of columns (one group each),
// the per-group statistics, the Bartlett and variance-analysis figures, the flags of the three
// tests that must run in order, and the multiple range test's order and grouping.
#include <QString>
#include <array>
#include <vector>

namespace qv::homoset {

// The chosen columns; the data window keeps 3 <= GroupCount <= 20.
struct GroupRange {
    int FirstColumn = 0;
    int LastColumn = 0;
    int GroupCount = 0;
};

struct GroupStatistics {
    double GrandMean = 0;
    int TotalCount = 0; // N
    int DfBetween = 0, DfWithin = 0, DfTotal = 0;
    double SumLogVar = 0, SumInvDf = 0, SumDf = 0;
    double BartlettM = 0; // uncorrected chi-square
    double BartlettC = 0; // correction factor
    double ChiSquare = 0; // BartlettM / BartlettC
    double ChiSquareCritical = 0;
    double SSWithin = 0, SSBetween = 0, SSTotal = 0;
    double MSWithin = 0, MSBetween = 0, MSTotal = 0;
    // sqrt(MSWithin) and sqrt(MSTotal) from the scaled sums: finite also where the squares
    // of the data's scale would not be.
    double PooledStdDev = 0, TotalStdDev = 0;
    double FValue = 0, FCritical = 0;
};

// Groups of the range test; group g (1-based) at index g - 1. Sorted positions, which may overlap.
struct MeanGroups {
    std::vector<int> GroupStart, GroupEnd;
    int Count() const { return static_cast<int>(GroupStart.size()); }
};

inline constexpr int CriticalQRows = 26;
inline constexpr int CriticalQColumns = 15;
// Critical reduced q values times 100; row (degrees of freedom) and column (span) 1-based at
// [row - 1][column - 1].
using CriticalQValues = std::array<std::array<short, CriticalQColumns>, CriticalQRows>;

struct HomosetState {
    GroupRange Range;
    // Indexed by the file's column number (entries 0..LastColumn; the chosen ones are used).
    std::vector<int> Count;
    std::vector<double> Mean, StdDev;
    // Each group's mean minus the grand mean as one double, to the offset's own precision: the
    // means' distances, which their own rounding far from 0 would blur.
    std::vector<double> MeanOffset;
    GroupStatistics Statistics;
    bool BartlettDone = false, AnovaDone = false, RangeTestDone = false;
    QString BartlettConclusion, AnovaConclusion;
    // Indexed by sorted position FirstColumn..LastColumn: the column at that position and the
    // last position its pairs pass to.
    std::vector<int> SortedOrder, ReachEnd;
    MeanGroups Groups;
    CriticalQValues CriticalQTable{};
};

} // namespace qv::homoset
