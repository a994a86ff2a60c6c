#pragma once
// "Basic Assumptions": the instrument line and its noise, the design, the spacing of the
// concentrations, headers and units. Yellow boxes must be filled; Accept simulates.
#include "Form.h"
#include "mockline/Accept.h"
#include <QLineEdit>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv::mockline {

class MocklineProgram;

class frmAssumptions : public Form {
    Q_OBJECT
public:
    explicit frmAssumptions(MocklineProgram& ml);
    void Load() override;

    // A mandatory box left (focus lost or Enter): its number is read and taken.
    void BoxLeft(QLineEdit* box);
    void SpacingClick(int index);
    void NoiseClick(int index);
    void Accept();
    void Exit();
    // The function option's caption after the editor's Continue.
    void ShowFunctionCaption();
    QLineEdit* Box(const QString& name) const { return findChild<QLineEdit*>(name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool mandatory, int width = 1000);
    void ShowList();
    void ShowSpacing(int index);
    void ShowNoise(int index);
    SimulationAssumptions& Draft();

    MocklineProgram& ml_;
    bool leaving_ = false;
    QGroupBox *fraModel, *fraDesign, *fraHeaders, *fraCharacteristics, *fraDistrib, *fraNoise, *fraConc;
    QLabel *lblConcentration, *lblHighest, *lblLowest, *lblCS, *lblInput, *lblConstCV, *lblConstSD, *lblShowFunction;
    QLineEdit *txtHighest, *txtLowest, *txtConstCV, *txtConstSD;
    QRadioButton* optDistrib[4] = {};
    QRadioButton* optSpread[4] = {};
    QPushButton *cmdAccept, *cmdExit;
};

} // namespace qv::mockline
