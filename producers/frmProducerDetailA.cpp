/*
 * Connects the producer detail window to its handlers in producerdetaila_cr and publishes the
 * loaded screen to the sub-screens. The constructor registers the window, binds the controls and
 * then runs the load event, with PROD_ba steps before and after the core one. Which record is
 * edited, and whether it may be changed, is worked out from global modes at the moment of asking,
 * so a change of those takes effect at once. Escape and the window's close box both end in a click
 * on cmdCancel.
 */
#include "producers/frmProducerDetailA.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "producers/PROD_ba.h"
#include "producers/frmProducerLimitDetail.h"
#include "producers/producer_load.h"
#include "producers/producerdetaila_cr.h"

#include <QEvent>

namespace koru {

namespace {

// Not an owner: the constructor sets it before the load event, so the free functions below already
// find the screen while it loads.
frmProducerDetailA* gLoaded = nullptr;

// The copy gstrProducerMode names; the main copy for any mode but "M" and "S".
ProducerRecord& modeCopy() {
    // The lookup may give nullptr, which falls back to the main copy; mode "A" uses the main copy
    // even when the lookup finds one.
    ProducerRecord* copy = ProducerRecordOfMode(gstrProducerMode);
    return copy && gstrProducerMode != u"A" ? *copy : gProducerMain;
}

// The named controls of the screen, for the producer routines.
class DetailBoxes : public ProducerDetailScreen {
public:
    // The adapter is created before setupUi has filled in the control pointers, so it keeps a
    // reference to the form and reads each pointer only when asked. The form owns the adapter,
    // which keeps that reference valid.
    explicit DetailBoxes(frmProducerDetailA& f) : f_(f) {}
    QLineEdit* txtPLName() override { return f_.txtPLName; }
    QLineEdit* txtPFName() override { return f_.txtPFName; }
    QLineEdit* txtAltLName() override { return f_.txtAltLName; }
    QLineEdit* txtAltFName() override { return f_.txtAltFName; }
    QLineEdit* txtCorpNominee() override { return f_.txtCorpNominee; }
    QLineEdit* txtBusRegNo() override { return f_.txtBusRegNo; }
    QLineEdit* txtPCode() override { return f_.txtPCode; }
    QLineEdit* txtHomePhone() override { return f_.txtHomePhone; }
    QLineEdit* txtHBeeper() override { return f_.txtHBeeper; }
    QLineEdit* txtHFax() override { return f_.txtHFax; }
    QLineEdit* txtWorkPhone() override { return f_.txtWorkPhone; }
    QLineEdit* txtWorkBeeper() override { return f_.txtWorkBeeper; }
    QLineEdit* txtWorkFax() override { return f_.txtWorkFax; }
    QLineEdit* txtIndivID() override { return f_.txtIndivID; }
    QLineEdit* txtHomeMobile() override { return f_.txtHomeMobile; }
    QLineEdit* txtWorkMobile() override { return f_.txtWorkMobile; }
    QLineEdit* txtWorkEMail() override { return f_.txtWorkEMail; }
    QLineEdit* txtHomeEMail() override { return f_.txtHomeEMail; }
    QComboBox* cmbStatus() override { return f_.cmbStatus; }
    QComboBox* cmbPBranch() override { return f_.cmbPBranch; }
    QComboBox* cmbCategory() override { return f_.cmbCategory; }
    QComboBox* cmbProducerType() override { return f_.cmbProducerType; }
    QAbstractButton* OptInd() override { return f_.OptInd; }
    QAbstractButton* OptOrg() override { return f_.OptOrg; }
    const forms::Grid* openRemarksGrid() override { return producerdetaila_cr::OpenRemarksGrid(); }
    // Hands out the limits screen's live model, not a copy; nullptr means that screen is not
    // loaded, and the caller must allow for it.
    ProducerCommissionRates* loadedCommissionRates() override {
        frmProducerLimitDetail* limits = LoadedLimitScreen();
        return limits ? &limits->rates : nullptr;
    }

private:
    frmProducerDetailA& f_;
};

}  // namespace

frmProducerDetailA* ProducerDetailForm() { return gLoaded; }

ProducerRecord& EditedProducer() {
    return gLoaded ? gLoaded->edited() : modeCopy();
}

// The fallback repeats the test in viewOnly; the two must change together to give the same answer
// with and without the screen.
bool ProducerDetailViewOnly() {
    return gLoaded ? gLoaded->viewOnly() : giProducerDetailMode == 0 || gstrAppMode == u"QS";
}

frmProducerDetailA::frmProducerDetailA(QWidget* parent)
    : QDialog(parent), boxes_(std::make_unique<DetailBoxes>(*this)) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    txtRUTNo->setMask(QStringLiteral("%%% %%% %%%-?"));
    txtRUTNo->setAcceptedChars(QStringLiteral("0123456789Kk"));
    txtRUTNo->setRawLength(15);
    // Bases the width hint on 18 characters, so a long entry in a list does not widen the window.
    for (QComboBox* list : {cmbCategory, cmbStatus, cmbPBranch, cmbProducerType}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(18);
    }
    gLoaded = this;
    setAddressListOwner(this);
    forms::markLoaded(this);
    wire();
    forms::RunEvent([this] { return PROD_ba::Detail_Form_Load_Before(*this); },
                    [this] { return producerdetaila_cr::Form_Load_Core(*this); },
                    [this] { return PROD_ba::Detail_Form_Load_After(*this); });
}

