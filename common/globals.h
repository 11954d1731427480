#pragma once
// Session and transaction globals that every screen reads and writes (the program's own names).
// Add a global here only after searching for it under its other likely spellings.

#include <QString>

namespace koru {

// --- Session -------------------------------------------------------------------------------
inline qint16 giDBConn = 0;    // main connection number; 0 before the session opens
inline qint16 giSqlConn = 0;   // login connection; equals giDBConn once the main session is open
inline QString gstrRefGroupCd;
inline QString gstrLanguageID;
inline QString gstrLanguageName;
inline QString gstrEnsureUserID;  // the logged-in user
inline QString gstrServerName;
inline QString gstrLoginID;
inline QString gstrPassword;
inline QString gstrDatabase;
inline QString gstrGroupID;
inline QString gstrDBAppName;  // upper-case program name given to the server
inline QString gstrAppTitle;   // title of the shared routines' message boxes

// --- Policy-in-work key ---------------------------------------------------------------------
inline QString gstrPolicyIssOffCd;
inline QString gstrRefNo;       // WIP number, 10 characters
inline QString gstrWipIterNo;   // WIP iteration, 2 characters
inline QString gstrPolicyNo;    // 10 characters
inline qint32 glCertNo = 0;
inline QString gstrRenewalCertNo;  // 6 characters, "000000" when blank
inline qint32 glEndorNo = 0;

// --- Transaction ----------------------------------------------------------------------------
inline QString gstrAppMode;  // "NS", "ES", "RS", "XS", "IS", "CS", "PS", "QS", "QN"

}  // namespace koru
