// "Setup Print Job" and "Setup Printer" through the real dialog and commands.
#include "Form.h"
#include "MainWindow.h"
#include "PageSetup.h"
#include "Printer.h"
#include "ProgramFixture.h"
#include "TestTexts.h"
#include "frmSetupPrint.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Runs the print dialog and the printer command from menu items and checks the page setup they
// leave in the shared state. Lengths are stored there in twips, 1440 to the inch, whatever unit
// the dialog shows. The fixture first fixes an A4 portrait sheet with 5 mm borders, from which the
// expected margins, offsets and printable sizes follow. Margins and graph lengths are taken when
// their box loses the focus, the line width only by OK, and Exit puts the earlier setup back.
std::vector<MenuSpec> OutputMenu(Program& p) {
    // The menu actions run long after this function has returned, so they hold a copied pointer to
    // the program.
    Program* program = &p;
    return {{"mnuOutput",
             "Output",
             {{"mnuSetupPrinterItem", "Setup Printer", [program] { program->SetupPrinterCommand(); }},
              {"mnuSetupPrintItem", "Setup Print Job", [program] { program->SetupPrintJobCommand(); }}}}};
}

struct SetupPrint : ::testing::Test {
    ProgramFixture fx{ProgramParams{}, OutputMenu, {}};
    SharedState& state() { return fx.state; }
    PageSetup& page() { return fx.state.Page; }
    // Null until Open has run. Box, Text and Click go through it unchecked, so a test must call
    // Open first and must not use them once the dialog has closed.
    frmSetupPrint* form = nullptr;

    // The order matters: the title page takes its paper from the printer when it loads, so the
    // printer is set up first and the page is then unloaded and shown again.
    void SetUp() override {
        fx.Start();
        fx.printer().Settings().setPageSize(QPageSize(QPageSize::A4));
        fx.printer().SetOrientation(1);
        // A laser printer's 5 mm border, so that offsets and the printable area differ.
        fx.printer().Settings().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        // The title page's defaults again, from this paper.
        fx.program->Unload("frmTitlePage");
        // Lets the unload finish, so that the Show below loads the form afresh.
        fx.ProcessEvents();
        fx.program->Show("frmTitlePage");
        state().Scale.XStart = -2.5;
        state().Scale.XEnd = 12;
        state().Scale.YStart = 0;
        state().Scale.YEnd = 0.125;
    }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    frmSetupPrint* Open() {
        fx.program->Item("mnuSetupPrintItem")->trigger();
        form = fx.program->Get<frmSetupPrint>("frmSetupPrint");
        return form;
    }
    QLineEdit* Box(const char* name) { return form->findChild<QLineEdit*>(name); }
    // Trimmed, because numbers are shown with a leading blank; tests that need the exact content
    // go through Box.
    QString Text(const char* name) { return Box(name)->text().trimmed(); }
    // Types into a box and leaves it, as tabbing to the next control does.
    void Type(const char* name, const QString& text) {
        QLineEdit* box = Box(name);
        ASSERT_NE(box, nullptr) << name;
        box->setText(text);
        // Setting the text does not store a margin or a length; leaving the box does. The event is
        // sent directly, so the test does not depend on which window really has the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    void Click(const char* name) {
        if (auto* o = form->findChild<QRadioButton*>(name))
            o->click();
        else if (auto* b = form->findChild<QAbstractButton*>(name))
            b->click();
        else
            ADD_FAILURE() << name;
    }
};

} // namespace

