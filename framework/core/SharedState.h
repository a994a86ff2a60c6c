#pragma once
// The shared records every program process owns once and passes by reference.
#include "DataTable.h"
#include "Prompter.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <limits>
#include <random>

namespace qv {

struct PageSetup {
    QString UnitName = "mm";
    double TwipsPerUnit = 56.7;
    int MarginTop = 1134, MarginBottom = 1134, MarginLeft = 1134, MarginRight = 1134;
    int SavedMarginTop = 1134, SavedMarginBottom = 1134, SavedMarginLeft = 1134, SavedMarginRight = 1134;
    QString SavedUnitName = "mm";
    double SavedTwipsPerUnit = 56.7;
    double SavedGraphLengthX = 5670, SavedGraphLengthY = 5670;
    int MarginsOrientation = 1;
    int PrintableWidth = 0, PrintableHeight = 0;
    int OffsetLeft = 0, OffsetRight = 0, OffsetTop = 0, OffsetBottom = 0;
    double GraphLengthX = 5670, GraphLengthY = 5670;
    int LineWidth = 1;
    bool operator==(const PageSetup&) const = default;
};

struct GraphScale {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0; // data extremes
    double XStart = 0, XEnd = 1, XRange = 1, XTick = 0.2;
    double YStart = 0, YEnd = 1, YRange = 1, YTick = 0.2;
    double XTickLength = 0.02, YTickLength = 0.02;
};

// Places a printed graph on the page at the printed graph lengths (graph units per twip and
// the graph values at the printable area's left and top edges).
struct PrinterGraphScale {
    double UnitsPerTwipX = 0;
    double UnitsPerTwipY = 0;
    double PageWidthUnits = 0;
    double PageHeightUnits = 0;
    double LeftEdge = 0;
    double TopEdge = 0;
};

// The segment a graph routine hands to DrawClippedLine, in graph units.
struct ClipSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const ClipSegment&) const = default;
};

// The cursor and page window of a printed table: lengths in printer twips, indexes of the grid
// being printed. Column 0 (the row headers) is on every page, left of the page's block.
struct TableLayout {
    int ColumnGap = 40; // air added to every column's width
    int TableLeft = 0, TableRight = 0, TableWidth = 0;
    int TableTop = 0, TableBottom = 0;
    int CursorX = 0, CursorY = 0; // left edge of the next cell, top of the next row
    int FirstColumnBlock = 0;     // last column of the previous block; this page starts after it
    int LastColumn = 0;           // last column on this page
    int FirstRow = 0;             // data rows printed on the earlier row pages of this block
    int LastRow = 0;              // last data row on this page (data row k is grid row k + FixedRows - 1)
    int RuleOffset = -20;         // every rule lies 20 twips above the row boundary it marks
    bool operator==(const TableLayout&) const = default;
};

// The interpolation on a fitted line: which mode is on and the values of the last interpolation.
// The values are not a number until a value has been interpolated, so that a mode just switched
// on marks nothing in the graph.
struct InterpolationState {
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();
    int ModeYofX = 0; // 0 off, 1 on, 2 on with results sent to an open printed page
    int ModeXofY = 0; // at most one mode is on
    // -1 while the interpolation window waits for a value; 0 while one is being typed or
    // interpolated. The graph's mouse is followed only while it is -1.
    int Ready = 0;
    int K = 2; // the number of determinations k of y*
    // The selected or computed x and y: x and Y(x) for Y from x, X(y*) and y* for X from y*.
    double X = None, Y = None;
    double CIY = None, CLY = None; // half-widths of the line's and of a new y's limits at x
    double CIX = None;             // half-width of the limits of X(y*)
    bool PageOpen() const { return ModeYofX == 2 || ModeXofY == 2; }
    // Forgets the last interpolation.
    void ClearValues() { X = Y = CIY = CLY = CIX = None; }
    bool On() const { return ModeYofX != 0 || ModeXofY != 0; }
};

struct GridScrollState {
    int HScroll = 0;
    int VScroll = 0;
    int VisibleWidth = 0;
    int VisibleHeight = 0;
    int LeftCol = 0;
    int TopRow = 0;
    bool ScrollGuard = false;
};

// What the printer reports of its paper; the title page's defaults are derived from it.
struct PaperInfo {
    int PaperWidth = 11906; // A4 in twips
    int PaperHeight = 16838;
    int ScaleWidth = 11338; // printable area in twips
    int ScaleHeight = 16271;
    int Orientation = 1; // 1 portrait, 2 landscape
    bool operator==(const PaperInfo&) const = default;
};

struct SharedState {
    explicit SharedState(Prompter& p) : prompter(&p) {}

    Prompter* prompter;
    Prompter& Ask() { return *prompter; }
    // Message box whose answer is also kept in MessageAnswer.
    int MsgBox(const QString& text, int flags = OkOnly, const QString& title = {}) {
        MessageAnswer = prompter->MsgBox(text, flags, title);
        return MessageAnswer;
    }

    DataTable Table;
    PageSetup Page;
    PaperInfo Paper;
    GraphScale Scale;
    PrinterGraphScale PrinterScale;
    GridScrollState GridScroll;
    TableLayout Layout;
    InterpolationState Interpolation;
    FontSpec MainFont{"Arial", 9, false, false};
    // The explanation texts' fixed-pitch font, so that print columns line up; made anew by every
    // load of the explanation window.
    FontSpec TextFont{"Courier New", 9, false, false};
    QString InputStatus;
    int ProbabilityIndex = 4;
    int MessageAnswer = 0;
    int ClipboardChoice = 0; // option of the clipboard dialog, 1..count; 0 none
    int DataWindowStep = 0;
    int XColumn = 0; // the confirmed abscissa and ordinate columns
    int YColumn = 0;
    QString ViewMode;
    QString ExitStatus;
    QString RoadState;
    bool Weighted = false;
    QPointer<QObject> CurrentMainWindow;
    // One generator per process, seeded once from the clock.
    std::mt19937_64 Random{
        static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    // Screen size in twips, read once at start (tests set it).
    int ScreenWidth = 19200;
    int ScreenHeight = 14400;
};

} // namespace qv
