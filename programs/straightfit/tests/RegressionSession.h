#pragma once
// A Straightfit session for the result windows' tests: a data file opened through the dialog and
// its two columns chosen in the data window, so that the graph window is shown.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "frmData.h"
#include "straightfit/Straightfit.h"
#include "straightfit/frmGraph.h"
#include "straightfit/frmValues.h"
#include <QAction>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace qv::straightfit {

// The regression example: b = 1.99, a = 0.05, s = 0.18886, f = 3.
inline QByteArray ExampleFile() { return TwoColumnFile({1, 2, 3, 4, 5}, {2.1, 3.9, 6.2, 7.8, 10.1}); }

struct RegressionSession : ::testing::Test {
    ProgramFixture fx{StraightfitParams(), MakeModule<StraightfitProgram>()};
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    StraightfitProgram& sf() { return program().ModuleAs<StraightfitProgram>(); }
    StraightfitState& st() { return sf().st; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void SetUp() override { fx.Start(); }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    // Opens the file and confirms columns 1 and 2: the line is fitted and the graph shown.
    void Choose(const QByteArray& content = ExampleFile()) {
        const QString path = fx.WriteFile("example.dat", content);
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
        auto* data = program().Get<frmData>("frmData");
        ASSERT_NE(data, nullptr);
        fx.prompter.ExpectMessage("Confirm column 1 as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column 2 as stochastic variable y", AnswerYes);
        data->ChooseColumn(1);
        data->ChooseColumn(2);
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    // The graph scale as Define Scale leaves it.
    void SetScale(double xStart, double xEnd, double yStart, double yEnd) {
        GraphScale& g = state().Scale;
        g.XStart = xStart;
        g.XEnd = xEnd;
        g.XRange = xEnd - xStart;
        g.YStart = yStart;
        g.YEnd = yEnd;
        g.YRange = yEnd - yStart;
    }
    // Every row of a two-column grid as "name|value".
    static QStringList GridRows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        return rows;
    }
};

} // namespace qv::straightfit
