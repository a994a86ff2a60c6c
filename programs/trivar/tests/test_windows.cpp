// The program through its forms: the title page, a design file and its column choice, a typed
// design with corrections, the limits, the result windows and the Options menu.
#include "MainWindow.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "TrivarSession.h"
#include "frmTitlePage.h"
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

using Windows = TrivarSession;

// Builds a design file: a line with the row and column counts, one heading and dimension line for
// each column (h1, h2 and so on), then the rows as given. The row count is taken from the list, so
// it agrees with the content. A complete design has ten rows, the two levels first and then the
// eight runs.
QByteArray Design(const QStringList& rows, int columns = 4) {
    QByteArray out = QByteArray::number(rows.size()) + "," + QByteArray::number(columns) + "\r\n";
    for (int c = 1; c <= columns; ++c) out += "\"h" + QByteArray::number(c) + "\",\"[d]\"\r\n";
    for (const QString& r : rows) out += r.toLatin1() + "\r\n";
    return out;
}

// The sample's rows with one run row replaced.
QByteArray SampleWithRun(int run, const QString& row) {
    QStringList lines = QString::fromLatin1(SampleFile()).split("\r\n");
    lines[4 + 2 + run] = row; // counts, four header lines, two level rows
    return lines.join("\r\n").toLatin1();
}

} // namespace

TEST_F(Windows, TitlePageOffersTheFileAndTheTypedDesign) {
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    for (const char* on : {"mnuOpenItem", "mnuOpen2Item", "mnuCloseTrivarItem"})
        EXPECT_TRUE(program().IsEnabled(on)) << on;
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
    EXPECT_EQ(program().Main().windowTitle(), "Factor Analysis");
}

TEST_F(Windows, TheShapeCheckRefusesOtherFiles) {
    struct Case {
        QByteArray file;
        QString reason;
    };
    // Nine rows are one short of the ten needed. The first case adds a tenth, so that its row
    // count is right and the three announced columns are the reason for the refusal. The other
    // cases keep four columns and have 9 and 18 rows.
    QStringList nine;
    for (int i = 0; i < 9; ++i) nine << "\"0\",\"0\",\"0\",\"1\"";
    const Case cases[] = {
        {Design(nine + QStringList{"\"1\",\"1\",\"1\""}, 3),
         "Less than 3 columns for parameters and one column for experimental results."},
        {Design(nine), "To few rows for 2 levels and 8 experiments."},
        {Design(nine + nine), "To many rows for 2 levels and 8 experiments."},
    };
    for (const Case& c : cases) {
        Open(c.file, "shape.dat", c.reason + "\nChoose other file");
        ProgramFixture::ProcessEvents();
        EXPECT_FALSE(program().IsLoaded("frmData")) << c.reason.toStdString();
        EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
        // The refusal must leave no error status behind, and the title page must still be there,
        // because the next case opens its file from this state.
        EXPECT_EQ(state().InputStatus, "");
    }
}

TEST_F(Windows, TheDataWindowShowsTheLevelsAndRunsAndRefusesAColumnTwice) {
    Open(SampleFile());
    ASSERT_NE(Data(), nullptr);
    const FlexGrid& g = Data()->Grid();
    // The first rows of the grid are taken by headings and the levels follow in rows 3 and 4. The
    // runs begin in row 5, which puts run 8 in row 12.
    EXPECT_EQ(g.TextMatrix(3, 0), "low level");
    EXPECT_EQ(g.TextMatrix(4, 0), "high level");
    EXPECT_EQ(g.TextMatrix(12, 0), "8");
    EXPECT_EQ(Data()->ProceedText(), "Select column for 1st parameter");
    EXPECT_TRUE(program().IsEnabled("mnuPrintDataItem"));
    EXPECT_FALSE(program().IsEnabled("mnuDisplay"));

    ChooseColumns({2});
    EXPECT_EQ(Data()->ProceedText(), "Column 2 is 1st parameter.\nSelect column for 2nd parameter");
    // Column 2 is already the first parameter. The second click on it is refused and the step
    // stays at 2, so the user can go straight on with another column.
    fx.prompter.ExpectMessage("2nd parameter cannot be the same as the 1st one");
    Data()->ClickCell(3, 2);
    EXPECT_EQ(state().DataWindowStep, 2);
}

