#pragma once
// Two groups of objects (adjacent columns) in M-dimensional space (the rows): the group means,
// their distance, every object's distances to both means and its place in the plane of the
// triangle it forms with them, and the scales of the three graphs. Plain functions, no window.
#include "SharedState.h"
#include <QString>
#include <optional>
#include <vector>

namespace qv::spanmeter {

// Columns of group A and group B (1-based, first <= last).
struct GroupSelection {
    int FirstA = 0, LastA = 0, FirstB = 0, LastB = 0;
    int CountA() const { return LastA - FirstA + 1; }
    int CountB() const { return LastB - FirstB + 1; }
};

struct GroupResults {
    // Per dimension i (row i at index i - 1).
    std::vector<double> GroupMeanA, GroupMeanB, MeanGap; // MeanGap = |mean A - mean B|
    // The deviations are taken about a centre per dimension (the mean of both groups' values),
    // from which each group mean lies OffsetA or OffsetB away to full precision: the difference
    // of two rounded means near 1E6 keeps only 7 digits of a gap of 1E-3.
    std::vector<double> Centre, OffsetA, OffsetB;
    double GroupDistance = 0; // D
    // Per object: group A's columns first, then group B's (object j at index j - 1).
    std::vector<double> DistanceToA, DistanceToB, PlaneX, PlaneY; // dA, dB, p, h
    GraphScale RawScale, DistanceScale, ContributionScale;
};

// mean A - mean B in dimension i (1-based) to full precision.
double SignedGap(const GroupResults& r, int i);
// v - the mean of its group in dimension i (1-based) to the precision of the deviation.
double DeviationFromMean(const GroupResults& r, int i, double v, bool groupA);

// A plane whose largest h is below this share of the largest distance shows only rounding: h
// comes from the difference of two squares, which leaves about 1E-8 of the distances behind
// even for objects exactly on the line through the two means.
inline constexpr double FlatPlaneShare = 1E-7;

struct DistanceOutcome {
    bool Accepted = false;
    QString Message; // the refusal (shown by the column choice)
    GroupResults Results;
};
// The raw-data scale, the group means and distances and the two other scales. Refused, with a
// message and no results: a group without a value in some dimension, all values equal, identical
// group means (D = 0) and every object on the line through the means (all h 0), each judged
// against the magnitude of the values (a spread of rounding counts as none), and results too large
// for a number. Groups outside the table or without columns, which the choice never gives, are
// not accepted (no message).
DistanceOutcome ComputeGroupDistances(const DataTable& table, const GroupSelection& groups);

// The axis rule: a twentieth of the span as margin on each side and the suite's tick.
void ApplyAxisRuleX(GraphScale& scale, double lo, double hi);
void ApplyAxisRuleY(GraphScale& scale, double lo, double hi);

// The data window's checks: at least 4 columns and 3 rows. On refusal shows the reason, a line
// feed and "Choose other file", sets InputStatus = "Error" and returns the reason; "" otherwise.
QString CheckGroupTableShape(SharedState& state, const DataTable& table);

// The first prompt of the group choice.
QString FirstGroupPrompt();

struct GroupClickOutcome {
    enum class Kind { Refused, Declined, Confirmed, Complete };
    Kind Result = Kind::Declined;
    QString ProceedText;  // the prompt after a confirmed step 1 .. 3
    GroupResults Results; // Complete: everything computed from the confirmed groups
};
// One click on column c at state.DataWindowStep 1 .. 4 (first and last column of A, of B).
// Refusals come before the question and keep the step; a refused or declined click stores
// nothing. Step 4 computes before it asks, so that a choice that cannot be computed is refused
// at the click that makes it.
GroupClickOutcome ChooseGroupColumn(SharedState& state, GroupSelection& groups, const DataTable& table, int c);

} // namespace qv::spanmeter
