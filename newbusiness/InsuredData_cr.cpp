/*
 * Fills the insured data screen from the shared gClientRecord and, on Save, writes the boxes back
 * into that record and stores it through UpdateClientRecord. The record is what links load and
 * save, so it has to hold the client before the screen opens. Cancel only unloads and leaves the
 * record untouched.
 */
#include "newbusiness/InsuredData_cr.h"

#include "clients/additional_info.h"
#include "clients/client_save.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/frmInsuredData.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

namespace koru::InsuredData_cr {

namespace {

constexpr qint32 kMsgLastNameMissing = 6;

}  // namespace

bool Form_Load_Core(frmInsuredData& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    const ClientRecord& r = gClientRecord;
    s.txtClientID->setText(TrimBlanks(r.ClientId));
    s.txtLastName->setText(TrimBlanks(r.LastName));
    s.txtLocalName->setText(TrimBlanks(r.LocalLastName));
    s.txtAddress1->setText(TrimBlanks(r.AddressLine1));
    s.txtAddress2->setText(TrimBlanks(r.AddressLine2));
    s.txtAddress3->setText(TrimBlanks(r.AddressLine3));
    s.txtWorkPhone->setText(TrimBlanks(r.WorkPhone));
    s.txtWorkFax->setText(TrimBlanks(r.WorkFax));
    if (!gbRightCreateClient) LockAdditionalInfo(&s, s.cmdSave, s.cmdCancel);
    return true;
}

bool cmdSave_Click_Core(frmInsuredData& s) {
    // A name of blanks counts as missing. The test comes before the record is touched, so nothing
    // has to be put back here.
    if (TrimBlanks(s.txtLastName->text()).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgLastNameMissing), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        s.txtLastName->setFocus();
        return false;
    }
    ClientRecord& r = gClientRecord;
    // UpdateClientRecord takes no argument and works on the shared record, so the entries must go
    // in before the call. This copy of the whole record undoes them together when the save is
    // refused.
    const ClientRecord kept = r;
    r.LastName = TrimBlanks(s.txtLastName->text());
    r.LocalLastName = TrimBlanks(s.txtLocalName->text());
    r.AddressLine1 = TrimBlanks(s.txtAddress1->text());
    r.AddressLine2 = TrimBlanks(s.txtAddress2->text());
    r.AddressLine3 = TrimBlanks(s.txtAddress3->text());
    r.WorkPhone = TrimBlanks(s.txtWorkPhone->text());
    r.WorkFax = TrimBlanks(s.txtWorkFax->text());
    // The named insured is saved as it is, never linked under the parent of a link tree.
    gstrLinkParentNo.clear();
    if (!UpdateClientRecord()) {
        r = kept;
        return false;
    }
    // Read after the save, so an id that the save put into the record is the one used.
    gstrNamedInsuredNo = TrimBlanks(r.ClientId);
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmInsuredData& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::InsuredData_cr
