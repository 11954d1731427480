/*
 * Runs the business interruption screen for the risk in gGridRow. The load reads the indemnity
 * period and the BI value into their boxes, the two LostFocus cores clear an entry that breaks its
 * range or step, and OK writes both and marks the worksheet row. The view-only test is made afresh
 * in the load and in OK, so both must see the same gstrAppMode. Range checks happen only on
 * leaving a box; OK itself checks just that neither is blank.
 */
#include "sections/property/BI_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/property/frmBI.h"
#include "sections/property/property_globals.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QRegularExpression>

namespace koru::BI_cr {

namespace {

const Currency kMaxBiValue = Currency::fromWhole(3);
const Currency kMaxIndemnityMonths = Currency::fromWhole(36);
// Half of one whole in Currency's own units, so the step test is integer arithmetic without
// rounding.
constexpr qint64 kBiValueStepUnits = Currency::kScale / 2;

bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// Enquiry, cancellation and the endorsements that only look (80, 81).
bool viewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

QString plain(qint64 value) { return QString::number(value); }

// Enquiry finds the risk by its five policy keys, other transactions by reference and iteration;
// location, section and risk number follow in both.
QString riskRead() {
    const QStringList objects{plain(gGridRow.LocNo), plain(gGridRow.SectNo), plain(gGridRow.RiskNo)};
    if (enquiry())
        return QStringLiteral("Execute cl_cr_tpprpty_bi_enq_prs ") +
               (QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), plain(glCertNo), SqlText(gstrRenewalCertNo),
                            plain(glEndorNo)} +
                objects)
                   .join(u',');
    return QStringLiteral("Execute cl_cr_tpprptyw_bi_prs ") +
           (QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo)} + objects).join(u',');
}

// A stored value as the box shows it; a NULL column leaves the box empty.
QString shown(const QStringList& row, int column) {
    // Columns count from 1 here; value() gives an empty string for a missing one, so a short row
    // shows as blank.
    const QString value = row.value(column - 1).trimmed();
    return value.isEmpty() || value == u"NULL" ? QString() : NormalizeNumberText(value);
}

}  // namespace

Currency LeadingNumber(const QString& text) {
    // The sign is optional, and digits may stand on either side of the point: "5.", ".5" and
    // "-1.25x" give 5, 0.5 and -1.25. Compiled once and kept for later calls.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return {};
    // The captured text has no group separators, hence the empty QChar; a number that does not
    // parse becomes 0.
    return Currency::parse(m.captured(1), u'.', QChar()).value_or(Currency());
}

QString WithLimit(const QString& message, const QString& limit) {
    // An empty message yields the limit alone, and one already ending in a space gets no second
    // one.
    if (message.isEmpty() || message.back().isSpace()) return message + limit;
    return message + u' ' + limit;
}

bool frmBI_Form_Load_Core(frmBI& s) {
    WriteTraceLine(s.windowTitle());
    s.adjustSize();
    CenterForm(&s);
    forms::HourglassPointer hourglass;
    // Turns the mode in place, and "X" stays "X", so loading the screen twice gives the same
    // result as once.
    gstrPropDetailMode =
        gstrPropDetailMode == u"P" || gstrPropDetailMode == u"X" ? QStringLiteral("X") : QStringLiteral("B");
    QVector<QStringList> rows;
    if (ReadCommandRows(riskRead(), &rows) && !rows.isEmpty()) {
        // One row per risk; a second one is not shown.
        s.txtIndemnityPeriod->setText(shown(rows.first(), 1));
        s.txtBIValues->setText(shown(rows.first(), 2));
    }
    if (viewOnly()) {
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
    }
    // Separate from the view-only lock: with a display currency the boxes may still be open, but
    // nothing can be saved.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool frmBI_txtIndemnityPeriod_LostFocus_Core(frmBI& s) {
    const Currency months = LeadingNumber(s.txtIndemnityPeriod->text());
    // An empty box counts as 0 and passes, as do 0 and 36 themselves; the missing entry is caught
    // at OK.
    if (months < Currency() || months > kMaxIndemnityMonths) {
        forms::MsgBox(WithLimit(GetMessageText(kMsgIndemnityPeriodRange), QStringLiteral("36")), forms::vbOKOnly);
        s.txtIndemnityPeriod->clear();
    }
    return true;
}