TEST_F(SetupPrint, OpensWithThePageSetupInItsUnit) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(form->windowTitle(), "Setup Print Job");
    EXPECT_TRUE(form->findChild<QRadioButton*>("optmm")->isChecked());
    // 1134 twips at 56.7 to the millimetre are 20.0.
    for (const char* m : {"txtTop", "txtBottom", "txtLeft", "txtRight"}) EXPECT_EQ(Text(m), "20.0") << m;
    EXPECT_EQ(Text("txtPaperHeight"), "297");
    EXPECT_EQ(Text("txtPaperWidth"), "210");
    EXPECT_EQ(Text("txtXLength"), "100");
    EXPECT_EQ(Text("txtLineWidth"), "1");
    EXPECT_EQ(form->findChild<QLabel*>("lblXLength")->text(), "Length [mm]");
    EXPECT_EQ(form->findChild<QLabel*>("lblYLimit")->text(), "Limit [mm]");
    EXPECT_TRUE(Text("txtXScale").startsWith("Scaled range:  ")) << Text("txtXScale").toStdString();
    EXPECT_TRUE(Text("txtXScale").contains("-2.5")) << Text("txtXScale").toStdString();
    EXPECT_TRUE(Box("txtXLimit")->isReadOnly());
    EXPECT_TRUE(Box("txtPaperWidth")->isReadOnly());
    EXPECT_TRUE(form->KeepsInFront());
}

// A scale of 1E9 a thousandth wide reads apart, as the scale dialog shows it; ordinary ones keep
// four digits.
TEST_F(SetupPrint, ScaledRangesTellStartAndEndApart) {
    state().Scale.XStart = 1E9;
    state().Scale.XEnd = 1E9 + 1E-3;
    state().Scale.YStart = 0.548584;
    state().Scale.YEnd = 19.451416;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("txtXScale"), "Scaled range:   1.000E+9 -  1000000000.001");
    EXPECT_EQ(Text("txtYScale"), "Scaled range:   0.5486 -  19.45");
}

TEST_F(SetupPrint, TheScaledRangesAreShownWhole) {
    // Wide numbers as well as the usual ones: the boxes take their texts' width in their font.
    for (const auto& [start, end] : {std::pair{-2.5, 12.0}, std::pair{-0.0012345, 123456789.0}}) {
        state().Scale.XStart = start;
        state().Scale.XEnd = end;
        state().Scale.YStart = start;
        state().Scale.YEnd = end;
        ASSERT_NE(Open(), nullptr);
        QWidget* frame = form->findChild<QWidget*>("fraGraph");
        QWidget* paper = form->findChild<QWidget*>("fraPaper");
        QLineEdit* x = Box("txtXScale");
        QLineEdit* y = Box("txtYScale");
        for (QLineEdit* box : {x, y}) {
            const int textTwips = static_cast<int>(PixelsToTwipsX(box->fontMetrics().horizontalAdvance(box->text())));
            // The extra 150 twips, ten pixels at 96 dpi, are room beyond the bare text.
            EXPECT_GE(WidthTwipsOf(box), textTwips + 150) << box->text().toStdString();
            EXPECT_EQ(box->font(), form->font()) << "the window's font";
        }
        // Side by side, inside their frame, with the paper frame and the buttons to the right.
        EXPECT_LT(LeftTwipsOf(x) + WidthTwipsOf(x), LeftTwipsOf(y));
        EXPECT_LE(LeftTwipsOf(y) + WidthTwipsOf(y), WidthTwipsOf(frame));
        EXPECT_EQ(LeftTwipsOf(form->findChild<QWidget*>("txtYLimit")), LeftTwipsOf(y));
        EXPECT_LT(LeftTwipsOf(frame) + WidthTwipsOf(frame), LeftTwipsOf(paper));
        EXPECT_LT(LeftTwipsOf(paper) + WidthTwipsOf(paper), form->WidthTwips());
        EXPECT_GE(LeftTwipsOf(form->findChild<QWidget*>("cmdExit")), LeftTwipsOf(paper));
        // Closed before the next pair, so that a new dialog builds its texts and widths from the
        // new scale.
        Click("cmdExit");
        ProgramFixture::ProcessEvents();
    }
}

