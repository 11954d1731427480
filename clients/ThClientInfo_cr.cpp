/*
 * Sets up the client screen, moves the client between gClientRecord and the controls, and opens
 * the screens that hang on it. Form_Load_Core fills the lists before LoadClientData_Core selects
 * from them; Loaddata_Core goes the other way and reads the controls into the record. The country
 * selected decides between the home and the foreign address layout, and mstrLastCountryCd
 * remembers it. After a sub-screen closes, Form_Activate is called to set the layout again. Cancel
 * unloads the sub-screens, asks where the mode calls for it, and clears the record.
 */
#include "clients/ThClientInfo_cr.h"

#include "clients/ClientAddrGrid_cr.h"

#include "clients/client_load.h"
#include "clients/client_screen.h"
#include "clients/frmThClientInfo.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/startup_steps.h"

#include "ui_frmThClientInfo.h"

namespace koru::ThClientInfo_cr {

namespace {

constexpr qint32 kMsgLeaveScreen = 1752;
// An entry of the type list has its description in positions 0 to 59, a blank at 60 and the code
// from 61 on. Filling the list, searching it and typeCode must all use this one width.
constexpr int kTypeWidth = 60;

// slotBox(s, "txtPCode", 2) finds txtPCode_2. The result is used without a null test, so the names
// passed in must match those of the form.
QLineEdit* slotBox(frmThClientInfo& s, const char* name, int slot) {
    return s.findChild<QLineEdit*>(QString::fromLatin1(name) + u'_' + QString::number(slot));
}
QRadioButton* slotOption(frmThClientInfo& s, const char* name, int slot) {
    return s.findChild<QRadioButton*>(QString::fromLatin1(name) + u'_' + QString::number(slot));
}

// The record's client type as a number: "02" individual, "03" group, "04" organisation.
double recordType() { return ValText(TrimBlanks(gClientRecord.InsuredTypeCd)); }

// The code of the chosen type entry (after the description and its blank).
QString typeCode(const frmThClientInfo& s) { return RTrimBlanks(forms::ListText(s.cmbInsuredType).mid(kTypeWidth + 1)); }

// Also true for a user who may not create clients, whatever the mode. cmdOK_Click_Core tests the
// same two conditions before it saves.
bool readOnly() { return !gbRightCreateClient || giClientMode == 0; }

// A sub-screen of the client in work, shown modally; afterwards this screen is active again.
void showSubScreen(frmThClientInfo& s, const QString& formName) {
    // If the sub-screen cannot be loaded, the steps after it still run and take back an hourglass
    // set by the caller.
    if (QWidget* sub = LoadScreen(formName)) forms::ShowModal(sub);
    forms::setMousePointer(forms::vbDefault);
    s.Form_Activate();
}

}  // namespace

// The country list is filled with a description width of 44, so position 44 is the blank and the
// code takes 45 to 47. Without a list, or with nothing selected, the code is empty.
QString CountryCodeOf(const QWidget* countryList) {
    return countryList ? forms::ListText(countryList).mid(45, 3) : QString();
}

bool Form_Load_Core(frmThClientInfo& s) {
    for (QWidget* required : std::initializer_list<QWidget*>{s.txtLastName, s.cmbZip, s.cmbProvince, s.cmbCountry,
                                                             s.cmbDistrict, s.cmbCity, s.txtEffectiveDate})
        forms::setBackColor(required, forms::kColorYellow);
    // Only the default producer takes input here.
    s.fraMagtInfo->setEnabled(false);
    s.fraAddProd->setEnabled(false);
    // Slots 1 and 2 are only shown. Their boxes are still read by Loaddata_Core, so what they
    // display goes back into the record.
    for (int slot : {1, 2}) {
        for (const char* name : {"txtPName", "txtProdComm", "txtPCode"}) slotBox(s, name, slot)->setEnabled(false);
        slotOption(s, "optPct", slot)->setEnabled(false);
        slotOption(s, "optAmount", slot)->setEnabled(false);
    }

    s.sDisplayGridLabelsAddress();
    // The width 44 belongs together with the position 45 in CountryCodeOf; change both or neither.
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, 44, QStringLiteral("Y"));
    QString countryName = TrimBlanks(gClientRecord.CountryName);
    forms::setListIndex(s.cmbCountry, FindListIndexByPrefix(s.cmbCountry, countryName));
    // Taken while the record's own country is selected, before SelectDefaultCountryAndLock works
    // on the same list.
    s.mstrRecordCountryCd = TrimBlanks(forms::ListText(s.cmbCountry).right(3));
    SelectDefaultCountryAndLock(s.cmbCountry);
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);

    FillRefTableList(QStringLiteral("CLIENT-TYPE"), s.cmbInsuredType, kTypeWidth, QStringLiteral("Y"));
    // Named insured, all types, group and the search's own type are not picked here, wherever
    // they sort.
    for (const char* code : {"01", "05", "03", "06"}) {
        // Looked up anew for each code, because a removal moves the entries behind it. A negative
        // index means that the list does not have the code.
        const qint16 at = FindListIndexByPaddedCode(s.cmbInsuredType, QString::fromLatin1(code), kTypeWidth);
        if (at >= 0) forms::RemoveItem(s.cmbInsuredType, at);
    }

    // The tag "1" is what mandatory() in the save code looks for.
    for (QWidget* mandatory : std::initializer_list<QWidget*>{s.txtLastName, s.txtAddress1, s.cmbCity, s.cmbProvince,
                                                              s.cmbDistrict, s.cmbZip})
        forms::setTag(mandatory, QStringLiteral("1"));
    s.fraEdit->setEnabled(false);
    s.cmdChangeName->setEnabled(false);
    // A client without an ID has not been saved yet; its name can be typed freely, whatever its
    // type.
    const bool existing = !TrimBlanks(gClientRecord.ClientId).isEmpty();
    // An organisation's English name changes only through the name edit.
    if (recordType() > 3 && existing) forms::setLocked(s.txtLastName, true);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);

    // Comes after the lists are filled and cut down, since the client's type is selected by its
    // index in the list.
    s.frmThClientInf_LoadClientData();
    ClientAddrGrid_cr::LoadAddresses(s);

    // The whole screen is made read-only first, then the exceptions are set. In the other order
    // SetFormReadOnly would undo them.
    if (readOnly()) {
        SetFormReadOnly(&s);
        for (QPushButton* usable : {s.cmdCancel, s.cmdAddInsInfo, s.cmdViewPolicies}) usable->setEnabled(true);
        s.cmdAdd->setEnabled(false);
        s.cmdDelete->setEnabled(false);
        s.txtClientID->setEnabled(false);  // the view-only look would open it again
    }
    // The layout of the country now shown.
    const QString code = CountryCodeOf(s.cmbCountry);
    // True asks for the home layout, when the country shown is the one in gstrCountryCd. Blanks
    // around either code do not count.
    s.SetAddressControlMode(TrimBlanks(code) == TrimBlanks(gstrCountryCd));
    s.mstrLastCountryCd = TrimBlanks(code);
    // The local layout picks from the home country's provinces; the grid's rows keep theirs.
    if (s.mbUseLocalAddress && s.cmbProvince->count() == 0) {
        // The grid stands on row 0 while the provinces are loaded, so that filling the list does
        // not touch the address row in work, and returns to that row afterwards.
        const int row = s.grdAddress->Row();
        s.grdAddress->setRow(0);
        LoadCHNProvinceCombo(s, gstrCountryCd);
        s.grdAddress->setRow(row);
    }
    // SelectDefaultCountryAndLock left the list locked; a client that can be edited needs it open.
    if (!readOnly()) s.cmbCountry->setEnabled(true);

    // The grid holds the address lines; boxes beside it would take typing that is never saved.
    for (QWidget* line : std::initializer_list<QWidget*>{s.txtAddress1, s.txtAddress2, s.txtAddress3, s.lblAddress1,
                                                         s.lblAddress2, s.lblAddress3})
        line->hide();
    s.fraLocal->setEnabled(true);
    // The hidden date box means that no name edit is under way, which is how OK reads it.
    s.txtEffectiveDate->hide();
    s.lblEffectiveDate->hide();
    s.cmdCancelName->setEnabled(false);
    // The name of a group or organisation taken from the search in client maintenance may be edited.
    const QString type = TrimBlanks(gClientRecord.InsuredTypeCd);
    bool numeric = false;
    // "04" gives 4 with numeric true. A blank or non-numeric type leaves numeric false, and the
    // name edit stays closed.
    const int typeNo = type.toInt(&numeric);
    if (gstrAppMode.startsWith(u'C') && numeric && typeNo >= 3 && gbFromClientSearch && existing) {
        s.fraEdit->setEnabled(true);
        s.cmdChangeName->setEnabled(true);
        // Used up by this load: the next one offers the name edit only if the flag has been set
        // again.
        gbFromClientSearch = false;
    }
    if (giClientMode == 0) s.txtPName_0->setEnabled(false);
    return true;
}

