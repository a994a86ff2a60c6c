#pragma once
// A Cubeview session for the window tests: a data file opened through the dialog and its three
// columns chosen in the data window, so that the graph window is shown.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "cubeview/Cubeview.h"
#include "cubeview/frmCubeData.h"
#include "cubeview/frmGraph.h"
#include "cubeview/frmValues.h"
#include <QAction>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace qv::cubeview {

// A data file of the columns given as texts ("" an empty cell), named a, b, c ... with
// dimensions [ua], [ub] ...
inline QByteArray CubeFile(const std::vector<std::vector<QByteArray>>& columns) {
    const size_t rows = columns.front().size();
    QByteArray f = QByteArray::number(static_cast<int>(rows)) + "," +
                   QByteArray::number(static_cast<int>(columns.size())) + "\r\n";
    for (size_t c = 0; c < columns.size(); ++c) {
        const QByteArray name(1, static_cast<char>('a' + c));
        f += "\"" + name + "\",\"[u" + name + "]\"\r\n";
    }
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns.size(); ++c) f += (c ? ",\"" : "\"") + columns[c][r] + "\"";
        f += "\r\n";
    }
    return f;
}

// The fixture file of the tests: five points, the fourth without a height.
inline QByteArray FixtureFile() {
    QFile f(QStringLiteral(QUORVANE_TEST_DATA) + "/points.dat");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct CubeSession : ProgramSession {
    CubeSession() : ProgramSession(CubeviewParams(), MakeModule<CubeviewProgram>()) {}
    CubeviewProgram& cv() { return fx.module<CubeviewProgram>(); }
    CubeviewState& cube() { return cv().cube; }
    frmCubeData* data() { return program().Get<frmCubeData>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void Open(const QByteArray& content) {
        const QString path = fx.WriteFile("points.dat", content);
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // One confirmed click in the data window.
    void Confirm(int column, const QString& as) {
        fx.prompter.ExpectMessage("Confirm column " + QString::number(column) + " as " + as, AnswerYes);
        data()->ClickColumn(column);
        ProgramFixture::ProcessEvents();
    }
    // Opens the file and confirms x, y and z: the points are collected and the graph shown.
    void Choose(const QByteArray& content = FixtureFile(), int x = 1, int y = 2, int z = 3) {
        Open(content);
        ASSERT_NE(data(), nullptr);
        Confirm(x, "abscissa x");
        Confirm(y, "ordinate y");
        Confirm(z, "height z");
        ASSERT_NE(graph(), nullptr);
    }
};

} // namespace qv::cubeview
