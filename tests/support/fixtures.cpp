/*
 * Gives a session test a fresh server, a temporary working directory and a connected main session,
 * and puts the program's globals back between tests. SessionTest::SetUp resets first, then creates
 * the server, the directory and the message-box responder, writes the message file, fills in the
 * sign-on globals and connects. TearDown resets again while those objects still exist and only
 * then destroys them. The rest are helpers that tests call in between: reading the SQL trace,
 * adding message numbers or narrowing the tester's rights.
 */
#include "tests/support/fixtures.h"

#include "common/db/copyform_events.h"
#include "common/db/riconnect.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/address_layout.h"
#include "common/services/client_contacts.h"
#include "common/services/client_record.h"
#include "common/services/clntsvr.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/services/numbering.h"
#include "common/services/ospbroker.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "database/jobs/bind_worker.h"
#include "database/engine/server.h"
#include "platform/context/context.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "platform/language/language.h"
#include "shell/language_texts.h"
#include "shell/LogIn_cr.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace koru::test {

// Case does not matter, but the word must match in full: "PostgreSQL" selects PostgreSQL, while
// "postgres", like an unset variable, ends up on SQLite.
TestStore sessionStore() {
    const QString store = qEnvironmentVariable("KORU_TEST_SESSION_STORE");
    if (store.compare(QLatin1String("server"), Qt::CaseInsensitive) == 0) return TestStore::Server;
    return store.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0 ? TestStore::PostgreSQL
                                                                                : TestStore::SQLite;
}

void skipUnlessSessionStore() { KORU_SKIP_UNLESS_SESSION_STORE(); }

// A StoreError while the rights are written does not leave the constructor: it ends as ok() false
// with the text in error(). Callers therefore test ok() before using the server.
TempServer::TempServer(TestServer::Content content) : server_(sessionStore(), content) {
    password_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!server_.ok()) {
        error_ = server_.error();
        return;
    }
    // The name the server knows the login by, which can carry a suffix. addLogin and addProfile
    // take the plain "tester", but signing on and matching userid_cd need this one.
    user_ = server_.loginName(QStringLiteral("tester"));
    const engine::AdminResult r = server_.addLogin(QStringLiteral("tester"), password_);
    ok_ = r.ok;
    error_ = r.error;
    if (!ok_) return;
    // The tester is a user of office CHN001 whose group holds every right and administers the
    // office, so the screens' calls and a test's plain statements both run;
    // a test of rights narrows its row.
    try {
        // One statement: every test starts with it.
        QStringList rows;
        QVariantList items;
        // Each right adds one row with one placeholder and one bound value, so the two lists must
        // grow together: 19 names give 19 rows and 19 parameters for the single INSERT.
        for (const char* item : {"NewBusiness", "QuickQuote", "Endorsement", "Renewal", "Cancellation",
                                 "Reinstatement", "Resume", "CancelRewrite", "CreateClient", "ViewClient",
                                 "CreateProducer", "ProducerProductLink", "CreateProdLimit", "DataProcessing",
                                 "Print/Export", "ViewAllPolicy", "DPRequestDelete", "PolicyRangeDefinition", "DBA"}) {
            rows << QStringLiteral("('CHN001', 'TESTALL', 'KORU', ?)");
            items << QString::fromLatin1(item);
        }
        server_.sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ") +
                        rows.join(QStringLiteral(", ")),
                    items);
        server_.addProfile(QStringLiteral("tester"), QStringLiteral("TESTALL"));
    } catch (const engine::StoreError& e) {
        // ok_ has been true since the login was added, so it has to be taken back when the rights
        // or the profile fail.
        ok_ = false;
        error_ = QString::fromStdString(e.what());
    }
}

// Copies the group's rows except DBA to a second group, 18 of the 19 rights, and then moves the
// tester there. TESTALL keeps its rows. A failing statement throws engine::StoreError to the test.
void TempServer::notAdministrator() {
    sql(QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) SELECT ref_group_cd, "
                       "'TESTUW', app_name, item_name FROM taccess WHERE group_id = 'TESTALL' AND item_name <> 'DBA'"));
    sql(QStringLiteral("UPDATE tuserid SET user_group_cd = 'TESTUW' WHERE userid_cd = ?"), {user_});
}