frmProducerDetailA::~frmProducerDetailA() {
    // Clears the pointer only if it is still this window's, so a later instance that has
    // registered itself stays reachable.
    if (gLoaded == this) gLoaded = nullptr;
    setAddressListOwner(nullptr);
}

void frmProducerDetailA::wire() {
    using namespace producerdetaila_cr;
    forms::bind(cmbCategory, &QComboBox::currentIndexChanged, [this] { return cmbCategory_Click_Core(*this); });
    forms::bind(cmbPBranch, &QComboBox::editTextChanged, [this] { return cmbPBranch_Change_Core(*this); });
    forms::onKeyPress(txtPLName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtPLName_KeyPress_Core(*this, key); });
    });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::bind(cmdContacts, &QPushButton::clicked, [this] { return cmdContacts_Click_Core(*this); });
    forms::bind(cmdAddress, &QPushButton::clicked, [this] { return cmdAddress_Click_Core(*this); });
    forms::bind(cmdWithHoldingTax, &QPushButton::clicked, [this] { return cmdWithHoldingTax_Click_Core(*this); });
    forms::bind(cmdAgrLicNo, &QPushButton::clicked, [this] { return cmdAgrLicNo_Click_Core(*this); });
    forms::bind(cmdRemarks, &QPushButton::clicked, [this] { return cmdRemarks_Click_Core(*this); });
    forms::bind(cmdBioDetail, &QPushButton::clicked, [this] { return cmdBioDetail_Click_Core(*this); });
    forms::bind(cmdLimit, &QPushButton::clicked, [this] { return cmdLimit_Click_Core(*this); });
    forms::bind(cmdProdCredit, &QPushButton::clicked, [this] { return cmdProdCredit_Click_Core(*this); });
    forms::bind(cmdAgentStat, &QPushButton::clicked, [this] { return cmdAgentStat_Click_Core(*this); });
    forms::bind(cmdVOQ, &QPushButton::clicked, [this] { return cmdVOQ_Click_Core(*this); });
}

void frmProducerDetailA::UnloadForms() {
    forms::RunSteps({}, [this] { return producerdetaila_cr::UnloadForms_Core(*this); });
}

ProducerDetailScreen& frmProducerDetailA::boxes() { return *boxes_; }

ProducerRecord& frmProducerDetailA::edited() const { return modeCopy(); }

bool frmProducerDetailA::viewOnly() const { return giProducerDetailMode == 0 || gstrAppMode == u"QS"; }

// The code is read from the box, so typing that is not yet stored shows here, while the names and
// the number come from the record copy.
QString frmProducerDetailA::ProducerCode() { return txtPCode->text().trimmed(); }
QString frmProducerDetailA::FirstName() { return edited().FirstName.trimmed(); }
QString frmProducerDetailA::LastName() { return edited().LastName.trimmed(); }
qint32 frmProducerDetailA::ProducerNo() { return edited().ProducerNo; }
// A view-only screen reports 0 whatever the detail mode holds: with giProducerDetailMode 2 and
// gstrAppMode "QS" the result is 0, not 2.
qint16 frmProducerDetailA::EditMode() { return viewOnly() ? 0 : giProducerDetailMode; }

void frmProducerDetailA::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window is Cancel, with its question.
    if (unloadMode != forms::vbFormControlMenu) return;
    // The unload is stopped first and the decision left to the Cancel handler; other unload modes
    // have already returned above.
    cancel = true;
    cmdCancel->click();
}

void frmProducerDetailA::Unload(bool&) {
    forms::RunEvent({}, [this] { return producerdetaila_cr::Form_Unload_Core(*this); });
}

void frmProducerDetailA::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well, so isActiveWindow limits the handler
    // to gaining it. It runs again each time the user comes back from another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return producerdetaila_cr::Form_Activate_Core(*this); });
}

}  // namespace koru
