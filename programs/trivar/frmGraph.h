#pragma once
// "Display Graph and Results": the graphs of A, B, C and the target side by side at the right,
// the table of levels, the model, the final levels and, while interpolating, the interpolation
// table at the left.
#include "Form.h"
#include "TableDescription.h"
#include <array>

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::trivar {

class TrivarProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(TrivarProgram& module);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    // The four graphs drawn anew and the interpolation table filled (InterpolateModel's redraw).
    void ShowInterpolation();
    // factor 0 .. 2: A, B, C; 3 the target.
    PictureBox& Picture(int graph) { return *pictures_[static_cast<size_t>(graph)]; }
    QString ModelText() const;
    FlexGrid& Opt() { return *grdOpt; }
    // The left edge of the first graph and the bottom of the tables beside it (window twips):
    // the interpolation window stands in that strip, not over the graphs.
    int GraphsLeft() const;
    int TablesBottom() const;

private:
    void DrawGraphs();
    // The point and its value; formatted as the interpolation shows them, plain as the load does.
    void FillOpt(bool formatted);
    void PictureMouse(int factor, int button, double x);

    TrivarProgram& module_;
    TableDescription levels_, final_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblModel;
    FlexGrid* grdResults;
    FlexGrid* grdResults2;
    FlexGrid* grdOpt;
    std::array<PictureBox*, 4> pictures_{};
};

} // namespace qv::trivar