TempWinDir::TempWinDir() {
    // qgetenv returns an empty array both for an unset variable and for an empty one, so whether
    // it was set is kept separately and the destructor can restore either state.
    hadWinDir_ = qEnvironmentVariableIsSet("KORU_WINDIR");
    oldWinDir_ = qgetenv("KORU_WINDIR");
    qputenv("KORU_WINDIR", QFile::encodeName(dir_.path()));
    oldCwd_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

TempWinDir::~TempWinDir() {
    // Leaves the directory before dir_ is destroyed, which happens after this body and deletes the
    // directory. Windows refuses to remove a directory that is some process's current one.
    QDir::setCurrent(oldCwd_);
    if (hadWinDir_) qputenv("KORU_WINDIR", oldWinDir_);
    else qunsetenv("KORU_WINDIR");
}

// Later matches overwrite earlier ones, so the last one stands. The name is matched as a substring
// in any case, so a procedure whose name begins another's also finds the longer one's calls. An
// unreadable file gives the same empty result as no match.
QString LastTracedCall(const QString& traceFile, const QString& procedure) {
    QFile f(traceFile);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString last;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.contains(procedure, Qt::CaseInsensitive)) last = line.mid(line.indexOf("exec", 0, Qt::CaseInsensitive));
    // The split is at the line feed alone, so a carriage return can remain at the end; trimming
    // takes it off.
    return last.trimmed();
}

QStringList TracedDuring(const QString& traceFile, const std::function<void()>& block) {
    // Lines of an earlier trace in the same file would otherwise be counted as the block's.
    QFile::remove(traceFile);
    gstrSqlTraceFile = traceFile;
    block();
    // Tracing is switched off, not set back to a file that was in use before the call.
    gstrSqlTraceFile.clear();
    QFile f(traceFile);
    QStringList out;
    // With the old file removed, a block that sent nothing may leave no file at all; that reads as
    // an empty list.
    if (!f.open(QIODevice::ReadOnly)) return out;
    // Splitting at CR LF keeps a command with a bare line feed inside it as one entry. What
    // precedes the first ": " is cut off, so "x: exec p" becomes "exec p".
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
        if (!line.isEmpty()) out << line.mid(line.indexOf(QStringLiteral(": ")) + 2);
    return out;
}

QVector<QPair<qint32, QString>> testMessages() {
    QVector<QPair<qint32, QString>> rows;
    for (qint32 n : {46, 57, 123, 293, 317, 620, 1481, 1546, 1599, 2094, 2117, 2118, 2126})
        rows.push_back({n, "<" + QString::number(n) + ">"});
    return rows;
}

// Needs gstrMsgFilename, which SessionTest::SetUp sets. The list starts from testMessages on each
// call, so numbers given to an earlier call are not in it. A failed ASSERT returns from this
// function only; the calling test goes on unless it checks for the failure.
void useNumberedMessages(std::initializer_list<qint32> numbers) {
    auto texts = testMessages();
    for (qint32 n : numbers) texts.push_back({n, "<" + QString::number(n) + ">"});
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
}

