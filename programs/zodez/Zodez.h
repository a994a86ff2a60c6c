#pragma once
// The calibration validation program: its parameters, menu table and menu states, its forms and
// the commands that are its own.
#include "FittedLine.h"
#include "Program.h"
#include "frmInterpolation.h"
#include "zodez/Results.h"
#include "zodez/Validation.h"
#include "zodez/ValidationDrawing.h"

namespace qv::zodez {

ProgramParams ZodezParams();

// The four views of the graph and table windows.
inline const QString ViewGraph = QStringLiteral("Graph");
inline const QString ViewValidation = QStringLiteral("Validation");
inline const QString ViewResults = QStringLiteral("Results");
inline const QString ViewValues = QStringLiteral("Values");

class ZodezProgram : public ProgramModule, public FittedLine {
public:
    explicit ZodezProgram(Program& program);
    ValidationState v;

    const RegressionState& Line() const override { return v.Regression; }
    double Lod() const override { return v.Lod; }
    double Loq() const override { return v.Loq; }
    double LowerSpecLimit() const override { return v.LowerSpecLimit; }
    double UpperSpecLimit() const override { return v.UpperSpecLimit; }
    double ResidualFactor() const override { return v.ResidualFactor; }
    bool DrawLineGraph(Canvas& target, GraphTarget kind) override;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;
    QString MenuView(const QString& window) const override;
    void ColumnsChosen() override;

    // The view commands: ViewMode set, the current main window unloaded, the window shown.
    void DisplayGraph();
    void DisplayValidation();
    void DisplayResults();
    void DisplayValues();
    // LOD Calculation: Yes computes the limits, No removes them; the graph window shown anew.
    virtual void LodCalculation();
    virtual void InterpolateXCommand();
    void Residuals();
    void SpecificationLimits();
    // The print commands of the Output menu.
    void PrintGraph(const QString& view);
    void PrintTables(const QString& view);
    void PrintComment();

    // Where a program on Zodez's windows differs (Logcheck: the same on logarithms).
    // The title of the graph window; the table window's adds ": Values" or ": Results".
    virtual QString WindowTitle() const;
    // The interpolation window's heading line on paper.
    virtual QString InterpolationHeading() const;
    // The explanation window's title.
    virtual QString ExplanationTitle() const;
    // The run after the y column was confirmed.
    virtual ValidationOutcome Validate();
    // The results grid's rows for the current view.
    virtual std::vector<ResultRow> ResultRows() const;
    // The value tables' column headers, dimensions and data values.
    virtual TableColumns Columns() const;
    // The axis title of a chosen column (x or y).
    virtual QString AxisTitle(bool x) const;
    // What the graphs draw.
    virtual LineGraphParts CalibrationParts() const { return {}; }
    virtual ValidationGraphParts ValidationParts() const { return {}; }
    // The interpolation window's hooks, and the interpolation grid's rows.
    virtual InterpolationHooks Interpolation();
    virtual void FillInterpolation(FlexGrid& grid);

protected:
    // Unloads the current main window and shows the window for ViewMode.
    void ShowView(const QString& view);
    // Zodez's menu table and menu states; without the explanation items when a program has
    // no detection limits, and with Scale on in the validation view where its graph has no
    // precision search to keep on the calibration scale.
    std::vector<MenuSpec> MenusWith(const QString& closeItem, const QString& closeCaption, bool explanation);
    MenuStateTable MenuStatesWith(bool explanation, bool scaleInValidation) const;
};

} // namespace qv::zodez
