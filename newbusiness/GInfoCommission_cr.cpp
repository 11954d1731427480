#include "newbusiness/GInfoCommission_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/bankcert.h"
#include "common/services/client_record.h"
#include "common/services/clienttaxid.h"
#include "common/services/producer_record.h"
#include "common/services/wipmaint.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_events.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "producers/producer_load.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgPercentOutOfRange = 66;
constexpr qint32 kMsgCorrectOrAmount = 291;
constexpr qint32 kMsgCommissionAbove100 = 597;

// The value a commission box's Change last checked.
constexpr const char* kCheckedValue = "koruCheckedCommission";
const Currency kHundred = Currency::fromWhole(100);

// The participation role of each slot, in slot order.
const char* const kRoles[] = {"L", "F", "D"};

bool isProtectedSource(const QString& source) {
    const QString s = source.trimmed();
    return s == u"CL" || s == u"PL";
}

QString rateText(const QString& column) { return NormalizeNumberText(column.trimmed()); }

ProducerPtr slotProducer(frmGInfoML& full, int slot) {
    return full.m_cProducers ? full.m_cProducers->GetProducerByType(slot) : ProducerPtr();
}

// A commission box set by code. While the box shows a display-currency amount the rate in the
// policy currency is kept aside, so that one is replaced and the box shows it converted again.
void setCommissionBox(GInfoScreen& s, int index, const QString& text) {
    if (index < s.m_astrPolCurComm.size()) {
        s.m_astrPolCurComm[index] = text;
        if (size_t(index) < s.m_acurConvAmounts.size()) s.m_acurConvAmounts[size_t(index)] = ValCurrency(text);
        if (forms::Value(s.optAmount[size_t(index)]) != 0) {
            s.SubMLGINFOXQ5Conv();
            return;
        }
    }
    s.txtComm[size_t(index)]->setText(text);
}

// Step 2 of the load's end: the code and rate of the additional producer's policy-level row (its
// rows of the locations and below carry their own rates).
struct AddlRow {
    bool found = false;
    QString code;
    QString rate;
};

AddlRow readAdditionalProducerRow() {
    AddlRow out;
    const QString blank = SQL_FormatValue(QString(), 1);
    const QString text = QStringLiteral("exec cl_chn_commiss_prs1 ") + SQL_FormatValue(gstrRefGroupCd, 1) + u',' +
                         SQL_FormatValue(gstrRefNo, 1) + u',' + SQL_FormatValue(gstrWipIterNo, 1) + u',' + blank +
                         u',' + blank + u',' + blank;
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == 1) {
        while (SqlNextRow(giDBConn) != -2) {
            if (SqlData(giDBConn, 30).trimmed().toUpper() != u"D" || SqlData(giDBConn, 10).trimmed() != u"0") continue;
            out.found = true;
            out.code = SqlData(giDBConn, 1).trimmed();
            out.rate = rateText(SqlData(giDBConn, 6));
        }
    }
    SQL_FlushResults(giDBConn);
    return out;
}

void readShares(frmGInfoML& full) {
    SP_Begin(QStringLiteral("CL_CHN_GET_TPOLCOMMW_BC"));
    SP_AddParam(gstrPolicyNo);
    SP_AddParam(glCertNo);
    SP_AddParam(gstrRenewalCertNo);
    SP_AddParam(glEndorNo);
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrMasterRunFg == u"1" ? gstrMasterWipNo : gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    if (gstrAppMode == u"QS") SP_AddParam(QStringLiteral("Y"));
    if (SP_Exec() == 1 && SP_Results() == 1) {
        const size_t producers = full.m_cProducers ? full.m_cProducers->GetAllProducers().size() : 0;
        for (size_t row = 1; SP_NextRow() != -2; ++row) {
            if (row > producers) break;
            if (row > 3) continue;
            // The row's role names its slot: without a second producer the additional producer's
            // row comes second, and a related producer's row belongs to no slot.
            const QString role = SP_Data(2).trimmed().toUpper();
            const int slot = role.isEmpty() ? int(row) : role == u"L" ? 1 : role == u"F" ? 2 : role == u"D" ? 3 : 0;
            if (const ProducerPtr p = slot ? slotProducer(full, slot) : nullptr)
                p->setShareProd(ValCurrency(SP_Data(10).trimmed()));
        }
    }
    SQL_FlushResults(giDBConn);
    // A slot's dependants come once, whatever an earlier product choice of the load added.
    for (int slot = 1; slot <= 3; ++slot) {
        const ProducerPtr p = slotProducer(full, slot);
        if (!p) continue;
        full.sRemoveRelatedProducer(p);
        full.sRelatedProducer(p, true);
    }
}

