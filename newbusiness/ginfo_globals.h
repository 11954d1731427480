#pragma once
// Globals of the policy in work that the load of the general information fills and the later
// screens of the transaction read (the record's values, the producer-change row, the master run).

#include "common/globals.h"
#include "money/currency.h"

#include <QString>

namespace koru {

// --- Steering the load ---------------------------------------------------------------------------
inline QString gstrMasterRunFg;        // "1" while the underlying policies of a master are run in turn
inline QString gstrMasterWipNo;        // the master's WIP a master run copies from (10)
inline QString gstrMasterWipIterNo;    // its iteration (2)
inline QString gstrMasterRunStateFg;   // step flag of the master run
inline QString gstrMasterLinkMode = QStringLiteral(" ");  // "L" while the master-policy button links
inline qint16 giMasterPolicyCount = 0; // policies picked on the master-policy grid
inline bool gbWipCopied = false;       // the policy in work was created by copying
inline bool gbCheckWipName = false;    // compare the stored WIP name with the client's once
inline bool gbQuickQuoteConverted = false;
inline QString gstrStdEndtWithRIFg;
inline QString gstrChangeRecTypeCd;    // last change of the policy: record type and date
inline QString gstrChangeRecDt;
inline QString gdtExtPolPeriodDt;      // extend-policy-period date chosen at the selection

// --- Values of the general-information record ------------------------------------------------------
inline QString gstrInsuredName;
inline QString gvPolInspDt;            // inception date as the screen held it
inline QString gvEndorEffDt;           // endorsement effective date as stored
inline QString gstrAdminType;          // the administration option of the save: " ", "N", "Y" or none
inline QString gstrNamedInsuredNo;     // client number of the policy's named insured
inline QString gstrLinkTypeLoaded;     // link type as the load found it ("Z": loss-history marker)

// --- Producer-change row of a mid-term transaction ("0": no change) ---------------------------------
inline QString gstrGIProdChgFg, gstrGIProducerCd, gstrGIProducerName, gstrGIProdChgText, gstrGIProdCommTypeCd;
inline Currency gcurGIProdComm;
inline QString gstrGISubProdChgFg, gstrGISubProducerCd, gstrGISubProducerName, gstrGISubProdChgText,
    gstrGISubProdCommTypeCd;
inline Currency gcurGISubProdComm;
inline QString gstrGIAddlProdChgFg, gstrGIAddlProducerCd, gstrGIAddlProducerName, gstrGIAddlProdCommTypeCd;
inline Currency gcurGIAddlProdComm;
inline QString gstrGIEnqProdText;

}  // namespace koru
