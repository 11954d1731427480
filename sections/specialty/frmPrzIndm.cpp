/*
 * Gives the entertainment base form kind "P" and the games list, with nullptr for the two name
 * boxes it lacks.
 */
#include "sections/specialty/frmPrzIndm.h"

namespace koru {

frmPrzIndm::frmPrzIndm(QWidget* parent) : EntertainmentDetailForm(parent) {
    setupUi(this);
    attach({QStringLiteral("P"), QStringLiteral("UKPRZINDM"), QStringLiteral("PRZINDM"), QStringLiteral("UKPRZINDM")},
           txtProduct, txtSection, nullptr, nullptr, cmbGamesType, cmdOK, cmdCancel, cmdDelete);
}

}  // namespace koru
