// The reinsurance link: the user group, the parameter texts and what each mode does with the
// component and the rating screen's buttons.
#include "common/db/riconnect.h"
#include "common/globals.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/reins.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test starts from one known policy and one signed-on user held in the program's globals, so
// the texts built from them can be compared field by field. A test that needs another mode, user
// or connection changes the global after SetUp.
class ReinsuranceTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would go on to use a server that may not be there.
        if (HasFatalFailure()) return;
        gstrRightsRefGroup = QStringLiteral("CHN001");
        gstrLoginID = QStringLiteral("o'brien");
        // The login's apostrophe is doubled for SQL, so the user group lookup has to quote it too.
        // The group is stored with a trailing blank, and the same user has a second group under
        // CHN002, which shows that the lookup trims its answer and follows gstrRightsRefGroup.
        server->sql(QStringLiteral("INSERT INTO tsecurty (ref_group_cd, userid_cd, user_group_cd) VALUES "
                                   "('CHN001', 'o''brien', 'RIGRP50 '), ('CHN002', 'o''brien', 'OTHER')"));
        gstrKoruServer = QStringLiteral("RISERVER");
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRefNo = QStringLiteral("W123");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolicyNo = QStringLiteral("P000000050");
        glEndorNo = 3;
        gstrRenewalCertNo = QStringLiteral("000001");
        glCertNo = 0;
        gstrLanguageID = QStringLiteral("2");
        gstrAppMode = QStringLiteral("NS");
        gstrProductCd = QStringLiteral("PRP01");
        gvProdEffDt = QStringLiteral("01/01/2020");
        gstrLabelFilename = QStringLiteral("/tmp/labels~1.RND");
        gstrSrcSysID = QStringLiteral("K");
        gstrRecordTypeCd = QStringLiteral("N");
        gstrIssCompCd = QStringLiteral("KC0001");
    }
    void TearDown() override {
        // Both parameter texts are globals and would otherwise reach the next test.
        gstrReinsParams.clear();
        gstrReinsDeleteParams.clear();
        SessionTest::TearDown();
    }

    // Text that cannot be split gives an empty list, and value(n) on that gives a blank string. A
    // check for a blank field therefore proves something only together with a check of the number
    // of fields.
    QStringList fields(const QString& text) { return gateways::SplitReinsuranceFields(text).value_or(QStringList()); }
};

TEST_F(ReinsuranceTest, UserGroupOfTheSignedOnUserOrBlank) {
    EXPECT_EQ(fncGetUserGroup(), "RIGRP50");
    gstrLoginID = QStringLiteral("nobody");
    EXPECT_EQ(fncGetUserGroup(), "");
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // A select that fails: the box, a blank group, and the texts are still built.
    gstrLoginID = QStringLiteral("o'brien");
    server->sql(QStringLiteral("DROP TABLE tsecurty"));
    EXPECT_EQ(fncGetUserGroup(), "");
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "Error retrieving security details from tsecurty!");
    EXPECT_EQ(boxes->boxes().last().title, "- SQL ERROR -");
    SetReinsParamString();
    EXPECT_EQ(fields(gstrReinsParams).value(5), "");
    EXPECT_EQ(fields(gstrReinsParams).size(), 23);

    // No security connection at all: the run-time error's box.
    boxes->clear();
    giSqlConn = 99;
    EXPECT_EQ(fncGetUserGroup(), "");
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes().first().title, "KORU: fncGetUserGroup");
}

TEST_F(ReinsuranceTest, ParameterTextCarriesThePolicyAndNoPassword) {
    // Qt finds an empty string in every text, so with an empty password the last check here would
    // fail for a reason unrelated to the parameter text.
    ASSERT_FALSE(gstrMainPassword.isEmpty());
    SetReinsParamString();
    const QStringList f = fields(gstrReinsParams);
    ASSERT_EQ(f.size(), 23) << gstrReinsParams.toStdString();
    EXPECT_EQ(f.mid(0, 6), (QStringList{"RISERVER", gstrMainServer, gstrMainUser, "", "KORU", "RIGRP50"}));
    // Keys of fixed width are padded with blanks: W123 becomes ten characters and iteration 1
    // becomes two, while endorsement 3 and certificate 0 go as plain digits. The three slices of
    // 6, 10 and 7 fields cover all 23.
    EXPECT_EQ(f.mid(6, 10), (QStringList{"KORU", "001", "CHN001", "W123      ", "1 ", "P000000050", "3", "000001",
                                         "0", "2"}));
    EXPECT_EQ(f.mid(16), (QStringList{"NS", "PRP01", "01/01/2020", "/tmp/labels~1.RND", "K ", "N ", "KC0001"}));
    EXPECT_FALSE(gstrReinsParams.contains(gstrMainPassword));
}

