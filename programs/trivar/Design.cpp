/*
 * Collects a design of three factors at two levels with eight experiments, either from a file's
 * table or from typed fields. For a file, the shape is checked first, then four column clicks
 * assign the three factors and the results, and only then is the table read. The click sequence
 * lives in the shared state's step counter, which moves on only after a confirmed choice. Results
 * leave the table reader in the order of the run codes, whatever order the file had. Refusals show
 * a message and return an outcome that is not accepted.
 */
#include "trivar/Design.h"
#include "NumberText.h"

namespace qv::trivar {

namespace {

const char* const Ordinals[] = {"1st", "2nd", "3rd"};

void Refuse(SharedState& state, const QString& message, const QString& follow) {
    state.MsgBox(message + "\n" + follow, Exclamation);
}

// A combination by its run label and codes: "ab (1, 1, 0)".
QString CombinationText(int run) {
    // The run is an index from 0 into the table of codes, not the experiment number counted from 1
    // that the messages show.
    const auto& c = RunCodes()[run];
    return QString("%1 (%2, %3, %4)").arg(RunLabels()[run]).arg(c[0]).arg(c[1]).arg(c[2]);
}

// The number a field holds: nullopt for an empty or unreadable entry (ParseNumber warned about
// the unreadable one; its status is cleared, the caller focuses the field).
std::optional<double> ReadField(SharedState& state, const QString& text) {
    const ParseResult parsed = ParseNumber(text, state);
    if (state.InputStatus == "InputError") state.InputStatus = QString();
    if (!parsed || parsed->isEmpty()) return std::nullopt;
    return LeadingNumberValue(*parsed);
}

} // namespace

QString CheckDesignShape(SharedState& state, const DataTable& table) {
    QString reason;
    // Columns are tested before rows, so a table wrong in both is reported for its columns only.
    // Three factors and the results need four columns.
    if (table.ColumnCount <= 3)
        reason = "Less than 3 columns for parameters and one column for experimental results.";
    else if (table.RowCount < DesignFileRows)
        reason = "To few rows for 2 levels and 8 experiments.";
    else if (table.RowCount > DesignFileRows)
        reason = "To many rows for 2 levels and 8 experiments.";
    // An empty reason means the table fits; the status is then left as it was.
    if (reason.isEmpty()) return reason;
    Refuse(state, reason, "Choose other file");
    state.InputStatus = "Error";
    return reason;
}

QString FirstColumnPrompt() { return "Select column for 1st parameter"; }

ColumnClickOutcome ChooseDesignColumn(SharedState& state, DesignColumns& columns, int c) {
    using Kind = ColumnClickOutcome::Kind;
    const int step = state.DataWindowStep;
    // Clicks outside the four steps, or left of column 1, are ignored without a message. The upper
    // bound of the column is tested later, when the table is read.
    if (step < 1 || step > 4 || c < 1) return {Kind::Declined, {}};

    QString refusal;
    if (step == 2 && c == columns.A) refusal = "2nd parameter cannot be the same as the 1st one";
    if (step == 3 && (c == columns.A || c == columns.B))
        refusal = "3rd parameter cannot be the same as the 1st or 2nd one";
    if (step == 4 && (c == columns.A || c == columns.B || c == columns.C))
        refusal = "Observations cannot be the same as the parameters";
    // A refusal changes neither the columns nor the step, so the user simply clicks again for the
    // same role.
    if (!refusal.isEmpty()) {
        state.MsgBox(refusal, Exclamation);
        return {Kind::Refused, {}};
    }

    const QString what = step <= 3 ? QString(Ordinals[step - 1]) + " parameter" : QString("observations");
    if (state.MsgBox(QString("Confirm column %1 as %2").arg(c).arg(what), YesNo | Question) != AnswerYes)
        return {Kind::Declined, {}};

    static const char* const next[] = {"Select column for 2nd parameter", "Select column for 3rd parameter",
                                       "Select column for observations"};
    switch (step) {
    case 1: columns.A = c; break;
    case 2: columns.B = c; break;
    case 3: columns.C = c; break;
    // The results column ends the sequence: the step counter stays at 4 and no further prompt is
    // returned.
    default: columns.Results = c; return {Kind::Complete, {}};
    }
    state.DataWindowStep = step + 1;
    // In step 1 a click on column 2 gives "Column 2 is 1st parameter." followed by the prompt for
    // the 2nd one.
    return {Kind::Confirmed, QString("Column %1 is %2.").arg(c).arg(what) + "\n" + next[step - 1]};
}

DesignReadOutcome ReadFileDesign(SharedState& state, const DataTable& table, const DesignColumns& columns) {
    DesignReadOutcome out;
    const auto refuse = [&](const QString& message) {
        out.Message = message;
        out.Input = DesignInput{}; // nothing read so far counts
        Refuse(state, message, "Change data");
        return out;
    };
    const int factorColumn[] = {columns.A, columns.B, columns.C};
    // A column outside the table, or a wrong row count below, returns without a message; the tests
    // must come before the first cell is read.
    for (int col : {columns.A, columns.B, columns.C, columns.Results})
        if (col < 1 || col > table.ColumnCount) return out;
    if (table.RowCount != DesignFileRows) return out;
    for (int k = 0; k < FactorCount; ++k) {
        const int col = factorColumn[k];
        // Rows 1 and 2 hold the low and the high level of each factor; the experiments follow from
        // row 3.
        if (table.At(col, 1).IsMissing() || table.At(col, 2).IsMissing())
            return refuse(QString("At least one field of levels for %1 parameter is empty").arg(Ordinals[k]));
        out.Input.Low[k] = NumericValue(table.At(col, 1));
        out.Input.High[k] = NumericValue(table.At(col, 2));
    }
    // The order of the levels is tested in a loop of its own, so an empty level of any factor is
    // reported before a wrong order in an earlier one.
    for (int k = 0; k < FactorCount; ++k)
        if (!(out.Input.Low[k] < out.Input.High[k]))
            return refuse(QString("High level of parameter %1 is not higher than low level !").arg(k + 1));

    // Each combination must come exactly once: a missing one would count as 0, a repeated one as
    // the later row's result.
    std::array<int, RunCount> runOfExperiment{};
    for (int j = 1; j <= RunCount; ++j) {
        const int row = j + 2;
        if (table.At(columns.Results, row).IsMissing())
            return refuse(QString("Datafield for experiment %1 is empty").arg(j));
        std::array<int, FactorCount> code{};
        for (int k = 0; k < FactorCount; ++k) {
            const Cell& cell = table.At(factorColumn[k], row);
            // A missing code becomes -1, which fails the test for 0 or 1 and so gets the same
            // message as any other wrong code.
            const double v = cell.IsMissing() ? -1 : NumericValue(cell);
            if (v != 0 && v != 1)
                return refuse(QString("Code of %1 parameter in experiment %2 is not 0 or 1").arg(Ordinals[k]).arg(j));
            code[k] = static_cast<int>(v);
        }
        // The search has no bound of its own. It relies on the codes being 0 or 1 by now and on
        // the run table containing each such combination.
        int run = 0;
        while (RunCodes()[run] != code) ++run;
        runOfExperiment[j - 1] = run;
    }
    std::array<int, RunCount> experimentOfRun{}; // 1 .. 8; 0 = not given
    for (int j = 1; j <= RunCount; ++j) {
        // The entry is a reference, so the first experiment with a combination claims it and later
        // ones leave it alone.
        int& first = experimentOfRun[runOfExperiment[j - 1]];
        if (first == 0) first = j;
    }
    for (int j = 1; j <= RunCount; ++j) {
        const int run = runOfExperiment[j - 1];
        if (experimentOfRun[run] == j) continue;
        // A repeated combination among eight experiments for eight runs leaves at least one run
        // unclaimed, so this search ends. If experiments 2 and 5 share a combination, the loop
        // stops at 5 and names 2 as the first.
        int missing = 0;
        while (experimentOfRun[missing] != 0) ++missing;
        return refuse(QString("Experiments %1 and %2 have the same combination of levels %3; combination %4 is missing")
                          .arg(experimentOfRun[run])
                          .arg(j)
                          .arg(CombinationText(run))
                          .arg(CombinationText(missing)));
    }
    // Results are stored by run, not by file row: if experiment 1 has the codes of run 3, its
    // result goes to index 3.
    for (int j = 1; j <= RunCount; ++j)
        out.Input.Results[runOfExperiment[j - 1]] = NumericValue(table.At(columns.Results, j + 2));
    out.Accepted = true;
    return out;
}

LevelsOutcome ReadTypedLevels(SharedState& state, const std::array<LevelFields, FactorCount>& fields) {
    LevelsOutcome out;
    for (int k = 0; k < FactorCount; ++k) {
        // The factor is noted before its fields are read, so on a refusal the caller knows which
        // one to return to. After success it is set to -1.
        out.Factor = k;
        out.Headers[k] = fields[k].Header;
        out.Dimensions[k] = "[" + fields[k].Dimension + "]";
        // The high level is read before the low one, so with both fields empty the focus goes to
        // the high field.
        const std::optional<double> high = ReadField(state, fields[k].High);
        if (!high) {
            out.Field = LevelsOutcome::Focus::High;
            return out;
        }
        const std::optional<double> low = ReadField(state, fields[k].Low);
        if (!low) {
            out.Field = LevelsOutcome::Focus::Low;
            return out;
        }
        // Equal levels get their own message before the general order test, which would refuse
        // them too.
        if (*high == *low) {
            out.Message = QString("Illegal operation: High and low value of parameter %1 are equal").arg(k + 1);
            state.MsgBox(out.Message, Exclamation);
            return out;
        }
        if (!(*low < *high)) {
            out.Message = QString("High level of parameter %1 is not higher than low level !").arg(k + 1);
            Refuse(state, out.Message, "Change data");
            return out;
        }
        out.High[k] = *high;
        out.Low[k] = *low;
    }
    out.Factor = -1;
    out.Accepted = true;
    return out;
}

std::optional<double> ReadResultEntry(SharedState& state, const QString& text, bool roundingOn, int digits) {
    const ParseResult parsed = ParseNumber(text, state);
    if (state.InputStatus == "InputError") state.InputStatus = QString();
    if (!parsed || parsed->isEmpty()) return std::nullopt;
    // Rounding goes through text: the entry is formatted to the given significant digits and read
    // back, so the value returned is the rounded one.
    if (roundingOn) return LeadingNumberValue(FormatSignificant(*parsed, digits, digits + 5));
    return LeadingNumberValue(*parsed);
}

std::optional<RunValues> CheckTypedResults(SharedState& state,
                                           const std::array<std::optional<double>, RunCount>& typed) {
    RunValues y{};
    for (int j = 0; j < RunCount; ++j) {
        // The optional separates a result not yet typed from a typed 0, which is a valid
        // measurement. Checking stops at the first gap.
        if (!typed[j]) {
            Refuse(state, QString("Datafield for experiment %1 is empty").arg(j + 1), "Change data");
            return std::nullopt;
        }
        y[j] = *typed[j];
    }
    return y;
}

bool AskStandardDeviation(SharedState& state, double& s, const QString& resultsHeader) {
    const QString prompt = "What is the typical standard deviation of the results of " + resultsHeader;
    for (;;) {
        const QString answer = state.Ask().InputBox(prompt, "Input Standard Deviation");
        // An empty answer ends the question with false and leaves the caller's value untouched.
        if (answer.isEmpty()) return false;
        // The status is cleared before parsing, so that an error found afterwards can only come
        // from this answer and an old one cannot cause an endless repeat.
        state.InputStatus = QString();
        const ParseResult parsed = ParseNumber(answer, state);
        if (state.InputStatus == "InputError") {
            state.InputStatus = QString();
            // An unreadable number brings the same question again; the loop ends only with a
            // number or an empty answer.
            continue;
        }
        if (!parsed || parsed->isEmpty()) return false; // blanks only count as empty
        s = LeadingNumberValue(*parsed);
        return true;
    }
}

} // namespace qv::trivar
