#pragma once
// A session of a program that takes a run of adjacent columns through its real forms: the
// shared program session with a file opened through the dialog and the first and the last
// column confirmed in the data window.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace qv {

template <class Module, class Data> struct ColumnRunSession : ProgramSession {
    // firstQuestion: the confirmation of the first column up to its number.
    ColumnRunSession(const ProgramParams& params, const QString& firstQuestion)
        : ProgramSession(params, MakeModule<Module>()), firstQuestion_(firstQuestion) {}

    Module& module() { return fx.template module<Module>(); }
    Data* data() { return program().template Get<Data>("frmData"); }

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
    bool On(const QString& item) { return program().IsEnabled(item); }
    // Every cell of each row (the run's grids are wider than two columns).
    static QStringList Rows(const FlexGrid& g) { return GridRows(g); }

private:
    QString firstQuestion_;
};

} // namespace qv
