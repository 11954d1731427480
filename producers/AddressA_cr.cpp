/*
 * Moves addresses between the entry fields, the slots of the shared gAddressList and the lines of
 * lstAddress. Before another address is shown, the current one is validated, stored in its slot
 * and its line refreshed; Save and OK then recheck the whole list and write it. AddressListCurrent
 * names the slot on show, gbUseLocalAddress the layout in force, and mbCountryByCode marks country
 * selections made by the program, which must not clear the fields. The load and the country rule
 * take a flag that selects between the province-first variant and the district and city lists.
 */
#include "producers/AddressA_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "producers/frmAddressA.h"
#include "producers/typed_address_list.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QVector>

namespace koru::AddressA_cr {

namespace {

using namespace ADDRESS;

constexpr qint32 kMsgNoLineSelected = 1083;
constexpr qint32 kMsgPlaceholder = 1084;
constexpr qint32 kMsgSaveChanges = 1501;
constexpr qint32 kMsgLeaveScreen = 1752;
constexpr qint32 kMsgNoCity = 2526;
constexpr qint32 kYellow = 0x0000FFFF;
constexpr int kPlaceWidth = 90;
// In the province-first district list the code starts after 55 characters, not after the 90 that
// fillPlaces uses.
constexpr int kProvinceDistrictWidth = 55;

// A country line holds the name in its first 45 characters and the code in the next three; with
// nothing chosen the code is empty.
QString countryCodeOf(const QComboBox* country) { return forms::ListText(country).mid(45, 3).trimmed(); }

// "exec name v1, v2, ..., language": texts quoted, the language as a number.
QString lookupText(const char* procedure, const QStringList& values) {
    QStringList args;
    for (const QString& v : values) args << SQL_FormatValue(v, 1);
    args << QString::number(ValInt32(gstrLanguageID));
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + args.join(QStringLiteral(", "));
}

// The reference list through the builder: (list, "0", code filter, language).
QVector<QStringList> refTableRows(const QString& list, const QString& code) {
    QVector<QStringList> rows;
    SP_Begin(QStringLiteral("cl_cr_select_treftab"));
    SP_AddParam(list);
    SP_AddParam(QStringLiteral("0"));
    SP_AddParam(code);
    SP_AddParam(ValInt32(gstrLanguageID));
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED)
        for (int rc = SP_NextRow(); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SP_NextRow())
            rows.append({SP_Data(1), SP_Data(2)});
    // Runs after a failed call too, so that no pending results stay on the shared connection to
    // block the next command.
    SQL_FlushResults(giDBConn);
    return rows;
}

// A list of places from a lookup: the name padded to 90, then the code.
void fillPlaces(QComboBox* list, const char* procedure, const QStringList& values, bool emptyFirst) {
    forms::HourglassPointer hourglass;
    // Filling the list is nobody's choice of a place: the district and city rules wait for one.
    const QSignalBlocker quiet(list);
    forms::ClearList(list);
    QVector<QStringList> rows;
    // The list was cleared first, so a failed read leaves it empty rather than showing old places.
    if (!ReadCommandRows(lookupText(procedure, values), &rows)) return;
    // The blank line lets the user take a choice back; for the district, that frees the city
    // again.
    if (emptyFirst) forms::AddItem(list, QString());
    for (const QStringList& row : rows) {
        const int at = forms::AddItem(list, PadToWidth(row.value(0), kPlaceWidth) + row.value(1).trimmed());
        forms::setShownWidth(list, at, kPlaceWidth);
    }
    forms::setListIndex(list, -1);
}

// The placeholder is known only by its text, so the line must be compared with the same message
// that names it.
bool isPlaceholderSelected(const frmAddressA& s) {
    const int line = forms::ListIndex(s.lstAddress);
    return line >= 0 && forms::List(s.lstAddress, line) == AddressMessageText(kMsgPlaceholder);
}

// Cancel: asks first (outside QS, XS and PS), and only on Yes puts the held list back as stored.
// False when the user keeps the screen and its edits.
bool cancelSequence(frmAddressA& s) {
    // In these three modes no question is asked and the rest runs as after Yes.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" && gstrAppMode != u"PS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbQuestion | forms::vbYesNo) == forms::vbNo)
        return false;
    // The placeholder goes before the count is asked, so that it does not count as an address when
    // choosing between reloading and resetting.
    if (isPlaceholderSelected(s)) RemoveAddressSlot(forms::ListIndex(s.lstAddress));
    if (AddressCount() != 0) LoadAddressList();
    else ResetAddressList();
    return true;
}

// The shown address into its slot and its line, shown again as stored.
void storeCurrent() {
    const int current = gAddressList.AddressListCurrent;
    // A negative index means that no address is on show, so there is nothing to store.
    if (current < 0) return;
    StoreAddressEntry(current);
    RefreshAddressLine(current);
    ShowAddressEntry(current);
}

// Province and postal code each appear either as a list or as a text box, never both: the list
// only when local and provinceFirst are both true, the box in the other three cases.
void setLayoutVisibility(frmAddressA& s, bool local, bool provinceFirst) {
    s.cmbCity->setVisible(local);
    s.cmbDistrict->setVisible(local);
    s.cmbProvince->setVisible(local && provinceFirst);
    s.cmbPostalCode->setVisible(local && provinceFirst);
    s.txtForeignCity->setVisible(!local);
    s.txtForeignDistrict->setVisible(!local);
    s.txtForeignProvince->setVisible(!local || !provinceFirst);
    s.txtForeignPostalCode->setVisible(!local || !provinceFirst);
    gbUseLocalAddress = local;
}

}  // namespace