void readParticipations(GInfoScreen& s) {
    for (int k = 0; k < 3; ++k) {
        const QString text = QStringLiteral("exec cl_chl_Get_Prdr_Particip ") + SQL_FormatValue(gstrRefNo, 1) + u',' +
                             SQL_FormatValue(gstrWipIterNo, 1) + u',' + SQL_FormatValue(gstrPolicyIssOffCd, 1) + u',' +
                             SQL_FormatValue(gstrPolicyNo, 1) + u',' + SQL_FormatValue(QString::number(glCertNo), 2) +
                             u',' + SQL_FormatValue(gstrRenewalCertNo, 1) + u',' +
                             SQL_FormatValue(QString::number(glEndorNo), 2) + u',' +
                             SQL_FormatValue(QString::fromLatin1(kRoles[k]), 1) + u',' +
                             SQL_FormatValue(gstrAppMode.left(1), 1);
        if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == 1)
            while (SqlNextRow(giDBConn) != -2) s.txtParticipation[size_t(k)]->setText(rateText(SqlData(giDBConn, 1)));
        SQL_FlushResults(giDBConn);
    }
}

// A resumed new-business WIP made from an imported bank certificate stays an underlyer of the
// certificate's master policy, for the client of the certificate's tax id.
void fixMasterLink(GInfoScreen& s) {
    QString taxId, masterPolicyNo;
    gbFixedMasterLink = GetImportedCertificateForWip(taxId, masterPolicyNo);
    if (!gbFixedMasterLink) return;
    gstrMasterPolicyNo = masterPolicyNo.trimmed();
    gMasterPolicy.kind = QStringLiteral("M");
    gstrMasterLinkMode = QStringLiteral("L");
    s.cmbLinks->setEnabled(false);
    forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("U")));
    s.cmdMasterPolicy->setEnabled(false);
    s.txtRUTNo->setRawData(RightAlignRUT(taxId.trimmed()));
}

// The default-rate request of both load_commis and load_commis_TrigRef.
QString defaultRateCommand(GInfoScreen& s) {
    QString main, sub;
    if (frmGInfoML* full = s.fullScreen()) {
        const ProducerPtr p1 = slotProducer(*full, 1), p2 = slotProducer(*full, 2);
        main = SQL_FormatValue(p1 ? p1->ProducerCode() : QString(), 1);
        sub = SQL_FormatValue(p2 ? p2->ProducerCode() : QString(), 1);
    } else {
        main = SQL_FormatControl(s.txtProducerCd, 1);
        sub = SQL_FormatControl(s.txtSubProducerCd, 1);
    }
    return QStringLiteral("exec cl_cr_prod_sub_comm_calc ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
           QStringLiteral(", ") + main + QStringLiteral(", ") + sub + QStringLiteral(", ") +
           SQL_FormatValue(gstrProductCd, 1) + QStringLiteral(", ") + SQL_FormatValue(gstrAppMode, 1) +
           QStringLiteral(", ") + SQL_FormatValue(gstrRefGroupCd, 1) + QStringLiteral(", ") +
           SQL_FormatControl(s.txtClientID, 1) + QStringLiteral(", ") + SqlDateLiteral(gvProdEffDt);
}

// One slot's default (columns first, first + 1, first + 2: rate, kind, source).
void takeDefault(GInfoScreen& s, int index, int first, QString& source) {
    const QString rate = rateText(SqlData(giDBConn, qint16(first)));
    if (frmGInfoML* full = s.fullScreen()) {
        const ProducerPtr p = slotProducer(*full, index + 1);
        if (p) {
            p->setCommission(ValCurrency(rate));
            source = SqlData(giDBConn, qint16(first + 2)).trimmed();
        }
    } else {
        s.txtComm[size_t(index)]->clear();
        setCommissionBox(s, index, rate);
        source = SqlData(giDBConn, qint16(first + 2)).trimmed();
    }
    if (SqlData(giDBConn, qint16(first + 1)).trimmed().toUpper() == u"P") forms::setValue(s.optPct[size_t(index)], 1);
}

// The sub-producer's code: slot 2 of the full screen, the code box of the quick-quote screen.
QString subProducerCode(GInfoScreen& s) {
    if (frmGInfoML* full = s.fullScreen()) {
        const ProducerPtr p = slotProducer(*full, 2);
        return p ? p->ProducerCode() : QString();
    }
    return s.txtSubProducerCd->text();
}

}  // namespace

