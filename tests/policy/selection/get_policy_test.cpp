// Copy from an issued policy on its real screen with the embedded worker beside the session: the
// checks of the key and the question, a source that is not found, a done copy that reloads the
// general information on the new WIP with the DURL values carried over, and a cancelled wait.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "database/jobs/bind_worker.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/policy_screens.h"
#include "policy/selection/frmGetPolicy.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

QString text(qint32 message) { return GetMessageText(message); }

class GetPolicyTest : public PolicySession {
protected:
    GetPolicyTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        gstrAppMode = QStringLiteral("QS");
        gstrEnsureUserID = server->user();
        gstrRefNo = QStringLiteral("W000000500");
        gstrWipIterNo = QStringLiteral("1 ");
        gbWorksheetExists = false;
        gbCopyPolicyReload = false;
        registerPolicyScreens();
        forms::registerScreen(QStringLiteral("frmGInfoMLStandIn"), [this] {
            // What the general information would read at its load.
            seenByGInfo = QStringList{TrimBlanks(gstrRefNo), gstrAppMode, gbCopyPolicyReload ? "copy" : "plain"};
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGInfoMLStandIn"));
            forms::markLoaded(w);
            return w;
        });
        gfrmGInfo.set(QStringLiteral("frmGInfoMLStandIn"));
        forms::setModalHandler([](QWidget*) { return 2; });
        gPolicyCopyTiming = {5, 20000};
    }
    void TearDown() override {
        jobs::stopEmbeddedBindWorker();
        forms::setModalHandler({});
        deleteScreens({"frmGInfoMLStandIn", "frmGetPolicy"});
        forms::unregisterScreen(QStringLiteral("frmGInfoMLStandIn"));
        gPolicyCopyTiming = {};
        PolicySession::TearDown();
    }
    void startWorker() {
        jobs::startEmbeddedBindWorker({server->place(), server->user(), server->password(), "KORU", "test"});
    }
    QString sqlValue(const QString& sql, const QVariantList& params = {}) {
        const auto r = server->sql(sql, params);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // The user's entry of the key and OK.
    static void enter(frmGetPolicy& s, const QString& policy, const QString& certificate) {
        s.txtPolicyNo->clear();
        s.txtCertificateNo->clear();
        QTest::keyClicks(s.txtPolicyNo, policy);
        QTest::keyClicks(s.txtCertificateNo, certificate);
        QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    }
    static bool loaded(const char* name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms::isLoaded(QString::fromLatin1(name));
    }

    QStringList seenByGInfo;
};

