// Each return to the general information screen on the real engine: the missing product's
// warning, the client picked meanwhile loaded once, the commission boxes, the remarks button,
// the caption, and the after-hook's frames, tax number and kept inception date.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

// The remark a stand-in remark screen shows; registered screens outlive a test.
QString gRemarkShown;

// Holds one open screen per test. The tests set globals and controls as another screen might have
// left them, run the return through activate(), and then read the controls back.
class GInfoActivateTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        s = openScreen();
        // A blank client name makes the return load the client by itself, so a name is filled in
        // to keep that load out of tests that are not about it.
        s->txtInsuredName->setText("Anna Ltd");
        gbReloadClientData = false;
        // Messages shown while the screen opened are dropped, so a test counts those of its own
        // steps.
        boxes->clear();
    }
    void TearDown() override {
        // The screen goes before the globals are reset. If it is already gone, the QPointer holds
        // null and the delete does nothing.
        delete s.data();
        settle();
        gbReloadClientData = false;
        gbFixedMasterLink = false;
        gstrPolicyNo.clear();
        gClientRecord = {};
        gstrClientProdTypeCd.clear();
        gRemarkShown.clear();
        GInfoTest::TearDown();
    }
    bool activate() { return s->runEvent("Form_Activate"); }

    QPointer<frmGInfoML> s;
};

TEST_F(GInfoActivateTest, MissingProductIsNamedOutsideNewBusinessAndEnquiry) {
    // The expected text puts the loaded product's code between messages 1018 and 1019.
    const QString warning = GetMessageText(1018) + " PRP09 " + GetMessageText(1019);
    const struct {
        const char* mode;
        bool productChosen;
        bool warned;
    } cases[] = {
        {"ES", false, true}, {"RS", false, true}, {"xs", false, true}, {"ES", true, false},
        {"NS", false, false}, {"QS", false, false}, {"qs", false, false},
    };
    s->m_strLoadedProductCd = "PRP09";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.productChosen ? " chosen" : ""));
        gstrAppMode = c.mode;
        // The list keeps its rows from one case to the next, so it is emptied first; otherwise the
        // product chosen in the fourth case would still be there for "NS".
        forms::ClearList(s->cmbProdList);
        if (c.productChosen) {
            // Tabs part the columns of the row. Its code is PRP01 while the loaded code stays
            // PRP09, so the case shows that a chosen row is enough to stop the warning, even one
            // with another code.
            forms::AddItem(s->cmbProdList, "Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM");
            forms::setListIndex(s->cmbProdList, 0);
        }
        // Cleared after the list is filled, so that a message raised by choosing the product is
        // not taken for one of the return.
        boxes->clear();
        EXPECT_TRUE(activate());
        if (!c.warned) {
            // Other messages may appear here, so just this warning must be absent; a warned case
            // allows no message besides it.
            EXPECT_FALSE(boxes->texts().contains(warning)) << boxes->texts().join(" | ").toStdString();
            continue;
        }
        ASSERT_EQ(boxes->texts(), QStringList{warning});
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
    }
}

TEST_F(GInfoActivateTest, ClientPickedMeanwhileReloadsOnceAndItsProducerTypeSetsBoxZero) {
    // The client load as the search's pick would make it: a direct-marketing client's producer.
    int loads = 0;
    // Takes the place of the real load. The first call gives "DM" and later ones "BR", so the
    // state of box zero also tells which load came last.
    GInfoEvents("load_client_data").core = [&loads](GInfoScreen& g, GInfoArgs&) {
        ++loads;
        g.txtInsuredName->setText("Bo Trading");
        gstrClientProdTypeCd = loads == 1 ? "DM" : "BR";
        return true;
    };
    // Opened by hand, so that finding it closed further down can be put down to the "DM" load.
    s->txtComm[0]->setEnabled(true);
    EXPECT_TRUE(activate());
    EXPECT_EQ(loads, 0) << "a client on the screen and no pick: nothing to reload";
    EXPECT_TRUE(s->txtComm[0]->isEnabled());

    gbReloadClientData = true;
    EXPECT_TRUE(activate());
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(gbReloadClientData);
    EXPECT_EQ(s->txtInsuredName->text(), "Bo Trading");
    EXPECT_FALSE(s->txtComm[0]->isEnabled());

    EXPECT_TRUE(activate());
    EXPECT_EQ(loads, 1) << "a second return without a new pick";
    EXPECT_FALSE(s->txtComm[0]->isEnabled());

    // No client name: loaded again, and a producer that is not direct marketing opens the box.
    s->txtInsuredName->clear();
    // The reload flag is still False here, so the empty name alone brings the second load.
    EXPECT_TRUE(activate());
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(s->txtComm[0]->isEnabled());
}

