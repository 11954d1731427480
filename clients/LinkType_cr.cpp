#include "clients/LinkType_cr.h"

#include "clients/client_screen.h"
#include "clients/frmLinkType.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

namespace koru::LinkType_cr {

namespace {

constexpr qint32 kMsgChooseOne = 1, kMsgIndividual = 1591, kMsgGroup = 1592, kMsgOrganization = 1593;

}  // namespace

bool Form_Load_Core(frmLinkType& s) {
    WriteTraceLine(s.windowTitle());
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, &s);
    else CenterForm(&s, false);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    forms::setValue(s.optOrganization, 1);
    // Groups are not created here; the layout closes up over the hidden option.
    s.optGroup->hide();
    s.adjustSize();
    return true;
}

namespace {

// The explanation from its start, however long it is.
bool explain(frmLinkType& s, qint32 message) {
    s.txtCurrGroup->setText(GetMessageText(message));
    s.txtCurrGroup->setCursorPosition(0);
    return true;
}

}  // namespace

bool optIndividual_Click_Core(frmLinkType& s) { return explain(s, kMsgIndividual); }
bool optOrganization_Click_Core(frmLinkType& s) { return explain(s, kMsgOrganization); }
bool optGroup_Click_Core(frmLinkType& s) { return explain(s, kMsgGroup); }

bool cmdOK_Click_Core(frmLinkType& s) {
    QString kind;
    if (s.optOrganization->isChecked()) kind = QStringLiteral("04");
    else if (s.optIndividual->isChecked()) kind = QStringLiteral("02");
    else if (s.optGroup->isChecked()) kind = QStringLiteral("03");
    if (kind.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgChooseOne), forms::vbCritical, gstrAppTitle);
        return true;
    }
    gClientRecord.InsuredTypeCd = kind;
    forms::Unload(&s, forms::vbFormCode);
    // The client screen opens in the add mode the search has set.
    ShowClientInfoForm();
    return true;
}

bool cmdCancel_Click_Core(frmLinkType& s) {
    forms::Unload(&s, forms::vbFormCode);
    ShowWithModalStyle(LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch")));
    return true;
}

}  // namespace koru::LinkType_cr
