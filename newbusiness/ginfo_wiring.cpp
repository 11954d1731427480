// The events both general-information screens raise from their shared controls: buttons, menu
// items, the commission boxes, text changes, focus, keys and lists.

#include "newbusiness/ginfo_screen.h"

#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/control_events.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/keypress.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace koru {

// Events wired through the "on" helper below come this way, so an override can wrap them. Handlers
// that fill a GInfoArgs, and the list clicks, call runEvent directly and do not pass through an
// override.
void GInfoScreen::raise(const QString& event) { runEvent(event); }

// Uses the shared pointers without a null check, so bindControls must have found these controls
// first.
void GInfoScreen::setUpSharedControls() {
    txtRUTNo->setMask(QStringLiteral("%%% %%% %%%-?"));
    txtRUTNo->setAcceptedChars(QStringLiteral("0123456789Kk"));
    txtRUTNo->setRawLength(15);
    cmbProdList->setColumnSetting(QStringLiteral("25;6;5;3;5"));
    cmbUnderWriterID->setColumnSetting(QStringLiteral("8;45"));
    for (forms::AmountEdit* box : txtComm) box->setDecimals(2);
    for (forms::AmountEdit* box : txtParticipation) box->setDecimals(2);
    forms::setDefaultButton(cmdGenLnOK, true);
}

// Cancel travels both ways: the steps start from the caller's value, and it comes back unchanged
// if none of them writes it. The True or False of runEvent is dropped, so a step that wants to
// stop the unload has to set Cancel.
void GInfoScreen::runQueryUnload(bool& cancel, int unloadMode) {
    GInfoArgs a;
    a.Cancel = cancel;
    a.UnloadMode = qint16(unloadMode);
    runEvent(QStringLiteral("Form_QueryUnload"), a);
    cancel = a.Cancel;
}

