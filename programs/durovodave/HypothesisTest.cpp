/*
 * Holds the calculation behind the tests on two means and the steps that bring parameters into it.
 * Values come either from two columns of the data table, chosen one after the other and checked by
 * ReadRefTestVectors, or from the dialog's texts. LoadParameterTexts prepares those texts, and
 * ValidateHypothesisInput reads them back, restores a file's full digits where nothing was
 * changed, and then sets the scales and the result together. Table.FilePath equal to TypedInPath
 * marks typed-in values throughout, and DataWindowStep tells which column is awaited: 1 for the
 * reference, 2 for the test.
 */
#include "durovodave/HypothesisTest.h"
#include "AccurateSums.h"
#include "DialogDefaults.h"
#include "GraphArithmetic.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace qv::durovodave {

namespace {

// Sets the step in the shared state and returns the same step, so the next click is taken for the
// column that has to be chosen again.
VectorChoiceOutcome Refuse(SharedState& state, const QString& message, int step, const QString& proceed) {
    state.MsgBox(message, Exclamation);
    state.DataWindowStep = step;
    return {false, step, proceed};
}

// The non-empty cells of a column in row order; none for a column outside the table.
std::vector<double> ColumnValues(const DataTable& table, int column) {
    std::vector<double> values;
    if (column < 1 || column > table.ColumnCount) return values;
    // A negative row count cast to size_t would ask for a huge reserve.
    values.reserve(static_cast<size_t>(std::max(table.RowCount, 0)));
    for (int row = 1; row <= table.RowCount; ++row) {
        const Cell& c = table.At(column, row);
        // Missing cells are skipped for each column by itself; the two samples are not paired and
        // may differ in length.
        if (!c.IsMissing()) values.push_back(NumericValue(c));
    }
    return values;
}

double TextValue(const QString& canonical) { return NumericValue(Cell::FromText(canonical)); }

} // namespace

// Needs alpha strictly between 0 and 1 and a positive test deviation, as ValidateHypothesisInput
// checks. With reference 10, test mean 12, both deviations 1 and alpha 0.05, test 1 gives the
// limit 10 + 1.645 = 11.645 and beta = Phi(-0.355), about 0.361. Without a valid test the result
// comes back with its defaults.
HypothesisResult ComputeTypeTwoRisk(const HypothesisInput& in) {
    HypothesisResult r;
    const auto testPhi = [&](double x) { return NormalCdf((x - in.TestMean) / in.TestStdDev); };
    switch (in.Test) {
    case TestGreater:
        r.TailProbability = 1 - in.Alpha;
        r.CriticalLimit = in.RefMean + in.RefStdDev * NormalQuantile(1 - in.Alpha);
        r.Beta = testPhi(r.CriticalLimit);
        break;
    case TestLess:
        r.TailProbability = in.Alpha;
        r.CriticalLimit = in.RefMean + in.RefStdDev * NormalQuantile(in.Alpha);
        r.Beta = 1 - testPhi(r.CriticalLimit);
        break;
    // Beta takes just the share below the lower limit here. With the numbers above the limits are
    // 8.04 and 11.96, the shares below them 0.00004 and 0.484.
    case TestDiffers:
        r.LowerTailProbability = in.Alpha / 2;
        r.UpperTailProbability = 1 - in.Alpha / 2;
        r.CriticalLimit = in.RefMean + in.RefStdDev * NormalQuantile(in.Alpha / 2);
        r.UpperCriticalLimit = in.RefMean + in.RefStdDev * NormalQuantile(1 - in.Alpha / 2);
        r.Beta = testPhi(r.CriticalLimit);
        r.TestCumulativeUpper = testPhi(r.UpperCriticalLimit);
        break;
    default: return r;
    }
    const double beta = ShownBeta(in.Test, r);
    r.BetaText = BetaText(beta);
    r.BetaPercentText = BetaPercentText(beta);
    return r;
}

// Code that needs the type two risk has to ask here: in the two-sided test it is the share between
// the limits, not the Beta field.
double ShownBeta(int test, const HypothesisResult& r) {
    return test == TestDiffers ? r.TestCumulativeUpper - r.Beta : r.Beta;
}

