#pragma once
// Homoset's "Define Scale": the ordinate only (the abscissa stays the column numbers). Brings
// itself back to the front; OK takes the entries when they make a scale and shows the graph
// again with it.
#include "Form.h"
#include "SharedState.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::homoset {

class HomosetProgram;

enum class OrdinateField { None, From, To, Interval };
struct OrdinateEntryOutcome {
    bool Success = false;
    QString Message; // the exclamation box ("" when the parser has spoken or none)
    OrdinateField Focus = OrdinateField::None;
    bool ClearField = false;
};
// "from", "to" and the interval read in that order; the scale's ordinate changed only when all
// three pass.
OrdinateEntryOutcome ApplyOrdinateEntries(SharedState& state, GraphScale& scale, const QString& from, const QString& to,
                                          const QString& interval);

class frmDefScale : public Form {
    Q_OBJECT
public:
    explicit frmDefScale(HomosetProgram& module);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the scale was taken (the dialog is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked);

    HomosetProgram& module_;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLineEdit* txtYmin;
    QLineEdit* txtYmax;
    QLineEdit* txtYStart;
    QLineEdit* txtYEnd;
    QLineEdit* txtYInterval;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv::homoset
