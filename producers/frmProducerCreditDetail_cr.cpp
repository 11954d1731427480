#include "producers/frmProducerCreditDetail_cr.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "producers/frmProducerCreditDetail.h"
#include "producers/frmProducerDetailA.h"
#include "producers/producer_context.h"

#include <limits>

namespace koru::frmProducerCreditDetail_cr {

namespace {

constexpr int kFrmProducerCreditDetailListWidth = 60;
constexpr qint32 kMaxBondValid = 32767;
constexpr qint32 kMsgTooLarge = 1007, kMsgLeave = 1752;
constexpr int kTerm = 0, kOverdue = 1, kBond = 2, kLimit = 3, kAmounts = 4;

// Grouped, two decimals, in the workstation's marks.

// A box's amount as shown or typed, grouped or not; an empty box (the screen's zero) is 0.
Currency amountIn(const QLineEdit* box) {
    return Currency::parse(box->text(), DecimalMark(), ThousandsMark()).value_or(Currency());
}

qint32 wholeIn(const QLineEdit* box) {
    const qint64 whole = amountIn(box).round(0, Rounding::HalfAwayFromZero).units() / Currency::kScale;
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), whole, qint64(std::numeric_limits<qint32>::max())));
}

QString frmProducerCreditDetailListCode(QComboBox* list) { return forms::ListText(list).mid(kFrmProducerCreditDetailListWidth + 1).trimmed(); }

void selectCode(QComboBox* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code.trimmed(), kFrmProducerCreditDetailListWidth));
}

void frmProducerCreditDetailSetOption(QAbstractButton* option, bool on) {
    option->setAutoExclusive(false);
    option->setChecked(on);
    option->setAutoExclusive(true);
}

// The bond valid period typed, as a whole number.
qint32 bondValidTyped(const frmProducerCreditDetail& s) { return ValInt32(NormalizeNumberText(s.txtBondValid->text())); }

void tooLarge(frmProducerCreditDetail& s) {
    forms::MsgBox(GetMessageText(kMsgTooLarge), forms::vbOKOnly, gstrAppTitle);
    s.txtBondValid->setFocus();
}

}  // namespace

bool Form_Load_Core(frmProducerCreditDetail& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    FillRefTableList(QStringLiteral("CREDIT-REJECT-REASON"), s.cmbReasonCd, kFrmProducerCreditDetailListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("BOND-TYPE-CODE"), s.cmbBondType, kFrmProducerCreditDetailListWidth, QStringLiteral("Y"));

    const ProducerRecord& r = EditedProducer();
    s.txtTerm->setText(r.CreditTerm > Currency() ? StandardText(r.CreditTerm) : QString());
    const Currency bond = ValCurrency(r.BondAmount.trimmed());
    s.txtBond->setText(bond > Currency() ? StandardText(bond) : QString());
    s.txtOverDue->setText(r.OverdueDays < 1 ? QStringLiteral("0") : StandardText(Currency::fromWhole(r.OverdueDays)));
    selectCode(s.cmbReasonCd, r.CreditRejectReasonCd);
    s.txtCredFlg->setText(ValText(r.CreditFlag.trimmed()) > 0 ? r.CreditFlag.trimmed() : QString());
    s.txtCredLim->setText(r.CreditLimit < 1 ? QStringLiteral("0") : StandardText(Currency::fromWhole(r.CreditLimit)));
    selectCode(s.cmbBondType, r.BondTypeCd);
    s.txtBondValid->setText(QString::number(r.BondValidity > 0 ? r.BondValidity : 0));
    s.txtTaxAppl->setText(r.TaxApplicable.trimmed());
    const QString grossNet = r.NetGrossInd.trimmed();
    frmProducerCreditDetailSetOption(s.optNet, grossNet == u"N");
    frmProducerCreditDetailSetOption(s.optGross, grossNet == u"G");

    s.txtAsOf->setText(DateToText(QDate::currentDate()));
    s.txtAsOf->setEnabled(false);
    s.txtPName->setEnabled(false);
    s.txtPName->setText(GetProducerContext(QStringLiteral("PRODNAME")));
    const bool viewOnly = ProducerDetailViewOnly();
    if (viewOnly) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
    }
    s.cmdPrint->setEnabled(false);
    // Taking the credit back is offered wherever the producer can be changed.
    s.cmdOK->setEnabled(!viewOnly);
    if (gbConvertDispCur) s.subProCrdDetailXQ5Conv();
    return true;
}

