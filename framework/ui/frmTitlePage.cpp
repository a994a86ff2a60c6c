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
    // The page defaults come from the printer's paper as it is then; at the program's start
    // they follow once the title page is on the screen.
    program.WhenPrinterIsNeeded([&program] {
        SharedState& state = program.state();
        const ProgramParams& params = program.params();
        Printer& printer = program.printer();
        printer.canvas().ScaleTwips();
        state.Paper = printer.Paper();
        SetPageDefaults(state.Page, state.Paper, params.SetsGraphLengths, params.GraphLengthY);
    });
}

namespace {

// A tab followed by a number continues the line at that character column of the line; a line
// may have several; a number in braces may be followed by a digit of the text.
// Returns where a line with tabs ends (its last text's right edge), 0 for a line without.
double PrintFeatureLine(Canvas& c, const QString& line) {
    const double start = c.CurrentX;
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = line.indexOf('\t', from);
        if (tab < 0) {
            const double end = from == 0 ? 0 : c.CurrentX + c.TextWidth(line.mid(from));
            c.Print(line.mid(from));
            return end;
        }
        // "\t{28}" where the text after the tab begins with a digit.
        const bool braced = tab + 1 < line.size() && line[tab + 1] == '{';
        const qsizetype first = tab + (braced ? 2 : 1);
        qsizetype end = first;
        while (end < line.size() && line[end].isDigit()) ++end;
        const int col = line.mid(first, end - first).toInt();
        if (braced && end < line.size() && line[end] == '}') ++end;
        // The column counts from where the line starts, not from the page's left edge.
        const double x = c.CurrentX, y = c.CurrentY;
        c.CurrentX = c.ScaleLeft();
        c.Tab(col);
        const double column = c.CurrentX - c.ScaleLeft();
        c.CurrentX = x;
        c.CurrentY = y;
        c.Print(line.mid(from, tab - from), false);
        c.CurrentX = std::max(c.CurrentX, start + column);
        from = end;
    }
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

    Canvas& c = DrawingCanvas();
    const int x = WidthTwipsOf(lblLogo) + 200;
    const auto draw = [&] {
        c.Cls();
        c.ScaleTwips();
        c.SetFont(s.MainFont);
        c.ForeColor = ColorBlack;
        c.CurrentY = TopTwipsOf(lblFeatures) + HeightTwipsOf(lblFeatures) + p.FeatureTextGap;
        double right = 0;
        for (const QString& line : p.FeatureLines) {
            c.CurrentX = x;
            const bool bold = p.BoldFeatureLines.contains(line);
            if (bold) c.SetFont({s.MainFont.Name, s.MainFont.Size, true, s.MainFont.Italic});
            right = std::max(right, PrintFeatureLine(c, line));
            if (bold) c.SetFont(s.MainFont);
        }
        if (!p.FeatureLines.isEmpty() && !p.FeatureLines.last().isEmpty()) {
            c.CurrentX = x;
            c.Print("");
        }
        return static_cast<int>(std::lround(right));
    };
    int width = WidthTwipsOf(lblLogo) + static_cast<int>(std::lround(Picture1().TextWidth(p.ReferenceLine))) + 400;
    // Columns set by tabs may reach beyond the reference line in the screen's font: the page
    // is widened to hold them, and drawn again.
    const int tabbedRight = draw();
    if (tabbedRight + 200 > width) {
        width = tabbedRight + 200;
        SetSizeTwips(width, HeightTwips());
        // A hidden window's resize reaches its surface only later; its image follows at once.
        Surface().setGeometry(rect());
        DrawingCanvas();
        draw();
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
    SetSizeTwips(width, height);
    SetWidthTwips(lblFeatures, width - WidthTwipsOf(lblLogo));
    MoveTwips((s.ScreenWidth - width - 50) / 2, (s.ScreenHeight - height - 1050) / 2);

    SetTitlePageDefaults(program());
    setEnabled(false);
}

} // namespace qv
