// The program through its real forms: the column choice, the range dialog, the histogram and
// its results, the class table, the stack of columns, the views and Define Scale.
#include "BinnerSession.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "frmDefScale.h"
#include "frmTitlePage.h"
#include <QLabel>

using namespace qv;
using namespace qv::binner;

namespace {

using Session = BinnerSession;

QString LabelText(const QWidget* w, const char* name) {
    const auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QString("<none>");
}

// Thirteen columns of five or more values each: column j holds j, 2j, ... with one outlier so
// that every column has spread.
QByteArray ThirteenColumns() {
    std::vector<std::vector<QString>> columns;
    // Thirteen columns leave room for both sides of the limit of ten stacked vectors: 3 .. 12 is
    // ten columns, 3 .. 13 is eleven.
    for (int j = 1; j <= 13; ++j) {
        std::vector<QString> c = Numbers(1, 6, j);
        c.push_back(QString::number(j + 3));
        columns.push_back(c);
    }
    return ColumnsFile(columns);
}

} // namespace

// The state right after the start, before a file is open: the menus that need data are disabled
// and the table already has one class.
TEST_F(Session, TitlePageDefaultsAndMenus) {
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthX, 5670);
    EXPECT_DOUBLE_EQ(state().Page.GraphLengthY, 5670);
    EXPECT_EQ(table().Bins, 1);
    int items = 0;
    for (const MenuSpec& m : binner().Menus()) items += static_cast<int>(m.items.size());
    // The sum runs over all menus, so an item added to or taken from any of them changes this
    // number.
    EXPECT_EQ(items, 20);
    EXPECT_EQ(program().Main().windowTitle(), "Histogram");
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
}

