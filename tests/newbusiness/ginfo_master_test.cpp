// The master-policy link of the general information on the real engine: the links list by
// position, the master-policy button with the link dialog answered by a stand-in, the start of a
// linked policy's mid-term transaction with a stand-in registration, and the worksheet check.
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/services/polnorange.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/link_dialog_stand_in.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class GInfoMasterTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        for (const char* file : {"products", "policies", "masters"}) loadDemo(QString::fromLatin1(file));
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrWipIterNo = "1";
        resetLinkGlobals();
    }
    void TearDown() override {
        // A handler left in place would answer the modal dialogs of later tests.
        forms::setModalHandler({});
        resetLinkGlobals();
        GInfoTest::TearDown();
    }
    static void resetLinkGlobals() {
        // The resting value of the link mode is one blank, not an empty string, and the tests
        // compare it with " ". The other link globals rest empty.
        gstrMasterLinkMode = " ";
        gstrMasterLinkType.clear();
        gstrMasterPolicyNo.clear();
        gstrMasterRunFg.clear();
        gstrLinkTypeLoaded.clear();
        gstrPrimaryExcess.clear();
    }
    // The mode has to be set before the screen opens, because the load depends on it. The boxes
    // are cleared afterwards so that a test counts just the messages of its own actions.
    frmGInfoML* open(const char* mode = "NS") {
        gstrAppMode = mode;
        frmGInfoML* s = openScreen();
        boxes->clear();
        return s;
    }
    // The screen of a new WIP, then the selection's globals of a linked policy's mid-term start.
    frmGInfoML* openMidTerm(const char* mode, const QString& wip, const QString& policy) {
        // The screen opens as new business, so the load does not start the mid-term transaction
        // itself. The globals are exchanged afterwards, and the test then calls MasterPolicyM2W on
        // its own.
        frmGInfoML* s = open();
        gstrAppMode = mode;
        gstrRefNo = wip;
        gstrPolicyNo = policy;
        glCertNo = 0;
        return s;
    }
    // The WIP's request in the queue as the server process leaves it.
    void queueRequest(const QString& wip, const QString& state) {
        // The remarks end in blanks on purpose: the message box is expected to show "Copy of the
        // policy failed." without them.
        sql(QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, remarks) "
                           "VALUES (1, '%1', '1', 'M', '%2', 'Copy of the policy failed.  ')")
                .arg(wip, state));
    }
    // Selects a position of the links list as a pick would, then runs its event once.
    static void pickLink(frmGInfoML* s, int position) {
        {
            // Changing the index would emit the list's signal and could run the event a first
            // time. With the signals blocked, the call below is the one run that the test checks.
            const QSignalBlocker quiet(s->cmbLinks);
            s->cmbLinks->setCurrentIndex(position);
        }
        s->runEvent("cmbLinks_Change");
    }
    // The commands the block sent, as the trace file has them.
    QStringList traced(const std::function<void()>& block) {
        QStringList out;
        // The prefix "exec" also matches "execute", in either case, so both spellings of a command
        // are kept and other traced text is left out.
        for (const QString& command : tracedDuring(block))
            if (command.startsWith(QStringLiteral("exec"), Qt::CaseInsensitive)) out << command;
        return out;
    }
    int queueRows() { return server->sql("SELECT COUNT(*) FROM tclntsvr").rows.value(0).value(0).toInt(); }
    static int countOf(const QStringList& commands, const QString& procedure) {
        return int(std::count_if(commands.begin(), commands.end(),
                                 [&](const QString& c) { return c.contains(procedure, Qt::CaseInsensitive); }));
    }

    LinkDialogStandIn dialog;
};

