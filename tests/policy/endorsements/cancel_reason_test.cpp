// The cancellation reason and type screen on the demo cancellation in work (W900000116): what the
// load preselects, the rules OK checks before it records a choice, a save the server refuses, and
// the globals Cancel leaves for the worksheet's load.
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/endorsements/CancelReasonCd_cr.h"
#include "policy/endorsements/frmCancelReasonCd.h"
#include "tests/support/fixtures.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// The general information's two dates, as the screen reads them by name.
class GInfoDates : public QWidget {
public:
    // The object names are the contract here: the cancellation screen finds the two dates by these
    // strings, so a renamed field would no longer be found. The widget marks itself loaded because
    // nothing else in this fixture does so.
    GInfoDates() {
        setObjectName(QStringLiteral("frmGInfoDates"));
        endorsement.setObjectName(QStringLiteral("txtEndorEffDt"));
        inception.setObjectName(QStringLiteral("txtInceptDt"));
        forms::markLoaded(this);
    }
    // Both edits are value members that also have this widget as parent. Members are destroyed
    // before the QWidget base, so each removes itself from the parent first and is not deleted
    // twice.
    QLineEdit endorsement{this};
    QLineEdit inception{this};
};

class CancelReasonTest : public SessionTest {
protected:
    CancelReasonTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        auto rows = testMessages();
        // Each message text is its own number in angle brackets, so a box reading "<1758>" tells
        // which rule stopped the save without depending on real wording.
        for (qint32 n : {206, 309, 1758, 2518, 2520}) rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "XS";
        gstrAppTitle = "KORU";
        gstrRefNo = "W900000116";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000000116";
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        gstrProductCd = "PRP01";
        gvProdEffDt = "01/01/2020";
        // A marker no product offers. A load that finds a recorded type replaces it with that code
        // (012 here), while a load with nothing to select leaves PREV standing.
        gstrCancelTypeCd = "PREV";
        // The factory must be registered before setDates runs, because the first call there
        // creates the widget by this name.
        forms::registerScreen(QStringLiteral("frmGInfoDates"), [] { return new GInfoDates; });
        gfrmGInfo.set(QStringLiteral("frmGInfoDates"));
        setDates("06/01/2026", "01/01/2026");
    }
    void TearDown() override {
        // The cancellation screen goes before the dates it looks up by name. If it already deleted
        // itself, the pointer is null and the delete does nothing.
        delete screen.data();
        delete forms::loadedScreen(QStringLiteral("frmGInfoDates"));
        gfrmGInfo.clear();
        forms::unregisterScreen(QStringLiteral("frmGInfoDates"));
        SessionTest::TearDown();
    }
    // Creates the dates widget on the first call and reuses it afterwards, so a test can change
    // the dates before or between openings. The cast holds because the fixture's factory makes a
    // GInfoDates under this name.
    static void setDates(const char* endorsement, const char* inception) {
        QWidget* w = forms::loadedScreen(QStringLiteral("frmGInfoDates"));
        if (!w) w = LoadScreen(QStringLiteral("frmGInfoDates"));
        auto* g = static_cast<GInfoDates*>(w);
        g->endorsement.setText(QLatin1String(endorsement));
        g->inception.setText(QLatin1String(inception));
    }
    // At most one cancellation screen exists at a time: the previous one is deleted before the new
    // one loads and sets the globals again.
    frmCancelReasonCd& open() {
        delete screen.data();
        screen = new frmCancelReasonCd;
        return *screen;
    }
    // An item matches when it is the code alone or ends in a space and the code, after its padding
    // is trimmed. The space matters: "01" does not match an item ending in " 001". The result is
    // -1 when nothing matches, which as a list index means no selection.
    static int indexOfCode(QWidget* list, const QString& code) {
        for (int i = 0; i < forms::ListCount(list); ++i)
            if (const QString item = forms::List(list, i).trimmed(); item == code || item.endsWith(u' ' + code)) return i;
        return -1;
    }
    // What is recorded for the WIP: type code, reason code, type description.
    static QStringList recorded() {
        QVector<QStringList> rows;
        ReadCommandRows("select cancel_type_cd, cancel_reason_cd, cancel_type_desc from tcancrsnw where wip_no = "
                        "'W900000116'",
                        &rows);
        return rows.value(0);
    }
    // Turns null when the screen is destroyed, which is how the tests tell a closed screen from
    // one that stayed open.
    QPointer<frmCancelReasonCd> screen;
};

