#include "policy/frmEnquiryPolicySelect.h"

#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/EnquiryPolicySelect_cr.h"

#include <QKeyEvent>
#include <QMenu>

namespace koru {

frmEnquiryPolicySelect::frmEnquiryPolicySelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Ui::frmEnquiryPolicySelect::grdPolicySelect->setGridStyle(forms::Grid::Spreadsheet);
    cmbUserID->setEditable(false);
    mnuEnquire = new QMenu(QStringLiteral("&Enquire"), this);
    mnuEnquire->setObjectName(QStringLiteral("mnuEnquire"));
    forms::setTag(mnuEnquire, QStringLiteral("#2606#"));
    forms::markLoaded(this);
    using namespace EnquiryPolicySelect_cr;
    const auto key = [this](QWidget* box, bool (*core)(frmEnquiryPolicySelect&, qint16&)) {
        forms::onKeyPress(box, [this, core](qint16& k) { forms::RunEvent({}, [&] { return core(*this, k); }); });
    };
    key(txtPolicyNo, txtPolicyNo_KeyPress_Core);
    key(txtCertificateNo, txtCertificateNo_KeyPress_Core);
    key(txtClientID, txtClientId_KeyPress_Core);
    key(txtClientName, txtClientName_KeyPress_Core);
    key(txtProducerCd, txtProducerCd_KeyPress_Core);
    key(txtProdName, txtProdName_KeyPress_Core);
    key(txtUnderwritingYear, txtUnderwritingYear_KeyPress_Core);
    forms::bind(txtClientID, &QLineEdit::textChanged, [this] { return txtClientID_Change_Core(*this); });
    forms::bind(txtProducerCd, &QLineEdit::textChanged, [this] { return txtProducerCd_Change_Core(*this); });
    forms::bind(txtInceptFromDate, &QLineEdit::editingFinished, [this] { return txtInceptDate_LostFocus_Core(*this, true); });
    forms::bind(txtInceptToDate, &QLineEdit::editingFinished, [this] { return txtInceptDate_LostFocus_Core(*this, false); });
    forms::bind(cmbUserID, &QComboBox::activated, [this] { return cmbUserId_Click_Core(*this); });
    forms::bind(cmbDateOption, &QComboBox::activated, [this] { return cmbDateOption_Click_Core(*this); });
    forms::bind(cmdRetrieve, &QPushButton::clicked, [this] { return cmdRetrieve_Click_Core(*this); });
    forms::bind(cmdClear, &QPushButton::clicked, [this] { return cmdClear_Click_Core(*this); });
    forms::bind(cmdExit, &QPushButton::clicked, [this] { return cmdExit_Click_Core(*this); });
    forms::bind(cmdCopyPolicy, &QPushButton::clicked, [this] { return cmdCopyPolicy_Click_Core(*this); });
    forms::bind(cmdMore, &QPushButton::clicked, [this] { return cmdMore_Click_Core(*this); });
    forms::bind(cmdBack, &QPushButton::clicked, [this] { return cmdBack_Click_Core(*this); });
    forms::Grid* grid = Ui::frmEnquiryPolicySelect::grdPolicySelect;
    connect(grid, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdPolicySelect_Click_Core(*this, col, row); });
    });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmEnquiryPolicySelect::SubEnqPolSelXQ5Conv() { EnquiryPolicySelect_cr::ConvertPremiumsToDisplayCurrency(*this); }

void frmEnquiryPolicySelect::QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    forms::RunEvent({}, [&] { return cancel = !EnquiryPolicySelect_cr::QueryUnload_Steps(*this), true; });
}

void frmEnquiryPolicySelect::keyPressEvent(QKeyEvent* event) {
    if (!TakeSearchScreenKey(event, cmdExit)) QDialog::keyPressEvent(event);
}

}  // namespace koru
