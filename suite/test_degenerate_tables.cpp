// Every program whose main path reads a data file, walked through its real forms over the same
// table of degenerate files: each gives a message or a sound result, none shows a value that was
// never computed, and a refusal leaves nothing of the series before it in view.
#include "SuiteWalk.h"
#include "Form.h"
#include "Program.h"
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::suite;

namespace {

struct Param {
    QString program, kase;
};

std::vector<Param> AllCases() {
    std::vector<Param> out;
    for (const ProgramDriver& d : Drivers())
        for (const DegenerateCase& c : DegenerateCases()) out.push_back({d.name, c.name});
    return out;
}

class DegenerateTables : public ::testing::TestWithParam<Param> {};

TEST_P(DegenerateTables, AMessageOrASoundResult) {
    const ProgramDriver& d = *FindDriver(GetParam().program);
    const DegenerateCase* kase = nullptr;
    for (const DegenerateCase& c : DegenerateCases())
        if (c.name == GetParam().kase) kase = &c;
    ASSERT_NE(kase, nullptr);
    for (const auto& [name, reason] : d.skip)
        if (name == kase->name) GTEST_SKIP() << reason.toStdString();

    Walk walk(d);
    // A sound series first, of a length no case has: what a refusal must not leave in view.
    walk.MainPath(d.table(std::max(13, d.minimumRows)));
    ASSERT_TRUE(walk.Warnings().isEmpty()) << "the sound table is refused: " << walk.Warnings().join(" / ").toStdString();
    std::vector<std::pair<QString, QString>> earlier;
    walk.EachView([&](const QString& view) {
        for (const auto& g : walk.ResultGrids()) earlier.push_back(g);
        EXPECT_TRUE(walk.ForbiddenTexts().isEmpty())
            << "sound table, view " << view.toStdString() << ": " << walk.ForbiddenTexts().join("\n").toStdString();
    });
    ASSERT_FALSE(earlier.empty()) << "the sound table shows no results";

    walk.program().CloseFileCommand();
    walk.ClearMessages();
    walk.MainPath(kase->make(d));
    walk.EachView([&](const QString& view) {
        const QStringList bad = walk.ForbiddenTexts();
        EXPECT_TRUE(bad.isEmpty()) << "view " << view.toStdString() << ": " << bad.join("\n").toStdString();
        if (walk.Warnings().isEmpty()) return;
        for (const auto& [where, cells] : walk.ResultGrids())
            for (const auto& [before, old] : earlier)
                EXPECT_FALSE(where == before && cells == old)
                    << "after \"" << walk.Warnings().join(" / ").toStdString() << "\", " << where.toStdString()
                    << " still shows the earlier series, view " << view.toStdString();
    });
}

std::string Name(const ::testing::TestParamInfo<Param>& info) {
    QString n = info.param.program + "_" + info.param.kase;
    n.replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
    return n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DegenerateTables, ::testing::ValuesIn(AllCases()), Name);

} // namespace

// What the walks call a value never computed.
TEST(Walk, ForbiddenTextsAreTheValuesNeverComputed) {
    const ProgramDriver* d = FindDriver("spreadstat");
    ASSERT_NE(d, nullptr);
    Walk walk(*d);
    walk.MainPath(d->table(13));
    ASSERT_TRUE(walk.ForbiddenTexts().isEmpty());
    auto* label = walk.program().CurrentMainWindow()->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    for (const char* bad : {"inf", "-inf", "NaN", "1.0E+30", "-1.0E+30", "1.00E+30", "x = 1E30"}) {
        label->setText(bad);
        EXPECT_EQ(walk.ForbiddenTexts().size(), 1) << bad;
    }
    for (const char* good : {"information", "infinite", "1.0E+300", "11.0E+30", "0.1E+30x"}) {
        label->setText(good);
        EXPECT_TRUE(walk.ForbiddenTexts().isEmpty()) << good;
    }
}
