/*
 * Asks whether both regressions take their data from one file or from two, and hands the answer to
 * VivuvadovProgram. OK passes Choice() to FilesOkCommand, which unloads the dialog once an option
 * is checked, and Exit goes to FilesExitCommand. The form itself reads no files and changes no
 * program state.
 */
#include "vivuvadov/frmFiles.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "vivuvadov/Vivuvadov.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qv::vivuvadov {

frmFiles::frmFiles(VivuvadovProgram& vivuvadov) : Form(vivuvadov.program(), "frmFiles"), vivuvadov_(vivuvadov) {
    SetBackColor(ColorLightCyan);
    SetCaption("Files for Regressions");
    setFont(ToQFont({"Arial", 9, false, false}));
    fraFiles = new QGroupBox("Define Reze File for the Two Regressions", this);
    fraFiles->setObjectName("fraFiles");
    PlaceTwips(fraFiles, 200, 200, 4400, 1100);
    optSame = new QRadioButton("data for both regressions on same file", fraFiles);
    optSame->setObjectName("optSame");
    PlaceTwips(optSame, 200, 330, 4000, 300);
    optSeparate = new QRadioButton("data on two separate files", fraFiles);
    optSeparate->setObjectName("optSeparate");
    PlaceTwips(optSeparate, 200, 680, 4000, 300);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 1200, 1500, 1000, 450);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 2600, 1500, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// Derives the size from the placed controls, about 200 + 4400 + 220 = 4820 twips wide, then
// centres the window on the screen.
void frmFiles::Load() {
    SharedState& s = program().state();
    const int width = LeftTwipsOf(fraFiles) + WidthTwipsOf(fraFiles) + 220;
    const int height = TopTwipsOf(cmdOk) + HeightTwipsOf(cmdOk) + 520;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
}

// Brings the dialog back whenever it loses activation, so it must be unloaded before another
// window is opened.
void frmFiles::Deactivated() { program().Show(Name()); }

// No option is checked at the start, which gives None and makes OK leave the dialog open.
FileChoice frmFiles::Choice() const {
    if (optSame->isChecked()) return FileChoice::SameFile;
    if (optSeparate->isChecked()) return FileChoice::SeparateFiles;
    return FileChoice::None;
}

void frmFiles::Choose(FileChoice choice) {
    if (choice == FileChoice::SameFile) optSame->setChecked(true);
    if (choice == FileChoice::SeparateFiles) optSeparate->setChecked(true);
}

void frmFiles::Ok() { vivuvadov_.FilesOkCommand(Choice()); }

void frmFiles::Exit() { vivuvadov_.FilesExitCommand(); }

} // namespace qv::vivuvadov
