// The two master-processing screens on their real windows: the initiate screen's count, and the
// grid of linked policies in renewal, reinstatement and enquiry mode with its flag editing.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/frmMasterPolicyGrid.h"
#include "policy/maintenance/frmMasterPolicyInitiate.h"
#include "policy/policy_screens.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class MasterPolicyProcessTest : public PolicySession {
protected:
    explicit MasterPolicyProcessTest(bool demoData = false) : PolicySession(demoData) {}
    void SetUp() override {
        PolicySession::SetUp();
        gstrPolicyNo = QStringLiteral("P000000006");
        gstrRefNo = QStringLiteral("W900000008");
        gstrMasterWipNo = QStringLiteral("KEPT");
        gstrMasterLinkType = QStringLiteral("M");
        gstrMasterPolicyNo.clear();
        gcolMasterPolicies = {QStringLiteral("OLD")};
        gMasterPolicy.underlyingRows = 9;
        gMasterPolicy.underlyingRow = 9;
    }
    void TearDown() override {
        gstrMasterLinkMode = QStringLiteral(" ");
        gcolMasterPolicies.clear();
        deleteScreens({"frmMasterPolicyGrid", "frmMasterPolicyInitiate"});
        PolicySession::TearDown();
    }
    // Linked policies as the search answers them: policy, insured, renewal date, premium, ...,
    // status (9), reinstatement date (10).
    static QStringList linked(const char* policy, const char* status) {
        return {policy, "Insured " + QString::fromLatin1(policy), "Apr  1 2027", "1200.5", "", "", "", "",
                status, "May  1 2026"};
    }
    QVector<QStringList> rows{linked("P000000005", ""), linked("P000000007", "X"), linked("P000000008", "")};
};

// The count halves to even; a box without a number leaves 0 and the master's WIP as it was; No
// forces 0. The captions are always the primary policy's.
TEST_F(MasterPolicyProcessTest, InitiateCountsTheLinkedWips) {
    const struct {
        const char* typed;
        bool no;
        int count;
        const char* wip;
    } cases[] = {
        {"2.5", false, 2, "W900000008"}, {"3.5", false, 4, "W900000008"}, {"abc", false, 0, "KEPT"},
        {"-3", false, 0, "W900000008"},  {"7", true, 0, "W900000008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gstrMasterWipNo = QStringLiteral("KEPT");
        gMasterPolicy.underlyingRows = 9;
        QPointer<frmMasterPolicyInitiate> s = new frmMasterPolicyInitiate;
        s->show();
        EXPECT_EQ(s->windowTitle(), "Primary Policy Processing");
        EXPECT_EQ(s->lblNoWips->text(), "Number of Excess WIPs to be copied to");
        EXPECT_EQ(s->txtMasterPolicy->text(), "P000000006");
        EXPECT_EQ(s->txtNoWips->text(), "0");
        s->txtNoWips->clear();
        QTest::keyClicks(s->txtNoWips, QString::fromLatin1(c.typed));
        if (c.no) {
            QTest::mouseClick(s->optNo, Qt::LeftButton, {}, QPoint(6, s->optNo->height() / 2));
            EXPECT_EQ(s->txtNoWips->text(), "0");
            EXPECT_FALSE(s->txtNoWips->isEnabled());
        }
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        EXPECT_EQ(gMasterPolicy.underlyingRows, c.count);
        EXPECT_EQ(gMasterPolicy.underlyingRow, 0);
        EXPECT_EQ(gstrMasterWipNo, c.wip);
        EXPECT_EQ(gstrMasterPolicyNo, "P000000006");
        delete s.data();
    }
}

// Renewal of a master: the cancelled underlyer shows the picture and cannot be chosen; "N" typed
// leaves a policy out and "y" takes it again; OK leaves the chosen ones in grid order.
TEST_F(MasterPolicyProcessTest, RenewalChoosesTheLinkedPolicies) {
    StandInProcedure find(QStringLiteral("CL_CHN_FIND_MASTER_POLICY"), rows);
    gstrMasterLinkMode = QStringLiteral("M");
    QPointer<frmMasterPolicyGrid> s = new frmMasterPolicyGrid;
    s->show();
    forms::Grid& g = *s->grdGridInfo;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(find.calls.value(0), (QStringList{"001", "P000000006"}));
    EXPECT_EQ(g.TextMatrix(0, 4), "Renew?");
    EXPECT_EQ(g.TextMatrix(1, 4), "Y");
    EXPECT_TRUE(g.TextMatrix(2, 4).isEmpty());
    EXPECT_FALSE(g.CellPicture(2, 4).isNull());
    EXPECT_EQ(g.TextMatrix(3, 3), "Apr  1 2027");

    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gcolMasterPolicies, (QStringList{"P000000005", "P000000008"}));
    EXPECT_EQ(gMasterPolicy.underlyingRows, 2);
    EXPECT_EQ(gMasterPolicy.underlyingRow, 0);

    s = new frmMasterPolicyGrid;
    s->show();
    forms::Grid& h = *s->grdGridInfo;
    const struct {
        int row;
        const char* key;
    } typed[] = {{1, "N"}, {2, "Y"}, {3, "N"}, {3, "y"}};
    for (const auto& t : typed) {
        h.setRow(t.row);
        h.setCol(4);
        h.setFocus();
        QTest::keyClicks(&h, QString::fromLatin1(t.key));
    }
    EXPECT_EQ(h.TextMatrix(1, 4), "N");
    EXPECT_TRUE(h.TextMatrix(2, 4).isEmpty());  // the cancelled one cannot be chosen
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gcolMasterPolicies, QStringList{"P000000008"});
    EXPECT_EQ(gMasterPolicy.underlyingRows, 1);
}

