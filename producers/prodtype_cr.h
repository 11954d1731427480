#pragma once
// The type choice's behaviour: the option chosen shown in words, OK handing back 1 (individual)
// or 2 (organisation) in giNewProducerType, Cancel -1.

namespace koru {

class frmProdType;

namespace prodtype_cr {

bool Form_Load_Core(frmProdType& s);
bool Form_Activate_Core(frmProdType& s);
bool optIndividual_Click_Core(frmProdType& s);
bool optOrganization_Click_Core(frmProdType& s);
bool cmdOK_Click_Core(frmProdType& s);
bool cmdCancel_Click_Core(frmProdType& s);

}  // namespace prodtype_cr
}  // namespace koru
