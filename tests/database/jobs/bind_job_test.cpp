// The bind worker on the real engine, on each store: posted binds of a new business, an
// endorsement and a cancellation copied to the issued tables under their policy keys, the queue
// rows marked done, the open-WIP check and the cancellation check before and after; every
// refusal and a failure half-way marked failed with nothing written; a key bound once; two
// workers racing for the same rows; the instance filter, the binds before the preparations; a
// reinstatement's charge with and without a gap; the property details issued and back in work.
#include "tests/database/jobs/queue_fixture.h"

#include "database/jobs/queue.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

class BindJobTest : public QueueJobTest {};

TEST_P(BindJobTest, ANewBusinessBindCopiesTheWorkUnderItsPolicyKey) {
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    EXPECT_EQ(value(run("exec cl_cr_chk_tclntsvr_status \"W800000001\"")), "N");

    EXPECT_EQ(bindAll(), 1);
    const Row done = request(id);
    EXPECT_EQ(done.bindCd, "Y");
    EXPECT_TRUE(done.started && done.ended);
    // The process-status list: bind code in column 5, start and end in 21 and 22.
    // The session's own requests: the login posted them.
    const auto listed =
        firstResult(run(QStringLiteral("exec cl_cr_tclntsvr_prs ' ',' ',' ',' ','%1',1").arg(session->loginName())));
    ASSERT_EQ(listed.rows.size(), 1);
    EXPECT_EQ(listed.rows[0][4], "Y");
    EXPECT_NE(listed.rows[0][20], "NULL");
    EXPECT_NE(listed.rows[0][21], "NULL");

    EXPECT_EQ(sql("SELECT wip_no, wip_iteration_no, record_type_cd, pol_status_cd FROM tpolkey WHERE policy_no = "
                  "'P000000101' AND certificate_no = 0 AND renewal_cert_no = '000000' AND eff_dt_seq_no = 0")
                  .rows,
              (QVector<QVariantList>{{"W800000001", "1", "N", "BD"}}));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W800000001'"), "BD");
    // Every table's rows, WIP and iteration kept, with the policy key.
    const struct {
        const char* table;
        const char* iteration;
        int rows;
    } copies[] = {{"tpolicy", "wip_iteration_no", 1}, {"tpolprm", "wip_iter_no", 3},   {"tlocate", "wip_iter_no", 1},
                  {"tpoldeduct", "wip_iter_no", 1},   {"tpolcomm", "wip_iteration_no", 1},
                  {"tlad", "wip_iteration_no", 1},    {"tprnwrul", "wip_iteration_no", 1},
                  {"tpolstat", "wip_iteration_no", 1}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(count(QString::fromLatin1(c.table),
                        QStringLiteral("wip_no = 'W800000001' AND %1 = '1' AND policy_iss_off_cd = '001' AND policy_no "
                                       "= 'P000000101' AND certificate_no = 0 AND renewal_cert_no = '000000' AND "
                                       "endorsement_no = 0")
                            .arg(QLatin1String(c.iteration))),
                  c.rows);
    }
    EXPECT_EQ(sqlValue("SELECT premium_amt FROM tpolprm WHERE wip_no = 'W800000001' AND cov_no = 1").toDouble(), 2000);
    EXPECT_EQ(sqlValue("SELECT field_value FROM tlad WHERE policy_no = 'P000000101'"), "done");
    // The enquiry finds the issued policy; the status shows what the rating left.
    const auto enquiry = firstResult(run("Exec CL_CHN_ENQUIRY_GINFO_PRS 'P000000101',0,'000000',0,'001'"));
    ASSERT_EQ(enquiry.rows.size(), 1);
    EXPECT_EQ(enquiry.rows[0][0], "P000000101");
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolstat WHERE wip_no = 'W800000001'"), "ACCEPT");
    QString status;
    for (qsizetype c = 0; c < enquiry.columns.size(); ++c)
        if (enquiry.columns[c].name == u"pol_status_cd") status = enquiry.rows[0][c].trimmed();
    EXPECT_EQ(status, "ACCEPT");
    // The work rows stay with the bound WIP.
    EXPECT_EQ(count("twrkgrid", "wip_no = 'W800000001'"), 3);
    EXPECT_EQ(count("tclntsvr", "bind_cd = 'X'"), 0);
}

