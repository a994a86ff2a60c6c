#pragma once
// The model signals with normal noise: the program's state, the six models, the two questions
// before a simulation, the graph scale of a simulation, the new file, the reader and the
// attach of a simulation as a new column. No windows here.
#include "SharedState.h"
#include "UserFunction.h"
#include <QString>
#include <utility>
#include <vector>

namespace qv::noisemaker {

enum NoiseModel {
    NoModel = 0,
    SineWave = 1,
    SawTooth = 2,
    StepFunction = 3,
    BaseLine = 4,
    GcPeaks = 5,
    UserFormula = 6
};

// Pi as the program has always used it.
inline constexpr double ProgramPi = 3.14159265358979;

struct NoisemakerState {
    int ModelIndex = NoModel; // 0 none chosen
    QString ModelName;        // of the model last simulated
    int PointCount = 0;       // N
    int PeriodCount = 0;      // waves, teeth or steps of models 1 to 3
    double NoiseFraction = 0; // RN: the noise's standard deviation in the model's units
    double Pi = ProgramPi;
    std::vector<double> SimulatedY; // Y(i) at index i - 1; the abscissa of point i is i
    UserFunction Function;
    int AttachedColumn = 1;
    bool Simulated = false; // SimulatedY holds a simulation of this table's rows
};

// "sine wave", "saw tooth", ... for models 1 to 6; "" for none.
QString ModelNameOf(int model);

// The noise-free value of model 1 to 5 at point i of n with the given number of periods.
double ModelValue(int model, int i, int n, int peaks, double pi = ProgramPi);

// Fills SimulatedY for ModelIndex: the model plus NoiseFraction times a normal deviate from the
// process's one generator; RoadState "Calc". Only the user formula fails: on a point where it
// cannot be evaluated, or when it is constant, the box has been shown, InputStatus is "Error"
// and false is returned (the values computed before stay).
bool SimulateModel(SharedState& state, NoisemakerState& nm);

// The number of waves, teeth or steps for models 1 to 3 (nothing for the others), asked until
// a count 1 ... 10 is given.
void AskPeriodCount(SharedState& state, NoisemakerState& nm);
// The percentage of noise, asked until a value of 0 or more is given.
void AskNoisePercent(SharedState& state, NoisemakerState& nm);

// The graph scale of a simulation: x 0 ... N + 1, y a twentieth beyond the values; all values
// equal: the value +/- 0.5, so that the axis has a range and ticks.
void SetNoiseGraphScale(GraphScale& g, const NoisemakerState& nm);
// A scale whose ranges can be drawn (a simulation has set it).
bool HasNoiseGraphScale(const GraphScale& g);

// The size typed into the new-file dialog. Rows 0 when refused: Message is the box shown (empty
// for an unreadable text, whose warning the parser showed; the box is then emptied).
struct NewFileSize {
    int Rows = 0;
    QString Message;
};
inline constexpr int MinNoiseRows = 10;
inline constexpr int MaxNoiseRows = 1000;
NewFileSize CheckNewFileRows(SharedState& state, const QString& text);
// A new table of rows empty rows and no columns, without a file name; RoadState "New".
void MakeNewNoiseFile(SharedState& state, NoisemakerState& nm, int rows);

// Open's reader: the framework's reader of the computed-column programs, then the point count
// and the simulated vector sized to the rows read; AttachedColumn the column an attach will add.
bool ReadNoiseDataFile(SharedState& state, NoisemakerState& nm, const QString& path);

// The simulation as a new last column, every cell FormatSignificant(v, 5, 10) whatever the
// rounding; Modified on, RoadState "Added", AttachedColumn the new column.
void AttachSimulatedColumn(SharedState& state, NoisemakerState& nm);

// The five rows of the results grid: label, value.
std::vector<std::pair<QString, QString>> NoiseResultRows(const NoisemakerState& nm);

// The ordinate title: header and dimension of the attached column ("" before one exists).
QString NoiseOrdinateTitle(const DataTable& table, int column);

} // namespace qv::noisemaker
