// The policy remarks screen on the real engine, over the demo's rated new-business WIP
// (W900000017, client 8000002, remark list 71 of two remarks): the view-only transactions, the
// unseen load the general information makes, OK with a new list, and the questions of Cancel and
// the close box. Clicks and keys are QTest's on the shown screen.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "common/ui/remarks.h"
#include "newbusiness/PolicyRemark_cr.h"
#include "newbusiness/frmPolicyRemark.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Every test starts from the same WIP, client and remark list, and changes the globals it needs
// before opening the screen, since the load reads them.
class PolicyRemarkTest : public GInfoTest {
public:
    // The base set-up runs first, because the later steps use what it prepares. The message boxes
    // are cleared last, so a test that compares their texts sees just those raised after the
    // set-up.
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemoPoliciesInWork();
        loadDemo("remarks");
        resumeNewBusinessGlobals("W900000017");
        gstrLoginID = "Tester";
        gClientRecord.ClientId = "8000002";
        gClientRecord.LastName = "Great Wall Logistics Ltd";
        glPolicyRemarksId = 71;
        boxes->clear();
    }
    // The screen goes before the shared remarks state is closed and before the base fixture is
    // torn down. The endorsement type is a global that one test sets, so it is emptied here to
    // keep it out of the next test.
    void TearDown() override {
        delete screen.data();
        settle();
        RemarksClose();
        gstrEndtTypeCd.clear();
        GInfoTest::TearDown();
    }
    // Deletes the screen of an earlier call first, so a loop over cases never has two at once;
    // deleting null does nothing when there was none.
    frmPolicyRemark* open() {
        delete screen.data();
        screen = new frmPolicyRemark;
        screen->show();
        return screen;
    }
    // Double-clicks a remark row (from 1) as a user does.
    void doubleClickRow(int row) {
        // The grid's own row numbers count the heading as row 0, the model's do not, so row 1 is
        // model row 0. The events go to the viewport, where an item view takes its mouse input,
        // and the screen must be shown for the cell to have a place.
        auto* g = screen->grdRemarks;
        const QRect cell = g->visualRect(g->model()->index(row - 1, 3));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A remark of today on top of the demo list, so that the one-day rule lets it be changed.
    void storeTodaysRemark() {
        server->sql("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, "
                    "text_dt, text_desc, comment_type_cd) VALUES ('C', '001', 'CHN001', 71, 3, 'anna', ?, "
                    "'today''s remark', '01')",
                    {QDate::currentDate().toString(Qt::ISODate) + "T00:00:00.000"});
    }
    int storedRemarks() { return server->sql("SELECT COUNT(*) FROM ttext WHERE text_id = 71").rows[0][0].toInt(); }

    // Turns null by itself when the screen is deleted, which is how the tests tell that a screen
    // has closed.
    QPointer<frmPolicyRemark> screen;
};

