/*
 * Lists the print jobs of the policy in work and opens the chosen one in the document viewer.
 * Loading fills the header and the two search keys from the general information screen, and each
 * activation rebuilds the grid from the engine's database. Viewing takes one of two paths: a
 * declaration page is produced again by the print engine, and any other document is fetched as an
 * archive and expanded in the screen's temporary folder. The grid and jobsListed are filled
 * together and must stay in step, because a grid row is the index into that list plus one.
 */
#include "documents/PrintedJobs_cr.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "documents/document_archive.h"
#include "documents/engine_session.h"
#include "documents/frmPrintedJobs.h"
#include "documents/print_engine.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <array>

namespace koru::PrintedJobs_cr {

namespace {

// These column numbers are positions in kGridColumns and in the cells array of GetDocs_Core;
// moving a column means changing all three places.
constexpr int kPrintedJobsColumns = 10;
constexpr int kColJobNo = 6;
constexpr int kColDocument = 10;

// Despite its name, the width is held in characters and InitGrid_Core multiplies it: 15 becomes
// 1800 twips.
struct Column {
    const char* header;
    int twips;  // 0 hides; -1 the grid's default
};
// Job No has width 0, so the user does not see it, but cmdView_Click_Core reads the job from that
// column.
constexpr Column kGridColumns[kPrintedJobsColumns] = {{" ", 4}, {"Date Printed", 15}, {"Time Printed", 15}, {"Document", 12},
                                           {"User ID", 7}, {"Job No", 0}, {"Reprint Dt", 9}, {"Rprt Reason", -1},
                                           {"Rprt ID", 7}, {"Report ID", -1}};
// The grid's widths are in characters: about 120 twips each.
constexpr int kPrintedJobsTwipsPerCharacter = 120;

// The seven fields of the header.
std::array<QLineEdit*, 7> headerFields(frmPrintedJobs& s) {
    // Used both to lock the fields and to detect an empty header, which stands for no policy in
    // work.
    return {s.txtClientNo, s.txtWipNo, s.txtPolicyNo, s.txtProducerNo, s.txtProducerName, s.txtClientName, s.txtProduct};
}

// Formatted by the user's system locale; a text that does not parse as a date gives an empty cell.
QString shortTime(const QString& serverDate) {
    const auto t = ParseDateText(serverDate);
    return t ? QLocale::system().toString(t->time(), QLocale::ShortFormat) : QString();
}

// The way out for Cancel and for an empty job list: the main menu rights are given back before the
// screen goes.
void closeScreen(frmPrintedJobs& s) {
    GiveMainMenuRightsBack();
    forms::Unload(&s);
}

// The job's stored document written to the archive path; false when it could not be read whole.
bool retrieveDocFromServer(const QString& job, const QString& archive) {
    PrintEngineRun run;
    // The document is read only when the connection opened with 1; both steps share the same run
    // object.
    return OpenEngineConnection(run) == 1 && ReadStoredDocument(run, gstrPolicyIssOffCd, job, archive);
}

}  // namespace

QString JobListQuery(const QString& wipNo, const QString& policyNo) {
    // Only the policy number comes from the caller. Office, certificate, renewal certificate and
    // endorsement are taken from the session, so the list covers one exact policy version.
    const QString policyKey = QStringLiteral("t1.policy_no = ") + EngineLiteral(policyNo) +
                              QStringLiteral(" and t1.policy_iss_off_cd = ") + EngineLiteral(gstrPolicyIssOffCd) +
                              QStringLiteral(" and t1.certificate_no = ") + QString::number(glCertNo) +
                              QStringLiteral(" and t1.renewal_cert_no = ") + EngineLiteral(gstrRenewalCertNo.left(6)) +
                              QStringLiteral(" and t1.endorsement_no = ") + QString::number(glEndorNo);
    QString key;
    // With both keys a job matches on either one. The outer brackets are needed because the join
    // condition is appended with "and", which binds tighter than "or"; without them the policy
    // branch would escape the join. With only a WIP number that alone is searched, otherwise the
    // policy key.
    if (!wipNo.trimmed().isEmpty() && !policyNo.trimmed().isEmpty())
        key = QStringLiteral("((") + policyKey + QStringLiteral(") or t1.wip_no = ") + EngineLiteral(wipNo.trimmed()) + u')';
    else if (!wipNo.trimmed().isEmpty())
        key = QStringLiteral("t1.wip_no = ") + EngineLiteral(wipNo.trimmed());
    else
        key = policyKey;
    // GetDocs_Core reads the result by position, from 0 for the completed time to 7 for the
    // document code, so the order here is fixed. The max() keeps the title subquery to one value,
    // and the inner join leaves out jobs without a row in tpolprtq.
    return QStringLiteral("Select t3.completed_time, (select max(t2.sten_title_txt) from tproddoc p, tendtxt t2 where "
                          "p.document_cd = t1.document_cd and t2.sten_clause_no = p.sten_clause_no), t1.userid_cd, "
                          "t1.job_no, t1.reprint_reason_txt, t1.reprint_userid_cd, t1.reprint_timestamp, "
                          "t1.document_cd from tpoldoc t1, tpolprtq t3 where ") +
           key + QStringLiteral(" and t1.job_no = t3.job_no order by t1.job_no");
}

bool IsDeclarationPage(const QString& documentCd) {
    // " abdc" becomes "ABDC" and matches as four letters ending in DC; "ABCDC" has five letters
    // and does not end in DEC, so it does not match.
    const QString code = documentCd.trimmed().toUpper();
    return code.endsWith(QLatin1String("DEC")) || (code.size() == 4 && code.mid(2) == QLatin1String("DC"));
}

qint16 GetFreeFileHandle() {
    // Static, so all screens share one sequence. After 255 the counter is reset to 0 and the next
    // result is 1.
    static qint16 counter = 0;
    if (counter < 1 || counter > 254) counter = 0;
    return ++counter;
}

bool Form_Load_Core(frmPrintedJobs& s) {
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // Fills both search keys through references. Note the order: policy number first here, but WIP
    // number first in GetDocs_Core, and the compiler cannot catch a swap of two strings.
    LoadArchiveInformation_Core(s, s.mstrPolicyNumber, s.mstrwipNo);
    return true;
}

bool LoadArchiveInformation_Core(frmPrintedJobs& s, QString& policyNo, QString& wipNo) {
    forms::setMousePointer(forms::vbHourglass);
    // When no general information screen is loaded, the keys keep the values they came with and
    // only the two number fields below are set.
    if (GInfoScreen* gi = LoadedGInfoScreen()) {
        policyNo = gi->txtPolicy->text().trimmed();
        wipNo = gi->txtRefText->text().trimmed();
        s.txtClientNo->setText(gi->txtClientID->text().trimmed());
        s.txtProducerNo->setText(gi->txtProducerCd->text().trimmed());
        s.txtProducerName->setText(gi->txtProdNo->text().trimmed());
        // The full screen keeps its main producer in the producer grid's first row.
        if (s.txtProducerNo->text().isEmpty() && gi->fullScreen()) {
            const forms::Grid* producers = gi->fullScreen()->sprProducer;
            s.txtProducerNo->setText(producers->TextMatrix(1, 1).trimmed());
            s.txtProducerName->setText(producers->TextMatrix(1, 2).trimmed());
        }
        s.txtClientName->setText(gi->txtInsuredName->text().trimmed());
        s.txtProduct->setText(GetProdListName(gi->cmbProdList).trimmed());
    }
    s.txtWipNo->setText(wipNo);
    s.txtPolicyNo->setText(policyNo);
    for (QLineEdit* field : headerFields(s)) SetControlEditable(field, false);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool Form_Activate_Core(frmPrintedJobs& s) {
    s.vaJobList->setOperationMode(forms::Grid::OperationRow);
    InitGrid_Core(s);
    // False can mean that the screen has already been unloaded because there were no jobs.
    return GetDocs_Core(s, s.mstrwipNo, s.mstrPolicyNumber);
}

bool InitGrid_Core(frmPrintedJobs& s) {
    forms::Grid* g = s.vaJobList;
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setMaxCols(kPrintedJobsColumns);
    // Column 0, the grid's own row heading, is hidden; the line number is shown in column 1
    // instead.
    g->setColWidth(0, 0);
    for (int c = 1; c <= kPrintedJobsColumns; ++c) {
        const Column& col = kGridColumns[c - 1];
        g->setTextMatrix(0, c,
                         c == 1 ? QStringLiteral(" ")
                                : TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(col.header), 0));
        // A width of -1 leaves the column as the grid made it, while 0 is passed on and hides it.
        if (col.twips >= 0) g->setColWidth(c, col.twips * kPrintedJobsTwipsPerCharacter);
    }
    g->setProtect(true);
    return true;
}

bool GetDocs_Core(frmPrintedJobs& s, const QString& wipNo, const QString& policyNo) {
    QVector<QStringList> rows;
    PrintEngineRun run;
    // On a failed connection or select the function leaves before touching the rows or jobsListed.
    if (OpenEngineConnection(run) != 1 || !run.link->run(JobListQuery(wipNo, policyNo), &rows)) return false;
    if (rows.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoJobs), forms::vbOKOnly);
        closeScreen(s);
        return false;
    }
    // Every activation shows the jobs just read, never rows of an earlier read.
    forms::Grid* g = s.vaJobList;
    g->setMaxRows(int(rows.size()));
    s.jobsListed.clear();
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const int line = r + 1;
        // The cells follow the grid's order, not the select's. The completed time is split into a
        // date and a time, and the reprint date, field 6, comes before the reason, field 4.
        const QString cells[kPrintedJobsColumns] = {QString::number(line), FormatServerDate(row.value(0)), shortTime(row.value(0)),
                                         row.value(1).trimmed(), row.value(2).trimmed(), row.value(3).trimmed(),
                                         FormatServerDate(row.value(6)), row.value(4).trimmed(), row.value(5).trimmed(),
                                         row.value(7).trimmed()};
        for (int c = 1; c <= kPrintedJobsColumns; ++c) g->setTextMatrix(line, c, cells[c - 1]);
        // Keeps the completed time as the server sent it, since the grid holds only its formatted
        // parts.
        s.jobsListed.push_back({row.value(0), row.value(2).trimmed()});
    }
    return true;
}

