// The Output menu of the editor: the table printed into PDF files and the print-job setup
// without graph options.
#include "PdfFiles.h"
#include "Printer.h"
#include "RezeFixture.h"
#include "TablePrinting.h"
#include "frmSetupPrint.h"
#include <QFocusEvent>
#include <QGroupBox>
#include <QRegularExpression>

using namespace qv;
using namespace qv::testing;

namespace {
QStringList Words(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }
} // namespace

TEST(Output, TheTableIsPrintedWithItsTitleAndFileOnOnePage) {
    Reze r;
    const QString path = r.Open(kThreeByTwo);
    r.Menu("mnuTransposeItem"); // a table of its own title and headers
    r.Menu("mnuPrintTableItem");
    EXPECT_TRUE(r.ask().Done());
    ASSERT_NE(r.data(), nullptr);
    EXPECT_EQ(r.editor().EditMode, "Transpose"); // the window shown again keeps its mode
    const QStringList files = r.fx.printer().WrittenFiles();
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
