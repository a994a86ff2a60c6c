// The windows of the two-lines program: the file choice and the column clicks in one-file and
// two-file mode, the refusals and where they lead, the graph and table windows, the menu states.
#include "VivuvadovSession.h"
#include "frmDefScale.h"
#include "frmSetProbab.h"
#include <QLineEdit>
#include <QRadioButton>

namespace qv::vivuvadov {

using Windows = VivuvadovSession;

// A finished one-file run leaves the graph window in front and the data window closed. The full
// result table is pinned here, and other tests pick single cells from it by row number.
TEST_F(Windows, OneFileRunShowsTheCrossingAndItsLimits) {
    RunExample();
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(data(), nullptr);
    EXPECT_EQ(Rows(graph()->Results()), (QStringList{"abscissa 1 is column|1",
                                                     "ordinate 1 is column|2",
                                                     "number of data points 1|5",
                                                     "Student's t 1| 3.18",
                                                     "abscissa 2 is column|3",
                                                     "ordinate 2 is column|4",
                                                     "number of data points 2|5",
                                                     "Student's t 2| 3.18",
                                                     "Probability of error|0.05",
                                                     "|",
                                                     "slope 1| 0.9700",
                                                     "intercept1| 0.080000",
                                                     "residual std. dev. 1| \u00B1 0.0796",
                                                     "slope 2|-1.000",
                                                     "intercept2| 9.0000",
                                                     "residual std. dev. 2| \u00B1 0.115",
                                                     "|",
                                                     "intersection point|",
                                                     "abscissa| 4.528",
                                                     "ordinate| 4.472",
                                                     "CI|\u00B1 0.0899",
                                                     "CL| 4.440 ...  4.620"}));
    auto* file = graph()->findChild<QLabel*>("lblFile");
    // With one file for both regressions there is a single file label, and the second one stays
    // hidden.
    EXPECT_EQ(file->text(), "File 1  " + DataFile("example.dat"));
    EXPECT_TRUE(graph()->findChild<QLabel*>("lblFile2")->isHidden());
    // Both lines span the axes over both point sets.
    EXPECT_LT(state().Scale.XStart, 0);
    EXPECT_GT(state().Scale.XEnd, 7);
}

TEST_F(Windows, TwoFilesShowFileOneThenFileTwoWithBothLabels) {
    const QString second = DataFile("second.dat");
    OpenFiles(FileChoice::SeparateFiles, DataFile("first.dat"));
    // The grid has a column for the row number in front of the data, so a file of two columns
    // gives 3. Clicked column numbers therefore match the column numbers of the file.
    EXPECT_EQ(data()->Grid().Cols(), 3);
    Click(1, X1(1));
    // The second file is asked for as soon as regression 1's ordinate is confirmed, and its table
    // then replaces the first in the data window.
    fx.prompter.ExpectMessage(Y1(2), AnswerYes).ExpectOpenFile(second);
    data()->Grid().ClickCell(3, 2);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->Grid().Cols(), 4); // the second file's three columns
    EXPECT_EQ(data()->ProceedText(), "Regression 2:\nSelect column for independent variable x");
    // The steps run 1 and 2 for x and y of regression 1, then 3 and 4 for x and y of regression 2.
    // Opening the second file must go on at step 3 and not start again.
    EXPECT_EQ(state().DataWindowStep, 3);
    auto* file2 = data()->findChild<QLabel*>("lblFile2");
    EXPECT_FALSE(file2->isHidden());
    EXPECT_EQ(file2->text(), "File 2  " + second);
    EXPECT_EQ(data()->findChild<QLabel*>("lblFile")->text(), "File 1  " + DataFile("first.dat"));

    Click(1, X2(1));
    // The same ordinate column number is refused although it lies in the other file.
    fx.prompter.ExpectMessage(Y2(2), AnswerYes)
        .ExpectMessage("The stochastic variables can not be the same for both regressions");
    data()->Grid().ClickCell(3, 2);
    // The refusal leaves the ordinate step open, so the next click can take column 3 and finish
    // the selection without choosing the abscissa again.
    Click(3, Y2(3));
    ASSERT_NE(graph(), nullptr);
    // Row 18 is the abscissa of the crossing. It is the same 4.528 as in the one-file run, so
    // splitting the data over two files does not change the result.
    EXPECT_EQ(graph()->Results().TextMatrix(18, 1), " 4.528");
    EXPECT_EQ(graph()->findChild<QLabel*>("lblFile2")->text(), "File 2  " + second);

