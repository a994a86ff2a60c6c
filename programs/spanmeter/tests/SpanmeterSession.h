#pragma once
// A Spanmeter session through the real forms: a data file opened through the dialog and the
// two groups chosen by four confirmed clicks in the data window.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "spanmeter/Spanmeter.h"
#include "spanmeter/frmDataSpan.h"
#include "spanmeter/frmGraph.h"
#include "spanmeter/frmValues.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::spanmeter {

inline QByteArray FixtureFile(const char* name) {
    QFile f(QString(QUORVANE_TEST_DATA) + "/" + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A data file of columns (the objects) of cell texts, "" an empty cell.
inline QByteArray ColumnsFile(const std::vector<std::vector<QString>>& columns) {
    const size_t rows = columns.front().size();
    QByteArray out = QByteArray::number(int(rows)) + "," + QByteArray::number(int(columns.size())) + "\r\n";
    for (size_t c = 0; c < columns.size(); ++c) out += "\"obj" + QByteArray::number(int(c + 1)) + "\",\"[-]\"\r\n";
    for (size_t r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (const auto& c : columns) cells << "\"" + c[r].toUtf8() + "\"";
        out += cells.join(",") + "\r\n";
    }
    return out;
}

struct SpanmeterSession : ::testing::Test {
    ProgramFixture fx{SpanmeterParams(), MakeModule<SpanmeterProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    SpanmeterProgram& spanmeter() { return fx.module<SpanmeterProgram>(); }
    const GroupResults& results() { return spanmeter().ss.Results; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmDataSpan* data() { return program().Get<frmDataSpan>("frmData"); }

    void SetUp() override {
        fx.Start();
        program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    // Opens the file; a refused file gives its message.
    void Open(const QByteArray& content, const QString& refusal = {}) {
        const QString path = fx.WriteFile("groups.dat", content);
        fx.prompter.ExpectOpenFile(path);
        if (!refusal.isEmpty()) fx.prompter.ExpectMessage(refusal);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // One click on column c answered with answer.
    void Click(int c, const QString& question, int answer = AnswerYes) {
        fx.prompter.ExpectMessage("Confirm column " + QString::number(c) + " as " + question, answer);
        data()->ChooseColumn(c);
        ProgramFixture::ProcessEvents();
    }
    // The four steps for A = firstA .. lastA and B = firstB .. lastB.
    void ChooseGroups(int firstA, int lastA, int firstB, int lastB) {
        ASSERT_NE(data(), nullptr);
        Click(firstA, "first vector of data group A");
        Click(lastA, "last vector of data group A");
        Click(firstB, "first vector of data group B");
        Click(lastB, "last vector of data group B");
    }
    // The mirror example: A = columns 1-2, B = columns 3-4; the graph window shown.
    void Mirror() {
        Open(FixtureFile("mirror.dat"));
        ChooseGroups(1, 2, 3, 4);
        ASSERT_NE(graph(), nullptr);
    }
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    static QStringList Row(const FlexGrid& g, int row) {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(row, c);
        return out;
    }
    static QStringList Column(const FlexGrid& g, int col) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, col);
        return out;
    }
};

} // namespace qv::spanmeter