TEST_F(GInfoMasterTest, EachLinkPositionSetsItsTypeLayerAdminAndLinkControls) {
    // One screen serves all the cases, so every case first puts the globals and the controls it
    // checks into a known state.
    QPointer<frmGInfoML> s = open();
    const struct {
        int position;
        const char* mode;
        const char* numberBefore;
        const char* type;       // link type after
        const char* number;     // gstrMasterPolicyNo after
        bool admin0;            // "Non-Admin" enabled after
        const char* linkMode;
        bool linkShown;         // button and box
        const char* caption;    // of the button when shown
        // A pointer to a member, because the table describes the button without naming a screen.
        // It is applied to the open screen below with s->*(c.option).
        QRadioButton* frmGInfoML::*option;  // option set, or none
    } cases[] = {
        // No link: the button goes, whatever mode it was in.
        {0, "NS", "P000000006", " ", "", true, "L", false, "", nullptr},
        {1, "NS", "P000000006", "M", " ", true, " ", false, "", nullptr},
        {2, "NS", "", "U", "", false, "L", true, "Link", nullptr},
        {2, "NS", "P000000006", "U", "P000000006", false, "L", true, "Underlyers", nullptr},
        {3, "NS", "P000000006", "E", "P000000006", true, "L", true, "Links", &frmGInfoML::optExcess},
        {4, "NS", "P000000006", "S", " ", true, " ", false, "", nullptr},
        {5, "NS", "P000000006", "P", " ", true, " ", false, "", &frmGInfoML::optPrimary},
        // The loss-history marker leaves the link alone.
        {6, "NS", "", "", "", false, "L", false, "", nullptr},
        // Outside new business the link mode only ends.
        {2, "ES", "P000000006", "U", "P000000006", false, " ", false, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.mode << " " << c.numberBefore);
        resetLinkGlobals();
        gstrAppMode = c.mode;
        gstrMasterPolicyNo = c.numberBefore;
        gstrMasterLinkMode = "L";
        // The controls start opposite to what most cases look for: "Non-Admin" disabled, the
        // button and the box hidden. Finding them enabled or shown is then the work of the event.
        // Position 6 and the ES case show that they can also stay as they were.
        s->optAdmin[0]->setEnabled(false);
        s->cmdMasterPolicy->hide();
        s->txtMasterPolicy->hide();
        // Sets the other option of the pair first. Position 3 expects optExcess, so optPrimary is
        // on beforehand, and the check cannot pass on an old state.
        forms::setValue(c.option == &frmGInfoML::optPrimary ? s->optExcess : s->optPrimary, 1);
        // The third admin option is chosen beforehand, so the second one is on afterwards only if
        // the event chose it, which it does for an underlyer.
        forms::setValue(s->optAdmin[2], 1);
        pickLink(s, c.position);
        EXPECT_EQ(gstrMasterLinkType, c.type);
        // Empty and blank differ here: position 0 empties the number, while positions 1, 4 and 5
        // leave a single blank. Positions 2 and 3 keep the number they found.
        EXPECT_EQ(gstrMasterPolicyNo, c.number);
        EXPECT_EQ(s->optAdmin[0]->isEnabled(), c.admin0);
        EXPECT_EQ(s->optAdmin[1]->isChecked(), c.position == 2);
        EXPECT_EQ(gstrMasterLinkMode, c.linkMode);
        EXPECT_EQ(!s->cmdMasterPolicy->isHidden(), c.linkShown);
        EXPECT_EQ(!s->txtMasterPolicy->isHidden(), c.linkShown);
        if (c.linkShown) {
            // For an underlyer the caption tells whether a master is already known: "Link" without
            // a number, "Underlyers" with P000000006.
            EXPECT_EQ(s->cmdMasterPolicy->text(), c.caption);
            EXPECT_EQ(s->txtMasterPolicy->text().trimmed(), QString(c.number).trimmed());
        }
        if (c.option) {
            EXPECT_TRUE((s->*(c.option))->isChecked());
            EXPECT_EQ(gstrPrimaryExcess, c.option == &frmGInfoML::optExcess ? "E" : "P");
        }
        // The marker of position 6 goes into its own global as "Z", while link type and number
        // stay empty.
        EXPECT_EQ(gstrLinkTypeLoaded, c.position == 6 ? "Z" : "");
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    }
}

