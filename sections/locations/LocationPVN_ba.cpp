#include "sections/locations/LocationPVN_ba.h"

namespace koru::LocationPVN_ba {

bool frmLocationPVN_Form_Load_Before(frmLocationPVN&, bool&, qint16&, QString&) { return true; }
bool frmLocationPVN_Form_Load_After(frmLocationPVN&, bool&, qint16&, QString&) { return true; }
bool frmLocationPVN_Form_Activate_Before(frmLocationPVN&, QString&, QString&) { return true; }
bool frmLocationPVN_Form_Activate_After(frmLocationPVN&, QString&, QString&) { return true; }
bool frmLocationPVN_CleanupFields_Before(frmLocationPVN&) { return true; }
bool frmLocationPVN_CleanupFields_After(frmLocationPVN&) { return true; }
bool frmLocationPVN_ClearLocDetails_Before(frmLocationPVN&) { return true; }
bool frmLocationPVN_ClearLocDetails_After(frmLocationPVN&) { return true; }
bool frmLocationPVN_AddModLocationRec_Before(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                             QString&, bool&, QString&) {
    return true;
}
bool frmLocationPVN_AddModLocationRec_After(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                            QString&, bool&, QString&) {
    return true;
}
bool frmLocationPVN_DeleteLocationRec_Before(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DeleteLocationRec_After(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_Before(frmLocationPVN&, bool&, bool&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_After(frmLocationPVN&, bool&, bool&, QString&) { return true; }
bool frmLocationPVN_DisplayMailAddress_Before(frmLocationPVN&) { return true; }
bool frmLocationPVN_DisplayMailAddress_After(frmLocationPVN&) { return true; }
bool frmLocationPVN_DispLocDetails_Before(frmLocationPVN&, QString&, QString&, QString&) { return true; }
bool frmLocationPVN_DispLocDetails_After(frmLocationPVN&, QString&, QString&, QString&) { return true; }
bool frmLocationPVN_SetForeignAddressControls_Before(frmLocationPVN&, bool&) { return true; }
bool frmLocationPVN_SetForeignAddressControls_After(frmLocationPVN&, bool&) { return true; }
bool frmLocationPVN_SetLocalAddressControls_Before(frmLocationPVN&, bool&) { return true; }
bool frmLocationPVN_SetLocalAddressControls_After(frmLocationPVN&, bool&) { return true; }

}  // namespace koru::LocationPVN_ba