TEST_F(ReinsuranceTest, EachModeCallsTheComponentOrAnswersForIt) {
    frmNewRate rate;
    QPushButton* next = rate.ratingButton("cmdOK");
    QPushButton* reins = rate.ratingButton("cmdReins");
    // In mode 1 a disabled Next gives false without a call. Once called, the component's 0 gives
    // false, 1 gives true and turns the Reinsurance button off, and 2 gives true and leaves it on.
    // XS and IS are answered true without a call, with the button off. Mode 2 calls even with Next
    // off. Mode 3 answers QS and XS with true and IS with false by itself.
    const struct Case {
        qint16 mode;
        const char* appMode;
        const char* recordType;
        bool nextOn;
        qint16 answer;  // the component's
        bool result;
        qint16 called;  // the mode it was called with, 0 for no call
        bool reinsOn;   // the Reinsurance button afterwards (it starts on)
    } cases[] = {
        {1, "NS", "N", true, 2, true, 1, true},   {1, "RS", "N", true, 1, true, 1, false},
        {1, "ES", "E", true, 0, false, 1, true},  {1, "NS", "N", false, 2, false, 0, false},
        {1, "XS", "X", true, 2, true, 0, false},  {1, "IS", "N", true, 2, true, 0, false},
        {2, "QS", "X ", true, 2, true, 0, true},  {2, "QS", "N", true, 0, false, 2, true},
        {2, "NS", "N", false, 2, true, 2, true},  {3, "QS", "N", true, 0, true, 0, true},
        {3, "XS", "X", true, 0, true, 0, true},   {3, "IS", "N", true, 2, false, 0, true},
        {3, "ES", "E", true, 0, false, 3, true},  {4, "NS", "N", true, 2, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.appMode << " " << c.recordType);
        gstrAppMode = QString::fromLatin1(c.appMode);
        gstrRecordTypeCd = QString::fromLatin1(c.recordType);
        next->setEnabled(c.nextOn);
        reins->setEnabled(true);
        gateways::setReinsuranceTestAnswers({{c.answer}, false});
        qint16 mode = c.mode;
        EXPECT_EQ(ReinsMain(mode), c.result);
        const auto calls = gateways::reinsuranceCalls();
        // The count is of this round's calls alone, so a call carried over from the previous case
        // would fail it.
        ASSERT_EQ(calls.size(), c.called ? 1u : 0u);
        if (c.called) {
            EXPECT_EQ(calls[0].mode, c.called);
            EXPECT_TRUE(calls[0].mainConnection);
            EXPECT_FALSE(calls[0].riConnection) << "no reinsurance server was opened";
            // Field 16 follows the connection and policy fields and holds this case's app mode, so
            // a text not rebuilt for the call would show here.
            EXPECT_EQ(calls[0].fields.value(16), gstrAppMode);
            if (c.called == 3) {
                EXPECT_EQ(calls[0].owner, 0);
            }
        }
        EXPECT_EQ(reins->isEnabled(), c.reinsOn);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// The rating screen is disabled while work runs under an hourglass: Next >> turned on by the rating
// still counts, and the component is called.
TEST_F(ReinsuranceTest, AfterRatingFollowsTheNextButtonNotTheDisabledWindow) {
    frmNewRate rate;
    rate.ratingButton("cmdOK")->setEnabled(true);
    // In Qt the children of a disabled window report isEnabled() as false although their own
    // setting is kept. ReinsMain has to go by the button's own setting, or it would answer false
    // without a call.
    rate.setEnabled(false);
    gateways::setReinsuranceTestAnswers({{2}, false});
    qint16 mode = kReinsAfterRating;
    EXPECT_TRUE(ReinsMain(mode));
    EXPECT_EQ(gateways::reinsuranceCalls().size(), 1u);
}

TEST_F(ReinsuranceTest, DeletedRowIsToldWithItsKey) {
    EXPECT_EQ(GridDeleteSyncReins(3, 1, 2, 4, QStringLiteral("C")), 0);
    const auto calls = gateways::reinsuranceCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "ProcessReinsuranceDelete");
    // Mode 4 is set by GridDeleteSyncReins itself; ReinsMain given mode 4 answers false and calls
    // nothing. The four numbers and the letter arrive in the order passed, followed by the app
    // mode.
    EXPECT_EQ(calls[0].mode, 4);
    EXPECT_EQ(calls[0].owner, 0);
    EXPECT_EQ(calls[0].fields, (QStringList{gstrMainServer, gstrMainUser, "", "KORU", "RIGRP50", "KORU", "W123      ",
                                            "1 ", "3", "1", "2", "4", "C", "NS"}));
}

TEST_F(ReinsuranceTest, ComponentThatCannotBeMadeIsReported) {
    gateways::setReinsuranceTestAnswers({{}, true});
    qint16 mode = kReinsOnDemand;
    EXPECT_FALSE(ReinsMain(mode));
    // The result is 0 here as it is after a completed call, so the missing component shows only in
    // the box.
    EXPECT_EQ(GridDeleteSyncReins(1, 0, 0, 0, QStringLiteral("L")), 0);
    ASSERT_EQ(boxes->boxes().size(), 2);
    EXPECT_TRUE(boxes->boxes()[0].text.endsWith("--429")) << boxes->boxes()[0].text.toStdString();
    EXPECT_EQ(boxes->boxes()[0].title, "KORU: Sub ReinsMain:");
    EXPECT_EQ(boxes->boxes()[1].title, "KORU: GridDeleteSyncReins");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