// The order matters: the home country's name must be known before the country list is filled,
// because ApplyCountryChoice compares against it, and the button states come last, after
// SetFormReadOnly has had its turn.
void LoadAddressScreen(frmAddressA& s, bool provinceFirst) {
    s.cmdSave->setEnabled(false);
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file yet: the screen keeps its own captions.
    }
    s.setWindowTitle(TranslateLabel(QStringLiteral("Address "))
                         .trimmed() +
                     QStringLiteral(" (") + CurrentAddressOwner().LastName().trimmed() + u')');
    if (!provinceFirst)
        s.chkMailTo->setText(
            TranslateLabel(QStringLiteral("Mailing Address")));
    SetAddressListChanged(false);

    const QVector<QStringList> home = refTableRows(QStringLiteral("COUNTRY-CODE"), gstrCountryCd);
    if (!home.isEmpty()) s.mstrHomeCountryName = home.last().value(1).trimmed();
    // Stays true while the lists fill, so a country event raised on the way sets the layout but
    // does not clear the address fields.
    s.mbCountryByCode = true;
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, 44, QStringLiteral("Y"));
    s.frmAddressA_SetLocalAddressControls();

    forms::ClearList(s.cmbAddrType);
    for (const QStringList& row : refTableRows(QStringLiteral("ADDRESS-TYPE-CODE"), QString())) {
        const int at = forms::AddItem(s.cmbAddrType, ProperCaseText(row.value(1).trimmed()));
        if (at >= 0 && at < int(gAddressList.AddressTypeCodes.size()))
            gAddressList.AddressTypeCodes[at] = FixedWidth(row.value(0).left(2), 2);
    }
    forms::setListIndex(s.cmbAddrType, -1);

    if (provinceFirst) {
        // Without the blocker, filling could run the province events, which clear the district
        // code and load districts.
        const QSignalBlocker quiet(s.cmbProvince);
        forms::ClearList(s.cmbProvince);
        SP_Begin(QStringLiteral("cl_cr_select_state "));
        SP_AddParam(gstrCountryCd);
        SP_AddParam(QString());
        SP_AddParam(ValInt32(gstrLanguageID));
        if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED)
            for (int rc = SP_NextRow(); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SP_NextRow()) {
                const int at = forms::AddItem(s.cmbProvince, SP_Data(1).trimmed());
                // The number is kept as item data; the province click reads it back to build the
                // code and to load the districts.
                forms::setItemData(s.cmbProvince, at, ValInt32(SP_Data(2)));
            }
        SQL_FlushResults(giDBConn);
    } else {
        const QString blank = QStringLiteral(" ");
        fillPlaces(s.cmbDistrict, "chsp_0054CommunaSelect", {gstrCountryCd, blank, blank, blank, blank}, true);
        fillPlaces(s.cmbCity, "cl_cr_select_city", {gstrCountryCd, blank, blank}, false);
    }
    s.mbCountryByCode = false;

    const bool editable = s.editable();
    if (!editable) {
        SetFormReadOnly(&s);
        for (QPushButton* b : {s.cmdOK, s.cmdAdd, s.cmdSave, s.cmdDelete}) b->setEnabled(false);
        // Cancel is switched on again after the form is made read-only, so a user who may only
        // look can still leave.
        s.cmdCancel->setEnabled(true);
    }
    // The starting point for ApplyCountryChoice, which clears the fields only when the code
    // differs from this one.
    s.mstrCountryCd = countryCodeOf(s.cmbCountry);
    SetControlEditable(s.txtProvinceCode, false);
    SetControlEditable(s.txtDistrictCode, false);
    if (provinceFirst) {
        s.cmdOK->setEnabled(false);
        return;
    }
    // A new producer's first address needs Add or Save at hand; OK keeps what was entered.
    s.cmdOK->setEnabled(editable);
    s.cmdAdd->setEnabled(editable);
    s.cmdSave->setEnabled(editable);
    EnableDeleteByCount();
    if (editable) {
        for (QWidget* c : {static_cast<QWidget*>(s.txtAddress_1), static_cast<QWidget*>(s.txtForeignCity),
                           static_cast<QWidget*>(s.cmbCity), static_cast<QWidget*>(s.cmbProvince)})
            forms::setBackColor(c, kYellow);
        // In the home-country layout the province is derived, not typed: it stays grey.
        if (!gbUseLocalAddress) forms::setBackColor(s.txtForeignProvince, kYellow);
    }
}

