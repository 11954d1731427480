#pragma once
// The link to the reinsurance component: the parameter texts that tell it which policy, user and
// connections to work with, and its calls after rating, on demand, on leaving the worksheet and
// when a worksheet row goes. The component is handed the open connections (common/db/riconnect.h),
// never a password: the password field of its text stays empty.

#include <QString>

namespace koru {

// The parameter texts of the last main call and the last delete notice (gateways' field form).
inline QString gstrReinsParams;
inline QString gstrReinsDeleteParams;

// What ReinsMain is called for.
enum ReinsMode : qint16 {
    kReinsAfterRating = 1,  // the Rate command, on the freshly rated WIP
    kReinsOnDemand = 2,     // the Reinsurance button and menus
    kReinsLeaving = 3,      // leaving the rating screen with << Previous
};

// The user group of the signed-on user (tsecurty); blank when there is none or it cannot be read.
QString fncGetUserGroup();
// Builds gstrReinsParams from the current globals.
void SetReinsParamString();
// Runs the component for the mode; False when the callers are to show message 1896.
bool ReinsMain(qint16& mode);
// Tells the component that a worksheet row was removed from the work tables; 0. The program puts
// it in the grid engine's delete hook (GridDeleteNeighbours().deleteSyncReins).
qint16 GridDeleteSyncReins(qint32 locNo, qint32 sectNo, qint32 riskNo, qint32 covNo, const QString& level);

}  // namespace koru