TEST_P(BindJobTest, EndorsementsAndACancellationStartFromTheLatestBoundTransaction) {
    makeWip("W800000001", "P000000101");
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);
    // Nothing open on the issued policy: a new transaction needs the server's preparation.
    EXPECT_EQ(wipCheck("P000000101", "ES"), "-2,,");
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000101'")), "N");

    // The endorsement starts from the new business, changes the insured and a premium, is bound.
    ASSERT_NO_FATAL_FAILURE(makeMidtermWip("W800000002", "P000000101", "ES"));
    EXPECT_EQ(count("twrkgrid", "wip_no = 'W800000002' AND wip_iter_no = '1'"), 3);
    EXPECT_EQ(count("tlocatew", "wip_no = 'W800000002'"), 1);
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicyw WHERE wip_no = 'W800000002'"), "ES");
    EXPECT_EQ(wipCheck("P000000101", "ES"), "-1,W800000002,1");
    EXPECT_EQ(wipCheck("P000000101", "XS"), "0,W800000002,ES");
    sql("UPDATE tpolicyw SET insured_name = 'Great Wall Logistics Group' WHERE wip_no = 'W800000002'");
    sql("UPDATE twrkgrid SET premium_amt = 2500 WHERE wip_no = 'W800000002' AND cov_no = 1");
    const QString next = value(run("exec cl_chn_Getnext_endors_no 'W800000002','1','001','P000000101',0,'000000',1,'CHN001'"));
    EXPECT_EQ(next, "1");
    const qint64 endorsement = post("W800000002", "ES", "P000000101", next.toLongLong());
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(endorsement).bindCd, "Y") << request(endorsement).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT record_type_cd FROM tpolkey WHERE wip_no = 'W800000002'"), "E");
    EXPECT_EQ(count("tpolicy", "policy_no = 'P000000101'"), 2);
    EXPECT_EQ(wipCheck("P000000101", "ES"), "-2,,");

    // The cancellation starts from the endorsement: the later of the two bound transactions.
    ASSERT_NO_FATAL_FAILURE(makeMidtermWip("W800000003", "P000000101", "XS"));
    EXPECT_EQ(sqlValue("SELECT insured_name FROM tpolicyw WHERE wip_no = 'W800000003'"), "Great Wall Logistics Group");
    EXPECT_EQ(sqlValue("SELECT premium_amt FROM twrkgrid WHERE wip_no = 'W800000003' AND cov_no = 1").toDouble(), 2500);
    EXPECT_EQ(value(run("exec cl_chn_Getnext_endors_no 'W800000003','1','001','P000000101',0,'000000',1,'CHN001'")),
              "2");
    const qint64 cancellation = post("W800000003", "XS", "P000000101", 2);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(cancellation).bindCd, "Y") << request(cancellation).remarks.toStdString();
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000101'")), "X");
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000001'")), "N");
    EXPECT_TRUE(firstResult(run("exec cl_cr_chk_cancelled_policy '001', 'NOSUCH'")).rows.isEmpty());
}

