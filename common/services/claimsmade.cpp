/*
 * Builds and sends the procedure calls that read and write claims-made dates, for the whole policy
 * or for one liability risk. Reads in work start from the WIP number and iteration, reads of the
 * issued policy from its policy, certificate and endorsement numbers. Policy dates are written
 * from gPolClmadeDates in one step; risk dates come from the caller and go through a transaction
 * that may first create the row. Arguments are positional, so the order of each value list
 * matters.
 */
#include "common/services/claimsmade.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"

#include <QLineEdit>
#include <QWidget>

namespace koru {

namespace {

QString call(const char* procedure, const QStringList& values) {
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + values.join(QStringLiteral(", "));
}
QString wipValues() { return SqlText(gstrRefNo) + QStringLiteral(", ") + SqlText(gstrWipIterNo); }
QString issuedValues() {
    return QStringList{SqlText(gstrPolicyNo), SqlText(gstrPolicyIssOffCd), QString::number(glCertNo),
                       SqlText(gstrRenewalCertNo), QString::number(glEndorNo)}
        .join(QStringLiteral(", "));
}
// Location, section in two digits and risk, bare.
QString riskKey(const ClaimsMadeRisk& r) {
    // Location 1, section 2 and risk 3 give "1, 02, 3"; only the section is padded.
    return QStringLiteral("%1, %2, %3").arg(r.LocNo).arg(r.SectNo, 2, 10, QLatin1Char('0')).arg(r.RiskNo);
}
// A held date as a date the server reads whatever the workstation's date form; none is NULL.
QString heldDate(const QDate& d) {
    return d.isValid() ? QStringLiteral("'") + d.toString(QStringLiteral("yyyy-MM-dd")) + u'\'' : QStringLiteral("NULL");
}

// The risk has its casualty row in work.
bool riskRowExists(const ClaimsMadeRisk& risk, bool* exists) {
    // A failed read is reported apart from an empty result, so that it is not taken for a missing
    // row, which would make the caller create one.
    QVector<QStringList> rows;
    if (!ReadRiskClaimsMade(risk, &rows)) return false;
    *exists = !rows.isEmpty();
    return true;
}

}  // namespace

QString ServerDateLiteral(const QString& dateText) {
    if (IsDateBlank(dateText)) return QStringLiteral("NULL");
    const auto d = ParseDateText(dateText.trimmed());
    return d ? heldDate(d->date()) : QStringLiteral("NULL");
}

QString ClaimsMadeLevel(const QString& current, const QString& policyScreen) {
    for (QWidget* screen : forms::loadedScreens()) {
        if (screen->objectName() == policyScreen) return QStringLiteral("PL");
        if (screen->objectName() == u"frmLiabDetail") return QStringLiteral("RL");
    }
    return current;
}

QString PolicyDateText(const char* box) {
    // While gfrmGInfo holds no screen, frmGInfoML is looked up instead. A missing screen or box
    // gives an empty text, the same as a blank box, so callers cannot tell these cases apart.
    QWidget* ginfo = gfrmGInfo.isNothing() ? forms::loadedScreen(QStringLiteral("frmGInfoML"))
                                           : forms::loadedScreen(gfrmGInfo.formName());
    if (!ginfo) return QString();
    const auto* date = forms::NamedControl<QLineEdit>(ginfo, QString::fromLatin1(box));
    return date ? date->text() : QString();
}

bool ReadPolicyClaimsMade(QVector<QStringList>* rows) {
    return ReadCommandRows(call("cl_cr_clmade_fin_prs", {wipValues(), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                                                         SQL_FormatValue(QString::number(glEndorNo), 2),
                                                         SqlText(gstrAppMode)}),
                           rows);
}

bool ReadRiskClaimsMade(const ClaimsMadeRisk& risk, QVector<QStringList>* rows) {
    return ReadCommandRows(call("cl_cr_clmade_prs", {wipValues(), riskKey(risk)}), rows);
}

bool ReadIssuedPolicyClaimsMade(QVector<QStringList>* rows) {
    return ReadCommandRows(call("cl_cr_clmadepol_enq_prs", {issuedValues()}), rows);
}

bool ReadIssuedRiskClaimsMade(const ClaimsMadeRisk& risk, QVector<QStringList>* rows) {
    return ReadCommandRows(call("cl_cr_clmadersk_enq_prs", {issuedValues(), riskKey(risk)}), rows);
}

bool WritePolicyClaimsMade() {
    const ClaimsMadeDates& d = gPolClmadeDates;
    const QString command =
        call("cl_cr_clmade_fin_priu",
             {wipValues(), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SQL_FormatValue(QString::number(glCertNo), 2),
              SqlText(gstrRenewalCertNo), SQL_FormatValue(QString::number(glEndorNo), 2), SqlText(gstrSrcSysID),
              SqlText(gstrEnsureUserID), heldDate(d.PriActs), heldDate(d.PenPriLit), heldDate(d.WarDt),
              heldDate(d.ExtRepDt), heldDate(d.RetCovDt), SqlText(gstrAppMode), heldDate(d.PollutionDt)});
    if (!RunSaveStep(command)) return false;
    // Cleared only after the step succeeded, so a refused write can be repeated. d refers to this
    // same object and no longer holds the sent dates from here on.
    gPolClmadeDates = {};
    return true;
}

bool WriteRiskClaimsMade(const ClaimsMadeRisk& risk, const QStringList& dates) {
    // Each early return below leaves before commit(), which is what keeps a newly made row from
    // staying without its dates.
    SaveTransaction unit;
    if (!unit.begun()) return false;
    bool exists = false;
    if (!riskRowExists(risk, &exists)) return false;
    if (!exists) {
        // Product codes are zero-padded, so section code 7 becomes 07 and risk code 123 becomes
        // 00123, while object numbers are sent unpadded.
        const QString make = call(
            "cl_chn_sect_tpcasltyw_pri",
            {wipValues(), QString::number(risk.LocNo), SqlText(QStringLiteral("%1").arg(risk.SectCd, 2, 10, QLatin1Char('0'))),
             QString::number(risk.RiskNo), SqlText(QStringLiteral("%1").arg(risk.RiskCd, 5, 10, QLatin1Char('0'))),
             SqlText(gstrPolicyIssOffCd), QString::number(risk.SectNo), QString::number(risk.CovNo),
             SqlText(QStringLiteral("%1").arg(risk.CovCd, 5, 10, QLatin1Char('0'))), SqlText(gstrSrcSysID),
             SqlText(gstrEnsureUserID), SqlText(gstrPolicyNo), QString::number(glCertNo), SqlText(gstrRenewalCertNo),
             QString::number(glEndorNo), SqlText(gstrAppMode), SqlText(gstrRefGroupCd), QStringLiteral("''"),
             SQL_FormatValue(gvProdEffDt, 4)});
        if (!RunSaveStep(make)) return false;
    }
    QStringList values{wipValues(), riskKey(risk)};
    // Each text becomes one argument in the caller's order, so a blank date must stay in the list
    // as its own entry: it is sent as NULL and holds the position of those after it.
    for (const QString& d : dates) values << ServerDateLiteral(d);
    values << SqlText(gstrAppMode);
    if (!RunSaveStep(call("cl_cr_clmade_pru", values))) return false;
    return unit.commit();
}

}  // namespace koru
