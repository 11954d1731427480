#include "policy/selection/start_policy_work.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/services/policy_wip.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/selection/PolicySelect_cr.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/search_run.h"
#include "policy/selection_globals.h"
#include "shell/rights.h"

#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>

namespace koru::SelectionOk {

namespace {

constexpr qint32 kMsgOpenWork = 343;
constexpr qint32 kMsgOpenRenewal = 748;
constexpr qint32 kMsgLastRowOutOfSequence = 1294;

constexpr int kStartPolicyWorkColNumber = 0;
constexpr int kStartPolicyWorkColCertificate = 1;
constexpr int kStartPolicyWorkColEndorsement = 4;
constexpr int kStartPolicyWorkColRenewal = 5;

// The extend-period endorsement's change: the code after the description padded to 60.
const QString kExtendPeriodChange = QStringLiteral("196");

void startPolicyWorkDefaultPointer() { forms::setMousePointer(forms::vbDefault); }
void startPolicyWorkCriticalBox(qint32 message) {
    forms::MsgBox(GetMessageText(message), forms::vbCritical | forms::vbOKOnly, gstrAppTitle);
}
QString startPolicyWorkCell(frmPolicySelect& s, int row, int col) { return s.grdPolicySelect().TextMatrix(row, col); }
QString startPolicyWorkMode() { return TrimBlanks(gstrAppMode); }

// The visible command buttons but Cancel, which stays usable while the server works.
QList<QPushButton*> waitingButtons(frmPolicySelect& s) {
    QList<QPushButton*> buttons;
    for (QPushButton* b : s.findChildren<QPushButton*>())
        if (b != s.cmdCancel && b->isVisible()) buttons << b;
    return buttons;
}

// The enquiry row's record type: an endorsement goes to its changes, any other to the general
// information.
OkStep enquiryRow(frmPolicySelect& s) {
    const QString text = "cl_cr_fet_record_Type " + QuotedText(FixedWidth(gstrPolicyNo, 10)) + "," +
                         QuotedText(gstrPolicyIssOffCd) + "," + QString::number(glEndorNo);
    SQL_FlushResults(giDBConn);
    if (ExecuteSQLCommand(text) != 1) {
        startPolicyWorkDefaultPointer();
        forms::Unload(&s);
        return OkStep::End;
    }
    if (SqlResults(giDBConn) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW &&
        !SqlData(giDBConn, 1).isEmpty())
        gstrRecordTypeCd = SqlData(giDBConn, 1);
    SQL_FlushResults(giDBConn);
    const QString type = RTrimBlanks(gstrRecordTypeCd);
    if (type == u"E" || type == u"S") {
        QPointer<QWidget> endorsement = LoadScreen(QStringLiteral("frmPolicyEndorsement"));
        if (ListEntryCount(endorsement, "lstSelEndorsement") > 0) {
            forms::ShowModal(endorsement);
            forms::Unload(&s);
            LoadScreen(QStringLiteral("frmPolicyEndorsement"));
            startPolicyWorkDefaultPointer();
            return OkStep::End;
        }
        if (endorsement) forms::Unload(endorsement);
    }
    if (gstrQuoteMode.isEmpty()) {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        if (QWidget* next = LoadScreen(gfrmGInfo.formName())) next->show();
    }
    forms::Unload(&s);
    return OkStep::End;
}

// The open work of the policy; false ends the OK.
bool openWorkAllows(WipChoice& choice) {
    const QString text = "Execute cl_cr_tpolkeyw_wip_chk " + QuotedText(TrimBlanks(gstrPolicyNo)) + ", " +
                         QString::number(glCertNo) + ", " + QuotedText(startPolicyWorkMode());
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED || SqlNextRow(giDBConn) != dbclient::REG_ROW) {
        SQL_FlushResults(giDBConn);
        return true;
    }
    QString state = TrimBlanks(SqlData(giDBConn, 1));
    const QString type = TrimBlanks(SqlData(giDBConn, 2));
    gstrWipChkMarker = TrimBlanks(SqlData(giDBConn, 3));
    SQL_FlushResults(giDBConn);
    if (gstrMasterLinkType == u"M" || gstrMasterLinkType == u"U") state = QStringLiteral("1");
    if (state != u"0") return true;
    if (gstrWipChkMarker.isEmpty() || type != u"RS") {
        startPolicyWorkCriticalBox(kMsgOpenWork);
        if (choice.screen) forms::Unload(choice.screen);
        RefreshMainMenuRights();
        startPolicyWorkDefaultPointer();
        return false;
    }
    if (forms::MsgBox(GetMessageText(kMsgOpenRenewal), forms::vbOKCancel, gstrAppTitle) != forms::vbOK) {
        if (choice.screen) forms::Unload(choice.screen);
        startPolicyWorkDefaultPointer();
        return false;
    }
    RefreshMainMenuRights();
    // The renewal goes on beside this transaction; the server's refusal was shown.
    const bool marked = SendCommandAccepted("exec cl_cr_tpolkeyw_polstatupd " +
                                            QuotedText(TrimBlanks(gstrPolicyNo)) + "," + QString::number(glCertNo));
    startPolicyWorkDefaultPointer();
    if (!marked && choice.screen) forms::Unload(choice.screen);
    return marked;
}

// The policy's work in hand is marked accepted; the server's refusal was shown and ends the OK.
bool markAccepted() {
    return SendCommandAccepted("Execute cl_cr_upd_pol_status_cd_AC " + QuotedText(RTrimBlanks(gstrPolicyNo)) + "," +
                               QuotedText(FixedWidth(gstrWipIterNo, 2)));
}

// The endorsement's changes: an extension confirms change 196 unseen; otherwise the screen is
// shown when it lists changes. GoOn: nothing to choose, the general information follows.
OkStep endorsementChanges(frmPolicySelect& s) {
    startPolicyWorkDefaultPointer();
    QPointer<QWidget> endorsement = LoadScreen(QStringLiteral("frmPolicyEndorsement"));
    if (!endorsement) return OkStep::End;
    if (gbExtendPolPeriod) {
        if (auto* list = endorsement->findChild<QListWidget*>(QStringLiteral("lstEndorsement")))
            for (int i = 0; i < list->count(); ++i)
                if (QListWidgetItem* item = list->item(i); TrimBlanks(item->text().mid(60, 4)).toUpper() == kExtendPeriodChange)
                    item->setSelected(true);
        QMetaObject::invokeMethod(endorsement, "cmdRight_Click_Substitute");
        if (endorsement) QMetaObject::invokeMethod(endorsement, "cmdOk_Click_Substitute");
        forms::Unload(&s);
        return OkStep::End;
    }
    if (ListEntryCount(endorsement, "lstEndorsement") > 0) {
        forms::ShowModal(endorsement);
        forms::Unload(&s);
        return OkStep::End;
    }
    forms::Unload(endorsement);
    return OkStep::GoOn;
}

}  // namespace

