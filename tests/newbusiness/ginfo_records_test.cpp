// The manual endorsement count and the previous loss/claims entry of the policy in work on the
// real engine: the counts the full screen reads, the count written with or without an issue's
// increment, and the pending claims entry updated, inserted or deleted.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/policy_records.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QFile>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace GInfoML_cr;

// Colours hold red in the lowest byte, so 0x0000FF is red, not blue.
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kBlack = 0x000000;

// Each test starts with WIP W000000001, iteration 1, taken from policy P000000001, and an open
// screen. Results are checked twice: the stored rows are read with plain SQL, and the commands
// sent are read from the trace.
class GInfoRecordsTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        // The count is sent only for a user who holds this right; one test revokes it to show
        // that.
        grant({"ManualEndtCnt"});
        s = openScreen();
        // These globals are the keys of the procedure calls: the WIP and iteration for the count
        // in work, and the policy, certificate, renewal, endorsement and office for the enquiry.
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "CN";
        gstrPolicyNo = "P000000001";
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        glEndorNo = 2;
        gbResumeWip = false;
        gPrevLosses = {};
        gstrPrevClaimsReply.clear();
        // The WIP comes from its policy.
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                    "renewal_cert_no) VALUES ('001', 'W000000001', '1', 'P000000001', 0, '000000')");
        // The trace begins only after the screen is open and the policy key is stored, because the
        // tests compare the commands by number and position.
        QFile::remove(windir->file("TRACE.DAT"));
        gstrSqlTraceFile = windir->file("TRACE.DAT");
        boxes->clear();
    }
    void TearDown() override {
        gstrSqlTraceFile.clear();
        // A test may already have deleted the screen. The QPointer is then null, and deleting null
        // does nothing.
        delete s.data();
        settle();
        gbResumeWip = false;
        gPrevLosses = {};
        gstrPrevClaimsReply.clear();
        GInfoTest::TearDown();
    }

    // The commands of a procedure sent so far, as the trace has them.
    QStringList sent(const QString& procedure) const {
        // The name is matched anywhere in the command, so a shared beginning such as
        // CL_CHN_ENDT_COUNT_ finds both the PRS and the ENQ procedure.
        return tracedCommands().filter(procedure, Qt::CaseInsensitive);
    }
    // Each row becomes one text with its cells joined by a bar, as in "W000000001|E007". A
    // database null is written as NULL to keep it apart from an empty text.
    QStringList rows(const QString& select) {
        QStringList out;
        for (const auto& r : server->sql(select).rows) {
            QStringList cells;
            for (const QVariant& v : r) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList countRows() { return rows("SELECT wip_no, endt_count_txt FROM tendtcntw"); }
    QStringList claimRows() {
        // The amount is cast to a whole number so that it compares as "250", whatever decimals the
        // column holds.
        return rows("SELECT wip_no, prev_insurer_nm, loss_claim_ct, currency_cd, CAST(loss_amt AS int), loss_cause_txt, "
                    "policy_iss_off_cd FROM tprevclmw ORDER BY wip_no");
    }
    // A null string means no row at all, which differs from a row with an empty text. Both tables
    // are emptied first, so a case never sees the counts of the one before.
    void storeCounts(const QString& own, const QString& policy) {
        server->sql("DELETE FROM tendtcntw");
        server->sql("DELETE FROM tendtcnt");
        if (!own.isNull())
            server->sql("INSERT INTO tendtcntw (wip_no, wip_iteration_no, endt_count_txt) VALUES ('W000000001', '1', ?)",
                        {own});
        // The policy's count is stored under endorsement 1 while the screen works on endorsement
        // 2, so the enquiry has to find the count of an earlier endorsement.
        if (!policy.isNull())
            server->sql("INSERT INTO tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "endorsement_no, endt_count_txt) VALUES ('001', 'P000000001', 0, '000000', 1, ?)",
                        {policy});
    }
    // Only the insurer varies. The other values are set again on each call, so a test that wants
    // another amount must change it afterwards.
    void pendingEntry(const QString& insurer) {
        gPrevLosses.pending = true;
        gPrevLosses.insurer = insurer;
        gPrevLosses.lossClaims = 2;
        gPrevLosses.currencyCd = "CNY";
        gPrevLosses.lossAmount = 250;
        gPrevLosses.cause = "Fire";
    }

    QPointer<frmGInfoML> s;
};

