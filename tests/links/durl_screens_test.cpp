// The request selection over the demo requests (the number's checks, the search's criteria and
// office column, the status test of OK and the double-click, Cancel) and the producer mapping (its
// key filter, Enter on a known and an unknown code, the name box's search, OK's call, Cancel's
// question).
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "links/durl_new_business.h"
#include "links/frmDURLRequestSelection.h"
#include "links/frmDurlProducer.h"
#include "links/links_screens.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <QDialog>
#include <QRadioButton>
#include <QFile>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the request selection against the demo requests. Calls reach the server through a real
// gateway and are written to a trace file, which lets a test check both what a screen shows and
// what it sent. The producer tests build on this fixture.
class DurlScreensTest : public SessionTest {
protected:
    DurlScreensTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1892, 1893, 1894, 1895, 1901, 1902, 317}));
        // The screens read these globals as they would after a login. The group code, for
        // instance, turns up as the last argument of the producer update.
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrCountryCd = "CN";
        gstrLoginID = "tester";
        registerLinksScreens();
        gateway.Connect(gateways::CreateObjectFactory(), QString());
        gateway.UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
        offices.Add(QStringLiteral("Demo Office"), QStringLiteral("001"));
        trace = windir->file("TRACE.DAT");
        // Directs the SQL trace to a file in the test's own directory, where sent reads it.
        gstrSqlTraceFile = trace;
        boxes->clear();
    }
    void TearDown() override {
        forms::setModalHandler({});
        for (QWidget* w : forms::loadedScreens()) delete w;
        SessionTest::TearDown();
    }
    // The selection shown; drive works on it as the user would, while it is open.
    std::optional<gateways::DURLRequest> select(const std::function<void(frmDURLRequestSelection*)>& drive) {
        forms::setModalHandler([&](QWidget* screen) {
            auto* s = qobject_cast<frmDURLRequestSelection*>(screen);
            s->show();
            drive(s);
            return 0;
        });
        return frmDURLRequestSelection::Display(gobjMessage, gobjLabel, &gateway, offices);
    }
    // On the option's mark, where a click takes it.
    static void clickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // setText puts in the whole text without key presses, so what is tested is the check made by
    // OK.
    static void typeNumber(frmDURLRequestSelection* s, const QString& text) {
        s->txtRequestNumber->setText(text);
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    }
    // The option is clicked first because the criteria frame is disabled until then.
    static void search(frmDURLRequestSelection* s, const QString& office, const QString& dnb, const QString& name) {
        clickOption(s->optSelectionCriteria);
        s->txtOfficeCode->setText(office);
        s->txtDnBNumber->setText(dnb);
        s->txtClientName->setText(name);
        QTest::mouseClick(s->cmdSelect, Qt::LeftButton);
    }
    static QStringList rows(frmDURLRequestSelection* s, int column) {
        QStringList out;
        for (int i = 0; i < s->lvRequestList->topLevelItemCount(); ++i) out << s->lvRequestList->topLevelItem(i)->text(column);
        return out;
    }
    // Gives the statements traced for one procedure, without what stands before the first ": " on
    // each line. No trace file means an empty list, the same as a procedure that was never called.
    QStringList sent(const char* procedure) {
        QFile f(trace);
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                if (line.contains(QLatin1String(procedure), Qt::CaseInsensitive))
                    out << line.mid(line.indexOf(QStringLiteral(": ")) + 2);
        return out;
    }

    gateways::LossHistoryGateway gateway;
    KeyCollection offices;
    QString trace;
};

