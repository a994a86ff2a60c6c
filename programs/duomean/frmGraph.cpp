/*
 * Shows the six current inputs beside a square graph and redraws the graph for whichever input is
 * selected. A click on an option button and the reopening of the window both go through Select,
 * which computes the scan into module_.scan, stores the view mode, and draws. The view mode is
 * kept in the shared state, so Load can bring back the last scan.
 */
#include "duomean/frmGraph.h"
#include "Controls.h"
#include "Fonts.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "PictureBox.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "duomean/Duomean.h"
#include "duomean/ScanGraph.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace qv::duomean {

namespace {
constexpr Color kBack = 0xFFFFC0;

struct Option {
    const char* name;
    const char* caption;
    const char* box;
    QString view;
};
// The row index ties everything together: options_, values_ and the texts in Load all follow this
// order, so a change here has to be made there too.
const Option kOptions[] = {
    {"optMean1", "Mean 1", "txtMean1", ScanMean1},
    {"optMean2", "Mean 2", "txtMean2", ScanMean2},
    {"optStdv1", "Std. Dev. 1", "txtStdv1", ScanStdv1},
    {"optStdv2", "Std. Dev. 2", "txtStdv2", ScanStdv2},
    {"optN1", "N 1", "txtN1", ScanN1},
    {"optN2", "N 2", "txtN2", ScanN2},
};
} // namespace

frmGraph::frmGraph(DuomeanProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Display Graph and Results");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle", "t-Test: Scan");
    StyleLabel(lblTitle, kBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, kBack, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    fraSelect = MakeFrame(this, "fraSelect", "Select parameter for scanning", kBack);
    PlaceTwips(fraSelect, 300, 1000, 4200, 2800);
    QLabel* current = MakeLabel(fraSelect, {}, "current value :");
    PlaceTwips(current, 2100, 250, 1800, 280);
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(kOptions[i].caption, fraSelect);
        o->setObjectName(kOptions[i].name);
        PlaceTwips(o, 200, 600 + 360 * i, 1800, 300);
        // Captured by value, since this local ends with each pass of the loop while the connection
        // lives on.
        const QString view = kOptions[i].view;
        connect(o, &QRadioButton::clicked, this, [this, view] { Select(view); });
        options_.push_back(o);
        auto* box = new QLineEdit(fraSelect);
        box->setObjectName(kOptions[i].box);
        box->setEnabled(false);
        PlaceTwips(box, 2100, 590 + 360 * i, 1600, 300);
        values_.push_back(box);
    }
    lblComment = MakeLabel(this, "lblComment");
    lblComment->setWordWrap(false);
    lblComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picGraph = MakeGraphPicture(this, "picGraph");
}

QString frmGraph::Comment() const { return lblComment->text(); }

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The picture is square, so its side comes from the window height alone, and its left edge is
    // then set back from the right border.
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    picGraph->show();
    picGraph->Cls();
    SetTitleLabel(*this, lblTitle, "t-Test: Scan", 1);
    PlaceSubtitleLabel(*this, lblFile, module_.FileLabelText(), 1);
    lblComment->setFont(ToQFont(s.MainFont));
    // Select measures the comment with Picture1, which therefore needs the same font as the label.
    Picture1().SetFont(s.MainFont);

    const DuomeanInput& in = module_.st.Input;
    const QString texts[] = {module_.MeanText(in.Mean1), module_.MeanText(in.Mean2), module_.SdText(in.S1),
                             module_.SdText(in.S2),      QString::number(in.N1),     QString::number(in.N2)};
    for (int i = 0; i < 6; ++i) values_[static_cast<size_t>(i)]->setText(texts[i]);

    const int commentTop = TopTwipsOf(fraSelect) + HeightTwipsOf(fraSelect) + 100;
    // Centres the frame in the space left of the picture, but never closer than 100 to the border.
    // A width of 15000 and a side of 9000 give (15000 - 9130 - 4200) / 2 = 835.
    SetLeftTwips(fraSelect, std::max(100, (WidthTwips() - side - 130 - WidthTwipsOf(fraSelect)) / 2));
    // The height of 400 is provisional; Select replaces it with the measured one.
    PlaceTwips(lblComment, LeftTwipsOf(fraSelect), commentTop, picGraph->Left() - LeftTwipsOf(fraSelect) - 50, 400);
    lblComment->clear();
    if (!s.ViewMode.isEmpty()) Select(s.ViewMode);
}

void frmGraph::Select(const QString& viewMode) {
    SharedState& s = program().state();
    ScanState& scan = module_.scan;
    // A name that is no scan ends here, before the stored view mode, the buttons or the picture
    // are changed. Load relies on this when it passes on whatever ViewMode holds.
    if (!ScanParameter(module_.st.Input, viewMode, scan)) return;
    s.ViewMode = viewMode;
    // setChecked does not emit clicked, so setting the buttons does not call Select again. It is
    // needed when Load makes the call and no button was pressed.
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->setChecked(kOptions[i].view == viewMode);
    picGraph->Cls();
    Canvas& c = picGraph->canvas();
    // The scale must be on the canvas before DrawScan, which draws in units of the scanned input
    // and t.
    SetScreenGraphScale(c, scan.Scale);
    DrawScan(c, scan, module_.st.Input, viewMode, {1, 2});
    picGraph->update();
    const QString comment = ScanComment(viewMode);
    lblComment->setText(comment);
    // A little more than the measured text, so that the label's own line spacing cuts no descender.
    SetHeightTwips(lblComment, static_cast<int>(std::lround(Picture1().TextHeight(comment))) + 120);
    program().UpdateMenus();
}

} // namespace qv::duomean
