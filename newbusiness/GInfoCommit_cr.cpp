#include "newbusiness/GInfoCommit_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/bankcert.h"
#include "common/services/client_record.h"
#include "common/services/ospbroker.h"
#include "common/services/policylookup.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/hourglass.h"
#include "common/ui/open_screen.h"
#include "common/ui/formutil.h"
#include "common/ui/progress.h"
#include "newbusiness/GInfoCancel_cr.h"
#include "newbusiness/GInfoInstall_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_producers.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace koru::GInfoML_cr {

namespace {

constexpr const char* kGInfoCommitTraceName = "frmGInfoML:cmdGenLnOK_click";
constexpr qint32 kMsgNoClient = 52;
constexpr qint32 kMsgSaveQuestioned = 802;
constexpr qint32 kMsgOSPCheck = 1836;
constexpr qint32 kMsgNoCrmInfo = 12167;

QString amount(const QString& v) { return SQL_FormatValue(v, 3); }

bool isEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }
bool newOrRenewal() { return gstrAppMode == u"NS" || gstrAppMode == u"RS"; }

// One write of the save. False when it was not made or the server refused it; the command layer
// has shown why.
bool write(const QString& command, QVector<QStringList>* rows = nullptr) {
    glLastSqlMessageNo = 0;
    return RunSaveStep(command, rows);
}
// The call the builder holds, as one write.
bool writeBuilt() { return write(gstrSPCommand); }

// The China-edition savers tell a refusal from "nothing to write" only by the server's message.
bool savedCleanly(bool (*save)(QWidget*), QWidget* screen) {
    glLastSqlMessageNo = 0;
    save(screen);
    return glLastSqlMessageNo == 0;
}

QString keyArgs() { return SqlText(gstrRefNo) + QStringLiteral(", ") + SqlText(gstrWipIterNo); }

QDate dateOf(const QLineEdit* box) {
    const auto parsed = ParseDateText(box->text());
    return parsed ? parsed->date() : QDate(1900, 1, 1);
}

bool writeRelatedProducers(frmGInfoML& full) {
    if (!full.m_cProducers) return true;
    const auto related = full.m_cProducers->GetAllRelatedProducer();
    for (const ProducerPtr& p : related->GetAllProducers()) {
        const QStringList values = {SqlText(gstrPolicyIssOffCd),
                                    SqlText(gstrRefGroupCd),
                                    SqlText(full.txtPolicy->text()),
                                    SqlNumber(full.txtCertNo->text()),
                                    SqlNumber(QString::number(glEndorNo)),
                                    SqlText(full.txtRenewalCertNo->text()),
                                    SqlText(gstrRefNo),
                                    SqlText(gstrWipIterNo),
                                    SqlText(p->ProducerCode()),
                                    amount(p->Commission().toText(2)),
                                    SqlText(QStringLiteral("P")),
                                    SqlText(gstrSrcSysID),
                                    SqlText(gstrEnsureUserID),
                                    SqlText(QString()),
                                    amount(QStringLiteral("0")),
                                    SqlText(p->Override())};
        if (!write(QStringLiteral("Exec CL_CHN_PRODUCER_PRI ") + values.join(QStringLiteral(", ")))) return false;
    }
    return true;
}

