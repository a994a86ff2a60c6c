/*
 * Presents one test at a time, Bartlett or analysis of variance, as a two-column grid with printed
 * lines and an Exit button beneath. The view mode selects the texts and the window's size. Load
 * works from top to bottom, because each part is placed from the bottom of the one above it: file
 * label, grid, lines, button.
 */
#include "homoset/frmTests.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "homoset/Groups.h"
#include "homoset/Homoset.h"
#include "homoset/frmGraph.h"
#include <QPushButton>

namespace qv::homoset {

namespace {
constexpr Color kTestsBack = 0xC0FFFF; // the window's light yellow
}

frmTests::frmTests(HomosetProgram& module) : Form(module.program(), "frmTests"), module_(module) {
    SetBackColor(kTestsBack);
    SetCaption("Multiple Reze Sets");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, kTestsBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, kTestsBack, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(8);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);

    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmTests::Load() {
    SharedState& s = program().state();
    const bool bartlett = s.ViewMode == ViewBartlett;
    const TestsWindowTexts texts = BuildTestsWindow(module_.st, bartlett);
    const int width = bartlett ? 7100 : 8700;
    const int height = bartlett ? 4700 : 6200;
    // Centred across the screen: on a width of 15000 twips the Bartlett window, 7100 wide, starts
    // at 3950.
    SetGeometryTwips((s.ScreenWidth - width) / 2, 500, width, height);
    SetTitleLabel(*this, lblTitle, texts.Title, 0);
    SetFileLabel(*this, lblFile, 0);

    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 300);
    // The description takes its row count from the texts, so the two tests may differ in length.
    results_ = TableDescription(static_cast<int>(texts.Rows.size()), 2, 0, 0);
    for (int r = 0; r < results_.Rows; ++r)
        for (int c = 0; c < 2; ++c) results_.SetText(r, c, texts.Rows[r].value(c));
    results_.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(results_);
    FontSpec font = grdResults->GridFont();
    CopyFont(s.MainFont, font);
    grdResults->SetGridFont(font);
    // Picture1 gets the grid's font too, so that text measured on it is as wide as in the cells.
    Picture1().SetFont(font);
    FillGrid(*grdResults, results_);
    ShowResultsGrid(*this, *grdResults, WidthTwips() - 100);

    lines_ = {texts.Interpretation};
    // An empty second line is left out altogether, so that Lines() returns only what is printed.
    if (!texts.SecondLine.isEmpty()) lines_ << texts.SecondLine;
    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.ForeColor = ColorBlack;
    c.CurrentY = grdResults->Top() + grdResults->Height() + 400;
    FontSpec bold{"Arial", 10.5, true, false};
    for (int i = 0; i < lines_.size(); ++i) {
        // Only the first line, the interpretation, is bold; the same FontSpec is reused, so the
        // flag is set anew on each pass.
        bold.Bold = i == 0;
        c.SetFont(bold);
        c.CurrentX = 0;
        c.Print(lines_[i]);
    }
    // Printing has moved CurrentY past the last line, so the button stands 300 twips below the
    // text whether one or two lines were printed.
    PlaceTwips(cmdExit, (WidthTwips() - 1000) / 2, static_cast<int>(c.CurrentY) + 300, 1000, 400);
}

// Losing the focus shows the window again by its own name, which keeps it in front until Exit.
void frmTests::Deactivated() { program().Show(Name()); }

void frmTests::Exit() { module_.TestsExit(); }

const TableDescription* frmTests::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::homoset