bool LoadClientData_Core(frmThClientInfo& s) {
    const ClientRecord& rec = gClientRecord;
    // A saved client is shown by Country_ShowClientRecord, and its type can no longer be changed.
    // The rest of this function is for a new client, who starts with the name and type already in
    // the record.
    if (!TrimBlanks(rec.ClientId).isEmpty()) {
        Country_ShowClientRecord();
        s.cmbInsuredType->setEnabled(false);
        return true;
    }
    s.txtLastName->setText(TrimBlanks(rec.LastName));
    // The cursor goes behind the name so that the user can type on.
    s.txtLastName->setCursorPosition(int(s.txtLastName->text().size()));
    s.txtClientID->setEnabled(true);
    s.txtClientID->clear();
    s.txtClientID->setEnabled(false);
    // optRegistered_1 is the "N" of RegisteredFg, so a new client starts as not registered.
    s.optRegistered_1->setChecked(true);
    if (recordType() <= 2) {
        s.txtFirstName->setText(TrimBlanks(rec.FirstName));
        s.txtFirstName->setCursorPosition(int(s.txtFirstName->text().size()));
    }
    forms::setListIndex(s.cmbInsuredType, FindListIndexByPaddedCode(s.cmbInsuredType, rec.InsuredTypeCd, kTypeWidth));
    return true;
}