TEST_F(GInfoMasterTest, TheButtonLinksOnlyOnTheDialogsOkAndOtherwiseChecksTheLinkType) {
    dialog.install();
    QPointer<frmGInfoML> s = open();
    const struct {
        const char* name;
        const char* mode;        // gstrMasterLinkMode before
        const char* runFg;
        const char* type;
        const char* screenNo;    // m_strMasterPolicyNo before
        const char* pick;        // the dialog's OK, or Cancel when empty
        int shown;
        const char* openedOn;
        const char* flag;        // m_strMasterPolicyFg after
        const char* number;      // gstrMasterPolicyNo, the box and m_strMasterPolicyNo after
        QStringList boxes;
    } cases[] = {
        {"OK links the pick", "L", "", "U", "", "P000000006", 1, "P000000001", "Y", "P000000006", {}},
        {"Cancel links nothing", "L", "", "U", "", "", 1, "P000000001", "", "P000000001", {}},
        {"the screen's own number opens the dialog", "L", "", "U", "P000000007", "", 1, "P000000007", "",
         "P000000007", {}},
        {"a master run only checks", "L", "1", "U", "", "P000000006", 0, "", "", "", {}},
        {"outside link mode: no link type", " ", "", " ", "", "P000000006", 0, "", "", "", {GetMessageText(1772)}},
        {"outside link mode: a link type", " ", "", "E", "", "P000000006", 0, "", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetLinkGlobals();
        dialog = {};
        dialog.install();
        dialog.pick = c.pick;
        boxes->clear();
        gstrMasterLinkMode = c.mode;
        gstrMasterRunFg = c.runFg;
        gstrMasterLinkType = c.type;
        // The number the dialog opens on unless the screen has one of its own. With P000000007 in
        // m_strMasterPolicyNo the dialog opens on that instead, and a Cancel then puts P000000007
        // into the global as well.
        gstrMasterPolicyNo = "P000000001";
        s->m_strMasterPolicyNo = c.screenNo;
        s->m_strMasterPolicyFg.clear();
        // Emptied so that a number in the box afterwards was written by the click. After a Cancel
        // this is the number the dialog was opened on.
        s->txtMasterPolicy->clear();
        s->runEvent("cmdMasterPolicy_Click");
        EXPECT_EQ(dialog.shown, c.shown);
        EXPECT_EQ(dialog.openedOn, c.openedOn);
        EXPECT_EQ(s->m_strMasterPolicyFg, c.flag);
        EXPECT_EQ(boxes->texts(), c.boxes);
        if (c.shown) {
            EXPECT_EQ(gstrMasterPolicyNo, c.number);
            EXPECT_EQ(s->txtMasterPolicy->text(), c.number);
            EXPECT_EQ(s->m_strMasterPolicyNo, c.number);
        } else {
            // Without the dialog the click ends link mode. The master run case started with "L"
            // and also finishes with a blank, and the global number is untouched.
            EXPECT_EQ(gstrMasterLinkMode, " ");
            EXPECT_EQ(gstrMasterPolicyNo, "P000000001");
        }
    }
    // 1772 comes with the critical icon and the program's title.
    ASSERT_EQ(boxes->boxes().size(), 0);
    // The last case left the link mode blank, so this click checks the type at once. "X" is not
    // among the link types, so it is refused with 1772 just as a blank type is.
    gstrMasterLinkType = "X";
    s->runEvent("cmdMasterPolicy_Click");
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
}

TEST_F(GInfoMasterTest, WithoutTheLinkDialogTheButtonSaysSoAndLinksNothing) {
    QPointer<frmGInfoML> s = open();
    gstrMasterLinkMode = "L";
    gstrMasterPolicyNo = "P000000006";
    s->runEvent("cmdMasterPolicy_Click");
    // The link dialog is the policy folder's, not registered in this program.
    EXPECT_EQ(boxes->texts(), QStringList{"This screen is not available yet."});
    EXPECT_TRUE(s->m_strMasterPolicyFg.isEmpty());
    EXPECT_EQ(s->txtMasterPolicy->text(), "P000000006");
}

TEST_F(GInfoMasterTest, WipExistsCountsTheWorksheetRowsOfTheWipInWork) {
    QPointer<frmGInfoML> s = open();
    // Five rows that differ in loc_no alone, so a WIP with several worksheet rows is covered as
    // well as one with none.
    for (int n = 1; n <= 5; ++n)
        sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                           "VALUES ('W000000005', '1', %1, 0, 0, 0, 'L')")
                .arg(n));
    const struct {
        const char* wip;
        bool exists;
    } cases[] = {
        {"W000000005", true},
        {"W000000001", false},
        {"W00'00005", false},
        {" ", false},  // refused by the server: no worksheet known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wip);
        // WipExists takes the WIP from the global at the time of the call, so the cases need no
        // new load. The number with an apostrophe must reach the server as plain text and find no
        // rows.
        gstrRefNo = c.wip;
        EXPECT_EQ(s->WipExists(), c.exists);
    }
}

