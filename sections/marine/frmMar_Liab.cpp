/*
 * Wires the marine liability screen to its cores: the constructor builds the controls, binds OK
 * and Cancel and then runs the load core, while the public methods pass the screen itself on so
 * that the cores can work on its controls.
 */
#include "sections/marine/frmMar_Liab.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/marine/MarLiab_cr.h"

namespace koru {

using namespace MarLiab_cr;

frmMar_Liab::frmMar_Liab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMar_Liab_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmMar_Liab_cmdCancel_Click_Core(*this); });
    // The load runs last, once the controls exist and ListWidth holds its initial 80.
    forms::RunEvent({}, [this] { return frmMar_Liab_Form_Load_Core(*this); });
}

void frmMar_Liab::Populate_Lists() {
    forms::RunSteps({}, [this] { return frmMar_Liab_Populate_Lists_Core(*this); });
}

void frmMar_Liab::loadDefault() {
    forms::RunSteps({}, [this] { return frmMar_Liab_loadDefault_Core(*this); });
}

qint16 frmMar_Liab::check_valid() { return frmMar_Liab_check_valid_Core(*this); }

bool frmMar_Liab::Insert() { return frmMar_Liab_Insert_Core(*this); }

}  // namespace koru
