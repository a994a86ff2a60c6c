// The Output menu of the editor: the table printed into PDF files and the print-job setup
// without graph options.
#include "ClipboardPictures.h"
#include "PdfFiles.h"
#include "Printer.h"
#include "RecordingCanvas.h"
#include "RezeFixture.h"
#include "TablePrinting.h"
#include "TestTexts.h"
#include "frmClipboard.h"
#include "frmSetupPrint.h"
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>

using namespace qv;
using namespace qv::reze;
using namespace qv::testing;

TEST(Output, TheTableIsPrintedWithItsTitleAndFileOnOnePage) {
    Reze r;
    const QString path = r.Open(kThreeByTwo);
    r.Menu("mnuTransposeItem"); // a table of its own title and headers
    r.Menu("mnuPrintTableItem");
    EXPECT_TRUE(r.ask().Done());
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Transpose"); // the window shown again keeps its mode
    const QStringList files = PrintedPages(r.fx.printer());
    ASSERT_EQ(files.size(), 1);
    if (auto pages = PdfPageCount(files[0])) {
        EXPECT_EQ(*pages, 1);
    }
    const auto text = PdfText(files[0]);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    QStringList expected = Words(r.data()->TitleText()) + Words("File " + path);
    const FlexGrid& g = r.grid();
    // The blanks of the corner cell "i \\ j " are too narrow on paper to part its words.
    expected << Words(g.TextMatrix(0, 0)).join("");
    for (int row = 0; row < g.Rows(); ++row)
        for (int col = row == 0 ? 1 : 0; col < g.Cols(); ++col) expected << Words(g.TextMatrix(row, col));
    EXPECT_EQ(Words(*text), expected);
}

TEST(Output, SetupPrintJobHasNoGraphOptions) {
    Reze r;
    r.Open(kThreeByTwo);
    r.Menu("mnuSetupPrintItem");
    auto* form = r.program().Get<frmSetupPrint>("frmSetupPrint");
    ASSERT_NE(form, nullptr);
    auto* graph = form->findChild<QGroupBox*>("fraGraph");
    auto* paper = form->findChild<QGroupBox*>("fraPaper");
    ASSERT_TRUE(graph && paper);
    EXPECT_TRUE(graph->isHidden());
    EXPECT_NEAR(form->WidthTwips(), LeftTwipsOf(paper) + WidthTwipsOf(paper) + 200, 15);
    EXPECT_LT(LeftTwipsOf(paper), 2500);

    // 2 cm typed into the left margin is 1134 twips.
    form->findChild<QRadioButton*>("optcm")->click();
    auto* left = form->findChild<QLineEdit*>("txtLeft");
    left->setText("2");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(left, &out);
    EXPECT_EQ(r.state().Page.MarginLeft, 1134);
    EXPECT_EQ(r.state().Page.UnitName, "cm");
    form->findChild<QPushButton*>("cmdOk")->click();
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(r.program().IsLoaded("frmSetupPrint"));
    EXPECT_EQ(r.state().Page.LineWidth, 1);
    EXPECT_TRUE(r.ask().Done());
}

TEST(Output, TheDataTableGoesToTheClipboardAsARuledPicture) {
    Reze r;
    QImage copied;
    int copies = 0;
    r.program().PutPictureOnClipboard = [&](const QImage& image) {
        copied = image;
        ++copies;
    };
    r.Open(kThreeByTwo);
    r.Menu("mnuClipboardItem");
    auto* dialog = r.program().Get<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SelectedOption(), 0);
    r.ask().ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(r.state().InputStatus, "Error");
    r.state().InputStatus.clear();

    dialog->SelectOption(1);
    dialog->Ok();
    ASSERT_EQ(copies, 1);
    EXPECT_TRUE(dialog->CompleteShown());
    EXPECT_NE(r.data(), nullptr); // the data window is shown again
    // The picture is the grid plus the insets: 70 + columns + 100 across, 90 + rows + 100 down.
    const FlexGrid& g = r.grid();
    int width = 0, height = 0;
    for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
    for (int row = 0; row < g.Rows(); ++row) height += g.RowHeight(row);
    EXPECT_NEAR(copied.width(), (width + 170) / 15.0, 2);
    EXPECT_NEAR(copied.height(), (height + 190) / 15.0, 2);
    const QImage first = copied;

    // Copying again gives the same picture, and the choice stays for the next load.
    dialog->Ok();
    ASSERT_EQ(copies, 2);
    EXPECT_EQ(copied, first);
    EXPECT_EQ(r.state().ClipboardChoice, 1);
    dialog->Exit();
    ProgramFixture::ProcessEvents();
    r.Menu("mnuClipboardItem");
    ASSERT_NE(r.program().Get<frmClipboard>("frmClipboard"), nullptr);
    EXPECT_EQ(r.program().Get<frmClipboard>("frmClipboard")->SelectedOption(), 1);
}

TEST(Output, DrawDataTableRulesTheGrid) {
    Reze r;
    r.Open(kThreeByTwo);
    RecordingCanvas picture(20000, 20000);
    TablePicture target{picture, [](int, int) {}};
    ASSERT_TRUE(DrawDataTable(r.state(), r.grid(), target));
    // Every cell text is drawn once, row by row.
    QStringList expected;
    for (int row = 0; row < r.grid().Rows(); ++row)
        for (int c = 0; c < r.grid().Cols(); ++c)
            if (!r.grid().TextMatrix(row, c).isEmpty()) expected << r.grid().TextMatrix(row, c);
    QStringList drawn = picture.TextStrings();
    drawn.removeAll(QString());
    EXPECT_EQ(drawn, expected);
    // Frame, thin rules under the value rows and between columns, thick rules under the column
    // numbers and the dimensions and after the row numbers.
    const auto lines = picture.Lines();
    const int thick = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const RecordingCanvas::Call& l) { return l.width == 2; }));
    EXPECT_GE(thick, 4 + 3);
    EXPECT_GT(lines.size(), static_cast<size_t>(thick));
}