// The policy's commission split: the producers that stand by themselves first, then the ones that
// belong to another, each in the collection's order. Each row carries the producer's commission
// as the grid shows it (a percentage), so the rating, the summary and the issue find it there.
bool writeCommissionSplit(frmGInfoML& full) {
    SP_Begin(QStringLiteral("CL_CHN_DEL_TPOLCOMMW_BC"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    if (!writeBuilt()) return false;
    if (!full.m_cProducers) return true;
    for (const bool standAlone : {true, false}) {
        for (const ProducerPtr& p : full.m_cProducers->GetAllProducers()) {
            if (p->MainProducer().isEmpty() != standAlone) continue;
            SP_Begin(QStringLiteral("CL_CHN_INS_TPOLCOMMW_BC"));
            SP_AddParam(gstrRefNo);
            SP_AddParam(gstrWipIterNo);
            SP_AddParam(qint64(glEndorNo));
            SP_AddParam(gstrRefGroupCd);
            SP_AddParam(p->ProducerCode());
            SP_AddParam(QString());
            SP_AddParam(QStringLiteral("P"));
            SP_AddParam(p->Commission().round(2, Rounding::HalfAwayFromZero));
            SP_AddParam(0);
            SP_AddParam(0);
            // The share as shown: two decimals.
            SP_AddParam(p->ShareProd().round(2, Rounding::HalfAwayFromZero));
            SP_AddParam(QString());
            SP_AddParam(gstrSrcSysID);
            SP_AddParam(gstrLoginID);
            if (!writeBuilt()) return false;
        }
    }
    return true;
}

bool writeChinaCodes(GInfoScreen& s) {
    QWidget* screen = s.widget();
    if (!savedCleanly(SaveClientMarketSegment, screen) || !savedCleanly(SaveRiskTypeCode, screen)) return false;
    gstrProductTypeCd = forms::ListText(s.cmbProductType).mid(61);
    if (!savedCleanly(SaveProductTypeCode, screen)) return false;
    // The quick-quote screen has no earthquake accumulation, as its load reads none.
    if (s.isFullScreen() && !savedCleanly(SaveEqAccumulationCode, screen)) return false;
    return MarkImportedCertificateInWork();
}

// An out-of-sequence endorsement may be saved only when the broker sees no conflict with the
// endorsements already issued after it.
bool outOfSequenceCheckPasses() {
    if (gstrAppMode != u"ES" || !gbOSPStyle) return true;
    if (!CreateXQ5Filter()) return false;
    StartCorbaSession();
    if (!gbOSPBrokerOpen) return false;
    ShowProgress();
    SetProgressBarVisible(0);
    SetProgressCaption(GetMessageText(kMsgOSPCheck));
    bool noConflicts = false;
    CheckOSPConflicts(noConflicts, QStringLiteral("POLICYLEVEL"));
    CloseProgress();
    if (!noConflicts) return false;
    QCoreApplication::processEvents();
    return true;
}

struct CommitFlags {
    qint16& delMainComm;
    qint16& delSecondComm;
    QString& masterPolicyFg;
};

enum class SaveOutcome { Saved, Questioned, Failed };

// The server wants the user's word before this first send is kept: its last row says "Y".
bool questioned(const QVector<QStringList>& reply, qint16 confirmation) {
    return confirmation == 0 && !reply.isEmpty() && TrimBlanks(reply.last().value(0)).toUpper() == u"Y";
}

// The record's version after a save that stands: the next save from this screen goes on from it.
void takeRowVersion(const QVector<QStringList>& reply) {
    if (!reply.isEmpty()) gstrGInfoRowVersion = TrimBlanks(reply.last().value(2));
}

// Everything the OK writes, as one unit. A "Y" from the server on a first send is undone before
// the user is asked; any refused write undoes all of it.
SaveOutcome saveAll(GInfoScreen& s, const QString& command, qint16 confirmation, CommitFlags& f) {
    frmGInfoML* full = s.fullScreen();
    SaveTransaction unit;
    if (!unit.begun()) return SaveOutcome::Failed;

    SP_Begin(QStringLiteral("CL_CHN_PRODUCER_DEL"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(gstrSrcSysID);
    if (!writeBuilt()) return SaveOutcome::Failed;

    QVector<QStringList> reply;
    if (!write(command, &reply)) return SaveOutcome::Failed;
    if (questioned(reply, confirmation)) return SaveOutcome::Questioned;

    if (full && (!writeRelatedProducers(*full) || !writeCommissionSplit(*full))) return SaveOutcome::Failed;
    if (!writeChinaCodes(s) || !outOfSequenceCheckPasses()) return SaveOutcome::Failed;
    if (!CommitRenewalDateRules()) return SaveOutcome::Failed;
    if (!write(WipStatusCommand())) return SaveOutcome::Failed;

    const bool linkMaster = f.masterPolicyFg == u"Y";
    if (linkMaster) {
        const QStringList values = {
            SqlText(TrimBlanks(gstrRefNo)),     SqlText(TrimBlanks(gstrWipIterNo)),     SqlText(TrimBlanks(gstrPolicyIssOffCd)),
            SqlText(TrimBlanks(gstrPolicyNo)),  SqlNumber(QString::number(glCertNo)),   SqlText(gstrRenewalCertNo),
            SqlNumber(QString::number(glEndorNo)), SqlText(TrimBlanks(gstrMasterPolicyNo)), SqlText(TrimBlanks(gstrSrcSysID)),
            SqlText(TrimBlanks(gstrEnsureUserID))};
        if (!write(QStringLiteral("execute CL_CHN_TMASTERPOLW_PRI ") + values.join(QStringLiteral(", "))))
            return SaveOutcome::Failed;
    }
    if (forms::ListIndex(s.cmbLinks) < 1 &&
        !write(QStringLiteral("execute CL_CHN_TMASTERPOLW_PRD ") + SqlText(TrimBlanks(gstrRefNo)) + QStringLiteral(", ") +
               SqlText(TrimBlanks(gstrWipIterNo))))
        return SaveOutcome::Failed;

    const QString deleteComm = QStringLiteral("exec cl_cr_delete_tpolcommw ") + keyArgs() + QStringLiteral(", ");
    if (f.delMainComm && !write(deleteComm + QStringLiteral("'L'"))) return SaveOutcome::Failed;
    if (f.delSecondComm && !write(deleteComm + QStringLiteral("' '"))) return SaveOutcome::Failed;

    if (!unit.commit()) return SaveOutcome::Failed;
    takeRowVersion(reply);
    if (linkMaster) f.masterPolicyFg = QStringLiteral(" ");
    // The deletions are done; a second OK must not ask for them again.
    f.delMainComm = 0;
    f.delSecondComm = 0;
    return SaveOutcome::Saved;
}

// Runs the save; when the server questions it (the save undone), asks 802 and, on Yes, saves once
// more with the user's confirmation. True once saved.
bool saveConfirmed(GInfoScreen& s, QString command,
                   const std::function<SaveOutcome(const QString&, qint16)>& save) {
    for (qint16 confirmation = 0;; confirmation = 1) {
        const SaveOutcome outcome = save(command, confirmation);
        if (outcome != SaveOutcome::Questioned) return outcome == SaveOutcome::Saved;
        // Asked with nothing of the first send kept.
        if (forms::MsgBox(GetMessageText(kMsgSaveQuestioned), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
            forms::vbYes)
            return false;
        command = s.PrepareGenScreenBuf(1);
    }
}

// The Auto Proposal's save: the record, the China-edition codes and, when the server answers for
// the WIP, its status; handOff says whether the rating screen is to be loaded.
SaveOutcome saveForProposal(GInfoScreen& s, const QString& command, qint16 confirmation, bool& handOff) {
    SaveTransaction unit;
    if (!unit.begun()) return SaveOutcome::Failed;
    QVector<QStringList> reply;
    if (!write(command, &reply)) return SaveOutcome::Failed;
    if (questioned(reply, confirmation)) return SaveOutcome::Questioned;
    if (!writeChinaCodes(s)) return SaveOutcome::Failed;
    handOff = !reply.isEmpty() && !TrimBlanks(reply.first().value(0)).isEmpty();
    if (handOff && !write(WipStatusCommand())) return SaveOutcome::Failed;
    if (!unit.commit()) return SaveOutcome::Failed;
    takeRowVersion(reply);
    return SaveOutcome::Saved;
}

// The Excel items follow whether the WIP has a policy record; a failed question changes neither.
void refreshExcelMenus() {
    bool hasRecord = false;
    if (ReadWipHasPolicyRecord(hasRecord)) SetExcelMenus(LoadedGInfoScreen(), hasRecord);
}

void warnOfMissingCrmInfo() {
    SP_Begin(QStringLiteral("CL_CHN_IS_CRMINFO_EXISTS"));
    SP_AddParam(gClientRecord.ClientId.str());
    SP_AddParam(gstrPolicyIssOffCd);
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        QStringList answers;
        while (SP_NextRow() != dbclient::NO_MORE_ROWS) answers << TrimBlanks(SP_Data(1));
        SQL_FlushResults(giDBConn);
        for (const QString& a : answers)
            if (a == u"N") forms::MsgBox(GetMessageText(kMsgNoCrmInfo), forms::vbOKOnly, gstrDBAppName);
    }
    SQL_FlushResults(giDBConn);
}

// The steps after the hand-off; each failure is said by the command layer, and the claims entry
// that could not be written stays pending for the next save. A refused underwriter ends them.
void afterHandOff(GInfoScreen& s) {
    if (newOrRenewal()) {
        // Nothing chosen in the list (it may not be filled at all) keeps the underwriter the WIP
        // was loaded with: the save must not erase it.
        const QString underwriter = forms::ListIndex(s.cmbUnderWriterID) >= 0
                                        ? forms::ListText(s.cmbUnderWriterID)
                                        : s.widget()->property("koruUnderwriterId").toString().trimmed();
        if (!write(QStringLiteral("exec cl_cr_update_uw_cd ") + keyArgs() + QStringLiteral(", ") + SqlText(underwriter)))
            return;
    }
    // The save has just written the WIP's policy record: there is nothing to ask.
    SetExcelMenus(LoadedGInfoScreen(), true);
    if (gPrevLosses.pending && !UpdatePreviousClaims()) InsertPreviousClaims();
}

// What runs after every OK, saved or not. A refused write is shown by the command layer and
// ends these steps.
void finalSteps(QString& masterPolicyNo) {
    gstrLineOfBusiness = GetLineOfBusiness();
    TraceRoutine(kGInfoCommitTraceName, 1);
    const bool aviationRenewal = gstrProductCd.left(2) == u"07" && gstrAppMode == u"RS";
    const bool durlLinked = newOrRenewal() && gstrLinkTypeLoaded == u"Z";
    masterPolicyNo.clear();
    gstrPrevProductCd.clear();
    if (aviationRenewal && !write(QStringLiteral("cl_cr_tpAvschdW_renewal_delete ") + SqlText(gstrRefNo) +
                                  QStringLiteral(" , ") + SqlText(gstrWipIterNo)))
        return;
    if (durlLinked)
        write(QStringLiteral("Execute cl_cr_durl_update_master ") + QuotedText(FixedWidth(gstrRefNo, 10)) +
              QStringLiteral(", ") + QuotedText(FixedWidth(gstrWipIterNo, 2)));
}

// Saves and hands off; returns when the commit stops (nothing written unless it says so).
void commit(GInfoScreen& s, CommitFlags& flags) {
    frmGInfoML* full = s.fullScreen();
    if (full && newOrRenewal()) warnOfMissingCrmInfo();

    QString command = s.PrepareGenScreenBuf(0);
    gMasterPolicy.periodStartDt = dateOf(s.txtInceptDt);
    gMasterPolicy.periodEndDt = dateOf(s.txtExpDt);
    if (full) {
        const ProducerPtr main = full->m_cProducers ? full->m_cProducers->GetProducerByType(1) : nullptr;
        if (main) gClientRecord.Producers[0].Commission = main->Commission().toShortText();
    } else {
        gClientRecord.Producers[0].Commission = TrimBlanks(s.txtComm[0]->text());
    }
    gstrMasterProcess = gstrMasterLinkType == u"M" || gstrMasterLinkType == u"P" ? QStringLiteral("1")
                                                                                 : QStringLiteral("0");
    gbUseOSPNumbers = false;

    if (isEnquiry()) {
        s.ShowRatingScreen();
        return;
    }

    if (!saveConfirmed(s, command, [&](const QString& c, qint16 confirmation) {
            return saveAll(s, c, confirmation, flags);
        }))
        return;
    KeepScreenEntries(s);
    s.ShowRatingScreen();
    afterHandOff(s);
}

}  // namespace

void SetExcelMenus(GInfoScreen* s, bool enabled) {
    if (s) s->mnuExcel->setEnabled(enabled);
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain")))
        if (auto* excel = menu->findChild<QAction*>(QStringLiteral("mnuExcel"))) excel->setEnabled(enabled);
}

bool ReadWipHasPolicyRecord(bool& hasRecord) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec cl_cr_tpolicyw_exists_prs ") + QuotedText(gstrRefNo) + u',' +
                             QuotedText(gstrWipIterNo),
                         &rows))
        return false;
    hasRecord = !rows.isEmpty();
    return true;
}

