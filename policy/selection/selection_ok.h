#pragma once
// OK on the policy selection: the picked row becomes the policy in work's key, the checks of the
// transaction type run, and the work goes on on the next screen. Each step is a routine of its
// own; a step that returns false ended the OK (its box was shown, the screen stays unless the
// step closed it).

#include "policy/picked_row.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace koru {

class frmPolicySelect;

// The out-of-sequence mode of a WIP (1: an out-of-sequence endorsement); 0 until the broker
// answers it.
using OSPModeSeam = std::function<int(const QString& wip, const QString& iteration)>;
void setOSPModeSeam(OSPModeSeam seam);
int GetOSPMode(const QString& wip, const QString& iteration);

// What a step leaves to the rest of the OK.
enum class OkStep { GoOn, End, OneTime };

// The entries of a screen's list of that name; 0 without the screen or the list.
int ListEntryCount(QWidget* screen, const char* list);

namespace SelectionOk {

// The dates of the policy's current term as the date checks of an endorsement or a cancellation
// read them (local date texts, empty when the server gave none), and its renewal certificate as
// the server sent it.
struct PolicyDates {
    QString firstDate;
    QString lastTransactionDate;
    QString cancellationFirstDate;
    QString endDate;
    QString renewalCertNo;
};
const PolicyDates& LastPolicyDates();

// Runs the whole OK.
void Run(frmPolicySelect& s);

// The row of the OK: -1 when nothing is highlighted (nothing happens), else the checks of the
// picked row (1609 and the empty list end the OK).
int PickedRow(frmPolicySelect& s);
bool EntryChecks(frmPolicySelect& s, int row);
// The first fill of the key; in the policy list also the mark that the policy was picked, whose
// refusal (the server's box) ends the OK.
bool FirstKeyFill(frmPolicySelect& s, int row);
bool MasterPolicyChecks();
bool CertificateRule(frmPolicySelect& s);
// The cancel-rewrite: the claims history decides, the screen closes in every case.
void CancelRewrite(frmPolicySelect& s);
// A maintenance row ("K") of an enquiry: the maintenance display; true when it was shown.
bool MaintenanceDisplay(frmPolicySelect& s, int row);
// The caption check and the effective-date checks; *col is the column left current.
OkStep DateChecks(frmPolicySelect& s, int row, int* col);
bool CurrentCellCheck(frmPolicySelect& s, int row, int col);
// The WIP of the row taken up again (WIP list).
OkStep ResumeWip(frmPolicySelect& s, int row);
// The general information (or the quick-quote screen) on the policy in work, modeless; the
// selection closes.
void OpenNextScreen(frmPolicySelect& s);
// The policy maintenance's one-time path; fromWipRow: the row is a WIP's, whose columns hold no
// policy key.
void OneTimePath(frmPolicySelect& s, int row, bool fromWipRow);

}  // namespace SelectionOk
}  // namespace koru
