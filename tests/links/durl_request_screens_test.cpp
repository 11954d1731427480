// The request information screen, the country selection and the insert request screen, driven as
// a user drives them: the request tree of a new business and of a renewal, its buttons by node,
// adding countries, adding and renewing requests through a real submission, and the insert
// screen's choices and checks.
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/keycollection.h"
#include "common/text/messages.h"
#include "links/frmAddCountries.h"
#include "links/frmDURLMasterPolicy.h"
#include "links/frmInsertRequest.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/forms/treeview.h"
#include "tests/support/fixtures.h"

#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

using links::clsDURLInformation;
using links::clsHistoricRequest;
using links::HistoricRequestRef;
using links::HistoricRequests;

// Builds a request as the tree and the insert screen expect to find it. Office "001" and method
// "02" are keys of the fixture's offices and payments, so a renewal can preselect them. The minor
// line is named "Line A" here but "Buildings" in the product, which shows from which of the two a
// screen took a name.
HistoricRequestRef historic(const char* country, int number, const char* minor, QStringList perils) {
    auto h = std::make_shared<clsHistoricRequest>();
    h->CountryCode = country;
    h->RequestNumber = number;
    h->OfficeCode = "001";
    h->PaymentMethodCode = "02";
    h->MajorLineCode = "01";
    h->MajorLine = "Property";
    h->MinorLineCode = minor;
    h->MinorLine = QStringLiteral("Line %1").arg(minor);
    // AddClassPeril takes the name first and the code second. Code 101 becomes "Peril 101", shown
    // in the tree as "Peril 101 (101)".
    for (const QString& p : perils) h->AddClassPeril("Peril " + p, p);
    return h;
}

// The line's name is fixed and only the code varies, because the tests need "01" and "06", which
// the insert screen treats differently on submission.
gateways::DURLMajorLine majorLine(const char* code, std::vector<gateways::DURLMinorLine> minors) {
    gateways::DURLMajorLine m;
    m.Code = code;
    m.Name = "Property";
    m.MinorLines = std::move(minors);
    return m;
}

