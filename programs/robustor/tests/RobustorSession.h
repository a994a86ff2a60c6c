#pragma once
// A Robustor session through the real forms: a data file opened through the dialog and one of
// its columns confirmed in the data window, so that the graph window is shown.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTexts.h"
#include "robustor/Robustor.h"
#include "robustor/frmDataRobust.h"
#include "robustor/frmGraph.h"
#include "robustor/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::robustor {

// A data file of columns of cell texts ("" an empty cell), headers "conc" and "blank" and the
// dimensions "[mg/l]" and "[mAU]".
inline QByteArray ColumnsFile(const std::vector<std::vector<QString>>& columns) {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    const char* headers[] = {"conc", "blank"};
    const char* dimensions[] = {"[mg/l]", "[mAU]"};
    QByteArray out =
        QByteArray::number(static_cast<int>(rows)) + "," + QByteArray::number(int(columns.size())) + "\r\n";
    for (size_t c = 0; c < columns.size(); ++c)
        out += QByteArray("\"") + headers[c % 2] + "\",\"" + dimensions[c % 2] + "\"\r\n";
    for (size_t r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (const auto& c : columns) cells << "\"" + (r < c.size() ? c[r].toUtf8() : QByteArray()) + "\"";
        out += cells.join(",") + "\r\n";
    }
    return out;
}
inline QByteArray OneColumnFile(const std::vector<QString>& values) { return ColumnsFile({values}); }

// The outlier example: 100 is eliminated, median 3, MAD 1.
inline QByteArray OutlierFile() { return OneColumnFile({"1", "2", "3", "4", "100"}); }

struct RobustorSession : ProgramSession {
    RobustorSession() : ProgramSession(RobustorParams(), MakeModule<RobustorProgram>()) {}
    RobustorProgram& robustor() { return fx.module<RobustorProgram>(); }
    RobustScanState& scan() { return robustor().rs.Scan; }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmDataRobust* data() { return program().Get<frmDataRobust>("frmData"); }

    // Opens the file; a refused file gives its message.
    void Open(const QByteArray& content, const QString& refusal = {}) {
        const QString path = fx.WriteFile("scan.dat", content);
        fx.prompter.ExpectOpenFile(path);
        if (!refusal.isEmpty()) fx.prompter.ExpectMessage(refusal);
        program().OpenFileCommand();
        ProgramFixture::ProcessEvents();
    }
    // Opens the file and confirms the column: the scan runs and the graph is shown.
    void Choose(const QByteArray& content = OutlierFile(), int column = 1) {
        Open(content);
        ASSERT_NE(data(), nullptr);
        fx.prompter.ExpectMessage("Confirm column " + QString::number(column) + " as data vector", AnswerYes);
        data()->ChooseVector(column);
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
};

} // namespace qv::robustor