void ShowMatchingLayout(frmAddressA& s) {
    if (gbUseLocalAddress) s.frmAddressA_SetLocalAddressControls();
    else s.frmAddressA_SetForeignAddressControls();
}

// If the shown address fails its checks, nothing is stored and no new one is opened. The button
// states at the end are set either way, and match those that a failed Save leaves: Save on, Add
// and Delete off.
void AddAddress(frmAddressA& s) {
    if (ValidateAddressEntry()) {
        // Read before AddBlankAddress, so that the fields are stored in the slot they belong to
        // and not in the new one.
        const int current = gAddressList.AddressListCurrent;
        if (current >= 0) {
            StoreAddressEntry(current);
            RefreshAddressLine(current);
        }
        AddBlankAddress();
        SetAddressListChanged(false);
        s.txtAddress_1->setFocus();
        gstrAddrCountryCd = gstrCountryCd;
        // The new address starts with the home country; the flag marks this as the program's
        // selection, so the country rule does not treat it as a user's change.
        s.mbCountryByCode = true;
        SelectCountryInCombo(s.cmbCountry);
        s.mbCountryByCode = false;
        s.frmAddressA_SetLocalAddressControls();
    }
    if (!s.editable()) return;
    s.cmdSave->setEnabled(true);
    s.cmdAdd->setEnabled(false);
    s.cmdDelete->setEnabled(false);
}

// --- The province-first variant (the hooks do this edition's work) --------------------------------

bool frmAddressA_Form_Load_Core(frmAddressA& s) {
    LoadAddressScreen(s, true);
    return true;
}

