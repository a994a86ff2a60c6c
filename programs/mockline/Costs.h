#pragma once
// What one analytical result costs under the simulated design: machine and operator hours per
// sample once the day's calibrations are shared out, and their price in currency units.
#include "SharedState.h"
#include <QString>
#include <array>
#include <optional>

namespace qv::mockline {

inline constexpr int CostFactorCount = 14;

struct CostFactors {
    double CapitalRate = 0;                // CU/hour
    double MaterialPerCalibration = 0;     // CU/calibration
    double MaterialPerSample = 0;          // CU/sample
    double InfrastructureRate = 0;         // CU/hour
    double PersonnelRate = 0;              // CU/hour
    double OperatorCalibrationMinutes = 0; // min/calibration
    double OperatorSampleMinutes = 0;      // min/sample
    double OperatorEquipmentMinutes = 0;   // min/day
    double OperatorOtherMinutes = 0;       // min/sample
    double MachinePrepMinutes = 0;         // min/day
    double MachineIdleMinutes = 0;         // min/day
    double MachineRunMinutes = 0;          // minutes per run
    int CalibrationsPerDay = 0;
    int SamplesPerDay = 0;
};

struct CostResults {
    double MachineHoursPerSample = 0, OperatorHoursPerSample = 0;
    double MachineCost = 0, PersonnelCost = 0, MaterialCost = 0, CostPerSample = 0;
};

// The results for n solutions of m repeats and k repeats per sample. nullopt when there is
// no sample per day to share the costs out to.
std::optional<CostResults> ComputeCosts(const CostFactors& f, int n, int m, int k);

// Runs per day: every calibration's n m runs and every sample's k, without 16-bit overflow.
double RunsPerDay(const CostFactors& f, int n, int m, int k);

// The OK of the cost window over the fourteen boxes in table order. Every box is read first:
// an empty or unreadable one warns (WarnMandatoryField), a count outside 0..32767 or samples per
// day below 1 is refused with its box, and nothing is stored then. Otherwise the factors are
// stored, the results computed and CostsAccepted becomes "Costs".
std::optional<CostResults> AcceptCostFactors(const std::array<QString, CostFactorCount>& boxes, CostFactors& stored,
                                             QString& costsAccepted, SharedState& state, int n, int m, int k);

// The three result lines: label, then the value with two decimals and its unit.
struct CostLine {
    QString Label, Value;
};
std::array<CostLine, 3> CostResultLines(const CostResults& r);
// A value as the cost texts show it: two decimals ("0.00").
QString CostText(double v);

} // namespace qv::mockline
