/*
 * Fills the address-two screen from gClientRecord and writes it back on OK, so the record changes
 * only when a check has passed. The load fills the province, city and district lists in cascade as
 * well as plain text boxes for the same fields, then picks the layout by comparing the chosen
 * country's code with gstrCountryCd. After that gbUseLocalAddress decides which set of inputs the
 * check looks at and OK stores: the lists for a home address, the text boxes for a foreign one.
 */
#include "clients/frmclnad_ba.h"

#include "clients/frmThClientAddress2.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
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

#include "ui_frmThClientAddress2.h"

#include <initializer_list>

namespace koru::frmclnad_ba {

namespace {

constexpr qint32 kMsgNoProvince = 12;
constexpr qint32 kMsgNoPostalCode = 13;
constexpr qint32 kMsgNoLine1 = 15;
constexpr qint32 kMsgNoCity = 101;
constexpr qint32 kMsgNoDistrict = 102;
// countryCode skips these 44 characters and one more, then takes three from index 45.
constexpr qint16 kCountryWidth = 44;
constexpr int kProvinceNameWidth = 60;
constexpr int kListNameWidth = 90;
constexpr int kNameFieldWidth = 45;  // what the record keeps of a name

// Either condition alone is enough: a user with the create right still gets a read-only screen in
// client mode 0.
bool viewOnly() { return !gbRightCreateClient || giClientMode == 0; }

// The code of the country entry shown (characters 46 to 48), trimmed.
QString countryCode(const QComboBox* list) { return TrimBlanks(forms::ListText(list).mid(kCountryWidth + 1, 3)); }

// The name part of an entry: the characters before its code, trimmed.
QString namePart(const QString& entry, int width) { return TrimBlanks(entry.left(width)); }

// The first entry whose name, as the record keeps a name, is the stored one; none for a blank one.
void chooseByName(QComboBox* list, const QString& stored, int width) {
    const QString wanted = TrimBlanks(stored);
    if (wanted.isEmpty()) return;
    // A list name of 50 characters is compared by its first 45, so it still matches a stored name
    // cut at that length. Where two names share those 45, the earlier entry is chosen.
    for (int i = 0; i < list->count(); ++i)
        if (TrimBlanks(namePart(list->itemText(i), width).left(kNameFieldWidth)) == wanted) {
            forms::setListIndex(list, i);
            return;
        }
}

// The code is read from the item data, not the visible text. A blank or unknown code leaves the
// list's choice as it was.
void chooseByCode(QComboBox* list, const QString& stored) {
    const QString wanted = TrimBlanks(stored);
    for (int i = 0; i < list->count() && !wanted.isEmpty(); ++i)
        if (TrimBlanks(list->itemData(i).toString()) == wanted) {
            forms::setListIndex(list, i);
            return;
        }
}

}  // namespace

bool Form_Load_Before(frmThClientAddress2& s) {
    const ClientRecord& r = gClientRecord;
    s.adjustSize();
    if (gfrmClientInfo) CenterFormOver(gfrmClientInfo, &s);
    else CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, kCountryWidth, QStringLiteral("Y"));
    s.txtStreet2->setText(TrimBlanks(r.Addr2StreetNo));
    s.txtAddress1->setText(TrimBlanks(r.Addr2Line1));
    s.txtAddress2->setText(TrimBlanks(r.Addr2Line2));
    s.txtAddress3->setText(TrimBlanks(r.Addr2Line3));

    // The home country's provinces. Choosing the stored one loads its cities, the stored city its
    // districts, the stored district its postal codes (one of them is then taken by itself).
    LoadCHNProvinceCombo(s, gstrCountryCd);
    chooseByName(s.cmbProvince, r.Addr2Province, kProvinceNameWidth);
    chooseByName(s.cmbCity, r.Addr2City, kListNameWidth);
    // A stored district code decides alone; the name is tried only when the record has no code, as
    // for an address saved in the foreign layout.
    if (!TrimBlanks(r.Addr2DistrictCd).isEmpty()) chooseByCode(s.cmbDistrict, r.Addr2DistrictCd);
    else chooseByName(s.cmbDistrict, r.Addr2District, kListNameWidth);
    // The text boxes are filled whatever the country, so the stored values are there if the
    // foreign layout is the one shown.
    s.txtCity->setText(TrimBlanks(r.Addr2City));
    s.txtZip->setText(TrimBlanks(r.Addr2PostalCode));
    s.txtProvince->setText(TrimBlanks(r.Addr2Province));
    s.txtDistrict->setText(TrimBlanks(r.Addr2District));

