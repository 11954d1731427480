// The policy maintenance screen on the demo policy P000013600 (producer 1 at 15, M-agent BRK001
// at 10, additional producer 5 at 5, all percent; shares 50, 30 and 20; in force 04/01/2026 to
// 04/01/2027): its load, the OK checks, the change codes and commands OK sends, the hand-over to
// Save/Quote/Bind, Cancel, and the number and name boxes' keys.
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/maintenance/PolicyMaint_cr.h"
#include "policy/maintenance/frmPolicyMaint.h"
#include "producers/producer_load.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

namespace cr = PolicyMaint_cr;

// Takes the place of a real screen. It carries that screen's name, by which the modal handler
// tells which one was opened, and reports itself as loaded so that TearDown can find it through
// forms::loadedScreen and delete it.
class StandIn : public QWidget {
public:
    explicit StandIn(const QString& name) {
        setObjectName(name);
        forms::markLoaded(this);
    }
};

// Records what the screen does to the outside: batches go to sent, screens opened modally to
// modal, message boxes to boxes. The modal handler answers at once instead of waiting for a user,
// so a click on OK runs to its end inside the test.
class PolicyMaintTest : public SessionTest {
protected:
    PolicyMaintTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be looked for here before the session's globals and message file are used.
        if (IsSkipped() || HasFatalFailure()) return;
        auto rows = testMessages();
        // Each message has its own number in angle brackets as its text, so a box reading "<1545>"
        // proves which message was asked for, whatever its real wording. The file has to be
        // written before RetrieveFromFile reads it.
        for (qint32 n : {599, 1541, 1545, 1715, 1754, 1767}) rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = gstrRightsRefGroup = "CHN001";
        gstrLanguageID = "1";
        gstrAppTitle = "KORU";
        for (const char* name : {"frmMLSaveQuoteBind", "ProducerSearchStandIn"}) {
            const QString n = QLatin1String(name);
            // The name is captured by value because the factory is called long after this loop's
            // string is gone.
            forms::registerScreen(n, [n] { return new StandIn(n); });
        }
        gfrmProducerSearch.set(QStringLiteral("ProducerSearchStandIn"));
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
        forms::setModalHandler([this](QWidget* w) {
            modal << w->objectName();
            // The flags are read at the moment Save/Quote/Bind opens. They are off again by the
            // time OK has finished, so a check after the click could not tell that they had been
            // set.
            if (w->objectName() == u"frmMLSaveQuoteBind") flagsAtBind = gbOneTimeEndt && gbPolicyMaintMode;
            if (w->objectName() == u"ProducerSearchStandIn" && search) search();
            return 1;
        });
    }
    void TearDown() override {
        // Both handlers hold a pointer to this fixture. They are taken out before the screen is
        // deleted, so nothing sent or opened from here on can reach a fixture that is going away.
        dbclient::setBatchObserver({});
        forms::setModalHandler({});
        delete screen.data();
        for (const char* name : {"frmMLSaveQuoteBind", "ProducerSearchStandIn"}) {
            delete forms::loadedScreen(QLatin1String(name));
            forms::unregisterScreen(QLatin1String(name));
        }
        gfrmProducerSearch.clear();
        SessionTest::TearDown();
    }

    // The selection's key of the demo policy, then the screen as its opener shows it.
    frmPolicyMaint& open() {
        // The old screen goes first and the list is emptied after it, so sent holds only the
        // batches of the load that follows. The WIP number and gbResumeWip are left as they are: a
        // test that resumes a WIP sets them before calling this.
        delete screen.data();
        sent.clear();
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000013600";
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        glEndorNo = 1;
        screen = new frmPolicyMaint;
        screen->show();
        screen->activateWindow();
        // Lets the events queued by showing and activating the window run before the test sends
        // its clicks and keys.
        QApplication::processEvents();
        return *screen;
    }
    static void setText(QLineEdit* box, const QString& text) { box->setText(text); }
    // Empties all three records first, so what a test reads afterwards comes from this click
    // alone. A disabled button swallows a mouse click without a sign, so a test that needs the
    // click to be taken has to check cmdOK beforehand.
    void clickOK() {
        sent.clear();
        modal.clear();
        boxes->clear();
        QTest::mouseClick(screen->cmdOK, Qt::LeftButton);
    }
    // The change command OK sent, or empty.
    QString changeSent() const {
        // Either procedure counts, and only the first match is returned: a caller learns which
        // change was sent from the text itself, but not whether a second one followed.
        for (const QString& b : sent)
            if (b.contains(u"cl_chl_midterm_change_prod") || b.contains(u"cl_chl_midterm_clerical_err")) return b;
        return QString();
    }
    // Trims the value so that column padding does not spoil a comparison. No row, NULL and blank
    // all come back as an empty string; to prove that a row is gone, count the rows as the Cancel
    // test does.
    QString sqlValue(const QString& text) {
        const auto r = server->sql(text);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }

    // Turns null by itself when the screen is destroyed, so open and TearDown can delete through
    // it even after OK, Cancel or Unload has closed the screen.
    QPointer<frmPolicyMaint> screen;
    QStringList sent, modal;
    bool flagsAtBind = false;
    // What the user does in the producer search, run by the modal handler while that screen counts
    // as open. Left empty, it plays a search that is cancelled.
    std::function<void()> search;
};