bool Loaddata_Core(frmThClientInfo& s) {
    ClientRecord& rec = gClientRecord;
    // Must be stored first: recordType() reads it from the record a few lines below to decide
    // whether first name and initial are kept.
    rec.InsuredTypeCd = typeCode(s);
    rec.LastName = TrimBlanks(s.txtLastName->text());
    // An individual keeps the first name and initial shown; groups and organisations have none.
    const bool individual = recordType() <= 2;
    // Type "02" keeps what the boxes show; with "03" or "04" both fields are emptied, even if the
    // boxes still hold text.
    rec.FirstName = individual ? TrimBlanks(s.txtFirstName->text()) : QString();
    rec.MInitial = individual ? TrimBlanks(s.txtMInitial->text()) : QString();
    rec.LocalLastName = TrimBlanks(s.txtlLastName->text());
    // The order must match the slot numbers: 0 main, 1 second, 2 additional.
    const ProducerRecord* producers[3] = {&gProducerMain, &gProducerSub, &gProducerAddl};
    for (int i = 0; i < 3; ++i) {
        ClientProducerSlot& slot = rec.Producers[i];
        const QString code = TrimBlanks(slotBox(s, "txtPCode", i)->text());
        if (code.isEmpty()) {
            slot = ClientProducerSlot{};  // no names, code or kind; commission "0"
            continue;
        }
        // The names come with the producer picked for the slot; a slot whose producer was not
        // picked again keeps the names it was loaded with.
        const ProducerRecord& producer = *producers[i];
        if (TrimBlanks(producer.ProducerCd) == code) {
            slot.NamePart1 = TrimBlanks(producer.LastName);
            slot.NamePart2 = TrimBlanks(producer.FirstName);
        }
        slot.ProducerCd = code;
        slot.Commission = TrimBlanks(slotBox(s, "txtProdComm", i)->text());
        // With neither option chosen, the slot keeps the kind it already had.
        if (slotOption(s, "optPct", i)->isChecked())
            slot.CommissionKind = QStringLiteral("P");
        else if (slotOption(s, "optAmount", i)->isChecked())
            slot.CommissionKind = QStringLiteral("A");
    }
    rec.ClientId = TrimBlanks(s.txtClientID->text());
    gstrSelProducerCd = TrimBlanks(s.txtClientID->text());
    rec.HomePhone = TrimBlanks(s.txtHomePhone->text());
    rec.HomeBeeper = TrimBlanks(s.txtHBeeper->text());
    rec.HomeFax = TrimBlanks(s.txtHFax->text());
    rec.WorkPhone = TrimBlanks(s.txtWorkPhone->text());
    rec.WorkBeeper = TrimBlanks(s.txtWorkBeeper->text());
    rec.WorkFax = TrimBlanks(s.txtWorkFax->text());
    rec.MobilePhone1 = TrimBlanks(s.txtMbPhone1->text());
    rec.MobilePhone2 = TrimBlanks(s.txtMbPhone2->text());
    // Given only the record and not the screen: the address comes from what the address grid code
    // holds, not from the address boxes read here.
    ClientAddrGrid_cr::CopyMailingAddress(rec);
    // Overwrites the date of the current name, so the comparison with it on OK has to be finished
    // before this runs.
    rec.EffectiveDt = GetDateText(s.txtEffectiveDate);
    rec.WorkEMail = TrimBlanks(s.txtWorkEMail->text());
    rec.HomeEMail = TrimBlanks(s.txtHomeEMail->text());
    rec.TaxExemptFg = s.chkTaxExempt->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    if (s.optRegistered_0->isChecked()) rec.RegisteredFg = QStringLiteral("Y");
    else if (s.optRegistered_1->isChecked()) rec.RegisteredFg = QStringLiteral("N");
    return true;
}

