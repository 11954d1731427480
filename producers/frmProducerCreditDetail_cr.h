#pragma once
// The producer credit screen's events: the boxes shown from the producer in hand, the bond valid
// period's checks, the display-currency conversion, and OK and Cancel.

#include <QtGlobal>

namespace koru {

class frmProducerCreditDetail;

namespace frmProducerCreditDetail_cr {

bool Form_Load_Core(frmProducerCreditDetail& s);
bool Form_Activate_Core(frmProducerCreditDetail& s);
bool txtBondValid_Change_Core(frmProducerCreditDetail& s);
bool txtBondValid_LostFocus_Core(frmProducerCreditDetail& s);
bool txtTaxAppl_KeyPress_Core(frmProducerCreditDetail& s, qint16& key);
bool txtAsOf_LostFocus_Core(frmProducerCreditDetail& s);
bool subProCrdDetailXQ5Conv_Core(frmProducerCreditDetail& s);
bool cmdOK_Click_Core(frmProducerCreditDetail& s);
bool cmdCancel_Click_Core(frmProducerCreditDetail& s);

}  // namespace frmProducerCreditDetail_cr
}  // namespace koru
