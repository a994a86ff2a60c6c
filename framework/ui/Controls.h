#pragma once
// The suite's controls as every window makes them: frames, buttons in their colours.
#include "Canvas.h"
#include "Prompter.h"
#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

inline constexpr Color ColorYellow = 0x00FFFF;
inline constexpr Color ColorGreen = 0x00FF00;
inline constexpr Color ColorRed = 0x0000FF;
inline constexpr Color ColorCyan = 0xFFFF00;
inline constexpr Color ColorDialogGrey = 0xE0E0E0;

// Fills a control's background with a colour.
void PaintBackground(QWidget* w, Color back);
// A frame with a caption on a coloured background, shown.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, Color back);
// A push button on a coloured background (OK buttons green, Exit buttons red, bold Arial 10.5).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Color back,
                        const FontSpec& font = {"Arial", 10.5, true, false});
QPushButton* MakeOkButton(QWidget* parent, const QString& name, const QString& caption = "OK");
QPushButton* MakeExitButton(QWidget* parent, const QString& name, const QString& caption = "Exit");
// The parts of the scale dialogs, placed in twips: a frame on the dialogs' cyan, a caption one
// line high, and an entry box (a locked one shows a value without a frame and takes no focus).
QGroupBox* MakePlacedFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                           int height);
QLabel* MakePlacedCaption(QWidget* parent, const QString& text, int left, int top, int width);
QLineEdit* MakeEntryBox(QWidget* parent, const QString& name, int left, int top, int width, int height, bool locked);
// Mouse buttons as the classic events coded them: 1 left, 2 right, 4 middle.
int MouseButtonCode(Qt::MouseButtons buttons);

} // namespace qv