// A reinstatement is bound like every transaction and brings the policy back: without a gap it
// charges back what the cancellation returned, after a gap the premium of the days left from its
// date. A 365-day term of 4,500 cancelled pro rata at day 146 returns 2,700.
TEST_P(BindJobTest, AReinstatementPutsThePolicyBackInForceAndChargesByItsGap) {
    makeWip("W800000001", "P000000101");
    // The whole worksheet, so that the policy row takes its coverage's figures.
    sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, rated_fg) "
        "VALUES ('W800000001', '1', 1, 1, 0, 0, 'S', 'Property', 'Y'), ('W800000001', '1', 1, 1, 1, 0, 'R', "
        "'Buildings', 'Y')");
    sql("UPDATE twrkgrid SET premium_amt = 4500 WHERE wip_no = 'W800000001'");
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);
    const auto inWork = [this](const QString& wip, const char* mode, const char* date) {
        sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                           "certificate_no, endorsement_no, renewal_cert_no, trans_type_cd) VALUES "
                           "('001', ?, '1', 'P000000101', 0, 0, '000000', ?)"),
            {wip, QString::fromLatin1(mode)});
        const auto copied = run(QStringLiteral("Execute CL_CHN_MIDTERM_M2W \"%1\", \"1\", \"%2\", \"%3\", 0")
                                    .arg(wip, QLatin1String(date), QLatin1String(mode)));
        ASSERT_TRUE(copied.ok);
        for (const auto& m : messages(copied)) ASSERT_LT(m.severity, 11) << m.text.toStdString();
    };
    const auto bound = [this](const QString& wip, const char* type, qint64 endorsement) {
        const qint64 id = post(wip, QString::fromLatin1(type), "P000000101", endorsement);
        ASSERT_EQ(bindAll(), 1);
        ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    };
    // The server's pro rata return of the cancellation, as the cancellation's Rate asks for it.
    const auto cancel = [&](const QString& wip, qint64 endorsement) {
        ASSERT_NO_FATAL_FAILURE(inWork(wip, "XS", "07/25/2026"));
        sql("DELETE FROM tcancrsnw WHERE wip_no = ?", {wip});
        sql("INSERT INTO tcancrsnw (wip_no, wip_iteration_no, cancel_reason_cd, cancel_type_cd) VALUES (?, '1', '01', "
            "'011')",
            {wip});
        const auto rated = run(QStringLiteral("exec CL_CHN_UPD_TWRKGRID_CANCEL_ARP '%1', '1', 0, 'Y'").arg(wip));
        for (const auto& m : messages(rated)) ASSERT_LT(m.severity, 11) << m.text.toStdString();
        ASSERT_NO_FATAL_FAILURE(bound(wip, "XS", endorsement));
    };
    const auto charged = [this](const QString& wip) {
        QStringList out;
        for (const QVariantList& r : sql("SELECT level_cd, endorse_premium_amt FROM tpolprm WHERE wip_no = ? ORDER BY "
                                         "loc_no, sect_no, risk_no, cov_no",
                                         {wip})
                                         .rows)
            out << r[0].toString().trimmed() + u'=' +
                       Currency::fromWire(r[1].toString()).value_or(Currency()).toText(2);
        return out.join(u' ').toStdString();
    };
    const auto policyPremium = [this] {
        return firstResult(run("exec CL_CHN_ENQ_CALC_POL_SUMMARY '001', 'P000000101', 0, 9, '000000'"))
            .rows.value(0)
            .value(0)
            .toStdString();
    };
    const auto history = [this] {
        QStringList out;
        for (const QVariantList& r :
             sql("SELECT record_type_cd, pol_status_cd, eff_dt_seq_no FROM tpolkey WHERE policy_no = 'P000000101' "
                 "ORDER BY eff_dt_seq_no")
                 .rows)
            out << r[0].toString().trimmed() + u'/' + r[1].toString().trimmed() + u'/' + r[2].toString();
        return out;
    };

    ASSERT_NO_FATAL_FAILURE(cancel("W800000002", 1));
    EXPECT_EQ(charged("W800000002"), "P=-2700.00 L=-2700.00 S=-2700.00 R=-2700.00 C=-2700.00");
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000101'")), "X");

    // Without a gap: reinstated at the cancellation's date, its return charged back; the rating's
    // whole premium in the rows is not what it charges.
    ASSERT_NO_FATAL_FAILURE(inWork("W800000003", "IS", "07/25/2026"));
    sql("UPDATE twrkgrid SET premium_amt = 4500, endorse_premium_amt = 4500 WHERE wip_no = 'W800000003'");
    ASSERT_NO_FATAL_FAILURE(bound("W800000003", "IS", 2));
    EXPECT_EQ(history(), (QStringList{"N/BD/0", "X/BD/1", "I/BD/2"}));
    EXPECT_EQ(value(run("exec cl_cr_chk_cancelled_policy '001', 'P000000101'")), "N");
    EXPECT_EQ(charged("W800000003"), "P=2700.00 L=2700.00 S=2700.00 R=2700.00 C=2700.00");
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicy WHERE wip_no = 'W800000003'"), "IS");
    EXPECT_EQ(policyPremium(), "4500.00");

    // A policy in force is not reinstated again: refused, nothing written.
    ASSERT_NO_FATAL_FAILURE(inWork("W800000004", "IS", "07/25/2026"));
    const QString before = issuedState();
    const qint64 again = post("W800000004", "IS", "P000000101", 3);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(again).bindCd, "X");
    EXPECT_TRUE(request(again).remarks.contains("nothing to reinstate")) << request(again).remarks.toStdString();
    EXPECT_EQ(issuedState(), before);
    sql("UPDATE tpolkeyw SET pol_status_cd = 'IX' WHERE wip_no = 'W800000004'");

    // With a gap: cancelled again at day 146, reinstated at day 219: 146 days of 365 left, 1,800.
    ASSERT_NO_FATAL_FAILURE(cancel("W800000005", 3));
    EXPECT_EQ(charged("W800000005"), "P=-2700.00 L=-2700.00 S=-2700.00 R=-2700.00 C=-2700.00");
    ASSERT_NO_FATAL_FAILURE(inWork("W800000006", "IS", "10/06/2026"));
    sql("UPDATE twrkgrid SET premium_amt = 4500, endorse_premium_amt = 4500 WHERE wip_no = 'W800000006'");
    ASSERT_NO_FATAL_FAILURE(bound("W800000006", "IS", 4));
    EXPECT_EQ(charged("W800000006"), "P=1800.00 L=1800.00 S=1800.00 R=1800.00 C=1800.00");
    EXPECT_EQ(history(), (QStringList{"N/BD/0", "X/BD/1", "I/BD/2", "X/BD/3", "I/BD/4"}));
    EXPECT_EQ(policyPremium(), "3600.00");
}

