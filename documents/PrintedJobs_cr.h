#pragma once
// The cores of "Policy Documents" (frmPrintedJobs).

#include <QString>

namespace koru {

class frmPrintedJobs;

namespace PrintedJobs_cr {

// Messages of the screen.
inline constexpr qint32 kMsgNoPolicyInWork = 151;
inline constexpr qint32 kMsgSelectAJob = 1451;
inline constexpr qint32 kMsgNoJobs = 1518;
inline constexpr qint32 kMsgNotFetched = 1519;

// The jobs' select for the keys: by WIP, by the policy key of the session, or either.
QString JobListQuery(const QString& wipNo, const QString& policyNo);
// A declaration page, which the print engine builds again: "*DEC" or "??DC", in any case.
bool IsDeclarationPage(const QString& documentCd);
// 1 to 255, then 1 again, over the program's run.
qint16 GetFreeFileHandle();

bool Form_Load_Core(frmPrintedJobs& s);
bool Form_Activate_Core(frmPrintedJobs& s);
bool LoadArchiveInformation_Core(frmPrintedJobs& s, QString& policyNo, QString& wipNo);
bool InitGrid_Core(frmPrintedJobs& s);
bool GetDocs_Core(frmPrintedJobs& s, const QString& wipNo, const QString& policyNo);
bool cmdView_Click_Core(frmPrintedJobs& s);
bool cmdCancel_Click_Core(frmPrintedJobs& s);
bool Form_Unload_Core(frmPrintedJobs& s);

}  // namespace PrintedJobs_cr
}  // namespace koru
