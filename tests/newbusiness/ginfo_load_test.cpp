// The load of the general information on the real engine: the commands each transaction sends,
// the record read into globals and controls, the producer changes, the endorsement number, the
// links list, a copy-policy reload and the loads that fail.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "platform/forms/controls.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Fixture for loads of the screen against the demo data. A test picks a transaction by setting the
// policy selection's globals, opens the screen through load(), and then compares four things: the
// globals, the controls, the command trace and the server's tables. The globals outlive the
// screen, so a test that runs several cases resets them, selects, loads and deletes the screen
// before the next case.
class GInfoLoadTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        for (const char* file : {"clients", "producers", "products", "products_list", "policies"})
            loadDemo(QString::fromLatin1(file));
        // The tester works for the demo office: a new WIP's key row goes under it.
        sql("UPDATE tuserid SET pol_iss_off_cd = '001'");
        // These values reappear in the expected command texts: '001' and 'CHN001' are arguments of
        // cl_chn_Getnext_endors_no, and '1' is the WIP iteration. Changing one here means changing
        // those texts too.
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrWipIterNo = "1";
        ResetLoadGlobals();
    }
    // The globals belong to the process and not to the fixture, so a master run or copy-policy
    // flag left behind would steer the load of the next test.
    void TearDown() override {
        ResetLoadGlobals();
        GInfoTest::TearDown();
    }
    // Clears the globals that switch a load to another path. It leaves gstrAppMode, gstrRefNo,
    // gstrWipIterNo and gstrPolicyNo alone, so a caller sets those itself. It has to run before
    // selectPolicy, because it empties the gstrTransEffDt that selectPolicy fills. Being static,
    // it needs no fixture instance.
    static void ResetLoadGlobals() {
        gstrMasterRunFg.clear();
        gstrMasterWipNo.clear();
        gstrMasterWipIterNo.clear();
        gstrMasterLinkType.clear();
        gstrMasterPolicyNo.clear();
        giMasterPolicyCount = 0;
        gbCheckWipName = false;
        gbOSPStyle = false;
        gbCopyPolicyReload = false;
        gstrTransEffDt.clear();
        gstrEndtStyleCd.clear();
        gbResumeWip = false;
        gstrEndtTypeCd.clear();
        gbExtendPolPeriod = false;
        gstrRecordTypeCd.clear();
    }

    // The procedures the load sent, in order (from the command trace).
    QStringList sentProcedures() const {
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        // Without a trace file the list is empty, so a comparison with expected procedures fails
        // instead of the test stopping here.
        if (!f.open(QIODevice::ReadOnly)) return out;
        // Both spellings occur in the commands. For "Execute CL_CHN_GENINFO_PRS 'W900000011'" the
        // short form fails on the missing blank, the long form matches, and the captured name is
        // CL_CHN_GENINFO_PRS.
        static const QRegularExpression call(QStringLiteral("^(?:exec|execute)\\s+(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
            // The command follows the first ": " of a trace line. A line without that separator
            // gives index -1, so the text from its second character on is tested; even one
            // starting with "exec" then no longer matches and is not counted.
            const auto m = call.match(line.mid(line.indexOf(QStringLiteral(": ")) + 2));
            if (m.hasMatch()) out << m.captured(1);
        }
        return out;
    }
    // value(0) yields a default for a missing row or column, so a query without an answer reads as
    // 0 here and as an empty string in text().
    int count(const QString& query) { return server->sql(query).rows.value(0).value(0).toInt(); }
    QString text(const QString& query) { return server->sql(query).rows.value(0).value(0).toString(); }
    // Returns the first trace line that contains the name, from after its ": " to its end. The
    // search respects case, so the name must be spelled as the load sends it. A command that was
    // not sent gives an empty string.
    QString sentText(const QString& procedure) const {
        QFile f(windir->file("TRACE.DAT"));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
            if (line.contains(procedure)) return line.mid(line.indexOf(QStringLiteral(": ")) + 2);
        return QString();
    }
    // Opens the screen on the policy in work with the trace on from the load's start.
    frmGInfoML* load() {
        // An older trace would let sentText report a command of an earlier load, as it takes the
        // first match.
        QFile::remove(windir->file("TRACE.DAT"));
        gstrSqlTraceFile = windir->file("TRACE.DAT");
        frmGInfoML* s = openScreen();
        // Tracing ends with the load, so commands the screen sends later do not enter the compared
        // sequence. The returned pointer may belong to a screen that is about to close itself,
        // which is why the tests hold it in a QPointer.
        gstrSqlTraceFile.clear();
        return s;
    }
    // The policy selection's globals for a demo policy's WIP.
    static void selectPolicy(const char* mode, const char* wip, const char* policy, qint32 endorsement = 0) {
        // Sets the resume flag and the effective date as well, so a case that wants a resumed WIP
        // or an empty date must change them after this call. The blank WIP number is for
        // enquiries, which have no WIP of their own.
        gstrAppMode = mode;
        gstrRefNo = wip;
        gstrWipIterNo = "1";
        gstrPolicyNo = policy;
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        glEndorNo = endorsement;
        gbResumeWip = false;
        gstrTransEffDt = "07/01/2026";
    }
};

