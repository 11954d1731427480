/*
 * Loads the premium summary as soon as it is created and routes its events and named methods to
 * the cores. The constructor wires the controls first and then runs the load, so the load has run
 * before the screen is shown; each show and each change of tab then runs the activation core. The
 * numbered controls are found by name and index instead of through members.
 */
#include "premium/frmPremiumSummary.h"

#include "premium/Frmpresum_ba.h"
#include "premium/Frmpresum_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace koru {

using namespace Frmpresum_cr;

frmPremiumSummary::frmPremiumSummary(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdTransHist->setGridStyle(forms::Grid::Spreadsheet);
    grdTransHist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    forms::markLoaded(this);
    // Turns a core that takes the form into a call without arguments, the shape that bind and
    // RunEvent run.
    const auto core = [this](bool (*f)(frmPremiumSummary&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, Frmpresum_ba::frmPremiumSummary_cmdOK_Click_Before,
                core(frmPremiumSummary_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmPremiumSummary_cmdCancel_Click_Core));
    forms::bind(cmdFeesCharges, &QPushButton::clicked, core(frmPremiumSummary_cmdFeesCharges_Click_Core));
    forms::bind(cmdInstalments, &QPushButton::clicked, core(frmPremiumSummary_cmdInstalments_Click_Core));
    // Connected before the load below, so a tab change made while loading already runs the
    // activation core.
    connect(SSTab, &QTabWidget::currentChanged, this, [this] { frmPremiumSummary_Form_Activate_Core(*this); });
    forms::RunEvent(Frmpresum_ba::frmPremiumSummary_Form_Load_Before, core(frmPremiumSummary_Form_Load_Core));
}

QLineEdit* frmPremiumSummary::figure(const char* name, int index) const {
    // Name and index make up the object name, so "txtTax" and 1 look for txtTax_1; the result is
    // null when no line edit has that name.
    return findChild<QLineEdit*>(QString::fromLatin1(name) + u'_' + QString::number(index));
}

QComboBox* frmPremiumSummary::cmbTaxes(int index) const {
    return findChild<QComboBox*>(QStringLiteral("cmbTaxes_") + QString::number(index));
}

QLabel* frmPremiumSummary::label(const char* name, int index) const {
    return findChild<QLabel*>(QString::fromLatin1(name) + u'_' + QString::number(index));
}

// Setup_Form, for one, becomes a method that runs frmPremiumSummary_Setup_Form_Core; a new name
// needs its declaration in the class and its core as well.
#define KORU_PRESUM_METHOD(name)                                                                   \
    void frmPremiumSummary::name() {                                                               \
        forms::RunEvent({}, [this] { return frmPremiumSummary_##name##_Core(*this); });             \
    }
KORU_PRESUM_METHOD(Setup_Form)
KORU_PRESUM_METHOD(Initialize_counters)
KORU_PRESUM_METHOD(Premium_Summary)
KORU_PRESUM_METHOD(Policy_Summary)
KORU_PRESUM_METHOD(PremSumm_Taxes)
KORU_PRESUM_METHOD(PolSumm_Taxes)
KORU_PRESUM_METHOD(PremSumm_InstallmentChg)
KORU_PRESUM_METHOD(PolSumm_InstallmentChg)
KORU_PRESUM_METHOD(Transaction_History)
KORU_PRESUM_METHOD(Setup_Grid)
KORU_PRESUM_METHOD(Transaction_Policy_History)
KORU_PRESUM_METHOD(Transaction_Wip_Data)
KORU_PRESUM_METHOD(SubPreSumXQ5Conv)
#undef KORU_PRESUM_METHOD

void frmPremiumSummary::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    frmPremiumSummary_Form_Activate_Core(*this);
}

// The close box closes the screen and nothing else.
void frmPremiumSummary::reject() { forms::Unload(this); }

}  // namespace koru
