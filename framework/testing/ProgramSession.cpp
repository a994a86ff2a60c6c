#include "ProgramSession.h"
#include <QAction>

namespace qv {

void ProgramSession::SetUp() {
    fx.Start();
    program().PutPictureOnClipboard = [this](const QImage& image) { clipboard.push_back(image); };
}

void ProgramSession::TearDown() {
    EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " expected prompts not shown";
}

void ProgramSession::Trigger(const QString& item) {
    QAction* a = program().Item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    ASSERT_TRUE(a->isEnabled()) << item.toStdString();
    a->trigger();
    ProgramFixture::ProcessEvents();
}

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

} // namespace qv
