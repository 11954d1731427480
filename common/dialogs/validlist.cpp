/*
 * Offers two ways to use the one loaded frmValid. Validation messages go straight into its
 * lstValid, so the form must stay loaded from the first message to ShowValidationList. Free text
 * is gathered in globals, which MsgListBegin resets, and reaches the form only in MsgListShow.
 */
#include "common/dialogs/validlist.h"

#include "common/dialogs/frmValid.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <limits>

namespace koru {

frmValid* LoadValidForm() {
    if (auto* loaded = qobject_cast<frmValid*>(forms::loadedScreen("frmValid"))) return loaded;
    return new frmValid;
}

void ClearValidationList() { LoadValidForm()->lstValid->clear(); }

void AddValidationMessage(const QString& text) {
    frmValid* form = LoadValidForm();
    forms::AddItem(form->lstValid, text.trimmed().isEmpty() ? GetMessageText(1600) : text);
}

bool ShowValidationList() {
    // A QPointer, because Close unloads the form while ShowModal is still running; the test before
    // Unload then sees null if the form was deleted.
    QPointer<frmValid> form = LoadValidForm();
    bool shown = false;
    if (form->lstValid->count() >= 1) {
        form->cmdSave->hide();
        forms::ShowModal(form);
        shown = true;
    }
    if (form) forms::Unload(form);
    return shown;
}

void MsgListBegin(const QString& title) {
    gstrMsgListTitle = title;
    gstrMsgListText.clear();
    giMsgListCount = 0;
}

void MsgListAdd(const QString& line) {
    // The count, not the text, tells the first line, so an empty first line is kept: "" and then
    // "A" give CR LF and "A".
    if (giMsgListCount == 0) gstrMsgListText = line;
    else gstrMsgListText += "\r\n" + line;
    if (giMsgListCount == std::numeric_limits<qint16>::max())
        throw RuntimeError(6, QStringLiteral("Overflow"));
    ++giMsgListCount;
}

bool MsgListShow() {
    if (giMsgListCount == 0) return false;
    frmValid* form = LoadValidForm();
    form->cmdSave->hide();
    form->lstValid->hide();
    form->txtValid->show();
    forms::setLocked(form->txtValid, true);
    form->setWindowTitle(gstrMsgListTitle);
    form->txtValid->setPlainText(gstrMsgListText);
    forms::ShowModal(form);
    return true;
}

}  // namespace koru
