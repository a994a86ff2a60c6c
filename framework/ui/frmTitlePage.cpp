#include "frmTitlePage.h"
#include "Layout.h"
#include "PageSetup.h"
#include "Printer.h"
#include "Program.h"
#include "TextMeasure.h"
#include <QApplication>
#include <QPalette>
#include <cmath>

namespace qv {

namespace {
struct LogoLabel {
    const char* name;
    int top, height;
    Color back, fore;
    FontSpec font;
    bool wordWrap;
};
} // namespace

frmTitlePage::frmTitlePage(Program& program) : Form(program, "frmTitlePage", Frame::Borderless) {
    SetBackColor(ColorWhite);
    const ProgramParams& p = program.params();
    const FontSpec arial975{"Arial", 9.75, false, false};
    const LogoLabel specs[] = {
        {"lblLogo", 0, 1164, 0xFF0000, 0x00FF00, {"Lucida Handwriting", 48, false, false}, false},
        {"lblLogo2", 1164, 1164, 0xFF0000, 0x00FF00, {"Lucida Handwriting", 48, false, false}, false},
        {"lblTitle", 2328, 550, 0xFF0000, 0x00FF00, {"Bookman Old Style", 8.25, true, true}, false},
        {"lblName", 2844, 624, 0x00FF00, 0xFF0000, {"Arial", 27.75, false, false}, true},
        {"lblblau1", 3468, 132, 0xC00000, 0xC0C000, arial975, false},
        {"lblCredits1", 3600, 564, 0xC00000, 0xC0C000, arial975, true},
        {"lblblau2", 4164, 132, 0x800000, 0xC0C000, arial975, false},
        {"lblCredits2", 4296, 1500, 0x800000, 0xFFFF00, arial975, false},
        {"lblblau3", 5790, 132, 0x400000, 0xC0C000, arial975, false},
        {"lblCredits3", 5900, 300, 0x400000, 0x00FF00, {"Arial", 9, false, false}, false},
    };
    QLabel** targets[] = {&lblLogo, &lblLogo2, &lblTitle, &lblName, &lblblau1,
                        &lblCredits1, &lblblau2, &lblCredits2, &lblblau3, &lblCredits3};
    for (size_t i = 0; i < std::size(specs); ++i) {
        QLabel* l = MakeLabel(this, specs[i].name);
        StyleLabel(l, specs[i].back, specs[i].fore, specs[i].font, Qt::AlignCenter, specs[i].wordWrap);
        PlaceTwips(l, 0, specs[i].top, 2820, specs[i].height);
        *targets[i] = l;
    }
    lblLogo->setText("TA");
    lblLogo2->setText("LV");
    lblTitle->setText("Quorvane");
    lblName->setText(p.Name);
    lblFeatures = MakeLabel(this, "lblFeatures", "Features");
    QPalette sys = QApplication::palette();
    StyleLabel(lblFeatures, RGB(sys.color(QPalette::Window).red(), sys.color(QPalette::Window).green(),
                                sys.color(QPalette::Window).blue()),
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
    if (program.TitlePageDefaults) program.TitlePageDefaults();
    // The page defaults come from the printer's paper as it is now.
    Printer& printer = program.printer();
    printer.canvas().ScaleTwips();
    s.Paper = printer.Paper();
    SetPageDefaults(s.Page, s.Paper, p.SetsGraphLengths, p.GraphLengthY);
}

void frmTitlePage::Load() {
    SharedState& s = program().state();
    const ProgramParams& p = program().params();
    s.CurrentMainWindow = this;

    // Only the open command until a file is read.
    program().Enable(p.OpenItem, true);
    program().Enable(p.CloseFileItem, false);
    for (const QString& m : p.TitlePageMenusOff) program().Enable(m, false);

    s.MainFont = FontSpec{"Arial", static_cast<double>(MainFontSize(s.ScreenWidth, p)), false, false};
    Picture1().SetFont(s.MainFont);

    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont(s.MainFont);
    c.ForeColor = ColorBlack;
    const int x = WidthTwipsOf(lblLogo) + 200;
    c.CurrentY = TopTwipsOf(lblFeatures) + HeightTwipsOf(lblFeatures) + p.FeatureTextGap;
    for (const QString& line : p.FeatureLines) {
        c.CurrentX = x;
        c.Print(line);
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
    SetSizeTwips(width, height);
    SetWidthTwips(lblFeatures, width - WidthTwipsOf(lblLogo));
    MoveTwips((s.ScreenWidth - width - 50) / 2, (s.ScreenHeight - height - 1050) / 2);

    SetTitlePageDefaults(program());
    setEnabled(false);
}

} // namespace qv
