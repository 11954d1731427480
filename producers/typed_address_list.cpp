/*
 * Keeps one owner's addresses in gAddressList and moves them between the database, the list box
 * and the entry fields of the address screen. ShowAddressList takes the owner, loads the slots,
 * fills the box and shows the screen modally; StoreAddressEntry and ShowAddressEntry then carry
 * one slot from and to the fields. Nothing reaches the database until SaveAddressList, which
 * replaces the owner's stored set as a whole. ResetAddressList has to run between two owners,
 * because the owner is taken over only while the list is not marked as loaded. The functions look
 * the screen up anew through AddressScreen and cope with its absence.
 */
#include "producers/typed_address_list.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "producers/frmAddressA.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru {

namespace {

// The producer in hand as the producer records and the detail screen's mode hold it.
class MainProducerOwner : public AddressListOwner {
public:
    // The getters read the globals at the moment of the call and keep no copy, so a change of the
    // producer in hand shows at once.
    QString ProducerCode() override { return gProducerMain.ProducerCd.trimmed(); }
    QString FirstName() override { return gProducerMain.FirstName.trimmed(); }
    QString LastName() override { return gProducerMain.LastName.trimmed(); }
    qint32 ProducerNo() override { return gProducerMain.ProducerNo; }
    qint16 EditMode() override { return giProducerDetailMode; }
};

// Not owned here; null means that the globals-based owner answers.
AddressListOwner* installedOwner = nullptr;

}  // namespace

AddressListOwner& CurrentAddressOwner() {
    static MainProducerOwner mainProducer;
    return installedOwner ? *installedOwner : mainProducer;
}

// Just the pointer is kept, so whoever installs an owner has to pass nullptr before that object is
// destroyed.
void setAddressListOwner(AddressListOwner* owner) { installedOwner = owner; }

