#include "DialogDefaults.h"
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "TestTexts.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace qv;

// Readable QString values in failure messages.

namespace {

const QString Divide = QString(QChar(0x00F7));

// The warning quotes an entry too long for a message box by its first 77 characters.
QString Refusal(const QString& text) {
    return "Entry '" + (text.size() > 80 ? text.left(77) + "..." : text) +
           "' is not a readable number.\n Change entry !\n"
           "(During reading data from file, entry is omitted)";
}

struct ParseCase {
    const char* text;
    const char* result; // nullptr: refused
};

// Accepted texts and their canonical form.
const ParseCase Accepted[] = {
    {"1.234,5", "1234.5"},
    {"1,234.5", "1234.5"},
    {"1 234.5", "1234.5"},
    {"1'234,5", "1234.5"},
    {"1234.5", "1234.5"},
    {"1,5", "1.5"},
    {",5", "0.5"},
    {".5", "0.5"},
    {"+7", "7"},
    {"2.5e-3", "2.5E-3"},
    {"1.5E+05", "1.5E+05"},
    {"-.5", "-.5"},
    {"5.", "5."},
    {"0", "0"},
    {"-1,5E-03", "-1.5E-03"},
    {"1.234.567,89", "1234567.89"},
    {"1,234,567.89", "1234567.89"},
    {"1.5 E-05", "1.5E-05"},
    {"1E+5", "1E+5"},
    {"1.5E-06", "1.5E-06"},
    {" 1.235E+4", "1.235E+4"}, // what the formatter writes reads back
    {"-2.50", "-2.50"},
    // The number's own sign behind blanks; a "+" is dropped as at the front.
    {" -5", "-5"},
    {" +5", "5"},
    // A blank after the exponent does not count as an exponent digit.
    {"1.5E-12 ", "1.5E-12"},
    // A decimal mark behind dropped blanks or "+" still gets its "0.".
    {"  .925", "0.925"},
    {"+.5", "0.5"},
    {" ,5", "0.5"},
};

// Refused texts: the documented ones, then the signs and texts without digits.
const char* const Refused[] = {
    "1E5",       "1E-123",   "1.5E+105", "1.2.3", "1,2,3", "1'234", "12a",
    "E+05",      "abc",      "1-2",      "1.5-3", "5-",    "--5", // a sign inside the number with no "E" before it
    "-",         ".",        ",",        "-.",    "1E+",          // no digits where a number needs them
    " -1.5E+03", // a sign after a blank stands where only an exponent sign may
    "1E-5-3",    "1.5E+0.5", "\xc3\xa9",
};

} // namespace

TEST(ParseNumber, AcceptedTextsBecomeCanonical) {
    ScriptedPrompter p;
    SharedState s(p);
    for (const auto& c : Accepted) {
        SCOPED_TRACE(c.text);
        const ParseResult r = ParseNumber(QString::fromUtf8(c.text), s);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, QString(c.result));
        EXPECT_EQ(ParseNumberQuiet(QString::fromUtf8(c.text)), r);
        EXPECT_EQ(s.InputStatus, "");
    }
    EXPECT_TRUE(p.Transcript().isEmpty());
}

// A canonical text is a fixed point of the parser: stored, written and read again, it stays.
TEST(ParseNumber, CanonicalTextsReadBackAsThemselves) {
    for (const auto& c : Accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumberQuiet(QString(c.result)), QString(c.result));
    }
}

TEST(ParseNumber, RefusedTextsAreWarnedAndFlagged) {
    for (const char* t : Refused) {
        const QString text = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        ScriptedPrompter p;
        p.ExpectMessage(Refusal(text), AnswerOk);
        SharedState s(p);
        s.ViewMode = "kept";
        const ParseResult r = ParseNumber(text, s);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, "");
        EXPECT_EQ(s.InputStatus, "InputError");
        EXPECT_EQ(p.LastFlags(), Exclamation);
        EXPECT_EQ(p.LastTitle(), "");
        EXPECT_TRUE(p.Done());
        EXPECT_EQ(s.ViewMode, "kept");
        EXPECT_EQ(ParseNumberQuiet(text), QString(""));
    }
}