// A section's property details are issued with the policy and come back to work with it.
TEST_P(BindJobTest, ThePropertyDetailsAreIssuedAndComeBackToWork) {
    makeWip("W800000001", "P000000101");
    sql("INSERT INTO tpprptyw_chn (wip_no, wip_iter_no, loc_no, section_cd, product_cd, total_sum_insured, risk_desc) "
        "VALUES ('W800000001', '1', 1, 1, 'PRP01', 1000000, 'Warehouse')");
    sql("INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd) VALUES "
        "('W800000001', '1', 1, 1, 'HAZARD-GRADE-CODE', 1, 'LO'), "
        "('W800000001', '1', 1, 1, 'LOCAL-RISK-CODE', 2, 'L259')");
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(count("tpprpty_chn", "wip_no = 'W800000001' AND policy_no = 'P000000101' AND risk_desc = 'Warehouse'"),
              1);
    EXPECT_EQ(
        count("tpprpty_adtnl", "wip_no = 'W800000001' AND policy_no = 'P000000101' AND policy_iss_off_cd = '001'"), 2);

    ASSERT_NO_FATAL_FAILURE(makeMidtermWip("W800000002", "P000000101", "ES"));
    EXPECT_EQ(sqlValue("SELECT risk_desc FROM tpprptyw_chn WHERE wip_no = 'W800000002' AND loc_no = 1 AND "
                       "section_cd = 1"),
              "Warehouse");
    EXPECT_EQ(sqlValue("SELECT item_cd FROM tpprptyw_adtnl WHERE wip_no = 'W800000002' AND list_nm = "
                       "'HAZARD-GRADE-CODE'"),
              "LO");
    // The endorsement's change is issued with it; the new business keeps its own.
    sql("UPDATE tpprptyw_chn SET risk_desc = 'Warehouse and yard' WHERE wip_no = 'W800000002'");
    const qint64 id = post("W800000002", "ES", "P000000101", 1);
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT risk_desc FROM tpprpty_chn WHERE wip_no = 'W800000002' AND endorsement_no = 1"),
              "Warehouse and yard");
    EXPECT_EQ(sqlValue("SELECT risk_desc FROM tpprpty_chn WHERE wip_no = 'W800000001'"), "Warehouse");
}

TEST_P(BindJobTest, ARefusedBindIsMarkedFailedWithItsReasonAndWritesNothing) {
    makeWip("W800000001", "P000000101");
    makeWip("W800000005", "P000000105");
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd) "
        "VALUES ('001', 'W800000006', '1', 'P000000106', 'NS')");  // never saved: no general information
    sql("UPDATE tpolkeyw SET pol_status_cd = 'NX' WHERE wip_no = 'W800000005'");
    // No worksheet rows; only deleted ones; a product the login has authority for only in another
    // reference group (and another user has it here).
    makeWip("W800000007", "P000000107");
    sql("DELETE FROM twrkgrid WHERE wip_no = 'W800000007'");
    makeWip("W800000008", "P000000108");
    sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'W800000008'");
    makeWip("W800000010", "P000000110");
    sql("UPDATE tpolkeyw SET product_cd = 'LIA01' WHERE wip_no = 'W800000010'");
    sql("UPDATE tpolicyw SET product_cd = 'LIA01' WHERE wip_no = 'W800000010'");
    sql("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd) VALUES ('CHN002', ?, 'LIA01'), "
        "('CHN001', 'SOMEONE', 'LIA01')",
        {tester()});
    const QString before = issuedState();
    const struct {
        const char* name;
        const char* wip;
        const char* type;
        const char* policy;
        const char* office;
        const char* reason;  // a part of the remarks
    } cases[] = {
        {"no policy number", "W800000001", "NB", "", "001", "no policy number"},
        {"another policy number", "W800000001", "NB", "P000000999", "001", "not the one"},
        {"another office", "W800000001", "NB", "P000000101", "002", "not in work under office 002"},
        {"no general information", "W800000006", "NB", "P000000106", "001", "no general information"},
        {"a deleted WIP", "W800000005", "NB", "P000000105", "001", "deleted (NX)"},
        {"a type no bind takes", "W800000001", "QN", "P000000101", "001", "transaction type 'QN'"},
        {"an unknown WIP", "W800000404", "NB", "P000000101", "001", "not in work"},
        {"no worksheet rows", "W800000007", "NB", "P000000107", "001", "no worksheet rows"},
        {"only deleted worksheet rows", "W800000008", "NB", "P000000108", "001", "no worksheet rows"},
        {"no product authority", "W800000010", "NB", "P000000110", "001", "no authority for product LIA01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = queued(c.wip, c.type, c.policy, c.office);
        EXPECT_EQ(bindAll(), 1);
        const Row r = request(id);
        EXPECT_EQ(r.bindCd, "X");
        EXPECT_TRUE(r.started && r.ended);
        EXPECT_TRUE(r.remarks.startsWith(QStringLiteral("Msg %1: ").arg(jobs::kBindRefused))) << r.remarks.toStdString();
        EXPECT_TRUE(r.remarks.contains(QLatin1String(c.reason))) << r.remarks.toStdString();
        EXPECT_EQ(issuedState(), before);
    }
    // A deleted WIP is not open for a transaction on its policy (issued from another WIP).
    sql("INSERT INTO tpolkey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, wip_no, "
        "wip_iteration_no, record_type_cd) VALUES ('001', 'P000000105', 0, '000000', 0, 'W800000099', '1', 'N')");
    EXPECT_EQ(wipCheck("P000000105", "ES"), "-2,,");
    // The exit check finds the failures.
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_tclntsvr_failed_prs ' ', ' ', ' ', ' ', '%1', 0, 'Y'")
                            .arg(session->loginName()))),
              "X");
}

