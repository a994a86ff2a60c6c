/*
 * Builds and serves the window in which three factors get their header, dimension, high and low
 * level. The constructor creates the controls, Load measures the comment and places everything
 * below and around it, and Ok passes the texts of all twelve boxes to ReadTypedLevels. Only an
 * accepted outcome reaches the module, through LevelsEntered; a refused one can clear a level box
 * and put the focus there. When the window loses the front it shows itself again.
 */
#include "trivar/frmData2.h"
#include "ApplyWindowMenuStates.h"
#include "Controls.h"
#include "Fonts.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "trivar/Trivar.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::trivar {

namespace {
constexpr Color kBack = ColorLightCyan;
const char* const kTitle = "Factor Optimization: Input Factors and Lewels";
const char* const kFrames[] = {"First factor (A)", "Second factor (B)", "Third factor (C)"};
constexpr int kFrameWidth = 3900, kFrameHeight = 1900;
} // namespace

frmData2::frmData2(TrivarProgram& module) : Form(module.program(), "frmData2"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Input Factors and Levels");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle", kTitle);
    StyleLabel(lblTitle, kBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblComment =
        MakeLabel(this, "lblComment",
                  QString(" The three particular factors A, B, C that were chosen for investigation have to be") +
                      "\n" + "  identifyed by appropriate headers and dimensions. Then for each parameter" + "\n" +
                      "  a lower and upper level must be entered at which the parameter was set for" + "\n" +
                      "  the 8 initial experiments, e. g. temperature is set at 60 and 80 \u00B0C.");
    StyleLabel(lblComment, ColorWhite, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
    const char* fields[] = {"Header :", "Dimension :", "Higher value :", "Lower value :"};
    const char* names[] = {"txtHeader", "txtDim", "txtHigh", "txtLow"};
    for (int k = 0; k < 3; ++k) {
        QGroupBox* g = MakeFrame(this, QString("fraFactor%1").arg(k + 1), kFrames[k], ColorWhite);
        fraFactor[static_cast<size_t>(k)] = g;
        // Collects one frame's boxes in the order of names; the four assignments after the loop
        // rely on 0 header, 1 dimension, 2 high, 3 low.
        std::array<QLineEdit*, 4> boxes{};
        for (int i = 0; i < 4; ++i) {
            QLabel* l = MakeLabel(g, {}, fields[i]);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PlaceTwips(l, 100, 330 + 380 * i, 1700, 300);
            auto* box = new QLineEdit(g);
            // The names count factors from 1 while the arrays count from 0: txtHigh[1] is named
            // txtHigh2.
            box->setObjectName(QString("%1%2").arg(names[i]).arg(k + 1));
            // The four rows start at 310, 690, 1070 and 1450, so the last box ends at 1780, inside
            // the frame height of 1900.
            PlaceTwips(box, 1900, 310 + 380 * i, 1800, 330);
            boxes[static_cast<size_t>(i)] = box;
        }
        txtHeader[static_cast<size_t>(k)] = boxes[0];
        txtDim[static_cast<size_t>(k)] = boxes[1];
        txtHigh[static_cast<size_t>(k)] = boxes[2];
        txtLow[static_cast<size_t>(k)] = boxes[3];
    }
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdOk = MakeOkButton(this, "cmdOk");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// Searches the frames' children too; an unknown name gives null.
QLineEdit* frmData2::Field(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmData2::Load() {
    const SharedState& s = program().state();
    // Picture1 serves as the measure here, so it needs the font lblComment was styled with;
    // another font would give the label a wrong size.
    Picture1().SetFont({"Arial", 9, false, false});
    const int commentWidth = static_cast<int>(std::lround(Picture1().TextWidth(lblComment->text()))) + 200;
    const int commentHeight = static_cast<int>(std::lround(Picture1().TextHeight(lblComment->text()))) + 100;
    const int framesWidth = 3 * kFrameWidth + 2 * 100;
    // The frames with their gaps take 11900, so the window is at least 12300 wide. A wider comment
    // widens the window, and the frames stay centred under it.
    const int width = std::max(commentWidth, framesWidth) + 400;
    PlaceTwips(lblComment, (width - commentWidth) / 2 - 60, 600, commentWidth, commentHeight);
    const int frameTop = 600 + commentHeight + 200;
    const int left = (width - framesWidth) / 2 - 60;
    for (int k = 0; k < 3; ++k)
        PlaceTwips(fraFactor[static_cast<size_t>(k)], left + k * (kFrameWidth + 100), frameTop, kFrameWidth,
                   kFrameHeight);
    const int buttonTop = frameTop + kFrameHeight + 200;
    // The buttons lie evenly about the middle: Exit from -1300 to -200, OK from 200 to 1300.
    PlaceTwips(cmdExit, width / 2 - 1300, buttonTop, 1100, 450);
    PlaceTwips(cmdOk, width / 2 + 200, buttonTop, 1100, 450);
    const int height = buttonTop + 450 + 500;
    SetSizeTwips(width, height);
    // The lower bound of 0 keeps the upper left corner on the screen when the window is larger
    // than the screen.
    MoveTwips(std::max(0, (s.ScreenWidth - width) / 2), std::max(0, (s.ScreenHeight - height - 1050) / 2));
    SetTitleLabel(*this, lblTitle, kTitle);
    // Not a main window, so its menus are set here.
    ApplyWindowMenuStates(program(), Name());
    txtHeader[0]->setFocus();
}

void frmData2::Deactivated() { program().Show(Name()); }

bool frmData2::Ok() {
    SharedState& s = program().state();
    std::array<LevelFields, FactorCount> fields;
    for (size_t k = 0; k < 3; ++k)
        fields[k] = {txtHeader[k]->text(), txtDim[k]->text(), txtHigh[k]->text(), txtLow[k]->text()};
    const LevelsOutcome outcome = ReadTypedLevels(s, fields);
    if (!outcome.Accepted) {
        // A refusal that names no factor or no field leaves all boxes as typed. Otherwise only the
        // level box named is emptied, and the other texts stay for the next try.
        if (outcome.Factor >= 0 && outcome.Field != LevelsOutcome::Focus::None) {
            QLineEdit* box = outcome.Field == LevelsOutcome::Focus::High ? txtHigh[static_cast<size_t>(outcome.Factor)]
                                                                         : txtLow[static_cast<size_t>(outcome.Factor)];
            box->clear();
            box->setFocus();
        }
        return false;
    }
    module_.LevelsEntered(outcome);
    return true;
}

void frmData2::Exit() {
    Program& p = program();
    // The program is fetched before Unload, so nothing after it has to go through this window.
    p.Unload(this);
    p.Show("frmTitlePage");
}

} // namespace qv::trivar
