/*
 * Takes the client screen through OK and through the edit of a client's name. cmdOK_Click_Core
 * checks the effective date, has the screen read into gClientRecord, validates it, inserts or
 * updates by giClientMode, and then closes the screen. A step that fails before the closing
 * returns with the screen still open. The name edit shares one piece of state with OK: the
 * effective date box is shown while a name edit is under way, and its date is checked only then.
 */
#include "clients/ThClientInfoSave_cr.h"

#include "clients/ClientAddrGrid_cr.h"
#include "clients/frmClientLookA.h"
#include "clients/client_addresses.h"
#include "clients/client_load.h"
#include "clients/client_save.h"
#include "clients/frmThClientInfo.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/rights.h"

#include <QApplication>
#include <QLineEdit>

namespace koru::ThClientInfoSave_cr {

namespace {

constexpr qint32 kMsgNoLastName = 12117;
constexpr qint32 kMsgNoFirstName = 16;
constexpr qint32 kMsgNoInitial = 17;
constexpr qint32 kMsgNoProducer = 9;
constexpr qint32 kMsgSameProducer = 1585;
constexpr qint32 kMsgNoType = 125;
constexpr qint32 kMsgNoMailing = 12116;
constexpr qint32 kMsgNoEffectiveDate = 1794;
constexpr qint32 kMsgEffectiveDateEarlier = 1792;

// The tag is set on the screen's controls, for txtLastName in Form_Load_Core. A box without it may
// stay blank as far as FormValid_Core is concerned.
bool mandatory(const QWidget* w) { return TrimBlanks(forms::Tag(w)) == u"1"; }
bool blank(const QLineEdit* box) { return TrimBlanks(box->text()).isEmpty(); }

void defaultPointer() { forms::setMousePointer(forms::vbDefault); }

// The effective date of a name edit: typed, a date, and not before the date of the current name.
bool effectiveDateAccepted(frmThClientInfo& s) {
    // isHidden tells whether the box itself was hidden, as cmdCancelName_Click_Core does; without
    // a name edit there is no date to check.
    if (s.txtEffectiveDate->isHidden()) return true;
    if (IsDateBlank(TrimBlanks(s.txtEffectiveDate->text()))) {
        forms::MsgBox(GetMessageText(kMsgNoEffectiveDate), forms::vbExclamation, gstrAppTitle);
        return false;
    }
    if (!ValidateDateControl(s.txtEffectiveDate)) {
        s.txtEffectiveDate->setFocus();
        return false;
    }
    // Still the date of the current name, because Loaddata_Core has not yet overwritten it with
    // the box. This check therefore has to come before the screen is read.
    const QString recorded = TrimBlanks(gClientRecord.EffectiveDt);
    if (IsDateBlank(recorded)) return true;
    const auto entered = ParseDateText(GetDateText(s.txtEffectiveDate));
    const auto current = ParseDateText(recorded);
    // With 1 March entered and 10 March recorded, daysTo gives 9 and the date is refused; the same
    // day gives 0 and passes. If either text cannot be parsed, the comparison is skipped.
    if (entered && current && entered->date().daysTo(current->date()) > 0) {
        QApplication::beep();
        forms::MsgBox(GetMessageText(kMsgEffectiveDateEarlier), forms::vbCritical, gstrAppTitle);
        SetDateText(s.txtEffectiveDate, recorded);
        return false;
    }
    return true;
}

// A new client goes back into the general information screen when one is open.
void handBackNewClient() {
    // Set whether or not frmGInfoML is open.
    gbReloadClientData = true;
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    if (!ginfo) return;
    const ClientRecord& r = gClientRecord;
    const std::pair<const char*, QString> boxes[] = {{"txtClientID", r.ClientId.str()},
                                                     {"txtInsuredName", r.LastName.str()},
                                                     {"txtCountry", r.CountryName.str()},
                                                     {"txtDBNumber", r.DunsNo.str()}};
    // A box that the open screen does not have is passed over.
    for (const auto& [name, value] : boxes)
        if (auto* box = ginfo->findChild<QLineEdit*>(QString::fromLatin1(name))) box->setText(value);
}

}  // namespace

bool FormValid_Core(frmThClientInfo& s, bool& valid) {
    // One line per failed check, so an empty text means that all of them passed.
    QString failures;
    const auto fail = [&](qint32 n) { failures += GetMessageText(n) + QStringLiteral("\r\n"); };
    // This result, noType and noMailing are kept apart from the text because a quick quote decides
    // by these three alone.
    const bool noName = mandatory(s.txtLastName) && blank(s.txtLastName);
    if (noName) fail(kMsgNoLastName);
    if (mandatory(s.txtFirstName) && blank(s.txtFirstName)) fail(kMsgNoFirstName);
    if (mandatory(s.txtMInitial) && blank(s.txtMInitial)) fail(kMsgNoInitial);
    if (mandatory(s.txtPName_0) && blank(s.txtPName_0)) fail(kMsgNoProducer);
    const QString mainProducer = TrimBlanks(s.txtPCode_0->text());
    // An empty main code is not compared, so two empty slots are no duplicate. The additional
    // producer is not part of this check.
    if (!mainProducer.isEmpty() && TrimBlanks(s.txtPCode_1->text()) == mainProducer) fail(kMsgSameProducer);
    const bool noType = TrimBlanks(s.cmbInsuredType->currentText()).isEmpty();
    if (noType) fail(kMsgNoType);
    // Every row, not only the one last worked on: a row never visited again is saved too.
    failures += ClientAddrGrid_cr::ValidateAllAddresses(s);
    const bool noMailing = !ClientAddrGrid_cr::HasMailingAddress();
    if (noMailing) fail(kMsgNoMailing);

    // The box appears in a quick quote too. If only the producer is missing there, the user sees
    // the message, but valid ends as true and the save goes on.
    valid = failures.isEmpty();
    if (!valid) forms::MsgBox(failures, forms::vbCritical, gstrAppTitle);
    // A quick quote takes the client as it is, but not one it could not find again.
    if (gbIsQuickQuote) valid = !(noName || noType || noMailing);
    return true;
}

bool cmdOK_Click_Core(frmThClientInfo& s) {
    forms::setMousePointer(forms::vbHourglass);
    RefreshMainMenuRights();
    if (!effectiveDateAccepted(s)) {
        defaultPointer();
        return true;
    }
    s.frmThClientInf_Loaddata();
    // View mode, or no right to create clients: OK only closes the screen, with no validation and
    // no save.
    if (giClientMode == 0 || !gbRightCreateClient) {
        forms::Unload(&s, forms::vbFormCode);
        defaultPointer();
        return true;
    }
    s.frmThClientInf_FormValid(s.mbFormValid);
    if (!s.mbFormValid) {
        defaultPointer();
        return true;
    }
    {
        // Lives until the end of this block, so it covers the insert or update and is gone on each
        // way out, early returns included, before any screen is unloaded.
        const ClientAddrsSaving addresses;
        if (giClientMode == 1) {
            if (!InsertClientRecord()) {
                defaultPointer();
                return true;
            }
            handBackNewClient();
        } else if (giClientMode == 2) {
            // The record is read again only after the update succeeded. If either call fails, the
            // screen stays open and the search list is not refreshed.
            if (!UpdateClientRecord() || !LoadClientRecord()) {
                defaultPointer();
                return true;
            }
            if (auto* search = qobject_cast<frmClientLookA*>(forms::loadedScreen(gfrmClientSearch.formName())))
                search->ShowSavedClient(gClientRecord.ClientId.trimmed());
        }
    }
    // Holds "-1" only while the sub-screens are unloaded and is emptied straight after, so it must
    // be set before the call.
    gstrSearchKey = QStringLiteral("-1");
    s.frmThClientInf_UnloadForms();
    giClientMode = 1;
    gstrSearchKey.clear();
    defaultPointer();

    QWidget* search = forms::loadedScreen(gfrmClientSearch.formName());
    // A search that is loaded but hidden counts as gone. The answer is worked out before this
    // screen is unloaded, and the search is shown after that, so the two are not open together.
    const bool backToSearch = (gstrAppMode == u"CS" || gstrAppMode == u"PS") && !(search && search->isVisible());
    forms::Unload(&s, forms::vbFormCode);
    if (backToSearch)
        if (QWidget* shown = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"))) forms::ShowModal(shown);
    return true;
}

// Showing the date box is what makes effectiveDateAccepted ask for a date on OK.
bool cmdChangeName_Click_Core(frmThClientInfo& s) {
    s.txtEffectiveDate->show();
    s.lblEffectiveDate->show();
    forms::setLocked(s.txtLastName, false);
    s.cmdCancelName->setEnabled(true);
    s.txtLastName->setFocus();
    return true;
}

// Hiding the date box ends the name edit for the checks of OK. The name comes back from
// gClientRecord, so it is the one last loaded or last read in by Loaddata_Core.
bool cmdCancelName_Click_Core(frmThClientInfo& s) {
    ClearDateText(s.txtEffectiveDate);
    s.txtEffectiveDate->hide();
    s.lblEffectiveDate->hide();
    s.cmdCancelName->setEnabled(false);
    s.txtLastName->setText(gClientRecord.LastName.trimmed());
    return true;
}

// Keeps the cursor in the box while the date does not validate. OK repeats this check and adds
// those for a blank and for an earlier date.
bool txtEffectiveDate_LostFocus_Core(frmThClientInfo& s) {
    if (!ValidateDateControl(s.txtEffectiveDate)) s.txtEffectiveDate->setFocus();
    return true;
}

}  // namespace koru::ThClientInfoSave_cr