namespace ADDRESS {

namespace {

constexpr qint32 kMsgPlaceholder = 1084;
// The two halves of one sentence: AddBlankAddress puts the number 20 between them.
constexpr qint32 kMsgLimitBefore = 1085, kMsgLimitAfter = 1086;
constexpr qint32 kMsgFieldMissing = 1087;
// Entries of the district and city lists: the name padded to 90, then the code.
constexpr int kPlaceWidth = 90;
// Counted from 1, whereas QString::mid counts from 0; hence the minus 1 in chosenCountry, which
// reads from index 45.
constexpr int kCountryCodeAt = 46;

AddressListState& st() { return gAddressList; }

// The country code of the country list's chosen entry (characters 46 to 48).
QString chosenCountry(const frmAddressA& s) { return forms::ListText(s.cmbCountry).mid(kCountryCodeAt - 1, 3); }

// The screen's own country pick: clears no field.
void selectCountryByCode(frmAddressA& s) {
    // The earlier value is put back instead of false, so a call made while the flag is already set
    // does not end the outer protection. SelectCountryInCombo gets no code as an argument; both
    // callers set gstrAddrCountryCd just before.
    const bool was = s.mbCountryByCode;
    s.mbCountryByCode = true;
    SelectCountryInCombo(s.cmbCountry);
    s.mbCountryByCode = was;
}

// Forwards to the free functions of the same names. The ADDRESS:: prefix is needed: without it the
// name would find the member itself, and the call would recurse without end.
class ModuleList : public TypedAddressList {
public:
    int AddressCount() override { return ADDRESS::AddressCount(); }
    void SetAddressOwnerNo(qint32 ownerNo) override { ADDRESS::SetAddressOwnerNo(ownerNo); }
    bool SaveAddressList() override { return ADDRESS::SaveAddressList(); }
    void ResetAddressList() override { ADDRESS::ResetAddressList(); }
};

}  // namespace

TypedAddressList& TypedAddresses() {
    static ModuleList list;
    return list;
}

// Puts the click flag back to its earlier value, not to true, so a caller that had switched click
// handling off still finds it off.
void SelectAddressLine(int line) {
    frmAddressA* s = AddressScreen();
    if (!s) return;
    const bool was = st().AddressLineClickEnabled;
    st().AddressLineClickEnabled = false;
    forms::setListIndex(s->lstAddress, line);
    st().AddressLineClickEnabled = was;
}

// The cast also gives nullptr when the screen loaded under that name is of another type, so
// callers have one test for both cases.
frmAddressA* AddressScreen() {
    const QString name = gfrmAddressList.isNothing() ? QStringLiteral("frmAddressA") : gfrmAddressList.formName();
    return qobject_cast<frmAddressA*>(forms::loadedScreen(name));
}

void ShowAddressList(const QString& refGroup, const QString& ownerType, qint32 ownerNo, const QString&) {
    AddressListState& a = st();
    // The owner arguments count on the first showing after ResetAddressList; later showings keep
    // the owner already held. The length of DistrictCodeMask sets how many digits
    // LoadDistrictsOfProvince gives a province number.
    if (!a.AddressListLoaded) {
        a.DistrictCodeMask = QStringLiteral("00");
        a.AddressLineClickEnabled = true;
        a.AddressOwnerRefGroup = FixedWidth(refGroup, 6);
        a.AddressOwnerType = ownerType.left(1);
        a.AddressOwnerNo = ownerNo;
    }
    QWidget* screen = nullptr;
    {
        // The inner block ends the hourglass before ShowModal, which would otherwise keep it up
        // for as long as the user works on the screen.
        forms::HourglassPointer hourglass;
        screen = AddressScreen();
        // The screen has to exist before FillAddressListBox, which finds it through AddressScreen
        // and fills nothing without it.
        if (!screen)
            screen = forms::createScreen(gfrmAddressList.isNothing() ? QStringLiteral("frmAddressA")
                                                                      : gfrmAddressList.formName());
        LoadAddressList();
        a.AddressListLoaded = true;
        FillAddressListBox();
    }
    // Cleared after the filling, so whatever that set is not taken for a change by the user.
    a.AddressListChanged = false;
    if (screen) forms::ShowModal(screen);
}

qint16 AddressCount() {
    if (frmAddressA* s = AddressScreen()) {
        // An empty list is shown as one blank slot with the placeholder line, so AddressListCount
        // is 1 although no address was entered. While that line still has the placeholder text,
        // the answer is 0.
        if (forms::ListCount(s->lstAddress) == 1 &&
            forms::List(s->lstAddress, 0) == AddressMessageText(kMsgPlaceholder))
            return 0;
    }
    return st().AddressListCount;
}

// A new producer has number 0 until it is inserted, and SaveAddressList writes nothing for 0. The
// new number therefore has to be set here between the insert and the save.
void SetAddressOwnerNo(qint32 ownerNo) { st().AddressOwnerNo = ownerNo; }

bool SaveAddressList() {
    AddressListState& a = st();
    if (a.AddressOwnerNo == 0) return true;
    forms::HourglassPointer hourglass;
    bool anyMail = false;
    // At least one stored address has to be the mailing address. With flags N, N, N the first slot
    // becomes Y; with N, Y, N nothing changes.
    for (int i = 0; i < a.AddressListCount; ++i) anyMail = anyMail || a.AddressList[i].MailFlag.str() == u"Y";
    if (!anyMail && a.AddressListCount > 0) a.AddressList[0].MailFlag = QStringLiteral("Y");

    // Inside the producer's insert or update when that is open; a unit of its own otherwise.
    SaveTransaction tran;
    if (!tran.begun()) return false;
    // The old rows go first and the slots are then written anew, so removed and reordered
    // addresses need no tracking. Delete and inserts have to stand or fall together: a return
    // before commit must not leave the owner with the deletion alone.
    SP_Begin(QStringLiteral("cl_cr_delete_addresses"));
    SP_AddParam(a.AddressOwnerRefGroup);
    SP_AddParam(a.AddressOwnerNo);
    SP_AddParam(a.AddressOwnerType);
    if (!RunSaveStep(gstrSPCommand)) return false;
    for (int i = 0; i < a.AddressListCount; ++i) {
        const AddressRec& r = a.AddressList[i];
        // Decided by the record's own country, not by gbUseLocalAddress, which describes the entry
        // last shown on the screen.
        const bool home = IsHomeCountry(r.CountryCd);
        SP_Begin(QStringLiteral("cl_chl_save_address"));
        SP_AddParam(a.AddressOwnerRefGroup);
        SP_AddParam(a.AddressOwnerType);
        SP_AddParam(a.AddressOwnerNo);
        // Stored numbers start at 1 and follow the slot order: slot 0 is written as 1, slot 4 as
        // 5.
        SP_AddParam(i + 1);
        SP_AddParam(r.AddrTypeCd.str());
        SP_AddParam(QStringLiteral("123"));
        SP_AddParam(r.AddressLine1.trimmed());
        SP_AddParam(r.AddressLine2.trimmed());
        SP_AddParam(r.AddressLine3.trimmed());
        SP_AddParam(r.City.trimmed());
        SP_AddParam(r.ProvinceCd.trimmed());
        // A slot changed from a home to a foreign address can still hold its old district code,
        // since StoreAddressEntry leaves that field alone for foreign entries. It is sent as empty
        // here, and the last parameter carries the district name instead of the code.
        SP_AddParam(home ? r.DistrictCd.str() : QString());
        SP_AddParam(r.PostalCode.str());
        SP_AddParam(r.CountryCd.str());
        SP_AddParam(r.MailFlag.str());
        SP_AddParam(QString());
        SP_AddParam(r.Province.str());
        SP_AddParam(home ? r.DistrictCd.str() : r.District.str());
        if (!RunSaveStep(gstrSPCommand)) return false;
    }
    return tran.commit();
}

// The slots keep their old contents; with the count at 0 they are out of use, and AddBlankAddress
// overwrites a slot before it is used again.
void ResetAddressList() {
    AddressListState& a = st();
    a.AddressListLoaded = false;
    a.AddressOwnerNo = 0;
    a.AddressListCount = 0;
    a.AddressOwnerType.clear();
}

void LoadAddressList() {
    AddressListState& a = st();
    // Leaves before the count is cleared: addresses entered for a producer not stored yet exist
    // only in memory and have to survive another showing of the screen.
    if (a.AddressOwnerNo == 0) return;
    a.AddressListCount = 0;
    SP_Begin(QStringLiteral("chsp_0052select_taddr_rec"));
    SP_AddParam(a.AddressOwnerRefGroup.trimmed());
    SP_AddParam(a.AddressOwnerRefGroup.trimmed());
    SP_AddParam(a.AddressOwnerType);
    SP_AddParam(CurrentAddressOwner().ProducerCode().trimmed());
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        // The count is tested first, so slots 0 to 19 can be filled. A row fetched after the
        // twentieth is not stored, and the flush below discards what is left of the result. The
        // flush also runs when the call failed.
        for (int rc = SP_NextRow(); a.AddressListCount < kMaxAddresses && rc != dbclient::NO_MORE_ROWS &&
                                   rc != dbclient::FAIL;
             rc = SP_NextRow()) {
            AddressRec& r = a.AddressList[a.AddressListCount];
            r.AddrTypeCd = SP_Data(3);
            r.AddressLine1 = SP_Data(4);
            r.AddressLine2 = SP_Data(5);
            r.AddressLine3 = SP_Data(6);
            r.DistrictCd = SP_Data(14);
            r.District = SP_Data(16);
            r.City = SP_Data(17);
            r.CityCd = SP_Data(18);
            r.Province = SP_Data(21);
            r.ProvinceCd = SP_Data(22);
            r.CountryCd = SP_Data(24);
            r.PostalCode = SP_Data(25);
            r.MailFlag = SP_Data(26);
            ++a.AddressListCount;
        }
    }
    SQL_FlushResults(giDBConn);
}

