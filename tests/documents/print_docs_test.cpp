// The older two-list print selection on the demo office: its lists and buttons, OK with ordinary
// documents, the confirmation sheet and the declaration page (the bind waited for, failed, given
// up), the bind step per transaction, and the numbering operations it offers.
#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "documents/PrintDocs_cr.h"
#include "documents/frmPrintDocs.h"
#include "documents/print_engine.h"
#include "documents/print_globals.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/fixtures.h"

#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

using PrintDocs_cr::ItemCode;
using PrintDocs_cr::ItemName;

class PrintDocsTest : public SessionTest {
protected:
    PrintDocsTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        setDemoIssuedWip();
        gstrAppMode = QStringLiteral("QN");  // no bind step unless a test sets one
        gstrQuoteMode = QStringLiteral("QN");
        gstrLoginID = server->user();
        gPrintDocsBindWait = {5, 400};
        printEngineCalls().clear();
        forms::registerScreen(QStringLiteral("frmGetPolNo"), [this] {
            ++numberScreens;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmGetPolNo"));
            return w;
        });
        forms::setModalHandler([](QWidget*) { return 0; });
    }
    void TearDown() override {
        forms::setModalHandler({});
        forms::unregisterScreen(QStringLiteral("frmGetPolNo"));
        gPrintDocsBindWait = {};
        delete screen.data();
        SessionTest::TearDown();
    }
    frmPrintDocs& open() {
        screen = new frmPrintDocs;
        return *screen;
    }
    // Moves the named entries to the chosen list, as the user does with Add.
    void choose(const QStringList& names) {
        for (const QString& name : names)
            for (int i = 0; i < screen->lstDocTypes->count(); ++i)
                if (ItemName(screen->lstDocTypes->item(i)->text()) == name) {
                    screen->lstDocTypes->setCurrentRow(i);
                    screen->cmdAdd->setEnabled(true);
                    screen->cmdAdd->click();
                    break;
                }
    }
    void bindState(const char* bind) {
        server->sql("DELETE FROM tclntsvr WHERE wip_no = 'W900000036'");
        if (bind)
            server->sql(QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd) "
                                       "VALUES (9001, 'W900000036', '1', 'B', '%1')")
                            .arg(QLatin1String(bind)));
    }
    int count(const char* sql) { return server->sql(QString::fromLatin1(sql)).rows.value(0).value(0).toInt(); }
    QPointer<frmPrintDocs> screen;
    int numberScreens = 0;
};

TEST_F(PrintDocsTest, TheListsAndTheirButtons) {
    frmPrintDocs& s = open();
    ASSERT_EQ(s.lstDocTypes->count(), 9);  // the product's eight and the confirmation sheet
    EXPECT_EQ(ItemName(s.lstDocTypes->item(1)->text()), "Dec Page");
    EXPECT_EQ(ItemCode(s.lstDocTypes->item(1)->text()), "PEDC");
    EXPECT_EQ(s.lstDocTypes->item(1)->text().size(), 64);
    EXPECT_EQ(ItemName(s.lstDocTypes->item(8)->text()), "Confirmation Sheet");
    EXPECT_EQ(s.lstDocTypes->currentRow(), 0);
    EXPECT_TRUE(s.cmdAdd->isEnabled());
    EXPECT_FALSE(s.cmdRemove->isEnabled());

    s.cmdAdd->click();
    EXPECT_EQ(s.lstSelDocs->count(), 1);
    EXPECT_EQ(s.lstDocTypes->count(), 8);
    EXPECT_FALSE(s.cmdAdd->isEnabled());
    // With nothing highlighted Add moves nothing, and still goes grey.
    s.lstDocTypes->setCurrentRow(-1);
    s.cmdAdd->setEnabled(true);
    s.cmdAdd->click();
    EXPECT_EQ(s.lstSelDocs->count(), 1);
    EXPECT_FALSE(s.cmdAdd->isEnabled());
    // Remove puts the entry back at the end.
    s.lstSelDocs->setCurrentRow(0);
    PrintDocs_cr::lstSelDocs_Click_Core(s);
    EXPECT_TRUE(s.cmdRemove->isEnabled());
    s.cmdRemove->click();
    EXPECT_EQ(s.lstSelDocs->count(), 0);
    EXPECT_EQ(ItemCode(s.lstDocTypes->item(8)->text()), "PCDC");
    EXPECT_FALSE(s.cmdRemove->isEnabled());

    // A WIP of another office has no documents here: only the confirmation sheet.
    gstrPolicyIssOffCd = QStringLiteral("002");
    frmPrintDocs& other = open();
    EXPECT_EQ(other.lstDocTypes->count(), 1);
}

