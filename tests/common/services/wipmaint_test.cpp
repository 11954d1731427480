// The WIP's maintenance marker, its endorsement reset and the producers' participation.
#include "common/services/wipmaint.h"

#include "common/globals.h"
#include "tests/common/services/services_fixture.h"

#include <QLineEdit>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcPolicy, MaintenanceMarkerAndEndorsementReset) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, endorsement_no) "
                    "values ('001', '4711', '1', 5)"));
    // No marker is stored yet, so the check answers false and leaves the code empty; once the row
    // holds 900 the same call answers true and keeps that code.
    EXPECT_FALSE(CheckPolicyMaintWip());
    EXPECT_TRUE(gstrPolMaintWipCode.isEmpty());
    ASSERT_TRUE(run("update tpolkeyw set wip_marker_cd = '900'"));
    EXPECT_TRUE(CheckPolicyMaintWip());
    EXPECT_EQ(gstrPolMaintWipCode, "900");
    gstrRefNo = "4711' OR '1'='1";  // a value that is text, never SQL: longer than a WIP number
    // The row still carries 900 here, so the refusal comes from the WIP number alone. Had the
    // quoted text become part of a condition, the row would have matched and lost its 5.
    EXPECT_FALSE(ResetWipEndorsementNo());
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "5");
    gstrRefNo = "4711      ";
    EXPECT_TRUE(ResetWipEndorsementNo());
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "0");
}

TEST_F(SvcPolicy, ParticipationBlanksGoAsZero) {
    QWidget screen;
    // The screen owns each edit and is what the call under test is given, so the object names must
    // be set for the fields to be found.
    auto edit = [&](const char* name, const char* text) {
        auto* e = new QLineEdit(text, &screen);
        e->setObjectName(name);
    };
    edit("txtProducerNo", "P1");
    edit("txtMAgtNo", "");
    edit("txtAddlProducerNo", "P3");
    edit("txtParticipation_0", "60");
    edit("txtParticipation_1", "");
    edit("txtParticipation_2", "40");
    gstrRightsRefGroup = QStringLiteral("CHN001");  // the signed-on user's
    // Suffix 0 is the producer's share, 1 the magt_pct and 2 the additional producer's: 60, blank
    // and 40 are stored as 60.0000, 0.0000 and 40.0000.
    EXPECT_TRUE(InsertProducerParticipation(&screen));
    EXPECT_EQ(rows("select producer_no, producer_pct, magt_pct, addl_producer_pct from tprdrpartw"),
              (QVector<QStringList>{{"P1", "60.0000", "0.0000", "40.0000"}}));
}

}  // namespace
}  // namespace koru::test
