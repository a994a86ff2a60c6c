/*
 * Shows the graph window in one of two layouts, picked from ViewMode when it loads. The
 * calibration view is left to the base class; the validation view is built here, with a square
 * picture on the right and the legend written on the window itself. Both result grids are filled
 * through one shared routine that sets fonts, position and rows.
 */
#include "zodez/frmGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "LineResults.h"
#include "PictureBox.h"
#include "TextMeasure.h"
#include "zodez/Results.h"
#include "zodez/ValidationDrawing.h"
#include "zodez/Zodez.h"
#include <QLabel>

namespace qv::zodez {

frmGraph::frmGraph(ZodezProgram& z) : LineGraphWindow(z.program(), z), z_(z) {}

QString frmGraph::GraphTitle() const { return z_.WindowTitle(); }

namespace {

TableDescription FillRows(Form& window, FlexGrid& grid, const std::vector<zodez::ResultRow>& rows) {
    SharedState& s = window.program().state();
    FontSpec font = grid.GridFont();
    CopyFont(s.MainFont, font);
    grid.SetGridFont(font);
    window.Picture1().SetFont(s.MainFont);
    // The grid follows the file label: with its top at 600 and a height of 300 it starts at 1000
    // twips.
    if (auto* file = window.findChild<QLabel*>("lblFile")) grid.SetTop(TopTwipsOf(file) + HeightTwipsOf(file) + 100);
    std::vector<qv::ResultRow> shown;
    for (const zodez::ResultRow& r : rows) shown.push_back({r.Label, r.Value});
    TableDescription table = ResultsTable(shown);
    FillGrid(grid, table);
    return table;
}

} // namespace

TableDescription FillResultsHeader(Form& window, FlexGrid& grid, const ZodezProgram& z) {
    const SharedState& s = window.program().state();
    return FillRows(window, grid, ResultsHeaderRows(s.XColumn, s.YColumn, z.v.Regression));
}

TableDescription FillRegressionResults(Form& window, FlexGrid& grid, const ZodezProgram& z) {
    return FillRows(window, grid, z.ResultRows());
}

TableDescription frmGraph::FillResults(FlexGrid& grid) { return FillRegressionResults(*this, grid, z_); }

void frmGraph::FillInterpolation(FlexGrid& grid) { z_.FillInterpolation(grid); }

void frmGraph::Load() {
    // Drops the previous search result, so the calibration view never holds one.
    precisionLimit_.reset();
    if (program().state().ViewMode == ViewValidation)
        LoadValidation();
    else
        LineGraphWindow::Load();
}

void frmGraph::LoadValidation() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The height sets the square's side: 9000 twips gives 8520, and a width of 12000 then puts its
    // left edge at 3350.
    const int side = HeightTwips() - 30 - 450;
    PictureBox& picture = Picture();
    picture.Move(WidthTwips() - side - 130, 30, side, side);
    picture.show();
    auto* title = findChild<QLabel*>("lblTitle");
    auto* file = findChild<QLabel*>("lblFile");
    SetTitleLabel(*this, title, GraphTitle(), 1);
    SetFileLabel(*this, file, 1);
    Results().hide();
    InterpolationGrid().hide();
    // Without a grid the window itself takes the focus the grids of the other views hold.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    picture.Cls();
    // The scale must be set before drawing, which works in graph units.
    SetScreenGraphScale(picture.canvas(), ValidationScale(s.Scale));
    // The legend below needs this result, so the graph is drawn first.
    precisionLimit_ =
        DrawValidationGraph(picture.canvas(), GraphTarget::Screen, s, z_.v, z_.AxisTitle(true), z_.ValidationParts())
            .PrecisionLimitX;
    picture.update();

    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.ForeColor = ColorBlack;
    c.CurrentX = 0;
    c.CurrentY = file ? TopTwipsOf(file) + HeightTwipsOf(file) + 300 : 1000;
    DrawValidationLegend(c, file ? LabelFont(file) : c.Font(), s, z_.v, precisionLimit_, z_.ValidationParts());
}

} // namespace qv::zodez
