// Duomean through its windows: the menus, typed input and its refusals, the file's two columns,
// the results window and the scan window.
#include "DuomeanSession.h"
#include "PictureBox.h"
#include <QLabel>
#include <QRadioButton>

using namespace qv;
using namespace qv::duomean;

namespace {
using Session = DuomeanSession;
} // namespace

TEST_F(Session, TwentyItemsInFiveMenus) {
    EXPECT_TRUE(fx.program->params().MissingTexts().isEmpty());
    int items = 0;
    for (const MenuSpec& m : module().Menus()) {
        items += static_cast<int>(m.items.size());
        // Each name in the menu table must lead to a real item, as the menu states address items
        // by name alone.
        for (const MenuItemSpec& item : m.items)
            EXPECT_NE(program().Item(item.name), nullptr) << item.name.toStdString();
    }
    EXPECT_EQ(items, 20);
    EXPECT_EQ(fx.program->params().FeatureLines.size(), 15);
    // This is the state before any data: one can type values or open a file, and whatever needs
    // results or an open file is off.
    for (const char* on : {"mnuStartItem", "mnuOpenItem"}) EXPECT_TRUE(program().IsEnabled(on)) << on;
    for (const char* off : {"mnuCloseFileItem", "mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"})
        EXPECT_FALSE(program().IsEnabled(off)) << off;
}

TEST_F(Session, TypedValuesGiveVariantFourAndAreShownAsTyped) {
    // Without arguments Enter gives the same results as means 10 and 11, standard deviations 1 and
    // counts 10 passed directly to RunDuomeanTests.
    Enter();
    const FlexGrid& d = results()->DataGrid();
    EXPECT_EQ(Row(d, 1), QStringList({"Sample Size N ", "10", "10"}));
    EXPECT_EQ(Row(d, 2), QStringList({"Mean X ", "10", "11"}));
    EXPECT_EQ(d.Rows(), 8);
    EXPECT_EQ(results()->findChild<QLabel*>("lblFile")->text(), "manual data entry");
    const FlexGrid& v = results()->Variants();
    ASSERT_EQ(v.Rows(), 4) << "three header rows and variant 4";
    // The leading blanks belong to the cells: the grid shows the padded texts, while the tests of
    // the text layer trim them first.
    EXPECT_EQ(Row(v, 3), QStringList({" 0.447", "18", " 2.24", " 2.10", " 0.0191", " 0.0382", "H1", "[1, 3, 5]"}));
    EXPECT_TRUE(results()->Interpretation().endsWith("significant on p = 0.05 level"));
    EXPECT_TRUE(results()->FTestText2().endsWith("indistinguishable"));
    // From typed data a file can be read; nothing of a file to close or choose from.
    EXPECT_TRUE(program().IsEnabled("mnuOpenItem"));
    EXPECT_FALSE(program().IsEnabled("mnuChooseItem"));
    EXPECT_FALSE(program().IsEnabled("mnuPrintGraphItem")) << "no scan yet";
}

TEST_F(Session, UnequalVariancesShowVariantsFiveToSevenWithFiveGrey) {
    // The fields go in as mean 1, mean 2, S1, S2, N1, N2. With S1 = 3 the variance ratio is 9,
    // which selects the variants for unequal variances.
    Enter({"10", "11", "3", "1", "10", "10"});
    const FlexGrid& v = results()->Variants();
    ASSERT_EQ(v.Rows(), 6);
    QStringList refs;
    // Variants start at row 3, below the three header rows, and column 7 holds the references,
    // which identify the variant shown in each row.
    for (int r = 3; r < 6; ++r) refs << v.TextMatrix(r, 7);
    EXPECT_EQ(refs, QStringList({"[2, 6]", "[1]", "[7]"}));
    // Grey marks the first variant only; the row below it must keep another colour.
    EXPECT_EQ(v.CellForeColor(3, 0), 0x808080u);
    EXPECT_NE(v.CellForeColor(4, 0), 0x808080u);
    EXPECT_TRUE(results()->FTestText2().endsWith("significantly different"));
    EXPECT_TRUE(results()->Interpretation().endsWith("not significant, presumably delta x = 0"));
}

