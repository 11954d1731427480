/*
 * Connects the crime and fidelity dialog's list, check box and buttons to the cores in Crime_cr,
 * then runs the load core as the last step of construction. Handlers and public methods alike pass
 * the form itself, so the cores share state through its controls and public fields.
 */
#include "sections/specialty/frmCrimeFidelityDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/specialty/Crime_cr.h"

namespace koru {

using namespace Crime_cr;

frmCrimeFidelityDetail::frmCrimeFidelityDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Both boxes get their number of decimals, none and one, before the load core runs and can
    // fill them.
    txtCode->setDecimals(0);
    txtClass->setDecimals(1);
    forms::markLoaded(this);
    // Qt emits this signal for selection changes made by code as well as by the user, whereas the
    // check box's clicked is not emitted by setChecked.
    forms::bind(cmbClassDesc, &QComboBox::currentIndexChanged,
                [this] { return frmCrimeFidelityDetail_cmbClassDesc_Click_Core(*this); });
    forms::bind(chkLocnCharge, &QCheckBox::clicked,
                [this] { return frmCrimeFidelityDetail_chkLocnCharge_Click_Core(*this); });
    forms::bind(cmdSection2, &QPushButton::clicked, [this] { return frmCrimeFidelityDetail_cmdSection2_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmCrimeFidelityDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmCrimeFidelityDetail_cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmCrimeFidelityDetail_Form_Load_Core(*this); });
}

void frmCrimeFidelityDetail::PopulateLists() {
    forms::RunSteps({}, [this] { return frmCrimeFidelityDetail_PopulateLists_Core(*this); });
}

void frmCrimeFidelityDetail::Display_data() {
    forms::RunSteps({}, [this] { return frmCrimeFidelityDetail_Display_data_Core(*this); });
}

void frmCrimeFidelityDetail::SubCrimeXQ5Conv() {
    forms::RunSteps({}, [this] { return frmCrimeFidelityDetail_SubCrimeXQ5Conv_Core(*this); });
}

}  // namespace koru
