/*
 * Runs the client screen on the global gClientRecord. Loading spreads the record over the
 * controls; OK gathers them back, checks them and inserts or updates by giClientMode. The postal
 * code, city and district lists are filled when dropped down, narrowed by what was picked in the
 * others, and the state and district codes wait in globals until the save. Two producer rows share
 * one set of handlers, told apart by row 0 or 1. Cancel and the window's close button clear the
 * record and the territories.
 */
#include "clients/frmMlClientInfo.h"

#include "clients/client_load.h"
#include "clients/client_save.h"
#include "clients/client_screen.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "money/currency.h"
#include "platform/forms/bind.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"
#include "shell/rights.h"

#include <QApplication>
#include <QShowEvent>

namespace koru {

namespace {

// Width of the description column in a type entry; a blank and the type code follow it, so the
// code starts at position 61.
constexpr int kTypeWidth = 60;
// Width of the name column in a country entry: what stands to its right is the country code, what
// stands to its left is saved as the name.
constexpr int kCountryWidth = 45;
constexpr qint32 kMsgNoName = 92, kMsgNoProducer = 9, kMsgNoLine1 = 15, kMsgNoLine2 = 10, kMsgNoLine3 = 129,
                 kMsgNoState = 12, kMsgNoPostalCode = 13, kMsgNoCity = 101, kMsgNoCountry = 132, kMsgNoType = 125,
                 kMsgPercentRange = 1163;
constexpr qint16 kBackspace = 8, kEnter = 13;

bool blank(const QString& text) { return TrimBlanks(text).isEmpty(); }
// Tag "1" marks a control as mandatory for CheckMandatoryFields. Form_Load sets it on the first
// address line and the city.
bool marked(const QWidget* w) { return TrimBlanks(forms::Tag(w)) == u"1"; }

// Builds the object name from base and row, so "txtPCode" and 1 find txtPCode_1. The callers use
// the result without a null test, so both rows must exist in the form under these names.
QLineEdit* rowBox(QWidget& s, const char* name, int row) {
    return s.findChild<QLineEdit*>(QString::fromLatin1(name) + u'_' + QString::number(row));
}
forms::AmountEdit* rowComm(QWidget& s, int row) {
    return s.findChild<forms::AmountEdit*>(QStringLiteral("txtProdComm_") + QString::number(row));
}
QRadioButton* rowOption(QWidget& s, const char* name, int row) {
    return s.findChild<QRadioButton*>(QString::fromLatin1(name) + u'_' + QString::number(row));
}
// Row 0 is the main producer, row 1 the sub producer, matching the modes "M" and "S" set before a
// look-up.
ProducerRecord& rowProducer(int row) { return row == 0 ? gProducerMain : gProducerSub; }

// Qt does not let the chosen button of an exclusive group be unchecked, so exclusiveness is lifted
// for the moment of clearing.
void clearOption(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The type code of a type entry: what follows the description and its blank.
QString typeCode(const QComboBox* types) { return RTrimBlanks(types->currentText().mid(kTypeWidth + 1)); }

// Form_Load locks the screen on this: either the right is missing or the mode is 0. Modes 1 and 2
// are the ones cmdOK_Click saves in.
bool readOnly() { return !gbRightCreateClient || giClientMode == 0; }

// A commission above 10 or below 0 with Percent chosen.
bool percentOutOfRange(const forms::AmountEdit* comm) {
    const Currency v = comm->Value();
    // Both limits are allowed: 0 and 10 pass, 10.5 does not. Only the value is looked at here; the
    // callers test whether Percent is chosen.
    return v < Currency() || v > Currency::fromWhole(10);
}

// The entry of a list whose text, trimmed, is the one given (ignoring case); -1 when none is.
int entryNamed(const QComboBox* list, const QString& text) {
    const QString wanted = TrimBlanks(text);
    // Without this a blank name would match a blank entry in the list.
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < list->count(); ++i)
        if (TrimBlanks(list->itemText(i)).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace

frmMlClientInfo::frmMlClientInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ShowCodesAligned(cmbInsuredType);
    ShowCodesAligned(cmbCountry);
    // The sub-screens and the shared routines reach the open screen through its slot.
    gfrmClientInfo = this;
    forms::markLoaded(this);

    // Unlike clicked, this signal also comes when code changes the index, so the type and state
    // handlers can run while Form_Load is still filling the lists.
    forms::bind(cmbInsuredType, &QComboBox::currentIndexChanged, [this] { return cmbInsuredType_Click(), true; });
    forms::bind(cmbState, &QComboBox::currentIndexChanged, [this] { return cmbState_Click(), true; });
    // An error while a list loads ends its drop-down without a word (the district's shows its number).
    const auto quietly = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    connect(cmbState, &forms::DropDownCombo::DropDown, this, [this, quietly] { quietly([this] { cmbState_DropDown(); }); });
    connect(cmbPostalCd, &forms::DropDownCombo::DropDown, this,
            [this, quietly] { quietly([this] { cmbPostalCd_DropDown(); }); });
    connect(cmbCity, &forms::DropDownCombo::DropDown, this, [this, quietly] { quietly([this] { cmbCity_DropDown(); }); });
    connect(cmbDistrict, &forms::DropDownCombo::DropDown, this,
            [this] { forms::RunEvent({}, [this] { return cmbDistrict_DropDown(), true; }); });
    // Answers the user's click only; setTerritory checks the buttons by code, which sends no
    // clicked, and so writes the global itself.
    forms::bind(chkEastMalaysia, &QRadioButton::clicked, [] { return gstrAddr1TerritoryCd = QStringLiteral("E"), true; });
    forms::bind(chkWestMalaysia, &QRadioButton::clicked, [] { return gstrAddr1TerritoryCd = QStringLiteral("W"), true; });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click(), true; });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return CancelSteps(), true; });
    forms::bind(cmdContact, &QPushButton::clicked, [this] { return cmdContact_Click(), true; });
    forms::bind(cmdAddress2, &QPushButton::clicked, [this] { return cmdAddress2_Click(), true; });
    forms::bind(cmdAddInsInfo, &QPushButton::clicked, [this] { return cmdAddInsInfo_Click(), true; });
    forms::bind(cmdViewPolicies, &QPushButton::clicked, [this] { return cmdViewPolicies_Click(), true; });
    // The rows are wired before the load, so filling a producer code from the record already runs
    // producerCodeChanged.
    for (int row : {0, 1}) wireProducerRow(row);
    forms::RunEvent({}, [this] { return Form_Load(), true; });
}

