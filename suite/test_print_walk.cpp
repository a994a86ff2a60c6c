// Every print command of every program that reads a data file, at the default page setup: each
// prints its pages (a wide table's column blocks answered No, so they print); none is refused
// for a page too narrow.
#include "MainWindow.h"
#include "Printer.h"
#include "SuiteWalk.h"
#include <QAction>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::suite;

namespace {

std::vector<QString> Programs() {
    std::vector<QString> out;
    for (const ProgramDriver& d : Drivers()) out.push_back(d.name);
    return out;
}

class PrintWalk : public ::testing::TestWithParam<QString> {};

TEST_P(PrintWalk, EveryPrintCommandPrintsAtTheDefaultPage) {
    const ProgramDriver& d = *FindDriver(GetParam());
    Walk walk(d);
    QStringList printed;
    const auto printAll = [&](const QString& view) {
        for (QAction* a : walk.program().Main().findChildren<QAction*>()) {
            const QString item = a->objectName();
            if (!item.startsWith("mnuPrint") || item.contains("Setup")) continue;
            walk.ClearMessages();
            const int before = walk.fixture().printer().PagesPrinted();
            if (!walk.Trigger(item)) continue;
            const int pages = walk.fixture().printer().PagesPrinted() - before;
            for (const QString& w : walk.Warnings())
                EXPECT_FALSE(w.startsWith("Printable width to small"))
                    << item.toStdString() << " from view " << view.toStdString() << ": " << w.toStdString();
            EXPECT_GT(pages, 0) << item.toStdString() << " from view " << view.toStdString() << " printed nothing"
                                << (walk.Warnings().isEmpty() ? "" : ": " + walk.Warnings().join(" / ").toStdString());
            printed << item;
        }
    };
    // The data window's print commands (the raw data), then those of every results view.
    walk.Open(d.table(std::max(13, d.minimumRows)));
    printAll("data window");
    walk.Choose();
    if (d.afterChoice) d.afterChoice(walk.fixture());
    ASSERT_TRUE(walk.Warnings().isEmpty()) << walk.Warnings().join(" / ").toStdString();
    walk.EachView(printAll);
    EXPECT_FALSE(printed.isEmpty());
}

std::string Name(const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); }

INSTANTIATE_TEST_SUITE_P(EveryProgram, PrintWalk, ::testing::ValuesIn(Programs()), Name);

} // namespace
