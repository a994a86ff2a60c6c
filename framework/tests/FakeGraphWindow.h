#pragma once
// A stand-in for a program's graph window in the framework's tests: a picture drawn from the
// shared scale, a title and file label, a results grid; it counts its loads and can report a
// failed drawing as the regression's weighting curve does.
#include "FlexGrid.h"
#include "Form.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "Program.h"
#include <QLabel>
#include <QRect>

namespace qv::testing {

struct GraphWindowLog {
    int loads = 0;
    bool failDrawing = false; // the next loads leave InputStatus "Error"
    GraphScale drawnWith;     // the scale of the last drawing
    // Where the loads put the results grid (twips: left, top, width, height); empty: nowhere set.
    QRect resultsTwips;
};

class FakeGraphWindow : public Form {
    Q_OBJECT
public:
    FakeGraphWindow(Program& program, GraphWindowLog& log, const QString& name = "frmGraph")
        : Form(program, name), log_(log) {
        lblTitle = MakeLabel(this, "lblTitle", "Linear Regression");
        SetLabelFont(lblTitle, {"Arial", 12, true, false});
        lblFile = MakeLabel(this, "lblFile", "File test.dat");
        SetLabelFont(lblFile, {"Arial", 10.5, true, false});
        picGraph = new PictureBox(this);
        picGraph->setObjectName("picGraph");
        grdResults = new FlexGrid(this);
        grdResults->setObjectName("grdResults");
    }
    void Load() override {
        ++log_.loads;
        SharedState& s = program().state();
        s.CurrentMainWindow = this;
        SetGeometryTwips(0, 0, 9000, 6000);
        picGraph->Move(3000, 30, 5000, 5000);
        Canvas& c = picGraph->canvas();
        c.Cls();
        SetScreenGraphScale(c, s.Scale);
        DrawPlotFrame(c, s.Scale);
        c.Line(s.Scale.XStart, s.Scale.YStart, s.Scale.XEnd, s.Scale.YEnd);
        log_.drawnWith = s.Scale;
        if (log_.failDrawing) s.InputStatus = "Error";
        grdResults->SetCols(2);
        grdResults->SetRows(3);
        grdResults->SetColWidth(-1, 1400);
        grdResults->SetRowHeight(-1, 240);
        for (int r = 0; r < 3; ++r) {
            grdResults->SetTextMatrix(r, 0, QString("name %1").arg(r));
            grdResults->SetTextMatrix(r, 1, QString::number(r * 1.5));
        }
        if (const QRect& g = log_.resultsTwips; !g.isEmpty()) {
            grdResults->SetLeft(g.x());
            grdResults->SetTop(g.y());
            grdResults->SetWidth(g.width());
            grdResults->SetHeight(g.height());
        }
    }
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    FlexGrid* grdResults;

private:
    GraphWindowLog& log_;
};

inline void RegisterFakeGraphWindow(Program& program, GraphWindowLog& log, const QString& name = "frmGraph") {
    program.RegisterForm(name, [&log, name](Program& p) { return new FakeGraphWindow(p, log, name); });
}

} // namespace qv::testing