TEST_P(BindJobTest, AFailureHalfWayLeavesTheMastersAsTheyWereAndTheWipResumable) {
    makeWip("W800000001", "P000000101");
    const QString before = issuedState();
    const qint64 first = post("W800000001", "NB", "P000000101");
    // The claim's two statements, the bind's claim renewal, its four checks of the WIP and three of
    // the authority and worksheet, then five and a half copies.
    jobs::failJobStatementAfter(2 + 1 + 4 + 3 + 11);
    EXPECT_EQ(bindAll(), 1);
    const Row failed = request(first);
    EXPECT_EQ(failed.bindCd, "X");
    EXPECT_TRUE(failed.remarks.startsWith("Msg 547: ")) << failed.remarks.toStdString();
    EXPECT_EQ(issuedState(), before);
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W800000001'"), "");
    EXPECT_EQ(count("twrkgrid", "wip_no = 'W800000001'"), 3);

    // Posted again, the WIP binds.
    const qint64 again = post("W800000001", "NB", "P000000101");
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(again).bindCd, "Y") << request(again).remarks.toStdString();
    EXPECT_EQ(request(first).bindCd, "X");
}

TEST_P(BindJobTest, APolicyKeyIsBoundOnce) {
    makeWip("W800000001", "P000000101");
    makeWip("W800000009", "P000000101");  // another WIP numbered with the same policy
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);
    const QString bound = issuedState();

    const qint64 sameWip = queued("W800000001", "NB", "P000000101");
    const qint64 sameKey = post("W800000009", "NB", "P000000101");
    EXPECT_EQ(bindAll(), 2);
    EXPECT_EQ(request(sameWip).bindCd, "X");
    EXPECT_TRUE(request(sameWip).remarks.contains("bound already")) << request(sameWip).remarks.toStdString();
    EXPECT_EQ(request(sameKey).bindCd, "X");
    EXPECT_TRUE(request(sameKey).remarks.contains("by WIP W800000001")) << request(sameKey).remarks.toStdString();
    EXPECT_EQ(issuedState(), bound);
}

