#pragma once
// Policy Selection for an enquiry: the user finds issued policy records by any mix of criteria,
// fifty to a page, with their count and total premium, and picks one to look at.

#include "money/currency.h"
#include "platform/forms/loaded.h"
#include "policy/selection/selection_screen.h"

#include "ui_frmEnquiryPolicySelect.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <array>

class QMenu;

namespace koru {

class frmEnquiryPolicySelect : public QDialog,
                               public Ui::frmEnquiryPolicySelect,
                               public SelectionGridScreen,
                               public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmEnquiryPolicySelect(QWidget* parent = nullptr);

    QWidget& form() override { return *this; }
    forms::Grid& grdPolicySelect() override { return *Ui::frmEnquiryPolicySelect::grdPolicySelect; }

    void QueryUnload(bool& cancel, int unloadMode) override;

    // The premiums of the listed rows in the display currency (the page load calls it while a
    // display currency is chosen).
    void SubEnqPolSelXQ5Conv();
    // An item of the Enquire menu by its name.
    bool EnquirePolicySelectMenuItem(const QString& item);

    QMenu* mnuEnquire = nullptr;  // the pop-up menu of a row

    bool bRowClicked = false;       // a row was clicked since the grid was last cleared
    bool bCopyWaiting = false;      // a copy waits for its client-server process
    bool bCopyCancelled = false;    // the user tried to close while a copy waited
    bool bCopyOpenedGInfo = false;  // the last copy handed its WIP to the general information
    QString strTotalPremiumLabel;

    // Paging: the last move, the page shown (from 1), the raw start row of the page, the raw rows
    // the last fill counted, and the raw start row of each page. 32-bit throughout: a result
    // past 32767 rows pages on.
    QString strPageDirection;
    bool bPageForward = true;
    qint32 iPageNo = 0;
    qint32 lPageStartRow = 0;
    qint32 lRowCounter = 0;
    QVector<qint32> iPageStarts;
    QString strSearchSQL;  // the search of the last Retrieve, without its paging tail
    // The status line's figures of the last fill: rows that passed and their premium sum.
    qint32 lListedTotal = 0;
    Currency curTotalPremium;

    // The login's data restrictions as the last page load read them.
    QString strRestrict1, strRestrict2, strRestrict3, strRestrict4;
    QStringList colRestrictList1, colRestrictList2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
