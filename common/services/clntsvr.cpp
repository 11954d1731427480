#include "common/services/clntsvr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/services/policy_wip.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <optional>

namespace koru {

namespace {

PolicyCopyHooks& hooks() {
    static PolicyCopyHooks h;
    return h;
}

// The main menu's own refresh, which the shell installs: a hook of the wait's own was never set.
void refreshRights() { GiveMainMenuRightsBack(); }

// Lets the user interface run for ms milliseconds (Cancel is clicked here); a timer ends the
// pause, so nothing spins while it lasts.
void pauseWithEvents(int ms) {
    QCoreApplication::processEvents();
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One read of the WIP's request status.
enum class RequestStatus { NoRow, Done, Failed, Pending, Unreadable };

RequestStatus readRequestStatus(QString& failure) {
    RequestStatus status = RequestStatus::Unreadable;
    try {
        const QString check = "exec cl_cr_chk_tclntsvr_status " + DoubleQuotedText(TrimBlanks(gstrRefNo));
        if (SQL_Select(giDBConn, check) == dbclient::SUCCEED) {
            if (SqlNextRow(giDBConn) != dbclient::REG_ROW) {
                status = RequestStatus::NoRow;  // the request is done and already removed
            } else {
                const QString state = TrimBlanks(SqlData(giDBConn, 1)).toUpper();
                failure = SqlData(giDBConn, 2);
                status = state == u"Y" ? RequestStatus::Done : state == u"X" ? RequestStatus::Failed
                                                                              : RequestStatus::Pending;
            }
            SQL_FlushResults(giDBConn);
        }
    } catch (const std::exception&) {
        status = RequestStatus::Unreadable;
    }
    return status;
}

// The WIP is free: column 3 of the WIP check of the policy in work goes to gstrWipChkMarker.
void runWipCheck() {
    QVector<QStringList> rows;
    try {
        ReadCommandRows("exec cl_cr_tpolkeyw_wip_chk " + DoubleQuotedText(TrimBlanks(gstrPolicyNo)) + ", " +
                            QString::number(glCertNo) + ", " + DoubleQuotedText(TrimBlanks(gstrAppMode)),
                        &rows);
    } catch (const std::exception&) {
        rows.clear();
    }
    if (!rows.isEmpty()) gstrWipChkMarker = TrimBlanks(rows.first().value(2));
}

ClientServerProcessSeam& processSeam() {
    static ClientServerProcessSeam seam;
    return seam;
}

void endWait(bool& busy, QWidget* panel, QLabel* status) {
    if (status) status->setText(QString());
    busy = false;
    if (panel) panel->setEnabled(true);
}

}  // namespace

void setPolicyCopyHooks(PolicyCopyHooks h) { hooks() = std::move(h); }

bool InsertClientServerRequest(const QString& wipNo, const QString& iteration, const QString& serviceCd,
                               QString& serverInstance, const QString& bindCd, const QString& transMode,
                               const QString& userId, const QString& extraText, const QString& requestStatus,
                               QString& transType, const QString& policyNo, qint32 certNo, qint32 endorNo,
                               const QString& renewalCertNo, const QString& processCd,
                               const QString& processFlag, const QString& description) {
    if (serviceCd != u"E") gstrRequestDt = DateToText(QDateTime::currentDateTime());

    if (gstrM2WBindFlag == u"Y" && (gstrProcessCd == u"20" || (gstrProcessCd == u"18" && serviceCd == u"M")))
        serverInstance = QStringLiteral("6");
    else if (gstrM2WBindFlag == u"Y" && serviceCd == u"M")
        serverInstance = QStringLiteral("9");
    else
        serverInstance = GetLeastLoadedInstance(serviceCd);

    if (!IsDate(gstrTransEffDt)) gstrTransEffDt = gstrRequestDt;
    if (transType == u"CS" && gbCancelRewrite) transType = QStringLiteral("ES");

    // Texts go as they are, except an empty one, which must still be an empty literal.
    auto text = [](const QString& v) { return u'\'' + SQL_EscapeQuotes(v) + u'\''; };
    const QStringList values{text(gstrRefGroupCd),
                             text(wipNo),
                             text(iteration),
                             text(serviceCd),
                             text(serverInstance),
                             text(bindCd),
                             text(transMode),
                             text(userId),
                             QStringLiteral("0"),
                             text(extraText),
                             text(requestStatus),
                             text(transType),
                             text(TrimBlanks(policyNo)),
                             QString::number(certNo),
                             QString::number(endorNo),
                             text(renewalCertNo),
                             text(processCd),
                             text(processFlag),
                             text(TrimBlanks(description)),
                             text(gstrPolicyIssOffCd),
                             text(gstrRequestDt),
                             text(gstrTransEffDt)};
    return SendCommandAccepted("exec cl_cr_tclntsvr_pri " + values.join(QStringLiteral(", ")));
}

bool DeleteClientServerRequest(const QString& wipNo, const QString& iteration, const QString& serviceCd,
                               const QString& deleteFlag) {
    const QString text = "exec cl_cr_tclntsvr_prd " + QuotedText(wipNo) + ", " + QuotedText(iteration) + ", " +
                         QuotedText(serviceCd) + ", " + QuotedText(deleteFlag) + ", " +
                         QuotedText(gstrEnsureUserID);
    return SendCommandAccepted(text);
}

namespace {

// The WIP choice screen its caller loaded before the wait, found by name.
struct LoadedWipChoice : WipChoiceScreen {
    forms::Grid* wipGrid() override {
        QWidget* screen = forms::loadedScreen(QStringLiteral("frmWIPSelect"));
        return screen ? screen->findChild<forms::Grid*>(QStringLiteral("grdWIPSelect")) : nullptr;
    }
};

}  // namespace

bool WaitForPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status) {
    LoadedWipChoice choice;
    const int state = hooks().checkPolicyWipStatus ? hooks().checkPolicyWipStatus() : CheckPolicyWipStatus(choice);
    // Without hooks the caller's loaded choice screen lists the open WIPs to pick from.
    QPointer<QWidget> wipSelect = forms::loadedScreen(QStringLiteral("frmWIPSelect"));
    if (state == -1) {
        if (hooks().showWipSelectModal) hooks().showWipSelectModal();
        else if (wipSelect) forms::ShowModal(wipSelect);
        if (wipSelect) forms::Unload(wipSelect);
        return true;
    }
    if (hooks().unloadWipSelect) hooks().unloadWipSelect();
    else if (wipSelect) forms::Unload(wipSelect);
    refreshRights();
    if (state != -2) return false;
    return PollPolicyCopy(busy, cancel, panel, status);
}

bool PollPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status, PolicyCopyEnd* end) {
    PolicyCopyEnd ignored = PolicyCopyEnd::Ready;
    PolicyCopyEnd& how = end ? *end : ignored;
    if (panel) panel->setEnabled(false);
    if (status) forms::setForeColor(status, 0xFF0000);  // pure blue (BGR)
    QString progress = QStringLiteral("  >> ");
    forms::setMousePointer(forms::vbDefault);
    int counter = 0;
    QElapsedTimer waited;
    waited.start();

    for (;;) {
        ++counter;
        busy = true;
        // One status read: 'F' finished, 'X' failed (text in failure), 'R' running, 'E' unreadable.
        QString failure;
        QChar outcome = u'E';
        switch (readRequestStatus(failure)) {
        case RequestStatus::NoRow: outcome = u'F'; break;
        case RequestStatus::Done: outcome = u'Y'; break;
        case RequestStatus::Failed: outcome = u'X'; break;
        case RequestStatus::Pending: outcome = u'R'; break;
        case RequestStatus::Unreadable: outcome = u'E'; break;
        }
        if (outcome == u'Y') {
            // A finished request whose row stays would be found again by the next wait: the
            // server's refusal ends this one as an unreadable status does.
            try {
                outcome = DeleteClientServerRequest(gstrRefNo, gstrWipIterNo, QStringLiteral("M"), QStringLiteral(" "))
                              ? u'F'
                              : u'E';
            } catch (const std::exception&) {
                outcome = u'E';
            }
        }
        if (outcome == u'E') {
            // The status cannot be read (connection lost, failing procedure): waiting on
            // would never end.
            how = PolicyCopyEnd::Unreadable;
            refreshRights();
            endWait(busy, panel, status);
            return false;
        }
        if (outcome == u'X') {
            how = PolicyCopyEnd::Failed;
            forms::setMousePointer(forms::vbArrow);
            forms::MsgBox(failure, forms::vbCritical, gstrAppTitle);
            refreshRights();
            forms::setMousePointer(forms::vbDefault);
            endWait(busy, panel, status);
            return false;
        }
        const bool finished = outcome == u'F';
        if (finished) {
            how = PolicyCopyEnd::Ready;
            runWipCheck();
            endWait(busy, panel, status);
            forms::setMousePointer(forms::vbHourglass);
            return true;
        }

        if (counter >= 100) {
            counter = 0;
            progress = QStringLiteral("  >> ");
        } else if (counter % 10 == 0) {
            progress += QStringLiteral(">> ");
            if (status) status->setText(GetMessageText(4084) + progress);
        }
        pauseWithEvents(gPolicyCopyTiming.pauseMs);

        if (cancel) {
            how = PolicyCopyEnd::Cancelled;
            if (status) status->setText(QString());
            busy = false;
            return false;
        }
        if (waited.elapsed() >= gPolicyCopyTiming.timeoutMs) {
            how = PolicyCopyEnd::TimedOut;
            refreshRights();
            endWait(busy, panel, status);
            return false;
        }
    }
}