// Compares whole sequences, so a missing, doubled or reordered command fails. The differences lie
// at the front: a mid-term transaction adds the M2W copy, a master run starts with
// cl_chn_w2w_main, and an enquiry uses its own copy and read procedures.
TEST_F(GInfoLoadTest, EachTransactionSendsItsCommandsInOrder) {
    // The four commands that close a load of a WIP. An enquiry sends just the status check and the
    // renewal check of these, so it spells out its list instead of adding the tail.
    const QStringList tail = {"cl_chn_check_status", "cl_chn_Getnext_endors_no", "cl_cr_tpolicyw_exists_prs",
                              "cl_cr_Pol_Renewed_prs"};
    const struct {
        const char* name;
        std::function<void()> select;
        QStringList procedures;
    } cases[] = {
        {"new business", [] { gstrAppMode = "NS"; },
         QStringList{"cl_cr_update_pol_status_cd", "CL_CHN_GENINFO_PRS"} + tail},
        {"resumed new business",
         [] {
             gstrAppMode = "NS";
             gstrRefNo = "W900000010";
             gbResumeWip = true;
         },
         QStringList{"cl_cr_update_pol_status_cd", "CL_CHN_GENINFO_PRS"} + tail},
        {"endorsement", [] { selectPolicy("ES", "W900000011", "P000000001"); },
         QStringList{"CL_CHN_UPD_COPIED_POLICY", "cl_cr_update_pol_status_cd", "CL_CHN_MIDTERM_M2W",
                     "CL_CHN_GENINFO_PRS"} + tail},
        {"renewal", [] { selectPolicy("RS", "W900000012", "P000000002"); },
         QStringList{"CL_CHN_UPD_RENL_PROP_CLOSE_DTS", "cl_cr_update_pol_status_cd", "CL_CHN_MIDTERM_M2W",
                     "CL_CHN_GENINFO_PRS"} + tail},
        {"cancellation", [] { selectPolicy("XS", "W900000013", "P000000003"); },
         QStringList{"cl_cr_update_pol_status_cd", "CL_CHN_MIDTERM_M2W", "CL_CHN_GENINFO_PRS"} + tail},
        {"reinstatement", [] { selectPolicy("IS", "W900000014", "P000000004", 1); },
         QStringList{"cl_cr_update_pol_status_cd", "CL_CHN_MIDTERM_M2W", "CL_CHN_GENINFO_PRS"} + tail},
        {"enquiry", [] { selectPolicy("QS", "", "P000000004", 1); },
         QStringList{"CL_CHN_MIDTERM_ENQ_M2W", "CL_CHN_ENQUIRY_GINFO_PRS", "cl_chn_check_status",
                     "cl_cr_Pol_Renewed_prs"}},
        {"master run",
         [] {
             gstrAppMode = "NS";
             gstrMasterRunFg = "1";
             gstrMasterWipNo = "W900000008";
             gstrMasterWipIterNo = "1";
         },
         QStringList{"cl_chn_w2w_main", "cl_cr_update_pol_status_cd", "CL_CHN_GENINFO_PRS"} + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: reset, then the defaults of a new WIP, then the case's selection. The
        // resumed case, for example, replaces W000000001 by W900000010 and turns gbResumeWip back
        // on.
        ResetLoadGlobals();
        gstrRefNo = "W000000001";
        gstrWipIterNo = "1";
        gbResumeWip = false;
        c.select();
        QPointer<frmGInfoML> s = load();
        // Only the load's own commands count (code lists, labels and lookups left out).
        QStringList sent;
        // A command is kept when the case expects it, and also when it is a mid-term copy or the
        // status update, expected or not. New business that sent CL_CHN_MIDTERM_M2W would
        // therefore fail, while a code list query is dropped.
        for (const QString& p : sentProcedures())
            if (std::any_of(c.procedures.begin(), c.procedures.end(),
                            [&p](const QString& q) { return q.compare(p, Qt::CaseInsensitive) == 0; }) ||
                p.startsWith("CL_CHN_MIDTERM", Qt::CaseInsensitive) || p.startsWith("cl_cr_update_pol_status_cd"))
                sent << p;
        // The filter above ignores case but this comparison does not, so the spelling of the
        // procedure names is checked too.
        EXPECT_EQ(sent, c.procedures);
        EXPECT_TRUE(gbGInfoOpen);
        // The old screen must be gone before the next case opens its own. Deleting through the
        // QPointer also covers a screen that has already closed, since deleting null does nothing.
        delete s.data();
        settle();
    }
}

TEST_F(GInfoLoadTest, CommandTextsCarryTheKeyAsTheServerExpectsIt) {
    selectPolicy("ES", "W900000011", "P000000001");
    QPointer<frmGInfoML> s = load();
    // The quoting and the double blanks are part of the expected text. This command takes its
    // strings in double quotes, the three below in single quotes.
    EXPECT_EQ(sentText("CL_CHN_MIDTERM_M2W"),
              "Execute CL_CHN_MIDTERM_M2W  \"W900000011\",  \"1\",  \"07/01/2026\",  \"ES\", 0");
    EXPECT_EQ(sentText("CL_CHN_GENINFO_PRS"),
              "Execute CL_CHN_GENINFO_PRS 'W900000011','1','" + gstrEnsureUserID.trimmed() + "'");
    // The iteration comes before the WIP number here, the reverse of the other commands in this
    // test.
    EXPECT_EQ(sentText("cl_chn_check_status"), "execute cl_chn_check_status '1', 'W900000011'");
    EXPECT_EQ(sentText("cl_chn_Getnext_endors_no"),
              "exec cl_chn_Getnext_endors_no 'W900000011','1','001','P000000001',0,'000000',1,'CHN001'");
    delete s.data();
}

// Three loads of the same WIP. The first starts the endorsement and takes the next number, 2. The
// second resumes it without a number of its own and still gets 2. The third resumes it with a
// stored number and keeps that one.
TEST_F(GInfoLoadTest, AnEndorsementTakesTheIssuedPolicyTheProducerChangeAndTheNextNumber) {
    selectPolicy("ES", "W900000011", "P000000001");
    QPointer<frmGInfoML> s = load();
    EXPECT_EQ(gstrAppMode, "ES");
    EXPECT_EQ(s->txtPolicy->text(), "P000000001");
    EXPECT_EQ(s->txtClientID->text(), "8000002");
    EXPECT_EQ(s->txtInsuredName->text(), "Great Wall Logistics Ltd");
    EXPECT_EQ(glEndorNo, 2);  // endorsement 1 is issued: the next one
    EXPECT_EQ(s->txtEndorsement->text(), "2");
    // The broker takes over as main producer with the change's commission.
    ASSERT_TRUE(s->m_cProducers);
    const ProducerPtr main = s->m_cProducers->GetProducerByType(clsCHNProducer::kSlot1);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->ProducerCode(), "BRK001");
    EXPECT_EQ(main->Commission(), Money("12.5"));
    EXPECT_EQ(main->ProducerName(), "Eastern Harbour Brokers Ltd");
    // The flag tells that the main producer was changed by the endorsement. A renewal, tested
    // below, leaves it at "0".
    EXPECT_EQ(gstrGIProdChgFg, "1");
    EXPECT_EQ(gstrInstallOpt, "A ");  // endorsements always "A"
    delete s.data();
    settle();

    // Resumed: the WIP's own endorsement number stays.
    gbResumeWip = true;
    QPointer<frmGInfoML> again = load();
    EXPECT_EQ(glEndorNo, 2);  // the record still holds the issued number, not one of its own
    delete again.data();
    // The number 5 differs from the next number, 2, so finding it after the load proves that it
    // came from the WIP's record.
    sql("UPDATE tpolicyw SET endorsement_no = 5 WHERE wip_no = 'W900000011'");
    QPointer<frmGInfoML> kept = load();
    EXPECT_EQ(glEndorNo, 5);
    EXPECT_EQ(kept->txtEndorsement->text(), "5");
    delete kept.data();
}