// A global that a test can change needs a line here, or its value reaches the next test in the
// same process. Most go back to blank, zero or false, but some have other starting values, such as
// gstrBranchCd, gdblCompanyShare and gbUseLocalAddress, and must not be folded into the clearing
// loops.
void ResetSessionState() {
    // Connections, the command layer and the texts; the embedded server's worker.
    jobs::stopEmbeddedBindWorker();
    SqlExit();
    // The connection numbers go back to 0 along with SqlExit, so nothing afterwards takes a closed
    // connection's number for an open one.
    giDBConn = 0;
    giSqlConn = 0;
    glSqlConnCounter = 0;
    gobjRIMainConnection.reset();
    gobjRIServerConnection.reset();
    gbMainSessionOpen = false;
    gstrDeadlockFlag.clear();
    glLastSqlMessageNo = 0;
    giVbsqlErrorNo = 0;
    glVbsqlMessageNo = 0;
    gstrMainServer.clear();
    gstrMainUser.clear();
    gstrMainPassword.clear();
    gstrMainDatabase.clear();
    gstrEnsureUserID.clear();
    gstrAppTitle.clear();
    gstrDBAppName.clear();
    gstrSqlTraceFile.clear();
    giTraceDepth = 0;
    gstrIniFilename.clear();
    gstrMsgFilename.clear();
    gstrLabelFilename.clear();
    gstrPermisFilename.clear();
    gstrThousandSep.clear();
    gstrDecimalSep.clear();
    gstrSPCommand.clear();
    giSPParamCount = 0;
    giSPConn = 0;
    gobjMessage.Reset();
    gobjLabel.Reset();
    // SetUp installs a lambda here that holds the fixture's this pointer. Left in place, it would
    // count into a destroyed fixture.
    setEndProgramSeam({});
    forms::setModalHandler({});

    // The login set, the session's defaults and the user's rights.
    gstrServerName.clear();
    gstrDatabase.clear();
    gstrLoginID.clear();
    gstrPassword.clear();
    for (QString* v : {&gstrUserRestrict1, &gstrUserRestrict2, &gstrUserRestrict3}) v->clear();
    gcolUserRestrictList1.clear();
    gcolUserRestrictList2.clear();
    gstrGroupID.clear();
    gstrRightsGroupID.clear();
    gstrRightsRefGroup.clear();
    gstrRefGroupCd.clear();
    gstrLanguageID.clear();
    gstrLanguageName.clear();
    gstrPolicyIssOffCd.clear();
    // One blank, not an empty string: isEmpty() is false for it.
    gstrBranchCd = QStringLiteral(" ");
    gstrSrcSysID.clear();
    gstrWipSelectCd.clear();
    gstrProdnSrcCd.clear();
    gstrPrevInceptDt.clear();
    gstrServerDate.clear();
    gstrServerDateTime.clear();
    gbUseXQ5CurrencyConversion = false;
    giDateOrder = 0;
    for (bool* right : {&gbRightNewBusiness, &gbRightCreateProducer, &gbRightViewProdsub, &gbRightCreateClient,
                        &gbRightCreateProdLimit, &gbRightViewProdLimit, &gbRightViewBindSuccess,
                        &gbRightPolicyNoOverride, &gbRightIssueExpiredPolicy, &gbRightPrintExport})
        *right = false;

    // The policy in work, its client and producer, and its requests to the servers.
    gcurPolicyEndorsePremium = Currency();
    gbIsCBUProduct = false;
    gstrCancelTypeCd.clear();
    gstrCancelTypeDesc.clear();
    gstrCancelReasonCd.clear();
    gstrLineOfBusiness.clear();
    gstrRefNo.clear();
    gstrWorksheetRowVersion.clear();
    gstrWipIterNo.clear();
    gstrPolicyNo.clear();
    gstrRenewalCertNo.clear();
    glCertNo = 0;
    glEndorNo = 0;
    glPolicyRemarksId = 0;
    glSavedRemarksId = 0;
    gstrAppMode.clear();
    gstrProductCd.clear();
    gstrMajorlineCd.clear();
    gstrEndtTypeCd.clear();
    gvProdEffDt.clear();
    gstrPrevProductCd.clear();
    gstrEndEffDt.clear();
    gbExtendPolPeriod = false;
    gbNoPeriodExtension = false;
    gbResumeWip = false;
    gstrRecordTypeCd.clear();
    gstrQuoteMode.clear();
    // A general information's Next >> asks the next rating screen for a first location.
    gstrAutoAppForm.clear();
    // A default QDate is null and invalid, which stands for no date here.
    gdtExtendPolExpDt = QDate();
    gobjOrvaneSubmission.reset();
    // Twelve blanks, so the value keeps its full width even with no submission.
    gstrSubmissionNo = QString(12, u' ');
    // The policy details of the last policy in work, as a new business starts them.
    ResetGeneralInfoGlobals();
    // The product header the worksheet's product structure reads.
    gstrLocDetailFormCd.clear();
    gbBlankLiability = false;
    gstrUserPermission.clear();
    gcurAuthorityLimit = Currency();
    gdblCompanyShare = Currency::fromWhole(1);
    gbUseOSPNumbers = false;
    gbGridAddMode = false;
    giTermDaysOff = 0;
    gstrDeductType.clear();
    gstrDeductKind.clear();
    gvDefaultDeduct.clear();
    gstrProdRangeTypeCd.clear();
    gstrProdRangeSubCd.clear();
    gstrCurLocNo.clear();
    for (QString* s : {&gstrSectNo, &gstrRiskNo, &gstrPremClassCd, &gstrPremRate, &gstrPremStockValue, &gstrPremRateFactor})
        s->clear();
    gPolClmadeDates = {};
    gstrCrestaCd.clear();
    gstrCrestaSubZoneCd.clear();
    gbCrestaCdLocked = false;
    gbConvertDispCur = false;
    gstrPolDetBranchCd.clear();
    gstrPolDetSubOfficeCd.clear();
    gstrPolDetCurrencyCd.clear();
    gstrMasterPolicyNo.clear();
    gstrCertMasterPolicyNo.clear();
    gstrPolMaintWipCode.clear();
    gbPolicyMaintMode = false;
    gbOSPStyle = false;
    gbEndtInstallment = false;
    gdtMaintInceptionDt = QDate();
    for (QString* value : {&gstrMaintProducerNo, &gstrMaintProducerName, &gstrMaintProducerComm, &gstrMaintMAgtNo,
                           &gstrMaintMAgtName, &gstrMaintMAgtComm})
        value->clear();
    AddlProducerValues = {};
    gstrMarketSegmentCd.clear();
    gstrRiskTypeCd.clear();
    gstrProductTypeCd.clear();
    gstrEqAccumulationCd.clear();
    for (QString* value : {&gstrPolCurCd, &gstrDispCurCd, &gstrConvProposalDt, &gstrConvInceptDt, &gstrNewChangeInd,
                           &gstrDispCurDesc, &gstrPrevDispCurCd, &gstrPrevDispCurDesc})
        value->clear();
    gstrQuoteBaseIterNo = QStringLiteral("1");
    gobjCurrencyConv.reset();
    // std::nullopt means no prepared answers, as opposed to an answer that happens to be empty.
    gateways::setConversionTestAnswers(std::nullopt);
    for (QString* rule : {&gstrRnwProductCd, &gstrRnwRenewedCt, &gstrRnwDecMaxDaysLeft, &gstrRnwRenewal1Notice,
                          &gstrRnwRenewal2Notice, &gstrRnwRenewal3Notice, &gstrRnwGraceCt, &gstrRnwAutoLapse,
                          &gstrRnwFinalLapse})
        rule->clear();
    gClientRecord = ClientRecord{};
    gClientContacts.clear();
    gstrClientProdTypeCd.clear();
    gstrClientSubProdTypeCd.clear();
    gstrSelProducerCd.clear();
    gstrCurrentRUTNo.clear();
    gstrAddrCountryCd.clear();
    gbGInfoOpen = false;
    gstrLinkParentNo.clear();
    // The client search's hand-back.
    gstrAddlInsuredNos.clear();
    gProducerMain = ProducerRecord{};
    gProducerSub = ProducerRecord{};
    gProducerAddl = ProducerRecord{};
    gstrProducerMode.clear();
    gstrProdCommTypeCd.clear();
    gbProducerChangeEndt = false;
    giProducerAction = giProducerDetailMode = giNewProducerType = 0;
    gbProducerPickMode = gbProducerPicked = false;
    gstrCurrentProducerCd.clear();
    gstrCurrentProducerName.clear();
    gstrCovNoteBookNo.clear();
    gstrCovNoteStartNo.clear();
    gstrCovNoteEndNo.clear();
    gstrRequestDt.clear();
    gstrTransEffDt.clear();
    gstrProcessCd.clear();
    gstrProcessFlag.clear();
    gstrProcessDesc.clear();
    gstrBindTransType.clear();
    gbCancelRewrite = false;
    gstrM2WBindFlag.clear();
    giNumBinds = 0;
    gstrWipChkMarker.clear();
    gPolicyCopyTiming = {};
    // Hooks and seams set by a test may capture its local objects, so they are dropped with the
    // rest of the state.
    setPolicyCopyHooks({});
    setRegisterClientServerProcessSeam({});
    giNumTimes = 0;

    // The screens' shared state.
    gfrmGInfo.clear();
    gfrmNext.clear();
    for (ScreenSlot* slot : {&gfrmClientSearch, &gfrmProducerSearch, &gfrmAddressList, &gfrmProducerDetail,
                             &gfrmProducerAgreement, &gfrmMasterPolicyLink})
        slot->clear();
    // The client search.
    gstrSearchKey.clear();
    gstrClientSearchNo.clear();
    gbClientPickMode = gbReloadClientData = gbClientTableSearched = gbProspectTableSearched = false;
    gbFromClientSearch = false;
    giClientAction = giLinkGroupState = giLinkDeleteResult = 0;
    // The client information screen and its sub-screens.
    giClientMode = 0;
    gstrPolicyViewName.clear();
    gstrPolicyViewCode.clear();
    giPolicyViewType = 0;
    gbUseLocalAddress = true;
    gfrmClientInfo = nullptr;
    gobjSearchGrid = nullptr;
    gbExitConfirmed = false;
    gbProcessAdminMode = false;
    gfrmProcessCaller = nullptr;
    gstrBindActionCd.clear();
    gstrWizardResult.clear();
    gbWizardEnterPayment = false;
    gbWizardIssueCoverNote = false;
    gobjWord.reset();
    gstrLetterRootPath.clear();
    gstrLetterTemplatePath.clear();
    gbCopyPolicyReload = false;
    gbFixedMasterLink = false;
    gstrEndActCd.clear();
    gPrevLosses = {};
    giListLangToggle = 0;
    gstrGInfoContext.clear();
    giQuoteOption = 0;
    gbSelectPolicyMode = false;
    giPolSelectRowCount = 0;

    // Start-up: the command line, the sign-on context, the gateways, the login and its language.
    gstrCommandLine.clear();
    gbStartEmbeddedBindWorker = true;
    context::setOverrides({});
    gbUseOrvaneGateway = false;
    gbUseDURLGateway = false;
    gobjCORBAFactory.reset();
    gobjOrvaneConnection.reset();
    gobjDURLConnection.reset();
    // The out-of-sequence broker: its test answers first, so that its session ends plainly.
    gateways::setOSPTestAnswers({});
    gateways::setReinsuranceTestAnswers({});
    gateways::setObjectBrokerTestAnswers({});
    EndCorbaSession();
    gobjXQ5Filter.reset();
    gbLoginComplete = false;
    language::ResetLanguageLibrary();
    gLastLangFont = {};
    gdblFontFactor = 1.0;
    gstrLangFontName.clear();
    // The instalments of the policy in work.
    gbInstalmentsSaved = false;
    // Two characters, the second a blank; a comparison with plain "A" would not match.
    gstrInstallOpt = QStringLiteral("A ");
}