void setRegisterClientServerProcessSeam(ClientServerProcessSeam seam) { processSeam() = std::move(seam); }

namespace {

// The request that prepares the work of a transaction type: request type, process code, the
// description's message (0: none) and whether it needs a new WIP.
struct ProcessRequest {
    QString serviceCd, processCd;
    qint32 message = 0;
    bool newWip = true;
};

std::optional<ProcessRequest> processRequestFor(const QString& type) {
    if (type == u"CS") return ProcessRequest{"M", "18", 0};
    if (type == u"ES" || type == u"OS") return ProcessRequest{"M", "11", 330};
    if (type == u"RS") return ProcessRequest{"M", "11", 331};
    if (type == u"XS") return ProcessRequest{"M", "11", 332};
    if (type == u"IS") return ProcessRequest{"E", "15", 667};
    if (type == u"NS" || type == u"QS") return ProcessRequest{"M", "17", 2543};
    if (type == u"QN") {
        // A quote of the work in hand: its WIP stays, the description follows the transaction.
        const QChar first = gstrAppMode.isEmpty() ? QChar() : gstrAppMode.at(0);
        const qint32 message = first == u'N'                  ? 333
                               : first == u'E' || first == u'O' ? 334
                               : first == u'R'                  ? 335
                               : first == u'X'                  ? 336
                                                                : 0;
        return ProcessRequest{"Q", "13", message, false};
    }
    return std::nullopt;
}

}  // namespace