// Holds the inputs the screens take from their caller: the request, the lists of countries,
// offices and payment methods, and the current and prior terms. A test changes these first, then
// sets up Drivers and calls newBusiness or renewal, which return once the screen is left.
class DurlRequestScreensTest : public SessionTest {
protected:
    DurlRequestScreensTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal assertion or a skip in the base SetUp leaves only that function. Without this
        // test the lines below would run on a session that was not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        // The messages show as their number in angle brackets, such as "<1903>", which is what the
        // tests look for. The wrapping assertion is needed because a fatal failure inside the
        // helper would not stop this method.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910}));
        gateway.Connect(gateways::CreateObjectFactory(), QString());
        // The connection is looked up each time the gateway asks for it, from the number in
        // giDBConn at that moment, and not stored here.
        gateway.UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
        // Add takes the value first and the key second, so "China" is stored under "CN". The order
        // CN, HK, JP fixes the rows that tests pick from the country list.
        for (const auto& [code, name] : {std::pair{"CN", "China"}, {"HK", "Hong Kong"}, {"JP", "Japan"}})
            countries.Add(QString::fromLatin1(name), QString::fromLatin1(code));
        offices.Add(QStringLiteral("Demo Office"), QStringLiteral("001"));
        payments.Add(QStringLiteral("Cash"), QStringLiteral("01"));
        // Stands at index 1 of the payment list, the row that fill chooses and that a renewal of a
        // historic request must find preselected.
        payments.Add(QStringLiteral("Cheque"), QStringLiteral("02"));
        request.PolicyNumber = "P000009001";
        request.ClientName = "Harbour Mills";
        request.MajorLineCode = "01";
        current.CertificateNumber = "0";
        current.ProducerName = "Bright Brokers";
        // Dates are text here, and a renewal joins them into the label of the term's root node.
        // The prior term ends on the day the current one begins.
        current.EffectiveDate = "01/01/2026";
        current.ExpirationDate = "01/01/2027";
        prior.EffectiveDate = "01/01/2025";
        prior.ExpirationDate = "01/01/2026";
        // Line A has three perils and line B only one. The insert screen selects a sole peril by
        // itself, so the two lines exercise both cases.
        current.MajorLine() = majorLine("01", {{"A", "Buildings", {{"101", "Fire"}, {"102", "Flood"}, {"103", "Wind"}}},
                                               {"B", "Interruption", {{"201", "Profits"}}}});
        boxes->clear();
    }
    void TearDown() override {
        // The handler refers to locals of the test that has just ended, so it is removed before
        // the remaining screens are deleted. The gateway's answers are reset as well, in case a
        // test stopped before doing so itself.
        forms::setModalHandler({});
        gateways::setLossHistoryTestAnswers({});
        for (QWidget* w : forms::loadedScreens()) delete w;
        SessionTest::TearDown();
    }
    // Each modal screen as it opens, to the callback of its kind; a screen with none is closed.
    struct Drivers {
        std::function<void(frmDURLMasterPolicy*)> master;
        // One callback for each opening of the insert screen, used in order. A further opening
        // finds none left and is hidden.
        std::vector<std::function<void(frmInsertRequest*)>> inserts;
        std::function<void(frmAddCountries*)> countries;
    };
    // The handler keeps a reference to d, so d must outlive the modal call, and a callback
    // replaced while the master screen is open takes effect at the next opening. The handler is
    // entered again from within itself: the master callback clicks a button, which opens the
    // insert or country screen before the click returns.
    void drive(Drivers& d) {
        forms::setModalHandler([&d, this](QWidget* screen) {
            screen->show();
            if (auto* m = qobject_cast<frmDURLMasterPolicy*>(screen)) {
                if (d.master) d.master(m);
            } else if (auto* i = qobject_cast<frmInsertRequest*>(screen)) {
                // The count moves on before the callback runs. It belongs to the fixture and is
                // not reset by drive, so a second drive in one test would continue where the first
                // one stopped.
                if (insertsDone < d.inserts.size()) d.inserts[insertsDone++](i);
                else i->hide();
            } else if (auto* c = qobject_cast<frmAddCountries*>(screen)) {
                if (d.countries) d.countries(c);
                else c->hide();
            }
            return 0;
        });
    }
    // Returns after the master callback has finished with the screen. The result holds the
    // requests made during this visit, not those that current already had.
    HistoricRequests newBusiness(Drivers& d) {
        drive(d);
        return frmDURLMasterPolicy::DisplayNewBusiness(&gobjMessage, nullptr, &gateway, request, countries, offices,
                                                       payments, current);
    }
    // Differs from newBusiness in handing over the prior term too, from which requests can be
    // renewed.
    HistoricRequests renewal(Drivers& d) {
        drive(d);
        return frmDURLMasterPolicy::DisplayRenewal(&gobjMessage, nullptr, &gateway, request, countries, offices,
                                                   payments, current, prior);
    }
    // Sends a real mouse click to the middle of the node's line. The node is scrolled into view
    // first, since a click at a position outside the viewport would not reach it. A missing key
    // fails the test but leaves only this helper, so the caller carries on.
    static void clickNode(forms::TreeView* tree, const QString& key) {
        QTreeWidgetItem* node = tree->Node(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // setCurrentIndex signals a change only when the index differs, so choosing the entry that is
    // already current triggers nothing on the screen.
    static void choose(QComboBox* list, int index) {
        list->setFocus();
        list->setCurrentIndex(index);
    }
    // A click toggles the line in the multiple selection: a second tick on the same row deselects
    // it.
    static void tick(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // A complete entry on the insert screen: first office, second payment method, the minor line
    // and the perils by their rows, then Submit.
    static std::function<void(frmInsertRequest*)> fill(int minor, QList<int> perils) {
        return [minor, perils](frmInsertRequest* s) {
            choose(s->cmbIssuingOffice, 0);
            choose(s->cmbMethodOfPayment, 1);
            choose(s->cmbMajorMinor, minor);
            for (int p : perils) tick(s->lstCoverages, p);
            click(s->cmdSubmitRequest);
        };
    }
    // Add Country, the list's entry of that row added and the selection closed.
    static void addCountry(Drivers& d, frmDURLMasterPolicy* s, int row) {
        d.countries = [row](frmAddCountries* c) {
            tick(c->lstCountries, row);
            click(c->cmdAdd);
            click(c->cmdClose);
        };
        click(s->cmdAddCountry);
    }
    // Turns each request into one line that can be compared at once, such as "HK A: 101 103".
    // Peril positions start at 1, and a request without perils ends at the colon.
    static QStringList numbersOf(const HistoricRequests& made) {
        QStringList out;
        for (const auto& h : made) {
            QString s = h->CountryCode + " " + h->MinorLineCode + ":";
            for (int i = 1; i <= h->ClassPerilCount(); ++i) s += " " + h->ClassPerilCode(i);
            out << s;
        }
        return out;
    }

    gateways::LossHistoryGateway gateway;
    KeyCollection countries, offices, payments;
    gateways::DURLRequest request;
    clsDURLInformation current, prior;
    // Starts at 0 for each test, since GoogleTest builds a new fixture object every time.
    size_t insertsDone = 0;
};

TEST_F(DurlRequestScreensTest, ANewBusinessTreeGroupsRequestsByCountryAndItsButtonsFollowTheNode) {
    // The requests are added as CN 7, HK 9, CN 8, CN 10, so that China's are not adjacent. The
    // tree must still gather 7, 8 and 10 under one node, in the order they were added.
    current.AddHistoricRequest(historic("CN", 7, "A", {"101", "102"}));
    current.AddHistoricRequest(historic("HK", 9, "B", {"201"}));
    current.AddHistoricRequest(historic("CN", 8, "A", {}));
    current.AddHistoricRequest(historic("CN", 10, "B", {"201"}));
    Drivers d;
    QStringList offered;
    d.master = [&](frmDURLMasterPolicy* s) {
        // Two blanks stand for one level. Request 8 has no perils, so its branch ends at the minor
        // line.
        EXPECT_EQ(s->tvRequestHistory->Outline(),
                  (QStringList{"China", "  7", "    Property (01)", "      Line A (A)", "        Peril 101 (101)",
                               "        Peril 102 (102)", "  8", "    Property (01)", "      Line A (A)", "  10",
                               "    Property (01)", "      Line B (B)", "        Peril 201 (201)", "Hong Kong", "  9",
                               "    Property (01)", "      Line B (B)", "        Peril 201 (201)"}));
        for (const char* key : {"CCN", "R7", "R7|01", "R7|01|A", "R7|01|A|102", "CHK", "R9|01|B|201"})
            EXPECT_TRUE(s->tvRequestHistory->Contains(key)) << key;
        EXPECT_EQ(s->tvProductStructure->Outline().value(0), "Property (01)");
        // One major line, two minor lines and four perils make seven.
        EXPECT_EQ(s->tvProductStructure->Outline().size(), 7);
        EXPECT_EQ(s->txtPolicyNumber->text(), "P000009001");
        EXPECT_EQ(s->txtClientName->text(), "Harbour Mills");
        EXPECT_EQ(s->txtProducerName->text(), "Bright Brokers");
        EXPECT_TRUE(s->cmdRenewRequest->isHidden());
        // Nothing has been clicked yet. Add needs a country to add to, so it is enabled on CHK and
        // disabled again on the request R9.
        EXPECT_FALSE(s->cmdAddRequest->isEnabled());
        clickNode(s->tvRequestHistory, "CHK");
        EXPECT_TRUE(s->cmdAddRequest->isEnabled());
        clickNode(s->tvRequestHistory, "R9");
        EXPECT_FALSE(s->cmdAddRequest->isEnabled());
        // Only the country without a node is offered; it becomes a root after the others.
        d.countries = [&](frmAddCountries* c) {
            // The texts are gathered into a local of the test and compared after the screen has
            // closed.
            for (int i = 0; i < c->lstCountries->count(); ++i) offered << c->lstCountries->item(i)->text();
            tick(c->lstCountries, 0);
            click(c->cmdAdd);
            click(c->cmdClose);
        };
        click(s->cmdAddCountry);
        EXPECT_EQ(s->tvRequestHistory->topLevelItem(2)->text(0), "Japan");
        clickNode(s->tvRequestHistory, "CJP");
        EXPECT_TRUE(s->cmdAddRequest->isEnabled());
        click(s->cmdExit);
    };
    EXPECT_TRUE(newBusiness(d).empty());  // left without a request: an empty collection
    EXPECT_EQ(offered, QStringList{"JP - Japan"});
    EXPECT_EQ(countries.Count(), 3);  // the caller's list is never changed
}

TEST_F(DurlRequestScreensTest, ARenewalShowsBothTermsAndRenewsIntoTheCurrentTermOnce) {
    // Hong Kong has a request in the prior term only, so renewing it must also create its country
    // node in the current term.
    prior.AddHistoricRequest(historic("HK", 5, "A", {"101", "103"}));
    prior.AddHistoricRequest(historic("CN", 4, "B", {"201"}));
    current.AddHistoricRequest(historic("CN", 6, "B", {"201"}));
    Drivers d;
    QStringList offered;
    // Renews without touching a choice. Line A is entry 0, perils 101 and 103 are rows 0 and 2 of
    // its three, and method "02" is index 1, so a wrong preselection shows up here before the
    // submission.
    const auto renewAsIs = [](frmInsertRequest* s) {
        // The prior request's choices are made: its line, its perils, its office and method.
        EXPECT_EQ(s->cmbMajorMinor->currentIndex(), 0);
        EXPECT_EQ(s->lstCoverages->selectedItems().size(), 2);
        EXPECT_TRUE(s->lstCoverages->item(2)->isSelected());
        EXPECT_EQ(s->cmbMethodOfPayment->currentIndex(), 1);
        click(s->cmdSubmitRequest);
    };
    d.inserts = {renewAsIs, renewAsIs};
    d.master = [&](frmDURLMasterPolicy* s) {
        forms::TreeView* t = s->tvRequestHistory;
        EXPECT_EQ(t->topLevelItem(0)->text(0), "01/01/2025 - 01/01/2026");
        EXPECT_EQ(t->topLevelItem(1)->text(0), "01/01/2026 - 01/01/2027");
        // Countries of the prior term carry the prefix "PriorC", so one country can stand under
        // both terms. Requests are keyed by number alone in either term, and therefore a number
        // can occur only once in the whole tree.
        for (const char* key : {"Prior", "PriorCHK", "PriorCCN", "Current", "CCN", "R4", "R5", "R6"})
            EXPECT_TRUE(t->Contains(key)) << key;
        const struct {
            const char* node;
            bool add, renew;
        } clicks[] = {{"Prior", false, false}, {"PriorCHK", false, false}, {"R5", false, true},
                      {"Current", false, false}, {"CCN", true, false}, {"R6", false, false},
                      {"R5|01", false, false}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.node);
            clickNode(t, c.node);
            EXPECT_EQ(s->cmdAddRequest->isEnabled(), c.add);
            EXPECT_EQ(s->cmdRenewRequest->isEnabled(), c.renew);
        }
        // The loop above ended on R5|01, where Renew is disabled. R5 is clicked before each
        // renewal so that neither depends on which node the step before left selected.
        clickNode(t, "R5");
        click(s->cmdRenewRequest);
        clickNode(t, "R5");
        click(s->cmdRenewRequest);
        // The first renewal creates the node and the second must reuse it, giving two children
        // under one Hong Kong. The assertion is fatal because the next lines use the node.
        ASSERT_TRUE(t->Contains("CHK"));
        EXPECT_EQ(t->Node("CHK")->parent(), t->Node("Current"));
        EXPECT_EQ(t->Node("CHK")->childCount(), 2);
        EXPECT_EQ(t->Node("PriorCHK")->childCount(), 1);  // the renewed request stays where it is
        // China was in the current term from the start and Hong Kong came with the renewal, so
        // Japan alone is left to offer.
        d.countries = [&](frmAddCountries* c) {
            for (int i = 0; i < c->lstCountries->count(); ++i) offered << c->lstCountries->item(i)->text();
            click(c->cmdClose);
        };
        click(s->cmdAddCountry);
        click(s->cmdExit);
    };
    const HistoricRequests made = renewal(d);
    EXPECT_EQ(numbersOf(made), (QStringList{"HK A: 101 103", "HK A: 101 103"}));
    ASSERT_EQ(made.size(), 2u);
    // The numbers come from the server one after the other, so this also shows that the requests
    // are returned in the order they were made.
    EXPECT_EQ(made[1]->RequestNumber, made[0]->RequestNumber + 1);
    EXPECT_EQ(offered, QStringList{"JP - Japan"});
}

TEST_F(DurlRequestScreensTest, TwoAddsForOneCountryComeBackInCreationOrderAndACancelLeavesNothing) {
    Drivers d;
    // Each click on Add Request takes the next entry: a request for line A, a cancelled entry,
    // then a request for line B.
    d.inserts = {fill(0, {0, 2}), [](frmInsertRequest* s) { click(s->cmdCancel); }, fill(1, {})};
    d.master = [&](frmDURLMasterPolicy* s) {
        // The tree is empty at this point and the three countries are offered, so row 1 is Hong
        // Kong.
        addCountry(d, s, 1);
        clickNode(s->tvRequestHistory, "CHK");
        for (int i = 0; i < 3; ++i) click(s->cmdAddRequest);
        // Three adds less the cancelled one.
        EXPECT_EQ(s->tvRequestHistory->Node("CHK")->childCount(), 2);
        EXPECT_EQ(s->tvRequestHistory->topLevelItemCount(), 1);
        click(s->cmdExit);
    };
    const HistoricRequests made = newBusiness(d);
    // The second minor line's only peril is chosen for the user.
    EXPECT_EQ(numbersOf(made), (QStringList{"HK A: 101 103", "HK B: 201"}));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->OfficeCode, "001");
    EXPECT_EQ(made[0]->PaymentMethodCode, "02");
    // The name comes from the product's minor line A, as the user chose it on the insert screen.
    EXPECT_EQ(made[0]->MinorLine, "Buildings");
    // DURL holds each with its coverages in sequence.
    const auto rows = server->sql(QStringLiteral("SELECT class_peril_cd, sequence_no FROM tdurlcovg WHERE "
                                                 "request_no = ? ORDER BY covg_seq"),
                                  {made[0]->RequestNumber})
                          .rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(0).toString().trimmed(), "103");
    EXPECT_EQ(rows[1].value(1).toInt(), 2);
    // The first success message belongs to the first request. Without one, value(0) gives an empty
    // string and the comparison fails instead of reading past the end.
    const QString success = boxes->texts().filter("<1910>").value(0);
    EXPECT_EQ(success, "<1910>" + QString::number(made[0]->RequestNumber));
}

