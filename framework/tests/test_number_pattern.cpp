#include "NumberPattern.h"
#include <gtest/gtest.h>
#include <limits>

using namespace qv;

namespace {

TEST(FormatWithPattern, PlacesPaddingAndRounding) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        // zero-padded integer places, more digits when the value needs them
        {3.14159, "00.000", "03.142"},
        {123.456, "00.000", "123.456"},
        {0.5, ".00000", ".50000"},
        {1.5, ".00000", "1.50000"},
        {7, "0", "7"},
        {12345.6, "00000.", "12346."},
        {0.77459667, "0.0000", "0.7746"},
        {2.1213203, "0.00", "2.12"},
        {9999, "0.00", "9999.00"},
        {0.0620132, "0.000", "0.062"},
        {0, "0.000", "0.000"},
        {0, "0", "0"},
        // half away from zero at the value's 15 digits: 1.005 is taken as 1.00500000000000
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {9.9996, "0.000", "10.000"},
        {99999.5, "0", "100000"},
        // a carry out of nothing, and values far below the last place
        {0.0006, "0.000", "0.001"},
        {0.0004, "0.000", "0.000"},
        {1E-20, "0.00", "0.00"},
        {-0.7746, "0.0000", "-0.7746"},
        {-0.00001, "0.00", "0.00"},
        {1E20, "0", "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatWithPattern(c.value, QString::fromLatin1(c.pattern)), c.text) << c.value << " " << c.pattern;
}

TEST(FormatWithPattern, ValuesThatAreNotFiniteGetFixedTexts) {
    EXPECT_EQ(FormatWithPattern(std::numeric_limits<double>::quiet_NaN(), u"0.00"), "NaN");
    EXPECT_FALSE(FormatWithPattern(std::numeric_limits<double>::infinity(), u"0.00").isEmpty());
}

} // namespace
