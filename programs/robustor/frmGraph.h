#pragma once
// The graph window: the upper panel (the values before and after the robust elimination with
// the limits of both rules) and the lower one (the share retained for every cut-off) stacked at
// the right, the title, file label and main results at the left.
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
class PictureBox;
} // namespace qv

namespace qv::robustor {

class RobustorProgram;
struct RobustScanState;

class frmGraph : public Form {
    Q_OBJECT
public:
    explicit frmGraph(RobustorProgram& robustor);
    void Load() override;

    PictureBox& TopPicture() { return *picGraph; }
    PictureBox& BottomPicture() { return *picGraph2; }
    FlexGrid& Results() { return *grdResults; }
    // false when the scan was refused and nothing is shown.
    bool Shown() const { return shown_; }
    const TableDescription* Table(const QString& grid) const override;

private:
    RobustorProgram& robustor_;
    TableDescription results_;
    bool shown_ = false;
    QLabel* lblTitle;
    QLabel* lblFile;
    PictureBox* picGraph;
    PictureBox* picGraph2;
    FlexGrid* grdResults;
};

// A results grid filled from its rows, in MainFont, 200 twips below the window's lblFile; the
// description it was filled from.
TableDescription FillRobustResultsHeader(Form& window, FlexGrid& grid, const RobustScanState& scan);
TableDescription FillRobustResults(Form& window, FlexGrid& grid, const RobustScanState& scan);

} // namespace qv::robustor