TEST_F(SetupPrint, TypedMarginsAreStoredInTwips) {
    Open();
    Type("txtLeft", "20");
    // 20 mm × 56.7 = 1134 twips.
    EXPECT_EQ(page().MarginLeft, 1134);
    Type("txtTop", "12,5");           // a comma is a decimal mark too
    EXPECT_EQ(page().MarginTop, 709); // 708.75
    // 16838 twips is the A4 height of 297 mm. The new top margin and the untouched bottom one of
    // 1134 come off it.
    EXPECT_EQ(page().PrintableHeight, 16838 - 709 - 1134);

    // Another unit changes what is shown, not what is stored.
    const PageSetup before = page();
    // Stored margins must not be read back from the rounded text: 0.492 inch would return as
    // 708.48 twips and turn 709 into 708.
    Click("optInch");
    EXPECT_EQ(page().UnitName, "Inch");
    EXPECT_DOUBLE_EQ(page().TwipsPerUnit, 1440);
    EXPECT_EQ(page().MarginLeft, before.MarginLeft);
    EXPECT_EQ(page().MarginTop, before.MarginTop);
    EXPECT_EQ(Text("txtTop"), "0.492"); // 709 / 1440
    EXPECT_EQ(form->findChild<QLabel*>("lblXLength")->text(), "Length [Inch]");
    Type("txtRight", "1");
    EXPECT_EQ(page().MarginRight, 1440);
    Click("optcm");
    Type("txtBottom", "3");
    // 3 cm are 30 mm, and 30 × 56.7 = 1701.
    EXPECT_EQ(page().MarginBottom, 1701);
}

TEST_F(SetupPrint, AnUnreadableOrEmptyMarginCannotBeLeft) {
    Open();
    fx.prompter.ExpectMessage("Entry 'abc' is not a readable number.*");
    Type("txtTop", "abc");
    // The stored margin keeps its 20 mm while the box is emptied, so a bad entry never reaches the
    // page.
    EXPECT_EQ(page().MarginTop, 1134);
    EXPECT_EQ(Box("txtTop")->text(), "");
    EXPECT_EQ(state().InputStatus, "");
    Type("txtTop", ""); // empty: no message, still refused
    EXPECT_EQ(page().MarginTop, 1134);
    EXPECT_EQ(Box("txtTop")->text(), "");
    Type("txtTop", "15");
    // 15 × 56.7 = 850.5 falls on a half, so the expected value goes through MarginTwips and does
    // not fix a rounding here.
    EXPECT_EQ(page().MarginTop, MarginTwips(15, 56.7));
}

TEST_F(SetupPrint, GraphLengthsAreCutToPrintableSizeOver13) {
    Open();
    Type("txtXLength", "500");
    // The printable width is 11906 - 2 × 1134 = 9638 twips. Divided by 1.3 that is about 7414, or
    // 131 mm, so the 500 mm typed are cut.
    const double limit = page().PrintableWidth / 1.3;
    EXPECT_DOUBLE_EQ(page().GraphLengthX, limit);
    EXPECT_EQ(Text("txtXLength"), Text("txtXLimit"));
    Type("txtYLength", "50");
    EXPECT_DOUBLE_EQ(page().GraphLengthY, 50 * 56.7);
    // Wider margins lower the limit and the length with it.
    Type("txtLeft", "60");
    // A left margin of 60 mm (3402 twips) leaves 7370 twips of width and a limit of about 5669.
    // The length had been cut to the old limit, so it has to shrink without being typed again.
    EXPECT_DOUBLE_EQ(page().GraphLengthX, page().PrintableWidth / 1.3);
    EXPECT_LT(page().GraphLengthX, limit);
}

