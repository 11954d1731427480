// The enquiry selection's picked row: the row click and what it allows, the double-click, OK and
// the screen it opens, the Enquire menu of a right click, the loss-history request and the
// certificate export. The screens opened stand in for the real ones and note the key they saw.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "platform/forms/runtime_error.h"
#include "common/text/translate.h"
#include "common/db/spcall.h"
#include "platform/dbclient/dbclient.h"
#include "policy/selection/EnquiryPolicySelect_cr.h"
#include "policy/selection/enquiry_pick.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/policy_screens.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace EnquiryPolicySelect_cr;

// SetUp registers these names and TearDown unregisters them, both by looping over this array.
const char* const kStandIns[] = {"frmGInfoML",         "frmNewRate",        "frmDispPolMaint",
                                 "frmPolicyEndorsement", "frmPremiumSummary", "frmProducerCommDetail",
                                 "frmCoInsureDetail",  "frmClmHistoryAndMovments", "frmExportCert",
                                 "ShowPrintDocSelect"};
const char* const kSixItems[] = {"mnuGenInfo",     "mnuRating",      "mnuCommission",
                                 "mnuReinsurance", "mnuCoinsurance", "mnuPolicyMaintenance"};

// Holds the six cells that fill writes, as text even where they are numbers, so that a test can
// plant a certificate number such as x1.
struct Row {
    const char* policy;
    const char* cert;
    const char* type;
    const char* reason;
    const char* endorsement;
    const char* renewal;
};

// A test fills the grid, picks a row, clears the boxes that the click raised and then calls the
// handler it is about. The results are read from the opened and modal lists, the message boxes and
// the key globals.
class EnquiryPickTest : public PolicySession {
protected:
    EnquiryPickTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // A fatal failure in the base SetUp returns only from there, so it is checked before the
        // message file and the screens are set up.
        if (HasFatalFailure()) return;
        auto texts = testMessages();
        // Each message these tests expect gets its own number as its text, so 1833 reads <1833>
        // and a check does not depend on wording.
        for (qint32 n : {1609, 1828, 1833, 1837, 1896, 2651, 2652, 2662, 23802, 2664})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        // The messages are read back from this file on the next line, so it has to be written
        // first.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrAppMode = "QS";
        gbRightNewBusiness = true;
        registerPolicyScreens();
        for (const char* name : kStandIns) {
            const QString screen = QString::fromLatin1(name);
            // The screen name is captured by value because the factory runs long after this loop
            // variable is gone. The key is noted when the screen is created, not when it is shown,
            // as name:policy/certificate/endorsement/renewal, for example
            // frmGInfoML:P000000055/0/1/000000. A screen that is still loaded and gets reused
            // therefore leaves no second entry.
            forms::registerScreen(screen, [this, screen] {
                opened << screen + u':' + TrimBlanks(gstrPolicyNo) + u'/' + QString::number(glCertNo) + u'/' +
                              QString::number(glEndorNo) + u'/' + TrimBlanks(gstrRenewalCertNo);
                auto* w = new QWidget;
                w->setObjectName(screen);
                forms::markLoaded(w);
                return w;
            });
        }
        // Takes the place of running the dialog, which would wait for a user; the name is kept and
        // 1 is returned as the result.
        forms::setModalHandler([this](QWidget* w) {
            modal << w->objectName();
            return 1;
        });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and must not outlive it; the same goes for
        // the screen factories unregistered below.
        forms::setModalHandler({});
        // The gateway set by the loss-history test refers to locals of that test, so it is dropped
        // here.
        setDurlGateway({});
        for (const char* name : kStandIns) forms::unregisterScreen(QString::fromLatin1(name));
        deleteScreens({"frmGInfoML", "frmNewRate", "frmDispPolMaint", "frmPolicyEndorsement", "frmPremiumSummary",
                       "frmProducerCommDetail", "frmCoInsureDetail", "frmClmHistoryAndMovments", "frmExportCert"});
        // These globals change what a click allows and would carry over into the next test.
        gbMarineCertEnquiry = false;
        gstrUserAccessKind.clear();
        PolicySession::TearDown();
    }
    // Sizes the grid to the given rows and writes from row 1, row 0 being the header. Only columns
    // 0, 1, 2, 6, 8 and 9 are written; a test that needs another, such as the date in column 3,
    // sets it afterwards.
    static void fill(frmEnquiryPolicySelect& s, std::initializer_list<Row> rows) {
        forms::Grid& g = s.grdPolicySelect();
        g.setMaxRows(int(rows.size()));
        int r = 0;
        for (const Row& row : rows) {
            ++r;
            g.setTextMatrix(r, 0, row.policy);
            g.setTextMatrix(r, 1, row.cert);
            g.setTextMatrix(r, 2, row.type);
            g.setTextMatrix(r, 6, row.reason);
            g.setTextMatrix(r, 8, row.endorsement);
            g.setTextMatrix(r, 9, row.renewal);
        }
    }
    // Does what a mouse click would: the handler is called directly, so the selection has to be
    // made first. The handler takes the column before the row.
    static void pick(frmEnquiryPolicySelect& s, int row) {
        s.grdPolicySelect().SetSelection(row, 0, row, s.grdPolicySelect().MaxCols());
        grdPolicySelect_Click_Core(s, 0, row);
    }
    // Names follow the order of the menu's actions, and the expected strings must list them in
    // that order.
    static QString enabledItems(frmEnquiryPolicySelect& s) {
        QStringList on;
        for (QAction* a : s.mnuEnquire->actions())
            if (a->isEnabled()) on << a->objectName();
        return on.join(',');
    }
    // The name must be the object name of an action in the menu, since callers use the result
    // without testing it for null.
    static QAction* menuItemOf(frmEnquiryPolicySelect& s, const char* name) {
        return s.mnuEnquire->findChild<QAction*>(QString::fromLatin1(name));
    }
    QStringList boxTexts() const { return boxes->texts(); }

    QStringList opened;
    QStringList modal;
};

