// Printing, the clipboard and the close command of the two-lines program.
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "Twips.h"
#include "VivuvadovSession.h"
#include "frmClipboard.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <optional>

namespace qv::vivuvadov {

using Output = VivuvadovSession;

// The commands write one file apiece in the order they are triggered, so index 0 is the graph, 1
// and 2 are the tables of the two regressions and 3 is the raw data. The way back through Choose
// Vectors comes before the last one because the raw data item belongs to the data window, which is
// gone once a result window is up.
TEST_F(Output, EveryPrintCommandPrintsItsPage) {
    RunExample();
    Trigger("mnuDispValuesItem");
    // Printing the graph from the table window shows the graph window first.
    Trigger("mnuPrintGraphItem");
    EXPECT_EQ(program().CurrentMainWindow(), graph());
    Trigger("mnuPrintValuesItem");
    EXPECT_EQ(program().CurrentMainWindow(), values());
    Trigger("mnuPrintValues2Item");
    EXPECT_EQ(vs().ValuesRegression, "2");
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    const QStringList files = PrintedPages(fx.printer());
    ASSERT_EQ(files.size(), 4);
    // Checks the page count where it can be read and hands back the text, or nothing when no text
    // could be extracted. A missing count is not a failure here; the skip below deals with that
    // case.
    const auto page = [&](int i) -> std::optional<QString> {
        if (auto n = PdfPageCount(files[i])) {
            EXPECT_EQ(*n, 1) << i;
        }
        return PdfText(files[i]);
    };
    const auto graphPage = page(0);
    // The skip comes after the window checks and the count of files, so those are tested even
    // without the tools. Once page 0 has given a text, the later pages are dereferenced without a
    // further check.
    if (!graphPage) GTEST_SKIP() << "the poppler tools are not installed";
    for (const char* expected : {"Ridedizozion of 2 Regression Lines", "File 1", "intersection point", "4.528", "CL",
                                 "4.440", "4.620", "Probability of error"})
        EXPECT_TRUE(graphPage->contains(expected)) << expected;
    // No " : " after the empty rows and the label-only row.
    EXPECT_FALSE(graphPage->contains(QRegularExpression("intersection point\\s*:")));
    EXPECT_TRUE(page(1)->contains("Values of Regression 1"));
    const QString second = *page(2);
    EXPECT_TRUE(second.contains("Values of Regression 2"));
    EXPECT_TRUE(second.contains("resid. SD"));
    EXPECT_TRUE(page(3)->contains("Raw Reze"));
}

TEST_F(Output, EveryPrintedTableIsHeadedByTheFileItHolds) {
    // Regression 1 takes both columns from the first file, and regression 2 takes columns 1 and 3
    // of the second. Each printed table has to follow the regression it shows and not the file
    // opened last.
    const QString first = DataFile("first.dat"), second = DataFile("second.dat");
    OpenFiles(FileChoice::SeparateFiles, first);
    Click(1, X1(1));
    // Confirming the ordinate of regression 1 leads straight on to the dialog for the second file,
    // so both answers have to be queued before the click that sets them off.
    fx.prompter.ExpectMessage(Y1(2), AnswerYes).ExpectOpenFile(second);
    data()->Grid().ClickCell(3, 2);
    ProgramFixture::ProcessEvents();
    // The second file's table on show: its raw data are headed by file 2 alone.
    Trigger("mnuPrintDataItem");
    Click(1, X2(1));
    Click(3, Y2(3));
    ASSERT_NE(graph(), nullptr);
    Trigger("mnuPrintValuesItem");
    Trigger("mnuPrintValues2Item");
    Trigger("mnuChooseItem");
    Trigger("mnuPrintDataItem");
    const QStringList files = fx.printer().WrittenFiles();
    // Raw data is printed twice: index 0 before any fit exists, while regression 2's columns are
    // still being chosen, and index 3 after coming back from the results.
    ASSERT_EQ(files.size(), 4);
    const auto text = [&](int i) { return PdfText(files[i]); };
    if (!text(0)) GTEST_SKIP() << "the poppler tools are not installed";
    // Looks for the bare file name, so the folder in front of it does not matter, and requires the
    // other file's name to be absent. Line breaks and runs of spaces are folded first, which keeps
    // the 300 characters shown on failure on one line.
    const auto headedBy = [&](int i, const QString& file, const QString& other) {
        const QString t = QString(*text(i)).simplified();
        EXPECT_TRUE(t.contains(QFileInfo(file).fileName())) << i << " " << t.left(300).toStdString();
        EXPECT_FALSE(t.contains(QFileInfo(other).fileName())) << i << " " << t.left(300).toStdString();
    };
    headedBy(0, second, first); // raw data of file 2
    headedBy(1, first, second); // regression 1's values
    headedBy(2, second, first); // regression 2's values
    headedBy(3, second, first); // raw data of file 2 again, after Choose Vectors
    EXPECT_TRUE(text(0)->contains("File 2"));
    EXPECT_FALSE(text(0)->contains("File 1"));
}

TEST_F(Output, EveryClipboardObjectIsAPicture) {
    RunExample();
    Trigger("mnuClipboardItem");
    auto* d = program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(d, nullptr);
    QStringList captions;
    for (int i = 1; i <= 4; ++i) captions << d->findChild<QRadioButton*>(QString("optClipboard(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"graph", "table of main results", "tables of detailed results: 1st regression",
                                     "tables of detailed results: 2nd regression"}));
    auto* above = d->findChild<QLabel*>("lblComment");
    auto* below = d->findChild<QLabel*>("lblComment2");
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(above->text(), "The following objects can be copied to clipboard\nfor import into texts or graphics.");
    EXPECT_TRUE(below->text().startsWith("Procedure:\nSelect one of the possible objects, change to the chosen"));
    // Comment, objects, procedure and buttons from the top down.
    auto* frame = d->findChild<QWidget*>("fraClipboard");
    EXPECT_LT(above->y(), frame->y());
    EXPECT_GT(below->y(), frame->y() + frame->height());
    EXPECT_GT(d->findChild<QWidget*>("cmdOk")->y(), below->y() + below->height());

