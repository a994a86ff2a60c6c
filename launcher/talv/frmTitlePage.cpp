#include "talv/frmTitlePage.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "LogoColumn.h"
#include "Program.h"
#include "TextMeasure.h"
#include "talv/Talv.h"
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

namespace qv::talv {

namespace {
constexpr int kHintHeight = 375;
constexpr int kQuitWidth = 1095;
} // namespace

int HoverRow(double yTwips, int rowHeight, int topRow, int gridHeight, int rows, int mouseRow) {
    if (rowHeight <= 0) return 0;
    // Halves go to the even neighbour, as the formula was always evaluated.
    int r = static_cast<int>(std::nearbyint((yTwips - 110) / rowHeight + topRow - 1));
    // The formula assumes one fixed row height; the grid knows the row really under the pointer.
    if (mouseRow != r) r = mouseRow < 0 ? 0 : mouseRow;
    int last = topRow + static_cast<int>(std::floor(static_cast<double>(gridHeight) / rowHeight)) - 2;
    return r >= 1 && r <= last && r <= rows - 1 ? r : 0;
}

frmTitlePage::frmTitlePage(Launcher& launcher)
    : Form(launcher.program(), "frmTitlePage", Frame::Borderless), launcher_(launcher) {
    SetBackColor(ColorWhite);
    logo_ = BuildLogoColumn(this, "Quorvane ", "MainMenu");

    grdProg = new FlexGrid(this);
    grdProg->setObjectName("grdProg");
    connect(grdProg, &FlexGrid::Click, this, [this] { GridClick(); });
    connect(grdProg, &FlexGrid::MouseMove, this, [this](int, double, double y) { GridMouseMove(y); });
    connect(grdProg, &FlexGrid::Scroll, this, [this] { GridScroll(); });
    grdProg->installEventFilter(this);
    grdProg->viewport()->installEventFilter(this);

    Label5 = MakeLabel(this, "Label5", "Click on FILE NAME to start, click on DESCRIPTION for details.");
    StyleLabel(Label5, 0x00FF00, ColorBlack, launcher.state().MainFont);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setLineWidth(1);

    cmdQuit = new QPushButton("QUIT", this);
    cmdQuit->setObjectName("cmdQuit");
    cmdQuit->setFont(ToQFont({"Arial", 9, true, false}));
    QPalette pal = cmdQuit->palette();
    pal.setColor(QPalette::ButtonText, QColor(0xFF, 0, 0));
    cmdQuit->setPalette(pal);
    connect(cmdQuit, &QPushButton::clicked, this, [this] { launcher_.End(); });
}

bool frmTitlePage::KeepsInFront() const { return !launcher().CommentOpen(); }

void frmTitlePage::Deactivated() { program().Show("frmTitlePage"); }

GridRoom frmTitlePage::ProgramGridRoom() const {
    const SharedState& s = const_cast<frmTitlePage*>(this)->program().state();
    // The page (grid left + grid width + 100) is centred with (screen width - page width - 50) / 2,
    // so it stays on the screen while the grid is at most screen width - 50 - grid left - 100.
    // Its height is the screen's, less the hint line and QUIT below the grid.
    const int widthFromGridLeft = s.ScreenWidth - 50 - grdProg->Left();
    const int pageHeight = s.ScreenHeight;
    return {widthFromGridLeft, pageHeight - grdProg->Top() - 380 - HeightTwipsOf(Label5) - 50};
}

void frmTitlePage::FillGrid() {
    FlexGrid& g = *grdProg;
    g.SetCols(2);
    g.SetRows(28);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetBackColor(kFileNameColor);
    for (int c = 0; c < 2; ++c) {
        g.SetColAlignment(c, CellAlign::LeftCenter);
        g.SetFixedAlignment(c, CellAlign::LeftCenter);
    }
    g.SetTextMatrix(0, 0, "File Name");
    g.SetTextMatrix(0, 1, "Description");
    const auto& list = ProgramList();
    for (int r = 1; r <= static_cast<int>(list.size()); ++r) {
        g.SetTextMatrix(r, 0, list[r - 1].FileName);
        g.SetTextMatrix(r, 1, list[r - 1].Description);
        g.SetCellBackColor(r, 1, kDescriptionColor);
    }
}

void frmTitlePage::Load() {
    SharedState& s = program().state();
    const ProgramParams& p = program().params();
    s.CurrentMainWindow = this;
    Launcher& l = launcher();

    // The launcher's own font sizes; it sets none of the analysis programs' defaults.
    s.MainFont = FontSpec{"Arial", static_cast<double>(MainFontSize(s.ScreenWidth, p)), false, false};
    FontSpec gridFont = grdProg->GridFont();
    CopyFont(s.MainFont, gridFont);
    grdProg->SetGridFont(gridFont);
    FontSpec hintFont = LabelFont(Label5);
    CopyFont(s.MainFont, hintFont);
    SetLabelFont(Label5, hintFont);
    FontSpec measureFont = Picture1().Font();
    CopyFont(s.MainFont, measureFont);
    Picture1().SetFont(measureFont);

    FillGrid();
    logo_.lblCredits1->setText(p.Credits.value(0));
    logo_.lblCredits2->setText(p.Credits.value(1));
    logo_.lblCredits3->setText(p.Credits.value(2));

    // Each column as wide as its widest program text.
    FlexGrid& g = *grdProg;
    for (int c = 0; c < 2; ++c) {
        double widest = 0;
        for (int r = 1; r < g.Rows(); ++r) widest = std::max(widest, Picture1().TextWidth(g.TextMatrix(r, c)));
        g.SetColWidth(c, static_cast<int>(std::lround(widest + 100)));
    }

    // Right of the logo column, fitted into the page with room for the hint line below it.
    g.SetTop(0);
    g.SetLeft(LeftTwipsOf(logo_.lblLogo) + WidthTwipsOf(logo_.lblLogo));
    SetHeightTwips(Label5, kHintHeight);
    FitGridSize(g);
    FitGridToForm(*this, g, ProgramGridRoom());
    g.show();

    // The hint line under the grid, QUIT beside it.
    int hintTop = g.Top() + g.Height() + 20;
    int hintWidth = static_cast<int>(std::lround(Picture1().TextWidth(Label5->text()) + 200));
    PlaceTwips(Label5, g.Left(), hintTop, hintWidth, kHintHeight);
    PlaceTwips(cmdQuit, g.Left() + hintWidth + 50, hintTop, kQuitWidth, kHintHeight);

    // The page around them at the top of the screen; QUIT may widen it but not move it.
    int pageHeight = hintTop + kHintHeight + 130;
    int pageWidth = g.Left() + g.Width() + 100;
    int pageLeft = (s.ScreenWidth - pageWidth - 50) / 2;
    int quitRight = LeftTwipsOf(cmdQuit) + WidthTwipsOf(cmdQuit) + 200;
    if (quitRight > pageWidth) pageWidth = quitRight;
    SetGeometryTwips(pageLeft, 0, pageWidth, pageHeight);

    // The credits run down to the bottom of the page.
    SetHeightTwips(logo_.lblCredits3, std::max(0, pageHeight - TopTwipsOf(logo_.lblCredits3)));

    l.HighlightedRow = 0;
    s.GridScroll.TopRow = 1;
    swallowingPress_ = false;
}

void frmTitlePage::GridClick() {
    Launcher& l = launcher();
    if (l.CommentOpen() || l.ClosingPress()) return;
    FlexGrid& g = *grdProg;
    // The cell under the pointer, whatever the grid made current.
    int row = g.MouseRow();
    int col = g.MouseCol();
    if (row < 1 || row >= g.Rows() || col < 0 || col > 1) return;
    l.SelectedProgram = g.TextMatrix(row, 0);
    if (col == 1) {
        l.CommentMode = "Comment";
        program().Show("frmComment");
    } else {
        l.StartSelectedProgram();
    }
}

void frmTitlePage::PaintRow(int row, bool lit) {
    grdProg->SetCellBackColor(row, 0, lit ? kLitColor : kFileNameColor);
    grdProg->SetCellBackColor(row, 1, lit ? kLitColor : kDescriptionColor);
}

void frmTitlePage::GridMouseMove(double yTwips) {
    Launcher& l = launcher();
    if (l.CommentOpen()) return;
    FlexGrid& g = *grdProg;
    const GridScrollState& s = program().state().GridScroll;
    int r = HoverRow(yTwips, g.RowHeight(1), s.TopRow, g.Height(), g.Rows(), g.MouseRow());
    if (r == l.HighlightedRow) return;
    if (l.HighlightedRow > 0) PaintRow(l.HighlightedRow, false);
    l.HighlightedRow = r;
    if (r > 0) PaintRow(r, true);
}

void frmTitlePage::GridScroll() { GridScrolled(*this, *grdProg, ProgramGridRoom()); }

void frmTitlePage::keyPressEvent(QKeyEvent* e) {
    // QUIT is the page's cancel button.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        launcher().End();
        return;
    }
    Form::keyPressEvent(e);
}

bool frmTitlePage::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grdProg || watched == grdProg->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The press that closed the features window is not a click on the grid.
            if (launcher().ClosingPress()) swallowingPress_ = true;
            if (swallowingPress_) return true;
            break;
        case QEvent::MouseButtonRelease:
            if (swallowingPress_) {
                swallowingPress_ = false;
                return true;
            }
            break;
        default: break;
        }
    }
    return Form::eventFilter(watched, e);
}

} // namespace qv::talv
