#pragma once
// A Prompter for tests: a queue of expected prompts with their answers. A prompt that is not
// expected fails the test; every prompt is kept in a transcript.
#include "Prompter.h"
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>
#include <functional>
#include <optional>

namespace qv {

class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Font };
    struct Step {
        Kind kind;
        QString expectText; // exact text; empty matches any; prefix match when it ends in "*"
        int answer = AnswerOk;
        QString answerText;
        FontSpec font;
        bool fontChosen = true;
    };

    // Expect a message box with this text, answered with answer.
    ScriptedPrompter& ExpectMessage(const QString& text, int answer = AnswerOk);
    ScriptedPrompter& ExpectInput(const QString& prompt, const QString& answer);
    ScriptedPrompter& ExpectOpenFile(const QString& path);
    ScriptedPrompter& ExpectSaveFile(const QString& path);
    ScriptedPrompter& ExpectFont(const FontSpec& font, bool chosen = true);

    int MsgBox(const QString& text, int flags, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString OpenFileName(const QString& filter, const QString& title) override;
    QString SaveFileName(const QString& filter, const QString& defaultExtension, const QString& title) override;
    bool ChooseFont(FontSpec& font) override;

    // Prompts beyond the script answered instead of failing the test, for walks over many
    // programs with files no script foresees: a message by message(text, flags), an input box by
    // input(prompt, default), a file dialog by file(filter), the font dialog cancelled.
    struct Fallback {
        std::function<int(const QString& text, int flags)> message;
        std::function<QString(const QString& prompt, const QString& defaultText)> input;
        std::function<QString(const QString& filter)> file;
    };
    void SetFallback(std::optional<Fallback> fallback) { fallback_ = std::move(fallback); }
    // Messages shown (by script or fallback) with their flags, in order.
    struct Shown {
        QString text;
        int flags;
    };
    const std::vector<Shown>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }

    bool Done() const { return steps_.empty(); }
    size_t Pending() const { return steps_.size(); }
    const QStringList& Transcript() const { return transcript_; }
    // Flags and title of the last message box.
    int LastFlags() const { return lastFlags_; }
    QString LastTitle() const { return lastTitle_; }

private:
    Step Next(Kind kind, const QString& text);
    std::deque<Step> steps_;
    std::optional<Fallback> fallback_;
    std::vector<Shown> messages_;
    QString defaultText_;
    QStringList transcript_;
    int lastFlags_ = 0;
    QString lastTitle_;
};

} // namespace qv
