// The interpolation, the printouts and the clipboard through the real forms.
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "Printer.h"
#include "TrivarSession.h"
#include "frmClipboard.h"
#include <QApplication>
#include <QMouseEvent>
#include <cmath>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

struct Output : TrivarSession {
    // The words of every page printed so far; empty without the PDF tools.
    QStringList PrintedWords(int page) {
        const QStringList files = PrintedPages(fx.printer());
        if (page >= files.size()) return {};
        const auto text = PdfText(files[page]);
        return text ? Words(*text) : QStringList{};
    }
    int Pages() const { return static_cast<int>(PrintedPages(const_cast<Output*>(this)->fx.printer()).size()); }
    void Press(QWidget& w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        ProgramFixture::ProcessEvents();
    }
};

} // namespace

TEST_F(Output, InterpolationTypedAndByMouseAndSentToThePrinter) {
    Analyse();
    Menu("mnuInterpolationItem");
    frmInterpolation* w = Interpolation();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(Graph(), nullptr);
    EXPECT_EQ(w->ValueText(0), "70");
    EXPECT_TRUE(Graph()->Opt().isVisibleTo(Graph()));
    EXPECT_EQ(Column(Graph()->Opt(), 0),
              (QStringList{"Interpolation", "parameter A", "parameter B", "parameter C", "calculated value"}));
    EXPECT_EQ(Graph()->Opt().TextMatrix(4, 1), "62.03"); // the centre: the mean of the results

    // A value on a limit is taken; one beyond it is refused and the point keeps its value.
    w->EnterValue(0, "80");
    EXPECT_DOUBLE_EQ(st().Point[0], 80);
    EXPECT_EQ(Graph()->Opt().TextMatrix(4, 1), " 66.16");
    fx.prompter.ExpectMessage("Value for C: Time out of range. Enter other value !");
    w->EnterValue(2, "21");
    EXPECT_DOUBLE_EQ(st().Point[2], 15);
    fx.prompter.ExpectMessage("*");
    w->EnterValue(1, "x");
    EXPECT_EQ(w->ValueText(1), "");
    EXPECT_FALSE(st().InterpolationReady);
    w->EnterValue(1, "6");
    EXPECT_TRUE(st().InterpolationReady);

    // The mouse over B's graph with the left button held; the window's edge is not evaluated.
    PictureBox& b = Graph()->Picture(1);
    emit b.MouseMove(1, 5, 3);
    EXPECT_DOUBLE_EQ(st().Point[1], 5);
    EXPECT_EQ(w->ValueText(1), " 5.000");
    const double r = st().PointR;
    emit b.MouseMove(1, st().Windows.Factor[1].End, 3);
    EXPECT_DOUBLE_EQ(st().PointR, r);
    emit b.MouseMove(0, 4.5, 3); // no button: nothing
    EXPECT_DOUBLE_EQ(st().Point[1], st().Windows.Factor[1].End);

    // A press on the graph window itself brings the interpolation window back, once it waits.
    w->Exit();
    ProgramFixture::ProcessEvents();
    Press(*Graph());
    EXPECT_FALSE(program().IsLoaded("frmInterpolation"));
    st().InterpolationReady = true;
    Press(*Graph());
    w = Interpolation();
    ASSERT_NE(w, nullptr);

    w->Send();
    w->Send();
    EXPECT_EQ(st().InterpolationMode, 2);
    EXPECT_TRUE(w->FormFeedShown());
    EXPECT_EQ(Pages(), 0);
    w->FormFeed();
    EXPECT_EQ(st().InterpolationMode, 1);
    ASSERT_EQ(Pages(), 1);
    const QStringList words = PrintedWords(0);
    if (!words.isEmpty()) {
        const QString text = words.join(' ');
        EXPECT_TRUE(text.startsWith("Factor Optimization: Interpolation data from file")) << text.toStdString();
        EXPECT_EQ(text.count("Calculated R: Yield [%] ="), 2) << text.toStdString();
    }

    // Another printout while lines wait on an open page: that page is printed first, on its own.
    w->Send();
    Menu("mnuPrintGraphItem");
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(st().InterpolationMode, 1);
    const QString sent = PrintedWords(1).join(' ');
    const QString graph = PrintedWords(2).join(' ');
    if (!sent.isEmpty()) {
        EXPECT_FALSE(sent.contains("Graph of Effects")) << sent.toStdString();
        EXPECT_TRUE(graph.contains("Interpolation parameter A :")) << graph.toStdString();
        EXPECT_TRUE(graph.contains("calculated value :")) << graph.toStdString();
    }

    Menu("mnuClearItem");
    EXPECT_EQ(st().InterpolationMode, 0);
    EXPECT_FALSE(program().IsLoaded("frmInterpolation"));
    ASSERT_NE(Graph(), nullptr);
    EXPECT_FALSE(Graph()->Opt().isVisibleTo(Graph()));
}

