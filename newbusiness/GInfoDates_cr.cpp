/*
 * Checks the date and time boxes as the user enters or leaves them, and fills in what follows from
 * them. A refused entry usually gets a message and the focus back, and the routine still returns
 * true, so the return value says nothing about whether the date was accepted. Leaving the
 * inception box does the most: it checks against the expiry, the six-month limit and the master
 * period before it calls ProcessInceptionDate, and its after-hook then compares the day with the
 * chosen product. The accepted dates are shared through globals such as gvPolInspDt, gvProdEffDt
 * and gvEndorEffDt.
 */
#include "newbusiness/GInfoDates_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/GInfoProductList_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace koru::GInfoML_cr {

namespace {

// A master period end no later than this day counts as not set, and the expiry is then not held
// against it.
const QDate kNoDate{1900, 1, 1};

// The day a box holds; none for the blank mask or a text that is no date, so that no check
// compares with a box the user left empty.
std::optional<QDate> dayOf(const QLineEdit* box) {
    const QString text = GetDateText(box);
    if (IsDateBlank(text)) return std::nullopt;
    const auto d = ParseDateText(text);
    if (!d) return std::nullopt;
    return d->date();
}

// Empty or the blank mask: the user has entered nothing.
bool isBlank(const QLineEdit* box) { return IsDateBlank(GetDateText(box)); }

// A disabled widget cannot take the focus, and a hidden Qt widget would take it later, when it is
// next shown; both are left alone.
void focusBack(QWidget* box) {
    if (box->isEnabled() && box->isVisible()) box->setFocus();
}

// The user left the box by clicking Cancel: no date check may hold Cancel up.
bool focusOnCancel(GInfoScreen& s) { return QApplication::focusWidget() == s.cmdGenLnCancel; }

bool isMode(std::initializer_list<const char*> modes) {
    for (const char* m : modes)
        if (gstrAppMode == QLatin1String(m)) return true;
    return false;
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }
void okBox(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbOKOnly); }

// Writes the routine's entry line now and its exit line however it is left.
class TracedRoutine {
public:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals. Copying is deleted because a copy would write a second exit line.
    explicit TracedRoutine(const char* name) : name_(name) { TraceRoutine(name_, 0); }
    ~TracedRoutine() { TraceRoutine(name_, 1); }
    TracedRoutine(const TracedRoutine&) = delete;
    TracedRoutine& operator=(const TracedRoutine&) = delete;

private:
    const char* name_;
};

// A linked policy outside its master's (or primary's) period; other link types say nothing.
void outsideMasterPeriod() {
    if (gstrMasterLinkType == u"U")
        okBox(1771);
    else if (gstrMasterLinkType == u"E")
        forms::MsgBox(QStringLiteral("Excess policy must be within period of Primary policy"), forms::vbOKOnly);
}

}  // namespace

// With an inception of 1 March 2024 and giTermDaysOff at 1, the year gives 1 March 2025 and the
// offset 28 February 2025. Outside the modes that begin with N the proposal is worked out but the
// box is left as it is.
void ProcessExpiryDate(GInfoScreen& s) {
    const TracedRoutine traced("ProcessExpiryDate");
    QString proposal = gstrBlankDateMask;
    if (const auto inception = dayOf(s.txtInceptDt))
        proposal = DateToText(inception->addYears(1).addDays(-giTermDaysOff));
    if (gstrAppMode.left(1).toUpper() == u"N") s.txtExpDt->setText(proposal);
}

