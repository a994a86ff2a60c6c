#pragma once
// Zozoderi's computation: a simulated series of N standard normal values (optionally on a
// digitizer's grid), the running mean and standard deviation of its first n values and their
// two-sided confidence limits at one of six error probabilities, with the n whose limits miss
// the true values (0 and 1) flagged. The generator is always the caller's (the process's one
// generator, or a seeded one in tests); nothing here reseeds it.
#include "SharedState.h"
#include <QString>
#include <random>
#include <vector>

namespace qv::zozoderi {

inline constexpr int MaxMeasurements = 200;
inline constexpr int StartMeasurements = 20;
inline constexpr int StartProbabilityIndex = 3; // p = 0.05

// The running arrays are 1-based as the documents count them: index 0 is unused, and index 1
// of the statistics and limits holds nothing (one value has no spread).
struct SeriesState {
    int N = 0;
    int ProbabilityIndex = StartProbabilityIndex; // 1..6: 0.2, 0.1, 0.05, 0.02, 0.01, 0.002
    double p = 0.05;
    bool Digitizing = false;
    double RelativeResolution = 0; // digitizer resolution / SD; kept between uses
    double Offset = 0;             // the one offset of the digitized series
    std::vector<double> Raw, X;
    std::vector<double> M, S;
    std::vector<double> T, ChiLoN, ChiHiN;
    std::vector<double> MeanUpper, MeanLower, SdUpper, SdLower;
    std::vector<bool> MeanOut, SdOut;
    GraphScale Scale; // the x axis 0 .. N + 1 shared by the three panels
};

// Draws N new raw values (NormalQuantile of uniforms from the open interval (0, 1)), digitizes
// them, fills m and s and sets the x axis.
void SimulateSeries(SeriesState& z, std::mt19937_64& rng);

// x from raw: with digitizing on, one offset res (u - 0.5) for the whole series and
// x(i) = Int(raw(i)/res) res + offset; off, x(i) = raw(i).
void DigitizeSeries(SeriesState& z, std::mt19937_64& rng);

// m(n) and s(n) of x(1..n) for n = 2..N.
void RunningStatistics(SeriesState& z);

// t(n), chiLoN(n) and chiHiN(n) of the chosen level for f = n - 1, n = 2..N.
void LimitTables(SeriesState& z);

// The limits and out flags for n = 2..N.
void RunningLimits(SeriesState& z);

// A limit exactly at the true value still brackets it.
bool MeanIsOut(double lower, double upper);
bool SdIsOut(double lower, double upper);

// The commands. Start: N = 20, p = 0.05, a new series with its tables and limits.
void Start(SeriesState& z, std::mt19937_64& rng);
// New series: the tables depend only on N and p and stay.
void NewSeries(SeriesState& z, std::mt19937_64& rng);
// A probability option (1..6) takes effect at once.
void ChooseProbability(SeriesState& z, int index);

enum class CommandResult {
    Done,      // the state was rebuilt; the graph window is shown again
    Unchanged, // nothing was given (Digitize without an entry)
    Refused,   // warned; N and every result stay as they were
};

// Choose Number of Measurements: asked until a readable entry; rounded half to even. More than
// 200 is warned ("Value for n out of limit: > 200" / "Try again !"), fewer than 1 as well (a
// text of ours); the input status is clear afterwards.
CommandResult ChooseNumberOfMeasurements(SharedState& state, SeriesState& z);
inline const QString NumberPrompt = QStringLiteral("Choose number of measurements");

// Digitize: the relative resolution; above 0 digitizing is on, otherwise off. The existing raw
// series is digitized anew.
CommandResult Digitize(SharedState& state, SeriesState& z);
QString DigitizePrompt();

} // namespace qv::zozoderi
