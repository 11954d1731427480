// The submission import of the main menu: a new client, an existing one the office may update
// and one it may not, and the ways the import stops.
#include "shell/submission_import.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/procedures/procedures.h"
#include "platform/forms/loaded.h"
#include "platform/forms/runtime_error.h"
#include "tests/shell/menu_fixture.h"

#include <QTest>

#include <optional>
#include <stdexcept>

namespace koru::test {
namespace KORU_FILE_NS {

class SubmissionImportTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        // The command is there only with the submission gateway.
        ini("CL", "UseOrvaneGateway", "YES");
        start(allRights() + QStringList{"Trimo"});
        ASSERT_TRUE(button("cmdTrimo")->isEnabled());
        gstrPolicyIssOffCd = "001";
        sql("INSERT INTO tproducer (ref_group_cd, producer_cd, producer_no, last_name, ind_org_ind) VALUES ('CHN001', 'P1', 1, 'Zhang', 'I')");
        // Client 7000001 of this office and 7000002 of another, known by their D&B numbers.
        sql("INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, duns_no, sic_cd, address_id, "
            "client_type_cd) VALUES ('CHN001', '7000001', '001', 'Old Name', '111', '1000', 41, '04'), "
            "('CHN001', '7000002', '002', 'Other Office Ltd', '222', '2000', 42, '04')");
        sql("INSERT INTO taddrs (address_id, client_no, address_type_cd, address_line1, city, province, province_cd, "
            "postal_cd, country) VALUES (41, '7000001', '1', '1 Stored Road', 'Beijing', 'Beijing', '11', '100001', "
            "'China'), (42, '7000002', '1', '2 Stored Road', 'Tianjin', 'Tianjin', '12', '300001', 'China')");
        SubmissionImportServices& hooks = SubmissionImportHooks();
        hooks.pickSubmission = [this] { return picked; };
        hooks.clearClientRecord = [] { gClientRecord = ClientRecord{}; };
        hooks.loadClientRecord = [this] {
            ++loads;
            // What the client load gives: the stored name of the client numbered gstrSelProducerCd.
            gClientRecord = ClientRecord{};
            gClientRecord.ClientId = gstrSelProducerCd;
            gClientRecord.LastName =
                server->sql("SELECT last_name FROM tclient WHERE client_no = '" + gstrSelProducerCd + "'")
                    .rows.value(0)
                    .value(0)
                    .toString();
            return true;
        };
        hooks.insertClientRecord = [this] {
            inserted = gClientRecord;
            if (!insertWorks) return false;
            gClientRecord.ClientId = QStringLiteral("7000009");
            return true;
        };
        boxes->clear();
    }
    void TearDown() override {
        SubmissionImportHooks() = SubmissionImportServices{};
        MenuTest::TearDown();
    }

    static std::shared_ptr<clsOrvaneSubmission> submission(const QString& dnb, const QString& producer = "") {
        auto s = std::make_shared<clsOrvaneSubmission>();
        s->ClientName = "Harbour Logistics";
        s->DnBNumber = dnb;
        s->SICCode = "4213";
        s->ClientPostalCode = "200120";
        s->ClientCountryCode = "CN";
        s->ProducerNumber = producer;
        return s;
    }
    QString clientName(const QString& no) {
        return server->sql("SELECT last_name FROM tclient WHERE client_no = '" + no + "'").rows[0][0].toString();
    }
    QWidget* generalInfo() { return forms::loadedScreen("frmGInfoML"); }

    std::shared_ptr<clsOrvaneSubmission> picked;
    std::optional<ClientRecord> inserted;
    bool insertWorks = true;
    int loads = 0;
};

TEST_F(SubmissionImportTest, ANewClientIsMadeFromTheSubmissionWithoutPlaceholders) {
    picked = submission("999");
    QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->LastName.trimmed(), "Harbour Logistics");
    EXPECT_EQ(inserted->DunsNo.trimmed(), "999");
    EXPECT_EQ(inserted->SICCd.trimmed(), "4213");
    EXPECT_EQ(inserted->InsuredTypeCd.trimmed(), "04");
    EXPECT_EQ(inserted->CountryName.trimmed(), "China");
    // Blank street, city and state stay blank.
    for (const QString& v : {inserted->AddressLine1.trimmed(), inserted->City.trimmed(), inserted->Province.trimmed()})
        EXPECT_TRUE(v.isEmpty()) << v.toStdString();
    EXPECT_EQ(loads, 0);
    // No producer of the office: said, and the import goes on.
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1899)});
    EXPECT_TRUE(gstrSelProducerCd.isEmpty());
    EXPECT_EQ(gstrAppMode, "NS");
    EXPECT_TRUE(gstrRefNo.startsWith("W")) << gstrRefNo.toStdString();
    EXPECT_EQ(gstrWipIterNo, "1");
    ASSERT_TRUE(generalInfo());
    EXPECT_TRUE(generalInfo()->isVisible());
    EXPECT_EQ(gobjOrvaneSubmission, picked);
    EXPECT_FALSE(gobjOrvaneSubmission->DateFormat.isEmpty());
}

