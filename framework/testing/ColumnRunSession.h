#pragma once
// A session of a program that takes a run of adjacent columns through its real forms: the
// program started, pictures put on the clipboard kept, a file opened through the dialog, the
// first and the last column confirmed in the data window, menu items triggered.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "TriggerItem.h"
#include <QAction>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace qv {

template <class Module, class Data> struct ColumnRunSession : ::testing::Test {
    // firstQuestion: the confirmation of the first column up to its number.
    ColumnRunSession(const ProgramParams& params, const QString& firstQuestion)
        : fx{params, MakeModule<Module>()}, firstQuestion_(firstQuestion) {}

    ProgramFixture fx;
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    Module& module() { return fx.template module<Module>(); }
    Data* data() { return program().template Get<Data>("frmData"); }

    void SetUp() override {
        fx.Start();
        fx.program->PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    void OpenPath(const QString& path) {
        fx.prompter.ExpectOpenFile(path);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // First and last column confirmed.
    void Choose(int first, int last) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage(firstQuestion_ + QString::number(first) + " as first vector", AnswerYes);
        data()->ChooseColumn(first);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(last) + " as last vector", AnswerYes);
        data()->ChooseColumn(last);
        ProgramFixture::ProcessEvents();
    }
    void Trigger(const QString& item) { TriggerItem(program(), item); }
    bool On(const QString& item) { return program().IsEnabled(item); }
    // Each row's cells joined by "|".
    static QStringList Rows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
            rows << cells.join("|");
        }
        return rows;
    }

private:
    QString firstQuestion_;
};

} // namespace qv
