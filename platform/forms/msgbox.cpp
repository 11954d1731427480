/*
 * Shows modal message, input and file boxes and turns Qt's outcome into the old result numbers or
 * a text. Each box function first fills a RecordedBox with the final title, then hands it to the
 * current ScriptedResponder if there is one; only without one does it build a Qt dialog over the
 * active window. The responder and the default title are globals shared by all the boxes, with no
 * locking.
 */
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace koru::forms {

namespace {
// The responder created last among those alive, or null when boxes are really shown.
ScriptedResponder* gResponder = nullptr;
QString gDefaultTitle;

// Picks the result by button set (row) and default position (column). Style 259 is 256 + 3: row 3,
// column 1, so vbNo. Sets with fewer than three buttons repeat their last one, so a position past
// the end still gives a real button; the unused sets 6 and 7 count as OK only.
int defaultButtonResult(int style) {
    const int buttons = style & 7;
    const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const int order[6][3] = {
        {vbOK, vbOK, vbOK},          {vbOK, vbCancel, vbCancel},
        {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo, vbNo},          {vbRetry, vbCancel, vbCancel},
    };
    return order[buttons <= 5 ? buttons : 0][def];
}
}  // namespace

void setDefaultTitle(const QString& title) { gDefaultTitle = title; }

// Setting an empty title brings the application name back.
QString defaultTitle() {
    if (!gDefaultTitle.isEmpty()) return gDefaultTitle;
    return QCoreApplication::applicationName().toUpper();
}

// Responders nest: each remembers the one it replaces and puts it back when it ends, so they must
// be destroyed in the reverse order of their creation.
ScriptedResponder::ScriptedResponder() : previous_(gResponder) { gResponder = this; }
ScriptedResponder::~ScriptedResponder() { gResponder = previous_; }

QStringList ScriptedResponder::texts() const {
    QStringList out;
    for (const RecordedBox& b : boxes_) out << b.text;
    return out;
}

// The box is recorded before the queue is looked at, so unplanned boxes show up in boxes() too. A
// queued answer is returned as it is, without a check that the box has such a button.
int ScriptedResponder::answer(const RecordedBox& box) {
    boxes_.push_back(box);
    if (answers_.empty()) return defaultButtonResult(box.style);
    const int a = answers_.front();
    answers_.pop_front();
    return a;
}

// Input, password, file and folder boxes all draw from this one queue, in the order they are
// opened.
QString ScriptedResponder::answerInput(const RecordedBox& box, const QString& defaultText) {
    boxes_.push_back(box);
    if (inputs_.empty()) return defaultText;
    QString a = inputs_.front();
    inputs_.pop_front();
    return a;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    RecordedBox box{RecordedBox::Kind::Message, prompt, title.isEmpty() ? defaultTitle() : title,
                    style};
    if (gResponder) return gResponder->answer(box);

    QMessageBox mb(QApplication::activeWindow());
    mb.setWindowTitle(box.title);
    mb.setText(prompt);
    // Icons are compared as whole values, not bit by bit: vbExclamation (48) is vbCritical (16)
    // and vbQuestion (32) together.
    switch (box.icon()) {
        case vbCritical: mb.setIcon(QMessageBox::Critical); break;
        case vbQuestion: mb.setIcon(QMessageBox::Question); break;
        case vbExclamation: mb.setIcon(QMessageBox::Warning); break;
        case vbInformation: mb.setIcon(QMessageBox::Information); break;
        default: mb.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton sb; int result; };
    // Listed in the old order, because the default button is chosen by its position here; Qt may
    // lay the buttons out differently on the screen.
    QVector<B> bs;
    switch (box.buttons()) {
        case vbOKCancel: bs = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            bs = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: bs = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: bs = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : bs) all |= b.sb;
    mb.setStandardButtons(all);
    // Position 2 in a two-button box matches no entry, so Qt is then left to choose the default
    // itself.
    const int defIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defIndex < bs.size()) mb.setDefaultButton(bs[defIndex].sb);
    mb.exec();
    // With no clicked button this is NoButton, which matches no entry, and the fallbacks below
    // decide.
    const auto clicked = mb.standardButton(mb.clickedButton());
    for (const B& b : bs)
        if (b.sb == clicked) return b.result;
    // Closed with Esc or the close button: Cancel where there is one, else the default.
    for (const B& b : bs)
        if (b.result == vbCancel) return vbCancel;
    return defaultButtonResult(style);
}

namespace {
// Shared by InputBox and PasswordBox, which differ only in the echo mode. Cancel and OK on an
// empty field both come back as an empty text, so callers can't tell them apart.
QString askText(const QString& prompt, const QString& title, const QString& defaultText,
                QLineEdit::EchoMode echo) {
    RecordedBox box{RecordedBox::Kind::Input, prompt, title.isEmpty() ? defaultTitle() : title, 0};
    if (gResponder) return gResponder->answerInput(box, defaultText);
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), box.title, prompt, echo,
                                               defaultText, &ok);
    return ok ? text : QString();
}
}  // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return askText(prompt, title, defaultText, QLineEdit::Normal);
}

QString PasswordBox(const QString& prompt, const QString& title) {
    return askText(prompt, title, QString(), QLineEdit::Password);
}

// The proposed path serves as the recorded text and also as the answer when a responder has no
// input queued.
QString SaveFileBox(const QString& title, const QString& proposedPath, const QString& filter) {
    RecordedBox box{RecordedBox::Kind::File, proposedPath, title.isEmpty() ? defaultTitle() : title, 0};
    if (gResponder) return gResponder->answerInput(box, proposedPath);
    // Qt's own dialog, the same on every desktop; it asks before it replaces a file.
    QFileDialog dialog(QApplication::activeWindow(), box.title);
    dialog.setObjectName(QStringLiteral("SaveFileBox"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString FolderBox(const QString& title, const QString& startFolder) {
    RecordedBox box{RecordedBox::Kind::File, startFolder, title.isEmpty() ? defaultTitle() : title, 0};
    if (gResponder) return gResponder->answerInput(box, startFolder);
    QFileDialog dialog(QApplication::activeWindow(), box.title, startFolder);
    dialog.setObjectName(QStringLiteral("FolderBox"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Files are left out of the listing, since only a folder can be chosen.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

QString OpenFileBox(const QString& title, const QString& startPath, const QString& filter) {
    RecordedBox box{RecordedBox::Kind::File, startPath, title.isEmpty() ? defaultTitle() : title, 0};
    if (gResponder) return gResponder->answerInput(box, startPath);
    QFileDialog dialog(QApplication::activeWindow(), box.title);
    dialog.setObjectName(QStringLiteral("OpenFileBox"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Read-only keeps the user from renaming, deleting or creating entries while picking a file.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (!startPath.isEmpty()) dialog.selectFile(startPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace koru::forms
