#pragma once
// The program's records and the Accept of the assumptions window: every box is checked into a
// candidate first; the assumptions, the simulation, its fit and check and the costs are stored
// together only when every step has passed, so a refused entry never reaches New Simulation.
#include "mockline/Assumptions.h"
#include "mockline/Costs.h"
#include "mockline/Simulation.h"
#include <QString>

namespace qv::mockline {

struct MocklineState {
    // What the last completed Accept stored; New Simulation and the tables use only this.
    SimulationAssumptions Assumptions;
    // The window's working copy: n and the concentration list as they are typed.
    SimulationAssumptions Draft;
    SimulatedCalibration Calibration;
    RegressionState Regression;
    double Lod = LimitNotCalculated, Loq = LimitNotCalculated;
    CostFactors Factors;
    CostResults Costs;
    QString CostsAccepted; // "Costs" once a cost computation has run
};

// The texts of the window's boxes at the click.
struct AssumptionTexts {
    QString ConcHeader, ConcDim, SignalHeader, SignalDim;
    QString NumberCS, RepeatCS, RepeatSample, Loq;
    QString Intercept, Slope, Clip;
    QString Lowest, Highest;
    QString ConstCv, ConstSd;
};

struct AcceptOutcome {
    enum Kind {
        Refused,            // a box warned or refused; the window stays
        ShowFunctionEditor, // the SD function failed at a concentration (reported)
        ShowGraph,          // everything stored; ViewMode "calib"
    };
    Kind Result = Refused;
    QString EmptyBox; // the box to empty and focus (an unreadable LOQ)
};

// A dimension as stored from its box: a bare unit gets its brackets, one typed with them keeps
// them as typed ("[mg/l]" stays "[mg/l]", never "[[mg/l]]").
QString BracketedDimension(const QString& typed);

// The Accept: the checks in the window's order with their messages. The weighting's floor is
// asked while weighting is on (the question is asked again for an unreadable answer or one not
// above 0; an empty answer ends the Accept with nothing stored).
AcceptOutcome AcceptAssumptions(MocklineState& ms, const AssumptionTexts& boxes, SharedState& state,
                                const UniformSource& uniforms);

// The SD function's tokens for the constant models: CV/100 (a + b x), or the SD itself.
void SetModelSdFunction(SimulationAssumptions& a);

} // namespace qv::mockline