void SessionTest::SetUp() {
    // Comes first because an earlier test in the process may have left globals behind, and because
    // it would wipe the seam and the sign-on values set below.
    ResetSessionState();
    server = std::make_unique<TempServer>(demoData_ ? TestServer::Content::Demo : TestServer::Content::Koru);
    // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs,
    // with windir and boxes still null.
    ASSERT_TRUE(server->ok()) << server->error().toStdString();
    windir = std::make_unique<TempWinDir>();
    boxes = std::make_unique<forms::ScriptedResponder>();
    setEndProgramSeam([this] { ++programEnds; });

    // The file lies in the temporary directory, so windir must exist by now, and the file goes
    // away with it.
    gstrMsgFilename = windir->file("tpmessg1.RND");
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, testMessages()));
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);

    // From here on the sign-on globals describe this test's own server. ConnectMainSession takes
    // no arguments, so they have to be filled in before it is called.
    gstrMainServer = server->place();
    gstrMainUser = server->user();
    gstrMainPassword = server->password();
    gstrMainDatabase = "KORU";
    gstrEnsureUserID = server->user();
    gstrAppTitle = "KORU";
    gstrDBAppName = "KORU";
    InitDatabaseLibrary();
    // The responder records the message boxes instead of showing them, so their texts are the best
    // account of a failed sign-on and become the failure message.
    ASSERT_EQ(ConnectMainSession(), 1) << boxes->texts().join(" | ").toStdString();
    // Drops what sign-on recorded, so a test sees only the boxes it causes itself.
    boxes->clear();
}

void SessionTest::TearDown() {
    // Faults are cleared by the server's place, so this needs the server object, and it comes
    // before the reset so that closing the connections does not run into one. The pointer is null
    // if SetUp ended before creating the server.
    if (server) engine::clearFaults(server->place());
    // Must precede the three resets below: it closes the connections while the server still exists
    // and removes the seam that points at this fixture.
    ResetSessionState();
    boxes.reset();
    windir.reset();
    server.reset();
}

}  // namespace koru::test
