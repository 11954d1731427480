#include "clients/ThClientInfo_cr.h"

#include "clients/frmThClientInfo.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"

#include "ui_frmThClientInfo.h"

namespace koru::ThClientInfo_cr {

bool Form_Load_Core(frmThClientInfo& screen) {
    FillRefTableList("COUNTRY-CODE", screen.cmbCountry, 44, "Y");
    FillRefTableList("CLIENT-TYPE", screen.cmbInsuredType, 60, "Y");
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&screen);
    return LoadClientData_Core(screen);
}

bool LoadClientData_Core(frmThClientInfo& screen) {
    if (TrimBlanks(gClientRecord.ClientId).isEmpty()) return true;
    Country_ShowClientRecord();
    screen.cmbInsuredType->setEnabled(false);
    return true;
}

}  // namespace koru::ThClientInfo_cr