// The formatted text is compared, not the value, so the change comes exactly where rounding would
// show a full 1: 0.9997 reads >0.999.
QString BetaText(double beta) {
    const QString t = FormatSignificant(beta, 3, 8);
    return t == " 1.000" || t == " 1.00" ? QStringLiteral(">0.999") : t;
}

// Rounded from 100 * beta itself rather than from BetaText, so the percentage has its own three
// digits.
QString BetaPercentText(double beta) {
    const QString t = FormatSignificant(100 * beta, 3, 8);
    return t == " 100.0" || t == " 100" ? QStringLiteral(">99.9") : t;
}

// Both deviations must be positive, as the height divides by the smaller one. For means 10 and 12
// with deviations 1 the abscissa runs from 6.8 to 15.2 and the density axis to 0.5, above the peak
// of 0.399. Working on copies keeps the fields not set here, such as the tick lengths; the
// cumulative graph takes the same abscissa and a fixed ordinate from 0 to 1.
void SetHypothesisScales(const HypothesisInput& in, GraphScale& density, GraphScale& cumulative) {
    GraphScale d = density;
    d.XMin = std::min(in.RefMean - 3.2 * in.RefStdDev, in.TestMean - 3.2 * in.TestStdDev);
    d.XMax = std::max(in.RefMean + 3.2 * in.RefStdDev, in.TestMean + 3.2 * in.TestStdDev);
    d.XStart = d.XMin;
    d.XEnd = d.XMax;
    d.XRange = d.XEnd - d.XStart;
    d.XTick = TickInterval(d.XRange);
    d.YMin = 0;
    d.YMax = 0.5 / std::min(in.RefStdDev, in.TestStdDev);
    d.YStart = 0;
    d.YEnd = d.YMax;
    d.YRange = d.YEnd;
    d.YTick = TickInterval(d.YRange);

    GraphScale c = cumulative;
    c.XMin = d.XMin;
    c.XMax = d.XMax;
    c.XStart = d.XStart;
    c.XEnd = d.XEnd;
    c.XRange = d.XRange;
    c.XTick = d.XTick;
    c.YMin = 0;
    c.YMax = 1;
    c.YStart = 0;
    c.YEnd = 1;
    c.YRange = 1;
    c.YTick = 0.2;
    density = d;
    cumulative = c;
}

QString ReferenceInstruction() { return QStringLiteral("Select column for REFERENCE data set"); }

QString TestInstruction(int refColumn) {
    return "Column " + QString::number(refColumn) + " is REFERENCE data set." + "\n" +
           "Select column for TEST data set";
}

VectorChoiceOutcome StartVectorChoice(SharedState& state) {
    state.DataWindowStep = 1;
    return {false, 1, ReferenceInstruction()};
}

// Any step other than 2 counts as the choice of the reference. A refused confirmation changes
// neither step nor columns and returns an empty instruction.
VectorChoiceOutcome ChooseDataColumn(SharedState& state, DurovodaveState& st, int column) {
    const QString n = QString::number(column);
    if (state.DataWindowStep != 2) {
        if (state.MsgBox("Confirm column " + n + " as REFERENCE data set", YesNo | Question) != AnswerYes)
            return {false, state.DataWindowStep, QString()};
        st.Input.RefColumn = column;
        state.DataWindowStep = 2;
        return {false, 2, TestInstruction(column)};
    }
    if (column == st.Input.RefColumn) {
        state.MsgBox("Column " + n + " is already the REFERENCE data set." + "\n" +
                         "Select another column for TEST data set",
                     Exclamation);
        return {false, 2, QString()};
    }
    if (state.MsgBox("Confirm column " + n + " as TEST data set", YesNo | Question) != AnswerYes)
        return {false, 2, QString()};
    // Stored before the columns are read; if reading refuses one of them, Refuse sets the step for
    // choosing it again.
    st.Input.TestColumn = column;
    return ReadRefTestVectors(state, st);
}

