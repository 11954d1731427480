#include "newbusiness/GInfoSave_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/wipmaint.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "newbusiness/GInfoCurrency_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

namespace koru::GInfoML_cr {

namespace {

// The date in the box, or none for the blank mask or a text that is not a date.
std::optional<QDate> dateIn(const QLineEdit* box) {
    const QString text = TrimBlanks(GetDateText(box));
    if (IsDateBlank(text) || !IsDate(text)) return std::nullopt;
    const auto parsed = ParseDateText(text);
    if (!parsed) return std::nullopt;
    return parsed->date();
}

// False when the user may not, or chose not to, save a policy that has already expired.
bool expiryAccepted(GInfoScreen& s) {
    if (gstrAppMode != u"NS" && gstrAppMode != u"RS") return true;
    if (giQuoteOption == 1 || giQuoteOption == 2) return true;
    const auto expiry = dateIn(s.txtExpDt);
    if (!expiry || *expiry >= QDate::currentDate()) return true;
    if (gbRightIssueExpiredPolicy)
        return forms::MsgBox(GetMessageText(12026), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) != forms::vbNo;
    forms::MsgBox(GetMessageText(12030), forms::vbCritical, gstrAppTitle);
    return false;
}

}  // namespace

bool OkBeforeChecks(GInfoScreen& s) {
    if (!expiryAccepted(s)) return false;
    // The commit writes a resumed WIP's producers afresh; the server reports a refusal itself.
    if (gstrAppMode == u"NS" && gbResumeWip)
        return SendCommandAccepted(QStringLiteral("exec cl_chn_tpolprdrw_endact_pru ") + SQL_FormatValue(gstrRefNo, 1));
    return true;
}

bool OkAfterEndorsementReset() {
    if (gstrAppMode != u"ES" || ValInt32(TrimBlanks(gstrPolMaintWipCode)) < 900) return true;
    return ResetWipEndorsementNo();
}

QString SaveTextTail(GInfoScreen& s) {
    QString code, commission, kind = QStringLiteral("P");
    if (frmGInfoML* full = s.fullScreen()) {
        if (const ProducerPtr addl = full->m_cProducers ? full->m_cProducers->GetProducerByType(3) : nullptr) {
            code = addl->ProducerCode();
            commission = addl->Commission().toShortText();
        }
    } else {
        code = TrimBlanks(s.txtAddlProducerCd->text());
        commission = PolicyCurrencyCommission(s, 2);
        if (!s.optPct[2]->isChecked()) kind = QStringLiteral("A");
    }
    if (TrimBlanks(commission).isEmpty()) commission = QStringLiteral("0");
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    const auto number = [](const QString& v) { return SQL_FormatValue(v, 2); };
    QString tail = ", " + text(code) + ", " + number(commission) + ", " + text(kind) + ", " +
                   text(s.m_strSubProdCommSrc) + ", " + number(s.txtParticipation[0]->text()) + "," +
                   number(s.txtParticipation[1]->text()) + "," + number(s.txtParticipation[2]->text()) + "," +
                   number(gstrLanguageID) + "," + text(gstrSubBranchCd);
    GetPreviousClaims();
    tail += "," + text(gstrPrevClaimsInd);
    tail += giQuoteOption == 1 ? QStringLiteral(",1") : QStringLiteral(",0");
    // The version the screen loaded: the server refuses the save when another user's came first.
    tail += "," + (gstrGInfoRowVersion.isEmpty() ? QStringLiteral("NULL") : number(gstrGInfoRowVersion));
    return tail;
}

}  // namespace koru::GInfoML_cr
