// The program through its real forms: typed-in and file parameters, the graph window, the scale,
// the comment, printing, the clipboard and the print set-up.
#include "DurovodaveSession.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Twips.h"
#include "frmClipboard.h"
#include "frmComment.h"
#include "frmDefAxisScale.h"
#include "frmSetupPrint.h"
#include <QLabel>
#include <QRadioButton>

using namespace qv;
using namespace qv::durovodave;

namespace {

using Session = DurovodaveSession;

// The limit is 10 + 1.6468 * 1 = 11.6468, shown as 11.65. The test distribution lies below it with
// probability Phi(11.6468 - 12) = Phi(-0.3532), which is the beta of 0.362.
const Parameters kTest1 = {1, "0.05", "10", "1", "12", "1"};

} // namespace

TEST_F(Session, TitlePageAndMenus) {
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthY, 2835);
    // The items of all menus are added up, so an item added or dropped anywhere makes the count
    // fail.
    int items = 0;
    for (const MenuSpec& m : duro().Menus()) items += static_cast<int>(m.items.size());
    EXPECT_EQ(items, 15);
    // Before there are parameters the two ways of getting them are open, by typing or from a file,
    // while the menus that need data or a graph are off.
    for (const char* on : {"mnuStartItem", "mnuOpenItem"}) EXPECT_TRUE(program().IsEnabled(on)) << on;
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
    EXPECT_EQ(program().Item("mnuCloseHypoItem")->text(), "Close DUROVODAVE");
}

TEST_F(Session, TypedParametersGiveTheGraphAndResultsOfEachTest) {
    struct Case {
        Parameters p;
        QString subtitle;
        QStringList rows;
    };
    // A row is written as name and value joined by a bar, and a lone bar is an empty row. Typed
    // values come back as typed, computed ones with a leading blank. Test 2 mirrors test 1: 12 -
    // 1.6468 = 10.35 with the same beta. Test 3 has the limits 10 -/+ 1.957, and beta is
    // Phi(-0.043) - Phi(-3.957) = 0.483. The last case has means ten standard deviations apart,
    // where beta is shown in exponent form.
    const Case cases[] = {
        {kTest1,
         QString::fromUtf8("Test1 for H1: {\u00B5Test > \u00B5Ref}"),
         {"mean Ref.|10", "std. dev. Ref.|1", "|", "mean Test|12", "std. dev. Test|1", "|", "chosen alpha|0.05",
          "calculated beta| 0.362", "|", "crit. limit| 11.65"}},
        {{2, "0.05", "12", "1", "10", "1"},
         QString::fromUtf8("Test2 for H1: {\u00B5Test < \u00B5Ref}"),
         {"mean Ref.|12", "std. dev. Ref.|1", "|", "mean Test|10", "std. dev. Test|1", "|", "chosen alpha|0.05",
          "calculated beta| 0.362", "|", "crit. limit| 10.35"}},
        {{3, "0.05", "10", "1", "12", "1"},
         QString::fromUtf8("Test3 for H1: {\u00B5Test <> \u00B5Ref}"),
         {"mean Ref.|10", "std. dev. Ref.|1", "|", "mean Test|12", "std. dev. Test|1", "|", "chosen alpha|0.05",
          "calculated beta| 0.483", "|", "lower crit. limit| 8.043", "upper crit. limit| 11.96"}},
        {{1, "0.05", "0", "1", "10", "1"},
         QString::fromUtf8("Test1 for H1: {\u00B5Test > \u00B5Ref}"),
         {"mean Ref.|0", "std. dev. Ref.|1", "|", "mean Test|10", "std. dev. Test|1", "|", "chosen alpha|0.05",
          "calculated beta| 3.9E-16", "|", "crit. limit| 1.647"}},
    };
    bool first = true;
    for (const Case& c : cases) {
        // Once typed in, new parameters are entered by "Change Reze, Test".
        if (first) {
            // The ASSERTs inside Enter leave only Enter when they fail, so the graph is asserted
            // again below before it is used.
            Enter(c.p);
        } else {
            Trigger("mnuChangeDataItem");
            EXPECT_FALSE(program().IsLoaded("frmGraph"));
            ASSERT_TRUE(Type(c.p));
        }
        first = false;
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow(), graph());
        EXPECT_FALSE(program().IsLoaded("frmData2"));
        EXPECT_EQ(graph()->findChild<QLabel*>("lblTitle")->text(), "Test Durovodave");
        EXPECT_EQ(graph()->findChild<QLabel*>("lblSubtitle")->text(), c.subtitle);
        EXPECT_EQ(Rows(graph()->Results()), c.rows);
        // Typed in: no file to close or choose from, another one can be read.
        EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
        for (const char* off : {"mnuStartItem", "mnuCloseFileItem", "mnuChooseItem"})
            EXPECT_FALSE(program().IsEnabled(off)) << off;
        for (const char* on : {"mnuChangeDataItem", "mnuScaleItem", "mnuPrintGraphItem", "mnuClipboardItem"})
            EXPECT_TRUE(program().IsEnabled(on)) << on;
    }
}