TEST_F(SubmissionImportTest, AnExistingClientIsUpdatedOnlyWhereTheOfficeMayAndNeverOnlyInMemory) {
    // Of this office: the submission's name and SIC code go to the stored client, its address
    // stays, and the client in work is the stored one as it now is.
    picked = submission("111", "P1");
    QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
    EXPECT_EQ(clientName("7000001"), "Harbour Logistics");
    EXPECT_EQ(server->sql("SELECT sic_cd FROM tclient WHERE client_no = '7000001'").rows[0][0].toString(), "4213");
    EXPECT_EQ(server->sql("SELECT address_line1 FROM taddrs WHERE address_id = 41").rows[0][0].toString(),
              "1 Stored Road");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(gClientRecord.LastName.trimmed(), "Harbour Logistics");
    EXPECT_FALSE(inserted);
    // The submission's producer is the policy's.
    EXPECT_EQ(gstrSelProducerCd, "P1");
    EXPECT_EQ(gProducerMain.ProducerCd.trimmed(), "P1");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // Of another office: neither written nor changed in memory.
    forms::Unload(generalInfo());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loads = 0;
    picked = submission("222", "P1");
    QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
    EXPECT_EQ(clientName("7000002"), "Other Office Ltd");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(gClientRecord.LastName.trimmed(), "Other Office Ltd");
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), "7000002");
    ASSERT_TRUE(generalInfo());
    EXPECT_TRUE(generalInfo()->isVisible());
}

TEST_F(SubmissionImportTest, TheImportStopsWithNothingLeftBehind) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QStringList boxes;
        bool wipDrawn;
    };
    const std::vector<Case> cases = {
        {"cancelled", [this] { picked.reset(); }, {}, false},
        {"no D&B number", [this] { picked = submission(" "); }, {"Submission data is not valid"}, false},
        {"the lookup fails",
         [this] {
             picked = submission("111");
             engine::catalogue().add("cl_cr_select_ClientDnBNum", [](engine::ProcContext&) {
                 throw std::runtime_error("the lookup is down");
             });
         },
         {"?", GetMessageText(1890)},
         true},
        {"the new client is refused",
         [this] {
             picked = submission("999");
             insertWorks = false;
         },
         {},
         true},
        // A program without the selection says so in words, never by its form name.
        {"no selection", [] { SubmissionImportHooks().pickSubmission = nullptr; },
         {"The screen \"Orvane Submission Select\" is not available yet."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gstrRefNo = "KEEP";
        boxes->clear();
        c.arrange();
        QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
        procedures::registerSubmissionProcedures(engine::catalogue());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList texts = boxes->texts();
        // The failing statement has its own box before the import's.
        if (c.boxes.value(0) == "?" && !texts.isEmpty()) texts[0] = "?";
        EXPECT_EQ(texts, c.boxes);
        EXPECT_EQ(gstrRefNo != "KEEP", c.wipDrawn);
        EXPECT_FALSE(generalInfo());
        EXPECT_EQ(clientName("7000001"), "Old Name");
    }
}

// The general information takes the submission after the client and producer are loaded and
// before it shows; a prefill that fails leaves no screen behind and is said by the command.
TEST_F(SubmissionImportTest, TheScreenIsPrefilledBeforeItShowsAndAFailedPrefillLeavesNone) {
    picked = submission("111", "P1");
    bool wasVisible = true;
    QString producerThen, clientThen;
    SubmissionImportHooks().initFromSubmission = [&](QWidget* screen, const clsOrvaneSubmission& sub) {
        EXPECT_EQ(&sub, picked.get());
        wasVisible = screen->isVisible();
        producerThen = gProducerMain.ProducerCd.trimmed();
        clientThen = gClientRecord.ClientId.trimmed();
    };
    QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
    EXPECT_FALSE(wasVisible);
    EXPECT_EQ(producerThen, "P1");
    EXPECT_EQ(clientThen, "7000001");
    ASSERT_TRUE(generalInfo());
    EXPECT_TRUE(generalInfo()->isVisible());
    forms::Unload(generalInfo());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    boxes->clear();
    SubmissionImportHooks().initFromSubmission = [](QWidget*, const clsOrvaneSubmission&) {
        throw RuntimeError(13, "Type mismatch");
    };
    QTest::mouseClick(button("cmdTrimo"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(generalInfo());
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(boxes->texts().last().contains("Type mismatch")) << allBoxes().toStdString();
}

}  // namespace
}  // namespace koru::test