// A linked policy's mid-term start during a master run, with the process registration answered
// by a stand-in that leaves the request as the case says.
TEST_F(GInfoMasterTest, MasterRunStartWaitsForTheRequestAsItEnds) {
    // The states in which the registration can leave the request: finished, failed with remarks,
    // no row in the queue, still waiting, or not registered at all.
    enum class Request { Done, Failed, None, Pending, Refused };
    // The number of checks follows from the wait. With giNumTimes 3 there are 4 checks before
    // question 796, and No ends it. With 0 the default limit applies: Yes starts a second round,
    // so the total is twice the default plus one.
    const struct {
        const char* name;
        Request request;
        qint16 numTimes;
        std::vector<int> answers;  // to question 796
        int checks;                // status checks sent
        QStringList boxes;
        const char* marker;        // gstrWipChkMarker after
        bool screenStays;
    } cases[] = {
        {"done", Request::Done, 3, {}, 1, {}, "901", true},
        {"failed", Request::Failed, 3, {}, 1, {"Copy of the policy failed."}, "", false},
        {"no row: already free", Request::None, 3, {}, 1, {}, "901", true},
        {"pending, three checks then No", Request::Pending, 3, {forms::vbNo}, 4, {GetMessageText(796)}, "", true},
        {"pending, NumberOftimes unset: bounded", Request::Pending, 0, {forms::vbYes, forms::vbNo},
         2 * (kDefaultWipStatusChecks + 1), {GetMessageText(796), GetMessageText(796)}, "", true},
        {"refused registration ends at once", Request::Refused, 3, {}, 0, {GetMessageText(269)}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may delete the request or change the marker, so both are put back before the next
        // one.
        sql("DELETE FROM tclntsvr");
        sql("UPDATE tpolkeyw SET wip_marker_cd = '901' WHERE wip_no = 'W900000011'");
        gstrRefNo = "W900000011";
        QPointer<frmGInfoML> s = openMidTerm("ES", "W900000011", "P000000001");
        // Starts from 0 so that the 2 checked below must have come from the server's answer to
        // cl_cr_get_edsn.
        glEndorNo = 0;
        gstrWipChkMarker.clear();
        // A value left from earlier work. The seam must see it empty, which shows that it is
        // cleared before the registration and not after it.
        gstrProcessFlag = "N";
        giNumTimes = c.numTimes;
        gPolicyCopyTiming = {1, 60000};
        int registered = 0;
        QString typeSeen, flagSeen = "?";
        setRegisterClientServerProcessSeam([&](const QString& type) {
            ++registered;
            typeSeen = type;
            flagSeen = gstrProcessFlag;
            const char* state = c.request == Request::Done      ? "Y"
                                : c.request == Request::Failed  ? "X"
                                : c.request == Request::Pending ? "N"
                                                                : nullptr;
            // "Y", "X" and "N" stand for done, failed and waiting. None and Refused add no row;
            // they differ in the returned value, and a refusal ends the start without a status
            // check.
            if (state) queueRequest("W900000011", QString::fromLatin1(state));
            return c.request != Request::Refused;
        });
        // MasterPolicyM2W returns after the wait is over, so the answers to its questions must be
        // queued before the call.
        for (int a : c.answers) boxes->queueAnswer(a);
        const QStringList sent = traced([&] { s->MasterPolicyM2W(); });
        EXPECT_EQ(registered, 1);
        EXPECT_EQ(typeSeen, "ES");
        EXPECT_EQ(flagSeen, "");
        // For an endorsement the next number is asked first. value(0) gives an empty string if
        // nothing was sent, which fails the comparison without a crash.
        EXPECT_EQ(sent.value(0), "exec cl_cr_get_edsn '001','P000000001',0");
        EXPECT_EQ(glEndorNo, 2);
        EXPECT_EQ(gstrRenewalCertNo, "000000");
        EXPECT_EQ(countOf(sent, "cl_cr_chk_tclntsvr_status"), c.checks);
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(gstrWipChkMarker, c.marker);
        // A finished request is taken out of the queue, so it is not found again by a later start.
        if (c.request == Request::Done) {
            EXPECT_EQ(queueRows(), 0);
        }
        if (c.request == Request::Failed || c.request == Request::Refused) {
            ASSERT_FALSE(boxes->boxes().isEmpty());
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
            EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
        }
        // A failed copy closes the screen. A refused registration or a No to the question leaves
        // it open.
        EXPECT_EQ(forms::isLoaded(s.data()), c.screenStays);
        delete s.data();
        settle();
    }
}

// The request stays on "N", so the wait would go on to question 796. Escape has to end it earlier,
// leaving the screen open and the marker empty.
TEST_F(GInfoMasterTest, EscapeStopsTheWaitBeforeAnyQuestion) {
    QPointer<frmGInfoML> s = openMidTerm("ES", "W900000011", "P000000001");
    giNumTimes = 0;
    gPolicyCopyTiming = {20, 60000};
    setRegisterClientServerProcessSeam([this](const QString&) {
        queueRequest("W900000011", "N");
        return true;
    });
    // The timer fires from inside MasterPolicyM2W, so the test also needs the wait to process
    // events. The key goes straight to the form, whichever control has the focus.
    QTimer::singleShot(60, [s] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(s.data(), &escape);
    });
    s->MasterPolicyM2W();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(forms::isLoaded(s.data()));
    EXPECT_TRUE(gstrWipChkMarker.isEmpty());
}

