#pragma once
// The graph window: the turned cube in a square picture at the right, the title, file label and
// the six result rows at the left, and below them the angle dial, which turns the cube while the
// left button is dragged over it.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::cubeview {

class CubeviewProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(CubeviewProgram& cv);
    void Load() override;
    const TableDescription* Table(const QString& grid) const override;

    PictureBox& Picture() { return *picGraph; }
    PictureBox& Dial() { return *picAngle; }
    FlexGrid& Results() { return *grdResults; }

    // A mouse move over the dial at once (x, y in dial units): with the left button alone and
    // the dial ready, the cube and the dial are redrawn at the new angle. false when ignored.
    bool DialMove(int button, double x, double y);

private:
    // Moves arrive faster than a large cube is drawn: only the latest position is drawn.
    void QueueDialMove(int button, double x, double y);
    void DrawGraph();
    void DrawDial();

    CubeviewProgram& cv_;
    TableDescription results_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;
    PictureBox* picAngle;
    struct PendingMove {
        int Button = 0;
        double X = 0, Y = 0;
    };
    PendingMove pending_;
    bool queued_ = false;
};

} // namespace qv::cubeview
