// The function editor through the real window, and the weighting commands it serves.
#include "RegressionSession.h"
#include "frmData.h"
#include "frmDefFunction.h"
#include "straightfit/Straightfit.h"
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::straightfit;

namespace {

// Adds the editor window to the regression session. Tests that only check a formula open the
// editor directly without data; those that fit call Choose first.
struct Editor : RegressionSession {
    frmDefFunction* editor() { return program().Get<frmDefFunction>("frmDefFunction"); }

    frmDefFunction& Open() {
        program().Show("frmDefFunction");
        return *editor();
    }
    // Fills consecutive cells from cell 1 on, one token to a cell, and overwrites what these cells
    // held.
    void Type(frmDefFunction& e, std::initializer_list<const char*> cells) {
        int i = 1;
        for (const char* c : cells) e.TypeIntoCell(i++, c);
    }
};

} // namespace

// Ok evaluates the formula at x = 2, so x*2 gives 4, and only then offers Continue. The capital X
// is stored in lower case, and the three tokens give a Count of 3.
TEST_F(Editor, AcceptedFormulaShowsItsValueAtTwoAndContinue) {
    frmDefFunction& e = Open();
    EXPECT_EQ(e.windowTitle(), "Define Weighting Function");
    Type(e, {"X", "*", "2"});
    EXPECT_EQ(e.FunctionText(), "y = x*2");
    e.Ok();
    EXPECT_EQ(e.FunctionText(), "y = x*2");
    EXPECT_EQ(e.ResultText(), "4");
    EXPECT_TRUE(e.ContinueShown());
    EXPECT_EQ(st().WeightFunction.Formula, "x*2");
    EXPECT_EQ(st().WeightFunction.Count, 3);
}

TEST_F(Editor, ADomainFaultAtTwoKeepsContinueHidden) {
    frmDefFunction& e = Open();
    // At x = 2 this is the logarithm of -1, which is undefined.
    Type(e, {"ln", "(", "x", "-", "3", ")"});
    fx.prompter.ExpectMessage("Calculation error for x = 2. Function must be changed");
    e.Ok();
    EXPECT_EQ(fx.prompter.LastTitle(), "Define Function");
    EXPECT_FALSE(e.ContinueShown());
    EXPECT_EQ(e.ResultText(), "");
    EXPECT_EQ(fx.state.InputStatus, "");
}

// Cells 2 and 4 are left blank, so Ok has to move the tokens from cells 3 and 5 up to cells 2 and
// 3. The decimal comma is stored as a point, and 2 + 1.5 gives 3.5.
TEST_F(Editor, OkClosesTheGapsAndShowsStoredForms) {
    frmDefFunction& e = Open();
    e.TypeIntoCell(1, "X");
    e.TypeIntoCell(3, "+");
    e.TypeIntoCell(5, "1,5");
    e.Ok();
    EXPECT_EQ(e.Cell(1)->text(), "x");
    EXPECT_EQ(e.Cell(2)->text(), "+");
    EXPECT_EQ(e.Cell(3)->text(), "1.5");
    EXPECT_EQ(e.Cell(4)->text(), "");
    EXPECT_EQ(e.Cell(5)->text(), "");
    EXPECT_EQ(st().WeightFunction.Count, 3);
    EXPECT_EQ(e.ResultText(), "3.5");
}

TEST_F(Editor, TenToThePowerIsTypedAsTenCaret) {
    frmDefFunction& e = Open();
    fx.prompter.ExpectMessage("Entry 'exp10' is not a readable number.*");
    e.TypeIntoCell(1, "exp10");
    // Tokens counts from 0 and the cells from 1, so this is the token of cell 1. The refused entry
    // leaves it empty.
    EXPECT_EQ(st().WeightFunction.Tokens[0], "");
    EXPECT_EQ(fx.state.InputStatus, "");
    Type(e, {"10^", "(", "x", ")"});
    // The name exp10 is only the form shown for 10^, and at x = 2 the result is 10 squared, 100.
    EXPECT_EQ(e.FunctionText(), "y = exp10(x)");
    e.Ok();
    EXPECT_EQ(e.ResultText(), "100");
}

