/*
 * Describes the sabotage and terrorism screen to SpecialtyCodesForm as four single-choice lists,
 * with no multiple-choice ones. The constructor fills the base fields between setupUi and
 * wireAndLoad.
 */
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"

#include "platform/forms/loaded.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail_ba.h"
#include "sections/specialty/specialty_row.h"

namespace koru {

frmPropertySabotageTerrorismDetail::frmPropertySabotageTerrorismDetail(QWidget* parent) : SpecialtyCodesForm(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Kind = kKindSabotage;
    Choices = {{cmbEstRev, "EST-REVENUE-CODE", 412, 1, 22},
               {cmbNatureOfBusiness, "SS-NATURE-OF-BUSINESS-CODE", 413, 2, 11},
               {cmbSecurity, "SS-SECURITY-CODE", 419, 3, 12},
               {cmbClaims, "SS-CLAIM-CODE", 420, 4, 13}};
    InsuredName = txtInsuredname;
    OK = cmdOK;
    Cancel = cmdCancel;
    forms::markLoaded(this);
    // This screen passes a hook of its own, which colours the lists before the load.
    wireAndLoad([this] { return frmPropertySabotageTerrorismDetail_ba::Form_Load_Before(*this); });
}

}  // namespace koru