    // Regression 2's table is headed by its own file; Choose Vectors offers regression 2's columns.
    Trigger("mnuDispValues2Item");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->findChild<QLabel*>("lblFile")->text(), "File 2  " + second);
    EXPECT_EQ(values()->Values().TextMatrix(1, 1), "x2");
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    // In two-file mode Choose Vectors goes back to regression 2's abscissa and keeps regression
    // 1's columns. The grid therefore holds the second file with its 3 + 1 columns, while the
    // first label still names file 1.
    EXPECT_EQ(state().DataWindowStep, 3);
    EXPECT_EQ(data()->Grid().Cols(), 4);
    EXPECT_EQ(data()->findChild<QLabel*>("lblFile")->text(), "File 1  " + DataFile("first.dat"));
}

TEST_F(Windows, AbscissaRefusalInTwoFileModeShowsFileOneAgain) {
    // Both abscissa columns hold nothing but 1, so the range over the two point sets together is
    // 0. One constant abscissa would not be enough: beside a varying one it passes this check and
    // is refused later, by the fit, with Sxx=0.
    const QString one = fx.WriteFile(
        "one.dat", "3,2\r\n\"x\",\"[-]\"\r\n\"y\",\"[-]\"\r\n\"1\",\"1\"\r\n\"1\",\"2\"\r\n\"1\",\"3\"\r\n");
    const QString two = fx.WriteFile("two.dat", "3,3\r\n\"n\",\"[-]\"\r\n\"x\",\"[-]\"\r\n\"y\",\"[-]\"\r\n"
                                                "\"1\",\"1\",\"5\"\r\n\"2\",\"1\",\"4\"\r\n\"3\",\"1\",\"2\"\r\n");
    OpenFiles(FileChoice::SeparateFiles, one);
    Click(1, X1(1));
    fx.prompter.ExpectMessage(Y1(2), AnswerYes).ExpectOpenFile(two);
    data()->Grid().ClickCell(3, 2);
    ProgramFixture::ProcessEvents();
    Click(2, X2(2));
    // The range is checked after the fourth column is confirmed, so the confirmation and the
    // refusal both belong to this one click.
    fx.prompter.ExpectMessage(Y2(3), AnswerYes)
        .ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !");
    data()->Grid().ClickCell(3, 3);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    // Step 1 chooses a column of the first table, which is on show again.
    EXPECT_EQ(state().DataWindowStep, 1);
    // The grid has 3 columns again, the row number and the two of one.dat, where the second file
    // gave 4. Together with the hidden second label this shows that the first table is really back
    // and not just the step number.
    EXPECT_EQ(data()->Grid().Cols(), 3);
    EXPECT_TRUE(data()->findChild<QLabel*>("lblFile2")->isHidden());
    EXPECT_EQ(graph(), nullptr);
}

TEST_F(Windows, OrdinateRefusalKeepsRegressionTwosOrdinateStep) {
    // Columns b and d are 5 throughout, so the ordinate range over both sets is 0, while the
    // abscissas 1 to 3 and 4 to 6 are usable.
    const QString path =
        fx.WriteFile("flaty.dat", "3,4\r\n\"a\",\"[-]\"\r\n\"b\",\"[-]\"\r\n\"c\",\"[-]\"\r\n\"d\",\"[-]\"\r\n"
                                  "\"1\",\"5\",\"4\",\"5\"\r\n\"2\",\"5\",\"5\",\"5\"\r\n\"3\",\"5\",\"6\",\"5\"\r\n");
    OpenFiles(FileChoice::SameFile, path);
    Click(1, X1(1));
    Click(2, Y1(2));
    Click(3, X2(3));
    fx.prompter.ExpectMessage(Y2(4), AnswerYes)
        .ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
    data()->Grid().ClickCell(3, 4);
    ProgramFixture::ProcessEvents();
    ASSERT_NE(data(), nullptr);
    // Unlike the abscissa refusal, which goes back to step 1, this one asks for regression 2's
    // ordinate alone. The prompt still names column 3 as x, so the three earlier choices are kept.
    EXPECT_EQ(state().DataWindowStep, 4);
    EXPECT_EQ(data()->ProceedText(),
              "Regression 2:\nColumn 3 is independent variable x.\nSelect column for stochastic variable y");
}

