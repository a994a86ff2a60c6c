// The Spanmeter windows: the group choice in the data window, the graph and table windows in
// their views, and the menu states of every window.
#include "MainWindow.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "SpanmeterFixtures.h"
#include "SpanmeterSession.h"
#include "TestTexts.h"
#include "WindowGeometry.h"
#include "spanmeter/SpanmeterGraphs.h"
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <cmath>

using namespace qv;
using namespace qv::spanmeter;

namespace {

using Session = SpanmeterSession;

QString LabelText(const QWidget* w, const char* name) {
    const auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

} // namespace

TEST_F(Session, TitlePageDefaults) {
    int items = 0;
    for (const MenuSpec& m : spanmeter().Menus()) items += static_cast<int>(m.items.size());
    EXPECT_EQ(items, 18);
    const PageSetup& page = state().Page;
    EXPECT_EQ(std::vector<double>({page.GraphLengthX, page.GraphLengthY}), std::vector<double>({5670, 5670}));
    EXPECT_EQ(std::vector<int>({page.MarginTop, page.MarginBottom, page.MarginLeft, page.MarginRight, page.LineWidth}),
              std::vector<int>({1134, 1134, 1134, 1134, 1}));
    EXPECT_EQ(page.UnitName, "mm");
    // A screen wider than 14500 twips.
    EXPECT_EQ(state().MainFont.Size, 10);
    EXPECT_EQ(program().Main().windowTitle(), "Calculate Rozivuzivera Distance");
}

TEST_F(Session, TheMirrorExampleThroughTheWindows) {
    Open(FixtureFile("mirror.dat"));
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(LabelText(data(), "lblTitle"), "Rozivuzivera Distance: Raw Reze");
    EXPECT_EQ(data()->ProceedText(), "Select column for first vector of data group A");
    Click(1, "first vector of data group A");
    EXPECT_EQ(data()->ProceedText(), "Column 1 is first vector of data group A.\nSelect column for last vector of data "
                                     "group A");
    Click(2, "last vector of data group A");
    EXPECT_EQ(data()->ProceedText(),
              "Columns 1 - 2 are vectors of data group A.\nSelect column for first vector of data group B");
    Click(3, "first vector of data group B");
    Click(4, "last vector of data group B");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(data(), nullptr);
    EXPECT_EQ(state().ViewMode, "RawData");
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Spanmeter: Raw data");
    EXPECT_FALSE(graph()->LowerPicture().isVisible());

    const GroupResults& r = results();
    EXPECT_EQ(r.GroupMeanA, std::vector<double>({0, 0, 0}));
    EXPECT_EQ(r.GroupMeanB, std::vector<double>({4, 0, 0}));
    EXPECT_EQ(r.GroupDistance, 4);
    for (int j = 0; j < 4; ++j) {
        const bool inA = j < 2;
        EXPECT_NEAR(r.DistanceToA[j], inA ? 1 : std::sqrt(17.0), 1e-12) << j;
        EXPECT_NEAR(r.DistanceToB[j], inA ? std::sqrt(17.0) : 1, 1e-12) << j;
        EXPECT_NEAR(r.PlaneX[j], inA ? -2 : 2, 1e-12) << j;
        EXPECT_NEAR(r.PlaneY[j], 1, 1e-12) << j;
    }
    // The plane from -2 to 2 with its margins, the contributions from 0 to M + 1 exactly.
    EXPECT_EQ(r.DistanceScale.XMin, -2);
    EXPECT_EQ(r.DistanceScale.XMax, 2);
    EXPECT_DOUBLE_EQ(r.DistanceScale.XStart, -2.2);
    EXPECT_DOUBLE_EQ(r.DistanceScale.XEnd, 2.2);
    EXPECT_EQ(r.ContributionScale.XStart, 0);
    EXPECT_EQ(r.ContributionScale.XEnd, 4);

    const FlexGrid& legend = graph()->Legend();
    EXPECT_EQ(Column(legend, 1), QStringList({"1  ...  2", "", "3  ...  4", "", "3", " 4.000"}));
    EXPECT_EQ(legend.TextMatrix(5, 0), "total distance in N-dim. space is");

    Trigger("mnuDispValuesItem");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(LabelText(values(), "lblTitle"), "Duravurudozi Distance: Means");
    const FlexGrid& means = values()->Values();
    EXPECT_EQ(means.Rows(), 5);
    EXPECT_EQ(Row(means, 0), QStringList({"Dim.", "Mean of", "Mean of", "Distance", "Rel. contribution"}));
    EXPECT_EQ(Column(means, 4).mid(2), QStringList({"100.00", "0.00", "0.00"}));
    EXPECT_EQ(Row(means, 2).mid(0, 4), QStringList({"1", "0", " 4.000", " 4.000"}));

    Trigger("mnuDispValues2Item");
    ASSERT_NE(values(), nullptr);
    EXPECT_EQ(LabelText(values(), "lblTitle"), "Duravurudozi Distance: Distances, Coordinates");
    const FlexGrid& distances = values()->Values();
    EXPECT_EQ(distances.Rows(), 7);
    EXPECT_EQ(Column(distances, 0).mid(3), QStringList({"A  1", "A  2", "B  1", "B  2"}));
    EXPECT_EQ(Row(distances, 3), QStringList({"A  1", " 1.00", " 4.12", "-2.00", " 1.00"}));
    EXPECT_EQ(Row(distances, 5), QStringList({"B  1", " 4.12", " 1.00", " 2.00", " 1.00"}));
}

// Contributions add up to 100 over the dimensions (up to the rounding of the shown values).
TEST_F(Session, TheRelativeContributionsSumToAHundred) {
    Open(FixtureFile("impurities.dat"));
    ChooseGroups(1, 4, 5, 8);
    Trigger("mnuDispValuesItem");
    const FlexGrid& g = values()->Values();
    ASSERT_EQ(g.Rows(), 7);
    double sum = 0;
    for (int r = 2; r < g.Rows(); ++r) sum += g.TextMatrix(r, 4).toDouble();
    EXPECT_NEAR(sum, 100, 0.03);
}

TEST_F(Session, TablesTooSmallReturnToTheTitlePage) {
    struct Case {
        std::vector<std::vector<QString>> columns;
        const char* message;
    };
    const Case cases[] = {
        {{{"1", "2", "3"}, {"1", "2", "3"}, {"4", "5", "6"}}, "Less than 4 data columns\nChoose other file"},
        {{{"1", "2"}, {"1", "3"}, {"4", "5"}, {"4", "6"}}, "Less than 3 data rows.\nChoose other file"},
    };
    for (const Case& c : cases) {
        Open(ColumnsFile(c.columns), c.message);
        EXPECT_EQ(data(), nullptr) << c.message;
        EXPECT_TRUE(program().IsLoaded("frmTitlePage")) << c.message;
        // Reported once, then cleared: the next command is not stopped by it.
        EXPECT_EQ(state().InputStatus, "") << c.message;
    }
}

// A refused click keeps the step and its instruction; one the computation cannot take is refused
// at the click that makes it, and the results of the last complete choice stay.
TEST_F(Session, RefusedClicksKeepTheStepAndTheShownResults) {
    Open(ColumnsFile({{"0", "1", "0"}, {"0", "-1", "0"}, {"1", "1", "1"}, {"4", "1", "0"}, {"4", "-1", "0"}}));
    ChooseGroups(1, 2, 4, 5);
    ASSERT_TRUE(spanmeter().ss.Computed);
    Trigger("mnuChooseItem");
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(state().DataWindowStep, 1);
    Click(1, "first vector of data group A");
    Click(2, "last vector of data group A");
    const QString step3 = data()->ProceedText();
    fx.prompter.ExpectMessage("This column belongs to group A.\nSelect other column");
    data()->ChooseColumn(2);
    EXPECT_EQ(state().DataWindowStep, 3);
    EXPECT_EQ(data()->ProceedText(), step3);
    Click(3, "first vector of data group B");
    // Columns 1 .. 3: B = column 3 alone is refused as the same column, and B's mean would be
    // its only object.
    fx.prompter.ExpectMessage("The last vector can not be the same as the first one");
    data()->ChooseColumn(3);
    EXPECT_EQ(state().DataWindowStep, 4);
    // Declined: nothing changes.
    Click(4, "last vector of data group B", AnswerNo);
    EXPECT_EQ(state().DataWindowStep, 4);
    ASSERT_NE(data(), nullptr);
    // The last choice's groups and results are still the ones shown.
    EXPECT_EQ(spanmeter().ss.Groups.FirstB, 4);
    EXPECT_EQ(spanmeter().ss.Results.GroupDistance, 4);
}

TEST_F(Session, MendedRefusalsStoreNothing) {
    struct Case {
        std::vector<std::vector<QString>> columns;
        int firstA, lastA, firstB, lastB;
        const char* message;
    };
    const Case cases[] = {
        {{{"1", "2", "3"}, {"3", "2", "1"}, {"2", "2", "2"}, {"2", "2", "2"}},
         1,
         2,
         3,
         4,
         "The means of group A and group B are identical (distance 0)\nSelect other column"},
        {{{"1", "", "3"}, {"3", "", "1"}, {"2", "2", "2"}, {"5", "2", "2"}},
         3,
         4,
         1,
         2,
         "Group B has no value in dimension (row) 2\nSelect other column"},
        {{{"2", "2", "2"}, {"2", "2", "2"}, {"2", "2", "2"}, {"2", "2", "2"}},
         1,
         2,
         3,
         4,
         "All values of both groups are equal\nSelect other column"},
        {{{"0", "0", "0"}, {"2", "0", "0"}, {"6", "0", "0"}, {"8", "0", "0"}},
         1,
         2,
         3,
         4,
         "All vectors lie on the line through the two group means\nSelect other column"},
    };
    for (const Case& c : cases) {
        Open(ColumnsFile(c.columns));
        ASSERT_NE(data(), nullptr);
        Click(c.firstA, "first vector of data group A");
        Click(c.lastA, "last vector of data group A");
        Click(c.firstB, "first vector of data group B");
        fx.prompter.ExpectMessage(c.message);
        data()->ChooseColumn(c.lastB);
        ProgramFixture::ProcessEvents();
        EXPECT_EQ(state().DataWindowStep, 4) << c.message;
        EXPECT_FALSE(spanmeter().ss.Computed) << c.message;
        EXPECT_EQ(graph(), nullptr) << c.message;
        Trigger("mnuCloseFileItem");
    }
    // Group A with no value in a dimension is refused at its last column.
    Open(ColumnsFile({{"1", "", "3"}, {"3", "", "1"}, {"2", "2", "2"}, {"5", "2", "2"}}));
    Click(1, "first vector of data group A");
    fx.prompter.ExpectMessage("Group A has no value in dimension (row) 2\nSelect other column");
    data()->ChooseColumn(2);
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_FALSE(spanmeter().ss.Computed);
}

// Groups the per-object arrays cannot hold: a last column left of its first (a group without
// columns) and a group B around group A.
TEST_F(Session, GroupsWithoutColumnsOrAroundGroupAAreRefused) {
    Open(ColumnsFile(
        {{"0", "1", "0"}, {"1", "1", "0"}, {"1", "2", "1"}, {"5", "1", "0"}, {"6", "2", "1"}, {"6", "3", "0"}}));
    Click(3, "first vector of data group A");
    fx.prompter.ExpectMessage("The last vector can not lie left of the first one\nSelect other column");
    data()->ChooseColumn(1);
    EXPECT_EQ(state().DataWindowStep, 2);
    Click(4, "last vector of data group A");
    Click(1, "first vector of data group B");
    fx.prompter.ExpectMessage("Group B can not enclose the columns of group A\nSelect other column");
    data()->ChooseColumn(6);
    EXPECT_EQ(state().DataWindowStep, 4);
    EXPECT_FALSE(spanmeter().ss.Computed);
    // Group B left of group A is fine.
    Click(2, "last vector of data group B");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(results().PlaneX.size(), 4u);
}

// The menu-enabling table walked window by window: in the graph window exactly one of the two
// graph items is on, in the table window one of the two table items, and the data window offers
// only the raw-data print.
TEST_F(Session, MenuStatesOfEveryWindow) {
    const QStringList items = {"mnuOpenItem",         "mnuCloseFileItem",  "mnuData",
                               "mnuRoundItem",        "mnuOptions",        "mnuDisplay",
                               "mnuDispGraph2Item",   "mnuDispGraphItem",  "mnuDispValuesItem",
                               "mnuDispValues2Item",  "mnuOutput",         "mnuPrintDataItem",
                               "mnuPrintGraph2Item",  "mnuPrintGraphItem", "mnuPrintValuesItem",
                               "mnuPrintValues2Item", "mnuClipboardItem"};
    // What the user can reach: an item of a menu that is switched off is not offered.
    const auto enabled = [&] {
        QStringList on;
        for (const QString& item : items) {
            const bool display = item.startsWith("mnuDisp");
            if (program().IsEnabled(item) && (!display || program().IsEnabled("mnuDisplay"))) on << item;
        }
        return on;
    };
    const QStringList results = {
        "mnuCloseFileItem",   "mnuData",           "mnuOptions",         "mnuDisplay",          "mnuOutput",
        "mnuPrintGraph2Item", "mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintValues2Item", "mnuClipboardItem"};
    const auto with = [&](const QStringList& display) {
        QStringList on = results + display;
        QStringList ordered;
        for (const QString& item : items)
            if (on.contains(item)) ordered << item;
        return ordered;
    };
    EXPECT_TRUE(enabled().startsWith("mnuOpenItem"));
    EXPECT_FALSE(enabled().contains("mnuCloseFileItem"));
    for (const char* menu : {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(enabled().contains(menu));

    Open(FixtureFile("mirror.dat"));
    EXPECT_EQ(enabled(), QStringList({"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuOutput",
                                      "mnuPrintDataItem"}));
    ChooseGroups(1, 2, 3, 4);
    struct Case {
        const char* item; // the Display item that leads there ("" the choice's own end)
        QStringList display;
    };
    const Case cases[] = {
        {"", {"mnuDispGraphItem", "mnuDispValuesItem", "mnuDispValues2Item"}},
        {"mnuDispGraphItem", {"mnuDispGraph2Item", "mnuDispValuesItem", "mnuDispValues2Item"}},
        {"mnuDispValuesItem", {"mnuDispGraph2Item", "mnuDispGraphItem", "mnuDispValues2Item"}},
        {"mnuDispValues2Item", {"mnuDispGraph2Item", "mnuDispGraphItem", "mnuDispValuesItem"}},
        {"mnuDispGraph2Item", {"mnuDispGraphItem", "mnuDispValuesItem", "mnuDispValues2Item"}},
    };
    for (const Case& c : cases) {
        if (*c.item) Trigger(c.item);
        EXPECT_EQ(enabled(), with(c.display)) << c.item;
    }
    Trigger("mnuCloseFileItem");
    EXPECT_TRUE(program().IsLoaded("frmTitlePage"));
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuDisplay"));
}

// Switching views rebuilds the graph window with one or two pictures.
TEST_F(Session, TheGraphViews) {
    Mirror();
    Trigger("mnuDispGraphItem");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "Dist");
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Duravurudozi Distances");
    EXPECT_TRUE(graph()->LowerPicture().isVisible());
    EXPECT_EQ(HeightTwipsOf(&graph()->Picture()), HeightTwipsOf(&graph()->LowerPicture()));
    Trigger("mnuDispGraph2Item");
    EXPECT_EQ(LabelText(graph(), "lblTitle"), "Spanmeter: Raw data");
    EXPECT_FALSE(graph()->LowerPicture().isVisible());
    // The raw-data picture is square.
    EXPECT_EQ(WidthTwipsOf(&graph()->Picture()), HeightTwipsOf(&graph()->Picture()));
}

// A long path beside the graphs is broken into lines within the part left of them in both views,
// the legend below it moves down, and the printed page heads with the same lines; in the table
// window, where it is wider than the window, likewise within the window. The grids of the graph
// and table windows show their last rows and columns whole.
TEST_F(Session, ALongPathStaysLeftOfTheGraphsAndTheGridsShowTheirLastRows) {
    const QString path = fx.WriteFileUnderLongPath("mirror.dat", FixtureFile("mirror.dat"));
    fx.prompter.ExpectOpenFile(path);
    program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
    ChooseGroups(1, 2, 3, 4);
    for (const char* view : {"mnuDispGraph2Item", "mnuDispGraphItem"}) {
        SCOPED_TRACE(view);
        if (QString(view) == "mnuDispGraphItem") Trigger(view);
        ASSERT_NE(graph(), nullptr);
        EXPECT_EQ(FileLabelFault(*graph(), "File " + path), "");
        const auto* file = graph()->findChild<QLabel*>("lblFile");
        EXPECT_GT(file->text().count('\n'), 0);
        EXPECT_GT(graph()->Legend().geometry().top(), file->geometry().bottom());
        EXPECT_EQ(PrintedHeading(*graph(), state().Page),
                  QStringList{LabelText(graph(), "lblTitle")} + file->text().split('\n'));
        EXPECT_EQ(RowPixelsCut(graph()->Legend()), 0);
        EXPECT_EQ(ColumnPixelsCut(graph()->Legend()), 0);
    }
    for (const char* table : {"mnuDispValuesItem", "mnuDispValues2Item"}) {
        Trigger(table);
        ASSERT_NE(values(), nullptr) << table;
        EXPECT_EQ(WindowFileLabelFault(*values(), "File " + path), "") << table;
        const auto* tableFile = values()->findChild<QLabel*>("lblFile");
        EXPECT_GT(tableFile->text().count('\n'), 0) << table;
        EXPECT_GT(values()->Legend().geometry().top(), tableFile->geometry().bottom()) << table;
        EXPECT_EQ(PrintedHeading(*values(), state().Page),
                  QStringList{LabelText(values(), "lblTitle")} + tableFile->text().split('\n'))
            << table;
        for (const FlexGrid* g : {&values()->Legend(), &values()->Values()}) {
            EXPECT_EQ(RowPixelsCut(*g), 0) << table << " " << g->objectName().toStdString();
            EXPECT_EQ(ColumnPixelsCut(*g), 0) << table << " " << g->objectName().toStdString();
        }
    }
}

TEST_F(Session, CloseReturnsToTheLauncher) {
    Mirror();
    Trigger("mnuCloseSpanmeterItem");
    EXPECT_TRUE(fx.quitCalled);
}

namespace {

std::vector<RecordingCanvas::Call> CirclesFilled(const RecordingCanvas& c, bool filled) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& call : c.Circles())
        if ((call.fillStyle == FillStyle::Solid) == filled) out.push_back(call);
    return out;
}

} // namespace