bool Form_Activate_Core(frmThClientInfo& s) {
    PlaceFormAtBottomOf(forms::loadedScreen(QStringLiteral("frmMain")), &s);
    // Starts from the home layout; the test further down switches to the foreign one if the
    // selected country is another.
    s.SetAddressControlMode(true);
    s.mstrLastCountryCd = TrimBlanks(CountryCodeOf(s.cmbCountry));
    // With no country selected, the home country stands in.
    if (s.mstrLastCountryCd.isEmpty()) s.mstrLastCountryCd = TrimBlanks(gstrCountryCd);
    gstrAddrCountryCd = s.mstrLastCountryCd;
    SelectCountryInCombo(s.cmbCountry);
    // Read again, because SelectCountryInCombo may have changed the selection since the first
    // reading.
    const QString code = CountryCodeOf(s.cmbCountry);
    if (TrimBlanks(code) != TrimBlanks(gstrCountryCd)) s.SetAddressControlMode(false);
    s.mstrLastCountryCd = TrimBlanks(code);
    return true;
}

bool Form_Activate_After(frmThClientInfo& s) {
    // These stay hidden in both layouts, so this has to run after Form_Activate_Core has set one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.txtState, s.txtDistrictNo, s.lblState, s.lblDistrictNo})
        hidden->hide();
    return true;
}

bool cmbInsuredType_Click_Core(frmThClientInfo& s) {
    s.lblName->show();
    s.lblName1->show();
    const QString code = typeCode(s);
    // These two codes are not taken into the record; Form_Load_Core also removes their entries
    // from the list.
    if (code == u"05" || code == u"01") return true;
    // The other kind's CRM fields are emptied when the CRM entries are confirmed, not here: the
    // user may still change the type back.
    gClientRecord.InsuredTypeCd = code;
    return true;
}

bool cmdAddInsInfo_Click_Core(frmThClientInfo& s) {
    // Disabled until the sub-screen has closed, so a second click cannot open it again.
    s.cmdAddInsInfo->setEnabled(false);
    forms::setMousePointer(forms::vbHourglass);
    // The detail screens belong to the client in work, so what has been typed is read into
    // gClientRecord before one opens.
    s.frmThClientInf_Loaddata();
    // The code stands at the end of the entry: "03" gives 3 and opens the group and organisation
    // details, "02" gives 2 and opens those of an individual.
    const bool orgOrGroup = ValText(forms::ListText(s.cmbInsuredType).right(10)) >= 3;
    showSubScreen(s, orgOrGroup ? QStringLiteral("frmOrgGroupDetail") : QStringLiteral("frmClientAdditionallnfo"));
    s.cmdAddInsInfo->setEnabled(true);
    return true;
}

