#pragma once
// A session of a computed-column program through its real forms: the shared program session with
// a file opened with the dialog, the x and y columns confirmed in the data window and the result
// attached from the window in front.
#include "ProgramSession.h"
#include "frmComputedData.h"
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv {

template <class Module, class Data = frmComputedData> struct ComputedColumnSession : ProgramSession {
    explicit ComputedColumnSession(const ProgramParams& params) : ProgramSession(params, MakeModule<Module>()) {}

    Data* data() { return program().template Get<Data>("frmData"); }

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