bool Form_Activate_Core(frmProducerCreditDetail& s) {
    if (QWidget* detail = ProducerDetailForm()) PlaceFormAtBottomOf(detail, &s);
    return true;
}

bool txtBondValid_Change_Core(frmProducerCreditDetail& s) {
    if (bondValidTyped(s) <= kMaxBondValid) return true;
    s.txtBondValid->clear();
    tooLarge(s);
    return true;
}

bool txtBondValid_LostFocus_Core(frmProducerCreditDetail& s) {
    const qint32 days = bondValidTyped(s);
    if (days > kMaxBondValid) {
        tooLarge(s);
        return true;
    }
    s.txtBondValid->setText(days > 0 ? QString::number(days) : QString());
    return true;
}

bool txtTaxAppl_KeyPress_Core(frmProducerCreditDetail& s, qint16& key) {
    key = AutoTabOnMaxLength(s.txtTaxAppl, key, 1, s.cmdOK);
    return true;
}

bool txtAsOf_LostFocus_Core(frmProducerCreditDetail& s) {
    if (IsBlankDateMask(s.txtAsOf->text())) return true;
    if (!ValidateDateControl(s.txtAsOf)) s.txtAsOf->setFocus();
    return true;
}

bool subProCrdDetailXQ5Conv_Core(frmProducerCreditDetail& s) {
    QLineEdit* const boxes[kAmounts] = {s.txtTerm, s.txtOverDue, s.txtBond, s.txtCredLim};
    s.amounts.assign(kAmounts, Currency());
    for (int i = 0; i < kAmounts; ++i) s.amounts[size_t(i)] = amountIn(boxes[i]);
    s.converted.assign(kAmounts, Currency());
    qint32 rc = ConvertToDisplayCurrency(kAmounts, s.amounts, s.converted);
    // Only a clean conversion replaces the amounts; any other code leaves them as they are.
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    for (int i = 0; i < kAmounts; ++i)
        if (!boxes[i]->text().isEmpty()) boxes[i]->setText(s.converted[size_t(i)].toText(2));
    for (QWidget* c : {static_cast<QWidget*>(s.fraRecInfo), static_cast<QWidget*>(s.fraCreditInfo),
                       static_cast<QWidget*>(s.txtBondValid), static_cast<QWidget*>(s.txtCredLim),
                       static_cast<QWidget*>(s.cmdPrint), static_cast<QWidget*>(s.cmdOK)})
        c->setEnabled(false);
    s.isConverted = true;
    return true;
}

bool cmdOK_Click_Core(frmProducerCreditDetail& s) {
    // Converted amounts are the display currency's: they never reach the producer.
    if (s.isConverted || ProducerDetailViewOnly()) return true;
    ProducerRecord& r = EditedProducer();
    r.CreditTerm = Currency::fromWhole(wholeIn(s.txtTerm));
    r.OverdueDays = wholeIn(s.txtOverDue);
    r.BondAmount = amountIn(s.txtBond).toShortText();
    if (s.optNet->isChecked()) r.NetGrossInd = QStringLiteral("N");
    else if (s.optGross->isChecked()) r.NetGrossInd = QStringLiteral("G");
    r.CreditRejectReasonCd = frmProducerCreditDetailListCode(s.cmbReasonCd);
    r.CreditLimit = wholeIn(s.txtCredLim);
    r.BondTypeCd = frmProducerCreditDetailListCode(s.cmbBondType);
    r.BondValidity = qint16(qBound(0, bondValidTyped(s), kMaxBondValid));
    r.TaxApplicable = s.txtTaxAppl->text();
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmProducerCreditDetail& s) {
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbNo)
        return true;
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::frmProducerCreditDetail_cr