// Call it once per form, after bindControls: a second call would connect everything again and run
// each event twice. The form is the context of the signal connections, so they end with it, but
// the handlers hold this screen's pointer, which has to stay valid as long as the form can raise
// events.
void GInfoScreen::wireSharedEvents(QWidget* form) {
    // The returned handler takes no parameters, so what a signal carries (the checked state, the
    // new text) is dropped and steps read the control instead. It keeps its own copy of the name
    // because it outlives this call.
    const auto on = [this](const char* event) {
        const QString name = QString::fromLatin1(event);
        return [this, name] { raise(name); };
    };
    const auto keyPress = [this](QWidget* control, const QString& event) {
        forms::onKeyPress(control, [this, event](qint16& keyAscii) {
            GInfoArgs a;
            a.KeyAscii = keyAscii;
            // A step replaces the key by writing KeyAscii: 97 changed to 65 goes back as 65, even
            // when a step returned False.
            if (runEvent(event, a) || a.KeyAscii != keyAscii) keyAscii = a.KeyAscii;
        });
    };
    // Buttons and menu items.
    const std::pair<QAbstractButton*, const char*> clicks[] = {
        {cmdGenLnOK, "cmdGenLnOK_click"}, {cmdGenLnCancel, "cmdGenLnCancel_Click"},
        {cmdInsData, "cmdInsData_Click"}, {form->findChild<QPushButton*>(QStringLiteral("cmdMalAutoApp")), "cmdMalAutoApp_Click"},
        {cmdPolicyDetail, "cmdPolicyDetail_Click"}, {cmdComments, "cmdComments_Click"},
        {cmdpolexperience, "cmdpolexperience_Click"}, {cmdMasterPolicy, "cmdMasterPolicy_Click"},
        {optPrimary, "optPrimary_Click"}, {optExcess, "optExcess_Click"},
    };
    // The null check matters for cmdMalAutoApp, which is looked up on the form because it is not
    // among the shared controls. The clicked signal does not fire when code calls setChecked, so
    // setting optPrimary or optExcess from code raises no event.
    for (const auto& [control, event] : clicks)
        if (control) QObject::connect(control, &QAbstractButton::clicked, form, on(event));
    const char* const menus[][2] = {
        {"mnuExit", "mnuExit_Click"}, {"mnuInsuredData", "mnuInsuredData_Click"},
        {"mnuPolicyDetails", "mnuPolicyDetails_Click"}, {"mnuPolicyRemarks", "mnuPolicyRemarks_Click"},
        {"mnuCopyPolicy", "mnuCopyPolicy_Click"}, {"mnuEntitlement", "mnuEntitlement_Click"},
        {"mnuNCDVerification", "mnuNCDVerification_Click"}, {"mnuWithdrawal", "mnuWithdrawal_Click"},
        {"PaymentHistory", "PaymentHistory_Click"}, {"PolicyArchive", "PolicyArchive_Click"},
    };
    // Looked up by name rather than through the bound members, since mnuExit and PolicyArchive
    // have none; an item the form lacks is passed over.
    for (const auto& [action, event] : menus)
        if (auto* item = form->findChild<QAction*>(QString::fromLatin1(action)))
            QObject::connect(item, &QAction::triggered, form, on(event));
    // The bound 3 matches the size of the optPct and txtComm arrays. One table entry serves all
    // three slots, and Index (0 to 2) tells its steps which one raised the event.
    for (int i = 0; i < 3; ++i) {
        QObject::connect(optPct[i], &QRadioButton::clicked, form, [this, i] {
            GInfoArgs a;
            a.Index = qint16(i);
            runEvent(QStringLiteral("optPct_Click"), a);
        });
        const auto indexed = [this, i](const char* event) {
            const QString name = QString::fromLatin1(event);
            return [this, i, name] {
                GInfoArgs a;
                a.Index = qint16(i);
                runEvent(name, a);
            };
        };
        // Qt calls handlers in the order they were connected, so the steps of txtComm_Change
        // finish before those of txtComm_GridLine start. A step that puts a different text in the
        // box sets off both again, nested inside the running event.
        QObject::connect(txtComm[i], &QLineEdit::textChanged, form, indexed("txtComm_Change"));
        // On the full screen the commission box is the slot's Comm % in the producer grid.
        QObject::connect(txtComm[i], &QLineEdit::textChanged, form, indexed("txtComm_GridLine"));
        forms::onClick(txtComm[i], indexed("txtComm_Click"));
        forms::onGotFocus(txtComm[i], indexed("txtComm_GotFocus"));
        forms::onLostFocus(txtComm[i], indexed("txtComm_LostFocus"));
    }

    // Text changes (by typing or by code).
    const std::pair<QLineEdit*, const char*> changes[] = {
        {txtClientID, "txtClientID_Change"}, {txtInceptDt, "txtInceptDt_Change"},
        {txtProducerCd, "txtProducerCd_Change"}, {txtSubProdNo, "txtSubProdNo_Change"},
        {txtSubProducerCd, "txtSubProducerCd_Change"}, {txtAddlProducer, "txtAddlProducer_Change"},
    };
    // A step that writes a new text into one of these boxes runs that box's event before its own
    // next statement; setting the text already there raises nothing.
    for (const auto& [box, event] : changes) QObject::connect(box, &QLineEdit::textChanged, form, on(event));

    // Focus.
    const std::pair<QWidget*, const char*> gotFocus[] = {
        {cmbProdList, "cmbProdList_GotFocus"}, {txtInceptDt, "txtInceptDt_GotFocus"},
        {txtExpDt, "txtExpDt_GotFocus"}, {txtProposalDt, "txtProposalDt_GotFocus"},
        {txtProdNo, "txtProdNo_GotFocus"}, {txtSubProdNo, "txtSubProdNo_GotFocus"},
    };
    for (const auto& [control, event] : gotFocus) forms::onGotFocus(control, on(event));
    const std::pair<QWidget*, const char*> lostFocus[] = {
        {txtClientID, "txtClientID_LostFocus"}, {cmbProdList, "cmbProdList_LostFocus"},
        {txtInceptDt, "txtInceptDt_LostFocus"}, {txtExpDt, "txtExpDt_LostFocus"},
        {txtEndorEffDt, "txtEndorEffDt_LostFocus"}, {txtEndorExpDt, "txtEndorExpDt_LostFocus"},
        {txtEndAppDt, "txtEndAppDt_lostfocus"}, {txtEffectiveTime, "txtEffectiveTime_LostFocus"},
        {txtInstallDate, "txtInstallDate_LostFocus"}, {txtProposalDt, "txtProposalDt_LostFocus"},
        {txtProdNo, "txtProdNo_LostFocus"}, {txtProducerCd, "txtProducerCd_LostFocus"},
        {txtSubProdNo, "txtSubProdNo_LostFocus"},
    };
    for (const auto& [control, event] : lostFocus) forms::onLostFocus(control, on(event));

    // Keys.
    const std::pair<QWidget*, const char*> keys[] = {
        {txtClientID, "txtClientId_KeyPress"}, {txtInsuredName, "txtInsuredName_KeyPress"},
        {chkMailLocn1, "chkMailLocn1_KeyPress"}, {cmbProdList, "cmbProdList_KeyPress"},
        {txtProdNo, "txtProdNo_KeyPress"}, {txtProducerCd, "txtProducerCd_KeyPress"},
        {txtSubProdNo, "txtSubProdNo_KeyPress"}, {txtSubProducerCd, "txtSubProducerCd_KeyPress"},
        {txtAddlProducer, "txtAddlProducer_KeyPress"},
    };
    // The string, not the control's name, is the key for the table lookup, so its spelling has to
    // stay in step with the table: txtClientID raises "txtClientId_KeyPress".
    for (const auto& [control, event] : keys) keyPress(control, QString::fromLatin1(event));
    forms::onControlKeyDown(txtInsuredName, [this](qint16& keyCode, qint16& shift) {
        GInfoArgs a;
        a.KeyCode = keyCode;
        a.Shift = shift;
        runEvent(QStringLiteral("txtInsuredName_KeyDown"), a);
        // Only the key code goes back from this box; a Shift changed by a step stays here, while
        // the form's handler below returns both.
        keyCode = a.KeyCode;
    });
    // The screen sees every key first.
    forms::onKeyDown(form, [this](qint16& keyCode, qint16& shift) {
        GInfoArgs a;
        a.KeyCode = keyCode;
        a.Shift = shift;
        runEvent(QStringLiteral("Form_KeyDown"), a);
        keyCode = a.KeyCode;
        shift = a.Shift;
    });

    // Lists: Click when the selection changes (also by code), not when the list is cleared.
    const auto listClick = [this, form](QComboBox* combo, const char* event) {
        const QString name = QString::fromLatin1(event);
        // The count test tells clearing from deselecting: setting the index to -1 in a list of
        // five still runs the event, an emptied list does not. Choosing the entry that is already
        // current emits no signal, so no event runs.
        QObject::connect(combo, &QComboBox::currentIndexChanged, form, [this, combo, name] {
            if (combo->count() > 0) runEvent(name);
        });
    };
    listClick(cmbProdList, "cmbProdList_Click");
    listClick(cmbInstallOption, "cmbInstallOption_Click");
    listClick(cmbLinks, "cmbLinks_Change");
    // On an editable combo a pick can change both the index and the text, so one choice may run
    // cmbLinks_Change twice; its steps have to bear being repeated.
    QObject::connect(cmbLinks, &QComboBox::editTextChanged, form, on("cmbLinks_Change"));
    QObject::connect(cmbProdList, &forms::DropDownCombo::DropDown, form, on("cmbProdList_DropDown"));
    // The member is declared as a plain QComboBox, so the cast finds out whether this form's combo
    // has the DropDown signal; without it the event is not wired.
    if (auto* types = qobject_cast<forms::DropDownCombo*>(cmbProductType))
        QObject::connect(types, &forms::DropDownCombo::DropDown, form, on("cmbProductType_DropDown"));
}

}  // namespace koru
