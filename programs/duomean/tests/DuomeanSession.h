#pragma once
// A Duomean session through the real forms: six values typed into the manual-entry window, or a
// data file opened and two of its columns confirmed.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "duomean/Duomean.h"
#include "duomean/frmData2.h"
#include "duomean/frmDataTwoSets.h"
#include "duomean/frmGraph.h"
#include "duomean/frmValues.h"
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

namespace qv::duomean {

// Column 1: mean 10, column 2: mean 11 (both s = 0.816, n = 10); column 3: all equal.
inline QString DataFile(const char* name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct DuomeanSession : ProgramSession {
    DuomeanSession() : ProgramSession(DuomeanParams(), MakeModule<DuomeanProgram>()) {}
    DuomeanProgram& module() { return fx.module<DuomeanProgram>(); }
    DuomeanState& st() { return module().st; }
    frmData2* entry() { return program().Get<frmData2>("frmData2"); }
    frmDataTwoSets* data() { return program().Get<frmDataTwoSets>("frmData"); }
    frmValues* results() { return program().Get<frmValues>("frmValues"); }
    frmGraph* scan() { return program().Get<frmGraph>("frmGraph"); }

    // The six fields in the window's order of reading: means, standard deviations, counts.
    void Type(const QStringList& fields) {
        const char* names[] = {"txtXBar1", "txtXBar2", "txtStdv1", "txtStdv2", "txtNumber1", "txtNumber2"};
        ASSERT_NE(entry(), nullptr);
        for (int i = 0; i < 6; ++i) entry()->Field(names[i])->setText(fields.value(i));
    }
    // Typed from the title page and confirmed: the results window is shown.
    void Enter(const QStringList& fields = {"10", "11", "1", "1", "10", "10"}) {
        Trigger("mnuStartItem");
        Type(fields);
        ASSERT_TRUE(entry()->Ok());
        ProgramFixture::ProcessEvents();
        ASSERT_NE(results(), nullptr);
    }
    void Open(const char* file = "two.dat") {
        fx.prompter.ExpectOpenFile(DataFile(file));
        Trigger("mnuOpenItem");
    }
    void Choose(int c, const char* which) {
        fx.prompter.ExpectMessage("Confirm column " + QString::number(c) + " as " + which + " data set", AnswerYes);
        data()->ChooseSet(c);
        ProgramFixture::ProcessEvents();
    }
    static QStringList Row(const FlexGrid& g, int r) {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(r, c);
        return out;
    }
};

} // namespace qv::duomean
