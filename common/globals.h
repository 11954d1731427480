#pragma once
// Session and transaction globals that every screen reads and writes (the program's own names).
// Add a global here only after searching for it under its other likely spellings.

#include "common/text/keycollection.h"
#include "money/currency.h"
#include "platform/gateways/gateways.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The screens are only pointed at here: a file that uses one includes <QWidget> itself.
class QWidget;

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
// The main session's server went away under it (said once); the next command outside a
// transaction signs on again with the same login.
inline bool gbMainSessionLost = false;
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
// The iteration the general-information load copies the work from: "1" from each quote issue on,
// the iteration in hand after a quote undo.
inline QString gstrQuoteBaseIterNo = QStringLiteral("1");

// --- Transaction ----------------------------------------------------------------------------
inline QString gstrAppMode;  // "NS", "ES", "RS", "XS", "IS", "CS", "PS", "QS", "QN"
inline QString gstrRecordTypeCd;     // record type of the selected policy
inline QString gstrNewChangeInd;     // "N" new, "C" change: as the last screen saving detail rows set it

// --- Display currency (set by the display-currency dialog) -------------------------------------
inline QString gstrDispCurDesc;      // description of the currency chosen on OK
inline QString gstrPrevDispCurDesc;  // description of the currency the dialog opened with
inline QString gstrPrevDispCurCd;    // its code: the policy currency's entry, when the list has one
inline QString gstrPolCurCd;         // currency of the policy in work, the one amounts are kept in
inline QString gstrDispCurCd;        // currency the amounts are shown in
inline QString gstrConvProposalDt;   // rate date: the proposal date as the worksheet last found it,
inline QString gstrConvInceptDt;     // else the inception date
inline bool gbConvertDispCur = false;  // a display currency is chosen: the screens show converted amounts

// --- Session defaults and rights used by the shared services ------------------------------------
inline QString gstrSrcSysID;        // 2-character source-system id
inline QString gstrWipSelectCd;     // 2-character WIP search code of the WIP selections
inline QString gstrProdnSrcCd;      // default production source of the producer and date
inline QString gstrPrevInceptDt;    // inception date the general information last remembered
inline QString gstrCountryCd;       // default country of the office and user profile
inline QString gstrRightsRefGroup;  // reference group of the security and rights procedures
inline QString gstrRightsGroupID;   // rights group of the rights procedures (the sign-on group)
// Right flags: granted only by the rights the database holds for the user, all cleared before
// each load of the rights.
inline bool gbRightNewBusiness = false;         // NewBusiness
inline bool gbRightCreateProducer = false;      // CreateProducer
inline bool gbRightViewProdsub = false;         // ViewProdsub
inline bool gbRightCreateClient = false;        // CreateClient
inline bool gbRightCreateProdLimit = false;     // CreateProdLimit
inline bool gbRightViewProdLimit = false;       // ViewProdLimit
inline bool gbRightViewBindSuccess = false;     // ViewBindSuccess
inline bool gbRightPolicyNoOverride = false;    // PolicyNoOvwerride
inline bool gbRightIssueExpiredPolicy = false;  // Issue Expired Policy
inline bool gbRightPrintExport = false;         // Print/Export

// Office defaults overridden by the user's own (ClearDefltData, GetDefltData).
inline QString gstrPolIssOffCd = QStringLiteral(" ");     // issuing office
inline QString gstrPolIssOffSubCd = QStringLiteral(" ");  // issuing sub-office
inline QString gstrPolSubOfficeCd;                        // sub-office of the policy in work
inline QString gstrReplIssOffCd = QStringLiteral(" ");    // reporting office
inline QString gstrIssCompCd = QStringLiteral(" ");       // issuing company
inline QString gstrCurrencyCd = QStringLiteral(" ");
inline QString gstrManagerCd = QStringLiteral(" ");
inline QString gstrManagerTypeCd = QStringLiteral(" ");
// Start-up code list of the offices (code -> name), beside gkcolOffices.
inline KeyCollection gcolOffices;

