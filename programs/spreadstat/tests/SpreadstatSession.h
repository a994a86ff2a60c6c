#pragma once
// A Spreadstat session through the real forms: a data file opened through the dialog and one of
// its columns confirmed in the data window.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "spreadstat/Spreadstat.h"
#include "spreadstat/frmDataOneColumn.h"
#include "spreadstat/frmGraph.h"
#include "spreadstat/frmValues.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::spreadstat {

// Column 1: ten values of mean 10 and s = 2; column 2: one value; column 3: equal values;
// column 4: mean 0.
inline QString DataFile(const char* name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct SpreadstatSession : ProgramSession {
    SpreadstatSession() : ProgramSession(SpreadstatParams(), MakeModule<SpreadstatProgram>()) {}
    SpreadstatProgram& module() { return fx.module<SpreadstatProgram>(); }
    SpreadstatState& st() { return module().st; }
    frmDataOneColumn* data() { return program().Get<frmDataOneColumn>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void Open(const char* file = "spread.dat") {
        fx.prompter.ExpectOpenFile(DataFile(file));
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // The column confirmed; the graph window is shown when the column can be computed.
    void Choose(int column = 1) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(column) + " as data vector", AnswerYes);
        data()->ChooseVector(column);
        ProgramFixture::ProcessEvents();
    }
};

} // namespace qv::spreadstat