// Follows one column from the opened file to the graph. The order matters: the column click loads
// the range dialog, OK checks the entries and shows the boundaries, and Accept bins and puts the
// graph in the dialog's place.
TEST_F(Session, TheWorkedExampleThroughTheRangeDialog) {
    Open(OneToTenFile());
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(), "Select column (vector) for analysis");
    Click(1, "Confirm column 1 as data vector");
    EXPECT_EQ(data(), nullptr) << "the data window is unloaded for the range dialog";
    frmRange* r = range();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), "Define Range and Number of Bins");
    QStringList shown;
    for (const char* box : {"txtXmin", "txtXmax", "txtRangeStart", "txtRangeEnd", "txtProposed", "txtSelected"})
        shown << r->Box(box)->text().trimmed();
    // Proposed and Selected both start at 4, so OK without typing takes the proposed number of
    // classes.
    EXPECT_EQ(shown, QStringList({"1.000", "10.00", "1.000", "10.00", "4", "4"}));
    EXPECT_EQ(LabelText(r, "lblNumber"), "N = 10");
    // Accept stays hidden until an OK has succeeded, so a range that was never checked cannot be
    // binned from the dialog.
    EXPECT_FALSE(r->AcceptVisible());

    ASSERT_TRUE(r->Ok());
    EXPECT_TRUE(r->AcceptVisible());
    // The class width is (10 - 1) / 4 = 2.25, and four classes have five boundaries: 1, 3.25, 5.5,
    // 7.75 and 10.
    EXPECT_EQ(Words(r->Boundaries()).join(" "), "1.000 --- 3.250 --- 5.500 --- 7.750 --- 10.00");
    r->Accept();
    // Pending events are worked off before the windows are looked at, so a change of window that
    // is still queued has taken place.
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(range(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Histogram");
    EXPECT_EQ(graph()->windowTitle(), "Display Graph and Results");

    QStringList rows;
    for (const QString& row : Rows(graph()->Results())) rows << Words(row).join(" ");
    // The limits follow from t times s: 2.2628 * 3.0277 = 6.851, so a value lies in 5.5 ± 6.851
    // and the mean in 5.5 ± 6.851 / sqrt(10) = 5.5 ± 2.1665. Divided by the mean 5.5 these are 125
    // % and 39.4 %.
    EXPECT_EQ(rows, QStringList({"abscissa is column|1", "number of data points|10", "Xmin|1", "Xmax|10",
                                 "mean x| 5.5000", "std. deviation| 3.03", "Student's t| 2.26",
                                 "CL(x)|-1.3511 ... 12.351", "CL(mean x)| 3.3335 ... 7.6665", "CI(x)|± 125 % rel",
                                 "CI(mean x)|± 39.4 % rel", "number of bins|4", "bin width| 2.250"}));
    const GraphScale& h = binner().bs.HistogramScale;
    // The abscissa takes the binned range. The fullest class holds 3 events and the ordinate ends
    // at 4.
    EXPECT_EQ(std::vector<double>({h.XStart, h.XEnd, h.YStart, h.YEnd}), std::vector<double>({1, 10, 0, 4}));
    const GraphScale& z = binner().bs.ProbabilityScale;
    EXPECT_EQ(std::vector<double>({z.YStart, z.YEnd, z.YTick}), std::vector<double>({-2.5, 2.5, 1}));
}

// Checks the same example as a table. Rows 2 to 5 are the classes, row 6 their sum, rows 9 and 10
// the two tails and row 11 the total over classes and tails, so the table has eight rows more than
// there are classes.
TEST_F(Session, TheClassTableOfTheWorkedExample) {
    Choose();
    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(values()->windowTitle(), "Table of Values");
    EXPECT_EQ(LabelText(values(), "lblTitle"), "Histogram: Values");
    EXPECT_EQ(Rows(values()->Results()).size(), 4);
    const FlexGrid& g = values()->Values();
    ASSERT_EQ(g.Rows(), 4 + 8);
    ASSERT_EQ(g.Cols(), 11);
    EXPECT_EQ(Row(g, 1), QStringList({"no.", "left", "right", "events", "events", "% of events", "lbb", "ubb", "CP",
                                      "frequency", ""}));
    // Class 1 holds 1, 2 and 3. Its bounds in units of s are (1 - 5.5) / 3.0277 = -1.486 and (3.25
    // - 5.5) / 3.0277 = -0.743. The normal area between them, 0.1601, times 10 values gives 1.601
    // expected events, and (3 - 1.601)² / 1.601 = 1.2226.
    EXPECT_EQ(Row(g, 2).mid(3), QStringList({"3", "30.00", "30.00", "-1.486", "-0.743", "0.1601", "1.601", "1.2226"}));
    // The last class holds 8 and 9. The value 10 equals the range end and counts in the right
    // tail, so the running percentage stops at 90 here and reaches 100 in row 10.
    EXPECT_EQ(Row(g, 5).mid(1),
              QStringList({"7.75", "10", "2", "20.00", "90.00", "0.743", "1.486", "0.1601", "1.601", "0.0995"}));
    // An empty tail still contributes: (0 - 0.686)² / 0.686 = 0.686.
    EXPECT_EQ(Row(g, 9),
              QStringList({"left", "-inf", "1", "0", "0.00", "0.00", "-inf", "-1.486", "0.0686", "0.686", "0.6860"}));
    EXPECT_EQ(Row(g, 10).mid(3), QStringList({"1", "10.00", "100.00", "1.486", "+inf", "0.0686", "0.686", "0.1437"}));
    // The last cell adds up the four classes and both tails: 1.2226 + 0.1874 + 0.1874 + 0.0995 +
    // 0.6860 + 0.1437 = 2.5266.
    EXPECT_EQ(Row(g, 11), QStringList({"sum", "", "", "10", "100.00", "", "", "", "1.0000", "10.000", "2.5266"}));
    EXPECT_EQ(g.TextMatrix(8, 5), "Contributions from regions to the left of bin 1 and to the right of bin 4");
    // The merged headers fit over their two columns, the long line did not widen any column.
    const TableDescription* d = values()->Table("grdValues");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->RunAt(0, 2), nullptr);
    EXPECT_NE(d->RunAt(8, 10), nullptr);
    int colored = 0;
    for (const CellColor& c : d->Colors) colored += (c.Row == 6 || c.Row == 11) && c.Back == SumRowColor;
    // Two full rows of 11 columns would make 22 cells, so the expected 20 means that the colour
    // does not cover the whole of both sum rows.
    EXPECT_EQ(colored, 20);
    // Column 5 holds the long sentence of row 8. Fitting the column to that text would stretch the
    // whole table.
    EXPECT_LT(g.ColWidth(5), 3000);
}

