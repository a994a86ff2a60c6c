#pragma once
// What the user assumes about the instrument and the experiment, and the rules that turn the
// design boxes into the list of calibration concentrations. The assumptions window calls these
// with the number it has just read; nothing here touches a widget.
#include "SharedState.h"
#include "Statistics.h"
#include "UserFunction.h"
#include <QString>
#include <functional>
#include <vector>

namespace qv::mockline {

enum SpacingKind : int { NoSpacing = 0, Equidistant = 1, Logarithmic = 2, Arbitrary = 3 };
enum NoiseKind : int { NoNoiseModel = 0, ConstantCvNoise = 1, ConstantSdNoise = 2, FunctionNoise = 3 };

// Counts of the design are 16-bit in the data files and tables built from them.
inline constexpr int MaxDesignCount = 32767;
// A concentration not entered yet.
inline constexpr double NotEntered = -1;

struct SimulationAssumptions {
    QString ConcHeader, SignalHeader;
    QString ConcDimension, SignalDimension;  // with their brackets
    int SolutionCount = 0;                   // n
    int AllocatedSolutionCount = 0;          // n the list was last sized for
    int RepeatsPerSolution = 0;              // m
    int RepeatsPerSample = 0;                // k
    double PreviousLoq = LimitNotCalculated; // none
    double Intercept = 0, Slope = 0;
    int DecimalPlaces = 0;
    int Spacing = NoSpacing;
    int NoiseModel = NoNoiseModel;
    double ConstantCv = 0; // per cent
    double ConstantSd = 0;
    std::vector<double> Concentrations; // c(i) at index i - 1
    int ArbitraryEntryIndex = 1;
    int ArbitraryEntryCount = 0;
    bool Simulated = false;
    bool Weighted = false;
    double MinimumWeightSd = 0;
    // The SD of the noise and of the weights.
    UserFunction SdFunction;

    double C(int i) const { return Concentrations[static_cast<size_t>(i - 1)]; }
    double& C(int i) { return Concentrations[static_cast<size_t>(i - 1)]; }
    bool ListSized() const { return SolutionCount >= 3 && static_cast<int>(Concentrations.size()) == SolutionCount; }
};

// The number of calibration solutions as typed (halves round to the even neighbour). Below 3,
// or beyond the 16-bit range, the box says why and nothing is stored. A new n sizes the list
// again (every entry not entered), takes lowest and highest as its bounds for equidistant and
// logarithmic spacing and fills it, and restarts the arbitrary entry at solution 1.
bool SetSolutionCount(SimulationAssumptions& a, double typed, double lowest, double highest, SharedState& state);

// The spacing rules from c(1) and c(n). Logarithmic spacing with a bound <= 0 says so and
// returns false with the list as it was.
bool FillConcentrations(SimulationAssumptions& a, SharedState& state);

// The bound just typed; the other bound's box being empty leaves the list unfilled. A highest
// not above the lowest is refused with the box of the one just typed.
void TakeLowestConcentration(SimulationAssumptions& a, double value, bool highestEmpty, SharedState& state);
void TakeHighestConcentration(SimulationAssumptions& a, double value, bool lowestEmpty, SharedState& state);

// What the arbitrary entry shows next.
struct ArbitraryEntryOutcome {
    bool Complete = false; // every solution entered: the entry box is hidden
    QString LowestLabel;   // "sol. 2", ... while not complete
};
// The concentration of solution ArbitraryEntryIndex, then the next solution.
ArbitraryEntryOutcome TakeArbitraryConcentration(SimulationAssumptions& a, double value);

// A spacing option chosen. false, after the box saying n must come first, while n < 3.
// Arbitrary spacing restarts its entry at solution 1.
bool ChooseSpacing(SimulationAssumptions& a, int spacing, SharedState& state);

// The list label: " -- " before every entered concentration, a line feed instead where the
// line would not fit. fits(candidate) says whether a line is narrow enough; none: one line.
QString ConcentrationListText(const SimulationAssumptions& a, const std::function<bool(const QString&)>& fits = {});

// "Mandatory input field with yellow background is empty. Enter value !"; clears the status.
void WarnMandatoryField(SharedState& state);

} // namespace qv::mockline
