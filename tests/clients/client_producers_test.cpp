// The producer slots of the client information screen: the code box's keys and lookup, the
// producer search opened from the name box, and the commission's percent range.
#include "clients/ThClientInfoProducers_cr.h"
#include "common/services/producer_record.h"
#include "platform/forms/edits.h"
#include "producers/producer_load.h"
#include "tests/clients/client_info_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test starts with the information screen open and active on a new client, with two producers
// on the server: 184, a person, and 284, an organisation with a blank first name. The tests work
// on the first slot, the controls ending in _0, and compare it with the first entry of
// gClientRecord.Producers.
class ClientProducersTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        // The blank first name matters: 284 must show as its last name alone, with no comma, while
        // 184 shows as "Zhou, Min".
        for (const char* values : {"('CHN001', '184', 'Min', 'Zhou', 1841, 'I')", "('CHN001', '284', '', 'Harbour Brokers Ltd', 2841, 'I')"})
            server->sql(QStringLiteral("INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, producer_no, ind_org_ind) VALUES ") +
                        values);
        // A fatal failure inside the helper would end the helper alone, so the macro stops SetUp
        // too. Messages then read as their numbers, such as "<66>", and the tests don't depend on
        // wording.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({51, 66, 291}));
        newClient();
        screen = openInfo();
        screen->show();
        // Focus moves between boxes only in an active window; leave() and the focusWidget checks
        // would mean nothing without the wait below.
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        boxes->clear();
    }
    void TearDown() override {
        // The screen goes before the session it works on is torn down; left to the member's
        // destructor it would outlive the session.
        screen.reset();
        ClientInfoSession::TearDown();
    }

    // The keys are added to what the box holds, so callers clear it first when they type a second
    // code.
    void typeCode(const QString& keys) {
        screen->txtPCode_0->setFocus();
        QTest::keyClicks(screen->txtPCode_0, keys);
    }
    // Leaves the box the way a user does: the focus goes to the client's name.
    void leave() { screen->txtLastName->setFocus(); }

    std::unique_ptr<frmThClientInfo> screen;
};

TEST_F(ClientProducersTest, CodeBoxTakesDigitsAndLooksTheProducerUp) {
    // The letter is dropped as it is typed and the digits around it stay: 12A3 leaves 123.
    typeCode("12A3");
    EXPECT_EQ(screen->txtPCode_0->text(), "123");
    screen->txtPCode_0->clear();

    // Enter in an empty box does nothing.
    screen->txtPName_0->setText("kept");
    // A lookup run for the empty code would overwrite "kept", as the unknown code below empties
    // the name.
    QTest::keyClick(screen->txtPCode_0, Qt::Key_Return);
    EXPECT_EQ(screen->txtPName_0->text(), "kept");

    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"184", "Zhou, Min"}, {"284", "Harbour Brokers Ltd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        screen->txtPCode_0->clear();
        typeCode(c.code);
        // Here the lookup is started by leaving the box; the unknown code further down starts it
        // with Enter, so both ways are covered.
        leave();
        EXPECT_EQ(screen->txtPName_0->text(), c.name);
        EXPECT_EQ(screen->txtPCode_0->text(), c.code);
        EXPECT_EQ(gClientRecord.Producers[0].ProducerCd.str().trimmed(), c.code);
        EXPECT_EQ(gProducerMain.ProducerCd.str().trimmed(), c.code);
    }
    // The second case replaced the first in the same slot, and an organisation's name stands in
    // NamePart1.
    EXPECT_EQ(gClientRecord.Producers[0].NamePart1.str().trimmed(), "Harbour Brokers Ltd");

    // An unknown code empties the slot, the commission and Percent with it.
    screen->txtProdComm_0->setText("12.5");
    // Both are filled beforehand so that their emptying can be seen; 12.5 is within the percent
    // range and raises no message of its own.
    screen->optPct_0->setChecked(true);
    screen->txtPCode_0->clear();
    typeCode("999");
    QTest::keyClick(screen->txtPCode_0, Qt::Key_Return);
    EXPECT_EQ(screen->txtPCode_0->text(), "");
    EXPECT_EQ(screen->txtPName_0->text(), "");
    EXPECT_EQ(screen->txtProdComm_0->text(), "");
    EXPECT_FALSE(screen->optPct_0->isChecked());
    EXPECT_TRUE(gProducerMain.ProducerCd.str().trimmed().isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ClientProducersTest, NameBoxOpensTheSearchSeededWithTheKeyAndTakesThePick) {
    forms::registerScreen("frmProducerSearchStandIn", [] {
        auto* w = new QWidget;
        w->setObjectName("frmProducerSearchStandIn");
        return w;
    });
    gfrmProducerSearch.set("frmProducerSearchStandIn");
    QString pick, seed, mode;
    int opened = 0;
    // The handler runs in place of the modal loop and plays the user. It notes the globals the
    // screen passed to the search, makes the pick, and deletes the search widget itself.
    forms::setModalHandler([&](QWidget* search) {
        ++opened;
        seed = gstrSearchKey;
        mode = gstrProducerMode;
        EXPECT_TRUE(gProducerMain.ProducerCd.str().trimmed().isEmpty());  // the copy emptied first
        if (!pick.isEmpty()) {
            // A pick is handed over through globals: the chosen code first, then the load that
            // reads it and fills gProducerMain.
            gstrSelProducerCd = pick;
            LoadProducerRecord();
        }
        delete search;
        return 1;
    });

    const struct {
        const char* key;
        const char* pick;  // "": the search is left without a pick
        const char* name;
    } cases[] = {{"S", "184", "Zhou, Min"}, {"7", "284", "Harbour Brokers Ltd"}, {"Z", "", ""}};
    // The order of the cases counts: the last one finds 284 in the slot, and leaving the search
    // without a pick must empty it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        pick = c.pick;
        screen->txtPName_0->setFocus();
        QTest::keyClicks(screen->txtPName_0, c.key);
        EXPECT_EQ(seed, c.key);
        EXPECT_EQ(mode, "M");
        EXPECT_EQ(screen->txtPName_0->text(), c.name);  // never the typed key
        EXPECT_EQ(screen->txtPCode_0->text(), c.pick);
        EXPECT_EQ(gClientRecord.Producers[0].ProducerCd.str().trimmed(), c.pick);
    }
    EXPECT_EQ(opened, 3);

    // Without the right to change clients the screen is only looked at: no search, no change.
    gbRightCreateClient = false;
    // This record brings P001 in its first slot, so there is a producer that a wrongly opened
    // search could replace.
    gClientRecord = fullClient("04");
    screen = openInfo();
    screen->show();
    ASSERT_EQ(screen->txtPCode_0->text(), "P001");
    screen->txtPName_0->setFocus();
    QTest::keyClicks(screen->txtPName_0, "S");
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(screen->txtPCode_0->text(), "P001");
    EXPECT_EQ(gClientRecord.Producers[0].ProducerCd.str().trimmed(), "P001");
    // The handler holds references to this test's local variables and must be gone before they
    // are.
    forms::setModalHandler({});
}

