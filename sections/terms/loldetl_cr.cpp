/*
 * Loads, checks and saves the occurrence and aggregate limits of one worksheet line together with
 * its claims-made dates. The load reads the line into gGridRow, whose numbers key the later reads
 * and writes, then lays the worksheet's own limits over the stored ones and fetches dates at risk
 * or policy level. The extended reporting date lives in mstrExtRepDt and is kept in step with a
 * count of days after expiry. OK checks the limits, turns them into plain numbers, checks the
 * dates, saves both in one transaction and only then updates the worksheet cell.
 */
#include "sections/terms/loldetl_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/frmLiabilityLimitDet.h"
#include "sections/terms/terms_calls.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"

#include <array>
#include <optional>

namespace koru::loldetl_cr {

namespace {

constexpr qint32 kMsgInvalidDate = 46;
constexpr qint32 kMsgRetroAfterInception = 1678;
constexpr qint32 kMsgPriorActsAfterInception = 1679;
constexpr qint32 kMsgLitigationAfterInception = 1680;
constexpr qint32 kMsgDaysOutOfRange = 1682;
constexpr qint32 kMsgBefore1970 = 1683;
constexpr qint32 kLoldetlMsgCancel = 1752;
constexpr qint32 kMsgDaysEmpty = 1759;
constexpr qint32 kMsgAggregateNotNumber = 1777;
constexpr qint32 kMsgOccurrenceAboveAggregate = 1778;
constexpr qint32 kMsgOccurrenceRequired = 1779;
constexpr qint32 kMsgPollutionOutsidePeriod = 1824;
constexpr qint32 kMsgOccurrenceNotNumber = 1825;
constexpr qint32 kMsgUnlimitedWithAggregate = 1826;

// Filling a code list, finding a code in it and cutting the code out of an entry all use this
// width, so the three must agree.
constexpr qint16 kItemWidth = 60;
// The worksheet column whose cell holds both limits as "occurrence/aggregate".
constexpr int kLimitsCol = 6;
constexpr qint32 kBlue = 0xFF0000;  // red 0, green 0, blue 255
// Days after the policy's expiry, used when the screen opens and again after a refused entry.
const QString kDefaultDays = QStringLiteral("60");
constexpr int kMostDays = 180;
const QDate kFirstDay(1970, 1, 1);

bool isUnlimitedWord(const QString& text) { return TrimBlanks(text).compare(QLatin1String(kUnlimitedWord), Qt::CaseInsensitive) == 0; }
bool isBlank(const QString& text) { return TrimBlanks(text).isEmpty(); }
std::optional<Currency> amountIn(const QLineEdit* box) { return AmountOf(TrimBlanks(box->text())); }
// Compared exactly: 999,999,999 is shown as the word, 999,999,998 as a number. A real limit of
// that amount cannot be told from an unlimited one.
const Currency kUnlimited = Currency::fromWhole(999999999);

// A stored or worksheet amount shows as "Unlimited" when it is the unlimited amount.
QString shownLimit(const QString& text) {
    const auto amount = AmountOf(TrimBlanks(text));
    return amount && *amount == kUnlimited ? QStringLiteral("Unlimited") : TrimBlanks(text);
}

bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// A blank text and a text that is no date both give nothing, so a caller that must tell them apart
// tests IsDateBlank first.
std::optional<QDate> dateOf(const QString& text) {
    if (IsDateBlank(text)) return std::nullopt;
    const auto d = ParseDateText(TrimBlanks(text));
    return d ? std::optional<QDate>(d->date()) : std::nullopt;
}
QString inceptionText() { return PolicyDateText("txtInceptDt"); }
QString expiryText() { return PolicyDateText("txtExpDt"); }

// The days box follows an extended reporting date that is there.
void daysFromExtended(frmLiabilityLimitDet& s) {
    const auto extended = dateOf(s.mstrExtRepDt);
    const auto expiry = dateOf(expiryText());
    // With expiry on 31 December and an extended date of 1 March in a non-leap year this gives 31
    // + 28 + 1 = 60. If either date is missing the box keeps its number.
    if (extended && expiry) s.txt_NoDays->setText(QString::number(expiry->daysTo(*extended)));
}

void extendedFromDays(frmLiabilityLimitDet& s) {
    bool ok = false;
    const int days = TrimBlanks(s.txt_NoDays->text()).toInt(&ok);
    // The reverse of daysFromExtended, but it sets the held text and not the date box. Days that
    // are no number, or a missing expiry, leave the former date standing.
    if (const auto expiry = dateOf(expiryText()); expiry && ok) s.mstrExtRepDt = DateToText(expiry->addDays(days));
}

// Takes its numbers from gGridRow, so it is meaningful only after the load has read the worksheet
// line.
ClaimsMadeRisk currentRisk() {
    ClaimsMadeRisk r;
    r.LocNo = gGridRow.LocNo;
    r.SectNo = gGridRow.SectNo;
    r.RiskNo = gGridRow.RiskNo;
    r.CovNo = gGridRow.CovNo;
    r.SectCd = gGridRow.SectCd;
    r.RiskCd = gGridRow.RiskCd;
    r.CovCd = gGridRow.CovCd;
    return r;
}

// The positions double as column numbers of the claims-made reads: 0 retroactive, 1 extended
// reporting, 2 prior acts, 3 litigation, 4 warranty, 5 pollution. Another order here would put
// dates into the wrong boxes.
std::array<forms::DateEdit*, 6> dateBoxes(frmLiabilityLimitDet& s) {
    return {s.sidt_RetCovDt, s.sidtExtRepDt, s.sidt_PriActs, s.sidt_PenPriLit, s.sidt_WarDt, s.sidt_PollutionDt};
}

// Rows of a claims-made read into the boxes (the last wins): retroactive coverage, extended
// reporting, prior acts, pending litigation, warranty, pollution; a column the read does not give
// is skipped, and the extended reporting date is kept where `keepExtended`.
void showDates(frmLiabilityLimitDet& s, const QVector<QStringList>& rows, std::initializer_list<int> columns,
               bool keepExtended) {
    for (const QStringList& row : rows) {
        const auto boxes = dateBoxes(s);
        for (int c : columns) {
            if (c == 1 && keepExtended) continue;
            ShowServerDate(boxes[size_t(c)], row.value(c));
            // Taken back from the box, so that the held text has the form the box shows.
            if (c == 1) s.mstrExtRepDt = s.sidtExtRepDt->text();
        }
        if (!keepExtended) daysFromExtended(s);
    }
}

void showHeld(QLineEdit* box, const QDate& d) {
    if (d.isValid()) box->setText(DateToText(d));
}

void loadPolicyDates(frmLiabilityLimitDet& s) {
    QVector<QStringList> rows;
    // After a failed read the boxes stay as they are, with the default days set by the load.
    if (!ReadPolicyClaimsMade(&rows)) return;
    // With no stored dates the ones held in memory are shown; a held date that is not valid leaves
    // its box alone.
    if (rows.isEmpty()) {
        const ClaimsMadeDates& d = gPolClmadeDates;
        showHeld(s.sidt_RetCovDt, d.RetCovDt);
        if (d.ExtRepDt.isValid()) {
            s.mstrExtRepDt = DateToText(d.ExtRepDt);
            s.sidtExtRepDt->setText(s.mstrExtRepDt);
        }
        showHeld(s.sidt_PriActs, d.PriActs);
        showHeld(s.sidt_PenPriLit, d.PenPriLit);
        showHeld(s.sidt_WarDt, d.WarDt);
        showHeld(s.sidt_PollutionDt, d.PollutionDt);
        daysFromExtended(s);
        return;
    }
    // A renewal keeps the extended reporting date of its new expiry.
    const bool renewal = gstrAppMode == u"RS";
    showDates(s, rows, {0, 1, 2, 3, 4, 5}, renewal);
    // The kept date is the one the load worked out from the new expiry and the default days, so
    // the box shows 60 again.
    if (renewal) daysFromExtended(s);
}

void loadRiskDates(frmLiabilityLimitDet& s) {
    QVector<QStringList> rows;
    // Column 4 is the last one taken here; the risk level has no pollution date, and
    // WriteRiskClaimsMade is given none either.
    if (ReadRiskClaimsMade(currentRisk(), &rows)) showDates(s, rows, {0, 1, 2, 3, 4}, false);
}

void loadIssuedDates(frmLiabilityLimitDet& s) {
    QVector<QStringList> rows;
    const bool read = s.mstrClaimsMadeLevel == u"RL" ? ReadIssuedRiskClaimsMade(currentRisk(), &rows)
                                                     : ReadIssuedPolicyClaimsMade(&rows);
    // Column 4 is left out, so the warranty box is not filled from an issued policy.
    if (read) showDates(s, rows, {0, 1, 2, 3, 5}, false);
}

// The frame of dates shows under claims made only; the screen keeps to its content.
void showClaimsMadeFrame(frmLiabilityLimitDet& s, bool shown) {
    s.fraClaimsMade->setVisible(shown);
    s.adjustSize();
}

// The list's item of the stored code, found whatever place the list gives it now.
void selectCode(QWidget* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, TrimBlanks(code), kItemWidth));
}
QString codeOf(const QWidget* list) {
    // An index below zero means that nothing is chosen and gives an empty code.
    return forms::ListIndex(list) < 0 ? QString() : ListEntryCode(forms::ListText(list), kItemWidth);
}