// --- The login's data restrictions (LoadLoginUserRestrictions; the searches test their rows) ----
inline QString gstrUserRestrict1;            // the company the user sees (none while blank)
inline QString gstrUserRestrict2;            // the issuing sub-office the user is tied to
inline QString gstrUserRestrict3;            // not blank: the product list decides
inline QStringList gcolUserRestrictList1;    // the producer groups the user sees
inline QStringList gcolUserRestrictList2;    // the products the user sees

// --- Policy in work: product, policy details, master policy -------------------------------------
inline QString gstrProductCd;
inline QString gvProdEffDt;         // product effective date (text)
inline QString gstrPrevProductCd;   // product the product list held when it was last left
inline QString gstrEndEffDt;        // default effective time of the chosen product ("h:mmAMPM")
inline bool gbExtendPolPeriod = false;  // extend-policy-period endorsement chosen at the selection
inline bool gbNoPeriodExtension = false;  // the endorsement in work does not extend the policy period
inline QDate gdtExtendPolExpDt;           // the new expiry of a policy-period extension in work
inline QString gstrCurLocNo;        // current location number of the worksheet
// The section and risk numbers of the worksheet row a section screen reads and saves (decimal text).
inline QString gstrSectNo;
inline QString gstrRiskNo;
// The crime section's premises values, from the crime screen's read through its premises
// sub-screen to the crime screen's save.
inline QString gstrPremClassCd;
inline QString gstrPremRate;
inline QString gstrPremStockValue;
inline QString gstrPremRateFactor;
// The policy's claims-made dates waiting for their write, in this order; a null date is none.
struct ClaimsMadeDates {
    QDate PriActs, PenPriLit, WarDt, ExtRepDt, RetCovDt, PollutionDt;
};
inline ClaimsMadeDates gPolClmadeDates;
inline bool gbAddingRow = false;    // the rating screen's Add is opening a screen for a new location
// The CRESTA zone and sub-zone of the location in hand, and whether the zone is locked: the location
// screen clears and shows them, the catastrophe details edit them, the location's save stores them.
inline QString gstrCrestaCd;
inline QString gstrCrestaSubZoneCd;
inline bool gbCrestaCdLocked = false;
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
// The confirmed endorsement changes the instalments (code 192): the endorsement screen's OK sets
// it, the general information's load reads it after that screen is gone.
inline bool gbEndtInstallment = false;
// What a resumed one-time endorsement carries over to the policy maintenance screen's load:
// the inception date and the producer's and the M-agent's number, name and commission ("#0.0000").
inline QDate gdtMaintInceptionDt;
inline QString gstrMaintProducerNo;
inline QString gstrMaintProducerName;
inline QString gstrMaintProducerComm;
inline QString gstrMaintMAgtNo;
inline QString gstrMaintMAgtName;
inline QString gstrMaintMAgtComm;
// The general information's additional-producer values; the policy maintenance load empties
// them, a resumed one-time endorsement fills its number, name and commission.
struct AddlProducerValueSet {
    QString ProducerNo;
    QString ProducerName;
    QString Commission;
    QString CommissionType;
    QString Participation;
};
inline AddlProducerValueSet AddlProducerValues;

