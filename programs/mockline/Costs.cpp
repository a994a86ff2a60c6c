/*
 * Shares a day's machine time, operator time and material among the day's samples and prices them.
 * AcceptCostFactors reads the boxes and checks the counts, ComputeCosts does the arithmetic, and
 * CostResultLines turns the results into text. The caller's stored factors change only after both
 * steps have succeeded.
 */
#include "mockline/Costs.h"
#include "NumberText.h"
#include "mockline/Assumptions.h"
#include <cmath>

namespace qv::mockline {

// Each product starts with a double, so large counts cannot overflow int. Two calibrations with n
// = 5, m = 3 and 20 samples with k = 2 make 30 + 40 = 70 runs.
double RunsPerDay(const CostFactors& f, int n, int m, int k) {
    return double(f.CalibrationsPerDay) * n * m + double(f.SamplesPerDay) * k;
}

std::optional<CostResults> ComputeCosts(const CostFactors& f, int n, int m, int k) {
    if (f.SamplesPerDay < 1) return std::nullopt;
    const double samples = f.SamplesPerDay;
    CostResults r;
    // Minutes per day, then hours, then the share of one sample. With 30 min preparation, 20 min
    // idle, 5 min per run, 70 runs and 20 samples: 400 / 60 / 20 = 0.33 h.
    r.MachineHoursPerSample =
        (f.MachinePrepMinutes + f.MachineIdleMinutes + f.MachineRunMinutes * RunsPerDay(f, n, m, k)) / 60 / samples;
    r.OperatorHoursPerSample =
        (f.OperatorCalibrationMinutes * f.CalibrationsPerDay +
         (f.OperatorSampleMinutes + f.OperatorOtherMinutes) * samples + f.OperatorEquipmentMinutes) /
        60 / samples;
    r.MachineCost = r.MachineHoursPerSample * (f.CapitalRate + f.InfrastructureRate);
    r.PersonnelCost = r.OperatorHoursPerSample * f.PersonnelRate;
    // Only the calibration material is spread over the samples; the other part is already per
    // sample.
    r.MaterialCost = f.MaterialPerCalibration * f.CalibrationsPerDay / samples + f.MaterialPerSample;
    r.CostPerSample = r.MachineCost + r.PersonnelCost + r.MaterialCost;
    return r;
}

std::optional<CostResults> AcceptCostFactors(const std::array<QString, CostFactorCount>& boxes, CostFactors& stored,
                                             QString& costsAccepted, SharedState& state, int n, int m, int k) {
    std::array<double, CostFactorCount> v{};
    for (int i = 0; i < CostFactorCount; ++i) {
        const ParseResult r = ParseNumber(boxes[size_t(i)], state);
        if (!r || r->isEmpty()) {
            WarnMandatoryField(state);
            return std::nullopt;
        }
        v[size_t(i)] = r->toDouble();
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2, and 0.5 samples
    // become 0 and are refused. The ranges are tested while the counts are still doubles, because
    // converting a value int cannot hold is undefined.
    const double calibrations = std::nearbyint(v[12]), samples = std::nearbyint(v[13]);
    if (!(calibrations >= 0) || calibrations > MaxDesignCount) {
        state.MsgBox("Number of calibrations per day is out of range (0 ... 32767). Change entry !", Exclamation);
        return std::nullopt;
    }
    if (!(samples >= 1)) {
        state.MsgBox("Number of samples per day is to small (<1). Change entry !", Exclamation);
        return std::nullopt;
    }
    if (samples > MaxDesignCount) {
        state.MsgBox("Number of samples per day is to high (>32767). Change entry !", Exclamation);
        return std::nullopt;
    }
    CostFactors f;
    // The index is the box's position in the cost window, so a new order there has to be followed
    // here and in v[12] and v[13] above.
    f.CapitalRate = v[0];
    f.MaterialPerCalibration = v[1];
    f.MaterialPerSample = v[2];
    f.InfrastructureRate = v[3];
    f.PersonnelRate = v[4];
    f.OperatorCalibrationMinutes = v[5];
    f.OperatorSampleMinutes = v[6];
    f.OperatorEquipmentMinutes = v[7];
    f.OperatorOtherMinutes = v[8];
    f.MachinePrepMinutes = v[9];
    f.MachineIdleMinutes = v[10];
    f.MachineRunMinutes = v[11];
    f.CalibrationsPerDay = static_cast<int>(calibrations);
    f.SamplesPerDay = static_cast<int>(samples);
    const std::optional<CostResults> r = ComputeCosts(f, n, m, k);
    if (!r) return std::nullopt;
    stored = f;
    costsAccepted = "Costs";
    return r;
}

QString CostText(double v) { return QString::number(v, 'f', 2); }

std::array<CostLine, 3> CostResultLines(const CostResults& r) {
    return {CostLine{"  Costs per sample:", CostText(r.CostPerSample) + " CU"},
            CostLine{"  Machine hours per sample:", CostText(r.MachineHoursPerSample) + " h"},
            CostLine{"  Operator hours per sample:", CostText(r.OperatorHoursPerSample) + " h"}};
}

} // namespace qv::mockline
