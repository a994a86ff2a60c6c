#pragma once
// A Gridcube session for the window tests: the fixture file opened through the dialog and its
// three columns chosen in the data window, so that the graph window is shown.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "cubeview/frmCubeData.h"
#include "gridcube/Gridcube.h"
#include "gridcube/frmGraph.h"
#include "gridcube/frmValues.h"
#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

namespace qv::gridcube {

inline QByteArray FixtureFile(const QString& name = "cells.dat") {
    QFile f(QStringLiteral(QUORVANE_TEST_DATA) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct GridSession : ProgramSession {
    GridSession() : ProgramSession(GridcubeParams(), MakeModule<GridcubeProgram>()) {}
    GridcubeProgram& gc() { return fx.module<GridcubeProgram>(); }
    GridcubeState& grid() { return gc().grid; }
    cubeview::frmCubeData* data() { return program().Get<cubeview::frmCubeData>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void Confirm(int column, const QString& as) {
        fx.prompter.ExpectMessage("Confirm column " + QString::number(column) + " as " + as, AnswerYes);
        data()->ClickColumn(column);
        ProgramFixture::ProcessEvents();
    }
    void Choose(const QByteArray& content = FixtureFile()) {
        const QString path = fx.WriteFile("cells.dat", content);
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
        Confirm(1, "abscissa x");
        Confirm(2, "ordinate y");
        Confirm(3, "height z");
        ASSERT_NE(graph(), nullptr);
    }
    // The centre of cell (ix, iy) in the graph's scale.
    QPointF Centre(int ix, int iy) {
        const GraphScale& g = state().Scale;
        const int n = grid().CellsPerAxis;
        return {g.XStart + (ix - 0.5) * g.XRange / n, g.YStart + (iy - 0.5) * g.YRange / n};
    }
};

} // namespace qv::gridcube