// Limits typed far wide let a point reach where the model's AB term leaves the numbers: such a
// point, typed or dragged, is refused; the point in force, its value and the table stay, and the
// box shows the value in force.
TEST_F(Output, APointWhoseValueLeavesTheNumbersIsRefused) {
    const QString huge = "1" + QString(300, u'0'); // 1E300 as digits: an exponent takes two
    Analyse();
    Menu("mnuScaleItem");
    ASSERT_NE(Limits(), nullptr);
    Limits()->Box("txtNewATo")->setText(huge);
    Limits()->Box("txtNewBTo")->setText(huge);
    ASSERT_TRUE(Limits()->Ok());
    ProgramFixture::ProcessEvents();
    Menu("mnuInterpolationItem");
    frmInterpolation* w = Interpolation();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(st().Model.Coefficient[4], 0); // the AB term is kept
    w->EnterValue(0, huge);                  // A alone: B at its centre, the value a number
    ASSERT_DOUBLE_EQ(st().Point[0], 1E300);
    const FactorValues point = st().Point;
    const double r = st().PointR;
    ASSERT_TRUE(std::isfinite(r));
    const QStringList table = Column(Graph()->Opt(), 1);

    const QString refusal = "The model's value at this point lies beyond the range of numbers\nEnter other value !";
    fx.prompter.ExpectMessage(refusal);
    w->EnterValue(1, huge);
    EXPECT_EQ(st().Point, point);
    EXPECT_EQ(st().PointR, r);
    EXPECT_EQ(Column(Graph()->Opt(), 1), table);
    EXPECT_EQ(w->ValueText(1), PlainNumberText(point[1]));
    EXPECT_TRUE(st().InterpolationReady);

    fx.prompter.ExpectMessage(refusal);
    emit Graph()->Picture(1).MouseMove(1, 9E299, 3);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(st().Point, point);
    EXPECT_EQ(st().PointR, r);
    EXPECT_EQ(w->ValueText(1), PlainNumberText(point[1]));
    EXPECT_EQ(Column(Graph()->Opt(), 1), table);
}

// Lines sent to a page still open when the program closes are printed, not lost.
TEST_F(Output, CloseTrivarPrintsAnOpenInterpolationPage) {
    Analyse();
    Menu("mnuInterpolationItem");
    ASSERT_NE(Interpolation(), nullptr);
    Interpolation()->Send();
    ASSERT_EQ(Pages(), 0);
    Menu("mnuCloseTrivarItem");
    EXPECT_TRUE(fx.quitCalled);
    ASSERT_EQ(Pages(), 1);
    const QString text = PrintedWords(0).join(' ');
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains("Calculated R: Yield [%] =")) << text.toStdString();
    }
}

TEST_F(Output, TheInterpolationTableShowsALongPlainNumberWhole) {
    Analyse();
    Menu("mnuInterpolationItem");
    ASSERT_NE(Interpolation(), nullptr);
    ASSERT_NE(Graph(), nullptr);
    const int templateWidth = Graph()->Opt().ColWidth(1);
    Interpolation()->EnterValue(1, "5.23333333333333");
    // Shown again, the table holds the point as plain number texts, too wide for the template.
    Menu("mnuDispEffectsItem");
    Menu("mnuDispGraphItem");
    ASSERT_NE(Graph(), nullptr);
    const FlexGrid& g = Graph()->Opt();
    ASSERT_EQ(g.TextMatrix(2, 1), "5.23333333333333");
    EXPECT_GT(g.ColWidth(1), templateWidth);
}

