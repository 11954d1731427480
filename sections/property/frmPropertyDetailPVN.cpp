/*
 * Connects the property details screen to the PropertyDetail_cr cores and hands them the screen's
 * own state: reference, section, block, list language and whether a record exists. The constructor
 * connects the handlers first and runs the load last, so lists and boxes filled by the load
 * already set off the Change handlers. The public methods pass the same fields to their cores, so
 * these must be right before a method is called.
 */
#include "sections/property/frmPropertyDetailPVN.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/property/china_sections.h"
#include "sections/property/PropertyDetail_cr.h"

namespace koru {

using namespace PropertyDetail_cr;

frmPropertyDetailPVN::frmPropertyDetailPVN(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The percentages' Change recomputes their amount, also when the display writes them.
    connect(txtMAS, &QLineEdit::textChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmPropertyDetailPVN_txtMAS_Change_Core(*this); }); });
    // textChanged also fires for setText. The PD/BI split screen relies on this: its save writes
    // new PML, MFL and MAS texts into this screen when it is loaded, and these handlers then run.
    connect(txtMFL, &QLineEdit::textChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmPropertyDetailPVN_txtMFL_Change_Core(*this); }); });
    connect(txtPML, &QLineEdit::textChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmPropertyDetailPVN_txtPML_Change_Core(*this); }); });
    // currentIndexChanged fires for a selection made by code as well as by the user, so filling or
    // resetting the list can run this core too.
    connect(cmbBusiness, &QComboBox::currentIndexChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmPropertyDetailPVN_cmbBusiness_Click_Core(*this); }); });
    connect(cmbSICDetails, &QComboBox::currentIndexChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmPropertyDetailPVN_cmbSICDetails_Click_Core(*this); }); });
    forms::bind(cmdCopy, &QPushButton::clicked, [this] { return frmPropertyDetailPVN_cmdCopy_Click_Core(*this); });
    forms::bind(cmdBack, &QPushButton::clicked, [this] { return frmPropertyDetailPVN_cmdBack_Click_Core(*this); });
    // A double click presses the button instead of calling the core, so both ways share one path,
    // and nothing happens while the button is disabled.
    connect(lstProtectionFr, &QListWidget::itemDoubleClicked, cmdCopy, &QPushButton::click);
    connect(lstProtectionTo, &QListWidget::itemDoubleClicked, cmdBack, &QPushButton::click);
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmPropertyDetailPVN_cmdCancel_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmPropertyDetailPVN_cmdOK_Click_Core(*this); });
    // clicked, unlike toggled, is not emitted by setChecked, so the core runs for the user's click
    // and not when code sets the box.
    forms::bind(chkSprinkler, &QCheckBox::clicked, [this] { return frmPropertyDetailPVN_chkSprinkler_Click_Core(*this); });
    forms::bind(cmdBusInterrupt, &QPushButton::clicked,
                [this] { return frmPropertyDetailPVN_cmdBusInterrupt_Click_Core(*this); });
    forms::bind(cmdCatastrophe, &QPushButton::clicked,
                [this] { return frmPropertyDetailPVN_cmdCatastrophe_Click_Core(*this); });
    forms::onLostFocus(txtSprinklerPct, [this] {
        forms::RunEvent({}, [this] { return frmPropertyDetailPVN_txtSprinklerPct_LostFocus_Core(*this); });
    });
    forms::onLostFocus(txtYearBuilt, [this] {
        forms::RunEvent({}, [this] { return frmPropertyDetailPVN_txtYearBuilt_LostFocus_Core(*this); });
    });
    forms::onLostFocus(txtFireBrigadeRespTime, [this] {
        // This event has a step before and a step after its core; the core's numeric answer
        // becomes the success flag, with 0 as failure.
        forms::RunEvent([] { return txtFireBrigadeRespTime_LostFocus_Before(); },
                        [this] { return CheckFireBrigadeRespTime(txtFireBrigadeRespTime) != 0; },
                        [] { return txtFireBrigadeRespTime_LostFocus_After(); });
    });
    forms::RunEvent([this] { return frmPropertyDetailPVN_Form_Load_Before(*this); },
                    [this] { return frmPropertyDetailPVN_Form_Load_Core(*this, mstrRefNo, mstrSectCd); });
}

void frmPropertyDetailPVN::PopulateLists() {
    forms::RunSteps({}, [this] { return frmPropertyDetailPVN_PopulateLists_Core(*this); });
}

void frmPropertyDetailPVN::new_SQL_list_read(const QString& listName, QWidget* list, qint16 width,
                                             const QString& code) {
    // The arguments are captured by reference, so the step must run before this method returns; it
    // could not be queued for later.
    forms::RunSteps({}, [&] {
        return frmPropertyDetailPVN_new_SQL_list_read_Core(*this, listName, list, width, code, miListLangId);
    });
}

void frmPropertyDetailPVN::addupdaterec() {
    forms::RunSteps({}, [this] {
        return frmPropertyDetailPVN_addupdaterec_Core(*this, mstrRefNo, mstrSectCd, mbRecordExists, miListLangId);
    });
}

void frmPropertyDetailPVN::DispPropDetails() {
    forms::RunSteps({}, [this] {
        return frmPropertyDetailPVN_DispPropDetails_Core(*this, mstrRefNo, mstrBlockNo, mbRecordExists, miListLangId);
    });
}

}  // namespace koru