bool frmGInfoML_Form_Load_After(GInfoScreen& s) {
    // A load that closed the screen again leaves nothing to add.
    if (!gbGInfoOpen) return true;
    frmGInfoML* full = s.fullScreen();

    // 1. The additional producer starts empty.
    ClearProducerRecord(gProducerAddl);
    gstrGIAddlProducerCd.clear();
    gstrGIAddlProducerName.clear();
    gstrGIAddlProdCommTypeCd.clear();
    gcurGIAddlProdComm = Currency();
    gstrGIAddlProdChgFg = QStringLiteral("0");
    ClearProducerRecord(gProducerAddl);
    forms::setValue(s.optPct[2], 1);

    // 2-3. Its commission row and its record.
    AddlRow addl;
    if (giQuoteOption != 1) addl = readAdditionalProducerRow();
    if (!full && addl.found) {
        s.txtAddlProducerCd->setText(addl.code);
        setCommissionBox(s, 2, addl.rate);
    }
    gstrSelProducerCd = full ? addl.code : s.txtAddlProducerCd->text().trimmed();
    if (!gstrSelProducerCd.trimmed().isEmpty()) {
        gstrProducerMode = QStringLiteral("A");
        if (LoadProducerRecord() && !full)
            s.txtAddlProducer->setText(QString(gProducerAddl.FirstName).trimmed() + u' ' +
                                       RTrimBlanks(QString(gProducerAddl.LastName)));
    }

    // 4. Shares.
    if (full) readShares(*full);

    // 5-7. The additional producer's controls by transaction.
    if (!full && gstrAppMode != u"QS" && gstrAppMode != u"XS") {
        for (QWidget* c : std::initializer_list<QWidget*>{s.fraAddlProducer, s.txtAddlProducer, s.txtAddlProducerCd,
                                                          s.txtComm[2]})
            c->setEnabled(true);
        for (QWidget* c : std::initializer_list<QWidget*>{s.txtAddlProducer, s.txtAddlProducerCd, s.txtComm[2]})
            SetControlEditable(c, true);
    }
    if (gstrAppMode != u"QS") forms::setValue(s.chkBorderaux3, 1);
    if (!full && gstrAppMode == u"XS")
        for (QWidget* c : std::initializer_list<QWidget*>{s.txtInsuredName, s.txtAddlProducer, s.txtAddlProducerCd,
                                                          s.txtComm[2], s.optPct[2], s.optAmount[2], s.chkBorderaux3})
            SetControlEditable(c, false);

    // 8-10.
    readParticipations(s);
    if (gstrAppMode == u"XS") SetControlEditable(s.txtRUTNo, false);
    if (gstrAppMode == u"ES" && gbResumeWip && gstrPolMaintWipCode.trimmed().isEmpty()) CheckPolicyMaintWip();

    // 11-13. The link of an imported certificate, the expiry it fixes, the admin options.
    if (gstrAppMode == u"NS" && gbResumeWip) fixMasterLink(s);
    if (!s.cmbLinks->isEnabled() && forms::ListIndex(s.cmbLinks) == LinkTypeIndex(QStringLiteral("U")))
        s.txtExpDt->setEnabled(false);
    if (gstrAppMode != u"NS") {
        s.optAdmin[0]->setEnabled(false);
        s.optAdmin[1]->setEnabled(false);
        if (gstrAppMode != u"QS") forms::setValue(s.optAdmin[0], 1);
    }

    // 14. The producers are changed in new business and in a producer-change endorsement only.
    if (full) {
        const bool open = gstrAppMode == u"NS" || (gstrAppMode == u"ES" && gbProducerChangeEndt);
        full->fraProducer->setEnabled(open);
        full->sprProducer->setEnabled(open);
        for (const char* name : {"cmdProdAdd", "cmdProdDel"})
            if (auto* b = full->findChild<QPushButton*>(QString::fromLatin1(name))) b->setEnabled(open);
        full->sLoadProducerData();
    }
    return true;
}

