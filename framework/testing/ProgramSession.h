#pragma once
// A program session through its real forms: the program started as it starts, the pictures it
// puts on the clipboard kept, and every prompt a test scripted required to have been shown.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace qv {

struct ProgramSession : ::testing::Test {
    ProgramSession(const ProgramParams& params, const ModuleFactory& module) : fx{params, module} {}

    ProgramFixture fx;
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }

    void SetUp() override;
    void TearDown() override;

    // A menu item that must exist and be enabled, triggered.
    void Trigger(const QString& item);

    // The texts of one column of a grid, top to bottom.
    static QStringList Column(const FlexGrid& g, int col);
    // Each row of a grid as "first|second".
    static QStringList Rows(const FlexGrid& g);
    // Each row of a grid with all its cells joined by "|".
    static QStringList GridRows(const FlexGrid& g);
};

} // namespace qv
