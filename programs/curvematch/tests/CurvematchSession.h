#pragma once
// A Curvematch session through the real forms: a data file opened with the dialog, the columns
// clicked in the data window, the method deviation and the formula typed, Continue.
#include "ComputedColumnSession.h"
#include "FlexGrid.h"
#include "TestTexts.h"
#include "curvematch/Curvematch.h"
#include "curvematch/frmGraph.h"
#include "curvematch/frmValues.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <initializer_list>

namespace qv::curvematch {

// x = 1..5 and y = 2.1, 3.9, 6.2, 7.8, 10.1: against y = 2x the residual SD is 0.165831.
inline QByteArray ExampleFile() {
    return "5,2\r\n\"x\",\"[s]\",\"signal\",\"[mAU]\"\r\n1,2.1\r\n2,3.9\r\n3,6.2\r\n4,7.8\r\n5,10.1\r\n";
}
// The same with row 3's y empty.
inline QByteArray GapFile() {
    QFile f(QUORVANE_TEST_DATA "/gap.dat");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline const char* const kMethodPrompt = "Input standard deviation of method (in units of [mAU])";
inline const char* const kSaveQuestion = "The Reze File has been modified. Should the changes be saved?";

struct CurvematchSession : ComputedColumnSession<CurvematchProgram> {
    CurvematchSession() : ComputedColumnSession(CurvematchParams()) {}
    CurvematchProgram& cm() { return program().ModuleAs<CurvematchProgram>(); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmDefFunction* editor() { return program().Get<frmDefFunction>("frmDefFunction"); }

    void Open(const QByteArray& content, const QString& name = "example.dat") {
        ComputedColumnSession::Open(content, name);
    }
    // Confirms x and y by their grid columns; the method deviation is answered with sd.
    void ChooseColumns(int x, int y, const QString& sd = "0.1") {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(x) + " as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column " + QString::number(y) + " as stochastic variable y", AnswerYes)
            .ExpectInput(kMethodPrompt, sd);
        data()->ChooseColumnOrRow(x);
        data()->ChooseColumnOrRow(y);
        ProgramFixture::ProcessEvents();
    }
    // Types the formula into the editor's cells, OK (the test at x = 2) and Continue.
    void Formula(std::initializer_list<const char*> cells) {
        frmDefFunction* e = editor();
        ASSERT_NE(e, nullptr);
        int i = 1;
        for (const char* c : cells) e->TypeIntoCell(i++, c);
        e->Ok();
        ASSERT_TRUE(e->ContinueShown());
        e->Continue();
        ProgramFixture::ProcessEvents();
    }
    // The example against y = 2 * x, the graph shown.
    void Example(const QString& sd = "0.1") {
        Open(ExampleFile());
        ChooseColumns(1, 2, sd);
        Formula({"2", "*", "x"});
        ASSERT_NE(graph(), nullptr);
    }
    // The attach button of the window in front, then the header and the dimension typed.
    void Attach(const QString& header = "fit", const QString& dimension = "mAU") { AttachInFront(header, dimension); }
    QString Proceed() { return data() ? data()->ProceedText() : QString("(no data window)"); }
};

} // namespace qv::curvematch
