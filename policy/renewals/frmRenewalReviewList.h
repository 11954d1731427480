#pragma once
// The older Renewal Review List: the office's renewals due, searched by policy, producer or
// effective date, on which an underwriter records a decision at once, queues the renewal notice
// or opens the renewal for work. Nothing in the program opens it.

#include "ui_frmRenewalReviewList.h"

#include <QDialog>

namespace koru {

class frmRenewalReviewList : public QDialog, public Ui::frmRenewalReviewList {
    Q_OBJECT
public:
    explicit frmRenewalReviewList(QWidget* parent = nullptr);

    void GetUserList();
    void GetPolicyRenew();
    void GetHeader();
    void reject() override;

    // The last search's arguments, as the list call sends them.
    QString strPolicy = QStringLiteral("%");
    QString strProducer = QStringLiteral("%");
    QString strEffDate = QStringLiteral("%");
    QString strFlag = QStringLiteral("N");
    int iDateOrder = 0;  // WIN.INI [intl] iDate: 0 month first

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
