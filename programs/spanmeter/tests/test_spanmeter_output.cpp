// Printing and the clipboard of Spanmeter.
#include "ClipboardPictures.h"
#include "GraphPrimitives.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingPrinter.h"
#include "SpanmeterSession.h"
#include "TablePrinting.h"
#include "TestTexts.h"
#include "frmClipboard.h"
#include <algorithm>
#include <cmath>
#include <optional>

using namespace qv;
using namespace qv::spanmeter;

namespace {

struct Output : SpanmeterSession {
    // The text of every printed file, in order; nullopt without the PDF tools.
    std::optional<QStringList> Printed(int files) {
        const QStringList written = PrintedPages(fx.printer());
        EXPECT_EQ(written.size(), files);
        QStringList texts;
        for (const QString& f : written) {
            const auto t = PdfText(f);
            if (!t) return std::nullopt;
            texts << *t;
        }
        return texts;
    }
};

} // namespace

TEST_F(Output, TheFivePrints) {
    Mirror();
    struct Case {
        const char* item;
        const char* window; // shown after the print
        QString view;
        QStringList texts;
    };
    const Case cases[] = {
        {"mnuPrintGraph2Item",
         "frmGraph",
         "RawData",
         {"Spanmeter: Raw data", "groups.dat", "Measured value", "group A are columns", "1  ...  2"}},
        {"mnuPrintGraphItem",
         "frmGraph",
         "Dist",
         {"Duravurudozi Distances", "Projected distances", "Dimension (rows)", "total distance in N-dim. space is"}},
        {"mnuPrintValuesItem",
         "frmValues",
         "Means",
         {"Duravurudozi Distance: Means", "Rel. contribution", "100.00", "group B are columns"}},
        {"mnuPrintValues2Item",
         "frmValues",
         "Dist",
         {"Duravurudozi Distance: Distances, Coordinates", "Projection plane", "A  2", "B  1", "4.12"}},
    };
    int files = 0;
    for (const Case& c : cases) {
        Trigger(c.item);
        ++files;
        EXPECT_EQ(program().CurrentMainWindow()->Name(), c.window) << c.item;
        EXPECT_EQ(state().ViewMode, c.view) << c.item;
        const auto texts = Printed(files);
        if (!texts) GTEST_SKIP() << "the poppler tools are not installed";
        const QString page = texts->last().simplified();
        for (const QString& t : c.texts)
            EXPECT_TRUE(page.contains(t.simplified())) << c.item << ": " << t.toStdString();
    }
    // The data table from the data window: the only print it offers.
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    const auto texts = Printed(files + 1);
    ASSERT_TRUE(texts);
    EXPECT_TRUE(texts->last().contains("Rozivuzivera Distance: Raw Reze"));
    EXPECT_TRUE(texts->last().contains("b2"));
}

// Printing the raw-data graph while the distance view is on screen switches the screen first.
TEST_F(Output, TheRawDataPrintSwitchesTheScreen) {
    Mirror();
    Trigger("mnuDispGraphItem");
    Trigger("mnuPrintGraph2Item");
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(state().ViewMode, "RawData");
    EXPECT_FALSE(graph()->LowerPicture().isVisible());
    const auto texts = Printed(1);
    if (!texts) GTEST_SKIP() << "the poppler tools are not installed";
    EXPECT_TRUE(texts->front().contains("Spanmeter: Raw data"));
    EXPECT_FALSE(texts->front().contains("Duravurudozi"));
}

