#include "policy/selection/copy_policy.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/services/polnorange.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/selection_ok.h"
#include "policy/selection_globals.h"
#include "shell/rights.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include "policy/selection/selection_constants.h"

namespace koru {

namespace {

constexpr qint32 kCopyPolicyMsgCopyQuestion = 2545;

// Where a screen's grid keeps the key of a policy row, and what the wait uses of the screen.
struct CopyScreen {
    QWidget& window;
    forms::Grid& grid;
    bool rowClicked;
    bool& busy;
    bool& cancel;
    QWidget* panel;
    QLabel* status;
    QPushButton* cancelButton;
    int colEndorsement, colRenewal, colEffective;
    bool enquiry;
};

void defaultPointer() { forms::setMousePointer(forms::vbDefault); }

// The picked row of the grid, made current; 0 when no row may be copied (1609 was shown), -1
// when the grid lists nothing.
int pickedRow(CopyScreen& c) {
    const int row = c.grid.SelStartRow();
    c.grid.setRow(row);
    c.grid.setCol(0);
    if (c.grid.DataRowCnt() == 0) return -1;
    if (row <= 0 || !c.rowClicked) {
        forms::MsgBox(GetMessageText(kMsgPickRow));
        return 0;
    }
    return row;
}

bool confirmed(const CopyScreen& c) {
    if (c.enquiry && gbMarineCertEnquiry) return true;
    const QString text =
        GetMessageText(kCopyPolicyMsgCopyQuestion) + (c.enquiry ? QStringLiteral(" ") : QString()) + TrimBlanks(gstrPolicyNo);
    return forms::MsgBox(text, forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes;
}

// A copied WIP that cannot go on is discarded.
void discardCopy() {
    SendCommandAccepted("exec cl_cr_m2w_undo " + QuotedText(TrimBlanks(gstrRefNo)) + ", " +
                        QuotedText(TrimBlanks(gstrWipIterNo)));
}

// The new WIP in hand: its certificate link (marine), the policy key cleared as new business and,
// on the enquiry screen, the key the WIP records. False when it cannot go on (the box was shown).
bool takeCopy(const CopyScreen& c) {
    if (c.enquiry && gbMarineCertEnquiry) {
        gstrCertMasterPolicyNo = gstrPolicyNo;
        if (!InsertPolicyCertificate(gstrRefNo, gstrPolicyNo)) {
            discardCopy();
            forms::MsgBox(QStringLiteral("Error inserting Policy Number and Wip Number"));
            return false;
        }
    }
    gstrPolicyNo.clear();
    gstrRenewalCertNo.clear();
    glCertNo = 0;
    glEndorNo = 0;
    gstrAppMode = QStringLiteral("NS");
    gbWorksheetExists = true;
    if (!c.enquiry) return true;
    SQL_FlushResults(giDBConn);
    const QStringList values{QuotedText(TrimBlanks(gstrRefNo)),         QuotedText(TrimBlanks(gstrWipIterNo)),
                             QuotedText(TrimBlanks(gstrPolicyIssOffCd)), QuotedText(TrimBlanks(gstrPolicyNo)),
                             QString::number(glCertNo),                  QuotedText(TrimBlanks(gstrRenewalCertNo)),
                             QString::number(glEndorNo),                 QStringLiteral("0")};
    // The server's refusal reached the user in its own box.
    return SendCommandAccepted("execute CL_CHN_UPDATE_WIP_POLKEYS " + values.join(QStringLiteral(", ")));
}

enum class CopyEnd { NotStarted, Failed, Opened };

// NotStarted: nothing to copy, or the user said No.
CopyEnd copyPolicy(CopyScreen& c) {
    const int row = pickedRow(c);
    if (row <= 0) return CopyEnd::NotStarted;
    gstrPolicyNo = TrimBlanks(c.grid.TextMatrix(row, 0));
    if (!confirmed(c)) return CopyEnd::NotStarted;

    forms::setMousePointer(forms::vbHourglass);
    glCertNo = CellWholeNumber(c.grid.TextMatrix(row, 1));
    glEndorNo = CellWholeNumber(c.grid.TextMatrix(row, c.colEndorsement));
    gstrRenewalCertNo = TrimBlanks(c.grid.TextMatrix(row, c.colRenewal));
    gstrTransEffDt = TrimBlanks(c.grid.TextMatrix(row, c.colEffective));
    for (QPushButton* b : c.window.findChildren<QPushButton*>())
        if (b != c.cancelButton) b->setEnabled(false);

    // Loaded quietly: the wait shows it only when the policy's open WIPs are listed on it.
    if (forms::isScreenRegistered(QStringLiteral("frmWIPSelect"))) LoadScreen(QStringLiteral("frmWIPSelect"));
    const bool copied = WaitForPolicyCopy(c.busy, c.cancel, c.panel, c.status) && !TrimBlanks(gstrRefNo).isEmpty();
    bool opened = false;
    if (copied && takeCopy(c)) {
        if (QWidget* next = LoadScreen(QStringLiteral("frmGInfoML"))) {
            gfrmGInfo.set(QStringLiteral("frmGInfoML"));
            next->show();
            opened = true;
        }
    } else if (!copied) {
        RefreshMainMenuRights();
    }
    defaultPointer();
    return opened ? CopyEnd::Opened : CopyEnd::Failed;
}

}  // namespace

void CopyPolicyFromSelection(frmPolicySelect& s) {
    CopyScreen c{s, s.grdPolicySelect(), s.bRowClicked, s.bOkLoop, s.bCanceled, s.SSPnlPolSelect, s.lblStatus,
                 s.cmdCancel, 4, 5, 6, false};
    if (copyPolicy(c) != CopyEnd::NotStarted) forms::Unload(&s);
}

void CopyPolicyFromEnquiry(frmEnquiryPolicySelect& s) {
    CopyScreen c{s,    s.grdPolicySelect(), s.bRowClicked, s.bCopyWaiting, s.bCopyCancelled, s.SSPPolFrame,
                 s.pnlStatus, s.cmdExit, 8, 9, 3, true};
    s.bCopyOpenedGInfo = copyPolicy(c) == CopyEnd::Opened;
    if (s.bCopyOpenedGInfo) forms::Unload(&s);
}

}  // namespace koru
