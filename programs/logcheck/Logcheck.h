#pragma once
// The calibration validation on logarithmic scales: Zodez's windows on log10 of both axes,
// without detection limits, the 15 % search and the explanation window, with the
// interpolations shown in logarithms and transformed back.
#include "zodez/Zodez.h"

namespace qv::logcheck {

ProgramParams LogcheckParams();

class LogcheckProgram : public zodez::ZodezProgram {
public:
    explicit LogcheckProgram(Program& program);

    std::vector<MenuSpec> Menus() override;
    MenuStateTable MenuStates() const override;

    QString WindowTitle() const override;
    zodez::ValidationOutcome Validate() override;
    std::vector<zodez::ResultRow> ResultRows() const override;
    zodez::TableColumns Columns() const override;
    QString AxisTitle(bool x) const override;
    LineGraphParts CalibrationParts() const override;
    zodez::ValidationGraphParts ValidationParts() const override;
    InterpolationHooks Interpolation() override;
    void FillInterpolation(FlexGrid& grid) override;
    // LOD Calculation only warns; Interpolate X = F(y*) warns and starts the X mode.
    void LodCalculation() override;
    void InterpolateXCommand() override;
};

} // namespace qv::logcheck
