#pragma once
// Vuvuvor's computation: the pairs of the chosen columns, and new vectors like the measured y,
// from the measured values or a formula, with normal noise of a constant or a formula's
// standard deviation. No window here.
#include "ComputedColumn.h"
#include "SelectChoice.h"
#include "SharedState.h"
#include "UserFunction.h"
#include <QString>
#include <functional>
#include <vector>

namespace qv::vuvuvor {

struct ZadavarState {
    QString DataCalculation; // "", "Original" or "Function"; kept while the program runs
    QString NoiseSDType;     // "", "Fixed" or "Variable"; kept while the program runs
    double FixedSD = 0;      // in units of y
    UserFunction DataFormula, SDFormula;
    UserFunction Working; // what the editor and the evaluation work on
    int FormulaKind = 1;  // 1 the data formula, 2 the SD formula
    QString ZadavarMode;  // "Reze" after a choice of vectors, else "Orig-Fixed" ... "Func-Var"
    std::vector<double> PointX, PointY, NewY;
    std::vector<int> PointRow; // the table row (1-based) each point was taken from
    double ResidualPosition = 0, ResidualFactor = 0;
    int PointCount() const { return static_cast<int>(PointX.size()); }
    bool Computed() const { return !NewY.empty() && NewY.size() == PointX.size(); }
};

// The data window's x prompt.
QString XPromptText();

struct PairsOutcome {
    bool Success = false;
    QString Proceed; // on a refusal the data window's text (empty: it stays) and step
    int Step = 2;
};
// The complete pairs of state.XColumn and state.YColumn in row order, each with its row; the
// scale by a twentieth of the spans; the residual plot in the middle with factor 1. Both
// formulas are emptied and no new vector is left; refused columns leave no points either.
PairsOutcome ReadVectorPair(SharedState& state, ZadavarState& z);

// "Orig-" or "Func-", then "Fixed" or "Var", from the two choices.
QString ModeOf(const ZadavarState& z);

// The next uniform number in (0, 1) for a normal deviate.
using UniformSource = std::function<double()>;
// The process's one generator.
UniformSource SharedUniforms(SharedState& state);

enum class VectorError { None, Data, SD, Range };
// A new vector in z.ZadavarMode, every z drawn from next. Only a vector complete at every point
// replaces NewY (RoadState "Calc"); on a formula that cannot be evaluated, an empty one of the
// kind in use included, its box is shown, InputStatus is "ErrorD" or "ErrorS" and NewY and
// RoadState keep what they had. A new value beyond the number range is refused alike (Range,
// NewValueRangeMessage; no formula is to blame, InputStatus stays clear).
VectorError NewDataVector(SharedState& state, ZadavarState& z, const UniformSource& next);

QString NewValueRangeMessage(double x);

// The new values with the rows of their points, for the attach.
std::vector<ComputedValue> NewValuesOf(const ZadavarState& z);

// The option dialog for z.FormulaKind, the current choice selected.
SelectChoice ZadavarChoiceFor(const ZadavarState& z);
// "Input value for standard deviation" until a readable answer; nullopt for an empty one or
// Cancel.
std::optional<double> AskFixedSD(SharedState& state);
// The editor's caption for the formula kind.
QString EditorCaption(int kind);
// The editor's start: the working formula takes the stored formula of z.FormulaKind.
void LoadWorkingFormula(ZadavarState& z);
// Continue: the working formula becomes the stored formula of z.FormulaKind.
void StoreWorkingFormula(ZadavarState& z);

} // namespace qv::vuvuvor