TEST_F(CancelReasonTest, LoadOffersTheProductsTypesAndSelectsWhatIsRecorded) {
    frmCancelReasonCd& s = open();
    EXPECT_EQ(s.windowTitle(), "Cancellation Reason/Type");
    EXPECT_EQ(forms::ListCount(s.cmbTypeCode), 4);
    EXPECT_EQ(forms::ListCount(s.cmbReasonCode), 10);
    // Items have a fixed width of 100 characters, with the description padded to 85, as the global
    // checked further down shows.
    EXPECT_EQ(forms::List(s.cmbTypeCode, 0).size(), 100);
    EXPECT_EQ(forms::List(s.cmbTypeCode, 0), CancelReasonCd_cr::CancelTypeItem("011", "Pro Rata Return of Premium"));
    EXPECT_EQ(forms::ListIndex(s.cmbTypeCode), indexOfCode(s.cmbTypeCode, "012"));
    EXPECT_EQ(forms::ListIndex(s.cmbReasonCode), indexOfCode(s.cmbReasonCode, "01"));
    EXPECT_EQ(gstrCancelTypeDesc, QString("Short Rate Return of Premium").leftJustified(85));
    EXPECT_EQ(gstrCancelReasonCd, "01");
    EXPECT_EQ(gstrCancelTypeCd, "012");  // the recorded type's, not one kept from another WIP
    EXPECT_EQ(forms::BackColor(s.cmbTypeCode), 0x00FFFF);
    EXPECT_EQ(forms::BackColor(s.cmbReasonCode), 0x00FFFF);
    EXPECT_TRUE(s.cmdOK->isEnabled());
}

// The reason and the type are matched separately: ZZ leaves the reason unselected and its global
// empty, yet type 012 is still selected.
TEST_F(CancelReasonTest, ARecordedReasonOutsideTheListIsNotSelected) {
    ASSERT_TRUE(SendCommand("update tcancrsnw set cancel_reason_cd = 'ZZ' where wip_no = 'W900000116'"));
    frmCancelReasonCd& s = open();
    EXPECT_EQ(forms::ListIndex(s.cmbReasonCode), -1);
    EXPECT_EQ(gstrCancelReasonCd, "");
    EXPECT_EQ(forms::ListIndex(s.cmbTypeCode), indexOfCode(s.cmbTypeCode, "012"));
}

