#pragma once
// A session of a computed-column program through its real forms: the program started, pictures
// put on the clipboard kept, menu items triggered, a file opened with the dialog, the x and y
// columns confirmed in the data window and the result attached from the window in front.
#include "ProgramFixture.h"
#include "TriggerItem.h"
#include "frmComputedData.h"
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace qv {

template <class Module, class Data = frmComputedData> struct ComputedColumnSession : ::testing::Test {
    explicit ComputedColumnSession(const ProgramParams& params) : fx{params, MakeModule<Module>()} {}

    ProgramFixture fx;
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    Data* data() { return program().template Get<Data>("frmData"); }

    void SetUp() override {
        fx.Start();
        program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    void Trigger(const QString& item) { TriggerItem(program(), item); }
    bool On(const QString& item) const { return fx.program->Item(item)->isEnabled(); }
    void Open(const QByteArray& content, const QString& name) {
        fx.prompter.ExpectOpenFile(fx.WriteFile(name, content));
        Trigger("mnuOpenItem");
    }
    // Confirms x and y by their grid columns.
    void ConfirmColumns(int x, int y) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(x) + " as independent variable x", AnswerYes)
            .ExpectMessage("Confirm column " + QString::number(y) + " as stochastic variable y", AnswerYes);
        data()->ChooseColumnOrRow(x);
        data()->ChooseColumnOrRow(y);
        ProgramFixture::ProcessEvents();
    }
    // The attach button of the window in front, then the header and the dimension typed.
    void AttachInFront(const QString& header, const QString& dimension) {
        auto* button = program().CurrentMainWindow()->template findChild<QPushButton*>("cmdAdd");
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isHidden());
        button->click();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
        data()->EnterText(header);
        data()->EnterText(dimension);
    }
};

} // namespace qv