TEST_F(ClientProducersTest, PercentStaysFromZeroToHundredAndAmountTakesAnyValue) {
    // A commission is refused while the slot has no producer code, so one is looked up first.
    typeCode("184");
    leave();
    const struct {
        const char* value;
        bool percent;
        bool refused;
    } cases[] = {
        {"100", true, false}, {"0", true, false}, {"150", true, true},
        {"-5", true, true},   {"150", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.percent ? " percent" : " amount"));
        boxes->clear();
        (c.percent ? screen->optPct_0 : screen->optAmount_0)->setChecked(true);
        // The box must have the focus before leave() can take it away, which is what starts the
        // range check.
        screen->txtProdComm_0->setFocus();
        screen->txtProdComm_0->setText(c.value);
        leave();
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"<66>"} : QStringList{});
        // The values are compared as numbers, so a reformatted text passes but a 150 cut down to
        // 100 does not.
        EXPECT_EQ(screen->txtProdComm_0->text().toDouble(), QString(c.value).toDouble());  // nothing cut off
        if (c.refused) {
            EXPECT_EQ(QApplication::focusWidget(), screen->txtProdComm_0);
        }
    }

    // Choosing Percent for a value out of range asks; No takes it as an amount, Yes corrects it.
    screen->optAmount_0->setChecked(true);
    screen->txtProdComm_0->setText("150");
    boxes->clear();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(screen->optPct_0, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<66>\n<291>"});
    EXPECT_TRUE(screen->optAmount_0->isChecked());
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(screen->optPct_0, Qt::LeftButton);
    EXPECT_TRUE(screen->optPct_0->isChecked());
    // Yes keeps Percent and puts the user back in the box, where the 150 is still to be corrected.
    EXPECT_EQ(QApplication::focusWidget(), screen->txtProdComm_0);
    // Exactly 100 asks nothing.
    screen->optAmount_0->setChecked(true);
    screen->txtProdComm_0->setText("100");
    boxes->clear();
    QTest::mouseClick(screen->optPct_0, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ClientProducersTest, CommissionNeedsAProducerCode) {
    screen->txtProdComm_0->setFocus();
    QTest::keyClicks(screen->txtProdComm_0, "5");
    EXPECT_EQ(boxes->texts(), QStringList{"<51>"});
    // The typed key is refused as well as reported, so the box stays empty until a code is there.
    EXPECT_EQ(screen->txtProdComm_0->text(), "");
    typeCode("184");
    leave();
    boxes->clear();
    screen->txtProdComm_0->setFocus();
    QTest::keyClicks(screen->txtProdComm_0, "5");
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(screen->txtProdComm_0->text(), "5");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