TEST_F(GInfoLoadTest, ARenewalReadsTheProducerChangesButMarksNone) {
    // A change row for the role 'S' with a new producer code and a commission of 0. With this row
    // present, flags of "0" show that the renewal does not mark the change, although it applies
    // the code.
    sql("INSERT INTO tprodchg (policy_iss_off_cd, policy_no, certificate_no, producer_role_cd, change_fg, producer_cd, "
        "comm_type_cd, comm_pct) VALUES ('001', 'P000000002', 0, 'S', '1', '1', 'P', 0)");
    selectPolicy("RS", "W900000012", "P000000002");
    QPointer<frmGInfoML> s = load();
    EXPECT_EQ(gstrGIProdChgFg, "0");
    EXPECT_EQ(gstrGISubProdChgFg, "0");
    EXPECT_EQ(gstrGIAddlProdChgFg, "0");
    // A change commission of 0 leaves the record's; the code is replaced.
    const ProducerPtr sub = s->m_cProducers->GetProducerByType(clsCHNProducer::kSlot2);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->ProducerCode(), "1");
    delete s.data();
}

// The enquiry has no WIP number. Its endorsement number stays at the 1 that was selected, where an
// endorsement would move on to the next one.
TEST_F(GInfoLoadTest, AnEnquiryReadsTheIssuedPolicyAndLeavesTheTransaction) {
    selectPolicy("QS", "", "P000000004", 1);
    QPointer<frmGInfoML> s = load();
    EXPECT_EQ(gstrAppMode, "QS");
    EXPECT_EQ(s->txtPolicy->text(), "P000000004");
    EXPECT_EQ(glEndorNo, 1);
    EXPECT_EQ(s->lblClaimInd->text(), GetMessageText(703));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolstatw"), 1);  // only the demo's resumed WIP
    delete s.data();
}

