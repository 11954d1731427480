#include "clients/frmThClientAddress2.h"

#include "clients/ThClientInfo_ba.h"
#include "common/services/codelists.h"
#include "clients/frmclnad_ba.h"
#include "clients/frmclnad_cr.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmThClientAddress2::frmThClientAddress2(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Entries are a name padded to 60 or 90 characters before its code: the lists keep a
    // sensible width, their open lists show the codes lined up.
    for (QComboBox* list : {cmbCountry, cmbProvince, cmbCity, cmbDistrict}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(40);
        ShowCodesAligned(list);
    }
    // Before the load: choosing the stored province loads its cities, and so on down.
    WireAddressCascade(*this);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmclnad_ba::cmdOK_Click_Before(*this); }, {});
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmclnad_cr::cmdCancel_Click_Core(*this); });
    forms::RunEvent([this] { return frmclnad_ba::Form_Load_Before(*this); }, {});
    // After the load: the country it chose is no pick of a country.
    forms::bind(cmbCountry, &QComboBox::currentIndexChanged, [this] {
        return ThClientInfo_ba::frmThClientInfo_cmbCountry_LostFocus_Before(
            this, mstrLastCountryCd, [this](bool local) { SetAddressControlMode(local); });
    }, {});
}

void frmThClientAddress2::SetAddressControlMode(bool bLocal) {
    forms::RunSteps({}, [&] { return frmThClientAddress2_SetAddressControlMode_Core(this, bLocal, gbUseLocalAddress); });
}

bool frmThClientAddress2::FormValid() {
    bool valid = false;
    forms::RunSteps([&] { return frmclnad_ba::FormValid_Before(*this, valid); }, {});
    return valid;
}

}  // namespace koru