TEST_F(GInfoRecordsTest, CountsAreReadFromTheirTextsAndAChangedResumedCountShowsRed) {
    const QString none;
    const struct {
        const char* mode;
        QString own, policy;
        bool resumed;
        qint16 count;
        qint32 previous;
        // Red takes all three: mode ES, a resumed WIP and two different counts. With 7 against 12,
        // the resumed ES case turns red, while the same counts under RS, or under ES without
        // resuming, do not.
        bool red;
    } cases[] = {
        {"ES", "E007", "E012", false, 7, 12, false},
        {"ES", "E007", "E012", true, 7, 12, true},
        {"ES", "E012", "E012", true, 12, 12, false},
        {"XS", "E", "E", true, 0, 0, false},   // a lone letter counts as 0
        {"RS", "E007", "E012", true, 7, 12, false},
        {"ES", none, "E012", false, 12, 12, false},  // a WIP without its own count starts from its policy's
        {"ES", none, none, true, 0, 0, false},
        {"QS", "E007", "E012", false, 12, 0, false},  // an enquiry reads the issued policy's count
        {"QS", "E007", none, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.own.toStdString() + "/" + c.policy.toStdString() +
                     (c.resumed ? " resumed" : ""));
        storeCounts(c.own, c.policy);
        gstrAppMode = c.mode;
        gbResumeWip = c.resumed;
        // Neither count is ever expected to be 99, so a field the call leaves unwritten shows up,
        // also where 0 is expected.
        s->m_nTmpEndorCnt = s->m_nTmpPrevEndorCnt = 99;
        // The box keeps its colour between cases, so red from an earlier one must not be taken for
        // the result of this one.
        forms::setForeColor(s->txtManEndCnt, kBlack);
        EXPECT_EQ(s->fManual_Endorsement_Count(), c.count);
        EXPECT_EQ(s->m_nTmpEndorCnt, c.count);
        EXPECT_EQ(s->m_nTmpPrevEndorCnt, c.previous);
        EXPECT_EQ(forms::ForeColor(s->txtManEndCnt) == kRed, c.red);
    }
    const QStringList reads = sent("CL_CHN_ENDT_COUNT_");
    // Nine cases and nine commands: one call brings both the WIP's count and the policy's. Index 7
    // is the first enquiry case.
    ASSERT_EQ(reads.size(), 9);
    EXPECT_EQ(reads[0], "Execute CL_CHN_ENDT_COUNT_PRS 'W000000001','1'");
    EXPECT_EQ(reads[7], "Execute CL_CHN_ENDT_COUNT_ENQ 'P000000001',0,'000000',2,'001'");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoRecordsTest, AnIssueCountsOneMoreUnlessTheUserSetTheCountOrThePolicyStarts) {
    const struct {
        bool increment;
        const char* mode;
        // The manual count is what gets written, plus one if it still equals the count it is
        // compared with: current normally, previous for a resumed WIP. With manual 7, a current of
        // 7 gives E008, but a current of 6 means the count was moved by hand and E007 stays.
        qint32 current, previous;
        qint16 manual;
        bool resumed, changedByUser;
        // The text is an E and at least three digits. A larger number widens it instead of being
        // cut: 1234 and one more gives E1235.
        const char* written;
    } cases[] = {
        {true, "ES", 7, 5, 7, false, false, "E008"},
        {true, "XS", 7, 5, 7, false, false, "E008"},
        {true, "ES", 7, 5, 7, false, true, "E007"},
        {true, "ES", 6, 5, 7, false, false, "E007"},
        // A resumed WIP compares the policy's count, not its own.
        {true, "ES", 9, 7, 7, true, false, "E008"},
        {true, "ES", 7, 5, 7, true, false, "E007"},
        {true, "ES", 9, 7, 7, true, true, "E007"},
        {true, "NS", 0, 0, 0, false, false, "E000"},
        {true, "RS", 3, 3, 3, false, false, "E003"},
        {false, "ES", 7, 7, 7, false, false, "E007"},
        {false, "ES", 9, 7, 7, true, false, "E007"},
        {true, "ES", 1234, 0, 1234, false, false, "E1235"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.increment ? "issue " : "keep ") + c.mode + " " + std::to_string(c.current) + "/" +
                     std::to_string(c.previous) + " manual " + std::to_string(c.manual) +
                     (c.resumed ? " resumed" : "") + (c.changedByUser ? " changed" : ""));
        gstrAppMode = c.mode;
        gbResumeWip = c.resumed;
        s->m_nTmpEndorCnt = c.current;
        s->m_nTmpPrevEndorCnt = c.previous;
        s->m_nManual_Endt_Count = c.manual;
        s->m_bManCntModFg = c.changedByUser;
        // The call gets a variable it could change, so the flag is compared afterwards to show
        // that the caller's value is left alone.
        bool increment = c.increment;
        EXPECT_TRUE(InsertEndorsementCount(increment));
        EXPECT_EQ(increment, c.increment);
        // The table is not emptied between cases, so a single row here also shows that each call
        // replaces the WIP's count rather than adding another.
        EXPECT_EQ(countRows(), QStringList{QStringLiteral("W000000001|") + c.written});
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoRecordsTest, CountIsSentWithTheScreensProposalDateAndName) {
    gstrAppMode = "ES";
    // Both counts are 7, so the first call, with the increment, sends E008 and the second, without
    // it, sends E007.
    s->m_nTmpEndorCnt = s->m_nManual_Endt_Count = 7;
    s->txtProposalDt->setText("03/15/2024");
    s->txtInsuredName->setText("O'Brien Ltd");
    bool increment = true;
    ASSERT_TRUE(InsertEndorsementCount(increment));
    // An empty date goes to the procedure as a single space and ends up as a null in the table.
    s->txtProposalDt->setText(QString());
    increment = false;
    ASSERT_TRUE(InsertEndorsementCount(increment));
    const QString tail = ", 0, 0, 'CN', '" + gstrLoginID + "', ";
    EXPECT_EQ(sent("CL_CHN_INSERT_ENDT_COUNT"),
              (QStringList{"Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', '03/15/2024', ' ', ' ', ' ', ' ', "
                           "'O''Brien Ltd', ' '" + tail + "'E008'",
                           "Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', "
                           "'O''Brien Ltd', ' '" + tail + "'E007'"}));
    // The second call has overwritten the first one's row, so the date stored before is gone too.
    EXPECT_EQ(rows("SELECT endt_count_txt, proposal_dt, insured_name FROM tendtcntw"),
              QStringList{"E007|NULL|O'Brien Ltd"});

    // Without the full screen (a quick quote) the count goes as 0, with no date and no name.
    delete s.data();
    settle();
    // The increment is asked for, yet E000 is sent and not E001: without the screen there is no
    // count to add to.
    increment = true;
    EXPECT_TRUE(InsertEndorsementCount(increment));
    EXPECT_EQ(sent("CL_CHN_INSERT_ENDT_COUNT").value(2),
              "Execute CL_CHN_INSERT_ENDT_COUNT 'W000000001', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' '" + tail +
                  "'E000'");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoRecordsTest, CountWithoutTheRightIsNotSentAndACountTheServerRefusesIsAFailure) {
    // The stored E004 differs from anything this screen would write, so finding it unchanged
    // proves that nothing was written.
    storeCounts("E004", QString());
    gstrAppMode = "ES";
    s->m_nTmpEndorCnt = s->m_nManual_Endt_Count = 7;
    revoke("ManualEndtCnt");
    bool increment = true;
    // A missing right is no failure: the call answers true and simply sends nothing.
    EXPECT_TRUE(InsertEndorsementCount(increment));
    EXPECT_TRUE(sent("CL_CHN_INSERT_ENDT_COUNT").isEmpty());
    EXPECT_EQ(countRows(), QStringList{"W000000001|E004"});

    grant({"ManualEndtCnt"});
    gstrRefNo = "  ";
    EXPECT_FALSE(InsertEndorsementCount(increment));
    // The one command in the trace shows that the blank WIP number did reach the server and was
    // refused there, not stopped beforehand.
    EXPECT_EQ(sent("CL_CHN_INSERT_ENDT_COUNT").size(), 1);
    EXPECT_EQ(countRows(), QStringList{"W000000001|E004"});
    EXPECT_FALSE(boxes->texts().isEmpty());  // the server's reason is shown
}

