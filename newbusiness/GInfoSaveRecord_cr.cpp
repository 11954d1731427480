/*
 * Builds the text of the server command that carries the general information as 81 positional
 * values; running it is left to the caller. The product type is read first, an enquiry stops
 * there, and then the producers, commissions and derived codes are settled before the list of
 * values is put together. Preparing the text is not free of side effects: it sets globals such as
 * gstrAdminType, gvProdEffDt and gstrPrimaryExcess, and fills blank certificate and endorsement
 * boxes.
 */
#include "newbusiness/GInfoSaveRecord_cr.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/GInfoCurrency_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_defaults.h"
#include "newbusiness/policy_producers.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/runtime_error.h"
#include "shell/security.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace koru::GInfoML_cr {

namespace {

constexpr const char* kTraceName = "frmGInfoML:PrepareGenScreenBuf";

QString amount(const QString& v) { return SQL_FormatValue(v, 3); }
QString date(const QLineEdit* box) { return SqlDateLiteralFromControl(box); }
// Already quoted, so it goes into the command as it stands. It holds the place of a value not
// supplied here, which keeps the later ones at their positions.
const QString kBlank = QStringLiteral("' '");

// The product's type decides the CBU flag (the last row counts) and, for a CBU product, the
// manager type default; a failed call leaves the flag False and the manager type as it was.
void readProductType() {
    const bool cbu = GetProductType() == u"CBU";
    if (cbu) gstrManagerTypeCd = QStringLiteral("B");
    gbIsCBUProduct = cbu;
}

// The certificate and endorsement boxes say "0" rather than nothing.
QString zeroWhenBlank(QLineEdit* box) {
    // The 0 is written into the box as well as returned, so the screen shows the value that is
    // sent.
    if (TrimBlanks(box->text()).isEmpty()) box->setText(QStringLiteral("0"));
    return box->text();
}

// Y needs the value 1 exactly, while chkBordereaux below sends Y for any value other than 0.
QString yesNo(const QAbstractButton* box) { return forms::Value(box) == 1 ? QStringLiteral("Y") : QStringLiteral("N"); }

// The transactions whose period is the policy's own; the others send the endorsement's.
bool periodIsPolicyPeriod() {
    // The whole mode must match, not its first letter: NS sends the inception and expiry dates as
    // the period, while ES is not listed and sends the endorsement's dates.
    static const QStringList kinds = {"N", "NS", "NB", "NX", "NW", "RS", "XX", "XS"};
    return kinds.contains(gstrAppMode);
}

bool isDateIn(const QLineEdit* box) {
    // Tested on both boxes before their dates are compared, so a blank or unreadable date cannot
    // make an endorsement one-time.
    const QString t = GetDateText(box);
    return !IsDateBlank(t) && IsDate(t);
}

// A commission as text with its kind: P for percent, A for amount, empty when neither option is
// checked.
struct Commission {
    QString value;
    QString kind;
};

// The first two producers' commissions: the collection's on the full screen (always percent),
// the boxes in the policy currency on the quick-quote screen; nothing becomes "0".
std::array<Commission, 2> commissions(GInfoScreen& s, const ProducerPtr& main, const ProducerPtr& second) {
    std::array<Commission, 2> out;
    // main is used without a null test because the caller has already thrown when the full screen
    // has no main producer. second may be null; its value then becomes "0" below, still with kind
    // P.
    if (s.isFullScreen()) {
        out[0] = {main->Commission().toShortText(), QStringLiteral("P")};
        out[1] = {second ? second->Commission().toShortText() : QString(), QStringLiteral("P")};
    } else {
        for (int i = 0; i < 2; ++i) {
            out[i].value = TrimBlanks(PolicyCurrencyCommission(s, i));
            out[i].kind = s.optPct[i]->isChecked()      ? QStringLiteral("P")
                          : s.optAmount[i]->isChecked() ? QStringLiteral("A")
                                                        : QString();
        }
    }
    for (Commission& c : out)
        if (TrimBlanks(c.value).isEmpty()) c.value = QStringLiteral("0");
    return out;
}

}  // namespace

