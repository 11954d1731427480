/*
 * Loads the pop-up in two steps, the producer's code, name and branch first and the translated
 * labels after, and unloads it on Cancel. The three values are copied from the producer context
 * into the text boxes; nothing here writes back to it.
 */
#include "sections/specialty/FrmVOQInfo_Cr.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/loaded.h"
#include "producers/producer_context.h"
#include "sections/specialty/frmVOQInfo.h"

namespace koru::FrmVOQInfo_Cr {

bool FrmVOQInfo_Form_Load_Core(frmVOQInfo& s) {
    s.FrmVOQInfo_GetProducerInfo();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool FrmVOQInfo_GetProducerInfo_Core(frmVOQInfo& s) {
    s.txtProdCode->setText(GetProducerContext(QStringLiteral("PRODCODE")));
    s.txtProdName->setText(GetProducerContext(QStringLiteral("PRODNAME")));
    s.txtBranch->setText(GetProducerContext(QStringLiteral("PRODBRANCH")));
    return true;
}

bool FrmVOQInfo_cmdCancel_Click_Core(frmVOQInfo& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::FrmVOQInfo_Cr
