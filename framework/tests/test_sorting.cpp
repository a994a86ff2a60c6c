#include "Sorting.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace qv;

namespace {

TEST(SortValues, AscendingOnlyTheFirstN) {
    std::vector<double> v{5, 5, 5, 5, 6, 7, 9, 20};
    std::vector<double> w{9, -1, 3.5, 1E-300, -1E300, 3.5, 0, 100, 2};
    SortValues(w, 7);
    EXPECT_EQ(w, (std::vector<double>{-1E300, -1, 0, 1E-300, 3.5, 3.5, 9, 100, 2}));
    SortValues(v, static_cast<int>(v.size()));
    EXPECT_EQ(v, (std::vector<double>{5, 5, 5, 5, 6, 7, 9, 20}));

    // Counts outside the vector are limited to it.
    std::vector<double> u{3, 2, 1};
    SortValues(u, 0);
    SortValues(u, -4);
    EXPECT_EQ(u, (std::vector<double>{3, 2, 1}));
    SortValues(u, 99);
    EXPECT_EQ(u, (std::vector<double>{1, 2, 3}));
    std::vector<double> empty;
    SortValues(empty, 5);
    EXPECT_TRUE(empty.empty());
}

// Equal values keep their order: -0 and +0 compare equal but can be told apart.
TEST(SortValues, StableForEqualValues) {
    std::vector<double> v{1, 0.0, -2, -0.0, 0.0, -0.0, -3};
    SortValues(v, static_cast<int>(v.size()));
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[0], -3);
    EXPECT_EQ(v[1], -2);
    const bool negative[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[2 + i], 0.0);
        EXPECT_EQ(std::signbit(v[2 + i]), negative[i]) << i;
    }
    EXPECT_EQ(v[6], 1);
}

TEST(SortValues, NotANumberGoesLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> v{3, nan, 1, 2, nan, 0};
    SortValues(v, static_cast<int>(v.size()));
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 2);
    EXPECT_EQ(v[3], 3);
    EXPECT_TRUE(std::isnan(v[4]));
    EXPECT_TRUE(std::isnan(v[5]));
}

// The largest column the format holds sorts at once (a bubble sort would take a billion steps).
TEST(SortValues, LargestColumn) {
    std::vector<double> v(32767);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>((i * 7919) % 32767);
    SortValues(v, static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], static_cast<double>(i));
}

} // namespace
