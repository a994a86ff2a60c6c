#pragma once
// A Driftchart session through the real forms: a data file opened with the dialog, the columns
// clicked in the data window, the mean defined in frmMean.
#include "ComputedColumnSession.h"
#include "FlexGrid.h"
#include "TestTexts.h"
#include "driftchart/Driftchart.h"
#include "driftchart/frmDriftData.h"
#include "driftchart/frmGraph.h"
#include "driftchart/frmMean.h"
#include "driftchart/frmValues.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace qv::driftchart {

// x = 1..5 and y = 1..5: over all points the mean is 3, the sums -2, -3, -3, -2, 0.
inline QByteArray ExampleFile() {
    return "5,2\r\n\"x\",\"[d]\",\"level\",\"[mg/l]\"\r\n1,1\r\n2,2\r\n3,3\r\n4,4\r\n5,5\r\n";
}
inline QByteArray DataFile(const QString& name) {
    QFile f(QUORVANE_TEST_DATA "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct DriftchartSession : ComputedColumnSession<DriftchartProgram, frmDriftData> {
    DriftchartSession() : ComputedColumnSession(DriftchartParams()) {}
    DriftchartProgram& dc() { return fx.module<DriftchartProgram>(); }
    frmMean* mean() { return program().Get<frmMean>("frmMean"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void Open(const QByteArray& content, const QString& name = "example.dat") {
        ComputedColumnSession::Open(content, name);
    }
    void ChooseColumns(int x, int y) { ConfirmColumns(x, y); }
    // The mean over points first .. last, OK.
    void MeanOver(const QString& first, const QString& last) {
        ASSERT_NE(mean(), nullptr);
        mean()->ChooseEvaluated();
        mean()->SetEntry("txtFirst", first);
        mean()->SetEntry("txtLast", last);
        mean()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // The example charted with the mean over all points.
    void Example() {
        Open(ExampleFile());
        ChooseColumns(1, 2);
        MeanOver("1", "5");
        ASSERT_NE(graph(), nullptr);
    }
    QString Proceed() { return data() ? data()->ProceedText() : QString("(no data window)"); }
    static QString Cell(FlexGrid& g, int r, int c) { return g.TextMatrix(r, c); }
};

} // namespace qv::driftchart
