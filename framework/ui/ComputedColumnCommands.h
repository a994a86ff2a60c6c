#pragma once
// The file commands of the programs that add a column of their results to a data file.
#include "ComputedColumn.h"
#include "ProgramModule.h"
#include <QString>
#include <functional>
#include <vector>

namespace qv {

class Program;

// Open with the reader that starts the road of the file.
void OpenEditableFileCommand(Program& program);
// Save: the table written to its name.
void SaveTableCommand(Program& program);
// Save as: the name asked, the table written; the data window then tells where, when it was.
void SaveTableAsCommand(Program& program);
// Close File: the save question; unless cancelled the road ends and the title page is shown.
void CloseEditableFileCommand(Program& program);
// The program's close (menu item and the main window's own close): false keeps it open.
bool CanCloseEditable(Program& program);
// Choose Vectors: the column choice starts again on the open table.
void ChooseVectorsAgainCommand(Program& program);
// The attach buttons: the values as a new last column, the data window for its header.
void AttachValuesCommand(Program& program, const std::vector<ComputedValue>& values);
// The start defaults of the title page: nothing modified, no close status.
void ComputedShellTitleDefaults(SharedState& state);
// The File menu: Open, Save, Save as, Close File and the program's own close item.
MenuSpec EditableFileMenu(Program& program, const QString& closeItem, const QString& closeCaption);
// The Reze menu: Round, Column Width and Choose Vectors.
MenuSpec RoundAndChooseMenu(Program& program);
// The Display menu: the graph, the values and the data file, each the program's own.
MenuSpec DisplayGraphValuesDataMenu(std::function<void()> graph, std::function<void()> values,
                                    std::function<void()> dataFile);
// The Output menu: printer and print-job set-up, the program's three prints, the clipboard.
MenuSpec GraphValuesOutputMenu(Program& program, std::function<void()> printRawData, std::function<void()> printGraph,
                               std::function<void()> printValues,
                               const QString& clipboardCaption = QStringLiteral("Copy to Clipboard"));
// A refused column choice: the data window shows why (an empty text keeps its own) and waits at
// the step.
void ColumnsRefused(Program& program, const QString& proceed, int step);

} // namespace qv
