/*
 * Checks how an axis is fitted to data: the tick interval for a range, the window with a margin at
 * both ends, and a variant that judges the spread relative to the data. The fitting functions
 * return an optional that is empty when no window fits, so a result may be dereferenced only where
 * one is sure to exist.
 */
#include "AxisWindow.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace qv;

TEST(AxisWindow, TicIntervalRule) {
    struct Case {
        double range, tick;
    };
    // Powers of ten are split into fifths, 2 to 3 goes by 0.5, 3.5 to 6.9 by 1, and 7 and 8 by 2.
    // A range of 0 or less gives the tick 0.
    const std::vector<Case> cases = {
        {1, 0.2}, {10, 2}, {100, 20}, {1.5, 1},   {2.5, 0.5},   {2, 0.5},     {3, 0.5}, {3.5, 1}, {6.9, 1},
        {8, 2},   {7, 2},  {50, 10},  {0.5, 0.1}, {0.25, 0.05}, {1250, 1000}, {0, 0},   {-4, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TicIntervalRule(c.range), c.tick) << "range " << c.range;
}

TEST(AxisWindow, WindowAboutTheDataWithItsMargin) {
    // The third argument divides the spread into the margin: 10 / 20 = 0.5 at each end, and 10 /
    // 40 = 0.25 further down.
    const std::optional<AxisWindow> cube = FitAxisWindow(2, 12, 20);
    ASSERT_TRUE(cube);
    EXPECT_DOUBLE_EQ(cube->Start, 1.5);
    EXPECT_DOUBLE_EQ(cube->End, 12.5);
    EXPECT_DOUBLE_EQ(cube->Range, 11);
    EXPECT_DOUBLE_EQ(cube->Tick, 10); // range 11
    EXPECT_EQ(cube->MinData, 2);
    EXPECT_EQ(cube->MaxData, 12);

    const std::optional<AxisWindow> narrow = FitAxisWindow(2, 12, 40);
    ASSERT_TRUE(narrow);
    EXPECT_DOUBLE_EQ(narrow->Start, 1.75);
    EXPECT_DOUBLE_EQ(narrow->Range, 10.5);

    // No spread: nothing to show.
    EXPECT_FALSE(FitAxisWindow(3, 3, 20));
    // The limit here is absolute, so 5e-15 counts as no spread although the scale-free fit accepts
    // it.
    EXPECT_FALSE(FitAxisWindow(0, 5e-15, 20));
    EXPECT_TRUE(FitAxisWindow(0, 1e-13, 20));
}

// The scale-free window: the same decision for the same data at any magnitude, and no window
// whose range or tick a double cannot hold.
TEST(AxisWindow, ScaleFreeWindowJudgesTheSpreadAgainstTheData) {
    struct Case {
        double lo, hi;
        bool fits;
    };
    // 1E9 + 1E-7 rounds to the very next double, a spread no larger than rounding, while 1E-3 is
    // thousands of such steps. The last case has finite ends, but their distance of 3E308
    // overflows.
    const std::vector<Case> cases = {
        {2, 12, true},
        {3, 3, false},
        {0, 0, false},
        {0, 5e-15, true},
        {1E-60, 3E-60, true},
        {1E60, 3E60, true},
        {1E9, 1E9 + 1E-3, true},
        {1E9, 1E9 + 1E-7, false},
        {-1.5E308, 1.5E308, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitScaleFreeAxisWindow(c.lo, c.hi, 20).has_value(), c.fits) << c.lo << " .. " << c.hi;
    const AxisWindow plain = *FitScaleFreeAxisWindow(2, 12, 40), tiny = *FitScaleFreeAxisWindow(2E-60, 12E-60, 40);
    EXPECT_EQ(plain, *FitAxisWindow(2, 12, 40)) << "the same window where both accept";
    // Compared with a relative tolerance, because decimal values such as 2E-60 are not exact
    // multiples of 1E-60 in binary.
    for (const auto& [small, one] :
         {std::pair{tiny.Start, plain.Start}, {tiny.End, plain.End}, {tiny.Tick, plain.Tick}})
        EXPECT_NEAR(small / 1E-60, one, 1E-12 * std::fabs(one));
}
