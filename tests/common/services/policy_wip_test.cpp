// The start of a transaction on an issued policy: the preparation request, the open-WIP check,
// the master-policy status and the user data restrictions, against the real server.
#include "common/services/policy_wip.h"
#include "common/services/clntsvr.h"
#include "common/services/restrictions.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "tests/common/services/services_fixture.h"

#include <QFile>

namespace koru::test {
namespace {

// Starts transactions on the issued policy P0001 and offers the means to watch them: the commands
// sent, the number of queued requests, and open WIPs that get in the way. The tests drive the
// services through the same globals a session uses, so the setup gives each of them a known value.
class SvcTransactionStart : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        // The checks below compare boxes with texts such as "<268>", so the numbered messages must
        // be in place first. The macro ends the setup here if preparing them failed, instead of
        // going on to misleading results.
        ASSERT_NO_FATAL_FAILURE(
            useNumberedMessages({268, 269, 283, 284, 285, 330, 331, 332, 333, 334, 335, 336, 667, 2543}));
        setTestPolicyKey();
        glCertNo = 0;
        glEndorNo = 0;
        gstrTransEffDt = "03/15/2021";
        gstrProcessFlag = "F";
        // P0001 is issued: a transaction may start from it.
        ASSERT_TRUE(run("insert into tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "eff_dt_seq_no, wip_no, wip_iteration_no, record_type_cd) values ('001', 'P0001', 0, "
                        "'000000', 0, 'W0', '1', 'N')"));
    }
    // The commands the block sent, from an empty trace file.
    QStringList traced(const std::function<void()>& block, const QString& procedure = "cl_cr_tclntsvr_pri") {
        // Tracing is switched on by giving the global a file name and off by clearing it, so the
        // trace covers just the block. Removing the old file first keeps commands of an earlier
        // call out of the answer.
        const QString file = windir->file(QStringLiteral("TRACE.DAT"));
        QFile::remove(file);
        gstrSqlTraceFile = file;
        block();
        gstrSqlTraceFile.clear();
        QFile f(file);
        QStringList out;
        // A block that sent nothing may leave no file, which gives an empty list and is not
        // treated as an error.
        if (!f.open(QIODevice::ReadOnly)) return out;
        // The trace is read as UTF-8 with one command to a CRLF-ended line. Whatever precedes
        // "exec" on the line is cut off, so a test can compare the command by itself; "execute" is
        // found by the same search.
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
            if (line.contains(procedure)) out << line.mid(line.indexOf(QStringLiteral("exec")));
        return out;
    }
    // The value calls fall back to an empty row and an empty string, so an answer without rows
    // counts as 0 instead of reading past the end.
    int queued() { return rows("select count(*) from tclntsvr").value(0).value(0).toInt(); }
    // The WIP is opened on P0001, the policy the setup issued; the type decides whether a new
    // transaction joins it or is refused.
    void openWip(const char* no, const char* type) {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                       "certificate_no, trans_type_cd) values ('001', '%1', '1', 'P0001', 0, '%2')")
                            .arg(QLatin1String(no), QLatin1String(type))));
    }
};

// A choice screen reduced to its grid, with a heading row and two rows for WIPs. The text in the
// last row and the count of three rows let a test see whether the check filled the grid or left it
// alone.
struct ChoiceStandIn : WipChoiceScreen {
    ChoiceStandIn() {
        grid.setRows(3);
        grid.setCols(2);
        grid.setTextMatrix(2, 0, "designed");
    }
    // The grid belongs to this object, so the pointer is good for as long as the object lives.
    forms::Grid* wipGrid() override { return &grid; }
    forms::Grid grid;
};