frmMlClientInfo::~frmMlClientInfo() {
    // The slot is emptied only while it still points here; a screen opened since then may have put
    // itself in it.
    if (gfrmClientInfo == this) gfrmClientInfo = nullptr;
}

// Gives one producer row its handlers. They capture the row number by value, so the same code
// serves both rows after this method has returned.
void frmMlClientInfo::wireProducerRow(int row) {
    QLineEdit* code = rowBox(*this, "txtPCode", row);
    QLineEdit* name = rowBox(*this, "txtPName", row);
    forms::AmountEdit* comm = rowComm(*this, row);
    forms::onKeyPress(code, [this, row](qint16& key) {
        forms::RunEvent({}, [&] {
            // Backspace is let through before the digit test, which would otherwise swallow it and
            // leave a typed code impossible to correct.
            if (key == kBackspace) return true;
            if (key == kEnter) {
                key = 0;
                // Enter looks the producer up at once; leaving the box does the same look-up, so a
                // code typed and left with Tab is resolved too.
                lookUpProducer(row);
            } else if (key < '0' || key > '9') {
                key = 0;
            }
            return true;
        });
    });
    forms::onLostFocus(code, [this, row] { forms::RunEvent({}, [this, row] { return lookUpProducer(row), true; }); });
    forms::bind(code, &QLineEdit::textChanged, [this, row] { return producerCodeChanged(row), true; });
    forms::onKeyPress(name, [this, row](qint16& key) {
        forms::RunEvent({}, [&] { return producerNameKey(row, key), true; });
    });
    forms::onLostFocus(comm, [this, row] { forms::RunEvent({}, [this, row] { return commissionLeft(row), true; }); });
    forms::bind(rowOption(*this, "optPct", row), &QRadioButton::clicked, [this, row] { return percentClicked(row), true; });
}

