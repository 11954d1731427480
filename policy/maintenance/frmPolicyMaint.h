#pragma once
// Mid-term policy maintenance: an issued policy's producer, M-agent and additional producer with
// their commissions, changed from an effective date (a clerical-error correction on the inception
// day) and handed to Save/Quote/Bind in one-time mode.

#include "money/currency.h"

#include "ui_frmPolicyMaint.h"

#include <QDialog>
#include <QString>

#include <array>

namespace koru {

class frmPolicyMaint : public QDialog, public Ui::frmPolicyMaint {
    Q_OBJECT
public:
    explicit frmPolicyMaint(QWidget* parent = nullptr);

    // A role's producer as the load found it; a change is told against it.
    struct Loaded {
        QString number;
        Currency commission;
        QString type = QStringLiteral("P");
        qint64 participation = 0;
    };
    std::array<Loaded, 3> mLoaded{};  // producer, M-agent, additional producer
    // False when the load's command failed: nothing may be sent on it then.
    bool mbLoaded = false;

protected:
    void reject() override;
};

}  // namespace koru
