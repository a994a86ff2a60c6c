#pragma once
// What Zozoderi's windows show of the series: the three stacked panels (values, running mean
// and running standard deviation with their limits) on any canvas, the table of values, the
// subtitle, the legend and the menu states of each window.
#include "Canvas.h"
#include "zozoderi/Series.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv::zozoderi {

// The panel's scale: the series' x axis with the panel's y window (-3 .. 3 for values and
// mean, 0 .. 6 for the standard deviation) and the panels' tick lengths.
enum class Panel { Values, Mean, StdDev };
GraphScale PanelScale(const SeriesState& z, Panel panel);

// Circles of the running statistics are drawn only below this many measurements.
inline constexpr int CircleLimit = 100;

// The target already has the panel's user scale. drawWidth: 1 on screen, PrintedLineWidth on
// paper; the out marks are 4 times as wide.
void DrawValuesPanel(Canvas& target, const SeriesState& z, int drawWidth);
void DrawMeanPanel(Canvas& target, const SeriesState& z, int drawWidth);
void DrawSdPanel(Canvas& target, const SeriesState& z, int drawWidth);

// "for p = " and p as plain number text.
QString ProbabilitySubtitle(const SeriesState& z);

// The values grid: 10 columns, N + 2 rows (two header rows, then the row of i at i + 1).
std::vector<QStringList> ValuesTableRows(const SeriesState& z);

// The legend beside the panels, one text per line (the warning's head is drawn in bold by the
// window; here it is the plain text).
QStringList LegendLines();

// The explanation text, lines marked in the documents at character column 5 printed there,
// the sigma in the Symbol font; textFont is the font the text returns to after the symbol.
void DrawVareziviExplanation(Canvas& target, const FontSpec& textFont);
// The explanation window's width: its widest line + 700 twips, measured on target.
double ExplanationWindowWidth(const Canvas& target);
// "Print Comment" refuses a page narrower than the window less 200 twips, with this message.
bool ExplanationFitsPage(double windowWidth, int printableWidth);
QString ExplanationTooWideMessage();

// The menu states a window's load sets; nullopt where the window leaves an item as it is.
struct MenuStates {
    QString Window;
    bool Start = false, Options = false;
    std::optional<bool> Font, SelectP;
    bool Display = false;
    std::optional<bool> DisplayGraph, DisplayValues;
    bool Output = false;
};
const std::vector<MenuStates>& MenuStateTable();
inline const QString CloseCaption = QStringLiteral("Close ZOZODERI");

// The printed graph page stacks the three panels and the legend, each of graph length Y:
// GraphLengthLimitY(page, PrintedGraphStack) is this program's y limit.
inline constexpr int PrintedGraphStack = 4;

} // namespace qv::zozoderi

namespace qv::zozoderi {

// The legend on the target from its current position, one line each from CurrentX 0 of the
// target's scale; "Warning" of the warning's head bold and underlined, its colon bold.
void DrawVareziviLegend(Canvas& target);

} // namespace qv::zozoderi