// Order matters here: the type list must be complete before ShowClientData chooses from it, the
// read-only lock comes after the data, and the captions that depend on the client's type come
// last.
void frmMlClientInfo::Form_Load() {
    // Filled before the territory is taken from the record below: a change of index here runs
    // cmbState_Click, which can write gstrAddr1TerritoryCd.
    LoadStateCombo(cmbState, mStateCodes);
    gstrAddrCityCd.clear();
    gstrAddrDistrictCd = TrimBlanks(gClientRecord.DistrictCd);
    gstrAddrPostalCd.clear();
    // State and district codes start from the record, so an address the user does not touch is
    // saved with the codes it came with.
    gstrAddrStateCd = TrimBlanks(gClientRecord.ProvinceCd);
    mCityCodes.clear();
    mDistrictCodes.clear();
    mZipCodes.clear();
    // While a flag is false, the drop-down handlers do not trust an index in that list, because no
    // codes stand behind its entries yet.
    gbCityListLoaded = gbDistrictListLoaded = gbZipListLoaded = false;
    // The territories are the client's own: a previous client's must not reach this one's save.
    gstrAddr1TerritoryCd = TrimBlanks(gClientRecord.RegionCd).toUpper();
    gstrAddr2TerritoryCd = TrimBlanks(gClientRecord.Addr2TerritoryCd).toUpper();
    WriteTraceLine(windowTitle());

    FillRefTableList(QStringLiteral("CLIENT-TYPE"), cmbInsuredType, kTypeWidth, QStringLiteral("Y"));
    cmbInsuredType->setEnabled(true);
    // Runs backwards because removing an entry moves the later ones up; going forwards would skip
    // the entry after each removal.
    for (int i = cmbInsuredType->count() - 1; i >= 0; --i)
        if (TrimBlanks(cmbInsuredType->itemText(i)).compare(u"All", Qt::CaseInsensitive) == 0) forms::RemoveItem(cmbInsuredType, i);
    // Named insured and the search's all-types entry are not a client's type.
    for (const char* code : {"01", "05"}) {
        const qint16 at = FindListIndexByPaddedCode(cmbInsuredType, QString::fromLatin1(code), kTypeWidth);
        if (at >= 0) forms::RemoveItem(cmbInsuredType, at);
    }
    for (QWidget* mandatory : std::initializer_list<QWidget*>{txtAddress1, cmbCity}) forms::setTag(mandatory, QStringLiteral("1"));
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);

    // Needs the type list filled above, as the client's type is found by its code in that list.
    ShowClientData();
    txtClientID->setEnabled(false);  // the server gives the number

    if (readOnly()) {
        SetFormReadOnly(this);
        // Locking the form takes in its buttons too; these three are given back so that a viewer
        // can leave the screen and open the details and policies.
        for (QPushButton* usable : {cmdCancel, cmdAddInsInfo, cmdViewPolicies}) usable->setEnabled(true);
        // The wider button holds the longer caption of the view.
        cmdAddress2->setMinimumWidth(cmdAddress2->sizeHint().width() + 13);
        cmdAddress2->setText(TranslateLabel(QStringLiteral("Business Address")));
    }

    // A client with a stored country gets a list holding just that name; the whole country table
    // is offered only when none is stored.
    const QString country = TrimBlanks(gClientRecord.CountryName);
    if (country.isEmpty()) {
        // The country table, the home country proposed.
        FillCountryCodeCombo(cmbCountry, QString(), kCountryWidth);
        // Falls back to the first entry when the home country is not in the table; an empty table
        // gives -1, no choice.
        int home = 0;
        for (int i = 0; i < cmbCountry->count(); ++i)
            if (TrimBlanks(cmbCountry->itemText(i).mid(kCountryWidth)) == TrimBlanks(gstrCountryCd)) home = i;
        forms::setListIndex(cmbCountry, cmbCountry->count() > 0 ? home : -1);
    } else {
        cmbCountry->clear();
        cmbCountry->addItem(country);
        forms::setListIndex(cmbCountry, 0);
    }

    // Any code other than W or E leaves both buttons as they are.
    if (gstrAddr1TerritoryCd == u"W") chkWestMalaysia->setChecked(true);
    if (gstrAddr1TerritoryCd == u"E") chkEastMalaysia->setChecked(true);
    // Comes after the read-only branch on purpose of effect: for type 02 this caption replaces the
    // "Business Address" set there.
    if (TrimBlanks(gClientRecord.InsuredTypeCd) == u"02")
        cmdAddress2->setText(TranslateLabel(QStringLiteral("IC Address")));
    PlaceFormAtBottomOf(forms::loadedScreen(QStringLiteral("frmMain")), this);
}

void frmMlClientInfo::ShowClientData() {
    const ClientRecord& rec = gClientRecord;
    // A blank client number means a client not stored yet: only the name and type already in the
    // record are shown. For a stored client the type is locked after its entry has been chosen.
    if (!blank(rec.ClientId)) {
        ShowStoredClient();
        cmbInsuredType->setEnabled(false);
        return;
    }
    txtClientID->clear();
    txtName->setText(TrimBlanks(rec.LastName));
    txtName->setCursorPosition(int(txtName->text().size()));
    forms::setListIndex(cmbInsuredType, FindListIndexByPaddedCode(cmbInsuredType, TrimBlanks(rec.InsuredTypeCd), kTypeWidth));
}

// The stored client into this layout's boxes, from the fields MoveScreenToRecord writes.
void frmMlClientInfo::ShowStoredClient() {
    const ClientRecord& rec = gClientRecord;
    txtClientID->setText(TrimBlanks(rec.ClientId));
    forms::setListIndex(cmbInsuredType, FindListIndexByPaddedCode(cmbInsuredType, TrimBlanks(rec.InsuredTypeCd), kTypeWidth));
    txtName->setText(TrimBlanks(rec.LastName));
    txtLocalName->setText(TrimBlanks(rec.LocalLastName));
    for (int row : {0, 1}) {
        const ClientProducerSlot& slot = rec.Producers[row];
        // The code goes in before the rest of the row, because its textChanged handler wipes name,
        // commission and Percent whenever the code becomes blank.
        rowBox(*this, "txtPCode", row)->setText(RTrimBlanks(slot.ProducerCd));
        rowBox(*this, "txtPName", row)->setText(RTrimBlanks(slot.NamePart1));
        // Text that does not parse as an amount leaves the commission box as it is.
        if (const auto amount = Currency::parse(TrimBlanks(slot.Commission))) rowComm(*this, row)->setValue(*amount);
        const QString kind = TrimBlanks(slot.CommissionKind).toUpper();
        if (kind == u"P") rowOption(*this, "optPct", row)->setChecked(true);
        if (kind == u"A") rowOption(*this, "optAmount", row)->setChecked(true);
    }
    txtAddress1->setText(TrimBlanks(rec.AddressLine1));
    txtAddress2->setText(TrimBlanks(rec.AddressLine2));
    txtAddress3->setText(TrimBlanks(rec.AddressLine3));
    {
        // Choosing the stored state is no pick of the user's: its territory is the record's.
        const QSignalBlocker quiet(cmbState);
        // A province name that is not in the list gives -1, so no state is chosen; the drop-down
        // handlers then load nothing until the user picks one.
        forms::setListIndex(cmbState, entryNamed(cmbState, rec.Province));
    }
    // These three lists are still empty, so the stored values go in as typed text without an
    // index. Their entries are fetched only when the user drops a list down.
    cmbPostalCd->setEditText(TrimBlanks(rec.PostalCode));
    cmbCity->setEditText(TrimBlanks(rec.City));
    cmbDistrict->setEditText(TrimBlanks(rec.District));
    txtWorkPhone->setText(TrimBlanks(rec.WorkPhone));
    txtWorkFax->setText(TrimBlanks(rec.WorkFax));
    txtWorkBeeper->setText(TrimBlanks(rec.WorkBeeper));
    txtHomePhone->setText(TrimBlanks(rec.HomePhone));
    txtHFax->setText(TrimBlanks(rec.HomeFax));
    txtHBeeper->setText(TrimBlanks(rec.HomeBeeper));
    txtMbPhone1->setText(TrimBlanks(rec.MobilePhone1));
    txtMbPhone2->setText(TrimBlanks(rec.MobilePhone2));
}