    // The stored country is no pick of a country: nothing shown is blanked for it.
    QString country = TrimBlanks(r.Addr2Country);
    if (!country.isEmpty()) {
        const qint16 at = FindListIndexByPrefix(s.cmbCountry, country);
        if (s.cmbCountry->count() > 0) forms::setListIndex(s.cmbCountry, at);
    } else {
        SelectDefaultCountryAndLock(s.cmbCountry);
    }
    for (QWidget* required : std::initializer_list<QWidget*>{s.cmbCountry, s.cmbCity, s.cmbZip, s.cmbDistrict,
                                                             s.cmbProvince, s.txtAddress1})
        forms::setBackColor(required, forms::kColorYellow);
    // Cancel is enabled after the form is made read-only, so the screen can still be closed.
    if (viewOnly()) {
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
        s.cmdCancel->setEnabled(true);
    } else {
        // Enabled even when SelectDefaultCountryAndLock chose the country above, so an editor can
        // change the default.
        s.cmbCountry->setEnabled(true);
    }
    // The local layout is set first and the foreign one goes on top of it when the country
    // differs; the country must already be chosen by now.
    s.SetLocalAddressControls();
    if (countryCode(s.cmbCountry) != TrimBlanks(gstrCountryCd)) s.SetForeignAddressControls();
    s.mstrLastCountryCd = countryCode(s.cmbCountry);
    forms::setMousePointer(forms::vbDefault);
    // Hidden after the layout calls, so these four stay hidden whatever those calls did to them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.txtState, s.lblStateNo2, s.txtDistrictNo, s.lblDistrictNo2})
        hidden->hide();
    return false;
}

bool FormValid_Before(frmThClientAddress2& s, bool& valid) {
    QStringList missing;
    if (TrimBlanks(s.txtAddress1->text()).isEmpty()) missing << GetMessageText(kMsgNoLine1);
    // A foreign address needs only its first line; the list checks apply to the home layout.
    if (gbUseLocalAddress) {
        if (TrimBlanks(s.cmbCity->currentText()).isEmpty()) missing << GetMessageText(kMsgNoCity);
        if (TrimBlanks(s.cmbProvince->currentText()).isEmpty()) missing << GetMessageText(kMsgNoProvince);
        if (TrimBlanks(s.cmbDistrict->currentText()).isEmpty()) missing << GetMessageText(kMsgNoDistrict);
        // The postal code must be a chosen entry, so text in the box without an index does not
        // pass.
        if (s.cmbZip->currentIndex() < 0) missing << GetMessageText(kMsgNoPostalCode);
    }
    valid = missing.isEmpty();
    if (!valid) forms::MsgBox(missing.join(QStringLiteral("\r\n")), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
    return false;
}

bool cmdOK_Click_Before(frmThClientAddress2& s) {
    if (!s.FormValid()) return false;
    ClientRecord& r = gClientRecord;
    r.Addr2StreetNo = TrimBlanks(s.txtStreet2->text());
    r.Addr2Line1 = TrimBlanks(s.txtAddress1->text());
    r.Addr2Line2 = TrimBlanks(s.txtAddress2->text());
    r.Addr2Line3 = TrimBlanks(s.txtAddress3->text());
    // The country is kept as the whole entry text, not cut to its name; the load finds the entry
    // again by using that text as a prefix.
    r.Addr2Country = TrimBlanks(s.cmbCountry->currentText());
    if (gbUseLocalAddress) {
        // Names and codes as the cascade keeps them: the name before the code, the code whole.
        r.Addr2City = namePart(s.cmbCity->currentText(), kListNameWidth);
        r.Addr2District = namePart(s.cmbDistrict->currentText(), kListNameWidth);
        r.Addr2DistrictCd = CascadeCode(s.cmbDistrict);
        r.Addr2Province = namePart(s.cmbProvince->currentText(), kProvinceNameWidth);
        r.Addr2ProvinceCd = CascadeCode(s.cmbProvince);
        r.Addr2PostalCode = TrimBlanks(s.cmbZip->currentText());
    } else {
        r.Addr2City = TrimBlanks(s.txtCity->text());
        r.Addr2District = TrimBlanks(s.txtDistrict->text());
        // The codes are emptied along with the switch to free text, so a code left from an earlier
        // home address cannot stay beside a foreign name.
        r.Addr2DistrictCd = QString();
        r.Addr2Province = TrimBlanks(s.txtProvince->text());
        r.Addr2ProvinceCd = QString();
        r.Addr2PostalCode = TrimBlanks(s.txtZip->text());
    }
    forms::Unload(&s, forms::vbFormCode);
    return false;
}

}  // namespace koru::frmclnad_ba
