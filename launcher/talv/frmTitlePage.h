#pragma once
// The launcher's title page: the logo column and the grid of the programs.
#include "Form.h"
#include "Layout.h"
#include "LogoColumn.h"

class QPushButton;

namespace qv {
class FlexGrid;
}

namespace qv::talv {

class Launcher;

inline constexpr Color kFileNameColor = 0xFFFF00;    // cyan, the grid's background
inline constexpr Color kDescriptionColor = 0xFFFFC0; // light cyan
inline constexpr Color kLitColor = 0x00FFFF;         // yellow

class frmTitlePage : public Form {
    Q_OBJECT
public:
    explicit frmTitlePage(Launcher& launcher);
    void Load() override;
    // It stays in front of the background unless the features window is open.
    bool KeepsInFront() const override;
    void Deactivated() override;

    FlexGrid& Grid() { return *grdProg; }
    // Where the grid may grow: the page as wide as the screen allows, as tall as the screen
    // leaves above the hint line and the QUIT button.
    GridRoom ProgramGridRoom() const;

    // What the grid's events do.
    void GridClick();
    void GridMouseMove(double yTwips);
    void GridScroll();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Launcher& launcher() const { return launcher_; }
    void FillGrid();
    void PaintRow(int row, bool lit);

    Launcher& launcher_;
    LogoColumn logo_;
    QLabel* Label5;
    QPushButton* cmdQuit;
    FlexGrid* grdProg;
    bool swallowingPress_ = false;
};

// The row the hover lights for a pointer at yTwips within the grid: the formula's row unless the
// grid reports another row under the pointer (-1 outside the cells); 0 for none. Rows past the
// last one fully in view, and the header, light nothing.
int HoverRow(double yTwips, int rowHeight, int topRow, int gridHeight, int rows, int mouseRow);

} // namespace qv::talv
