#pragma once
// The data window of a table that simulated columns were added to: the table, and the prompts
// for the headers and dimensions of the two new columns still missing.
#include "frmData.h"

class QLineEdit;

namespace qv::mockline {

class MocklineProgram;

// What the window asks next for the last two columns: 1 x header, 2 x dimension, 3 y header,
// 4 y dimension, 5 nothing.
int HeaderEntryStep(const DataTable& table);
QString HeaderEntryPrompt(int step, int columns);

class frmDataMockline : public frmData {
    Q_OBJECT
public:
    explicit frmDataMockline(MocklineProgram& ml);
    // Enter in txtModify: the text (one blank when empty) into the cell the step asks for.
    void EntryEntered();

protected:
    void AfterLoad() override;
    void GridClick() override {}

private:
    MocklineProgram& ml_;
    QLineEdit* txtModify;
};

} // namespace qv::mockline