// The rows share one policy and differ in endorsement number, 0 to 7, so the key a screen notes
// tells which row it was opened for.
const Row kN{"P000000055", "0", "N", "", "0", "000000"};
const Row kE{"P000000055", "0", "E", "Endorsement", "1", "000000"};
const Row kS{"P000000055", "0", "S", "Change of address", "2", "000000"};
const Row kK{"P000000055", "0", "K", "", "3", "000000"};
const Row kB{"P000000055", "0", "B", "", "4", "000000"};
const Row kL{"P000000055", "0", "L", "", "5", "000000"};
const Row kO{"P000000055", "0", "O", "", "6", "000000"};
const Row kQ{"P000000055", "0", "Q", "", "7", "000000"};

TEST_F(EnquiryPickTest, ARowClickSetsWhatTheRowAllows) {
    // Expected for a case that allows the menu but names no items of its own.
    const QString allButMaintenance = "mnuGenInfo,mnuRating,mnuCommission,mnuReinsurance,mnuCoinsurance,"
                                      "mnuPremSummary,mnuClaimsDetails";
    const struct {
        const char* name;
        Row row;
        const char* access;
        // copyOn counts only where copyShown is true: the client and producer cases carry true
        // there, but their button is hidden and its state is not compared.
        bool ok, menu, copyShown, copyOn, clicked;
        const char* items;  // enabled menu items, empty to skip
        const char* box;
    } cases[] = {
        {"new business", kN, "", true, true, true, true, true, "", ""},
        {"endorsement", kE, "", true, true, true, false, true, "", ""},
        {"maintenance", kK, "", true, true, true, false, true, "mnuPremSummary,mnuClaimsDetails,mnuPolicyMaintenance", ""},
        {"refused", kB, "", false, false, false, false, false, "", "<1833>\n<1837>"},
        {"lapse", kL, "", false, false, true, true, false, "", "<1828>"},
        {"client user", kN, "CLIENTA", true, true, false, true, true, "", ""},
        {"producer user", kN, "PRDA", true, true, false, true, true, "", ""},
        {"no policy number", {"", "0", "N", "", "0", "000000"}, "", false, false, true, true, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmEnquiryPolicySelect s;
        gstrUserAccessKind = QString::fromLatin1(c.access);  // as the load found it
        fill(s, {c.row});
        // Drops any box raised so far, so that only those of the click are compared.
        boxes->clear();
        pick(s, 1);
        // The form is never shown, so isVisible would be false for all its buttons. isVisibleTo
        // tells whether a button would appear once the form does.
        EXPECT_EQ(s.cmdOK->isVisibleTo(&s), c.ok);
        EXPECT_EQ(s.mnuEnquire->isEnabled(), c.menu);
        EXPECT_EQ(s.cmdCopyPolicy->isVisibleTo(&s), c.copyShown);
        if (c.copyShown) {
            EXPECT_EQ(s.cmdCopyPolicy->isEnabled(), c.copyOn);
        }
        EXPECT_EQ(s.bRowClicked, c.clicked);
        EXPECT_FALSE(s.cmdIssueDURLRequest->isVisibleTo(&s));
        // The policy number is copied to the text box even for a refused or lapsed row.
        EXPECT_EQ(s.txtPolicyNo->text(), QString::fromLatin1(c.row.policy));
        if (*c.items) {
            EXPECT_EQ(enabledItems(s), QString::fromLatin1(c.items));
        } else if (c.menu) {
            EXPECT_EQ(enabledItems(s), allButMaintenance);
        }
        // A bar separates boxes and a newline lies inside one, so <1833> and <1837> are expected
        // together in a single box.
        EXPECT_EQ(boxTexts().join('|'), QString::fromLatin1(c.box));
    }
    // A refused row after a usable one takes the selection away and leaves the click as it was.
    frmEnquiryPolicySelect s;
    fill(s, {kN, kB});
    pick(s, 1);
    pick(s, 2);
    EXPECT_TRUE(s.grdPolicySelect().selectedRanges().isEmpty());
    EXPECT_TRUE(s.bRowClicked);
    // A lapse after a usable row leaves OK and the menu as the usable row set them.
    fill(s, {kN, kL});
    pick(s, 1);
    pick(s, 2);
    EXPECT_TRUE(s.cmdOK->isVisibleTo(&s));
    EXPECT_TRUE(s.mnuEnquire->isEnabled());
    // The header row does nothing.
    boxes->clear();
    grdPolicySelect_Click_Core(s, 0, 0);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(EnquiryPickTest, AMarineCertificateRowLeadsToTheExportOnly) {
    StandInProcedure product("cl_chl_selectprod_tpolicy", QVector<QStringList>{{"ENG01"}, {"MAR01"}});
    StandInProcedure line("cl_cr_tproduct_prs", QVector<QStringList>{{"08"}});
    // Set before the form is created, so that the form is built as well as clicked in certificate
    // mode.
    gbMarineCertEnquiry = true;
    frmEnquiryPolicySelect s;
    fill(s, {{"M01", "3", "N", "", "0", "000000"}});
    pick(s, 1);
    EXPECT_EQ(gstrProductCd, "MAR01");  // the last row's
    EXPECT_EQ(gstrMajorlineCd, "08");
    EXPECT_TRUE(s.cmdMarCert->isVisibleTo(&s));
    EXPECT_FALSE(s.cmdOK->isVisibleTo(&s));
    EXPECT_FALSE(s.cmdCopyPolicy->isVisibleTo(&s));
    EXPECT_FALSE(s.mnuEnquire->isEnabled());
    // A double-click presses the export.
    grdPolicySelect_DblClick_Core(s, 0, 1);
    EXPECT_EQ(modal, QStringList{"frmExportCert"});
}

TEST_F(EnquiryPickTest, OkOpensTheScreenOfTheRowOnItsKeyAndWip) {
    // The type alone does not choose the screen. The E row with reason Endorsement opens the same
    // one as new business, and the S row with an address change opens the endorsement screen.
    // Reprint sends the new business row to the print selection but makes no difference to a
    // maintenance row. The enquiry is disabled only in the cases where the opened screen is not
    // modal.
    const struct {
        const char* name;
        Row row;
        bool reprint;
        const char* opened;  // the stand-in and the key it saw
        const char* modal;
        bool enquiryDisabled;
    } cases[] = {
        {"new business", kN, false, "frmGInfoML:P000000055/0/0/000000", "", true},
        {"endorsement by its reason", kE, false, "frmGInfoML:P000000055/0/1/000000", "", true},
        {"endorsement changes", kS, false, "frmPolicyEndorsement:P000000055/0/2/000000", "frmPolicyEndorsement", false},
        {"maintenance", kK, false, "frmDispPolMaint:P000000055/0/3/000000", "frmDispPolMaint", false},
        {"reprint", kN, true, "ShowPrintDocSelect:P000000055/0/0/000000", "ShowPrintDocSelect", false},
        {"maintenance with reprint", kK, true, "frmDispPolMaint:P000000055/0/3/000000", "frmDispPolMaint", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        modal.clear();
        // This screen stays loaded after a case that opens it without a modal call. Deleting it
        // makes the next case create it again and note its key.
        deleteScreens({"frmGInfoML"});
        // Set again for each case, so that none depends on what an earlier OK left behind.
        gstrAppMode = "QS";
        frmEnquiryPolicySelect s;
        s.optChk_1->setChecked(c.reprint);
        fill(s, {c.row});
        pick(s, 1);
        boxes->clear();
        // A leftover value, so that finding W900000055 afterwards proves OK looked the WIP up for
        // this row.
        gstrRefNo = "EARLIER";
        ASSERT_TRUE(cmdOK_Click_Core(s));
        EXPECT_EQ(opened.join('|'), QString::fromLatin1(c.opened));
        EXPECT_EQ(modal.join('|'), QString::fromLatin1(c.modal));
        EXPECT_EQ(!s.isEnabled(), c.enquiryDisabled);
        EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
        // The WIP is not compared for maintenance rows. For the others the iteration is the
        // endorsement number plus one, so endorsement 2 expects iteration 3.
        if (QString::fromLatin1(c.row.type) != u"K") {
            EXPECT_EQ(TrimBlanks(gstrRefNo), "W900000055");
            EXPECT_EQ(TrimBlanks(gstrWipIterNo), QString::number(QString::fromLatin1(c.row.endorsement).toInt() + 1));
        }
    }
}

TEST_F(EnquiryPickTest, OkRefusesWithoutAClickAndOpensNothingForAWipNotFoundOrABadCell) {
    frmEnquiryPolicySelect s;
    // An empty grid: nothing at all.
    ASSERT_TRUE(cmdOK_Click_Core(s));
    EXPECT_TRUE(boxTexts().isEmpty());
    // Row 2 has an endorsement number for which no WIP is found, and row 3 a certificate number
    // that is not numeric.
    fill(s, {kN, {"P000000055", "0", "N", "", "9", "000000"}, {"P000000055", "x1", "N", "", "0", "000000"}});
    // Selects the row without calling the click handler, so bRowClicked is still false and OK must
    // ask for a click although a row is highlighted.
    s.grdPolicySelect().SetSelection(1, 0, 1, 5);
    cmdOK_Click_Core(s);
    EXPECT_EQ(boxTexts(), QStringList{"<1609>"});
    const struct {
        int row;
        const char* box;
    } cases[] = {{2, "<2664>"}, {3, "<23802>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Stands for the WIP of an earlier pick, which a failed lookup must not leave in place.
        gstrRefNo = "EARLIER";
        gstrWipIterNo = "9";
        pick(s, c.row);
        // Cleared after the pick, so that the box compared below can only come from OK.
        boxes->clear();
        opened.clear();
        cmdOK_Click_Core(s);
        EXPECT_EQ(boxTexts(), QStringList{QString::fromLatin1(c.box)});
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(s.isEnabled());
        // No earlier pick's WIP is left to open in its place.
        if (c.row == 2) {
            EXPECT_TRUE(TrimBlanks(gstrRefNo).isEmpty());
        }
    }
}

TEST_F(EnquiryPickTest, ADoubleClickOnAQuoteOrOutOfSequenceRowIsRefusedAfterItsClick) {
    for (const Row& row : {kO, kQ}) {
        SCOPED_TRACE(row.type);
        frmEnquiryPolicySelect s;
        fill(s, {row});
        boxes->clear();
        opened.clear();
        // No pick comes first: the double-click runs the row click itself, as bRowClicked shows.
        // The click accepts both row types and the refusal comes only after it.
        grdPolicySelect_DblClick_Core(s, 0, 1);
        EXPECT_TRUE(s.bRowClicked);
        EXPECT_EQ(boxTexts(), QStringList{"<1833>\n<1837>"});
        EXPECT_TRUE(opened.isEmpty());
        // Ctrl+D is the double-click of the selected row; the key goes no further.
        boxes->clear();
        // A variable is needed because the handler takes the key by reference and sets it to 0 to
        // swallow it. The shift state 2 in the call is Ctrl.
        qint16 key = 68;
        grdPolicySelect_KeyDown_Core(s, key, 2);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(boxTexts(), QStringList{"<1833>\n<1837>"});
    }
    // Enter in the grid is OK.
    frmEnquiryPolicySelect s;
    fill(s, {kN});
    pick(s, 1);
    opened.clear();
    qint16 enter = 13;
    grdPolicySelect_KeyPress_Core(s, enter);
    EXPECT_EQ(opened, QStringList{"frmGInfoML:P000000055/0/0/000000"});
}

TEST_F(EnquiryPickTest, ARightClickMenuWorksOnTheRowUnderTheMouse) {
    frmEnquiryPolicySelect s;
    int pops = 0;
    // The handler gets the popup as a callback, so the test can count the calls without showing a
    // menu.
    const auto pop = [&] { ++pops; };
    // An empty grid: nothing.
    grdPolicySelect_RightClick_Core(s, 0, 1, pop);
    EXPECT_EQ(pops, 0);
    fill(s, {kN, kK, kB, kL, kE});
    // Row 4 is the lapse: a right click refuses it with the same box as row 3, while a plain click
    // on a lapse gives <1828>.
    for (int refused : {3, 4}) {
        boxes->clear();
        grdPolicySelect_RightClick_Core(s, 0, refused, pop);
        EXPECT_EQ(boxTexts(), QStringList{"<1833>\n<1837>"});
    }
    EXPECT_EQ(pops, 0);
    // Row 5 after a click on row 2: the items are row 5's and so is the key.
    pick(s, 2);
    grdPolicySelect_RightClick_Core(s, 3, 5, pop);
    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(menuItemOf(s, "mnuPolicyMaintenance")->isEnabled());
    EXPECT_TRUE(menuItemOf(s, "mnuGenInfo")->isEnabled());
    // The opened column lists the screens in order of creation. Some items need others loaded
    // first: the premium summary goes through frmGInfoML and frmNewRate, and only the last name is
    // the screen the user asked for.
    const struct {
        const char* item;
        const char* opened;
    } items[] = {
        {"mnuGenInfo", "frmGInfoML"},
        {"mnuRating", "frmGInfoML|frmNewRate"},
        {"mnuCommission", "frmGInfoML|frmProducerCommDetail"},
        {"mnuCoinsurance", "frmGInfoML|frmNewRate|frmCoInsureDetail"},
        {"mnuPremSummary", "frmGInfoML|frmNewRate|frmPremiumSummary"},
        {"mnuClaimsDetails", "frmGInfoML|frmClmHistoryAndMovments"},
    };
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        opened.clear();
        // A screen left by the previous item would be reused without a new entry in opened, and
        // the expected chain would come out short.
        deleteScreens({"frmGInfoML", "frmNewRate", "frmDispPolMaint", "frmPremiumSummary", "frmProducerCommDetail",
                       "frmCoInsureDetail", "frmClmHistoryAndMovments"});
        menuItemOf(s, c.item)->trigger();
        QStringList names;
        for (const QString& o : opened) {
            // Splits an entry at its colon: the name goes into the chain, and the rest must be row
            // 5's key for the screens on the way as well as the last.
            names << o.section(':', 0, 0);
            EXPECT_EQ(o.section(':', 1), "P000000055/0/1/000000");
        }
        EXPECT_EQ(names.join('|'), QString::fromLatin1(c.opened));
        // Row 5 has endorsement 1, hence iteration 2.
        EXPECT_EQ(TrimBlanks(gstrRefNo) + "/" + TrimBlanks(gstrWipIterNo), "W900000055/2");
        // Taking the last name of an empty list is not allowed, so the test stops here if nothing
        // was opened.
        ASSERT_FALSE(names.isEmpty());
        QWidget* shown = forms::loadedScreen(names.last());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
    }
    // Unlike OK on a new business row, the menu leaves the enquiry usable beside the screens it
    // opens.
    EXPECT_TRUE(s.isEnabled());
    // Back on the maintenance row: only its own item opens.
    grdPolicySelect_RightClick_Core(s, 0, 2, pop);
    EXPECT_FALSE(menuItemOf(s, "mnuGenInfo")->isEnabled());
    opened.clear();
    // Both items are triggered but only one screen is expected, which shows that the disabled item
    // opens nothing.
    menuItemOf(s, "mnuGenInfo")->trigger();
    menuItemOf(s, "mnuPolicyMaintenance")->trigger();
    EXPECT_EQ(opened, QStringList{"frmDispPolMaint:P000000055/0/3/000000"});
    // A row whose WIP is not found opens nothing on an earlier row's WIP.
    fill(s, {{"P000000055", "0", "E", "", "9", "000000"}});
    grdPolicySelect_RightClick_Core(s, 0, 1, pop);
    opened.clear();
    boxes->clear();
    menuItemOf(s, "mnuPremSummary")->trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxTexts(), QStringList{"<2664>"});
}

TEST_F(EnquiryPickTest, AFailedReinsuranceSaysSoUnderItsTranslatedTitle) {
    frmEnquiryPolicySelect s;
    fill(s, {kN});
    pick(s, 1);
    boxes->clear();
    // One answer is set for two triggers. The first passes without a box and the second ends in
    // message 1896.
    gateways::setReinsuranceTestAnswers({{2, 0}});
    menuItemOf(s, "mnuReinsurance")->trigger();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(gateways::reinsuranceCalls().at(0).mode, 2);
    menuItemOf(s, "mnuReinsurance")->trigger();
    // Reset before the assertion, which would leave the test on failure and keep the answers set
    // for later ones.
    gateways::setReinsuranceTestAnswers({});
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<1896>");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    // The expected title is looked up the same way and not written out, so the check holds
    // whatever translation the database has.
    EXPECT_EQ(boxes->boxes()[0].title, TranslateLabel("CHN001", "1", giDBConn, "Reinsurance", 0));
}

TEST_F(EnquiryPickTest, TheLossHistoryRequestIsIssuedOnlyWhenBothChecksLetItGo) {
    const struct {
        const char* name;
        // A value makes the check return one row with it, and nullopt makes it return none. No row
        // from either check counts as consent, as the third case shows.
        std::optional<const char*> allowed, latest;  // the checks' first answers; nullopt for no row
        bool throws;
        const char* box;
        bool issued;
        // Renewals are compared as numbers, and the last two cases show it. Against 000010, an
        // answer of 11 is later and refuses the request. An answer of 9 is earlier and lets it go,
        // though as text 9 would sort after 000010.
        const char* renewal = "000000";  // the row's renewal certificate number
    } cases[] = {
        {"allowed, not later", "Z", "000000", false, "", true},
        {"allowed, no later renewal", "Z", std::nullopt, false, "", true},
        {"no rows", std::nullopt, std::nullopt, false, "", true},
        {"refused", "N", "000000", false, "<2651>", false},
        {"a later renewal", "Z", "000001", false, "<2652>", false},
        {"an error", "Z", "000000", true, "77\nno gateway", false},
        {"a later renewal in fewer digits", "Z", "11", false, "<2652>", false, "000010"},
        {"an earlier renewal in fewer digits", "Z", "9", false, "", true, "000010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One procedure serves both checks and its first argument tells them apart: 1 asks whether
        // the request is allowed, and other values get the latest renewal.
        StandInProcedure check("cl_cr_durl_validate_request", [&](const QStringList& args) {
            const auto& answer = args.value(0) == u"1" ? c.allowed : c.latest;
            return answer ? QVector<QStringList>{{QString::fromLatin1(*answer)}} : QVector<QStringList>{};
        });
        QStringList issued;
        setDurlGateway({{},
                        [&](const QString& policy, qint32 cert, const QString& renewal, qint32 endt,
                            const QString& type, const QString& inception, bool flag) {
                            // The error must end up in a message box, number first and text on the
                            // next line, with nothing noted as issued.
                            if (c.throws) throw RuntimeError(77, "no gateway");
                            issued << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                          .arg(policy).arg(cert).arg(renewal).arg(endt).arg(type, inception)
                                          .arg(int(flag));
                        }});
        frmEnquiryPolicySelect s;
        fill(s, {kE});
        // The inception date passed to the gateway comes from column 3, which fill does not write.
        s.grdPolicySelect().setTextMatrix(1, 3, "01/01/2026");
        s.grdPolicySelect().setTextMatrix(1, 9, c.renewal);
        pick(s, 1);
        boxes->clear();
        // Called directly, because a row click in this enquiry leaves the button hidden, as the
        // row click test checks.
        cmdIssueDURLRequest_Click_Core(s);
        EXPECT_EQ(boxTexts().join('|'), QString::fromLatin1(c.box));
        // Guards the index on the next line. Only the first call is compared, as the second check
        // runs only in some cases.
        ASSERT_FALSE(check.calls.isEmpty());
        EXPECT_EQ(check.calls[0].join(','), QStringLiteral("1,P000000055,0,%1,1").arg(c.renewal));
        // The request carries policy, certificate, renewal, endorsement, type, inception and a
        // flag of 0. The renewal is passed as the row has it, with its leading zeros.
        EXPECT_EQ(issued.join('|'),
                  c.issued ? QStringLiteral("P000000055 0 %1 1 E 01/01/2026 0").arg(c.renewal) : QString());
    }
}

TEST_F(EnquiryPickTest, TheCertificateExportTakesTheRowsKeyAndRefusesALongNumber) {
    gbMarineCertEnquiry = true;
    // Six characters are accepted and seven refused. The refusal shows 0M1234 after the message
    // text, and no export screen is created.
    const struct {
        const char* policy;
        const char* box;
        const char* opened;
    } cases[] = {
        {"M12345", "", "frmExportCert:M12345/4/0/000001"},
        {"M123456", "<2662> 0M1234", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        opened.clear();
        // A leftover number, so that M12345 in the opened key must have come from the row.
        gstrPolicyNo = "EARLIER";
        frmEnquiryPolicySelect s;
        fill(s, {{c.policy, "4", "N", "", "0", "000001"}});
        pick(s, 1);
        boxes->clear();
        cmdMarCert_Click_Core(s);
        EXPECT_EQ(boxTexts().join('|'), QString::fromLatin1(c.box));
        EXPECT_EQ(opened.join('|'), QString::fromLatin1(c.opened));
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
