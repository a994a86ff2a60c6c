#pragma once
// A Spreadstat session through the real forms: a data file opened through the dialog and one of
// its columns confirmed in the data window.
#include "FlexGrid.h"
#include "ProgramFixture.h"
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

struct SpreadstatSession : ::testing::Test {
    ProgramFixture fx{SpreadstatParams(), MakeModule<SpreadstatProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    SpreadstatProgram& module() { return fx.module<SpreadstatProgram>(); }
    SpreadstatState& st() { return module().st; }
    frmDataOneColumn* data() { return program().Get<frmDataOneColumn>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void SetUp() override {
        fx.Start();
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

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
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    static QStringList Column(const FlexGrid& g, int col) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, col);
        return out;
    }
    static QStringList Rows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        return rows;
    }
};

} // namespace qv::spreadstat