TEST_F(DurlScreensTest, TheRequestNumberIsCheckedBeforeTheGatewayIsAsked) {
    const struct {
        const char* typed;
        QString box;
    } cases[] = {
        {"", "<1892>"}, {"12a", "<1892>"}, {"0", "<1893>"}, {"-5", "<1893>"}, {"1.5", "<1893>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        bool open = false;
        const auto got = select([&](frmDURLRequestSelection* s) {
            typeNumber(s, c.typed);
            // Noted before Cancel closes the screen, to show that the refused number left it open.
            open = s->isVisible();
            QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        });
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_TRUE(open);
        EXPECT_FALSE(got);
    }
    // None of the five inputs led to a call of the procedure that loads a request.
    EXPECT_TRUE(sent("koru_durl_request_prs").isEmpty());

    // Blanks around a number are the number's; an unknown number is the load's failure.
    boxes->clear();
    // No Cancel is needed here, as an accepted number closes the screen.
    const auto got = select([](frmDURLRequestSelection* s) { typeNumber(s, " 260601 "); });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->RequestNumber, 260601);
    EXPECT_EQ(got->Countries.size(), 2u);
    EXPECT_TRUE(boxes->texts().isEmpty());
    select([](frmDURLRequestSelection* s) {
        typeNumber(s, "404");
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    });
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(boxes->texts().last().startsWith("<1894>\r"));
}