TEST_F(Windows, TheSampleGivesTheReducedModelInEveryWindow) {
    Analyse();
    // Coded coefficients 4.1325, 2.3325 and 1.865 pass 0.81388; C, AC, BC and ABC do not.
    const QString model = Graph()->ModelText();
    // The coefficients shown are for real units: the coded ones divided by half the range of each
    // factor in the term. A runs from 60 to 80, half range 10, so 4.1325 becomes 0.41325. B has
    // half range 1 and keeps 2.3325. AB is divided by 10 * 1, so 1.865 becomes 0.1865.
    EXPECT_TRUE(model.startsWith(" Actual Model:\n R = 0.41325\u2022A + 2.3325\u2022B + 0.1865\u2022AB "))
        << model.toStdString();
    EXPECT_TRUE(model.endsWith("\n\n Presumably best changes in parameters\n for improved target variable:"));
    const FlexGrid* levels = Graph()->findChild<FlexGrid*>("grdResults");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(Row(*levels, 1), (QStringList{"A", "A: Temperature", "[C]", "60", "80"}));
    EXPECT_EQ(Row(*levels, 5), (QStringList{"Exp. std. dev.", "R: Yield", "[%]", "0.5", ""}));
    // C is in no kept term, so ties keep its low level: the best corner (80, 6, 10) does not pass the largest
    // result: the walk stays there for ten steps.
    ASSERT_EQ(st().Ascent.Steps.size(), 10u);
    EXPECT_DOUBLE_EQ(st().Ascent.Final.A, 80);
    // The interpolation table belongs to the graph window but stays hidden while no interpolation
    // has been started.
    EXPECT_FALSE(Graph()->Opt().isVisible());
    for (const char* on : {"mnuPrintGraphItem", "mnuDispOptItem", "mnuInterpolationItem", "mnuChangeItem"})
        EXPECT_TRUE(program().IsEnabled(on)) << on;
    for (const char* off : {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem", "mnuDispGraphItem"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;

    Menu("mnuDispEffectsItem");
    ASSERT_NE(Values(), nullptr);
    const FlexGrid& e = Values()->Values();
    EXPECT_EQ(Row(e, 1).mid(1), (QStringList{"none", "A", "B", "C", "AB", "AC", "BC", "ABC"}));
    // These are effects, twice the coded coefficients: 8.265 / 2 = 4.1325 for A. An effect is the
    // mean result at the high level less the mean at the low one, for A (264.65 - 231.59) / 4 =
    // 8.265. Column k of the grid holds effects[k - 1], and the first stands for "none".
    const double effects[] = {0, 8.265, 4.665, -0.835, 3.73, 0.48, -0.21, 0.305};
    for (int k = 1; k <= 8; ++k) EXPECT_NEAR(e.TextMatrix(3, k).toDouble(), effects[k - 1], 1e-9) << k;
    EXPECT_EQ(Row(e, 5)[1], "0");
    EXPECT_FALSE(program().IsEnabled("mnuDispEffectsItem"));
    EXPECT_TRUE(program().IsEnabled("mnuDispOptItem"));
    Menu("mnuDispOptItem");
    ASSERT_NE(Values(), nullptr);
    EXPECT_EQ(Row(Values()->Values(), 0),
              (QStringList{"Step", "Parameter A", "Parameter B", "Parameter C", "Target Variable"}));
    EXPECT_EQ(Values()->Values().Rows(), 13);
    // The target value is the kept model at the corner with A and B high: the mean 62.03 + 4.1325
    // + 2.3325 + 1.865 = 70.36. The texts carry a leading blank because they are rounded numbers.
    EXPECT_EQ(Row(Values()->Values(), 12), (QStringList{"10", " 80.00", " 6.000", " 10.00", " 70.36"}));
}

TEST_F(Windows, ADesignTheAnalysisRefusesLeavesTheColumnChoiceOpen) {
    struct Case {
        int run;
        QString row, message;
    };
    // The first case gives run 3 the level codes of run 1, the second leaves the result of run 5
    // empty. Both files have the right shape, so they open normally and are refused only when the
    // columns have been chosen.
    const Case cases[] = {
        {3, "\"0\",\"0\",\"0\",\"59.28\"", "Experiments 1 and 3 have the same combination of levels *"},
        {5, "\"0\",\"0\",\"1\",\"\"", "Datafield for experiment 5 is empty\nChange data"},
    };
    for (const Case& c : cases) {
        Open(SampleWithRun(c.run, c.row), QString("case%1.dat").arg(c.run));
        ChooseColumns({1, 2, 3, 4}, [&] { fx.prompter.ExpectMessage(c.message); });
        ASSERT_NE(Data(), nullptr) << c.message.toStdString();
        // A refusal throws away the whole column choice, not just the last column: the window
        // stays open and asks for the first parameter again.
        EXPECT_EQ(Data()->ProceedText(), "Select column for 1st parameter");
        EXPECT_EQ(state().DataWindowStep, 1);
        EXPECT_FALSE(program().IsLoaded("frmDefScale"));
        Menu("mnuCloseFileItem");
    }
}

TEST_F(Windows, ATypedDesignWithACorrection) {
    Menu("mnuOpen2Item");
    auto* levels = Form<frmData2>("frmData2");
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    EXPECT_TRUE(program().IsEnabled("mnuFontsItem"));
    // Each row is heading, dimension, high level, low level, with the high level before the low
    // one.
    const char* fields[3][4] = {{"T", "C", "80", "60"}, {"pH", "-", "6", "4"}, {"t", "min", "20", "10"}};
    for (int k = 0; k < 3; ++k) {
        levels->Field(QString("txtHeader%1").arg(k + 1))->setText(fields[k][0]);
        levels->Field(QString("txtDim%1").arg(k + 1))->setText(fields[k][1]);
        levels->Field(QString("txtHigh%1").arg(k + 1))->setText(fields[k][2]);
        levels->Field(QString("txtLow%1").arg(k + 1))->setText(fields[k][3]);
    }
    // Parameter 2 now has 6 for both levels, which leaves no range to work with. Ok returns false
    // and the form stays open, so the same pointer can be used to put the 4 back.
    levels->Field("txtLow2")->setText("6");
    fx.prompter.ExpectMessage("Illegal operation: High and low value of parameter 2 are equal");
    EXPECT_FALSE(levels->Ok());
    levels->Field("txtLow2")->setText("4");
    ASSERT_TRUE(levels->Ok());
    ProgramFixture::ProcessEvents();

    frmDesignData* d = Data();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(program().IsEnabled("mnuOptions"));
    EXPECT_EQ(d->Grid().TextMatrix(0, 4), "exp. results");
    // The grid shows the real levels of A, not the codes 0 and 1, in the fixed order of the runs.
    // Results must be typed in this order to give the sample's model.
    EXPECT_EQ(Column(d->Grid(), 1).mid(3), (QStringList{"60", "80", "60", "60", "80", "80", "60", "80"}));
    EXPECT_TRUE(d->Marked(1));
    d->EnterText("Yield");
    EXPECT_EQ(d->Grid().CellBackColor(1, 4), d->Grid().BackColorFixed()); // the mark moves on
    EXPECT_TRUE(d->Marked(2));
    d->EnterText("%");
    // The last value is wrong on purpose. It shows the decimal comma turned into a point, and it
    // is then corrected to the sample's 70.23 in row 10, result 8.
    const char* y[] = {"57.83", "62.19", "59.28", "57.03", "70.49", "61.74", "57.45", "12,5"};
    for (const char* v : y) d->EnterText(v);
    EXPECT_EQ(d->Grid().TextMatrix(10, 4), "12.5");
    EXPECT_EQ(st().Entry.EntryState, "not Corr");
    d->ClickCell(10, 4);
    EXPECT_EQ(d->ProceedText(), "correct result number 8\nand press ENTER");
    d->EnterText("70.23");
    EXPECT_EQ(st().Entry.EntryState, "Corr");

    // The question must be scripted before Ok, which asks it. It names the heading typed above, so
    // it also shows that "Yield" was taken over.
    fx.prompter.ExpectInput("What is the typical standard deviation of the results of Yield", "0.5");
    d->Ok();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(Limits(), nullptr);
    // The upper target limit offered is the largest result, 70.49 from run 5.
    EXPECT_EQ(Limits()->Box("txtOldXTo")->text(), "70.49");
    ASSERT_TRUE(Limits()->Ok());
    ProgramFixture::ProcessEvents();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_DOUBLE_EQ(st().Model.Coefficient[1], 0.41325 * 1); // the sample's model, typed
    EXPECT_EQ(st().Headers[3], "Yield");
    EXPECT_EQ(st().Dimensions[3], "[%]");
}

TEST_F(Windows, ExperimentalValuesKeepTheLimitsAndAnalyseAtOnce) {
    Analyse();
    Menu("mnuScaleItem");
    // 75 lies above the largest result, so it cannot be mistaken for a limit worked out afresh
    // from the data when it is checked after the correction.
    Limits()->Box("txtNewXto")->setText("75");
    ASSERT_TRUE(Limits()->Ok());
    ProgramFixture::ProcessEvents();
    Menu("mnuChangeItem");
    frmDesignData* d = Data();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Grid().TextMatrix(3, 4), "57.83");
    EXPECT_EQ(d->ProceedText(), "Click on cell in last column you want to change");
    d->ClickCell(4, 2); // not a result cell
    EXPECT_FALSE(d->Marked(4));
    // Row 4 is the second run, since results start in row 3, so the new value must arrive in
    // Input.Results[1].
    d->ClickCell(4, 4);
    EXPECT_TRUE(d->Marked(4));
    d->EnterText("64.19");
    d->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    ASSERT_NE(Graph(), nullptr);
    EXPECT_DOUBLE_EQ(st().Input.Results[1], 64.19);
    EXPECT_DOUBLE_EQ(st().Limits.TargetUpper, 75);
    EXPECT_EQ(st().DesignEntryState, "Change");
}

TEST_F(Windows, ARefusedLimitStoresNothing) {
    Analyse();
    const OptimizationLimits before = st().Limits;
    Menu("mnuScaleItem");
    frmDefScale* l = Limits();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Box("txtOldAFrom")->text(), "60");
    // This change is valid by itself, but B's upper limit 3 lies below its lower limit 4. The
    // dialog stores all limits or none, so A's lower limit must keep its old value until B is
    // right as well.
    l->Box("txtNewAFrom")->setText("50");
    l->Box("txtNewBTo")->setText("3");
    fx.prompter.ExpectMessage("Upper limit for parameter B is not higher than lower limit. Try again");
    EXPECT_FALSE(l->Ok());
    EXPECT_DOUBLE_EQ(st().Limits.Lower[0], before.Lower[0]);
    l->Box("txtNewBTo")->setText("x");
    fx.prompter.ExpectMessage("*");
    EXPECT_FALSE(l->Ok());
    // A text that is no number is cleared from its box, while the 50 typed for A stays and is
    // stored by the Ok that succeeds.
    EXPECT_EQ(l->Box("txtNewBTo")->text(), "");
    EXPECT_DOUBLE_EQ(st().Limits.Lower[0], before.Lower[0]);
    l->Box("txtNewBTo")->setText("7");
    ASSERT_TRUE(l->Ok());
    EXPECT_DOUBLE_EQ(st().Limits.Lower[0], 50);
    EXPECT_DOUBLE_EQ(st().Limits.Upper[1], 7);
}

