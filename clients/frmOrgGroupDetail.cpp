/*
 * Builds the group detail dialog and hands its load, list picks and two buttons to core functions
 * that take the dialog by reference. The load runs inside the constructor, so the screen is
 * already filled when the caller gets it.
 */
#include "clients/frmOrgGroupDetail.h"

#include "clients/OrgGroupDetail_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

frmOrgGroupDetail::frmOrgGroupDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The width follows a fixed 40 characters instead of the longest entry, so long texts cannot
    // stretch the dialog.
    for (QComboBox* list : {cmbIndustryClass, cmbSIC, cmbSubSIC}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(40);
    }
    forms::markLoaded(this);
    using namespace OrgGroupDetail_cr;
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
    // After the load: the stored choices are no picks of the user's.
    forms::bind(cmbIndustryClass, &QComboBox::currentIndexChanged, [this] { return cmbIndustryClass_Click_Core(*this); });
    forms::bind(cmbSIC, &QComboBox::currentIndexChanged, [this] { return cmbSIC_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
}

}  // namespace koru