// Starts from the local layout and turns to the foreign one only if the selected country is not
// gstrCountryCd. A list without a choice falls back to gstrCountryCd.
bool frmAddressA_Form_Activate_Core(frmAddressA& s) {
    s.frmAddressA_SetLocalAddressControls();
    QString code = countryCodeOf(s.cmbCountry);
    if (code.isEmpty()) code = gstrCountryCd;
    s.mstrCountryCd = code;
    gstrAddrCountryCd = code;
    s.mbCountryByCode = true;
    SelectCountryInCombo(s.cmbCountry);
    s.mbCountryByCode = false;
    if (countryCodeOf(s.cmbCountry) != gstrCountryCd) s.frmAddressA_SetForeignAddressControls();
    // Read back from the list, so that the field holds what is really selected, even if that is
    // not the code asked for.
    s.mstrCountryCd = countryCodeOf(s.cmbCountry);
    return true;
}

bool frmAddressA_SetLocalAddressControls_Core(frmAddressA& s) {
    setLayoutVisibility(s, true, true);
    return true;
}

bool frmAddressA_SetForeignAddressControls_Core(frmAddressA& s) {
    setLayoutVisibility(s, false, true);
    return true;
}

bool frmAddressA_cmbCountry_Click_Core(frmAddressA&) {
    SetAddressListChanged(true);
    return true;
}

// The layout follows the country's name, the clearing its code. If mstrCountryCd is "AAA" and the
// user picks "BBB", the fields are blanked and "BBB" is kept; a second event for the same country
// then clears nothing.
void ApplyCountryChoice(frmAddressA& s, bool blankListText) {
    const QString text = forms::ListText(s.cmbCountry);
    if (text.left(45).trimmed() == s.mstrHomeCountryName) s.frmAddressA_SetLocalAddressControls();
    else s.frmAddressA_SetForeignAddressControls();
    const QString code = text.mid(45, 3).trimmed();
    if (!s.mbCountryByCode && code != s.mstrCountryCd) {
        const QString blank = QStringLiteral(" ");
        for (int i = 1; i <= 3; ++i) s.txtAddress(i)->setText(blank);
        for (QLineEdit* box : {s.txtDistrictCode, s.txtProvinceCode, s.txtForeignCity, s.txtForeignDistrict,
                               s.txtForeignProvince, s.txtForeignPostalCode})
            box->setText(blank);
        if (blankListText) {
            for (QComboBox* list : std::initializer_list<QComboBox*>{s.cmbCity, s.cmbProvince, s.cmbDistrict, s.cmbPostalCode}) {
                // Only an editable list can hold a text of its own; the others can just lose their
                // choice.
                if (list->isEditable()) list->setEditText(blank);
                else forms::setListIndex(list, -1);
            }
        } else {
            forms::setListIndex(s.cmbDistrict, -1);
            forms::setListIndex(s.cmbCity, -1);
        }
    }
    // Kept after selections made by the program too, so the user's next choice is compared with
    // the country on show.
    s.mstrCountryCd = code;
}

bool frmAddressA_cmbCountry_Click_Core2(frmAddressA& s) {
    ApplyCountryChoice(s, true);
    return true;
}

bool frmAddressA_cmbDistrict_Click_Core(frmAddressA& s) {
    if (forms::ListIndex(s.cmbDistrict) < 0) {
        s.txtDistrictCode->clear();
        return true;
    }
    s.txtDistrictCode->setText(forms::ListText(s.cmbDistrict).mid(kProvinceDistrictWidth));
    SetAddressListChanged(true);
    return true;
}

bool frmAddressA_cmbCity_Click_Core(frmAddressA& s) {
    // Postal codes belong to a city. The drop-down fills this list only when it is empty, so it
    // must be emptied for the new city to get its own codes.
    forms::ClearList(s.cmbPostalCode);
    SetAddressListChanged(true);
    return true;
}