// The editor over a flag cell: Esc drops the edit, another key writes the text back.
TEST_F(MasterPolicyProcessTest, FlagEditorWritesBackOrDrops) {
    StandInProcedure find(QStringLiteral("CL_CHN_FIND_MASTER_POLICY"), rows);
    gstrMasterLinkMode = QStringLiteral("I");
    QPointer<frmMasterPolicyGrid> s = new frmMasterPolicyGrid;
    s->show();
    forms::Grid& g = *s->grdGridInfo;
    EXPECT_EQ(g.TextMatrix(0, 3), "Reinstatement Date");
    EXPECT_EQ(g.TextMatrix(0, 4), "Reinstate?");
    EXPECT_EQ(g.TextMatrix(2, 4), "Y");  // no picture outside renewal
    EXPECT_EQ(g.TextMatrix(1, 3), "May  1 2026");
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Tab");
        g.setRow(1);
        g.setCol(4);
        const QPoint cell = g.viewport()->mapFrom(&g, g.CellRect(1, 4).center());
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell);
        ASSERT_TRUE(s->txtGridInfo->isVisible());
        s->txtGridInfo->setText("N");
        QTest::keyClick(s->txtGridInfo, escape ? Qt::Key_Escape : Qt::Key_Tab);
        EXPECT_FALSE(s->txtGridInfo->isVisible());
        EXPECT_EQ(g.TextMatrix(1, 4), escape ? "Y" : "N");
    }
}

// Enquiry: the premium with three blanks, no flag column, nothing editable, OK changes nothing.
// A primary's links show the primary captions.
TEST_F(MasterPolicyProcessTest, EnquiryIsViewOnly) {
    StandInProcedure find(QStringLiteral("CL_CHN_FIND_MASTER_POLICY"), rows);
    gstrMasterLinkMode = QStringLiteral("Q");
    gstrMasterLinkType = QStringLiteral("P");
    QPointer<frmMasterPolicyGrid> s = new frmMasterPolicyGrid;
    s->show();
    forms::Grid& g = *s->grdGridInfo;
    EXPECT_EQ(s->windowTitle(), "Primary Policy");
    EXPECT_EQ(s->lblMasterPolicy->text(), "Primary Policy Number");
    EXPECT_EQ(s->lblCaption->text(), "Excess Links");
    EXPECT_EQ(g.TextMatrix(0, 3), "Total Policy Premium");
    EXPECT_EQ(g.TextMatrix(1, 3), "1200.5   ");
    EXPECT_TRUE(g.TextMatrix(1, 4).isEmpty());
    EXPECT_EQ(g.ColWidth(4), 0);
    g.setRow(1);
    g.setCol(4);
    g.setFocus();
    QTest::keyClicks(&g, "N");
    EXPECT_TRUE(g.TextMatrix(1, 4).isEmpty());
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gcolMasterPolicies, QStringList{"OLD"});
    EXPECT_EQ(gMasterPolicy.underlyingRows, 9);
}

