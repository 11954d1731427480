#include "newbusiness/QQInfo_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/GInfoProducers_cr.h"
#include "newbusiness/frmQQInfo.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTabWidget>

namespace koru::QQInfo_cr {

namespace {

constexpr qint32 kYellow = 0x00FFFF;  // BGR
constexpr qint32 kMsgRecordTypeNotWritten = 21353;
const QString kQuickQuoteTitle = QStringLiteral("Quick Quote");

QString wipLiteral() { return QuotedText(TrimBlanks(gstrRefNo)); }

// The quick-quote row's columns: quote date, coverage, premium, liability, limit, status.
bool readQuickQuoteRow(QStringList& row, const QString& columns) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("select %1 from TQQAddFlds_Chl where Wip_No = ").arg(columns) + wipLiteral(),
                         &rows))
        return false;
    if (!rows.isEmpty()) row = rows.first();
    return true;
}

QString amountText(const QString& column) {
    return NormalizeNumberText(ValCurrency(NormalizeNumberText(TrimBlanks(column))));
}

// A box that the old runtime could not tell apart by its class says its kind.
QString kindOf(const QWidget* w) { return w->property("koruKind").toString(); }

bool locksWithForm(const QWidget* w) {
    const QString kind = kindOf(w);
    if (kind == u"sidbEdit" || kind == u"sitxEdit") return false;
    if (kind == u"SSCommand" || kind == u"sicrEdit") return true;
    if (qobject_cast<const forms::AmountEdit*>(w) || qobject_cast<const forms::CountEdit*>(w) ||
        qobject_cast<const forms::FormattedEdit*>(w))
        return false;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QTabWidget*>(w)) return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// Empty or the blank mask.
bool blankDate(const QLineEdit* box) { return IsDateBlank(GetDateText(box)); }

}  // namespace

void Form_Load_Before(frmQQInfo&) { gbIsQuickQuote = true; }

void Form_Load_After(frmQQInfo& s) {
    for (const char* name : {"lnlInstallOption", "lblInstallDate"})
        if (auto* label = s.findChild<QWidget*>(QString::fromLatin1(name))) label->hide();
    s.cmbInstallOption->hide();
    s.txtInstallDate->hide();
    if (IsBlankDateMask(s.txtProposalDt->text()) || IsDateBlank(s.txtProposalDt->text()))
        SetDateText(s.txtProposalDt, DateToText(QDate::currentDate()));
    // The time bound is not asked; the underwriting year takes its place.
    if (auto* label = s.findChild<QLabel*>(QStringLiteral("lblEffTime"))) label->hide();
    s.txtEffectiveTime->hide();
    for (QWidget* required : {static_cast<QWidget*>(s.txtActQtDte), static_cast<QWidget*>(s.txtPremiumFrom),
                              static_cast<QWidget*>(s.txtPremiumTo)})
        forms::setBackColor(required, kYellow);
    forms::setBackColor(s.txtInceptDt, GInfoML_cr::WindowBackgroundColor());
    forms::setBackColor(s.txtExpDt, GInfoML_cr::WindowBackgroundColor());
    for (QWidget* entry : std::initializer_list<QWidget*>{s.txtSubProdNo, s.txtSubProducerCd, s.txtComm[1], s.optPct[1],
                                                          s.optAmount[1], s.txtAddlProducer, s.txtAddlProducerCd,
                                                          s.txtComm[2], s.optPct[2], s.optAmount[2]})
        entry->setEnabled(false);
    ClearNullDateText(s.txtInceptDt);
    ClearNullDateText(s.txtExpDt);
    gstrGInfoContext = QStringLiteral("NBI");
    s.m_strWipNoLoaded = gstrRefNo;
    s.m_strExpDtLoaded = s.txtExpDt->text();
}

void Form_Activate_Before(frmQQInfo&) { gbIsQuickQuote = true; }

