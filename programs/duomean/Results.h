#pragma once
// The texts of Duomean's results window: both data sets with their confidence limits, the
// F-test, the rows of the computed t-test variants and the overall interpretation. The window,
// the printout and the clipboard show these as they are.
#include "DataTable.h"
#include "duomean/MeanTests.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::duomean {

// The file label: "manual data entry" for typed data, else "File " + the path.
QString DuomeanFileLabel(const DataTable& table, bool manualEntry);

// The data-set grid, 8 rows of 3 cells. Means and standard deviations by FormatSignificant (5 in
// 10, 3 in 8), or as plain number texts for typed data; the limits always formatted, the limits
// of S from the 0.025 and the 0.95 quantile of chi-square.
std::vector<QStringList> DataSetRows(const DuomeanState& st);

// The two lines of the F-test frame.
QString FTestValuesText(const FTestValues& f);
QString FTestInterpretation(const FTestValues& f);

// The variant grid: its three header rows, then one row of 8 cells per computed variant in the
// order of k; variant 5's row is shown grey.
std::vector<QStringList> VariantHeaderRows();
struct VariantLine {
    int Variant = 0;
    QStringList Cells;
    bool Grey = false;
};
std::vector<VariantLine> VariantLines(const DuomeanResults& results);

// The verdict of r = Score / TestCount: "not significant, presumably delta x = 0" for 0,
// "uncertain, as outcome is model dependent" between, "significant on p = 0.05 level" for 2.
// Empty before any test has been run.
QString TTestVerdict(const DuomeanResults& results);
// The interpretation line under the variant grid; empty before any test has been run.
QString TTestInterpretation(const DuomeanState& st);

} // namespace qv::duomean
