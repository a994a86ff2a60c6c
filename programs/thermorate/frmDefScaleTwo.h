#pragma once
// "Define Scale" of both graphs at once: the right-hand (assay against time) and the left-hand
// (rate against temperature) graph, each with its data extremes, its window and its ticks. OK
// reads and tests all twelve entries before either scale changes.
#include "Form.h"
#include "SharedState.h"
#include "TimeUnit.h"
#include <array>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv::thermorate {

class ThermorateProgram;

// The twelve entries in the order OK reads them: right X start, X end, Y start, Y end, X tick,
// Y tick, then the same of the left graph.
using TwoScaleEntries = std::array<double, 12>;

struct TwoScaleRefusal {
    int Field = 0; // index into the entries, its box gets the focus
    QString Text;
};
// The tests of the entries in their order, the first failing one's message; nullopt when both
// scales can be drawn. The right graph's X end may reach the time limit + 5 %.
std::optional<TwoScaleRefusal> TwoScaleEntriesRefusal(const TwoScaleEntries& e, const TimeUnit& unit);
// Both scales from accepted entries (ranges from the ends).
void CommitTwoScales(const TwoScaleEntries& e, GraphScale& right, GraphScale& left);

class frmDefScaleTwo : public Form {
    Q_OBJECT
public:
    explicit frmDefScaleTwo(ThermorateProgram& thermorate);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the scales were taken (the dialog is gone then).
    bool Ok();
    void Exit();
    QLineEdit* Box(const QString& name) const;

private:
    void MakeGraphFrame(QGroupBox*& frame, const QString& name, const QString& caption, int left,
                        const QString& suffix);
    ThermorateProgram& thermorate_;
    QGroupBox* fraRight;
    QGroupBox* fraLeft;
    std::array<QLineEdit*, 12> entries_{};
    std::array<QLineEdit*, 8> extremes_{};
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::thermorate
