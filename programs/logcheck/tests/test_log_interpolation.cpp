/*
 * Checks both interpolations on the logarithmic line, from the numbers through the shared state to
 * the grid texts and printed lines. The fixture runs a real validation on a small calibration, and
 * its tests interpolate on the regression that results. The tests without the fixture build
 * results or a regression by hand, to reach powers of 10 that overflow or underflow and a slope of
 * 0. Expected texts include the blank that FormatSignificant puts before a positive number.
 */
#include "RecordingCanvas.h"
#include "logcheck/LogInterpolation.h"
#include "logcheck/LogValidation.h"
#include "zodez/tests/ZodezFixtures.h"
#include <cmath>

using namespace qv;
using namespace qv::logcheck;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

const QString PM = QString::fromUtf8(" \u00B1");

// The worked set's line; the figures below are from an independent computation of the same
// least-squares formulas in double precision.
struct LogInterpolation : Session {
    void SetUp() override {
        // The logs of x are 0, 1 and 2, each twice, so their mean is 1 and Sxx is 4. The fitted
        // line is about log y = 0.3219 + 0.98938 log x.
        Load(TableOf({{"1", "1", "10", "10", "100", "100"}, {"2", "2.2", "20", "21", "190", "210"}}));
        // An ASSERT, because without a successful run there is no regression to interpolate on.
        ASSERT_TRUE(RunLogValidation(state, v).Success);
    }
};

TEST_F(LogInterpolation, YAtLogXOneAndAHalf) {
    // The argument is the logarithm: 1.5 stands for x = 31.62, and the line gives 0.3219 + 1.5 *
    // 0.98938 = 1.806.
    const LogYInterpolation r = InterpolateYLog(v.Regression, state.Interpolation, 1.5);
    EXPECT_NEAR(r.LY, 1.80596917, 5e-9);
    EXPECT_NEAR(r.CL, 0.0298786, 5e-8);
    EXPECT_NEAR(r.PL, 0.0691973, 5e-8);
    EXPECT_NEAR(std::pow(10, r.LY), 63.969, 5e-4);
    // Half of 68.52 - 59.72. Raising CL itself to a power of 10 would give 1.07, which is a factor
    // and not a width in y.
    EXPECT_NEAR((std::pow(10, r.LY + r.CL) - std::pow(10, r.LY - r.CL)) / 2, 4.4044, 5e-5);
    // Compared exactly, since the state receives copies of the same doubles.
    EXPECT_EQ(state.Interpolation.X, 1.5);
    EXPECT_EQ(state.Interpolation.Y, r.LY);
    EXPECT_EQ(state.Interpolation.CIY, r.CL);
    EXPECT_EQ(state.Interpolation.CLY, r.PL);

    EXPECT_EQ(LogYInterpolationLabels().size(), 11);
    EXPECT_EQ(LogYInterpolationValues(r),
              (QStringList{" 1.500", " 31.62", " 1.806", " 63.97", PM + " 0.0299", PM + " 4.40", " 1.776 ...  1.836",
                           " 59.72 ...  68.52", " 1.737 ...  1.875", " 54.55 ...  75.02"}));
    // These lines put a blank of their own after the sign, so two blanks precede the width; the
    // grid texts and the lines for X have one.
    const std::array<PrintedLine, 2> lines = LogYPrintLines(r);
    EXPECT_EQ(lines[0], (PrintedLine{"log(x) =  1.500", QString::fromUtf8(":  log(Y(x)) =  1.806 \u00B1  0.0299"),
                                     "CL(log(y)) =  1.737 ...  1.875 for p=0.05"}));
    EXPECT_EQ(lines[1], (PrintedLine{"x =  31.62", QString::fromUtf8(":  Y(x) =  63.97 \u00B1  4.40"),
                                     "CL(y) =  54.55 ...  75.02 for p=0.05"}));
}