// These refusals come from the fit and not from the range check. They close the data window and
// lead to the file choice, whose Exit must end on the title page with Open enabled, ready for the
// next round of the loop.
TEST_F(Windows, RefusedFitsGoBackToTheFileChoiceWhoseExitShowsTheTitlePage) {
    struct Case {
        QByteArray file;
        QString message;
    };
    const std::vector<Case> cases = {
        {"4,4\r\n\"a\",\"[-]\"\r\n\"b\",\"[-]\"\r\n\"c\",\"[-]\"\r\n\"d\",\"[-]\"\r\n"
         "\"2\",\"1\",\"1\",\"5\"\r\n\"2\",\"2\",\"2\",\"4\"\r\n\"2\",\"3\",\"3\",\"2\"\r\n\"2\",\"4\",\"4\",\"1\"\r\n",
         "Regression 1: Sxx=0, End of calculations"},
        {"4,4\r\n\"a\",\"[-]\"\r\n\"b\",\"[-]\"\r\n\"c\",\"[-]\"\r\n\"d\",\"[-]\"\r\n"
         "\"1\",\"1\",\"1\",\"11\"\r\n\"2\",\"3\",\"2\",\"13\"\r\n\"3\",\"2\",\"3\",\"12\"\r\n"
         "\"4\",\"4\",\"4\",\"14\"\r\n",
         "The regression lines are parallel, no intersection"},
        {"4,4\r\n\"a\",\"[-]\"\r\n\"b\",\"[-]\"\r\n\"c\",\"[-]\"\r\n\"d\",\"[-]\"\r\n"
         "\"1\",\"1\",\"1\",\"5.2\"\r\n\"2\",\"2\",\"2\",\"3.9\"\r\n\"3\",\"3\",\"3\",\"3.1\"\r\n\"4\",\"4\",\"4\",\"1."
         "8\"\r\n",
         "Residual std. dev. of regression 1 is zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The same file name is written anew for each case, so a round must read the file again
        // and not go on with an earlier table.
        OpenFiles(FileChoice::SameFile, fx.WriteFile("refused.dat", c.file));
        Click(1, X1(1));
        Click(2, Y1(2));
        Click(3, X2(3));
        fx.prompter.ExpectMessage(Y2(4), AnswerYes).ExpectMessage(c.message);
        data()->Grid().ClickCell(3, 4);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(data(), nullptr);
        ASSERT_NE(files(), nullptr);
        files()->Exit();
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(files(), nullptr);
        EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
        EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    }
}

// Ok without a choice is silent here: the dialog stays open and the prompter records no message,
// in contrast to the clipboard dialog, which complains.
TEST_F(Windows, NoOptionInTheFileChoiceDoesNothing) {
    Trigger("mnuOpenItem");
    ASSERT_NE(files(), nullptr);
    files()->Ok();
    ProgramFixture::ProcessEvents();
    EXPECT_NE(files(), nullptr);
    EXPECT_TRUE(fx.prompter.Transcript().isEmpty());
}

TEST_F(Windows, MenuStatesOfEveryWindow) {
    // Items on (+) and off (-) by window; those a window leaves alone are not listed.
    const QStringList items = {
        "mnuOpenItem",         "mnuCloseFileItem", "mnuData",          "mnuRoundItem",      "mnuOptions",
        "mnuScaleItem",        "mnuSetPItem",      "mnuDisplay",       "mnuDispGraphItem",  "mnuDispValuesItem",
        "mnuDispValues2Item",  "mnuOutput",        "mnuPrintDataItem", "mnuPrintGraphItem", "mnuPrintValuesItem",
        "mnuPrintValues2Item", "mnuClipboardItem"};
    // Builds one character per item in the order of the list, so character i of an expected string
    // belongs to items[i]. A new item therefore needs a character at the same place in every
    // string below.
    const auto states = [&] {
        QString out;
        for (const QString& i : items) {
            if (!program().IsEnabled("mnuOpenItem") && i == "mnuOpenItem") {
                out += "-";
                continue;
            }
            out += program().IsEnabled(i) ? "+" : "-";
        }
        return out;
    };
    //                          O C R r O S p D g 1 2 O d G 1 2 c
    const QString title = "+-"
                          "-"
                          "?"
                          "-"
                          "??"
                          "-"
                          "???"
                          "-"
                          "?????";
    // Compares position by position and passes over the question marks. The result windows settle
    // the state of all 17 items, so their strings are compared with EXPECT_EQ instead.
    const auto matches = [](const QString& got, const QString& want) {
        for (int i = 0; i < want.size(); ++i)
            if (want[i] != '?' && want[i] != got[i]) return false;
        return true;
    };
    EXPECT_PRED2(matches, states(), title);
    OpenFiles(FileChoice::SameFile, DataFile("example.dat"));
    // While columns are being chosen, raw data is the one thing that can be printed, and rounding
    // is offered. Scale, probability and the result outputs wait for a fit.
    EXPECT_PRED2(matches, states(),
                 "-+++"
                 "+--"
                 "-???"
                 "+"
                 "+----");
    Click(1, X1(1));
    Click(2, Y1(2));
    Click(3, X2(3));
    Click(4, Y2(4));
    // The graph window reverses that: raw data printing and rounding go off, and the result
    // commands come on. Its own display item is off, as there is nothing to switch to.
    EXPECT_EQ(states(), "-++-"
                        "+++"
                        "+-++"
                        "+"
                        "-++++");
    Trigger("mnuDispValuesItem");
    // Against the graph window, Scale is off, the graph can be displayed, and the item of the
    // table on show is off. The next check shows that the two table items trade places when
    // regression 2 is displayed.
    EXPECT_EQ(states(), "-++-"
                        "+-+"
                        "++-+"
                        "+"
                        "-++++");
    Trigger("mnuDispValues2Item");
    EXPECT_EQ(states(), "-++-"
                        "+-+"
                        "+++-"
                        "+"
                        "-++++");
    Trigger("mnuCloseFileItem");
    // Close Files from a table window must bring back the same states as at the start.
    EXPECT_PRED2(matches, states(), title);
}

TEST_F(Windows, NewProbabilityMovesOnlyTAndTheLimits) {
    RunExample();
    // Copies are taken because the new probability writes its results over the same members.
    const Ridedizozion before = vs().Crossing;
    const double t1 = vs().Line1.t;
    Trigger("mnuDispValuesItem");
    Trigger("mnuSetPItem");
    auto* dialog = program().Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(dialog, nullptr);
    dialog->SelectOption(1); // 0.5
    dialog->Ok();
    ProgramFixture::ProcessEvents();
    // The crossing is compared for exact equality, since a new probability must leave the fitted
    // lines alone. A larger probability of error means a smaller t, with 3 degrees of freedom
    // about 0.76 in place of 3.18, so the lower limit rises and the upper one falls.
    EXPECT_EQ(vs().Crossing.X, before.X);
    EXPECT_EQ(vs().Crossing.Y, before.Y);
    EXPECT_LT(vs().Line1.t, t1);
    EXPECT_GT(vs().Crossing.LowerLimit, before.LowerLimit);
    EXPECT_LT(vs().Crossing.UpperLimit, before.UpperLimit);
    ASSERT_NE(values(), nullptr); // shown again with the new results
    EXPECT_EQ(values()->Results().TextMatrix(8, 1), "0.5");
    // Close Files and a new run: back to p = 0.05.
    Trigger("mnuCloseFileItem");
    RunExample();
    EXPECT_EQ(graph()->Results().TextMatrix(8, 1), "0.05");
    EXPECT_EQ(vs().Crossing.LowerLimit, before.LowerLimit);
}

TEST_F(Windows, TableOfDetailedResults) {
    // Line 1 has an ordinate of 0 (no relative residual) and line 2 a row with an empty abscissa,
    // which leaves that row out of regression 2 only.
    const QString path =
        fx.WriteFile("zero.dat", "6,4\r\n\"x1\",\"[ml]\"\r\n\"y1\",\"[mS]\"\r\n\"x2\",\"[ml]\"\r\n\"y2\",\"[mS]\"\r\n"
                                 "\"0\",\"0\",\"3\",\"5.9\"\r\n\"1\",\"1.0\",\"4\",\"5.1\"\r\n"
                                 "\"2\",\"2.1\",\"5\",\"4.0\"\r\n\"3\",\"2.9\",\"6\",\"3.1\"\r\n"
                                 "\"4\",\"4.0\",\"7\",\"1.9\"\r\n\"5\",\"5.1\",\"\",\"1.0\"\r\n");
    OpenFiles(FileChoice::SameFile, path);
    Click(1, X1(1));
    Click(2, Y1(2));
    Click(3, X2(3));
    Click(4, Y2(4));
    ASSERT_NE(graph(), nullptr);
    // Rows 2 and 6 hold the numbers of points. The row with the empty x2 counts for regression 1,
    // which has 6, and is left out of regression 2, which has 5.
    EXPECT_EQ(graph()->Results().TextMatrix(2, 1), "6");
    EXPECT_EQ(graph()->Results().TextMatrix(6, 1), "5");
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    const FlexGrid& g = values()->Values();
    // The 6 points are framed by three heading rows above (0 to 2) and the rows for the means and
    // the residual SD below (9 and 10), which makes 11.
    ASSERT_EQ(g.Rows(), 6 + 5);
    // The result table beside the values stops after the probability in row 8, without the fit and
    // the crossing that the graph window lists.
    EXPECT_EQ(values()->Results().Rows(), 9);
    EXPECT_EQ(values()->findChild<QLabel*>("lblTitle")->text(),
              "Ridedizozion of 2 Regression Lines: Values of Regression 1");
    QStringList head, row1, means, sd;
    for (int c = 0; c < 6; ++c) {
        head << g.TextMatrix(0, c) + "/" + g.TextMatrix(1, c) + "/" + g.TextMatrix(2, c);
        row1 << g.TextMatrix(3, c);
        means << g.TextMatrix(9, c);
        sd << g.TextMatrix(10, c);
    }
    EXPECT_EQ(head, (QStringList{"i //", "Abscissa x(i)/x1/[ml]", "Ordinate y(i)/y1/[mS]", "Calc. Y(x(i))/y1/[mS]",
                                 "Residuals y(i)-Y(x(i))/abs./[mS]", "Residuals y(i)-Y(x(i))/rel./[%]"}));
    EXPECT_EQ(row1[0], "1");
    // The ordinate of the first point is 0, so a residual in percent of it would divide by zero.
    // The cell carries this text instead of a number.
    EXPECT_EQ(row1[5], "not calc.");
    // The residuals of a least-squares line with an intercept add up to 0, and the cell shows a
    // plain 0. In the last two rows the column of relative residuals carries the row's label and
    // no value.
    EXPECT_EQ(means[4], "0");
    EXPECT_EQ(means[5], "Means");
    EXPECT_EQ(sd[5], "resid. SD");
}

TEST_F(Windows, RoundingServesBothTables) {
    OpenFiles(FileChoice::SameFile, DataFile("example.dat"));
    // Rounding is set before any column is chosen, and one answer has to switch it on for the
    // tables of both regressions.
    fx.prompter.ExpectInput(program().RoundPrompt(), "2");
    Trigger("mnuRoundItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->findChild<QLabel*>("lblRounding")->text(), "Numbers are rounded to 2 significant digits");
    EXPECT_TRUE(vs().FirstTable.RoundingOn);
    EXPECT_TRUE(vs().SecondTable.RoundingOn);
}

TEST_F(Windows, DefineScaleTakesAllEntriesOrNone) {
    RunExample();
    const GraphScale before = state().Scale;
    Trigger("mnuScaleItem");
    auto* dialog = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(dialog, nullptr);
    dialog->Box("txtXStart")->setText("-2");
    // The new start of -2 is valid by itself, but the interval is not. The test thus shows that a
    // bad entry further down holds back the good one above it.
    dialog->Box("txtXInterval")->setText("0.001"); // far below a twentieth of the range
    fx.prompter.ExpectMessage("Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again");
    EXPECT_FALSE(dialog->Ok());
    EXPECT_EQ(state().Scale.XStart, before.XStart); // the start read first is not taken alone
    // The dialog is still open and keeps what was typed, so correcting the interval is enough for
    // -2 to be taken as well.
    dialog->Box("txtXInterval")->setText("2");
    EXPECT_TRUE(dialog->Ok());
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(state().Scale.XStart, -2);
    EXPECT_EQ(state().Scale.XTick, 2);
    // The range is worked out again from the new start: XEnd - (-2) is XEnd + 2.
    EXPECT_EQ(state().Scale.XRange, state().Scale.XEnd + 2);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
}

} // namespace qv::vivuvadov
