#pragma once
// "Define Scale": start, end and tick interval of both axes of a graph. Brings itself back to
// the front, so it acts as a modal dialog; OK stores the values field by field and shows the
// graph window again.
#include "DialogDefaults.h"
#include "Form.h"
#include "NumberText.h"
#include "SharedState.h"
#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv {

class frmDefScale;

struct DefScaleParams {
    QString GraphWindow = "frmGraph"; // shown again by OK
    // After the graph window's load an InputStatus "Error" (its drawing failed on the new scale)
    // is cleared and the graph window unloaded; programs whose OK does without that test say false.
    bool CheckGraphLoad = true;
    // An OK of its own (the shared six-value OK): replaces the field-by-field one.
    std::function<bool(frmDefScale& dialog, GraphScale& scale)> OkHandler;
    // Every entry read and tested before any of them takes effect: a refused OK leaves the scale
    // exactly as it was.
    bool CommitTogether = false;
    // The refusals of the two ends and the two tick intervals.
    QString XEndTooSmall = "Entry for ABSCISSA TO is to small. Try again";
    QString YEndTooSmall = "Entry for ORDINATE TO is to small. Try again";
    QString XTickUnfit = "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again";
    QString YTickUnfit = "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again";
    // The program's number parser (ParseNumber when empty); an unreadable entry clears its box
    // unless KeepRefusedEntry.
    std::function<ParseResult(const QString&, SharedState&)> Parse;
    bool KeepRefusedEntry = false;
    // After the scale was taken, before the graph window is shown again.
    std::function<void()> Taken;
};

// A tick interval fits an axis when it is at least a twentieth of the range and at most the
// range. Equality is judged with a little room for the rounding of range = end - start, so that
// an interval typed as exactly range/20 or the range is accepted.
bool TickIntervalFits(double tick, double range);
// Ends above starts and tick intervals that fit: a scale that can be drawn.
bool ScaleCanBeDrawn(const GraphScale& g);

// The texts a scale dialog shows for one axis, each of which its OK takes as shown: the extremes
// told apart, start and end holding them (FormatRangeEnds), the tick interval fitting the range
// the two ends read back as. Ordinary data keep FormatSignificant's four digits in nine places.
struct AxisDefaultTexts {
    RangeEndTexts Extremes, Ends;
    QString Tick;
};
AxisDefaultTexts ShownAxisDefaults(double min, double max, double start, double end, double tick);
// The tick interval alone, for ends already shown.
QString ShownTickInterval(double tick, const RangeEndTexts& ends);

// A dialog's entry boxes (on the form or in its frames) widened, all by one amount, where a text
// is wider than its box, so that every text shows whole: what stands right of a widened box in
// its row, and right of a widened frame, moves over; frames of one column keep one width. Returns
// the pixels the form's content grew by to the right (0 for texts that fit, the ordinary case).
int WidenBoxesToTheirTexts(QWidget* form, const std::vector<QLineEdit*>& boxes);

class frmDefScale : public Form {
    Q_OBJECT
public:
    frmDefScale(Program& program, GraphScale& scale, DefScaleParams params = {});
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;
    void Unloading() override;

    // OK: true when the scale was taken (the dialog is gone then).
    bool Ok();
    void Exit();

    QLineEdit* Box(const QString& name) const;

private:
    QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked);
    bool Read(QLineEdit* box, double& value);
    void Warn(QLineEdit* box, const QString& text);

    GraphScale& scale_;
    DefScaleParams params_;
    GraphScale before_; // the scale in force when the dialog was loaded
    bool taken_ = false;
    QGroupBox* fraExtreme;
    QGroupBox* fraScale;
    QGroupBox* fraInterval;
    QLineEdit* txtXmin;
    QLineEdit* txtXmax;
    QLineEdit* txtYmin;
    QLineEdit* txtYmax;
    QLineEdit* txtXStart;
    QLineEdit* txtXEnd;
    QLineEdit* txtYStart;
    QLineEdit* txtYEnd;
    QLineEdit* txtXInterval;
    QLineEdit* txtYInterval;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv
