#pragma once
// "Display Graph and Results": the graph of the necessary N at the right (dragged across to
// choose the mean), at the left the results grid, the explanation, the instruction with the
// green input field and the grid of the selected mean.
#include "Form.h"
#include "TableDescription.h"

class QLineEdit;

namespace qv {
class PictureBox;
class FlexGrid;
} // namespace qv

namespace qv::countplan {

class CountplanProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(CountplanProgram& module);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    PictureBox& Graph() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Interpolation() { return *grdInterpol; }
    QLineEdit& Input() { return *txtInput; }

    // The drag's move to abscissa x with these buttons held.
    void DragMove(int button, double x);

private:
    void DrawGraph();
    void FillInterpolation();
    void InputEntered();

    CountplanProgram& module_;
    TableDescription results_, interpolation_;
    PictureBox* picGraph;
    QLabel* lblTitle;
    QLabel* lblValue;
    QLineEdit* txtInput;
    FlexGrid* grdResults;
    FlexGrid* grdInterpol;
};

// The results grid of both windows: MainFont, 200 twips below the title, four name and value
// rows, both columns centred. Returns the grid's description.
TableDescription FillCountplanResults(Form& window, QLabel* title, FlexGrid& grid, const CountplanProgram& module);

// The explanation under the results, from the target's CurrentX and CurrentY, in its font.
void PrintCountplanExplanation(Canvas& target);

} // namespace qv::countplan
