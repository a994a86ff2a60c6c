#pragma once
// Homoset's "Define Scale": the ordinate only (the abscissa stays the column numbers). OK takes
// the entries when they make a scale and shows the graph again with it.
#include "SharedState.h"
#include "frmDefAxisScale.h"

namespace qv::homoset {

class HomosetProgram;

enum class OrdinateField { None, From, To, Interval };
struct OrdinateEntryOutcome {
    bool Success = false;
    QString Message; // the exclamation box ("" when the parser has spoken or none)
    OrdinateField Focus = OrdinateField::None;
    bool ClearField = false;
};
// "from", "to" and the interval read in that order; the scale's ordinate changed only when all
// three pass.
OrdinateEntryOutcome ApplyOrdinateEntries(SharedState& state, GraphScale& scale, const QString& from, const QString& to,
                                          const QString& interval);

frmDefAxisScale* NewDefScale(HomosetProgram& module);

} // namespace qv::homoset
