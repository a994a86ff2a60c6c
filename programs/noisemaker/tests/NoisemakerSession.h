#pragma once
// A Noisemaker session through the real forms: a new file or an opened one, the model chosen,
// the questions answered, the graph shown.
#include "ComputedColumnSession.h"
#include "FlexGrid.h"
#include "TestTexts.h"
#include "frmComputedData.h"
#include "frmDefFunction.h"
#include "noisemaker/Noisemaker.h"
#include "noisemaker/frmGraph.h"
#include "noisemaker/frmNewFile.h"
#include "noisemaker/frmSetFunction.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::noisemaker {

inline const char* const kNoisePrompt = "Define Percentage of Noise";
inline const char* const kSaveQuestion = "The Reze File has been modified. Should the changes be saved?";

inline QString PeriodPrompt(int n, const QString& word) {
    return " N = " + QString::number(n) + " data points. How many " + word +
           " (1 ... 10) should your simulation include ?";
}

// A file of rows rows and one column x = 1..rows.
inline QByteArray RowsFile(int rows) {
    QByteArray f = QByteArray::number(rows) + ",1\r\n\"x\",\"[s]\"\r\n";
    for (int i = 1; i <= rows; ++i) f += QByteArray::number(i) + "\r\n";
    return f;
}
inline QByteArray DataFile(const QString& name) {
    QFile f(QUORVANE_TEST_DATA "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct NoisemakerSession : ComputedColumnSession<NoisemakerProgram> {
    NoisemakerSession() : ComputedColumnSession(NoisemakerParams()) {}
    NoisemakerProgram& nm() { return program().ModuleAs<NoisemakerProgram>(); }
    NoisemakerState& st() { return nm().st; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmDefFunction* editor() { return program().Get<frmDefFunction>("frmDefFunction"); }
    frmSetFunction* chooser() { return program().Get<frmSetFunction>("frmSetFunction"); }
    frmNewFile* newFile() { return program().Get<frmNewFile>("frmNewFile"); }

    void SetUp() override {
        ComputedColumnSession::SetUp();
        state().Random.seed(20261226);
    }

    // File New with this text in the rows box, OK.
    void New(const QString& rows) {
        Trigger("mnuNewItem");
        ASSERT_NE(newFile(), nullptr);
        newFile()->RowsBox()->setText(rows);
        newFile()->Ok();
        ProgramFixture::ProcessEvents();
    }
    void Open(const QByteArray& content, const QString& name = "noise.dat") {
        ComputedColumnSession::Open(content, name);
    }
    // A built-in model chosen in frmSetFunction, its periods (models 1 to 3) and the noise.
    void Choose(int model, const QString& noise, int periods = 1) {
        ASSERT_NE(chooser(), nullptr);
        static const char* words[] = {"", "waves", "teeth", "steps"};
        if (model >= 1 && model <= 3)
            fx.prompter.ExpectInput(PeriodPrompt(st().PointCount, words[model]), QString::number(periods));
        if (model >= 1 && model <= 5) fx.prompter.ExpectInput(kNoisePrompt, noise);
        chooser()->SelectOption(model);
        chooser()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // The graph's attach button, then the header and the dimension typed.
    void Attach(const QString& header, const QString& dimension) {
        ASSERT_NE(graph(), nullptr);
        ASSERT_FALSE(graph()->AttachButton()->isHidden());
        graph()->AttachButton()->click();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(data(), nullptr);
        data()->EnterText(header);
        data()->EnterText(dimension);
    }
    QString Proceed() { return data() ? data()->ProceedText() : QString("(no data window)"); }
    QString Result(int row) { return graph() ? graph()->Results().TextMatrix(row, 1) : QString("(no graph)"); }
};

} // namespace qv::noisemaker