// --- General information of the policy in work (ResetGeneralInfoGlobals gives the start values) --
inline QString gstrInstallOpt = QStringLiteral("A ");  // 2 characters
inline QString gstrBranchCd = QStringLiteral(" ");      // default branch of the user
inline QString gstrSubBranchCd = QStringLiteral(" ");
inline QString gstrPolDetSubBranchCd = QStringLiteral(" ");
inline QString gstrPolDetNoticesToCd;
inline QString gstrDefNoticesToCd = QStringLiteral("P");
inline QString gstrPolDetIssueOfficeCd;
inline QString gstrPolDetIssueSubOfficeCd;
inline QString gstrPolDetReportOfficeCd = QStringLiteral(" ");
inline QString gstrPolDetIssueCompanyCd;
inline QString gstrPolDetCountryCd;
inline QString gstrPolDetProdSourceCd;
inline QString gstrPolDetManagerCd = QStringLiteral(" ");
inline QString gstrPolDetManagerTypeCd;  // no control of its own; defaults to gstrManagerTypeCd
inline QString gstrPolDetDeptCd = QStringLiteral(" ");
inline QString gstrPolDetBankCd;
inline QString gstrPolDetBankAcctNo;
inline QString gstrPolDetServiceBureauCd;
inline QString gstrPolDetDecPageTextId;  // the declaration-page text; defaults to gstrGInfoCol57
inline QString gstrPolDetDecPageForms;   // the declaration-page form codes, separated by ";"
inline QString gstrPolDetCurrencyDesc;   // description of gstrPolDetCurrencyCd as the policy details showed it
inline QString gstrMajorlineCd;          // major line of the product (2 characters)
inline QString gstrPolDetRenewalCd = QStringLiteral("R");
inline QString gstrRenewalCdCopy;  // the renewal code as the policy details' OK last confirmed it
inline QString gstrRenewalFg = QStringLiteral(" ");     // 1 character, "Y" or "N" once confirmed
inline QString gstrRenewalFgCopy;
inline QString gstrPolDetProgramTypeCd;
inline QString gstrAssumedRICo = QString(6, u' ');      // 6 characters
inline QString gstrPolDetAuditFrequencyCd;
inline QString gstrDefAuditFrequencyCd = QStringLiteral("1");
inline QString gstrPolDetDistrChannelCd = QStringLiteral("04");
inline QString gstrDefDistrChannelCd = QStringLiteral("04");
inline QString gstrSubmissionNo = QString(12, u' ');    // 12 characters
inline QString gstrPolDetSubmissionNo = QString(12, u' ');
inline QString gstrLTADate;
inline QString gstrPriorPolicyNo;
inline QString gstrTimesRenewed;
inline QString gstrLeadPolicyRefID;
inline bool gbGInfoSRMode = false;
// Remark id of the policy in work (0: none yet), stored with its general information; and the id
// the last remarks save wrote, which the renewal review list links afterwards.
inline qint32 glPolicyRemarksId = 0;
inline qint32 glSavedRemarksId = 0;
// Columns of the general-information row kept for the save (named by their column).
inline QString gstrGInfoCol35, gstrGInfoCol41, gstrGInfoCol43, gstrGInfoCol57, gstrGInfoCol59,
    gstrGInfoCol61, gstrGInfoCol65, gstrGInfoCol72;
inline QString gstrGInfoCol68 = QString(6, u' ');       // 6 characters
// The version of the WIP's general-information row the screen loaded or last saved (blank: none
// yet); the save sends it, and the server refuses it when another user has saved since.
inline QString gstrGInfoRowVersion;
// The version of the WIP's worksheet the rating screen loaded or last saved (blank: not known);
// its saves send it, and the server refuses them when another user has saved since.
inline QString gstrWorksheetRowVersion;
inline QString gstrGInfoText01 = QStringLiteral(" "), gstrGInfoText02 = QStringLiteral(" ");
inline QString gstrGInfoText03, gstrGInfoText04, gstrGInfoText05, gstrGInfoText06, gstrGInfoText07,
    gstrGInfoText08, gstrGInfoText09, gstrGInfoText10, gstrGInfoText11;
inline qint32 glGInfoNum1 = 0, glGInfoNum2 = 0, glGInfoNum3 = 0, glGInfoNum4 = 0, glGInfoNum5 = 0;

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
// [CL] LetterRootPath and LetterTemplatePath, each ending with "/": where letter files are kept
// (default a "KORU Letters" folder in the user's documents) and where their templates are (default
// the templates installed beside the program).
inline QString gstrLetterRootPath;
inline QString gstrLetterTemplatePath;