void viewOnlyScreen(frmLiabilityLimitDet& s) {
    SetFormReadOnly(&s);
    s.cmdOK->setEnabled(false);
    // Enabled after the whole form has been made read-only, so that the screen can still be left.
    s.cmdCancel->setEnabled(true);
}

// Gives false so that a check can return it directly. The tail follows the message text, for
// instance the date that was the bound; a null focus leaves the cursor where it is.
bool loldetlRefuse(QWidget* focus, qint32 message, const QString& tail = QString()) {
    forms::MsgBox(GetMessageText(message) + tail, forms::vbOKOnly);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return false;
}

void formatAmountBox(QLineEdit* box) {
    // "Unlimited" and other texts that are no number stay as typed, for the check at OK to judge.
    if (const auto amount = amountIn(box)) box->setText(StandardText(*amount));
}

// The date of a box checked as a date: a blank box passes, a text that is no date is said (46).
bool dateBoxValid(forms::DateEdit* box) {
    if (ValidateDateText(box->text())) return true;
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

// The limits write of the screen's values; amounts are plain numbers by now.
QString limitsCall(const frmLiabilityLimitDet& s, const QString& basis, const QString& expense) {
    using namespace terms;
    // OK turns the two limits into plain numbers but not this total, so its formatted text is
    // parsed here.
    const QString tsi = TrimBlanks(s.txtTotSumAmtInsured->text());
    const auto tsiAmount = AmountOf(tsi);
    return ProcedureCall(
        "CL_CHN_TLIABLIMITW_PRI",
        {WipArg(), IterationArg(), QString::number(gGridRow.LocNo), QString::number(gGridRow.SectNo), TextArg(basis),
         TextArg(expense), SQL_FormatValue(s.txtLiabAmount1->text(), 2), TextArg(codeOf(s.cmbLimitType1)),
         SQL_FormatValue(s.txtLiabAmount2->text(), 2), TextArg(codeOf(s.cmbLimitType2)), TextArg(gstrEnsureUserID),
         TextArg(s.txtComment1->text()), TextArg(s.txtComment2->text()), QString::number(gGridRow.RiskNo),
         // A total that is no number goes as a text, for the server to refuse.
         tsiAmount ? SQL_FormatValue(tsiAmount->toShortText(), 2) : TextArg(tsi)});
}

// The held policy dates from the screen, for the policy-level write.
ClaimsMadeDates heldFromScreen(const frmLiabilityLimitDet& s) {
    const auto held = [](const QLineEdit* box) { return dateOf(box->text()).value_or(QDate()); };
    ClaimsMadeDates d;
    d.PriActs = held(s.sidt_PriActs);
    d.PenPriLit = held(s.sidt_PenPriLit);
    d.WarDt = held(s.sidt_WarDt);
    d.RetCovDt = held(s.sidt_RetCovDt);
    // From the held text and not from the box, because a change of the days moves only the text.
    d.ExtRepDt = dateOf(s.mstrExtRepDt).value_or(QDate());
    d.PollutionDt = held(s.sidt_PollutionDt);
    return d;
}

// The limits and the claims-made dates of the level, all or nothing. The held policy dates are
// cleared only once the policy's dates are written.
bool saveLimitsAndDates(frmLiabilityLimitDet& s, const QString& basis, const QString& expense) {
    // Kept for the way back: the policy branch overwrites the held dates before it is known
    // whether the write and the commit succeed.
    const ClaimsMadeDates before = gPolClmadeDates;
    SaveTransaction unit;
    if (!unit.begun()) return false;
    if (!RunSaveStep(limitsCall(s, basis, expense))) return false;
    bool dates = false;
    if (s.mstrClaimsMadeLevel == u"RL") {
        // Brings the box level with the held date, which may have moved with the days since it was
        // shown.
        s.sidtExtRepDt->setText(s.mstrExtRepDt);
        dates = WriteRiskClaimsMade(currentRisk(), {s.sidt_PriActs->text(), s.sidt_PenPriLit->text(),
                                                    s.sidt_WarDt->text(), s.mstrExtRepDt, s.sidt_RetCovDt->text()});
    } else {
        // WritePolicyClaimsMade takes no arguments, so the screen's dates have to be in the held
        // record before the call.
        gPolClmadeDates = heldFromScreen(s);
        dates = WritePolicyClaimsMade();
    }
    if (dates && unit.commit()) return true;
    // Reached when the dates were not written or the commit failed. The earlier returns need no
    // restoring, as nothing held has changed by then.
    gPolClmadeDates = before;
    return false;
}

void limitsIntoWorksheet(const QString& cell) {
    forms::Grid* spread = gobjGridSpread;
    // Without a worksheet grid the save still stands; there is just no cell to update.
    if (!spread) return;
    for (int row = 1; row <= spread->MaxRows(); ++row) spread->setCellForeColor(row, kLimitsCol, kBlue);
    spread->SetText(kLimitsCol, giDetailsMenuRow, cell);
    GridChangeHandler(giDetailsMenuRow, kLimitsCol);
}

}  // namespace