TEST_F(PolicyRemarkTest, OpensOnTheWipsListWithTheClientAndPolicy) {
    open();
    EXPECT_EQ(screen->txtInsuredNo->text(), "8000002");
    EXPECT_EQ(screen->txtName->text(), "Great Wall Logistics Ltd");
    // Two remarks and the heading row make 3.
    EXPECT_EQ(screen->grdRemarks->Rows(), 3);
    // The top remark is in the box straight after opening, without a click.
    EXPECT_EQ(screen->txtRemark->text(), "Broker asks for the renewal terms by the end of the year.");
    EXPECT_EQ(screen->cmbRemarkType->currentText(), "Renewal");
    EXPECT_TRUE(screen->cmdAdd->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PolicyRemarkTest, EnquiriesCancellationsAndSomeEndorsementsOnlyShowTheList) {
    // Stored once for all the cases; with the two demo remarks the list has 3 rows, and each case
    // has to leave it so.
    storeTodaysRemark();
    // View-only and asking are separate: QS and XS close without a question, QN is view-only and
    // still asks. In mode ES the endorsement type decides, with 80 and 81 view-only and 90 open to
    // changes.
    const struct {
        const char* mode;
        const char* change;
        bool viewOnly;
        bool asks;  // Cancel asks before the screen goes
    } cases[] = {
        {"QS", "", true, false}, {"QN", "", true, true},  {"XS", "", true, false},
        {"ES", "80", true, true}, {"ES", "81", true, true}, {"ES", "90", false, true},
        {"NS", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        open();
        EXPECT_EQ(screen->cmdAdd->isEnabled(), !c.viewOnly);
        EXPECT_EQ(screen->cmdDelete->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(screen->cmdOK->isEnabled());
        // Tries to start an update. In view-only the state stays at browse, so the list is guarded
        // by more than the disabled buttons.
        doubleClickRow(1);
        EXPECT_EQ(Remarks().state, c.viewOnly ? kRemarksBrowse : kRemarksUpdate);
        EXPECT_EQ(screen->cmdAdd->isEnabled(), !c.viewOnly) << "the buttons stay as they were";
        // Leaves a change on the screen for Cancel to drop; the row count further down shows that
        // no remark was added to the stored list.
        if (!c.viewOnly) {
            screen->txtRemark->setText("changed");
            QTest::mouseClick(screen->cmdAdd, Qt::LeftButton);
        }
        boxes->clear();
        // Queued before the click, because the question comes up and is answered while the click
        // is still being handled.
        if (c.asks) boxes->queueAnswer(forms::vbYes);
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
        settle();
        // Compares the whole list of boxes, so a second question or an unexpected message fails
        // the case too.
        EXPECT_EQ(boxes->texts(), c.asks ? QStringList{GetMessageText(1752)} : QStringList{});
        EXPECT_FALSE(screen) << "Cancel closes the screen";
        EXPECT_EQ(storedRemarks(), 3);
        EXPECT_EQ(glPolicyRemarksId, 71);
    }
    // OK in view-only leaves the stored list as it is.
    gstrAppMode = "XS";
    // The endorsement type is still empty from the last case, so the mode alone makes this screen
    // view-only.
    open();
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(screen);
    EXPECT_EQ(storedRemarks(), 3);
}

TEST_F(PolicyRemarkTest, EnterOnARecentRemarkOpensItForUpdateFromTheKeyboard) {
    storeTodaysRemark();
    open();
    screen->grdRemarks->setFocus();
    // Row 1 is the first remark under the heading, here the one stored today.
    screen->grdRemarks->setRow(1);
    QTest::keyClick(screen->grdRemarks, Qt::Key_Return);
    EXPECT_EQ(Remarks().state, kRemarksUpdate);
    EXPECT_EQ(screen->txtRemark->text(), "today's remark");
    QTest::keyClick(screen->grdRemarks, Qt::Key_Return);  // the grid is off while updating
    EXPECT_EQ(Remarks().state, kRemarksUpdate);
}

TEST_F(PolicyRemarkTest, LoadedUnseenTheRemarkBoxHoldsTheNewestRemark) {
    // Created but never shown, so the remark box must be filled while the screen is being built
    // and not when it appears.
    std::unique_ptr<QWidget> hidden(forms::createScreen("frmPolicyRemark"));
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(static_cast<frmPolicyRemark*>(hidden.get())->txtRemark->text(),
              "Broker asks for the renewal terms by the end of the year.");
    // Destroys the first screen before the next is made. A reset with the new screen alone would
    // create it first, and both would exist for a moment.
    hidden.reset();
    // An id of 0 stands for a policy without remarks, and the box then stays empty.
    glPolicyRemarksId = 0;
    hidden.reset(forms::createScreen("frmPolicyRemark"));
    EXPECT_TRUE(static_cast<frmPolicyRemark*>(hidden.get())->txtRemark->text().isEmpty());
}

TEST_F(PolicyRemarkTest, OkOnAPolicyWithoutRemarksStoresTheNewListUnderANewId) {
    glPolicyRemarksId = 0;
    open();
    QTest::mouseClick(screen->cmdAdd, Qt::LeftButton);
    // Focus can be had only in the active window, which a test run may not be given, so the check
    // gives way when the window is inactive.
    EXPECT_TRUE(screen->txtRemark->hasFocus() || !screen->isActiveWindow());
    screen->cmbRemarkType->setCurrentIndex(screen->cmbRemarkType->findText("General"));
    QTest::keyClicks(screen->txtRemark, "Call the broker");
    // Add is not clicked a second time: OK itself takes in the remark still being typed and then
    // stores the list.
    QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(screen);
    // The new list gets an id above that of demo list 71, and both globals must carry it.
    EXPECT_GT(glPolicyRemarksId, 71);
    EXPECT_EQ(glSavedRemarksId, glPolicyRemarksId);
    const auto rows = server->sql("SELECT user_id, text_desc FROM ttext WHERE text_id = ?", {glPolicyRemarksId}).rows;
    // Stops the test when the count is wrong, as the lines below read the first row.
    ASSERT_EQ(rows.size(), 1);
    // The login was set as "Tester"; the user id is stored in lower case.
    EXPECT_EQ(rows[0][0].toString(), "tester");
    EXPECT_EQ(rows[0][1].toString(), "Call the broker");
}

TEST_F(PolicyRemarkTest, NoToTheQuestionOfCancelOrTheCloseBoxKeepsTheEdits) {
    open();
    QTest::mouseClick(screen->cmdAdd, Qt::LeftButton);
    QTest::keyClicks(screen->txtRemark, "half typed");
    // One answer for each question, queued just before the action that raises it.
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    boxes->queueAnswer(forms::vbNo);
    // Takes the route of the close box, which must ask the same question as Cancel and respect the
    // No.
    screen->close();
    settle();
    // Stops here if the screen has gone, since the checks below would go through a null pointer.
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(boxes->texts(), (QStringList{GetMessageText(1752), GetMessageText(1752)}));
    EXPECT_EQ(screen->txtRemark->text(), "half typed");
    // Still adding, so the user can carry on with the half-typed remark.
    EXPECT_EQ(Remarks().state, kRemarksAdd);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