TEST_P(BindJobTest, ANewBusinessUnderItsPriorPolicysNumberOpensATermOfItsOwn) {
    makeWip("W800000001", "P000000101");
    post("W800000001", "NB", "P000000101");
    ASSERT_EQ(bindAll(), 1);
    const QString priorTerm = QStringLiteral("SELECT wip_no, renewal_cert_no, endorsement_no, insured_name FROM tpolicy "
                                             "WHERE policy_no = 'P000000101' AND renewal_cert_no = '000000'");
    const auto prior = sql(priorTerm).rows;
    ASSERT_EQ(prior.size(), 1);

    // The renewal names P000000101 as its prior policy; W800000003 names none.
    makeWip("W800000002", "");
    makeWip("W800000003", "");
    sql("UPDATE tpolicyw SET prior_policy_no = 'P000000101' WHERE wip_no = 'W800000002'");
    const auto refusedWith = [&](const QString& call, const char* why) {
        SCOPED_TRACE(call.toStdString());
        const auto out = run(call);
        ASSERT_FALSE(messages(out).isEmpty());
        EXPECT_EQ(messages(out).first().number, 20999);
        EXPECT_TRUE(messages(out).first().text.contains(QLatin1String(why))) << messages(out).first().text.toStdString();
    };
    refusedWith("exec CL_CHN_UPDATE_POLNO 'W800000003', '1', 'P000000101', 0, '0'", "held by WIP W800000001");
    refusedWith("exec CL_CHN_UPDATE_POLNO 'W800000002', '1', 'P000000101', 5, '1'", "never issued with certificate 5");
    EXPECT_EQ(sqlValue("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W800000002'"), "");

    EXPECT_EQ(firstResult(run("exec CL_CHN_UPDATE_POLNO 'W800000002', '1', 'p000000101', 0, '1'")).rows,
              (QVector<QStringList>{{"-1", "000001"}}));
    EXPECT_EQ(sql("SELECT policy_no, renewal_cert_no FROM tpolkeyw WHERE wip_no = 'W800000002'").rows,
              (QVector<QVariantList>{{"P000000101", "000001"}}));
    // While it is in work no other WIP takes the number, its prior policy's or not.
    sql("UPDATE tpolicyw SET prior_policy_no = 'P000000101' WHERE wip_no = 'W800000003'");
    refusedWith("exec CL_CHN_UPDATE_POLNO 'W800000003', '1', 'P000000101', 0, '0'", "held by WIP W800000002");
    // The new term's first transaction.
    EXPECT_EQ(value(run("exec cl_chn_Getnext_endors_no 'W800000002', '1', '001', 'P000000101', 0, '000001', 1, "
                        "'CHN001'")),
              "0");

    const qint64 id = post("W800000002", "NB", "P000000101", 0, "1", "B", "001", "000001");
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    const auto keys = sql("SELECT wip_no, renewal_cert_no, eff_dt_seq_no, record_type_cd FROM tpolkey WHERE policy_no "
                          "= 'P000000101' ORDER BY renewal_cert_no");
    ASSERT_EQ(keys.rows.size(), 2);
    EXPECT_EQ(keys.rows[0][0].toString(), "W800000001");
    EXPECT_EQ(keys.rows[1][0].toString(), "W800000002");
    EXPECT_EQ(keys.rows[1][1].toString(), "000001");
    EXPECT_EQ(keys.rows[1][2].toInt(), 0);
    EXPECT_EQ(sql(priorTerm).rows, prior);
    EXPECT_EQ(count("tpolprm", "policy_no = 'P000000101' AND renewal_cert_no = '000000'"), 3);
    EXPECT_EQ(count("tpolprm", "wip_no = 'W800000002' AND renewal_cert_no = '000001'"), 3);

    // A new business posted into an issued term is refused and writes nothing.
    const QString before = issuedState();
    sql("UPDATE tpolkeyw SET policy_no = 'P000000101' WHERE wip_no = 'W800000003'");
    const qint64 into = post("W800000003", "NB", "P000000101", 1);
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(into).bindCd, "X");
    EXPECT_TRUE(request(into).remarks.contains("opens a term of its own")) << request(into).remarks.toStdString();
    EXPECT_EQ(issuedState(), before);
}

TEST_P(BindJobTest, TwoWorkersRacingDoEachBindOnce) {
    constexpr int kBinds = 6;
    QVector<qint64> ids;
    for (int i = 0; i < kBinds; ++i) {
        const QString wip = QStringLiteral("W8000001%1").arg(i, 2, 10, QChar(u'0'));
        const QString policy = QStringLiteral("P0000001%1").arg(i, 2, 10, QChar(u'0'));
        makeWip(wip, policy);
        ids << post(wip, "NB", policy);
    }
    EXPECT_EQ(raceTwoWorkers(), kBinds);
    for (qint64 id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    }
    EXPECT_EQ(count("tpolkey", "wip_no LIKE 'W8000001%'"), kBinds);
}

TEST_P(BindJobTest, AWorkerTakesOnlyItsInstancesRequestsAndTheBindsFirst) {
    makeWip("W800000001", "P000000101");
    makeWip("W800000002", "P000000102");
    const qint64 one = post("W800000001", "NB", "P000000101", 0, "1");
    // Queued first, to the same instance: a preparation with a process code no preparation has
    // (the post refuses one now; one queued before still meets the worker).
    const qint64 other = queued("W800000003", "ES", "P000000101");
    sql("UPDATE tclntsvr SET service_cd = 'M', server_inst_no = '2' WHERE request_id = ?", {other});
    const qint64 two = post("W800000002", "NB", "P000000102", 0, "2");
    std::vector<qint64> order;
    jobs::BindWorker worker(QStringLiteral("2"), [&order](const jobs::BindOutcome& o) { order.push_back(o.request); });
    EXPECT_EQ(worker.runPass(*session), 2);
    EXPECT_EQ(order, (std::vector<qint64>{two, other}));
    EXPECT_EQ(request(two).bindCd, "Y");
    const Row unknown = request(other);
    EXPECT_EQ(unknown.bindCd, "X");
    EXPECT_TRUE(unknown.remarks.startsWith("Msg 20395: ")) << unknown.remarks.toStdString();
    const Row waiting = request(one);
    EXPECT_EQ(waiting.bindCd, "N");
    EXPECT_FALSE(waiting.started);
    EXPECT_EQ(bindAll("1"), 1);
    EXPECT_EQ(request(one).bindCd, "Y");
    EXPECT_EQ(bindAll(), 0);
}

