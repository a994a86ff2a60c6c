#pragma once
// A Durovodave session through the real forms: parameters typed into frmData2 or computed from
// two columns of a data file, then the graph window.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "durovodave/Durovodave.h"
#include "durovodave/frmData2.h"
#include "durovodave/frmDataDuro.h"
#include "durovodave/frmGraph.h"
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

namespace qv::durovodave {

struct Parameters {
    int test;
    const char *alpha, *refMean, *refSd, *testMean, *testSd;
};

struct DurovodaveSession : ProgramSession {
    DurovodaveSession() : ProgramSession(DurovodaveParams(), MakeModule<DurovodaveProgram>()) {}
    DurovodaveProgram& duro() { return fx.module<DurovodaveProgram>(); }
    DurovodaveState& st() { return duro().st; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmData2* dialog() { return program().Get<frmData2>("frmData2"); }
    frmDataDuro* data() { return program().Get<frmDataDuro>("frmData"); }

    // Types the parameters into the dialog; true when OK took them.
    bool Type(const Parameters& p) {
        frmData2* d = dialog();
        if (!d) return false;
        d->SelectTest(p.test);
        d->Box("txtProbab")->setText(p.alpha);
        d->Box("txtMean1")->setText(p.refMean);
        d->Box("txtStdv1")->setText(p.refSd);
        d->Box("txtMean2")->setText(p.testMean);
        d->Box("txtStdv2")->setText(p.testSd);
        const bool taken = d->Ok();
        ProgramFixture::ProcessEvents();
        return taken;
    }
    // "Enter Reze Manually" and the parameters typed in: the graph shown.
    void Enter(const Parameters& p) {
        Trigger("mnuStartItem");
        ASSERT_NE(dialog(), nullptr);
        ASSERT_TRUE(Type(p));
        ASSERT_NE(graph(), nullptr);
    }
    void Open(const QByteArray& content) {
        const QString path = fx.WriteFile("means.dat", content);
        fx.prompter.ExpectOpenFile(path);
        Trigger("mnuOpenItem");
    }
};

// Two columns of cell texts ("" an empty cell).
inline QByteArray TwoColumns(const std::vector<QString>& ref, const std::vector<QString>& test) {
    const size_t rows = std::max(ref.size(), test.size());
    QByteArray out = QByteArray::number(static_cast<int>(rows)) + ",2\r\n\"ref\",\"[mg]\"\r\n\"test\",\"[mg]\"\r\n";
    for (size_t r = 0; r < rows; ++r)
        out += "\"" + (r < ref.size() ? ref[r].toUtf8() : QByteArray()) + "\",\"" +
               (r < test.size() ? test[r].toUtf8() : QByteArray()) + "\"\r\n";
    return out;
}

} // namespace qv::durovodave
