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

// The results grid's rows for the current view into the grid (font, place 100 twips below the
// window's lblFile); their description. Shared by the graph and the table window.
TableDescription FillZodezResults(Form& window, FlexGrid& grid, const ZodezProgram& z, bool headerOnly);

} // namespace qv::zodez