TEST_F(Windows, StandardDeviationRecomputesAndCancelKeepsIt) {
    // An empty answer stands for cancelling the question. With s at 0 the limit for keeping a term
    // is 0 too, so even the small ABC term stays, index 7.
    Analyse("");
    EXPECT_DOUBLE_EQ(st().S, 0); // cancelled: every non-zero coefficient kept
    EXPECT_NE(st().Model.Coefficient[7], 0);
    fx.prompter.ExpectInput(StdvPrompt(), "0.5");
    Menu("mnuStdvItem");
    EXPECT_DOUBLE_EQ(st().S, 0.5);
    // With s = 0.5 a coded coefficient has to pass 0.81388. That of ABC is 0.305 / 2 = 0.1525, so
    // the term is set to exactly 0.
    EXPECT_EQ(st().Model.Coefficient[7], 0);
    ASSERT_NE(Graph(), nullptr);
}

TEST_F(Windows, CloseReturnsToTheLauncher) {
    Analyse();
    Menu("mnuCloseFileItem");
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_EQ(st().Headers[0], "");
    // Closing the file clears the headings but not the standard deviation.
    EXPECT_DOUBLE_EQ(st().S, 0.5); // s stays for the run
    Menu("mnuCloseTrivarItem");
    EXPECT_TRUE(fx.quitCalled);
}