TEST_F(PolicyMaintTest, TheLoadPutsThePolicyInWorkAndShowsItsProducersAndShares) {
    frmPolicyMaint& s = open();
    ASSERT_FALSE(gstrRefNo.isEmpty());
    EXPECT_EQ(gstrWipIterNo, "1");
    ASSERT_FALSE(sent.isEmpty());
    // The filter keeps the batches naming the procedure, and value(n) gives an empty string when
    // there are too few, so a batch that was not sent shows up as a mismatch and not as an access
    // past the end.
    EXPECT_EQ(sent.filter("cl_chl_midterm_load").value(0),
              "Execute cl_chl_midterm_load '" + gstrRefNo +
                  "','1','001','P000013600',0,'000000','000000',1,'06/01/1997','06/01/1997',0");
    EXPECT_EQ(sent.filter("cl_chl_Get_MidTerm_Particip").value(1),
              "exec cl_chl_Get_MidTerm_Particip '001','P000013600',0,'000000',1,'F'");
    const QStringList shown{s.txtPolicyInception->text(), s.txtPolicyExpiration->text(), s.txtProduct->text(),
                            s.txtClientNo->text(),        s.txtWipNo->text(),            s.txtEffectiveDate->text()};
    EXPECT_EQ(shown, (QStringList{"04/01/2026", "04/01/2027", "PRP01", "8000002", gstrRefNo, "04/01/2026"}));
    const QStringList roles{s.txtProducerNo->text(), s.txtProducerComm->text(), s.txtMAgtNo->text(),
                            s.txtMAgtName->text(),   s.txtMAgtComm->text(),     s.txtAddlProducerNo->text(),
                            s.txtAddlProducerComm->text()};
    EXPECT_EQ(roles, (QStringList{"1", "15.0000", "BRK001", "Eastern Harbour Brokers Ltd", "10.0000", "5", "5.0000"}));
    EXPECT_TRUE(s.optProducerPercent->isChecked() && s.optMAgtPercent->isChecked() && s.optAddlProducerPerc->isChecked());
    // Index 0 is the producer, 1 the M-agent and 2 the additional producer. OK compares these
    // loaded shares with the boxes to find the roles that changed.
    EXPECT_EQ((QList<qint64>{s.mLoaded[0].participation, s.mLoaded[1].participation, s.mLoaded[2].participation}),
              (QList<qint64>{50, 30, 20}));
    // The work table keeps the M-agent under sub_producer_cd. The test of a refused change reads
    // the same column to see that it still holds BRK001.
    EXPECT_EQ(sqlValue("SELECT sub_producer_cd FROM tpolicyw WHERE wip_no = '" + gstrRefNo + "'"), "BRK001");
}