TEST_F(Session, ARefusedDialogLeavesTheParametersInForce) {
    Enter(kTest1);
    // Taken before any refused entry, as the value that must still be in force after each of them.
    const double limit = st().Result.CriticalLimit;
    struct Case {
        Parameters p;
        QString message; // "" none: the field is emptied
        const char* cleared;
    };
    // Each entry is refused for a different reason. Alpha = 1 tests the excluded upper bound. The
    // third entry has equal means and also a standard deviation of 0, and expects the message on
    // the means, so that check has to come first. The empty field is refused without a message.
    const Case cases[] = {
        {{0, "0.05", "10", "1", "12", "1"}, "Illegal operation: Test not selected, try again", nullptr},
        {{3, "1", "10", "1", "12", "1"}, "Illegal operation: Probability out of range (>=1 or <=0)", nullptr},
        {{3, "0.05", "10", "1", "10", "0"}, "Unnecessary test: Both means are equal", nullptr},
        {{3, "0.05", "10", "0", "12", "1"}, "Illegal operation: standard deviation negative or zero)", nullptr},
        {{3, "0.05", "10", "1", "", "1"}, "", "txtMean2"},
    };
    for (const Case& c : cases) {
        Trigger("mnuChangeDataItem");
        ASSERT_NE(dialog(), nullptr);
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(Type(c.p)) << c.message.toStdString();
        EXPECT_TRUE(program().IsLoaded("frmData2"));
        if (c.cleared) {
            EXPECT_TRUE(dialog()->Box(c.cleared)->text().isEmpty());
        }
        // The refused entries select test 0 or 3 and one has a REFERENCE standard deviation of 0,
        // so finding test 1 and 1 here shows that nothing was stored in part.
        EXPECT_EQ(st().Input.Test, 1);
        EXPECT_EQ(st().Input.RefStdDev, 1);
        // Exit: the graph of the parameters in force comes back.
        dialog()->Exit();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow(), graph());
        EXPECT_EQ(st().Result.CriticalLimit, limit);
        // Ten rows belong to tests 1 and 2. Test 3 has eleven because it lists two limits, so the
        // count also shows which test the window displays.
        EXPECT_EQ(graph()->Results().Rows(), 10);
    }
}