// With s = 0 every term that is not 0 stays: the model reproduces the results, so the residuals
// and their standard deviation are 0, not the rounding of the results.
TEST_F(Windows, WithoutAStandardDeviationTheModelLeavesNoResidual) {
    Analyse("0");
    const FlexGrid* levels = Graph()->findChild<FlexGrid*>("grdResults");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->TextMatrix(6, 0), "Res. std. dev.");
    EXPECT_EQ(levels->TextMatrix(6, 3), "0");
    Menu("mnuDispEffectsItem");
    ASSERT_NE(Values(), nullptr);
    const FlexGrid& e = Values()->Values();
    EXPECT_EQ(e.TextMatrix(7, 0), "Deviation");
    // The cells are compared as texts, so a remainder as small as 1E-15 in any of the eight
    // deviations would fail here.
    EXPECT_EQ(Row(e, 7).mid(1), QStringList(8, "0"));
}

// Eight equal results span nothing: the target limits are widened about them, so that the limits
// dialog accepts what it shows and the target graph has a window to draw them in.
TEST_F(Windows, EqualResultsGetTargetLimitsTheDialogAccepts) {
    // The two level rows come first, with an empty result field, and the eight runs follow with
    // codes for the levels. Design names the fourth column h4, which is why the question about the
    // standard deviation does.
    QStringList rows{"\"60\",\"4\",\"10\",\"\"", "\"80\",\"6\",\"20\",\"\""};
    for (const auto& code : RunCodes())
        rows << QString("\"%1\",\"%2\",\"%3\",\"5\"").arg(code[0]).arg(code[1]).arg(code[2]);
    Open(Design(rows), "equal.dat");
    ChooseColumns({1, 2, 3, 4}, [&] {
        fx.prompter.ExpectInput("What is the typical standard deviation of the results of h4", "0.5");
    });
    ASSERT_NE(Limits(), nullptr);
    // The limits stand 0.25 to each side of the common result 5. Without this the lower and upper
    // limit would both be 5, and the dialog refuses an upper limit that is not higher than the
    // lower one.
    EXPECT_EQ(Limits()->Box("txtNewXFrom")->text(), "4.75");
    EXPECT_EQ(Limits()->Box("txtNewXto")->text(), "5.25");
    ASSERT_TRUE(Limits()->Ok());
    ProgramFixture::ProcessEvents();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_GT(st().Windows.Target.Range, 0);
    EXPECT_TRUE(st().Windows.Target.Contains(5));
}

