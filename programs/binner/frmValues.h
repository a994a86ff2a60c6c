#pragma once
// The class table window: the head of the results and the class table of the analysed vector
// (classes, tails, z of the boundaries, expected counts and chi-square terms).
#include "Form.h"
#include "TableDescription.h"

namespace qv {
class FlexGrid;
}

namespace qv::binner {

class BinnerProgram;
struct BinTable;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(BinnerProgram& binner);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    BinnerProgram& binner_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// The sum rows' background.
inline constexpr Color SumRowColor = 0xC0FFFF;

// The class table described once (window, printout and clipboard): 11 columns, Bins + 8 rows,
// the two-part headers and the contributions line merged, the sum rows coloured.
TableDescription ClassTableDescription(const BinTable& t);

} // namespace qv::binner
