#pragma once
// Renewal Review List: the office's renewals due, searched by policy, producer, date range or
// product for one underwriter or all, from which an underwriter opens a renewal for work, reads
// its comments and claims, and (buttons kept hidden in this edition) decides it or asks for its
// notice.

#include "platform/forms/loaded.h"

#include "ui_frmMLRenewalReviewList.h"

#include <QDialog>

namespace koru {

class frmMLRenewalReviewList : public QDialog, public Ui::frmMLRenewalReviewList, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmMLRenewalReviewList(QWidget* parent = nullptr);

    void GetUserList();
    void GetHeader();
    void GetPolicyRenew();
    void ClearSpread();
    void QueryUnload(bool& cancel, int unloadMode) override;
    void reject() override;

    bool blnDblClick = false;  // a double-click opened a renewal: the next activation reloads
    // The last search's arguments, as literals or texts the list call sends.
    QString strPolicy = QStringLiteral("%");
    QString strProducer = QStringLiteral("%");
    QString strFromDate = QStringLiteral("''");
    QString strProduct = QStringLiteral("%");
    QString strFlag = QStringLiteral("N");

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
