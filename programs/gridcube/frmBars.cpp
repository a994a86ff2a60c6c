/*
 * Builds and runs the dialog for the scales of the mean and SD bars. Load shows the computed
 * extremes and the present scale ends from the shared GridcubeState. Ok reads the open boxes back
 * through Read, hands the numbers to ApplyBarEntries and, when they are taken, unloads the dialog
 * and switches to the graph window. Exit unloads it and leaves the bars as they were.
 */
#include "gridcube/frmBars.h"
#include "Controls.h"
#include "NumberText.h"
#include "ParseNumberAskContinue.h"
#include "Program.h"
#include "gridcube/CellTables.h"
#include "gridcube/Gridcube.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::gridcube {

namespace {
// A locked box takes no focus either, so Tab and clicks pass it by and the user moves among the
// open entries.
QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (locked) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    PlaceTwips(box, left, top, 1300, 315);
    return box;
}
void Caption(QWidget* parent, const QString& text, int left, int top, int width) {
    PlaceTwips(MakeLabel(parent, {}, text), left, top, width, 280);
}
} // namespace

frmBars::frmBars(GridcubeProgram& gc) : Form(gc.program(), "frmBars"), gc_(gc) {
    SetCaption("Define Cell Bars");
    SetBackColor(ColorCyan);
    QGroupBox* range = MakeFrame(this, "fraRange", "Range of Cell Values", ColorCyan);
    PlaceTwips(range, 200, 200, 4600, 1300);
    Caption(range, "from", 1500, 250, 1300);
    Caption(range, "to", 3000, 250, 1300);
    Caption(range, "Means", 150, 560, 1300);
    Caption(range, "Std. Dev.", 150, 920, 1300);
    txtMeanMin = MakeBox(range, "txtMeanMin", 1500, 520, true);
    txtMeanMax = MakeBox(range, "txtMeanMax", 3000, 520, true);
    txtSDmin = MakeBox(range, "txtSDmin", 1500, 880, true);
    txtSDmax = MakeBox(range, "txtSDmax", 3000, 880, true);
    QGroupBox* scaled = MakeFrame(this, "fraScaled", "Scaled Range", ColorCyan);
    PlaceTwips(scaled, 200, 1700, 4600, 1300);
    Caption(scaled, "from", 1500, 250, 1300);
    Caption(scaled, "to", 3000, 250, 1300);
    Caption(scaled, "Means", 150, 560, 1300);
    Caption(scaled, "Std. Dev.", 150, 920, 1300);
    txtMeanStart = MakeBox(scaled, "txtMeanStart", 1500, 520, false);
    txtMeanEnd = MakeBox(scaled, "txtMeanEnd", 3000, 520, false);
    // Locked although it belongs to the scale: Ok does not read it, and ApplyBarEntries gets just
    // the end of the SD scale.
    txtSDStart = MakeBox(scaled, "txtSDStart", 1500, 880, true);
    txtSDEnd = MakeBox(scaled, "txtSDEnd", 3000, 880, false);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 700, 3200, 1400, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 2900, 3200, 1400, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// Looks a box up by the object name MakeBox gave it; null when there is none.
QLineEdit* frmBars::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmBars::Load() {
    // The sums follow the constructor's layout: 200 + 4600 + 220 = 5020 wide and 3200 + 450 + 520
    // = 4170 high. The centring below repeats both totals, so change them together.
    SetSizeTwips(200 + 4600 + 220, 3200 + 450 + 520);
    const SharedState& s = program().state();
    MoveTwips((s.ScreenWidth - 5020) / 2, (s.ScreenHeight - 4170) / 2);
    const GridcubeState& g = gc_.grid;
    const CellExtremes& e = g.Extremes;
    const struct {
        QLineEdit* box;
        double value;
        bool computed;
    } shown[] = {{txtMeanMin, e.MeanMin, e.HasMeans},     {txtMeanMax, e.MeanMax, e.HasMeans},
                 {txtSDmin, e.SDMin, e.HasSDs},           {txtSDmax, e.SDMax, e.HasSDs},
                 {txtMeanStart, g.Bars.Mean.Start, true}, {txtMeanEnd, g.Bars.Mean.End, true},
                 {txtSDStart, g.Bars.SD.Start, true},     {txtSDEnd, g.Bars.SD.End, true}};
    // An extreme that was not computed shows a text in place of its number; the scale ends count
    // as computed.
    for (const auto& b : shown) b.box->setText(b.computed ? FormatSignificant(b.value, 4, 9) : NotCalculatedText());
    txtMeanStart->setFocus();
}

void frmBars::Deactivated() { program().Show(Name()); }

// Sets value on success alone. An input error, no result or an empty entry gives false, and
// InputStatus is cleared so that the error does not linger in the shared state.
bool frmBars::Read(QLineEdit* box, double& value) {
    SharedState& s = program().state();
    const ParseResult r = ParseNumberAskContinue(box->text(), s);
    if (s.InputStatus == "InputError" || !r || r->isEmpty()) {
        s.InputStatus.clear();
        return false;
    }
    value = LeadingNumberValue(*r);
    return true;
}

bool frmBars::Ok() {
    double from = 0, to = 0, sdTo = 0;
    // The first refused entry ends the reading, before the bars have been touched.
    if (!Read(txtMeanStart, from) || !Read(txtMeanEnd, to) || !Read(txtSDEnd, sdTo)) return false;
    SharedState& s = program().state();
    // A returned text is the reason for the refusal; the dialog then stays open with the entries
    // as typed.
    if (const auto refusal = ApplyBarEntries(gc_.grid.Bars, from, to, sdTo)) {
        s.MsgBox(*refusal, Exclamation, "Define Scale");
        return false;
    }
    s.MessageAnswer = 0;
    Program& p = program();
    // The program was fetched beforehand, since the dialog must not be used once it is unloaded.
    p.Unload(this);
    p.SwitchMainWindow("frmGraph");
    return true;
}

void frmBars::Exit() { program().Unload(this); }

} // namespace qv::gridcube
