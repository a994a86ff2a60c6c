/*
 * Fills grids of ready-made strings: values tables computed from the statistics routines at the
 * moment of the call, and accuracy tables typed in as literals. ValuesTable and AccuracyTable are
 * the entry points and pick their content by function code. The values builders allocate the whole
 * grid with Blank first and then write cells by index, so the row and column counts given there
 * limit what fits. Their rows take f from the shared DegreesOfFreedomList, so a longer list needs
 * larger grids here. Nothing is kept between calls, and TValues is the one builder that reads the
 * program state.
 */
#include "tabulon/Tables.h"
#include "Distributions.h"
#include "NumberText.h"
#include "Statistics.h"
#include <cmath>

namespace qv::tabulon {

namespace {

// Gives each row its full length at once, because the builders assign row[c] directly and indexing
// a QStringList past its size does not extend it. Cells that are not assigned later stay empty.
std::vector<QStringList> Blank(int rows, int columns) {
    return std::vector<QStringList>(static_cast<size_t>(rows), QStringList(columns, QString()));
}

// Both ends count: first 1 and last 6 fill six cells. The callers list the same range in Merged,
// so the two have to be changed together; last must stay below the row's length.
void Span(QStringList& row, int first, int last, const QString& text) {
    for (int c = first; c <= last; ++c) row[c] = text;
}

// Lays out two blocks mirrored about the middle: columns 6 down to 1 take the upper quantiles,
// columns 7 up to 12 the lower ones. Column 0 holds f, and rows 0 and 1 are the headings.
TextTable ChiValues() {
    TextTable t;
    t.Title = "Approximate Chi²(f) for various probabilities p";
    t.FixedRows = 2;
    t.Rows = Blank(20, 13);
    t.Rows[0][0] = "f  ";
    Span(t.Rows[0], 1, 6, "lower confidence limits (two-sided, p=2·alpha)");
    Span(t.Rows[0], 7, 12, "upper confidence limits (two-sided, p=2·alpha)");
    t.Merged = {{0, 1, 6}, {0, 7, 12}};
    // Level i heads column 7 - i on the left and 6 + i on the right, so the first level lands in
    // columns 6 and 7 and the sixth in 1 and 12. The right block is headed by the complement: a
    // level of 0.05 reads 0.95 there. The value loop below must use the same two index formulas,
    // or numbers end up under the wrong heading.
    for (int i = 1; i <= SixLevelCount; ++i) {
        const double p = SixProbabilityLevels[i - 1];
        t.Rows[1][7 - i] = PlainNumberText(p);
        t.Rows[1][6 + i] = PlainNumberText(1 - p);
    }
    // Bounded by its own row count, unlike the T and P tables, which run through the whole list.
    // With two heading rows, the 20 allocated rows leave room for 18 degrees of freedom.
    for (int r = 0; r < ChiSquareTableRows; ++r) {
        const int f = DegreesOfFreedomList[r];
        QStringList& row = t.Rows[r + 2];
        row[0] = QString::number(f);
        const ChiSquareValues q = ChiSquareQuantiles(f);
        for (int i = 1; i <= SixLevelCount; ++i) {
            // Under level p: the quantile exceeded with p/2 (left block), with 1 - p/2 (right block).
            row[7 - i] = FormatSignificant(q.ChiSquareUpper[i - 1], 4, 8);
            row[6 + i] = FormatSignificant(q.ChiSquareLower[i - 1], 4, 8);
        }
    }
    return t;
}

// The same grid serves both ordinates: for "Mean" the title changes and each t is divided by
// sqr(N); any other ordinate gives plain t.
TextTable TValues(const TabulonState& st) {
    TextTable t;
    const bool mean = st.TOrdinate == "Mean";
    t.Title = mean ? "Approximate Student's t(f) / sqr(N) for various probabilities p"
                   : "Approximate Student's t(f) for various probabilities p";
    t.FixedRows = 2;
    t.Rows = Blank(21, 10);
    t.Rows[0][0] = "f  ";
    Span(t.Rows[0], 1, 9, "probability of error");
    t.Merged = {{0, 1, 9}};
    // The probability levels come along with any StudentTTable result, so the call with f = 1
    // serves just to read them for the heading row.
    const StudentTValues levels = StudentTTable(1);
    for (int i = 1; i <= ProbabilityCount; ++i) t.Rows[1][i] = PlainNumberText(levels.ProbabilityLevels[i - 1]);
    for (size_t r = 0; r < DegreesOfFreedomList.size(); ++r) {
        const int f = DegreesOfFreedomList[r];
        QStringList& row = t.Rows[r + 2];
        row[0] = QString::number(f);
        const StudentTValues v = StudentTTable(f);
        for (int i = 1; i <= ProbabilityCount; ++i) {
            // N is f + 1, the sample size belonging to f degrees of freedom of a mean: with f = 24
            // the t value is divided by sqrt(25) = 5.
            const double value = mean ? v.StudentT[i - 1] / std::sqrt(f + 1.0) : v.StudentT[i - 1];
            row[i] = FormatSignificant(value, 4, 9);
        }
    }
    return t;
}

// The reverse of TValues: t is given by the column and p is computed. Column i stands for t = i *
// 0.5, so the ten columns run from 0.5 to 5, and the heading and the cells must use the same step.
TextTable PValues() {
    TextTable t;
    t.Title = "Approximate probability p(f) for various Student's t";
    t.FixedRows = 2;
    t.Rows = Blank(21, 11);
    t.Rows[0][0] = "f  ";
    Span(t.Rows[0], 1, 10, "Student's t");
    t.Merged = {{0, 1, 10}};
    for (int i = 1; i <= 10; ++i) t.Rows[1][i] = PlainNumberText(i * 0.5);
    for (size_t r = 0; r < DegreesOfFreedomList.size(); ++r) {
        const int f = DegreesOfFreedomList[r];
        QStringList& row = t.Rows[r + 2];
        row[0] = QString::number(f);
        // Fixed notation with four decimals, so a very small p shows as 0.0000 rather than with an
        // exponent.
        for (int i = 1; i <= 10; ++i) row[i] = " " + QString::number(TwoSidedP(i * 0.5, f), 'f', 4) + " ";
    }
    return t;
}

// Stacks two tables in one grid, f1 down and f2 across. Row 0 holds f2, row 1 heads p = 0.05 with
// its values from row 2, row 21 separates, and row 22 heads p = 0.025 with its values from row 23.
// The 42 rows and 20 columns therefore take at most 19 degrees of freedom. The block headings lie
// below the single fixed row, as part of the body.
TextTable FValues() {
    TextTable t;
    t.Title = "Approximate F-Values for p=0.05 and p=0.025";
    t.FixedRows = 1;
    t.Rows = Blank(42, 20);
    t.Rows[0][0] = "f1\\f2";
    const int n = static_cast<int>(DegreesOfFreedomList.size());
    for (int c = 1; c <= n; ++c) t.Rows[0][c] = QString::number(DegreesOfFreedomList[c - 1]);
    Span(t.Rows[1], 1, n, "probability of error = 0.05");
    Span(t.Rows[21], 1, n, " ");
    Span(t.Rows[22], 1, n, "probability of error = 0.025");
    t.Merged = {{1, 1, n}, {21, 1, n}, {22, 1, n}};
    for (int r = 0; r < n; ++r) {
        const int f1 = DegreesOfFreedomList[r];
        // Both blocks are filled in one pass: list entry 0 goes to rows 2 and 23, entry 18 to rows
        // 20 and 41. These are references into t.Rows, so the vector must not grow while they are
        // in use.
        QStringList& upper = t.Rows[r + 2];
        QStringList& lower = t.Rows[r + 23];
        upper[0] = lower[0] = QString::number(f1);
        for (int c = 1; c <= n; ++c) {
            const int f2 = DegreesOfFreedomList[c - 1];
            upper[c] = FormatSignificant(FCritical95(f1, f2), 3, 8);
            lower[c] = FormatFValue(CriticalF025(f1, f2));
        }
    }
    return t;
}

// The three header rows of the accuracy tables but F's.
std::vector<QStringList> AccuracyHeader(const QString& code) {
    // Each heading is split over three rows, one word per row, in columns 1, 2, 4, 5 and 7.
    // Columns 0, 3 and 6 stay free for the argument labels, which depend on the function.
    std::vector<QStringList> h = Blank(3, 8);
    const QStringList c1{"residual", "standard", "deviation"};
    const QStringList c2{"largest", "absolute", "residual"};
    const QStringList c4{"typical", "absolute", "residual"};
    const QStringList c5{"largest", "relative", "residual"};
    const QStringList c7{"typical", "relative", "residual"};
    for (int r = 0; r < 3; ++r) {
        h[r][1] = c1[r];
        h[r][2] = c2[r];
        h[r][4] = c4[r];
        h[r][5] = c5[r];
        h[r][7] = c7[r];
    }
    // Columns 3 and 6 follow the largest absolute and the largest relative residual and carry an
    // argument value. Just the bottom row is labelled, with f or z; CP has entries in column 6
    // alone, so column 3 keeps no label.
    if (code == FunctionChi || code == FunctionT || code == FunctionP) {
        h[2][0] = "p";
        h[2][3] = h[2][6] = "f";
    } else if (code == FunctionZ) {
        h[2][3] = h[2][6] = "z";
    } else if (code == FunctionCP) {
        h[2][6] = "z";
    }
    return h;
}

} // namespace

// These are the four codes ValuesTable answers with a filled table. TabulonMenuStates spells out
// the same list for its menu items, so a new values table has to be entered in all three places.
bool HasValuesTable(const QString& code) {
    return code == FunctionChi || code == FunctionF || code == FunctionT || code == FunctionP;
}

bool HasAccuracyWindow(const QString& code) {
    return code == FunctionChi || code == FunctionF || code == FunctionT || code == FunctionP || code == FunctionCP ||
           code == FunctionZ;
}

// Takes the whole state rather than the code, because the T table also depends on the chosen
// ordinate.
TextTable ValuesTable(const TabulonState& st) {
    const QString& code = st.SelectedFunction;
    if (code == FunctionChi) return ChiValues();
    if (code == FunctionT) return TValues(st);
    if (code == FunctionP) return PValues();
    if (code == FunctionF) return FValues();
    return {};
}

// F has a five-column layout with its own heading row and returns early. The other functions
// supply an eight-column body, which is joined to the common three-row heading at the end. A code
// without a table leaves before that, so its result has no rows and FixedRows stays 0.
TextTable AccuracyTable(const QString& code) {
    TextTable t;
    if (code == FunctionF) {
        t.Title = "Accuracy and Precision of Approximations to F-values";
        t.FixedRows = 1;
        t.Rows = {{"F", "deviation", "f1", "f2", "p"},
                  {"4.95", "+0.01", "6", "5", "0.050"},
                  {"6.98", "+0.01", "6", "5", "0.020"}};
        t.Reference = {" Reference:", "     case formulas fitted to tabulated upper percentage points of F",
                       "     from standard statistical tables", "     (probability of error 0.05 and 0.025)"};
        return t;
    }
    std::vector<QStringList> body;
    if (code == FunctionChi) {
        t.Title = "Accuracy and Precision of Approximations to Chi²-values";
        body = {{"0.99", "±0.09", "0.3", "150", "0.05", "0.3 %", "150", "0.08 %"},
                {"0.975", "±0.3", "1.3", "200", "0.05", "3 %", "2", "0.5 %"},
                {"0.95", "±0.35", "1.4", "200", "0.05", "3.1 %", "2", "0.5 %"},
                {"0.9", "±0.3", "1.1", "200", "0.03", "2.3 %", "2", "0.5 %"},
                {"0.1", "±0.04", "0.16", "200", "0.03", "0.7 %", "2", "0.1 %"},
                {"0.05", "±0.004", "0.16", "200", "0.05", "0.17 %", "2", "0.05 %"},
                {"0.025", "±0.1", "0.4", "200", "0.03", "0.19 %", "2", "0.05 %"},
                {"0.01", "±0.19", "0.9", "200", "0.05", "2 %", "1", "0.05 %"}};
        t.Reference = {" Reference: none            DO NOT USE FOR f >= 150",
                       "     34 Chi²-values were used for the determination of the polynomial coefficients",
                       "     namely f = 1-20, 22, 24, 26, 28, 30, 35, 40, 50, 60, 80, 100, 150 and 200",
                       "     a CP = 0.99 corresponds to an upper confidence limit of 0.01,",
                       "     a CP = 0.1 to a lower confidence limit of 0.1"};
    } else if (code == FunctionT) {
        t.Title = "Accuracy and Precision of Approximations to Student's t-values";
        body = {{"0.5", "±0.0003", "0.0005", "4", "0.0003", "0.072 %", "12", "0.05 %"},
                {"0.2", "±0.0008", "0.004", "2", "0.0005", "0.22 %", "2", "0.03 %"},
                {"0.1", "±0.0014", "0.0048", "3", "0.001", "0.20 %", "3", "0.06 %"},
                {"0.05", "±0.001", "0.0047", "3", "0.0003", "0.15 %", "3", "0.02 %"},
                {"0.02", "±0.003", "0.02", "1", "0.0006", "0.15 %", "3", "0.02 %"},
                {"0.01", "±0.007", "0.029", "3", "0.004", "0.49 %", "3", "0.1 %"},
                {"0.002", "±0.0006", "0.0027", "4", "0.0004", "0.037 %", "4", "0.01 %"},
                {"0.001", "±0.002", "0.011", "4", "0.002", "0.12 %", "4", "0.03 %"},
                {"0.0001", "±0.1", "0.40", "4", "0.06", "4.3 %", "1000", "1 %"}};
        t.Reference = {" Reference: none",
                       "     Student's t-values for 50 degrees of freedom were used to determine the polynomial",
                       "     coefficients, namely those for",
                       "     f=1-30, 32, 34 ... 42, 45, 47, 50, 55, 60, 70, 80, 90, 100, 120, 500, and 10000"};
    } else if (code == FunctionP) {
        t.Title = "Accuracy and Precision of Approximations to probabilities";
        body = {{"0.5", "", "-0.0003", "", "", "", "", ""}, {"0.001", "", "", "", "", "0.5 %", "", ""}};
        t.Reference = {" Reference:", "     finite trigonometric series of the distribution function of Student's t",
                       "     in the angle arctan(t / sqrt(f)), as given in the statistical literature",
                       "     (standard handbooks of mathematical functions)"};
    } else if (code == FunctionCP) {
        t.Title = "Accuracy and Precision of Approximations to CP-values";
        body = {{"", "", "", "", "<0.00005", "", "", ""},
                {"", "", "", "", "", ">0.2 %", "0", ""},
                {"", "", "", "", "", "0.03 %", ">0.15", ""}};
        t.Reference = {" Reference:", "     approximation of the normal distribution function by the inverse",
                       "     sixteenth power of a polynomial of degree six in |z|,",
                       "     as given in standard handbooks of mathematical functions"};
    } else if (code == FunctionZ) {
        t.Title = "Accuracy and Precision of Approximations to Z-values";
        body = {{"", "", "", "", "<0.006", "", "", ""},
                {"", "0.005", "0.015", "0", "", "20 %", "0.05", ""},
                {"", "", "0.0166", "<4.4", "", "2 %", "0.15", ""},
                {"", "", "", "", "", "0.3 %", "1.5", ""}};
        t.Reference = {" Reference: none", "     64 lgt(1-CP)-values accurate to 4 decimals were used",
                       "     to determine the polynomial coefficients, namely for",
                       "     z = 0 ... 3 in steps of 0.05, 3.5 4.0 and 4.4"};
    } else {
        return t;
    }
    // FixedRows must match the number of rows AccuracyHeader returns, and each body row needs its
    // eight cells to line up under the headings.
    t.FixedRows = 3;
    t.Rows = AccuracyHeader(code);
    t.Rows.insert(t.Rows.end(), body.begin(), body.end());
    return t;
}

QString PdAccuracyText() {
    return QStringList{"The exact equation is used:", "", "             exp(-z² / 2)", "PD  =  -----------------",
                       "             SQR(2 · pi)"}
        .join("\n");
}

} // namespace qv::tabulon