// Keeps the main row's commission shut until that row has a producer code. It runs on showing and
// again after each look-up that may have filled the code.
void frmMlClientInfo::Form_Activate() { txtProdComm_0->setEnabled(!txtPCode_0->text().isEmpty()); }

void frmMlClientInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events sent by the window system, as on restoring from the taskbar, are passed over.
    if (!event->spontaneous()) forms::RunEvent({}, [this] { return Form_Activate(), true; });
}

void frmMlClientInfo::cmbInsuredType_Click() {
    // Goes by the first three letters of the displayed type: "Individual" gives "IC Address",
    // other descriptions "Business Address".
    const bool individual = cmbInsuredType->currentText().left(3).toUpper() == u"IND";
    cmdAddress2->setText(TranslateLabel(individual ? QStringLiteral("IC Address") : QStringLiteral("Business Address")));
}

// Checks the button and writes the territory together, since checking by code does not run the
// buttons' click handlers. For a code other than E or W neither button stays chosen.
void frmMlClientInfo::setTerritory(const QString& code) {
    if (code == u"E") {
        chkEastMalaysia->setChecked(true);
        gstrAddr1TerritoryCd = code;
    } else if (code == u"W") {
        chkWestMalaysia->setChecked(true);
        gstrAddr1TerritoryCd = code;
    } else {
        clearOption(chkEastMalaysia);
        clearOption(chkWestMalaysia);
    }
}

void frmMlClientInfo::cmbState_Click() {
    const int at = cmbState->currentIndex();
    if (at < 0) return;
    // The entry's number is the character code of its territory letter: 69 gives "E" and 87 gives
    // "W". Zero or less means the state has no territory of its own, which clears both buttons.
    const qint32 letter = forms::ItemData(cmbState, at);
    setTerritory(letter > 0 ? QString(QChar(letter)).toUpper() : QString());
}

void frmMlClientInfo::cmbState_DropDown() { LoadStateCombo(cmbState, mStateCodes); }

// Fills the postal codes of the chosen state, narrowed by the city if one was picked. District and
// postal choices made earlier are dropped first, as they may not fit the new list.
void frmMlClientInfo::cmbPostalCd_DropDown() {
    gstrAddrDistrictCd.clear();
    gstrAddrPostalCd.clear();
    // With no city in the box its old list is discarded too, so the next drop-down of the city
    // loads afresh for the postal code then chosen.
    if (blank(cmbCity->currentText())) {
        gstrAddrCityCd.clear();
        gbCityListLoaded = false;
        const QString kept = cmbCity->currentText();
        cmbCity->clear();
        cmbCity->setEditText(kept);
        mCityCodes.clear();
    }
    mDistrictCodes.clear();
    mZipCodes.clear();
    gbDistrictListLoaded = false;
    gbZipListLoaded = false;
    const int state = cmbState->currentIndex();
    // Without a state taken from the list there is no state code to search by, so the list is left
    // unloaded.
    if (blank(cmbState->currentText()) || state < 0) return;
    // The code list runs parallel to the entries, so the index of the entry finds its code;
    // value() gives an empty text when the index is out of range.
    gstrAddrStateCd = TrimBlanks(mStateCodes.value(state));
    const int city = cmbCity->currentIndex();
    // A city counts only when picked from a loaded list. One merely typed or shown from the record
    // has no code here, and a single blank is passed instead.
    gstrAddrCityCd = city >= 0 && gbCityListLoaded ? TrimBlanks(mCityCodes.value(city)) : QStringLiteral(" ");
    LoadZipCombo(cmbPostalCd, mZipCodes, gstrAddrCityCd, gstrAddrStateCd);
}