// A Chinese session shows both screens' captions and the grid's headings in Chinese.
TEST_F(MasterPolicyProcessTest, ChineseSessionShowsTheCaptionsInChinese) {
    StandInProcedure find(QStringLiteral("CL_CHN_FIND_MASTER_POLICY"), rows);
    gstrLanguageID = QStringLiteral("2");
    QPointer<frmMasterPolicyInitiate> initiate = new frmMasterPolicyInitiate;
    initiate->show();
    EXPECT_EQ(initiate->windowTitle(), QString::fromUtf8("基础层保单处理"));
    EXPECT_EQ(initiate->lblQuestion->text(), QString::fromUtf8("是否有超额层保单需要关联？"));
    EXPECT_EQ(initiate->lblNumber->text(), QString::fromUtf8("基础层保单号"));
    EXPECT_EQ(initiate->lblNoWips->text(), QString::fromUtf8("要复制到的超额层工作单数量"));
    EXPECT_EQ(initiate->optYes->text(), QString::fromUtf8("是"));
    delete initiate.data();

    const struct {
        const char* mode;
        const char* type;
        const char* title;
        const char* col3;
        const char* col4;
    } cases[] = {{"M", "E", "基础层保单", "续保日期", "续保？"},
                 {"I", "M", "主保单", "复效日期", "复效？"},
                 {"Q", "M", "主保单", "保单总保费", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrMasterLinkMode = QString::fromLatin1(c.mode);
        gstrMasterLinkType = QString::fromLatin1(c.type);
        gstrMasterPolicyNo = QStringLiteral("P000000006");
        QPointer<frmMasterPolicyGrid> s = new frmMasterPolicyGrid;
        s->show();
        const forms::Grid& g = *s->grdGridInfo;
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(g.TextMatrix(0, 1), QString::fromUtf8("保单号"));
        EXPECT_EQ(g.TextMatrix(0, 2), QString::fromUtf8("被保险人名称"));
        EXPECT_EQ(g.TextMatrix(0, 3), QString::fromUtf8(c.col3));
        EXPECT_EQ(g.TextMatrix(0, 4), QString::fromUtf8(c.col4));
        delete s.data();
    }
}

// The grid on the real search over the demo master P000000670, cancelled with its underlyers.
class MasterPolicyOnDemoTest : public MasterPolicyProcessTest {
protected:
    MasterPolicyOnDemoTest() : MasterPolicyProcessTest(true) {}
};

// P000000672 is bound again after its cancellation, P000000671 stays cancelled: renewal offers
// only P000000672's links and shows P000000671's with the picture, not to be chosen.
TEST_F(MasterPolicyOnDemoTest, RenewalOnTheSearchLeavesTheCancelledUnderlyerOut) {
    server->sql(QStringLiteral("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) "
                               "VALUES ('W900000676', '1', '001', 'P000000672', 0, '000000', 2, 'N', 'BD')"));
    gstrPolicyNo = QStringLiteral("P000000670");
    gstrMasterLinkMode = QStringLiteral("M");
    QPointer<frmMasterPolicyGrid> s = new frmMasterPolicyGrid;
    s->show();
    forms::Grid& g = *s->grdGridInfo;
    ASSERT_EQ(g.Rows(), 5);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        const bool cancelled = row <= 2;
        EXPECT_EQ(g.TextMatrix(row, 1), cancelled ? "P000000671" : "P000000672");
        EXPECT_EQ(g.TextMatrix(row, 2), "Great Wall Logistics Ltd");
        EXPECT_TRUE(g.TextMatrix(row, 3).startsWith("Feb  1 2027")) << g.TextMatrix(row, 3).toStdString();
        EXPECT_EQ(g.TextMatrix(row, 4), cancelled ? "" : "Y");
        EXPECT_EQ(g.CellPicture(row, 4).isNull(), !cancelled);
    }
    g.setRow(1);
    g.setCol(4);
    g.setFocus();
    QTest::keyClicks(&g, "Y");
    EXPECT_TRUE(g.TextMatrix(1, 4).isEmpty());
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gcolMasterPolicies, (QStringList{"P000000672", "P000000672"}));
    EXPECT_EQ(gMasterPolicy.underlyingRows, 2);
}

}  // namespace
}  // namespace koru::test