TEST_F(GInfoMasterTest, ACancellationIsRegisteredBeforeTheNextEndorsementAndKeepsItsDate) {
    // The cancelled policy's period ends on 11/01/2026.
    const QString moved = GetMessageText(2606) + " 11/15/2026 " + GetMessageText(2607) + " P000000004" +
                          GetMessageText(2608) + "10/31/2026";
    // The period ends on 11/01/2026, so the latest date for a cancellation is the day before.
    // 11/15/2026 is registered as 10/31/2026 with a message, while 10/31 and earlier dates pass
    // unchanged. An endorsement's date is not moved.
    const struct {
        const char* mode;
        const char* chosen;
        const char* registeredWith;
        QStringList boxes;
    } cases[] = {
        {"XS", "11/15/2026", "10/31/2026", {moved}},
        {"XS", "10/31/2026", "10/31/2026", {}},
        {"XS", "06/01/2026", "06/01/2026", {}},
        {"XS", "", "", {}},
        {"ES", "11/15/2026", "11/15/2026", {}},
    };
    QPointer<frmGInfoML> s = open();
    gstrRefNo = "W900000013";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.chosen);
        boxes->clear();
        gstrAppMode = c.mode;
        gstrPolicyNo = "P000000004";
        glCertNo = 0;
        gstrTransEffDt = c.chosen;
        // The question mark separates a registration that did not happen from one with an empty
        // date, which is the expected value of one case.
        QString seen = "?";
        setRegisterClientServerProcessSeam([&seen](const QString&) {
            seen = gstrTransEffDt;
            return true;
        });
        s->MasterPolicyM2W();
        EXPECT_EQ(seen, c.registeredWith);
        // The earlier date holds for the registration alone; afterwards the global has the user's
        // choice again.
        EXPECT_EQ(gstrTransEffDt, c.chosen);
        EXPECT_EQ(boxes->texts(), c.boxes);
        if (!c.boxes.isEmpty()) {
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
        }
    }
}

