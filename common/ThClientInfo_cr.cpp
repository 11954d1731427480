/*
 * Fills the two choice lists, translates the labels and centres the form, then shows the client
 * held in gClientRecord. The lists are filled before the record is shown.
 */
#include "common/ThClientInfo_cr.h"

#include "common/client_record.h"
#include "common/codelists.h"
#include "common/countryclient.h"
#include "common/formutil.h"
#include "common/frmThClientInfo.h"
#include "common/globals.h"
#include "common/numtext.h"
#include "labels/translate.h"

#include "ui_frmThClientInfo.h"

namespace koru::ThClientInfo_cr {

bool Form_Load_Core(frmThClientInfo& screen) {
    FillRefTableList("COUNTRY-CODE", screen.ui()->cmbCountry, 44, "Y");
    FillRefTableList("CLIENT-TYPE", screen.ui()->cmbInsuredType, 60, "Y");
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&screen);
    return LoadClientData_Core(screen);
}

bool LoadClientData_Core(frmThClientInfo& screen) {
    // A blank ClientId means there is no client to show, which is no failure; the type list is
    // then not disabled.
    if (TrimBlanks(gClientRecord.ClientId).isEmpty()) return true;
    Country_ShowClientRecord();
    screen.ui()->cmbInsuredType->setEnabled(false);
    return true;
}

}  // namespace koru::ThClientInfo_cr