TEST_F(Output, EveryPrintCommandPrints) {
    Analyse();
    Menu("mnuPrintGraphItem");
    ASSERT_EQ(Pages(), 1);
    QStringList words = PrintedWords(0);
    if (!words.isEmpty()) {
        const QString text = words.join(' ');
        EXPECT_TRUE(text.startsWith("Factor Optimization: Graph of Effects File")) << text.toStdString();
        EXPECT_TRUE(text.contains("A: Temperature [C]"));
        EXPECT_FALSE(text.contains("Interpolation"));
    }

    // From the graph window the effects printout switches the table window to its view. The
    // effects in full precision are wider than a portrait page: further column blocks follow.
    for (int block = 0; block < 2; ++block)
        fx.prompter.ExpectMessage("Printable width to small for printing all columns on same page*", AnswerNo);
    Menu("mnuPrintEffectsItem");
    ASSERT_EQ(Pages(), 4);
    ASSERT_NE(Values(), nullptr);
    EXPECT_EQ(state().ViewMode, "Effects");
    words = PrintedWords(1) + PrintedWords(2) + PrintedWords(3);
    if (!words.isEmpty()) {
        const QString text = words.join(' ');
        EXPECT_TRUE(text.startsWith("Factor Optimization: Table of Effects")) << text.toStdString();
        EXPECT_EQ(text.count("Param. Header Dim. Low level High level"), 3); // the levels on every page
        EXPECT_TRUE(text.contains("Parameters at high level"));
        EXPECT_TRUE(text.contains("Interaction"));
        EXPECT_TRUE(text.contains("Observed effect 0 8.265"));
    }
    Menu("mnuPrintOptItem");
    ASSERT_EQ(Pages(), 5);
    words = PrintedWords(4);
    if (!words.isEmpty()) {
        const QString text = words.join(' ');
        EXPECT_TRUE(text.startsWith("Factor Optimization: Optimization Steps")) << text.toStdString();
        EXPECT_TRUE(text.contains("Step Parameter A Parameter B Parameter C Target Variable"));
        EXPECT_TRUE(text.contains("10 80.00 6.000 10.00 70.36"));
    }

    Menu("mnuCloseFileItem");
    Open(SampleFile());
    Menu("mnuPrintDataItem");
    ASSERT_EQ(Pages(), 6);
    words = PrintedWords(5);
    if (!words.isEmpty()) {
        EXPECT_TRUE(words.join(' ').contains("R: Yield")) << words.join(' ').toStdString();
    }
}

TEST_F(Output, TheFourClipboardObjects) {
    Analyse();
    Menu("mnuClipboardItem");
    auto* dialog = Form<frmClipboard>("frmClipboard");
    ASSERT_NE(dialog, nullptr);
    fx.prompter.ExpectMessage("No option selected, try again !");
    dialog->Ok();
    EXPECT_EQ(state().InputStatus, "Error");
    state().InputStatus.clear();
    EXPECT_TRUE(clipboard.empty());

    const int targetWidth = Graph()->Picture(3).Image().width();
    for (int option = 1; option <= 4; ++option) {
        dialog->SelectOption(option);
        dialog->Ok();
        ProgramFixture::ProcessEvents();
        ASSERT_EQ(static_cast<int>(clipboard.size()), option);
        EXPECT_FALSE(clipboard.back().isNull()) << option;
        EXPECT_TRUE(dialog->CompleteShown()) << option;
    }
    EXPECT_NEAR(clipboard[0].width(), 4 * targetWidth, 4);
    // The table of levels, the steps and the effects: each its own picture.
    EXPECT_GT(clipboard[3].width(), clipboard[1].width());
    EXPECT_EQ(state().ViewMode, "Effects");
    ASSERT_NE(Values(), nullptr);
    EXPECT_EQ(Values()->Values().Cols(), 9);
}

TEST_F(Output, ThePrintSetupShowsTheGraphsOrdinate) {
    Analyse();
    Menu("mnuSetupPrintItem");
    qv::Form* setup = program().Find("frmSetupPrint");
    ASSERT_NE(setup, nullptr);
    QStringList texts;
    for (auto* l : setup->findChildren<QLabel*>()) texts << l->text();
    for (auto* e : setup->findChildren<QLineEdit*>()) texts << e->text();
    EXPECT_TRUE(texts.contains("Scaled range:  21 units")) << texts.join('|').toStdString();
}
