#pragma once
// The cell display: its parameters, menu table and menu states, its forms, and the commands
// that are its own (the cell count, the cell file and its saving, printing, the clipboard).
#include "Program.h"
#include "gridcube/Cells.h"

class QLabel;
namespace qv {
class frmClipboard;
class PrintTarget;
} // namespace qv

namespace qv::gridcube {

class frmGraph;

ProgramParams GridcubeParams();

// The chosen cell's table of the graph window on as many pages as it needs, each under the title
// block and the results: its column 0 centred as on the screen, thin rules under its first three
// rows and thick ones under the next two.
void PrintSelectedCellPages(SharedState& state, PrintTarget& printer, frmGraph& graph);

class GridcubeProgram : public ProgramModule {
public:
    explicit GridcubeProgram(Program& program);
    GridcubeState grid;
    // The width of a bar of the last drawing on screen, kept for the printed graph.
    double BarWidth = 0;
    // The cell file as last built, its path and whether it still waits to be written.
    DataTable CellTable;
    QString CellFilePath;
    bool CellFileUnsaved = false;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void TitlePageDefaults() override;
    bool CanClose() override;

    void ClickDataColumn(int column);
    // "File " and the data file's path, or the cell file's in the view "new file".
    void SetCellFileLabel(Form& window, QLabel* label, int flag);
    // A cell with values shown in the graph window: its print item follows.
    void SetCellPrintable(bool on);

    void DisplayGraph();
    void DisplayTable(const QString& view);
    void NumberOfCells();
    void ScaleOfBars();
    // "Create New Reze File": the box, then the save dialog.
    void CreateCellFile();
    // The save dialog loop and the write; true when written.
    bool SaveCellFile();
    bool WriteCellFile();
    // The unsaved-file question; false when the close is to be given up ("Exit").
    bool AskSaveCellFile();
    void CloseFile();

    void PrintGraph();
    void PrintResultsAndValues(const QString& view);
    void PrintSelectedCell();
    void ClipboardOk(frmClipboard& dialog);

private:
    bool cellPrintable_ = false;
};

} // namespace qv::gridcube
