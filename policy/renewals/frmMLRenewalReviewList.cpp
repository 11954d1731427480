/*
 * Connects the review dialog's widgets to the core functions of RenewalReview_cr, which receive
 * the dialog itself and read or change its widgets and search fields. The constructor prepares the
 * grid, connects the signals and then runs the load step. Mouse and key selection of a row end in
 * the same core. Focus and window activation have no signal here and come in through eventFilter
 * and changeEvent. Escape, the close box and cmdCancel lead to the same Close core.
 */
#include "policy/renewals/frmMLRenewalReviewList.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "policy/renewals/RenewalReview_ba.h"
#include "policy/renewals/RenewalReview_cr.h"

#include <QEvent>

namespace koru {

frmMLRenewalReviewList::frmMLRenewalReviewList(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SprRenew->setGridStyle(forms::Grid::Spreadsheet);
    SprRenew->setFixedRows(1);
    SprRenew->setFixedCols(1);
    // The layout comes before the signals are connected, so setting up the grid runs none of the
    // handlers below.
    RenewalReview_cr::SetGridLayout(*this);
    cmbUserID->setEditable(false);
    forms::markLoaded(this);
    using namespace RenewalReview_cr;
    namespace ba = RenewalReview_ba;
    forms::bind(cmbUserID, &QComboBox::currentIndexChanged, [this] { return cmbUserID_Click_Core(*this); });
    // A radio button emits toggled when it goes off as well as on. Moving from optAll to optPolicy
    // therefore gives two signals, and the test on the flag lets only the optPolicy core run. The
    // core pointer is captured by value because it must outlive the constructor.
    const auto option = [this](QRadioButton* button, bool (*core)(frmMLRenewalReviewList&)) {
        connect(button, &QRadioButton::toggled, this, [this, core](bool on) {
            if (on) forms::RunEvent({}, [this, core] { return core(*this); });
        });
    };
    option(optAll, optAll_Click_Core);
    option(optPolicy, optPolicy_Click_Core);
    option(optProducer, optProducer_Click_Core);
    option(optExpiry, optExpiry_Click_Core);
    option(optProduct, optProduct_Click_Core);
    // eventFilter sees the focus of these two boxes only because it is installed here.
    txtValue->installEventFilter(this);
    txtProducer->installEventFilter(this);
    // The key travels by reference, so the core can change it for the code that delivers it. The
    // inner lambda refers to k and must not be kept after the handler returns.
    forms::onKeyPress(txtProducer, [this](qint16& k) {
        forms::RunEvent({}, [&] { return txtProducer_KeyPress_Core(*this, k); });
    });
    forms::bind(cmdSearch, &QPushButton::clicked, [this] { return cmdSearch_Click_Core(*this); });
    connect(SprRenew, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return SprRenew_Click_Core(*this, col, row); });
    });
    // A row reached with the keys is taken as a click takes it.
    connect(SprRenew, &forms::Grid::SelChange, this, [this] {
        // Other selection changes are dropped: a mouse click has its own handler above.
        if (!SprRenew->MovedByKeys()) return;
        const int row = SprRenew->ActiveRow();
        forms::RunEvent({}, [=, this] { return SprRenew_Click_Core(*this, 1, row); });
    });
    connect(SprRenew, &forms::Grid::DblClick, this, [this](int col, int row) {
        // Set before the core runs, so an activation change during the core already finds the
        // flag.
        blnDblClick = true;
        forms::RunEvent({}, [=, this] { return SprRenew_DblClick_Core(*this, col, row); });
    });
    // The decision and notice buttons get a function of RenewalReview_ba ahead of their core; the
    // buttons bound after them have the core alone.
    forms::bind(CmdAccept, &QPushButton::clicked, ba::CmdAccept_Click_Before,
                [this] { return CmdAccept_Click_Core(*this); });
    forms::bind(cmdAcceptNow, &QPushButton::clicked, ba::cmdAcceptNow_Click_Before,
                [this] { return cmdAcceptNow_Click_Core(*this); });
    forms::bind(cmdLapse, &QPushButton::clicked, ba::cmdLapse_Click_Before,
                [this] { return cmdLapse_Click_Core(*this); });
    forms::bind(cmdRelease, &QPushButton::clicked, ba::cmdRelease_Click_Before,
                [this] { return cmdRelease_Click_Core(*this); });
    forms::bind(cmdIssueNotice, &QPushButton::clicked, ba::cmdIssueNotice_Click_Before,
                [this] { return cmdIssueNotice_Click_Core(*this); });
    forms::bind(cmdComments, &QPushButton::clicked, [this] { return cmdComments_Click_Core(*this); });
    forms::bind(CmdClaims, &QPushButton::clicked, [this] { return CmdClaims_Click_Core(*this); });
    forms::bind(cmdPrint, &QPushButton::clicked, [this] { return cmdPrint_Click_Core(*this); });
    forms::bind(cmdExport, &QPushButton::clicked, [this] { return cmdExport_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // Load runs last because a user or option it selects should reach the handlers connected
    // above.
    forms::RunEvent([this] { return Form_Load_Before(*this); }, [this] { return Form_Load_Core(*this); });
}

void frmMLRenewalReviewList::GetUserList() { RenewalReview_cr::GetUserList(*this); }
void frmMLRenewalReviewList::GetHeader() { RenewalReview_cr::GetHeader(*this); }
void frmMLRenewalReviewList::GetPolicyRenew() { RenewalReview_cr::GetPolicyRenew(*this); }
// Blanks the cells but keeps the row count, the title row 0 and the fixed column 0. With 3 rows
// and 29 columns it resets 87 cells; with no rows it does nothing.
void frmMLRenewalReviewList::ClearSpread() {
    for (int row = 1; row <= SprRenew->MaxRows(); ++row)
        for (int col = 1; col <= SprRenew->MaxCols(); ++col) {
            SprRenew->setTextMatrix(row, col, QString());
            SprRenew->setCellForeColor(row, col, -1);
            SprRenew->setCellBackColor(row, col, -1);
        }
}

void frmMLRenewalReviewList::QueryUnload(bool& cancel, int unloadMode) {
    // The close box is Close: the main menu gets its commands back.
    if (unloadMode == forms::vbFormControlMenu) {
        // This unload is refused because the Close core takes over. For other modes cancel stays
        // as the caller set it.
        cancel = true;
        forms::RunEvent({}, [this] { return RenewalReview_cr::cmdCancel_Click_Core(*this); });
    }
}

// QDialog calls this for Escape; the base version would only hide the dialog and skip the Close
// core. A disabled cmdCancel ignores click(), so Escape then does nothing.
void frmMLRenewalReviewList::reject() { cmdCancel->click(); }

void frmMLRenewalReviewList::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives on losing activation too, so isActiveWindow() keeps the core to the
    // gaining side. It also runs on the return from a message box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return RenewalReview_cr::Form_Activate_Core(*this); });
}

bool frmMLRenewalReviewList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtValue)
            forms::RunEvent({}, [this] { return RenewalReview_cr::txtValue_GotFocus_Core(*this); });
        else if (watched == txtProducer)
            forms::RunEvent({}, [this] { return RenewalReview_cr::txtProducer_GotFocus_Core(*this); });
    }
    // The focus event is only observed; passing it on lets the box still take the focus.
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