// The drawings on their own: A filled left of the dimension, B empty right of it; the triangles
// from the two means with the thick base line; the contributions without y ticks, not clipped.
TEST_F(Session, TheThreeDrawings) {
    Mirror();
    const SpanmeterState& ss = spanmeter().ss;
    const GroupResults& r = ss.Results;
    PageSetup page;
    page.LineWidth = 2;

    RecordingCanvas raw;
    DrawRawDataGraph(raw, GraphTarget::Printer, page, state().Table, ss.Groups, r);
    const auto a = CirclesFilled(raw, true), b = CirclesFilled(raw, false);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    const double offset = r.RawScale.XRange / 250;
    EXPECT_DOUBLE_EQ(a[0].x1, 1 - offset);
    EXPECT_DOUBLE_EQ(b[0].x1, 1 + offset);
    EXPECT_EQ(b[0].y1, 4);     // column 3, dimension 1
    EXPECT_EQ(b[0].width, 10); // 5w on paper
    EXPECT_TRUE(raw.FindText("Dimension (row)") && raw.FindText("Measured value"));

    RecordingCanvas plane;
    DrawDistanceGraph(plane, GraphTarget::Screen, page, ss.Groups, r);
    for (const char* text : {"Group A", "Group B", "Distance between group means", "Projected distances"})
        EXPECT_NE(plane.FindText(text), nullptr) << text;
    // "Group A" at the axis's left end, the middle caption centred on the data span.
    EXPECT_DOUBLE_EQ(plane.FindText("Group A")->x1, r.DistanceScale.XStart);
    const auto* middle = plane.FindText("Distance between group means");
    EXPECT_NEAR(middle->x1 + std::fabs(plane.TextWidth(middle->text)) / 2,
                (r.DistanceScale.XMin + r.DistanceScale.XEnd) / 2, 1e-9);
    int triangleSides = 0, baseLines = 0;
    for (const auto& l : plane.Lines()) {
        if (std::fabs(std::fabs(l.x1) - 2) < 1e-12 && l.y1 == 0 && l.y2 == 1) ++triangleSides;
        if (l.x1 == -2 && l.x2 == 2 && l.y1 == 0 && l.y2 == 0 && l.width == 2) ++baseLines;
    }
    EXPECT_EQ(triangleSides, 8);
    EXPECT_EQ(baseLines, 1);

    RecordingCanvas contributions;
    DrawContributionGraph(contributions, GraphTarget::Screen, page, state().Table, ss.Groups, r);
    // Tick labels only under the x axis: the y axis has none.
    int xLabels = 0;
    for (const auto& t : contributions.Texts()) {
        if (t.text == "Dimension (rows)" || t.text.startsWith("Rel. contrib.")) continue;
        EXPECT_LT(t.y1, r.ContributionScale.YStart) << t.text.toStdString();
        ++xLabels;
    }
    EXPECT_GT(xLabels, 0);
    // Dimension 1: box at the squared gap 16; the circles of A and B on the axis (each value is
    // its group's mean there), those of dimension 2 at 1.
    const auto lines = contributions.Lines();
    const auto boxTop = std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return std::min(l.x1, l.x2) == 0.5 && std::max(l.x1, l.x2) == 1.5 &&
               std::fabs(l.y1 - (16 + r.ContributionScale.YRange / 150)) < 1e-9;
    });
    EXPECT_EQ(boxTop, 1);
    const auto circles = contributions.Circles();
    ASSERT_EQ(circles.size(), 12u);
    EXPECT_EQ(circles[0].y1, 0);
    EXPECT_EQ(circles[1].y1, 1);
    EXPECT_DOUBLE_EQ(circles[0].x1, 0.9);
    EXPECT_DOUBLE_EQ(circles[6].x1, 1.1);
}

// A single measurement far from its group mean lies above the contribution axis: its circle is
// drawn all the same, outside the frame.
TEST(ContributionGraph, CirclesAboveTheAxisAreNotClipped) {
    const DataTable t =
        qv::spanmeter::testing::TableOf({{"0", "3", "0"}, {"0", "-3", "0"}, {"1", "0", "0"}, {"1", "0", "0"}});
    const GroupSelection g{1, 2, 3, 4};
    const DistanceOutcome out = ComputeGroupDistances(t, g);
    ASSERT_TRUE(out.Accepted) << out.Message.toStdString();
    ASSERT_LT(out.Results.ContributionScale.YEnd, 9);
    RecordingCanvas c;
    DrawContributionGraph(c, GraphTarget::Screen, PageSetup{}, t, g, out.Results);
    const auto circles = c.Circles();
    EXPECT_EQ(std::count_if(circles.begin(), circles.end(), [](const auto& k) { return k.y1 == 9; }), 2);
}