// Every column of a row lands where it belongs; an enquiry row has its last values one earlier.
TEST_F(GInfoLoadTest, ARowLandsInItsGlobalsStateAndControls) {
    QPointer<frmGInfoML> s = load();
    QStringList row;
    // Element i holds "v" and i + 1, so an expected value names its column counted from one: "v7"
    // can only have come from row[6]. The elements replaced below are those that need a number or
    // a code the load reacts to.
    for (int i = 1; i <= 90; ++i) row << QStringLiteral("v%1").arg(i);
    row[1] = "7";
    row[3] = "3";
    row[13] = "UN";  // an underlying policy's new business
    row[22] = "";    // no commission
    row[23] = "A";
    row[52] = "9";   // an unknown claim indicator changes nothing
    row[62] = "refer ";
    row[63] = "S";
    row[68] = "SR";
    row[70] = "N";
    row[77] = "E";
    // A text the load would not write itself, so that finding it afterwards proves the unknown
    // indicator left the label alone.
    s->lblClaimInd->setText("before");
    gstrAppMode = "NS";
    // Called directly, without reading from the server. It still needs an open screen, since part
    // of the row goes into controls. The last argument chooses the layout: false for a WIP's row,
    // true for an enquiry's.
    GInfoML_cr::ApplyGenInfoRow(*s, row, false);
    EXPECT_EQ(gstrPolicyNo, "v1");
    EXPECT_EQ(glCertNo, 7);
    EXPECT_EQ(glEndorNo, 3);
    EXPECT_EQ(s->txtClientID->text(), "v6");
    EXPECT_EQ(s->m_strLoadedProductCd, "v7");
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_EQ(gstrPolDetManagerCd, "v15");
    EXPECT_EQ(gstrPolDetIssueOfficeCd, "v20");
    EXPECT_TRUE(s->optAmount[0]->isChecked());
    EXPECT_EQ(s->m_strProdCommSrc, "v25");
    EXPECT_EQ(gstrPolDetDeptCd, "v46");
    EXPECT_EQ(s->lblClaimInd->text(), "before");
    EXPECT_EQ(s->txtPolicyStatus->text(), "refer");
    EXPECT_EQ(forms::ForeColor(s->txtPolicyStatus), 0);  // trailing blanks: not "REFER"
    EXPECT_EQ(gstrEndtStyleCd, "S");
    EXPECT_EQ(gstrGInfoCol72, "v72");
    EXPECT_TRUE(gbGInfoSRMode);
    EXPECT_EQ(s->m_strBordereauxFg, "N");
    EXPECT_FALSE(s->chkBordereaux->isChecked());
    EXPECT_EQ(s->m_strLinkTypeCd, "v74");
    EXPECT_TRUE(s->optExcess->isChecked());
    EXPECT_EQ(gstrSubBranchCd, "v84");
    EXPECT_EQ(gstrInsuredName, "v85");
    EXPECT_EQ(gstrPolDetIssueSubOfficeCd, "v86");

    // The same row read as an enquiry's: the sub-branch comes from row[82] instead of row[83], so
    // "v83" replaces "v84", and the two values after it move in the same way.
    GInfoML_cr::ApplyGenInfoRow(*s, row, true);
    EXPECT_EQ(gstrSubBranchCd, "v83");
    EXPECT_EQ(gstrInsuredName, "v84");
    EXPECT_EQ(gstrPolDetIssueSubOfficeCd, "v85");
    delete s.data();
}

