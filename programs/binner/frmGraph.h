#pragma once
// The graph window in one of its two views: the histogram with the results grid beside it, or
// the normal probability scale with its comment in the grid's place.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::binner {

class BinnerProgram;
struct BinnerState;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(BinnerProgram& binner);
    void Load() override;

    PictureBox& Picture() { return *picGraph; }
    FlexGrid& Results() { return *grdResults; }
    // false when nothing is binned and nothing is shown.
    bool Shown() const { return shown_; }
    const TableDescription* Table(const QString& grid) const override;

private:
    BinnerProgram& binner_;
    TableDescription results_;
    bool shown_ = false;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    PictureBox* picComment;
    FlexGrid* grdResults;
};

// The results grid in MainFont, 200 twips below the window's lblFile: the four header rows
// (column, number of values, extremes), then all rows of the results (13, 17 when stacked).
// Each returns the description it filled the grid from.
TableDescription FillBinnerResultsHeader(Form& window, FlexGrid& grid, const BinnerState& st);
TableDescription FillBinnerResults(Form& window, FlexGrid& grid, const BinnerState& st);

} // namespace qv::binner
