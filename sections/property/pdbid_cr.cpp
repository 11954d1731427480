/*
 * Loads, checks, computes and saves the PD/BI figures of the current worksheet row. The section
 * code selects a statistics table, which selects the stored procedures for the read and the write;
 * the application mode decides between issued and work copy. Between the two, the texts of the
 * boxes are the only store: amounts, checks and the save command all read them again through
 * AmountReading and PercentReading. Any write to the TSI box blanks the MAS and PML amounts, so
 * each routine that writes TSI must write the amounts after it. A save succeeds only when the
 * server accepts it and both grid marks are set.
 */
#include "sections/property/pdbid_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/services/policylookup.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "sections/property/frmPropDamageBusiInterDetail.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>

namespace koru::pdbid_cr {

namespace {

// Both limits are inclusive, as the tests use "greater than": exactly 1,000,000,000 and exactly
// 100 are accepted.
const Currency kAmountLimit = Currency::fromWhole(1000000000);
const Currency kPercentLimit = Currency::fromWhole(100);
// Sizes the box array and both conversion vectors, which are walked with one index and must stay
// in the same order.
constexpr int kConvertedAmounts = 4;

// An empty mode gives an empty letter, which matches no test and therefore counts as an editable,
// non-enquiry mode.
QString letter() { return gstrAppMode.left(1).toUpper(); }
bool enquiry() { return letter() == u"Q" || letter() == u"O"; }
// Enquiry, cancellation and the endorsements that only look (80, 81).
bool viewOnly() {
    return enquiry() || letter() == u"X" || (letter() == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

QString plain(qint64 value) { return QString::number(value); }

// A stored value as the box shows it; a NULL column leaves the box empty. A percentage shows
// without the column's trailing zeros (80, not 80.000000).
QString shown(const QStringList& row, int column, bool percent = false) {
    // Columns are counted from 1 here, while the row list counts from 0. A column the row does not
    // have reads as empty.
    const QString value = row.value(column - 1).trimmed();
    if (value.isEmpty() || value == u"NULL") return QString();
    const std::optional<Currency> number = percent ? Currency::fromWire(value) : std::nullopt;
    // A percentage that cannot be parsed is shown as the server sent it, not dropped.
    return NormalizeNumberText(number ? number->toShortText() : value);
}

// The part of an amount a percentage gives; none when it would not fit an amount.
std::optional<Currency> share(Currency amount, Currency percent) {
    try {
        // With an amount of 2,000,000 and 25 percent this gives 500,000. The multiplication comes
        // first, so an overflow there gives no result even if the division would have brought the
        // number back into range.
        return amount * percent / 100;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

void blankUnlessPositive(QLineEdit* box) {
    // Text without a leading number reads as 0, so it is cleared together with zero and negative
    // entries.
    if (AmountReading(box->text().trimmed()) <= Currency()) box->clear();
}

bool amountLeft(QLineEdit* box, qint32 message) {
    // Text too large to hold reads as the largest amount, so it fails this test like any other
    // excess.
    if (AmountReading(box->text()) > kAmountLimit) {
        forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
        box->clear();
        box->setFocus();
    }
    // Also runs after a refusal, where the box is already empty and stays so.
    blankUnlessPositive(box);
    return true;
}

bool percentLeft(frmPropDamageBusiInterDetail& s, QLineEdit* box, qint32 message) {
    if (PercentReading(box->text()) > kPercentLimit) {
        forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
        box->setFocus();
        box->clear();
        // Leaves before CalcAmounts, so a refused percentage is not used for a new amount.
        return true;
    }
    s.CalcAmounts();
    return true;
}

}  // namespace

PdBiTable PdBiTableOfRow() {
    // The section code is looked up with at least two digits: 7 becomes "07", 12 stays "12".
    QString section = QString::number(gGridRow.SectCd).rightJustified(2, u'0');
    const QString table = GetStatsTable(section);
    if (table == u"TPPRPTY") return PdBiTable::Property;
    if (table == u"TPBOILMC") return PdBiTable::Boiler;
    return PdBiTable::None;
}

QString PdBiLoadCommand(PdBiTable table) {
    // Everything that is not Property takes the boiler procedures, None included. Callers must
    // therefore stop on None before they build a command.
    const bool property = table == PdBiTable::Property;
    QStringList values;
    QString procedure;
    if (enquiry()) {
        procedure = property ? QStringLiteral("EXECUTE cl_cr_enq_tpprpty_prop_prs ")
                             : QStringLiteral("EXECUTE cl_cr_enq_tpboilmc_prs ");
        // The issued copy is found by policy office, policy number, certificate, renewal and
        // endorsement; the work copy below needs only the reference and its iteration.
        values << SqlText(gstrPolicyIssOffCd) << SqlText(gstrPolicyNo) << SQL_FormatValue(plain(glCertNo), 2)
               << SqlText(gstrRenewalCertNo) << SQL_FormatValue(plain(glEndorNo), 2);
    } else {
        procedure = property ? QStringLiteral("EXECUTE cl_cr_tpprptyw_prop_prs ")
                             : QStringLiteral("EXECUTE cl_cr_tpboilmcw_prs ");
        values << SqlText(gstrRefNo) << SqlText(gstrWipIterNo);
    }
    // Both copies share the tail of section number, risk number and the literal 'P'. The procedure
    // names end in a space, which separates them from the first value.
    values << SQL_FormatValue(plain(gGridRow.SectNo), 2) << SQL_FormatValue(plain(gGridRow.RiskNo), 2);
    return procedure + values.join(QStringLiteral(", ")) + QStringLiteral(", 'P' ");
}

QString PdBiSaveCommand(PdBiTable table, const QString& pml, const QString& mas, const QString& tsi,
                        const QString& stopLoss) {
    const QString procedure = table == PdBiTable::Property ? QStringLiteral("EXECUTE cl_cr_tpprptyw_prop_pri ")
                                                           : QStringLiteral("EXECUTE cl_cr_tpboilmcw_pdbi_pri ");
    // The values are positional, so their order is fixed by the procedure. PML comes before MAS
    // here, whereas the read returns MAS before PML; swapping the two would store each under the
    // other. A blank box is sent as zero, because its reading is zero.
    const QStringList values{SqlText(gstrRefNo),
                             SqlText(gstrWipIterNo),
                             SQL_FormatValue(plain(gGridRow.SectNo), 2),
                             SQL_FormatValue(plain(gGridRow.RiskNo), 2),
                             PercentReading(pml).toText(2),
                             PercentReading(mas).toText(2),
                             AmountReading(tsi).toText(2),
                             AmountReading(stopLoss).toText(2),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrEnsureUserID),
                             QStringLiteral("'P'"),
                             SqlText(gstrAppMode),
                             SqlText(gstrPolicyIssOffCd)};
    return procedure + values.join(QStringLiteral(", "));
}

Currency AmountReading(const QString& text) {
    QString neutral = NormalizeNumberText(text);
    try {
        // "$1,250.50" is read as 1250.50, since the separators are gone before the leading number
        // is taken.
        return ValCurrency(StripCommasAndDollars(neutral));
    } catch (const CurrencyOverflow&) {
        // The largest amount stands in for a number that does not fit, so the limit tests refuse
        // it instead of seeing a small or zero value.
        return Currency::max();
    }
}

Currency PercentReading(const QString& text) {
    try {
        return ValCurrency(NormalizeNumberText(text));
    } catch (const CurrencyOverflow&) {
        // As for amounts, an overflow must end up above the limit of 100, not below it.
        return Currency::max();
    }
}

bool frmPropDamageBusiInterDetail_Form_Load_Core(frmPropDamageBusiInterDetail& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    s.adjustSize();
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (viewOnly()) {
        // Locks the whole form first and then enables Cancel again; in the other order Cancel
        // would be locked as well and the user could not leave by it.
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(false);
    }
    s.CalcAmounts();
    // The stored figures have to be in the boxes before the conversion, which takes its input from
    // them.
    s.loadDefault();
    if (gbConvertDispCur) s.SubPDBIDXQ5Conv();
    return true;
}

bool frmPropDamageBusiInterDetail_loadDefault_Core(frmPropDamageBusiInterDetail& s) {
    try {
        const PdBiTable table = PdBiTableOfRow();
        // No table means nothing to read, and the boxes stay as they are. The user hears of it
        // only on saving, when Insert shows its message.
        if (table == PdBiTable::None) return true;
        QVector<QStringList> rows;
        if (!ReadCommandRows(PdBiLoadCommand(table), &rows)) return true;
        // Every row writes the same boxes, so with more than one row the last one stays on the
        // screen.
        for (const QStringList& row : rows) {
            // The columns are MAS, PML, TSI and stop loss, in that order.
            s.txtPropDamageMAS->setText(shown(row, 1, true));
            s.txtPropDamagePML->setText(shown(row, 2, true));
            s.txtPropDamageTSI->setText(shown(row, 3));
            s.txtPropDamageStoploss->setText(shown(row, 4));
            // Read back from the box and not from the row, so the amounts agree with what is
            // shown. This must follow the TSI write above, whose Change handler clears both amount
            // boxes. TSI 5,000,000 with MAS 20 gives a MAS amount of 1,000,000.
            const Currency tsi = AmountReading(s.txtPropDamageTSI->text());
            const QString pattern = QStringLiteral("###,###,###.##");
            const std::optional<Currency> masAmount = share(tsi, PercentReading(s.txtPropDamageMAS->text()));
            const std::optional<Currency> pmlAmount = share(tsi, PercentReading(s.txtPropDamagePML->text()));
            s.txtPropDamageMASAmt->setText(masAmount ? FormatNumberPattern(*masAmount, pattern) : QString());
            s.txtPropDamagePMLAmt->setText(pmlAmount ? FormatNumberPattern(*pmlAmount, pattern) : QString());
            // Stored zeros and negative figures appear as empty boxes. Clearing the TSI here also
            // blanks both amounts through its Change handler.
            for (QLineEdit* box : {s.txtPropDamageMAS, s.txtPropDamagePML, s.txtPropDamageTSI, s.txtPropDamageStoploss,
                                   s.txtPropDamageMASAmt, s.txtPropDamagePMLAmt})
                blankUnlessPositive(box);
        }
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("FrmPDBIDets:LoadDefault"), qint16(e.number()), e.description());
    }
    return true;
}

bool frmPropDamageBusiInterDetail_CalcAmounts_Core(frmPropDamageBusiInterDetail& s) {
    const Currency tsi = AmountReading(s.txtPropDamageTSI->text());
    const auto write = [&](QLineEdit* percent, QLineEdit* amount) {
        // A blank percentage reads as 0 and gives a zero amount; only a share too large to hold
        // leaves the amount box empty.
        const std::optional<Currency> value = share(tsi, PercentReading(percent->text()));
        amount->setText(value ? StandardText(*value) : QString());
    };
    write(s.txtPropDamageMAS, s.txtPropDamageMASAmt);
    write(s.txtPropDamagePML, s.txtPropDamagePMLAmt);
    return true;
}

qint16 frmPropDamageBusiInterDetail_CheckValid_Core(frmPropDamageBusiInterDetail& s) {
    // Only emptiness is tested. The LostFocus rule of the box is what turns a zero, negative or
    // unreadable TSI into an empty one.
    if (!s.txtPropDamageTSI->text().isEmpty()) return 1;
    s.txtPropDamageTSI->clear();
    AddValidationMessage(GetMessageText(kMsgTsiNeeded));
    ShowValidationList();
    return 0;
}

bool frmPropDamageBusiInterDetail_cmdOK_Click_Core(frmPropDamageBusiInterDetail& s) {
    forms::HourglassPointer hourglass;
    if (s.CheckValid() != 1) return true;
    // Cleared before the call as well as inside Insert, so a true left from an earlier save cannot
    // close the screen if the core does not run.
    s.saved = false;
    s.Insert();
    // A save that was refused or failed leaves the screen open with its figures, ready for another
    // try.
    if (s.saved) forms::Unload(&s);
    return true;
}

bool frmPropDamageBusiInterDetail_Insert_Core(frmPropDamageBusiInterDetail& s) {
    s.saved = false;
    try {
        const PdBiTable table = PdBiTableOfRow();
        // Tested before the command is built, because PdBiSaveCommand would treat None as the
        // boiler table.
        if (table == PdBiTable::None) {
            forms::MsgBox(GetMessageText(kMsgNoPdBiTable), forms::vbOKOnly | forms::vbExclamation);
            return true;
        }
        forms::HourglassPointer hourglass;
        // A refused save keeps the screen and its figures; the server's message says why.
        if (!SendCommandAccepted(PdBiSaveCommand(table, s.txtPropDamagePML->text(), s.txtPropDamageMAS->text(),
                                                 s.txtPropDamageTSI->text(), s.txtPropDamageStoploss->text())))
            return true;
        // Reached only after the server accepted the figures, so a refused save leaves the rating
        // results and the grid marks untouched.
        InvalidateRatingResults();
        if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
        if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
        // Set last, so anything thrown while marking the row leaves it false and keeps the screen
        // open, although the server already holds the figures.
        s.saved = true;
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("FrmPDBIDets:Insert"), qint16(e.number()), e.description());
    }
    return true;
}

bool frmPropDamageBusiInterDetail_cmdCancel_Click_Core(frmPropDamageBusiInterDetail& s) {
    forms::Unload(&s);
    return true;
}

bool frmPropDamageBusiInterDetail_txtPropDamageTSI_Change_Core(frmPropDamageBusiInterDetail& s) {
    // Runs for setText and clear as well as for typing, so the load, the limit check and the
    // conversion all pass through here when they change the TSI.
    s.txtPropDamageMASAmt->clear();
    s.txtPropDamagePMLAmt->clear();
    return true;
}

bool frmPropDamageBusiInterDetail_txtPropDamageTSI_LostFocus_Core(frmPropDamageBusiInterDetail& s) {
    return amountLeft(s.txtPropDamageTSI, kMsgTsiAboveLimit);
}

bool frmPropDamageBusiInterDetail_txtPropDamageStoploss_LostFocus_Core(frmPropDamageBusiInterDetail& s) {
    return amountLeft(s.txtPropDamageStoploss, kMsgStopLossAboveLimit);
}

bool frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core(frmPropDamageBusiInterDetail& s) {
    return percentLeft(s, s.txtPropDamageMAS, kMsgMasAbove100);
}

bool frmPropDamageBusiInterDetail_txtPropDamagePML_LostFocus_Core(frmPropDamageBusiInterDetail& s) {
    return percentLeft(s, s.txtPropDamagePML, kMsgPmlAbove100);
}

bool frmPropDamageBusiInterDetail_SubPDBIDXQ5Conv_Core(frmPropDamageBusiInterDetail& s) {
    QLineEdit* const boxes[kConvertedAmounts] = {s.txtPropDamageTSI, s.txtPropDamageStoploss, s.txtPropDamageMASAmt,
                                                 s.txtPropDamagePMLAmt};
    s.mdblAmounts.assign(kConvertedAmounts, Currency());
    // All four boxes are read before any is written, because writing the TSI would wipe the two
    // amounts that still have to be read.
    for (int i = 0; i < kConvertedAmounts; ++i) s.mdblAmounts[size_t(i)] = AmountReading(boxes[i]->text());
    s.mdblConvAmounts.assign(kConvertedAmounts, Currency());
    qint32 rc = ConvertToDisplayCurrency(kConvertedAmounts, s.mdblAmounts, s.mdblConvAmounts);
    // Only a positive code stops the conversion; the boxes then keep their original figures and
    // stay as enabled as before.
    if (rc > 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // In this order: the TSI written first blanks both amounts, which then stay blank.
    for (int i = 0; i < kConvertedAmounts; ++i)
        if (!boxes[i]->text().isEmpty()) boxes[i]->setText(s.mdblConvAmounts[size_t(i)].toText(2));
    // The casts give the list one element type, which the loop needs to deduce it from mixed
    // pointers. OK is disabled too, because Insert sends what the boxes hold and would store
    // converted figures as the original ones.
    for (QWidget* c : {static_cast<QWidget*>(s.txtPropDamageTSI), static_cast<QWidget*>(s.txtPropDamageStoploss),
                       static_cast<QWidget*>(s.txtPropDamageMASAmt), static_cast<QWidget*>(s.txtPropDamagePMLAmt),
                       static_cast<QWidget*>(s.cmdOK)})
        c->setEnabled(false);
    return true;
}

}  // namespace koru::pdbid_cr
