#include "vivuvadov/frmDataVivu.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "vivuvadov/Vivuvadov.h"
#include <QGroupBox>

namespace qv::vivuvadov {

frmDataVivu::frmDataVivu(VivuvadovProgram& vivuvadov) : frmData(vivuvadov.program()), vivuvadov_(vivuvadov) {
    lblFile2 = MakeLabel(this, "lblFile2");
    StyleLabel(lblFile2, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    lblFile2->hide();
}

void frmDataVivu::BeforeLabels() {
    // The window fills its grid from the shared table: the one on show.
    program().state().Table = ShownTable(vivuvadov_.st);
}

void frmDataVivu::AfterLoad() {
    SharedState& s = program().state();
    VivuvadovState& vs = vivuvadov_.st;
    // File 1 above file 2 here, whichever regression's table was shown last.
    SetFileLabel(*this, lblFile, 0, "File 1  " + vs.FirstTable.FilePath);
    int below = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile);
    if (vs.SecondFileShown) {
        SetSecondFileLabel(*this, lblFile2, lblFile, 0, vs);
        lblFile2->show();
        below = TopTwipsOf(lblFile2) + HeightTwipsOf(lblFile2);
    } else {
        lblFile2->hide();
    }
    // The frames and the grid move down under the lower file label.
    const int shift = below + 200 - TopTwipsOf(fraProceed);
    for (QWidget* w :
         {static_cast<QWidget*>(fraSize), static_cast<QWidget*>(fraProceed), static_cast<QWidget*>(fraRound)})
        SetTopTwips(w, TopTwipsOf(w) + shift);
    grdData->SetTop(grdData->Top() + shift);
    FitGridToForm(*this, *grdData);

    accepted_ = DataWindowLoad(s, vs);
    if (accepted_) SetProceed(vs.ProceedText);
}

void frmDataVivu::GridClick() { vivuvadov_.ColumnClick(grdData->Col()); }

} // namespace qv::vivuvadov
