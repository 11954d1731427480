// The submission selection on the real engine: what OK hands back or refuses for each number,
// Cancel, the captions from the labels, and the criteria mode laid out but not offered.
#include "common/globals.h"
#include "common/text/messages.h"
#include "newbusiness/Submission_cr.h"
#include "newbusiness/frmSubmission.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "shell/submission_import.h"
#include "tests/newbusiness/ginfo_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using namespace Submission_cr;

// Runs the screen against a real gateway and database. SetUp stores two submissions under the same
// product: S1 with status Q, which OK may hand back, and S2 with status K, which is found but
// refused as issued.
class SubmissionScreenTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        start(allRights());
        server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, client_nm, dnb_no, status_cd) "
                    "VALUES ('S1', '', 'PRP01', 'Harbour Ltd', '123', 'Q'), ('S2', '', 'PRP01', 'Issued Ltd', '456', 'K')");
        gateway.CreateGateway(gateways::CreateObjectFactory(), "orvane");
        HandSessionConnection(gateway);
        // Counts only the batches that name the submission procedure, so the fixture's other SQL
        // leaves the number alone. The lambda holds this, so TearDown has to drop it before the
        // fixture goes.
        dbclient::setBatchObserver([this](const QString& batch) {
            if (batch.contains("koru_submission_prs")) ++asked;
        });
    }
    void TearDown() override {
        dbclient::setBatchObserver({});
        // The handler left by display refers to that call's own argument, which is gone once
        // display returns, so it must not stay installed.
        forms::setModalHandler({});
        GInfoTest::TearDown();
    }
    // Display, with the user's part played on the screen while it is shown.
    std::shared_ptr<clsOrvaneSubmission> display(const std::function<void(frmSubmission&)>& user) {
        // The user's part runs to its end inside Display, with no event loop waiting for input;
        // returning 0 then lets Display carry on and give its result.
        forms::setModalHandler([&](QWidget* w) {
            user(*qobject_cast<frmSubmission*>(w));
            return 0;
        });
        frmSubmission screen;
        return screen.Display(gobjMessage, gobjLabel, &gateway, QString());
    }

    // Screens get this by address, so it lives in the fixture and outlasts the screen local to
    // each test or display call.
    gateways::SubmissionGateway gateway;
    int asked = 0;
};

TEST_F(SubmissionScreenTest, OkHandsBackWhatItFetchedAndRefusesTheRestWithTheScreenOpen) {
    // The refusal of an issued submission is two messages on separate lines, followed by the
    // number exactly as typed: " S2 " keeps both its spaces in the box, though the lookup finds
    // S2.
    const QString issued = gobjMessage.Fetch(1897) + "\r\n" + gobjMessage.Fetch(1898);
    const struct {
        const char* typed;
        QString box;      // empty: none shown
        int asked;        // gateway calls
        bool handedBack;  // the screen closed with the record
    } cases[] = {
        {"", GetMessageText(1888), 0, false},
        {"   ", "Invalid Input Parameter/Object.", 0, false},
        {"S404", "Mainframe Error, Submission Number: Submission S404 is not known.", 1, false},
        {" S2 ", issued + " S2 ", 1, false},
        {" S1", "", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The counter and the recorded boxes both add up over calls, so each case starts them
        // afresh.
        asked = 0;
        boxes->clear();
        bool open = false;
        const auto got = display([&](frmSubmission& s) {
            s.txtSubNumber->setText(QString::fromLatin1(c.typed));
            s.cmdOK->click();
            // Taken while the handler runs, because the screen no longer exists when display
            // returns.
            open = s.isVisible() || !s.mobjSubmission;  // a refusal keeps the screen for another number
        });
        // Joining makes a second, unexpected box fail the comparison too, and no box at all gives
        // the empty text.
        EXPECT_EQ(boxes->texts().join(" | ").toStdString(), c.box.toStdString());
        EXPECT_EQ(asked, c.asked);
        ASSERT_EQ(got != nullptr, c.handedBack);
        if (got) EXPECT_EQ(got->ClientName, "Harbour Ltd");
        else EXPECT_TRUE(open);
    }

    // Cancel hands back nothing, after a number was typed too.
    EXPECT_EQ(display([](frmSubmission& s) {
                  // S1 is a number OK would accept, so the null result comes from Cancel alone.
                  s.txtSubNumber->setText("S1");
                  s.cmdCancel->click();
              }),
              nullptr);
}

TEST_F(SubmissionScreenTest, CaptionsComeFromTheLabelsOnlyForTaggedControls) {
    frmSubmission s;
    // Tags go on before SetUp, which turns them into captions. This one blanks the label, while
    // the tag on the window leaves its title as it was.
    forms::setTag(s.lblSubNum, "115002");  // no "#" signs: no label
    forms::setTag(&s, "#115000");
    s.setWindowTitle("design");
    Submission_cr::SetUp(s, gobjMessage, gobjLabel, &gateway);
    EXPECT_EQ(s.lblSubNum->text(), "");
    EXPECT_EQ(s.windowTitle(), "design");
    EXPECT_EQ(s.cmdOK->text(), gobjLabel.Fetch(115014));
    EXPECT_EQ(s.lblDBNumber->text(), gobjLabel.Fetch(115006));
    EXPECT_EQ(s.lvwSubSelect->headerItem()->text(3), gobjLabel.Fetch(10697));
    EXPECT_EQ(GetLabel(s.txtSubNumber, gobjLabel), "");
    // The order counts: the criteria test picks a status by index, where 2 is Q.
    const QStringList statuses{"ALL", "K", "Q", "W"};
    for (int i = 0; i < statuses.size(); ++i) EXPECT_EQ(s.cboStatus->itemText(i), statuses[i]);
}

TEST_F(SubmissionScreenTest, CriteriaModeIsLaidOutButNotOffered) {
    frmSubmission s;
    Submission_cr::SetUp(s, gobjMessage, gobjLabel, &gateway);
    EXPECT_FALSE(s.optSubCrit->isEnabled());
    EXPECT_FALSE(s.fraSelect->isEnabled());
    EXPECT_TRUE(s.cmdOK->isEnabled());

    // Reached directly, it swaps the number for the criteria; Clear empties them.
    optSubCrit_Click(s);
    EXPECT_FALSE(s.cmdOK->isEnabled());
    EXPECT_FALSE(s.txtSubNumber->isEnabled());
    EXPECT_TRUE(s.fraSelect->isEnabled());
    EXPECT_TRUE(s.optNew->isChecked());
    // White marks a box open for input; back in number mode the same box must have another colour.
    EXPECT_EQ(forms::BackColor(s.txtClientName), forms::kColorWhite);
    // Each criterion is moved off its starting value, so that Clear has something to undo.
    s.txtClientName->setText("Harbour");
    s.cboStatus->setCurrentIndex(2);
    s.optRenew->setChecked(true);
    cmdClear_Click(s);
    EXPECT_EQ(s.txtClientName->text(), "");
    EXPECT_EQ(s.cboStatus->currentText(), "ALL");
    EXPECT_TRUE(s.optNew->isChecked());
    // Clear resets the values but not the mode, so OK stays off until the number option is chosen
    // again.
    EXPECT_FALSE(s.cmdOK->isEnabled());

    optSubNum_Click(s);
    EXPECT_TRUE(s.cmdOK->isEnabled());
    EXPECT_TRUE(s.txtSubNumber->isEnabled());
    EXPECT_FALSE(s.fraSelect->isEnabled());
    EXPECT_NE(forms::BackColor(s.txtClientName), forms::kColorWhite);
}

}  // namespace
}  // namespace koru::test