bool RegisterClientServerProcess(const QString& transType) {
    if (processSeam()) return processSeam()(transType);
    const QString type = TrimBlanks(transType);
    // A type without a row would go out with the previous request's process code.
    const auto request = processRequestFor(type);
    if (!request) return false;
    QString postedType = type == u"NS" || type == u"QS" ? QStringLiteral("NS") : gstrAppMode;
    if (request->newWip) {
        // Without a WIP number the server would be asked to prepare work under a blank key.
        const QString wip = TrimBlanks(GenerateNumber(QStringLiteral("WIP")));
        if (wip.isEmpty()) return false;
        gstrRefNo = wip.leftJustified(10, u' ');
        gstrWipIterNo = QStringLiteral("1");
    }
    gstrProcessCd = request->processCd;
    const QString description =
        request->message ? GetMessageText(request->message) : (type == u"CS" ? QStringLiteral(" ") : QString());
    QString instance = QStringLiteral("1");
    return InsertClientServerRequest(gstrRefNo, gstrWipIterNo, request->serviceCd, instance, QStringLiteral("N"),
                                     QStringLiteral(" "), gstrEnsureUserID, QString(), QStringLiteral("A"),
                                     postedType, gstrPolicyNo, glCertNo, glEndorNo, gstrRenewalCertNo, gstrProcessCd,
                                     gstrProcessFlag, description);
}

WipRequestOutcome WaitForWipRequest(const bool& cancel, QString& failure) {
    const int checksBeforeAsking = giNumTimes >= 1 ? giNumTimes : kDefaultWipStatusChecks;
    int counter = 0;
    for (;;) {
        failure.clear();
        const RequestStatus status = readRequestStatus(failure);
        if (status == RequestStatus::NoRow) {
            runWipCheck();
            return WipRequestOutcome::Free;
        }
        if (status == RequestStatus::Done) {
            // The server has said why the finished request's row stays: the WIP is not free yet.
            if (!DeleteClientServerRequest(gstrRefNo, gstrWipIterNo, QStringLiteral("M"), QStringLiteral(" ")))
                return WipRequestOutcome::Stopped;
            runWipCheck();
            return WipRequestOutcome::Free;
        }
        if (status == RequestStatus::Failed) {
            failure = TrimBlanks(failure);
            return WipRequestOutcome::Failed;
        }
        // The database layer has reported why; asking again would only repeat its box.
        if (status == RequestStatus::Unreadable) return WipRequestOutcome::Stopped;
        // Still pending: the user decides after a round of checks.
        if (counter >= checksBeforeAsking) {
            forms::setMousePointer(forms::vbArrow);
            const int answer = forms::MsgBox(GetMessageText(796), forms::vbYesNo | forms::vbQuestion, gstrAppTitle);
            if (answer != forms::vbYes) return WipRequestOutcome::Stopped;
            forms::setMousePointer(forms::vbHourglass);
            counter = 0;
        } else {
            ++counter;
        }
        pauseWithEvents(gPolicyCopyTiming.pauseMs);
        if (cancel) return WipRequestOutcome::Stopped;
    }
}

}  // namespace koru
