#pragma once
// The results window: both data sets with their confidence limits, the F-test, the t-test
// variants that apply and the overall interpretation.
#include "Form.h"
#include "TableDescription.h"

class QGroupBox;
class QLineEdit;

namespace qv {
class FlexGrid;
class PictureBox;
struct SharedState;
} // namespace qv

namespace qv::duomean {

class DuomeanProgram;

class frmValues : public Form {
    Q_OBJECT
public:
    explicit frmValues(DuomeanProgram& module);
    void Load() override;

    FlexGrid& DataGrid() { return *grdData; }
    FlexGrid& Variants() { return *grdValues; }
    QString FTestText1() const;
    QString FTestText2() const;
    QString Interpretation() const;
    QGroupBox* FTestFrame() const { return fraFTest; }
    QGroupBox* VariantFrame() const { return fraDuomean; }
    const TableDescription* Table(const QString& grid) const override;

private:
    DuomeanProgram& module_;
    TableDescription data_, variants_;
    QLabel* lblTitle;
    QLabel* lblFile;
    FlexGrid* grdData;
    QGroupBox* fraFTest;
    QLineEdit* txtFTest1;
    QLineEdit* txtFTest2;
    QGroupBox* fraDuomean;
    FlexGrid* grdValues;
    QLineEdit* txtDuomean;
};

// The variant grid's rules: no rule inside the merged "estimated probabilities" of row 0, thin
// rules under the variant rows and between the columns, a thick rule under the header rows.
void RuleAsVariantTable(TableDescription& table);
TableDescription VariantTableOf(const FlexGrid& grid);
// The variant grid drawn with these rules into the picture; false after the overflow message.
bool DrawVariantTable(SharedState& state, const FlexGrid& grid, PictureBox& picture);

} // namespace qv::duomean
