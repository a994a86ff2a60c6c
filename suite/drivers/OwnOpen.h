#pragma once
// For the programs that extend their file: the walk opens its file with the shell's reader,
// but these programs open with their own command, which reads the file for editing and starts
// the column choice. The driver opens the walk's file again through the program's File menu
// (Close File, then Open, answered with the same file), then clicks its columns.
#include "FlexGrid.h"
#include "Form.h"
#include "ProgramFixture.h"
#include "SuiteWalk.h"
#include <QAction>
#include <algorithm>
#include <initializer_list>

namespace qv::suite {

// False when the file was refused on the way (no data window to click in).
inline bool OpenWithOwnCommandAndChoose(ProgramFixture& fx, std::initializer_list<int> columns) {
    if (!fx.program->Find("frmData")) return false;
    TriggerIfOn(fx, "mnuCloseFileItem");
    if (!TriggerIfOn(fx, "mnuOpenItem")) return false;
    for (const int c : columns) {
        Form* data = fx.program->Find("frmData");
        auto* grid = data ? data->findChild<FlexGrid*>("grdData") : nullptr;
        if (!grid) return false;
        grid->ClickCell(std::min(1, grid->Rows() - 1), c);
        ProgramFixture::ProcessEvents();
    }
    return true;
}

} // namespace qv::suite
