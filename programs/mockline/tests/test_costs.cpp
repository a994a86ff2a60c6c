// The costs per sample and the table rows of the check and of the detailed calibration.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "mockline/ValueTables.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mockline;

namespace {

// Checks Mockline's cost calculation and the texts of its value tables against figures worked by
// hand. Boxes gives a valid set of entries, which AcceptCostFactors parses into stored factors and
// computed results; the refusal cases spoil one box at a time. The table test bypasses simulation
// and fit by filling a MocklineState directly, then asks for single rows. Row and point numbers
// passed to the row functions count from 1, while the cells in a returned row count from 0.
std::array<QString, CostFactorCount> Boxes() {
    // capital, material/cal, material/sample, infrastructure, personnel, operator cal, sample,
    // equipment, other, machine prep, idle, run, calibrations and samples per day.
    return {"10", "5", "2", "4", "50", "30", "10", "20", "5", "60", "60", "1", "1", "10"};
}

} // namespace

TEST(MocklineCosts, ExampleDayOfOneCalibrationAndTenSamples) {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    CostFactors stored;
    QString accepted;
    const std::optional<CostResults> r = AcceptCostFactors(Boxes(), stored, accepted, state, 5, 3, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(accepted, "Costs");
    // Calibration runs 1 × 5 × 3 = 15 plus sample runs 10 × 2 = 20.
    EXPECT_EQ(RunsPerDay(stored, 5, 3, 2), 35);
    // 60 min preparation, 60 min idle and 35 runs of 1 min make 155 min a day, shared by ten
    // samples and converted to hours.
    EXPECT_NEAR(r->MachineHoursPerSample, 155.0 / 600, 1E-12);
    const auto lines = CostResultLines(*r);
    EXPECT_EQ(lines[0].Label, "  Costs per sample:");
    // Material 5 / 10 + 2 = 2.5, capital 10 × 0.2583, infrastructure 4 × 0.2583 and personnel 50 ×
    // 0.3333 add up to 22.78.
    EXPECT_EQ(lines[0].Value, "22.78 CU");
    EXPECT_EQ(lines[1].Value, "0.26 h");
    // Operator time is 30 + 10 × 10 + 20 + 10 × 5 = 200 min a day, or 20 min per sample.
    EXPECT_EQ(lines[2].Value, "0.33 h");

    // Rates of 0: the cost is the material's.
    CostFactors free = stored;
    free.CapitalRate = free.InfrastructureRate = free.PersonnelRate = 0;
    // The material of the one calibration is spread over the ten samples; the material per sample
    // is added whole.
    EXPECT_NEAR(ComputeCosts(free, 5, 3, 2)->CostPerSample, 5.0 / 10 + 2, 1E-12);
    // More solutions: more machine hours.
    EXPECT_GT(ComputeCosts(stored, 8, 3, 2)->MachineHoursPerSample, r->MachineHoursPerSample);
    // The largest counts do not overflow.
    CostFactors big = stored;
    big.CalibrationsPerDay = big.SamplesPerDay = 32767;
    // The expected value is written in doubles so that the test's own arithmetic cannot overflow:
    // 32767 × (3 × 10922) calibration runs plus 32767 × 32767 sample runs.
    EXPECT_EQ(RunsPerDay(big, 3, 10922, 32767), 32767.0 * 32766 + 32767.0 * 32767);
}

TEST(MocklineCosts, RefusedFactorsStoreNothing) {
    const struct {
        // Index into Boxes: 0 is the capital rate, 12 the calibrations and 13 the samples per day.
        int row;
        QString text, message;
    } cases[] = {
        {0, "", "Mandatory input field with yellow background is empty. Enter value !"},
        {13, "0", "Number of samples per day is to small (<1). Change entry !"},
        {13, "40000", "Number of samples per day is to high (>32767). Change entry !"},
        {12, "-1", "Number of calibrations per day is out of range (0 ... 32767). Change entry !"},
    };
    for (const auto& k : cases) {
        ScriptedPrompter prompter;
        SharedState state{prompter};
        CostFactors stored;
        // A marker that differs from the 10 in the box, so a partial store before the refusal
        // would show.
        stored.CapitalRate = 99;
        QString accepted;
        auto boxes = Boxes();
        boxes[size_t(k.row)] = k.text;
        prompter.ExpectMessage(k.message);
        EXPECT_FALSE(AcceptCostFactors(boxes, stored, accepted, state, 5, 3, 2)) << k.message.toStdString();
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(stored.CapitalRate, 99);
        EXPECT_EQ(accepted, "");
    }
    // ComputeCosts has no prompter to report through; factors it cannot use give an empty result.
    EXPECT_FALSE(ComputeCosts(CostFactors{}, 5, 3, 2));
}

TEST(MocklineValueTables, CheckRowBranchesAndZeroDivisors) {
    MocklineState ms;
    SimulationAssumptions& a = ms.Assumptions;
    a.SolutionCount = 4;
    a.Concentrations = {0, 1, 5, 10};
    a.RepeatsPerSolution = 1;
    a.Slope = 1;
    RegressionState& line = ms.Regression;
    line.n = 4;
    line.b = 1;
    line.a = 0;
    line.xm = 4;
    line.ym = 4;
    line.Sxx = 58;
    line.s2 = 0.01;
    line.t = 4.3;
    ms.Lod = 0.5;
    ms.Loq = 2;
    SimulatedCalibration& c = ms.Calibration;
    c.TotalPoints = 4;
    c.X = {0, 1, 5, 10};
    c.Y = {0, 1.2, 4.9, 10.1};
    c.Weights.assign(4, 1);
    c.SolutionSd = {0.1, 0.1, 0.1, 0.1};
    // Read-back means 0.2 (below LOD, nominal 0), 1 (between the limits), 5 and 10.
    c.CheckSignals = {{0.1, 0.3}, {0.9, 1.1}, {5, 5}, {10, 10}};
    // The line is y = x, so signals and read-back concentrations coincide.
    c.CheckConcentrations = c.CheckSignals;

    const QStringList low = CheckRowTexts(ms, 1);
    EXPECT_EQ(low.mid(5), (QStringList{"<" + FormatSignificant(0.5, 4, 9), "not calc.", "not calc.", "(X < LOD)"}));
    const QStringList mid = CheckRowTexts(ms, 2);
    EXPECT_EQ(mid[5], FormatSignificant(1.0, 4, 9));
    EXPECT_EQ(mid.mid(7), (QStringList{"not calc.", "LOD < X < LOQ"}));
    const QStringList high = CheckRowTexts(ms, 3);
    ASSERT_EQ(high.size(), 9);
    EXPECT_EQ(high[0], "3");
    EXPECT_EQ(high[3], "± " + FormatSignificant(0.1, 3, 8));
    // Recovery in percent: the mean 5 read back for a nominal 5.
    EXPECT_EQ(high[6], FormatSignificant(100.0, 3, 8));
    // The 2 is the number of readings behind the mean of this check sample.
    const double ci = *ConfidenceIntervalX(line, 5, 2);
    EXPECT_EQ(high[7], "±" + FormatSignificant(ci, 3, 8));
    EXPECT_EQ(high[8], FormatSignificant(5 - ci, 4, 9) + " ... " + FormatSignificant(5 + ci, 4, 9));
    // A falling line shows the read-back values whatever the limits.
    line.b = -1;
    // Row 2 gave "LOD < X < LOQ" a moment ago; the stored read-back values are unchanged and just
    // the sign of the slope differs.
    EXPECT_EQ(CheckRowTexts(ms, 2)[8].contains(" ... "), true);
    line.b = 1;

    // Detailed rows: the relative residual divides by the fitted value.
    EXPECT_EQ(DetailedRowTexts(ms, 1)[5], "not calc."); // Y^ = 0
    c.Y[1] = 0;
    EXPECT_EQ(DetailedRowTexts(ms, 2)[5], FormatSignificant(-100.0, 3, 8)); // y = 0, Y^ = 1
    EXPECT_EQ(DetailedRowTexts(ms, 2).size(), 6);
    EXPECT_EQ(DetailedSummaryRows(ms)[1][4], FormatSignificant(0.1, 3, 8));
    a.Weighted = true;
    // Weighting adds a seventh column, so the header rows must widen along with the data rows.
    EXPECT_EQ(DetailedRowTexts(ms, 2).size(), 7);
    for (const QStringList& row : DetailedHeaderRows(ms)) EXPECT_EQ(row.size(), 7);
    EXPECT_EQ(DetailedHeaderRows(ms)[0][6], "Rel. Weight i");
    for (const QStringList& row : CheckHeaderRows(ms)) EXPECT_EQ(row.size(), 9);
}
