#pragma once
// A Vivuvadov session through the real forms: the file choice, the open dialogs and the four
// confirmed clicks of the data window, up to the graph window.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "vivuvadov/Vivuvadov.h"
#include "vivuvadov/frmDataVivu.h"
#include "vivuvadov/frmFiles.h"
#include "vivuvadov/frmGraph.h"
#include "vivuvadov/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

namespace qv::vivuvadov {

inline QString DataFile(const QString& name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct VivuvadovSession : ProgramSession {
    VivuvadovSession() : ProgramSession(VivuvadovParams(), MakeModule<VivuvadovProgram>()) {}
    VivuvadovProgram& module() { return fx.module<VivuvadovProgram>(); }
    VivuvadovState& vs() { return module().st; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmDataVivu* data() { return program().Get<frmDataVivu>("frmData"); }
    frmFiles* files() { return program().Get<frmFiles>("frmFiles"); }

    // Open Files, the mode and file 1.
    void OpenFiles(FileChoice choice, const QString& path) {
        Trigger("mnuOpenItem");
        ASSERT_NE(files(), nullptr);
        files()->Choose(choice);
        fx.prompter.ExpectOpenFile(path);
        files()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // A confirmed click (Yes) with the question of the step.
    void Click(int c, const QString& question) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage(question, AnswerYes);
        data()->Grid().ClickCell(3, c);
        ProgramFixture::ProcessEvents();
    }
    static QString X1(int c) {
        return "Regression 1:\nConfirm column " + QString::number(c) + " as independent variable x";
    }
    static QString Y1(int c) {
        return "Regression 1:\nConfirm column " + QString::number(c) + " as stochastic variable y";
    }
    static QString X2(int c) {
        return "Regression 2:\nConfirm column " + QString::number(c) + " as independent variable x";
    }
    static QString Y2(int c) {
        return "Regression 2\nConfirm column " + QString::number(c) + " as stochastic variable y";
    }

    // The worked example from one file: columns 1, 2 for line 1 and 3, 4 for line 2.
    void RunExample() {
        OpenFiles(FileChoice::SameFile, DataFile("example.dat"));
        Click(1, X1(1));
        Click(2, Y1(2));
        Click(3, X2(3));
        Click(4, Y2(4));
        ASSERT_NE(graph(), nullptr);
    }
};

} // namespace qv::vivuvadov