bool WaitForPreparedWip(frmPolicySelect& s) {
    const QList<QPushButton*> buttons = waitingButtons(s);
    for (QPushButton* b : buttons) b->setEnabled(false);
    PolicyCopyEnd end = PolicyCopyEnd::Ready;
    const bool ready = PollPolicyCopy(s.bOkLoop, s.bCanceled, s.SSPnlPolSelect, s.lblStatus, &end);
    s.bOkLoop = false;
    s.SSPnlPolSelect->setEnabled(end != PolicyCopyEnd::Cancelled);
    if (ready || end == PolicyCopyEnd::TimedOut || end == PolicyCopyEnd::Unreadable) {
        for (QPushButton* b : buttons)
            if (b) b->setEnabled(true);
        forms::setMousePointer(ready ? forms::vbArrow : forms::vbDefault);
        return ready;
    }
    // The failure's text was shown; a cancelled request stays queued for the server.
    s.lblStatus->clear();
    forms::Unload(&s);
    startPolicyWorkDefaultPointer();
    return false;
}

OkStep StartPolicyWork(frmPolicySelect& s, int row) {
    forms::Grid& grid = s.grdPolicySelect();
    grid.setCol(kStartPolicyWorkColNumber);
    if (row == grid.MaxRows() && startPolicyWorkMode() == u"OS") {
        startPolicyWorkDefaultPointer();
        startPolicyWorkCriticalBox(kMsgLastRowOutOfSequence);
        return OkStep::End;
    }
    const bool searchAgain = TrimBlanks(s.txtPolicyNo().text()).isEmpty();
    if (searchAgain) {
        s.txtPolicyNo().setText(TrimBlanks(startPolicyWorkCell(s, row, kStartPolicyWorkColNumber)));
        gstrPolicyNo = s.txtPolicyNo().text();
    }
    gstrPolicyNo = TrimBlanks(startPolicyWorkCell(s, row, kStartPolicyWorkColNumber));
    glEndorNo = CellWholeNumber(startPolicyWorkCell(s, row, kStartPolicyWorkColEndorsement));
    glCertNo = CellWholeNumber(startPolicyWorkCell(s, row, kStartPolicyWorkColCertificate));
    const QString renewal = TrimBlanks(startPolicyWorkCell(s, row, kStartPolicyWorkColRenewal));
    gstrRenewalCertNo =
        !renewal.isEmpty() && (startPolicyWorkMode() == u"ES" || startPolicyWorkMode() == u"OS") ? LastPolicyDates().renewalCertNo : renewal;

    if (startPolicyWorkMode().left(1).toUpper() == u"Q") return enquiryRow(s);

    if (searchAgain) {
        // The list starts afresh, so that the one match of the number goes on.
        PolicySelect_cr::ClearPolicySelectGrid(s);
        giPolSelectRowCount = 0;
        if (!RunSelectionSearch(s) || grid.MaxRows() != 1) {
            RefreshMainMenuRights();
            startPolicyWorkDefaultPointer();
            s.txtPolicyNo().clear();
            return OkStep::End;
        }
    }

    WipChoice choice;
    if (forms::isScreenRegistered(QStringLiteral("frmWIPSelect")))
        choice.screen = LoadScreen(QStringLiteral("frmWIPSelect"));
    if (!openWorkAllows(choice)) return OkStep::End;

    const int state = CheckPolicyWipStatus(choice);
    if (state == 0) {
        if (choice.screen) forms::Unload(choice.screen);
        RefreshMainMenuRights();
        startPolicyWorkDefaultPointer();
        return OkStep::End;
    }
    if (state == -2) {
        if (choice.screen) forms::Unload(choice.screen);
        startPolicyWorkDefaultPointer();
        RefreshMainMenuRights();
        if (!WaitForPreparedWip(s)) return OkStep::End;
    } else {
        startPolicyWorkDefaultPointer();
        if (choice.screen) forms::ShowModal(choice.screen);
        if (choice.screen) forms::Unload(choice.screen);
    }

    if (TrimBlanks(gstrRefNo).isEmpty()) {
        RefreshMainMenuRights();
        startPolicyWorkDefaultPointer();
        s.txteffectivedate->setEnabled(true);
        return OkStep::End;
    }
    // Only a WIP in hand can be marked: a prepared one exists once the server is done.
    if (!markAccepted()) {
        startPolicyWorkDefaultPointer();
        return OkStep::End;
    }
    if (startPolicyWorkMode().left(2) == u"ES") return endorsementChanges(s);
    return OkStep::GoOn;
}

}  // namespace koru::SelectionOk