// --- Start-up and login ---------------------------------------------------------------------------
inline bool gbZipMandatory = false;
inline QString gstrPolicyNoMode = QStringLiteral("Y");
inline QString gstrCrLf;                     // set at the end of a successful start-up
inline QString gstrTab;
inline QString gstrWorkstation;              // workstation name given with each login connection
inline QString gstrServerDateTime;           // the server's date and time (style 100 text)
inline QString gstrServerDate;               // that date in the login's short-date format

// --- Screen slots ----------------------------------------------------------------------------------
// A slot names a screen; the screen is loaded on first use, as referring to a form did, so that
// a screen picked now loads only when it is shown, after its caller has set the state it reads.
class ScreenSlot {
public:
    void set(const QString& formName) { formName_ = formName; }
    void clear() { formName_.clear(); }
    bool isNothing() const { return formName_.isEmpty(); }
    const QString& formName() const { return formName_; }
    bool operator==(const ScreenSlot& other) const {
        return !isNothing() && formName_.compare(other.formName_, Qt::CaseInsensitive) == 0;
    }

private:
    QString formName_;
};

// --- Main menu and the transaction it starts ----------------------------------------------------
inline ScreenSlot gfrmGInfo;           // the general-information screen in use (full or quick quote)
inline ScreenSlot gfrmNext;            // the screen to show after a menu pick
inline ScreenSlot gfrmClientSearch;    // role slots of the edition's search screens
inline ScreenSlot gfrmProducerSearch;
inline ScreenSlot gfrmAddressList;     // role slots bound with the two above (BindGenericForms)
inline ScreenSlot gfrmProducerDetail;
inline ScreenSlot gfrmProducerAgreement;
inline ScreenSlot gfrmMasterPolicyLink;  // role slot of the master-policy link dialog
inline bool gbIsQuickQuote = false;
inline bool gbWipSelected = false;      // the user took an open WIP over on "WIP Select"
inline bool gbWipIsQuickQuote = false;
inline bool gbWorksheetExists = false;   // the WIP already has worksheet rows on the server
inline bool gbResumeWip = false;
inline bool gbOneTimeEndt = false;
inline bool gbSelectPolicyMode = false;  // True: the selection lists policies, False: WIPs
inline bool gbMarineCertEnquiry = false;
inline bool gbNewBusinessStarted = false;
inline bool gbAuditEndtAccepted = false;
inline Currency gdblCompanyShare = Currency::fromWhole(1);  // the company's share as a factor (0.35 for 35%)
inline Currency gcurPolicyEndorsePremium;  // endorsement premium of the policy as a whole
inline bool gbIsCBUProduct = false;          // set by the general information of the policy in work
inline QString gstrPolProducerCd;            // producer of the policy in work, fixed by the hand-off to rating
inline bool gbAutoApp = false;               // the rating screen was opened by Auto Proposal
// --- The hand-off from the general information to the rating screen ---------------------------
inline QString gstrAutoAppForm;              // "frmAutoDetsML" after Next >>, "frmAutoAppML" after the proposal button
inline QString gstrPrimaryExcess;            // "P" primary or "E" excess cover
inline bool gbWorksheetSaved = false;        // the WIP's worksheet is stored: the rating screen reloads it
inline QString gstrProductDesc;              // the product as the rating screen's header shows it
inline QString gstrPolCurDesc;               // description of the policy currency
inline bool gbProdAddEnabled = false;        // the general information's product Add and Delete
inline bool gbProdDelEnabled = false;        // as they stood when the rating screen opened
inline QString gstrMasterProcess;            // "1" after committing a WIP linked as master ("M" or "P")
// The display sequence of a selection grid: "SI", "SC", "SP", "SS" on the TRIMO selection; it
// outlives the screen.
inline QString gstrDisplaySeq = QStringLiteral("  ");
inline QString gstrCancelTypeCd;             // cancellation type of the policy in work ("011" ...)
inline QString gstrCancelTypeDesc;           // its description: the first 85 characters of the type chosen
inline QString gstrCancelReasonCd;           // cancellation reason of the policy in work (2 characters)
inline QString gstrLineOfBusiness;           // line of business of the policy in work ("PL" ...)
inline QString gstrEndtTypeCd;               // endorsement change code (2 characters; "80", "81" ...)
inline QString gstrPolChangeAuthority;       // the user's policy-change authority, upper case ("SUW" ...)
inline QString gstrQuoteMode;
inline QString gstrQQStatus;             // "NQ", "CQ", "QS"
inline QString gstrRestoreRecdTypeCd;    // record type a renewal WIP gets back when it is left and kept
inline QString gstrDurlWipFlag;          // "Y" while the WIP comes from a loss-history request
inline QString gstrDurlGridUpdated = QStringLiteral("N");  // "Y": the loss-history import rewrote the worksheet
// What a WIP made from a loss-history request hands to the product screen: the request number (an
// empty text until a request is taken, then its number as a 32-bit number), its major line, the
// minor line of its last risk row, its effective date, its producer code and the producer the WIP
// gets (the request's, or the one the producer mapping named).
inline QVariant gvDurlRequestNo = QString();
inline QString gstrDurlMajorLineCd;
inline QString gstrDurlMinorLineCd;
inline QString gstrDurlEffectiveDt;
inline QString gstrDurlProducerCd;
inline QString gstrDurlWipProducerCd;
inline QString gstrSearchKey;            // "-1": the search was opened from the main menu
// The client search: an opener wants a client picked and handed back; the general information
// reloads its client boxes on its next activation; which tables were searched since the search
// opened (Create needs both); what the chosen row is for (1 to 6); the client screen was reached
// from a search row; the state of the link grouping.
inline bool gbClientPickMode = false;
inline bool gbReloadClientData = false;
inline bool gbClientTableSearched = false;
inline bool gbProspectTableSearched = false;
inline qint16 giClientAction = 0;
inline bool gbFromClientSearch = false;
// The client information screen: its mode (0 view, 1 add, 2 modify), set by the opener.
inline qint16 giClientMode = 0;
// What the policy list screen lists: a name (60 characters), a number (10) and its kind (1 a client,
// 2 a producer).
inline QString gstrPolicyViewName;
inline QString gstrPolicyViewCode;
inline qint16 giPolicyViewType = 0;
inline qint16 giLinkGroupState = 0;
// What the link deletion deleted: 0 nothing, 1 links above the client, 4 links below it, 5 both.
inline qint16 giLinkDeleteResult = 0;
// What a client or producer search hands back: a client number for LoadClientRecord, a
// producer code for the producer load.
inline QString gstrSelProducerCd;
// The tax id of the client or producer loaded last, as the record stores it (15 characters);
// both loads write it.
inline QString gstrCurrentRUTNo;
// Country code of the address being edited; the country lists select it.
inline QString gstrAddrCountryCd;
// True while the general-information screen is loaded (its load sets it, its unload clears it).
inline bool gbGInfoOpen = false;
// The parent (group) client chosen while linking in the client search; the next client save
// writes the link and empties it.
inline QString gstrLinkParentNo;
// The client numbers the additional insurance screen lists: [0] the policy's own client, then
// the additional insureds; the client search refuses to pick them again.
inline QStringList gstrAddlInsuredNos;
inline QString gstrGInfoContext;         // "NB", "NBI", "EQ" or empty
inline QString gstrProducerMode;         // "M", "S" or "A"
inline QString gstrProdCommTypeCd;       // commission type of the last producer or client loaded
inline bool gbProducerChangeEndt = false;  // the endorsement in work changes a producer (code 33)
// The producer search: what the chosen row is for (1 pick for the opener, 2 change, 3 view,
// 4 create with the right, 5 create without it), the mode the detail screen opens in (0 view,
// 1 new producer, 2 change), whether an opener waits for a producer, the kind of a new producer
// (1 individual, 2 organisation, -1 the choice was cancelled), and the row taken last: its code,
// its column-0 name and that one was taken.
inline qint16 giProducerAction = 0;
inline qint16 giProducerDetailMode = 0;
inline bool gbProducerPickMode = false;
inline qint16 giNewProducerType = 0;
inline QString gstrCurrentProducerCd;
inline QString gstrCurrentProducerName;
inline bool gbProducerPicked = false;
// The cover-note book chosen on the book list: its number and its first and last note, as listed.
inline QString gstrCovNoteBookNo;
inline QString gstrCovNoteStartNo;
inline QString gstrCovNoteEndNo;
inline QString gstrEndtStyleCd;          // "S" while a one-time endorsement is in work
inline QString gstrVireoMode;            // the sibling system's mode letter
inline qint16 giQuoteOption = 0;         // 0 none, 1 indication, 2 quote
inline qint32 giPolSelectRowCount = 0;   // rows the policy fills have listed; 32-bit, a long list never wraps
inline QString gstrMasterLinkType;       // M, P, U or E
// --- The general-information screen in use --------------------------------------------------------
inline bool gbCopyPolicyReload = false;  // the copy-policy dialog reloads the screen
inline bool gbFixedMasterLink = false;   // imported bank-certificate WIP: the master link stays fixed
inline QString gstrEndActCd;              // endorsement action the detail screens set: "N" or "C"
// The previous loss/claims entry confirmed on the claims-experience screen. While it is pending
// it waits to be written for the WIP, and the screen shows it instead of reading the database.
struct PrevLossesEntry {
    bool pending = false;
    QString insurer;         // previous insurer
    qint16 lossClaims = 0;   // number of losses/claims
    QString currencyCd;      // currency of the amount
    qint32 lossAmount = 0;   // in whole units
    QString cause;           // cause of loss
};
inline PrevLossesEntry gPrevLosses;
// The submission of the submission gateway the policy in work was started from, as the gateway
// handed it out.
using clsOrvaneSubmission = gateways::Submission;
inline std::shared_ptr<clsOrvaneSubmission> gobjOrvaneSubmission;
// Master-policy processing state (ResetMasterPolicyState gives the start values).
struct MasterPolicyState {
    QString copyWipIterNo = QStringLiteral("1");  // iteration of the WIP a new WIP is copied from
    QString processFlag2;                         // "1" while the loop over the underlying WIPs runs
    qint16 underlyingRows = 0;                    // underlying policies or WIPs of the loop
    qint16 underlyingRow = 0;                     // underlying WIPs done
    QDate periodStartDt{1900, 1, 1};
    QDate periodEndDt{1900, 1, 1};
    QString checkResult1;                         // "N" or "Y"
    QString checkResult2;
    QString gridMode;
    QString kind;                                 // S, M or P
    QString cascade;       // "1" while a master's underlying policies are reinstated
    QString cascadeStart;  // "0" once the cascade has begun
    QString cascadeType;   // "I" for a reinstatement
};
inline MasterPolicyState gMasterPolicy;