void Form_Activate_After(frmQQInfo& s) {
    if (gbWipIsQuickQuote && !s.fncLoadAddQQFlds())
        forms::MsgBox(QStringLiteral("Error...Loading Additional Quick Quote Fields"), forms::vbOKOnly, kQuickQuoteTitle);
    if (gstrQQStatus == u"CQ" || gstrQQStatus == u"QS") subDisableForm(&s, false);
    for (QWidget* required : std::initializer_list<QWidget*>{s.txtProdNo, s.txtInsuredName, s.cmbProdList})
        forms::setBackColor(required, kYellow);
    const QString productDate = TrimBlanks(gvProdEffDt);
    if (productDate.isEmpty()) return;
    // What follows from the product's date alone is no entry of the user's.
    if (TrimBlanks(s.txtInceptDt->text()) == productDate) ClearDateText(s.txtInceptDt);
    if (const auto day = ParseDateText(productDate)) {
        if (TrimBlanks(s.txtExpDt->text()) == DateToText(day->date().addYears(1))) ClearDateText(s.txtExpDt);
        if (TrimBlanks(s.txtUnderwritingYear->text()) == QString::number(day->date().year()))
            s.txtUnderwritingYear->clear();
    }
}

void Form_Unload_After(frmQQInfo& s, bool chainRan) {
    if (chainRan) {
        gstrGInfoContext.clear();
        giQuoteOption = 0;
        if (gstrAppMode == u"NS") {
            // The record type of the WIP that was loaded here, whatever is in work now.
            const QString current = gstrRefNo;
            gstrRefNo = s.m_strWipNoLoaded;
            // The screen goes whatever the answer; a refusal is still told.
            if (!SendCommandAccepted(QStringLiteral("exec CL_CHN_UPD_RECD_TYPE_CD ") +
                                     QuotedText(TrimBlanks(gstrRefNo)) + ", " + QuotedText(TrimBlanks(gstrWipIterNo)) +
                                     ", ' ', " + QuotedText(TrimBlanks(gstrEnsureUserID))))
                forms::MsgBox(GetMessageText(kMsgRecordTypeNotWritten), forms::vbOKOnly | forms::vbExclamation,
                              gstrAppTitle);
            gstrRefNo = current;
        }
    }
    gbWipIsQuickQuote = false;
}

bool PremiumRangeHolds(frmQQInfo& s) {
    ClearValidationList();
    const Currency from = s.txtPremiumFrom->Value();
    if (from == Currency()) AddValidationMessage(GetMessageText(12045));
    if (from >= s.txtPremiumTo->Value()) AddValidationMessage(GetMessageText(12046));
    return !ShowValidationList();
}

bool cmdGenLnOK_click(frmQQInfo& s) {
    gProducerMain.ProducerCd = TrimBlanks(s.txtProducerCd->text());
    if (!PremiumRangeHolds(s)) return true;
    return s.runEvent(QStringLiteral("cmdGenLnOK_click"));
}

void cmdGenLnCancel_Click(frmQQInfo& s) {
    QPointer<frmQQInfo> screen(&s);
    s.runEvent(QStringLiteral("cmdGenLnCancel_Click"));
    if (!screen) return;
    if (QWidget* active = QApplication::activeWindow(); active && active->objectName() == u"frmMain")
        forms::Unload(screen);
}

void txtInceptDt_LostFocus(frmQQInfo& s) {
    if (!blankDate(s.txtInceptDt) && ValidateDateControl(s.txtInceptDt)) {
        if (const auto day = ParseDateText(GetDateText(s.txtInceptDt)))
            SetDateText(s.txtExpDt, DateToText(day->date().addYears(1)));
        s.runEvent(QStringLiteral("txtInceptDt_LostFocus"));
        return;
    }
    ClearDateText(s.txtExpDt);
    s.txtUnderwritingYear->clear();
}

void txtActQtDte_LostFocus(frmQQInfo& s) {
    if (!ValidateDateControl(s.txtActQtDte)) s.txtActQtDte->setFocus();
}