// The stored company share (a percentage) becomes the worksheet's factor exactly: four decimals,
// halves to even, never a double's nearest.
TEST_F(GInfoLoadTest, TheStoredShareBecomesAnExactFactor) {
    QPointer<frmGInfoML> s = load();
    QStringList row;
    for (int i = 1; i <= 90; ++i) row << QStringLiteral("v%1").arg(i);
    gstrAppMode = "NS";
    // The ties show the rounding. 12.345 percent is 0.12345, halfway between 0.1234 and 0.1235,
    // and goes to the even 0.1234. 12.355 percent is 0.12355 and goes up to the even 0.1236.
    // Blanks around the number are accepted, as in " 70.5 ".
    const struct {
        const char *stored, *factor;
    } cases[] = {
        {"35", "0.35"},    {"33.33", "0.3333"}, {"12.345", "0.1234"}, {"12.355", "0.1236"},
        {"100.0000", "1"}, {"0.1", "0.001"},    {" 70.5 ", "0.705"},
        {"", "1"},  // no share stored: no coinsurance, the whole premium is the company's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Element 46 is the stored share. The rest of the row stays the same, so a changed factor
        // comes from this value alone.
        row[46] = c.stored;
        GInfoML_cr::ApplyGenInfoRow(*s, row, false);
        EXPECT_EQ(gdblCompanyShare, Money(c.factor));
    }
    delete s.data();
}

TEST_F(GInfoLoadTest, ACopyPolicyReloadKeepsProducerClientAndInceptionAndSevenLinks) {
    gstrAppMode = "NS";
    gstrRefNo = "W900000010";
    gbResumeWip = true;
    QPointer<frmGInfoML> s = load();
    // Gives "none" when the collection or its main producer is missing, so a failure shows as a
    // readable difference instead of a crash.
    const auto mainProducer = [&s] {
        const ProducerPtr p = s->m_cProducers ? s->m_cProducers->GetProducerByType(clsCHNProducer::kSlot1) : nullptr;
        return p ? p->ProducerCode() : QString("none");
    };
    ASSERT_EQ(mainProducer(), "1");
    EXPECT_EQ(s->cmbLinks->count(), 7);
    // The copy-policy dialog copied another policy into the WIP and loads again.
    sql("UPDATE tpolicyw SET producer_cd = 'BRK001', client_no = '8000002', "
        "inception_dt = '2030-01-01T00:00:00.000' WHERE wip_no = 'W900000010'");
    // Taken from the control before the reload. The record now says 2030-01-01, so an equal text
    // afterwards means the screen's date was kept and the record's was not read into it.
    const QString inception = s->txtInceptDt->text();
    gbCopyPolicyReload = true;
    // As the copy-policy dialog does it: by name, on the screen the slot holds.
    ASSERT_EQ(LoadedGInfoScreen(), static_cast<GInfoScreen*>(s.data()));
    // Runs the load a second time on the screen that is already open. The links list already has
    // its seven entries, so a load that appended without clearing would leave 14.
    LoadedGInfoScreen()->runMethod("Form_Load");
    EXPECT_EQ(mainProducer(), "1");
    EXPECT_EQ(s->txtClientID->text(), "8000001");
    EXPECT_EQ(s->txtInceptDt->text(), inception);
    // The load itself ends the reload state, so a later load takes producer, client and inception
    // from the record again.
    EXPECT_FALSE(gbCopyPolicyReload);
    ASSERT_EQ(s->cmbLinks->count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The list is addressed by position, so the codes must stand in the order of its entries:
        // looking up the code at position i has to give i back.
        EXPECT_EQ(GInfoML_cr::LinkTypeIndex(GInfoML_cr::LinkTypeCodes()[i]), i);
    }
    // An unknown code falls back to position 0, the entry for no link.
    EXPECT_EQ(GInfoML_cr::LinkTypeIndex("Q"), 0);
    delete s.data();
}