TEST_F(SvcTransactionStart, EachTypePostsItsRequest) {
    // Type is what the caller asks for and posted is the transaction type in the request; they
    // differ in places. CS with a cancel-rewrite is posted as ES, QS as NS, and QN takes the
    // application mode. "OS " shows that a trailing blank in the type does no harm.
    const struct {
        const char* type;
        const char* appMode;
        bool cancelRewrite;
        bool newWip;
        const char* service;
        const char* posted;
        const char* process;
        const char* description;
    } cases[] = {
        {"CS", "CS", false, true, "M", "CS", "18", " "},
        {"CS", "CS", true, true, "M", "ES", "18", " "},
        {"ES", "ES", false, true, "M", "ES", "11", "<330>"},
        {"OS ", "OS", false, true, "M", "OS", "11", "<330>"},
        {"RS", "RS", false, true, "M", "RS", "11", "<331>"},
        {"XS", "XS", false, true, "M", "XS", "11", "<332>"},
        {"IS", "IS", false, true, "E", "IS", "15", "<667>"},
        {"NS", "NS", false, true, "M", "NS", "17", "<2543>"},
        {"QS", "QS", false, true, "M", "NS", "17", "<2543>"},
        // A quote keeps the WIP in work; its description follows the transaction.
        {"QN", "NS", false, false, "Q", "NS", "13", "<333>"},
        {"QN", "OS", false, false, "Q", "OS", "13", "<334>"},
        {"QN", "RS", false, false, "Q", "RS", "13", "<335>"},
        {"QN", "XS", false, false, "Q", "XS", "13", "<336>"},
        {"QN", "IS", false, false, "Q", "IS", "13", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.appMode);
        // A successful post with a new WIP overwrites the key in the globals, so 4711 is set again
        // before each case; otherwise the comparison with 4711 would depend on the case before.
        setTestPolicyKey();
        gstrAppMode = c.appMode;
        gbCancelRewrite = c.cancelRewrite;
        // One transaction at a time on a policy: each case finds P0001 free, and a reinstatement
        // finds it cancelled.
        ASSERT_TRUE(run("delete from tclntsvr"));
        ASSERT_TRUE(run(QStringLiteral("update tpolkey set record_type_cd = '%1' where policy_no = 'P0001'")
                            .arg(QLatin1String(c.type) == u"IS" ? "X" : "N")));
        bool posted = false;
        // The answer is carried out of the block in a variable because the trace helper returns
        // the commands, not the result of the call.
        const QStringList sent = traced([&] { posted = RegisterClientServerProcess(c.type); });
        ASSERT_TRUE(posted);
        ASSERT_EQ(sent.size(), 1);
        if (c.newWip) {
            EXPECT_NE(gstrRefNo.trimmed(), "4711");
            // The new WIP number is padded with blanks to ten characters, the same width as the
            // key the setup uses.
            EXPECT_EQ(gstrRefNo.size(), 10);
            EXPECT_EQ(gstrWipIterNo, "1");
        } else {
            EXPECT_EQ(gstrRefNo, "4711      ");
            EXPECT_EQ(gstrWipIterNo, "1 ");
        }
        EXPECT_EQ(gstrProcessCd, c.process);
        // The server instance is the fifth comma-separated field, index 4. It is copied from the
        // command into the expected text because the test does not fix which instance is used.
        const QString instance = sent[0].section(u',', 4, 4);
        // The WIP number goes into the expected text with its padding, as the command sends it
        // untrimmed, while a description of one blank is expected as ''. Passing the values in one
        // arg call fills the places in a single pass, so a percent sign inside a value would not
        // be taken for another place.
        EXPECT_EQ(sent[0], QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '%2', '%3', %4, 'N', ' ', '%5', 0, "
                                          "'', 'A', '%6', 'P0001', 0, 0, '000000', '%7', 'F', '%8', '001', '%9', "
                                          "'03/15/2021'")
                               .arg(gstrRefNo, gstrWipIterNo, c.service, instance.trimmed(), gstrEnsureUserID,
                                    c.posted, c.process, QString::fromLatin1(c.description).trimmed(), gstrRequestDt));
    }
    // Lower case and types outside the table post nothing; neither does a type without a number.
    gbCancelRewrite = false;
    const int before = queued();
    // The last case left 13 here. Setting 17 makes it visible if a refused type changed the
    // process code before giving up.
    gstrProcessCd = "17";
    for (const char* type : {"es", "ZZ", ""}) EXPECT_FALSE(RegisterClientServerProcess(type)) << type;
    EXPECT_EQ(queued(), before);
    EXPECT_EQ(gstrProcessCd, "17");
}

