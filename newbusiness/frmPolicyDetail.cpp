/*
 * Turns the signals, focus changes and keys of the policy details screen into runs of the cores,
 * some followed by a hook. The constructor builds the controls, wires them, takes a copy of the
 * process-wide values for Cancel and only then loads, and that order matters. Two flags on the
 * screen keep the bank and currency lists from starting each other while one of them is being
 * handled. The public methods pass through the same step runner and hand back its result, so
 * callers never reach a core directly. A caller that wants the screen gets the loaded instance if
 * there is one, otherwise a new one.
 */
#include "newbusiness/frmPolicyDetail.h"

#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/PolicyDetail_ba.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

#include <QCheckBox>
#include <QLineEdit>

namespace koru {

using namespace PolicyDetail_cr;

frmPolicyDetail::frmPolicyDetail(bool submission, QWidget* parent) : QDialog(parent), m_bSubmission(submission) {
    setupUi(this);
    // Columns 1 and 3 have the same stretch, so they widen equally when the dialog grows.
    grdFields->setColumnStretch(1, 1);
    grdFields->setColumnStretch(3, 1);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The lead policy shows only with an assumed reinsurer.
    txtLeadPolicyRefID->hide();
    lblLeadPolicyRefID->hide();
    // A submission number the list does not offer may be typed in (as the server keeps it).
    cmbSubmissionNo->lineEdit()->setMaxLength(12);
    forms::markLoaded(this);
    // Wiring before the load means that a list selection made by the load runs its Click steps
    // just as a user's choice does.
    wire();
    // Must stay ahead of Form_Load: the load's cores work on the process-wide values, and Cancel
    // has to put back what was there before them.
    m_record = PolicyDetailRecord::Take();
    Form_Load();
}

void frmPolicyDetail::Form_Load() {
    forms::RunEvent([this] { return PolicyDetail_ba::frmPolicyDetail_Form_Load_Before(*this); },
                    [this] { return frmPolicyDetail_Form_Load_Core(*this); });
    // The tail is an event of its own, started after the first has ended; the outcome of the first
    // is not tested here, so the tail must cope with a load that stopped early.
    forms::RunEvent({}, [this] {
        frmPolicyDetail_Form_Load_Tail(*this);
        return true;
    });
}

void frmPolicyDetail::wire() {
    // Makes a step without arguments out of a core. The function pointer is captured by value
    // because the step is kept by the connection and outlives this method.
    const auto core = [this](bool (*f)(frmPolicyDetail&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmPolicyDetail_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmPolicyDetail_cmdCancel_Click_Core));
    forms::bind(cmdAddlInsu, &QPushButton::clicked, core(frmPolicyDetail_cmdAddlInsu_Click_Core));
    forms::bind(cmdClmade, &QPushButton::clicked, core(frmPolicyDetail_cmdClMade_Click_Core));
    forms::bind(cmdIntlBusInfo, &QPushButton::clicked, core(frmPolicyDetail_cmdIntlBusInfo_Click_Core));
    forms::bind(cmdRenewalInfo, &QPushButton::clicked, core(frmPolicyDetail_cmdRenewalInfo_Click_Core));
    forms::bind(chkLTA, &QCheckBox::clicked, core(frmPolicyDetail_chkLTA_Click_Core));

    // Lists: Click when the selection changes (also by code), not when the list is emptied.
    const auto listClick = [this](QComboBox* list, forms::Step step) {
        connect(list, &QComboBox::currentIndexChanged, this, [list, step] {
            if (list->count() > 0) forms::RunEvent({}, step);
        });
    };
    listClick(cmbManagerCd, core(frmPolicyDetail_cmbManagerCd_Click_Core));
    listClick(cmbIssueSubOffice, core(frmPolicyDetail_cmbIssueSubOffice_Click_Core));
    listClick(cmbProdSource, [this] {
        return forms::RunSteps(
            {}, [this] { return frmPolicyDetail_cmbProdSource_Click_Core(*this); },
            [this] { return PolicyDetail_ba::frmPolicyDetail_cmbProdSource_Click_After(*this); });
    });
    listClick(cmbAssumedRICo, core(frmPolicyDetail_cmbAssumedRICo_Click_Core));
    // A currency chosen by the bank's account does not look for a bank again, and the other way
    // round; nor does the currency an account row of the currency rule selects start the rule again.
    listClick(cmbCurrencyCd, [this] {
        // The old value is kept and put back instead of simply clearing the flag. If the core
        // selects another currency, the nested call finds running true, skips the core and
        // restores true, so the outer call is still guarded; only the outer call returns the flag
        // to false.
        const bool running = m_bCurrencyClickActive;
        m_bCurrencyClickActive = true;
        // Example: the user picks a currency, both flags were false, so the core runs. If it
        // selects a bank, the bank handler sees m_bCurrencyClickActive true and leaves its own
        // steps out.
        if (!m_bBankClickActive && !running) frmPolicyDetail_cmbCurrencyCd_Click_Core(*this);
        m_bCurrencyClickActive = running;
        // Runs even when the core was skipped, so the tooltip follows the bank currently selected.
        cmbBankCd->setToolTip(cmbBankCd->currentText());
        return true;
    });
    listClick(cmbBankCd, [this] {
        const bool running = m_bBankClickActive;
        m_bBankClickActive = true;
        // Only the currency flag is tested here, not running: a different bank selected by these
        // steps runs them again, nested, until the selection no longer changes.
        if (!m_bCurrencyClickActive)
            forms::RunSteps(
                {}, [this] { return frmPolicyDetail_cmbBankCd_Click_Core(*this); },
                [this] { return PolicyDetail_ba::frmPolicyDetail_cmbBankCd_Click_After(*this); });
        m_bBankClickActive = running;
        return true;
    });

    // Drop-downs.
    for (auto* list : {cmbCountry, cmbDeptCd, cmbIssueOffice, cmbIssueCompany, cmbManagerCd, cmbNoticesTo,
                       cmbReportOffice, cmbServiceBureauCd, cmbDistrChannelCd, cmbAuditFrequency, cmbCurrencyCd,
                       cmbProgramType, cmbRenewal, cmbRiskType})
        forms::bind(list, &forms::DropDownCombo::DropDown,
                    [this, list] { return frmPolicyDetail_CodeList_DropDown_Core(*this, list); });
    forms::bind(cmbBankCd, &forms::DropDownCombo::DropDown, core(frmPolicyDetail_cmbBankCd_DropDown_Core));
    forms::bind(cmbProdSource, &forms::DropDownCombo::DropDown, core(frmPolicyDetail_cmbProdSource_DropDown_Core));
    forms::bind(cmbAssumedRICo, &forms::DropDownCombo::DropDown, core(frmPolicyDetail_cmbAssumedRICo_DropDown_Core));

    // Focus and keys.
    forms::onGotFocus(txtProdSource, [this] {
        forms::RunEvent({}, [this] { return frmPolicyDetail_txtProdSource_GotFocus_Core(*this); });
    });
    forms::onLostFocus(txtProdSource, [this] {
        forms::RunEvent({}, [this] { return frmPolicyDetail_txtProdSource_LostFocus_Core(*this); });
    });
    forms::onGotFocus(txtAssumedRICo, [this] {
        forms::RunEvent({}, [this] { return frmPolicyDetail_txtAssumedRICo_GotFocus_Core(*this); });
    });
    forms::onLostFocus(txtAssumedRICo, [this] {
        forms::RunEvent({}, [this] { return frmPolicyDetail_txtAssumedRICo_LostFocus_Core(*this); });
    });
    forms::onLostFocus(txtLTADate, [this] {
        forms::RunEvent({}, [this] { return frmPolicyDetail_txtLTADate_LostFocus_Core(*this); });
    });
    forms::onGotFocus(lstDec,
                      [this] { forms::RunEvent({}, [this] { return frmPolicyDetail_lstDec_GotFocus_Core(*this); }); });
    // The key goes by reference through to the core, which can change it. Capturing by reference
    // requires that the step is run before this handler returns.
    forms::onKeyPress(txtTimesRenewed, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmPolicyDetail_txtTimesRenewed_KeyPress_Core(*this, keyAscii); });
    });
    // The effective time (shown, not changed here) tells when it holds no time.
    connect(cstEffectiveTime, &QLineEdit::editingFinished, this, [this] {
        // Blank text passes without a message; the core runs only for text that TimeOfText cannot
        // turn into a valid time.
        if (!cstEffectiveTime->text().trimmed().isEmpty() &&
            !GInfoML_cr::TimeOfText(cstEffectiveTime->text()).isValid())
            forms::RunEvent({}, [this] { return frmPolicyDetail_cstEffectiveTime_Invalid_Core(*this); });
    });
    // The screen sees every key first: the list-language key works from any field.
    forms::onKeyDown(this, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return frmPolicyDetail_Form_KeyDown_Core(*this, keyCode, shift); });
    });
}

