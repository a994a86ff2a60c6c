#pragma once
// The graph window in its two views: "Graph", the calibration graph with the results grid (and
// the interpolation grid while an interpolation is on); "Validation", the validation graph with
// its legend.
#include "LineGraph.h"
#include <optional>

namespace qv::zodez {

class ZodezProgram;

class frmGraph : public LineGraphWindow {
    Q_OBJECT
public:
    explicit frmGraph(ZodezProgram& z);
    void Load() override;

    // The 15 % point of the validation graph last drawn (nullopt: not reached or not drawn).
    const std::optional<double>& PrecisionLimitX() const { return precisionLimit_; }

protected:
    QString GraphTitle() const override;
    TableDescription FillResults(FlexGrid& grid) override;
    void FillInterpolation(FlexGrid& grid) override;

private:
    void LoadValidation();

    ZodezProgram& z_;
    std::optional<double> precisionLimit_;
};

// The results grid of the graph and the table window: its font, its place 100 twips below the
// window's lblFile and rows 0 to 3 (columns, point count, t); their description.
TableDescription FillResultsHeader(Form& window, FlexGrid& grid, const ZodezProgram& z);
// All its rows for the current view (the header rows, the line's results, in the view "Graph"
// the search and the optional rows); their description.
TableDescription FillRegressionResults(Form& window, FlexGrid& grid, const ZodezProgram& z);

} // namespace qv::zodez