QString WipStatusCommand() {
    return QStringLiteral("exec cl_cr_update_pol_status_cd ") + keyArgs() + QStringLiteral(", ") + SqlText(gstrAppMode);
}

bool frmGInfoML_cmdGenLnOK_click_Core(GInfoScreen& s, qint16& delMainComm, qint16& delSecondComm,
                                      QString& masterPolicyFg, QString& masterPolicyNo) {
    clsHourGlass hourglass;
    // The check and the save ask the same reference questions several times over.
    const PolicyLookupScope lookups;
    TraceRoutine(kGInfoCommitTraceName, 0);
    gstrAutoAppForm = QStringLiteral("frmAutoDetsML");
    gbAutoApp = false;
    if (s.ValidateInput()) {
        CommitFlags flags{delMainComm, delSecondComm, masterPolicyFg};
        commit(s, flags);
    }
    finalSteps(masterPolicyNo);
    return true;
}

bool frmQQInfo_cmdMalAutoApp_Click_Core(GInfoScreen& s) {
    TraceRoutine(kGInfoCommitTraceName, 0);
    gstrAutoAppForm = QStringLiteral("frmAutoAppML");
    gbAutoApp = true;
    clsHourGlass hourglass;
    const auto end = [] {
        gstrLineOfBusiness = GetLineOfBusiness();
        TraceRoutine(kGInfoCommitTraceName, 1);
        return true;
    };
    if (!s.ValidateInput()) return end();

    QString command = s.PrepareGenScreenBuf(0);
    if (isEnquiry()) {
        // The rating screen's load does the automatic proposal; it is never shown from here.
        LoadScreen(QStringLiteral("frmNewRate"));
        return end();
    }

    bool handOff = false;
    if (!saveConfirmed(s, command, [&](const QString& c, qint16 confirmation) {
            return saveForProposal(s, c, confirmation, handOff);
        }))
        return end();
    // With gstrAutoAppForm "frmAutoAppML" the hand-off loads the rating screen unseen.
    if (handOff) s.ShowRatingScreen();
    refreshExcelMenus();
    return end();
}

bool frmQQInfo_cmdInsData_Click_Core(GInfoScreen& s) {
    if (!TrimBlanks(gClientRecord.ClientId.str()).isEmpty()) {
        if (QWidget* insured = LoadScreen(QStringLiteral("frmInsuredData"))) forms::ShowModal(insured);
        return true;
    }
    forms::MsgBox(GetMessageText(kMsgNoClient), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
    s.txtInsuredName->setFocus();
    return true;
}

}  // namespace koru::GInfoML_cr
