/*
 * Answers a program's prompts from a queue that the test fills beforehand with the Expect methods,
 * which return the object so that they can be chained. Each prompt method stores what it needs and
 * calls Next, which logs the prompt, takes the front step, compares it and returns the answer.
 * Failures are reported without stopping, so the program under test always gets some answer.
 */
#include "ScriptedPrompter.h"
#include <gtest/gtest.h>

namespace qv {

static const char* KindName(ScriptedPrompter::Kind k) {
    switch (k) {
    case ScriptedPrompter::Kind::Message: return "message";
    case ScriptedPrompter::Kind::Input: return "input";
    case ScriptedPrompter::Kind::OpenFile: return "open-file";
    case ScriptedPrompter::Kind::SaveFile: return "save-file";
    case ScriptedPrompter::Kind::Font: return "font";
    }
    return "?";
}

ScriptedPrompter& ScriptedPrompter::ExpectMessage(const QString& text, int answer) {
    steps_.push_back({Kind::Message, text, answer, {}, {}, true});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::ExpectInput(const QString& prompt, const QString& answer) {
    steps_.push_back({Kind::Input, prompt, AnswerOk, answer, {}, true});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::ExpectOpenFile(const QString& path) {
    steps_.push_back({Kind::OpenFile, {}, AnswerOk, path, {}, true});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::ExpectSaveFile(const QString& path) {
    steps_.push_back({Kind::SaveFile, {}, AnswerOk, path, {}, true});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::ExpectFont(const FontSpec& font, bool chosen) {
    steps_.push_back({Kind::Font, {}, AnswerOk, {}, font, chosen});
    return *this;
}

ScriptedPrompter::Step ScriptedPrompter::Next(Kind kind, const QString& text) {
    // Logged before any check, so unexpected prompts appear in the transcript too. Both values are
    // filled in together, so a "%1" inside the text stays as it is.
    transcript_.append(QString("%1: %2").arg(KindName(kind), text));
    // The fallback is used only once the script has run out; queued steps are still matched first.
    if (steps_.empty() && fallback_) {
        // Without a handler a message is answered with AnswerOk, an input box with its default
        // text and a file dialog with an empty path. The false at the end leaves the font dialog
        // cancelled.
        Step s{kind, {}, AnswerOk, {}, {}, false};
        switch (kind) {
        case Kind::Message: s.answer = fallback_->message ? fallback_->message(text, lastFlags_) : AnswerOk; break;
        case Kind::Input: s.answerText = fallback_->input ? fallback_->input(text, defaultText_) : defaultText_; break;
        case Kind::OpenFile:
        case Kind::SaveFile: s.answerText = fallback_->file ? fallback_->file(text) : QString(); break;
        case Kind::Font: break;
        }
        return s;
    }
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << " prompt: " << text.toStdString();
        // An unexpected prompt is answered as if cancelled: AnswerCancel for a message, empty text
        // for an input box or file dialog, and no font chosen.
        Step s{kind, {}, kind == Kind::Message ? AnswerCancel : AnswerOk, {}, {}, false};
        return s;
    }
    Step s = steps_.front();
    // The step is used up even if its kind or text turns out not to match.
    steps_.pop_front();
    if (s.kind != kind) {
        ADD_FAILURE() << "expected a " << KindName(s.kind) << " prompt (" << s.expectText.toStdString() << "), got "
                      << KindName(kind) << ": " << text.toStdString();
        return s;
    }
    if (!s.expectText.isEmpty()) {
        // "Delete*" accepts "Delete run 4?", while "Delete" without the star accepts only that
        // exact text. File and font steps have no expected text, so their filter or font name is
        // not compared.
        bool ok = s.expectText.endsWith('*') ? text.startsWith(s.expectText.chopped(1)) : text == s.expectText;
        if (!ok)
            ADD_FAILURE() << "prompt text differs\n  expected: " << s.expectText.toStdString()
                          << "\n  actual:   " << text.toStdString();
    }
    return s;
}

int ScriptedPrompter::MsgBox(const QString& text, int flags, const QString& title) {
    // The flags must be stored before Next, which passes them to the fallback; InputBox does the
    // same with its default text.
    lastFlags_ = flags;
    lastTitle_ = title;
    messages_.push_back({text, flags});
    return Next(Kind::Message, text).answer;
}
QString ScriptedPrompter::InputBox(const QString& prompt, const QString&, const QString& defaultText) {
    defaultText_ = defaultText;
    return Next(Kind::Input, prompt).answerText;
}
QString ScriptedPrompter::OpenFileName(const QString& filter, const QString&) {
    return Next(Kind::OpenFile, filter).answerText;
}
QString ScriptedPrompter::SaveFileName(const QString& filter, const QString&, const QString&) {
    return Next(Kind::SaveFile, filter).answerText;
}
bool ScriptedPrompter::ChooseFont(FontSpec& font) {
    Step s = Next(Kind::Font, font.Name);
    // The caller's font is left untouched when the dialog counts as cancelled.
    if (s.fontChosen) font = s.font;
    return s.fontChosen;
}

} // namespace qv
