#pragma once
// Client Additional Insurance Details: the additional insureds of the policy in work, or of the
// worksheet row in work while gbAddlInsuFromWorksheet is set. A client is added by typing into
// the name box, which opens the client search to pick one; OK stores the list.

#include "platform/forms/loaded.h"

#include "ui_frmClientAdditionalInsuranceDetail.h"

#include <QDialog>

namespace koru {

class frmClientAdditionalInsuranceDetail : public QDialog,
                                           public Ui::frmClientAdditionalInsuranceDetail,
                                           public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmClientAdditionalInsuranceDetail(QWidget* parent = nullptr);

    // Where the list is kept: the worksheet row's location, section and risk, or 0 for the policy.
    qint32 mlLocNo = 0;
    qint32 mlSectNo = 0;
    qint32 mlRiskNo = 0;

protected:
    // Escape is Cancel: nothing is stored.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
