/*
 * Connects a dialog's radio buttons, date box and OK and Cancel buttons to the routines of
 * ReinstateOption_cr, each run as an event through the forms layer. Clicks come by signal, while
 * focus changes come through an event filter on the three watched widgets. The load routine runs
 * last in the constructor, when the connections already exist.
 */
#include "policy/reinstatement/frmReinstateOption.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/reinstatement/ReinstateOption_cr.h"

#include <QEvent>

namespace koru {

frmReinstateOption::frmReinstateOption(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace ReinstateOption_cr;
    connect(optWithoutGap, &QRadioButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return optWithoutGap_Click_Core(*this); }); });
    connect(optWithGap, &QRadioButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return optWithGap_Click_Core(*this); }); });
    optWithoutGap->installEventFilter(this);
    optWithGap->installEventFilter(this);
    txtReinstate->installEventFilter(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

// QDialog sends Escape and the close box here; going through Cancel gives them its handling, also
// during a wait. click() does nothing while the button is disabled.
void frmReinstateOption::reject() { cmdCancel->click(); }

bool frmReinstateOption::eventFilter(QObject* watched, QEvent* event) {
    using namespace ReinstateOption_cr;
    if (event->type() == QEvent::FocusIn) {
        if (watched == optWithoutGap) forms::RunEvent({}, [this] { return optWithoutGap_GotFocus_Core(*this); });
        if (watched == optWithGap) forms::RunEvent({}, [this] { return optWithGap_GotFocus_Core(*this); });
    } else if (event->type() == QEvent::FocusOut && watched == txtReinstate) {
        forms::RunEvent({}, [this] { return txtReinstate_LostFocus_Core(*this); });
    }
    // The event is passed on whatever the handler did, so the widget still gets its normal focus
    // behaviour.
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
