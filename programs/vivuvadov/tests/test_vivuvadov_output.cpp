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
#include <QRadioButton>
#include <QRegularExpression>
#include <optional>

namespace qv::vivuvadov {

using Output = VivuvadovSession;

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
    const QStringList files = fx.printer().WrittenFiles();
    ASSERT_EQ(files.size(), 4);
    const auto page = [&](int i) -> std::optional<QString> {
        if (auto n = PdfPageCount(files[i])) {
            EXPECT_EQ(*n, 1) << i;
        }
        return PdfText(files[i]);
    };
    const auto graphPage = page(0);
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

    fx.prompter.ExpectMessage("No option selected, try again !");
    d->Ok();
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(state().InputStatus, ""); // the message is all there is to it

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
        ASSERT_EQ(clipboard.size(), static_cast<size_t>(option));
        EXPECT_TRUE(d->CompleteShown());
        const QImage& image = clipboard.back();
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
    EXPECT_NE(clipboard[2], clipboard[3]);
}

TEST_F(Output, CloseNamesTheLauncherItCouldNotStartAndEnds) {
    RunExample();
    const QString tried = QDir::cleanPath(QDir(program().LauncherFolder).filePath("talv"));
    ASSERT_FALSE(QFile::exists(tried));
    EXPECT_EQ(program().Item("mnuCloseRidedizozItem")->text(), "Close VIVUVADOV");
    fx.prompter.ExpectMessage("The program " + tried + " could not be started.");
    Trigger("mnuCloseRidedizozItem");
    EXPECT_TRUE(fx.quitCalled);
}

} // namespace qv::vivuvadov
