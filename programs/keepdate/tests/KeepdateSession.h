/*
 * Plays a user's session for the window tests: menu items are triggered, columns confirmed and
 * dialogs accepted, with the answers to prompts queued in the fixture's prompter beforehand. The
 * steps build on each other: Open, then Confirm for time and content, then the mode, then Unit;
 * Evaluate and Series bundle them. Events are processed after each step, so that the next window
 * can be looked up.
 */
#pragma once
// A Keepdate session through the real forms: a series opened, its columns and mode chosen and a
// time unit, so that the graph window is shown.
#include "FlexGrid.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "ProgramFixture.h"
#include "frmClipboard.h"
#include "frmDefScale.h"
#include "frmTime.h"
#include "keepdate/Keepdate.h"
#include "keepdate/frmDataKeep.h"
#include "keepdate/frmEvaluation.h"
#include "keepdate/frmGraph.h"
#include "keepdate/frmValues.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace qv::keepdate {

inline QByteArray SeriesFile() {
    QFile f(QStringLiteral(QUORVANE_TEST_DATA) + "/SERIES.DAT");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct KeepdateSession : ::testing::Test {
    ProgramFixture fx{KeepdateParams(), MakeModule<KeepdateProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    KeepdateProgram& keepdate() { return fx.module<KeepdateProgram>(); }
    KeepdateState& ks() { return keepdate().ks; }
    // Registered as frmData, not under its class name. The window is looked up anew on each call,
    // and the tests read null as not shown.
    frmDataKeep* data() { return program().Get<frmDataKeep>("frmData"); }
    frmEvaluation* evaluation() { return program().Get<frmEvaluation>("frmEvaluation"); }
    frmTime* timeDialog() { return program().Get<frmTime>("frmTime"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }

    void SetUp() override {
        fx.Start();
        fx.printer();
        // Pictures are collected here instead of reaching the system clipboard.
        program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    void TearDown() override {
        // A prompt that was queued but never shown fails the test too.
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }
    void Open(const QByteArray& content = SeriesFile()) {
        const QString path = fx.WriteFile("series.dat", content);
        // Queued before the trigger, because the file prompt comes up while the menu item runs.
        fx.prompter.ExpectOpenFile(path);
        Trigger("mnuOpenItem");
    }
    void Confirm(int column, const QString& what) {
        fx.prompter.ExpectMessage("Confirm column " + QString::number(column) + " as " + what, AnswerYes);
        data()->ChooseVector(column);
        ProgramFixture::ProcessEvents();
    }
    // Columns and mode chosen: the time-unit dialog in front.
    void Evaluate(int content = 2, int mode = MainComponent) {
        Open();
        Confirm(1, "independent variable x");
        Confirm(content, "stochastic variable y");
        // A failed ASSERT leaves only this helper, not the test that called it, so Unit and Series
        // check their windows again.
        ASSERT_NE(evaluation(), nullptr);
        evaluation()->SelectMode(mode);
        evaluation()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // Option 0 is months.
    void Unit(int option) {
        ASSERT_NE(timeDialog(), nullptr);
        timeDialog()->SelectOption(option);
        timeDialog()->Ok();
        ProgramFixture::ProcessEvents();
    }
    void Series() {
        Evaluate();
        Unit(0);
        ASSERT_NE(graph(), nullptr);
    }
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        // Triggering a disabled QAction does nothing, so without this check a test would go on
        // with nothing done.
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    QStringList Prints() { return PrintedPages(fx.printer()); }
    QString PrintText(const QString& file) const {
        // A file without readable text gives an empty string, which fails the caller's search for
        // a text.
        return PdfText(QDir(fx.PrintFolder()).filePath(file)).value_or(QString());
    }
    static QStringList Rows(const FlexGrid& g) {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
        return rows;
    }
};

} // namespace qv::keepdate
