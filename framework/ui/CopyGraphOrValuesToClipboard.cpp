/*
 * Connects the clipboard dialog to the graph window's picture and the values window's table, both
 * found through the program's module. The registered factory makes the dialog and hands it the
 * copying function as its OK action.
 */
#include "CopyGraphOrValuesToClipboard.h"
#include "Program.h"
#include "TableDescription.h"
#include "frmClipboard.h"

namespace qv {

void CopyGraphOrValuesToClipboard(Program& program, frmClipboard& dialog) {
    CopyObjectToClipboard(program, dialog,
                          {PictureObject(program.Module().GraphWindow(), "picGraph"),
                           TableObject(program.Module().ValuesWindow(), "grdValues", ValuesTableOf)});
    SharedState& s = program.state();
    // The refusal has been shown; an "Error" left behind would stop the next window's load.
    if (s.ClipboardChoice == 0 && s.InputStatus == "Error") s.InputStatus.clear();
}

void RegisterGraphOrValuesClipboard(Program& program, const QString& tableOption) {
    // The caption is captured by value, because the factory runs after this call has returned.
    program.RegisterForm("frmClipboard", [tableOption](Program& prog) {
        return new frmClipboard(prog, {"graph", tableOption},
                                [&prog](frmClipboard& dialog) { CopyGraphOrValuesToClipboard(prog, dialog); });
    });
}

} // namespace qv