// A text whose value is beyond the range of reals is refused like a three-digit exponent;
// long texts whose value is a real stay numbers.
TEST(ParseNumber, ValuesBeyondTheRangeOfRealsAreRefused) {
    const QString zeros400(400, u'0');
    for (const QString& text :
         {"1" + zeros400, "-1" + zeros400, "1" + QString(300, u'0') + "E+09", "9" + QString(1000000, u'9')}) {
        SCOPED_TRACE(text.left(12).toStdString());
        ScriptedPrompter p;
        p.ExpectMessage(Refusal(text), AnswerOk);
        SharedState s(p);
        EXPECT_EQ(ParseNumber(text, s), QString(""));
        EXPECT_EQ(s.InputStatus, "InputError");
        EXPECT_TRUE(p.Done());
    }
    for (const QString& text : {"1" + QString(308, u'0'), "1" + QString(300, u'0') + "E+08", "0." + zeros400 + "1",
                                "1" + QString(250, u'0') + "E-99"}) {
        SCOPED_TRACE(text.left(12).toStdString());
        const ParseResult r = ParseNumberQuiet(text);
        ASSERT_TRUE(r && !r->isEmpty());
        EXPECT_TRUE(std::isfinite(LeadingNumberValue(*r)));
    }
    EXPECT_EQ(LeadingNumberValue(*ParseNumberQuiet("1" + QString(308, u'0'))), 1E308);
}

TEST(ParseNumber, EmptyAndBlankTextsAreQuiet) {
    ScriptedPrompter p;
    SharedState s(p);
    s.InputStatus = "";
    // Missing: nothing entered.
    EXPECT_EQ(ParseNumber("", s), std::nullopt);
    EXPECT_EQ(ParseNumber(" ", s), std::nullopt);
    EXPECT_EQ(ParseNumberQuiet(" "), std::nullopt);
    // Two or more blanks (or a lone "+"): the empty text, without a message.
    for (const char* t : {"  ", "     ", "+", " +"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ParseNumber(t, s), QString(""));
        EXPECT_EQ(ParseNumberQuiet(t), QString(""));
        QString canonical;
        EXPECT_EQ(ScanNumber(QString(t), canonical), NumberScan::Blank);
    }
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_TRUE(p.Transcript().isEmpty());
}

TEST(ParseNumber, ScanTellsTheFourOutcomes) {
    QString c;
    EXPECT_EQ(ScanNumber(u"", c), NumberScan::Missing);
    EXPECT_EQ(ScanNumber(u"12a", c), NumberScan::Refused);
    EXPECT_EQ(ScanNumber(u"  ", c), NumberScan::Blank);
    EXPECT_EQ(ScanNumber(u"1,5", c), NumberScan::Number);
    EXPECT_EQ(c, "1.5");
}

TEST(LeadingNumberValue, ReadsTheNumericBeginning) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},
        {"  -1.5E-3x", -0.0015},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"5.", 5},
        {"1E", 1},
        {"1E+", 1},
        {"-", 0},
        {"1.5E-06", 1.5e-6},
        {" 1.235E+4", 12350},
        {"+3", 3},
        {"1,5", 1},
        {"1e5", 1e5},
        {"1-2", 1},
        {"-0.25E+02", -25},
        {"0.000", 0},
        {"1.2.3", 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumberValue(QString(c.text)), c.value);
    }
    EXPECT_EQ(LeadingNumberValue(u"1E400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumberValue(u"-1E400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumberValue(u"1E-400"), 0);
    // Long digit strings stand for values outside the two-digit exponent range.
    EXPECT_DOUBLE_EQ(LeadingNumberValue("25" + QString(149, '0')), 2.5e150);
    EXPECT_DOUBLE_EQ(LeadingNumberValue("-0." + QString(119, '0') + "15"), -1.5e-120);
}

namespace {
struct FormatCase {
    double value;
    int digits;
    int maxLength;
    QString result;
};
} // namespace

