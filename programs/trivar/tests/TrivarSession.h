#pragma once
// A Trivar session through the real forms: the program started, a design file opened and its
// columns chosen, or a design typed by hand, the standard deviation asked and the limits taken.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "TestTexts.h"
#include "trivar/Trivar.h"
#include "trivar/frmData2.h"
#include "trivar/frmDefScale.h"
#include "trivar/frmDesignData.h"
#include "trivar/frmGraph.h"
#include "trivar/frmInterpolation.h"
#include "trivar/frmValues.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qv::trivar::testing {

// The sample's eight experiments in its own row order (not the standard order), A at 60/80,
// B at 4/6, C at 10/20, the yields in the fourth column.
inline QByteArray SampleFile() {
    QFile f(QStringLiteral(QUORVANE_TEST_DATA) + "/Ostrel10.dat");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString StdvPrompt() { return "What is the typical standard deviation of the results of R: Yield"; }

struct TrivarSession : ::testing::Test {
    ProgramFixture fx{TrivarParams(), MakeModule<TrivarProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    TrivarProgram& module() { return fx.module<TrivarProgram>(); }
    TrivarState& st() { return module().st; }
    template <class F> F* Form(const char* name) { return program().Get<F>(name); }
    frmDesignData* Data() { return Form<frmDesignData>("frmData"); }
    frmGraph* Graph() { return Form<frmGraph>("frmGraph"); }
    frmValues* Values() { return Form<frmValues>("frmValues"); }
    frmDefScale* Limits() { return Form<frmDefScale>("frmDefScale"); }
    frmInterpolation* Interpolation() { return Form<frmInterpolation>("frmInterpolation"); }

    void SetUp() override {
        fx.Start();
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    void Menu(const char* item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    // Opens a file through the dialog; the data window is shown unless the file was refused.
    void Open(const QByteArray& content, const QString& name = "design.dat", const QString& refusal = {}) {
        fx.prompter.ExpectOpenFile(fx.WriteFile(name, content));
        if (!refusal.isEmpty()) fx.prompter.ExpectMessage(refusal);
        Menu("mnuOpenItem");
    }
    // Confirms the columns in turn on the data window.
    // The prompts the last click leads to are queued by then.
    void ChooseColumns(const std::vector<int>& columns, const std::function<void()>& then = {}) {
        static const char* const what[] = {"1st parameter", "2nd parameter", "3rd parameter", "observations"};
        for (size_t i = 0; i < columns.size(); ++i)
            fx.prompter.ExpectMessage(QString("Confirm column %1 as %2").arg(columns[i]).arg(what[i]), AnswerYes);
        if (then) then();
        for (int c : columns) {
            ASSERT_NE(Data(), nullptr);
            Data()->ClickCell(3, c);
        }
        ProgramFixture::ProcessEvents();
    }
    // The sample opened, its columns chosen, s asked and the limits dialog's OK: the graph shown.
    void Analyse(const QString& s = "0.5") {
        Open(SampleFile());
        ChooseColumns({1, 2, 3, 4}, [&] { fx.prompter.ExpectInput(StdvPrompt(), s); });
        ASSERT_NE(Limits(), nullptr);
        ASSERT_TRUE(Limits()->Ok());
        ProgramFixture::ProcessEvents();
        ASSERT_NE(Graph(), nullptr);
    }
    static QStringList Column(const FlexGrid& g, int col) {
        QStringList texts;
        for (int r = 0; r < g.Rows(); ++r) texts << g.TextMatrix(r, col);
        return texts;
    }
    static QStringList Row(const FlexGrid& g, int row) {
        QStringList texts;
        for (int c = 0; c < g.Cols(); ++c) texts << g.TextMatrix(row, c);
        return texts;
    }
};

} // namespace qv::trivar::testing