bool frmGInfoML_PrepareGenScreenBuf_Core(GInfoScreen& s, qint16 confirmation, QString& commandText,
                                         const QString& mainCommSource, const QString& subCommSource) {
    TraceRoutine(kTraceName, 0);
    // Comes before the enquiry exit, so the CBU flag is refreshed in enquiry modes as well.
    readProductType();
    // Modes such as QS return true with commandText untouched, so true alone does not mean that
    // there is a command to run.
    if (gstrAppMode.left(1).toUpper() == u"Q") {
        TraceRoutine(kTraceName, 1);
        return true;
    }
    DefaultPolicyDetailCodes();

    ProducerPtr main, second;
    // The full screen needs a producer in slot 1: a missing collection and an empty slot both end
    // in error 91. Slot 2 may be empty. On the quick-quote screen both pointers stay null and the
    // codes come from the boxes.
    if (frmGInfoML* full = s.fullScreen()) {
        if (full->m_cProducers) {
            main = full->m_cProducers->GetProducerByType(clsCHNProducer::kSlot1);
            second = full->m_cProducers->GetProducerByType(clsCHNProducer::kSlot2);
        }
        if (!main) throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    }
    const std::array<Commission, 2> comm = commissions(s, main, second);

    // Cleared first, so that with no option checked the type is empty instead of the one left from
    // an earlier call. The type N also puts 'X' into value 58.
    gstrAdminType.clear();
    if (s.optAdmin[0]->isChecked()) gstrAdminType = QStringLiteral(" ");
    else if (s.optAdmin[1]->isChecked()) gstrAdminType = QStringLiteral("N");
    else if (s.optAdmin[2]->isChecked()) gstrAdminType = QStringLiteral("Y");

    const QString productCd = GetProdListCode(s.cmbProdList);
    gvProdEffDt = GetProdListDate(s.cmbProdList);

    // A one-time endorsement: an audit endorsement, or an endorsement running past the policy.
    if (gbAuditEndtAccepted ||
        (gstrAppMode == u"ES" && isDateIn(s.txtEndorExpDt) && isDateIn(s.txtExpDt) &&
         DateControlIsAfter(s.txtEndorExpDt, s.txtExpDt)))
        gstrEndtStyleCd = QStringLiteral("S");
    // The master link type overrules the option button: with optExcess checked and link type P the
    // result is P. Link types other than E and P leave the button's choice standing.
    gstrPrimaryExcess = s.optExcess->isChecked() ? QStringLiteral("E") : QStringLiteral("P");
    if (gstrMasterLinkType == u"E") gstrPrimaryExcess = QStringLiteral("E");
    else if (gstrMasterLinkType == u"P") gstrPrimaryExcess = QStringLiteral("P");

    const bool policyPeriod = periodIsPolicyPeriod();
    // A policy number box showing 0 stands for no number and is sent as empty text.
    const QString policyNo = TrimBlanks(s.txtPolicy->text()) == u"0" ? QString() : s.txtPolicy->text();
    // The renewal flag and the carried code come with the record; the policy details screen,
    // when the user opens it, takes them over (a blank one would wipe the stored value).
    const QString renewalFg = TrimBlanks(gstrRenewalFgCopy).isEmpty() ? gstrGInfoCol35 : gstrRenewalFgCopy;
    // The server tells the values apart by position, so the order is fixed and a blank place
    // cannot be dropped. Values 14 and 15 hold the policy period or the endorsement period,
    // depending on the mode; 69 and 80 send the policy's own dates in either case. In mode XS
    // values 14 and 15 are the policy's, so the endorsement date travels separately as value 37.
    const QStringList values = {
        SqlText(gstrPolicyIssOffCd),                                              // 1
        SqlText(gstrRefGroupCd),
        SqlText(s.txtRefText->text()),
        SqlText(gstrWipIterNo),
        SqlText(policyNo),                                                        // 5
        SqlNumber(zeroWhenBlank(s.txtCertNo)),
        SqlNumber(zeroWhenBlank(s.txtEndorsement)),
        SqlText(s.txtRenewalCertNo->text()),
        SqlText(renewalFg),
        SqlText(s.txtClientID->text()),                                           // 10
        SqlText(main ? main->ProducerCode() : s.txtProducerCd->text()),
        SqlText(s.isFullScreen() ? (second ? second->ProducerCode() : QString()) : s.txtSubProducerCd->text()),
        SqlText(productCd),
        date(policyPeriod ? s.txtInceptDt : s.txtEndorEffDt),
        date(policyPeriod ? s.txtExpDt : s.txtEndorExpDt),                    // 15
        SqlText(yesNo(s.chkMailLocn1)),
        SqlText(gstrAppMode),
        amount(comm[0].value),
        SqlText(comm[0].kind),
        SqlText(mainCommSource),                                                  // 20
        amount(comm[1].value),
        SqlText(comm[1].kind),
        SqlText(subCommSource),
        SqlText(GetUserID()),
        SqlText(gstrPolDetManagerCd),                                             // 25
        SqlText(gstrPolDetManagerTypeCd),
        SqlText(gstrPolDetProdSourceCd),
        SqlText(gstrPolDetCurrencyCd),
        SqlText(gstrPolDetReportOfficeCd),
        SqlText(gstrPolDetIssueOfficeCd),                                         // 30
        SqlText(gstrPolDetIssueCompanyCd),
        SqlText(gstrPolDetCountryCd),
        SqlNumber(QString::number(glPolicyRemarksId)),
        SqlText(gstrPolDetNoticesToCd),
        date(s.txtProposalDt),                                                 // 35
        date(s.txtEndAppDt),
        gstrAppMode == u"XS" ? date(s.txtEndorEffDt) : kBlank,
        SqlText(gstrPriorPolicyNo),
        SqlText(gstrTimesRenewed),
        SqlText(gstrPolDetIssueSubOfficeCd),                                      // 40
        date(s.txtInstallDate),
        SqlText(gstrInstallOpt),
        SqlText(TrimBlanks(gstrInsuredName)),
        SqlText(gstrPolDetBranchCd),
        SqlText(gstrPolDetServiceBureauCd),                                       // 45
        SqlText(gstrPolDetBankAcctNo),
        SqlText(gstrPolDetBankCd),
        SqlText(gstrPolDetDeptCd),
        SqlText(gstrAppMode),
        SqlDateLiteral(gvProdEffDt),                                           // 50
        SqlText(gstrAdminType),
        kBlank,
        kBlank,
        kBlank,
        kBlank,                                                                // 55
        SqlText(gstrPolDetDecPageTextId),
        SqlText(gstrRenewalFg),
        gstrAdminType == u"N" ? QStringLiteral("'X'") : kBlank,
        kBlank,
        SqlText(gstrPolDetRenewalCd),                                             // 60
        SqlNumber(QString::number(confirmation)),
        SqlText(gstrGInfoCol61),
        kBlank,
        kBlank,
        SqlText(s.txtEffectiveTime->text()),                                      // 65
        kBlank,
        SqlText(gstrEndtStyleCd),
        SqlText(gstrPolDetProgramTypeCd),
        date(s.txtInceptDt),
        SqlText(gstrAssumedRICo),                                                 // 70
        SqlText(gstrPolDetSubmissionNo),
        SqlText(gstrPolDetAuditFrequencyCd),
        SqlText(forms::Value(s.chkBordereaux) != 0 ? QStringLiteral("Y") : QStringLiteral("N")),
        SqlText(gstrMasterLinkType == u"U" ? QStringLiteral(" ") : gstrMasterLinkType),
        SqlText(gstrNamedInsuredNo),                                              // 75
        SqlText(gstrPolDetDistrChannelCd),
        SqlText(yesNo(s.chkQuilvanto)),
        SqlDateLiteral(gstrLTADate),
        SqlText(gstrPrimaryExcess),
        s.isFullScreen() ? SQL_FormatValue(s.txtExpDt->text(), 4) : date(s.txtExpDt),  // 80
        SqlText(gstrLeadPolicyRefID),
    };
    // Assigned in one step at the end, so an exception on the way leaves the caller's text as it
    // was.
    commandText = QStringLiteral("CL_CHN_GENINFO_PRI ") + values.join(u',');
    TraceRoutine(kTraceName, 1);
    return true;
}

}  // namespace koru::GInfoML_cr
