#include "Distributions.h"
#include "GraphArithmetic.h"
#include "duomean/MeanTests.h"
#include "duomean/Scan.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::duomean;

namespace {

DuomeanInput Input(double mean1, double mean2, double s1, double s2, int n1, int n2) {
    DuomeanInput in;
    in.Mean1 = mean1;
    in.Mean2 = mean2;
    in.S1 = s1;
    in.S2 = s2;
    in.N1 = n1;
    in.N2 = n2;
    return in;
}

double LargestOf(const ScanState& scan, size_t first, size_t last) {
    double largest = 0;
    for (const auto& series : scan.ScanY)
        for (size_t i = first; i <= last; ++i) largest = std::max(largest, series[i]);
    return largest;
}

TEST(ScanTestCore, ChoosesTheVariantsAtEachPoint) {
    ScanState scan;
    scan.ScanN1 = 10;
    scan.ScanN2 = 10;
    scan.ScanS1 = scan.ScanS2 = 1;
    ScanTestCore(scan, 1);
    for (int j = 0; j < SlotCount; ++j) { // variant 4 in all three slots
        EXPECT_NEAR(scan.SlotVd[j], 0.2, 1e-15);
        EXPECT_EQ(scan.SlotDf[j], 18);
        EXPECT_NEAR(scan.SlotT[j], std::sqrt(5.0), 1e-12);
        EXPECT_EQ(scan.SlotTCrit[j], StudentT95(18));
    }
    scan.ScanN1 = 12; // variants 1, 2, 3 as in the tests themselves
    ScanTestCore(scan, 1);
    const DuomeanResults r = RunDuomeanTests(Input(0, 1, 1, 1, 12, 10));
    for (int j = 0; j < SlotCount; ++j) {
        EXPECT_EQ(scan.SlotVd[j], r.TestTable[static_cast<size_t>(j)].Vd);
        EXPECT_EQ(scan.SlotT[j], r.TestTable[static_cast<size_t>(j)].T);
    }
    scan.ScanS1 = 3; // F = 9: variants 5, 6, 7
    scan.ScanN1 = 10;
    ScanTestCore(scan, 1);
    EXPECT_EQ(scan.SlotDf, (std::array<int, 3>{11, 8, 10}));
}

TEST(ScanParameter, NScansRunFromTwoToTheLargerEnd) {
    const DuomeanInput in = Input(10, 11, 1, 1, 10, 10);
    ScanState scan;
    ASSERT_TRUE(ScanParameter(in, "N1", scan));
    EXPECT_EQ(scan.Scale.XStart, 2);
    EXPECT_EQ(scan.Scale.XEnd, 20);
    EXPECT_EQ(scan.ScanN1, 20); // the working copy ends at the last point
    EXPECT_EQ(scan.ScanN2, 10);
    ASSERT_EQ(scan.ScanY[0].size(), 21u);
    // At N1 = 10 the three slots are variant 4, at 9 variants 1 to 3.
    EXPECT_EQ(scan.ScanY[3][10], scan.ScanY[4][10]);
    EXPECT_EQ(scan.ScanY[3][10], std::sqrt(5.0));
    EXPECT_NE(scan.ScanY[3][9], scan.ScanY[5][9]);
    EXPECT_EQ(scan.ScanY[0][2], StudentT95(10)); // N1 = 2: 10 degrees of freedom
    EXPECT_DOUBLE_EQ(scan.Scale.YEnd, 1.05 * LargestOf(scan, 2, 20));
    EXPECT_EQ(scan.Scale.XRange, 18);
    EXPECT_EQ(scan.Scale.XTick, 2);
    EXPECT_EQ(scan.Scale.YStart, 0);
    EXPECT_EQ(scan.Scale.YRange, scan.Scale.YEnd);
    EXPECT_EQ(scan.Scale.YTick, TickInterval(scan.Scale.YEnd));

    ASSERT_TRUE(ScanParameter(Input(10, 11, 1, 1, 30, 10), "N2", scan));
    EXPECT_EQ(scan.Scale.XEnd, 31);
    EXPECT_EQ(scan.ScanN1, 30);
    EXPECT_EQ(scan.ScanN2, 31);
}

TEST(ScanParameter, NScansOfLargeCountsAreSizedByTheirEnd) {
    for (int n : {500, 32767}) {
        SCOPED_TRACE(n);
        ScanState scan;
        ASSERT_TRUE(ScanParameter(Input(10, 10.1, 1, 1, n, 40), "N2", scan));
        EXPECT_EQ(scan.Scale.XEnd, n + 1);
        for (const auto& series : scan.ScanY) ASSERT_EQ(series.size(), static_cast<size_t>(n) + 2);
        // The last point has N2 = n + 1, so 2n - 1 degrees of freedom in the pooled variants.
        EXPECT_EQ(scan.ScanN2, n + 1);
        EXPECT_EQ(scan.SlotDf[0], 2 * n - 1);
        EXPECT_GT(scan.ScanY[3][static_cast<size_t>(n) + 1], 0);
        EXPECT_TRUE(std::isfinite(scan.Scale.YEnd));
    }
}

TEST(ScanParameter, StandardDeviationScans) {
    // b >= 0: the end is 1.5 times the standard deviation at which t meets its critical value.
    const DuomeanInput in = Input(10, 12, 1, 1, 10, 10);
    ScanState scan;
    ASSERT_TRUE(ScanParameter(in, "Stdv2", scan));
    const double tcrit = StudentT95(18);
    const double b = 10 * (4 / (tcrit * tcrit) - 1.0 / 10);
    EXPECT_DOUBLE_EQ(scan.Scale.XEnd, 1.5 * std::sqrt(b));
    EXPECT_EQ(scan.Scale.XStart, 0);
    ASSERT_EQ(scan.ScanX.size(), 501u);
    EXPECT_DOUBLE_EQ(scan.ScanX[1], scan.Scale.XEnd / 500);
    EXPECT_DOUBLE_EQ(scan.ScanX[500], scan.Scale.XEnd);
    EXPECT_DOUBLE_EQ(scan.ScanS2, scan.Scale.XEnd);
    EXPECT_EQ(scan.ScanS1, 1);
    EXPECT_DOUBLE_EQ(scan.Scale.YEnd, 1.05 * LargestOf(scan, 1, 500));
    // At the point nearest to S2 = 1 the calculated t is the test's own.
    const size_t atOne = static_cast<size_t>(std::lround(500 / scan.Scale.XEnd));
    EXPECT_NEAR(scan.ScanY[3][atOne], 2 / std::sqrt(0.1 + scan.ScanX[atOne] * scan.ScanX[atOne] / 10), 1e-12);

    // b < 0 (a difference too small to reach its critical t): 1.05 times the larger S.
    ASSERT_TRUE(ScanParameter(Input(10, 10.1, 1, 2, 10, 10), "Stdv1", scan));
    EXPECT_DOUBLE_EQ(scan.Scale.XEnd, 1.05 * 2);
    EXPECT_DOUBLE_EQ(scan.ScanS1, 2.1);
    EXPECT_EQ(scan.ScanS2, 2);
}

TEST(ScanParameter, MeanScansAreVShapesAroundTheOtherMean) {
    ScanState scan;
    ASSERT_TRUE(ScanParameter(Input(10, 11, 1, 1, 10, 10), "Mean1", scan));
    const double sd = std::sqrt(0.2), tcrit = StudentT95(18);
    const double w = 1.5 * sd * tcrit;
    EXPECT_DOUBLE_EQ(scan.Scale.XStart, 11 - w);
    EXPECT_LE(scan.Scale.XStart, 10 - 1.0 / 40);
    EXPECT_DOUBLE_EQ(scan.Scale.XEnd, 11 + w);
    EXPECT_EQ(scan.ScanX[2], 11);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(scan.ScanY[k][1], tcrit);
        EXPECT_EQ(scan.ScanY[k + 3][2], 0); // the vertex at the other mean
        EXPECT_DOUBLE_EQ(scan.ScanY[k + 3][1], w / sd);
    }
    EXPECT_DOUBLE_EQ(scan.Scale.YEnd, 1.5 * tcrit); // no factor 1.05

    // Means far apart: the scan reaches a fortieth of the difference beyond the scanned mean.
    ASSERT_TRUE(ScanParameter(Input(0, 100, 1, 1, 10, 10), "Mean1", scan));
    EXPECT_DOUBLE_EQ(scan.Scale.XStart, -2.5);
    EXPECT_DOUBLE_EQ(scan.Scale.XEnd, 100 + w);
    ASSERT_TRUE(ScanParameter(Input(0, 100, 1, 1, 10, 10), "Mean2", scan));
    EXPECT_DOUBLE_EQ(scan.Scale.XStart, 0 - w);
    EXPECT_DOUBLE_EQ(scan.Scale.XEnd, 102.5);
    EXPECT_EQ(scan.ScanX[2], 0);
    EXPECT_DOUBLE_EQ(scan.Scale.YEnd, 102.5 / sd);
}

TEST(ScanParameter, NoScanChosen) {
    ScanState scan;
    scan.Scale.XEnd = 7;
    EXPECT_FALSE(ScanParameter(Input(10, 11, 1, 1, 10, 10), "", scan));
    EXPECT_EQ(scan.Scale.XEnd, 7);
}

} // namespace