QString AddressLineText(int slot) {
    const AddressRec& r = st().AddressList[slot];
    const QString city = r.City.trimmed();
    return city.isEmpty() ? r.AddressLine1.trimmed() : r.AddressLine1.trimmed() + QStringLiteral(", ") + city;
}

void FillAddressListBox() {
    frmAddressA* s = AddressScreen();
    AddressListState& a = st();
    // No slot is in hand while the lines are rebuilt; with -1, RecheckAddressEntries selects no
    // line.
    a.AddressListCurrent = -1;
    if (!s) return;
    forms::ClearList(s->lstAddress);
    if (a.AddressListCount > 0) {
        for (int i = 0; i < a.AddressListCount; ++i) AddAddressLine(i);
        forms::setListIndex(s->lstAddress, 0);
        ShowAddressEntry(0);
        EnableDeleteByCount();
    } else {
        // The screen works on a slot at all times, so an empty list gets a blank one.
        AddBlankAddress();
    }
}

void AddAddressLine(int slot) {
    if (frmAddressA* s = AddressScreen()) forms::AddItem(s->lstAddress, AddressLineText(slot));
}

void RefreshAddressLine(int slot) {
    frmAddressA* s = AddressScreen();
    // Checked against the lines of the box, not AddressListCount, as it is the box that is indexed
    // here.
    if (!s || slot < 0 || slot >= s->lstAddress->count()) return;
    s->lstAddress->item(slot)->setText(AddressLineText(slot));
}