// Results near 1E98 over levels 1E-99 apart make the specific effect of ABC (4E over the
// product of the three ranges) overflow: the design is refused before anything is stored.
TEST_F(Windows, AnEffectBeyondTheRangeOfNumbersIsRefused) {
    // The product of the three ranges is 1E-297. A numerator near 1E98 over it gives about 1E395,
    // while a double ends near 1.8E308. The levels and results themselves are all ordinary
    // numbers, so the overflow appears only in the effects.
    QStringList rows{"\"0\",\"0\",\"0\",\"\"", "\"1E-99\",\"1E-99\",\"1E-99\",\"\""};
    const char* y[] = {"1E+98", "2E+98", "3E+98", "4E+98", "5E+98", "6E+98", "7E+98", "9E+98"};
    int j = 0;
    for (const auto& code : RunCodes())
        rows << QString("\"%1\",\"%2\",\"%3\",\"%4\"").arg(code[0]).arg(code[1]).arg(code[2]).arg(y[j++]);
    Open(Design(rows), "tiny.dat");
    ChooseColumns({1, 2, 3, 4}, [&] {
        // The standard deviation is asked for before the effects are refused, so the two prompts
        // are scripted in this order.
        fx.prompter.ExpectInput("What is the typical standard deviation of the results of h4", "0.5");
        fx.prompter.ExpectMessage(
            "The effects of these levels and results lie beyond the range of numbers\nChange data");
    });
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(Data()->ProceedText(), "Select column for 1st parameter");
    EXPECT_FALSE(program().IsLoaded("frmDefScale"));
    EXPECT_FALSE(program().IsLoaded("frmGraph"));
    // The results still have their initial values, so the refused design has not reached the
    // session's state.
    EXPECT_EQ(st().Input.Results, RunValues{});
}

