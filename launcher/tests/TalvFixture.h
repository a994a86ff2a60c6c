/*
 * Wraps a ProgramFixture built from TalvParams and a Launcher module, so that tests reach the
 * launcher's state, windows and grid through short accessors. Talv can be built directly to choose
 * a screen size; TalvTest holds one with the defaults and forwards to it. The forms are looked up
 * on each call, so a caller sees the window that is loaded now.
 */
#pragma once
// The launcher as it starts, with a scripted prompter and its folder in a temporary directory.
#include "FlexGrid.h"
#include "ProgramFixture.h"
#include "talv/Talv.h"
#include "talv/frmComment.h"
#include "talv/frmTitlePage.h"
#include <gtest/gtest.h>
#include <memory>

namespace qv::talv {

struct Talv {
    explicit Talv(int screenWidth = 19200, int screenHeight = 14400, bool start = true)
        : fx(TalvParams(), MakeModule<Launcher>(), screenWidth, screenHeight) {
        if (start) Start();
    }
    void Start() {
        fx.Start();
        ProgramFixture::ProcessEvents();
    }
    ProgramFixture fx;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    Launcher& launcher() { return fx.module<Launcher>(); }
    frmTitlePage* page() { return program().Get<frmTitlePage>("frmTitlePage"); }
    FlexGrid& grid() { return page()->Grid(); }
    frmComment* comment() { return program().Get<frmComment>("frmComment"); }
    // Clicks a description and returns the features window it opened.
    frmComment* OpenFeatures(int row) {
        grid().ClickCell(row, 1);
        return comment();
    }
    void CloseFeatures() {
        // Closes as Exit does: byOtherClick is false, so no closing press is noted and the next
        // grid click counts.
        if (frmComment* c = comment()) c->Close(false);
        ProgramFixture::ProcessEvents();
    }
};

struct TalvTest : ::testing::Test {
    Talv talv;
    Program& program() { return talv.program(); }
    SharedState& state() { return talv.state(); }
    Launcher& launcher() { return talv.launcher(); }
    frmTitlePage* page() { return talv.page(); }
    FlexGrid& grid() { return talv.grid(); }
    frmComment* comment() { return talv.comment(); }
    ProgramFixture& fx() { return talv.fx; }
};

} // namespace qv::talv