TEST_F(LogInterpolation, XAtFiftyFromTwoDeterminations) {
    // Has to precede the call, which takes k from the state and not as an argument.
    state.Interpolation.K = 2;
    // y* = 50 goes in as 1.69897; the line gives (1.69897 - 0.3219) / 0.98938 = 1.3919.
    const LogXInterpolation r = InterpolateXLog(v.Regression, state.Interpolation, std::log10(50.0));
    // Stops here if either is missing, because the optionals are dereferenced below.
    ASSERT_TRUE(r.L && r.CI);
    EXPECT_NEAR(*r.L, 1.39185231, 5e-9);
    EXPECT_NEAR(*r.CI, 0.0529702, 5e-8);
    EXPECT_NEAR(std::pow(10, *r.L), 24.652, 5e-4);
    // The limits lie 2.83 below and 3.20 above 24.65; the 3.01 in the texts is half of their
    // distance.
    EXPECT_NEAR(std::pow(10, *r.L - *r.CI), 21.821, 5e-4);
    EXPECT_NEAR(std::pow(10, *r.L + *r.CI), 27.850, 5e-4);
    EXPECT_EQ(state.Interpolation.X, *r.L);
    EXPECT_EQ(state.Interpolation.CIX, *r.CI);

    EXPECT_EQ(LogXInterpolationLabels().size(), 10);
    EXPECT_EQ(LogXInterpolationValues(r), (QStringList{" 1.699", " 50.00", "2", " 1.392", " 24.65", PM + " 0.0530",
                                                       PM + " 3.01", " 1.339 ...  1.445", " 21.82 ...  27.85"}));
    const std::array<PrintedLine, 2> lines = LogXPrintLines(r);
    EXPECT_EQ(lines[0], (PrintedLine{"log(y*) =  1.699", QString::fromUtf8(":  log(X(y*)) =  1.392 \u00B1 0.0530"),
                                     "CL(log(X)) =  1.339 ...  1.445 for p = 0.05, M = 2"}));
    EXPECT_EQ(lines[1], (PrintedLine{"y* =  50.00", QString::fromUtf8(":  X(y*) =  24.65 \u00B1 3.01"),
                                     "CL(X) =  21.82 ...  27.85 for p = 0.05, M = 2"}));

    // Printed at the page's left offset, the parts at character columns 30 and 65.
    RecordingCanvas printer;
    PrintLogResult(printer, lines, 567);
    QStringList printed;
    std::vector<int> tabs;
    for (const RecordingCanvas::Call& c : printer.calls) {
        if (c.kind == RecordingCanvas::Kind::Print) printed << c.text;
        if (c.kind == RecordingCanvas::Kind::Tab) tabs.push_back(c.column);
    }
    // Three parts for each of the two lines, then the empty text that closes the block.
    EXPECT_EQ(printed, (QStringList{lines[0].Left, lines[0].Middle, lines[0].Right, lines[1].Left, lines[1].Middle,
                                    lines[1].Right, ""}));
    EXPECT_EQ(tabs, (std::vector<int>{30, 65, 30, 65}));
    // Entry 3 is the first part of the second line, which shows that the left offset is applied
    // again after the first line.
    EXPECT_EQ(printer.Texts()[3].x1, 567);
}

TEST(LogInterpolationTexts, BackTransformedLimitsAndPowersBeyondTheReals) {
    // log x = 1 with LY = 2 and CL = 0.1: 10, 100, 79.43 ... 125.9 and half their width 23.2.
    const QStringList shown = LogYInterpolationValues({1, 2, 0.1, 0.2});
    EXPECT_EQ(shown[1], " 10.00");
    EXPECT_EQ(shown[3], " 100.0");
    EXPECT_EQ(shown[5], PM + " 23.2");
    EXPECT_EQ(shown[7], " 79.43 ...  125.9");

    // A typed log of 400 has no power of 10 among the reals: shown as beyond 1E99, never as
    // an infinity or the difference of two. A log of -400 is 0 for all purposes.
    for (const QString& text :
         LogYInterpolationValues({400, 396, 0.05, 0.1}) + LogYInterpolationValues({-400, -395, 0.05, 0.1})) {
        EXPECT_FALSE(text.contains("NaN") || text.contains("inf")) << text.toStdString();
    }
    const QStringList high = LogYInterpolationValues({400, 396, 0.05, 0.1});
    EXPECT_EQ(high[1], "> 1E+99");
    // Both ends, 10^396.05 and 10^395.95, overflow, so the text is chosen before a difference is
    // formed.
    EXPECT_EQ(high[5], PM + "> 1E+99");
    EXPECT_EQ(high[6], " 396.0 ...  396.1"); // the logs themselves stay readable
    // The power underflows to exactly 0, which is formatted without a leading blank.
    EXPECT_EQ(LogYInterpolationValues({-400, -395, 0.05, 0.1})[1], "0");
    LogXInterpolation x;
    x.LY = 400;
    x.L = 350;
    x.CI = 0.1;
    // K is not set, so M = 2 is the default of LogXInterpolation. Both limits, 349.9 and 350.1 as
    // logarithms, are beyond the reals.
    EXPECT_EQ(LogXPrintLines(x)[1].Right, "CL(X) = > 1E+99 ... > 1E+99 for p = 0.05, M = 2");
}

TEST(LogInterpolationTexts, AFlatLineReadsNoXBack) {
    RegressionState line;
    line.n = 4;
    line.a = 1;
    // With a slope of 0 each x has the same y, so no x can be read back from 1.2. The other fields
    // are ordinary values, which leaves the slope as the only cause.
    line.b = 0;
    line.Sxx = 1;
    line.s2 = 0.01;
    line.t = 4.3;
    InterpolationState s;
    const LogXInterpolation r = InterpolateXLog(line, s, 1.2);
    EXPECT_FALSE(r.L);
    // The missing X reaches the state as NaN, the form that FillInterpolation and LastX test for.
    EXPECT_TRUE(std::isnan(s.X));
    const QStringList shown = LogXInterpolationValues(r);
    // The first three values, log y*, y* and k, are inputs and stay numbers; from position 3 on
    // each text depends on X.
    EXPECT_EQ(shown.mid(3), (QStringList{"not calc.", "not calc.", PM + "not calc.", PM + "not calc.",
                                         "not calc. ... not calc.", "not calc. ... not calc."}));
}

} // namespace
