#pragma once
// The hooks of the policy maintenance screen that do work: the participations after the load and
// the additional producer's name search.

#include <QtGlobal>

namespace koru {
class frmPolicyMaint;
}

namespace koru::PolicyMaint_ba {

bool frmPolicyMaint_Form_Load_After(frmPolicyMaint& s);
void frmPolicyMaint_txtAddlProducerName_KeyPress_Hook(frmPolicyMaint& s, qint16& KeyAscii);

}  // namespace koru::PolicyMaint_ba
