/*
 * Fits a data window's frames and grid to the main font and turns clicks on grid columns into the
 * choice of a range. AfterLoad fits the frames, then either refuses the table with a message or
 * shows the first prompt. From then on GridClick leads through ChooseColumn to Click, whose answer
 * decides whether nothing changes, the prompt is replaced or the run is taken.
 */
#include "frmColumnRunData.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "Program.h"
#include "RangeChoice.h"
#include "TextMeasure.h"
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace qv {

frmColumnRunData::frmColumnRunData(Program& program) : frmData(program) {}

void frmColumnRunData::AfterLoad() {
    // Each load (a font change reloads the window) sets the frames in the present font.
    FitFramesToFont();
    SharedState& s = program().state();
    const QString refusal = FileRefusal(s.Table);
    // An empty refusal means the table is accepted. Otherwise the method returns before the first
    // prompt is set and leaves DataWindowStep as it was.
    if (!refusal.isEmpty()) {
        s.MsgBox(refusal, Exclamation);
        s.InputStatus = "Error";
        return;
    }
    SetProceed(RangeFirstPrompt());
    s.DataWindowStep = 1;
}

void frmColumnRunData::FitFramesToFont() {
    const SharedState& s = program().state();
    FontSpec bold = s.MainFont;
    bold.Bold = true;
    TextMeasure& m = Picture1();
    // Both helpers set their font in the window's shared Picture1 and leave it there. They round
    // up, so a label is not made narrower or lower than its text.
    const auto width = [&m](const FontSpec& f, const QStringList& texts) {
        m.SetFont(f);
        double w = 0;
        for (const QString& t : texts) w = std::max(w, m.TextWidth(t));
        return static_cast<int>(std::ceil(w));
    };
    const auto height = [&m](const FontSpec& f, const QStringList& texts) {
        m.SetFont(f);
        double h = 0;
        for (const QString& t : texts) h = std::max(h, m.TextHeight(t));
        return static_cast<int>(std::ceil(h));
    };
    for (QGroupBox* f : {fraSize, fraProceed, fraRound}) f->setFont(ToQFont(s.MainFont));
    for (QLabel* l : {lblRows, lblColumns, lblRounding}) SetLabelFont(l, s.MainFont);
    SetLabelFont(lblProceed, bold);
    lblRounding->setWordWrap(false);

    const int margin = 100;                                           // left and right of a label
    const int labelTop = height(s.MainFont, {fraSize->title()}) + 60; // under the caption
    // An empty text measures as one line, so this is the font's line height plus 20.
    const int line = height(s.MainFont, {QString()}) + 20;
    // The proceed label holds the longest of the prompts it will show, so no later click wraps it.
    const QStringList prompts = {lblProceed->text(), RangeFirstPrompt(), RangeLastPrompt(s.Table.ColumnCount)};
    const int sizeWidth = width(s.MainFont, {lblRows->text(), lblColumns->text()}) + 60;
    const int proceedWidth = width(bold, prompts) + 60;
    const int roundWidth = width(s.MainFont, {lblRounding->text()}) + 60;
    const int proceedHeight = height(bold, prompts) + 20;
    PlaceTwips(lblRows, margin, labelTop, sizeWidth, line);
    PlaceTwips(lblColumns, margin, labelTop + line, sizeWidth, line);
    PlaceTwips(lblProceed, margin, labelTop, proceedWidth, proceedHeight);
    PlaceTwips(lblRounding, margin, labelTop, roundWidth, line);

    const auto frameWidth = [&](QGroupBox* f, int labelWidth) {
        return std::max(labelWidth, width(s.MainFont, {f->title()}) + 60) + 2 * margin;
    };
    // The size frame holds two lines and the proceed frame one prompt; the taller of them sets the
    // height of all three, so they end level. With labelTop 300, a line of 240 and a prompt of 260
    // that is 300 + 480 + 140 = 920.
    const int frameHeight = labelTop + std::max(2 * line, proceedHeight) + 140;
    const int top = TopTwipsOf(fraSize);
    const int w1 = frameWidth(fraSize, sizeWidth), w2 = frameWidth(fraProceed, proceedWidth),
              w3 = frameWidth(fraRound, roundWidth);
    // Frames of 3000, 4000 and 2000 in a window of 12000 start at (12000 - 9000 - 120) / 2 = 1440.
    const int left = (WidthTwips() - w1 - w2 - w3 - 120) / 2;
    PlaceTwips(fraSize, left, top, w1, frameHeight);
    PlaceTwips(fraProceed, left + w1 + 40, top, w2, frameHeight);
    PlaceTwips(fraRound, left + w1 + 40 + w2 + 40, top, w3, frameHeight);
    // Puts the main font back after the helpers, whichever of them measured last.
    Picture1().SetFont(s.MainFont);

    FlexGrid& g = *grdData;
    // The grid's top follows from the frames' height, so it can be placed only after them; its
    // left edge waits for the fitted width.
    g.SetTop(top + frameHeight + 100);
    FitGridSize(g);
    FitGridWidthToPixels(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
}

void frmColumnRunData::GridClick() { ChooseColumn(grdData->Col()); }

void frmColumnRunData::ChooseColumn(int c) {
    if (c < 1 || c > program().state().Table.ColumnCount) return; // the row numbers are no data
    // Read only for the Prompt answer; the other two leave the label's text to itself or to
    // RunTaken.
    QString proceed;
    switch (Click(c, proceed)) {
    case RunClick::Unchanged: return;
    case RunClick::Prompt: SetProceed(proceed); return;
    case RunClick::Taken: RunTaken(); return;
    }
}

} // namespace qv
