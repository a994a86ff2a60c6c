#pragma once
// A Tandem session through the real forms: a data file opened through the dialog and a run of
// its columns confirmed in the data window.
#include "ColumnRunSession.h"
#include "FlexGrid.h"
#include "TestTexts.h"
#include "tandem/Tandem.h"
#include "tandem/frmDataVectors.h"
#include "tandem/frmGraph.h"
#include "tandem/frmOverview.h"
#include "tandem/frmValues.h"
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace qv::tandem {

// example.dat, 5 rows: x 1..5, y 2 4 5 4 5, twin = x, flat 0.1 five times, down 10 8 7 5 1.
// counts.dat, 10 rows: ten (10 values), nine (row 4 empty), eight (rows 9 and 10 empty).
// wide.dat: 21 columns impurity01.. of 8 rows. twocols.dat, tworows.dat: too small.
// onevalue.dat: column 2 holds one value. flatfirst.dat: 0.1 five times, then x and y.
inline QString DataFile(const char* name) { return QString(QUORVANE_TEST_DATA) + "/" + name; }

struct TandemSession : ColumnRunSession<TandemProgram, frmDataVectors> {
    TandemSession() : ColumnRunSession(TandemParams(), "Confirm Column ") {}
    TandemState& st() { return module().st; }
    frmOverview* overview() { return program().Get<frmOverview>("frmOverview"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }

    void Open(const char* file = "example.dat") { OpenPath(DataFile(file)); }
};

} // namespace qv::tandem