TEST_F(Session, ParametersFromTwoColumnsOfAFile) {
    // REFERENCE: 9, 10, 11 (mean 10, SD 1), TEST: 11, 12, 13 with an empty cell between.
    Open(TwoColumns({"9", "10", "11", ""}, {"11", "", "12", "13"}));
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(), ReferenceInstruction());
    EXPECT_TRUE(program().IsEnabled("mnuStartItem"));
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuOutput"));
    // The answers are set up before the clicks because the questions are asked while ChooseVector
    // runs. The warning in the middle belongs to the second click on column 1, which leaves the
    // choice waiting for a TEST column.
    fx.prompter.ExpectMessage("Confirm column 1 as REFERENCE data set", AnswerYes)
        .ExpectMessage("Column 1 is already the REFERENCE data set.*")
        .ExpectMessage("Confirm column 2 as TEST data set", AnswerYes);
    data()->ChooseVector(1);
    EXPECT_EQ(data()->ProceedText(), TestInstruction(1));
    data()->ChooseVector(1);
    data()->ChooseVector(2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(dialog(), nullptr);
    // The expected text comes from the formatter with the digits of a mean, 5, and below with
    // those of a standard deviation, 3.
    EXPECT_EQ(dialog()->Box("txtMean1")->text(), FormatSignificant(10, 5, 10));
    EXPECT_EQ(dialog()->Box("txtStdv2")->text(), FormatSignificant(1, 3, 8));
    // The file supplies means and standard deviations only, so the test and alpha still have to be
    // entered.
    dialog()->SelectTest(1);
    dialog()->Box("txtProbab")->setText("0.05");
    EXPECT_TRUE(dialog()->Ok());
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmData"));
    // Mean 10 and SD 1 of column 1 give 10 + 1.6468, the same limit as typed parameters do.
    EXPECT_NEAR(st().Result.CriticalLimit, 11.6468, 1e-4);
    // The file's texts were accepted unchanged, so the file name stays in force.
    EXPECT_TRUE(graph()->findChild<QLabel*>("lblFile")->text().contains("means.dat"));
    for (const char* on : {"mnuStartItem", "mnuCloseFileItem", "mnuChooseItem"})
        EXPECT_TRUE(program().IsEnabled(on)) << on;
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));

    // New vectors: the choice starts again at the REFERENCE column, the dialog shows the file's
    // parameters again.
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_FALSE(program().IsLoaded("frmGraph"));
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), ReferenceInstruction());
    fx.prompter.ExpectMessage("Confirm column 2 as REFERENCE data set", AnswerYes)
        .ExpectMessage("Confirm column 1 as TEST data set", AnswerYes);
    data()->ChooseVector(2);
    data()->ChooseVector(1);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(dialog(), nullptr);
    // The columns have changed roles: column 1 with its mean of 10 is now the TEST data.
    EXPECT_EQ(dialog()->Box("txtMean2")->text(), FormatSignificant(10, 5, 10));
    // Accepted without choosing a test or alpha again, because both are kept from the first round.
    EXPECT_TRUE(dialog()->Ok());
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(st().Input.RefColumn, 2);

    // A mean changed by hand drops the file name once.
    Trigger("mnuChangeDataItem");
    // REFERENCE keeps its mean of 12 while the TEST mean goes from 10 to 10.5. The message only
    // warns: the entry is still taken, and the menus then switch to the state of typed-in
    // parameters.
    fx.prompter.ExpectMessage("Reze which are calculated from file are manually changed.*");
    EXPECT_TRUE(Type({1, "0.05", "12", "1", "10.5", "1"}));
    EXPECT_EQ(state().Table.FilePath, TypedInPath);
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuStartItem"));
}

TEST_F(Session, AShortReferenceColumnIsChosenAgain) {
    // Column 1 holds two values in four rows. The table is long enough to be accepted, but the
    // column is below the 3 values needed.
    Open(TwoColumns({"9", "", "11", ""}, {"11", "12", "13", "14"}));
    // Both columns are confirmed before the warning appears, because the cells are read and
    // counted only after the TEST column is known.
    fx.prompter.ExpectMessage("Confirm column 1 as REFERENCE data set", AnswerYes)
        .ExpectMessage("Confirm column 2 as TEST data set", AnswerYes)
        .ExpectMessage(QString("Less than 3 data points in first vector") + "\n" + "Choose other vector")
        .ExpectMessage("Confirm column 2 as REFERENCE data set", AnswerYes);
    data()->ChooseVector(1);
    data()->ChooseVector(2);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), ReferenceInstruction());
    EXPECT_FALSE(program().IsLoaded("frmData2"));
    // Column 2 was the TEST column a moment ago. Back at step 1 it can become REFERENCE without
    // the warning about a column already chosen.
    data()->ChooseVector(2);
    EXPECT_EQ(st().Input.RefColumn, 2);
}