TEST_F(Session, DialogDefaultsOfDataFarFromZeroAreTakenAsShown) {
    // 1E8 + 0.001 .. 0.006: the range dialog showed 1.000E+08 for both ends and OK refused them.
    Open(ColumnsFile(
        {{"100000000.001", "100000000.002", "100000000.003", "100000000.004", "100000000.005", "100000000.006"}}));
    Click(1, "Confirm column 1 as data vector");
    frmRange* r = range();
    ASSERT_NE(r, nullptr);
    // The start needs all twelve digits: with fewer it would read like the end, and the dialog's
    // own default would be refused as an empty range.
    EXPECT_EQ(r->Box("txtRangeStart")->text().trimmed(), "100000000.001");
    EXPECT_EQ(r->Box("txtRangeEnd")->text().trimmed(), "100000000.006");
    EXPECT_NE(r->Box("txtXmin")->text(), r->Box("txtXmax")->text());
    ASSERT_TRUE(r->Ok());
    EXPECT_TRUE(fx.prompter.Done());
    // The boundaries read as different numbers.
    QStringList boundaries = Words(r->Boundaries()).join(" ").split(" --- ");
    // Six values are given three classes, which have four boundaries. In the next check
    // removeDuplicates returns how many entries it dropped, so 0 means that all the texts differ.
    EXPECT_EQ(boundaries.size(), 4);
    EXPECT_EQ(boundaries.removeDuplicates(), 0);
    r->Accept();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(graph(), nullptr);
    // A start text rounded upwards would push the smallest value into the left tail. A count of 0
    // shows that this did not happen.
    EXPECT_EQ(table().LeftTail[0], 0);
    // The histogram's own scale dialog takes its defaults as shown too.
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->Box("txtXStart")->text(), d->Box("txtXEnd")->text());
    EXPECT_NE(d->Box("txtXmin")->text(), d->Box("txtXmax")->text());
    // A copy is needed, because OK writes the scale anew and the comparison below needs the limits
    // from before.
    const GraphScale before = binner().bs.HistogramScale;
    ASSERT_TRUE(d->Ok());
    EXPECT_TRUE(fx.prompter.Done());
    const GraphScale& h = binner().bs.HistogramScale;
    // The limits went through the text of the boxes, so they may differ by rounding. A hundredth
    // of the axis length is allowed.
    EXPECT_NEAR(h.XStart, before.XStart, before.XRange / 100);
    EXPECT_NEAR(h.XEnd, before.XEnd, before.XRange / 100);
}

// The binning must survive whatever happens in the dialog short of Accept: refused entries, an
// unreadable one, and an OK that is followed by Exit.
TEST_F(Session, RangeDialogRefusalsAndExitKeepTheBinning) {
    Choose();
    Trigger("mnuRangeItem");
    ASSERT_NE(range(), nullptr);
    struct Case {
        QString start, end, bins, message;
    };
    // The first case has a range of width 0, the second a single class. Neither may bring up
    // Accept.
    const Case cases[] = {
        {"5", "5", "4", "Entry for RANGE TO is to small. Try again"},
        {"0", "10", "1", "Entry for BINS to small. Try again"},
    };
    for (const Case& c : cases) {
        // The message is put in the script before the call, because the dialog asks for its box
        // while OK is running.
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(RangeOk(c.start, c.end, c.bins)) << c.message.toStdString();
        EXPECT_FALSE(range()->AcceptVisible());
    }
    // An unreadable entry is cleared and focused, nothing else.
    fx.prompter.ExpectMessage("*");
    EXPECT_FALSE(RangeOk("abc", "10", "4"));
    EXPECT_TRUE(range()->Box("txtRangeStart")->text().isEmpty());

    // OK with 7 classes over 0 .. 14, then Exit: the table keeps its 4 classes over 1 .. 10.
    ASSERT_TRUE(RangeOk("0", "14", "7"));
    range()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(range(), nullptr);
    EXPECT_EQ(table().Bins, 4);
    EXPECT_DOUBLE_EQ(table().RangeStart, 1);
    // Still (10 - 1) / 4. The entries 0 .. 14 with 7 classes would have given 2.
    EXPECT_DOUBLE_EQ(table().BinWidth, 2.25);
    EXPECT_TRUE(table().IsBinned());
    Trigger("mnuDispValuesItem");
    EXPECT_EQ(values()->Values().Rows(), 12);

    // Accepted, they bin: 7 classes of width 2.
    Trigger("mnuRangeItem");
    ASSERT_TRUE(RangeOk("0", "14", "7"));
    range()->Accept();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(table().Bins, 7);
    // Row 12 of the results is the bin width, (14 - 0) / 7 = 2.
    EXPECT_EQ(Words(graph()->Results().TextMatrix(12, 1)).join(" "), "2.000");
}