bool frmGInfoML_load_commis_Core(GInfoScreen& s, QString& m_strProdCommSrc, QString& m_strSubProdCommSrc) {
    TraceRoutine("frmGInfoML:load_commis", 0);
    if (SQL_Select(giDBConn, defaultRateCommand(s)) == 1 && SqlNextRow(giDBConn) != -2) {
        if (!isProtectedSource(m_strProdCommSrc)) takeDefault(s, 0, 1, m_strProdCommSrc);
        if (!subProducerCode(s).trimmed().isEmpty() && !isProtectedSource(m_strSubProdCommSrc))
            takeDefault(s, 1, 4, m_strSubProdCommSrc);
        SQL_FlushResults(giDBConn);
    }
    if (frmGInfoML* full = s.fullScreen()) full->sLoadProducerData();
    TraceRoutine("frmGInfoML:load_commis", 1);
    return true;
}

bool frmGInfoML_load_commis_TrigRef_Core(GInfoScreen& s) {
    TraceRoutine("frmGInfoML:load_commis_TrigRef", 0);
    SQL_Select(giDBConn, defaultRateCommand(s));
    SQL_FlushResults(giDBConn);
    TraceRoutine("frmGInfoML:load_commis_TrigRef", 1);
    return true;
}

bool frmGInfoML_txtComm_Change_Core(GInfoScreen& s, qint16 Index, QString&, QString& m_strSubProdCommSrc) {
    if (Index <= 0 || Index > 2) return true;
    forms::AmountEdit* box = s.txtComm[size_t(Index)];
    if (box->text().trimmed().isEmpty()) {
        box->setProperty(kCheckedValue, QVariant());
        // The additional producer has no source of its own: emptying its box keeps the sub-producer's.
        if (Index == 1) m_strSubProdCommSrc.clear();
        return true;
    }
    const Currency value = ValCurrency(box->text());
    // The box writes a number it is left with in its own format: the same value is not asked again.
    const QVariant checked = box->property(kCheckedValue);
    if (checked.isValid() && checked.value<Currency>() == value) return true;
    box->setProperty(kCheckedValue, QVariant::fromValue(value));
    if ((value > kHundred || value < Currency()) && forms::Value(s.optPct[size_t(Index)]) != 0) {
        const int answer = forms::MsgBox(GetMessageText(kMsgPercentOutOfRange) + QStringLiteral("\r\n") +
                                             GetMessageText(kMsgCorrectOrAmount),
                                         forms::vbYesNo | forms::vbQuestion, gstrAppTitle);
        if (answer == forms::vbYes) {
            box->setFocus();
        } else if (!TrimBlanks(gClientRecord.Producers[0].CommissionKind).isEmpty()) {
            forms::setValue(s.optAmount[size_t(Index)], 1);
            s.optAmount[size_t(Index)]->setFocus();
        }
    }
    return true;
}

bool frmGInfoML_txtComm_LostFocus_Core(GInfoScreen& s, qint16 Index, QString&, QString&) {
    if (Index < 0 || Index > 2) return true;
    forms::AmountEdit* box = s.txtComm[size_t(Index)];
    const Currency value = ValCurrency(box->text());
    if (!(value > Currency())) {
        box->setText(QStringLiteral("0"));
    } else if (value > kHundred && forms::Value(s.optPct[size_t(Index)]) != 0) {
        // Only a percentage has the cap: an amount above 100 stands.
        forms::MsgBox(GetMessageText(kMsgCommissionAbove100), forms::vbCritical, gstrAppTitle);
        box->setFocus();
        box->clear();
    }
    GInfoArgs change;
    change.Index = Index;
    s.runMethod(QStringLiteral("txtComm_Change"), change);
    return true;
}

bool frmGInfoML_txtComm_Click_Core(GInfoScreen& s, qint16 Index) {
    if (Index >= 0 && Index <= 2) s.txtComm[size_t(Index)]->home(false);
    return true;
}

}  // namespace koru::GInfoML_cr