// Typed-in values have no columns to read and pass at once. Otherwise both columns go through all
// checks before the first value is stored, so a refusal leaves the former means and deviations in
// force.
VectorChoiceOutcome ReadRefTestVectors(SharedState& state, DurovodaveState& st) {
    if (state.Table.FilePath == TypedInPath) return {true, state.DataWindowStep, QString()};
    HypothesisInput& in = st.Input;

    std::vector<double> ref = ColumnValues(state.Table, in.RefColumn);
    const int refCount = static_cast<int>(ref.size());
    // The first column is the cause: its choice is made again.
    if (refCount <= 2)
        return Refuse(state, QString("Less than 3 data points in first vector") + "\n" + "Choose other vector", 1,
                      ReferenceInstruction());
    // No spread that can be told from the values' rounding, whatever their units: the densities
    // would be divided by it.
    const Spread refSpread = AccurateSpread(ref);
    if (refSpread.NoSpread())
        return Refuse(state, "REFERENCE data range is 0, end of calculations, select other vector !", 1,
                      ReferenceInstruction());

    std::vector<double> test = ColumnValues(state.Table, in.TestColumn);
    const int testCount = static_cast<int>(test.size());
    // The reference has passed by now, so the choice goes back to step 2 and keeps its column.
    if (testCount <= 2)
        return Refuse(state, QString("Less than 3 data points in second vector") + "\n" + "Choose other vector", 2,
                      TestInstruction(in.RefColumn));
    const Spread testSpread = AccurateSpread(test);
    if (testSpread.NoSpread())
        return Refuse(state, "TEST data range is 0, end of calculations, select other vector !", 2,
                      TestInstruction(in.RefColumn));

    // Counts and spreads were taken before these moves, which empty the local vectors.
    in.RefValues = std::move(ref);
    in.RefCount = refCount;
    in.TestValues = std::move(test);
    in.TestCount = testCount;
    in.RefMean = refSpread.Mean;
    in.RefStdDev = refSpread.StdDev();
    in.TestMean = testSpread.Mean;
    in.TestStdDev = testSpread.StdDev();
    return {true, state.DataWindowStep, QString()};
}

// The path is more than a label: from here on LoadParameterTexts and ReadRefTestVectors treat the
// values as typed in.
void DropFileName(SharedState& state) {
    state.MsgBox(
        "Reze which are calculated from file are manually changed. That is why the file name is no longer used",
        Exclamation);
    state.Table.FilePath = TypedInPath;
}

// Values from a file are rounded by way of their text: 12.34567 with five digits is shown as
// 12.346. If that text cannot be read back, the unrounded value is used.
QString ParameterText(const DurovodaveState& st, double value, int digits) {
    if (!st.FileValues) return PlainNumberText(value);
    const std::optional<double> shown = ShownValue(FileValueText(value, digits));
    return PlainNumberText(shown ? *shown : value);
}

QString FileValueText(double value, int digits) {
    const double a = std::fabs(value);
    // FormatSignificant's "> 1E+99" and "0 ÷  1E-99" are no numbers to read back.
    if (a != 0 && std::isfinite(a) && (a > 1E99 || a < 1E-99)) return FormatApart(value, value, digits).Start;
    // One place for the sign, one for the point and four for a two-digit exponent.
    return FormatSignificant(value, digits, digits + 6);
}

// Typed-in values are given in full, a file's means with five digits and its deviations with
// three, the same counts that ParameterText is called with for the grid and the comment.
ParameterTexts LoadParameterTexts(const SharedState& state, const HypothesisInput& in) {
    ParameterTexts t;
    t.Test = in.Test >= TestGreater && in.Test <= TestDiffers ? in.Test : NoTest;
    t.Probab = PlainNumberText(in.Alpha);
    if (state.Table.FilePath == TypedInPath) {
        t.RefMean = PlainNumberText(in.RefMean);
        t.TestMean = PlainNumberText(in.TestMean);
        t.RefStdDev = PlainNumberText(in.RefStdDev);
        t.TestStdDev = PlainNumberText(in.TestStdDev);
        return t;
    }
    t.RefMean = FileValueText(in.RefMean, 5);
    t.TestMean = FileValueText(in.TestMean, 5);
    t.RefStdDev = FileValueText(in.RefStdDev, 3);
    t.TestStdDev = FileValueText(in.TestStdDev, 3);
    return t;
}