// Each refusal names its reason, keeps the screen open and asks nothing of the server's queue.
TEST_F(GetPolicyTest, BadKeyOrNoSourceLeavesTheScreenOpen) {
    QPointer<frmGetPolicy> s = new frmGetPolicy;
    EXPECT_EQ(forms::BackColor(s->txtCertificateNo), forms::kColorYellow);
    EXPECT_EQ(forms::BackColor(s->txtPolicyNo), forms::kColorYellow);
    EXPECT_TRUE(s->txtCertificateNo->text().isEmpty());
    struct Case {
        const char* what;
        const char* policy;
        const char* certificate;
        int answer;  // to the question, when it is asked
        QStringList boxes;
    };
    const Case cases[] = {
        {"no policy", "   ", "1", 0, {text(86)}},
        {"certificate not a number", "P000013600", "abc", 0, {text(2544)}},
        {"certificate 0", "P000013600", "0", 0, {text(2544)}},
        {"No to the question, trimmed number", " P0000136 ", " 7 ", forms::vbNo, {text(2545) + "P0000136"}},
        {"no such certificate", "P000013600", " 7 ", forms::vbYes, {text(2545) + "P000013600", text(270)}},
        {"unknown policy", "P000099999", "1", forms::vbYes, {text(2545) + "P000099999", text(270)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        gstrPolicyNo = QStringLiteral("KEEP");
        if (c.answer) boxes->queueAnswer(c.answer);
        enter(*s, c.policy, c.certificate);
        EXPECT_EQ(boxes->texts().join("|").toStdString(), c.boxes.join("|").toStdString());
        if (!c.answer) {
            EXPECT_EQ(boxes->boxes().value(0).icon(), forms::vbInformation);
        }
        ASSERT_TRUE(loaded("frmGetPolicy"));
        EXPECT_EQ(gstrPolicyNo, "KEEP");
        EXPECT_EQ(gstrRefNo, "W000000500");
    }
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr"), "0");
    // Cancel outside the wait closes the screen at once.
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(loaded("frmGetPolicy"));
}

// A Chinese session shows the copy screen's captions in Chinese.
TEST_F(GetPolicyTest, ChineseSessionShowsTheCaptionsInChinese) {
    gstrLanguageID = QStringLiteral("2");
    QPointer<frmGetPolicy> s = new frmGetPolicy;
    EXPECT_EQ(s->windowTitle(), QString::fromUtf8("复制自："));
    EXPECT_EQ(s->lblPolicyNo->text(), QString::fromUtf8("保单号"));
    EXPECT_EQ(s->lblCertificateNo->text(), QString::fromUtf8("证书号"));
    EXPECT_EQ(s->cmdOK->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(s->cmdCancel->text(), QString::fromUtf8("取消"));
}

// An issued policy with endorsement 0 counts as not found: the source needs an endorsement.
TEST_F(GetPolicyTest, SourceWithEndorsementZeroIsNotFound) {
    server->sql("UPDATE tpolicy SET certificate_no = 1 WHERE policy_no = 'P000000003'");
    QPointer<frmGetPolicy> s = new frmGetPolicy;
    boxes->queueAnswer(forms::vbYes);
    enter(*s, "P000000003", "1");
    EXPECT_EQ(boxes->texts(), (QStringList{text(2545) + "P000000003", text(270)}));
    EXPECT_TRUE(loaded("frmGetPolicy"));
}

// Yes: the worker copies the policy into a new WIP; the screen closes, the DURL values of the
// WIP that was in work go into the new one, and the general information reloads on it as new
// business following a copy.
TEST_F(GetPolicyTest, DoneCopyReloadsTheGeneralInformationWithTheOverlay) {
    server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                "VALUES ('001', 'W000000500', '1', 'NS', 'PRP01')");
    server->sql("INSERT INTO tmultnatw (wip_no, wip_iteration_no, durl_cd1, durl_cd2, durl_cd3, durl_cd4, durl_amt, "
                "durl_no6, durl_text7, durl_no8) VALUES ('W000000500', '1', 'A1', 'B2', 'C3', 'D4', 1500.25, 6, "
                "'seven', 8)");
    startWorker();
    QPointer<frmGetPolicy> s = new frmGetPolicy;
    boxes->queueAnswer(forms::vbYes);
    // The demo policy's only certificate is 0, which the screen refuses: it is issued as 1 here.
    server->sql("UPDATE tpolicy SET certificate_no = 1 WHERE policy_no = 'P000013600'");
    server->sql("UPDATE tpolkey SET certificate_no = 1 WHERE policy_no = 'P000013600'");
    enter(*s, "P000013600", "1");
    const QString wip = TrimBlanks(gstrRefNo);
    ASSERT_NE(wip, "W000000500") << boxes->texts().join(" | ").toStdString();
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_FALSE(loaded("frmGetPolicy"));
    EXPECT_EQ(seenByGInfo, (QStringList{wip, "NS", "copy"}));
    EXPECT_TRUE(gbWorksheetExists);
    EXPECT_TRUE(gstrPolicyNo.isEmpty());
    EXPECT_EQ(glEndorNo, 0);
    const auto row = server->sql("SELECT durl_cd1, durl_cd2, durl_cd3, durl_cd4, durl_no6, durl_text7, durl_no8, "
                                 "trans_type_cd FROM tmultnatw WHERE wip_no = ?",
                                 {wip});
    ASSERT_EQ(row.rows.size(), 1);
    QStringList values;
    for (const QVariant& v : row.rows[0]) values << v.toString().trimmed();
    EXPECT_EQ(values, (QStringList{"A1", "B2", "C3", "D4", "6", "seven", "8", "NS"}));
    EXPECT_EQ(ShownAmountOf(sqlValue("SELECT durl_amt FROM tmultnatw WHERE wip_no = ?", {wip})),
              Currency::parse(QStringLiteral("1500.25")).value());
}

// A cancelled wait restores the WIP in work, reloads nothing and leaves the request queued.
TEST_F(GetPolicyTest, CancelledWaitRestoresTheWipInWork) {
    server->sql("UPDATE tpolicy SET certificate_no = 1 WHERE policy_no = 'P000013600'");
    server->sql("UPDATE tpolkey SET certificate_no = 1 WHERE policy_no = 'P000013600'");
    QPointer<frmGetPolicy> s = new frmGetPolicy;
    s->mbCancel = true;  // as Cancel pressed while the wait polls
    boxes->queueAnswer(forms::vbYes);
    enter(*s, "P000013600", "1");
    EXPECT_EQ(gstrRefNo, "W000000500");
    EXPECT_FALSE(gbCopyPolicyReload);
    EXPECT_TRUE(seenByGInfo.isEmpty());
    EXPECT_FALSE(loaded("frmGetPolicy"));
    EXPECT_TRUE(gstrPolicyNo.isEmpty());
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclntsvr WHERE process_cd = '17'"), "1");
}

}  // namespace
}  // namespace koru::test