// Another workstation's preparation of the policy posted between the open-work check and this
// post: the server refuses the post with 343, naming that work and its user, which is shown once;
// nothing is queued for this one.
TEST_F(SvcTransactionStart, WorkPutInHandSinceTheCheckIsToldAtThePost) {
    gstrAppMode = "ES";
    // The replacement runs at the moment the check would post, after the server has found the
    // policy free. It first queues the work of BRUNO and then makes the real post for W78, which
    // recreates the race in a fixed order.
    setRegisterClientServerProcessSeam([this](const QString&) {
        EXPECT_TRUE(run("insert into tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                        "bind_cd, userid_cd, trans_type, policy_no, certificate_no, process_cd, pol_iss_off_cd) "
                        "values (77, 'CHN001', 'W77', '1', 'M', 'N', 'BRUNO', 'XS', 'P0001', 0, '11', '001')"));
        gstrRefNo = "W78       ";
        gstrWipIterNo = "1";
        gstrProcessCd = "11";
        QString instance = "1", type = "ES";
        return InsertClientServerRequest(gstrRefNo, gstrWipIterNo, "M", instance, "N", " ", gstrEnsureUserID, QString(),
                                         "A", type, gstrPolicyNo, glCertNo, glEndorNo, gstrRenewalCertNo, "11",
                                         gstrProcessFlag, "<330>");
    });
    ChoiceStandIn choice;
    EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
    // The replacement is shared by later tests, so it is removed before the next assertion, which
    // may end this test.
    setRegisterClientServerProcessSeam({});
    // One box means that the refusal is not followed by the general message 269, unlike the
    // refused date in the test further down.
    ASSERT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString shown = boxes->texts()[0];
    EXPECT_TRUE(shown.contains("343: ") && shown.contains("W77") && shown.contains("BRUNO")) << shown.toStdString();
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    // The one queued request is W77, inserted by the replacement itself; the post for W78 left
    // nothing.
    EXPECT_EQ(queued(), 1);
    EXPECT_TRUE(rows("select 1 from tclntsvr where wip_no = 'W78'").isEmpty());
}

TEST_F(SvcTransactionStart, AFailedNumberPostsNothing) {
    gstrAppMode = "ES";
    // Without this table no new WIP number can be drawn, so the registration has to stop before it
    // queues anything or changes the key in the globals.
    server->sql("DROP TABLE tnextnum");
    const int before = queued();
    EXPECT_FALSE(RegisterClientServerProcess("ES"));
    EXPECT_EQ(queued(), before);
    EXPECT_EQ(gstrRefNo, "4711      ");
}

// The answers of the check used here: -2 means a preparation was posted and has to be waited for,
// -1 means the start goes on with the WIPs in the grid or with none, and 0 means the transaction
// stops.
TEST_F(SvcTransactionStart, PolicyWipCheckActsOnTheServersAnswer) {
    gstrAppMode = "ES";
    {
        // Nothing open: a preparation is posted under a new WIP.
        ChoiceStandIn choice;
        EXPECT_EQ(CheckPolicyWipStatus(choice), -2);
        EXPECT_EQ(queued(), 1);
        EXPECT_NE(gstrRefNo.trimmed(), "4711");
        EXPECT_TRUE(boxes->boxes().isEmpty());
        // That preparation is still queued: the next start is refused.
        gstrAppMode = "RS";
        EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
        ASSERT_EQ(boxes->texts().size(), 1);
        // The first start left its new WIP number in the global, and the refused second start did
        // not replace it, so it still names the work in the way.
        EXPECT_EQ(boxes->texts()[0], "<268> " + gstrRefNo.trimmed() + " <283>");
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        // The queued preparation would refuse the following starts too, so it is taken away before
        // open WIPs are tested.
        ASSERT_TRUE(run("delete from tclntsvr"));
        boxes->clear();
    }
    // More open WIPs than the designed rows: the grid grows.
    for (const char* no : {"W1", "W2", "W3"}) openWip(no, "ES");
    gstrAppMode = "ES";
    ChoiceStandIn choice;
    EXPECT_EQ(CheckPolicyWipStatus(choice), -1);
    // Three WIPs and the heading row need four rows, one more than the grid was designed with. Row
    // 2 now shows W2 in place of the designed text, and column 1 holds the iteration.
    EXPECT_EQ(choice.grid.Rows(), 4);
    EXPECT_EQ((QStringList{choice.grid.TextMatrix(1, 0), choice.grid.TextMatrix(2, 0), choice.grid.TextMatrix(3, 0),
                           choice.grid.TextMatrix(3, 1)}),
              (QStringList{"W1", "W2", "W3", "1"}));

    // Open work of another kind refuses the transaction with the WIP in the way.
    const struct {
        const char* open;
        const char* asked;
        QString text;
    } refusals[] = {
        {"ES", "RS", "<268> W1 <283>"},
        {"RS", "ES", "<268> W1 <284>"},
        {"XS", "ES", "<268> W1 <285>"},
        {"IS", "ES", "<268> W1"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.open);
        ASSERT_TRUE(run("delete from tpolkeyw"));
        openWip("W1", r.open);
        gstrAppMode = r.asked;
        boxes->clear();
        ChoiceStandIn untouched;
        EXPECT_EQ(CheckPolicyWipStatus(untouched), 0);
        EXPECT_EQ(boxes->texts(), QStringList{r.text});
        // A refusal must not touch the grid, so it still has the three rows it was built with.
        EXPECT_EQ(untouched.grid.Rows(), 3);
    }

    // A type the server has no answer for goes on without a choice.
    boxes->clear();
    // The IS work from the last refusal is still open on the policy, so the answer -1 comes from
    // the unknown type and not from a policy that is free.
    gstrAppMode = "ZZ";
    EXPECT_EQ(CheckPolicyWipStatus(choice), -1);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// A number no issued policy has: the server's refusal is shown and the start stops, with nothing
// posted and no choice offered.
TEST_F(SvcTransactionStart, AnUnknownPolicyIsRefusedWithTheServersMessage) {
    gstrAppMode = "ES";
    gstrPolicyNo = "P0999     ";
    ChoiceStandIn choice;
    // The policy number is looked up before a WIP number is drawn or a request is posted, hence
    // the empty queue and the unchanged key below.
    EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].trimmed().startsWith("21642: ")) << boxes->texts()[0].toStdString();
    EXPECT_TRUE(boxes->texts()[0].contains("P0999")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(choice.grid.Rows(), 3);
    EXPECT_EQ(gstrRefNo, "4711      ");
}

