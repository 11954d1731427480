/*
 * Wires the enquiry selection screen to the free functions that do its work. The constructor
 * builds the Enquire menu, connects the boxes, buttons and grid, and runs the load last. Handlers
 * get the screen by reference and share their state through its fields, so they have no link to
 * each other except through it. Keys travel as references, which lets a handler change what the
 * control goes on to process.
 */
#include "policy/selection/frmEnquiryPolicySelect.h"

#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/list_export.h"
#include "policy/selection/EnquiryPolicySelect_cr.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>

namespace koru {

frmEnquiryPolicySelect::frmEnquiryPolicySelect(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The Ui qualifier is needed because this class also has a method named grdPolicySelect, which
    // hides the widget pointer of the same name.
    Ui::frmEnquiryPolicySelect::grdPolicySelect->setGridStyle(forms::Grid::Spreadsheet);
    cmbUserID->setEditable(false);
    mnuEnquire = new QMenu(QStringLiteral("&Enquire"), this);
    mnuEnquire->setObjectName(QStringLiteral("mnuEnquire"));
    forms::setTag(mnuEnquire, QStringLiteral("#2606#"));
    static const struct {
        const char* name;
        const char* caption;
    } kEnquireItems[] = {{"mnuGenInfo", "&General Information"}, {"mnuRating", "&Rating "},
                         {"mnuCommission", "&Commission"},       {"mnuReinsurance", "Re&Insurance"},
                         {"mnuCoinsurance", "C&Oinsurance"},     {"mnuPremSummary", "&Premium Summary"},
                         {"mnuClaimsDetails", "C&Laims Details"}, {"mnuPolicyMaintenance", "Policy &Maintenance"}};
    // The object name doubles as the dispatch key: it is what EnquirePolicySelectMenuItem gets
    // when the item is chosen. A renamed item therefore has to be renamed in the menu core too,
    // while captions can change freely.
    for (const auto& item : kEnquireItems) {
        QAction* action = mnuEnquire->addAction(QString::fromLatin1(item.caption));
        const QString name = QString::fromLatin1(item.name);
        action->setObjectName(name);
        // name is captured by copy because the loop's variable is gone long before the item is
        // chosen.
        connect(action, &QAction::triggered, this, [this, name] {
            forms::RunEvent({}, [&] { return EnquirePolicySelectMenuItem(name); });
        });
    }
    forms::markLoaded(this);
    using namespace EnquiryPolicySelect_cr;
    // Adapts a core to the key hook. The core pointer is copied into the handler, which outlives
    // this constructor, while k stays a reference so that a core's change to the key reaches the
    // control.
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
    // textChanged also fires when code sets the text, so filling the client or producer box from
    // another handler runs these cores as well.
    forms::bind(txtClientID, &QLineEdit::textChanged, [this] { return txtClientID_Change_Core(*this); });
    forms::bind(txtProducerCd, &QLineEdit::textChanged, [this] { return txtProducerCd_Change_Core(*this); });
    // The flag tells the shared core which end of the range was left: true for the from date,
    // false for the to date. editingFinished comes on Return too, so the core can run while the
    // box still has the focus.
    forms::bind(txtInceptFromDate, &QLineEdit::editingFinished, [this] { return txtInceptDate_LostFocus_Core(*this, true); });
    forms::bind(txtInceptToDate, &QLineEdit::editingFinished, [this] { return txtInceptDate_LostFocus_Core(*this, false); });
    // activated fires for a choice by the user only; code that fills a list or sets its index does
    // not run these cores.
    forms::bind(cmbUserID, &QComboBox::activated, [this] { return cmbUserId_Click_Core(*this); });
    forms::bind(cmbDateOption, &QComboBox::activated, [this] { return cmbDateOption_Click_Core(*this); });
    forms::bind(cmdRetrieve, &QPushButton::clicked, [this] { return cmdRetrieve_Click_Core(*this); });
    forms::bind(cmdClear, &QPushButton::clicked, [this] { return cmdClear_Click_Core(*this); });
    forms::bind(cmdExit, &QPushButton::clicked, [this] { return cmdExit_Click_Core(*this); });
    forms::bind(cmdCopyPolicy, &QPushButton::clicked, [this] { return cmdCopyPolicy_Click_Core(*this); });
    forms::bind(cmdMore, &QPushButton::clicked, [this] { return cmdMore_Click_Core(*this); });
    forms::bind(cmdBack, &QPushButton::clicked, [this] { return cmdBack_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdMarCert, &QPushButton::clicked, [this] { return cmdMarCert_Click_Core(*this); });
    forms::bind(cmdIssueDURLRequest, &QPushButton::clicked, [this] { return cmdIssueDURLRequest_Click_Core(*this); });
    // The comma drops whatever ExportPolicyList gives and reports the step as done. The flag is
    // all that separates Export from Print.
    forms::bind(cmdExport, &QPushButton::clicked, [this] { return ExportPolicyList(*this, true), true; });
    forms::bind(cmdPrint, &QPushButton::clicked, [this] { return ExportPolicyList(*this, false), true; });
    forms::Grid* grid = Ui::frmEnquiryPolicySelect::grdPolicySelect;
    connect(grid, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdPolicySelect_Click_Core(*this, col, row); });
    });
    connect(grid, &forms::Grid::DblClick, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdPolicySelect_DblClick_Core(*this, col, row); });
    });
    connect(grid, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [&] { return grdPolicySelect_KeyPress_Core(*this, key); });
    });
    connect(grid, &forms::Grid::KeyDown, this, [this](qint16& key, qint16 shift) {
        forms::RunEvent({}, [&] { return grdPolicySelect_KeyDown_Core(*this, key, shift); });
    });
    // The core gets the menu as a callback so that it can prepare the row before anything pops up.
    // exec blocks until the menu closes, so a chosen item's event runs nested inside this one.
    connect(grid, &forms::Grid::RightClick, this, [this](int, int col, int row, int, int) {
        forms::RunEvent({}, [=, this] {
            return grdPolicySelect_RightClick_Core(*this, col, row, [this] { mnuEnquire->exec(QCursor::pos()); });
        });
    });
    // The load comes after all connections, so values it puts into the boxes already raise the
    // change handlers above.
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmEnquiryPolicySelect::SubEnqPolSelXQ5Conv() { EnquiryPolicySelect_cr::ConvertPremiumsToDisplayCurrency(*this); }

bool frmEnquiryPolicySelect::EnquirePolicySelectMenuItem(const QString& item) {
    return EnquiryPolicySelect_cr::EnquireMenuItem_Click_Core(*this, item);
}

void frmEnquiryPolicySelect::QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    // Steps that give false set cancel and keep the screen open. The comma then returns true, so a
    // refused close does not count as a failed event.
    forms::RunEvent({}, [&] { return cancel = !EnquiryPolicySelect_cr::QueryUnload_Steps(*this), true; });
}

void frmEnquiryPolicySelect::keyPressEvent(QKeyEvent* event) {
    // The search-screen keys are tried first; only a key not taken there reaches QDialog, which
    // would close on Escape and press the default button on Return.
    if (!TakeSearchScreenKey(event, cmdExit)) QDialog::keyPressEvent(event);
}

}  // namespace koru