// The distance page holds both graphs, each half the printed graph height.
TEST_F(Output, TheDistancePageHasBothGraphsAtHalfHeight) {
    Mirror();
    Trigger("mnuDispGraphItem");
    RecordingCanvas page(11906, 16838);
    const GroupResults& r = results();
    PrinterGraphScale upper, lower;
    ASSERT_TRUE(SetPrinterGraphScale(page, 1, state().Page, r.DistanceScale, upper, 0.5));
    ASSERT_TRUE(SetPrinterGraphScale(page, 1, state().Page, r.ContributionScale, lower, 0.5));
    EXPECT_DOUBLE_EQ(r.DistanceScale.YRange / upper.UnitsPerTwipY, state().Page.GraphLengthY / 2);
    EXPECT_DOUBLE_EQ(r.ContributionScale.YRange / lower.UnitsPerTwipY, state().Page.GraphLengthY / 2);
    EXPECT_DOUBLE_EQ(r.DistanceScale.XRange / upper.UnitsPerTwipX, state().Page.GraphLengthX);

    Trigger("mnuPrintGraphItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 1);
    const auto words = PdfWords(files[0]);
    if (!words) GTEST_SKIP() << "the poppler tools are not installed";
    const auto find = [&](const QString& text) -> const PdfWord* {
        for (const PdfWord& w : *words)
            if (w.Text == text) return &w;
        return nullptr;
    };
    const PdfWord* projected = find("Projected");
    const PdfWord* contrib = find("Rel.");
    const PdfWord* legend = find("total");
    ASSERT_TRUE(projected && contrib && legend);
    // Upper graph, lower graph, legend lines: one below the other.
    EXPECT_LT(projected->YMax, contrib->YMin);
    EXPECT_LT(contrib->YMax, legend->YMin);
}

// A thick rule under the last object of group A, in the printed and in the copied table.
TEST_F(Output, ThickRuleAfterTheLastObjectOfGroupA) {
    Mirror();
    Trigger("mnuDispValues2Item");
    frmValues& w = *values();
    const FlexGrid& g = w.Values();
    // The boundary under grid row 4 (A 2): the header rows and the two A rows above it.
    int below = 0;
    for (int row = 0; row <= 4; ++row) below += g.RowHeight(row);
    const auto thickAt = [](const std::vector<RecordingCanvas::Call>& lines, double y, int width) {
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.y1 == l.y2 && std::fabs(l.y1 - y) <= 21 && l.width == width;
        });
    };

    RecordingPrinter printer;
    PrintPagedTable(state(), printer, w, g, *w.Table("grdValues"), {&w.Legend(), w.Table("grdResults")});
    ASSERT_EQ(printer.Sent.size(), 1u);
    const auto printed = printer.Sent[0].Lines();
    EXPECT_EQ(thickAt(printed, state().Layout.TableTop + below, 5), 1);
    // No thick rule under A 1 (row 3): only the thin one.
    EXPECT_EQ(thickAt(printed, state().Layout.TableTop + below - g.RowHeight(4), 5), 0);

    RecordingCanvas picture(30000, 30000);
    TablePicture target{picture, [](int, int) {}};
    ASSERT_TRUE(DrawTablePicture(state(), g, *w.Table("grdValues"), target));
    const auto copied = picture.Lines();
    EXPECT_EQ(thickAt(copied, state().Layout.TableTop + below, 2), 1);
    EXPECT_EQ(thickAt(copied, state().Layout.TableTop + below - g.RowHeight(4), 2), 0);
}

TEST_F(Output, TheFiveClipboardObjects) {
    Mirror();
    Trigger("mnuClipboardItem");
    auto* dialog = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, "Error");
    state().InputStatus.clear();

    struct Case {
        int option;
        const char* window;
        QString view;
    };
    const Case cases[] = {
        {1, "frmGraph", "RawData"}, {2, "frmGraph", "Dist"},  {3, "frmGraph", "Dist"},
        {4, "frmValues", "Means"},  {5, "frmValues", "Dist"},
    };
    for (const Case& c : cases) {
        dialog->SelectOption(c.option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(c.option));
        EXPECT_TRUE(dialog->CompleteShown()) << c.option;
        EXPECT_EQ(program().CurrentMainWindow()->Name(), c.window) << c.option;
        EXPECT_EQ(state().ViewMode, c.view) << c.option;
        const QImage& image = clipboard.back();
        EXPECT_FALSE(image.isNull()) << c.option;
    }
    // The distance graphs are as wide as two of their heights, the raw data graph square.
    EXPECT_EQ(clipboard[0].width(), clipboard[0].height());
    EXPECT_NEAR(clipboard[1].width(), 2.01 * clipboard[1].height(), 3);
    EXPECT_EQ(clipboard[1].size(), clipboard[2].size());
    // The tables: the distances' picture is taller than the means' (4 objects and 3 header rows
    // against 3 dimensions and 2).
    EXPECT_GT(clipboard[4].height(), clipboard[3].height());
}
