#pragma once
// The input scan: one of the six inputs varied over a range while the other five keep their
// values, with the calculated and critical t of the variants that apply at each point. The scan
// works on copies; the results of the last run are not changed.
#include "SharedState.h"
#include "duomean/MeanTests.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::duomean {

// The ViewMode of each scan.
inline const QString ScanMean1 = QStringLiteral("Mean1"), ScanMean2 = QStringLiteral("Mean2"),
                     ScanStdv1 = QStringLiteral("Stdv1"), ScanStdv2 = QStringLiteral("Stdv2"),
                     ScanN1 = QStringLiteral("N1"), ScanN2 = QStringLiteral("N2");

inline constexpr int SlotCount = 3;
inline constexpr int ScanSeriesCount = 6;
// The points of a standard-deviation scan.
inline constexpr int SdScanPoints = 500;

struct ScanState {
    // Working copies of the counts and standard deviations; the N scans run the count up to the
    // larger of 20 and N + 1, so beyond 16 bits for the largest tables.
    int ScanN1 = 0, ScanN2 = 0;
    double ScanS1 = 0, ScanS2 = 0;
    int PointCount = SdScanPoints;
    // Abscissa of point i at index i (index 0 unused).
    std::vector<double> ScanX;
    // Series 1..3 the critical t of slots 1..3, series 4..6 their calculated t, series s at
    // ScanY[s - 1]; indexed by point (standard deviations, means) or by N itself (N scans), and
    // sized by the scan's end.
    std::array<std::vector<double>, ScanSeriesCount> ScanY;
    // Slot j at index j - 1.
    std::array<int, SlotCount> SlotDf{};
    std::array<double, SlotCount> SlotVd{}, SlotSd{}, SlotT{}, SlotTCrit{};
    GraphScale Scale;
};

// The slot values for the working copies and d = Mean2 - Mean1: variants 5, 6, 7 when the
// F-test finds the variances different, else variant 4 in all three slots for equal counts, else
// variants 1, 2, 3. Slots whose variance of the difference is not above 0 keep their t values.
void ScanTestCore(ScanState& scan, double d);

// Computes the scan of the parameter viewMode names ("Mean1" ... "N2") and its graph scale.
// false (nothing computed) for any other view mode.
bool ScanParameter(const DuomeanInput& input, const QString& viewMode, ScanState& scan);

} // namespace qv::duomean
