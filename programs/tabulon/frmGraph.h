#pragma once
// The graph window: the function's graph at the right (dragged across to pick a value), at the
// left the titles, the instruction, the green value field, the comment, the results grid and the
// option frames of T and F.
#include "Form.h"

class QLineEdit;
class QGroupBox;
class QRadioButton;

namespace qv {
class PictureBox;
class FlexGrid;
} // namespace qv

namespace qv::tabulon {

class TabulonProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(TabulonProgram& module);
    void Load() override;

    PictureBox& Graph() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    QLineEdit& Value() { return *txtValue; }
    QLineEdit& ValueT() { return *txtValueT; }
    QRadioButton& Option(const QString& name);

    // The drag's move to abscissa x with the left button down.
    void DragMove(int button, double x);

private:
    void DrawGraph();
    void FillResults(bool afterDrag);
    void WidenResultColumns();
    void ValueEntered();
    void ValueTEntered();

    TabulonProgram& module_;
    int stripWidth_ = 0; // the strip left of the graph, in twips
    PictureBox* picGraph;
    QLabel* lblTitle;
    QLabel* lblTitle2;
    QLabel* lblValue;
    QLabel* lblValueT;
    QLabel* lblComment;
    QLineEdit* txtValue;
    QLineEdit* txtValueT;
    FlexGrid* grdResults;
    QGroupBox* fraStudT;
    QGroupBox* fraProbab;
    QGroupBox* fraAbscissa;
    QRadioButton *optPop, *optMean, *optP050, *optP025, *optF1, *optF2;
};

} // namespace qv::tabulon
