/*
 * Carries out the file, choose and attach commands of programs that add a computed column, and
 * builds the menus that start them. The commands act on the Program's shared state, move the road
 * of the open file with MoveRoad, and then let the Program switch, reload or close windows.
 * Closing asks about a modified table before anything is changed. The menu builders only return a
 * MenuSpec, whose items call back into the Program, into these commands or into functions the
 * caller supplies.
 */
#include "ComputedColumnCommands.h"
#include "AskSaveModifiedTable.h"
#include "Program.h"
#include "RezeFile.h"
#include "frmClipboard.h"
#include "frmComputedData.h"

namespace qv {

void OpenEditableFileCommand(Program& program) { program.OpenFileCommand(ReadEditableDataFile); }

void SaveTableCommand(Program& program) { WriteDataFile(program.state()); }

void SaveTableAsCommand(Program& program) {
    SharedState& s = program.state();
    if (!SaveDataFileAs(s)) return; // declined or not written: nothing to report
    auto* data = program.Get<frmComputedData>("frmData");
    // Without a loaded data window there is nothing to tell here, and the current main window is
    // reloaded below instead.
    if (data) data->ShowFileSaved();
    // A result window shows the new name when it is built anew (it holds nothing of its own).
    if (program.CurrentMainWindow() != data) program.ReloadCurrentMainWindow();
    program.UpdateMenus();
}

void CloseEditableFileCommand(Program& program) {
    // The question comes first, so that a cancelled close leaves both the road and the open file
    // as they were.
    if (!AskSaveModifiedTable(program.state())) return;
    MoveRoad(program.state(), RoadEvent::FileClosed);
    program.CloseFileCommand();
}

bool CanCloseEditable(Program& program) { return AskSaveModifiedTable(program.state()); }

void ChooseVectorsAgainCommand(Program& program) {
    MoveRoad(program.state(), RoadEvent::ChooseVectors);
    program.ChooseVectorsCommand();
}

void AttachValuesCommand(Program& program, const std::vector<ComputedValue>& values) {
    // The column goes into the table before the switch, so that the data window turns to a table
    // that already has it.
    AttachComputedColumn(program.state(), values);
    program.SwitchMainWindow("frmData");
}

void ComputedShellTitleDefaults(SharedState& state) {
    state.Table.Modified = false;
    state.ExitStatus.clear();
    state.InputStatus.clear();
}

MenuSpec EditableFileMenu(Program& program, const QString& closeItem, const QString& closeCaption) {
    // The items run long after this call has returned. They hold copies of this pointer, so the
    // Program must outlive the menu.
    Program* p = &program;
    return {"mnuFile",
            "File",
            {{"mnuOpenItem", "Open", [p] { OpenEditableFileCommand(*p); }},
             {"mnuSaveItem", "Save", [p] { SaveTableCommand(*p); }},
             {"mnuSaveAsItem", "Save as", [p] { SaveTableAsCommand(*p); }},
             {"mnuCloseFileItem", "Close File", [p] { CloseEditableFileCommand(*p); }},
             {closeItem, closeCaption, [p] { p->CloseProgramCommand(); }}}};
}

MenuSpec RoundAndChooseMenu(Program& program) {
    Program* p = &program;
    return {"mnuData",
            "Reze",
            {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
             {"mnuChooseItem", "Choose Vectors", [p] { ChooseVectorsAgainCommand(*p); }}}};
}

MenuSpec DisplayGraphValuesDataMenu(std::function<void()> graph, std::function<void()> values,
                                    std::function<void()> dataFile) {
    return {"mnuDisplay",
            "Display",
            {{"mnuDispGraphItem", "Display Graph", std::move(graph)},
             {"mnuDispValuesItem", "Display Values", std::move(values)},
             {"mnuDispDataItem", "Display Reze File", std::move(dataFile)}}};
}

MenuSpec GraphValuesOutputMenu(Program& program, std::function<void()> printRawData, std::function<void()> printGraph,
                               std::function<void()> printValues, const QString& clipboardCaption) {
    Program* p = &program;
    return {"mnuOutput",
            "Output",
            {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
             {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
             {"mnuPrintDataItem", "Print Table of Raw Reze", std::move(printRawData)},
             {"mnuPrintGraphItem", "Print Graph", std::move(printGraph)},
             {"mnuPrintValuesItem", "Print Values", std::move(printValues)},
             {"mnuClipboardItem", clipboardCaption, [p] { ClipboardCommand(*p); }}}};
}

void ColumnsRefused(Program& program, const QString& proceed, int step) {
    if (auto* data = program.Get<frmData>("frmData"))
        if (!proceed.isEmpty()) data->SetProceed(proceed);
    // The step is set even when no data window is loaded or the text is empty.
    program.state().DataWindowStep = step;
}

} // namespace qv
