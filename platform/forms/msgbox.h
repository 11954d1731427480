#pragma once
// Message boxes and input boxes with the old button and icon constants. Every box goes through
// here, so a test can record them and queue the answers (ScriptedResponder).

#include <QString>
#include <QVector>

#include <deque>
#include <optional>

namespace koru::forms {

// Buttons (low bits), icons and default button, as the old constants were.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Title used when a box is given none (the program's title).
void setDefaultTitle(const QString& title);
QString defaultTitle();

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Returns the typed text, or an empty text when the user cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// As InputBox, with the typed characters hidden (a password).
QString PasswordBox(const QString& prompt, const QString& title = QString());

// The file the user names to save into, proposed one given; an empty text when the user
// cancelled. A responder answers it as an input box (recorded as a File box, the proposed path
// its text).
QString SaveFileBox(const QString& title, const QString& proposedPath, const QString& filter);
// An existing file the user picks to open, the dialog starting at the path given; an empty text
// when the user cancelled. A responder answers it as SaveFileBox's.
QString OpenFileBox(const QString& title, const QString& startPath, const QString& filter);

// The folder the user chooses, starting in the one given; an empty text when the user cancelled.
// A responder answers it as SaveFileBox (a File box, the starting folder its text).
QString FolderBox(const QString& title, const QString& startFolder);

struct RecordedBox {
    enum class Kind { Message, Input, File };
    Kind kind = Kind::Message;
    QString text;
    QString title;  // as shown (the default title when none was given)
    int style = 0;
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

// While one exists, boxes are not shown: each is recorded and answered from the queue
// (an empty queue answers with the box's default button, or the input box's default text).
class ScriptedResponder {
public:
    ScriptedResponder();
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void queueAnswer(int result) { answers_.push_back(result); }
    void queueInput(const QString& text) { inputs_.push_back(text); }

    const QVector<RecordedBox>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

    // Used by MsgBox and InputBox.
    int answer(const RecordedBox& box);
    QString answerInput(const RecordedBox& box, const QString& defaultText);

private:
    QVector<RecordedBox> boxes_;
    std::deque<int> answers_;
    std::deque<QString> inputs_;
    ScriptedResponder* previous_ = nullptr;
};

}  // namespace koru::forms
