#include "producers/PROD_ba.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "producers/frmProducerSearchA.h"

namespace koru::PROD_ba {

bool Form_Load_Before(frmProducerSearchA& s) {
    if (gstrProducerMode == u"A") ClearProducerRecord(gProducerAddl);
    s.cmdOK->hide();
    return true;
}

bool cmdClear_Click_Before(frmProducerSearchA&) {
    if (gstrProducerMode == u"A") ClearProducerRecord(gProducerAddl);
    return true;
}

bool cmdClear_Click_After(frmProducerSearchA& s) {
    s.txtRUTNo->setRawData(QString());
    return true;
}

bool ShowProducerRUT_After(frmProducerSearchA& s) {
    s.txtRUTNo->setRawData(gProducerMain.RUTNo.str());
    return true;
}

}  // namespace koru::PROD_ba
