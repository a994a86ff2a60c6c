#pragma once
// The pair graph window: the scatter graph of two chosen columns in a square picture at the
// right; at the left the title, the file, the grid to choose the abscissa and ordinate columns,
// and the choice of circles or row numbers as marks.
#include "Form.h"

class QGroupBox;
class QRadioButton;

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::tandem {

class TandemProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(TandemProgram& module);
    void Load() override;
    // The scale dialog describes the graph in view: it goes with it.
    void Unloading() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Columns() { return *grdColumn; }
    QRadioButton& Circles() { return *optCircles; }
    QRadioButton& Index() { return *optIndex; }

private:
    void ColumnClick();

    TandemProgram& module_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblHint;
    PictureBox* picGraph;
    FlexGrid* grdColumn;
    QGroupBox* fraDisplay;
    QRadioButton* optCircles;
    QRadioButton* optIndex;
};

// The back colours of the chosen abscissa and ordinate cells.
inline constexpr unsigned AbscissaCellColor = 0x00C0FFFF;
inline constexpr unsigned OrdinateCellColor = 0x00C0FFC0;

} // namespace qv::tandem
