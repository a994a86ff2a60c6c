#pragma once
#include "InterpolationWindowToFront.h"
// The graph window: the rate-temperature graph at the left (where the mouse chooses a
// temperature for the interpolation), the assay graph at the right, and the interpolation grid
// while an interpolation is on.
#include "Form.h"
#include "TableDescription.h"
#include <QImage>

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::thermorate {

class ThermorateProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(ThermorateProgram& thermorate);
    void Load() override;
    void AfterShow() override;

    PictureBox& RightPicture() { return *picGraph; }
    PictureBox& LeftPicture() { return *picGraph2; }
    FlexGrid& InterpolationGrid() { return *grdInterpol; }

    // Both graphs drawn anew and the interpolation grid filled with the last result.
    void ShowInterpolation();
    // The mouse over the left-hand graph (button 1 held) at abscissa x in its units.
    void LeftGraphMouseMove(int button, double x);
    // A click on the right-hand graph, a label or the grid, and a press on the window itself.
    void InterpolationClick();
    void WindowMouseDown();
    InterpolationFrontFlags FrontFlags() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void DrawGraphs();
    void DrawRateGraph();
    ThermorateProgram& thermorate_;
    // The assay graph without the interpolation, as last drawn: the mouse's redraws put the
    // interpolation over it instead of drawing every point again.
    QImage assayData_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    PictureBox* picGraph2;
    FlexGrid* grdInterpol;
};

} // namespace qv::thermorate