bool frmAddressA_cmbCity_LostFocus_Core(frmAddressA& s) {
    // An empty city may be left; one that fails ValidateCity takes the focus back.
    if (!forms::ListText(s.cmbCity).isEmpty() && !ValidateCity(s.cmbCity)) s.cmbCity->setFocus();
    return true;
}

bool frmAddressA_cmdAdd_Click_Core(frmAddressA& s) {
    AddAddress(s);
    return true;
}

bool frmAddressA_cmbProvince_Click_Core(frmAddressA& s) {
    const int at = forms::ListIndex(s.cmbProvince);
    if (at < 0) {
        s.txtProvinceCode->clear();
        return true;
    }
    const qint32 number = forms::ItemData(s.cmbProvince, at);
    // The item data is a number and has lost its leading zeros: 7 becomes "07", or "007" when the
    // country code is 132. Longer numbers are not cut.
    s.txtProvinceCode->setText(QString::number(number).rightJustified(gstrCountryCd == u"132" ? 3 : 2, u'0'));
    // The old district belongs to the former province, so its code goes before the new districts
    // are loaded.
    s.txtDistrictCode->clear();
    LoadDistrictsOfProvince(s.cmbDistrict, number);
    SetAddressListChanged(true);
    return true;
}

// Once the province is being changed, the listed districts may no longer fit; the province click
// loads them again.
bool frmAddressA_cmbProvince_Change_Core(frmAddressA& s) {
    forms::HourglassPointer hourglass;
    forms::ClearList(s.cmbDistrict);
    s.txtDistrictCode->clear();
    return true;
}

bool frmAddressA_cmbProvince_DropDown_Core(frmAddressA& s) { return frmAddressA_cmbProvince_Change_Core(s); }

bool frmAddressA_cmbPostalCode_DropDown_Core(frmAddressA& s) {
    SetAddressListChanged(true);
    // Filled once per city; an existing list is used again until a city event clears it.
    if (forms::ListCount(s.cmbPostalCode) == 0) {
        QString city = s.cmbCity->currentText();
        FillCityZipCodes(city, s.cmbPostalCode);
    }
    return true;
}

bool frmAddressA_cmbPostalCode_LostFocus_Core(frmAddressA& s) {
    // An empty postal code is accepted without asking for a city.
    if (s.cmbPostalCode->currentText().trimmed().isEmpty()) return true;
    QString city = s.cmbCity->currentText();
    if (city.trimmed().isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoCity), forms::vbCritical, gstrAppTitle);
        s.cmbPostalCode->setEditText(QString());
        return true;
    }
    // A code is checked against its city, so the missing city had to be dealt with first; a
    // refused code gets the focus back.
    if (!ValidateCityZipCode(city, s.cmbPostalCode)) s.cmbPostalCode->setFocus();
    return true;
}

// --- This edition's events ------------------------------------------------------------------------

bool cmbCity_Change_Core(frmAddressA& s) {
    // Clears the codes as the city click does, but does not mark the list as changed.
    forms::ClearList(s.cmbPostalCode);
    return true;
}

bool lstAddress_Click_Core(frmAddressA& s) {
    AddressListState& a = gAddressList;
    // Off while the program itself alters the lines, as in the delete below.
    if (!a.AddressLineClickEnabled) return true;
    const int line = forms::ListIndex(s.lstAddress);
    if (line < 0) return true;
    // Also ends the event that SelectAddressLine may raise when it goes back to the current line
    // after a failed check.
    if (a.AddressListCurrent == line) return true;
    if (a.AddressListCurrent != -1) {
        if (!ValidateAddressEntry()) {
            // The selection returns to the address still on show, so that line and fields keep
            // naming the same entry.
            SelectAddressLine(a.AddressListCurrent);
            return true;
        }
        // Must come before ShowAddressEntry, which replaces the fields that still hold the old
        // address.
        StoreAddressEntry(a.AddressListCurrent);
        RefreshAddressLine(a.AddressListCurrent);
    }
    ShowAddressEntry(line);
    // Runs after the entry is shown, so that the layout fits the address now in the fields.
    ShowMatchingLayout(s);
    a.AddressListCurrent = qint16(line);
    return true;
}

