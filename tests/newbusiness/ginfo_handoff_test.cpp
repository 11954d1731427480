// The hand-off from the saved general information to the next screen: which screen by transaction
// and screen kind, the producer code the following screens use, and the stop without the
// worksheet's policy row.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "newbusiness/GInfoHandOff_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/qq_screen_fixture.h"
#include "tests/support/test_procedures.h"

#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class GInfoHandOffTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        gstrWipIterNo = "1";
        gstrRefGroupCd = "CHN001";
        // The rating screen reads the product's structure as it opens.
        loadDemo("products");
        s = openScreen();
        gstrProductCd = "PRP01";
        gvProdEffDt = "01/01/2010";
        s->m_cProducers = std::make_shared<clsCHNProducers>();
        auto main = std::make_shared<clsCHNProducer>();
        main->setProducerCode("P-SCREEN");
        main->setProducerType(1);
        main->setGroup(1);
        s->m_cProducers->Add(main);
        // The worksheet's policy row is taken as written; its own tests write it.
        GInfoEvents(QStringLiteral("InsertPolicyDetails")).core = [this](GInfoScreen&, GInfoArgs& a) {
            a.result = policyRow;
            return true;
        };
        forms::registerScreen("frmQQMenu", [] {
            auto* w = new QWidget;
            w->setObjectName("frmQQMenu");
            forms::markLoaded(w);
            return w;
        });
        boxes->clear();
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() == u"frmNewRate" || w->objectName() == u"frmQQMenu") delete w;
        forms::unregisterScreen("frmQQMenu");
        delete s.data();
        gClientRecord = {};
        ClearProducerRecord(gProducerMain);
        gbIsQuickQuote = false;
        gstrAutoAppForm.clear();
        gstrCancelTypeDesc.clear();
        GInfoTest::TearDown();
    }

    // "shown", "hidden" or "" for a screen of that name.
    static QString state(const char* name) {
        QWidget* w = forms::loadedScreen(QString::fromLatin1(name));
        return !w ? QString() : w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }

    QPointer<frmGInfoML> s;
    bool policyRow = true;
};

TEST_F(GInfoHandOffTest, TheNextScreenFollowsTheTransactionAndTheScreenKind) {
    const struct {
        const char* mode;
        bool quickQuote;
        const char* autoAppForm;
        const char* cancelType;
        const char* rating;
        const char* menu;
    } cases[] = {
        {"NS", false, "frmAutoDetsML", "", "shown", ""},
        {"ES", false, "frmAutoDetsML", "", "shown", ""},
        // Auto Proposal: the rating screen's load does the work unseen.
        {"NS", false, "frmAutoAppML", "", "hidden", ""},
        // A cancellation left without a type on its reason screen has nothing to rate.
        {"XS", false, "frmAutoDetsML", " ", "", ""},
        {"XS", false, "frmAutoDetsML", "Short rate cancellation", "shown", ""},
        // A quick quote, an enquiry of one too, goes to the quick-quote menu.
        {"NS", true, "frmAutoDetsML", "", "", "shown"},
        {"QS", true, "frmAutoDetsML", "", "", "shown"},
        // No next screen is defined: the user stays, Cancel usable again.
        {"NB", false, "frmAutoDetsML", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.autoAppForm + (c.quickQuote ? " quick quote" : ""));
        gstrAppMode = c.mode;
        gbIsQuickQuote = c.quickQuote;
        gstrAutoAppForm = c.autoAppForm;
        gstrCancelTypeDesc = c.cancelType;
        s->cmdGenLnCancel->setEnabled(false);
        s->cmbProdList->setEnabled(true);
        s->ShowRatingScreen();
        settle();
        EXPECT_EQ(state("frmNewRate"), c.rating);
        EXPECT_EQ(state("frmQQMenu"), c.menu);
        EXPECT_EQ(s->cmdGenLnCancel->isEnabled(), QString(c.mode) == "NB");
        EXPECT_FALSE(s->cmbProdList->isEnabled()) << "the product stays as saved";
        EXPECT_TRUE(BoxesBesidesTheAutoAdd(*boxes).isEmpty()) << boxes->texts().join(" | ").toStdString();
        if (QWidget* rating = forms::loadedScreen("frmNewRate")) {
            if (rating->isVisible()) {
                // The demo product calls its locations "Risk Location".
                EXPECT_EQ(rating->findChild<QPushButton*>("cmdAdd")->text(), "&Add Risk Location");
            }
            delete rating;
        }
        delete forms::loadedScreen("frmQQMenu");
    }
}

TEST_F(GInfoHandOffTest, WithoutTheWorksheetsPolicyRowNothingOpens) {
    policyRow = false;
    s->ShowRatingScreen();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(173)});
    EXPECT_EQ(state("frmNewRate"), "");
    EXPECT_TRUE(s->cmbProdList->isEnabled());
}

// Worksheet rows the server did not bring up to the saved general information are not shown.
TEST_F(GInfoHandOffTest, AMidTermWorksheetNotRefreshedDoesNotOpen) {
    gstrAppMode = "ES";
    gstrAutoAppForm = "frmAutoDetsML";
    {
        RefusedProcedure refused("cl_cr_upd_twrk_elements", "Refused by the office.");
        s->ShowRatingScreen();
        settle();
    }
    EXPECT_TRUE(boxes->texts().join(" | ").contains("Refused by the office.")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(state("frmNewRate"), "");
    EXPECT_TRUE(s->cmbProdList->isEnabled());
}

TEST_F(GInfoHandOffTest, TheProducerCodeOfThePolicyInWork) {
    QQScreenFixture qq;
    qq.txtProducerCd->setText("P-QQ");
    gProducerMain.ProducerCd = QStringLiteral("P-RECORD");
    const struct {
        const char* clientProducer;
        const char* mode;
        bool full;
        const char* expected;
    } cases[] = {
        {" ", "NS", true, "P-RECORD"},     {" ", "ES", false, "P-RECORD"},
        {"P-CLIENT", "ES", true, "P-CLIENT"}, {"P-CLIENT", "RS", false, "P-CLIENT"},
        {"P-CLIENT", "NS", true, "P-SCREEN"}, {"P-CLIENT", "NS", false, "P-QQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clientProducer) + " " + c.mode + (c.full ? " full" : " quick quote"));
        gClientRecord.Producers[0].ProducerCd = QString::fromLatin1(c.clientProducer);
        gstrAppMode = c.mode;
        GInfoScreen& screen = c.full ? static_cast<GInfoScreen&>(*s) : qq;
        EXPECT_EQ(GInfoML_cr::PolicyProducerCode(screen).trimmed(), c.expected);
    }
}

}  // namespace
}  // namespace koru::test
