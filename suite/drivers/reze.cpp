#include "FlexGrid.h"
#include "Program.h"
#include "Tables.h"
#include "TypeAndReturn.h"
#include "reze/Reze.h"
#include "reze/frmDataReze.h"
#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace qv;
using namespace qv::suite;

// The editor's transform that computes statistics: column 2 normalised to its mean and standard
// deviation, the new column described, then Quit Reze Entry, so the menus are on again.
void NormaliseColumnTwo(ProgramFixture& fx) {
    QAction* item = fx.program->Item("mnuNDItem");
    auto* data = fx.program->Get<reze::frmDataReze>("frmData");
    if (!item || !item->isEnabled() || !data) return;
    item->trigger();
    ProgramFixture::ProcessEvents();
    FlexGrid& grid = data->Grid();
    grid.ClickCell(std::min(3, grid.Rows() - 1), 2);
    ProgramFixture::ProcessEvents();
    if (QLineEdit* box = data->TransformBox(); box && box->isVisibleTo(data)) {
        TypeAndReturn(*box, "normalised");
        TypeAndReturn(*box, "1");
    }
    data->QuitEntry();
    ProgramFixture::ProcessEvents();
}

std::vector<std::pair<QString, QString>> EveryCaseSkipped() {
    std::vector<std::pair<QString, QString>> skip;
    for (const DegenerateCase& c : DegenerateCases())
        skip.push_back({c.name, "the editor's results are the new column of its data grid, which the shared walk "
                                "does not read; RezeWalk.NormalisesOrRefusesEveryDegenerateTable walks this case"});
    return skip;
}

const bool registered = Register([] {
    ProgramDriver d;
    d.name = "reze";
    d.params = reze::RezeParams;
    d.module = MakeModule<reze::RezeProgram>();
    d.table = [](int rows) { return RisingColumns(rows, 2); };
    d.minimumRows = 2;
    d.afterChoice = NormaliseColumnTwo;
    d.dataColumns = {2};
    d.skip = EveryCaseSkipped();
    return d;
}());

// The same degenerate tables through the editor's main path, read where its results stand: the
// data grid. Every cell and label reads as a value or a text of the file, never as one that was
// not computed; a refusal adds no column; a column added holds finite reals, none beside an
// empty source cell.
TEST(RezeWalk, NormalisesOrRefusesEveryDegenerateTable) {
    const ProgramDriver& d = *FindDriver("reze");
    static const QRegularExpression notComputed(R"((^|[^A-Za-z])(-?inf|nan|infinity)([^A-Za-z]|$)|1(\.0*)?E\+?30$)",
                                                QRegularExpression::CaseInsensitiveOption);
    for (const DegenerateCase& kase : DegenerateCases()) {
        SCOPED_TRACE(kase.name.toStdString());
        Walk walk(d);
        const TableSpec table = kase.make(d);
        walk.Open(table);
        walk.ClearMessages(); // what the reader said of the file is no refusal of the transform
        NormaliseColumnTwo(walk.fixture());
        EXPECT_TRUE(walk.ForbiddenTexts().isEmpty()) << walk.ForbiddenTexts().join("\n").toStdString();
        auto* data = walk.program().Get<reze::frmDataReze>("frmData");
        ASSERT_NE(data, nullptr);
        const DataTable& t = walk.program().state().Table;
        FlexGrid& grid = data->Grid();
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                EXPECT_FALSE(notComputed.match(grid.TextMatrix(r, c)).hasMatch())
                    << "cell (" << r << "," << c << "): " << grid.TextMatrix(r, c).toStdString();
        const int columns = static_cast<int>(table.columns.size());
        if (!walk.Warnings().isEmpty()) {
            EXPECT_EQ(t.ColumnCount, columns) << "refused with \"" << walk.Warnings().join(" / ").toStdString()
                                              << "\" yet a column was added";
            continue;
        }
        ASSERT_EQ(t.ColumnCount, columns + 1) << "no refusal and no normalised column";
        for (int i = 1; i <= t.RowCount; ++i) {
            const Cell& result = t.At(columns + 1, i);
            if (t.At(2, i).IsMissing()) {
                EXPECT_TRUE(result.IsMissing()) << "row " << i;
            }
            if (result.IsMissing()) continue;
            EXPECT_EQ(result.kind, Cell::Kind::Real) << "row " << i;
            EXPECT_TRUE(std::isfinite(result.value)) << "row " << i;
        }
    }
}

} // namespace