TEST_F(Session, ARefusedEntryChangesNeitherInputNorResults) {
    Enter();
    // A copy, taken before the first refusal, so that every case is compared with the same
    // accepted input.
    const DuomeanInput before = st().Input;
    struct Case {
        QStringList fields;
        QString message; // "" when the number parser has warned or the field was empty
        // Names the field the refusal concerns; its text is read after Ok.
        const char* focus;
        // True when that field is empty after the refusal. A number refused for its size stays in
        // place to be corrected.
        bool emptied;
    };
    // Every case types 20 for mean 1 where 10 is stored. If Ok stored the fields one after another
    // and stopped at the bad one, the 20 would show in the input and in the grid.
    const Case cases[] = {
        {{"20", "11", "1", "1", "1", "10"}, "Illegal operation: Number too small", "txtNumber1", false},
        {{"20", "11", "1", "0", "10", "10"}, "Illegal operation: standard deviation = 0", "txtStdv2", false},
        {{"20", "11", "1", "1", "40000", "10"}, "Illegal operation: Number too large", "txtNumber1", false},
        {{"20", "", "1", "1", "10", "10"}, "", "txtXBar2", true},
    };
    for (const Case& c : cases) {
        Trigger("mnuChangeDataItem");
        Type(c.fields);
        // The expected message must be registered before Ok, because the refusal is reported while
        // Ok runs.
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(entry()->Ok()) << c.focus;
        EXPECT_EQ(st().Input, before) << c.focus;
        EXPECT_EQ(entry()->Field(c.focus)->text().isEmpty(), c.emptied) << c.focus;
        // Exit shows the results of the input in force.
        entry()->Exit();
        // Lets pending window events finish before the results window is looked up.
        ProgramFixture::ProcessEvents();
        ASSERT_NE(results(), nullptr);
        EXPECT_EQ(results()->DataGrid().TextMatrix(2, 1), "10");
    }
}

TEST_F(Session, NewDataSetsOpenEmptyAndExitRestoresTheResults) {
    Enter();
    Trigger("mnuNewDataItem");
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->Field("txtXBar1")->text().isEmpty());
    EXPECT_TRUE(entry()->Field("txtNumber2")->text().isEmpty());
    // Opening the empty form must not clear the stored input, since Exit builds the results window
    // from it again.
    EXPECT_EQ(st().Input.N1, 10) << "the stored input is kept";
    entry()->Exit();
    ProgramFixture::ProcessEvents();
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->Variants().Rows(), 4);
    // 10 + 10 - 2 = 18 degrees of freedom: the results are those of the first entry.
    EXPECT_EQ(results()->Variants().TextMatrix(3, 1), "18");
}

TEST_F(Session, TwoColumnsOfAFile) {
    Open();
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->ProceedText(), "Select column for first data set");
    Choose(1, "first");
    // Step 1 waits for the first column and step 2 for the second, so a refusal that stays in step
    // 2 keeps the first choice.
    EXPECT_EQ(state().DataWindowStep, 2);
    fx.prompter.ExpectMessage("The second data set can not be the same as the first one");
    // The same column is refused at once, with no question to confirm it beforehand.
    data()->ChooseSet(1);
    // A second set without spread keeps the first column and step 2.
    fx.prompter.ExpectMessage("Confirm column 3 as second data set", AnswerYes)
        .ExpectMessage("Range of second data set is 0, end of calculations, select other vector !");
    data()->ChooseSet(3);
    EXPECT_EQ(state().DataWindowStep, 2);
    EXPECT_EQ(data()->ProceedText(),
              QString("Column 1 is first data set.") + "\n" + "Select column for second data set");
    Choose(2, "second");
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->findChild<QLabel*>("lblFile")->text(), "File " + DataFile("two.dat"));
    EXPECT_EQ(Row(results()->DataGrid(), 2), QStringList({"Mean X ", " 10.000", " 11.000"}));
    // With a file open the menu is the reverse of the typed case: other columns can be chosen, but
    // no further file opened.
    EXPECT_TRUE(program().IsEnabled("mnuChooseItem"));
    EXPECT_FALSE(program().IsEnabled("mnuOpenItem"));
}