bool frmQQInfo_txtProposalDt_LostFocus_Hook(GInfoScreen& s) {
    forms::DateEdit* box = s.txtProposalDt;
    if (!ValidateDateControl(box)) {
        box->setFocus();
        return true;
    }
    const auto refuse = [box](qint32 message) {
        forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
        ClearDateText(box);
        box->setFocus();
    };
    if (!blankDate(s.txtExpDt) && !blankDate(box) && DateControlIsAfter(box, s.txtExpDt)) {
        refuse(1116);
        return true;
    }
    if (!TrimBlanks(gvProdEffDt).isEmpty() && !blankDate(box)) {
        const auto proposal = ParseDateText(GetDateText(box));
        const auto product = ParseDateText(TrimBlanks(gvProdEffDt));
        if (proposal && ((product && proposal->date() < product->date()) || proposal->date() > QDate::currentDate()))
            refuse(1768);
    }
    return true;
}

bool frmQQInfo_ProcessNBIQuoteDate_Core(GInfoScreen& s) {
    constexpr const char* kTraceName = "frmGInfoML:ProcessNBIQuoteDate";
    TraceRoutine(kTraceName, 0);
    auto* box = s.widget()->findChild<forms::DateEdit*>(QStringLiteral("txtActQtDte"));
    if (box && !ValidateDateControl(box)) {
        box->setFocus();
    } else if (box && blankDate(box)) {
        if (s.IsProductListEnabledForNewBusiness()) forms::ClearList(s.cmbProdList);
    } else if (box) {
        // The quote date leads the product list here; the expiry is the user's.
        gvPolInspDt = GetDateText(box);
        if (!TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) {
            gvProdEffDt = GetProdListDate(s.cmbProdList);
            gstrProductCd = GetProdListCode(s.cmbProdList);
            gstrEndEffDt = GetProdListTime(s.cmbProdList);
        }
    }
    TraceRoutine(kTraceName, 1);
    return true;
}

bool fncLoadAddQQFlds(frmQQInfo& s) {
    try {
        QStringList row;
        if (!readQuickQuoteRow(row, QStringLiteral("Act_Dte_Qtd, Cov_Description, Premium, Liab_Amount, Pol_Limit, "
                                                   "QQ_Status")) ||
            row.isEmpty())
            return true;
        const QString quoted = TrimBlanks(row.value(0)).left(11);
        SetDateText(s.txtActQtDte, IsNullDate(quoted) || quoted.isEmpty() ? QString() : FormatDateMDY(quoted));
        s.txtCovDescription->setText(TrimBlanks(row.value(1)));
        s.txtPremium->setText(amountText(row.value(2)));
        s.txtLiabAmount->setText(amountText(row.value(3)));
        s.txtPolLimit->setText(amountText(row.value(4)));
        gstrQQStatus = TrimBlanks(row.value(5));
    } catch (const RuntimeError& e) {
        if (e.number() == 91) return true;
        forms::MsgBox(QStringLiteral("Err; %1, %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
        return false;
    }
    return true;
}

void subDisableForm(QWidget* form, bool enable) {
    forms::setMousePointer(forms::vbHourglass);
    for (QWidget* w : form->findChildren<QWidget*>())
        if (locksWithForm(w)) w->setEnabled(enable);
    forms::setMousePointer(forms::vbDefault);
}

void subCheckQQWipNo() {
    if (gbWipIsQuickQuote) return;
    try {
        QStringList row;
        if (!readQuickQuoteRow(row, QStringLiteral("QQ_Status")) || row.isEmpty()) return;
        const QString status = TrimBlanks(row.value(0));
        if (status == u"NQ" || status == u"QS") gbWipIsQuickQuote = true;
    } catch (const RuntimeError& e) {
        if (e.number() != 91)
            forms::MsgBox(QStringLiteral("Err; %1, %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
    }
}

}  // namespace koru::QQInfo_cr
