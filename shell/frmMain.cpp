/*
 * Sets up the main menu window and ties its buttons, menu entries and F3 to the cores in Main_cr.
 * Commands that share one before step sit in a table in wire(); the others have a click method or
 * a lambda of their own. The constructor builds the widgets, wires them and then runs the load
 * core, in that order. A close is never simply accepted: both unload events refuse it and run the
 * exit core instead.
 */
#include "shell/frmMain.h"

#include "common/services/rights.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/owner.h"
#include "shell/Main_ba.h"
#include "shell/Main_cr.h"

#include <QEvent>
#include <QShortcut>

#include <functional>

namespace koru {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    // The entries point to widgets that setupUi has just created, so the list cannot be filled
    // earlier. The window keeps owning them.
    pairs_ = {
        {cmdNewBusiness, mnuNewBusiness},
        {cmdQkQuote, mnuQkQuote},
        {cmdEndorsement, mnuEndorsement},
        {cmdRenewal, mnuRenewal},
        {cmdCancellation, mnuCancellation},
        {cmdReinstatement, mnuReinstatement},
        {cmdResume, mnuResume},
        {cmdRenewalReview, mnuRenewalReview},
        {cmdEnquiry, mnuEnquiry},
        {cmdMarineCertificates, mnuMarineCertificates},
        {cmdClientGrp, mnuClient},
        {cmdProducer, mnuProducer},
        {cmdPolicyMaint, mnuPolicyMaint},
        {cmdGenRpt, mnuGenRep},
        {cmdQueryAdhoc, mnuQueryAdhoc},
        {cmdReceipt, mnuReceipt},
        {cmdConvQt, mnuConvQt},
        {cmdDataProc, mnuDataProc},
        {cmdAdmin, mnuAdmin},
        {CmdDurl, mnuDurl},
        {cmdTrimo, mnuTrimo},
    };
    setAttribute(Qt::WA_DeleteOnClose, false);
    forms::markLoaded(this);
    // The screens a command opens stay above the menu, which waits disabled behind them.
    forms::setOwnerWindow(this);
    // Wired before the load core runs, so a control the load operates already answers.
    wire();
    forms::RunEvent({}, [this] { return Main_cr::frmMain_Form_Load_Core(*this); });
}