TEST_F(PrintDocsTest, OrdinaryDocumentsAreQueuedWithoutWaitingAndTheSheetMarked) {
    frmPrintDocs& s = open();
    choose({"Policy Schedule", "Policy Wording"});
    s.cmdOK->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq WHERE document_cd IN ('PESC', 'PEWD')"), 2);
    EXPECT_EQ(server->sql("SELECT print_required FROM tcontrol WHERE policy_no = 'PA00001001'").rows.value(0).value(0),
              "N");
    EXPECT_TRUE(printEngineCalls().isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PrintDocsTest, TheDeclarationPageAndTheConfirmationSheetWaitForTheBind) {
    const struct {
        const char* name;
        const char* bind;  // the WIP's bind request, none for nullptr
        QStringList chosen;
        int engineCalls;
        bool sheetMarked;
        const char* box;  // what is said, empty for nothing
    } cases[] = {
        {"sheet alone, bound", "Y", {"Confirmation Sheet"}, 0, false, ""},
        {"dec page, bound, no earlier job", "Y", {"Dec Page"}, 1, true, ""},
        {"dec page and sheet", "Y", {"Dec Page", "Confirmation Sheet"}, 1, false, ""},
        {"bind failed", "X", {"Dec Page"}, 0, false, "Bind Unsuccessful. Selected documentation cannot be printed."},
        {"no bind posted: the wait runs out", nullptr, {"Confirmation Sheet"}, 0, false,
         "The bind has not finished in time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->sql("DELETE FROM tcontrol");
        bindState(c.bind);
        printEngineCalls().clear();
        boxes->clear();
        frmPrintDocs& s = open();
        choose(c.chosen);
        s.cmdOK->click();
        ASSERT_EQ(printEngineCalls().size(), c.engineCalls);
        if (c.engineCalls) {
            EXPECT_EQ(printEngineCalls()[0].documentCd, "PEDC");
            EXPECT_EQ(printEngineCalls()[0].jobNo, -1);
            EXPECT_EQ(printEngineCalls()[0].wipNo, "W900000036");
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tcontrol"), c.sheetMarked ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq"), 0);  // neither is queued
        if (*c.box) {
            ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(boxes->boxes()[0].text.startsWith(QString::fromLatin1(c.box))) << boxes->texts()[0].toStdString();
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        }
    }

    // An earlier print job of the page is handed to the engine.
    server->sql("INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                "document_cd) VALUES (41, 'W800000001', '1', '001', 'PA00001001', 0, 'PEDC')");
    bindState("Y");
    printEngineCalls().clear();
    open();
    choose({"Dec Page"});
    screen->cmdOK->click();
    ASSERT_EQ(printEngineCalls().size(), 1);
    EXPECT_EQ(printEngineCalls()[0].jobNo, 41);
}

TEST_F(PrintDocsTest, TheBindWaitEndsWhenTheUserCancelsIt) {
    gPrintDocsBindWait = {5, 60000};
    bindState(nullptr);
    frmPrintDocs& s = open();
    choose({"Confirmation Sheet"});
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<QProgressDialog*>(w); wait && wait->objectName() == u"dlgBindWait") wait->cancel();
    });
    cancel.start(20);
    s.cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tcontrol"), 0);
}

TEST_F(PrintDocsTest, TheBindStepOfEachTransaction) {
    // A quote runs none; new business asks for the number on its screen.
    frmPrintDocs& s = open();
    EXPECT_TRUE(s.RunBind());
    EXPECT_EQ(numberScreens, 0);
    gstrQuoteMode.clear();
    gstrAppMode = QStringLiteral("NS");
    EXPECT_TRUE(s.RunBind());
    EXPECT_EQ(numberScreens, 1);
    EXPECT_TRUE(gfrmNext.isNothing());

    // Asked of the database: "-1" is no number, which the user may still type ("No" stops).
    gstrPolNoPromptFlag = QStringLiteral("N");
    gstrPolicyNo = FixedWidth(QStringLiteral("123"), 10);
    EXPECT_EQ(s.chkpolno(), "N");
    boxes->queueAnswer(forms::vbNo);
    s.RunBind();
    EXPECT_EQ(numberScreens, 1);
    EXPECT_FALSE(gfrmNext.isNothing());
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
    boxes->queueAnswer(forms::vbYes);
    s.RunBind();
    EXPECT_EQ(numberScreens, 2);
    // A free number is taken: the answer is the number's status.
    gstrPolicyNo = FixedWidth(QStringLiteral("PZ00000001"), 10);
    EXPECT_EQ(s.chkpolno(), "1");
    gstrPolNoPromptFlag = QStringLiteral("Y");

    // A renewal of a policy whose WIP was checked only marks its record type.
    gstrAppMode = QStringLiteral("RS");
    gstrPolKeyWipChk = QStringLiteral("X");
    boxes->clear();
    EXPECT_TRUE(s.RunBind());
    EXPECT_EQ(server->sql("SELECT record_type_cd FROM tpolkeyw WHERE wip_no = 'W900000036'").rows.value(0).value(0).toString(),
              "R");
    gstrPolKeyWipChk.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000036' AND service_cd = 'B'"), 0);
}

TEST_F(PrintDocsTest, TheNumberIsStoredWithItsRenewalCertificateAndEndorsement) {
    server->sql("UPDATE tpolkeyw SET policy_no = NULL WHERE wip_no = 'W900000036'");
    frmPrintDocs& s = open();
    gstrRenewalCertNo = QStringLiteral("      ");
    gstrPolicyNo = FixedWidth(QStringLiteral("PA00001001"), 10);
    EXPECT_TRUE(s.UpdatePolNo());
    EXPECT_EQ(gstrRenewalCertNo, "000000");
    EXPECT_EQ(server->sql("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W900000036'").rows.value(0).value(0).toString(),
              "PA00001001");
    // A number that is none is refused, and said.
    gstrPolicyNo = FixedWidth(QStringLiteral("12"), 10);
    EXPECT_FALSE(s.UpdatePolNo());
}

}  // namespace
}  // namespace koru::test