// Works on a copy of st.Input and stores it as the last step, so a refused entry leaves input,
// scales and result as they were.
HypothesisEntryOutcome ValidateHypothesisInput(SharedState& state, DurovodaveState& st, const HypothesisEntry& entry) {
    HypothesisEntryOutcome out;
    if (entry.Test < TestGreater || entry.Test > TestDiffers) {
        state.MsgBox("Illegal operation: Test not selected, try again", Exclamation);
        return out;
    }

    HypothesisInput in = st.Input;
    in.Test = entry.Test;
    // An empty field or one the parser refused (it has warned) is cleared and focused.
    const auto read = [&](const QString& text, const char* field, double& value) {
        const ParseResult r = ParseNumber(text, state);
        if (!r || r->isEmpty()) {
            state.InputStatus = QString();
            out.FieldToClear = QString::fromLatin1(field);
            return false;
        }
        value = TextValue(*r);
        return true;
    };
    // The chain stops at the first field that fails, so there is one field to clear and the later
    // ones are not parsed.
    if (!read(entry.Probab, "txtProbab", in.Alpha) || !read(entry.Mean1, "txtMean1", in.RefMean) ||
        !read(entry.Mean2, "txtMean2", in.TestMean) || !read(entry.Stdv1, "txtStdv1", in.RefStdDev) ||
        !read(entry.Stdv2, "txtStdv2", in.TestStdDev))
        return out;

    // A file's values accepted as the dialog showed them keep their digits; once one is changed
    // by hand, every value is taken as it reads.
    const bool fromFile = state.Table.FilePath != TypedInPath;
    const HypothesisInput& old = st.Input;
    // value refers into the copy, so assigning through a const entry still changes in; file holds
    // the digits in force before this entry.
    const struct {
        const QString &text, &shown;
        double& value;
        double file;
    } fields[] = {{entry.Mean1, st.Shown.RefMean, in.RefMean, old.RefMean},
                  {entry.Mean2, st.Shown.TestMean, in.TestMean, old.TestMean},
                  {entry.Stdv1, st.Shown.RefStdDev, in.RefStdDev, old.RefStdDev},
                  {entry.Stdv2, st.Shown.TestStdDev, in.TestStdDev, old.TestStdDev}};
    const auto asShown = [&](const auto& f) { return fromFile && !f.shown.isEmpty() && f.text == f.shown; };
    bool changedByHand = false;
    // A retyped text that still gives the stored value exactly does not count as a change.
    for (const auto& f : fields) changedByHand = changedByHand || (!asShown(f) && f.value != f.file);
    // A mean of 12.34567 shown as 12.346 was read back as 12.346 and gets its full digits here.
    // Had another field been changed, 12.346 would stay.
    if (fromFile && !changedByHand)
        for (const auto& f : fields)
            if (asShown(f)) f.value = f.file;

    // Written as a negation so that NaN is refused as well.
    if (!(in.Alpha > 0 && in.Alpha < 1)) {
        state.MsgBox("Illegal operation: Probability out of range (>=1 or <=0)", Exclamation);
        return out;
    }
    // Has to follow the restoring above: 12.34567 and 12.34568 both read 12.346 but are different
    // means.
    if (in.RefMean == in.TestMean) {
        state.MsgBox("Unnecessary test: Both means are equal", Exclamation);
        return out;
    }
    if (!(in.RefStdDev > 0) || !(in.TestStdDev > 0)) {
        state.MsgBox("Illegal operation: standard deviation negative or zero)", Exclamation);
        return out;
    }

    // Done after the last check, so a refused entry keeps the file name. fromFile was taken
    // earlier because DropFileName overwrites the path it is read from.
    if (fromFile && changedByHand) DropFileName(state);
    st.FileValues = fromFile && !changedByHand;

    SetHypothesisScales(in, st.DensityScale, st.CumulativeScale);
    st.Result = ComputeTypeTwoRisk(in);
    st.Input = std::move(in);
    out.Accepted = true;
    return out;
}

} // namespace qv::durovodave
