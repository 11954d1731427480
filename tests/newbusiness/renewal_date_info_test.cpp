// The renewal-date rules screen over the rules record of the demo's rated new-business WIP
// (W900000017, property product PRP01, with rules of its own): the limits checked as the user
// types, Cancel's question, the view-only transactions, and a product changed since the rules
// were read. Keys are QTest's on the shown screen.
#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/messages.h"
#include "newbusiness/GInfoInstall_cr.h"
#include "newbusiness/frmRenewalDateInfo.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class RenewalDateInfoTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemoPoliciesInWork();
        loadDemo("instalments");
        loadDemo("remarks");
        resumeNewBusinessGlobals("W900000017");
        gstrProductCd = "PRP01";
        gvProdEffDt = "01/01/2020";
        server->sql("INSERT INTO tprnwrulw (wip_no, wip_iteration_no, policy_iss_off_cd, renewed_ct, dec_max_days_left, "
                    "renewal1_notice, renewal2_notice, renewal3_notice, grace_ct, auto_lapse, final_lapse) "
                    "VALUES ('W900000017', '1', '001', 1, 2, 3, 4, 5, 6, 7, 8)");
        LoadRenewalRules();
        ASSERT_EQ(gstrRnwProductCd, "PRP01");
        boxes->clear();
    }
    void TearDown() override {
        delete screen.data();
        settle();
        GInfoTest::TearDown();
    }
    frmRenewalDateInfo* open() {
        delete screen.data();
        screen = new frmRenewalDateInfo;
        screen->show();
        return screen;
    }
    QStringList shown() const {
        QStringList out;
        for (auto* box : screen->boxes()) out << box->text();
        return out;
    }
    static QStringList record() {
        return {gstrRnwRenewedCt, gstrRnwDecMaxDaysLeft, gstrRnwRenewal1Notice, gstrRnwRenewal2Notice,
                gstrRnwRenewal3Notice, gstrRnwGraceCt, gstrRnwAutoLapse, gstrRnwFinalLapse};
    }
    // Types into a box as a user does: its text selected and typed over.
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QPointer<frmRenewalDateInfo> screen;
};

TEST_F(RenewalDateInfoTest, ValuesAboveTheLimitsAreRefusedAsTheyAreTyped) {
    const struct {
        int box;  // in the record's order
        const char* typed;
        qint32 message;  // 0: accepted
    } cases[] = {
        {0, "185", 0}, {0, "186", 1081}, {1, "255", 0}, {1, "256", 744}, {5, "255", 0}, {7, "999", 744},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        open();
        QLineEdit* box = screen->boxes()[c.box];
        boxes->clear();
        typeInto(box, c.typed);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{GetMessageText(c.message)} : QStringList{});
        EXPECT_EQ(box->text(), c.message ? QString() : QString(c.typed));
        EXPECT_TRUE(screen->m_bChanged);
    }
    // After a refused value the screen counts as changed: Cancel asks, and No keeps it.
    boxes->clear();
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1752)});
    EXPECT_TRUE(screen);
}

TEST_F(RenewalDateInfoTest, OkTakesTheBoxesIntoTheRecordAndCancelWithoutTypingAsksNothing) {
    // Stored values above a limit show as they are.
    gstrRnwGraceCt = "300";
    open();
    EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "4", "5", "300", "7", "8"}));
    EXPECT_FALSE(screen->m_bChanged);
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_FALSE(screen);
    EXPECT_TRUE(boxes->texts().isEmpty());

    open();
    typeInto(screen->txtGraceCt, "10");
    screen->txtAutoLapse->setFocus();
    screen->txtAutoLapse->selectAll();
    QTest::keyClick(screen->txtAutoLapse, Qt::Key_Delete);
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(screen);
    EXPECT_EQ(record(), (QStringList{"1", "2", "3", "4", "5", "10", "", "8"}));
    // The general information's save sends the empty box as 0.
    ASSERT_TRUE(GInfoML_cr::CommitRenewalDateRules());
    const auto stored = server->sql("SELECT grace_ct, auto_lapse FROM tprnwrulw WHERE wip_no = 'W900000017'").rows;
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][0].toInt(), 10);
    EXPECT_EQ(stored[0][1].toInt(), 0);
}

TEST_F(RenewalDateInfoTest, EnquiriesEndorsementsAndCancellationsOnlyShowTheRules) {
    const struct {
        const char* mode;
        bool viewOnly;
    } cases[] = {{"QS", true}, {"OS", true}, {"ES", true}, {"XS", true}, {"NS", false}, {"RS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        open();
        EXPECT_EQ(screen->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
        EXPECT_EQ(screen->txtRenewedCt->isReadOnly(), c.viewOnly);
        EXPECT_EQ(shown().first(), "1");
    }
}

TEST_F(RenewalDateInfoTest, AProductChangedSinceShowsTheNewProductsRulesAndKeepsTheStoredOnesUntilTheSave) {
    gstrProductCd = "LIA01";
    open();
    EXPECT_EQ(shown(), (QStringList{"71", "40", "50", "35", "20", "31", "61", "91"}));
    EXPECT_EQ(server->sql("SELECT renewed_ct FROM tprnwrulw WHERE wip_no = 'W900000017'").rows[0][0].toInt(), 1)
        << "opening writes nothing";
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(gstrRnwProductCd, "LIA01");
    ASSERT_TRUE(GInfoML_cr::CommitRenewalDateRules());
    EXPECT_EQ(server->sql("SELECT renewed_ct FROM tprnwrulw WHERE wip_no = 'W900000017'").rows[0][0].toInt(), 71);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