TEST_F(GInfoMasterTest, KeysWithQuotesGoAsLiterals) {
    // One key contains a double quote and the other an apostrophe, because the commands use both
    // kinds of quoting.
    QPointer<frmGInfoML> s = openMidTerm("ES", "W\"1", "P'1");
    setRegisterClientServerProcessSeam([](const QString&) { return true; });
    const QStringList sent = traced([&] { s->MasterPolicyM2W(); });
    // The quote that encloses the text is the one that is doubled: P'1 becomes 'P''1' in single
    // quotes but stays "P'1" in double quotes, and W"1 becomes "W""1".
    EXPECT_TRUE(sent.contains("exec cl_cr_get_edsn '001','P''1',0")) << sent.join("\n").toStdString();
    EXPECT_TRUE(sent.contains("exec cl_cr_chk_tclntsvr_status \"W\"\"1\"")) << sent.join("\n").toStdString();
    EXPECT_TRUE(sent.contains("exec cl_cr_tpolkeyw_wip_chk \"P'1\", 0, \"ES\"")) << sent.join("\n").toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

using GInfoMasterGui = GInfoMasterTest;

// A new-business WIP linked as underlyer of the demo master: the list picked with the keyboard,
// the Link button clicked, the dialog's OK taking the first master of the product.
TEST_F(GInfoMasterGui, LinkANewBusinessWipAsUnderlyerOfTheDemoMaster) {
    // The dialog offers the masters of this product, which in the demo data is P000000006 alone.
    gstrProductCd = "PRP01";
    dialog.install();
    dialog.pickFirstMaster = true;

    QPointer<frmGInfoML> s = open();
    s->show();
    s->activateWindow();
    // Keyboard input needs an active window, and the visibility check further down needs the
    // window on show.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // The links list is on the second tab; a control on a tab behind would not count as visible.
    s->SSTab->setCurrentIndex(1);
    EXPECT_TRUE(s->cmdMasterPolicy->isHidden());
    s->cmbLinks->setFocus();
    // Walks down to position 2 and stops there. The limit of three presses ends the loop even if
    // the list does not react, and the next check then reports it.
    for (int i = 0; i < 3 && s->cmbLinks->currentIndex() < 2; ++i) QTest::keyClick(s->cmbLinks, Qt::Key_Down);
    ASSERT_EQ(s->cmbLinks->currentText(), "Underlyer");
    ASSERT_TRUE(s->cmdMasterPolicy->isVisible());
    EXPECT_EQ(s->cmdMasterPolicy->text(), "Link");
    EXPECT_TRUE(s->optAdmin[1]->isChecked());
    EXPECT_FALSE(s->optAdmin[0]->isEnabled());

    QTest::mouseClick(s->cmdMasterPolicy, Qt::LeftButton);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.offered, QStringList{"P000000006"});
    EXPECT_EQ(s->txtMasterPolicy->text(), "P000000006");
    EXPECT_EQ(s->m_strMasterPolicyFg, "Y");
    EXPECT_EQ(s->m_strMasterPolicyNo, "P000000006");
    EXPECT_EQ(gstrMasterLinkType, "U");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    delete s.data();
}

// The admin options can be changed only in a transaction other than a quick-quote enquiry, on a
// workstation whose transaction type is not "N", by a user who may change the type.
TEST_F(GInfoMasterTest, TheAdminOptionsFollowTheTransactionTypeAndTheRight) {
    // The right, the mode and the workstation's type must all allow the change. "N " with its
    // trailing blank still counts as "N", and an empty type does not close the options.
    const struct {
        const char* tranType;
        const char* mode;
        bool right;
        bool open;
    } cases[] = {
        {"", "NS", true, true},  {"ES", "ES", true, true}, {"N ", "NS", true, false},
        {"", "QS", true, false}, {"", "NS", false, false},
    };
    QPointer<frmGInfoML> s = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tranType) + "|" + c.mode + (c.right ? " right" : ""));
        gstrTranType = c.tranType;
        gstrAppMode = c.mode;
        // A right granted for one case would last into the next, so it is taken away before the
        // case decides.
        revoke("TransType");
        if (c.right) grant({"TransType"});
        // The frame is enabled first, so finding it closed is the work of AdminIndicator and not
        // left from the case before.
        s->fraAdmin->setEnabled(true);
        s->AdminIndicator();
        EXPECT_EQ(s->fraAdmin->isEnabled(), c.open);
    }
    // This global is not among those resetLinkGlobals clears, so the test empties it itself.
    gstrTranType.clear();
    delete s.data();
}

}  // namespace
}  // namespace koru::test
