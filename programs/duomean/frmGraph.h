#pragma once
// The scan window: one of the six inputs chosen by its option button and varied, the calculated
// and critical t of the variants that apply along it in a square picture at the right.
#include "Form.h"
#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qv {
class PictureBox;
}

namespace qv::duomean {

class DuomeanProgram;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(DuomeanProgram& module);
    void Load() override;

    // The option button of a parameter ("Mean1" ... "N2"): the scan computed and drawn.
    void Select(const QString& viewMode);
    PictureBox& Picture() { return *picGraph; }
    QString Comment() const;

private:
    DuomeanProgram& module_;
    QLabel* lblTitle;
    QLabel* lblFile;
    QGroupBox* fraSelect;
    std::vector<QRadioButton*> options_;
    std::vector<QLineEdit*> values_;
    QLabel* lblComment;
    PictureBox* picGraph;
};

} // namespace qv::duomean
