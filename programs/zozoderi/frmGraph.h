#pragma once
// The graph window: the three stacked panels (values, running mean, running standard deviation)
// at the right, the title, subtitle, "New series" and the legend in the strip at the left.
#include "Form.h"

class QPushButton;

namespace qv {
class PictureBox;
}

namespace qv::zozoderi {

class ZozoderiProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(ZozoderiProgram& module);
    void Load() override;

    PictureBox& Top() { return *picGraph3; }
    PictureBox& Middle() { return *picGraph2; }
    PictureBox& Bottom() { return *picGraph; }
    QPushButton& NewSeriesButton() { return *cmdNew; }

private:
    ZozoderiProgram& module_;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph3;
    PictureBox* picGraph2;
    PictureBox* picGraph;
    QPushButton* cmdNew;
};

} // namespace qv::zozoderi
