/*
 * Turns the program's state into table descriptions: cell texts first, then alignment and ruled
 * lines. Each function only reads the state and returns a new description, so the analysis and the
 * walk must be up to date before it is called. Inputs are written as plain numbers, while levels
 * and results of the walk are rounded to significant digits.
 */
#include "trivar/TrivarTables.h"
#include "DrawOneHeaderTable.h"
#include "NumberText.h"
#include "trivar/Trivar.h"
#include <cmath>

namespace qv::trivar {

namespace {
const char* const kFactorNames[] = {"A", "B", "C"};
} // namespace

TableDescription LevelsTable(const TrivarState& st) {
    // Seven rows: the header, one for each factor in rows 1 to 3, an empty row 4 as a gap, and the
    // two deviations in rows 5 and 6. The deviations use the column of the low level and leave the
    // last one empty.
    TableDescription t(7, 5, 1, 1);
    const QString head[] = {"Param.", "Header", "Dim.", "Low level", "High level"};
    for (int c = 0; c < 5; ++c) t.SetText(0, c, head[c]);
    for (int k = 0; k < FactorCount; ++k) {
        t.SetText(k + 1, 0, kFactorNames[k]);
        t.SetText(k + 1, 1, st.Headers[k]);
        t.SetText(k + 1, 2, st.Dimensions[k]);
        t.SetText(k + 1, 3, PlainNumberText(st.Input.Low[k]));
        t.SetText(k + 1, 4, PlainNumberText(st.Input.High[k]));
    }
    t.SetText(5, 0, "Exp. std. dev.");
    t.SetText(6, 0, "Res. std. dev.");
    for (int r : {5, 6}) {
        t.SetText(r, 1, st.Headers[3]);
        t.SetText(r, 2, st.Dimensions[3]);
    }
    t.SetText(5, 3, PlainNumberText(st.S));
    t.SetText(6, 3, FormatSignificant(st.Model.ResidualStdDev, 3, 8));
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsOneHeaderTable(t);
    return t;
}

TableDescription FinalTable(const TrivarState& st) {
    TableDescription t(6, 4, 1, 1);
    const QString head[] = {"Param.", "Header", "Dimension", "Level"};
    for (int c = 0; c < 4; ++c) t.SetText(0, c, head[c]);
    // This is the walk's own final step, so after the walk has been cleared it holds only default
    // values.
    const AscentStep& f = st.Ascent.Final;
    const double level[] = {f.A, f.B, f.C};
    for (int k = 0; k < FactorCount; ++k) {
        t.SetText(k + 1, 0, kFactorNames[k]);
        t.SetText(k + 1, 1, st.Headers[k]);
        t.SetText(k + 1, 2, st.Dimensions[k]);
        t.SetText(k + 1, 3, FormatSignificant(level[k], 3, 8));
    }
    // Row 4 stays empty to set the extrapolated result apart from the levels.
    t.SetText(5, 0, "Extrapol. obs.");
    t.SetText(5, 1, st.Headers[3]);
    t.SetText(5, 2, st.Dimensions[3]);
    t.SetText(5, 3, FormatSignificant(f.R, 4, 9));
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsOneHeaderTable(t);
    return t;
}

TableDescription OptimizationTable(const TrivarState& st) {
    const int steps = static_cast<int>(st.Ascent.Steps.size());
    // Three header rows come before the steps, so a walk without steps still gives a valid table
    // of three rows.
    TableDescription t(steps + 3, 5, 3, 1);
    const QString head[] = {"Step", "Parameter A", "Parameter B", "Parameter C", "Target Variable"};
    for (int c = 0; c < 5; ++c) {
        t.SetText(0, c, head[c]);
        // Column 0 holds the step number and has no header or dimension of its own. Columns 1 to 4
        // therefore take entries 0 to 3, the last being the results.
        if (c > 0) {
            t.SetText(1, c, st.Headers[c - 1]);
            t.SetText(2, c, st.Dimensions[c - 1]);
        }
    }
    for (int j = 1; j <= steps; ++j) {
        const AscentStep& s = st.Ascent.Steps[static_cast<size_t>(j - 1)];
        // Step j goes to row j + 2: the first to row 3, and the tenth to row 12, the last of 13.
        t.SetText(j + 2, 0, QString::number(j));
        const double v[] = {s.A, s.B, s.C, s.R};
        for (int c = 1; c <= 4; ++c) t.SetText(j + 2, c, FormatSignificant(v[c - 1], 4, 9));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.ThinRowRulesFrom = 0;
    for (int c = 1; c <= 3; ++c) t.ThinColumnRules.push_back({c, 0, t.Rows - 1});
    t.ThickRowRules = {2};
    t.ThickColumnRules = {0};
    return t;
}

TableDescription EffectsTable(const TrivarState& st) {
    // Two header rows and six value rows; one label column and eight columns for the runs.
    TableDescription t(8, 9, 2, 1);
    t.SetText(0, 1, "Parameters at high level");
    t.SetText(0, 5, "Interaction");
    // The upper headings span columns 1 to 4 and 5 to 8, which fixes where the column rules below
    // may start.
    t.Merged = {{0, 1, 4}, {0, 5, 8}};
    const QString rows[] = {"Measurement", "Observed effect", "Specific effect", "Model", "Estimate", "Deviation"};
    for (int r = 0; r < 6; ++r) t.SetText(r + 2, 0, rows[r]);
    const ReducedModel& m = st.Model;
    for (int k = 1; k <= RunCount; ++k) {
        // Columns count from 1 and the arrays from 0, so column 8 reads index 7. ModelValue is
        // given the run number k itself, not the index.
        const size_t i = static_cast<size_t>(k - 1);
        t.SetText(1, k, EffectLabels()[i]);
        // The order must match the row labels above, because both are placed by the same row
        // index.
        const double v[] = {st.Input.Results[i],         m.Effect[i],  m.Specific[i], m.Coefficient[i],
                            ModelValue(m, st.Design, k), m.Residual[i]};
        for (int r = 0; r < 6; ++r) t.SetText(r + 2, k, PlainNumberText(v[r]));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.ThinRowRulesFrom = 1;
    t.ThinColumnRules.push_back({4, 0, t.Rows - 1});
    // These rules start at row 1 so that they do not cut through the merged headings in row 0.
    // Only the rule at column 4, where the two headings meet, runs the full height.
    for (int c : {1, 2, 3, 5, 6, 7}) t.ThinColumnRules.push_back({c, 1, t.Rows - 1});
    t.ThickRowRules = {1};
    t.ThickColumnRules = {0};
    return t;
}

} // namespace qv::trivar
