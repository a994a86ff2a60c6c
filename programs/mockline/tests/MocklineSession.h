#pragma once
// A Mockline session: Start, the assumptions typed into the real window, Accept, with the
// uniform numbers of the noise injected so that every run draws the same calibration.
#include "FlexGrid.h"
#include "ProgramSession.h"
#include "TestTables.h"
#include "TestTexts.h"
#include "mockline/Mockline.h"
#include "mockline/frmAssumptions.h"
#include "mockline/frmGraph.h"
#include "mockline/frmValues.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::mockline {

struct Design {
    int n = 5, m = 3, k = 2;
    double lowest = 1, highest = 10;
    int spacing = Equidistant;
    int noise = ConstantCvNoise;
    double noiseValue = 2;
};

struct MocklineSession : ProgramSession {
    MocklineSession() : ProgramSession(MocklineParams(), MakeModule<MocklineProgram>()) {}
    MocklineProgram& ml() { return fx.module<MocklineProgram>(); }
    MocklineState& ms() { return ml().ms; }
    frmAssumptions* assumptions() { return program().Get<frmAssumptions>("frmAssumptions"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void SetUp() override {
        ProgramSession::SetUp();
        // A fixed cycle of uniforms: the same noise at every run, never all equal.
        ml().Uniforms = [i = 0]() mutable {
            static const double u[] = {0.31, 0.77, 0.52, 0.18, 0.64, 0.45, 0.86, 0.25};
            return u[i++ % 8];
        };
    }
    // Without the enabled check: the menu-state test brings a view up by its item even while it is off.
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }

    void Type(const QString& box, const QString& text, bool mandatory = true) {
        QLineEdit* b = assumptions()->Box(box);
        ASSERT_NE(b, nullptr) << box.toStdString();
        b->setText(text);
        if (mandatory) assumptions()->BoxLeft(b);
    }
    // Start, every box of the design, the spacing and the noise; Accept is left to the test.
    void Fill(const Design& d = {}) {
        Trigger("mnuOpenItem");
        ASSERT_NE(assumptions(), nullptr);
        Type("txtConcHeader", "conc", false);
        Type("txtConcDim", "mg/l", false);
        Type("txtSignalHeader", "signal", false);
        Type("txtSignalDim", "mV", false);
        Type("txtNumberCS", QString::number(d.n));
        Type("txtRepeatCS", QString::number(d.m));
        Type("txtRepeatSample", QString::number(d.k));
        Type("txtIntercept", "0.1");
        Type("txtSlope", "2");
        Type("txtClip", "3");
        assumptions()->SpacingClick(d.spacing);
        if (d.spacing == Arbitrary) {
            for (int i = 1; i <= d.n; ++i)
                Type("txtLowest", QString::number(d.lowest + (d.highest - d.lowest) * (i - 1) / (d.n - 1)));
        } else {
            Type("txtHighest", QString::number(d.highest));
            Type("txtLowest", QString::number(d.lowest));
        }
        assumptions()->NoiseClick(d.noise);
        if (d.noise == ConstantCvNoise) Type("txtConstCV", QString::number(d.noiseValue));
        if (d.noise == ConstantSdNoise) Type("txtConstSD", QString::number(d.noiseValue));
    }
    void Simulate(const Design& d = {}) {
        Fill(d);
        assumptions()->Accept();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
    static QString Label(QWidget* w, const char* name) {
        auto* l = w ? w->findChild<QLabel*>(name) : nullptr;
        return l ? l->text() : QString("<none>");
    }
    static QStringList GridRows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        return rows;
    }
};

} // namespace qv::mockline
