/*
 * Builds the dialog, prepares its two amount boxes and wires its events before the load runs at
 * the end of the constructor. Load and OK do their work in the before-hook and pass a main step
 * that only returns true.
 */
#include "sections/property/frmExtCvrg.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/property/ExtCvrg_ba.h"
#include "sections/property/ExtCvrg_cr.h"

namespace koru {

using namespace ExtCvrg_cr;

frmExtCvrg::frmExtCvrg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtFirePremium->setDecimals(4);
    txtFirePremium->setValue(Currency());
    txtFireRate->setValue(Currency());
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return ExtCvrg_ba::frmExtCvrg_cmdOK_Click_Before(*this); },
                [] { return true; });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmExtCvrg_cmdCancel_Click_Core(*this); });
    // One handler serves all five lists. The key code is passed on by reference, so the core can
    // change the key as well as read it.
    for (QComboBox* list : {cboclausecd, cboqualityrisk, cboextcovrg, cbolclfrchcd, cbostatinfo})
        forms::onKeyPress(list, [this, list](qint16& keyAscii) {
            forms::RunEvent({}, [&] { return frmExtCvrg_List_KeyPress_Core(*this, list, keyAscii); });
        });
    // Connected before the load, so an index change made by code, the load included, runs this
    // core just as a user's choice does.
    connect(cbostatinfo, &QComboBox::currentIndexChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmExtCvrg_cbostatinfo_Click_Core(*this); }); });
    forms::RunEvent([this] { return ExtCvrg_ba::frmExtCvrg_Form_Load_Before(*this); }, [] { return true; });
}

bool frmExtCvrg::frmExtCvrg_treftab_prop_read(const QString& listKey, QComboBox* list, qint16 width,
                                              const QString& code) {
    return forms::RunSteps({}, [&] { return frmExtCvrg_treftab_prop_read_Core(*this, listKey, list, width, code); });
}

}  // namespace koru