// The counterpart of the postal code's drop-down: fills the cities of the chosen state, narrowed
// by a postal code if one was picked. A blank postal code box also loses its old list.
void frmMlClientInfo::cmbCity_DropDown() {
    gstrAddrCityCd = QStringLiteral(" ");
    gstrAddrDistrictCd = QStringLiteral(" ");
    if (blank(cmbPostalCd->currentText())) {
        gstrAddrPostalCd.clear();
        const QString kept = cmbPostalCd->currentText();
        cmbPostalCd->clear();
        cmbPostalCd->setEditText(kept);
        gbZipListLoaded = false;
        mZipCodes.clear();
    }
    // clear() on an editable list empties the typed text along with the entries, so the text is
    // saved and put back.
    const QString kept = cmbCity->currentText();
    cmbCity->clear();
    cmbCity->setEditText(kept);
    mCityCodes.clear();
    mDistrictCodes.clear();
    gbCityListLoaded = false;
    gbDistrictListLoaded = false;
    const int state = cmbState->currentIndex();
    if (blank(cmbState->currentText()) || state < 0) return;
    gstrAddrStateCd = TrimBlanks(mStateCodes.value(state));
    // The postal code narrows the cities only if it was picked from a loaded list; typed or stored
    // text is passed as a blank.
    gstrAddrPostalCd = !blank(cmbPostalCd->currentText()) && cmbPostalCd->currentIndex() >= 0 && gbZipListLoaded
                           ? TrimBlanks(cmbPostalCd->currentText())
                           : QStringLiteral(" ");
    LoadCityCombo(cmbCity, mCityCodes, gstrAddrPostalCd, gstrAddrStateCd, gstrAddrDistrictCd);
}

// Districts hang on a postal code picked from its loaded list; without one nothing is loaded. A
// picked city narrows them further, otherwise a blank city code is passed.
void frmMlClientInfo::cmbDistrict_DropDown() {
    gstrAddrDistrictCd = QStringLiteral(" ");
    mDistrictCodes.clear();
    gbDistrictListLoaded = false;
    const int postal = cmbPostalCd->currentIndex();
    if (blank(cmbPostalCd->currentText()) || !gbZipListLoaded || postal < 0) return;
    gstrAddrPostalCd = TrimBlanks(mZipCodes.value(postal));
    const int city = cmbCity->currentIndex();
    if (!blank(cmbCity->currentText()) && gbCityListLoaded && city >= 0) {
        gstrAddrCityCd = TrimBlanks(mCityCodes.value(city));
        // Loading the list may change the text in the box, so the district shown before is put
        // back.
        const QString kept = cmbDistrict->currentText();
        LoadDistrictCombo(cmbDistrict, mDistrictCodes, gstrAddrCityCd, gstrAddrPostalCd, gstrAddrStateCd);
        cmbDistrict->setEditText(kept);
    } else {
        gstrAddrCityCd = QStringLiteral(" ");
        LoadDistrictCombo(cmbDistrict, mDistrictCodes, gstrAddrCityCd, gstrAddrPostalCd, gstrAddrStateCd);
    }
}

// Finds the producer for the typed code and copies code and names to the row's boxes and the
// client record's slot. gstrSelProducerCd is only borrowed to pass the code to LoadProducerRecord
// and gets its former value back on each return, found or not.
void frmMlClientInfo::lookUpProducer(int row) {
    QLineEdit* code = rowBox(*this, "txtPCode", row);
    QLineEdit* name = rowBox(*this, "txtPName", row);
    const QString kept = gstrSelProducerCd;
    gstrSelProducerCd = TrimBlanks(code->text());
    if (gstrSelProducerCd.isEmpty()) {
        gstrSelProducerCd = kept;
        return;
    }
    // The mode is set before loading; the result is then read from the record that belongs to the
    // row, main for M and sub for S.
    gstrProducerMode = row == 0 ? QStringLiteral("M") : QStringLiteral("S");
    const bool found = LoadProducerRecord();
    gstrSelProducerCd = kept;
    if (!found) {
        // Clearing the code runs producerCodeChanged, which also empties the commission and the
        // row's producer record.
        code->clear();
        name->clear();
        return;
    }
    const ProducerRecord& producer = rowProducer(row);
    ClientProducerSlot& slot = gClientRecord.Producers[row];
    slot.NamePart1 = producer.LastName.str();
    slot.NamePart2 = producer.FirstName.str();
    slot.ProducerCd = producer.ProducerCd.str();
    name->setText(RTrimBlanks(producer.LastName));
    code->setText(RTrimBlanks(producer.ProducerCd));
    Form_Activate();
}

void frmMlClientInfo::producerCodeChanged(int row) {
    // While the code still has characters nothing happens, so the row keeps its name and
    // commission during typing. Once it is blank, what belonged to the old producer goes with it.
    if (!blank(rowBox(*this, "txtPCode", row)->text())) return;
    rowBox(*this, "txtPName", row)->clear();
    rowComm(*this, row)->clear();
    clearOption(rowOption(*this, "optPct", row));
    ClearProducerRecord(rowProducer(row));
}