// Sets the buttons as for a good save first and turns them back if the entry fails its checks. A
// failed recheck or write leaves the changed mark on, so OK will still ask about saving.
bool cmdSave_Click_Core(frmAddressA& s) {
    s.cmdSave->setEnabled(false);
    s.cmdAdd->setEnabled(true);
    EnableDeleteByCount();
    if (!ValidateAddressEntry()) {
        s.cmdSave->setEnabled(true);
        s.cmdAdd->setEnabled(false);
        s.cmdDelete->setEnabled(false);
        return true;
    }
    {
        forms::HourglassPointer hourglass;
        storeCurrent();
    }
    // The list is written only if the recheck passes, and the mark is cleared only if the write
    // succeeds.
    if (RecheckAddressEntries() && SaveAddressList()) SetAddressListChanged(false);
    return true;
}

bool cmdDelete_Click_Core(frmAddressA& s) {
    const int line = forms::ListIndex(s.lstAddress);
    if (line < 0) {
        forms::MsgBox(AddressMessageText(kMsgNoLineSelected), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    forms::HourglassPointer hourglass;
    AddressListState& a = gAddressList;
    RemoveAddressSlot(line);
    // The former value is put back instead of a plain true, so a state set elsewhere survives.
    const bool was = a.AddressLineClickEnabled;
    // Removing a line can move the selection and raise a click, which would store the deleted
    // address's fields into a neighbouring slot.
    a.AddressLineClickEnabled = false;
    forms::RemoveItem(s.lstAddress, line);
    a.AddressLineClickEnabled = was;
    const int shown = line < a.AddressListCount ? line : line - 1;
    SelectAddressLine(shown);
    a.AddressListCurrent = qint16(shown);
    ShowAddressEntry(shown);
    ShowMatchingLayout(s);
    // Nothing is written here; Save or OK does that later.
    SetAddressListChanged(true);
    return true;
}

bool cmdCancel_Click_Core(frmAddressA& s) {
    if (cancelSequence(s)) forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdOK_Click_Core(frmAddressA& s) {
    // The question comes only when there are changes. No changes, or the answer No, leads to the
    // Cancel path below, with its own question and its reload of the list.
    if (IsAddressListChanged() &&
        forms::MsgBox(GetMessageText(kMsgSaveChanges), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) ==
            forms::vbYes) {
        // An invalid entry keeps the screen open with its fields.
        if (!ValidateAddressEntry()) return true;
        {
            forms::HourglassPointer hourglass;
            storeCurrent();
        }
        // A failed save keeps the screen and what it holds.
        if (RecheckAddressEntries() && SaveAddressList()) {
            SetAddressListChanged(false);
            forms::Unload(&s, forms::vbFormCode);
        }
        return true;
    }
    return cmdCancel_Click_Core(s);
}

bool Form_QueryUnload_Core(frmAddressA& s, bool& cancel, int unloadMode) {
    // Only the window's close button needs the sequence here. Cancel and OK unload with vbFormCode
    // after doing their own work, and would otherwise ask twice.
    if (unloadMode != forms::vbFormControlMenu) return true;
    // The close button is Cancel: No keeps the screen and its edits.
    if (!cancelSequence(s)) cancel = true;
    return true;
}

bool txtAddress_GotFocus_Core(frmAddressA& s, QLineEdit* line) {
    // A length beyond any expected text selects the whole line, so typing replaces it.
    line->setSelection(0, 32000);
    // Save must stay off for a user who may only look, whichever address line gets the focus.
    if (!s.editable()) s.cmdSave->setEnabled(false);
    return true;
}

bool MarkChanged_Core() {
    SetAddressListChanged(true);
    return true;
}

}  // namespace koru::AddressA_cr
