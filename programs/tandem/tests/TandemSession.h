#pragma once
// A Tandem session through the real forms: a data file opened through the dialog and a run of
// its columns confirmed in the data window.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "TestTexts.h"
#include "tandem/Tandem.h"
#include "tandem/frmDataVectors.h"
#include "tandem/frmGraph.h"
#include "tandem/frmOverview.h"
#include "tandem/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::tandem {

// example.dat, 5 rows: x 1..5, y 2 4 5 4 5, twin = x, flat 0.1 five times, down 10 8 7 5 1.
// counts.dat, 10 rows: ten (10 values), nine (row 4 empty), eight (rows 9 and 10 empty).
// wide.dat: 21 columns impurity01.. of 8 rows. twocols.dat, tworows.dat: too small.
// onevalue.dat: column 2 holds one value. flatfirst.dat: 0.1 five times, then x and y.
inline QString DataFile(const char* name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct TandemSession : ::testing::Test {
    ProgramFixture fx{TandemParams(), MakeModule<TandemProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    TandemProgram& module() { return fx.module<TandemProgram>(); }
    TandemState& st() { return module().st; }
    frmDataVectors* data() { return program().Get<frmDataVectors>("frmData"); }
    frmOverview* overview() { return program().Get<frmOverview>("frmOverview"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }

    void SetUp() override {
        fx.Start();
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    void Open(const char* file = "example.dat") {
        fx.prompter.ExpectOpenFile(DataFile(file));
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // First and last column confirmed.
    void Choose(int first, int last) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm Column " + QString::number(first) + " as first vector", AnswerYes);
        data()->ChooseColumn(first);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(last) + " as last vector", AnswerYes);
        data()->ChooseColumn(last);
        ProgramFixture::ProcessEvents();
    }
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    bool On(const QString& item) { return program().IsEnabled(item); }
    static QStringList Rows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
            rows << cells.join("|");
        }
        return rows;
    }
};

} // namespace qv::tandem
