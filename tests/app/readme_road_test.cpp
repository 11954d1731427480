// One policy's road in the demo office as an underwriter's workstation sends it, on each store, each
// batch on a session of its own as a koru-isql run has: new business bound with its documents
// queued and printed, an endorsement, a cancellation and its reinstatement each prepared and bound
// by the office's worker, then the clerk's enquiry of the policy and the endorsement the server refuses the clerk.
// The underwriter's group holds only the items the README gives its group UW, and Reinstatement.
#include "tests/app/readme_road.h"

#include "database/engine/server.h"
#include "documents/print_worker.h"
#include "tests/database/jobs/queue_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

const QStringList kUnderwriterItems{
    "ViewClient",          "CreateClient",        "Enquiry",     "NewBusiness",  "QuickQuote",  "Resume",
    "ProducerProductLink", "OverrideHazardGrade", "Endorsement", "Cancellation", "Reinstatement", "Print/Export"};

class ReadmeRoadTest : public QueueJobTest {
protected:
    void SetUp() override {
        QueueJobTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(officeLogin("uw", "ROADUW", kUnderwriterItems));
        ASSERT_NO_FATAL_FAILURE(officeLogin("clerk", "ROADCLERK", {"ViewClient", "Enquiry"}));
        engine::OfficeScope scope{QStringLiteral("KORU"), QStringLiteral("CHN001")};
        engine::ProductAuthority authority;
        authority.product = QStringLiteral("0601");
        authority.limit = Currency::fromWire("5000000").value_or(Currency());
        authority.login = server->loginName(QStringLiteral("uw"));
        const auto given = engine::giveProductAuthority(server->adminPlace(), scope, authority);
        ASSERT_TRUE(given.ok) << given.error.toStdString();
        // The broker's submission as koru-admin submission add keeps it.
        sql(QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, client_nm) "
                           "VALUES ('S26000000900', '8000004', '0601', ?, 'Great Ocean Shipping Co')"),
            {QDateTime(QDate::currentDate(), QTime(0, 0))});
        clerk = login(server->loginName(QStringLiteral("clerk")), QStringLiteral("secret-clerk"));
        ASSERT_TRUE(clerk);
        clerk->use(QStringLiteral("KORU"));
    }
    void TearDown() override {
        clerk.reset();
        QueueJobTest::TearDown();
    }

    // A login of the office in a rights group of its own holding the items, with the office's
    // default data restrictions, as koru-admin group add, user add and user restrict give them.
    void officeLogin(const char* base, const char* group, const QStringList& items) {
        const QString name = QString::fromLatin1(base);
        ASSERT_TRUE(server->addLogin(name, QStringLiteral("secret-") + name).ok);
        engine::OfficeScope scope{QStringLiteral("KORU"), QStringLiteral("CHN001")};
        const auto made = engine::addRightsGroup(server->adminPlace(), scope, QString::fromLatin1(group), items);
        ASSERT_TRUE(made.ok) << made.error.toStdString();
        server->addProfile(name, QString::fromLatin1(group));
        engine::DataRestrictions restrictions;
        auto r = engine::defaultRestrictions(server->adminPlace(), scope, QStringLiteral("001"), &restrictions);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        r = engine::setRestrictions(server->adminPlace(), scope, server->loginName(name), restrictions);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
    }

    // Each batch on a session of its own that ends with it, as one koru-isql run per batch: nothing
    // of the road may lean on what a session keeps (its holds of WIPs).
    RoadRunner sessionPerBatch(const char* base) {
        return [this, base](const QString& batch) {
            const auto s =
                login(server->loginName(QLatin1String(base)), QStringLiteral("secret-") + QLatin1String(base));
            if (!s) return RoadAnswer{false, {}, QStringLiteral("no sign-on")};
            s->use(QStringLiteral("KORU"));
            return sessionRunner(*s)(batch);
        };
    }

    // Batches through the koru-isql program as the login, one run each, as a workstation's script.
    RoadRunner isqlRunner(const char* base) {
        return [this, base](const QString& batch) {
            QProcess isql;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KORU_PASSWORD"), QStringLiteral("secret-") + QLatin1String(base));
            env.insert(QStringLiteral("KORU_WINDIR"), windir.path());
            isql.setProcessEnvironment(env);
            isql.start(QStringLiteral(KORU_BIN_DIR "/koru-isql"),
                       {QStringLiteral("-S"), place(), QStringLiteral("-U"), server->loginName(QLatin1String(base)),
                        QStringLiteral("-D"), QStringLiteral("KORU")});
            isql.write(batch.toUtf8());
            isql.closeWriteChannel();
            if (!isql.waitForFinished(30000)) isql.kill();
            return isqlAnswer(isql.exitStatus() == QProcess::NormalExit ? isql.exitCode() : -1,
                              QString::fromUtf8(isql.readAllStandardOutput()));
        };
    }

    // The worker's pass, then the WIP's latest request read as Issue's wait reads it.
    RequestState workedOn(const RoadRunner& run, const QString& wip, QString* remarks) {
        bindAll();
        return requestState(run, wip, remarks);
    }
    QString bindCode(const QString& wip) {
        return sqlValue(QStringLiteral("SELECT bind_cd FROM tclntsvr WHERE wip_no = ? AND service_cd = 'B'"), {wip});
    }
    // The buildings' limit on the bound worksheet of the WIP.
    std::optional<Currency> boundLimit(const QString& wip) {
        return Currency::fromWire(
            sqlValue(QStringLiteral("SELECT per_occ_limit_amt FROM tpolprm WHERE wip_no = ? AND cov_no = 1"), {wip}));
    }

    // The policy's issued transactions: "record type/status/endorsement number" in order.
    QStringList transactions(const QString& policy) {
        const auto r = sql(QStringLiteral("SELECT k.record_type_cd, k.pol_status_cd, p.endorsement_no FROM tpolkey k "
                                          "JOIN tpolicy p ON p.wip_no = k.wip_no AND p.wip_iteration_no = "
                                          "k.wip_iteration_no WHERE k.policy_no = ? ORDER BY k.eff_dt_seq_no"),
                           {policy});
        QStringList out;
        for (const QVariantList& row : r.rows)
            out << row[0].toString().trimmed() + u'/' + row[1].toString().trimmed() + u'/' + row[2].toString();
        return out;
    }

    std::unique_ptr<engine::Session> clerk;
    QTemporaryDir windir;
};