TEST_F(GInfoRecordsTest, PendingClaimsEntryIsUpdatedOrElseInserted) {
    pendingEntry("Old Mutual");
    // Nothing stored yet: the update answers "N" and the entry stays pending for the insert.
    EXPECT_FALSE(UpdatePreviousClaims());
    EXPECT_EQ(gstrPrevClaimsReply, "N");
    EXPECT_TRUE(gPrevLosses.pending);
    EXPECT_TRUE(InsertPreviousClaims());
    EXPECT_FALSE(gPrevLosses.pending);
    EXPECT_EQ(claimRows(), QStringList{"W000000001|Old Mutual|2|CNY|250|Fire|001"});

    pendingEntry("O'Brien & Sons");
    gPrevLosses.lossAmount = 9000;
    // This time a stored row is found, so the update alone settles the entry and no insert is
    // needed.
    EXPECT_TRUE(UpdatePreviousClaims());
    EXPECT_EQ(gstrPrevClaimsReply, "Y");
    EXPECT_FALSE(gPrevLosses.pending);
    EXPECT_EQ(claimRows(), QStringList{"W000000001|O'Brien & Sons|2|CNY|9000|Fire|001"});

    // The update and the insert both send the system and the login after the cause; the insert
    // adds the issuing office as its last value.
    const QString who = ", 'CN', '" + gstrLoginID + "'";
    EXPECT_EQ(sent("CL_CHN_PREVCLAIM_UPD"),
              (QStringList{"Execute CL_CHN_PREVCLAIM_UPD 'W000000001', '1', 'Old Mutual', 2, 'CNY', 250, 'Fire'" + who,
                           "Execute CL_CHN_PREVCLAIM_UPD 'W000000001', '1', 'O''Brien & Sons', 2, 'CNY', 9000, 'Fire'" +
                               who}));
    // Just one insert has been sent up to here, as the second entry went through the update.
    EXPECT_EQ(sent("CL_CHN_PREVCLAIM_PRI"),
              QStringList{"Execute CL_CHN_PREVCLAIM_PRI 'W000000001', '1', 'Old Mutual', 2, 'CNY', 250, 'Fire'" + who +
                          ", '001'"});
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // An insert the server refuses (the WIP has its entry) keeps the new entry pending.
    pendingEntry("Third");
    EXPECT_FALSE(InsertPreviousClaims());
    EXPECT_TRUE(gPrevLosses.pending);
    // The stored row still holds the second entry, so the refused insert changed nothing.
    EXPECT_EQ(claimRows(), QStringList{"W000000001|O'Brien & Sons|2|CNY|9000|Fire|001"});
}