TEST_P(BindJobTest, ADeadlockVictimIsSentAgainAndAPersistentOneWaitsForTheNextPass) {
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    // The look for waiting binds and the claim are chosen as victims; the claim is sent again.
    engine::injectFault(place(), engine::Fault::Deadlock, 2);
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(id).bindCd, "Y");

    makeWip("W800000002", "P000000102");
    const qint64 next = post("W800000002", "NB", "P000000102");
    engine::injectFault(place(), engine::Fault::Deadlock, 10);
    EXPECT_EQ(bindAll(), 0);
    const Row untouched = request(next);
    EXPECT_EQ(untouched.bindCd, "N");
    EXPECT_FALSE(untouched.started);
    engine::clearFaults(place());
    EXPECT_EQ(bindAll(), 1);
    EXPECT_EQ(request(next).bindCd, "Y");
}

TEST_P(BindJobTest, TheWorkerThreadBindsWhatIsPostedAndSignsOnAgainAfterALostSession) {
    makeWip("W800000001", "P000000101");
    makeWip("W800000002", "P000000102");
    std::atomic<int> connects{0};
    jobs::BindWorkerThread worker(
        [this, &connects]() -> std::unique_ptr<engine::Session> {
            ++connects;
            auto s = login(tester(), QStringLiteral("secret-1"));
            if (s) s->use(QStringLiteral("KORU"));
            return s;
        },
        QString(), std::chrono::milliseconds(20));
    const auto waitFor = [this](qint64 id) {
        for (int i = 0; i < 500 && request(id).bindCd == u"N"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return request(id).bindCd;
    };
    const qint64 first = post("W800000001", "NB", "P000000101");
    EXPECT_EQ(waitFor(first), "Y");
    // Every session of the place dies; the worker signs on again for the next bind.
    engine::injectFault(place(), engine::Fault::DropConnection);
    session = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(session);
    session->use(QStringLiteral("KORU"));
    const qint64 second = post("W800000002", "NB", "P000000102");
    EXPECT_EQ(waitFor(second), "Y");
    EXPECT_GE(connects.load(), 2);
    worker.stop();
}

TEST_P(BindJobTest, AClaimWhoseWorkerDiedIsTakenUpAfterItsLeaseAndBoundOnce) {
    using namespace std::chrono_literals;
    jobs::setBindLeaseForTests(300ms);
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    // A worker claims the bind and dies before it binds.
    ASSERT_EQ(sendAs(jobs::kBindClaimJob, {QString(), QStringLiteral("gone:1")}), id);
    // While the claim holds, no other worker takes it.
    EXPECT_EQ(bindAll(), 0);
    EXPECT_EQ(request(id).bindCd, "N");
    EXPECT_EQ(holder(id), "gone:1");

    std::this_thread::sleep_for(350ms);
    jobs::BindWorker other;
    EXPECT_EQ(other.runPass(*session), 1);
    const Row done = request(id);
    EXPECT_EQ(done.bindCd, "Y") << done.remarks.toStdString();
    EXPECT_EQ(holder(id), other.workerId());
    EXPECT_EQ(count("tpolkey", "wip_no = 'W800000001'"), 1);
    const QString bound = issuedState();

    // The first worker comes back: it neither binds the request again nor marks it failed.
    const QString why = lateWorkerRefusal(id, QStringLiteral("gone:1"));
    EXPECT_TRUE(why.startsWith("Msg 20390: ")) << why.toStdString();
    EXPECT_EQ(request(id).bindCd, "Y");
    EXPECT_EQ(request(id).remarks, done.remarks);
    EXPECT_EQ(issuedState(), bound);
    // A finished bind is never claimed again, however old.
    std::this_thread::sleep_for(350ms);
    EXPECT_EQ(bindAll(), 0);
}

// A claim whose worker's process is gone from this machine is taken at once, whatever its lease;
// a live process's claim, or another machine's, waits for the lease.
TEST_P(BindJobTest, AClaimWhoseProcessIsGoneIsTakenAtOnceAndBoundOnce) {
    using namespace std::chrono_literals;
    jobs::setBindLeaseForTests(1h);
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    const QString host = QSysInfo::machineHostName().left(30);
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted(10000));
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(10000));
    for (const QString& alive : {QStringLiteral("%1:%2:7-abcdef").arg(host).arg(QCoreApplication::applicationPid()),
                                 QStringLiteral("another-machine:%1:7-abcdef").arg(gone)}) {
        SCOPED_TRACE(alive.toStdString());
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tclntsvr SET start_dt = ?, claim_dt = ?, worker_id = ? WHERE request_id = ?"),
                    {jobs::queueNow(), jobs::queueNow(), alive, id});
        EXPECT_EQ(bindAll(), 0);
        EXPECT_EQ(holder(id), alive);
    }
    const QString dead = QStringLiteral("%1:%2:7-abcdef").arg(host).arg(gone);
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tclntsvr SET worker_id = ? WHERE request_id = ?"),
                {dead, id});
    jobs::BindWorker other;
    EXPECT_EQ(other.runPass(*session), 1);
    EXPECT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    EXPECT_EQ(holder(id), other.workerId());
    EXPECT_EQ(count("tpolkey", "wip_no = 'W800000001'"), 1);
    EXPECT_EQ(bindAll(), 0);
}

