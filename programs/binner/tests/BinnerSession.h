#pragma once
// A Binner session through the real forms: a data file opened through the dialog, a column
// confirmed in the data window and the range dialog accepted, so that the histogram is shown.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "binner/Binner.h"
#include "binner/frmDataBinner.h"
#include "binner/frmGraph.h"
#include "binner/frmRange.h"
#include "binner/frmValues.h"
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

namespace qv::binner {

// A data file of columns of cell texts ("" an empty cell), each headed "c<j>" with "[mg/l]".
inline QByteArray ColumnsFile(const std::vector<std::vector<QString>>& columns) {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    QByteArray out =
        QByteArray::number(static_cast<int>(rows)) + "," + QByteArray::number(int(columns.size())) + "\r\n";
    for (size_t c = 0; c < columns.size(); ++c) out += "\"c" + QByteArray::number(int(c + 1)) + "\",\"[mg/l]\"\r\n";
    for (size_t r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (const auto& c : columns) cells << "\"" + (r < c.size() ? c[r].toUtf8() : QByteArray()) + "\"";
        out += cells.join(",") + "\r\n";
    }
    return out;
}
inline std::vector<QString> Numbers(int from, int to, int scale = 1) {
    std::vector<QString> v;
    for (int i = from; i <= to; ++i) v.push_back(QString::number(i * scale));
    return v;
}
// The worked example: the values 1 .. 10 in one column.
inline QByteArray OneToTenFile() { return ColumnsFile({Numbers(1, 10)}); }

struct BinnerSession : ProgramSession {
    BinnerSession() : ProgramSession(BinnerParams(), MakeModule<BinnerProgram>()) {}
    BinnerProgram& binner() { return fx.module<BinnerProgram>(); }
    BinTable& table() { return binner().bs.Table; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmRange* range() { return program().Get<frmRange>("frmRange"); }
    frmDataBinner* data() { return program().Get<frmDataBinner>("frmData"); }

    // Opens the file; a refused file gives its message.
    void Open(const QByteArray& content, const QString& refusal = {}) {
        const QString path = fx.WriteFile("bins.dat", content);
        fx.prompter.ExpectOpenFile(path);
        if (!refusal.isEmpty()) fx.prompter.ExpectMessage(refusal);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // A click on column c of the data window, confirmed with the question it asks.
    void Click(int column, const QString& question) {
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage(question, AnswerYes);
        data()->ChooseColumn(column);
        ProgramFixture::ProcessEvents();
    }
    // Typed into the range dialog, then OK.
    bool RangeOk(const QString& start, const QString& end, const QString& bins) {
        frmRange* r = range();
        EXPECT_NE(r, nullptr);
        if (!r) return false;
        r->Box("txtRangeStart")->setText(start);
        r->Box("txtRangeEnd")->setText(end);
        r->Box("txtSelected")->setText(bins);
        return r->Ok();
    }
    // Opens the file, confirms the column and accepts the proposed range with `bins` classes.
    void Choose(const QByteArray& content = OneToTenFile(), int column = 1, const QString& bins = {}) {
        Open(content);
        Click(column, "Confirm column " + QString::number(column) + " as data vector");
        ASSERT_NE(range(), nullptr);
        if (!bins.isEmpty()) range()->Box("txtSelected")->setText(bins);
        ASSERT_TRUE(range()->Ok());
        range()->Accept();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
    static QStringList Row(const FlexGrid& g, int row) {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(row, c);
        return out;
    }
};

} // namespace qv::binner
