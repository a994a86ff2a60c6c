/*
 * Computes the curves of a scan: calculated and critical t while one of the six input values
 * varies and the other five stay fixed. ScanParameter resets the state, runs ScanTestCore once at
 * the input values and hands over to the scan of a count, a standard deviation or a mean, which
 * sets the axis ends and fills the series. The first two run ScanTestCore again at each point and
 * copy its slots into the series. The slots are working storage, so they hold the last point
 * computed.
 */
#include "duomean/Scan.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include <algorithm>
#include <cmath>

namespace qv::duomean {

namespace {

// Points are stored by their index from 1 or 2 upwards; the entries before that stay 0 and are not
// scan points.
void SizeSeries(ScanState& scan, size_t size) {
    scan.ScanX.assign(size, 0);
    for (auto& series : scan.ScanY) series.assign(size, 0);
}

// Stores the slots at index i and returns the largest of the six values.
double StoreSlots(ScanState& scan, size_t i) {
    double largest = 0;
    for (size_t k = 0; k < SlotCount; ++k) {
        // Series 0 to 2 hold the critical t of the three slots, series 3 to 5 the calculated t.
        scan.ScanY[k][i] = scan.SlotTCrit[k];
        scan.ScanY[k + 3][i] = scan.SlotT[k];
        largest = std::max({largest, scan.SlotTCrit[k], scan.SlotT[k]});
    }
    return largest;
}

void ScanCount(const DuomeanInput& input, ScanState& scan, bool first, double d) {
    scan.Scale.XStart = 2;
    // Reaches at least one past both counts: N1 = 12 and N2 = 30 give 31. The index is the count
    // itself, hence end + 1 entries.
    const int end = std::max({20, input.N1 + 1, input.N2 + 1});
    scan.Scale.XEnd = end;
    SizeSeries(scan, static_cast<size_t>(end) + 1);
    double yEnd = 0;
    for (int i = 2; i <= end; ++i) {
        (first ? scan.ScanN1 : scan.ScanN2) = i;
        // The F-test is repeated for each count, so the variants behind the slots can change along
        // the curve.
        ScanTestCore(scan, d);
        scan.ScanX[static_cast<size_t>(i)] = i;
        yEnd = std::max(yEnd, StoreSlots(scan, static_cast<size_t>(i)));
    }
    scan.Scale.YEnd = 1.05 * yEnd;
}

void ScanSd(const DuomeanInput& input, ScanState& scan, bool first, double d) {
    scan.Scale.XStart = 0;
    // The other set's variance per value; b is the variance of the scanned set at which the
    // calculated t of slot 1 meets its critical t.
    // Taken in units of a power of two near the largest of d and the standard deviations, so
    // that no square overflows.
    const double unit = PowerOfTwoScale(std::max({std::fabs(d), input.S1, input.S2}));
    const double u = d / unit, other = (first ? input.S2 : input.S1) / unit;
    const double otherVn = other * other / (first ? input.N2 : input.N1);
    const int n = first ? input.N1 : input.N2;
    // Solves d^2 / (x^2 / n + otherVn) = tcrit^2 for x^2. With unit 1, d = 2, critical t 2, n = 10
    // and otherVn = 0.5 this is 10 * (1 - 0.5) = 5, so the axis runs to 1.5 * 2.236 = 3.35 if
    // neither standard deviation needs more.
    const double b = n * (u * u / (scan.SlotTCrit[0] * scan.SlotTCrit[0]) - otherVn);
    // A negative b means the other set's spread alone keeps t below its critical value. There is
    // no crossing to show, and the standard deviations set the end.
    double end = b >= 0 ? 1.5 * std::sqrt(b) * unit : 0;
    end = std::max({end, 1.05 * input.S1, 1.05 * input.S2});
    scan.Scale.XEnd = end;
    SizeSeries(scan, static_cast<size_t>(scan.PointCount) + 1);
    double yEnd = 0;
    // Starts at 1 because x = 0 would be a set without spread, leaving the F-test a zero variance
    // to divide by.
    for (int i = 1; i <= scan.PointCount; ++i) {
        const double x = end / scan.PointCount * i;
        scan.ScanX[static_cast<size_t>(i)] = x;
        (first ? scan.ScanS1 : scan.ScanS2) = x;
        ScanTestCore(scan, d);
        yEnd = std::max(yEnd, StoreSlots(scan, static_cast<size_t>(i)));
    }
    scan.Scale.YEnd = 1.05 * yEnd;
}

// The scanned mean runs around the other one, far enough to show where t meets its critical
// value, and always a little beyond the scanned mean's own value.
void ScanMean(const DuomeanInput& input, ScanState& scan, bool first) {
    const double own = first ? input.Mean1 : input.Mean2;
    const double other = first ? input.Mean2 : input.Mean1;
    const double w = 1.5 * scan.SlotSd[0] * scan.SlotTCrit[0];
    double start = other - w, end = other + w;
    // With own = 10, other = 14 and w = 1 the start moves from 13 to 10 - 4 / 40 = 9.9. Equal
    // means need no widening, as the range is centred on them.
    if (own < other && start > own - (other - own) / 40) start = own - (other - own) / 40;
    if (own > other && end < own + (own - other) / 40) end = own + (own - other) / 40;
    scan.Scale.XStart = start;
    scan.Scale.XEnd = end;
    SizeSeries(scan, 4);
    scan.ScanX[1] = start;
    scan.ScanX[2] = other;
    scan.ScanX[3] = end;
    double yEnd = 0;
    for (size_t k = 0; k < SlotCount; ++k) {
        // The critical t is constant along this scan and is stored at index 1 only.
        scan.ScanY[k][1] = scan.SlotTCrit[k];
        for (size_t i = 1; i <= 3; ++i) {
            const double t = std::abs(scan.ScanX[i] - other) / scan.SlotSd[k];
            scan.ScanY[k + 3][i] = t;
            yEnd = std::max(yEnd, t);
        }
    }
    // Taken from the calculated t alone: at the ends, slot 1 reaches at least 1.5 times its
    // critical t, so that level lies inside the graph.
    scan.Scale.YEnd = yEnd;
}

} // namespace

// Reads the counts and standard deviations from the scan state, so the caller must set them first.
// The sign of d does not matter.
void ScanTestCore(ScanState& scan, double d) {
    const FTestValues f = FTest(scan.ScanN1, scan.ScanN2, scan.ScanS1, scan.ScanS2);
    const std::vector<int> variants = ApplicableVariants(f, scan.ScanN1, scan.ScanN2);
    for (size_t j = 0; j < SlotCount; ++j) {
        // Variant 4 fills all three slots.
        const int k = variants[std::min(j, variants.size() - 1)];
        const VariantBasis basis = VariantVdDf(k, scan.ScanN1, scan.ScanN2, scan.ScanS1, scan.ScanS2);
        scan.SlotDf[j] = basis.Df;
        scan.SlotVd[j] = basis.Vd;
        // Written so that NaN is caught as well. The slot then keeps its earlier Sd, T and
        // critical t, while Df and Vd are already the new ones.
        if (!(basis.Sd > 0)) continue;
        scan.SlotSd[j] = basis.Sd;
        scan.SlotT[j] = std::abs(d) / scan.SlotSd[j];
        scan.SlotTCrit[j] = StudentT95(basis.Df);
    }
}

bool ScanParameter(const DuomeanInput& input, const QString& viewMode, ScanState& scan) {
    const bool count = viewMode == ScanN1 || viewMode == ScanN2;
    const bool sd = viewMode == ScanStdv1 || viewMode == ScanStdv2;
    const bool mean = viewMode == ScanMean1 || viewMode == ScanMean2;
    // An unknown view mode returns before the reset, so the previous scan stays as it was.
    if (!count && !sd && !mean) return false;
    scan = ScanState{};
    scan.ScanN1 = input.N1;
    scan.ScanN2 = input.N2;
    scan.ScanS1 = input.S1;
    scan.ScanS2 = input.S2;
    scan.PointCount = SdScanPoints;
    const double d = input.Mean2 - input.Mean1;
    // This run has to come first: ScanSd takes the critical t from it, ScanMean also the standard
    // deviations of the slots.
    ScanTestCore(scan, d);
    if (count) ScanCount(input, scan, viewMode == ScanN1, d);
    if (sd) ScanSd(input, scan, viewMode == ScanStdv1, d);
    if (mean) ScanMean(input, scan, viewMode == ScanMean1);

    GraphScale& g = scan.Scale;
    g.XRange = g.XEnd - g.XStart;
    g.XTick = TickInterval(g.XRange);
    // Counts are whole numbers, so a tick of 2.5 becomes 3.
    if (count && g.XTick != std::floor(g.XTick)) g.XTick = std::ceil(g.XTick);
    g.YStart = 0;
    g.YRange = g.YEnd;
    g.YTick = TickInterval(g.YRange);
    return true;
}

} // namespace qv::duomean
