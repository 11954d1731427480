#include "clients/ThClientInfo_ba.h"

#include "clients/ThClientInfo_cr.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace koru::ThClientInfo_ba {

bool frmThClientInfo_cmbCountry_LostFocus_Before(QWidget* screen, QString& lastCountryCd,
                                                 const std::function<void(bool)>& setAddressControlMode) {
    if (!screen) return false;
    const QString code = ThClientInfo_cr::CountryCodeOf(screen->findChild<QWidget*>(QStringLiteral("cmbCountry")));
    if (setAddressControlMode) setAddressControlMode(TrimBlanks(code) == TrimBlanks(gstrCountryCd));
    if (TrimBlanks(code) != lastCountryCd) {
        // Another country: the parts typed or picked for the old one do not belong to it. Emptied,
        // not set to a blank, which would take a character of what the box may hold.
        for (const char* name : {"txtAddress1", "txtAddress2", "txtAddress3", "txtState", "txtDistrictNo", "txtCity",
                                 "txtProvince", "txtDistrict", "txtZip"})
            if (auto* box = screen->findChild<QLineEdit*>(QString::fromLatin1(name))) box->clear();
        for (const char* name : {"cmbCity", "cmbDistrict"})
            if (QWidget* list = screen->findChild<QWidget*>(QString::fromLatin1(name))) forms::setListIndex(list, -1);
        // A screen opened on a foreign address has no provinces yet to pick from.
        auto* provinces = screen->findChild<QComboBox*>(QStringLiteral("cmbProvince"));
        if (TrimBlanks(code) == TrimBlanks(gstrCountryCd) && provinces && provinces->count() == 0)
            LoadCHNProvinceCombo(*screen, code);
    }
    lastCountryCd = TrimBlanks(code);
    return false;
}

}  // namespace koru::ThClientInfo_ba
