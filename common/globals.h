#pragma once
// Session and transaction globals that every screen reads and writes (the program's own names).
// Add a global here only after searching for it under its other likely spellings.

#include <QObject>
#include <QPointer>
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

// --- Main session and command layer ---------------------------------------------------------
inline QString gstrMainServer;    // server, user, password and database used to (re)open
inline QString gstrMainUser;      // the main session
inline QString gstrMainPassword;
inline QString gstrMainDatabase;
inline qint16 giLoginTimeout = 0;   // login time-out in seconds, set before every open
inline QString gstrDBLibVersion;    // version text of the database client library
inline bool gbMainSessionOpen = false;
inline QString gstrDeadlockFlag;    // "Y" after server message 1205, "N" after a resend
inline qint32 glLastSqlMessageNo = 0;  // last server message (or shown database error)

// --- Files and settings ---------------------------------------------------------------------
inline QString gstrIniFilename;     // full path of XQ5.INI
inline QString gstrMsgFilename;     // message record file of the session's language
inline QString gstrLabelFilename;   // label record file of the session's language
inline QString gstrPermisFilename;  // field-attribute file permis.RND
inline QString gstrSqlTraceFile;    // "TRACE.DAT" while tracing is on, else empty
inline qint16 giTraceDepth = 0;     // nesting depth of traced routines
inline QString gstrThousandSep;     // WIN.INI [intl] sThousand (2 characters, trimmed on use)
inline QString gstrDecimalSep;      // WIN.INI [intl] sDecimal (2 characters, trimmed on use)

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
inline QString gstrRecordTypeCd;     // record type of the selected policy
inline QString gstrOneTimeEndtFlag;  // "S" while a one-time endorsement is in work, else empty

// --- Display currency (set by the display-currency dialog) -------------------------------------
inline QString gstrDispCurDesc;      // description of the currency chosen on OK
inline QString gstrPrevDispCurDesc;  // description of the currency the dialog opened with

// --- Session defaults and rights used by the shared services ------------------------------------
inline QString gstrSrcSysID;        // 2-character source-system id
inline QString gstrCountryCd;       // default country of the office and user profile
inline QString gstrRightsRefGroup;  // reference group of the security and rights procedures
inline bool gbRightViewBindSuccess = false;

// --- Policy in work: product, policy details, master policy -------------------------------------
inline QString gstrProductCd;
inline QString gvProdEffDt;         // product effective date (text)
inline QString gstrCurLocNo;        // current location number of the worksheet
inline QString gstrProdRangeCd1;    // product header columns 12 and 13 (number ranges)
inline QString gstrProdRangeCd2;
inline QString gstrPolDetBranchCd;
inline QString gstrPolDetSubOfficeCd;
inline QString gstrPolDetCurrencyCd;
inline QString gstrMasterPolicyNo;      // master policy of the policy in work
inline QString gstrCertMasterPolicyNo;  // master policy of a certificate WIP
inline QString gstrPolMaintWipCode;     // maintenance marker of the WIP (900 and up)
inline bool gbPolicyMaintMode = false;  // a policy-maintenance change is in work
inline bool gbOSPStyle = false;         // out-of-sequence endorsement style chosen

// --- Client-server request queue -----------------------------------------------------------------
inline QString gstrRequestDt;       // request date text of the last posted request
inline QString gstrTransEffDt;      // effective date text sent with a request
inline QString gstrProcessCd;       // two-digit process code of the next request
inline QString gstrProcessFlag;
inline QString gstrProcessDesc;
inline QString gstrBindTransType;
inline bool gbCancelRewrite = false;
inline QString gstrM2WBindFlag;     // XQ5.INI [KORU] M2WBind, first character
inline qint16 giNumBinds = 0;       // XQ5.INI [KORU] NoofBind
inline QString gstrWipChkMarker;    // column 3 of the WIP check after a policy copy

// --- Settings read at start-up (XQ5.INI, WIN.INI) -------------------------------------------------
inline QString gstrIniPath;         // folder of XQ5.INI, with its trailing separator
inline qint16 giNumTimes = 0;       // [KORU] NumberOftimes
inline QString gstrCurrencySymbol;  // WIN.INI [intl] sCurrency
inline QString gstrClientSearchNo;  // [KORU] ClientSrchNo, 4 characters
inline QString gstrWinwordPath;     // [COMMON] WinwordPath
inline QString gstrKoruServer;      // [KORU] ServerName: server of the rating and reinsurance calls
inline QString gstrPipeName;        // the client alias value written for gstrKoruServer
inline QString gstrTranType;        // [KORU] TransType, 2 characters
inline QString gstrProducerSearch;  // [CL] ProducerSearch, 2 characters ("1" or "0")
inline QString gstrAccessPath;      // [COMMON] MSAccessPath
inline QString gstrWordLanguage;    // [COMMON] WordLanguage
inline QString gstrReportDirectory; // [CL] ReportDirectory
inline QString gstrCorbaHost;       // [CORBA] Host
inline bool gbUseOrvaneGateway = false;          // [CL] UseOrvaneGateway is "YES"
inline bool gbUseDURLGateway = false;            // [CL] UseDURLGateway is "YES"
inline bool gbUseXQ5CurrencyConversion = false;  // [CL] UseXQ5CurrencyConversion is "YES"

// --- Start-up and login ---------------------------------------------------------------------------
inline bool gbZipMandatory = false;
inline bool gbRightPolicyNoOverride = true;  // set again by the rights of PolicyNoOvwerride
inline bool gbRightNewBusiness = false;      // rights item NewBusiness
inline QString gstrPolicyNoMode = QStringLiteral("Y");
inline QString gstrCrLf;                     // set at the end of a successful start-up
inline QString gstrTab;
inline QString gstrWorkstation;              // workstation name given with each login connection
inline QString gstrServerDateTime;           // the server's date and time (style 100 text)
inline QString gstrServerDate;               // that date in the login's short-date format
inline QString gstrIntlDecimal;              // WIN.INI [intl] sDecimal, one character
inline QString gstrIntlThousand;             // WIN.INI [intl] sThousand, one character

// --- Worksheet search ---------------------------------------------------------------------------
// The grid the search dialog searches; the rating screen sets it before the show and clears it after.
inline QPointer<QObject> gobjSearchGrid;

}  // namespace koru