// --- Exit and the process status queue ------------------------------------------------------------
inline bool gbExitConfirmed = false;      // "Exit application" chosen on the exit options
inline bool gbProcessAdminMode = false;   // process status opened for administration (all shown)
inline QPointer<QWidget> gfrmProcessCaller;  // the exit options while they opened the process status
// The word-processor session shared by letters and documents; empty until one is started.
class WordSession {
public:
    virtual ~WordSession() = default;
    virtual void CloseAndExit() = 0;
};
inline std::shared_ptr<WordSession> gobjWord;

// --- Worksheet search ---------------------------------------------------------------------------
// The grid the search dialog searches; the rating screen sets it before the show and clears it after.
inline QPointer<QObject> gobjSearchGrid;

// --- Worksheet row add ------------------------------------------------------------------------
// New row numbers come from the out-of-sequence broker (endorsements only; a location add outside
// "ES" switches it off).
inline bool gbUseOSPNumbers = false;
// True while the location screen was opened by the rating screen's Add Location, not a drill-down.
inline bool gbGridAddMode = false;

// --- The rating screen's row commands and menus ---------------------------------------------------
inline bool gbCopyLocationDone = false;  // the copy menu made copies; the rating screen reloads
inline qint16 giDetailsMenuRow = 0;      // the worksheet's active row when the Details menu opened