TEST_F(GInfoActivateTest, SubProducerBoxFollowsItsNameAndNcdItemsCloseWithoutAPolicy) {
    s->txtComm[1]->setText("5.00");
    // Blanks alone count as no name. The type is "BR", so the closed box comes from the missing
    // name and not from direct marketing.
    s->txtSubProdNo->setText("  ");
    gstrProdCommTypeCd = "BR";
    EXPECT_TRUE(activate());
    EXPECT_TRUE(s->txtComm[1]->text().isEmpty());
    EXPECT_FALSE(s->txtComm[1]->isEnabled());
    for (QAction* item : {s->mnuWithdrawal, s->mnuNCDVerification, s->mnuEntitlement}) EXPECT_FALSE(item->isEnabled());

    // A named sub-producer opens its box whatever its type; a policy number reopens no menu.
    {
        // Keeps the name box's own change signal from reaching the screen, so the box must be
        // opened by the return itself. The block ends with the braces, before activate() runs.
        const QSignalBlocker quiet(s->txtSubProdNo);
        s->txtSubProdNo->setText("Chen Agency");
    }
    gstrProdCommTypeCd = "DM";
    gstrPolicyNo = "P000000001";
    EXPECT_TRUE(activate());
    EXPECT_TRUE(s->txtComm[1]->isEnabled());
    for (QAction* item : {s->mnuWithdrawal, s->mnuNCDVerification, s->mnuEntitlement}) EXPECT_FALSE(item->isEnabled());
}

TEST_F(GInfoActivateTest, CaptionRemarksButtonAndTheAfterHooksState) {
    // The blanks around the caption must be trimmed off, and the different window title set next
    // proves that the return writes it.
    s->m_strScreenCaption = "  General Information  ";
    s->setWindowTitle("General Information (converted)");
    gClientRecord.RUTNo = "  12345678";
    s->txtInceptDt->setText("03/01/2026");
    const struct {
        const char* mode;
        bool fixedLink;
        bool framesOpen, masterButton;
    } cases[] = {
        {"NS", false, true, true},
        {"XS", false, false, true},
        {"QS", true, false, false},
        {"ES", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        gbFixedMasterLink = c.fixedLink;
        // Opened again for every case, since a return with a fixed link closes it. The frames
        // follow the mode and this button the link: "XS" without a link closes the frames alone,
        // "ES" with one closes the button alone.
        s->cmdMasterPolicy->setEnabled(true);
        // Emptied so that each case has to copy the date again instead of passing on the previous
        // one's value.
        gstrPrevInceptDt.clear();
        EXPECT_TRUE(activate());
        EXPECT_EQ(s->windowTitle(), "General Information");
        EXPECT_EQ(s->fraAddlProducer->isEnabled(), c.framesOpen);
        EXPECT_EQ(s->fraProducer->isEnabled(), c.framesOpen);
        EXPECT_EQ(s->cmdMasterPolicy->isEnabled(), c.masterButton);
        EXPECT_EQ(s->txtRUTNo->RawData(), gClientRecord.RUTNo.str());
        EXPECT_EQ(gstrPrevInceptDt, "03/01/2026");
        // No remark shown: the button reads as having none.
        EXPECT_FALSE(s->cmdComments->font().bold());
    }
}

TEST_F(GInfoActivateTest, RemarksButtonIsBoldWhileThePolicyHasARemark) {
    gRemarkShown = "Inspect the roof before renewal.";
    glPolicyRemarksId = 7;  // the policy's remarks
    // Static because the registered function can be called after this test has ended, when an
    // ordinary local would be gone. It also keeps its value when the test is repeated, hence the
    // reset below.
    static int built = 0;
    built = 0;
    forms::registerScreen("frmPolicyRemark", [] {
        ++built;
        auto* w = new QWidget;
        w->setObjectName("frmPolicyRemark");
        auto* box = new QLineEdit(w);
        box->setObjectName("txtRemark");
        box->setText(gRemarkShown);
        return w;
    });
    EXPECT_TRUE(activate());
    EXPECT_TRUE(s->cmdComments->font().bold());
    EXPECT_FALSE(forms::loadedScreen("frmPolicyRemark")) << "the remark screen is released again";
    // The text is read each time the screen is built, so clearing it changes the next return's
    // result while the remarks number stays 7.
    gRemarkShown.clear();
    EXPECT_TRUE(activate());
    EXPECT_FALSE(s->cmdComments->font().bold());
    // A policy without remarks has none to show: the screen is not built to find that out.
    gRemarkShown = "Inspect the roof before renewal.";
    // With the text set again, a screen built in spite of the zero would turn the button bold and
    // raise the count.
    glPolicyRemarksId = 0;
    built = 0;
    EXPECT_TRUE(activate());
    EXPECT_FALSE(s->cmdComments->font().bold());
    EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace koru::test