// A key typed in the name box is not entered there but opens the producer search with that
// character as the search key. The row is emptied beforehand and filled from what the search
// leaves in the producer record.
void frmMlClientInfo::producerNameKey(int row, qint16& key) {
    QLineEdit* name = rowBox(*this, "txtPName", row);
    // A screen only to be looked at keeps its producers.
    if (name->isReadOnly()) {
        key = 0;
        return;
    }
    gstrSearchKey = QString(QChar(key));
    // Uses the key up, so the character does not also land in the name box.
    key = 0;
    rowBox(*this, "txtPCode", row)->clear();
    name->clear();
    gstrProducerMode = row == 0 ? QStringLiteral("M") : QStringLiteral("S");
    // Cleared before the search opens, so a search left without a choice does not bring back the
    // former producer.
    ClearProducerRecord(rowProducer(row));
    if (row == 0) {
        ClientProducerSlot& p = gClientRecord.Producers[0];
        p.ProducerCd = QString();
        p.NamePart1 = QString();
        p.NamePart2 = QString();
    }
    const QString kept = gstrSelProducerCd;
    QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"));
    if (search) forms::ShowModal(search);
    gstrSelProducerCd = kept;
    // The row is taken from the mode as it stands after the search, not from the row that was
    // typed in. A mode other than M or S leaves both rows as they are.
    const int slotNo = gstrProducerMode == u"M" ? 0 : gstrProducerMode == u"S" ? 1 : -1;
    if (slotNo < 0) return;
    const ProducerRecord& producer = rowProducer(slotNo);
    ClientProducerSlot& slot = gClientRecord.Producers[slotNo];
    slot.NamePart1 = producer.LastName.str();
    slot.NamePart2 = producer.FirstName.str();
    slot.ProducerCd = producer.ProducerCd.str();
    rowBox(*this, "txtPName", slotNo)->setText(RTrimBlanks(producer.LastName));
    rowBox(*this, "txtPCode", slotNo)->setText(RTrimBlanks(producer.ProducerCd));
    Form_Activate();
}

// Percent takes 0 to 10; the value stays as typed for the user to correct.
void frmMlClientInfo::commissionLeft(int row) {
    forms::AmountEdit* comm = rowComm(*this, row);
    // The limit holds for percentages only: 250 passes as an amount and brings the message as a
    // percentage.
    if (!rowOption(*this, "optPct", row)->isChecked() || !percentOutOfRange(comm)) return;
    forms::MsgBox(GetMessageText(kMsgPercentRange), forms::vbCritical, gstrAppTitle);
    // With the whole value selected, the next key typed replaces it.
    comm->selectAll();
    comm->setFocus();
}

void frmMlClientInfo::percentClicked(int row) {
    forms::AmountEdit* comm = rowComm(*this, row);
    // Catches a value that was fine until now: 250 typed as an amount becomes out of range the
    // moment Percent is chosen.
    if (!rowOption(*this, "optPct", row)->isChecked() || !percentOutOfRange(comm)) return;
    forms::MsgBox(GetMessageText(kMsgPercentRange), forms::vbCritical, gstrAppTitle);
    comm->setFocus();
}