// Corrected results of +/-1.7E+308 with the sign of A make the effect of A (eight of them over 4)
// overflow: refused, the data window stays with the typed values, the design in force is kept.
TEST_F(Windows, ACorrectionBeyondTheRangeOfNumbersKeepsTheDesignInForce) {
    Analyse();
    const RunValues before = st().Input.Results;
    Menu("mnuChangeItem");
    frmDesignData* d = Data();
    ASSERT_NE(d, nullptr);
    // The number has 309 digits and lies just under the largest double, about 1.797E308. Each
    // result can thus be stored, but a sum of two with the same sign cannot.
    const QString huge = "17" + QString(307, '0'); // 1.7E+308 (exponents have two digits)
    for (int j = 0; j < RunCount; ++j) {
        // In a correction each cell has to be clicked before its text is taken. Run j is in row 3
        // + j, and the code of A decides the sign, so that the high and low runs add up in the
        // effect instead of cancelling.
        d->ClickCell(3 + j, 4);
        d->EnterText(RunCodes()[j][0] ? huge : "-" + huge);
    }
    fx.prompter.ExpectMessage("The effects of these levels and results lie beyond the range of numbers\nChange data");
    d->Ok();
    ProgramFixture::ProcessEvents();
    // It must be the same window, not a new one, because a new one would show the stored results.
    // Row 4 is run 2, where A is high, so its typed value is the positive one.
    ASSERT_EQ(Data(), d);
    EXPECT_EQ(NumericValue(Cell::FromText(d->Grid().TextMatrix(4, 4))), 1.7E308);
    EXPECT_EQ(st().Input.Results, before);
    EXPECT_EQ(st().DesignEntryState, "Change");
    // Leaving the window without Ok drops the typed values and brings back the graph of the design
    // still in force.
    d->Exit();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_EQ(Graph()->findChild<FlexGrid*>("grdResults")->TextMatrix(6, 0), "Res. std. dev.");
}

// The interpolation window stands beside the graphs, not over the target graph, and stays in
// front only while the graph window is the one shown.
TEST_F(Windows, TheInterpolationWindowKeepsClearOfTheGraphsAndBehindTheTables) {
    Analyse();
    Menu("mnuInterpolationItem");
    frmInterpolation* w = Interpolation();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(Graph(), nullptr);
    // The frame of an MDI child is given in coordinates of the area's viewport. The pictures are
    // mapped to that same viewport, otherwise the rectangles could not be compared.
    const QRect window = w->SubWindow()->frameGeometry();
    for (int k = 0; k < 4; ++k) {
        const PictureBox& pic = Graph()->Picture(k);
        const QRect graph(pic.mapTo(program().Main().Area()->viewport(), QPoint(0, 0)), pic.size());
        EXPECT_FALSE(window.intersects(graph)) << k;
    }
    // Nor over the interpolation table it updates.
    const FlexGrid& opt = Graph()->Opt();
    EXPECT_FALSE(window.intersects(QRect(opt.mapTo(program().Main().Area()->viewport(), QPoint(0, 0)), opt.size())));
    EXPECT_TRUE(w->KeepsInFront());

    Menu("mnuDispEffectsItem");
    ASSERT_NE(Values(), nullptr);
    EXPECT_FALSE(w->KeepsInFront());
    // Qt lists the windows from back to front in stacking order, so the larger index belongs to
    // the window in front, here the table.
    const QList<QMdiSubWindow*> order = program().Main().Area()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(order.indexOf(Values()->SubWindow()), order.indexOf(w->SubWindow()));
    Menu("mnuDispGraphItem");
    EXPECT_TRUE(w->KeepsInFront());
}