// --- Product header of the policy in work (read by the worksheet's product structure) -----------
inline QString gstrLocDetailFormCd;      // the product's location detail-screen code
inline bool gbBlankLiability = false;    // the product's liability may stay blank
inline QString gstrUserPermission;       // premium permission copied into every new worksheet row
inline Currency gcurAuthorityLimit;      // the user's authority on the product; 0: none
inline qint16 giTermDaysOff = 0;         // days taken off the one-year term for the expiry
inline QString gstrDeductType;           // A amount, D whole number, P percentage, T text
inline QString gstrDeductKind;           // policy-level deductible kind ("01", "02" ...)
inline QVariant gvDefaultDeduct;         // typed by gstrDeductType
inline QString gstrProdRangeTypeCd;      // the two codes the policy-number range lookup takes
inline QString gstrProdRangeSubCd;

// --- Save/Quote/Bind and the worksheet's Next ------------------------------------------------------
inline QString gstrSaveAction;            // the screen's last action: "Suspend", "Quote", "Issue", "Delete", "Cancel"
inline QString gstrReturnStatus;          // "1" the number or print screen was confirmed, "0" cancelled
inline QString gstrReviewlist = QStringLiteral("FALSE");  // "TRUE" while the renewal review list is shown
// What Save/Quote/Bind last did for a user of no administrative type outside a cancellation: "I"
// issued, "S" saved; the post-issue wizard's print step offers the issue's documents after an "I".
inline QString gstrBindActionCd;
// The post-issue wizard: its last button ("P" back, "N" next, "F" finish, "C" cancel, which ends a
// later Save early), and the first step's choices as its Next > found them.
inline QString gstrWizardResult;
inline bool gbWizardEnterPayment = false;
inline bool gbWizardIssueCoverNote = false;
inline QString gstrRenewalReviewCd;       // renewal opened for review from the renewal review list
inline QString gstrPrevRecordTypeCd;      // record type of the WIP's previous transaction ("N", "Q", "R")
inline QString gstrPrevTransCd;           // previous transaction of the WIP picked from the outstanding list
inline QString gstrUserTypeCd;            // the user's policy-change authority type ("SUW" may override)
inline bool gbIssueNoticeMode = false;    // the record type goes through the shared procedure
inline bool gbPremSummFromButton = false; // the premium summary was opened from the worksheet's button (view only)
inline bool gbConvertReopenGInfo = false; // a quick quote was converted: the full general information comes back
inline bool gbConvertedQuote = false;
inline QStringList gcolMasterPolicies;    // underlying policies the master loop has still to process
inline QString gstrPrevMasterLinkType;    // link type before the master loop changed it

// --- The rating screen's side screens, Previous and Rate -------------------------------------------
inline bool gbInstalmentsSaved = false;       // an instalment plan is stored for the premiums rated last
inline bool gbAddlInsuFromWorksheet = false;  // the additional-insurance screen is open from the worksheet
inline bool gbMasterLinkedWip = false;        // the new-business WIP is linked to a master policy

// --- Document printing -------------------------------------------------------------------------------
inline QString gstrRIAttachFlag = QStringLiteral("0");  // "1": the policy in work prints with its RI attachment
// --- The enquiry selection --------------------------------------------------------------------
// The signed-on user's access kind: "PRDA" one producer only, "CLIENTA" one client only, else empty.
inline QString gstrUserAccessKind;

}  // namespace koru