TEST_F(Session, DefineScaleSetsTheAbscissaOfBothGraphs) {
    Enter(kTest1);
    // Copies, not references: the dialog writes to these scales, and the checks below need the
    // values from before.
    const GraphScale density = st().DensityScale, cumulative = st().CumulativeScale;
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefAxisScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Box("txtXMin")->text(), FormatSignificant(density.XMin, 4, 9));
    EXPECT_EQ(d->Box("txtLowerSD")->text(), "");
    // A range from 14 to 12 runs backwards. The refusal must leave both scales alone, not just the
    // one whose values the dialog shows.
    d->Box("txtXStart")->setText("14");
    d->Box("txtXEnd")->setText("12");
    fx.prompter.ExpectMessage("Entry for ABSCISSA TO is to small. Try again");
    EXPECT_FALSE(d->Ok());
    EXPECT_EQ(st().DensityScale.XStart, density.XStart);
    EXPECT_EQ(st().CumulativeScale.XStart, cumulative.XStart);
    d->Box("txtXStart")->setText("8");
    d->Box("txtXEnd")->setText("14");
    d->Box("txtXInterval")->setText("1");
    EXPECT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    for (const GraphScale* g : {&st().DensityScale, &st().CumulativeScale}) {
        // XRange is not typed but follows from the ends, 14 - 8 = 6. Both graphs must get the same
        // four values because they share the abscissa.
        EXPECT_EQ(std::vector<double>({g->XStart, g->XEnd, g->XRange, g->XTick}), std::vector<double>({8, 14, 6, 1}));
    }
    // Only the abscissa was changed, so the ordinates keep their ends.
    EXPECT_EQ(st().DensityScale.YEnd, density.YEnd);
    EXPECT_EQ(st().CumulativeScale.YEnd, 1);
}

TEST_F(Session, TheCommentShowsAndPrints) {
    Enter({3, "0.05", "10", "1", "12", "1"});
    Trigger("mnuDispCommentItem");
    auto* c = program().Get<frmComment>("frmComment");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->findChild<QLabel*>("lblTitle")->text(), "Test Durovodave: Comment");
    // As wide as its longest line.
    EXPECT_GT(c->WidthTwips(), 6000);
    EXPECT_LT(c->WidthTwips(), state().ScreenWidth);
    c->Exit();
    ProgramFixture::ProcessEvents();
    // A click elsewhere closes it.
    Trigger("mnuDispCommentItem");
    // Called directly in place of a real click on another window.
    program().Get<frmComment>("frmComment")->Deactivated();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(program().IsLoaded("frmComment"));
    Trigger("mnuPrintCommentItem");
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    auto text = PdfText(PrintedPages(fx.printer())[0]);
    // Reading the text needs outside tools. The skip comes after the window and page count checks,
    // so those still count where the tools are not installed.
    if (!text) GTEST_SKIP() << "the poppler tools are not installed";
    // Joining the words with single blanks removes the line breaks of the page. The numbers sought
    // belong together: 10 - 1.957 = 8.043 and 10 + 1.957 = 11.957, shown as 11.96.
    const QString flat = Words(*text).join(" ");
    for (const char* expected : {"Comment", "1.957", "8.043", "11.96", "(two-sided)"})
        EXPECT_TRUE(flat.contains(expected)) << expected;
}

// The comment prints at the default page (the walks check that); a page narrower than the
// comment refuses it and prints nothing.
TEST_F(Session, APageNarrowerThanTheCommentRefusesIt) {
    Enter({3, "0.05", "10", "1", "12", "1"});
    // Set after the graph is up and before printing, so that it applies to the comment's print
    // alone.
    state().Page.PrintableWidth = 3000;
    fx.prompter.ExpectMessage(ExplanationTooWideMessage());
    Trigger("mnuPrintCommentItem");
    EXPECT_EQ(fx.prompter.LastTitle(), "Print");
    EXPECT_TRUE(PrintedPages(fx.printer()).isEmpty());
}

