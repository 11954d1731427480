#include "sections/energy/frmCHNEngrSurveyDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "sections/energy/modCHNEngrSurveyDetail_cr.h"

namespace koru {

using namespace modCHNEngrSurveyDetail_cr;

frmCHNEngrSurveyDetail::frmCHNEngrSurveyDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        cmdOK_Click_Core(*this);
        return false;
    });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // Chosen by the user or by the load's code, the action opens or closes the prior survey date.
    connect(cmbAction, &QComboBox::currentIndexChanged, this, [this] { cmbAction_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmCHNEngrSurveyDetail::sLabelTranslate() {
    forms::RunSteps({}, [this] { return sLabelTranslate_Core(*this); });
}

void frmCHNEngrSurveyDetail::sPopulateBIType(QComboBox* combo) {
    forms::RunSteps({}, [combo] { return sPopulateBIType_Core(combo); });
}

void frmCHNEngrSurveyDetail::sPopulateData() {
    forms::RunSteps({}, [this] { return sPopulateData_Core(*this); });
}

bool frmCHNEngrSurveyDetail::sSaveData() { return sSaveData_Core(*this); }

bool frmCHNEngrSurveyDetail::fValidateFields() { return fValidateFields_Core(*this); }

void frmCHNEngrSurveyDetail::Unload(bool& cancel) {
    forms::RunEvent({}, [this, &cancel] { return Form_Unload_Core(*this, cancel); });
}

}  // namespace koru