// Makes edits of several kinds before leaving: plain margins, a negative one, a length beyond its
// limit, a change of unit and a line width. Whatever the dialog made of each on the way, Exit has
// to undo it.
TEST_F(SetupPrint, ExitLeavesThePageSetupAsItWas) {
    const PageSetup before = page();
    Open();
    Type("txtTop", "33");
    Type("txtLeft", "-4");
    Type("txtXLength", "120");
    Type("txtYLength", "700");
    Click("optInch");
    Type("txtRight", "2");
    Box("txtLineWidth")->setText("4");
    Click("cmdExit");
    fx.ProcessEvents();
    EXPECT_FALSE(fx.program->IsLoaded("frmSetupPrint"));
    // A copy, so that the saved fields can be levelled without touching the program. A new saved
    // field in PageSetup would have to join this list, or the comparison of the whole struct below
    // would fail on it.
    PageSetup after = page();
    // The saved copies are the dialog's own; everything the page setup means is back.
    after.SavedMarginTop = before.SavedMarginTop;
    after.SavedMarginBottom = before.SavedMarginBottom;
    after.SavedMarginLeft = before.SavedMarginLeft;
    after.SavedMarginRight = before.SavedMarginRight;
    after.SavedUnitName = before.SavedUnitName;
    after.SavedTwipsPerUnit = before.SavedTwipsPerUnit;
    after.SavedGraphLengthX = before.SavedGraphLengthX;
    after.SavedGraphLengthY = before.SavedGraphLengthY;
    EXPECT_EQ(after, before);
}

TEST_F(SetupPrint, OkTakesOffsetsAndLineWidth) {
    Open();
    Click("optInch");
    Type("txtLeft", "1");
    // The sample follows the text as it changes, with no need to leave the box; 2.5 gives a width
    // of 2.
    Box("txtLineWidth")->setText("2.5");
    EXPECT_EQ(form->SampleLineWidth(), 2);
    EXPECT_EQ(page().LineWidth, 1); // only OK takes it
    Click("cmdOk");
    fx.ProcessEvents();
    EXPECT_FALSE(fx.program->IsLoaded("frmSetupPrint"));
    EXPECT_EQ(page().LineWidth, 2);
    // An offset is the margin less the printer's own border: 284 twips stand for the 5 mm from
    // SetUp (5 × 56.7 = 283.5), so 1440 becomes 1156.
    EXPECT_EQ(page().OffsetLeft, 1440 - 284);
    EXPECT_EQ(page().OffsetTop, 1134 - 284);
    EXPECT_EQ(page().PrintableWidth, 11906 - 1440 - 1134);
    EXPECT_EQ(page().UnitName, "Inch");

    // OK with nothing changed keeps every margin.
    const PageSetup kept = page();
    // The dialog reopens in inches, where 1134 twips are 0.7875, more than the three decimals
    // shown. Read back as 0.788 the margin would grow to 1135, so an untouched box must leave its
    // margin alone.
    Open();
    Click("cmdOk");
    fx.ProcessEvents();
    EXPECT_EQ(page().MarginLeft, kept.MarginLeft);
    EXPECT_EQ(page().MarginTop, kept.MarginTop);
    EXPECT_EQ(page().OffsetLeft, kept.OffsetLeft);
}

TEST_F(SetupPrint, AnUnreadableLineWidthIsEmptiedAndNotTaken) {
    Open();
    fx.prompter.ExpectMessage("Entry 'x' is not a readable number.*");
    Box("txtLineWidth")->setText("x");
    EXPECT_EQ(Box("txtLineWidth")->text(), "");
    EXPECT_EQ(state().InputStatus, "");
    Box("txtLineWidth")->setText("0.3"); // below 1: ignored
    EXPECT_EQ(form->SampleLineWidth(), 1);
    Box("txtLineWidth")->setText("3");
    EXPECT_EQ(form->SampleLineWidth(), 3);
    // A good 3 came before this. OK must take neither the 0.3 nor the 3 left over from the sample,
    // so the stored width stays 1.
    Box("txtLineWidth")->setText("0.3");
    Click("cmdOk");
    EXPECT_EQ(page().LineWidth, 1);
}