TEST_F(GInfoLoadTest, AStoredDecemberInceptionWritesNextYear) {
    sql("UPDATE tpolicyw SET inception_dt = '2026-12-05T00:00:00.000', proposal_dt = NULL WHERE wip_no = 'W900000010'");
    gstrRefNo = "W900000010";
    gbResumeWip = true;
    QPointer<frmGInfoML> s = load();
    EXPECT_EQ(s->txtInceptDt->text(), "12/05/2026");
    // An inception in December counts for the following year: 12/05/2026 gives 2027.
    EXPECT_EQ(s->txtUnderwritingYear->text(), "2027");
    EXPECT_EQ(s->txtProposalDt->text(), QDate::currentDate().toString("MM/dd/yyyy"));  // blank: today
    EXPECT_EQ(s->txtPolicyStatus->text(), "REFER");
    // The colour has blue in its highest byte, so 0xFF0000 is blue and not red.
    EXPECT_EQ(forms::ForeColor(s->txtPolicyStatus), 0xFF0000);  // blue
    delete s.data();
}

TEST_F(GInfoLoadTest, ANewWipGetsTodayAndAYearOfCover) {
    QPointer<frmGInfoML> s = load();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(s->txtProposalDt->text(), today.toString("MM/dd/yyyy"));
    EXPECT_EQ(s->txtInceptDt->text(), today.toString("MM/dd/yyyy"));
    EXPECT_EQ(s->txtExpDt->text(), today.addYears(1).toString("MM/dd/yyyy"));
    // The same December rule with today as the inception: on 11/30/2026 the year is 2026, on
    // 12/01/2026 it is 2027.
    EXPECT_EQ(s->txtUnderwritingYear->text(), QString::number(today.year() + (today.month() == 12 ? 1 : 0)));
    EXPECT_EQ(s->txtEndorsement->text(), "0");
    EXPECT_EQ(text("SELECT trans_type_cd FROM tpolkeyw WHERE wip_no = 'W000000001'"), "NS");
    delete s.data();
}

// Both failures come early in the load: a master WIP that does not exist, and a status update for
// a blank WIP number. The row counts taken beforehand show that nothing was left behind in the key
// table or the policy table.
TEST_F(GInfoLoadTest, AFailedCopyOrStatusUpdateClosesTheScreenAndWritesNothing) {
    const struct {
        const char* name;
        std::function<void()> select;
    } cases[] = {
        {"master WIP copy",
         [] {
             gstrAppMode = "NS";
             gstrMasterRunFg = "1";
             gstrMasterWipNo = "NOSUCH";
             gstrMasterWipIterNo = "1";
         }},
        {"status update", [] { gstrAppMode = "N"; gstrRefNo = " "; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLoadGlobals();
        gstrRefNo = "W000000001";
        c.select();
        const int keys = count("SELECT COUNT(*) FROM tpolkeyw");
        const int records = count("SELECT COUNT(*) FROM tpolicyw");
        QPointer<frmGInfoML> s = load();
        // The screen is destroyed through pending events, so the QPointer turns null only after
        // they have been handled.
        settle();
        EXPECT_FALSE(s) << "the screen stays open";
        EXPECT_FALSE(gbGInfoOpen);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tpolkeyw"), keys);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tpolicyw"), records);
        // The user must be able to start again from the menu after a failed load.
        EXPECT_TRUE(button("cmdNewBusiness")->isEnabled());
    }
}

TEST_F(GInfoLoadTest, NewBusinessFromTheMenuLoadsAFreshWip) {
    gstrRefNo = "W999999999";  // a WIP in work before, never one the generator gives first
    QTest::mouseClick(button("cmdNewBusiness"), Qt::LeftButton);
    // The click returns no pointer, so the screen is fetched after it has loaded.
    QPointer<frmGInfoML> s = loadedScreen();
    ASSERT_TRUE(s);
    EXPECT_NE(gstrRefNo, "W999999999");
    EXPECT_EQ(s->txtRefText->text(), gstrRefNo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + gstrRefNo.trimmed() + "'"), 1);
    EXPECT_EQ(s->txtEndorsement->text(), "0");
    // Closed through its own button, as a user would leave it, where the other tests delete the
    // screen.
    QTest::mouseClick(s->cmdGenLnCancel, Qt::LeftButton);
    settle();
}

// Typing into the box is possible: a text box not read-only, a list or option enabled.
bool editable(const QWidget* w) {
    // A read-only QLineEdit still reports itself as enabled, so isEnabled() alone would call a
    // locked box editable. Other widgets have no such state here, and their enabled flag decides.
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->isEnabled() && !box->isReadOnly();
    return w->isEnabled();
}