// Gathers the controls into gClientRecord without checking them. OK, the additional information
// and the policy view all call it, so the record can hold unsaved entries while the screen is
// open.
void frmMlClientInfo::MoveScreenToRecord() {
    ClientRecord& rec = gClientRecord;
    rec.InsuredTypeCd = typeCode(cmbInsuredType);
    rec.LastName = TrimBlanks(txtName->text());
    // Type codes below 3 are individuals: "02" gives 2 and keeps first name and initial, "03"
    // gives 3 and has them blanked.
    const bool individual = ValText(TrimBlanks(rec.InsuredTypeCd)) < 3;
    if (!individual) {
        rec.FirstName = QString();
        rec.MInitial = QString();
    }
    rec.LocalLastName = TrimBlanks(txtLocalName->text());
    for (int row : {0, 1}) {
        ClientProducerSlot& slot = rec.Producers[row];
        const QString code = TrimBlanks(rowBox(*this, "txtPCode", row)->text());
        if (code.isEmpty()) {
            slot = ClientProducerSlot{};  // no names, code or kind; commission "0"
            continue;
        }
        // The names come with the producer looked up for the row; one not looked up again keeps
        // the names it was loaded with.
        const ProducerRecord& producer = rowProducer(row);
        // Names are copied only when the producer record in memory is the one whose code is in the
        // box; otherwise they could belong to another producer.
        if (TrimBlanks(producer.ProducerCd) == code) {
            slot.NamePart1 = TrimBlanks(producer.LastName);
            slot.NamePart2 = TrimBlanks(producer.FirstName);
        }
        slot.ProducerCd = code;
        slot.Commission = rowComm(*this, row)->Value().toShortText();
        // With neither option chosen the slot keeps the kind it had.
        if (rowOption(*this, "optPct", row)->isChecked())
            slot.CommissionKind = QStringLiteral("P");
        else if (rowOption(*this, "optAmount", row)->isChecked())
            slot.CommissionKind = QStringLiteral("A");
    }
    rec.ClientId = TrimBlanks(txtClientID->text());
    // The reload after an update finds the client by it.
    gstrSelProducerCd = rec.ClientId.str();
    rec.AddressLine1 = TrimBlanks(txtAddress1->text());
    rec.AddressLine2 = TrimBlanks(txtAddress2->text());
    rec.AddressLine3 = TrimBlanks(txtAddress3->text());
    rec.City = TrimBlanks(cmbCity->currentText());
    rec.Province = TrimBlanks(cmbState->currentText());
    // State and district codes come from the globals the load and the drop-downs maintain, while
    // their names are read from the boxes.
    rec.ProvinceCd = TrimBlanks(gstrAddrStateCd);
    rec.PostalCode = TrimBlanks(cmbPostalCd->currentText());
    // Cuts the entry after the name column, so the country code beside it is not stored in the
    // name.
    rec.CountryName = TrimBlanks(cmbCountry->currentText().left(kCountryWidth));
    rec.DistrictCd = TrimBlanks(gstrAddrDistrictCd);
    rec.District = TrimBlanks(cmbDistrict->currentText());
    rec.RegionCd = gstrAddr1TerritoryCd;
    rec.Addr2TerritoryCd = gstrAddr2TerritoryCd;
    rec.HomePhone = TrimBlanks(txtHomePhone->text());
    rec.HomeBeeper = TrimBlanks(txtHBeeper->text());
    rec.HomeFax = TrimBlanks(txtHFax->text());
    rec.WorkPhone = TrimBlanks(txtWorkPhone->text());
    rec.WorkBeeper = TrimBlanks(txtWorkBeeper->text());
    rec.WorkFax = TrimBlanks(txtWorkFax->text());
    rec.MobilePhone1 = TrimBlanks(txtMbPhone1->text());
    rec.MobilePhone2 = TrimBlanks(txtMbPhone2->text());
    // Set for individuals only; for other types the flag stays as the record had it.
    if (individual) rec.TaxExemptFg = QStringLiteral("Y");
}

// Collects one line for each missing entry and shows them in a single message, so the user sees
// all gaps at once. Producer, address lines and city are demanded only where the control is
// marked; name, state, postal code, country and type are required regardless.
bool frmMlClientInfo::CheckMandatoryFields() {
    QString failures;
    const auto fail = [&](qint32 n) { failures += GetMessageText(n) + QStringLiteral("\r\n"); };
    if (blank(txtName->text())) fail(kMsgNoName);
    if (blank(txtPName_0->text()) && marked(txtPName_0)) fail(kMsgNoProducer);
    if (blank(txtAddress1->text()) && marked(txtAddress1)) fail(kMsgNoLine1);
    if (blank(txtAddress2->text()) && marked(txtAddress2)) fail(kMsgNoLine2);
    if (blank(txtAddress3->text()) && marked(txtAddress3)) fail(kMsgNoLine3);
    if (blank(cmbState->currentText())) fail(kMsgNoState);
    if (blank(cmbPostalCd->currentText())) fail(kMsgNoPostalCode);
    if (blank(cmbCity->currentText()) && marked(cmbCity)) fail(kMsgNoCity);
    if (blank(cmbCountry->currentText())) fail(kMsgNoCountry);
    if (blank(cmbInsuredType->currentText())) fail(kMsgNoType);
    if (failures.isEmpty()) return true;
    forms::MsgBox(failures, forms::vbCritical, gstrAppTitle);
    return false;
}

