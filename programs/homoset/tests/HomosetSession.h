#pragma once
// A Homoset session through the real forms: a data file opened through the dialog and a run of
// its columns confirmed in the data window.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "homoset/Homoset.h"
#include "homoset/frmDataGroups.h"
#include "homoset/frmGraph.h"
#include "homoset/frmTests.h"
#include "homoset/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::homoset {

// groups.dat, 5 rows: columns 1-3 {1,2,3} {2,3,4} {7,8,9} (means differ); 4 four equal values;
// 5 one value; 6-8 {1,2,3,4} {2,4,6,8} {3,3.5,4,4.5,5} (one population).
inline QString DataFile(const char* name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct HomosetSession : ProgramSession {
    HomosetSession() : ProgramSession(HomosetParams(), MakeModule<HomosetProgram>()) {}
    HomosetProgram& module() { return fx.module<HomosetProgram>(); }
    HomosetState& st() { return module().st; }
    frmDataGroups* data() { return program().Get<frmDataGroups>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmTests* tests() { return program().Get<frmTests>("frmTests"); }

    void Open(const char* file = "groups.dat") {
        fx.prompter.ExpectOpenFile(DataFile(file));
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // First and last column confirmed.
    void Choose(int first, int last) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(first) + " as first vector", AnswerYes);
        data()->ChooseColumn(first);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(last) + " as last vector", AnswerYes);
        data()->ChooseColumn(last);
        ProgramFixture::ProcessEvents();
    }
    bool On(const QString& item) { return program().IsEnabled(item); }
    // Every cell of each row (the groups' grids are wider than two columns).
    static QStringList Rows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
            rows << cells.join("|");
        }
        return rows;
    }
    // Bartlett, ANOVA and the range test, each window left by its own button.
    void RunTests() {
        Trigger("mnuBartlettItem");
        ASSERT_NE(tests(), nullptr);
        tests()->Exit();
        ProgramFixture::ProcessEvents();
        Trigger("mnuAnovaItem");
        ASSERT_NE(tests(), nullptr);
        tests()->Exit();
        ProgramFixture::ProcessEvents();
        Trigger("mnuMultipleItem");
    }
};

} // namespace qv::homoset
