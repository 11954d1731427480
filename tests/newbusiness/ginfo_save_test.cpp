// The save-time work around the OK of the general information on the real engine: the expiry
// check, the end action of a resumed WIP's producers, the endorsement-number reset after the
// commit, and the values the save text ends with.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/GInfoML_ba.h"
#include "newbusiness/GInfoML_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/GInfoSave_cr.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QDate>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoML_ba::frmGInfoML_cmdGenLnOK_click_After;
using GInfoML_ba::frmGInfoML_cmdGenLnOK_click_Before;

class GInfoSaveTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        s = openScreen();
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrSubBranchCd = " ";
        gstrPrevClaimsInd.clear();
        giQuoteOption = 0;
        gbResumeWip = false;
        gbRightIssueExpiredPolicy = false;
        gstrPolMaintWipCode.clear();
        boxes->clear();
    }
    void TearDown() override {
        delete s.data();
        settle();
        gbResumeWip = false;
        giQuoteOption = 0;
        gstrPolMaintWipCode.clear();
        GInfoTest::TearDown();
    }

    void setParticipations(const char* a, const char* b, const char* c) {
        s->txtParticipation[0]->setText(a);
        s->txtParticipation[1]->setText(b);
        s->txtParticipation[2]->setText(c);
    }
    QStringList participations() const {
        return {s->txtParticipation[0]->text(), s->txtParticipation[1]->text(), s->txtParticipation[2]->text()};
    }
    QStringList endActions() {
        QStringList out;
        for (const auto& r : server->sql("SELECT end_act_cd FROM tpolprdrw ORDER BY wip_no, producer_type_cd").rows)
            out << r[0].toString();
        return out;
    }
    qint64 endorsementNo() {
        return server->sql("SELECT endorsement_no FROM tpolkeyw WHERE wip_no = 'W000000001'").rows.value(0).value(0)
            .toLongLong();
    }

    QPointer<frmGInfoML> s;
};

TEST_F(GInfoSaveTest, ExpiryInThePastIsAskedOrRefusedOnlyForANewPolicy) {
    const QString past = DateToText(QDate::currentDate().addDays(-1));
    const QString today = DateToText(QDate::currentDate());
    const struct {
        const char* mode;
        qint16 quoteOption;
        QString expiry;
        bool right;
        int answer;          // queued for a Yes/No question
        qint32 box;          // 0: none
        bool goesOn;
    } cases[] = {
        {"NS", 0, past, false, 0, 12030, false},
        {"RS", 0, past, false, 0, 12030, false},
        {"NS", 0, past, true, forms::vbYes, 12026, true},
        {"NS", 0, past, true, forms::vbNo, 12026, false},
        {"NS", 0, today, false, 0, 0, true},
        {"NS", 0, "", false, 0, 0, true},
        {"NS", 0, "13/45/2020", false, 0, 0, true},  // not a date
        {"NS", 1, past, false, 0, 0, true},
        {"NS", 2, past, false, 0, 0, true},
        {"ES", 0, past, false, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.quoteOption) + " " + c.expiry.toStdString() +
                     (c.right ? " right" : ""));
        gstrAppMode = c.mode;
        giQuoteOption = c.quoteOption;
        gbRightIssueExpiredPolicy = c.right;
        s->txtExpDt->setText(c.expiry);
        setParticipations("40.00", "35.00", "25.00");
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        EXPECT_EQ(frmGInfoML_cmdGenLnOK_click_Before(*s), c.goesOn);
        if (c.box == 0) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        } else {
            ASSERT_EQ(boxes->texts(), QStringList{GetMessageText(c.box)});
            EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
            EXPECT_EQ(boxes->boxes()[0].icon(), c.box == 12026 ? forms::vbQuestion : forms::vbCritical);
        }
        // Whatever the answer, the participations the user typed stay for the save.
        EXPECT_EQ(participations(), (QStringList{"40.00", "35.00", "25.00"}));
    }
}