// Two checks at different stages. A file with four rows is turned down while it is opened, so no
// data window appears. A file with enough rows opens, but a column of it with too few filled cells
// is turned down at the click.
TEST_F(Session, RefusedFilesAndColumnsKeepTheirWindow) {
    Open(ColumnsFile({Numbers(1, 4), Numbers(1, 4)}), QString("Less than 5 data rows.") + "\n" + "Choose other file");
    EXPECT_EQ(data(), nullptr);
    EXPECT_NE(program().Get<frmTitlePage>("frmTitlePage"), nullptr);

    // The second column gives the file six rows, while column 1 has just three numbers between its
    // empty cells.
    Open(ColumnsFile({{"1", "2", "", "", "", "3"}, Numbers(1, 6)}));
    ASSERT_NE(data(), nullptr);
    // Both boxes come out of the one click below, first the confirmation and then the refusal, so
    // they are scripted in this order.
    fx.prompter.ExpectMessage("Confirm column 1 as data vector", AnswerYes);
    fx.prompter.ExpectMessage(QString("Less than 5 data points") + "\n" + "Choose other vector(s)");
    data()->ChooseColumn(1);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(range(), nullptr);
}

TEST_F(Session, AColumnWithoutSpreadIsRefusedAtAccept) {
    Open(ColumnsFile({{"3", "3", "3", "3", "3"}}));
    Click(1, "Confirm column 1 as data vector");
    ASSERT_NE(range(), nullptr);
    // The range end equals the start: the range must be typed.
    ASSERT_TRUE(RangeOk("0", "6", "3"));
    // OK looks at the typed range and passes it. That five equal values have no spread comes out
    // in the calculation, which Accept starts, and the program then goes back to the data window.
    fx.prompter.ExpectMessage("Sxx=0, End of calculations");
    range()->Accept();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), data());
}

