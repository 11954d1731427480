/*
 * Connects the widgets of this dialog to the core functions of RenewalReviewOld_cr, which work on
 * the dialog passed to them. The constructor lays out the grid, connects the signals and ends with
 * the load core. A row is selected by click or by key through one core, while a double-click has
 * its own. The focus events of the two text boxes are routed by eventFilter, and Escape goes the
 * way of cmdCancel.
 */
#include "policy/renewals/frmRenewalReviewList.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/renewals/RenewalReviewOld_cr.h"

#include <QEvent>

namespace koru {

frmRenewalReviewList::frmRenewalReviewList(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SprRenew->setGridStyle(forms::Grid::Spreadsheet);
    SprRenew->setFixedRows(1);
    SprRenew->setFixedCols(1);
    // Done while nothing is connected yet, so the layout triggers no selection handler.
    RenewalReviewOld_cr::SetGridLayout(*this);
    cmbUserID->setEditable(false);
    forms::markLoaded(this);
    using namespace RenewalReviewOld_cr;
    // Every event traps its own errors: a box, and the screen stays usable.
    forms::bind(cmbUserID, &QComboBox::currentIndexChanged, [this] { return cmbUserID_Click_Core(*this); });
    // Each change of option makes one button go off and another on; only the one going on runs its
    // core. Setting a button checked from code counts as a choice too.
    const auto option = [this](QRadioButton* button, bool (*core)(frmRenewalReviewList&)) {
        connect(button, &QRadioButton::toggled, this, [this, core](bool on) {
            if (on) forms::RunEvent({}, [this, core] { return core(*this); });
        });
    };
    option(optAll, optAll_Click_Core);
    option(optPolicy, optPolicy_Click_Core);
    option(optProducer, optProducer_Click_Core);
    option(optExpiry, optExpiry_Click_Core);
    txtValue->installEventFilter(this);
    txtProducer->installEventFilter(this);
    // The core gets the key by reference and may replace it; k is valid only until the handler
    // returns.
    forms::onKeyPress(txtProducer,
                      [this](qint16& k) { forms::RunEvent({}, [&] { return txtProducer_KeyPress_Core(*this, k); }); });
    forms::bind(cmdSearch, &QPushButton::clicked, [this] { return cmdSearch_Click_Core(*this); });
    connect(SprRenew, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return SprRenew_Click_Core(*this, col, row); });
    });
    // Leaving a row with the keys selects the row entered.
    connect(SprRenew, &forms::Grid::SelChange, this, [this] {
        // Mouse selections stop here, as Click already handles them. A key move is passed on as a
        // click in column 1 of the active row.
        if (!SprRenew->MovedByKeys()) return;
        const int row = SprRenew->ActiveRow();
        forms::RunEvent({}, [=, this] { return SprRenew_Click_Core(*this, 1, row); });
    });
    connect(SprRenew, &forms::Grid::DblClick, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return SprRenew_DblClick_Core(*this, col, row); });
    });
    // These buttons are bound to their core alone, so a check needed before a decision belongs in
    // that core.
    forms::bind(CmdAccept, &QPushButton::clicked, [this] { return CmdAccept_Click_Core(*this); });
    forms::bind(cmdAcceptNow, &QPushButton::clicked, [this] { return cmdAcceptNow_Click_Core(*this); });
    forms::bind(cmdLapse, &QPushButton::clicked, [this] { return cmdLapse_Click_Core(*this); });
    forms::bind(cmdRelease, &QPushButton::clicked, [this] { return cmdRelease_Click_Core(*this); });
    forms::bind(cmdIssueNotice, &QPushButton::clicked, [this] { return cmdIssueNotice_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // Needs the connections above: a selection made during load runs its handler like one made by
    // the user.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmRenewalReviewList::GetUserList() { RenewalReviewOld_cr::GetUserList(*this); }
void frmRenewalReviewList::GetPolicyRenew() { RenewalReviewOld_cr::GetPolicyRenew(*this); }
void frmRenewalReviewList::GetHeader() { RenewalReviewOld_cr::GetHeader(*this); }

// Escape reaches a QDialog here. Clicking cmdCancel keeps one way of closing, and has no effect
// while that button is disabled.
void frmRenewalReviewList::reject() { cmdCancel->click(); }

bool frmRenewalReviewList::eventFilter(QObject* watched, QEvent* event) {
    using namespace RenewalReviewOld_cr;
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtValue) forms::RunEvent({}, [this] { return txtValue_GotFocus_Core(*this); });
        else if (watched == txtProducer) forms::RunEvent({}, [this] { return txtProducer_GotFocus_Core(*this); });
    } else if (event->type() == QEvent::FocusOut && watched == txtValue) {
        // Tabbing from txtValue to txtProducer runs this core first and the GotFocus core of
        // txtProducer after it. It also runs when another window takes the activation, so it must
        // bear being repeated on an unchanged text.
        forms::RunEvent({}, [this] { return txtValue_LostFocus_Core(*this); });
    }
    // The result of the base class is returned so that both boxes still process their focus
    // events.
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