TEST_F(GInfoLoadTest, TheScreenIsArrangedForTheTransaction) {
    // Removes the date from the issued record, so the cancellation case, which also clears the
    // chosen date, has nothing left to propose but today.
    sql("UPDATE tpolicy SET endors_eff_dt = NULL WHERE policy_no = 'P000000003'");
    // Gives the enquiry case a policy without bordereaux, so its unchecked box contrasts with the
    // checked one of the endorsement of P000000001.
    sql("UPDATE tpolicy SET bordereaux_fg = 'N' WHERE policy_no = 'P000000004'");
    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    const struct {
        const char* name;
        std::function<void()> select;
        std::function<void(frmGInfoML*)> check;
    } cases[] = {
        {"endorsement of kind 81 locks six boxes",
         [] {
             selectPolicy("ES", "W900000011", "P000000001");
             gstrEndtTypeCd = "81";
         },
         [](frmGInfoML* s) {
             for (QWidget* w : std::initializer_list<QWidget*>{s->txtInceptDt, s->txtInstallDate, s->txtEndorEffDt,
                                                               s->txtEndorExpDt, s->txtEndAppDt, s->txtEffectiveTime})
                 EXPECT_FALSE(editable(w)) << w->objectName().toStdString();
             EXPECT_FALSE(editable(s->txtClientID));
             EXPECT_FALSE(editable(s->txtExpDt));
             EXPECT_TRUE(s->chkBordereaux->isChecked());
         }},
        {"extend-period endorsement opens the expiry",
         [] {
             selectPolicy("ES", "W900000011", "P000000001");
             gbExtendPolPeriod = true;
         },
         [](frmGInfoML* s) {
             EXPECT_TRUE(editable(s->txtExpDt));
             EXPECT_FALSE(editable(s->txtEndorEffDt));
             EXPECT_FALSE(editable(s->txtEndorExpDt));
         }},
        {"cancellation proposes today",
         [] {
             selectPolicy("XS", "W900000013", "P000000003");
             gstrTransEffDt.clear();  // no date chosen: the issued record has none either
         },
         [today](frmGInfoML* s) {
             EXPECT_EQ(s->txtEndorEffDt->text(), today);
             // isHidden() tells the control's own state. isVisible() would also be false when the
             // control lies on a tab or window that is not on show.
             EXPECT_TRUE(s->txtEndorExpDt->isHidden());
             EXPECT_FALSE(editable(s->cmbProdList));
         }},
        // No row of its own, but the policy's key is not the user's to change.
        {"reinstatement keeps its key locked", [] { selectPolicy("IS", "W900000014", "P000000004", 1); },
         [](frmGInfoML* s) {
             for (QLineEdit* key : {static_cast<QLineEdit*>(s->txtPolicy), static_cast<QLineEdit*>(s->txtCertNo),
                                    static_cast<QLineEdit*>(s->txtEndorsement), static_cast<QLineEdit*>(s->txtRenewalCertNo)})
                 EXPECT_FALSE(editable(key)) << key->objectName().toStdString();
         }},
        {"enquiry of a cancelled policy",
         [] {
             selectPolicy("QS", "", "P000000004", 1);
             gstrRecordTypeCd = "X";
         },
         [](frmGInfoML* s) {
             EXPECT_FALSE(editable(s->txtClientID));
             // Everything else may be locked in an enquiry, but this button stays usable so that
             // the screen can be left.
             EXPECT_TRUE(s->cmdGenLnCancel->isEnabled());
             // The date is the policy's stored one. selectPolicy put 07/01/2026 into
             // gstrTransEffDt, and the enquiry does not show that.
             EXPECT_EQ(s->txtEndorEffDt->text(), "05/01/2026");
             EXPECT_TRUE(s->txtEndorExpDt->isHidden());
             EXPECT_FALSE(s->chkBordereaux->isChecked());
         }},
        {"a Q type other than QS is not locked",
         [] {
             // Selects by hand instead of through selectPolicy, so the resume flag can stay on.
             // The case shows that the lock depends on the full type "QS" and not on its first
             // letter.
             gstrAppMode = "QN";
             gstrRefNo = "W900000010";
             gbResumeWip = true;
         },
         [](frmGInfoML* s) { EXPECT_TRUE(editable(s->txtClientID)); }},
        {"underlying policy: its link and the master controls",
         [] {
             selectPolicy("ES", "W900000015", "P000000005");
             gstrMasterPolicyNo = "P000000006";
         },
         [](frmGInfoML* s) {
             EXPECT_EQ(forms::ListIndex(s->cmbLinks), GInfoML_cr::LinkTypeIndex("U"));
             EXPECT_EQ(s->cmbLinks->currentText(), "Underlyer");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLoadGlobals();
        c.select();
        QPointer<frmGInfoML> s = load();
        ASSERT_TRUE(s);
        c.check(s);
        delete s.data();
        settle();
    }
}

// A master run starts each underlying policy's WIP from the master's, on the master's link.
TEST_F(GInfoLoadTest, AMasterRunShowsTheLinkOfTheUnderlyingPolicy) {
    // The row makes P000000006 a master policy of the product, for the run to link to.
    sql("INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('PRP01', 'P000000006')");
    const struct {
        const char* link;
        const char* entry;
        const char* caption;
        bool excess;
    } cases[] = {
        {"U", "U", "Underlyers", false},
        {"E", "E", "Links", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ResetLoadGlobals();
        gstrAppMode = "NS";
        // An old number, so that a different one after the load proves the run gave the new WIP
        // its own.
        gstrRefNo = "W999999999";
        gstrMasterRunFg = "1";
        gstrMasterWipNo = "W900000008";
        gstrMasterWipIterNo = "1";
        gstrMasterLinkType = c.link;
        gstrMasterPolicyNo = "P000000006";
        QPointer<frmGInfoML> s = load();
        ASSERT_TRUE(s);
        EXPECT_NE(gstrRefNo, "W999999999");
        EXPECT_EQ(forms::ListIndex(s->cmbLinks), GInfoML_cr::LinkTypeIndex(QString::fromLatin1(c.entry)));
        // The link type is given by the run, so the user cannot pick another one.
        EXPECT_FALSE(s->cmbLinks->isEnabled());
        EXPECT_EQ(s->cmdMasterPolicy->text(), c.caption);
        EXPECT_EQ(s->optExcess->isChecked(), c.excess);
        EXPECT_EQ(s->txtMasterPolicy->text(), "P000000006");
        EXPECT_FALSE(s->txtMasterPolicy->isHidden());
        // The stored master number in tmasterpolw is checked for the underlyer link; the excess
        // link is checked through the controls alone.
        if (QString(c.link) == "U") {
            EXPECT_EQ(text("SELECT master_policy_no FROM tmasterpolw WHERE wip_no = '" + gstrRefNo + "'"), "P000000006");
        }
        delete s.data();
        settle();
    }
}

TEST_F(GInfoLoadTest, TheManualEndorsementCountNeedsItsRight) {
    // The pass without the right must come first, as the right granted in the second pass is not
    // taken back inside the loop.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right);
        if (right) grant({"ManualEndtCnt"});
        selectPolicy("ES", "W900000011", "P000000001");
        QPointer<frmGInfoML> s = load();
        EXPECT_EQ(editable(s->txtManEndCnt), right);
        if (right) {
            EXPECT_EQ(s->txtManEndCnt->text(), "0");
        }
        delete s.data();
        settle();
    }
}

// An endorsement's marks the server refuses leave the load going on, and the user is told which.
TEST_F(GInfoLoadTest, AnEndorsementMarkTheServerRefusesIsToldAndTheLoadGoesOn) {
    // A null link leaves the record's link type as the demo data has it. The second procedure
    // belongs to linked policies, so its case first turns the policy into an underlyer.
    const struct {
        const char* procedure;
        const char* link;
        qint32 told;
    } cases[] = {
        {"CL_CHN_UPD_COPIED_POLICY", nullptr, 21425},
        {"cl_cr_tmultnatw_upd_end_act_cd", "U", 21426},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        ResetLoadGlobals();
        selectPolicy("ES", "W900000011", "P000000001");
        // The issued policy an underlyer: the load takes its link from the record.
        if (c.link)
            for (const char* table : {"tpolicy", "tpolicyw"})
                sql(QStringLiteral("UPDATE %1 SET master_link_type_cd = '%2' WHERE policy_no = 'P000000001'")
                        .arg(QLatin1String(table), QLatin1String(c.link)));
        boxes->clear();
        // The fault is set just before the load and cleared just after it, so the preparing
        // updates and later statements run normally.
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QString::fromLatin1(c.procedure));
        QPointer<frmGInfoML> s = load();
        engine::clearFaults(server->place());
        ASSERT_TRUE(s);
        // Shows that the load did reach the refused command; without this, a load that skipped it
        // could look like one that coped with the refusal.
        EXPECT_TRUE(sentProcedures().contains(QString::fromLatin1(c.procedure)));
        EXPECT_EQ(s->txtPolicy->text(), "P000000001");
        // Exactly one box with the text, since the user should be told once and not again for
        // later steps.
        EXPECT_EQ(boxes->texts().count(GetMessageText(c.told)), 1) << boxes->texts().join(" | ").toStdString();
        delete s.data();
        settle();
    }
}

}  // namespace
}  // namespace koru::test
