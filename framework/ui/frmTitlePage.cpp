#include "frmTitlePage.h"
#include "Layout.h"
#include "PageSetup.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Program.h"
#include "TextMeasure.h"
#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace qv {

frmTitlePage::frmTitlePage(Program& program) : Form(program, "frmTitlePage", Frame::Borderless) {
    SetBackColor(ColorWhite);
    logo_ = BuildLogoColumn(this, "Quorvane", program.params().Name);
    lblFeatures = MakeLabel(this, "lblFeatures", "Features");
    QPalette sys = QApplication::palette();
    StyleLabel(
        lblFeatures,
        RGB(sys.color(QPalette::Window).red(), sys.color(QPalette::Window).green(), sys.color(QPalette::Window).blue()),
        RGB(sys.color(QPalette::WindowText).red(), sys.color(QPalette::WindowText).green(),
            sys.color(QPalette::WindowText).blue()),
        {"Arial", 24, true, false});
    PlaceTwips(lblFeatures, 2952, 120, 4000, 540);
}

void SetTitlePageDefaults(Program& program) {
    SharedState& s = program.state();
    const ProgramParams& p = program.params();
    s.InputStatus.clear();
    if (p.HasWeighting) s.Weighted = false;
    if (p.HasProbability) s.ProbabilityIndex = 4;
    program.Module().TitlePageDefaults();
    // The page defaults come from the printer's paper as it is now.
    Printer& printer = program.printer();
    printer.canvas().ScaleTwips();
    s.Paper = printer.Paper();
    SetPageDefaults(s.Page, s.Paper, p.SetsGraphLengths, p.GraphLengthY);
}

namespace {

// A tab followed by a number continues the line at that character column of the line.
void PrintFeatureLine(Canvas& c, const QString& line) {
    const int tab = line.indexOf('\t');
    if (tab < 0) {
        c.Print(line);
        return;
    }
    int end = tab + 1;
    while (end < line.size() && line[end].isDigit()) ++end;
    // The column counts from where the line starts, not from the page's left edge.
    const double start = c.CurrentX, y = c.CurrentY;
    c.CurrentX = c.ScaleLeft();
    c.Tab(line.mid(tab + 1, end - tab - 1).toInt());
    const double column = c.CurrentX - c.ScaleLeft();
    c.CurrentX = start;
    c.CurrentY = y;
    c.Print(line.left(tab), false);
    c.CurrentX = std::max(c.CurrentX, start + column);
    c.Print(line.mid(end));
}

// How far right of its start a tabbed line reaches (0 for a line without a tab), in the
// canvas's units: a column of the font's average width can lie beyond the reference line.
double TabbedLineWidth(Canvas& c, const QString& line) {
    const int tab = line.indexOf('\t');
    if (tab < 0) return 0;
    int end = tab + 1;
    while (end < line.size() && line[end].isDigit()) ++end;
    const double x = c.CurrentX, y = c.CurrentY;
    c.CurrentX = c.ScaleLeft();
    c.Tab(line.mid(tab + 1, end - tab - 1).toInt());
    const double column = c.CurrentX - c.ScaleLeft();
    c.CurrentX = x;
    c.CurrentY = y;
    return std::max(c.TextWidth(line.left(tab)), column) + c.TextWidth(line.mid(end));
}

} // namespace

void frmTitlePage::Load() {
    SharedState& s = program().state();
    const ProgramParams& p = program().params();
    s.CurrentMainWindow = this;

    s.MainFont = FontSpec{"Arial", static_cast<double>(MainFontSize(s.ScreenWidth, p)), false, false};
    Picture1().SetFont(s.MainFont);
    // As wide as the longest line before the lines are drawn: the drawing is cut at the page's edge.
    SetSizeTwips(WidthTwipsOf(lblLogo) + static_cast<int>(std::lround(Picture1().TextWidth(p.ReferenceLine))) + 400,
                 HeightTwips());

    // A tabbed line that reaches beyond the reference line widens the page to it.
    int tabbedRight = 0;
    {
        Canvas& m = DrawingCanvas();
        m.ScaleTwips();
        for (const QString& line : p.FeatureLines) {
            const bool bold = p.BoldFeatureLines.contains(line);
            m.SetFont({s.MainFont.Name, s.MainFont.Size, bold || s.MainFont.Bold, s.MainFont.Italic});
            tabbedRight = std::max(tabbedRight, static_cast<int>(std::lround(TabbedLineWidth(m, line))));
        }
    }
    if (tabbedRight > 0 && WidthTwipsOf(lblLogo) + 200 + tabbedRight + 200 > WidthTwips()) {
        SetSizeTwips(WidthTwipsOf(lblLogo) + 200 + tabbedRight + 200, HeightTwips());
        Surface().setGeometry(rect()); // a hidden form gets its resize event only when shown
    }

    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont(s.MainFont);
    c.ForeColor = ColorBlack;
    const int x = WidthTwipsOf(lblLogo) + 200;
    c.CurrentY = TopTwipsOf(lblFeatures) + HeightTwipsOf(lblFeatures) + p.FeatureTextGap;
    for (const QString& line : p.FeatureLines) {
        c.CurrentX = x;
        const bool bold = p.BoldFeatureLines.contains(line);
        if (bold) c.SetFont({s.MainFont.Name, s.MainFont.Size, true, s.MainFont.Italic});
        PrintFeatureLine(c, line);
        if (bold) c.SetFont(s.MainFont);
    }
    if (!p.FeatureLines.isEmpty() && !p.FeatureLines.last().isEmpty()) {
        c.CurrentX = x;
        c.Print("");
    }
    featureBottom_ = static_cast<int>(std::lround(c.CurrentY));
    c.ScaleTwips();

    lblCredits1->setText(p.Credits.value(0));
    lblCredits2->setText(p.Credits.value(1));
    lblCredits3->setText(p.Credits.value(2));

    int height = TopTwipsOf(lblCredits3) + HeightTwipsOf(lblCredits3) + 100;
    if (featureBottom_ + 200 > height) {
        height = featureBottom_ + 200;
        SetHeightTwips(lblCredits3, height - TopTwipsOf(lblCredits3) - 80);
    }
    int width = WidthTwipsOf(lblLogo) + static_cast<int>(std::lround(Picture1().TextWidth(p.ReferenceLine))) + 400;
    if (tabbedRight > 0) width = std::max(width, WidthTwipsOf(lblLogo) + 200 + tabbedRight + 200);
    SetSizeTwips(width, height);
    SetWidthTwips(lblFeatures, width - WidthTwipsOf(lblLogo));
    MoveTwips((s.ScreenWidth - width - 50) / 2, (s.ScreenHeight - height - 1050) / 2);

    SetTitlePageDefaults(program());
    setEnabled(false);
}

} // namespace qv
