#include "sections/liability/Clmade_cr.h"

#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/liability/frmCl_Made.h"
#include "worksheet/gridrow.h"

#include <QLineEdit>

#include <array>
#include <optional>

namespace koru::Clmade_cr {

namespace {

constexpr qint32 kMsgRetroAfterInception = 1678;
constexpr qint32 kMsgPriorActsAfterInception = 1679;
constexpr qint32 kMsgLitigationAfterInception = 1680;
constexpr qint32 kMsgWarrantyAfterInception = 1681;
constexpr qint32 kMsgDaysOutOfRange = 1682;
constexpr qint32 kMsgBefore1970 = 1683;
constexpr qint32 kMsgExtendedBeforeExpiry = 1704;
constexpr qint32 kMsgCancel = 1752;
constexpr qint32 kMsgDaysEmpty = 1759;

const QString kDefaultDays = QStringLiteral("60");
constexpr int kMostDays = 180;
const QDate kFirstDay(1970, 1, 1);

QString expiryText() { return PolicyDateText("txtExpDt"); }
QString inceptionText() { return PolicyDateText("txtInceptDt"); }

std::optional<QDate> dateOf(const QString& text) {
    if (IsDateBlank(text)) return std::nullopt;
    const auto d = ParseDateText(text);
    if (!d) return std::nullopt;
    return d->date();
}

// The days box as a whole number; none for a text that is no number.
std::optional<int> daysOf(const frmCl_Made& s) {
    bool ok = false;
    const int days = TrimBlanks(s.txt_NoDays->text()).toInt(&ok);
    return ok ? std::optional<int>(days) : std::nullopt;
}

// The extended reporting date follows the days after the policy's expiry.
void extendedFromDays(frmCl_Made& s) {
    const auto expiry = dateOf(expiryText());
    const auto days = daysOf(s);
    if (expiry && days) s.sidt_ExtRepDt->setText(DateToText(expiry->addDays(*days)));
}

// The days box follows an extended reporting date that is there.
void daysFromExtended(frmCl_Made& s) {
    const auto extended = dateOf(s.sidt_ExtRepDt->text());
    const auto expiry = dateOf(expiryText());
    if (extended && expiry) s.txt_NoDays->setText(QString::number(expiry->daysTo(*extended)));
}

bool levelIsRisk(const frmCl_Made& s) { return s.mstrParentForm == u"RL"; }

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

// The boxes of the five dates the reads give, in their column order.
std::array<QLineEdit*, 5> readBoxes(frmCl_Made& s) {
    return {s.sidt_RetCovDt, s.sidt_ExtRepDt, s.sidt_PriActs, s.sidt_PenPriLit, s.sidt_WarDt};
}

// Each row into the boxes (the last wins), the days after each.
void showRows(frmCl_Made& s, const QVector<QStringList>& rows, bool keepExtended) {
    for (const QStringList& row : rows) {
        const auto boxes = readBoxes(s);
        for (int i = 0; i < int(boxes.size()); ++i)
            if (!(i == 1 && keepExtended)) ShowServerDate(boxes[size_t(i)], row.value(i));
        if (row.size() > 5) ShowServerDate(s.sidt_PollutionDt, row.value(5));
        daysFromExtended(s);
    }
}

void enableFields(frmCl_Made& s) {
    const bool on = gstrAppMode != u"XS" && gstrAppMode != u"QS";
    for (QWidget* w : std::initializer_list<QWidget*>{s.sidt_PriActs, s.sidt_PenPriLit, s.sidt_WarDt, s.sidt_PollutionDt,
                                                      s.txt_NoDays, s.sidt_RetCovDt, s.sidt_ExtRepDt})
        w->setEnabled(on);
}

void viewOnly(frmCl_Made& s) {
    SetFormReadOnly(&s);
    s.pnlReport->setEnabled(false);
    s.cmdOK->setEnabled(false);
    s.cmdCancel->setEnabled(true);
}

void showHeld(QLineEdit* box, const QDate& d) {
    if (d.isValid()) box->setText(DateToText(d));
}

// The box's date for the held record; none for a blank box.
QDate heldOf(const QLineEdit* box) { return dateOf(box->text()).value_or(QDate()); }

// A failed check: its message (with the date it is held to), the box gets the focus again.
bool refuse(QLineEdit* box, qint32 message, const QString& against) {
    forms::MsgBox(GetMessageText(message) + u' ' + against, forms::vbOKOnly);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace

bool ViewOnlyTransaction() {
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    return gstrAppMode == u"QS" || gstrAppMode == u"OS" ||
           (gstrAppMode.left(1).toUpper() == u"E" && (endt == u"80" || endt == u"81"));
}

bool CancelConfirmed() {
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"PS") return true;
    return forms::MsgBox(GetMessageText(kMsgCancel), forms::vbQuestion | forms::vbYesNo) == forms::vbYes;
}

// --- Opening --------------------------------------------------------------------------------------

bool frmCl_Made_Form_Load_Core(frmCl_Made& s) {
    s.mstrParentForm = s.Parent_Form();
    CenterForm(&s);
    s.txt_NoDays->setText(kDefaultDays);
    if (!IsBlankDateMask(expiryText())) extendedFromDays(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (gstrAppMode == u"QS") {
        s.Enquiry_Data();
        viewOnly(s);
        return true;
    }
    if (levelIsRisk(s)) s.Load_Gl_Data();
    else s.Load_Pl_data();
    if (ViewOnlyTransaction()) viewOnly(s);
    return true;
}

QString frmCl_Made_Parent_Form_Core(frmCl_Made& s) { return ClaimsMadeLevel(s.mstrParentForm); }

bool frmCl_Made_Load_Pl_data_Core(frmCl_Made& s) {
    enableFields(s);
    QVector<QStringList> rows;
    if (!ReadPolicyClaimsMade(&rows)) return true;
    if (rows.isEmpty()) {
        const ClaimsMadeDates& d = gPolClmadeDates;
        showHeld(s.sidt_RetCovDt, d.RetCovDt);
        showHeld(s.sidt_ExtRepDt, d.ExtRepDt);
        showHeld(s.sidt_PriActs, d.PriActs);
        showHeld(s.sidt_PenPriLit, d.PenPriLit);
        showHeld(s.sidt_WarDt, d.WarDt);
        showHeld(s.sidt_PollutionDt, d.PollutionDt);
        daysFromExtended(s);
        return true;
    }
    // A renewal keeps the extended reporting date of its new expiry.
    showRows(s, rows, gstrAppMode == u"RS");
    return true;
}

bool frmCl_Made_Load_Gl_Data_Core(frmCl_Made& s) {
    enableFields(s);
    QVector<QStringList> rows;
    if (ReadRiskClaimsMade(currentRisk(), &rows)) showRows(s, rows, false);
    return true;
}

bool frmCl_Made_Enquiry_Data_Core(frmCl_Made& s) {
    QVector<QStringList> rows;
    const bool read = levelIsRisk(s) ? ReadIssuedRiskClaimsMade(currentRisk(), &rows) : ReadIssuedPolicyClaimsMade(&rows);
    if (read) showRows(s, rows, false);
    return true;
}

// --- Entry ----------------------------------------------------------------------------------------

bool frmCl_Made_txt_NoDays_Click_Core(frmCl_Made& s) {
    ClearDateText(s.sidt_ExtRepDt);
    return true;
}

bool frmCl_Made_txt_NoDays_LostFocus_Core(frmCl_Made& s) {
    const auto backToDefault = [&s](qint32 message) {
        forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
        s.txt_NoDays->setText(kDefaultDays);
        s.txt_NoDays->setFocus(Qt::OtherFocusReason);
    };
    if (TrimBlanks(s.txt_NoDays->text()).isEmpty()) {
        backToDefault(kMsgDaysEmpty);
        return true;
    }
    const auto days = daysOf(s);
    if (!days || *days < 0 || *days > kMostDays) backToDefault(kMsgDaysOutOfRange);
    if (!IsBlankDateMask(expiryText())) extendedFromDays(s);
    return true;
}

bool frmCl_Made_DateBox_LostFocus_Core(frmCl_Made&, QWidget* box) {
    auto* date = qobject_cast<forms::DateEdit*>(box);
    if (date && !ValidateDateControl(date)) date->setFocus(Qt::OtherFocusReason);
    return true;
}

// --- Checking and saving ------------------------------------------------------------------------

bool frmCl_Made_Validate_Data_Core(frmCl_Made& s) {
    // A date left half typed or wrong is said, never stored as none.
    for (forms::DateEdit* box : {s.sidt_ExtRepDt, s.sidt_RetCovDt, s.sidt_PriActs, s.sidt_PenPriLit, s.sidt_WarDt})
        if (!ValidateDateControl(box)) {
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    int blanks = 0;
    const auto expiry = dateOf(expiryText());
    if (IsDateBlank(s.sidt_ExtRepDt->text())) ++blanks;
    else if (const auto extended = dateOf(s.sidt_ExtRepDt->text()); extended && expiry && *extended < *expiry)
        return refuse(s.sidt_ExtRepDt, kMsgExtendedBeforeExpiry, expiryText());

    const auto inception = dateOf(inceptionText());
    const std::pair<QLineEdit*, qint32> checks[] = {{s.sidt_RetCovDt, kMsgRetroAfterInception},
                                                    {s.sidt_PriActs, kMsgPriorActsAfterInception},
                                                    {s.sidt_PenPriLit, kMsgLitigationAfterInception},
                                                    {s.sidt_WarDt, kMsgWarrantyAfterInception}};
    for (const auto& [box, message] : checks) {
        if (IsDateBlank(box->text())) {
            ++blanks;
            continue;
        }
        const auto d = dateOf(box->text());
        if (!d) continue;
        if (inception && *d > *inception) return refuse(box, message, inceptionText());
        if (*d < kFirstDay) return refuse(box, kMsgBefore1970, DateToText(kFirstDay));
    }
    if (blanks == 5) {
        forms::MsgBox(TranslateLabel(QStringLiteral("There is no data on the screen!")), forms::vbOKOnly);
        return false;
    }
    return true;
}

bool frmCl_Made_Update_Rec_Gl_Core(frmCl_Made& s) {
    return WriteRiskClaimsMade(currentRisk(), {s.sidt_PriActs->text(), s.sidt_PenPriLit->text(), s.sidt_WarDt->text(),
                                               s.sidt_ExtRepDt->text(), s.sidt_RetCovDt->text()});
}

bool frmCl_Made_Update_Rec_Pl_Core(frmCl_Made& s) {
    ClaimsMadeDates& d = gPolClmadeDates;
    d.PriActs = heldOf(s.sidt_PriActs);
    d.PenPriLit = heldOf(s.sidt_PenPriLit);
    d.WarDt = heldOf(s.sidt_WarDt);
    d.ExtRepDt = heldOf(s.sidt_ExtRepDt);
    d.RetCovDt = heldOf(s.sidt_RetCovDt);
    if (!IsDateBlank(s.sidt_PollutionDt->text())) d.PollutionDt = heldOf(s.sidt_PollutionDt);
    return WritePolicyClaimsMade();
}

bool frmCl_Made_cmdOK_Click_Core(frmCl_Made& s) {
    // Nothing is saved where the screen only shows the dates, nor in a cancellation.
    if (ViewOnlyTransaction() || gstrAppMode == u"XS") {
        forms::Unload(&s);
        return true;
    }
    if (!s.Validate_Data()) return false;
    if (!(levelIsRisk(s) ? s.Update_Rec_Gl() : s.Update_Rec_Pl())) return false;
    forms::Unload(&s);
    return true;
}

bool frmCl_Made_cmdCancel_Click_Core(frmCl_Made& s) {
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

}  // namespace koru::Clmade_cr