// A transaction date the policy's term does not allow: the server's reason and the failed
// registration are shown, and nothing is queued.
TEST_F(SvcTransactionStart, ADateOutsideThePolicyIsShownAndNothingIsPosted) {
    // The setup gives P0001 a key but no policy record, so the other starts have no term to be
    // measured against. This record gives it one, from 1 January 2021 to 1 January 2022.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, inception_dt, expiry_dt, trans_type_cd) values "
                    "('001', 'W0', '1', 'CHN001', 'P0001', 0, '000000', 0, '2021-01-01', '2022-01-01', 'NS')"));
    gstrAppMode = "ES";
    // The date is month first, so this is 15 March 2022, more than two months after the expiry.
    gstrTransEffDt = "03/15/2022";
    ChoiceStandIn choice;
    EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
    ASSERT_EQ(boxes->texts().size(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts()[0].contains("1541: ")) << boxes->texts()[0].toStdString();
    // The order matters to the user: the server's reason comes first, then the general message
    // that the registration failed.
    EXPECT_EQ(boxes->texts()[1], "<269>");
    EXPECT_EQ(queued(), 0);
    // Within the term it is posted.
    boxes->clear();
    // The day before the expiry still lies within the term. The same choice object can be used
    // again because the refusal did not fill its grid.
    gstrTransEffDt = "12/31/2021";
    EXPECT_EQ(CheckPolicyWipStatus(choice), -2);
    EXPECT_EQ(queued(), 1);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(SvcTransactionStart, AFailedPostOrRefusedCommandStops) {
    gstrAppMode = "ES";
    // A registration that fails without a message of its own still has to be told to the user, so
    // the check shows 269 by itself.
    setRegisterClientServerProcessSeam([](const QString&) { return false; });
    ChoiceStandIn choice;
    EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"<269>"});
    setRegisterClientServerProcessSeam({});
    boxes->clear();
    // Now the look for open work fails, before any registration. The check must stop with 0
    // instead of taking the missing answer for a free policy.
    server->sql("DROP TABLE tpolkeyw");
    EXPECT_EQ(CheckPolicyWipStatus(choice), 0);
    EXPECT_EQ(queued(), 0);
}