// A request whose number the tree holds already (DURL gave out a number shown under another
// country) cannot be placed: Add Request says so as Renew does, and nothing comes back for it.
TEST_F(DurlRequestScreensTest, ARequestTheTreeCannotPlaceIsReportedAndNotReturned) {
    // The number the next submission will receive, or 1 for an empty table. Putting it in the tree
    // under Hong Kong beforehand makes the new request for China collide with it, as request keys
    // hold only the number.
    const int next = server->sql("SELECT COALESCE(MAX(request_no), 0) + 1 FROM tdurlreq").rows.value(0).value(0).toInt();
    current.AddHistoricRequest(historic("HK", next, "B", {"201"}));
    Drivers d;
    d.inserts = {fill(0, {0})};
    d.master = [&](frmDURLMasterPolicy* s) {
        // Hong Kong already has its node, so the first country offered is China.
        addCountry(d, s, 0);
        clickNode(s->tvRequestHistory, "CCN");
        click(s->cmdAddRequest);
        // The submission itself went through, but its node could not be added, and China stays
        // without children.
        EXPECT_EQ(s->tvRequestHistory->Node("CCN")->childCount(), 0);
        click(s->cmdExit);
    };
    EXPECT_TRUE(newBusiness(d).empty());
    ASSERT_FALSE(boxes->boxes().isEmpty());
    const auto& box = boxes->boxes().last();
    EXPECT_TRUE(box.title.startsWith("frmDURLMasterPolicy.cmdAddRequest:Click (")) << box.title.toStdString();
    EXPECT_TRUE(box.text.startsWith("Error Number: 35602\rDescription: ")) << box.text.toStdString();
}

