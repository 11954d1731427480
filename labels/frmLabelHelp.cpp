/*
 * Ties the label help's controls to the handlers in LabelHelp_cr and then runs the load handler.
 * Each signal or key hook passes the dialog itself to one core function, so the dialog holds the
 * state and the core functions the behaviour. LoadAllLblMsgs and Search reach their core functions
 * in the same way.
 */
#include "labels/frmLabelHelp.h"

#include "labels/LabelHelp_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

namespace koru {

// The load core runs last, so list and filter changes it makes already reach bound handlers.
frmLabelHelp::frmLabelHelp(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace LabelHelp_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmLabelHelp_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmLabelHelp_cmdCancel_Click_Core(*this); });
    // The button is captured by value, as the loop variable is gone when a click comes.
    for (QRadioButton* option : {optLabelID, optLabel, optTranslation})
        forms::bind(option, &QRadioButton::clicked, [this, option] { return frmLabelHelp_optSort_Click_Core(*this, option); });
    // The list's Click comes for a selection set by code too, as the old list raised it.
    forms::bind(lstFind, &QListWidget::currentRowChanged, [this] { return frmLabelHelp_lstFind_Click_Core(*this); });
    forms::bind(lstFind, &QListWidget::itemDoubleClicked, [this] { return frmLabelHelp_lstFind_DblClick_Core(*this); });
    forms::bind(txtFilter, &QLineEdit::textChanged, [this] { return frmLabelHelp_txtFilter_Change_Core(*this); });
    forms::onKeyPress(txtFilter, [this](qint16& key) {
        forms::RunEvent({}, [&] { return frmLabelHelp_txtFilter_KeyPress_Core(*this, key); });
    });
    forms::onControlKeyDown(txtFilter, [this](qint16& key, qint16&) {
        forms::RunEvent({}, [&] { return frmLabelHelp_txtFilter_KeyDown_Core(*this, key); });
    });
    forms::onGotFocus(txtFilter, [this] { forms::RunEvent({}, [this] { return frmLabelHelp_txtFilter_GotFocus_Core(*this); }); });
    forms::RunEvent({}, [this] { return frmLabelHelp_Form_Load_Core(*this); });
}

void frmLabelHelp::LoadAllLblMsgs() {
    forms::RunSteps({}, [this] { return LabelHelp_cr::frmLabelHelp_LoadAllLblMsgs_Core(*this); });
}

// The result stays -2 unless the core sets it; both bounds go by reference.
int frmLabelHelp::Search(int& plStart, int& plEnd) {
    int result = -2;
    forms::RunSteps({}, [&] { return LabelHelp_cr::frmLabelHelp_Search_Core(*this, plStart, plEnd, result); });
    return result;
}

// Escape and the window's close button end here too, so they run the Cancel button's handler.
void frmLabelHelp::reject() { cmdCancel->click(); }

}  // namespace koru
