#pragma once
// A Zudero session through the real forms: a data file opened with the dialog, the columns
// clicked in the data window, the filter chosen in its dialog and the width typed.
#include "ComputedColumnSession.h"
#include "FlexGrid.h"
#include "TestTexts.h"
#include "frmComputedData.h"
#include "frmSelect.h"
#include "zudero/Zudero.h"
#include "zudero/frmGraph.h"
#include "zudero/frmValues.h"
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::zudero {

// t = 5, 1, 3, 2, 8, 4, 7, 6 and signal = 10 t, row 4's signal empty: seven points, unsorted.
inline QByteArray UnsortedFile() {
    QFile f(QUORVANE_TEST_DATA "/unsorted.dat");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// n rows of x = i and y = a wave, for filters that need more points.
inline QByteArray WaveFile(int n) {
    QByteArray f = QByteArray::number(n) + ",2\r\n\"t\",\"[s]\",\"y\",\"[mV]\"\r\n";
    for (int i = 1; i <= n; ++i)
        f += QByteArray::number(i) + "," + QByteArray::number(10 + 5 * std::sin(i / 3.0), 'f', 6) + "\r\n";
    return f;
}

inline const char* const kSaveQuestion = "The Reze File has been modified. Should the changes be saved?";
inline const char* const kBoxWidth = "Input width of box !\n(number of values to be combined)";
inline const char* const kAverageWidth = "Input filter width (must be odd) !\n(number of values to be averaged)";
inline const char* const kGolayWidth = "Input Savitzki-Golay filter width !\n(odd, 5 ... 11)";

struct ZuderoSession : ComputedColumnSession<ZuderoProgram> {
    ZuderoSession() : ComputedColumnSession(ZuderoParams()) {}
    ZuderoProgram& zu() { return program().ModuleAs<ZuderoProgram>(); }
    frmGraph* graph() { return program().Get<frmGraph>("frmGraph"); }
    frmValues* values() { return program().Get<frmValues>("frmValues"); }
    frmSelect* select() { return program().Get<frmSelect>("frmSelect"); }

    void Open(const QByteArray& content, const QString& name = "series.dat") {
        ComputedColumnSession::Open(content, name);
    }
    void ChooseColumns(int x, int y) { ConfirmColumns(x, y); }
    // Select Filter Type, the option, OK; the width question (when the type has one) answered.
    void Filter(int option, const QString& widthQuestion = {}, const QString& width = {}) {
        Trigger("mnuFilterItem");
        ASSERT_NE(select(), nullptr);
        if (!widthQuestion.isEmpty()) fx.prompter.ExpectInput(widthQuestion, width);
        select()->SelectOption(option);
        select()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // Savitzky-Golay of the width, then the order dialog's option (1 quadratic, 2 cubic).
    void Golay(const QString& width, int order) {
        Filter(4, kGolayWidth, width);
        ASSERT_NE(select(), nullptr);
        select()->SelectOption(order);
        select()->Ok();
        ProgramFixture::ProcessEvents();
    }
    // The attach button of the window in front, then the header and the dimension typed.
    void Attach(const QString& header = "smooth", const QString& dimension = "mV") { AttachInFront(header, dimension); }
};

} // namespace qv::zudero
