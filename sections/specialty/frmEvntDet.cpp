/*
 * Gives the entertainment base form kind "E" and this screen's controls, with nullptr for the
 * games list it lacks.
 */
#include "sections/specialty/frmEvntDet.h"

namespace koru {

frmEvntDet::frmEvntDet(QWidget* parent) : EntertainmentDetailForm(parent) {
    setupUi(this);
    attach({QStringLiteral("E"), QStringLiteral("UKEVNTDET"), QStringLiteral("EVNTDET"), QStringLiteral("UKEVNTDET")},
           txtProduct, txtSection, txtEventName, txtBandName, nullptr, cmdOK, cmdCancel, cmdDelete);
}

}  // namespace koru