TEST_P(ReadmeRoadTest, EachTransactionOfThePolicyIsBoundByTheWorkerAndTheClerkOnlyReadsIt) {
    const RoadRunner run = sessionPerBatch("uw");
    RoadPolicy p;
    p.login = server->loginName(QStringLiteral("uw"));
    QString remarks;

    ASSERT_TRUE(issueNewBusiness(run, p)) << p.why.toStdString();
    EXPECT_EQ(requestState(run, p.wip), RequestState::Waiting);
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(bindCode(p.wip), "Y");
    EXPECT_EQ(transactions(p.policy), QStringList{"N/BD/0"});
    EXPECT_EQ(sqlValue("SELECT submission_no FROM tpolicy WHERE policy_no = ?", {p.policy}), "S26000000900");
    EXPECT_EQ(count("tpprpty", "wip_no = ? AND hazard_grade_cd = 'LO'", {p.wip}), 1);
    EXPECT_EQ(boundLimit(p.wip), Currency::fromWire("2000000"));
    // Its documents wait in the print queue, a row each document and copy, and the print worker
    // makes them.
    EXPECT_EQ(count("tpolprtq", "policy_no = ? AND status_cd = 'Q'", {p.policy}), 9);
    QString why;
    ASSERT_TRUE(server->storeDemoTemplates(&why)) << why.toStdString();
    QTemporaryDir spool;
    PrintWorker printer(spool.path(), spool.filePath(QStringLiteral("work")));
    EXPECT_EQ(printer.runPass(ownerSession()), 9);
    EXPECT_EQ(count("tpolprtq", "policy_no = ? AND status_cd = 'P'", {p.policy}), 9)
        << sqlValue("SELECT MAX(fail_reason_txt) FROM tpolprtq WHERE policy_no = ?", {p.policy}).toStdString();
    EXPECT_EQ(QDir(spool.path()).entryList({p.policy + QStringLiteral("-*.pdf")}, QDir::Files).size(), 9);

    const QDate endorsed = p.inception.addDays(60);
    ASSERT_TRUE(askEndorsement(run, p, endorsed)) << p.why.toStdString();
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    ASSERT_TRUE(postEndorsement(run, p, QStringLiteral("3000000"))) << p.why.toStdString();
    EXPECT_EQ(p.endorsement, 1);
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(bindCode(p.wip), "Y");
    EXPECT_EQ(transactions(p.policy), (QStringList{"N/BD/0", "E/BD/1"}));
    EXPECT_EQ(sqlValue("SELECT change_cd FROM tendchg WHERE wip_no = ?", {p.wip}), "01");
    EXPECT_EQ(boundLimit(p.wip), Currency::fromWire("3000000"));

    const QDate cancelled = p.inception.addDays(120);
    ASSERT_TRUE(askCancellation(run, p, cancelled)) << p.why.toStdString();
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    ASSERT_TRUE(postCancellation(run, p)) << p.why.toStdString();
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(bindCode(p.wip), "Y");
    EXPECT_EQ(transactions(p.policy), (QStringList{"N/BD/0", "E/BD/1", "X/BD/2"}));
    EXPECT_EQ(sqlValue("SELECT cancel_type_cd || '/' || cancel_reason_cd FROM tcancrsn WHERE wip_no = ?", {p.wip}),
              "011/01");

    // Reinstated without a gap: the prepared WIP carries the policy's producer and its whole
    // share, and the bind brings the policy back, charging back what the cancellation returned.
    const QString cancellation = p.wip;
    ASSERT_TRUE(askReinstatement(run, p, cancelled)) << p.why.toStdString();
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT producer_cd || '/' || CAST(share_pct AS int) FROM tpolcommw WHERE wip_no = ? AND "
                       "location_no = 0 AND section_no = 0 AND risk_no = 0 AND coverage_no = 0",
                       {p.wip}),
              "1/100");
    ASSERT_TRUE(postReinstatement(run, p)) << p.why.toStdString();
    EXPECT_EQ(p.endorsement, 3);
    ASSERT_EQ(workedOn(run, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(transactions(p.policy), (QStringList{"N/BD/0", "E/BD/1", "X/BD/2", "I/BD/3"}));
    EXPECT_EQ(run(QStringLiteral("exec cl_cr_chk_cancelled_policy '001', '%1'").arg(p.policy)).rows.value(0).value(0),
              "N");
    const auto premiumOf = [this](const QString& wip) {
        return Currency::fromWire(sqlValue(
            "SELECT endorse_premium_amt FROM tpolprm WHERE wip_no = ? AND level_cd = 'P'", {wip}));
    };
    ASSERT_TRUE(premiumOf(cancellation));
    EXPECT_LT(*premiumOf(cancellation), Currency());
    EXPECT_EQ(premiumOf(p.wip), Currency() - *premiumOf(cancellation));
    // The policy's premium is again what it was before the cancellation.
    const auto policyPremium = [&](qint64 upTo) {
        return run(QStringLiteral("exec CL_CHN_ENQ_CALC_POL_SUMMARY '001', '%1', 0, %2, '000000'")
                       .arg(p.policy)
                       .arg(upTo))
            .rows.value(0)
            .value(0)
            .toStdString();
    };
    EXPECT_NE(policyPremium(2), policyPremium(1));
    EXPECT_EQ(policyPremium(3), policyPremium(1));

    // The clerk reads the policy as the enquiry does, down to the reinstatement.
    const RoadRunner asClerk = sessionRunner(*clerk);
    Enquired seen;
    ASSERT_TRUE(enquire(asClerk, p.policy, &seen)) << seen.why.toStdString();
    QStringList listed;
    for (const QStringList& row : seen.listed) listed << row.value(1) + u'/' + row.value(3) + u'/' + row.value(5);
    EXPECT_EQ(listed, (QStringList{p.policy + "/N/0", p.policy + "/E/1", p.policy + "/X/2", p.policy + "/I/3"}));
    EXPECT_FALSE(seen.record.isEmpty());
    EXPECT_FALSE(seen.sheet.isEmpty());
    // An endorsement is refused the clerk: nothing is queued for it.
    const RoadAnswer refused =
        clerkAsksForEndorsement(asClerk, server->loginName(QStringLiteral("clerk")), p.policy, endorsed);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.messages.startsWith(QStringLiteral("Msg 21140,"))) << refused.messages.toStdString();
    EXPECT_EQ(count("tclntsvr", "LOWER(userid_cd) = LOWER(?)", {server->loginName(QStringLiteral("clerk"))}), 0);
}

// What koru-isql prints reads back as what the session answers: the numbers a step takes and the
// enquiry's wide rows, blanks, dates and all.
TEST_P(ReadmeRoadTest, KoruIsqlsOutputReadsBackAsTheSessionsAnswer) {
    Enquired bySession, byIsql;
    ASSERT_TRUE(enquire(sessionRunner(*clerk), QStringLiteral("P000001201"), &bySession))
        << bySession.why.toStdString();
    ASSERT_TRUE(enquire(isqlRunner("clerk"), QStringLiteral("P000001201"), &byIsql)) << byIsql.why.toStdString();
    EXPECT_EQ(byIsql.listed, bySession.listed);
    EXPECT_EQ(byIsql.record, bySession.record);
    EXPECT_EQ(byIsql.sheet, bySession.sheet);
    // A refusal is not ok, and says the server's message.
    const RoadAnswer refused = clerkAsksForEndorsement(isqlRunner("clerk"), server->loginName(QStringLiteral("clerk")),
                                                       QStringLiteral("P000001201"), QDate::currentDate());
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.messages.startsWith(QStringLiteral("Msg 21140,"))) << refused.messages.toStdString();
}

KORU_INSTANTIATE_STORES(ReadmeRoadTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