TEST_F(GInfoRecordsTest, ClaimsEntryWithoutInsurerIsNotInsertedAndStaysPending) {
    // An insurer of blanks counts as none, just like an empty one.
    for (const char* insurer : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + insurer + "'");
        pendingEntry(insurer);
        EXPECT_FALSE(InsertPreviousClaims());
        EXPECT_TRUE(gPrevLosses.pending);
    }
    // The entry is turned down before any command is sent, so the refusal is not the server's.
    EXPECT_TRUE(sent("CL_CHN_PREVCLAIM_PRI").isEmpty());
    EXPECT_TRUE(claimRows().isEmpty());
}

TEST_F(GInfoRecordsTest, DeletingClaimsRemovesTheStoredEntryOnlyInNewBusiness) {
    const struct {
        const char* mode;
        bool fails;
        // The pending entry is dropped in every mode unless the delete itself fails, whereas the
        // stored row goes only under NS. ES and RS therefore succeed and still leave the row in
        // the table.
        bool result, pendingAfter, stored;
    } cases[] = {
        {"NS", false, true, false, false},
        {"NS", true, false, true, true},
        {"ES", false, true, false, true},
        {"RS", true, true, false, true},  // nothing is sent, so nothing can fail
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.fails ? " failing" : ""));
        server->sql("DELETE FROM tprevclmw");
        // The row of a second WIP must outlast every case, which shows that the delete is limited
        // to the WIP in work.
        server->sql("INSERT INTO tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct) VALUES "
                    "('W000000001', '1', 'Old Mutual', 2), ('W000000002', '1', 'Other', 1)");
        gstrAppMode = c.mode;
        pendingEntry("Old Mutual");
        // The fault comes after the rows are set up and is cleared before they are read back,
        // since those statements run on the same server.
        if (c.fails) engine::injectFault(server->place(), engine::Fault::FailStatement);
        EXPECT_EQ(DeletePreviousClaims(), c.result);
        engine::clearFaults(server->place());
        EXPECT_EQ(gPrevLosses.pending, c.pendingAfter);
        const QStringList stored = c.stored ? QStringList{"W000000001", "W000000002"} : QStringList{"W000000002"};
        EXPECT_EQ(rows("SELECT wip_no FROM tprevclmw ORDER BY wip_no"), stored);
    }
    // The two commands come from the two NS cases, the failing one included, as a command is
    // traced even when the server fails it.
    EXPECT_EQ(sent("CL_CHN_PREVCLAIM_DEL"),
              (QStringList(2, "Execute CL_CHN_PREVCLAIM_DEL 'W000000001', '1'")));
}

}  // namespace
}  // namespace koru::test