void EnableDeleteByCount() {
    if (frmAddressA* s = AddressScreen()) s->cmdDelete->setEnabled(s->editable() && st().AddressListCount >= 2);
}

void AddBlankAddress() {
    AddressListState& a = st();
    frmAddressA* s = AddressScreen();
    // The new slot's index is the count before the increment: with 3 slots held, line and slot 3
    // are added, 3 becomes current and the count goes to 4. The line is selected without click
    // handling because AddressListCurrent still names the previous slot at that point.
    if (a.AddressListCount < kMaxAddresses) {
        ClearAddressEntry();
        a.AddressList[a.AddressListCount] = AddressRec{};
        if (s) {
            forms::AddItem(s->lstAddress, AddressMessageText(kMsgPlaceholder), a.AddressListCount);
            SelectAddressLine(a.AddressListCount);
        }
        a.AddressListCurrent = a.AddressListCount;
        ++a.AddressListCount;
        EnableDeleteByCount();
        return;
    }
    forms::MsgBox(AddressMessageText(kMsgLimitBefore) + QStringLiteral(" 20") + AddressMessageText(kMsgLimitAfter),
                  forms::vbExclamation, gstrAppTitle);
}

// Closes the gap by moving later slots down: removing slot 1 of 4 copies 2 to 1 and 3 to 2 and
// leaves a count of 3. The list box and AddressListCurrent are not touched, so the caller has to
// bring them into line.
void RemoveAddressSlot(int slot) {
    AddressListState& a = st();
    if (slot < 0 || slot >= a.AddressListCount) return;
    for (int i = slot; i + 1 < a.AddressListCount; ++i) a.AddressList[i] = a.AddressList[i + 1];
    --a.AddressListCount;
    EnableDeleteByCount();
}

void ClearAddressEntry() {
    frmAddressA* s = AddressScreen();
    if (!s) return;
    for (int i = 1; i <= 3; ++i) s->txtAddress(i)->clear();
    for (QComboBox* list : std::initializer_list<QComboBox*>{s->cmbProvince, s->cmbDistrict, s->cmbCity, s->cmbPostalCode})
        forms::setListIndex(list, -1);
    s->txtForeignPostalCode->clear();
    s->txtForeignProvince->clear();
    s->txtProvinceCode->clear();
    // An editable combo can hold typed text that belongs to no entry; what is left of it after the
    // selection was dropped is removed here.
    for (QComboBox* list : std::initializer_list<QComboBox*>{s->cmbPostalCode, s->cmbCity})
        if (list->isEditable() && !list->currentText().trimmed().isEmpty()) list->setEditText(QString());
    forms::setListIndex(s->cmbAddrType, -1);
    s->chkMailTo->setChecked(false);
    // A blank entry starts with the default country, which has to be set before the pick that
    // follows.
    gstrAddrCountryCd = gstrCountryCd;
    selectCountryByCode(*s);
}