TEST(FormatSignificant, DocumentedResults) {
    const QString b = " ";
    const FormatCase cases[] = {
        {1234.5678, 4, 9, b + "1235"},
        {12345, 4, 9, b + "1.235E+4"},
        {98765.4, 4, 9, b + "9.877E+4"},
        {0.0001234, 4, 9, b + "1.234E-4"},
        {0.5, 4, 9, b + "0.5000"},
        {100000, 4, 9, b + "1.000E+5"},
        {123456789012, 4, 9, b + "1.23E+11"},
        {0.012345, 3, 8, b + "0.0123"},
        {-2.5, 3, 8, "-2.50"},
        {10, 3, 8, b + "10.0"},
        {100, 3, 8, b + "100"},
        {0.123456, 6, 8, b + "0.12346"},
        {1000, 4, 9, b + "1000.0"},
        {999.96, 4, 9, b + "1000.0"},
        {0, 4, 9, "0"},
        {5e-120, 4, 9, "0 " + Divide + "  1E-99"},
        {-5e-120, 4, 9, "0 " + Divide + " -1E-99"},
        {2e100, 4, 9, "> 1E+99"},
        {-2e100, 4, 9, "< -1E+99"},
        // Beyond the documented table.
        {-12345, 4, 9, "-1.235E+4"},
        {1.5e-12, 4, 9, b + "1.50E-12"},
        {9.9999e-5, 3, 8, b + "1.00E-4"},
        {2.5, 3, 8, b + "2.50"},
        {std::numeric_limits<double>::infinity(), 4, 9, "> 1E+99"},
        {-std::numeric_limits<double>::infinity(), 4, 9, "< -1E+99"},
        {std::numeric_limits<double>::quiet_NaN(), 4, 9, "NaN"},
        {std::numeric_limits<double>::denorm_min(), 4, 9, "0 " + Divide + "  1E-99"},
        {1e99, 4, 9, b + "1.00E+99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.digits << " " << c.maxLength);
        EXPECT_EQ(FormatSignificant(c.value, c.digits, c.maxLength), c.result);
    }
}

TEST(FormatSignificant, TextAndCellOverloads) {
    EXPECT_EQ(FormatSignificant(QString("12345"), 4, 9), " 1.235E+4");
    EXPECT_EQ(FormatSignificant(QString(" 1.235E+4"), 4, 9), " 1.235E+4");
    EXPECT_EQ(FormatSignificant(QString(""), 4, 9), "");
    EXPECT_EQ(FormatSignificant(Cell::Missing(), 4, 9), "");
    EXPECT_EQ(FormatSignificant(Cell::FromText("-2.5"), 3, 8), "-2.50");
    EXPECT_EQ(FormatSignificant(Cell::FromText("2.5E-3"), 3, 8), " 0.00250");
    EXPECT_EQ(FormatSignificant(Cell::FromReal(1234.5678), 4, 9), " 1235");
}

// Over a wide spread of values, digits and lengths (from 8 on, where a two-digit exponent
// fits with one digit) the result fits, carries the sign in
// front and reads back as the value to the digits it shows.
TEST(FormatSignificant, FitsAndReadsBackEverywhere) {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> expo(-99, 98);
    std::vector<double> values = {
        1,   9.999999999999999, 0.1, 0.09999999, 999.9999999, 1e98, 1.0000001e-99, 0.999999999999999, 123456789012345.0,
        5e-5};
    for (int k = 0; k < 400; ++k) values.push_back(mant(rng) * std::pow(10.0, expo(rng)));
    for (double v0 : values) {
        for (double v : {v0, -v0}) {
            for (int d = 1; d <= 15; ++d) {
                for (int L = std::max(d + 4, 8); L <= d + 8; ++L) {
                    const QString r = FormatSignificant(v, d, L);
                    SCOPED_TRACE(testing::Message() << v << " " << d << " " << L << " -> " << r.toStdString());
                    ASSERT_LE(r.size(), L);
                    ASSERT_EQ(r[0], v < 0 ? QChar('-') : QChar(' '));
                    // Significant digits shown in the mantissa.
                    int shown = 0;
                    bool started = false;
                    for (QChar c : r) {
                        if (c == 'E') break;
                        if (c.isDigit() && (started || c != '0')) {
                            started = true;
                            ++shown;
                        }
                    }
                    ASSERT_GE(shown, 1);
                    const double back = LeadingNumberValue(r);
                    ASSERT_LE(std::fabs(back - v), std::fabs(v) * std::pow(10.0, 1 - shown));
                    // What is shown can be typed in again.
                    const ParseResult typed = ParseNumberQuiet(r);
                    ASSERT_TRUE(typed && !typed->isEmpty());
                    ASSERT_EQ(LeadingNumberValue(*typed), back);
                }
            }
        }
    }
}

// Lengths below what callers pass, any digits and the special values: always an answer.
TEST(FormatSignificant, EndsForAnyArguments) {
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               -1e-99,
                               9.99999999999999e98,
                               0.1,
                               -0.55};
    for (double v : specials)
        for (int d = -2; d <= 20; ++d)
            for (int L = -1; L <= 25; ++L) EXPECT_FALSE(FormatSignificant(v, d, L).isEmpty());
}

TEST(NumberText, Log10AndNumericValue) {
    EXPECT_DOUBLE_EQ(Log10(100), 2);
    EXPECT_NEAR(Log10(0.001), -3, 1e-15);
    EXPECT_NEAR(Log10(2), 0.30102999566398120, 1e-15);
    EXPECT_DOUBLE_EQ(NumericValue(Cell::FromText("2.5E-3")), 0.0025);
    EXPECT_DOUBLE_EQ(NumericValue(Cell::FromText("-.5")), -0.5);
    EXPECT_DOUBLE_EQ(NumericValue(Cell::FromText("5.")), 5);
    EXPECT_DOUBLE_EQ(NumericValue(Cell::FromReal(0.25)), 0.25);
    EXPECT_EQ(NumericValue(Cell::Missing()), 0);
}