bool frmBI_txtBIValues_LostFocus_Core(frmBI& s) {
    const Currency value = LeadingNumber(s.txtBIValues->text());
    if (value < Currency() || value > kMaxBiValue) {
        forms::MsgBox(WithLimit(GetMessageText(kMsgBiValueRange), QStringLiteral("3")), forms::vbInformation,
                      gstrAppTitle);
        s.txtBIValues->clear();
        // Only the range failure returns False; a wrong step below clears the box too but returns
        // True.
        return false;
    }
    // 2.5 is five half steps and leaves no remainder; 2.25 leaves half a step and is refused.
    if (value.units() % kBiValueStepUnits != 0) {
        forms::MsgBox(GetMessageText(kMsgBiValueStep), forms::vbInformation, gstrAppTitle);
        s.txtBIValues->clear();
    }
    return true;
}

bool frmBI_cmdOK_Click_Core(frmBI& s) {
    try {
        // A view-only screen closes before the blank check, so empty boxes cannot hold it open.
        if (viewOnly()) {
            forms::Unload(&s);
            return false;
        }
        if (s.txtIndemnityPeriod->text().trimmed().isEmpty() || s.txtBIValues->text().trimmed().isEmpty()) {
            forms::MsgBox(GetMessageText(kMsgBothValuesNeeded), forms::vbInformation, gstrAppTitle);
            return false;
        }
        forms::HourglassPointer hourglass;
        // The order is the procedure's argument order: seven transaction keys, three row numbers,
        // the two entries, then the source system and user values.
        const QStringList values{SqlText(gstrRefNo),
                                 SqlText(gstrWipIterNo),
                                 SqlText(gstrPolicyIssOffCd),
                                 SqlText(gstrPolicyNo),
                                 plain(glCertNo),
                                 SqlText(gstrRenewalCertNo),
                                 plain(glEndorNo),
                                 plain(gGridRow.LocNo),
                                 plain(gGridRow.SectNo),
                                 plain(gGridRow.RiskNo),
                                 SQL_FormatValue(s.txtIndemnityPeriod->text().trimmed(), 2),
                                 SQL_FormatValue(s.txtBIValues->text().trimmed(), 3),
                                 SqlText(gstrSrcSysID),
                                 SqlText(gstrEnsureUserID)};
        // A refused save keeps the screen and its values; the server's message says why.
        if (!SendCommandAccepted(QStringLiteral("Execute cl_cr_tpprptyw_bi_priu ") + values.join(u',')))
            return false;
        // Marks come after the accepted save, so a refused one leaves the row untouched. Any
        // result other than 0 is raised as a grid error.
        if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
        if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
        forms::Unload(&s);
    } catch (const RuntimeError& e) {
        // A RuntimeError raised before the unload is reported here, and the screen stays open.
        ReportInternalError(QStringLiteral("frmBusInterruption:cmdOk_Click"), qint16(e.number()), e.description());
    }
    return false;
}

bool frmBI_cmdCancel_Click_Core(frmBI& s) {
    // Nothing could be saved in a display currency, so it closes without asking.
    if (gbConvertDispCur) {
        forms::Unload(&s);
        return false;
    }
    // The whole mode is compared, not just its first letter: "QS", "XS" and "PS" skip the
    // question, while a view-only endorsement is still asked.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" && gstrAppMode != u"PS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveWithoutSaving), forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
        return false;
    forms::Unload(&s);
    return true;
}

bool frmBI_cmdScheduleInfo_Click_Core(frmBI&) {
    // The same worksheet row stays in hand for the schedule.
    if (QWidget* schedule = LoadScreen(QStringLiteral("frmRiskSched1"))) forms::ShowModal(schedule);
    return true;
}

}  // namespace koru::BI_cr
