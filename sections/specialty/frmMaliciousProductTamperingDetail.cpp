/*
 * Fills the fields of SpecialtyCodesForm with this screen's kind, lists and buttons, then lets
 * wireAndLoad take over. Everything has to be assigned after setupUi, which creates the controls,
 * and before wireAndLoad.
 */
#include "sections/specialty/frmMaliciousProductTamperingDetail.h"

#include "platform/forms/loaded.h"
#include "sections/specialty/specialty_row.h"

namespace koru {

frmMaliciousProductTamperingDetail::frmMaliciousProductTamperingDetail(QWidget* parent) : SpecialtyCodesForm(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Kind = kKindTampering;
    // The validation order: packaging is asked for before extremist and tampering.
    Choices = {{cmbEstRev, "EST-REVENUE-CODE", 412, 1, 22},
               {cmbNatureOfBusiness, "SS-NATURE-OF-BUSINESS-CODE", 413, 2, 11},
               {cmbPackaging, "MALPACKING-TYPE-CODE", 414, 9, 17},
               {cmbExtremist, "MAL-EXTREMIST-CODE", 415, 10, 19},
               {cmbTampering, "MAL-PROD-TAMP-CODE", 416, 8, 16}};
    // The third value is the most entries that may be chosen: five geographic exposures and two
    // employee relations.
    SeveralChoices = {{lstGeoExposure, "GEO-EXPOSURE-CODE", 5, 450, 3, 23},
                      {lstEmpRelations, "EMPL-RELATION-CODE", 2, 442, 11, 28}};
    InsuredName = txtInsuredName;
    OK = cmdOK;
    Cancel = cmdCancel;
    forms::markLoaded(this);
    wireAndLoad();
}

}  // namespace koru