TEST_P(BindJobTest, AWorkerWhoseClaimWasTakenOverWritesNothing) {
    using namespace std::chrono_literals;
    jobs::setBindLeaseForTests(200ms);
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    const QString before = issuedState();
    ASSERT_EQ(sendAs(jobs::kBindClaimJob, {QString(), QStringLiteral("slow:1")}), id);
    std::this_thread::sleep_for(250ms);
    ASSERT_EQ(sendAs(jobs::kBindClaimJob, {QString(), QStringLiteral("quick:2")}), id);

    // The slow worker is back before the quick one bound: refused, nothing written or marked.
    const QString why = lateWorkerRefusal(id, QStringLiteral("slow:1"));
    EXPECT_TRUE(why.contains("held by worker quick:2")) << why.toStdString();
    EXPECT_EQ(issuedState(), before);
    const Row waiting = request(id);
    EXPECT_EQ(waiting.bindCd, "N");
    EXPECT_FALSE(waiting.ended);
    EXPECT_EQ(holder(id), "quick:2");

    EXPECT_EQ(sendAs(jobs::kBindJob, {qlonglong(id), QStringLiteral("quick:2")}), jobs::kJobDone);
    EXPECT_EQ(request(id).bindCd, "Y");
    EXPECT_EQ(count("tpolkey", "wip_no = 'W800000001'"), 1);
}

// A worker whose bind runs past the lease is alive: another worker looking meanwhile takes nothing.
TEST_P(BindJobTest, ABindStillRunningPastItsLeaseIsNotTakenOver) {
    using namespace std::chrono_literals;
    jobs::setBindLeaseForTests(100ms);
    makeWip("W800000001", "P000000101");
    const qint64 id = post("W800000001", "NB", "P000000101");
    std::mutex mu;
    std::condition_variable cv;
    bool holding = false, release = false;
    jobs::setBindHoldForTests([&] {
        std::unique_lock lock(mu);
        holding = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    std::unique_ptr<engine::Session> second = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(second);
    second->use(QStringLiteral("KORU"));

    jobs::BindWorker slow, quick;
    std::atomic<int> slowDone{-1}, quickDone{-1};
    std::thread first([&] { slowDone = slow.runPass(*session); });
    {
        std::unique_lock lock(mu);
        EXPECT_TRUE(cv.wait_for(lock, 20s, [&] { return holding; }));
    }
    std::this_thread::sleep_for(150ms);
    std::thread other([&] { quickDone = quick.runPass(*second); });
    std::this_thread::sleep_for(200ms);
    {
        std::lock_guard lock(mu);
        release = true;
    }
    cv.notify_all();
    first.join();
    other.join();
    second.reset();

    EXPECT_EQ(slowDone.load(), 1);
    EXPECT_EQ(quickDone.load(), 0);
    EXPECT_EQ(request(id).bindCd, "Y");
    EXPECT_EQ(holder(id), slow.workerId());
    EXPECT_EQ(count("tpolkey", "wip_no = 'W800000001'"), 1);
}

KORU_INSTANTIATE_STORES(BindJobTest);

// koru may end by exit() from wherever its last screen ends it: the embedded server's worker thread
// ends with it, whatever it was doing, and the program's exit status is its own.
TEST(EmbeddedBindWorker, EndsWithTheProgramsExit) {
    KORU_SKIP_UNLESS_STORE(TestStore::SQLite);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Made before the worker, so the exit removes it after the worker ended, as koru's
            // own state.
            static TestServer server(TestStore::SQLite, TestServer::Content::Koru);
            server.addLogin(QStringLiteral("tester"), QStringLiteral("secret-1"));
            for (int i = 0; i < 5; ++i)
                server.sql(QStringLiteral("KORU"),
                           QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, "
                                          "trans_type, pol_iss_off_cd, policy_no) VALUES (?, ?, '1', 'B', 'NB', '001', "
                                          "'P1')"),
                           {i + 1, QStringLiteral("W%1").arg(i)});
            jobs::startEmbeddedBindWorker({server.place(), QStringLiteral("tester"), QStringLiteral("secret-1"),
                                           QStringLiteral("KORU"), QStringLiteral("test")});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace koru::test