TEST_F(DurlScreensTest, OnlyAcceptedOrClearedRequestsAreTakenByOkAndByDoubleClick) {
    // Lower case with a trailing blank: the status must be compared without regard to either.
    server->sql("UPDATE tdurlreq SET status_txt = 'accepted ' WHERE request_no = 260601");
    const QString refused = "<1901> \"PENDING\".\r<1902> \"CLEARED\", \"ACCEPTED\".";
    const auto pending = select([](frmDURLRequestSelection* s) {
        typeNumber(s, "260603");
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(pending);
    EXPECT_EQ(boxes->texts(), QStringList{refused});
    boxes->clear();
    const auto byClick = select([](frmDURLRequestSelection* s) {
        search(s, "", "", "jade");
        ASSERT_EQ(rows(s, 0), (QStringList{"260601", "260603"}));
        // The second line is 260603, the pending request, so the double-click has to be refused.
        const QPoint second = s->lvRequestList->visualItemRect(s->lvRequestList->topLevelItem(1)).center();
        QTest::mouseClick(s->lvRequestList->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(s->lvRequestList->viewport(), Qt::LeftButton, {}, second);
        // Only a refusal leaves the screen open. Had the double-click accepted 260603, the
        // remaining clicks would be skipped and the wrong number would be found below.
        if (s->isVisible()) {
            QTest::mouseClick(s->lvRequestList->viewport(), Qt::LeftButton, {},
                              s->lvRequestList->visualItemRect(s->lvRequestList->topLevelItem(0)).center());
            QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        }
    });
    // One refusal, from the double-click; merely selecting the line says nothing.
    EXPECT_EQ(boxes->texts(), QStringList{refused});
    ASSERT_TRUE(byClick);
    EXPECT_EQ(byClick->RequestNumber, 260601);
}

TEST_F(DurlScreensTest, TheSearchTakesItsCriteriaAndNamesTheOfficeItKnows) {
    select([this](frmDURLRequestSelection* s) {
        EXPECT_FALSE(s->CriteriaFrame->isEnabled());
        // A D&B entry that is not a number does not narrow the search, so the five demo requests
        // are listed.
        search(s, "", "not a number", "");
        EXPECT_EQ(rows(s, 0), (QStringList{"260302", "260601", "260603", "261981", "261982"}));
        // The office collection knows only "001". Office "002" has no name there and is shown by
        // its code.
        EXPECT_EQ(rows(s, 4), (QStringList{"Demo Office", "Demo Office", "002", "Demo Office", "Demo Office"}));
        EXPECT_EQ(rows(s, 3), (QStringList{"0", "2", "0", "0", "0"}));
        // A result list alone is not enough for OK; a line has to be chosen.
        EXPECT_FALSE(s->cmdOK->isEnabled());
        search(s, "", "421339902", "");
        EXPECT_EQ(rows(s, 0), QStringList{"260302"});
        boxes->clear();
        // This number makes the search fail. The message appears once, and the line found by the
        // search before must not remain.
        search(s, "", "99999999999", "");
        EXPECT_EQ(boxes->texts().size(), 1);
        EXPECT_TRUE(boxes->texts().value(0).startsWith("<1895>"));
        EXPECT_TRUE(rows(s, 0).isEmpty());
        search(s, "001", "", "");
        // Going back to the number option clears the results and the criteria. OK is enabled again
        // because it now works on the typed number.
        clickOption(s->optRequestNumber);
        EXPECT_TRUE(rows(s, 0).isEmpty());
        EXPECT_TRUE(s->txtOfficeCode->text().isEmpty());
        EXPECT_TRUE(s->cmdOK->isEnabled());
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    });
}

// Creates a WIP from a fixed request before each test, since the mapping screen works on the WIP
// named by gstrRefNo. The screens that would open along the way are replaced by hooks.
class DurlProducerTest : public DurlScreensTest {
protected:
    void SetUp() override {
        DurlScreensTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Empty hooks keep the creation from opening the product and mapping screens, so each test
        // opens the mapping itself.
        links::DurlScreens().showProduct = [] {};
        links::DurlScreens().showProducerMapping = [] {};
        links::DurlScreens().selectRequest = [] {
            gateways::DURLRequest r;
            r.RequestNumber = 260601;
            r.ClientName = "Jade River Textiles Ltd";
            r.MajorLineCode = "03";
            r.ProducerCode = "999001";
            r.EffectiveDay = QDate(2027, 1, 1);
            r.ExpirationDay = QDate(2028, 1, 1);
            return std::optional<gateways::DURLRequest>(r);
        };
        links::CreateWIPFromDurlRequest();
        // Without a WIP number the tests would query for nothing, so SetUp stops here and prints
        // the messages that tell why.
        ASSERT_FALSE(gstrRefNo.trimmed().isEmpty()) << boxes->texts().join(" | ").toStdString();
        boxes->clear();
    }
    void TearDown() override {
        // The hooks are shared by the whole program. Assigning a default value keeps them from
        // reaching the tests that follow.
        links::DurlScreens() = {};
        DurlScreensTest::TearDown();
    }
    // Opens the mapping without a modal call, so the test goes on beside it. A screen still loaded
    // at the end is deleted by TearDown.
    frmDurlProducer* mapping() {
        auto* s = new frmDurlProducer;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
};

TEST_F(DurlProducerTest, TheCodeBoxTakesDigitsAndEnterLoadsAKnownProducer) {
    auto* s = mapping();
    EXPECT_EQ(s->lblDURLProducerCode_1->text(), "999001");
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // The letter and the comma are dropped, which leaves "77"; Backspace then makes it "7".
    QTest::keyClicks(s->txtKORUProducerCode, "7a,7");
    QTest::keyClick(s->txtKORUProducerCode, Qt::Key_Backspace);
    EXPECT_EQ(s->txtKORUProducerCode->text(), "7");
    QTest::keyClick(s->txtKORUProducerCode, Qt::Key_Return);
    EXPECT_EQ(s->txtKORUProducerCode->text(), "");  // 7 is no producer
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // Enter in the empty box must do nothing; the check further down that no message appeared
    // covers this too.
    QTest::keyClick(s->txtKORUProducerCode, Qt::Key_Return);  // empty: nothing
    QTest::keyClicks(s->txtKORUProducerCode, "1");
    QTest::keyClick(s->txtKORUProducerCode, Qt::Key_Return);
    // Enter filled gProducerMain with the producer found, and the box shows it as last name,
    // comma, first name.
    EXPECT_EQ(s->txtKORUProducerName->text(),
              gProducerMain.LastName.str().trimmed() + ", " + gProducerMain.FirstName.str().trimmed());
    EXPECT_TRUE(s->cmdOK->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty());

    QStringList modals;
    forms::setModalHandler([&](QWidget* w) {
        modals << w->objectName();
        return 0;
    });
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    // The call carries the trimmed WIP number, the code typed on the screen and the group code set
    // in SetUp.
    EXPECT_EQ(sent("cl_cr_durl_update_producer"),
              QStringList{"EXECUTE cl_cr_durl_update_producer 1, '" + gstrRefNo.trimmed() + "', '1', 'CHN001'"});
    EXPECT_EQ(gstrDurlWipProducerCd, "1");
    EXPECT_EQ(server->sql("SELECT producer_cd FROM tpolicyw WHERE wip_no = ?", {gstrRefNo.trimmed()})
                  .rows.value(0).value(0).toString(),
              "1");
    // The product screen opens over the mapping, which stays until the product is taken.
    EXPECT_EQ(modals, QStringList{"frmDurlprod"});
    EXPECT_TRUE(s->isVisible());
}

TEST_F(DurlProducerTest, AProducerTheServerRefusesKeepsTheScreenAndTheWip) {
    auto* s = mapping();
    // A code that reached the box without Enter's check (the search hands back what it found).
    s->txtKORUProducerCode->setText("77");
    // OK is normally enabled only once a producer has been found, so the test enables it to get
    // the unknown code as far as the server.
    s->cmdOK->setEnabled(true);
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().first().contains("no producer 77")) << boxes->texts().first().toStdString();
    EXPECT_TRUE(s->isVisible());
    // The WIP still has the producer code of the request it was made from.
    EXPECT_EQ(server->sql("SELECT producer_cd FROM tpolicyw WHERE wip_no = ?", {gstrRefNo.trimmed()})
                  .rows.value(0).value(0).toString(),
              "999001");
}

TEST_F(DurlProducerTest, AKeyInTheNameBoxSearchesWithThatCharacter) {
    QString startText;
    // A plain dialog under the search screen's name is enough, because the modal handler below
    // supplies the result.
    forms::registerScreen(QStringLiteral("frmProducerSearchA"), [] {
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("frmProducerSearchA"));
        return d;
    });
    // The first round finds a producer, the second comes back with an empty code.
    for (const char* picked : {"1", ""}) {
        SCOPED_TRACE(picked);
        forms::setModalHandler([&](QWidget*) {
            // Read while the search is open, since the typed character has to be in place by then.
            startText = gstrSearchKey;
            gProducerMain.ProducerCd = QString::fromLatin1(picked);
            // The name is set in both rounds. The empty name box in the second shows that the code
            // decides whether a producer was picked.
            gProducerMain.LastName = QStringLiteral("Lin");
            gProducerMain.FirstName = QStringLiteral("Mei");
            return 1;
        });
        auto* s = mapping();
        QTest::keyClicks(s->txtKORUProducerName, "L");
        EXPECT_EQ(startText, "L");
        EXPECT_EQ(s->txtKORUProducerCode->text(), QString::fromLatin1(picked));
        EXPECT_EQ(s->txtKORUProducerName->text(), *picked ? QStringLiteral("Lin, Mei") : QString());
        EXPECT_EQ(s->cmdOK->isEnabled(), *picked != '\0');
        delete s;
    }
}

TEST_F(DurlProducerTest, CancelAsksWhetherToFreeTheWipAndGivesTheMenuBack) {
    for (const int answer : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(answer);
        // Starts each round with no trace, so that the count below covers this round's Cancel
        // alone.
        QFile::remove(trace);
        boxes->queueAnswer(answer);
        auto* s = mapping();
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        // Lets pending events run before the test looks whether the screen is gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes->texts().size(), 1);
        // The WIP is freed only on Yes, but the screen closes after either answer.
        EXPECT_EQ(sent("cl_cr_free_wip").size(), answer == forms::vbYes ? 1 : 0);
        EXPECT_FALSE(forms::loadedScreen(QStringLiteral("frmDurlProducer")));
        boxes->clear();
    }
}

}  // namespace
}  // namespace koru::test