    // Ok without a selection gives this one message and copies nothing, so the picture count still
    // starts from zero in the loop below.
    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, ""); // the message is all there is to it

    // The expected picture size is the sum of the column widths and row heights in twips plus a
    // fixed margin. The margin is added before the conversion to pixels: three columns of 1000
    // twips make a width of 3170 twips, which is then converted once.
    const auto tableSize = [](const FlexGrid& g) {
        int width = 0, height = 0;
        for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
        for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
        return QSize(TwipsToPixelsX(width + 170), TwipsToPixelsY(height + 190));
    };
    std::vector<int> valueRows;
    for (int option = 1; option <= 4; ++option) {
        d->SelectOption(option);
        d->Ok();
        ProgramFixture::ProcessEvents();
        // One picture is added per Ok, so after option 3 there must be three. The ASSERT also
        // guards the call of back() below.
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
        // The graph must match the window's image pixel for pixel, while the tables are checked by
        // size. Options 3 and 4 also switch the table window to regression 1 or 2, which
        // ValuesRegression shows.
        if (option == 1) {
            EXPECT_EQ(image, graph()->Graph().Image());
        } else if (option == 2) {
            EXPECT_EQ(image.size(), tableSize(graph()->Results()));
        } else {
            ASSERT_NE(values(), nullptr);
            EXPECT_EQ(vs().ValuesRegression, option == 3 ? "1" : "2");
            EXPECT_EQ(image.size(), tableSize(values()->Values()));
        }
    }
    // Both regressions of the example have five points, so their tables have the same number of
    // rows and the size check could pass for a repeated picture. Comparing the images shows that
    // option 4 really copied the other table.
    EXPECT_NE(clipboard[2], clipboard[3]);
}

// A titration whose crossing lies below every point (as in the shipped sample): the overlap
// curve's table runs far past the frame, and none of it may be drawn beyond the frame's edges.
TEST_F(Output, TheOverlapCurveStaysInsideTheFrame) {
    // The first line gives 8 rows and 4 columns, followed by a name and a unit for each column and
    // then the rows. Lines through the end points of the two branches cross near x = 5.06, y =
    // 1.09, well below the lowest ordinate of 1.859.
    QByteArray file = "8,4\r\n\"V1\",\"[ml]\"\r\n\"C1\",\"[mS/cm]\"\r\n\"V2\",\"[ml]\"\r\n\"C2\",\"[mS/cm]\"\r\n";
    const char* rows[] = {"0.0,4.185,6.5,1.859", "0.5,3.891,7.0,2.168", "1.0,3.611,7.5,2.388", "1.5,3.295,8.0,2.672",
                          "2.0,2.951,8.5,2.893", "2.5,2.637,9.0,3.167", "3.0,2.354,9.5,3.453", "3.5,2.042,10.0,3.730"};
    for (const char* r : rows) file += QByteArray(r) + "\r\n";
    OpenFiles(FileChoice::SameFile, fx.WriteFile("titration.dat", file));
    Click(1, X1(1));
    Click(2, Y1(2));
    Click(3, X2(3));
    Click(4, Y2(4));
    ASSERT_NE(graph(), nullptr);
    const GraphScale& g = state().Scale;
    // This is the precondition of the test: with a crossing inside the frame, the checks below
    // would say nothing about the clipping.
    ASSERT_LT(vs().Crossing.Y, g.YStart);
    for (GraphTarget kind : {GraphTarget::Screen, GraphTarget::Printer}) {
        // A fresh canvas per target keeps the lines of the screen drawing out of the checks on the
        // printed one.
        RecordingCanvas c;
        DrawRidedizozionGraph(c, kind, state(), vs());
        // Axes and ticks lie left of and below the frame, never to its right or above it.
        for (const auto& l : c.Lines()) {
            EXPECT_LE(std::max(l.x1, l.x2), g.XEnd + 1e-9) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
            EXPECT_LE(std::max(l.y1, l.y2), g.YEnd + 1e-9) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
    }
}

TEST_F(Output, CloseNamesTheLauncherItCouldNotStartAndEnds) {
    RunExample();
    const QString tried = QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv"));
    // The message appears only if the launcher is missing, so the test makes sure of that first.
    // The path is cleaned in the same way as the one the message must name.
    ASSERT_FALSE(QFile::exists(tried));
    EXPECT_EQ(program().Item("mnuCloseRidedizozItem")->text(), "Close VIVUVADOV");
    fx.prompter.ExpectMessage("The program " + tried + " could not be started.");
    Trigger("mnuCloseRidedizozItem");
    // A launcher that cannot be started does not keep the program open: it still quits after the
    // message.
    EXPECT_TRUE(fx.quitCalled);
}

} // namespace qv::vivuvadov
