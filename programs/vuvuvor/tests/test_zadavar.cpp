// Vuvuvor's computation without windows: the pairs and their rows, the four modes with an
// injected sequence of uniforms, the failing formulas, and the attach by source row.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "Statistics.h"
#include "TestTables.h"
#include "vuvuvor/Zadavar.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qv;
using namespace qv::vuvuvor;

namespace {

// Gives each test three points, (1, 10), (2, 10.5) and (4, 9.5), already read from the table. The
// index of a point and its table row differ after the gap: the third point belongs to row 4.
struct Zadavar : ::testing::Test {
    // Stands before s because s is built with it, and members are constructed in the order of
    // their declaration.
    ScriptedPrompter p;
    SharedState s{p};
    ZadavarState z;
    // x = 1 .. 4 and y = 10; row 3 has x but no y.
    void SetUp() override {
        // The table is given column by column; nullptr makes the empty cell in row 3.
        s.Table = TableOf({{"1", "2", "3", "4"}, {"10", "10.5", nullptr, "9.5"}});
        s.XColumn = 1;
        s.YColumn = 2;
        s.RoadState = "Open";
        ASSERT_TRUE(ReadVectorPair(s, z).Success);
    }
    // The uniforms given in turn, again from the start when they run out.
    static UniformSource Sequence(std::vector<double> u) {
        // The position lies behind a shared pointer, so copies of the returned function go on in
        // one common sequence instead of each starting anew.
        auto at = std::make_shared<size_t>(0);
        return [u = std::move(u), at] { return u[(*at)++ % u.size()]; };
    }
    // Columns of values, NaN for an empty cell.
    static DataTable Columns(const std::vector<std::vector<double>>& columns) {
        DataTable t;
        // The first column sets the number of rows and must not be shorter than the others. Resize
        // takes rows before columns, while At takes the column first and counts both from 1.
        t.Resize(static_cast<int>(columns[0].size()), static_cast<int>(columns.size()));
        for (size_t c = 0; c < columns.size(); ++c)
            for (size_t r = 0; r < columns[c].size(); ++r)
                if (!std::isnan(columns[c][r]))
                    t.At(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = Cell::FromReal(columns[c][r]);
        return t;
    }
    // Sets only the tokens and their count. The readable text in Formula stays empty until other
    // code builds it from the tokens.
    static void Formula(UserFunction& fn, std::initializer_list<const char*> tokens) {
        // Starts from a fresh object, so no token of a longer earlier formula is left behind the
        // new ones.
        fn = UserFunction{};
        for (const char* t : tokens) fn.Tokens[static_cast<size_t>(fn.Count++)] = t;
    }
};

} // namespace

TEST_F(Zadavar, ThePairsKeepTheirRowsAndTheResidualPlotStartsInTheMiddle) {
    EXPECT_EQ(z.PointX, (std::vector<double>{1, 2, 4}));
    // The row numbers are kept because the attach needs them to put each new value back beside its
    // x.
    EXPECT_EQ(z.PointRow, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(z.ZadavarMode, "Reze");
    EXPECT_DOUBLE_EQ(z.ResidualPosition, (s.Scale.YStart + s.Scale.YEnd) / 2);
    EXPECT_EQ(z.ResidualFactor, 1);
    // Reading the pairs alone gives no new vector; that takes a call of NewDataVector.
    EXPECT_FALSE(z.Computed());
}

TEST_F(Zadavar, TooFewPointsOrNoSpreadAreRefused) {
    struct Case {
        std::vector<std::vector<double>> columns;
        const char* message;
        int step;
        const char* proceed;
    };
    // Step names the column to be chosen next, 1 for x and 2 for y. The empty cell of the first
    // case leaves two points; in the second all x are 2 and in the third all y are 5, so a range
    // is 0.
    const Case cases[] = {
        {{{1, 2, 3}, {5, NAN, 6}}, "Less than 3 data points\nChoose other vectors", 2, ""},
        {{{2, 2, 2}, {5, 6, 7}},
         "Abscissa range is 0, end of calculations, select other abscissa vector !",
         1,
         "Select column for independent variable x"},
        {{{1, 2, 3}, {5, 5, 5}},
         "Ordinate range is 0, end of calculations, select other ordinate vector !",
         2,
         "Column 1 is independent variable x.\nSelect column for stochastic variable y"},
    };
    for (const Case& c : cases) {
        // A prompter of its own for each case, so that Done speaks for this case alone.
        ScriptedPrompter prompter;
        SharedState state{prompter};
        state.Table = Columns(c.columns);
        state.XColumn = 1;
        state.YColumn = 2;
        prompter.ExpectMessage(c.message);
        ZadavarState fresh;
        const PairsOutcome out = ReadVectorPair(state, fresh);
        EXPECT_FALSE(out.Success) << c.message;
        EXPECT_EQ(out.Step, c.step) << c.message;
        EXPECT_EQ(out.Proceed, c.proceed) << c.message;
        EXPECT_TRUE(prompter.Done()) << c.message;
    }
}

TEST_F(Zadavar, FixedNoiseFromTheInjectedUniforms) {
    // The suite's polynomial quantile, not the exact 1.959964.
    const double q = NormalQuantile(0.975);
    EXPECT_NEAR(q, 1.956591, 1e-6);
    EXPECT_NEAR(NormalQuantile(0.025), -q, 1e-12);
    EXPECT_NEAR(q, 1.959964, 0.01);
    z.DataCalculation = "Original";
    z.NoiseSDType = "Fixed";
    z.FixedSD = 0.5;
    // The computation goes by the stored mode and not by the two choices, so the mode has to be
    // set again after they change.
    z.ZadavarMode = ModeOf(z);
    ASSERT_EQ(z.ZadavarMode, "Orig-Fixed");
    // Two uniforms for three points: the third takes 0.975 again, so the noise is added,
    // subtracted and added.
    ASSERT_EQ(NewDataVector(s, z, Sequence({0.975, 0.025})), VectorError::None);
    EXPECT_NEAR(z.NewY[0], 10.978295, 1e-6);
    EXPECT_NEAR(z.NewY[1], 10.5 - 0.978295, 1e-6);
    // Index 2 is the third point, from row 4 with y = 9.5, not the third table row.
    EXPECT_NEAR(z.NewY[2], 9.5 + 0.978295, 1e-6);
    EXPECT_EQ(s.RoadState, "Calc");
}

// A new value beyond the number range is neither shown nor attached: refused at its point, the
// previous vector kept, no formula blamed.
TEST_F(Zadavar, ANewValueBeyondTheNumberRangeIsRefused) {
    z.DataCalculation = "Original";
    z.NoiseSDType = "Fixed";
    z.FixedSD = 0.5;
    z.ZadavarMode = ModeOf(z);
    ASSERT_EQ(NewDataVector(s, z, Sequence({0.975})), VectorError::None);
    const std::vector<double> kept = z.NewY;
    // The SD itself is still a finite double, but 1E308 * 1.956591 is about 1.96E308 and exceeds
    // the largest double of about 1.8E308.
    z.FixedSD = 1E308;
    p.ExpectMessage(NewValueRangeMessage(1));
    EXPECT_EQ(NewDataVector(s, z, Sequence({0.975})), VectorError::Range);
    EXPECT_EQ(z.NewY, kept);
    // InputStatus names a failed formula. It stays empty here, so no editor is called for.
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_TRUE(p.Done());
}

// The same columns scaled by 1E-60 and by 1E60, with the noise's SD scaled alike: the same
// refusal of a constant ordinate, the new vector scaled.
TEST_F(Zadavar, TheSameColumnsScaledGiveTheSameDecisionsAndScaledVectors) {
    std::vector<double> reference;
    // 1.0 has to come first, since this round fills the reference for the other two. A fixed
    // threshold for a zero range would show here: it could take the columns near 1E-60 for
    // constant.
    for (const double scale : {1.0, 1E-60, 1E60}) {
        SCOPED_TRACE(scale);
        ScriptedPrompter prompter;
        SharedState state{prompter};
        state.Table = Columns({{1 * scale, 2 * scale, 3 * scale, 4 * scale},
                               {10 * scale, 10.5 * scale, 9 * scale, 9.5 * scale},
                               {5 * scale, 5 * scale, 5 * scale, 5 * scale}});
        state.XColumn = 1;
        // Column 3 is constant and is refused first. The same state is then used with column 2, so
        // a refusal must leave it empty but fit for the next reading.
        state.YColumn = 3;
        ZadavarState v;
        prompter.ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        EXPECT_FALSE(ReadVectorPair(state, v).Success);
        EXPECT_EQ(v.PointCount(), 0);
        state.YColumn = 2;
        ASSERT_TRUE(ReadVectorPair(state, v).Success);
        v.DataCalculation = "Original";
        v.NoiseSDType = "Fixed";
        v.FixedSD = 0.5 * scale;
        v.ZadavarMode = ModeOf(v);
        // Each round gets a new sequence from its start, so all scales see the same noise; the
        // fourth point takes 0.975 again.
        ASSERT_EQ(NewDataVector(state, v, Sequence({0.975, 0.1, 0.6})), VectorError::None);
        for (size_t i = 0; i < 4; ++i) {
            // Divided by the scale, the values are near 10 again, where 1E-13 leaves room for
            // little more than rounding in the last digits.
            if (scale == 1.0)
                reference.push_back(v.NewY[i]);
            else
                EXPECT_NEAR(v.NewY[i] / scale, reference[i], 1E-13) << i;
        }
        EXPECT_TRUE(prompter.Done());
    }
}

TEST_F(Zadavar, FormulaThenVariableNoise) {
    // f(x) = 2 * x, g(x) = x: Y' = 2x + x z.
    Formula(z.DataFormula, {"2", "*", "x"});
    Formula(z.SDFormula, {"x"});
    z.DataCalculation = "Function";
    z.NoiseSDType = "Variable";
    z.ZadavarMode = ModeOf(z);
    ASSERT_EQ(z.ZadavarMode, "Func-Var");
    ASSERT_EQ(NewDataVector(s, z, Sequence({0.975})), VectorError::None);
    // For x = 4 this is 8 + 4 * 1.956591 = 15.826364. The quantile is given to six decimals, which
    // 1e-5 allows for.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(z.NewY[i], 2 * z.PointX[i] + z.PointX[i] * 1.956591, 1e-5) << i;
}

// Computes one good vector and then lets three runs fail. A failing run reports which formula is
// to blame and changes neither the vector nor RoadState.
TEST_F(Zadavar, AFailingOrEmptyFormulaKeepsThePreviousVector) {
    z.DataCalculation = "Original";
    z.NoiseSDType = "Fixed";
    z.FixedSD = 1;
    z.ZadavarMode = ModeOf(z);
    ASSERT_EQ(NewDataVector(s, z, Sequence({0.5})), VectorError::None);
    const std::vector<double> before = z.NewY;
    s.RoadState = "Complete"; // attached and described since
    struct Case {
        const char* mode;
        std::vector<const char*> sd; // g(x); empty: no tokens
        VectorError error;
        const char* status;
        const char* message;
        const char* title;
    };
    // ln(x - 2) has no value at x = 1; an SD formula left empty has none at all.
    const Case cases[] = {
        {"Orig-Var",
         {"ln", "(", "x", "-", "2", ")"},
         VectorError::SD,
         "ErrorS",
         "Calculation error for x = 1. Function must be changed",
         "Define Function for Standard Deviation"},
        {"Orig-Var",
         {},
         VectorError::SD,
         "ErrorS",
         "Calculation error for x = 1. Function must be changed",
         "Define Function for Standard Deviation"},
        {"Func-Fixed",
         {},
         VectorError::Data,
         "ErrorD",
         "Calculation error for x = 1. Function must be changed",
         "Define Function for New Reze Set"},
    };
    for (const Case& c : cases) {
        z.SDFormula = UserFunction{};
        for (const char* t : c.sd) z.SDFormula.Tokens[static_cast<size_t>(z.SDFormula.Count++)] = t;
        // Emptied for every case, but only Func-Fixed reads it. In the two Orig-Var cases the data
        // come from the table and the SD formula fails instead.
        z.DataFormula = UserFunction{};
        z.ZadavarMode = c.mode;
        p.ExpectMessage(c.message);
        // The uniform differs from the 0.5 of the good run, so a vector stored in spite of the
        // error would be noticed.
        EXPECT_EQ(NewDataVector(s, z, Sequence({0.9})), c.error) << c.mode;
        EXPECT_EQ(p.LastTitle(), c.title) << c.mode;
        // The status tells the two formulas apart: ErrorS for the standard deviation, ErrorD for
        // the data.
        EXPECT_EQ(s.InputStatus, c.status) << c.mode;
        EXPECT_EQ(z.NewY, before) << c.mode;
        EXPECT_EQ(s.RoadState, "Complete") << c.mode;
        // Cleared so that the next case has to set its own status; the first two expect the same
        // text.
        s.InputStatus.clear();
    }
}

TEST_F(Zadavar, TheSharedGeneratorGivesNormalNoiseOfTheFixedSd) {
    // 10,000 points of y = 0 (and one 1 for an ordinate span): a generator seeded again for
    // every point would repeat its z.
    std::vector<double> x, y;
    for (int i = 1; i <= 10000; ++i) {
        x.push_back(i);
        // The single 1 is needed because a constant ordinate would be refused before any noise is
        // drawn.
        y.push_back(i == 1 ? 1 : 0);
    }
    s.Table = Columns({x, y});
    ASSERT_TRUE(ReadVectorPair(s, z).Success);
    z.DataCalculation = "Original";
    z.NoiseSDType = "Fixed";
    z.FixedSD = 0.5;
    z.ZadavarMode = ModeOf(z);
    // A fixed seed makes the sample, and with it the outcome of the test, repeatable.
    s.Random.seed(20261226);
    ASSERT_EQ(NewDataVector(s, z, SharedUniforms(s)), VectorError::None);
    double sum = 0, squares = 0;
    for (size_t i = 0; i < z.NewY.size(); ++i) {
        // Taking the measured y away leaves the noise alone.
        const double d = z.NewY[i] - z.PointY[i];
        sum += d;
        squares += d * d;
    }
    const double n = static_cast<double>(z.NewY.size());
    const double mean = sum / n;
    const double sd = std::sqrt((squares - n * mean * mean) / (n - 1));
    // The mean of 10,000 values scatters by 0.5 / 100 = 0.005, so the limit of 0.025 is five times
    // that.
    EXPECT_LT(std::abs(mean), 0.05 * 0.5);
    // The SD scatters by about 0.5 / sqrt(20000) = 0.0035; the limit of 0.015 is about four times
    // that.
    EXPECT_NEAR(sd, 0.5, 0.03 * 0.5);
}

TEST_F(Zadavar, TheAttachedValuesStandBesideTheirOwnX) {
    z.DataCalculation = "Original";
    z.NoiseSDType = "Fixed";
    z.FixedSD = 0.5;
    z.ZadavarMode = ModeOf(z);
    ASSERT_EQ(NewDataVector(s, z, Sequence({0.975})), VectorError::None); // y + 0.978295
    // 3 stands for rounding switched on with three digits, 0 for rounding off, where five digits
    // in at most ten characters are used.
    for (int digits : {3, 0}) {
        SharedState state{p};
        // Works on a copy of the table, so in both rounds the attached column is number 3.
        state.Table = s.Table;
        state.Table.RoundingOn = digits > 0;
        if (digits) state.Table.RoundingDigits = digits;
        AttachComputedColumn(state, NewValuesOf(z));
        DataTable& t = state.Table;
        EXPECT_TRUE(t.At(3, 3).IsMissing()); // row 3 gave no point
        const QString first = digits ? FormatSignificant(z.NewY[0], 3, 8) : FormatSignificant(z.NewY[0], 5, 10);
        EXPECT_EQ(t.At(3, 1), Cell::FromText(first));
        EXPECT_LE(first.size(), digits ? 8 : 10);
        // Each row's own value: rows 1, 2 and 4 had y = 10, 10.5 and 9.5.
        EXPECT_NEAR(*FiniteValue(t.At(3, 2)), 11.478, 0.05);
        // Three digits turn 10.478295 into 10.5, which is 0.022 away, so 0.05 covers both
        // roundings and still tells the rows apart.
        EXPECT_NEAR(*FiniteValue(t.At(3, 4)), 10.478, 0.05);
    }
}

TEST_F(Zadavar, TheEditorWorksOnTheStoredFormulaOfItsKind) {
    Formula(z.DataFormula, {"2", "*", "x"});
    Formula(z.SDFormula, {"0.1", "*", "x"});
    // Kind 2 is the formula of the standard deviation, kind 1 that of the data. Loading and
    // storing go by this number, so it must be set before either.
    z.FormulaKind = 2;
    LoadWorkingFormula(z);
    // The text was never set by the test; it is built from the tokens.
    EXPECT_EQ(z.Working.Formula, "0.1*x");
    // Typed into the editor and continued: only the SD formula changes.
    z.Working = UserFunction{};
    z.Working.Tokens[0] = "0.2";
    z.Working.Count = 1;
    StoreWorkingFormula(z);
    EXPECT_EQ(z.SDFormula.Formula, "0.2");
    EXPECT_EQ(z.SDFormula.Count, 1);
    z.FormulaKind = 1;
    LoadWorkingFormula(z);
    // The data formula is as it was: storing the other kind has not touched it.
    EXPECT_EQ(z.Working.Formula, "2*x");
    EXPECT_EQ(EditorCaption(1), "Define Function for New Reze Sets");
    EXPECT_EQ(EditorCaption(2), "Define Function for Standard Deviation");
    EXPECT_EQ(ZadavarChoiceFor(z).Frame, "Select Type of Reze Calculation");
}