TEST_F(DurlRequestScreensTest, TheCountrySelectionTakesEachPickFromTheListAndTheCollection) {
    forms::TreeView tree;
    // The only root, which Display receives as the parent key. The new countries go beneath it,
    // under keys that begin with the given "C".
    tree.AddRoot("Current", "Current");
    forms::setModalHandler([](QWidget* screen) {
        auto* c = qobject_cast<frmAddCountries*>(screen);
        c->show();
        tick(c->lstCountries, 0);  // CN
        click(c->cmdAdd);
        // The added line has left the list and nothing is selected any more, so there is nothing
        // to add.
        EXPECT_FALSE(c->cmdAdd->isEnabled());
        // A double-click on the empty area must add nothing. Otherwise the row picked next and the
        // counts that follow would not fit.
        QTest::mouseDClick(c->lstCountries->viewport(), Qt::LeftButton, {},
                           QPoint(2, c->lstCountries->viewport()->height() - 2));  // below the lines
        tick(c->lstCountries, 1);  // JP, moved up
        click(c->cmdAdd);
        EXPECT_EQ(c->lstCountries->count(), 1);
        tick(c->lstCountries, 0);
        click(c->cmdAdd);
        EXPECT_EQ(c->lstCountries->count(), 0);
        click(c->cmdClose);
        return 0;
    });
    frmAddCountries::Display(nullptr, countries, tree, "C", QStringLiteral("Current"));
    // The selection takes each pick out of the very collection it is given. The master screen
    // leaves its caller's list at three entries, so it must hand over another collection than that
    // one.
    EXPECT_EQ(countries.Count(), 0);
    // The order is that of the picks, not that of the list: Japan was taken before Hong Kong.
    EXPECT_EQ(tree.Outline(), (QStringList{"Current", "  China", "  Japan", "  Hong Kong"}));
    EXPECT_TRUE(tree.Contains("CJP"));
}