bool frmGInfoML_txtInceptDt_LostFocus_Core(GInfoScreen& s) {
    forms::DateEdit* box = s.txtInceptDt;
    if (!box->isEnabled() || box->DisplayOnly()) return true;
    // A blank inception is reported even on the way to Cancel.
    if (isBlank(box)) {
        okBox(1461);
        focusBack(box);
        return true;
    }
    if (focusOnCancel(s)) return true;
    if (!ValidateDateControl(box)) {
        focusBack(box);
        return true;
    }
    // The dereference relies on the two checks above: the box is not blank and ValidateDateControl
    // has accepted its text. Moving this line up would read an empty optional.
    const QDate inception = *dayOf(box);
    if (!isBlank(s.txtExpDt)) {
        // An expiry that is no date has said so itself; nothing is proposed from it.
        if (!ValidateDateControl(s.txtExpDt)) {
            focusBack(box);
            return true;
        }
        if (*dayOf(s.txtExpDt) < inception) {
            okBox(1713);
            focusBack(box);
            return true;
        }
    }
    if (gbResumeWip) ProcessExpiryDate(s);
    SetControlEditable(s.txtEffectiveTime, true);
    s.txtEffectiveTime->setText(forms::ListIndex(s.cmbProdList) >= 0 ? GetProdListTime(s.cmbProdList) : QString());
    // The limit day itself is refused: if today is 10 May 2024 the limit is 10 November 2024, so 9
    // November passes and 10 November does not. The expiry and effective time have already been
    // updated by then.
    if (inception >= InceptionLimit(s, QDate::currentDate())) {
        okBox(4014);
        focusBack(box);
        return true;
    }
    // The focus goes back for every link type, including those for which outsideMasterPeriod shows
    // no message.
    if (gstrMasterRunFg == u"1" && inception < gMasterPolicy.periodStartDt) {
        outsideMasterPeriod();
        focusBack(box);
        return true;
    }
    // A type code that is no number converts to 0 and so skips this block.
    if (gstrAppMode.left(1).toUpper() == u"N" && TrimBlanks(gClientRecord.InsuredTypeCd).toInt() >= 3) {
        s.SetBookEffectiveName(box->text());
        const QString insured = TrimBlanks(s.txtInsuredName->text());
        if (insured != TrimBlanks(gClientRecord.LastName)) {
            okBox(1799);
            // Taking over the name from the screen keeps message 1799 from coming up again for the
            // same change.
            gClientRecord.LastName = insured;
        }
    }
    s.ProcessInceptionDate();
    s.txtUnderwritingYear->setText(underwritingYear(box->text()));
    // From here on Tab passes over the proposal date; only a mouse click gives it the focus.
    s.txtProposalDt->setFocusPolicy(Qt::ClickFocus);
    return true;
}

// The core returns true for a refused date as well, so the inception is read again here and may be
// missing.
bool frmGInfoML_txtInceptDt_LostFocus_After(GInfoScreen& s) {
    const auto inception = dayOf(s.txtInceptDt);
    if (forms::ListIndex(s.cmbProdList) > -1 && inception) {
        // Compared as days: the short-date form may put the month or the day first.
        const auto productDate = ParseDateText(GetProdListDate(s.cmbProdList));
        if (productDate && *inception < productDate->date()) {
            forms::MsgBox(GetMessageText(1072), forms::vbCritical, gstrDBAppName);
            // A product that starts after the inception cannot stay chosen. The list is emptied
            // and opened for a new choice, and gstrPrevInceptDt keeps its earlier value.
            forms::ClearList(s.cmbProdList);
            if (!s.cmbProdList->isEnabled()) s.cmbProdList->setEnabled(true);
            return true;
        }
    }
    if (!s.txtInceptDt->DisplayOnly() && inception && !TrimBlanks(GetProdListCode(s.cmbProdList)).isEmpty())
        ProductList_cr::frmGInfoML_cmbProdList_DropDown_Core(s);
    gstrPrevInceptDt = s.txtInceptDt->text();
    return true;
}

// The tab index counts from 0, so this brings up the second tab.
bool frmGInfoML_txtInceptDt_GotFocus_Core(GInfoScreen& s) {
    s.SSTab->setCurrentIndex(1);
    return true;
}

// Carries the inception into the globals. Without a day in the box the globals and the expiry stay
// untouched, and only the product list may be emptied.
bool frmGInfoML_ProcessInceptionDate_Core(GInfoScreen& s) {
    const TracedRoutine traced("frmGInfoML:ProcessInceptionDate");
    forms::DateEdit* box = s.txtInceptDt;
    if (!ValidateDateControl(box)) {
        box->setFocus();
        return true;
    }
    const auto inception = dayOf(box);
    if (!inception) {
        if (s.IsProductListEnabledForNewBusiness()) forms::ClearList(s.cmbProdList);
        return true;
    }
    gvPolInspDt = GetDateText(box);
    // gvProdEffDt serves twice: it first carries the inception plus one year into the expiry box,
    // then takes the product's own date if a product is chosen.
    gvProdEffDt = DateToText(inception->addYears(1));
    SetDateText(s.txtExpDt, gvProdEffDt);
    if (!TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) {
        gvProdEffDt = GetProdListDate(s.cmbProdList);
        gstrProductCd = GetProdListCode(s.cmbProdList);
        gstrEndEffDt = GetProdListTime(s.cmbProdList);
    }
    return true;
}

