#include "gridcube/GridDataFile.h"
#include "ParseNumberAskContinue.h"
#include "RezeFile.h"

namespace qv::gridcube {

namespace {

// Between the reader and the user while a file is read: the reader's warning about an entry
// becomes the continue question, and the reader's own question then takes its answer.
class AskContinuePrompter : public Prompter {
public:
    explicit AskContinuePrompter(Prompter& user) : user_(user) {}
    int MsgBox(const QString& text, int flags, const QString& title) override {
        static const QString head = QStringLiteral("Entry '");
        static const QString tail = QStringLiteral("' is not a readable number.\n Change entry !");
        const qsizetype end = text.lastIndexOf(tail);
        if (text.startsWith(head) && end >= head.size()) {
            answer_ = user_.MsgBox(AskContinueText(text.mid(head.size(), end - head.size())), YesNo | Question, {});
            pending_ = true;
            eliminated_ = true;
            return AnswerOk;
        }
        if (pending_ && (flags & YesNo) == YesNo) {
            pending_ = false;
            return answer_ == AnswerYes ? AnswerYes : AnswerNo;
        }
        return user_.MsgBox(text, flags, title);
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& text) override {
        return user_.InputBox(prompt, title, text);
    }
    QString OpenFileName(const QString& filter, const QString& title) override {
        return user_.OpenFileName(filter, title);
    }
    QString SaveFileName(const QString& filter, const QString& extension, const QString& title) override {
        return user_.SaveFileName(filter, extension, title);
    }
    bool ChooseFont(FontSpec& font) override { return user_.ChooseFont(font); }
    // An entry was left out (whatever the answer to its question).
    bool Eliminated() const { return eliminated_; }

private:
    Prompter& user_;
    int answer_ = AnswerNo;
    bool pending_ = false;
    bool eliminated_ = false;
};

} // namespace

bool ReadGridDataFile(SharedState& state, const QString& path) {
    Prompter* user = state.prompter;
    AskContinuePrompter asking(*user);
    state.prompter = &asking;
    const bool read = OpenDataFile(state, path);
    state.prompter = user;
    state.MessageAnswer = 0;
    // The data window then says that entries were eliminated.
    if (read && asking.Eliminated()) state.InputStatus = "InputError";
    return read;
}

} // namespace qv::gridcube
