#pragma once
// The producer search's hooks that do something: the additional producer's record emptied at
// load and by Clear, cmdOK hidden, and the main producer's RUT number shown after the events
// that show a producer.

namespace koru {

class frmProducerSearchA;

namespace PROD_ba {

bool Form_Load_Before(frmProducerSearchA& s);
bool cmdClear_Click_Before(frmProducerSearchA& s);
bool cmdClear_Click_After(frmProducerSearchA& s);
// Form_Activate, grdSearch_Click and DisplayChange.
bool ShowProducerRUT_After(frmProducerSearchA& s);

}  // namespace PROD_ba
}  // namespace koru