TEST_F(SvcTransactionStart, MasterPolicyStatusFillsTheGlobalsFromTheAnswer) {
    // Values that no answer contains, so a global that was left alone can be told from one that
    // was filled with the same content as before.
    const auto reset = [] {
        gstrMasterLinkType = "?";
        gstrMasterPolicyNo = "?";
        gMasterPolicy.checkResult1 = "?";
        gMasterPolicy.periodStartDt = QDate(1900, 1, 1);
        gMasterPolicy.periodEndDt = QDate(1900, 1, 1);
    };
    // The master M0001 runs from 1 January 2024 to 30 June 2025. The policy below has a shorter
    // term on purpose, so the dates show which of the two records they came from.
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, master_link_type_cd, inception_dt, expiry_dt, trans_type_cd) "
                    "values ('001', 'WM', '1', 'M0001', 0, '000000', 0, 'M', '2024-01-01T00:00:00.000', "
                    "'2025-06-30T00:00:00.000', 'NS')"));
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, master_link_type_cd, inception_dt, expiry_dt, trans_type_cd) "
                    "values ('001', 'WU', '1', 'P0001', 0, '000000', 0, 'U', '2024-02-01T00:00:00.000', "
                    "'2025-01-31T00:00:00.000', 'NS')"));
    // This link leads from P0001 to its master; the policy record itself holds just the type U.
    ASSERT_TRUE(run("insert into tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                    "master_policy_no) values ('WU', '1', '001', 'P0001', 'M0001')"));

    // A new-business WIP without a policy is not asked about, outside Resume.
    reset();
    gstrAppMode = "ES";
    gstrRefNo = "4711      ";
    gstrPolicyNo = "          ";
    gbResumeWip = false;
    // The trace proves that no command was sent at all, which the unchanged globals alone would
    // not, since an empty answer leaves them unchanged too.
    EXPECT_EQ(traced(CheckMasterPolicyStatus, "cl_chn_check_master_policy"), QStringList());
    EXPECT_EQ(gstrMasterLinkType, "?");

    gstrPolicyNo = "P0001     ";
    CheckMasterPolicyStatus();
    EXPECT_EQ(gstrMasterLinkType, "U");
    EXPECT_EQ(gstrMasterPolicyNo, "M0001");
    EXPECT_EQ(gMasterPolicy.checkResult1, "Y");
    EXPECT_EQ(gMasterPolicy.checkResult2, "Y");
    // The period is that of the master: the policy's own dates would have given 1 February 2024
    // and 31 January 2025.
    EXPECT_EQ(gMasterPolicy.periodStartDt, QDate(2024, 1, 1));
    EXPECT_EQ(gMasterPolicy.periodEndDt, QDate(2025, 6, 30));

    // A master: its dates are not taken.
    reset();
    gstrPolicyNo = "M0001     ";
    CheckMasterPolicyStatus();
    EXPECT_EQ(gstrMasterLinkType, "M");
    EXPECT_EQ(gMasterPolicy.periodStartDt, QDate(1900, 1, 1));

    // No answer keeps what the globals held; Resume asks even for a WIP without a policy.
    reset();
    gstrPolicyNo = "NONE      ";
    CheckMasterPolicyStatus();
    EXPECT_EQ(gstrMasterLinkType, "?");
    gbResumeWip = true;
    gstrPolicyNo.clear();
    gstrRefNo = "WU        ";
    // The WIP number is sent trimmed and the cleared policy number as a single blank. Both sides
    // are joined to plain strings so that a failure prints the command in readable form.
    EXPECT_EQ(traced(CheckMasterPolicyStatus, "cl_chn_check_master_policy").join("|").toStdString(),
              QStringList{"execute cl_chn_check_master_policy '001',' ',0,'000000','ES','WU','1'"}.join("|").toStdString());
    EXPECT_EQ(gstrMasterLinkType, "?");  // neither the WIP nor a blank policy is known
}

