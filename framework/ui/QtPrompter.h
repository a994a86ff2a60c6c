#pragma once
// The Prompter of the running programs: Qt's message box, input dialog, file dialogs and font
// dialog. The only place where these dialogs are opened.
#include "Prompter.h"
#include <QString>

class QWidget;

namespace qv {

class QtPrompter : public Prompter {
public:
    // Dialogs open over `parent`, or over the active window when it is null.
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    int MsgBox(const QString& text, int flags = OkOnly, const QString& title = {}) override;
    QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    QString OpenFileName(const QString& filter, const QString& title = {}) override;
    QString SaveFileName(const QString& filter, const QString& defaultExtension, const QString& title = {}) override;
    bool ChooseFont(FontSpec& font) override;

private:
    QWidget* Parent() const;
    QWidget* parent_;
    QString lastFolder_; // the file dialogs open where the last one ended
};

// "label|pattern|label|pattern" (patterns separated by ";") in Qt's "label (patterns);;..."
// form; "*.*" becomes "*", which matches names without a dot as well.
QString ToQtFileFilter(const QString& classicFilter);
// path with ".ext" appended when its file name has no extension; ext may be "dat", ".dat" or "*.dat".
QString WithDefaultExtension(const QString& path, const QString& ext);
// Title of a box that was given none: the application's name.
QString DefaultDialogTitle(const QString& title);

} // namespace qv
