/*
 * Lets code treat the three producer roles alike: Boxes picks a role's controls, and the readers
 * take amounts and type from them without knowing which role it is. KeepLoaded stores such a
 * reading in the form's mLoaded, and OverlayResumed changes the boxes without touching it.
 */
#include "policy/maintenance/policy_maint_roles.h"

#include "common/text/numtext.h"
#include "common/ui/editgrid.h"
#include "policy/maintenance/frmPolicyMaint.h"

namespace koru {

RoleBoxes Boxes(const frmPolicyMaint& s, int role) {
    // Any role other than 0 or 1 gets the additional producer's controls.
    switch (role) {
        case 0:
            return {s.txtProducerNo, s.txtProducerName, s.txtProducerComm, s.optProducerAmount, s.optProducerPercent,
                    s.txtParticipation_0};
        case 1:
            return {s.txtMAgtNo, s.txtMAgtName, s.txtMAgtComm, s.optMAgtAmount, s.optMAgtPercent, s.txtParticipation_1};
        default:
            return {s.txtAddlProducerNo, s.txtAddlProducerName, s.txtAddlProducerComm, s.optAddlProducerAmount,
                    s.optAddlProducerPerc, s.txtParticipation_2};
    }
}

Currency CommissionOf(const RoleBoxes& b) { return AmountOf(b.commission->text()).value_or(Currency()); }

Currency ParticipationOf(const RoleBoxes& b) { return AmountOf(b.participation->text()).value_or(Currency()); }

// With neither button checked the type reads as "A".
QString TypeOf(const RoleBoxes& b) { return b.percent->isChecked() ? QStringLiteral("P") : QStringLiteral("A"); }

// Blank stays blank instead of becoming zero, 12.5 is shown as 12.5000, and text that is no amount
// is shown as it came, after trimming and normalizing.
QString CommissionText(const QString& serverText) {
    const QString t = NormalizeNumberText(TrimBlanks(serverText));
    if (t.isEmpty()) return QString();
    const auto amount = ServerAmountOf(t);
    return amount ? FormatNumberPattern(*amount, QStringLiteral("#0.0000")) : t;
}

// The role must be 0 to 2, as it indexes mLoaded unchecked. Participation is not updated here.
void KeepLoaded(frmPolicyMaint& s, int role) {
    const RoleBoxes b = Boxes(s, role);
    frmPolicyMaint::Loaded& l = s.mLoaded[size_t(role)];
    l.number = b.number->text();
    l.commission = CommissionOf(b);
    l.type = TypeOf(b);
}

void OverlayResumed(const RoleBoxes& b, const QString& number, const QString& name, const QString& commission) {
    if (!TrimBlanks(number).isEmpty()) b.number->setText(number);
    if (!TrimBlanks(name).isEmpty()) b.name->setText(name);
    if (!TrimBlanks(commission).isEmpty()) b.commission->setText(commission);
}

}  // namespace koru
