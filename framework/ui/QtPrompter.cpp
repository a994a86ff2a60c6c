/*
 * Puts modal Qt dialogs behind the prompter calls: a caller passes flags, a filter or a font and
 * gets back an answer code, a string or a bool once the user is done. Three helpers prepare the
 * texts: one fills in an empty title, one rewrites file filters, one completes a file name.
 * Opening and saving share lastFolder_, so a file accepted in one sets where the other starts.
 * Saving also goes through MsgBox to ask before replacing a file. A cancelled input or file dialog
 * returns an empty string, a cancelled font dialog false.
 */
#include "QtPrompter.h"
#include "Fonts.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace qv {

QString DefaultDialogTitle(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// Labels and patterns alternate, so the list is walked in pairs and a last label without a pattern
// is dropped. For example "Data (*.dat)|*.dat;*.txt|All|*.*" gives "Data (*.dat *.txt);;All (*)".
QString ToQtFileFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == "*.*") p = "*";
            if (!p.isEmpty() && !patterns.contains(p)) patterns << p;
        }
        if (patterns.isEmpty()) patterns << "*";
        // The label's own "(...)" would be read by Qt as the patterns: ours replace it.
        QString label = parts[i].trimmed();
        static const QRegularExpression trailingGroup(R"(\s*\([^()]*\)\s*$)");
        label.remove(trailingGroup);
        if (label.isEmpty()) label = patterns.join(' ');
        filters << QString("%1 (%2)").arg(label, patterns.join(' '));
    }
    // Text without a bar yields no pair, so it is handed to Qt trimmed but otherwise as it stands;
    // a blank filter stays empty.
    if (filters.isEmpty() && !classicFilter.trimmed().isEmpty()) filters << classicFilter.trimmed();
    return filters.join(";;");
}

// Leading stars and dots are stripped from ext, so "*.dat" on "run1" gives "run1.dat", while "*.*"
// strips to nothing and leaves the path alone. Any dot in the file name counts as an extension:
// "run.1" is returned unchanged.
QString WithDefaultExtension(const QString& path, const QString& ext) {
    QString e = ext.trimmed();
    while (e.startsWith('*') || e.startsWith('.')) e.remove(0, 1);
    if (path.isEmpty() || e.isEmpty() || e.contains('*')) return path;
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || info.fileName().contains('.')) return path;
    return path + '.' + e;
}

QWidget* QtPrompter::Parent() const { return parent_ ? parent_ : QApplication::activeWindow(); }

// flags packs three independent fields: the low three bits choose the buttons, 0x70 the icon and
// 0x300 the default button. The result is a numeric answer code, not Qt's button value.
int QtPrompter::MsgBox(const QString& text, int flags, const QString& title) {
    QMessageBox box(Parent());
    box.setWindowTitle(DefaultDialogTitle(title));
    box.setTextFormat(Qt::PlainText); // "<" and "&" in the texts are shown as written
    box.setText(text);
    switch (flags & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    using B = QMessageBox::StandardButton;
    QList<B> buttons;
    switch (flags & 0x7) {
    case OkCancel: buttons = {B::Ok, B::Cancel}; break;
    case 2: buttons = {B::Abort, B::Retry, B::Ignore}; break;
    case YesNoCancel: buttons = {B::Yes, B::No, B::Cancel}; break;
    case YesNo: buttons = {B::Yes, B::No}; break;
    case 5: buttons = {B::Retry, B::Cancel}; break;
    default: buttons = {B::Ok}; break;
    }
    QMessageBox::StandardButtons set;
    for (B b : buttons) set |= b;
    box.setStandardButtons(set);
    const int defaultIndex = (flags & 0x300) >> 8; // DefaultButton2 = 256, DefaultButton3 = 512
    // The index is held to the last button: DefaultButton2 gives 256 >> 8 = 1, which picks No in a
    // Yes/No box but falls back to 0 when OK stands alone.
    box.setDefaultButton(buttons[std::min<qsizetype>(defaultIndex, buttons.size() - 1)]);
    // Closing the box answers as its cancelling button, a Yes/No box as No.
    if (buttons.contains(B::Cancel))
        box.setEscapeButton(B::Cancel);
    else if (buttons.contains(B::No))
        box.setEscapeButton(B::No);
    else if (buttons.size() == 1)
        box.setEscapeButton(buttons[0]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    B answer = clicked ? box.standardButton(clicked) : B::NoButton;
    // Without a usable clicked button the escape button's answer is taken, or the last button's
    // when there is none.
    if (answer == B::NoButton) answer = box.escapeButton() ? box.standardButton(box.escapeButton()) : buttons.back();
    switch (answer) {
    case B::Ok: return AnswerOk;
    case B::Cancel: return AnswerCancel;
    case B::Abort: return 3;
    case B::Retry: return 4;
    case B::Ignore: return 5;
    case B::Yes: return AnswerYes;
    case B::No: return AnswerNo;
    default: return AnswerCancel;
    }
}

QString QtPrompter::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dlg(Parent());
    dlg.setWindowTitle(DefaultDialogTitle(title));
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    // The prompts carry line feeds and signs such as "<": plain text keeps both.
    for (QLabel* label : dlg.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    // Cancel returns a null string; isEmpty() is true for it and for an accepted blank entry
    // alike.
    if (dlg.exec() != QDialog::Accepted) return QString();
    return dlg.textValue();
}

QString QtPrompter::OpenFileName(const QString& filter, const QString& title) {
    QFileDialog dlg(Parent(), title.isEmpty() ? QStringLiteral("Open") : title, lastFolder_, ToQtFileFilter(filter));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    const QString path = dlg.selectedFiles().first();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString QtPrompter::SaveFileName(const QString& filter, const QString& defaultExtension, const QString& title) {
    QString ext = defaultExtension.trimmed();
    while (ext.startsWith('*') || ext.startsWith('.')) ext.remove(0, 1);
    // A refusal to overwrite starts a new dialog, in the folder just chosen; leaving the loop
    // takes a cancel or an accepted path.
    for (;;) {
        QFileDialog dlg(Parent(), title.isEmpty() ? QStringLiteral("Save As") : title, lastFolder_,
                        ToQtFileFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!ext.isEmpty()) dlg.setDefaultSuffix(ext);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        const QString chosen = dlg.selectedFiles().first();
        const QString path = WithDefaultExtension(chosen, ext);
        lastFolder_ = QFileInfo(path).absolutePath();
        // A dialog that did not add the extension itself has not asked about that file.
        if (path != chosen && QFileInfo::exists(path)) {
            const int answer = MsgBox(QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?",
                                      YesNo | Exclamation | DefaultButton2, dlg.windowTitle());
            if (answer != AnswerYes) continue;
        }
        return path;
    }
}

bool QtPrompter::ChooseFont(FontSpec& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(), Parent());
    if (!ok) return false;
    font.Name = chosen.family();
    // pointSizeF() is -1 for a font sized in pixels; the caller's size is then kept.
    font.Size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : font.Size;
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    return true;
}

} // namespace qv
