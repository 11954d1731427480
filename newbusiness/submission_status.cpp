/*
 * Brings the submission record of the WIP into line with the policy: it retrieves the record,
 * reads limit and premium from the database and the period from the open screen, sets the values
 * and updates the record. Only a failed retrieve or update makes the result false; missing amounts
 * or dates do not stop it. Callers come in through UpdateOrvane, where a test can replace the
 * whole exchange, or through UpdateSubmissionOfWip, which first decides whether there is a
 * submission to tell.
 */
#include "newbusiness/submission_status.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "money/currency.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QDateTime>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace koru {

namespace {

constexpr qint32 kMsgAmountsNotRead = 1890;

}  // namespace

bool UpdateSubmissionStatus(const QString& status) {
    // A workstation without the submission gateway has no submission to tell, and no way to.
    if (!gbUseOrvaneGateway) return true;
    forms::setMousePointer(forms::vbHourglass);
    // The returns after the hourglass is set go through this, so the pointer is put back along
    // with the result.
    const auto done = [](bool ok) {
        forms::setMousePointer(forms::vbDefault);
        return ok;
    };
    gateways::Submission submission;
    try {
        submission.Retrieve(TrimBlanks(gstrPolDetSubmissionNo), gobjOrvaneConnection.get());
    } catch (const RuntimeError& e) {
        gobjMessage.DisplayOK(-111, &e, QString());
        return done(false);
    }
    Currency limit, premium;
    SP_Begin(QStringLiteral("cl_cr_OrvaneLiablPrem_prs"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    // Not being able to run the call shows a message but does not end the update; limit and
    // premium then go as zero.
    if (SP_Exec() != dbclient::SUCCEED) {
        forms::MsgBox(GetMessageText(kMsgAmountsNotRead), forms::vbCritical);
    } else if (SP_Results() == dbclient::SUCCEED) {
        // With several rows the last non-blank value wins. A blank column keeps the earlier value,
        // while text that is no amount sets it to zero.
        while (SP_NextRow() == dbclient::REG_ROW) {
            if (const QString v = TrimBlanks(SP_Data(1)); !v.isEmpty())
                limit = Currency::fromWire(v).value_or(Currency());
            if (const QString v = TrimBlanks(SP_Data(2)); !v.isEmpty())
                premium = Currency::fromWire(v).value_or(Currency());
        }
    }
    SQL_FlushResults(giDBConn);

    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    // Gives empty text when the general information screen or the box is not there. A date that
    // reads goes as ISO text, such as 2024-03-09; other text goes as typed, and the submission
    // decides whether to take it.
    const auto boxText = [ginfo](const char* box) {
        auto* c = ginfo ? forms::NamedControl<QLineEdit>(ginfo, QString::fromLatin1(box)) : nullptr;
        if (!c) return QString();
        // Read under the workstation's settings here: the record need not know them.
        const std::optional<QDateTime> d = ParseDateText(c->text());
        return d ? d->date().toString(Qt::ISODate) : c->text();
    };
    const QString inception = boxText("txtInceptDt"), expiry = boxText("txtExpDt");
    // A value the submission does not take is left as it was; the others still go.
    const auto let = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const RuntimeError&) {
        }
    };
    submission.LetPolicyNumber(TrimBlanks(gstrPolicyNo));
    submission.LetWIPNumber(TrimBlanks(gstrRefNo));
    submission.LetStatus(status);
    // Each date has its own guard, so one that is refused does not keep the next from being set.
    let([&] { submission.LetPriorPolEffDate(inception); });
    let([&] { submission.LetPrpsdPolExprtnDate(expiry); });
    let([&] { submission.LetEffectiveDate(inception); });
    let([&] { submission.LetExpirationDate(expiry); });
    submission.LetLimitAmount(limit);
    submission.LetPremiumAmount(premium);
    // The first letter decides: "NS" gives "N" and "RS" gives "R". For other modes no business
    // type is set and the retrieved one stands.
    const QString kind = gstrAppMode.left(1).toUpper();
    if (kind == u"N" || kind == u"R") submission.LetBusinessType(kind);
    try {
        submission.Update(gobjOrvaneConnection.get());
    } catch (const RuntimeError& e) {
        gobjMessage.DisplayOK(-111, &e, QStringLiteral("UpdateOrvane"));
        return done(false);
    }
    return done(true);
}

bool UpdateOrvane(const QString& status) {
    // An empty seam means the real update runs.
    return gUpdateOrvaneSeam ? gUpdateOrvaneSeam(status) : UpdateSubmissionStatus(status);
}

void UpdateSubmissionOfWip(const QString& transType, const QString& heldNumber, const QString& status) {
    const QString kind = transType.left(1).toUpper();
    // The update comes last in the condition, so it runs only for a new business or renewal with a
    // held number. Its failure is shown here and not passed on to the caller.
    if ((kind == u"N" || kind == u"R") && !TrimBlanks(heldNumber).isEmpty() && !UpdateOrvane(status))
        forms::MsgBox(QStringLiteral("Orvane UPDATE failed!"), forms::vbOKOnly);
}

}  // namespace koru
