/*
 * Moves address two between gClientRecord and the Malaysia screen, and keeps the state, postal
 * code, city and district lists in step while the user edits. Each drop-down reloads its own list,
 * narrowed by codes taken from the others. A list index may be looked up in its code list only
 * once the matching loaded flag is set, because the initial load fills the state list without
 * mStateCodes. The territory lives in the global gstrAddr2TerritoryCd while the screen is open: OK
 * copies it to the record, Cancel puts the old value back.
 */
#include "clients/frmmlcln_cr.h"

#include "clients/frmMlClientAddress2.h"
#include "clients/frmMlClientInfo.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QApplication>

namespace koru::frmmlcln_cr {

namespace {

// The name takes the first 45 characters of a padded entry, and the load reads a state's code from
// index 45 on.
constexpr int kWidth = 45;
constexpr qint32 kFrmmlclnMsgNoLine1 = 15, kMsgNoState = 12, kMsgNoPostalCode = 13, kMsgNoCity = 101, kMsgNoCountry = 132;

bool blank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// Qt does not let the checked button of an exclusive group be unchecked by itself, so exclusivity
// is lifted for the moment of clearing.
void clearOption(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// Empties a list and puts back the text typed in its box.
void emptyKeepingText(QComboBox* list) {
    // Clearing an editable combo box also empties its edit text, so the text has to be read first.
    const QString kept = list->currentText();
    list->clear();
    if (list->isEditable()) list->setEditText(kept);
}

// The global is set here as well as the option, so it is right whether or not checking the option
// runs a click core. A code other than E or W changes nothing.
void chooseTerritory(frmMlClientAddress2& s, const QString& code) {
    if (code == u"E") {
        s.chkEastMalaysia->setChecked(true);
        gstrAddr2TerritoryCd = code;
    } else if (code == u"W") {
        s.chkWestMalaysia->setChecked(true);
        gstrAddr2TerritoryCd = code;
    }
}

// The state entry named so (its name before any padded code, ignoring case); -1 when none is.
int stateEntry(const QComboBox* list, const QString& name) {
    const QString wanted = TrimBlanks(name);
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < list->count(); ++i)
        if (TrimBlanks(list->itemText(i).left(kWidth)).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Chooses the state of that name, added to the list when the list lacks it.
void chooseState(QComboBox* list, const QString& name) {
    // A blank name ends with index -1, which clears the choice. A name missing from a list of
    // three entries is appended and chosen as index 3.
    int at = stateEntry(list, name);
    if (at < 0 && !blank(name)) {
        list->addItem(TrimBlanks(name));
        at = list->count() - 1;
    }
    list->setCurrentIndex(at);
}

}  // namespace

bool frmMlClientAddress2_Form_Load_Core(frmMlClientAddress2& s) {
    CenterFormOver(gfrmClientInfo.data(), &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const ClientRecord& rec = gClientRecord;
    // Taken before chooseTerritory below overwrites the global, since Cancel restores this value.
    s.mstrTerritoryAtLoad = gstrAddr2TerritoryCd;
    FillCountryCodeCombo(s.cmbCountry2, QString(), kWidth);
    s.cmbCountry2->setCurrentIndex(-1);
    s.txtAddress21->setText(TrimBlanks(rec.Addr2Line1));
    s.txtAddress22->setText(TrimBlanks(rec.Addr2Line2));
    s.txtAddress23->setText(TrimBlanks(rec.Addr2Line3));
    s.cmbCity2->setEditText(TrimBlanks(rec.Addr2City));
    s.cmbPostalCd2->setEditText(TrimBlanks(rec.Addr2PostalCode));
    s.mstrStateCd = TrimBlanks(rec.Addr2ProvinceCd);
    s.mstrDistrictCd = TrimBlanks(rec.Addr2DistrictCd);
    QString country = TrimBlanks(rec.Addr2Country);
    // A stored country with an empty list leaves nothing chosen, and the state and district lists
    // below are then not filled.
    if (!country.isEmpty() && s.cmbCountry2->count() > 0)
        forms::setListIndex(s.cmbCountry2, FindListIndexByPrefix(s.cmbCountry2, country));
    else if (country.isEmpty())
        SelectDefaultCountryAndLock(s.cmbCountry2);
    if (s.cmbCountry2->currentIndex() >= 0) {
        // The states are those of gstrCountryCd, whichever country entry is chosen.
        FillStateCodeCombo(s.cmbState2, gstrCountryCd, QStringLiteral(" "), kWidth);
        s.cmbState2->setCurrentIndex(-1);
        if (s.cmbState2->count() > 0) {
            QString state = RTrimBlanks(rec.Addr2Province);
            if (!state.isEmpty()) forms::setListIndex(s.cmbState2, FindListIndexByPrefix(s.cmbState2, state));
        }
        if (s.cmbState2->currentIndex() >= 0) {
            // The state's code is what follows the 45-character name, so the districts can be
            // listed only after a state has been found.
            FillDistrictCodeCombo(s.cmbDistrict2, gstrCountryCd, TrimBlanks(s.cmbState2->currentText().mid(kWidth)),
                                  QStringLiteral(" "), kWidth);
            if (s.cmbDistrict2->count() > 0) {
                QString district = RTrimBlanks(rec.Addr2District);
                if (!district.isEmpty())
                    forms::setListIndex(s.cmbDistrict2, FindListIndexByPrefix(s.cmbDistrict2, district));
            }
        }
    }
    // Written after the list choice, so a stored district that the list lacks is still shown.
    s.cmbDistrict2->setEditText(TrimBlanks(rec.Addr2District));
    if (!gbRightCreateClient || giClientMode == 0) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
    }
    // Any stored value other than E, a blank one included, becomes W. This comes after the state
    // is chosen, so the record's territory stands whatever that choice set.
    chooseTerritory(s, TrimBlanks(rec.Addr2TerritoryCd).toUpper() == u"E" ? QStringLiteral("E") : QStringLiteral("W"));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Only the global changes here; the record takes the territory at OK.
bool frmMlClientAddress2_chkEastMalaysia_Click_Core(frmMlClientAddress2&) {
    gstrAddr2TerritoryCd = QStringLiteral("E");
    return true;
}

bool frmMlClientAddress2_chkWestMalaysia_Click_Core(frmMlClientAddress2&) {
    gstrAddr2TerritoryCd = QStringLiteral("W");
    return true;
}

bool frmMlClientAddress2_cmbState2_Click_Core(frmMlClientAddress2& s) {
    const int at = s.cmbState2->currentIndex();
    if (at < 0) return true;
    // The item data holds a character code: 69 gives "E" and 87 gives "W", while zero or another
    // letter clears both options.
    const qint32 letter = forms::ItemData(s.cmbState2, at);
    const QString code = letter > 0 ? QString(QChar(letter)).toUpper() : QString();
    if (code == u"E" || code == u"W") {
        chooseTerritory(s, code);
    } else {
        clearOption(s.chkEastMalaysia);
        clearOption(s.chkWestMalaysia);
    }
    return true;
}

// Fills the list and mStateCodes together, so an index in one fits the other. The flag tells the
// other drop-downs that they may look the state's code up.
bool frmMlClientAddress2_cmbState2_DropDown_Core(frmMlClientAddress2& s) {
    LoadStateCombo(s.cmbState2, s.mStateCodes);
    s.mbStateListLoaded = true;
    return true;
}

bool frmMlClientAddress2_cmbPostalCd2_DropDown_Core(frmMlClientAddress2& s) {
    s.mstrDistrictCd.clear();
    s.mstrZipCd.clear();
    s.mDistrictCodes.clear();
    s.mZipCodes.clear();
    emptyKeepingText(s.cmbPostalCd2);
    const int state = s.cmbState2->currentIndex();
    // Without a state chosen from the loaded list there is no code to search by, so the list stays
    // empty and only the typed text remains.
    if (state < 0 || !s.mbStateListLoaded || blank(s.cmbState2->currentText())) return true;
    s.mstrStateCd = TrimBlanks(s.mStateCodes.value(state));
    const int city = s.cmbCity2->currentIndex();
    // A city with no chosen index, or whose list has not been loaded, goes into the search as a
    // single blank.
    s.mstrCityCd = s.mbCityListLoaded && city >= 0 ? TrimBlanks(s.mCityCodes.value(city)) : QStringLiteral(" ");
    LoadZipCombo(s.cmbPostalCd2, s.mZipCodes, s.mstrCityCd, s.mstrStateCd);
    s.mbZipListLoaded = true;
    return true;
}

bool frmMlClientAddress2_cmbCity2_DropDown_Core(frmMlClientAddress2& s) {
    s.mstrCityCd = QStringLiteral(" ");
    s.mstrDistrictCd = QStringLiteral(" ");
    emptyKeepingText(s.cmbCity2);
    s.mCityCodes.clear();
    s.mDistrictCodes.clear();
    // The flags drop before the early return below, so a list left empty is not taken for a loaded
    // one.
    s.mbCityListLoaded = false;
    s.mbDistrictListLoaded = false;
    const int state = s.cmbState2->currentIndex();
    if (state < 0 || !s.mbStateListLoaded || blank(s.cmbState2->currentText())) return true;
    s.mstrStateCd = TrimBlanks(s.mStateCodes.value(state));
    // The postal code narrows the cities only when it is chosen, not blank and from a loaded list;
    // otherwise a single blank is passed.
    s.mstrZipCd = s.cmbPostalCd2->currentIndex() >= 0 && !blank(s.cmbPostalCd2->currentText()) && s.mbZipListLoaded
                      ? TrimBlanks(s.cmbPostalCd2->currentText())
                      : QStringLiteral(" ");
    LoadCityCombo(s.cmbCity2, s.mCityCodes, s.mstrZipCd, s.mstrStateCd, s.mstrDistrictCd);
    s.mbCityListLoaded = true;
    return true;
}

bool frmMlClientAddress2_cmbDistrict2_DropDown_Core(frmMlClientAddress2& s) {
    s.mstrDistrictCd = QStringLiteral(" ");
    s.mDistrictCodes.clear();
    s.mbDistrictListLoaded = false;
    // The shown text is read before the reload and written back at the end, on the path without a
    // reload too.
    const QString kept = s.cmbDistrict2->currentText();
    const int postal = s.cmbPostalCd2->currentIndex();
    // Districts are searched only for a chosen postal code. Without one the old entries stay in
    // the list, but the flag is down, marking them as not matched by mDistrictCodes.
    if (postal >= 0 && !blank(s.cmbPostalCd2->currentText()) && s.mbZipListLoaded) {
        s.mstrZipCd = TrimBlanks(s.mZipCodes.value(postal));
        const int city = s.cmbCity2->currentIndex();
        s.mstrCityCd = city >= 0 && !blank(s.cmbCity2->currentText()) && s.mbCityListLoaded
                           ? TrimBlanks(s.mCityCodes.value(city))
                           : QStringLiteral(" ");
        LoadDistrictCombo(s.cmbDistrict2, s.mDistrictCodes, s.mstrCityCd, s.mstrZipCd, s.mstrStateCd);
        s.mbDistrictListLoaded = true;
    }
    s.cmbDistrict2->setEditText(kept);
    return true;
}

bool frmMlClientAddress2_chkSameAs_Click_Core(frmMlClientAddress2& s) {
    const ClientRecord& rec = gClientRecord;
    if (s.chkSameAs->isChecked()) {
        auto* info = qobject_cast<frmMlClientInfo*>(gfrmClientInfo.data());
        // The cast gives null when the client screen is closed or belongs to another layout;
        // nothing is copied or locked then.
        if (!info) return true;
        s.txtAddress21->setText(TrimBlanks(info->txtAddress1->text()));
        s.txtAddress22->setText(TrimBlanks(info->txtAddress2->text()));
        s.txtAddress23->setText(TrimBlanks(info->txtAddress3->text()));
        s.cmbCity2->setEditText(TrimBlanks(info->cmbCity->currentText()));
        // The country is appended and chosen as the last entry, which works whether or not the
        // list already has it.
        s.cmbCountry2->addItem(TrimBlanks(info->cmbCountry->currentText().left(kWidth)));
        s.cmbCountry2->setCurrentIndex(s.cmbCountry2->count() - 1);
        s.mstrDistrictCd = TrimBlanks(gstrAddrDistrictCd);
        s.cmbDistrict2->setEditText(TrimBlanks(info->cmbDistrict->currentText()));
        // The mailing address's state by its name, whichever list holds it now.
        chooseState(s.cmbState2, info->cmbState->currentText());
        // The codes come from the mailing address's globals, and this one is set after the state
        // is chosen so that the choice cannot leave a different code behind.
        s.mstrStateCd = TrimBlanks(gstrAddrStateCd);
        s.cmbPostalCd2->setEditText(TrimBlanks(info->cmbPostalCd->currentText()));
        chooseTerritory(s, gstrAddr1TerritoryCd.toUpper());
        s.DisableControls();
        return true;
    }
    // Unticking goes back to the record's address, not to what was typed before the box was
    // ticked.
    s.ClearControls();
    s.txtAddress21->setText(TrimBlanks(rec.Addr2Line1));
    s.txtAddress22->setText(TrimBlanks(rec.Addr2Line2));
    s.txtAddress23->setText(TrimBlanks(rec.Addr2Line3));
    s.cmbCity2->setEditText(TrimBlanks(rec.Addr2City));
    s.cmbCountry2->addItem(TrimBlanks(rec.Addr2Country));
    // Index 0 is the country just added only because ClearControls emptied the list first.
    s.cmbCountry2->setCurrentIndex(0);
    s.mstrDistrictCd = TrimBlanks(rec.Addr2DistrictCd);
    s.cmbDistrict2->setEditText(TrimBlanks(rec.Addr2District));
    chooseState(s.cmbState2, rec.Addr2Province);
    s.mstrStateCd = TrimBlanks(rec.Addr2ProvinceCd);
    s.cmbPostalCd2->setEditText(TrimBlanks(rec.Addr2PostalCode));
    s.EnableControls();
    return true;
}

bool frmMlClientAddress2_ClearControls_Core(frmMlClientAddress2& s) {
    for (QLineEdit* line : {s.txtAddress21, s.txtAddress22, s.txtAddress23}) line->clear();
    s.cmbCity2->setEditText(QString());
    for (QComboBox* list : std::initializer_list<QComboBox*>{s.cmbCity2, s.cmbCountry2, s.cmbPostalCd2, s.cmbDistrict2})
        list->clear();
    s.mstrDistrictCd = QStringLiteral(" ");
    s.cmbDistrict2->setEditText(QString());
    // The state list keeps its entries and loses only its choice, so chooseState can still find a
    // name in it.
    s.cmbState2->setCurrentIndex(-1);
    s.mstrStateCd = QStringLiteral(" ");
    s.cmbPostalCd2->setEditText(QString());
    // Waiting events run here, and the district text is emptied once more afterwards in case one
    // of them filled it.
    QApplication::processEvents();
    s.cmbDistrict2->setEditText(QString());
    return true;
}

namespace {
// The "same as" box and the buttons are not in this list, so the user can still untick the box or
// leave while the address is locked.
void setAddressEnabled(frmMlClientAddress2& s, bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtAddress21, s.txtAddress22, s.txtAddress23, s.cmbCity2,
                                                      s.cmbDistrict2, s.cmbState2, s.cmbPostalCd2, s.cmbCountry2})
        w->setEnabled(enabled);
}
}  // namespace

bool frmMlClientAddress2_DisableControls_Core(frmMlClientAddress2& s) {
    setAddressEnabled(s, false);
    return true;
}

bool frmMlClientAddress2_EnableControls_Core(frmMlClientAddress2& s) {
    setAddressEnabled(s, true);
    return true;
}

bool frmMlClientAddress2_FormValid_Core(frmMlClientAddress2& s, bool& valid) {
    QString failures;
    // Failures gather in the order of the checks, each on its own line: a blank state and a blank
    // city give messages 12 and 101 in one box. The district is not required.
    const auto check = [&](const QString& value, qint32 message) {
        if (blank(value)) failures += GetMessageText(message) + QStringLiteral("\r\n");
    };
    check(s.txtAddress21->text(), kFrmmlclnMsgNoLine1);
    check(s.cmbState2->currentText(), kMsgNoState);
    check(s.cmbPostalCd2->currentText(), kMsgNoPostalCode);
    check(s.cmbCity2->currentText(), kMsgNoCity);
    check(s.cmbCountry2->currentText(), kMsgNoCountry);
    valid = failures.isEmpty();
    if (!valid) forms::MsgBox(failures, forms::vbExclamation, gstrAppTitle);
    return true;
}

bool frmMlClientAddress2_cmdOK_Click_Core(frmMlClientAddress2& s) {
    if (!s.FormValid()) return true;
    ClientRecord& rec = gClientRecord;
    // A padded list entry gives its name: every field is cut to its width.
    rec.Addr2Line1 = TrimBlanks(s.txtAddress21->text());
    rec.Addr2Line2 = TrimBlanks(s.txtAddress22->text());
    rec.Addr2Line3 = TrimBlanks(s.txtAddress23->text());
    rec.Addr2City = TrimBlanks(s.cmbCity2->currentText());
    rec.Addr2Country = TrimBlanks(s.cmbCountry2->currentText().left(kWidth));
    // Both codes come from the screen's fields, not from the visible entries; the single blank
    // that stands for no code is trimmed to an empty string.
    rec.Addr2DistrictCd = TrimBlanks(s.mstrDistrictCd);
    rec.Addr2District = TrimBlanks(s.cmbDistrict2->currentText().left(kWidth));
    rec.Addr2Province = TrimBlanks(s.cmbState2->currentText().left(kWidth));
    rec.Addr2ProvinceCd = TrimBlanks(s.mstrStateCd);
    rec.Addr2PostalCode = TrimBlanks(s.cmbPostalCd2->currentText());
    rec.Addr2TerritoryCd = TrimBlanks(gstrAddr2TerritoryCd);
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool frmMlClientAddress2_cmdCancel_Click_Core(frmMlClientAddress2& s) {
    // The territory the screen chose at its load is not the client's until OK.
    gstrAddr2TerritoryCd = s.mstrTerritoryAtLoad;
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::frmmlcln_cr