TEST_F(CancelReasonTest, WithoutTypesOnlyCancelRemainsAndTheWorksheetStaysClosed) {
    gstrProductCd = "CGO01";
    // With the recorded row gone and a product that offers no types, the load has nothing to
    // preselect.
    ASSERT_TRUE(SendCommand("delete from tcancrsnw where wip_no = 'W900000116'"));
    frmCancelReasonCd& s = open();
    EXPECT_FALSE(s.cmbTypeCode->isEnabled());
    EXPECT_FALSE(s.cmdOK->isEnabled());
    QTest::mouseClick(s.cmdCancel, Qt::LeftButton);
    // A deletion scheduled with deleteLater waits for an event loop, and the test runs none after
    // the click. Sending the deferred deletes by hand lets the null check see the closed screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    // The description and the reason are left as one space, not as empty strings, while the type
    // code is not touched at all.
    EXPECT_EQ(gstrCancelTypeDesc, " ");
    EXPECT_EQ(gstrCancelReasonCd, " ");
    EXPECT_EQ(gstrCancelTypeCd, "PREV");
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(CancelReasonTest, CancelKeepsWhatTheLoadRead) {
    frmCancelReasonCd& s = open();
    // Picking another type moves only the list. Escape then closes the screen with the globals
    // still at 012 and 01, because a choice reaches them through OK.
    forms::setListIndex(s.cmbTypeCode, indexOfCode(s.cmbTypeCode, "016"));
    QTest::keyClick(&s, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(gstrCancelTypeDesc.trimmed(), "Short Rate Return of Premium");
    EXPECT_EQ(gstrCancelTypeCd, "012");
    EXPECT_EQ(gstrCancelReasonCd, "01");
    EXPECT_EQ(recorded().mid(0, 2), (QStringList{"012", "01"}));
}

TEST_F(CancelReasonTest, OkChecksTheCombinationsBeforeItRecords) {
    // A type without a description, which only the screen's last rule meets.
    ASSERT_TRUE(SendCommand("insert into tprodcancel (ref_group_cd, product_cd, cancel_type_cd, effective_dt, "
                            "cancel_type_desc) values ('CHN001', 'PRP01', '019', '2000-01-01T00:00:00.000', ' ')"));
    // The expected globals depend on which rule refuses. After 1758 both are empty; after 2518 and
    // 206, where a choice is missing, the loaded ones remain; after 309 the reason is already the
    // newly chosen 02. Type 011 with reason 10 is refused even from inception, whereas 013 with 01
    // is refused only when the dates differ.
    const struct {
        const char* type;    // "" none chosen
        const char* reason;  // "" none chosen
        bool fromInception;  // the general information's dates
        const char* box;     // "" saved and closed
        const char* desc;    // gstrCancelTypeDesc afterwards, trimmed
        const char* reasonCd;
    } cases[] = {
        {"016", "07", false, "", "Insurer's Cancellation", "07"},
        {"011", "07", false, "<1758>", "", ""},
        {"011", "10", true, "<1758>", "", ""},
        {"012", "03", false, "", "Short Rate Return of Premium", "03"},
        {"016", "05", false, "", "Insurer's Cancellation", "05"},
        {"013", "01", false, "<2520>", "", "01"},
        {"013", "01", true, "", "Flat Cancellation from Inception", "01"},
        {"", "01", false, "<2518>", "Short Rate Return of Premium", "01"},
        {"011", "", false, "<206>", "Short Rate Return of Premium", "01"},
        {"019", "02", false, "<309>", "", "02"},
    };
    // The server takes a flat cancellation only from the inception date, as the screen does.
    ASSERT_TRUE(SendCommand("update tpolicyw set endors_eff_dt = inception_dt where wip_no = 'W900000116'"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.reason);
        // The stored dates are equal throughout the loop, so the server would accept 013. The 2520
        // box for differing dates therefore comes from the screen's own check.
        if (c.fromInception) setDates("01/01/2026", "01/01/2026");
        else setDates("06/01/2026", "01/01/2026");
        // Earlier cases that saved have overwritten the row. Resetting it to 012 and 01 gives
        // every load the same start and makes an unwanted save visible afterwards.
        ASSERT_TRUE(SendCommand("update tcancrsnw set cancel_type_cd = '012', cancel_reason_cd = '01', "
                                "cancel_type_desc = 'Short Rate Return of Premium' where wip_no = 'W900000116'"));
        frmCancelReasonCd& s = open();
        // The load preselects 012 and 01, so "none chosen" has to be set explicitly with -1.
        forms::setListIndex(s.cmbTypeCode, *c.type ? indexOfCode(s.cmbTypeCode, c.type) : -1);
        forms::setListIndex(s.cmbReasonCode, *c.reason ? indexOfCode(s.cmbReasonCode, c.reason) : -1);
        boxes->clear();
        QTest::mouseClick(s.cmdOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(gstrCancelTypeDesc.trimmed(), QString::fromUtf8(c.desc));
        EXPECT_EQ(gstrCancelReasonCd, QLatin1String(c.reasonCd));
        if (!*c.box) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" ").toStdString();
            EXPECT_TRUE(screen.isNull());
            EXPECT_EQ(gstrCancelTypeCd, QLatin1String(c.type));
            EXPECT_EQ(recorded(), (QStringList{c.type, c.reason, QString::fromUtf8(c.desc)}));
        } else {
            EXPECT_EQ(boxes->texts(), QStringList{QLatin1String(c.box)});
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
            EXPECT_EQ(boxes->boxes()[0].title, "KORU");
            EXPECT_FALSE(screen.isNull());
            EXPECT_EQ(recorded().mid(0, 2), (QStringList{"012", "01"}));
        }
    }
}

// A save the server refuses leaves the choice unrecorded: the screen stays, and the globals are
// what the load read, so the worksheet never opens on the refused choice.
TEST_F(CancelReasonTest, ARefusedSaveKeepsTheScreenAndTheLoadedChoice) {
    // The screen's dates allow the flat cancellation; the WIP's stored ones do not.
    setDates("01/01/2026", "01/01/2026");
    frmCancelReasonCd& s = open();
    forms::setListIndex(s.cmbTypeCode, indexOfCode(s.cmbTypeCode, "013"));
    forms::setListIndex(s.cmbReasonCode, indexOfCode(s.cmbReasonCode, "04"));
    QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    // Needed although the screen should stay: a screen that had only scheduled its deletion would
    // otherwise still count as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(boxes->boxes().size(), 1);
    // The word comes from the server's message. The screen's own rule would have shown "<2520>",
    // so this proves the refusal happened after the screen's checks had passed.
    EXPECT_TRUE(boxes->texts().value(0).contains("inception")) << boxes->texts().join(" ").toStdString();
    EXPECT_EQ(gstrCancelTypeCd, "012");
    EXPECT_EQ(gstrCancelTypeDesc.trimmed(), "Short Rate Return of Premium");
    EXPECT_EQ(gstrCancelReasonCd, "01");
    EXPECT_EQ(recorded().mid(0, 2), (QStringList{"012", "01"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
