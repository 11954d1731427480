/*
 * Connects the controls of the outstanding list to the core functions, which do the searching and
 * opening. Most handlers run their core through RunEvent and RunTrapped; the two date boxes use
 * RunTrapped alone when they lose the focus. The load core runs last in the constructor and calls
 * back into the three public operations, which run their own cores through RunSteps. Escape and
 * the close box both end in a click on Cancel.
 */
#include "policy/covernotes/frmCHNCovrNotesQuotes.h"

#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/covernotes/modCHNCovrNotesQuotes_cr.h"
#include "policy/covernotes/trapped_event.h"

namespace koru {

using namespace modCHNCovrNotesQuotes_cr;

frmCHNCovrNotesQuotes::frmCHNCovrNotesQuotes(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The helper captures nothing, so each handler can keep its own copy after the constructor has
    // returned.
    const auto event = [](const std::function<bool()>& core) { forms::RunEvent({}, [&] { return RunTrapped(core); }); };
    connect(cmdCancel, &QPushButton::clicked, this, [this, event] { event([this] { return cmdCancel_Click_Core(*this); }); });
    // OK opens only a row the search filled.
    connect(cmdOk, &QPushButton::clicked, this, [this, event] {
        // Row 0 is the heading, and a blank first cell marks a row without a record. OK then does
        // nothing, whereas a double click goes on to the core and gets its message.
        if (grdWIP->Row() <= 0 || grdWIP->TextMatrix(grdWIP->Row(), 0).trimmed().isEmpty()) return;
        event([this] { return cmdOk_Click_Core(*this); });
    });
    forms::onGridClicks(grdWIP, [] {}, [this, event] { event([this] { return grdWIP_DblClick_Core(*this); }); });
    // activated fires when the user chooses an entry, even the same one again, and not when the
    // program fills the list or sets its index.
    connect(lstProduct, &QComboBox::activated, this,
            [this, event] { event([this] { return lstProduct_Click_Core(*this); }); });
    // This signal also fires when the program sets the index, and LoadStatus_Core relies on that
    // for the first search. Index -1 means no choice and must not start one.
    connect(cmbStatus, &QComboBox::currentIndexChanged, this, [this, event](int index) {
        if (index >= 0) event([this] { return cmbStatus_Click_Core(*this); });
    });
    const std::pair<QLineEdit*, int> criteria[] = {{txtWIPNo, kWipNo},         {txtWIPIterationNo, kIteration},
                                                   {txtPolicyNo, kPolicyNo},   {txtProposalDt, kProposalDt},
                                                   {txtDueDt, kDueDt}};
    // The criterion is copied into each handler because the loop variable is gone when a key
    // arrives. The key stays a reference, so that the core can swallow it by setting it to 0.
    for (const auto& [box, criterion] : criteria)
        forms::onKeyPress(box, [this, event, criterion](qint16& key) {
            event([&] { return CriterionBox_KeyPress_Core(*this, criterion, key); });
        });
    forms::onKeyPress(txtClientName,
                      [this, event](qint16& key) { event([&] { return txtClientName_KeyPress_Core(*this, key); }); });
    forms::onKeyPress(txtProdName,
                      [this, event](qint16& key) { event([&] { return txtProdName_KeyPress_Core(*this, key); }); });
    forms::onKeyPress(txtClientID,
                      [this, event](qint16& key) { event([&] { return txtClientID_KeyPress_Core(*this, key); }); });
    forms::onKeyPress(txtProducerCd,
                      [this, event](qint16& key) { event([&] { return txtProducerCd_KeyPress_Core(*this, key); }); });
    connect(txtClientID, &QLineEdit::textChanged, this,
            [this, event] { event([this] { return txtClientID_Change_Core(*this); }); });
    connect(txtClientName, &QLineEdit::textChanged, this,
            [this, event] { event([this] { return txtClientName_Change_Core(*this); }); });
    connect(txtProducerCd, &QLineEdit::textChanged, this,
            [this, event] { event([this] { return txtProducerCd_Change_Core(*this); }); });
    connect(txtProdName, &QLineEdit::textChanged, this,
            [this, event] { event([this] { return txtProdName_Change_Core(*this); }); });
    forms::onLostFocus(txtProposalDt, [this] { RunTrapped([this] { return DateBox_LostFocus_Core(*this, false); }); });
    forms::onLostFocus(txtDueDt, [this] { RunTrapped([this] { return DateBox_LostFocus_Core(*this, true); }); });
    // Loading must follow the connections: it chooses a default status, and without the handler
    // above that choice would search nothing.
    event([this] { return Form_Load_Core(*this); });
}

bool frmCHNCovrNotesQuotes::DisplayGridLabels() {
    return forms::RunSteps({}, [this] { return DisplayGridLabels_Core(*this); });
}
bool frmCHNCovrNotesQuotes::LoadProducts() {
    return forms::RunSteps({}, [this] { return LoadProducts_Core(*this); });
}
bool frmCHNCovrNotesQuotes::LoadStatus() {
    return forms::RunSteps({}, [this] { return LoadStatus_Core(*this); });
}

// The close box is Cancel: at start-up a closed list would leave no screen of the program open.
void frmCHNCovrNotesQuotes::QueryUnload(bool& cancel, int unloadMode) {
    // Other unload modes pass with cancel untouched, so the program itself can still unload the
    // screen.
    if (unloadMode != forms::vbFormControlMenu) return;
    cancel = true;
    cmdCancel->click();
}

// QDialog's own reject is not called, so the dialog does not hide by itself. The local flag is
// dropped because the click on Cancel has already done the work.
void frmCHNCovrNotesQuotes::reject() {
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

}  // namespace koru
