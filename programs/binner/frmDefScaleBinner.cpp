/*
 * Adapts the shared scale dialog to the histogram by putting a read-only frame over the base
 * dialog's own extremes. The constructor rebuilds the layout once, and Load then runs the base
 * Load and overwrites its texts with values from the current bin table and histogram scale. Only
 * after the texts are in place are the boxes measured and widened, with the dialog following.
 */
#include "binner/frmDefScaleBinner.h"
#include "Controls.h"
#include "DialogDefaults.h"
#include "NumberText.h"
#include "Program.h"
#include "Twips.h"
#include "binner/Binner.h"
#include <QGroupBox>
#include <QLineEdit>

namespace qv::binner {

namespace {

// Without frame and focus the box looks like plain text and the Tab key skips it.
QLineEdit* LockedBox(QWidget* parent, const QString& name, int left, int top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(box, left, top, 1000, 280);
    return box;
}

void Caption(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = MakeLabel(parent, {}, text);
    l->setWordWrap(true);
    PlaceTwips(l, left, top, width, 280);
}

} // namespace

frmDefScaleBinner::frmDefScaleBinner(BinnerProgram& binner)
    : frmDefScale(binner.program(), binner.bs.HistogramScale), binner_(binner) {
    // The shared extremes give way to the histogram's own; their boxes keep out of the names.
    if (auto* shared = findChild<QGroupBox*>("fraExtreme")) {
        // The base constructor has already run, so its children can be found here. Hiding keeps
        // the shared boxes as children, and a search by object name could still return one of
        // them; the prefix prevents that.
        shared->hide();
        for (QLineEdit* box : shared->findChildren<QLineEdit*>()) box->setObjectName("shared" + box->objectName());
    }
    fraBinner = MakeFrame(this, "fraBinner", "Histogramm", ColorCyan);
    // The frame ends at 120 + 2200 = 2320 twips, so the buttons moved to 2420 stand 100 twips
    // below it.
    PlaceTwips(fraBinner, 120, 120, 2200, 2200);
    Caption(fraBinner, "Xmin:", 100, 300, 1000);
    txtXmin = LockedBox(fraBinner, "txtXmin", 1100, 300);
    Caption(fraBinner, "Xmax:", 100, 600, 1000);
    txtXmax = LockedBox(fraBinner, "txtXmax", 1100, 600);
    Caption(fraBinner, "Range from:", 100, 900, 1000);
    txtRangeStart = LockedBox(fraBinner, "txtRangeStart", 1100, 900);
    Caption(fraBinner, "Range to:", 100, 1200, 1000);
    txtRangeEnd = LockedBox(fraBinner, "txtRangeEnd", 1100, 1200);
    QLabel* number = MakeLabel(fraBinner, "lblNumber", "Highest number of values in bin ");
    number->setWordWrap(true);
    PlaceTwips(number, 100, 1450, 2000, 460);
    txtNumber = LockedBox(fraBinner, "txtNumber", 1100, 1850);
    // The buttons go below the taller frame.
    for (const char* name : {"cmdExit", "cmdOk"})
        if (auto* button = findChild<QWidget*>(name)) button->move(button->x(), TwipsToPixelsY(2420));
}

void frmDefScaleBinner::Load() {
    // The base goes first, because the caption and box texts set below must replace what it wrote.
    frmDefScale::Load();
    SetCaption("Define scale ");
    const BinTable& t = binner_.bs.Table;
    // With no analysed vector there is no entry to index with Last(), so the dialog keeps the
    // texts of the base.
    if (t.Minimum.empty()) return;
    const auto last = static_cast<size_t>(t.Last());
    const RangeEndTexts extremes = FormatApart(t.Minimum[last], t.Maximum[last]);
    txtXmin->setText(extremes.Start);
    txtXmax->setText(extremes.End);
    txtRangeStart->setText(PlainNumberText(t.RangeStart));
    txtRangeEnd->setText(PlainNumberText(t.RangeEnd));
    txtNumber->setText(QString::number(t.HighestCount));
    const GraphScale& g = binner_.bs.HistogramScale;
    // The abscissa's start and end with the digits that let OK take them as shown, the classes
    // kept in the scale.
    const RangeEndTexts ends = FormatRangeEnds(g.XStart, g.XEnd, t.RangeStart, t.RangeEnd);
    if (QLineEdit* box = Box("txtXStart")) box->setText(ends.Start);
    if (QLineEdit* box = Box("txtXEnd")) box->setText(ends.End);
    // The interval text is derived from the start and end texts as shown, so it has to follow
    // them.
    if (QLineEdit* box = Box("txtXInterval")) box->setText(ShownTickInterval(g.XTick, ends));
    // The ordinate is shown in the plain conversion.
    const std::pair<const char*, double> plain[] = {
        {"txtYStart", g.YStart}, {"txtYEnd", g.YEnd}, {"txtYInterval", g.YTick}};
    for (auto [name, value] : plain)
        if (QLineEdit* box = Box(name)) box->setText(PlainNumberText(value));
    // Every text whole: the boxes widened where one is wider, the dialog with them.
    std::vector<QLineEdit*> boxes = {txtXmin, txtXmax, txtRangeStart, txtRangeEnd, txtNumber};
    for (const char* name : {"txtXStart", "txtXEnd", "txtXInterval", "txtYStart", "txtYEnd", "txtYInterval"})
        boxes.push_back(Box(name));
    for (QLineEdit* box : boxes)
        if (box) box->setCursorPosition(0);
    // The dialog is resized only if some box grew. Its new width is the right edge of the scale
    // frame plus a margin of 220 twips; the height stays.
    if (WidenBoxesToTheirTexts(this, boxes) > 0)
        if (auto* scale = findChild<QGroupBox*>("fraScale"))
            SetSizeTwips(LeftTwipsOf(scale) + WidthTwipsOf(scale) + 220, HeightTwips());
}

} // namespace qv::binner
