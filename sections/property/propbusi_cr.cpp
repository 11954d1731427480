/*
 * Runs the PD/BI split screen, where two blocks, PD and BI, follow the same rules through the
 * Boxes bundle and one set of block-driven handlers. Figures flow both ways: TSI and a percentage
 * give an amount through CalcAmounts, and a typed amount gives its percentage back in
 * Amount_LostFocus_Core. Box texts are the working state, so the save, the loss band and the
 * currency conversion all read them, and the order in which boxes are written matters. After an
 * accepted save, the server's combined percentages go into the property details screen if it is
 * loaded, and the worksheet row is marked.
 */
#include "sections/property/propbusi_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "sections/property/frmPropBusiDetail.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QTimer>

#include <exception>

namespace koru::propbusi_cr {

namespace {

constexpr qint32 kMsgNoTsi = 390;
constexpr qint32 kMsgMasOver = 580;
constexpr qint32 kMsgPmlOver = 581;
constexpr qint32 kMsgStopLossOver = 582;
constexpr qint32 kMsgTsiOver = 583;
constexpr qint32 kMsgMflAmountOver = 1580;
constexpr qint32 kMsgNoPdTsi = 1790;
constexpr qint32 kMsgNoBiTsi = 1791;
constexpr qint32 kMsgLeaveScreen = 1752;
// Two blocks of five boxes: TSI, stop loss and the three amounts. The load also uses this count
// for its ten result columns, so the two sets must keep the same size.
constexpr int kConvertedBoxes = 10;

// The tests use "greater than", so 200 percent and 1,000,000,000 themselves are accepted.
const Currency kPercentLimit = Currency::fromWhole(200);
const Currency kAmountLimit = Currency::fromWhole(1000000000);
const QString kPercentPattern = QStringLiteral("#,##0.00");

// The boxes of one block.
struct Boxes {
    forms::AmountEdit* tsi;
    forms::AmountEdit* stopLoss;
    // The percentages and the amounts below share one index, so entry i of one always belongs to
    // entry i of the other.
    forms::AmountEdit* percent[3];  // MAS, PML, MFL
    QLineEdit* amount[3];
    qint32 noTsiMessage;
};

// Returns a bundle of pointers by value; the boxes stay owned by the form, so a bundle must not
// outlive it.
Boxes boxes(frmPropBusiDetail& s, Block block) {
    if (block == Block::PD)
        return {s.txtPropDamageTSI,
                s.txtPropDamageStoploss,
                {s.txtPropDamageMAS, s.txtPropDamagePML, s.txtPropDamageMFL},
                {s.txtPropDamageMASAmt, s.txtPropDamagePMLAmt, s.txtPropDamageMFLAmt},
                kMsgNoPdTsi};
    return {s.txtBusInterruptTSI,
            s.txtBusInterruptStopLoss,
            {s.txtBusInterruptMAS, s.txtBusInterruptPML, s.txtBusInterruptMFL},
            {s.txtBusInterruptMASAmt, s.txtBusInterruptPmlAmt, s.txtBusInterruptMFLAmt},
            kMsgNoBiTsi};
}

// Must match the order MAS, PML, MFL in which boxes() fills its arrays.
int index(Share share) { return share == Share::MAS ? 0 : share == Share::PML ? 1 : 2; }

// The message of a percentage over 200: MAS has its own, PML and MFL share one.
qint32 overMessage(Share share) { return share == Share::MAS ? kMsgMasOver : kMsgPmlOver; }

Currency leadingNumber(const QString& text) {
    try {
        return ValCurrency(text);
    } catch (const CurrencyOverflow&) {
        // A number too large to hold becomes the largest amount, so that the limit tests refuse
        // it.
        return Currency::max();
    }
}

// The number the unchanged text begins with.
Currency rawValue(const QString& text) { return leadingNumber(text); }

// Enquiry, cancellation, the "O" transactions and the endorsements that only look (80, 81).
bool viewOnly() {
    // Only the first letter of the mode counts here, in either case, while Cancel compares whole
    // mode codes.
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"O" || letter == u"X" ||
           (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

void message(qint32 n) { forms::MsgBox(GetMessageText(n), forms::vbOKOnly); }

// The focus back to a box once the move that left it is over.
void focusBack(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    // The second call waits for the event loop, after the focus change in progress has finished
    // and could have overridden the first. The box is the timer's context, so nothing runs if it
    // is destroyed in the meantime.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

// A stored value in its box: an amount with the box's decimals, any other text as it came.
void show(forms::AmountEdit* box, const QString& stored) {
    const QString text = NormalizeNumberText(stored.trimmed());
    // Only text that parses as an amount gets the box's decimal format; an empty column fails to
    // parse and simply empties the box.
    if (const auto v = Currency::fromWire(text)) box->setValue(*v);
    else box->setText(text);
}

// The ten converted boxes, in the converter's order.
std::vector<QLineEdit*> convertedBoxes(frmPropBusiDetail& s) {
    std::vector<QLineEdit*> out;
    // PD takes positions 0 to 4 and BI 5 to 9, so position modulo 5 tells the kind of box. The
    // conversion depends on that layout.
    for (Block block : {Block::PD, Block::BI}) {
        const Boxes b = boxes(s, block);
        out.push_back(b.tsi);
        out.push_back(b.stopLoss);
        for (QLineEdit* amount : b.amount) out.push_back(amount);
    }
    return out;
}

qint16 errorNumber(const std::exception& e) {
    // A RuntimeError keeps its own number; every other exception is reported under the general
    // grid failure number.
    if (const auto* raised = dynamic_cast<const RuntimeError*>(&e)) return qint16(raised->number());
    return kGridFailed;
}

}  // namespace

// Keeps grouping and currency signs in the text, so the reading ends where the leading number
// ends; CleanedValue is the one for text that may be grouped.
Currency PlainValue(const QString& text) { return leadingNumber(NormalizeNumberText(text.trimmed())); }

Currency CleanedValue(const QString& text) {
    // "1,500.00" is read as 1500 here, since the separators are removed before the number is
    // taken.
    QString t = NormalizeNumberText(text.trimmed());
    return leadingNumber(StripCommasAndDollars(t));
}

bool frmPropBusiDetail_Form_Load_Core(frmPropBusiDetail& s) {
    WriteTraceLine(s.windowTitle());
    // The decimals are set before the load because show() writes through setValue, which uses the
    // format of the box.
    for (Block block : {Block::PD, Block::BI})
        for (forms::AmountEdit* box : boxes(s, block).percent) box->setDecimals(2);
    forms::setMousePointer(forms::vbHourglass);
    s.adjustSize();
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (viewOnly()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        // OK stays usable in a view-only mode because its handler then acts as Cancel and does not
        // save.
        s.cmdOK->setEnabled(true);
    }
    s.loadDefault();
    // Comes after the load, which fills in the TSIs and percentages it needs, and before the
    // conversion, which reads the amounts it writes.
    s.CalcAmounts();
    if (gbConvertDispCur) s.subPropBusiDetailXQ5Conv();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPropBusiDetail_loadDefault_Core(frmPropBusiDetail& s) {
    try {
        // Only mode letter Q reads the issued policy; the other view-only modes read the work
        // copy, like an editable one.
        const QString command = gstrAppMode.left(1).toUpper() == u"Q"
                                    ? QStringLiteral("EXECUTE cl_cr_enq_tpprpty_prs ") +
                                          QStringList{SqlText(gstrPolicyIssOffCd),
                                                      SqlText(gstrPolicyNo),
                                                      SqlNumber(QString::number(glCertNo)),
                                                      SqlText(gstrRenewalCertNo),
                                                      SqlNumber(QString::number(glEndorNo)),
                                                      SqlNumber(QString::number(gGridRow.SectNo)),
                                                      SqlNumber(QString::number(gGridRow.RiskNo))}
                                              .join(QStringLiteral(", "))
                                    : QStringLiteral("EXECUTE cl_cr_tpprptyw_prs ") +
                                          QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                      SqlNumber(QString::number(gGridRow.SectNo)),
                                                      SqlNumber(QString::number(gGridRow.RiskNo))}
                                              .join(QStringLiteral(", "));
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows)) {
            forms::setMousePointer(forms::vbDefault);
            return true;
        }
        if (!rows.isEmpty()) {
            // Only the first row is used; with no row the boxes keep what they held.
            const QStringList& row = rows.first();
            const Boxes pd = boxes(s, Block::PD), bi = boxes(s, Block::BI);
            // This array is the column order of the result: the BI block first, then PD, with the
            // two MFL percentages at the end as PD and BI. It differs from the order of the save's
            // parameters, so neither can be derived from the other.
            forms::AmountEdit* const order[] = {bi.percent[0], bi.percent[1], bi.tsi, bi.stopLoss,
                                                pd.percent[0], pd.percent[1], pd.tsi, pd.stopLoss,
                                                pd.percent[2], bi.percent[2]};
            // A row shorter than ten columns does no harm, as value() gives an empty text for a
            // missing one.
            for (int i = 0; i < kConvertedBoxes; ++i) show(order[i], row.value(i));
        }
        // Only what is above zero is shown; an MFL of 0 is a value of its own.
        for (Block block : {Block::BI, Block::PD}) {
            const Boxes b = boxes(s, block);
            for (QLineEdit* box : {static_cast<QLineEdit*>(b.tsi), static_cast<QLineEdit*>(b.stopLoss),
                                   static_cast<QLineEdit*>(b.percent[0]), static_cast<QLineEdit*>(b.percent[1])})
                if (PlainValue(box->text()) <= Currency()) box->clear();
        }
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("FrmPropBusiDetails:LoadDefault"), errorNumber(e));
    }
    return true;
}

bool frmPropBusiDetail_CalcAmounts_Core(frmPropBusiDetail& s) {
    for (Block block : {Block::BI, Block::PD}) {
        const Boxes b = boxes(s, block);
        // The TSI is read with its grouping removed, since the box may show it formatted.
        const Currency tsi = CleanedValue(b.tsi->text());
        for (int i = 0; i < 3; ++i) {
            Currency percent;
            try {
                // If the box cannot deliver its number, the percentage stays at zero and the
                // amount becomes zero, so the remaining boxes are still computed.
                percent = b.percent[i]->Value();
            } catch (const CurrencyOverflow&) {
            }
            // The amount is rounded to two decimals with halves going away from zero: 1,250.20 at
            // 2.5 percent is 31.255 and becomes 31.26.
            b.amount[i]->setText(standardNumber(PercentOf(tsi, percent, 2, Rounding::HalfAwayFromZero)));
        }
    }
    return true;
}

bool frmPropBusiDetail_CheckValid_Core(frmPropBusiDetail& s, qint16& result) {
    result = 1;
    // Both blocks are checked before anything is shown, so one list names both missing TSIs. The
    // prefix tells apart two messages that share the same text.
    const std::pair<Block, const char*> order[] = {{Block::BI, "BI "}, {Block::PD, "PD "}};
    for (const auto& [block, prefix] : order) {
        forms::AmountEdit* tsi = boxes(s, block).tsi;
        // Zero, negative and unreadable entries count as missing, and the box is cleared to show
        // it.
        if (tsi->text().trimmed().isEmpty() || CleanedValue(tsi->text()) <= Currency()) {
            tsi->clear();
            AddValidationMessage(QString::fromLatin1(prefix) + GetMessageText(kMsgNoTsi));
            result = 0;
        }
    }
    if (result == 0) {
        forms::setMousePointer(forms::vbDefault);
        ShowValidationList();
    }
    return true;
}

bool frmPropBusiDetail_GetKeyLossEstimateCode_Core(frmPropBusiDetail& s, QString& code) {
    // Uses the amounts as shown, so they must be up to date when the save asks for the code. Blank
    // boxes count as 0, which leads to band 01.
    const Currency total = CleanedValue(s.txtPropDamagePMLAmt->text()) + CleanedValue(s.txtBusInterruptPmlAmt->text());
    if (total < Currency()) {
        // A negative total belongs to no band; the code is then two blanks, which keeps its width
        // of two characters.
        code = QStringLiteral("  ");
        return true;
    }
    // The upper limits of bands 01 to 08; above the last is 09.
    static const qint64 upper[] = {250000, 1000000, 2500000, 5000000, 10000000, 20000000, 40000000, 100000000};
    int band = 9;
    for (int i = 0; i < 8; ++i)
        if (total <= Currency::fromWhole(upper[i])) {
            band = i + 1;
            break;
        }
    code = QStringLiteral("0%1").arg(band);
    return true;
}

bool frmPropBusiDetail_Insert_Core(frmPropBusiDetail& s, bool& saved) {
    // Stays false on every way out except the one that passes both grid marks.
    saved = false;
    try {
        InvalidateRatingResults();
        forms::setMousePointer(forms::vbHourglass);
        const auto box = [](const QLineEdit* b) { return SqlNumber(b->text()); };
        // The order is fixed by the procedure's parameters: MAS and PML come in pairs per block,
        // while TSI and stop loss alternate between PD and BI. The two MFLs, the location and the
        // loss band follow after the user and mode values.
        const QStringList values{SqlText(gstrRefNo),
                                 SqlText(gstrWipIterNo),
                                 SqlNumber(QString::number(gGridRow.SectNo)),
                                 SqlNumber(QString::number(gGridRow.RiskNo)),
                                 box(s.txtPropDamageMAS),
                                 box(s.txtPropDamagePML),
                                 box(s.txtBusInterruptMAS),
                                 box(s.txtBusInterruptPML),
                                 box(s.txtPropDamageTSI),
                                 box(s.txtBusInterruptTSI),
                                 box(s.txtPropDamageStoploss),
                                 box(s.txtBusInterruptStopLoss),
                                 SqlText(gstrSrcSysID),
                                 SqlText(gstrEnsureUserID),
                                 SqlText(gstrAppMode),
                                 SqlText(gstrPolicyIssOffCd),
                                 box(s.txtPropDamageMFL),
                                 box(s.txtBusInterruptMFL),
                                 SqlNumber(gstrCurLocNo),
                                 SqlText(s.GetKeyLossEstimateCode())};
        QVector<QStringList> rows;
        // A refused or failed save has been reported; the screen stays with what was typed.
        if (!ReadAcceptedCommandRows(
                QStringLiteral("EXECUTE cl_cr_tpprptyw_pdbi_pri ") + values.join(QStringLiteral(", ")), &rows)) {
            forms::setMousePointer(forms::vbDefault);
            return true;
        }
        // The server answers with percentages in the order PML, MFL, MAS. They are passed on only
        // if the property details screen is loaded; without it they are dropped and the save still
        // counts.
        if (!rows.isEmpty())
            if (auto* details =
                    qobject_cast<frmPropertyDetailPVN*>(forms::loadedScreen(QStringLiteral("frmPropertyDetailPVN")))) {
                // Each setText that changes the text fires that screen's own Change handler, so
                // its amounts follow without a further call.
                details->txtPML->setText(NormalizeNumberText(rows.first().value(0).trimmed()));
                details->txtMFL->setText(NormalizeNumberText(rows.first().value(1).trimmed()));
                details->txtMAS->setText(NormalizeNumberText(rows.first().value(2).trimmed()));
            }
        // Both marks must return 0. The first one that does not becomes an exception, so the
        // second mark may never be tried and saved stays false, although the server already has
        // the figures.
        for (qint16 (*mark)(qint16) : {GridMarkRiskChanged, GridMarkRowDirty})
            if (const qint16 result = mark(gGridRow.Row); result != 0)
                throw RuntimeError(result, StandardErrorText(result));
        saved = true;
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("FrmPropBusiDetails:Insert"), errorNumber(e));
    }
    // Reached after success and after a caught error alike, so the hourglass does not stay on.
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPropBusiDetail_cmdOK_Click_Core(frmPropBusiDetail& s) {
    // In a view-only mode OK is a second Cancel; leaving here keeps the checks and the save out of
    // reach.
    if (viewOnly()) {
        forms::RunSteps({}, [&s] { return frmPropBusiDetail_cmdCancel_Click_Core(s); });
        return true;
    }
    forms::setMousePointer(forms::vbHourglass);
    if (s.CheckValid() == 1) {
        s.Insert();
        // The flag decides whether to close: a refused or failed save leaves the screen open with
        // what was typed.
        if (s.mbSaved) {
            // The pointer is restored before the unload, after which nothing here touches the
            // screen again.
            forms::setMousePointer(forms::vbDefault);
            forms::Unload(&s);
            return true;
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPropBusiDetail_cmdCancel_Click_Core(frmPropBusiDetail& s) {
    // These three exact modes leave without a question, since the message box is only evaluated
    // when none of them matches. In the other modes a No keeps the screen open.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" && gstrAppMode != u"PS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbQuestion | forms::vbYesNo) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

bool frmPropBusiDetail_subPropBusiDetailXQ5Conv_Core(frmPropBusiDetail& s) {
    const std::vector<QLineEdit*> shown = convertedBoxes(s);
    s.mcurAmounts.assign(kConvertedBoxes, Currency());
    s.mcurConvAmounts.assign(kConvertedBoxes, Currency());
    // All ten are read before the first write, because writing a TSI changes the amounts of its
    // block.
    for (int i = 0; i < kConvertedBoxes; ++i) s.mcurAmounts[size_t(i)] = CleanedValue(shown[size_t(i)]->text());
    qint32 rc = ConvertToDisplayCurrency(kConvertedBoxes, s.mcurAmounts, s.mcurConvAmounts);
    // Only a positive code stops here, and the boxes then keep their original figures.
    if (rc > 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // The TSIs and stop losses first: a TSI written computes its block's amounts again, and the
    // converted amounts are to stay.
    for (bool amounts : {false, true})
        for (int i = 0; i < kConvertedBoxes; ++i) {
            QLineEdit* box = shown[size_t(i)];
            // The first pass writes positions 0, 1, 5 and 6, the second 2 to 4 and 7 to 9. A blank
            // box stays blank instead of showing a converted zero.
            if ((i % 5 >= 2) == amounts && !box->text().trimmed().isEmpty())
                box->setText(s.mcurConvAmounts[size_t(i)].toShortText());
        }
    for (QLineEdit* box : shown) box->setEnabled(false);
    // The save reads the boxes, which now hold converted figures, so OK is disabled. This
    // overrides the enabling done earlier for view-only modes, because the load converts last.
    s.cmdOK->setEnabled(false);
    return true;
}

// --- The box rules ---

bool Percent_Change_Core(frmPropBusiDetail& s, Block block, Share share) {
    // Read without its grouping, so that a percentage computed back as "1,500.00" is refused too.
    forms::AmountEdit* box = boxes(s, block).percent[index(share)];
    if (CleanedValue(box->text()) > kPercentLimit) {
        // Emptied before the message appears. The clear changes the text again, but an empty box
        // reads as 0 and passes the test, so the rule does not repeat itself.
        box->clear();
        message(overMessage(share));
    }
    return true;
}

bool Percent_LostFocus_Core(frmPropBusiDetail& s, Block block, Share share) {
    forms::AmountEdit* box = boxes(s, block).percent[index(share)];
    if (CleanedValue(box->text()) > kPercentLimit) {
        message(overMessage(share));
        // The text is left in place for correction, and the amounts are not computed from it.
        focusBack(box);
        return true;
    }
    s.CalcAmounts();
    return true;
}

bool txtBusInterruptMASAmt_Change_Core(frmPropBusiDetail& s) {
    if (PlainValue(s.txtBusInterruptPML->text()) > kPercentLimit) {
        s.txtBusInterruptPML->clear();
        message(kMsgPmlOver);
    }
    return true;
}

bool TSI_GotFocus_Core(frmPropBusiDetail& s, Block block) {
    // After the click that gave the focus has placed the cursor.
    forms::AmountEdit* box = boxes(s, block).tsi;
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return true;
}

bool TSI_Change_Core(frmPropBusiDetail& s, Block block) {
    const Boxes b = boxes(s, block);
    // MAS and PML amounts are emptied first; CalcAmounts at the end fills all three again from the
    // new TSI.
    b.amount[0]->clear();
    b.amount[1]->clear();
    if (PlainValue(b.tsi->text()) > kAmountLimit) {
        message(kMsgTsiOver);
        // Clearing changes the text once more, this time to an empty one that passes the limit
        // test, so the message is not repeated.
        b.tsi->clear();
        focusBack(b.tsi);
    }
    s.CalcAmounts();
    return true;
}

bool TSI_LostFocus_Core(frmPropBusiDetail& s, Block block) {
    forms::AmountEdit* tsi = boxes(s, block).tsi;
    // Tests again with separators removed, which the check made while typing does not do.
    if (CleanedValue(tsi->text()) > kAmountLimit) {
        message(kMsgTsiOver);
        tsi->clear();
        focusBack(tsi);
    }
    s.CalcAmounts();
    // Comes after the computation. A TSI that is zero, negative or unreadable ends as an empty
    // box, which is what CheckValid reports as missing.
    if (rawValue(tsi->text()) <= Currency()) tsi->clear();
    return true;
}

bool StopLoss_LostFocus_Core(frmPropBusiDetail& s, Block block) {
    forms::AmountEdit* stopLoss = boxes(s, block).stopLoss;
    if (CleanedValue(stopLoss->text()) > kAmountLimit) {
        message(kMsgStopLossOver);
        stopLoss->clear();
        focusBack(stopLoss);
    }
    // No amount is worked out from the stop loss, so unlike the TSI it needs no new computation.
    if (rawValue(stopLoss->text()) <= Currency()) stopLoss->clear();
    return true;
}

bool Amount_LostFocus_Core(frmPropBusiDetail& s, Block block, Share share) {
    const Boxes b = boxes(s, block);
    const Currency tsi = CleanedValue(b.tsi->text());
    QLineEdit* amountBox = b.amount[index(share)];
    forms::AmountEdit* percentBox = b.percent[index(share)];
    // A percentage of nothing cannot be worked out, and a zero TSI would be the divisor below. The
    // focus goes to the TSI box because that is the one to fill in.
    if (tsi <= Currency()) {
        message(b.noTsiMessage);
        focusBack(b.tsi);
        return true;
    }
    const Currency amount = CleanedValue(amountBox->text());
    Currency percent;
    try {
        // The reverse of CalcAmounts: an amount of 500,000 on a TSI of 2,000,000 gives 25.
        percent = amount * Currency::fromWhole(100) / tsi;
    } catch (const CurrencyOverflow&) {
        // A quotient that cannot be held is set to the maximum, so it falls into the refusal below
        // instead of staying at zero.
        percent = Currency::max();
    }
    // Written back in grouped form even if the percentage is refused, so readers of this box must
    // use CleanedValue.
    amountBox->setText(FormatNumberPattern(amount, kPercentPattern));
    // A percentage over the limit is not written at all (not even grouped, as "1,500.00"): one
    // message says why, and the amount is to be corrected.
    if (percent.round(2, Rounding::HalfAwayFromZero) > kPercentLimit) {
        // The comparison uses the rounded value: 200.004 counts as 200.00 and passes, 200.005
        // becomes 200.01 and is refused.
        percentBox->clear();
        // MFL has a message of its own for an amount that is too high, although its percentage box
        // shares the PML message.
        message(share == Share::MFL ? kMsgMflAmountOver : overMessage(share));
        focusBack(amountBox);
        return true;
    }
    // The write fires the Change of the percentage box, whose own limit test reads grouped text
    // correctly and finds at most 200.00 here.
    percentBox->setText(FormatNumberPattern(percent, kPercentPattern));
    return true;
}

}  // namespace koru::propbusi_cr