// Narrower than enquiry() for the modes that begin with Q, since it takes "QS" alone; OK therefore
// tests both.
bool ViewOnly() {
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    return gstrAppMode == u"QS" || gstrAppMode == u"OS" ||
           (gstrAppMode.left(1).toUpper() == u"E" && (endt == u"80" || endt == u"81"));
}

bool CancelConfirmed() {
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"PS") return true;
    return forms::MsgBox(GetMessageText(kLoldetlMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

// --- Opening --------------------------------------------------------------------------------------

bool frmLiabilityLimitDet_Form_Load_Core(frmLiabilityLimitDet& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    FillRefTableList(QStringLiteral("LIMIT-TYPE"), s.cmbLimitType1, kItemWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("LIMIT-TYPE-AGGREGATE"), s.cmbLimitType2, kItemWidth, QStringLiteral("Y"));
    // The lists start with no choice, so a line without stored limits does not take on the first
    // entry as its type.
    forms::setListIndex(s.cmbLimitType1, -1);
    forms::setListIndex(s.cmbLimitType2, -1);

    qint16 active = -1;
    // A result of 0 means that the line was read. The flag guards the reads below and makes OK
    // close without writing.
    s.mbRowRead = GridGetRow(active, gGridRow) == 0;
    if (!s.mbRowRead) {
        // Nothing can be written under a row this opening did not read.
        forms::MsgBox(TranslateLabel(QStringLiteral("The worksheet line could not be read; nothing is saved.")),
                      forms::vbExclamation, gstrAppTitle);
        s.cmdOK->setEnabled(false);
    }

    QVector<QStringList> rows;
    const QStringList place{QString::number(gGridRow.LocNo), QString::number(gGridRow.SectNo),
                            QString::number(gGridRow.RiskNo)};
    const bool read = s.mbRowRead &&
                      (enquiry() ? ReadCommandRows(terms::ProcedureCall("cl_chn_tliablimit_enq_prs",
                                                                        terms::IssuedKeyArgs() + place),
                                                   &rows)
                                 : ReadCommandRows(terms::ProcedureCall("cl_chn_tliablimitw_prs",
                                                                        QStringList{terms::WipArg(), terms::IterationArg()} + place),
                                                   &rows));
    // A failed read counts as no rows; if several come, the last one stays on the screen.
    for (const QStringList& row : read ? rows : QVector<QStringList>{}) {
        // Any basis but "O" is taken as claims made; OK writes "O" or "M" back.
        forms::setValue(TrimBlanks(row.value(0)) == u"O" ? static_cast<QAbstractButton*>(s.optClaimsOccurring)
                                                         : s.optClaimsMade,
                        1);
        s.txtLiabAmount1->setText(shownLimit(row.value(1)));
        selectCode(s.cmbLimitType1, row.value(2));
        s.txtComment1->setText(row.value(3));
        s.txtLiabAmount2->setText(shownLimit(row.value(4)));
        selectCode(s.cmbLimitType2, row.value(5));
        s.txtComment2->setText(row.value(6));
        // "2" is inclusive and anything else in addition, matching the "2" and "1" that OK writes.
        forms::setValue(TrimBlanks(row.value(7)) == u"2" ? s.optInclusive : s.optInAddition, 1);
        if (const auto tsi = ServerAmountOf(row.value(8))) s.txtTotSumAmtInsured->setText(StandardText(*tsi));
    }

    // The worksheet's limits win over the stored ones.
    const QString cell = gobjGridSpread ? TrimBlanks(gobjGridSpread->GetText(kLimitsCol, giDetailsMenuRow)) : QString();
    // A cell that is empty or starts with a slash has no occurrence limit, and the stored limits
    // remain. "1000000/2000000" fills both boxes, while "1000000" alone fills the first and
    // empties the second.
    if (!cell.isEmpty() && !cell.startsWith(u'/')) {
        const qsizetype slash = cell.indexOf(u'/');
        s.txtLiabAmount1->setText(shownLimit(slash < 0 ? cell : cell.left(slash)));
        s.txtLiabAmount2->setText(slash < 0 ? QString() : shownLimit(cell.mid(slash + 1)));
    }
    showClaimsMadeFrame(s, s.optClaimsMade->isChecked());

    s.mstrClaimsMadeLevel = ClaimsMadeLevel(QStringLiteral("PL"), QStringLiteral("frmLiabilityLimitDet"));
    // Centred a second time because showing or hiding the dates has changed the size of the
    // screen.
    CenterForm(&s);
    // The default comes before the date reads, so that a stored extended date can replace it and a
    // missing one leaves 60 days after expiry.
    s.txt_NoDays->setText(kDefaultDays);
    extendedFromDays(s);

    if (gstrAppMode != u"QS") {
        if (s.mbRowRead) s.mstrClaimsMadeLevel == u"RL" ? loadRiskDates(s) : loadPolicyDates(s);
        if (ViewOnly()) viewOnlyScreen(s);
        // The pollution date can be entered in the modes "NS" and "RS" alone.
        if (gstrAppMode != u"NS" && gstrAppMode != u"RS") s.sidt_PollutionDt->setEnabled(false);
        if (enquiry()) SetFormControlsEditable(&s, false);
    } else {
        if (s.mbRowRead) loadIssuedDates(s);
        viewOnlyScreen(s);
        s.txtTotSumAmtInsured->setEnabled(false);
    }
    return true;
}

// --- Entry ----------------------------------------------------------------------------------------

bool frmLiabilityLimitDet_optClaimsMade_Click_Core(frmLiabilityLimitDet& s) {
    showClaimsMadeFrame(s, true);
    return true;
}

bool frmLiabilityLimitDet_optClaimsOccurring_Click_Core(frmLiabilityLimitDet& s) {
    showClaimsMadeFrame(s, false);
    return true;
}

bool frmLiabilityLimitDet_txtLiabAmount1_LostFocus_Core(frmLiabilityLimitDet& s) {
    formatAmountBox(s.txtLiabAmount1);
    return true;
}

bool frmLiabilityLimitDet_txtLiabAmount2_LostFocus_Core(frmLiabilityLimitDet& s) {
    formatAmountBox(s.txtLiabAmount2);
    return true;
}

bool frmLiabilityLimitDet_txtTotSumAmtInsured_LostFocus_Core(frmLiabilityLimitDet& s) {
    formatAmountBox(s.txtTotSumAmtInsured);
    return true;
}

bool frmLiabilityLimitDet_txt_NoDays_LostFocus_Core(frmLiabilityLimitDet& s) {
    // A box that cannot be edited is not checked, so viewing the screen raises no message.
    if (s.txt_NoDays->isReadOnly() || !s.txt_NoDays->isEnabled()) return true;
    const auto backToDefault = [&s](qint32 message) {
        forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
        s.txt_NoDays->setText(kDefaultDays);
        s.txt_NoDays->setFocus(Qt::OtherFocusReason);
    };
    bool ok = false;
    const int days = TrimBlanks(s.txt_NoDays->text()).toInt(&ok);
    if (isBlank(s.txt_NoDays->text())) backToDefault(kMsgDaysEmpty);
    else if (!ok || days < 0 || days > kMostDays) backToDefault(kMsgDaysOutOfRange);
    // Reads the box anew and not the number parsed above, so after a refusal the date follows the
    // restored 60 days.
    extendedFromDays(s);
    return true;
}

// --- Checking and saving ------------------------------------------------------------------------

bool ValidateLiabilityLimits(frmLiabilityLimitDet& s) {
    const QString occurrence = s.txtLiabAmount1->text();
    const QString aggregate = s.txtLiabAmount2->text();
    const auto occ = amountIn(s.txtLiabAmount1);
    const auto agg = amountIn(s.txtLiabAmount2);
    if (isBlank(occurrence)) return loldetlRefuse(s.txtLiabAmount1, kMsgOccurrenceRequired);
    if (!occ && !isUnlimitedWord(occurrence)) return loldetlRefuse(s.txtLiabAmount1, kMsgOccurrenceNotNumber);
    if (isUnlimitedWord(occurrence)) {
        // Beside the unlimited word the aggregate may be blank or zero; any other number or text
        // is refused.
        if ((agg && *agg != Currency()) || (!agg && !isBlank(aggregate)))
            return loldetlRefuse(s.txtLiabAmount2, kMsgUnlimitedWithAggregate);
    }
    if (occ && *occ == Currency()) return loldetlRefuse(s.txtLiabAmount1, kMsgOccurrenceRequired);
    if (!isBlank(aggregate) && !isUnlimitedWord(aggregate) && !agg) return loldetlRefuse(nullptr, kMsgAggregateNotNumber);
    // 2,000,000 over an aggregate of 1,000,000 is refused, equal amounts pass. An aggregate of
    // zero or the unlimited word sets no bound.
    if (occ && agg && *occ > *agg && *agg > Currency()) return loldetlRefuse(nullptr, kMsgOccurrenceAboveAggregate);
    return true;
}

// Blank boxes pass. If the policy's inception or expiry cannot be read, the comparison with it is
// dropped, but the 1970 bound still holds for the three continuity dates.
bool ValidateClaimsMadeDates(frmLiabilityLimitDet& s) {
    const auto inception = dateOf(inceptionText());
    const auto expiry = dateOf(expiryText());
    const auto notBefore1970 = [&](forms::DateEdit* box, const QDate& d) {
        // The refusal gives false, so the whole expression is the result of the test as well as
        // its message.
        return d >= kFirstDay || loldetlRefuse(box, kMsgBefore1970, QStringLiteral("  ") + DateToText(kFirstDay));
    };
    const std::pair<forms::DateEdit*, qint32> continuity[] = {{s.sidt_RetCovDt, kMsgRetroAfterInception},
                                                              {s.sidt_PriActs, kMsgPriorActsAfterInception},
                                                              {s.sidt_PenPriLit, kMsgLitigationAfterInception}};
    for (const auto& [box, message] : continuity) {
        if (IsDateBlank(box->text())) continue;
        if (!dateBoxValid(box)) return false;
        const auto d = dateOf(box->text());
        if (!d) return loldetlRefuse(box, kMsgInvalidDate);
        // A date equal to the inception passes; one day later is refused, with the inception shown
        // after the message.
        if (inception && *d > *inception) return loldetlRefuse(box, message, QStringLiteral("  ") + inceptionText());
        if (!notBefore1970(box, *d)) return false;
    }
    if (!IsDateBlank(s.sidt_PollutionDt->text())) {
        if (!dateBoxValid(s.sidt_PollutionDt)) return false;
        const auto d = dateOf(s.sidt_PollutionDt->text());
        // Both ends of the policy period are allowed.
        if (!d || (inception && *d < *inception) || (expiry && *d > *expiry))
            return loldetlRefuse(s.sidt_PollutionDt, kMsgPollutionOutsidePeriod);
    }
    return true;
}

bool frmLiabilityLimitDet_cmdOK_Click_Core(frmLiabilityLimitDet& s) {
    // Where the screen only shows the limits nothing is written.
    if (!s.mbRowRead || ViewOnly() || enquiry()) {
        forms::Unload(&s);
        return true;
    }
    // Has to run before the conversion below, since it checks the unlimited word and tells a blank
    // limit from a zero.
    if (!ValidateLiabilityLimits(s)) return false;
    const QString basis = s.optClaimsOccurring->isChecked() ? QStringLiteral("O") : QStringLiteral("M");
    const QString expense = s.optInclusive->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    // Rewrites the box itself, because limitsCall and the worksheet cell both take their text from
    // it. A blank aggregate becomes "0"; a blank occurrence cannot get here.
    const auto plain = [](QLineEdit* box, const char* blank) {
        const QString text = box->text();
        if (isUnlimitedWord(text)) box->setText(QLatin1String(kUnlimitedAmount));
        else if (isBlank(text)) box->setText(QLatin1String(blank));
        else if (const auto amount = AmountOf(TrimBlanks(text))) box->setText(amount->toShortText());
    };
    plain(s.txtLiabAmount1, "");
    plain(s.txtLiabAmount2, "0");
    // Cleared before the date check, so that dates left in the frame, which is hidden under claims
    // occurring, cannot hold up the save.
    if (basis == u"O")
        for (forms::DateEdit* box : dateBoxes(s)) ClearDateText(box);
    if (!ValidateClaimsMadeDates(s)) return false;
    if (!saveLimitsAndDates(s, basis, expense)) return false;
    // Only after the commit, so the worksheet does not show limits that were not stored. The slash
    // is where the next load splits the cell.
    limitsIntoWorksheet(s.txtLiabAmount1->text() + u'/' + s.txtLiabAmount2->text());
    forms::Unload(&s);
    return true;
}

bool frmLiabilityLimitDet_cmdCancel_Click_Core(frmLiabilityLimitDet& s) {
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

}  // namespace koru::loldetl_cr
