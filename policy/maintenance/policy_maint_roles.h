#pragma once
// The three producer roles of the policy maintenance screen as rows of its controls, and how a
// role's boxes read: commission and participation as exact amounts, the type as "P" or "A".

#include "money/currency.h"

#include <QString>

class QLineEdit;
class QRadioButton;

namespace koru {

class frmPolicyMaint;

struct RoleBoxes {
    QLineEdit* number;
    QLineEdit* name;
    QLineEdit* commission;
    QRadioButton* amount;
    QRadioButton* percent;
    QLineEdit* participation;
};
// 0 producer, 1 M-agent, 2 additional producer.
RoleBoxes Boxes(const frmPolicyMaint& s, int role);

// The commission the box holds; 0 when it holds no number.
Currency CommissionOf(const RoleBoxes& b);
Currency ParticipationOf(const RoleBoxes& b);
QString TypeOf(const RoleBoxes& b);
// A commission or share from the server as the screen shows it ("#0.0000").
QString CommissionText(const QString& serverText);
// The role's number, commission and type as they stand now become its loaded state.
void KeepLoaded(frmPolicyMaint& s, int role);
// The resumed values that are not blank replace the role's boxes.
void OverlayResumed(const RoleBoxes& b, const QString& number, const QString& name, const QString& commission);

}  // namespace koru