TEST_F(Session, TheGraphPageHoldsBothGraphsAndTheResultLines) {
    Enter({3, "0.05", "10", "1", "12", "1"});
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    ASSERT_EQ(PrintedPages(fx.printer()).size(), 1);
    const QString file = PrintedPages(fx.printer())[0];
    if (auto pages = PdfPageCount(file)) {
        EXPECT_EQ(*pages, 1);
    }
    auto words = PdfWords(file);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    // Searches from the end because a word can occur more than once on the page and the last
    // occurrence is the one compared. Gives null when the word is not found.
    const auto last = [&](const QString& t) -> const PdfWord* {
        for (auto w = words->rbegin(); w != words->rend(); ++w)
            if (w->Text == t) return &*w;
        return nullptr;
    };
    const PdfWord* density = last("density");
    const PdfWord* cumulative = last("Cumulative");
    const PdfWord* upper = last("upper");
    ASSERT_TRUE(density && cumulative && upper);
    // Y grows down the page, so these two lines check the order density graph, cumulative graph,
    // result lines without overlap.
    EXPECT_LT(density->YMax, cumulative->YMin);
    EXPECT_LT(cumulative->YMax, upper->YMin);
    const PdfWord* value = last("11.96");
    ASSERT_NE(value, nullptr);
    // The value and the word "upper" are printed separately. Nearly equal tops show that 11.96
    // stands on the line of the upper limit.
    EXPECT_NEAR(value->YMin, upper->YMin, 2);
}

TEST_F(Session, EveryClipboardObjectIsAPicture) {
    Enter(kTest1);
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    for (int i = 1; i <= 3; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"top graph", "bottom graph", "table of results"}));
    // The same dialog serves all three options. The clipboard list must grow by one picture per
    // Ok, and stopping at a wrong size protects the indexing further down.
    for (int option = 1; option <= 3; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_TRUE(d->CompleteShown());
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(program().CurrentMainWindow(), graph());
    }
    // Compared as whole images, so what was copied must match the panels on the screen pixel for
    // pixel.
    EXPECT_EQ(clipboard[0], graph()->DensityPicture().Image());
    EXPECT_EQ(clipboard[1], graph()->CumulativePicture().Image());
    const FlexGrid& g = graph()->Results();
    int width = 0, height = 0;
    for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
    for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
    // The table picture is the sum of the column widths and row heights plus 170 and 190 twips.
    // Twips are added first and converted once, otherwise rounding each cell could give another
    // size.
    EXPECT_EQ(clipboard[2].size(), QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190)));
    // The rule after the names is thin.
    const TableDescription* t = graph()->Table("grdResults");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->ThickColumnRules.empty());
    ASSERT_EQ(t->ThinColumnRules.size(), 1u);
    EXPECT_EQ(t->ThinColumnRules[0].Col, 0);
}

TEST_F(Session, ThePrintSetupShowsTheAbscissaFormattedAndTheOrdinatePlain) {
    Enter(kTest1);
    Trigger("mnuSetupPrintItem");
    auto* setup = program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    const GraphScale& g = st().DensityScale;
    // The expected texts are built from the scale in force, so this checks how the numbers are
    // written: 4 significant digits for the abscissa, plain text for the ordinate.
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtXScale")->text(),
              "Scaled range:  " + FormatSignificant(g.XStart, 4, 9) + " - " + FormatSignificant(g.XEnd, 4, 9));
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtYScale")->text(), "Scaled range:  0 - " + PlainNumberText(g.YEnd));
    setup->ExitClick();
}

TEST_F(Session, CloseReturnsToTheLauncher) {
    Enter(kTest1);
    Trigger("mnuCloseHypoItem");
    // The fixture records the request to quit, so the test can go on and check it.
    EXPECT_TRUE(fx.quitCalled);
}
