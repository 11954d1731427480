/*
 * Handles the address screen's events for the layout where the user picks a district or city and
 * the province follows from it. A chosen district sets and locks the city and fills the province;
 * a city chosen alone only fills the province. Load, country choice and Add go on to AddressA_cr
 * with its province-first options off. The place codes are read out of the list texts, so these
 * hooks depend on how AddressA_cr fills the lists.
 */
#include "producers/AddressA_ba.h"

#include "common/db/svcquery.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/pointer.h"
#include "producers/AddressA_cr.h"
#include "producers/frmAddressA.h"
#include "producers/typed_address_list.h"

#include <QStringList>
#include <QVector>

namespace koru::AddressA_ba {

namespace {

constexpr qint32 kAddressAYellow = 0x0000FFFF;
// Must equal kPlaceWidth in AddressA_cr.cpp, which pads each name to this width before the code;
// otherwise codeOf cuts in the wrong place.
constexpr int kAddressAPlaceWidth = 90;

// A line of a name padded to 90 and then "0123" gives "0123"; the blank line and a missing choice
// give an empty code.
QString codeOf(const QComboBox* list) { return forms::ListText(list).mid(kAddressAPlaceWidth).trimmed(); }

QVector<QStringList> lookup(const char* procedure, const QString& code) {
    QVector<QStringList> rows;
    // Callers loop over the rows, so an empty result leaves the screen's fields as they are.
    ReadCommandRows(QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + SQL_FormatValue(gstrCountryCd, 1) +
                        QStringLiteral(", ") + SQL_FormatValue(code, 1) + QStringLiteral(", ") +
                        QString::number(ValInt32(gstrLanguageID)),
                    &rows);
    return rows;
}

// The province derived from the city or district: its name shown, its code held beside it.
void showProvince(frmAddressA& s, const QStringList& row) {
    s.txtForeignProvince->setText(row.value(0).trimmed());
    s.txtProvinceCode->setText(row.value(1).trimmed());
}

// The province box shows in both layouts: locked at home, where showProvince fills it, and open
// for typing abroad. The last line records the layout for ShowMatchingLayout.
void setLayout(frmAddressA& s, bool local) {
    s.cmbCity->setVisible(local);
    s.cmbDistrict->setVisible(local);
    s.cmbProvince->setVisible(false);
    s.cmbPostalCode->setVisible(false);
    s.txtForeignCity->setVisible(!local);
    s.txtForeignDistrict->setVisible(!local);
    s.txtForeignProvince->setVisible(true);
    s.txtForeignPostalCode->setVisible(true);
    SetControlEditable(s.txtForeignProvince, !local);
    if (!local) forms::setBackColor(s.txtForeignProvince, kAddressAYellow);
    gbUseLocalAddress = local;
}

}  // namespace

bool frmAddressA_Form_Load_Before(frmAddressA& s) {
    AddressA_cr::LoadAddressScreen(s, false);
    return false;
}

bool frmAddressA_Form_Activate_After(frmAddressA& s) {
    s.txtDistrictCode->hide();
    s.txtProvinceCode->hide();
    return true;
}

bool frmAddressA_SetLocalAddressControls_Before(frmAddressA& s) {
    setLayout(s, true);
    return false;
}

bool frmAddressA_SetForeignAddressControls_Before(frmAddressA& s) {
    setLayout(s, false);
    return false;
}

bool frmAddressA_cmbCountry_Click_Before2(frmAddressA& s) {
    AddressA_cr::ApplyCountryChoice(s, false);
    return false;
}

bool frmAddressA_cmbDistrict_Click_Before(frmAddressA& s) {
    // Taking the district back also takes back what it had set: province, city and the lock on the
    // city.
    if (forms::ListText(s.cmbDistrict).trimmed().isEmpty()) {
        s.txtForeignProvince->clear();
        s.txtProvinceCode->clear();
        forms::setListIndex(s.cmbCity, -1);
        SetControlEditable(s.cmbCity, true);
        forms::setBackColor(s.cmbCity, kAddressAYellow);
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    for (const QStringList& row : lookup("chsp_0062RetrieveTCityTState", codeOf(s.cmbDistrict))) {
        // Column 3 holds the city's code, columns 0 and 1 the province's name and code; with
        // several rows the last one stands.
        const QString city = row.value(3).trimmed();
        for (int i = 0; i < forms::ListCount(s.cmbCity); ++i)
            if (forms::List(s.cmbCity, i).mid(kAddressAPlaceWidth).trimmed() == city) {
                // Should this selection raise the city's click, that hook stops at the filled
                // district and looks up nothing.
                forms::setListIndex(s.cmbCity, i);
                SetControlEditable(s.cmbCity, false);
                break;
            }
        showProvince(s, row);
    }
    ADDRESS::SetAddressListChanged(true);
    return false;
}

bool frmAddressA_cmbCity_Click_Before(frmAddressA& s) {
    ADDRESS::SetAddressListChanged(true);
    // With a district chosen, the province has already come from it.
    if (!forms::ListText(s.cmbDistrict).trimmed().isEmpty()) return false;
    const QString city = codeOf(s.cmbCity);
    if (city.isEmpty()) return false;
    for (const QStringList& row : lookup("chsp_0061RetrieveTState", city)) showProvince(s, row);
    return false;
}

// Returning false without any work skips the core's ValidateCity check and its return of the
// focus.
bool frmAddressA_cmbCity_LostFocus_Before(frmAddressA&) { return false; }

bool frmAddressA_cmdAdd_Click_Before(frmAddressA& s) {
    AddressA_cr::AddAddress(s);
    return false;
}

}  // namespace koru::AddressA_ba
