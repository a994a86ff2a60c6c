#pragma once
// "Define Scale" of the programs whose ordinates are set by the program: the extreme values of
// the data, then start, end and tick interval of the abscissa. Brings itself back to the front,
// so it acts as a modal dialog. OK takes the abscissa only when it can be drawn (TakeAbscissaScale)
// and shows the graph window again; a refused entry never reaches a drawing.
#include "AbscissaScale.h"
#include "Form.h"
#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv {

struct AbscissaScaleParams {
    QString GraphWindow = "frmGraph"; // shown again by OK
    QString ScaleFrameCaption;        // fraScale's caption
    QString Note;                     // lblComment below the frames
    // The scales that share the abscissa; the first one's fields are shown.
    std::vector<GraphScale*> Scales;
    // The locked boxes txtXMin, txtXMax, txtLowerSD, txtUpperSD ("" leaves a box empty).
    std::function<std::array<QString, 4>()> Extremes;
};

class frmDefAbscissaScale : public Form {
    Q_OBJECT
public:
    frmDefAbscissaScale(Program& program, AbscissaScaleParams params);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // OK: true when the scale was taken (the dialog is gone then).
    bool Ok();
    void Exit();

    QLineEdit* Box(const QString& name) const;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked);

    AbscissaScaleParams params_;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLabel* lblComment;
    std::array<QLineEdit*, 4> extremes_{};
    QLineEdit* txtXStart;
    QLineEdit* txtXEnd;
    QLineEdit* txtXInterval;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv
