// The vessel screens, the merchandise texts and the total liability over the demo's vessels and
// the certificates of master MC00000291: literals of the writes, the refusals that keep a screen
// open with what the user typed, the view-only transactions, and the sail dates sent back as the
// server gave them under a workstation that shows dates day first.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/marine/frmAddVessel.h"
#include "sections/marine/frmMerchPartCond.h"
#include "sections/marine/frmTotalLiab.h"
#include "sections/marine/frmVesselMaint.h"
#include "sections/marine/marine_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/test_procedures.h"

#include <QApplication>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class MarineVesselScreenTest : public SessionTest {
protected:
    MarineVesselScreenTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registerMarineScreens();
        auto texts = testMessages();
        for (qint32 n : {46, 24700, 24702, 24703, 24706}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = gstrRightsRefGroup = "CHN001";
        gstrLanguageID = "1";
        gstrLoginID = "tester";
        gstrAppMode = "NS";
        gstrRefNo = "W900291001";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MC00000291";
        glCertNo = 1;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
    }
    void TearDown() override {
        dbclient::setBatchObserver({});
        forms::setModalHandler({});
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        glCertNo = 0;
        SessionTest::TearDown();
    }
    template <class Screen>
    Screen* open() {
        auto* s = new Screen;
        s->show();
        QApplication::setActiveWindow(s);
        boxes->clear();
        sent.clear();
        return s;
    }
    static bool closed(const char* form) { return forms::loadedScreen(QString::fromLatin1(form)) == nullptr; }
    static QStringList items(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    static void choose(QComboBox* c, const QString& text) { c->setCurrentIndex(c->findText(text)); }
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        return r.rows.isEmpty() || r.rows[0].value(0).isNull() ? QString("NULL") : r.rows[0].value(0).toString().trimmed();
    }
    QStringList sentTo(const char* procedure) const {
        QStringList out;
        for (const QString& b : sent)
            if (b.contains(QLatin1String(procedure), Qt::CaseInsensitive)) out << b;
        return out;
    }
    QStringList sent;
};

// The list as the server gives it, none chosen; Modify before a choice asks for one and sends
// nothing; a chosen vessel fills the boxes, and Modify saves them (the name stays) with an empty
// registry date as ''; a refused update keeps the screen and its entries.
TEST_F(MarineVesselScreenTest, VesselMaintenanceChooseModifyAndRefusal) {
    auto* s = open<frmVesselMaint>();
    EXPECT_EQ(items(s->cboVesselName), (QStringList{"Dragon's Gate", "Ocean Pearl", "Yangtze Star"}));
    EXPECT_EQ(s->cboVesselName->currentIndex(), -1);
    EXPECT_EQ(s->cmdOK->text(), "&Modify");
    EXPECT_EQ(s->txtUserId->text(), "tester");
    EXPECT_FALSE(s->txtUserId->isEnabled());
    EXPECT_FALSE(s->sidtEditMaintDate->isEnabled());
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<24702>"});
    EXPECT_TRUE(sentTo("cl_chl_update_tvessel_chl").isEmpty());

    choose(s->cboVesselName, "Dragon's Gate");
    EXPECT_EQ(sentTo("cl_chl_select_tvessel"), QStringList{"exec cl_chl_select_tvessel'Dragon''s Gate'"});
    EXPECT_EQ(s->txtRegistry->text(), "CN-NB-0292");
    EXPECT_EQ(s->sidtEditRegistryDate->text(), "09/02/2011");
    EXPECT_EQ(s->txtYearBuilt->text(), "2011");
    EXPECT_EQ(s->txtVesselKind->text(), "Bulk carrier");
    EXPECT_EQ(s->mlVesselId, 2);

    s->txtRegistry->setText("CN-NB-O'9");
    s->sidtEditRegistryDate->clear();
    s->txtYearBuilt->setText("2012");
    boxes->clear();
    sent.clear();
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(sentTo("cl_chl_update_tvessel_chl"),
              QStringList{"exec cl_chl_update_tvessel_chl'CN-NB-O''9','','2012','Bulk carrier','2'"});
    EXPECT_EQ(sql("select registry_txt || '/' || year_built || '/' || vessel_nm from tvessel_chl where vessel_id = 2"),
              "CN-NB-O'9/2012/Dragon's Gate");
    EXPECT_EQ(sql("select registry_dt from tvessel_chl where vessel_id = 2"), "NULL");
    EXPECT_FALSE(closed("frmVesselMaint"));

    s->txtYearBuilt->setText("1700");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<24703>"});
    s->txtYearBuilt->setText("2013");
    {
        RefusedProcedure refused(QStringLiteral("cl_chl_update_tvessel_chl"), QStringLiteral("Not today."));
        boxes->clear();
        s->cmdOK->click();
    }
    EXPECT_TRUE(boxes->texts().contains("<24706>")) << boxes->texts().join("|").toStdString();
    EXPECT_FALSE(closed("frmVesselMaint"));
    EXPECT_EQ(s->txtYearBuilt->text(), "2013");
    EXPECT_EQ(sql("select year_built from tvessel_chl where vessel_id = 2"), "2012");
}

// Add Vessel: a name is required; a refused insert keeps the screen and writes nothing; a good one
// writes the apostrophe doubled and the blank date as '', closes, and the maintenance list holds
// the new vessel in the server's order.
TEST_F(MarineVesselScreenTest, AddVesselNameRequiredRefusalAndTheListAfter) {
    auto* maint = open<frmVesselMaint>();
    bool shown = false;
    // The screen is driven while it is up, as the modal show hands it over.
    forms::setModalHandler([&](QWidget* screen) {
        auto* add = qobject_cast<frmAddVessel*>(screen);
        if (!add) return 0;
        shown = true;
        EXPECT_EQ(add->txtUserId->text(), "tester");
        add->txtRegistryNo->setText("CN-GZ-77");
        add->txtYearBuilt->setText("2020");
        add->cmdOK->click();
        EXPECT_EQ(boxes->texts(), QStringList{"<24700>"});
        EXPECT_FALSE(closed("frmAddVessel"));

        add->txtVesselName->setText("Captain's Joy");
        {
            RefusedProcedure refused(QStringLiteral("cl_chl_insert_tvessel_chl"), QStringLiteral("Not today."));
            boxes->clear();
            add->cmdOK->click();
        }
        EXPECT_TRUE(boxes->texts().contains("<24706>")) << boxes->texts().join("|").toStdString();
        EXPECT_FALSE(closed("frmAddVessel"));
        EXPECT_EQ(sql("select count(*) from tvessel_chl where vessel_nm = 'Captain''s Joy'"), "0");

        boxes->clear();
        sent.clear();
        add->cmdOK->click();
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
        EXPECT_EQ(sentTo("cl_chl_insert_tvessel_chl"),
                  QStringList{"exec cl_chl_insert_tvessel_chl'CN-GZ-77','','Captain''s Joy','2020','','tester'"});
        EXPECT_TRUE(closed("frmAddVessel"));
        return 0;
    });
    maint->cmdAddVessel->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(items(maint->cboVesselName),
              (QStringList{"Captain's Joy", "Dragon's Gate", "Ocean Pearl", "Yangtze Star"}));
    EXPECT_EQ(sql("select registry_txt || '/' || year_built || '/' || userid_cd from tvessel_chl where vessel_nm = "
                  "'Captain''s Joy'"),
              "CN-GZ-77/2020/tester");
    EXPECT_EQ(sql("select registry_dt from tvessel_chl where vessel_nm = 'Captain''s Joy'"), "NULL");
}

// The ten-value read fills both texts; OK writes them (apostrophes doubled, an empty box as a
// blank) and closes; a refused write keeps the screen; QS never writes; the view-only
// transactions lock the texts and OK.
TEST_F(MarineVesselScreenTest, MerchandiseTextsReadWrittenAndViewOnly) {
    auto* s = open<frmMerchPartCond>();
    EXPECT_EQ(s->txtMerchandise->toPlainText(), "Machine tools in 12 crates");
    EXPECT_EQ(s->txtPartCond->toPlainText(), "Deck cargo excluded");
    s->txtMerchandise->setPlainText("Rice in 40' boxes");
    s->txtPartCond->clear();
    {
        RefusedProcedure refused(QStringLiteral("cl_chl_updMPC_tcertificate_chl"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_TRUE(boxes->texts().contains("Error Updating tcertificate_chl")) << boxes->texts().join("|").toStdString();
    EXPECT_FALSE(closed("frmMerchPartCond"));
    sent.clear();
    s->cmdOK->click();
    EXPECT_EQ(sentTo("cl_chl_updMPC_tcertificate_chl"),
              QStringList{"exec cl_chl_updMPC_tcertificate_chl'W900291001','1','001','MC00000291',1,'000000',0,"
                          "'CHN001','Rice in 40'' boxes',' ','CL','" + gstrEnsureUserID + "'"});
    EXPECT_TRUE(closed("frmMerchPartCond"));
    EXPECT_EQ(sql("select merc_desc_txt from tcertificate_chl where wip_no = 'W900291001'"), "Rice in 40' boxes");
    EXPECT_EQ(sql("select part_cond_txt from tcertificate_chl where wip_no = 'W900291001'"), "NULL");

    const struct { const char* mode; const char* change; bool view; } cases[] = {
        {"QS", "", true}, {"XS", "", true}, {"ES", "80", true}, {"ES", "81", true}, {"ES", "20", false}, {"NS", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* v = open<frmMerchPartCond>();
        EXPECT_EQ(v->txtMerchandise->toPlainText(), "Rice in 40' boxes");
        EXPECT_EQ(v->cmdOK->isEnabled(), !c.view);
        EXPECT_EQ(v->txtMerchandise->isReadOnly(), c.view);
        EXPECT_TRUE(v->cmdCancel->isEnabled());
        // QS never writes, whatever the buttons.
        v->cmdOK->setEnabled(true);
        v->cmdOK->click();
        EXPECT_EQ(sentTo("cl_chl_updMPC_tcertificate_chl").size(), gstrAppMode == u"QS" ? 0 : 1);
        delete forms::loadedScreen(QStringLiteral("frmMerchPartCond"));
    }
}

// Under a workstation showing dates day first, the sail dates of the Ocean Pearl show so and go
// back as the server gave them: 10 March lists certificate 3; 15 February lists 1 and 2 with
// their sums insured and the total, in the "Standard" form. A vessel without certificates
// empties the dates, the grid and the total.
TEST_F(MarineVesselScreenTest, TotalLiabilityOfASailDateUnderADayFirstLocale) {
    ASSERT_TRUE(SetWorkstationDateFormat("dd/MM/yyyy", "/", "1"));
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    auto* s = open<frmTotalLiab>();
    const forms::Grid* g = s->grdTotalLiability;
    EXPECT_EQ(g->TextMatrix(0, 0), "Policy No.");
    EXPECT_EQ(g->TextMatrix(0, 4), "Insured Name");
    choose(s->cboVesselName, "Ocean Pearl");
    EXPECT_EQ(s->txtYearBuilt->text(), "2015");
    EXPECT_EQ(s->txtVesselKind->text(), "Container ship");
    EXPECT_EQ(items(s->cboSailDate), (QStringList{"15/02/2027", "10/03/2027"}));

    choose(s->cboSailDate, "10/03/2027");
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "3");
    EXPECT_EQ(g->TextMatrix(1, 2), "05/03/2027");
    EXPECT_EQ(g->TextMatrix(1, 3), "450,000.00");
    EXPECT_EQ(s->txtTotalLiab->text(), "450,000.00");
    EXPECT_TRUE(sentTo("cl_chl_sumliab_tcertificate").value(0).contains("'Ocean Pearl','2027-03-10','CL'"))
        << sentTo("cl_chl_sumliab_tcertificate").join("|").toStdString();

    choose(s->cboSailDate, "15/02/2027");
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "MC00000291");
    EXPECT_EQ(g->TextMatrix(1, 3), "1,234,567.50");
    EXPECT_EQ(g->TextMatrix(2, 3), "300,000.00");
    EXPECT_EQ(g->TextMatrix(2, 4), "Pearl River Traders");
    EXPECT_EQ(s->txtTotalLiab->text(), "1,534,567.50");

    choose(s->cboVesselName, "Yangtze Star");
    EXPECT_EQ(s->cboSailDate->count(), 0);
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(s->txtTotalLiab->text(), " ");
}

}  // namespace
}  // namespace koru::test
