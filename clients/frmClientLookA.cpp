/*
 * Builds the client search dialog and connects its widgets to step functions in two groups:
 * ClientLookA_cr for the search fields, the result grid and most buttons, ClientLinkTree_cr for
 * the outline and the link buttons. The handlers here keep no state; they pass the dialog on, and
 * the steps work on it. The load step starts once at the end of construction, the activation step
 * runs at each showing, and QueryUnload can keep the dialog open.
 */
#include "clients/frmClientLookA.h"

#include "clients/ClientLinkTree_cr.h"
#include "clients/ClientLookA_cr.h"
#include "common/services/codelists.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QKeyEvent>

namespace koru {

frmClientLookA::frmClientLookA(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtRUTNo->setMask(QStringLiteral("%%% %%% %%%-?"));
    txtRUTNo->setAcceptedChars(QStringLiteral("0123456789Kk"));
    txtRUTNo->setRawLength(15);
    forms::markLoaded(this);
    ShowCodesAligned(cmbClientType);
    ShowCodesAligned(cmbTitle);
    using namespace ClientLookA_cr;
    // Both buttons share one handler that is not told which was clicked. Qt's clicked signal does
    // not fire on setChecked, so choosing an option in code does not run it.
    for (QRadioButton* option : {optSearch_0, optSearch_1})
        forms::bind(option, &QRadioButton::clicked, [this] { return optSearch_Click_Core(*this); });
    // Unlike a click, this signal also fires when code changes the index, for instance while the
    // list is filled or cleared.
    forms::bind(cmbClientType, &QComboBox::currentIndexChanged, [this] { return cmbClientType_Click_Core(*this); });
    forms::onKeyPress(txtLName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtLName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtLocalName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtLocalName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtMajorClientGrpCd, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtMajorClientGrpCd_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtFName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtFName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(cmbTitle, [this](qint16& key) {
        forms::RunEvent({}, [&] { return cmbTitle_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtClID, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtClID_KeyPress_Core(*this, key); });
    });
    // textChanged also fires on setText, so a name put in by code runs this step as typed letters
    // do.
    forms::bind(txtLName, &QLineEdit::textChanged, [this] { return txtLName_Change_Core(*this); });
    forms::bind(grdClientResult, &forms::Grid::Click, [this] { return grdClientResult_Click_Core(*this); });
    forms::bind(grdClientResult, &forms::Grid::DblClick, [this] { return grdClientResult_DblClick_Core(*this); });
    // A row reached with the keys is chosen as a click chooses it.
    connect(grdClientResult, &forms::Grid::SelChange, this, [this] {
        // Mouse choices already reach this step through Click above; without the test, a click
        // that moves the selection could run it twice.
        if (grdClientResult->MovedByKeys()) forms::RunEvent({}, [this] { return grdClientResult_Click_Core(*this); });
    });
    connect(grdClientResult, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [&] { return grdClientResult_KeyPress_Core(*this, key); });
    });
    forms::bind(cmdClear, &QPushButton::clicked, [this] { return cmdClear_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::bind(cmdSelect, &QPushButton::clicked, [this] { return cmdSelect_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdView, &QPushButton::clicked, [this] { return cmdView_Click_Core(*this); });
    forms::bind(cmdCreate, &QPushButton::clicked, [this] { return cmdCreate_Click_Core(*this); });
    forms::bind(cmdCopyPros2Client, &QPushButton::clicked, [this] { return cmdCopyPros2Client_Click_Core(*this); });
    forms::bind(cmdViewPolicies, &QPushButton::clicked, [this] { return cmdViewPolicies_Click_Core(*this); });
    using namespace ClientLinkTree_cr;
    // Both step namespaces are open from here on, so a function with the same name and parameters
    // in each would make a call ambiguous.
    forms::bind(outSearch, &forms::Outline::Click, {}, [this] { return outSearch_Click_Core(*this); },
                [this] { return outSearch_Click_After(*this); });
    forms::bind(outSearch, &forms::Outline::DblClick, [this] { return outSearch_DblClick_Core(*this); });
    connect(outSearch, &forms::Outline::PictureDblClick, this, [this](int index) {
        // The index is copied because the step has nothing to hand back through it; the key press
        // handlers use a reference so that a changed key returns to the sender.
        forms::RunEvent({}, [=, this] { return outSearch_PictureDblClick_Core(*this, index); });
    });
    connect(outSearch, &forms::Outline::Expand, this,
            [this](int index) { forms::RunEvent({}, [=, this] { return outSearch_Expand_Core(*this, index); }); });
    connect(outSearch, &forms::Outline::Collapse, this,
            [this](int index) { forms::RunEvent({}, [=, this] { return outSearch_Collapse_Core(*this, index); }); });
    connect(outSearch, &forms::Outline::KeyUp, this, [this](qint16 keyCode, qint16 shift) {
        forms::RunEvent({}, [=, this] { return outSearch_KeyUp_Core(*this, keyCode, shift); });
    });
    forms::bind(cmdGroup, &QPushButton::clicked, [this] { return cmdGroup_Click_Core(*this); });
    forms::bind(cmdAddlLink, &QPushButton::clicked, [this] { return cmdAddlLink_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(CmdViewLinks, &QPushButton::clicked, [this] { return CmdViewLinks_Click_Core(*this); });
    // Comes after the bindings, so an index or text set during loading is seen by the handlers
    // above; moved further up, those changes would pass unnoticed.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmClientLookA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at each showing, also when a hidden dialog is shown again, while the load step belongs
    // to construction. Code in the activation step therefore has to bear repetition.
    forms::RunEvent({}, [this] { return ClientLookA_cr::Form_Activate_Core(*this); });
}

void frmClientLookA::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // Showing gives the focused box the entry a Tab gives, which selects its text: the letters an
    // opener handed over would go with the next key. The caret stays after them instead.
    if (visible && focusWidget() == txtLName && txtLName->hasSelectedText()) {
        // With "SMI" handed over and selected, typing T would leave just "T"; with the caret at
        // the end it gives "SMIT". The false argument moves the caret without marking text again.
        txtLName->deselect();
        txtLName->end(false);
    }
}

void frmClientLookA::QueryUnload(bool& cancel, int unloadMode) {
    // The close button asks as Cancel does; Cancel itself unloads by code.
    if (unloadMode == forms::vbFormControlMenu)
        forms::RunEvent({}, [&] { return cancel = !ClientLookA_cr::cmdCancel_Steps(*this), true; });
}

void frmClientLookA::ShowSavedClient(const QString& clientNo) { ClientLookA_cr::ShowSavedClient(*this, clientNo); }

void frmClientLookA::keyPressEvent(QKeyEvent* event) {
    // The shared search screen handling sees the key first and is given the Cancel button. What it
    // does not take goes to QDialog, which has its own handling of Escape and Enter.
    if (!TakeSearchScreenKey(event, cmdCancel)) QDialog::keyPressEvent(event);
}

}  // namespace koru