// In the modes RS and NS, and while the policy period is being extended, the user may stay in the
// box. The key press is posted, not sent, so it is handled after this focus change is finished; Qt
// deletes the posted event itself.
bool frmGInfoML_txtExpDt_GotFocus_Core(GInfoScreen& s) {
    if (isMode({"RS", "NS"}) || gbExtendPolPeriod) return true;
    // The expiry follows from the inception: the focus moves on as a Tab would move it.
    QCoreApplication::postEvent(s.txtExpDt, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    return true;
}

bool frmGInfoML_txtExpDt_LostFocus_Core(GInfoScreen& s) {
    forms::DateEdit* box = s.txtExpDt;
    if (!ValidateDateControl(box)) {
        focusBack(box);
        return true;
    }
    // Only the mode RS insists on an expiry; elsewhere a blank box passes and ends the checks
    // below.
    if (gstrAppMode == u"RS" && isBlank(box)) {
        critical(97);
        focusBack(box);
        return true;
    }
    const auto expiry = dayOf(box);
    if (!expiry) return true;
    // An expiry on the last day of the master period is accepted; only a later one is refused.
    if (gMasterPolicy.periodEndDt > kNoDate && *expiry > gMasterPolicy.periodEndDt && gstrMasterRunFg == u"1") {
        outsideMasterPeriod();
        focusBack(box);
        return true;
    }
    if (gbExtendPolPeriod) s.txtEndorExpDt->setText(box->text());
    return true;
}

bool frmGInfoML_txtEndorEffDt_LostFocus_Core(GInfoScreen& s) {
    if (!ValidateDateControl(s.txtEndorEffDt))
        focusBack(s.txtEndorEffDt);
    else if (!focusOnCancel(s))
        s.ProcessEndorEffectDate();
    return true;
}

// Keeps the effective date from falling before the inception, and in a cancellation also before
// gvEndorEffDt. Take an inception of 1 January 2024, a stored date of 1 March and an entry of 15
// December 2023: message 310 sets the box to 1 January, then message 676 sets it to 1 March.
bool frmGInfoML_ProcessEndorEffectDate_Core(GInfoScreen& s) {
    const TracedRoutine traced("frmGInfoML:ProcessEndorEffectDate");
    forms::DateEdit* box = s.txtEndorEffDt;
    if (!ValidateDateControl(box)) {
        focusBack(box);
        return true;
    }
    const auto effective = dayOf(box);
    const auto inception = dayOf(s.txtInceptDt);
    if (!effective || !inception) return true;
    const bool cancellation = gstrAppMode == u"XS";
    if (*effective < *inception) {
        // In other modes the date is moved to the inception without a message.
        if (isMode({"ES", "OS"})) critical(274);
        if (cancellation) critical(310);
        SetDateText(box, GetDateText(s.txtInceptDt));
        // In a cancellation the stored date is the earliest allowed and stays the bound.
        if (!cancellation) {
            gvEndorEffDt = GetDateText(s.txtInceptDt);
            return true;
        }
    }
    if (!cancellation || IsDateBlank(gvEndorEffDt)) return true;
    const auto earliest = ParseDateText(gvEndorEffDt);
    // The box is read again because the step above may have replaced its date; the day held in
    // effective would be out of date.
    if (earliest && *dayOf(box) < earliest->date()) {
        critical(676);
        SetDateText(box, gvEndorEffDt);
    }
    return true;
}

// m_dtEndorExpDt is the text put back when the entry lies after the policy expiry or before the
// effective date. Equal days pass both checks. The first refusal returns at once, so the restored
// text is not checked against the effective date.
bool frmGInfoML_txtEndorExpDt_LostFocus_Core(GInfoScreen& s, const QString& m_dtEndorExpDt) {
    forms::DateEdit* box = s.txtEndorExpDt;
    if (!ValidateDateControl(box)) {
        focusBack(box);
        return true;
    }
    const auto endorsementExpiry = dayOf(box);
    if (!endorsementExpiry) {
        critical(97);
        focusBack(box);
        return true;
    }
    // A blank policy expiry or effective date leaves nothing to compare with.
    const auto policyExpiry = dayOf(s.txtExpDt);
    if (policyExpiry && *policyExpiry < *endorsementExpiry) {
        okBox(1255);
        SetDateText(box, m_dtEndorExpDt);
        return true;
    }
    const auto effective = dayOf(s.txtEndorEffDt);
    if (effective && *effective > *endorsementExpiry) {
        okBox(2023);
        SetDateText(box, m_dtEndorExpDt);
    }
    return true;
}

bool frmGInfoML_txtEndAppDt_lostfocus_Core(GInfoScreen& s) {
    if (!ValidateDateControl(s.txtEndAppDt)) focusBack(s.txtEndAppDt);
    return true;
}

bool frmGInfoML_txtInstallDate_LostFocus_Core(GInfoScreen& s) {
    if (!ValidateDateControl(s.txtInstallDate)) focusBack(s.txtInstallDate);
    return true;
}

bool frmGInfoML_txtEffectiveTime_LostFocus_Core(GInfoScreen& s) {
    if (focusOnCancel(s)) return true;
    QLineEdit* box = s.txtEffectiveTime;
    const QString typed = box->text();
    // An empty time is allowed and left empty.
    if (TrimBlanks(typed).isEmpty()) return true;
    if (!QStringLiteral("AM PM").contains(typed.right(2).toUpper()) || !TimeOfText(typed).isValid()) {
        critical(1424);
        focusBack(box);
        // With the whole text selected, the next key typed replaces the refused time.
        box->setSelection(0, int(typed.length()));
        return true;
    }
    box->setText(mediumTime(typed));
    return true;
}

// The inception is asked for before the product, so only one message appears and the focus goes to
// the first box still to be filled.
bool frmGInfoML_txtProposalDt_GotFocus_Core(GInfoScreen& s) {
    if (isBlank(s.txtInceptDt)) {
        okBox(1461);
        focusBack(s.txtInceptDt);
    } else if (TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) {
        critical(1476);
        s.cmbProdList->setFocus();
    }
    return true;
}

bool frmGInfoML_txtProposalDt_LostFocus_Core(GInfoScreen& s) {
    forms::DateEdit* box = s.txtProposalDt;
    if (!ValidateDateControl(box)) {
        focusBack(box);
        return true;
    }
    const auto proposal = dayOf(box);
    const auto expiry = dayOf(s.txtExpDt);
    if (!proposal || !expiry) return true;
    // A proposal on the expiry day itself is allowed. A later one is cleared as well as refused,
    // so it cannot stay in the box.
    if (*proposal > *expiry) {
        okBox(1116);
        ClearDateText(box);
        focusBack(box);
    }
    return true;
}

// A prepared inception counts only when it lies after today: with today 10 May 2024 and 1 August
// 2024 prepared, the limit is 1 February 2025. An earlier or unreadable one leaves today as the
// start. Qt shortens a day the target month lacks, so 31 August leads to the last day of February.
QDate InceptionLimit(const GInfoScreen& s, const QDate& today) {
    QDate from = today;
    if (gstrAppMode == u"RS") {
        const auto prepared = ParseDateText(s.m_strInceptDtRef);
        if (prepared && prepared->date().isValid() && prepared->date() > today) from = prepared->date();
    }
    return from.addMonths(6);
}

bool frmGInfoML_GetDateRuleCode_Core(GInfoScreen& s, QString& result) {
    const TracedRoutine traced("frmGInfoML:GetDateRuleCode");
    result.clear();
    const QStringList args = {SQL_FormatValue(gstrRefGroupCd, 1), SQL_FormatValue(gstrProductCd, 1),
                              SqlDateLiteral(GetProdListDate(s.cmbProdList)), SQL_FormatValue(QStringLiteral("01"), 1)};
    if (SQL_Select(giDBConn, QStringLiteral("cl_cr_tprdtrul_prs ") + args.join(u',')) == dbclient::SUCCEED) {
        // Only the first row is used. The flush below runs on every path, so no unread rows are
        // left on the shared connection for the next command.
        const int rc = SqlNextRow(giDBConn);
        if (rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL) result = TrimBlanks(SqlData(giDBConn, 2));
    }
    SQL_FlushResults(giDBConn);
    return true;
}

}  // namespace koru::GInfoML_cr