void frmMlClientInfo::cmdOK_Click() {
    forms::setMousePointer(forms::vbHourglass);
    RefreshMainMenuRights();
    // What the record held before: a refused entry leaves it so.
    const ClientRecord before = gClientRecord;
    MoveScreenToRecord();
    // The check comes after the move, so a refusal must put the saved copy back; otherwise the
    // incomplete entries would stay in the shared record.
    if (!CheckMandatoryFields()) {
        gClientRecord = before;
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    // Mode 1 inserts and mode 2 updates, then reloads the client only if the update succeeded. In
    // another mode nothing is written and the screen closes as after a save.
    bool saved = true;
    if (giClientMode == 1)
        saved = InsertClientRecord();
    else if (giClientMode == 2)
        saved = UpdateClientRecord() && LoadClientRecord();
    // After a failed save the screen stays open with its entries, so the user can try again.
    if (!saved) {
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    // This value stands only while the sub-screens are unloaded and is cleared straight after.
    gstrSearchKey = QStringLiteral("-1");
    CloseSubScreens();
    gstrSearchKey.clear();
    giClientMode = 1;
    forms::setMousePointer(forms::vbDefault);
    QWidget* search = forms::loadedScreen(gfrmClientSearch.formName());
    // Worked out before the unload. The search is opened again only in the modes CS and PS, and
    // only if it is not already on view.
    const bool backToSearch = (gstrAppMode == u"CS" || gstrAppMode == u"PS") && !(search && search->isVisible());
    forms::Unload(this, forms::vbFormCode);
    // From here on only a local flag and globals are used, none of the screen's own members, as
    // the screen has just been unloaded.
    if (backToSearch)
        if (QWidget* shown = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"))) forms::ShowModal(shown);
}

// Leaves without saving: closes the sub-screens, empties the client record, unloads the screen and
// makes sure the client search is on view again.
void frmMlClientInfo::CancelSteps() {
    forms::setMousePointer(forms::vbHourglass);
    CloseSubScreens();
    ClearClientRecord();
    forms::setMousePointer(forms::vbDefault);
    RefreshMainMenuRights();
    // Set before the unload, so that QueryUnload does not repeat the clearing already done here.
    cancelling_ = true;
    forms::Unload(this, forms::vbFormCode);
    // Emptied so that the next client does not inherit these territories; being globals, they
    // outlive the screen.
    gstrAddr1TerritoryCd.clear();
    gstrAddr2TerritoryCd.clear();
    QWidget* search = forms::loadedScreen(gfrmClientSearch.formName());
    // A search still visible behind this screen is left alone. Otherwise it is loaded and shown
    // modally when the show style is 1, or as an ordinary window.
    if (!search || !search->isVisible()) {
        search = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"));
        if (search && GetModalShowStyle() == 1)
            forms::ShowModal(search);
        else if (search)
            search->show();
    }
}

void frmMlClientInfo::CloseSubScreens() {
    // Only screens that are loaded are unloaded; none is created just to be closed. The names must
    // match those the screens are registered under.
    for (const char* name : {"frmOrgGroupDetail", "frmClientAdditionallnfo", "frmContact"})
        if (QWidget* sub = forms::loadedScreen(QString::fromLatin1(name))) forms::Unload(sub, forms::vbFormCode);
}

void frmMlClientInfo::cmdContact_Click() {
    if (QWidget* contact = LoadScreen(QStringLiteral("frmContact"))) forms::ShowModal(contact);
}

void frmMlClientInfo::cmdAddress2_Click() {
    forms::setMousePointer(forms::vbHourglass);
    // The second-address screen puts the pointer back.
    if (QWidget* address = LoadScreen(QStringLiteral("frmMlClientAddress2"))) forms::ShowModal(address);
    forms::setMousePointer(forms::vbDefault);
}

void frmMlClientInfo::cmdAddInsInfo_Click() {
    forms::setMousePointer(forms::vbHourglass);
    // Brings the record up to date first, so the sub-screen opened next meets what is on the
    // screen now.
    MoveScreenToRecord();
    // The code ends the entry's text, so the last ten characters hold it: "03" preceded by blanks
    // reads as 3 and opens the organisation screen, "02" the one for individuals.
    const bool orgOrGroup = ValText(cmbInsuredType->currentText().right(10)) > 2;
    if (QWidget* sub = LoadScreen(orgOrGroup ? QStringLiteral("frmOrgGroupDetail") : QStringLiteral("frmClientAdditionallnfo")))
        forms::ShowModal(sub);
    forms::setMousePointer(forms::vbDefault);
}

void frmMlClientInfo::cmdViewPolicies_Click() {
    forms::setMousePointer(forms::vbHourglass);
    MoveScreenToRecord();
    // The view's search values are set before it is loaded. The name is cut to 60 characters and
    // the number to 10.
    gstrPolicyViewName = TrimBlanks(txtName->text()).left(60);
    gstrPolicyViewCode = TrimBlanks(txtClientID->text()).left(10);
    giPolicyViewType = 1;
    if (QWidget* view = LoadScreen(QStringLiteral("frmPolicyView"))) {
        PlaceFormAtBottomOf(this, view);
        // The view is loaded first and asked afterwards; with no policies to list it is unloaded
        // again without ever being shown.
        if (!PolicyViewHasRows())
            forms::Unload(view);
        else if (GetModalShowStyle() == 1)
            forms::ShowModal(view);
        else
            view->show();
    }
    forms::setMousePointer(forms::vbDefault);
}

// Does the clearing of CancelSteps for a close by the frame, where the unload is already under way
// and must not be started again. The unnamed first parameter shows that closing is not refused.
void frmMlClientInfo::QueryUnload(bool&, int unloadMode) {
    // The window's close button is Cancel.
    if (unloadMode == forms::vbFormControlMenu && !cancelling_) {
        // Set at once, so a second close request finds the work done and does not clear the record
        // again.
        cancelling_ = true;
        forms::RunEvent({}, [this] {
            CloseSubScreens();
            ClearClientRecord();
            RefreshMainMenuRights();
            gstrAddr1TerritoryCd.clear();
            gstrAddr2TerritoryCd.clear();
            return true;
        });
    }
}

// Drops the code lists and gives up the shared slot as soon as the screen is unloaded, without
// waiting for the object's destruction; the destructor repeats the slot test for a screen that was
// not unloaded.
void frmMlClientInfo::Unload(bool&) {
    mStateCodes.clear();
    mCityCodes.clear();
    mDistrictCodes.clear();
    mZipCodes.clear();
    if (gfrmClientInfo == this) gfrmClientInfo = nullptr;
}

}  // namespace koru
