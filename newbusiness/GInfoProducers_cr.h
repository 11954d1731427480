#pragma once
// Cores of the producers of the policy on the full general-information screen: the producer grid
// (its refresh, Add and Delete, a slot's producer chosen by code or by name, the percentages)
// and each slot producer's sales supervisors and related producer.

#include "newbusiness/policy_producers.h"

#include <QtGlobal>

namespace koru {
class GInfoScreen;
class frmGInfoML;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_sLoadProducerData_Core(GInfoScreen& s);
bool frmGInfoML_sRelatedProducer_Core(GInfoScreen& s, const ProducerPtr& cProd, bool bFormLoadFg);
bool frmGInfoML_sRemoveRelatedProducer_Core(GInfoScreen& s, const ProducerPtr& cProd);
bool frmGInfoML_cmdProdAdd_Click_Core(GInfoScreen& s);
bool frmGInfoML_cmdProdDel_Click_Core(GInfoScreen& s);
bool frmGInfoML_sprProducer_DblClick_Core(GInfoScreen& s);
// Col and Row: the cell the user changed.
bool frmGInfoML_sprProducer_Change_Core(GInfoScreen& s, qint32 Col, qint32 Row);
bool frmGInfoML_sprProducer_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii);

// A slot producer's Comm % (share false) or Share Prod % (share true, given to its supervisors
// too) under the grid's rules: above 100, or a total above 100, is message 12031 and keeps 0.
// False when refused.
bool SetProducerRate(frmGInfoML& s, const ProducerPtr& p, bool share, Currency value);
// The slot producer p (type 1 to 3) leaves the policy with its supervisors and related producer,
// and the slot's record and boxes are emptied; false for a supervisor or a related producer.
bool DropSlotProducer(frmGInfoML& s, const ProducerPtr& p);

// The main producer changed: the policy's production source is computed again, and the policy
// details open only with a main producer and a product.
void RefreshProductionSource(GInfoScreen& s);

// The colour of the system's window background (BGR), which rows take outside their own colour.
qint32 WindowBackgroundColor();

}  // namespace koru::GInfoML_cr
