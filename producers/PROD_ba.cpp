/*
 * Fills in around the producer search and detail events what PROD_cr leaves out: its load, Clear
 * and Cancel know the records of modes "M" and "S", and the additional producer's record, mode
 * "A", is emptied here.
 */
#include "producers/PROD_ba.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/ui/formutil.h"
#include "producers/frmProducerDetailA.h"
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
    // PROD_cr's Clear empties the names and the code but not this box.
    s.txtRUTNo->setRawData(QString());
    return true;
}

bool ShowProducerRUT_After(frmProducerSearchA& s) {
    s.txtRUTNo->setRawData(gProducerMain.RUTNo.str());
    return true;
}

bool Detail_Form_Load_Before(frmProducerDetailA& s) {
    // 65535 is 0x00FFFF: with red in the lowest byte, full red and full green give yellow.
    constexpr qint32 kBlack = 0, kYellow = 65535;
    for (QWidget* required : {static_cast<QWidget*>(s.txtPFName), static_cast<QWidget*>(s.txtPLName),
                              static_cast<QWidget*>(s.cmbCategory)})
        SetControlColors(required, kBlack, kYellow);
    return true;
}

bool Detail_Form_Load_After(frmProducerDetailA& s) {
    s.txtRUTNo->setRawData(s.edited().RUTNo.str());
    return true;
}

}  // namespace koru::PROD_ba
