#pragma once
// Message boxes, input boxes and the common dialogs, behind one interface so that
// every question the programs ask can be scripted in a test.
#include <QString>

namespace qv {

// Button sets and icons, combined by OR as the classic message box takes them.
enum MsgFlags : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
};

// Answers of a message box.
enum MsgAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct FontSpec {
    QString Name = "Arial";
    double Size = 9;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false; // headings the texts underline
    bool operator==(const FontSpec&) const = default;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Returns 1 OK, 2 Cancel, 6 Yes, 7 No.
    virtual int MsgBox(const QString& text, int flags = OkOnly, const QString& title = {}) = 0;
    // An empty or cancelled answer is "".
    virtual QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;
    // Filters use the classic "label|pattern|label|pattern" form. "" when cancelled.
    virtual QString OpenFileName(const QString& filter, const QString& title = {}) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& defaultExtension, const QString& title = {}) = 0;
    // false when cancelled; font keeps its value then.
    virtual bool ChooseFont(FontSpec& font) = 0;
};

} // namespace qv
