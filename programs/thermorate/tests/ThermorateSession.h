/*
 * Lets tests work the program through its menu items, boxes and buttons. The helpers build on each
 * other: Open loads a file, Temperatures types a value for each set, Study chooses the time unit
 * and TimePoints leads to the interpolation result. Expected prompts are scripted before the step
 * that raises them, and pending events are processed after the steps so that windows have appeared
 * before a test looks at them.
 */
#pragma once
// A Thermorate session through the real forms: a study opened through the dialog, its
// temperatures typed into the data window, a time unit chosen, so that the graph window is shown.
#include "FlexGrid.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PdfFiles.h"
#include "PictureBox.h"
#include "ProgramFixture.h"
#include "TestTexts.h"
#include "frmClipboard.h"
#include "frmTime.h"
#include "thermorate/Thermorate.h"
#include "thermorate/frmDataThermo.h"
#include "thermorate/frmDefScaleTwo.h"
#include "thermorate/frmGraph.h"
#include "thermorate/frmInterpolation.h"
#include "thermorate/frmInterpolation2.h"
#include "thermorate/frmValues.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qv::thermorate {

// Read without text mode, so the line ends reach the program as they are in the file.
inline QByteArray StudyFile() {
    QFile f(QStringLiteral(QUORVANE_TEST_DATA) + "/STUDY3.DAT");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A file of columns of cell texts, time and assay alternately.
inline QByteArray ColumnsFile(const std::vector<std::vector<QString>>& columns) {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    // Writes the row and column counts, a header line for each column, then the rows. Two columns
    // of 3 and 2 cells start with "3,2" and have three rows.
    QByteArray out = QByteArray::number(int(rows)) + "," + QByteArray::number(int(columns.size())) + "\r\n";
    for (size_t c = 0; c < columns.size(); ++c)
        out += c % 2 == 0 ? QByteArray("\"TIME\",\"[months]\"\r\n") : QByteArray("\"ASSAY\",\"[%]\"\r\n");
    for (size_t r = 0; r < rows; ++r) {
        QByteArrayList cells;
        // A column that has run out gives an empty quoted cell, so that each row has the same
        // number of cells.
        for (const auto& c : columns) cells << "\"" + (r < c.size() ? c[r].toUtf8() : QByteArray()) + "\"";
        out += cells.join(",") + "\r\n";
    }
    return out;
}

// The windows are looked up anew at each call, because they come and go during a session; nullptr
// means that the window is not there.
struct ThermorateSession : ::testing::Test {
    ProgramFixture fx{ThermorateParams(), MakeModule<ThermorateProgram>()};
    std::vector<QImage> clipboard;
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    ThermorateProgram& thermorate() { return fx.module<ThermorateProgram>(); }
    ThermorateState& st() { return thermorate().st; }
    // The data window goes by the name "frmData", although its type is frmDataThermo.
    frmDataThermo* data() { return program().Get<frmDataThermo>("frmData"); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmTime* timeDialog() { return program().Get<frmTime>("frmTime"); }
    frmInterpolation* timePoints() { return program().Get<frmInterpolation>("frmInterpolation"); }
    frmInterpolation2* result() { return program().Get<frmInterpolation2>("frmInterpolation2"); }

    void SetUp() override {
        fx.Start();
        fx.printer();
        // Pictures meant for the clipboard are collected here, where a test can count and compare
        // them.
        program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
    }
    // Fails a test whose scripted prompts did not all appear.
    void TearDown() override {
        EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
    }

    // Path and refusal are scripted before the menu item is triggered, as the dialog asks for them
    // while the trigger is still running.
    void Open(const QByteArray& content, const QString& refusal = {}) {
        const QString path = fx.WriteFile("study.dat", content);
        fx.prompter.ExpectOpenFile(path);
        if (!refusal.isEmpty()) fx.prompter.ExpectMessage(refusal);
        Trigger("mnuOpenItem");
    }
    // Enter in the data window's box with this text.
    void Type(const QString& text) {
        // A failed ASSERT leaves only this helper, not the test that called it; it also requires
        // the helper to return void.
        ASSERT_NE(data(), nullptr);
        data()->Entry().setText(text);
        data()->TemperatureEntered();
        ProgramFixture::ProcessEvents();
    }
    // The example study at 25, 40 and 60 °C up to the time-unit dialog.
    void Temperatures(const QByteArray& content = StudyFile(), const QStringList& temps = {"25", "40", "60"}) {
        Open(content);
        for (const QString& t : temps) Type(t);
    }
    // ... and with months chosen: the graph window.
    void Study(int option = 0) {
        // Option 0 stands for months. The dialog exists only once the last temperature has been
        // accepted, hence the check before it is used.
        Temperatures();
        ASSERT_NE(timeDialog(), nullptr);
        timeDialog()->SelectOption(option);
        timeDialog()->Ok();
        ProgramFixture::ProcessEvents();
        ASSERT_NE(graph(), nullptr);
    }
    // The time points typed and accepted: the result window beside the graph.
    void TimePoints(const QStringList& times = {"0", "3", "6", "9", "12"}) {
        Trigger("mnuInterpolateYItem");
        ASSERT_NE(timePoints(), nullptr);
        for (const QString& t : times) {
            timePoints()->Entry().setText(t);
            timePoints()->TimeEntered();
        }
        // The returned bool is not looked at: if the times are refused, the window stays open and
        // the test itself has to check for that.
        timePoints()->Continue();
        ProgramFixture::ProcessEvents();
    }
    // Needs the result window, so TimePoints has to come first.
    void TypeInterpolationTemperature(const QString& text) {
        ASSERT_NE(result(), nullptr);
        result()->TemperatureBox().setText(text);
        result()->TemperatureEntered();
        ProgramFixture::ProcessEvents();
    }
    void Trigger(const QString& item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        // A disabled QAction ignores trigger() without a word, so the test would go on as if the
        // item had been used.
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    bool Enabled(const QString& item) { return program().IsEnabled(item); }
    QStringList Prints() { return PrintedPages(fx.printer()); }
    // A file whose text cannot be had gives an empty string, so a test comparing texts fails
    // instead of stopping here.
    QString PrintText(const QString& file) const {
        return PdfText(QDir(fx.PrintFolder()).filePath(file)).value_or(QString());
    }
    // Starts at row 0, so the header rows are included.
    static QStringList Column(const FlexGrid& g, int col) {
        QStringList out;
        for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, col);
        return out;
    }
};

} // namespace qv::thermorate