void StoreAddressEntry(int slot) {
    frmAddressA* s = AddressScreen();
    // Slot 20 passes as well, because the array has one element more than kMaxAddresses.
    if (!s || slot < 0 || slot > kMaxAddresses) return;
    AddressRec& r = st().AddressList[slot];
    const int type = forms::ListIndex(s->cmbAddrType);
    // The list position is the index into AddressTypeCodes, so both have to keep the same order.
    // Without a chosen type the code is stored as two blanks.
    r.AddrTypeCd = type >= 0 && type < int(st().AddressTypeCodes.size()) ? st().AddressTypeCodes[type]
                                                                          : QStringLiteral("  ");
    r.AddressLine1 = LTrimBlanks(s->txtAddress_1->text());
    r.AddressLine2 = LTrimBlanks(s->txtAddress_2->text());
    r.AddressLine3 = LTrimBlanks(s->txtAddress_3->text());
    r.CityCd = QString();
    // Home addresses take city and district from the lists, foreign ones from the text boxes.
    // Postal code and province come from the same boxes in both cases, despite the boxes' names.
    // The district code is what follows the first 90 characters of its list entry.
    if (gbUseLocalAddress) {
        r.City = forms::ListText(s->cmbCity).left(kPlaceWidth).trimmed();
        r.PostalCode = s->txtForeignPostalCode->text();
        r.Province = s->txtForeignProvince->text().left(kPlaceWidth).trimmed();
        r.ProvinceCd = s->txtProvinceCode->text().trimmed();
        r.DistrictCd = forms::ListText(s->cmbDistrict).mid(kPlaceWidth).trimmed();
    } else {
        r.City = LTrimBlanks(s->txtForeignCity->text());
        r.PostalCode = s->txtForeignPostalCode->text();
        r.ProvinceCd = QStringLiteral(" ");
        r.District = s->txtForeignDistrict->text();
        r.Province = s->txtForeignProvince->text();
    }
    r.CountryCd = forms::ListIndex(s->cmbCountry) < 0 ? QString() : chosenCountry(*s);
    r.MailFlag = s->chkMailTo->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

void ShowAddressEntry(int slot) {
    frmAddressA* s = AddressScreen();
    if (!s || slot < 0 || slot > kMaxAddresses) return;
    const AddressRec& r = st().AddressList[slot];
    // A record without a country is shown as one of the default country. The pick comes before the
    // fields are filled, and gbUseLocalAddress has to be set before the lists below are handled.
    gstrAddrCountryCd = r.CountryCd.trimmed().isEmpty() ? gstrCountryCd : r.CountryCd.trimmed();
    selectCountryByCode(*s);
    gbUseLocalAddress = IsHomeCountry(gstrAddrCountryCd);

    s->txtAddress_1->setText(r.AddressLine1.trimmed());
    s->txtAddress_2->setText(r.AddressLine2.trimmed());
    s->txtAddress_3->setText(r.AddressLine3.trimmed());
    s->txtForeignCity->setText(r.City.trimmed());
    s->txtForeignDistrict->setText(r.District.trimmed());
    s->txtForeignProvince->setText(r.Province.trimmed());
    s->txtForeignPostalCode->setText(r.PostalCode.trimmed());
    s->txtProvinceCode->setText(r.ProvinceCd.trimmed());

    if (gbUseLocalAddress) {
        const QString city = r.City.trimmed();
        // A lambda, so that the city is looked up when it is called: after the district has been
        // selected, in the list as it then stands. Gives -1 when the city is not listed.
        const auto cityIndex = [&] {
            for (int i = 0; i < forms::ListCount(s->cmbCity); ++i)
                if (forms::List(s->cmbCity, i).left(kPlaceWidth).trimmed() == city) return i;
            return -1;
        };
        if (!r.DistrictCd.trimmed().isEmpty()) {
            int district = -1;
            for (int i = 0; i < forms::ListCount(s->cmbDistrict) && district < 0; ++i)
                if (forms::List(s->cmbDistrict, i).mid(kPlaceWidth).trimmed() == r.DistrictCd.trimmed()) district = i;
            forms::setListIndex(s->cmbDistrict, district);
            forms::setListIndex(s->cmbCity, cityIndex());
            // With a district set, the city goes with it and cannot be changed on its own.
            SetControlEditable(s->cmbCity, false);
        } else {
            // The empty district: the city is the user's again, and decides the province.
            forms::setListIndex(s->cmbDistrict, forms::ListCount(s->cmbDistrict) > 0 ? 0 : -1);
            if (!city.isEmpty()) forms::setListIndex(s->cmbCity, cityIndex());
        }
    }

    // Dropped first, so a code that matches no entry leaves the type unselected instead of showing
    // the previous slot's.
    forms::setListIndex(s->cmbAddrType, -1);
    const auto& codes = st().AddressTypeCodes;
    for (int i = 0; i < forms::ListCount(s->cmbAddrType) && i < int(codes.size()); ++i)
        if (codes[i] == r.AddrTypeCd.str()) {
            forms::setListIndex(s->cmbAddrType, i);
            break;
        }
    s->chkMailTo->setChecked(r.MailFlag.str() == u"Y");
}

namespace {

// The checks of the entry fields in order; true when they pass.
bool checkEntry(frmAddressA& s) {
    // The Require functions return true on a failure, so the first missing field ends the checks
    // and the user gets one warning at a time. The city is tested in the control that
    // StoreAddressEntry will read.
    if (RequireControlText(s.txtAddress_1, QStringLiteral("Address line 1"))) return false;
    if (RequireControlText(s.txtForeignProvince, QStringLiteral("Province"))) return false;
    if (gbUseLocalAddress ? RequireComboText(s.cmbCity, QStringLiteral("City"))
                          : RequireControlText(s.txtForeignCity, QStringLiteral("City")))
        return false;
    if (RequireComboText(s.cmbCountry, QStringLiteral("Country"))) return false;
    return true;
}

}  // namespace

bool ValidateAddressEntry() {
    frmAddressA* s = AddressScreen();
    if (!s || !checkEntry(*s)) return false;
    // Runs after the checks, so a refused entry leaves the other slots' flags alone. It clears
    // this slot's flag too, so StoreAddressEntry has to follow: with Y, N, N and slot 2 ticked,
    // the flags become N, N, N here and N, N, Y after the store.
    ResetMailFlags();
    return true;
}

// Checks the entry fields as they stand on the screen, not the stored slots. Passed or not, the
// selection goes back to the slot those fields belong to.
bool RecheckAddressEntries() {
    frmAddressA* s = AddressScreen();
    if (!s || st().AddressListCount == 0) return true;
    const bool passed = checkEntry(*s);
    if (st().AddressListCurrent >= 0) SelectAddressLine(st().AddressListCurrent);
    return passed;
}

void ResetMailFlags() {
    frmAddressA* s = AddressScreen();
    if (!s || !s->chkMailTo->isChecked()) return;
    for (AddressRec& r : st().AddressList) r.MailFlag = QStringLiteral("N");
}

namespace {

bool fieldMissing(QWidget* control, const QString& fieldLabel) {
    forms::MsgBox(fieldLabel + AddressMessageText(kMsgFieldMissing), forms::vbExclamation, gstrAppTitle);
    // A hidden or disabled control cannot take the focus, so it is left where it is.
    if (control->isVisible() && control->isEnabled()) control->setFocus();
    // Always true, so that the Require functions can return the result directly as their failure.
    return true;
}

}  // namespace

bool RequireControlText(QLineEdit* control, const QString& fieldLabel) {
    if (!control->text().trimmed().isEmpty()) return false;
    return fieldMissing(control, fieldLabel);
}

bool RequireComboText(QComboBox* control, const QString& fieldLabel) {
    if (!forms::ListText(control).isEmpty()) return false;
    return fieldMissing(control, fieldLabel);
}

QString AddressMessageText(qint32 n) {
    // Read from the message file itself; before the download the built-in texts stand in.
    if (!gstrMsgFilename.isEmpty()) {
        // The inner catch closes the file number before passing the error on; the outer one then
        // falls through to GetMessageText. If the opening itself fails, there is no number to
        // close.
        try {
            const qint16 file = OpenRandomFile(gstrMsgFilename);
            QString text;
            try {
                text = ReadRecordText(file, n);
            } catch (const RuntimeError&) {
                CloseFileNumber(file);
                throw;
            }
            CloseFileNumber(file);
            while (text.endsWith(u' ')) text.chop(1);
            return text;
        } catch (const RuntimeError&) {
        }
    }
    return GetMessageText(n);
}

// "NORTH-EAST RD" becomes "North-East Rd", as the hyphen and the blank each start a new piece. One
// upper and one lower case letter anywhere are enough for the text to be returned as it is.
QString ProperCaseText(const QString& text) {
    bool upper = false, lower = false;
    for (const QChar c : text) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
    }
    if (upper && lower) return text;
    QString out;
    bool startOfPiece = true;
    for (const QChar c : text) {
        out += startOfPiece ? c.toUpper() : c.toLower();
        // A piece ends with a character that is not a letter.
        startOfPiece = !c.isLetter();
    }
    return out.trimmed();
}

bool IsAddressListChanged() { return st().AddressListChanged; }
void SetAddressListChanged(bool changed) { st().AddressListChanged = changed; }

void LoadDistrictsOfProvince(QComboBox* list, qint32 provinceNo) {
    forms::ClearList(list);
    SP_Begin(QStringLiteral("cl_cr_select_district"));
    SP_AddParam(QString());
    // -1 asks without a province and sends an empty text. With the mask "00", province 7 is sent
    // as "07"; a longer number is not cut.
    SP_AddParam(provinceNo == -1 ? QString()
                                 : QString::number(provinceNo).rightJustified(st().DistrictCodeMask.size(), u'0'));
    SP_AddParam(QString());
    SP_AddParam(ValInt32(gstrLanguageID));
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        for (int rc = SP_NextRow(); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SP_NextRow())
            forms::AddItem(list, PadToWidth(SP_Data(1).trimmed(), 55) + SP_Data(2).trimmed());
    }
    SQL_FlushResults(giDBConn);
}

}  // namespace ADDRESS

}  // namespace koru