TEST_F(SetupPrint, SetupPrinterTurnsTheMarginsWithThePaper) {
    // Stands in for the system's printer dialog: it flips the orientation and returns true, as if
    // accepted. Each use of the menu item turns the paper once more.
    fx.printer().SetupDialog = [](QPrinter& p) {
        p.setPageOrientation(p.pageLayout().orientation() == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
        return true;
    };
    // Four different margins, so that any mix-up of sides shows.
    page().MarginTop = MarginTwips(10, 56.7);
    page().MarginBottom = MarginTwips(20, 56.7);
    page().MarginLeft = MarginTwips(30, 56.7);
    page().MarginRight = MarginTwips(40, 56.7);
    const PageSetup portrait = page();

    fx.program->Item("mnuSetupPrinterItem")->trigger();
    EXPECT_EQ(fx.printer().Orientation(), 2);
    EXPECT_EQ(state().Paper.Orientation, 2);
    EXPECT_EQ(page().MarginsOrientation, 2);
    // The margins turn clockwise with the sheet: left goes to the top, top to the right, right to
    // the bottom and bottom to the left.
    EXPECT_EQ(page().MarginTop, MarginTwips(30, 56.7));
    EXPECT_EQ(page().MarginLeft, MarginTwips(20, 56.7));
    EXPECT_EQ(page().MarginBottom, MarginTwips(40, 56.7));
    EXPECT_EQ(page().MarginRight, MarginTwips(10, 56.7));
    // The long side of the paper is now the width: 16838 - 1134 - 567 = 15137 twips.
    EXPECT_EQ(page().PrintableWidth, 16838 - MarginTwips(20, 56.7) - MarginTwips(10, 56.7));
    // The next page is placed by the turned margins.
    EXPECT_EQ(page().OffsetLeft, MarginTwips(20, 56.7) - 284);
    EXPECT_EQ(page().OffsetTop, MarginTwips(30, 56.7) - 284);

    // The dialog shows the turned paper.
    Open();
    EXPECT_EQ(Text("txtPaperWidth"), "297");
    EXPECT_EQ(Text("txtTop"), "30.0");
    Click("cmdExit");
    fx.ProcessEvents();

    // Turning back has to go the other way round. A second clockwise turn would leave top and
    // bottom exchanged, and left and right too.
    fx.program->Item("mnuSetupPrinterItem")->trigger();
    EXPECT_EQ(page().MarginTop, portrait.MarginTop);
    EXPECT_EQ(page().MarginBottom, portrait.MarginBottom);
    EXPECT_EQ(page().MarginLeft, portrait.MarginLeft);
    EXPECT_EQ(page().MarginRight, portrait.MarginRight);
    EXPECT_EQ(page().MarginsOrientation, 1);
}

TEST_F(SetupPrint, ACancelledPrinterDialogChangesNothing) {
    // False stands for a cancelled dialog; the whole page setup is compared, so no field may move.
    fx.printer().SetupDialog = [](QPrinter&) { return false; };
    const PageSetup before = page();
    fx.program->Item("mnuSetupPrinterItem")->trigger();
    EXPECT_EQ(page(), before);
}

TEST_F(SetupPrint, TheTitlePageTakesItsPaperFromThePrinter) {
    // Changes the printer alone; the page setup learns of it when the title page is loaded again.
    fx.printer().SetOrientation(2);
    fx.program->Unload("frmTitlePage");
    fx.ProcessEvents();
    fx.program->Show("frmTitlePage");
    EXPECT_EQ(state().Paper, fx.printer().Paper());
    EXPECT_EQ(page().MarginsOrientation, 2);
    // 2268 is twice the default margin of 1134, taken off the long side of the sheet.
    EXPECT_EQ(page().PrintableWidth, 16838 - 2268);
    EXPECT_EQ(page().OffsetLeft, 1134 - 284);
}

TEST_F(SetupPrint, BringsItselfBackToTheFront) {
    Open();
    ASSERT_NE(form, nullptr);
    QMdiArea* area = fx.program->Main().Area();
    // The user clicks another window.
    QMdiSubWindow* background = fx.program->Find("frmBackground")->SubWindow();
    area->setActiveSubWindow(background);
    // The form takes the front back while events run, so the check has to wait for them.
    fx.ProcessEvents();
    EXPECT_EQ(area->activeSubWindow(), form->SubWindow());
    Click("cmdExit");
    fx.ProcessEvents();
    // The same activation after Exit must hold, which shows that a closed dialog no longer pulls
    // the front to itself.
    area->setActiveSubWindow(background);
    EXPECT_EQ(area->activeSubWindow(), background);
}
