#pragma once
// The producer search's hooks that do something: the additional producer's record emptied at
// load and by Clear, cmdOK hidden, and the main producer's RUT number shown after the events
// that show a producer; on the producer detail screen the required boxes painted and the RUT
// number shown.

namespace koru {

class frmProducerDetailA;
class frmProducerSearchA;

namespace PROD_ba {

bool Form_Load_Before(frmProducerSearchA& s);
bool cmdClear_Click_Before(frmProducerSearchA& s);
bool cmdClear_Click_After(frmProducerSearchA& s);
// Form_Activate, grdSearch_Click and DisplayChange.
bool ShowProducerRUT_After(frmProducerSearchA& s);

// The producer detail screen: the required boxes painted yellow; the RUT number of the copy in
// hand shown as stored.
bool Detail_Form_Load_Before(frmProducerDetailA& s);
bool Detail_Form_Load_After(frmProducerDetailA& s);

}  // namespace PROD_ba
}  // namespace koru
