/*
 * Puts the quick-quote screen on top of the shared general-information logic, which is reached by
 * event or method name. Around loading, activation and unloading, the screen adds its own
 * QQInfo_cr steps before or after the shared ones. A few named events are handled entirely here
 * and the rest go to the base class. Construction must bind the controls before the shared set-up,
 * and the set-up before the first event runs.
 */
#include "newbusiness/frmQQInfo.h"

#include "newbusiness/QQInfo_cr.h"
#include "newbusiness/ginfo_events.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"

#include <QEvent>
#include <QLayout>

namespace koru {

frmQQInfo::frmQQInfo(QWidget* parent) : QDialog(parent) {
    ui_.setupUi(this);
    // A QDialog has no menu bar of its own, so the layout holds it; setupUi must have created that
    // layout first.
    layout()->setMenuBar(ui_.menuBar);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    missing_ = bindControls(this);
    // These members point at the same widgets as ui_, which still belong to the dialog.
    txtActQtDte = ui_.txtActQtDte;
    txtPremiumFrom = ui_.txtPremiumFrom;
    txtPremiumTo = ui_.txtPremiumTo;
    txtPremium = ui_.txtPremium;
    txtLiabAmount = ui_.txtLiabAmount;
    txtPolLimit = ui_.txtPolLimit;
    txtNoOfMonths = ui_.txtNoOfMonths;
    txtDeductible = ui_.txtDeductible;
    txtCovDescription = ui_.txtCovDescription;
    txtDeductible->setMaxLength(60);
    txtCovDescription->setMaxLength(255);
    txtNoOfMonths->setMaxLength(4);

    setUpSharedControls();

    forms::markLoaded(this);
    wireSharedEvents(this);
    forms::onLostFocus(txtActQtDte, [this] {
        forms::RunEvent({}, [this] {
            QQInfo_cr::txtActQtDte_LostFocus(*this);
            return true;
        });
    });
    runEvent(QStringLiteral("Form_Initialize"));
    Form_Load();
}

void frmQQInfo::Form_Load() {
    forms::RunEvent({}, [this] {
        m_bLoading = true;
        QQInfo_cr::Form_Load_Before(*this);
        GInfoArgs args;
        // gbGInfoOpen is read only after the shared load has run and succeeded. If the load
        // returns true but leaves it false, Form_Load_After is skipped, and m_bLoading is cleared
        // either way.
        const bool loaded = runMethod(QStringLiteral("Form_Load"), args) && gbGInfoOpen;
        m_bLoading = false;
        if (loaded) QQInfo_cr::Form_Load_After(*this);
        return true;
    });
}

void frmQQInfo::Form_Activate() {
    forms::RunEvent({}, [this] {
        QQInfo_cr::Form_Activate_Before(*this);
        GInfoArgs args;
        runMethod(QStringLiteral("Form_Activate"), args);
        QQInfo_cr::Form_Activate_After(*this);
        return true;
    });
}

void frmQQInfo::raise(const QString& event) {
    const auto own = [this](auto step) {
        forms::RunEvent({}, [this, step] {
            step(*this);
            return true;
        });
    };
    // Names are compared exactly, including case: "cmdGenLnOK_Click" with a capital C would go to
    // the base class. An event matched here does not reach the base handler from this method.
    if (event == u"cmdGenLnOK_click") own([](frmQQInfo& s) { QQInfo_cr::cmdGenLnOK_click(s); });
    else if (event == u"cmdGenLnCancel_Click") own([](frmQQInfo& s) { QQInfo_cr::cmdGenLnCancel_Click(s); });
    else if (event == u"txtInceptDt_LostFocus") own([](frmQQInfo& s) { QQInfo_cr::txtInceptDt_LostFocus(s); });
    else if (event == u"txtProposalDt_LostFocus")
        own([](frmQQInfo& s) { QQInfo_cr::frmQQInfo_txtProposalDt_LostFocus_Hook(s); });
    else GInfoScreen::raise(event);
}

bool frmQQInfo::fncLoadAddQQFlds() { return QQInfo_cr::fncLoadAddQQFlds(*this); }

void frmQQInfo::ProcessNBIQuoteDate() { runMethod(QStringLiteral("ProcessNBIQuoteDate")); }

void frmQQInfo::QueryUnload(bool& cancel, int unloadMode) { runQueryUnload(cancel, unloadMode); }

void frmQQInfo::Unload(bool& cancel) {
    GInfoArgs a;
    a.Cancel = cancel;
    const bool ran = runEvent(QStringLiteral("Form_Unload"), a);
    // Runs whether or not the shared unload did and learns which from ran. The caller's cancel is
    // written only after it.
    QQInfo_cr::Form_Unload_After(*this, ran);
    cancel = a.Cancel;
}

void frmQQInfo::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only gaining activation counts, so Form_Activate runs on each return to the screen and not
    // just on the first showing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmQQInfo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    runEvent(QStringLiteral("Form_Resize"));
}

void frmQQInfo::focusInEvent(QFocusEvent* event) {
    QDialog::focusInEvent(event);
    runEvent(QStringLiteral("Form_GotFocus"));
}

}  // namespace koru
