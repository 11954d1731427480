/*
 * Checks the general-information input before it is saved and fills blank policy-detail codes from
 * their defaults on the way. Both entry points call validate(), which runs groups of rules in a
 * fixed order: header, policy detail, commission, dates, producer totals, master policy and prior
 * policy. A rule either stops the run with a message box or adds a line to a shared validation
 * list, which is shown at the end and fails the input if it holds anything. Later groups rely on
 * dates and codes settled by earlier ones. The entry points return true in every case; the verdict
 * is in result.
 */
#include "newbusiness/GInfoValidate_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/policylookup.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/GInfoDates_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_currency.h"
#include "newbusiness/policy_producers.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

namespace koru::GInfoML_cr {

namespace {

// Both entry points trace under this one name, so a quick-quote check appears in the trace as the
// same routine.
constexpr const char* kGInfoValidateTraceName = "frmGInfoML:ValidateInput";

// Tabs of the screen.
constexpr int kClientTab = 0;
constexpr int kPolicyTab = 1;
constexpr int kProducerTab = 2;

// Positions of the links list: underlyer, excess.
constexpr int kUnderlyerLink = 2;
constexpr int kExcessLink = 3;

// The date itself is allowed: 1 January 1974 passes and 31 December 1973 stops with message 1073.
const QDate kEarliestInception{1974, 1, 1};

// Steers the sequence of checks and nothing more. The verdict travels separately in result, so
// EndedAtOnce can go with true (cancellation, enquiry) or with false (a missing proposal date).
enum class Outcome {
    Passed,      // every check held so far
    Stopped,     // False; the closing check still runs
    EndedAtOnce  // nothing more runs, not even the closing check
};

bool blank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// The day of a date text; none for an empty text, the blank mask or a text that is no date.
std::optional<QDate> dayOf(const QString& text) {
    if (IsDateBlank(text)) return std::nullopt;
    const auto parsed = ParseDateText(text);
    if (!parsed) return std::nullopt;
    return parsed->date();
}

std::optional<QDate> dayIn(const QLineEdit* box) { return dayOf(GetDateText(box)); }
// Asked before dayIn where the two failures need different messages: on the full screen an
// unfilled inception date gives 75, a filled but unreadable one gives 46.
bool blankDate(const QLineEdit* box) { return IsDateBlank(GetDateText(box)); }

// A is a later day than B; never when either is no date.
bool after(const std::optional<QDate>& a, const std::optional<QDate>& b) { return a && b && *a > *b; }

// A blank code takes its default; true when it is still blank after that.
bool stillBlank(QString& code, const QString& fallback) {
    // Writes through the reference into the caller's global, so the default stays even if a later
    // rule stops the run. A blank code with fallback "05" becomes "05" and the answer is false;
    // with both blank the answer is true.
    if (blank(code)) code = fallback;
    return blank(code);
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }
void plain(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbOKOnly); }
// Collects the message without stopping, so the user can see several date and master-policy
// problems together. The collected lines count against the input when validate() reaches
// listShown().
void list(qint32 message) { AddValidationMessage(GetMessageText(message)); }

// The rules' list screen is built by the first rule that writes to it: one never loaded holds
// nothing to clear or show.
bool listLoaded() { return forms::loadedScreen(QStringLiteral("frmValid")) != nullptr; }
void clearList() {
    if (listLoaded()) ClearValidationList();
}
// True means there was something to show, which validate() turns into a failed result.
bool listShown() { return listLoaded() && ShowValidationList(); }

// Puts the cursor in the control, bringing up its tab; false for a control the screen has
// disabled or hidden.
bool focus(GInfoScreen& s, QWidget* control) {
    if (!control || !control->isEnabled()) return false;
    for (int i = 0; i < s.SSTab->count(); ++i) {
        QWidget* page = s.SSTab->widget(i);
        if (!page->isAncestorOf(control)) continue;
        // Tested against the page before the tab is changed, so a hidden control does not drag the
        // user to another tab.
        if (!control->isVisibleTo(page)) return false;
        s.SSTab->setCurrentIndex(i);
        break;
    }
    // Must follow the tab change: Qt hides the pages that are not current, so a control on another
    // tab would fail this test beforehand.
    if (!control->isVisibleTo(control->window())) return false;
    control->setFocus();
    return true;
}

// Shows the message before moving the cursor. Whether the cursor could be moved makes no
// difference to the outcome, and without a target it stays where it is.
Outcome stop(GInfoScreen& s, qint32 message, QWidget* target = nullptr) {
    critical(message);
    focus(s, target);
    return Outcome::Stopped;
}

void showTab(GInfoScreen& s, int tab) { s.SSTab->setCurrentIndex(tab); }

// The producer tab with the focus on its tab strip, then (when asked) on the producer grid.
void producerTab(GInfoScreen& s, bool grid) {
    showTab(s, kProducerTab);
    focus(s, s.SSTab);
    if (grid)
        if (frmGInfoML* full = s.fullScreen()) focus(s, full->sprProducer);
}

// The screen's producers; the quick-quote screen keeps none.
const clsCHNProducers& producersOf(GInfoScreen& s) {
    // The function returns a reference, so the empty collection has to outlive the call. Being
    // static and const, it can be shared by every call that finds no producers.
    static const clsCHNProducers none;
    frmGInfoML* full = s.fullScreen();
    return full && full->m_cProducers ? *full->m_cProducers : none;
}

// The quick-quote screen keeps no producer collection, tab order or master link: its rules read the
// producer boxes instead, and the rules of what it does not have are absent.
bool quickQuote(GInfoScreen& s) { return !s.isFullScreen(); }

// Compares the producer boxes for the first rule and the global producer records for the rest.
// frmQQInfo_ValidateInput_Core copies the main producer's box into its record just before, so the
// record's code matches the screen.
Outcome quickQuoteHeaderRules(GInfoScreen& s) {
    if (gstrAppMode != u"NS" && !blank(s.txtProducerCd->text()) &&
        TrimBlanks(s.txtProducerCd->text()) == TrimBlanks(s.txtSubProducerCd->text()))
        return stop(s, 1767);
    const QString mainCode = TrimBlanks(gProducerMain.ProducerCd.str());
    if (mainCode.isEmpty()) {
        forms::MsgBox(QStringLiteral(" Producer Info cannot be blank."), forms::vbOKOnly);
        focus(s, s.txtProdNo);
        return Outcome::Stopped;
    }
    if (mainCode == TrimBlanks(gProducerSub.ProducerCd.str())) return stop(s, 2610, s.txtSubProdNo);
    if (blank(s.txtRefText->text())) return stop(s, 183);
    if (forms::ListText(s.cmbProdList).isEmpty()) return stop(s, 1476, s.cmbProdList);
    return Outcome::Passed;
}

Outcome headerRules(GInfoScreen& s, const clsCHNProducers& producers) {
    if (quickQuote(s)) return quickQuoteHeaderRules(s);
    // The limit day itself is refused. A blank or unreadable inception date passes here and is
    // caught later by collectedRules, which has messages of its own for it.
    if (const auto inception = dayIn(s.txtInceptDt); inception && *inception >= InceptionLimit(s, QDate::currentDate()))
        return stop(s, 4014, s.txtInceptDt);

    if (gstrAppMode != u"NS") {
        const ProducerPtr first = producers.GetProducerByType(clsCHNProducer::kSlot1);
        const ProducerPtr second = producers.GetProducerByType(clsCHNProducer::kSlot2);
        // Either producer may be absent, so both pointers are tested first. Two blank codes do not
        // count as the same producer.
        if (first && second && !blank(first->ProducerCode()) &&
            TrimBlanks(first->ProducerCode()) == TrimBlanks(second->ProducerCode()))
            return stop(s, 1767);
    }

    const QString mainCode = TrimBlanks(gProducerMain.ProducerCd.str());
    if (mainCode.isEmpty()) {
        // With no main producer, a blank insured name is reported first, on the client tab.
        // Otherwise the user is taken to the producer grid with message 50.
        if (blank(s.txtInsuredName->text())) {
            critical(1248);
            showTab(s, kClientTab);
            focus(s, s.SSTab);
            focus(s, s.txtInsuredName);
        } else {
            critical(50);
            producerTab(s, true);
        }
        return Outcome::Stopped;
    }
    if (mainCode == TrimBlanks(gProducerSub.ProducerCd.str())) {
        frmGInfoML* full = s.fullScreen();
        return stop(s, 2610, full ? full->sprProducer : nullptr);
    }
    // An underlyer has to name the master policy it belongs to, so this link with a blank number
    // stops.
    if (forms::ListIndex(s.cmbLinks) == kUnderlyerLink && blank(s.txtMasterPolicy->text())) {
        critical(12060);
        showTab(s, kPolicyTab);
        return Outcome::Stopped;
    }
    if (blank(s.txtRefText->text())) return stop(s, 183);
    if (forms::ListText(s.cmbProdList).isEmpty()) {
        critical(1476);
        showTab(s, kPolicyTab);
        if (s.cmbProdList->isEnabled()) focus(s, s.cmbProdList);
        return Outcome::Stopped;
    }
    return Outcome::Passed;
}

// Blank policy-detail codes take their defaults here, in this order, and keep them.
Outcome policyDetailRules(GInfoScreen& s) {
    // The answer is ignored on purpose of the rule: a manager code may stay blank. Managers P, C
    // and B alone lead to the query below.
    stillBlank(gstrPolDetManagerCd, gstrManagerCd);
    const QString manager = TrimBlanks(gstrPolDetManagerCd);
    if (manager == u"P" || manager == u"C" || manager == u"B") {
        // A manager of multinational business needs the WIP's multinational rows.
        const QString text = QStringLiteral("EXECUTE cl_cr_tmultnatw_prs ") + QuotedText(gstrRefNo) + u',' +
                             QuotedText(gstrWipIterNo);
        const bool none = SQL_Select(giDBConn, text) == dbclient::SUCCEED &&
                          SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS;
        // One row is enough for the answer. The remaining results are flushed because later
        // statements use the same connection.
        SQL_FlushResults(giDBConn);
        if (none) return stop(s, 790);
    }

    GetDefaultProdSrc();
    if (stillBlank(gstrPolDetProdSourceCd, gstrProdnSrcCd)) return stop(s, 1047);

    stillBlank(gstrAssumedRICo, gstrGInfoCol68);
    const QString source = TrimBlanks(gstrPolDetProdSourceCd);
    // A source code ending in 4 or 6 needs the assumed reinsurance company. Source "14" therefore
    // stops with 1719 when neither the policy detail nor the default supplies one, while "15"
    // passes.
    if ((source.endsWith(u'4') || source.endsWith(u'6')) && blank(gstrAssumedRICo)) return stop(s, 1719);

    stillBlank(gstrPolDetAuditFrequencyCd, gstrDefAuditFrequencyCd);
    stillBlank(gstrPolDetBranchCd, gstrBranchCd);

    const bool qq = quickQuote(s);
    if (qq) {
        // On the quick screen a blank branch is accepted for country 088 alone. This rule runs in
        // every mode that gets here, while the quick-quote rules after it are for new business.
        if (blank(gstrPolDetBranchCd) && TrimBlanks(gstrCountryCd) != u"088") return stop(s, 1101);
        if (gstrAppMode != u"NS") return Outcome::Passed;
        if (stillBlank(gstrPolDetServiceBureauCd, gstrGInfoCol43)) return stop(s, 1550);
        if (blank(gstrPolDetDeptCd)) return stop(s, 1242);
        stillBlank(gstrPolDetSubmissionNo, gstrSubmissionNo);
        if (gbGInfoSRMode && blank(gstrPolDetSubmissionNo)) return stop(s, 1724);
        const QString type = GetProductType();
        if ((type == u"CAS" || type == u"CRI") && blank(gstrPolDetProgramTypeCd)) return stop(s, 12164);
        return Outcome::Passed;
    }
    const bool firstAdmin = s.optAdmin[0]->isChecked();
    if (gstrAppMode == u"RS" && blank(gstrPolDetSubmissionNo) && giQuoteOption != 2 && firstAdmin)
        return stop(s, 12039);
    if (gstrAppMode != u"NS") return Outcome::Passed;

    if (blank(gstrPolDetBranchCd)) return stop(s, 12023);
    if (giQuoteOption == 2 && blankDate(s.txtProposalDt)) {
        plain(12038);
        // If the cursor can go to the proposal date, the run ends with result still false and
        // without the closing check. If the box is disabled or hidden, the message has been shown
        // and the remaining rules go on.
        if (focus(s, s.txtProposalDt)) return Outcome::EndedAtOnce;
    }
    if (blank(gstrPolDetIssueOfficeCd)) return stop(s, 12161);
    if (blank(gstrPolDetIssueSubOfficeCd)) return stop(s, 12160);
    if (blank(gstrPolDetSubBranchCd)) return stop(s, 12162);
    // Looks at the submission number before the default from gstrSubmissionNo is applied below, so
    // that default does not satisfy this rule.
    if (blank(gstrPolDetSubmissionNo) && firstAdmin && giQuoteOption != 2) return stop(s, 12039);

    if (stillBlank(gstrPolDetServiceBureauCd, gstrGInfoCol43)) return stop(s, 1550);
    if (blank(gstrPolDetDeptCd)) return stop(s, 1242);

    stillBlank(gstrPolDetSubmissionNo, gstrSubmissionNo);
    if (gbGInfoSRMode && blank(gstrPolDetSubmissionNo)) return stop(s, 1724);
    if (TrimBlanks(gClientRecord.ClientStatusFlag.str()) == u"E") return stop(s, 2667);

    const QString type = GetProductType();
    if ((type == u"CAS" || type == u"CRI") && blank(gstrPolDetProgramTypeCd)) return stop(s, 12164);
    return Outcome::Passed;
}

Outcome productAndCommissionBoxes(GInfoScreen& s) {
    if (TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) return stop(s, 74, s.cmbProdList);
    const QLineEdit* const codes[] = {s.txtProducerCd, s.txtSubProducerCd};
    for (int k = 0; k < 2; ++k) {
        // Positions match: txtComm[0] belongs to the producer code and txtComm[1] to the
        // sub-producer code. A blank commission beside a blank code is left blank.
        QLineEdit* commission = s.txtComm[size_t(k)];
        if (blank(commission->text())) {
            // A producer's blank commission is saved as 0.
            if (!blank(codes[k]->text())) commission->setText(QStringLiteral("0"));
            continue;
        }
        // Exactly 100 is allowed; 100.01 stops with message 597 and puts the cursor in the box
        // concerned.
        if (ValCurrency(NormalizeNumberText(TrimBlanks(commission->text()))) > Currency::fromWhole(100))
            return stop(s, 597, commission);
    }
    return Outcome::Passed;
}

// Compares whole codes in their exact case, so "E" does not match "ES" and each wanted mode must
// be listed.
bool isMode(std::initializer_list<const char*> modes) {
    for (const char* m : modes)
        if (gstrAppMode == QLatin1String(m)) return true;
    return false;
}

// A date that was never filled stays a null QDate, which isValid() reports as false. The quick
// quote can leave either one so, and masterPolicyRules tests for it before comparing.
struct PolicyDates {
    QDate inception;
    QDate expiry;
};

Outcome laterDateRules(GInfoScreen& s, const std::optional<QDate>& inception, const std::optional<QDate>& expiry,
                       QString& m_dtEndorExpDt);

// The quick quote's dates: the period may stay open, but what is given must be a date.
Outcome quickQuoteDateRules(GInfoScreen& s, QString& m_dtEndorExpDt, PolicyDates& dates) {
    if (blank(s.txtProdNo->text())) return stop(s, 50);
    std::optional<QDate> inception, expiry;
    if (!blankDate(s.txtInceptDt)) {
        inception = dayIn(s.txtInceptDt);
        if (!inception) return stop(s, 46, s.txtInceptDt);
        if (*inception < kEarliestInception) return stop(s, 1073, s.txtInceptDt);
    }
    if (!blankDate(s.txtExpDt)) {
        expiry = dayIn(s.txtExpDt);
        if (!expiry) return stop(s, 46, s.txtExpDt);
    }
    if (inception) dates.inception = *inception;
    if (expiry) dates.expiry = *expiry;
    if (gstrAppMode == u"E" && blankDate(s.txtEndorEffDt)) return stop(s, 778);
    // Equal dates are listed too, since a period must end after it begins. With one date missing
    // there is nothing to compare and the rule is passed over.
    if (inception && expiry && *inception >= *expiry) list(303);
    if (TrimBlanks(s.GetDateRuleCode()) == u"01" && !inception) return stop(s, 777);
    return laterDateRules(s, inception, expiry, m_dtEndorExpDt);
}

Outcome collectedRules(GInfoScreen& s, const clsCHNProducers& producers, QString& m_dtEndorExpDt, PolicyDates& dates) {
    // Comes before the first rule that can write to the list. Messages left from an earlier
    // attempt would otherwise fail input that has since been corrected.
    clearList();
    if (blank(s.txtInsuredName->text())) return stop(s, 6);
    if (quickQuote(s)) return quickQuoteDateRules(s, m_dtEndorExpDt, dates);
    if (!producers.HasProducerType(clsCHNProducer::kSlot1)) {
        critical(50);
        producerTab(s, false);
        return Outcome::Stopped;
    }

    // Both dates are needed, and as dates, before anything is compared with them.
    if (blankDate(s.txtInceptDt)) return stop(s, 75);
    const auto inception = dayIn(s.txtInceptDt);
    if (!inception) return stop(s, 46, s.txtInceptDt);
    if (*inception < kEarliestInception) return stop(s, 1073, s.txtInceptDt);
    if (blankDate(s.txtExpDt)) return stop(s, 97);
    const auto expiry = dayIn(s.txtExpDt);
    if (!expiry) return stop(s, 46, s.txtExpDt);
    // Hands the period to the master-policy and prior-policy rules, which run later and do not
    // read the boxes again.
    dates = {*inception, *expiry};
    if (gstrAppMode == u"E" && blankDate(s.txtEndorEffDt)) return stop(s, 778);

    if (*inception >= *expiry) list(303);
    return laterDateRules(s, inception, expiry, m_dtEndorExpDt);
}

// From the endorsement dates on, alike on both screens.
Outcome laterDateRules(GInfoScreen& s, const std::optional<QDate>& inception, const std::optional<QDate>& expiry,
                       QString& m_dtEndorExpDt) {
    const auto endorEff = dayIn(s.txtEndorEffDt);
    const auto endorExp = dayIn(s.txtEndorExpDt);
    // Missing dates add no message, because after() is false when either side is absent. An
    // effective date of 1 March against an expiry of 28 February lists 275; equal dates pass.
    if (isMode({"ES", "E", "OS", "O"}) && endorEff) {
        if (after(endorEff, endorExp)) list(275);
        if (after(endorEff, dayOf(m_dtEndorExpDt))) list(276);
    }
    // For products starting with C the endorsement must lie inside the policy period. The first
    // and last days of the period are allowed.
    if (gstrAppMode == u"ES" && TrimBlanks(gstrProductCd).startsWith(u'C')) {
        if (after(inception, endorEff)) list(1715);
        if (after(endorExp, expiry)) list(1255);
    }
    // The endorsement-date rule: an endorsement and a reinstatement (dated by its endorsement
    // effective date) need the date; any other transaction is told the rule is not its own.
    if (TrimBlanks(s.GetDateRuleCode()) == u"02") {
        if (gstrAppMode == u"ES" || gstrAppMode == u"IS") {
            if (blankDate(s.txtEndorEffDt)) return stop(s, 778);
        } else {
            // In the other modes the message is shown but the run continues, so date rule 02 alone
            // does not fail them.
            critical(779);
        }
    }
    if (gstrAppMode == u"NS" && after(dayIn(s.txtProposalDt), expiry)) list(1116);
    if (gstrAppMode == u"ES" && after(dayIn(s.txtEndAppDt), endorEff)) list(795);
    // After a cancellation the endorsement may not run past the cancellation date.
    if (gstrAppMode == u"ES" && TrimBlanks(gstrChangeRecTypeCd) == u"X" && after(endorExp, dayOf(gstrChangeRecDt))) {
        // The box is put back to the expiry held in m_dtEndorExpDt and the message is listed as
        // well. With a cancellation on 30 June, an endorsement expiry of 31 July is replaced and
        // the input still fails.
        s.txtEndorExpDt->setText(m_dtEndorExpDt);
        list(2538);
    }
    return Outcome::Passed;
}

// Totals in hundredths, so that shares of 33.33, 33.33 and 33.34 make exactly 100.
Outcome producerTotals(GInfoScreen& s, const clsCHNProducers& producers) {
    // Commission may total less than 100 percent but not more, whereas the shares must meet it
    // exactly. Shares of 50.00 and 49.99 add up to 9999 and stop with 12033.
    if (producers.CommissionTotalHundredths() > 10000) {
        showTab(s, kProducerTab);
        return stop(s, 12032);
    }
    if (producers.ShareProdTotalHundredths() != 10000) {
        showTab(s, kProducerTab);
        return stop(s, 12033);
    }
    return Outcome::Passed;
}

// A text of the server's date column as a day; none for an empty or unreadable one.
std::optional<QDate> serverDay(const QString& text) {
    if (blank(text)) return std::nullopt;
    return dayOf(TrimBlanks(text));
}

QString masterRole(qint32 producerType) {
    switch (producerType) {
        case clsCHNProducer::kSlot1: return QStringLiteral("L");
        case clsCHNProducer::kSlot2: return QStringLiteral("F");
        case clsCHNProducer::kSlot3: return QStringLiteral("D");
        default: return QString();
    }
}

// A failed question stops the checks: the database layer has already said why, and a rule it
// could not check is no rule passed.
Outcome masterPolicyRules(GInfoScreen& s, const clsCHNProducers& producers, const PolicyDates& dates) {
    // Asks the server for the master policy's period and kind, then compares the policy's dates
    // with them. The questions about product and producers below are for the full screen with link
    // type U.
    if (!blank(gstrMasterPolicyNo)) {
        QVector<QStringList> rows;
        if (!ReadCommandRows(QStringLiteral("execute cl_cr_check_wip_master_policy ") +
                                 SQL_FormatValue(gstrPolicyIssOffCd, 1) + u',' + SQL_FormatValue(gstrMasterPolicyNo, 1),
                             &rows))
            return Outcome::Stopped;
        if (!rows.isEmpty()) {
            const QStringList& row = rows.first();
            gMasterPolicy.kind = TrimBlanks(row.value(2));
            if (const auto start = serverDay(row.value(0))) gMasterPolicy.periodStartDt = *start;
            if (const auto end = serverDay(row.value(1))) gMasterPolicy.periodEndDt = *end;
        }
        const QDate start = gMasterPolicy.periodStartDt;
        const QDate end = gMasterPolicy.periodEndDt;
        // All four dates must be known. A quick quote with an open period skips the comparison.
        if (start.isValid() && end.isValid() && dates.inception.isValid() && dates.expiry.isValid()) {
            // Take a master period of 1 January to 31 December 2024 and a policy from 1 June 2024
            // to 1 June 2025. startsOutside is false and outside is true, so kind S passes, while
            // kind M with the underlyer link lists 1771 and kind P with the excess link lists
            // 1913.
            const bool startsOutside = dates.inception < start || dates.inception > end || dates.expiry < start;
            const bool outside = startsOutside || dates.expiry > end;
            const int link = forms::ListIndex(s.cmbLinks);
            const QString kind = gMasterPolicy.kind;
            if (kind == u"S") {
                if (startsOutside) list(1788);
            } else if (quickQuote(s)) {
                if (outside) list(1771);
            } else if (kind == u"M") {
                // A link that does not suit the master's kind is reported instead of the period,
                // so the user gets one message from this block at a time.
                if (link != kUnderlyerLink) list(1911);
                else if (outside) list(1771);
            } else if (kind == u"P") {
                if (link != kExcessLink) list(1912);
                else if (outside) list(1913);
            }
        }
    }

    if (quickQuote(s) || TrimBlanks(gstrMasterLinkType) != u"U") return Outcome::Passed;
    const QString master = SQL_FormatValue(s.txtMasterPolicy->text(), 1);
    QVector<QStringList> rows;
    // No answer counts as another product.
    if (!ReadCommandRows(QStringLiteral("execute CL_CHN_CHECK_MPPRODUCT ") + master, &rows) || rows.isEmpty() ||
        TrimBlanks(rows.first().value(0)) != TrimBlanks(gstrProductCd))
        list(12084);
    // Starts empty, so 12085 is listed when no producer has been answered for, as well as after an
    // N.
    QString answer;
    for (const ProducerPtr& p : producers.GetAllProducers()) {
        const qint32 type = p->ProducerType();
        if (p->ProducerCode().isEmpty() || type == clsCHNProducer::kSupervisor || type == clsCHNProducer::kRelated)
            continue;
        if (!ReadCommandRows(QStringLiteral("execute CL_CHN_CHECK_MPPRODUCER ") +
                                 SQL_FormatValue(p->ProducerCode(), 1) + u',' + master + u',' +
                                 SQL_FormatValue(masterRole(type), 1),
                             &rows))
            return Outcome::Stopped;
        if (!rows.isEmpty()) answer = TrimBlanks(rows.last().value(0));
        // Stops at the first refusal; otherwise the Y of a later producer would overwrite it.
        if (answer == u"N") break;
    }
    if (answer != u"Y") list(12085);
    return Outcome::Passed;
}

Outcome zeroCommissionQuestion(GInfoScreen& s, const clsCHNProducers& producers) {
    if (!(gstrAppMode == u"NS" || (gstrAppMode == u"ES" && gbProducerChangeEndt))) return Outcome::Passed;
    if (!producers.IsZeroCommission()) return Outcome::Passed;
    showTab(s, kProducerTab);
    // Here Yes stops the run and No lets it go on, so the wording of message 12111 must keep that
    // sense.
    if (forms::MsgBox(GetMessageText(12111), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes)
        return Outcome::Stopped;
    return Outcome::Passed;
}

// Checks that the new inception is not earlier than the date the server gives for a prior or
// renewed policy. The same day passes, because after() needs a strictly later date.
Outcome siblingSystemDates(GInfoScreen& s, const PolicyDates& dates) {
    const std::optional<QDate> inception = dates.inception;
    if (gstrAppMode == u"NS" && !blank(gstrPriorPolicyNo)) {
        SP_Begin(QStringLiteral("CL_CHN_GET_XQ5BPOLICY"));
        SP_AddParam(gstrPriorPolicyNo);
        const bool read = SP_Exec() == 1 && SP_Results() == dbclient::SUCCEED;
        QString priorDate;
        if (read)
            while (SP_NextRow() == dbclient::REG_ROW) priorDate = FormatServerDate(SP_Data(3));
        // Flushed before the failure test so that the connection is cleared on both paths. The
        // same order is kept for the renewal query below.
        SQL_FlushResults(giDBConn);
        if (!read) return Outcome::Stopped;
        if (after(dayOf(priorDate), inception)) {
            showTab(s, kPolicyTab);
            return stop(s, 12165);
        }
    }

    // Matches every mode beginning with R. The first column of the first row is taken as the
    // expiry to compare; without a row, or with an unreadable date, there is nothing to compare.
    if (gstrAppMode.startsWith(u'R')) {
        SQL_FlushResults(giDBConn);
        const QString text = QStringLiteral("execute cl_chn_check_status '7', ") + QuotedText(TrimBlanks(gstrRefNo)) +
                             QStringLiteral(", ") + QuotedText(TrimBlanks(gstrWipIterNo));
        const bool read = ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED;
        QString renewedExpiry;
        if (read && SqlNextRow(giDBConn) == dbclient::REG_ROW) renewedExpiry = SqlData(giDBConn, 1);
        SQL_FlushResults(giDBConn);
        if (!read) return Outcome::Stopped;
        if (after(serverDay(renewedExpiry), inception)) return stop(s, 12159);
    }
    return Outcome::Passed;
}

Outcome validate(GInfoScreen& s, bool& result, QString& m_dtEndorExpDt) {
    if (QWidget* details = forms::loadedScreen(QStringLiteral("frmPolicyDetail")); details && !quickQuote(s))
        details->setProperty("m_bSubmission", false);
    // Done before the early exit below, so cancellation and enquiry also get the current currency
    // code and name.
    const ShownCurrency currency = PolicyDetailCurrency();
    gstrPolCurCd = currency.code;
    // The rating screen, premium summary and charge screens show its name.
    gstrPolCurDesc = currency.name;

    const QString mode = gstrAppMode.toUpper();
    if (mode == u"XS" || mode == u"QS") {
        result = true;
        return Outcome::EndedAtOnce;
    }
    // From here result stays false until the list has been shown, so every early return reports a
    // failure without setting it again.
    result = false;

    const clsCHNProducers& producers = producersOf(s);
    PolicyDates dates;
    // Each group runs only if all before it passed. The order matters: collectedRules fills dates
    // for the master-policy and prior-policy rules, and it has already required a main producer on
    // the full screen before the totals are taken.
    Outcome o = headerRules(s, producers);
    if (o == Outcome::Passed) o = policyDetailRules(s);
    if (o == Outcome::Passed) o = productAndCommissionBoxes(s);
    if (o == Outcome::Passed) o = collectedRules(s, producers, m_dtEndorExpDt, dates);
    const bool qq = quickQuote(s);
    if (o == Outcome::Passed && !qq) o = producerTotals(s, producers);
    if (o == Outcome::Passed) o = masterPolicyRules(s, producers, dates);
    if (o == Outcome::Passed && !qq) o = zeroCommissionQuestion(s, producers);
    if (o == Outcome::Passed && !qq) o = siblingSystemDates(s, dates);
    if (o != Outcome::Passed) return o;
    if (qq) {
        result = !listShown();
        return Outcome::Passed;
    }

    // Holds in every mode that gets this far, while the listed 1116 is for new business alone. The
    // expiry is cleared for a new entry, and the collected list is not shown on this path.
    if (after(dayIn(s.txtProposalDt), dates.expiry)) {
        plain(1116);
        ClearDateText(s.txtExpDt);
        focus(s, s.txtExpDt);
        return Outcome::Stopped;
    }
    result = !listShown();
    return Outcome::Passed;
}

// An endorsement that does not extend the policy period was not meant to move its expiry.
void closingCheck(GInfoScreen& s, const QString& m_strEndorExpDt) {
    // Compares the two texts as they stand, not as dates, so the same day written in another form
    // counts as a change. The message leaves result as validate() set it.
    if ((gstrAppMode == u"ES" || gstrAppMode == u"OS") && !gbExtendPolPeriod &&
        s.txtEndorExpDt->text() != m_strEndorExpDt)
        critical(1737);
}

// Writes the routine's entry line now and its exit line however it is left.
struct Traced {
    Traced() { TraceRoutine(kGInfoValidateTraceName, 0); }
    ~Traced() { TraceRoutine(kGInfoValidateTraceName, 1); }
    // A copy would write a second exit line for one entry, so copying is ruled out.
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;
};

// A period extension may move the expiry later by a year at most, and the endorsement expiry
// follows the expiry.
void periodExtension(GInfoScreen& s, bool& result, const QString& m_strExpDtLoaded) {
    if (gstrAppMode != u"ES" || !gbExtendPolPeriod) return;
    const auto loaded = dayOf(m_strExpDtLoaded);
    const auto expiry = dayIn(s.txtExpDt);
    if (!loaded || !expiry) return;
    // Adds the loaded expiry to the message so the user can see what the new date is measured
    // against.
    const auto refuse = [&](qint32 message) {
        forms::MsgBox(GetMessageText(message) + QStringLiteral(" (") + m_strExpDtLoaded + u')', forms::vbOKOnly);
        focus(s, s.txtExpDt);
        result = false;
    };
    // With a loaded expiry of 30 June 2024, the same day is refused with 825, 30 June 2025 is
    // accepted and 1 July 2025 is refused with 826.
    if (*loaded >= *expiry) return refuse(825);
    if (*expiry > loaded->addYears(1)) return refuse(826);
    // Reached once the new expiry has been accepted. The user is told, and the endorsement expiry
    // then takes the same text.
    if (s.txtEndorExpDt->text() != s.txtExpDt->text()) {
        plain(827);
        s.txtEndorExpDt->setText(s.txtExpDt->text());
    }
}

}  // namespace

bool frmQQInfo_ValidateInput_Core(GInfoScreen& s, bool& result, QString& m_dtEndorExpDt, QString& m_strEndorExpDt,
                                  const QString& m_strExpDtLoaded) {
    // Needs a name: an unnamed object would be destroyed at the end of this statement and write
    // the exit line before the checks began.
    const Traced traced;
    // Must come before validate(), whose header rules read the main producer's code from this
    // record.
    gProducerMain.ProducerCd = TrimBlanks(s.txtProducerCd->text());
    if (validate(s, result, m_dtEndorExpDt) == Outcome::EndedAtOnce) return true;
    closingCheck(s, m_strEndorExpDt);
    // Also runs after a stopped check, so a second message can follow the first. It can turn
    // result to false but never to true.
    periodExtension(s, result, m_strExpDtLoaded);
    return true;
}

// Unlike the quick-quote entry, this one does not fill gProducerMain, so the main producer's code
// must already be there when it is called. It makes no period-extension check either.
bool frmGInfoML_ValidateInput_Core(GInfoScreen& s, bool& result, QString& m_dtEndorExpDt, QString& m_strEndorExpDt) {
    const Traced traced;
    if (validate(s, result, m_dtEndorExpDt) != Outcome::EndedAtOnce) closingCheck(s, m_strEndorExpDt);
    return true;
}

}  // namespace koru::GInfoML_cr
