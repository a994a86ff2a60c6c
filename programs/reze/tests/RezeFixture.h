/*
 * Starts the whole program for each Reze object, with scripted answers in place of dialogs, and
 * works it through real menu items, clicks and key presses. An expected question or file choice
 * has to be queued in ask() before the action that raises it. Menu, New, Enter, Click and Button
 * process pending events before they return, so a test can check the result on its next line.
 */
#pragma once
// The editor as a test drives it: the program with its forms, and small helpers to type into
// the entry boxes and to read the table back.
#include "FlexGrid.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "RezeFile.h"
#include "reze/Reze.h"
#include "reze/frmDataReze.h"
#include "reze/frmNewFile.h"
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qv::testing {

using namespace qv::reze;

// Enter pressed in a text box after typing text into it.
inline void TypeAndEnter(QLineEdit* box, const QString& text) {
    // A failed ASSERT leaves just this helper, and the calling test runs on. It also needs a
    // function returning void, as the acting helpers here do.
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString() << " is hidden";
    box->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the box's Enter handler has run when this returns.
    QCoreApplication::sendEvent(box, &press);
}

// Reads raw bytes, so "\r\n" is compared as written. A file that cannot be opened gives the same
// empty result as an empty file.
inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Reze {
    ProgramFixture fx{RezeParams(), MakeModule<RezeProgram>()};
    QString clipboard;

    Reze() {
        // Set before Start, so the program has the test's clipboard from the beginning. The text
        // is read at each call, so a test may change it later. The lambda holds this, so a Reze
        // must not be copied or moved.
        fx.module<RezeProgram>().ClipboardText = [this] { return clipboard; };
        fx.Start();
    }
    Program& program() { return *fx.program; }
    SharedState& state() { return fx.state; }
    DataTable& table() { return fx.state.Table; }
    RezeState& editor() { return fx.module<RezeProgram>().editor(); }
    RezeProgram& reze() { return fx.module<RezeProgram>(); }
    ScriptedPrompter& ask() { return fx.prompter; }
    // Forms are looked up at each call because they are unloaded and shown again during a test.
    // The helpers below that go through data() need frmData to be loaded.
    frmDataReze* data() { return program().Get<frmDataReze>("frmData"); }
    frmNewFile* newFile() { return program().Get<frmNewFile>("frmNewFile"); }
    FlexGrid& grid() { return data()->Grid(); }
    QLineEdit* entry() { return data()->EntryBox(); }
    QString proceed() { return data()->ProceedText(); }
    QLabel* label(const char* name) { return data()->findChild<QLabel*>(name); }

    // Runs a menu item as the user would.
    void Menu(const char* item) {
        QAction* a = program().Item(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item << " is disabled";
        // trigger() would still run an enabled item inside a disabled menu, which a user could not
        // reach, so the parent menu is checked too.
        if (auto* menu = qobject_cast<QMenu*>(a->parent())) {
            ASSERT_TRUE(menu->menuAction()->isEnabled()) << item << ": its menu is disabled";
        }
        a->trigger();
        ProgramFixture::ProcessEvents();
    }
    // Opens a file written into the test folder.
    QString Open(const QByteArray& content, const QString& name = "table.dat") {
        const QString path = fx.WriteFile(name, content);
        ask().ExpectOpenFile(path);
        Menu("mnuOpenItem");
        return path;
    }
    // New, the dialog filled in and OK.
    void New(const QString& rows, const QString& columns, int option) {
        Menu("mnuNewItem");
        ASSERT_NE(newFile(), nullptr);
        newFile()->findChild<QLineEdit*>("txtEnterRows")->setText(rows);
        newFile()->findChild<QLineEdit*>("txtEnterColumns")->setText(columns);
        // Option 0 leaves the radio buttons alone. click() emits clicked, which setChecked would
        // not, and that signal is what sets EditMode.
        if (option > 0) newFile()->findChild<QRadioButton*>("optInput" + QString::number(option))->click();
        newFile()->findChild<QPushButton*>("cmdOK")->click();
        ProgramFixture::ProcessEvents();
    }
    void Enter(const QString& text) {
        TypeAndEnter(entry(), text);
        ProgramFixture::ProcessEvents();
    }
    // Takes grid positions: row 1 holds headers, row 2 dimensions, and table row i is grid row i +
    // 2. Click(4, 1) therefore hits table row 2, read back as At(1, 2), column first.
    void Click(int row, int col) {
        grid().ClickCell(row, col);
        ProgramFixture::ProcessEvents();
    }
    void Button(const char* name) {
        auto* b = data()->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name << " is hidden";
        b->click();
        ProgramFixture::ProcessEvents();
    }
};

// "x,y" rows of a table as texts, for comparing contents: headers, dimensions, then cells as
// the data window shows them.
inline QStringList Contents(const DataTable& t) {
    QStringList out;
    out << QString::number(t.RowCount) + "x" + QString::number(t.ColumnCount);
    for (int j = 1; j <= t.ColumnCount; ++j) out << t.Headers.value(j - 1) + "|" + t.Dimensions.value(j - 1);
    for (int i = 1; i <= t.RowCount; ++i) {
        QStringList row;
        for (int j = 1; j <= t.ColumnCount; ++j) {
            const Cell& c = t.At(j, i);
            // 17 significant digits keep two different doubles different as text.
            row << (c.IsMissing()                ? QString("-")
                    : c.kind == Cell::Kind::Text ? c.text
                                                 : QString::number(c.value, 'g', 17));
        }
        out << row.join(',');
    }
    return out;
}

// The first line gives rows and columns, then comes one header and dimension pair per column, then
// the rows. The quoted space in row 2 is a missing value of column "y".
inline const QByteArray kThreeByTwo =
    "3,2\r\n\"x\",\"[mg]\"\r\n\"y\",\"[A]\"\r\n\"1\",\"10\"\r\n\"2\",\" \"\r\n\"3\",\"30\"\r\n";

} // namespace qv::testing