TEST_F(Session, AFirstColumnWithoutSpreadGoesBackToTheFirstStep) {
    Open();
    // Column 3 has no spread, yet it is accepted here: the first column's data are checked only
    // once the second is confirmed. The refusal therefore comes at the next click and must go back
    // to step 1, not stay in step 2.
    Choose(3, "first");
    fx.prompter.ExpectMessage("Confirm column 1 as second data set", AnswerYes)
        .ExpectMessage("Range of first data set is 0, end of calculations, select other vector !");
    data()->ChooseSet(1);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), "Select column for first data set");
    // A count of 0 is the untouched default, so neither column's figures have reached the input.
    EXPECT_EQ(st().Input.N1, 0) << "nothing of the refused pair is stored";
}

TEST_F(Session, AFailedReadKeepsTheTypedDataLabel) {
    Enter();
    const QString bad = fx.WriteFile("bad.dat", "not a data file");
    fx.prompter.ExpectOpenFile(bad);
    // Whatever the reader says, the typed results stay labelled as typed.
    fx.prompter.ExpectMessage("*");
    Trigger("mnuOpenItem");
    // The path must not name the unreadable file, or the label would tie the typed results to a
    // file they don't come from.
    EXPECT_NE(state().Table.FilePath, bad);
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(results()->findChild<QLabel*>("lblFile")->text(), "manual data entry");
}

TEST_F(Session, EachScanIsDrawnAndSurvivesTheWindow) {
    Enter();
    Trigger("mnuScanItem");
    ASSERT_NE(scan(), nullptr);
    // The picture before any scan is the reference: each scan below has to differ from this image,
    // not from the scan before it.
    const QImage empty = scan()->Picture().Image();
    struct Case {
        const char* option;
        QString view;
        const char* name;
    };
    const Case cases[] = {{"optMean1", ScanMean1, "Mean 1."},
                          {"optMean2", ScanMean2, "Mean 2."},
                          {"optStdv1", ScanStdv1, "Std. Dev. 1."},
                          {"optStdv2", ScanStdv2, "Std. Dev. 2"},
                          {"optN1", ScanN1, "N 1."},
                          {"optN2", ScanN2, "N 2."}};
    for (const Case& c : cases) {
        auto* o = scan()->findChild<QRadioButton*>(c.option);
        ASSERT_NE(o, nullptr) << c.option;
        o->click();
        EXPECT_EQ(state().ViewMode, c.view);
        EXPECT_TRUE(o->isChecked());
        EXPECT_NE(scan()->Picture().Image(), empty) << c.option;
        EXPECT_TRUE(scan()->Comment().contains(QString("as a function of ") + c.name)) << c.option;
    }
    // Printing needs a chosen scan; before one is picked the item is off.
    EXPECT_TRUE(program().IsEnabled("mnuPrintGraphItem"));
    // Leaving for the results and coming back opens the scan window again. The choice survives
    // because it is kept in the shared ViewMode, which still holds the last case, N2.
    Trigger("mnuDispValuesItem");
    Trigger("mnuScanItem");
    EXPECT_TRUE(scan()->findChild<QRadioButton*>("optN2")->isChecked()) << "the last scan is shown again";
    EXPECT_EQ(scan()->findChild<QLineEdit*>("txtMean2")->text(), "11");
}

TEST_F(Session, AFirstColumnOfTwoValuesGoesBackToTheFirstStep) {
    Open();
    // Column 4 has two values, and at least three are needed. As with the spread, this is found
    // only after the second column is confirmed.
    Choose(4, "first");
    fx.prompter.ExpectMessage("Confirm column 1 as second data set", AnswerYes)
        .ExpectMessage(QString("Less than 3 data points in first vector") + "\n" + "Choose other vector");
    data()->ChooseSet(1);
    EXPECT_EQ(state().DataWindowStep, 1);
    EXPECT_EQ(data()->ProceedText(), "Select column for first data set");
    // The next click chooses a first data set again.
    Choose(1, "first");
    // A complete second pass shows that nothing of the refused pair blocks a new choice.
    Choose(2, "second");
    ASSERT_NE(results(), nullptr);
}
