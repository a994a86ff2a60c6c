// The main of every test: a QApplication on the offscreen platform (also while the tests are
// listed at build time, when no display may be there), with the fonts the programs have, then
// the tests.
#include "Fonts.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qv::LeaveOutType1Twins();
    return RUN_ALL_TESTS();
}