// Opens without Loaddata_Core, as the contact and CRM buttons do, so gClientRecord holds what was
// last loaded or read in, not what was typed since.
bool cmdAddress2_Click_Core(frmThClientInfo& s) {
    forms::setMousePointer(forms::vbHourglass);
    showSubScreen(s, QStringLiteral("frmThClientAddress2"));
    return true;
}

bool cmdContact_Click_Core(frmThClientInfo& s) {
    showSubScreen(s, QStringLiteral("frmContact"));
    return true;
}

bool cmdCRM_Click_Core(frmThClientInfo& s) {
    showSubScreen(s, QStringLiteral("frmCHNCRMDetails"));
    return true;
}

bool cmdViewPolicies_Click_Core(frmThClientInfo& s) {
    forms::setMousePointer(forms::vbHourglass);
    s.frmThClientInf_Loaddata();
    QString name = TrimBlanks(s.txtLastName->text());
    // "Smith" and "Ann" become "Smith Ann". A hidden first name box adds nothing, even if it still
    // has text.
    if (!s.txtFirstName->isHidden()) name += u' ' + TrimBlanks(s.txtFirstName->text());
    // The view is loaded by name alone, so what it is to show is put into globals before
    // LoadScreen. The name is cut to 60 characters, the code to 10.
    gstrPolicyViewName = TrimBlanks(name).left(60);
    gstrPolicyViewCode = TrimBlanks(s.txtClientID->text()).left(10);
    giPolicyViewType = 1;
    QWidget* view = LoadScreen(QStringLiteral("frmPolicyView"));
    // The view is loaded before it is known to have rows, and is unloaded unseen if it has none.
    // With show style 1 this function waits until the view closes; with another style it goes on
    // at once.
    if (view) {
        PlaceFormAtBottomOf(&s, view);
        // The policy screen has told the user itself when the client has none.
        if (!PolicyViewHasRows())
            forms::Unload(view);
        else if (GetModalShowStyle() == 1)
            forms::ShowModal(view);
        else
            view->show();
    }
    forms::setMousePointer(forms::vbDefault);
    s.Form_Activate();
    return true;
}

bool UnloadForms_Core(frmThClientInfo&) {
    // A screen that is not loaded is passed over, so this can be called whether or not any
    // sub-screen was opened.
    for (const char* name : {"frmOrgGroupDetail", "frmClientAdditionallnfo", "frmContact", "frmCHNCRMDetails"})
        if (QWidget* sub = forms::loadedScreen(QString::fromLatin1(name))) forms::Unload(sub, forms::vbFormCode);
    return true;
}

// Returns false only when the user answers No. The sub-screens are already unloaded by then, but
// the client screen and gClientRecord are untouched.
bool Cancel_Steps(frmThClientInfo& s) {
    forms::setMousePointer(forms::vbHourglass);
    s.frmThClientInf_UnloadForms();
    // In the modes "QS" and "XS" the screen is left without a question.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS") {
        forms::setMousePointer(forms::vbDefault);
        if (forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
            forms::vbNo)
            return false;
    }
    ClearClientRecord();
    if (forms::isLoaded(QStringLiteral("frmMain"))) DisableMainMenu();
    if (gstrAppMode == u"CS") {
        // A new client was started from the search, which closed: client maintenance goes back to it.
        QWidget* search = forms::loadedScreen(gfrmClientSearch.formName());
        // A search that is loaded but hidden is brought back as well. In the modal style the
        // client screen is still open behind it, since cmdCancel_Click_Core unloads that only
        // after this function returns.
        if (!search || !search->isVisible()) {
            search = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"));
            if (search && GetModalShowStyle() == 1)
                forms::ShowModal(search);
            else if (search)
                search->show();
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool cmdCancel_Click_Core(frmThClientInfo& s) {
    // After a No the screen stays as it was, with the typed values.
    if (Cancel_Steps(s)) forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::ThClientInfo_cr
