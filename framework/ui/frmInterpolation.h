#pragma once
// The interpolation window: a value typed into the green field, or picked by dragging the mouse
// over the graph, goes to the program's interpolation routines; "Send to printer" puts the
// result on a printed page that stays open, under one header, until the form feed.
#include "Form.h"
#include "GraphOptions.h"
#include "Interpolation.h"
#include <QList>
#include <functional>

class QLineEdit;
class QPushButton;

namespace qv {

class Canvas;
class FlexGrid;
class PictureBox;

// What the program hands to the window.
struct InterpolationHooks {
    // Store the interpolation in the shared InterpolationState, mark it in the graph, fill the
    // interpolation grid and show the value in the window's boxes.
    std::function<void(double x)> InterpolateYFromX;
    // false (after its message) when the line gives no x for y.
    std::function<bool(double y)> InterpolateXFromY;
    // Slope, detection limits and p of the line, for the printed X(y*) lines.
    std::function<InterpolationLine()> Line;
    // The graph the mouse is followed over; the window's title and file labels give the printed
    // header its fonts.
    QString GraphWindow = "frmGraph";
    GraphScale* Scale = nullptr; // nullptr: the shared state's Scale
    QString FirstPrintedLine = "Interpolation from LINEAR REGRESSION";
    // Prints the result just interpolated from the printer's position, instead of the
    // regression's Y(x) or X(y*) lines (a program whose results read differently).
    std::function<void(Canvas& printer, const InterpolationState& s)> PrintResult;
    // X from y* asks the number of determinations k (a line's limits need it).
    bool AsksK = true;
    // Lines of the printed header after the columns' line, in the file label's font.
    std::function<QStringList()> MoreHeaderLines;
    // The window's "How to proceed" text; empty: InterpolationInstruction().
    QString Instruction;
};

class frmInterpolation : public Form {
    Q_OBJECT
public:
    frmInterpolation(Program& program, InterpolationHooks hooks);
    void Load() override;

    // The events.
    void InputKey(int key); // any key in txtInput; only Enter goes on
    void KKey(int key);     // any key in txtM
    void Send();            // cmdSend
    void FormFeed();        // cmdPrint
    void Exit();            // cmdExit
    // The mouse over the graph picture, in the graph's units.
    void GraphMouseMove(int button, double x, double y);

    // The program's interpolation routines show their value here.
    void ShowInput(const QString& text);
    void ShowK(const QString& text);
    QString InputText() const;
    QString KText() const;
    // Test access: types text into a box and presses Enter.
    void EnterInput(const QString& text);
    void EnterK(const QString& text);
    bool FormFeedShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InterpolationState& S();
    const GraphScale& Scale();
    // The value of a box, 0 when it is empty; false (box emptied and focused) when unreadable.
    bool ReadBox(QLineEdit* box, double& value);
    // k from txtM; false after the refusal of a k below 1 (box and K back to 2).
    bool ReadK();
    void PrintHeader();

    InterpolationHooks hooks_;
    QLabel* lblComment;
    QLabel* lblInput;
    QLabel* lblM;
    QLineEdit* txtInput;
    QLineEdit* txtM;
    QPushButton* cmdSend;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
};

// Interpolate Y=F(x): the Y-from-x mode on, the graph window shown anew, the interpolation
// window in front.
void InterpolateYCommand(Program& program, const QString& graphWindow = "frmGraph");
// The common part of both interpolation commands: one mode on (see StartInterpolationMode), the
// graph window shown anew and the interpolation window, built for that mode, in front.
void StartInterpolation(Program& program, bool yOfX, const QString& graphWindow = "frmGraph");
// Clear Interpolation: an open page is ended, both modes off, the interpolation window unloaded
// and the graph window shown anew.
void ClearInterpolationCommand(Program& program, const QString& graphWindow = "frmGraph");
// Residuals On/Off and Specification Limits on the program's option fields; the graph window is
// shown anew when the question asks for it.
void ResidualsCommand(Program& program, double& factor, double& base, const ResidualPrompts& prompts = {},
                      const QString& graphWindow = "frmGraph");
void SpecificationLimitsCommand(Program& program, double& lower, double& upper,
                                const QString& graphWindow = "frmGraph");

// The graph window's events that belong to the interpolation: a drag with the left button over
// the picture interpolates; a mouse down on the window (while the window waits for a value) and a
// click on its title, file label or grids (while a mode is on) bring the interpolation window to
// the front. The graph window's load calls this for its controls.
void ConnectInterpolationEvents(Program& program, Form& graphWindow, PictureBox& picture,
                                const QList<QWidget*>& clickable);

} // namespace qv