TEST_F(DurlRequestScreensTest, TheInsertScreenChecksInOrderAndARetrySendsEachPerilOnce) {
    request.Countries.push_back({});
    request.Countries[0].Name = "China";
    request.Countries[0].CountryText1 = "Site";
    forms::setModalHandler([this](QWidget* screen) {
        auto* s = qobject_cast<frmInsertRequest*>(screen);
        s->show();
        EXPECT_EQ(s->windowTitle(), "Insert DURL Request for China");
        EXPECT_EQ(s->cmbMajorMinor->itemText(1), "Property (01) / Interruption (B)");
        // The steps build on one another: each supplies what the message before it asked for, so
        // the next check is reached. The order is office, payment method, line, perils. Line A has
        // three perils, so none is selected for the user and "<1906>" can appear.
        const struct {
            std::function<void()> step;
            const char* message;
        } checks[] = {
            {[] {}, "<1903>"},
            {[s] { choose(s->cmbIssuingOffice, 0); }, "<1904>"},
            {[s] { choose(s->cmbMethodOfPayment, 0); }, "<1905>"},
            {[s] { choose(s->cmbMajorMinor, 0); }, "<1906>"},
        };
        for (const auto& c : checks) {
            SCOPED_TRACE(c.message);
            boxes->clear();
            c.step();
            click(s->cmdSubmitRequest);
            EXPECT_TRUE(boxes->texts().value(boxes->texts().size() - 1).contains(c.message)) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(s->isVisible());
        }
        for (int row : {0, 1, 2}) tick(s->lstCoverages, row);
        tick(s->lstCoverages, 1);  // a second click takes it off again
        // A single prepared answer makes the next submission fail with error 30001. The screen
        // must stay open with its choices for the retry.
        gateways::setLossHistoryTestAnswers({true});
        boxes->clear();
        click(s->cmdSubmitRequest);
        EXPECT_EQ(boxes->boxes().size(), 1);
        EXPECT_TRUE(boxes->texts().value(0).startsWith("Error Number: 30001\r"));
        EXPECT_EQ(boxes->boxes().value(0).title, "Insert DURL Request (DURLRequest::Submit)");
        gateways::setLossHistoryTestAnswers({});
        // The retry uses the same choices. Had the failed attempt left its coverages in the
        // request, there would now be four instead of the two expected below, numbered 1 and 2.
        click(s->cmdSubmitRequest);
        return 0;
    });
    const HistoricRequestRef made = frmInsertRequest::InsertNewRequest(&gobjMessage, nullptr, &gateway, &request,
                                                                       &current.MajorLine(), offices, payments);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassPerilCount(), 2);
    ASSERT_EQ(request.Countries[0].Coverages.size(), 2u);
    EXPECT_EQ(request.Countries[0].Coverages[1].ClassPerilCode, "103");
    EXPECT_EQ(request.Countries[0].Coverages[1].SequenceNo, 2);
    // Not a "06"/"26" line: the country's name and texts go.
    EXPECT_EQ(request.Countries[0].Name, "");
    EXPECT_EQ(request.Countries[0].CountryText1, "");
    EXPECT_EQ(request.Countries[0].CountryFlag, 0);
}

