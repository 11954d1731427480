#pragma once
// The cores of the expiry batch of quotes and cover notes (frmCHNUpdMktgExpiredQCN).

#include <QString>

namespace koru {
class frmCHNUpdMktgExpiredQCN;
}

namespace koru::modCHNUpdMktgExpiredQCN_cr {

// The job's percentage after position of count, to the nearest whole number (halves to even).
qint16 JobPercent(qint32 position, qint32 count);
// The progress line at a position of the job.
QString ProgressLine(qint32 position, qint32 count);

bool Form_Load_Core(frmCHNUpdMktgExpiredQCN& s);
bool cmdEstimate_Click_Core(frmCHNUpdMktgExpiredQCN& s);
bool cmdRunJob_Click_Core(frmCHNUpdMktgExpiredQCN& s);
bool cmdCancel_Click_Core(frmCHNUpdMktgExpiredQCN& s);
bool tmrRunJob_Timer_Core(frmCHNUpdMktgExpiredQCN& s);

}  // namespace koru::modCHNUpdMktgExpiredQCN_cr
