#include "policy/maintenance/PolicyMaint_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/numtext.h"
#include "policy/maintenance/PolicyMaint_cr.h"
#include "policy/maintenance/frmPolicyMaint.h"
#include "policy/maintenance/policy_maint_roles.h"

#include <QLineEdit>

namespace koru::PolicyMaint_ba {

bool frmPolicyMaint_Form_Load_After(frmPolicyMaint& s) {
    ClearProducerRecord(gProducerAddl);
    KeepLoaded(s, PolicyMaint_cr::kAddlProducer);
    if (gbResumeWip)
        OverlayResumed(Boxes(s, PolicyMaint_cr::kAddlProducer), AddlProducerValues.ProducerNo,
                       AddlProducerValues.ProducerName, AddlProducerValues.Commission);
    AddlProducerValues = AddlProducerValueSet{};
    if (!s.mbLoaded) return true;
    for (int role = PolicyMaint_cr::kProducer; role <= PolicyMaint_cr::kAddlProducer; ++role) {
        const QString text = "exec cl_chl_Get_MidTerm_Particip " +
                             QStringList{SQL_FormatValue(gstrPolicyIssOffCd, 1), SQL_FormatValue(gstrPolicyNo, 1),
                                         SQL_FormatValue(QString::number(glCertNo), 2),
                                         SQL_FormatValue(gstrRenewalCertNo, 1),
                                         SQL_FormatValue(QString::number(glEndorNo), 2),
                                         SQL_FormatValue(PolicyMaint_cr::RoleLetter(role), 1)}
                                 .join(u',');
        QVector<QStringList> rows;
        // A failed lookup told why; the share stays 0 and the OK sends nothing it did not load.
        if (!ReadAcceptedCommandRows(text, &rows)) {
            s.mbLoaded = false;
            s.cmdOK->setEnabled(false);
            return true;
        }
        const RoleBoxes b = Boxes(s, role);
        for (const QStringList& row : rows) {
            b.participation->setText(NormalizeNumberText(TrimBlanks(row.value(0))));
            // The share is held whole, halves to even, as the box's value was.
            s.mLoaded[size_t(role)].participation =
                ParticipationOf(b).round(0, Rounding::HalfToEven).units() / Currency::kScale;
        }
    }
    return true;
}

void frmPolicyMaint_txtAddlProducerName_KeyPress_Hook(frmPolicyMaint& s, qint16& KeyAscii) {
    PolicyMaint_cr::ProducerName_KeyPress_Core(s, PolicyMaint_cr::kAddlProducer, KeyAscii);
}

}  // namespace koru::PolicyMaint_ba
