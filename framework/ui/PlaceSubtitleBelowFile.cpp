/*
 * Sets a caption in the bold main font, sizes its label to the measured text and centres it across
 * the window, under the lblFile label if there is one.
 */
#include "PlaceSubtitleBelowFile.h"
#include "Form.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include <QLabel>
#include <cmath>

namespace qv {

void PlaceSubtitleBelowFile(Form& window, QLabel* label, const QString& caption, int flag) {
    if (!label) return;
    FontSpec font = window.program().state().MainFont;
    font.Bold = true;
    SetLabelFont(label, font);
    TextMeasure& m = window.Picture1();
    m.SetFont(font);
    const int width = static_cast<int>(std::lround(m.TextWidth(caption))) + 200;
    int left = (window.WidthTwips() - width) / 2;
    // With flag 1 it is centred left of the graph: window 12000, text 2000, graph 5520 gives 2175
    // instead of 5000.
    if (flag == 1)
        if (auto* graph = window.findChild<PictureBox*>("picGraph"))
            left = (window.WidthTwips() - width - graph->Width() - 130) / 2;
    int top = 0;
    if (auto* file = window.findChild<QLabel*>("lblFile")) top = TopTwipsOf(file) + HeightTwipsOf(file) + 100;
    PlaceTwips(label, left, top, width, static_cast<int>(std::lround(m.TextHeight(caption))) + 20);
    label->setText(caption);
    label->show();
}

} // namespace qv
