/*
 * Connects the marine cargo screen to its cores, which receive the screen by reference; the
 * constructor runs the load before returning, and check_valid and Insert hand their core's result
 * straight back.
 */
#include "sections/marine/frmMar_carg.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/marine/MarCarg_cr.h"

namespace koru {

using namespace MarCarg_cr;

frmMar_carg::frmMar_carg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMar_carg_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmMar_carg_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmMar_carg_Form_Load_Core(*this); });
}

void frmMar_carg::get_countrylist(QComboBox* combo) {
    // The combo is captured as a pointer copy and the core gets it beside the screen, so the
    // caller decides which country box is meant.
    forms::RunSteps({}, [this, combo] { return frmMar_carg_get_countrylist_Core(*this, combo); });
}

void frmMar_carg::loadDefault() {
    forms::RunSteps({}, [this] { return frmMar_carg_loadDefault_Core(*this); });
}

qint16 frmMar_carg::check_valid() { return frmMar_carg_check_valid_Core(*this); }

bool frmMar_carg::Insert() { return frmMar_carg_Insert_Core(*this); }

}  // namespace koru
