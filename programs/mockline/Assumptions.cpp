/*
 * Keeps the solution count, the spacing and the concentration list of the assumptions in step
 * while the user types. The count comes first, because it sizes the list; until then bounds and
 * single concentrations have nowhere to go. The two bounds live in the first and last place of the
 * list, and FillConcentrations works out the levels between them. Arbitrary concentrations are
 * instead entered one by one through a running index.
 */
#include "mockline/Assumptions.h"
#include "NumberText.h"
#include <cmath>

namespace qv::mockline {

void WarnMandatoryField(SharedState& state) {
    state.MsgBox("Mandatory input field with yellow background is empty. Enter value !", Exclamation);
    state.InputStatus.clear();
}

bool SetSolutionCount(SimulationAssumptions& a, double typed, double lowest, double highest, SharedState& state) {
    const double v = std::nearbyint(typed);
    // The negated test also refuses NaN. A refused count leaves the assumptions untouched.
    if (!(v >= 3)) {
        state.MsgBox("Number of calibration solutions is to small (<3). Change entry !", Exclamation);
        return false;
    }
    if (v > MaxDesignCount) {
        state.MsgBox("Number of calibration solutions is to high (>32767). Change entry !", Exclamation);
        return false;
    }
    const int n = static_cast<int>(v);
    a.SolutionCount = n;
    // The same count again keeps the list and the entries already made.
    if (n != a.AllocatedSolutionCount || !a.ListSized()) {
        a.AllocatedSolutionCount = n;
        a.Concentrations.assign(static_cast<size_t>(n), NotEntered);
        // An entry index of the old n would point past the new list.
        a.ArbitraryEntryIndex = 1;
        a.ArbitraryEntryCount = 0;
        if (a.Spacing == Equidistant || a.Spacing == Logarithmic) {
            a.C(1) = lowest;
            a.C(n) = highest;
        }
        // The result is ignored: the new count stands even if the bounds cannot be spaced. With
        // arbitrary spacing the call changes nothing.
        FillConcentrations(a, state);
    }
    return true;
}

bool FillConcentrations(SimulationAssumptions& a, SharedState& state) {
    if (!a.ListSized()) return false;
    const int n = a.SolutionCount;
    const double c1 = a.C(1), cn = a.C(n);
    if (a.Spacing == Equidistant) {
        const double step = (cn - c1) / (n - 1);
        // From 0 to 10 with five solutions the step is 2.5, giving 2.5, 5 and 7.5 in between. The
        // division needs at least two solutions, which the minimum of 3 in SetSolutionCount
        // covers.
        for (int i = 2; i <= n; ++i) a.C(i) = c1 + (i - 1) * step;
    } else if (a.Spacing == Logarithmic) {
        if (cn <= 0 || c1 <= 0) {
            state.MsgBox("Lower or upper level is <= 0 !. Change corresponding value", Exclamation);
            return false;
        }
        const double l1 = std::log10(c1);
        const double step = (std::log10(cn) - l1) / (n - 1);
        // Equal steps in the logarithm: 1 to 100 with three solutions has a step of 1 and puts 10
        // in the middle.
        for (int i = 2; i <= n; ++i) a.C(i) = std::pow(10.0, l1 + (i - 1) * step);
    }
    return true;
}

namespace {

void TakeBound(SimulationAssumptions& a, double value, bool lowest, bool otherEmpty, SharedState& state) {
    if (!a.ListSized()) return;
    (lowest ? a.C(1) : a.C(a.SolutionCount)) = value;
    // A single bound is stored but neither compared nor used for filling until the other one is
    // there.
    if (otherEmpty) return;
    if (a.C(a.SolutionCount) > a.C(1))
        FillConcentrations(a, state);
    else
        state.MsgBox(lowest ? "Upper level is equal or smaller than or lower level. Try again"
                            : "Upper level is equal or smaller than lower level. Try again",
                     Exclamation);
}

} // namespace

void TakeLowestConcentration(SimulationAssumptions& a, double value, bool highestEmpty, SharedState& state) {
    TakeBound(a, value, true, highestEmpty, state);
}

void TakeHighestConcentration(SimulationAssumptions& a, double value, bool lowestEmpty, SharedState& state) {
    TakeBound(a, value, false, lowestEmpty, state);
}

ArbitraryEntryOutcome TakeArbitraryConcentration(SimulationAssumptions& a, double value) {
    ArbitraryEntryOutcome out;
    const int n = a.SolutionCount;
    if (!a.ListSized() || a.ArbitraryEntryIndex < 1 || a.ArbitraryEntryIndex > n) {
        out.Complete = true;
        return out;
    }
    a.C(a.ArbitraryEntryIndex) = value;
    // The count follows the index, so starting again at 1 makes the list incomplete until the last
    // solution is reached anew.
    a.ArbitraryEntryCount = a.ArbitraryEntryIndex;
    if (a.ArbitraryEntryIndex < n) {
        ++a.ArbitraryEntryIndex;
        out.LowestLabel = "sol. " + QString::number(a.ArbitraryEntryIndex);
    } else {
        out.Complete = true;
    }
    return out;
}

bool ChooseSpacing(SimulationAssumptions& a, int spacing, SharedState& state) {
    // The choice is kept even when the count is still missing and false is returned, so
    // SetSolutionCount can fill the list by it later.
    a.Spacing = spacing;
    if (a.SolutionCount <= 2) {
        state.MsgBox(QString("Number of calibration solutions is not yet defined !") + "\n" +
                         "Before entering concentrations you must define number of CS !",
                     Exclamation);
        return false;
    }
    if (spacing == Arbitrary) a.ArbitraryEntryIndex = 1;
    return true;
}

QString ConcentrationListText(const SimulationAssumptions& a, const std::function<bool(const QString&)>& fits) {
    QString caption;
    const int n = std::min<int>(a.SolutionCount, static_cast<int>(a.Concentrations.size()));
    for (int i = 1; i <= n; ++i) {
        const double c = a.C(i);
        // Negative values and NaN are left out of the text.
        if (!(c >= 0)) continue;
        QString t = PlainNumberText(c);
        if (t.size() > 8) t = FormatSignificant(c, 5, 10);
        const QString joined = caption + " -- " + t;
        // The test gets the whole caption so far, not just the last line; without a test function
        // everything stays on one line. Values 0, 5 and 10 read " -- 0 -- 5 -- 10".
        if (fits && !fits(joined))
            caption += "\n" + t;
        else
            caption = joined;
    }
    return caption;
}

} // namespace qv::mockline