// The first failing check names its message and control; nothing is sent.
TEST_F(PolicyMaintTest, OkChecksStopAtTheFirstFault) {
    struct Case {
        const char* what;
        std::function<void(frmPolicyMaint&)> set;
        const char* box;  // nullptr: the checks pass
        int style;
        const char* focus;
    };
    // 04/02/2027 and 03/31/2026 lie one day outside the term. 04/01/2027 is still inside it, so
    // that case passes the date checks and ends at <1754>, the box for an OK with nothing changed.
    // 100.01, 150 and -1 fall outside the 0 to 100 of a percentage, and " 1" is still producer 1
    // despite its leading space.
    const Case cases[] = {
        {"blank date", [](frmPolicyMaint& s) { s.txtEffectiveDate->clear(); }, "<1545>", forms::vbCritical,
         "txtEffectiveDate"},
        {"after expiry", [](frmPolicyMaint& s) { s.txtEffectiveDate->setText("04/02/2027"); }, "<1541>", 0,
         "txtEffectiveDate"},
        {"before inception", [](frmPolicyMaint& s) { s.txtEffectiveDate->setText("03/31/2026"); }, "<1715>", 0,
         "txtEffectiveDate"},
        {"on expiry", [](frmPolicyMaint& s) { s.txtEffectiveDate->setText("04/01/2027"); }, "<1754>",
         forms::vbInformation, nullptr},
        {"producer commission no number", [](frmPolicyMaint& s) { s.txtProducerComm->setText("abc"); }, "<599>",
         forms::vbCritical, "txtProducerComm"},
        {"M-agent is the producer", [](frmPolicyMaint& s) { s.txtMAgtNo->setText(" 1"); }, "<1767>", forms::vbCritical,
         "txtMAgtNo"},
        {"both blank",
         [](frmPolicyMaint& s) {
             // Two empty numbers are equal as well, so they meet the same check as an M-agent who
             // is the producer.
             s.txtProducerNo->clear();
             s.txtMAgtNo->clear();
         },
         "<1767>", forms::vbCritical, "txtMAgtNo"},
        {"producer over 100 percent", [](frmPolicyMaint& s) { s.txtProducerComm->setText("100.01"); }, "<599>",
         forms::vbCritical, "txtProducerComm"},
        {"M-agent commission no number", [](frmPolicyMaint& s) { s.txtMAgtComm->setText("x"); }, "<599>",
         forms::vbCritical, "txtMAgtComm"},
        {"M-agent below 0", [](frmPolicyMaint& s) { s.txtMAgtComm->setText("-1"); }, "<599>", forms::vbCritical,
         "txtMAgtComm"},
        {"additional producer over 100",
         [](frmPolicyMaint& s) { s.txtAddlProducerComm->setText("150"); }, "<599>", forms::vbCritical,
         "txtAddlProducerComm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new load for each case, since a faulty value left from the case before could be
        // reported first and hide the one under test.
        frmPolicyMaint& s = open();
        c.set(s);
        clickOK();
        ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(boxes->boxes()[0].text, QLatin1String(c.box));
        // 0x70 keeps the icon bits of a message box style: vbCritical (16) and vbInformation (64)
        // come through unchanged, and a style of 0 expects a box without an icon.
        EXPECT_EQ(boxes->boxes()[0].icon(), c.style & 0x70);
        if (c.focus) {
            // Asks the screen for its own focus child, which Qt remembers even while the window is
            // not the active one.
            EXPECT_EQ(s.focusWidget() ? s.focusWidget()->objectName() : QString(), QLatin1String(c.focus));
        }
        EXPECT_TRUE(changeSent().isEmpty());
        EXPECT_TRUE(modal.isEmpty());
        EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicyMaint")));
        // The screen is closed here, so s must not be used after this line.
        forms::Unload(&s);
    }
}

TEST_F(PolicyMaintTest, ChangeCodesOfTheRolesChanged) {
    // The full table of the three flags, eight rows. With no role changed the code is one blank,
    // not an empty string, and it goes to the server in that form when a WIP is resumed.
    const struct {
        bool producer, magt, addl;
        const char* code;
    } cases[] = {{false, false, false, " "}, {true, false, false, "L"}, {false, true, false, "F"},
                 {true, true, false, "B"},   {false, false, true, "D"}, {true, false, true, "C"},
                 {false, true, true, "G"},   {true, true, true, "A"}};
    for (const auto& c : cases) EXPECT_EQ(cr::ChangeCode(c.producer, c.magt, c.addl), QLatin1String(c.code)) << c.code;
}

// OK sends the change by the date: the inception day is a clerical error with the inception date.
TEST_F(PolicyMaintTest, OkSendsTheChangeByItsDateAndHandsTheWipToSaveQuoteBind) {
    // After the date come type and commission of the producer, the same of the M-agent, then
    // number, type and commission of the additional producer. 04/01/2026 is the inception day and
    // picks the clerical procedure; 04/02/2026, one day later, already picks the change procedure.
    const struct {
        const char* what;
        std::function<void(frmPolicyMaint&)> set;
        const char* date;
        const char* command;  // its arguments after the WIP, iteration and office
    } cases[] = {
        {"M-agent commission, clerical", [](frmPolicyMaint& s) { s.txtMAgtComm->setText("12.5"); }, "04/01/2026",
         "Execute cl_chl_midterm_clerical_err %1,'1','BRK001','F','04/01/2026','P',15,'P',12.5,'5','P',5"},
        {"additional producer only", [](frmPolicyMaint& s) { s.txtAddlProducerComm->setText("6"); }, "04/02/2026",
         "Execute cl_chl_midterm_change_prod %1,'1','BRK001','D','04/02/2026','P',15,'P',10,'5','P',6"},
        {"producer and additional producer",
         [](frmPolicyMaint& s) {
             // Emptying the number is enough to count as a change of the additional producer; with
             // the producer's 15 turned to 14 that makes code C. The empty number travels as ' '
             // while its type and its commission of 5 are still sent.
             s.txtProducerComm->setText("14");
             s.txtAddlProducerNo->clear();
         },
         "06/30/2026", "Execute cl_chl_midterm_change_prod %1,'1','BRK001','C','06/30/2026','P',14,'P',10,' ','P',5"},
        {"the M-agent's type", [](frmPolicyMaint& s) {
             // With the amount option checked the figure goes out as type 'A', and 250 passes
             // although it is above the limit of a percentage. The date of this case is the expiry
             // day, which is accepted once something has changed.
             s.optMAgtAmount->setEnabled(true);
             s.optMAgtAmount->setChecked(true);
             s.txtMAgtComm->setText("250");
         },
         "04/01/2027", "Execute cl_chl_midterm_change_prod %1,'1','BRK001','F','04/01/2027','P',15,'A',250,'5','P',5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmPolicyMaint& s = open();
        // Copied now because the checks below still need the number after the screen has closed.
        const QString wip = gstrRefNo;
        c.set(s);
        s.txtEffectiveDate->setText(QLatin1String(c.date));
        // Reset for each case, or the value seen in the case before would satisfy the check below.
        flagsAtBind = false;
        // Without a finished load and an enabled OK the click would do nothing and the later
        // checks would fail for no visible reason; the batches sent so far are printed to show
        // where the load stopped.
        ASSERT_TRUE(s.mbLoaded && s.cmdOK->isEnabled()) << sent.join(" | ").toStdString();
        clickOK();
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(changeSent(), QString::fromLatin1(c.command).arg("'" + wip + "','1','001'"));
        EXPECT_EQ(modal, QStringList{"frmMLSaveQuoteBind"});
        EXPECT_TRUE(flagsAtBind);
        EXPECT_FALSE(gbOneTimeEndt || gbPolicyMaintMode || gbResumeWip);
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicyMaint")));
        // A new commission, type or number leaves the shares alone: the producer's is still the
        // loaded 50.
        EXPECT_EQ(sqlValue("SELECT producer_pct FROM tprdrpartw WHERE wip_no = '" + wip + "'").toDouble(), 50);
    }
    // Only the third case has code C, so this finds the change that the server recorded for it.
    EXPECT_EQ(sqlValue("SELECT change_cd FROM tpolmaintw WHERE change_eff_dt IS NOT NULL AND change_cd = 'C'"), "C");
}

TEST_F(PolicyMaintTest, NothingChangedIsToldUnlessResumedAndAShareWithAFractionCountsAsChanged) {
    frmPolicyMaint& s = open();
    // The date still is the inception day as loaded and no role differs, so OK stops at the
    // message and the screen stays open.
    clickOK();
    EXPECT_EQ(boxes->texts(), QStringList{"<1754>"});
    EXPECT_EQ(boxes->boxes().value(0).title, "KORU");
    EXPECT_TRUE(changeSent().isEmpty());
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicyMaint")));
    forms::Unload(&s);

    // A resumed WIP goes on with a blank code.
    gbResumeWip = true;
    // Set before open, which does not touch them, so the screen takes up this WIP.
    gstrRefNo = "W813600777";
    gstrWipIterNo = "1";
    open();
    clickOK();
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_TRUE(changeSent().contains("'W813600777','1','001','1','BRK001',' ','04/01/2026'")) << changeSent().toStdString();
    EXPECT_EQ(modal, QStringList{"frmMLSaveQuoteBind"});
    EXPECT_FALSE(gbResumeWip);

    // The box shows the share as kept (33.5); the loaded share is whole (34): the M-agent changed.
    server->sql("UPDATE tprdrpart SET magt_pct = 33.5 WHERE wip_no = 'W913600002'");
    // The policy's own table is altered before the load, which copies it into work. 33.5 becomes
    // 34 in the loaded shares, the box still holds 33.5, and the difference marks the M-agent as
    // changed, hence code F without any edit by the user.
    open();
    EXPECT_EQ(screen->mLoaded[1].participation, 34);
    clickOK();
    EXPECT_TRUE(changeSent().contains("'BRK001','F','04/01/2026'")) << changeSent().toStdString();
}

TEST_F(PolicyMaintTest, ARefusedChangeOpensNoSaveQuoteBind) {
    frmPolicyMaint& s = open();
    // NOSUCH differs from producer 1 and so passes the screen's own checks. The command does go
    // out, and it is the server that refuses it; the single box, the open screen and the untouched
    // work row all follow from that.
    s.txtMAgtNo->setText("NOSUCH");
    s.txtEffectiveDate->setText("05/01/2026");
    clickOK();
    EXPECT_FALSE(changeSent().isEmpty());
    EXPECT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(modal.isEmpty());
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicyMaint")));
    EXPECT_EQ(sqlValue("SELECT sub_producer_cd FROM tpolicyw WHERE wip_no = '" + gstrRefNo + "'"), "BRK001");
}

TEST_F(PolicyMaintTest, CancelUndoesTheWorkCopy) {
    frmPolicyMaint& s = open();
    const QString wip = gstrRefNo;
    // Proves that the work copy exists, since the zero counted after Cancel would otherwise mean
    // nothing.
    ASSERT_EQ(sqlValue("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip + "'"), "1");
    sent.clear();
    QTest::mouseClick(s.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(sent.filter("m2w_undo"), QStringList{"Exec cl_cr_m2w_undo '" + wip + "', '1'"});
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip + "'"), "0");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '" + wip + "'"), "0");
    EXPECT_TRUE(gstrRefNo.isEmpty() && gstrWipIterNo.isEmpty());
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicyMaint")));
}

TEST_F(PolicyMaintTest, NumberBoxesTakeDigitsAndLookTheProducerUpOnEnter) {
    frmPolicyMaint& s = open();
    s.txtMAgtNo->clear();
    s.txtMAgtName->clear();
    // Sent as real keys because the filter works on key presses: the letter and the dash are
    // dropped and only the 5 stays.
    QTest::keyClicks(s.txtMAgtNo, "5a-");
    EXPECT_EQ(s.txtMAgtNo->text(), "5");
    // While a number is being typed OK is not the default button, so Enter looks the producer up
    // instead of pressing OK. The lookup then makes OK the default again.
    EXPECT_FALSE(s.cmdOK->isDefault());
    QTest::keyClick(s.txtMAgtNo, Qt::Key_Return);
    EXPECT_EQ(s.txtMAgtName->text(), "Peng, Fei");
    EXPECT_TRUE(s.cmdOK->isDefault());
    QTest::keyClicks(s.txtMAgtNo, "9");
    // Backspace has to pass the digit filter: "59" goes back to "5".
    QTest::keyClick(s.txtMAgtNo, Qt::Key_Backspace);
    EXPECT_EQ(s.txtMAgtNo->text(), "5");
    // A number no producer has empties the box; an empty box only gives the default back.
    s.txtProducerNo->setText("999");
    QTest::keyClick(s.txtProducerNo, Qt::Key_Return);
    EXPECT_EQ(s.txtProducerNo->text(), "");
    QTest::keyClick(s.txtProducerNo, Qt::Key_Return);
    EXPECT_TRUE(s.cmdOK->isDefault());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// Each role takes the producer of its own record; a cancelled search leaves the record as it was.
TEST_F(PolicyMaintTest, NameSearchFillsEachRoleFromItsOwnRecord) {
    frmPolicyMaint& s = open();
    QString modeSeen, keySeen;
    // Plays a user who picks a producer according to the mode. It refers to local variables of
    // this test, so it must not run once the test body has ended.
    search = [&] {
        modeSeen = gstrProducerMode;
        keySeen = gstrSearchKey;
        gstrSelProducerCd = gstrProducerMode == u"A" ? "BRK002" : "5";
        LoadProducerRecord();
    };
    // The typed letter does not stay a mere edit: it opens the search and becomes its key, here
    // with mode A for the additional producer.
    QTest::keyClicks(s.txtAddlProducerName, "P");
    EXPECT_EQ(modeSeen + "/" + keySeen, "A/P");
    EXPECT_EQ(s.txtAddlProducerNo->text() + "|" + s.txtAddlProducerName->text(), "BRK002|Pearl River Brokers Ltd");
    QTest::keyClicks(s.txtProducerName, "f");
    EXPECT_EQ(modeSeen + "/" + keySeen, "M/f");
    EXPECT_EQ(s.txtProducerNo->text() + "|" + s.txtProducerName->text(), "5|Peng, Fei");
    EXPECT_EQ(s.txtAddlProducerNo->text(), "BRK002");

    // Cancelled: the M-agent takes the main record as it stands (the producer just found); an
    // empty record empties the role.
    search = {};
    QTest::keyClicks(s.txtMAgtName, "x");
    EXPECT_EQ(s.txtMAgtNo->text() + "|" + s.txtMAgtName->text(), "5|Peng, Fei");
    // With the main record emptied, the same cancelled search now clears number and name, which
    // shows that the boxes are filled from the record and not from what they held before.
    ClearProducerRecord(gProducerMain);
    QTest::keyClicks(s.txtMAgtName, "x");
    EXPECT_EQ(s.txtMAgtNo->text() + "|" + s.txtMAgtName->text(), "|");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
