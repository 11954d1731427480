/*
 * Builds the marine coverage dialog and hands its button and load events to the cores in marcv_cr.
 * Both buttons are bound before the load core runs, and that core calls back into GET_DATA for the
 * stored values.
 */
#include "sections/marine/frmmarcv.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/marine/marcv_cr.h"

namespace koru {

using namespace marcv_cr;

frmmarcv::frmmarcv(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmmarcv_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmmarcv_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmmarcv_Form_Load_Core(*this); });
}

void frmmarcv::GET_DATA() {
    forms::RunSteps({}, [this] { return frmmarcv_GET_DATA_Core(*this); });
}

}  // namespace koru