TEST_F(GInfoSaveTest, ResumedNewBusinessMarksOnlyItsProducersNewAndStopsWhenThatFails) {
    server->sql("INSERT INTO tpolprdrw (wip_no, wip_iteration_no, producer_type_cd, producer_grp_no, producer_cd, "
                "end_act_cd) VALUES ('W000000001', '1', 1, 1, 'P001', 'C'), ('W000000001', '1', 2, 2, 'P002', 'D'), "
                "('W000000002', '1', 1, 1, 'P001', 'C')");
    const struct {
        const char* mode;
        bool resumed;
        QStringList after;
    } cases[] = {
        {"NS", false, {"C", "D", "C"}},
        {"ES", true, {"C", "D", "C"}},
        {"NS", true, {"N", "N", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.resumed ? " resumed" : ""));
        gstrAppMode = c.mode;
        gbResumeWip = c.resumed;
        EXPECT_TRUE(frmGInfoML_cmdGenLnOK_click_Before(*s));
        EXPECT_EQ(endActions(), c.after);
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // A WIP number with an apostrophe is a value, never part of the statement.
    server->sql("UPDATE tpolprdrw SET end_act_cd = 'C'");
    gstrRefNo = "W00'1' OR '1'='1";
    EXPECT_TRUE(frmGInfoML_cmdGenLnOK_click_Before(*s));
    EXPECT_EQ(endActions(), (QStringList{"C", "C", "C"}));

    // The server cannot take the update: the OK stops and the user is told.
    gstrRefNo = "W000000001";
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(frmGInfoML_cmdGenLnOK_click_Before(*s));
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(endActions(), (QStringList{"C", "C", "C"}));
    engine::clearFaults(server->place());
}

TEST_F(GInfoSaveTest, MaintenanceEndorsementResetsTheWipsEndorsementNumberAfterTheCommit) {
    const struct {
        const char* mode;
        const char* code;
        qint64 after;
    } cases[] = {
        {"ES", "900", 0}, {"ES", " 912 ", 0}, {"ES", "899", 3}, {"ES", "", 3}, {"NS", "900", 3}, {"RS", "950", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.code + "'");
        server->sql("DELETE FROM tpolkeyw");
        // The code is the marker the WIP's key row holds, as the WIP check reads it.
        const QString marker = QString::fromLatin1(c.code).trimmed();
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_marker_cd, endorsement_no) "
                    "VALUES ('001', 'W000000001', '1', " + (marker.isEmpty() ? QString("NULL") : "'" + marker + "'") +
                    ", 3)");
        gstrAppMode = c.mode;
        gstrPolMaintWipCode = c.code;
        EXPECT_TRUE(frmGInfoML_cmdGenLnOK_click_After(*s));
        EXPECT_EQ(endorsementNo(), c.after);
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // A reset the server cannot make is reported and ends the OK as failed.
    server->sql("UPDATE tpolkeyw SET endorsement_no = 3");
    gstrAppMode = "ES";
    gstrPolMaintWipCode = "900";
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(frmGInfoML_cmdGenLnOK_click_After(*s));
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(endorsementNo(), 3);
    engine::clearFaults(server->place());
}

TEST_F(GInfoSaveTest, SaveTextEndsWithTheAdditionalProducerParticipationsAndIndicators) {
    // A quote enquiry builds no record of its own, so the text is only the closing values.
    gstrAppMode = "QS";
    gstrRefGroupCd = "CHN001";
    gstrProductCd = "PRP01";
    s->m_strSubProdCommSrc = "CL";
    setParticipations("40.00", "35.00", "25.00");
    gstrSubBranchCd = "SB1";
    // The claims indicator is read just before it is appended, not taken as it was.
    gstrPrevClaimsInd = "stale";
    server->sql("INSERT INTO tprevclmw (wip_no, wip_iteration_no, loss_claim_ct) VALUES ('W000000001', '1', 1)");

    // Not an indication (0), and no row version loaded yet (NULL).
    gstrGInfoRowVersion.clear();
    EXPECT_EQ(s->PrepareGenScreenBuf(0), ", ' ', 0, 'P', 'CL', 40.00,35.00,25.00,1,'SB1','Y',0,NULL");
    EXPECT_EQ(gstrPrevClaimsInd, "Y");

    // An additional producer of the policy, and an indication.
    s->m_cProducers = std::make_shared<clsCHNProducers>();
    auto addl = std::make_shared<clsCHNProducer>();
    addl->setProducerCode("A0'07");
    addl->setProducerType(3);
    addl->setGroup(3);
    addl->setCommission(Money("2.5"));
    s->m_cProducers->Add(addl);
    s->m_strSubProdCommSrc.clear();
    setParticipations("", "0", "100.00");
    giQuoteOption = 1;
    server->sql("DELETE FROM tprevclmw");
    gstrGInfoRowVersion = "3";
    EXPECT_EQ(s->PrepareGenScreenBuf(0), ", 'A0''07', 2.5, 'P', ' ', 0,0,100.00,1,'SB1','N',1,3");
    gstrGInfoRowVersion.clear();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
