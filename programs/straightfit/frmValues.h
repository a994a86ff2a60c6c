#pragma once
// The table window: the regression point by point (pair, calculated value, absolute and
// relative residual, relative weight when weighted), the means and the residual standard
// deviation, under the header rows of the main results.
#include "Form.h"
#include "TableDescription.h"
#include <QString>

namespace qv {
class FlexGrid;
struct SharedState;
} // namespace qv

namespace qv::straightfit {

struct StraightfitState;
class StraightfitProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(StraightfitProgram& sf);
    void Load() override;

    FlexGrid& Results() { return *grdResults; }
    FlexGrid& Values() { return *grdValues; }
    const TableDescription* Table(const QString& grid) const override;

private:
    void FillValues();

    StraightfitProgram& sf_;
    TableDescription results_, values_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdResults;
    FlexGrid* grdValues;
};

// Background of the two summary rows.
inline constexpr Color SummaryRowColor = 0xC0FFFF;

// The table of detailed results, described once: shown in grdValues, printed and copied.
TableDescription ValuesTable(const SharedState& state, const StraightfitState& st);

// The text of an x or y of the table: rounded as the data window shows it when rounding is on,
// otherwise the value's canonical number text.
QString PairValueText(const SharedState& state, double value);

} // namespace qv::straightfit