bool cmdView_Click_Core(frmPrintedJobs& s) {
    forms::setMousePointer(forms::vbHourglass);
    const auto done = [] { forms::setMousePointer(forms::vbDefault); };
    forms::Grid* g = s.vaJobList;
    // A selected row wins over the active one. Row 0 is the heading, so its Job No cell holds a
    // caption rather than a job and is rejected by the checks below.
    const int row = g->SelStartRow() > 0 ? g->SelStartRow() : g->ActiveRow();
    const QString job = row > 0 ? g->TextMatrix(row, kColJobNo).trimmed() : g->TextMatrix(0, kColJobNo).trimmed();
    s.txtJobNo->setText(job);
    bool blank = true;
    for (const QLineEdit* field : headerFields(s)) blank = blank && field->text().trimmed().isEmpty();
    // An entirely blank header means no policy is in work, so the grid is hidden before the
    // message.
    if (blank) {
        g->setVisible(false);
        forms::MsgBox(GetMessageText(kMsgNoPolicyInWork), forms::vbOKOnly);
        done();
        return false;
    }
    bool number = false;
    const qint32 jobNo = job.toInt(&number);
    if (job.isEmpty() || job == QLatin1String("Job No") || !number || row < 1) {
        forms::MsgBox(GetMessageText(kMsgSelectAJob), forms::vbOKOnly);
        done();
        return false;
    }
    // Grid rows start at 1 and the list at 0, so row 3 reads entry 2.
    const QStringList listed = s.jobsListed.value(row - 1);
    s.txtCompletedTime->setText(listed.value(0));
    s.txtUserID->setText(listed.value(1));
    const QString code = g->TextMatrix(row, kColDocument).trimmed();
    // The engine builds this page from the policy key and the chosen job's number, so no stored
    // archive is read on this path.
    if (IsDeclarationPage(code)) {
        PrintEngineCall c;
        c.server = gstrMainServer;
        c.database = gstrDatabase;
        c.user = gstrLoginID;
        c.documentCd = code;
        // The new job takes the policy in work's key, as the queue row does.
        c.wipNo = gstrRefNo.trimmed();
        c.wipIterNo = gstrWipIterNo.trimmed();
        c.officeCd = gstrPolicyIssOffCd;
        c.policyNo = gstrPolicyNo.left(10);
        c.certNo = glCertNo;
        c.renewalCertNo = gstrRenewalCertNo.left(6);
        c.endorNo = glEndorNo;
        c.jobNo = jobNo;
        c.outputMode = 1;
        c.sourceMode = 3;
        // Shown in the viewer like any archived document; a view records no new job.
        const QString made = ProduceDocumentForView(c);
        // The pointer is restored before a message or the modal viewer appears, so that neither
        // runs under the hourglass.
        done();
        if (made.isEmpty()) {
            forms::MsgBox(GetMessageText(kMsgNotFetched), forms::vbOKOnly | forms::vbExclamation);
            return false;
        }
        s.txtDocName->setText(made);
        ShowModalScreen(QStringLiteral("frmDocViewer"));
        return true;
    }
    // Made on the first fetched document and reused for later ones. Qt replaces the X characters
    // to get a unique folder name.
    if (!s.tempFolder) s.tempFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/koru-dv-XXXXXX"));
    if (!s.tempFolder->isValid()) {
        done();
        forms::MsgBox(GetMessageText(640), forms::vbCritical, gstrAppTitle);
        return false;
    }
    // The running number gives each fetch its own archive name, ~dv1.zip to ~dv255.zip, before
    // names repeat.
    const QString archive = s.tempFolder->path() + QStringLiteral("/~dv%1.zip").arg(GetFreeFileHandle());
    s.txtDocName->setText(archive);
    QString expanded;
    // Expanding is tried only when the whole document was read; a failure in either step gives the
    // same message.
    const bool fetched = retrieveDocFromServer(job, archive) && ExpandDocumentFile(archive, &expanded);
    done();
    if (!fetched) {
        forms::MsgBox(GetMessageText(kMsgNotFetched), forms::vbOKOnly | forms::vbExclamation);
        return false;
    }
    s.txtDocName->setText(expanded);
    ShowModalScreen(QStringLiteral("frmDocViewer"));
    return true;
}

bool cmdCancel_Click_Core(frmPrintedJobs& s) {
    closeScreen(s);
    return true;
}

bool Form_Unload_Core(frmPrintedJobs& s) {
    // The screen's own folder goes with every document it fetched.
    s.tempFolder.reset();
    return true;
}

}  // namespace koru::PrintedJobs_cr