TEST_F(DurlRequestScreensTest, TheInsertScreenChoosesWhatItCanAndARenewalOfAGoneLineSays1905) {
    request.Countries.push_back({});
    request.Countries[0].Name = "China";
    // One minor line with one peril leaves no choice to make, so the screen selects both. The code
    // "06" is one of the two for which the country's flag is set and its name kept.
    const gateways::DURLMajorLine single = majorLine("06", {{"A", "Buildings", {{"101", "Fire"}}}});
    forms::setModalHandler([](QWidget* screen) {
        auto* s = qobject_cast<frmInsertRequest*>(screen);
        s->show();
        EXPECT_EQ(s->cmbMajorMinor->currentIndex(), 0);
        EXPECT_TRUE(s->lstCoverages->item(0)->isSelected());
        choose(s->cmbIssuingOffice, 0);
        choose(s->cmbMethodOfPayment, 0);
        click(s->cmdSubmitRequest);
        return 0;
    });
    ASSERT_NE(frmInsertRequest::InsertNewRequest(&gobjMessage, nullptr, &gateway, &request, &single, offices, payments),
              nullptr);
    EXPECT_EQ(request.Countries[0].CountryFlag, 1);
    EXPECT_EQ(request.Countries[0].Name, "China");

    boxes->clear();
    // Minor line "Z" is not in the product, so the screen cannot preselect a line and the coverage
    // list stays empty.
    const auto gone = historic("CN", 3, "Z", {"101"});
    forms::setModalHandler([this](QWidget* screen) {
        auto* s = qobject_cast<frmInsertRequest*>(screen);
        s->show();
        EXPECT_EQ(s->cmbMajorMinor->currentIndex(), -1);
        EXPECT_EQ(s->lstCoverages->count(), 0);
        click(s->cmdSubmitRequest);
        // The line's check comes after those of office and payment method. Getting "<1905>" at
        // once therefore shows that the renewal did fill in these two.
        EXPECT_TRUE(boxes->texts().last().contains("<1905>"));
        click(s->cmdCancel);
        return 0;
    });
    EXPECT_EQ(frmInsertRequest::RenewExistingRequest(&gobjMessage, nullptr, &gateway, &request, &single, offices,
                                                     payments, *gone),
              nullptr);
    boxes->clear();
    // Without a request to work on, the call reports "<1908>" and returns null.
    EXPECT_EQ(frmInsertRequest::InsertNewRequest(&gobjMessage, nullptr, &gateway, nullptr, &single, offices, payments),
              nullptr);
    EXPECT_TRUE(boxes->texts().value(0).contains("<1908>"));
}

}  // namespace
}  // namespace koru::test