TEST(FormatRangeEnds, DefaultsThatCanBeAcceptedAsShown) {
    struct Case {
        double start, end;
        QString shownStart, shownEnd;
    };
    const Case cases[] = {
        {2.5, 7.5, " 2.500", " 7.500"},                                 // four digits suffice
        {9.35123, 10.6487, " 9.351", " 10.65"},                         // rounded outwards within the room
        {1E8 + 0.001, 1E8 + 0.006, " 100000000.001", " 100000000.006"}, // 1.000E+08 twice at four
        {12.3456, 19.87, " 12.3456", " 19.87"},                         // 12.35 would drop the smallest value
        {-12.3456, 7.5, "-12.35", " 7.500"},
        {-12.3446, 7.5, "-12.345", " 7.500"}, // -12.34 would drop the smallest value
        {5, 5, " 5.000", " 5.000"},           // no range: as before
    };
    for (const Case& c : cases) {
        const RangeEndTexts t = FormatRangeEnds(c.start, c.end);
        EXPECT_EQ(t.Start, c.shownStart) << c.start;
        EXPECT_EQ(t.End, c.shownEnd) << c.end;
    }
    // A graph's scale a tenth wider than the limits it shows keeps four digits; two values shown
    // side by side are only told apart.
    EXPECT_EQ(FormatRangeEnds(0.548584, 19.451416, 1.4078, 18.5922), (RangeEndTexts{" 0.5486", " 19.45"}));
    EXPECT_EQ(FormatRangeEnds(1E8 - 0.04, 1E8 + 0.04, 1E8 - 0.03, 1E8 + 0.03),
              (RangeEndTexts{" 99999999.96", " 100000000.04"}));
    EXPECT_EQ(FormatApart(1.4078, 18.5922), (RangeEndTexts{" 1.408", " 18.59"}));
    EXPECT_EQ(FormatApart(1E8 + 0.001, 1E8 + 0.006), (RangeEndTexts{" 100000000.001", " 100000000.006"}));
    // Beyond the formatter's magnitudes the texts are still numbers.
    const RangeEndTexts huge = FormatRangeEnds(1.25E300, 1.75E300);
    EXPECT_EQ(ShownValue(huge.Start), 1.25E300);
    EXPECT_EQ(ShownValue(huge.End), 1.75E300);
    // Whatever the values, what is shown reads back as a range holding them, a little wider at most.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const double magnitude = std::pow(10.0, std::floor(unit(random) * 600) - 300);
        const double start = (unit(random) - 0.3) * magnitude;
        const double end = start + std::pow(10.0, -unit(random) * 12) * std::fabs(magnitude) * (0.5 + unit(random));
        if (!(end > start)) continue;
        const RangeEndTexts t = FormatRangeEnds(start, end);
        const std::optional<double> s = ShownValue(t.Start), e = ShownValue(t.End);
        ASSERT_TRUE(s && e) << t.Start.toStdString() << " " << t.End.toStdString();
        EXPECT_LT(*s, *e) << start << " " << end;
        // Fifteen digits may round inwards by half a unit in the fifteenth.
        const double slack = std::max(std::fabs(start), std::fabs(end)) * 5E-15;
        EXPECT_LE(*s, start + slack) << start;
        EXPECT_GE(*e, end - slack) << end;
        EXPECT_LE(start - *s, (end - start) / 100 + slack) << start;
        EXPECT_LE(*e - end, (end - start) / 100 + slack) << end;
    }
}

// A tick interval reads back within the bounds its dialog's OK takes: four digits where they do,
// more where they round it out, the nearest inside where the tick itself lies outside.
TEST(FormatTickInterval, ReadsBackWithinTheBoundsTheOkTakes) {
    EXPECT_EQ(FormatTickInterval(0.5, 0.22, 4.4), " 0.5000");
    EXPECT_EQ(FormatTickInterval(1E-4, 6E-5, 1.2E-3), " 1.000E-4");
    EXPECT_EQ(FormatTickInterval(0.5, 0, 4.4), " 0.5000"); // no bounds to hold
    const struct Case {
        double tick, low, high;
    } cases[] = {
        {0.123446789, 0.123446789, 2.46893578}, // exactly a twentieth: four digits round it below
        {2.46913579, 0.123456789, 2.46913578},  // a hair above the range
        {6E-5, 6.0000001E-5, 1.20000002E-3},    // the range read back a part in 1E8 wider
        {1E300, 1.23456789E300, 2E300},
    };
    for (const Case& c : cases) {
        const QString t = FormatTickInterval(c.tick, c.low, c.high);
        const std::optional<double> v = ShownValue(t);
        ASSERT_TRUE(v) << t.toStdString();
        EXPECT_GE(*v, c.low) << t.toStdString();
        EXPECT_LE(*v, c.high) << t.toStdString();
        // Four digits where they do: within half a unit in the fourth.
        const double nearest = std::clamp(c.tick, c.low, c.high);
        EXPECT_NEAR(*v, nearest, nearest * 5E-4) << t.toStdString();
    }
}
