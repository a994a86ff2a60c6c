/*
 * Wraps each test in a started program: SetUp shows it and diverts clipboard pictures into a list,
 * and TearDown fails the test if scripted prompts are left over. The grid helpers turn cells into
 * strings that a test can compare in one step.
 */
#include "ProgramSession.h"
#include "TriggerItem.h"

namespace qv {

void ProgramSession::SetUp() {
    fx.Start();
    program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
}

void ProgramSession::TearDown() {
    EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
}

void ProgramSession::Trigger(const QString& item) { TriggerItem(program(), item); }

QStringList ProgramSession::Column(const FlexGrid& g, int col) {
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, col);
    return out;
}

QStringList ProgramSession::Rows(const FlexGrid& g) {
    QStringList rows;
    for (int r = 0; r < g.Rows(); ++r) rows << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1);
    return rows;
}

QStringList ProgramSession::GridRows(const FlexGrid& g) {
    QStringList rows;
    // Rows are read from index 0, so heading rows held in the grid are included.
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
        rows << cells.join("|");
    }
    return rows;
}

} // namespace qv