TEST_F(SvcTransactionStart, RowTestAsTheDecisionTable) {
    // One group is stored with blanks around it, so the cases also cover blanks in the user's list
    // and not just in the row's value.
    const QStringList groups{"G1", " G2 "}, products{"P1"};
    // v1 and row1 are the company, v2 and row2 the sub-office, v4 and row4 the enquiry value;
    // list1 with rowList1 are the groups and list2 with rowList2 the products. A "Y" in v3 lets
    // the product decide in place of the group, so G3 passes with P1, yet the row is still refused
    // when the user has no groups. Two blank companies do not count as a match, and a blank v2
    // leaves the sub-office open.
    const struct {
        const char* what;
        QString v1, v2, v3;
        QStringList list1, list2;
        QString row1, row2, rowList1, rowList2, v4, row4;
        bool passes;
    } cases[] = {
        {"all match", "CHN", "", "", groups, {}, "CHN", "SH", "G1", "", "", "", true},
        {"list items trimmed", "CHN", "", "", groups, {}, "CHN", "", " G2", "", "", "", true},
        {"group not listed", "CHN", "", "", groups, {}, "CHN", "", "G3", "", "", "", false},
        {"no company", "", "", "", groups, {}, "", "", "G1", "", "", "", false},
        {"another company", "CHN", "", "", groups, {}, "HKG", "", "G1", "", "", "", false},
        {"company compared exactly", "CHN", "", "", groups, {}, "chn", "", "G1", "", "", "", false},
        {"tied sub-office", "CHN", "SH", "", groups, {}, "CHN", "SH", "G1", "", "", "", true},
        {"other sub-office", "CHN", "SH", "", groups, {}, "CHN", "BJ", "G1", "", "", "", false},
        {"blank sub-office", "CHN", "SH", "", groups, {}, "CHN", "", "G1", "", "", "", false},
        {"no groups", "CHN", "", "", {}, {}, "CHN", "", "G1", "", "", "", false},
        {"product decides: listed", "CHN", "", "Y", groups, products, "CHN", "", "G3", "P1", "", "", true},
        {"product decides: not listed", "CHN", "", "Y", groups, products, "CHN", "", "G1", "P2", "", "", false},
        {"product decides, no products", "CHN", "", "Y", groups, {}, "CHN", "", "G1", "P1", "", "", false},
        {"product decides, no groups", "CHN", "", "Y", {}, products, "CHN", "", "G1", "P1", "", "", false},
        {"enquiry value", "CHN", "", "", groups, {}, "CHN", "", "G1", "", "E1", "E1", true},
        {"other enquiry value", "CHN", "", "", groups, {}, "CHN", "", "G1", "", "E1", "E2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowPassesUserRestrictions(c.v1, c.v2, c.v3, c.list1, c.list2, c.row1, c.row2, c.rowList1, c.rowList2,
                                            c.v4, c.row4),
                  c.passes)
            << c.what;
}

TEST_F(SvcTransactionStart, LoadingTheRestrictionsTwiceGivesTheSameLists) {
    ASSERT_TRUE(run("insert into tuserrestrict (userid_cd, restrict_kind_cd, company_cd, pol_iss_off_sub_cd, "
                    "product_restrict_fg, any_sub_office_fg, enquiry_restrict_cd) values ('clerk', '1', 'CHN', "
                    "'SH', 'Y', 'Y', 'E1')"));
    // Kind '0' fills the first list and kind '2' the second. The blanks around G1 are stored on
    // purpose and must be gone after loading.
    for (const char* item : {"'0', ' G1 '", "'0', 'G2'", "'2', 'P1'"})
        ASSERT_TRUE(run(QStringLiteral("insert into tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) "
                                       "values ('clerk', %1)")
                            .arg(QLatin1String(item))));
    QString v1, v2, v3, v4;
    // An entry left from before must disappear, since the lists are replaced and not added to.
    QStringList l1{"stale"}, l2;
    // If loading appended, the second round would give G1, G2, G1, G2; the same expectation in
    // both rounds rules that out.
    for (int round = 0; round < 2; ++round) {
        LoadUserRestrictions("clerk", v1, v2, v3, l1, l2, v4);
        EXPECT_EQ((QStringList{v1, v2, v3, v4}), (QStringList{"CHN", "SH", "Y", "E1"}));
        EXPECT_EQ(l1, (QStringList{"G1", "G2"}));
        EXPECT_EQ(l2, QStringList{"P1"});
    }
    // A user without restrictions: the lists empty, the values as they were.
    LoadUserRestrictions("nobody", v1, v2, v3, l1, l2, v4);
    EXPECT_EQ(v1, "CHN");
    EXPECT_TRUE(l1.isEmpty() && l2.isEmpty());
}

}  // namespace
}  // namespace koru::test