// Stacks columns 3 to 12 after column 13 was analysed, then leaves the stack. Removing it must
// bring back column 13, which was not part of the stack.
TEST_F(Session, StackingColumnsAndBackToTheAnalysedOne) {
    Choose(ThirteenColumns(), 13);
    // The count is kept as a number here, since stacking fills the table's counts with those of
    // other columns.
    const int analysedCount = table().Counts[0];
    fx.prompter.ExpectMessage(QString("Plot stacked histograms for several data vectors") + "\n" +
                                  "click YES for plotting, NO for removing",
                              AnswerYes);
    Trigger("mnuStackItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_EQ(data()->ProceedText(),
              QString("Which columns are to be stacked ?") + "\n" + "Click on column for first vector");
    for (const char* off : {"mnuRangeItem", "mnuStackItem", "mnuDisplay", "mnuPrintGraphItem", "mnuClipboardItem"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;

    Click(3, "Confirm column 3 as first vector");
    EXPECT_EQ(data()->ProceedText(), QString("Column 3 is first vector.") + "\n" + "Select column for last vector");
    struct Refusal {
        int column;
        QString message;
    };
    // Column 13 is refused because 3 .. 13 would be eleven vectors. After each refusal the data
    // window stays and the program keeps waiting for the last vector, so the click on column 12
    // can follow directly.
    const Refusal refusals[] = {
        {3, "The last vector can not be the same as the first one"},
        {2, "The last vector can not be lower than the vector already analyzed !  Choose other column"},
        {13, "Too many vectors (>10) !  Choose other column"},
    };
    for (const Refusal& r : refusals) {
        fx.prompter.ExpectMessage(r.message);
        data()->ChooseColumn(r.column);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(program().CurrentMainWindow(), data()) << r.column;
    }
    Click(12, "Confirm column 12 as last vector");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(table().VectorCount, 10);
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Stacked Histogram");
    const QStringList rows = Rows(graph()->Results());
    ASSERT_EQ(rows.size(), 17);
    // A stack adds four rows below the usual 13: a blank one, a heading, and the first and last
    // column.
    EXPECT_EQ(rows.mid(13),
              QStringList({"|", "Stacked Histograms|", "first vector (bottom)|3", "last vector (top)|12"}));
    // With ten vectors index 9 is the last one, column 12. The results above the stack rows
    // describe this vector.
    EXPECT_EQ(rows[1], "number of data points|" + QString::number(table().Counts[9]));

    fx.prompter.ExpectMessage("*", AnswerNo);
    Trigger("mnuStackItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    EXPECT_EQ(table().VectorCount, 1);
    // The stack ended at column 12, so 13 shows that the analysed column was remembered apart from
    // the stack's limits.
    EXPECT_EQ(table().LastColumn, 13);
    EXPECT_EQ(Rows(graph()->Results()).size(), 13);
    EXPECT_EQ(Rows(graph()->Results())[1], "number of data points|" + QString::number(analysedCount));
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Histogram");
}

// Goes through the views in turn and checks which menu items each of them leaves enabled. The
// picture of the plain histogram is the reference that the other pictures are compared with.
TEST_F(Session, ViewsOverlayAndTheirMenuStates) {
    Choose();
    const auto on = [this](const char* item) { return program().IsEnabled(item); };
    EXPECT_TRUE(on("mnuNDItem") && on("mnuDispNPSItem") && on("mnuScaleItem") && on("mnuDispValuesItem"));
    EXPECT_FALSE(on("mnuDispBinnerItem") || on("mnuRoundItem") || on("mnuPrintDataItem") || on("mnuOpenItem"));
    const QImage plain = graph()->Picture().Image();

    Trigger("mnuDispNPSItem");
    EXPECT_EQ(state().ViewMode, "NPS");
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Histogram: Normal Probability Scale");
    EXPECT_TRUE(graph()->Results().isHidden());
    EXPECT_TRUE(on("mnuDispBinnerItem"));
    EXPECT_FALSE(on("mnuNDItem") || on("mnuDispNPSItem"));
    EXPECT_NE(graph()->Picture().Image(), plain);

    // The switch shows the histogram with the curve; a second use removes it.
    Trigger("mnuDispBinnerItem");
    Trigger("mnuNDItem");
    EXPECT_EQ(binner().bs.NormalOverlay, 1);
    EXPECT_EQ(state().ViewMode, "Binner");
    EXPECT_NE(graph()->Picture().Image(), plain);
    Trigger("mnuNDItem");
    EXPECT_EQ(binner().bs.NormalOverlay, 0);
    // The images are compared by content, so switching the curve off has to give back exactly the
    // first picture, with no trace of the overlay.
    EXPECT_EQ(graph()->Picture().Image(), plain);

    Trigger("mnuDispValuesItem");
    EXPECT_TRUE(on("mnuDispBinnerItem") && on("mnuDispNPSItem") && on("mnuPrintValuesItem"));
    EXPECT_FALSE(on("mnuScaleItem") || on("mnuNDItem") || on("mnuDispValuesItem"));

    // Choose Vector leaves a stack and shows the data window; Close File the title page.
    Trigger("mnuChooseItem");
    EXPECT_EQ(program().CurrentMainWindow(), data());
    EXPECT_TRUE(on("mnuPrintDataItem") && on("mnuRoundItem"));
    EXPECT_FALSE(on("mnuRangeItem") || on("mnuDisplay") || on("mnuPrintValuesItem"));
    Trigger("mnuCloseFileItem");
    EXPECT_NE(program().Get<frmTitlePage>("frmTitlePage"), nullptr);
}

// The limits typed for the histogram must also reach the abscissa of the probability view, while
// that view keeps its own ordinate.
TEST_F(Session, DefineScaleSetsBothViewsAbscissa) {
    Choose();
    Trigger("mnuScaleItem");
    auto* d = program().Get<frmDefScale>("frmDefScale");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Define scale ");
    QStringList locked;
    for (const char* box : {"txtXmin", "txtXmax", "txtRangeStart", "txtRangeEnd", "txtNumber", "txtXStart", "txtYEnd"})
        locked << d->Box(box)->text().trimmed();
    // The number 3 is the count of the fullest class, and the ordinate ends at 4. The start and
    // end fields among these boxes are typed over below.
    EXPECT_EQ(locked, QStringList({"1.000", "10.00", "1", "10", "3", "1.000", "4"}));
    const std::pair<const char*, const char*> typed[] = {{"txtXStart", "0"}, {"txtXEnd", "12"}, {"txtXInterval", "2"},
                                                         {"txtYStart", "0"}, {"txtYEnd", "5"},  {"txtYInterval", "1"}};
    // All six fields are filled before OK, because the dialog takes the scale as a whole.
    for (auto [box, text] : typed) d->Box(box)->setText(text);
    ASSERT_TRUE(d->Ok());
    ProgramFixture::ProcessEvents();
    const GraphScale& h = binner().bs.HistogramScale;
    EXPECT_EQ(std::vector<double>({h.XStart, h.XEnd, h.XTick, h.YEnd}), std::vector<double>({0, 12, 2, 5}));
    Trigger("mnuDispNPSItem");
    const GraphScale& z = binner().bs.ProbabilityScale;
    // The abscissa 0 .. 12 comes from the dialog. The ordinate stays at -2.5 .. 2.5 and does not
    // take the typed 0 .. 5.
    EXPECT_EQ(std::vector<double>({z.XStart, z.XEnd, z.YStart, z.YEnd}), std::vector<double>({0, 12, -2.5, 2.5}));
}

// Choose Vector closes the dialogs of the old choice: an Accept of the range dialog left open over
// the data window binned the old column again and showed its graph.
TEST_F(Session, ChooseVectorClosesTheDialogsOfTheOldChoice) {
    for (const char* item : {"mnuRangeItem", "mnuScaleItem"}) {
        SCOPED_TRACE(item);
        Choose();
        Trigger(item);
        const QString dialog = QString(item) == "mnuRangeItem" ? "frmRange" : "frmDefScale";
        ASSERT_TRUE(program().IsLoaded(dialog));
        Trigger("mnuChooseItem");
        ProgramFixture::ProcessEvents();
        EXPECT_FALSE(program().IsLoaded(dialog));
        EXPECT_EQ(program().CurrentMainWindow()->Name(), "frmData");
        // The file is closed at the end of a pass, so the second dialog is tested from a freshly
        // opened one.
        program().CloseFileCommand();
        ProgramFixture::ProcessEvents();
    }
}

// The title and the results stand whole left of the graph: with a large font the results grid
// ran under the graph.
TEST_F(Session, TheResultsStandWholeLeftOfTheGraph) {
    // The font is set before the graph window is made, so that the window is laid out with it.
    fx.state.MainFont.Size = 20;
    Choose();
    ASSERT_NE(graph(), nullptr);
    // All positions and widths compared here are in twips, those of the grid as well as those of
    // the plain widgets.
    const int graphLeft = LeftTwipsOf(graph()->findChild<QWidget*>("picGraph"));
    const FlexGrid* grid = graph()->findChild<FlexGrid*>("grdResults");
    ASSERT_NE(grid, nullptr);
    EXPECT_GE(grid->Left(), 0);
    EXPECT_LE(grid->Left() + grid->Width(), graphLeft);
    const QWidget* title = graph()->findChild<QWidget*>("lblTitle");
    EXPECT_GE(LeftTwipsOf(title), 0);
    EXPECT_LE(LeftTwipsOf(title) + WidthTwipsOf(title), graphLeft);
}

// The program has no loop to leave in a test, so the flag of the fixture tells that the close
// command asked to quit.
TEST_F(Session, CloseReturnsToTheLauncher) {
    Choose();
    Trigger("mnuCloseBinnerItem");
    EXPECT_TRUE(fx.quitCalled);
}