void frmMain::wire() {
    using Core = bool (*)(frmMain&);
    struct Command {
        QPushButton* button;
        QAction* menu;  // nullptr: the menu entry has no handler
        Core core;
        // Set for endorsement and resume: frmMain_ClearPolMaintWipCode_After is their after step.
        bool clearsPolMaintWipCode;
    };
    const std::vector<Command> commands = {
        {cmdEndorsement, mnuEndorsement, Main_cr::frmMain_cmdEndorsement_Click_Core, true},
        {cmdRenewal, mnuRenewal, Main_cr::frmMain_cmdRenewal_Click_Core, false},
        {cmdCancellation, mnuCancellation, Main_cr::frmMain_cmdCancellation_Click_Core, false},
        {cmdReinstatement, mnuReinstatement, Main_cr::frmMain_cmdReinstatement_Click_Core, false},
        {cmdResume, mnuResume, Main_cr::frmMain_cmdResume_Click_Core, true},
        {cmdRenewalReview, mnuRenewalReview, Main_cr::frmMain_cmdRenewalReview_Click_Core, false},
        {cmdEnquiry, mnuEnquiry, Main_cr::frmMain_cmdEnquiry_Click_Core, false},
        {cmdClientGrp, mnuClient, Main_cr::frmMain_cmdClientGrp_Click_Core, false},
        {cmdProducer, mnuProducer, Main_cr::frmMain_cmdProducer_Click_Core, false},
        {cmdGenRpt, nullptr, Main_cr::frmMain_cmdGenRpt_Click_Core, false},
        {cmdQueryAdhoc, nullptr, Main_cr::frmMain_cmdQueryAdhoc_Click_Core, false},
        {cmdReceipt, mnuReceipt, Main_cr::frmMain_cmdReceipt_Click_Core, false},
        {cmdConvQt, mnuConvQt, Main_cr::frmMain_cmdConvQt_Click_Core, false},
        {cmdDataProc, mnuDataProc, Main_cr::frmMain_cmdDataProc_Click_Core, false},
        {cmdAdmin, mnuAdmin, Main_cr::frmMain_cmdAdmin_Click_Core, false},
        {CmdDurl, mnuDurl, Main_cr::frmMain_cmdDurl_Click_Core, false},
        {cmdTrimo, mnuTrimo, Main_cr::frmMain_cmdTrimo_Click_Core, false},
    };
    for (const Command& c : commands) {
        const forms::Step before = [] { return Main_ba::frmMain_Command_Click_Before(); };
        // c is captured by copy: the table is local to wire() and gone by the time a button is
        // clicked, so a captured reference would dangle.
        const forms::Step core = [this, c] { return c.core(*this); };
        const forms::Step after = [c] {
            return c.clearsPolMaintWipCode ? Main_ba::frmMain_ClearPolMaintWipCode_After() : true;
        };
        forms::bind(c.button, &QPushButton::clicked, before, core, after);
        // The menu entry gets the same three steps as its button, in the same order. The outer
        // step returns true whatever the inner event did.
        if (c.menu)
            forms::bind(c.menu, &QAction::triggered, [before, core, after] {
                forms::RunEvent(before, core, after);
                return true;
            });
    }

    // The click method calls RunEvent itself, so a plain connect is enough for the button.
    connect(cmdNewBusiness, &QPushButton::clicked, this, &frmMain::cmdNewBusiness_Click);
    forms::bind(mnuNewBusiness, &QAction::triggered, [this] {
        cmdNewBusiness_Click();
        return true;
    });
    connect(cmdQkQuote, &QPushButton::clicked, this, &frmMain::cmdQkQuote_Click);
    connect(mnuQkQuote, &QAction::triggered, this, &frmMain::cmdQkQuote_Click);
    connect(cmdMarineCertificates, &QPushButton::clicked, this, &frmMain::cmdMarineCertificates_Click);
    connect(mnuMarineCertificates, &QAction::triggered, this, &frmMain::cmdMarineCertificates_Click);
    connect(cmdPolicyMaint, &QPushButton::clicked, this, &frmMain::cmdPolicyMaint_Click);
    // The menu item is on with either maintenance right: the change of producer asks for its own.
    forms::bind(mnuPolicyMaint, &QAction::triggered, [] {
        // The right is asked first; when it is refused, && skips the core. The button differs: it
        // runs cmdPolicyMaint_Sequence, while this entry goes straight to the change of producer.
        return Ensure_IsAllowed(QStringLiteral("MTCOP")) && Main_cr::frmPolMaint_cmdMTCOP_Click_Core();
    });
    forms::bind(mnuAbout, &QAction::triggered, [this] { return Main_cr::frmMain_mnuAbout_Click_Core(*this); });
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    // F3 reaches the screen whichever of its controls has the focus.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    f3->setContext(Qt::WindowShortcut);
    // The core takes a key code and a shift state, so the shortcut hands it 114 for F3 and 0 for
    // no modifier.
    forms::bind(f3, &QShortcut::activated, [this] { return Main_cr::frmMain_Form_KeyDown_Core(*this, 114, 0); });
}

void frmMain::cmdNewBusiness_Click() {
    // New business has a before step of its own and, unlike the table's commands, no after step.
    forms::RunEvent([] { return Main_ba::frmMain_cmdNewBusiness_Click_Before(); },
                    [this] { return Main_cr::frmMain_cmdNewBusiness_Click_Core(*this); });
}

void frmMain::cmdQkQuote_Click() {
    // The step returns true once the sequence is done, whatever came of it; the next two methods
    // work the same way.
    forms::RunEvent({}, [this] {
        Main_cr::cmdQkQuote_Sequence(*this);
        return true;
    });
}

void frmMain::cmdMarineCertificates_Click() {
    forms::RunEvent({}, [] {
        Main_cr::cmdMarineCertificates_Sequence();
        return true;
    });
}

void frmMain::cmdPolicyMaint_Click() {
    forms::RunEvent({}, [] {
        Main_cr::cmdPolicyMaint_Sequence();
        return true;
    });
}

void frmMain::mnuExit_Click() {
    forms::RunEvent({}, [this] { return Main_cr::frmMain_mnuExit_Click_Core(*this); });
}

void frmMain::QueryUnload(bool& cancel, int) {
    // The window never closes by itself: the program ends through the exit sequence.
    cancel = true;
    // cancel is already true here, so the close stays refused even when the exit core returns
    // without ending the program.
    mnuExit_Click();
}

// Answers as QueryUnload does, so a close that gets as far as this event also becomes the exit
// sequence.
void frmMain::Unload(bool& cancel) {
    cancel = true;
    mnuExit_Click();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange when the window gains activation and when it loses it;
    // isActiveWindow keeps the gain. The core therefore runs again each time the user comes back
    // to the menu.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return Main_cr::frmMain_Form_Activate_Core(*this); });
}

}  // namespace koru