bool frmPolicyDetail::LoadProdSource() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_LoadProdSource_Core(*this); });
}
bool frmPolicyDetail::Populate_AssumedRICo() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_Populate_AssumedRICo_Core(*this); });
}
bool frmPolicyDetail::ChangeListLang() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_ChangeListLang_Core(*this); });
}
bool frmPolicyDetail::clear_form() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_clear_form_Core(*this); });
}
// The second argument is unnamed and not passed on, so the concat length a caller gives has no
// effect.
bool frmPolicyDetail::SQL_BANK_LIST_READ(QWidget* list_name, qint16) {
    return forms::RunSteps({}, [this, list_name] { return frmPolicyDetail_SQL_BANK_LIST_READ_Core(*this, list_name); });
}
bool frmPolicyDetail::Inserttext() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_Inserttext_Core(*this); });
}
bool frmPolicyDetail::Updatetext() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_Updatetext_Core(*this); });
}
bool frmPolicyDetail::Selecttext() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_Selecttext_Core(*this); });
}

bool frmPolicyDetail::list_read() {
    return forms::RunSteps({}, [this] { return frmPolicyDetail_list_read_Core(*this); });
}
int frmPolicyDetail::locate_rec_in_list_poldets(QWidget* comb, const QString& match_code) {
    // Stays -1 unless the core sets it, so a run that ends early reads as "not found".
    int index = -1;
    forms::RunSteps({},
                    [&] { return frmPolicyDetail_locate_rec_in_list_poldets_Core(*this, comb, match_code, index); });
    return index;
}
bool frmPolicyDetail::ProcessFetchResults(QWidget* list_name, qint16) {
    return forms::RunSteps({},
                           [this, list_name] { return frmPolicyDetail_ProcessFetchResults_Core(*this, list_name); });
}

// The cancel argument is left as it came, so this screen never holds back its own unload.
void frmPolicyDetail::Unload(bool&) {
    forms::RunEvent({}, [this] { return frmPolicyDetail_Form_Unload_Core(*this); });
}

void frmPolicyDetail::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange comes on losing the focus as well as on gaining it, and isActiveWindow
    // keeps only the gain. The core therefore runs again each time the user returns from another
    // window, such as a message box, and must bear being repeated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return frmPolicyDetail_Form_Activate_Core(*this); });
}

void frmPolicyDetail::reject() {
    forms::RunEvent({}, [this] { return frmPolicyDetail_cmdCancel_Click_Core(*this); });
}

// For a screen already loaded only the flag changes: neither the load nor the copy for Cancel is
// made again, so fields and m_record stay as they were. A new screen has no parent, so Qt will not
// delete it along with another window.
frmPolicyDetail* LoadPolicyDetail(bool submission) {
    if (auto* loaded = qobject_cast<frmPolicyDetail*>(forms::loadedScreen(QStringLiteral("frmPolicyDetail")))) {
        loaded->m_bSubmission = submission;
        return loaded;
    }
    return new frmPolicyDetail(submission);
}

}  // namespace koru