TEST_F(Editor, ExitDiscardsTheFormula) {
    frmDefFunction& e = Open();
    Type(e, {"x", "+", "1"});
    e.Exit();
    // Pending events are processed before the window is looked up. The reference e must not be
    // used from here on, as the editor is gone.
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefFunction"));
    frmDefFunction& again = Open();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(again.Cell(i)->text(), "") << i;
    EXPECT_EQ(again.FunctionText(), "y = ");
}

// Runs the whole path: the question opens the editor, Ok accepts the formula, and Continue asks
// for the smallest standard deviation before it fits and closes the editor.
TEST_F(Editor, ContinueAsksTheMinimalSdAndFitsWeighted) {
    Choose();
    fx.prompter.ExpectMessage("Perform weighted Straight Fit\nclick YES for calculation, NO for removing", AnswerYes);
    program().ModuleAs<StraightfitProgram>().WeightedRegression();
    ASSERT_NE(editor(), nullptr);
    Type(*editor(), {"0.5"});
    editor()->Ok();
    fx.prompter.ExpectInput("If a std. dev. being used for calculating the weights is near zero or negative*", "0.1");
    program().ModuleAs<StraightfitProgram>().FunctionEditorContinue();
    ProgramFixture::ProcessEvents();
    EXPECT_TRUE(fx.state.Weighted);
    EXPECT_DOUBLE_EQ(st().MinimumWeightSd, 0.1);
    EXPECT_FALSE(program().IsLoaded("frmDefFunction"));
    // A constant formula weights all points alike: the unweighted line.
    EXPECT_NEAR(st().Regression.b, 1.99, 1e-12);
    EXPECT_NEAR(st().Regression.a, 0.05, 1e-12);
    EXPECT_TRUE(fx.prompter.Done());
}

TEST_F(Editor, AFailingWeightingKeepsTheEditorAndHidesContinue) {
    Choose();
    fx.prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerYes);
    program().ModuleAs<StraightfitProgram>().WeightedRegression();
    // Fine at x = 2, undefined at x = 1 (square root of a negative number).
    Type(*editor(), {"sqr", "(", "x", "-", "1,5", ")"});
    editor()->Ok();
    ASSERT_TRUE(editor()->ContinueShown());
    fx.prompter.ExpectInput("If a std. dev.*", "")
        .ExpectMessage("Calculation error for x = 1. Function must be changed");
    program().ModuleAs<StraightfitProgram>().FunctionEditorContinue();
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(editor()->ContinueShown());
    // The failed attempt must leave the earlier unweighted line in force, with no weighting flag
    // and no error status behind.
    EXPECT_FALSE(fx.state.Weighted);
    EXPECT_NEAR(st().Regression.b, 1.99, 1e-12);
    EXPECT_EQ(fx.state.InputStatus, "");
    EXPECT_TRUE(fx.prompter.Done());
}

TEST_F(Editor, TheColumnChoiceComputesTheFit) {
    Choose();
    EXPECT_EQ(st().Regression.n, 5);
    // For the example the means are 3 and 6.02 and the sums of products 19.9 and 10, so the slope
    // is 1.99 and the intercept 6.02 - 1.99 * 3 = 0.05.
    EXPECT_NEAR(st().Regression.b, 1.99, 1e-12);
    EXPECT_NEAR(st().Regression.CIa, 0.62935, 5e-6);

    // A refused choice puts the instruction back.
    fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes);
    program().ChooseVectorsCommand();
    ProgramFixture::ProcessEvents();
    // The window is looked up only after the command and its events, because choosing the vectors
    // again shows it anew.
    auto* data = program().Get<frmData>("frmData");
    ASSERT_NE(data, nullptr);
    data->ChooseColumn(1);
    fx.prompter.ExpectMessage("The stochastic variable can not be the same as the independent variable");
    data->ChooseColumn(1);
    // The refusal keeps x chosen and goes on waiting for y.
    EXPECT_EQ(fx.state.DataWindowStep, 2);
}
