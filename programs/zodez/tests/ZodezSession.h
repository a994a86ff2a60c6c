#pragma once
// A Zodez session through the real forms: a data file opened through the dialog and its two
// columns confirmed in the data window, so that the graph window shows the calibration view.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "frmData.h"
#include "zodez/Zodez.h"
#include "zodez/frmGraph.h"
#include "zodez/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::zodez {

// The worked set: three levels of two determinations.
inline QByteArray WorkedFile() { return TwoColumnFile({1, 1, 2, 2, 3, 3}, {1.0, 1.2, 2.1, 1.9, 3.2, 2.8}); }

struct ZodezSession : ProgramSession {
    ZodezSession() : ProgramSession(ZodezParams(), MakeModule<ZodezProgram>()) {}
    ZodezProgram& z() { return fx.module<ZodezProgram>(); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmData* data() { return program().Get<frmData>("frmData"); }

    // Opens the file and confirms column 1 as x.
    void OpenAndChooseX(const QByteArray& content) {
        const QString path = fx.WriteFile("cal.dat", content);
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes);
        data()->ChooseColumn(1);
    }
    // Confirms column 2 as y.
    void ChooseY() {
        fx.prompter.ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        data()->ChooseColumn(2);
        ProgramFixture::ProcessEvents();
    }
    // Both columns of a file that validates: the graph window in the view "Graph".
    void Choose(const QByteArray& content = WorkedFile()) {
        OpenAndChooseX(content);
        ChooseY();
        ASSERT_NE(graph(), nullptr);
    }
    static QStringList GridRows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        return rows;
    }
    static QStringList GridRow(const FlexGrid& g, int r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
        return cells;
    }
};

} // namespace qv::zodez
