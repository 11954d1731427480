/*
 * Helpers for screens that search by client or producer. They work on the shared records
 * gClientRecord and gProducerMain: a blanked key box clears the record with its name box, and the
 * name functions build the display text from it. ShowNameSearch loads a search screen and shows it
 * modally unless loading was refused.
 */
#include "policy/criteria_boxes.h"

#include "clients/client_load.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/forms/msgbox.h"

#include <QLineEdit>

namespace koru {

namespace {
constexpr qint32 kMsgClientSearchRefused = 135;
constexpr qint32 kMsgProducerSearchRefused = 154;
}  // namespace

// Any text other than blanks leaves both the record and the name as they are.
void ForgetClientOnBlankNumber(const QLineEdit& number, QLineEdit& name) {
    if (!TrimBlanks(number.text()).isEmpty()) return;
    ClearClientRecord();
    name.clear();
}

void ForgetProducerOnBlankCode(const QLineEdit& code, QLineEdit& name) {
    if (!TrimBlanks(code.text()).isEmpty()) return;
    ClearProducerRecord(gProducerMain);
    name.clear();
}

// The separators stay when a part is empty, so a last name alone is followed by two blanks.
QString ClientNameShown() {
    return gClientRecord.LastName.trimmed() + u' ' + gClientRecord.FirstName.trimmed() + u' ' +
           gClientRecord.LocalLastName.trimmed();
}

QString ProducerNameShown() { return gProducerMain.LastName.trimmed() + u' ' + gProducerMain.FirstName.trimmed(); }

bool ShowNameSearch(bool client) {
    QWidget* search = client ? LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"))
                             : LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"));
    // The key is tested after the load, and "ERROR" in it counts as a refusal even when a screen
    // came back; that screen is unloaded unseen.
    if (TrimBlanks(gstrSearchKey).toUpper() == u"ERROR") {
        if (search) forms::Unload(search);
        ShowCriticalBox(GetMessageText(client ? kMsgClientSearchRefused : kMsgProducerSearchRefused));
        gbClientPickMode = false;
        return false;
    }
    if (!search) {
        // Both failure paths end the pick mode, so it does not outlast a search that was never
        // shown.
        gbClientPickMode = false;
        return false;
    }
    forms::ShowModal(search);
    return true;
}

void ShowCriticalBox(const QString& text) { forms::MsgBox(text, forms::vbCritical, gstrAppTitle); }

}  // namespace koru
