// The office the README's "A shared office" makes, with its own commands and nothing else, served
// by an office server: its underwriter signs on at the window in the README's group, issues new
// business on the comprehensive property product for the README's client and submission, prints
// its documents, and finds the policy on the selection to endorse and cancel it.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/context/context.h"
#include "platform/winapi/profile.h"
#include "tests/scenarios/policy_life_fixture.h"
#include "tests/support/readme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

class ReadmeOfficeScenario : public PolicyLifeScenario {
protected:
    void SetUp() override {
        // One office, whichever store the other scenarios run on: PostgreSQL behind its server.
        KORU_SKIP_UNLESS_STORE(TestStore::Server);
        if (sessionStore() != TestStore::SQLite) GTEST_SKIP() << "the README's office runs once, behind its server";
        windir = std::make_unique<TempWinDir>();
        server = std::make_unique<TestServer>(TestStore::Server, TestServer::Content::Nothing);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();

        // The README's commands for the office itself; the database, the certificate, the server
        // and PostgreSQL's own lines are the test server's.
        const QStringList commands = readmeCommands();
        ASSERT_GE(commands.size(), 10);
        for (const QString& command : commands) {
            QStringList words = command.split(u' ', Qt::SkipEmptyParts);
            if (!words.takeFirst().endsWith(QStringLiteral("/koru-admin")) || words.value(0) == u"server") continue;
            ASSERT_NO_FATAL_FAILURE(follow(words));
        }
        user = server->loginName(QStringLiteral("uw"));
        password = passwordOf(user);

        ASSERT_NO_FATAL_FAILURE(signOnThroughOfficeServer(group_, refGroup_));
    }

    static QString passwordOf(const QString& login) { return login + QStringLiteral("-pass-word"); }

    // One koru-admin command of the README on the test's office: its place, and the cluster's
    // own names for the README's logins; user add reads the password and says the group.
    void follow(QStringList words) {
        SCOPED_TRACE(words.join(u' ').toStdString());
        for (QString& w : words) {
            if (w == u"postgresql:///koru") w = server->adminPlace();
            else if (w == u"uw" || w == u"clerk") w = server->loginName(w);
        }
        if (words.value(0) == u"init") words[1] = server->adminPlace();
        QByteArray input;
        if (words.value(0) == u"user" && words.value(1) == u"add")
            input = (passwordOf(words.value(2)) + u'\n').toUtf8();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/koru-admin"), words);
        ASSERT_TRUE(p.waitForStarted(10000));
        p.write(input);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        ASSERT_EQ(p.exitCode(), 0) << out.toStdString() << QString::fromUtf8(p.readAllStandardError()).toStdString();
        const auto m = QRegularExpression(QStringLiteral("GroupID=(\\w+) RefGroup=(\\w+)")).match(out);
        if (m.hasMatch() && words.value(2) == server->loginName(QStringLiteral("uw"))) {
            group_ = m.captured(1);
            refGroup_ = m.captured(2);
        }
    }

    QString group_, refGroup_;
};

TEST_F(ReadmeOfficeScenario, TheUnderwriterIssuesPrintsEndorsesAndCancels) {
    ASSERT_EQ(group_, "UW");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    shoot("main-menu");

    // New business for the README's client on 0601, its submission on the policy details.
    clientNo = QStringLiteral("8000004");
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo, QStringLiteral("Property Comprehensive"),
                                               QStringLiteral("0601"), QStringLiteral("S26000000900")));
    // The rating screen asks for the first location at once.
    ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformationTo("frmLocationPVN"));
    wip = sqlValue("SELECT MAX(wip_no) FROM tpolicyw WHERE client_no = '8000004' AND product_cd = '0601'").trimmed();
    ASSERT_FALSE(wip.isEmpty());
    // The client has no address of its own to offer: the warehouse's is typed.
    typeInto("frmLocationPVN", "txtAddr1", "18 Zhujiang Road");
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbProvince", "Guang"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbCity", "Guangz"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbDistrict", "Yue"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbZip", "510030"));
    ASSERT_NO_FATAL_FAILURE(keepKeyLocation(1));
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(sectionToIssue(&policyNo));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
    EXPECT_EQ(sqlValue("SELECT wip_no FROM tsubmission WHERE submission_no = 'S26000000900'").trimmed(), wip);

    // Its documents, printed by the office's worker.
    ASSERT_NO_FATAL_FAILURE(printPass());
    EXPECT_GT(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE policy_no = '" + policyNo + "'"), 0);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE policy_no = '" + policyNo + "' AND status_cd <> 'P'"), 0)
        << sqlValue("SELECT MAX(fail_reason_txt) FROM tpolprtq WHERE policy_no = '" + policyNo + "'").toStdString();
    EXPECT_FALSE(QDir(spool_.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());

    // An endorsement raising the buildings' limit, from the main menu: the selection finds the
    // underwriter's own policy (the restrictions user add gave), the server prepares its WIP.
    ASSERT_NO_FATAL_FAILURE(endorseToRatedWorksheet(policyNo, QDate::currentDate().addDays(73), "3000000", "3,000,000.00"));
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicy WHERE policy_no = '" + policyNo + "' AND endorsement_no = 1"), 1);

    // A pro rata cancellation at the insured's request, from the main menu as well.
    ASSERT_NO_FATAL_FAILURE(cancelToRatedWorksheet(policyNo, QDate::currentDate().addDays(146), "Pro Rata", "Insured"));
    EXPECT_EQ(sqlValue("SELECT cancel_type_cd FROM tcancrsnw WHERE wip_no = '" + wip + "'").trimmed(), "011");
    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
    ASSERT_NO_FATAL_FAILURE(issueTransaction(policyNo));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicy WHERE policy_no = '" + policyNo + "' AND endorsement_no = 2"), 1);
    EXPECT_EQ(sqlValue("SELECT trans_type_cd FROM tpolicy WHERE policy_no = '" + policyNo + "' AND endorsement_no = 2")
                  .trimmed(),
              "XS");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
