// Bind requests posted to the queue with their process code, and the print queue.
#include "common/services/bindprint.h"

#include "common/globals.h"
#include "tests/common/services/services_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcQueue, BindRequestIsPostedWithItsProcessCode) {
    gstrRenewalCertNo = "      ";
    gstrAppMode = "ES";
    gbOSPStyle = true;
    gstrM2WBindFlag = "Y";
    ASSERT_TRUE(QueueBindRequest());
    EXPECT_EQ(gstrRenewalCertNo, "000000");
    EXPECT_EQ(gstrProcessCd, "20");
    EXPECT_EQ(gstrBindTransType, "ES");
    const auto r = rows("select service_cd, server_inst_no, renewal_cert_no, request_status, process_fg "
                        "from tclntsvr");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"B", "6", "000000", "A ", "N"}));
}

TEST_F(SvcQueue, BindRequestThatCannotBePostedIsReported) {
    gstrAppMode = "NS";
    gstrRefNo = "";
    EXPECT_FALSE(QueueBindRequest());
    EXPECT_TRUE(rows("select wip_no from tclntsvr").isEmpty());
}

TEST_F(SvcQueue, EndorsementNumberComesFromTheServer) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, endorsement_no) "
                    "values ('001', '0900', '1', 'P0001', 3)"));
    gstrAppMode = "ES";
    ASSERT_TRUE(QueueBindRequest());
    EXPECT_EQ(glEndorNo, 4);
    EXPECT_EQ(gstrProcessCd, "12");
}

TEST_F(SvcQueue, PrintQueueRowKeepsQuotes) {
    ASSERT_TRUE(AddToPrintQueue("nc'd", "47'11", QString("03/15/2021"), 2));
    const auto r = rows("select document_cd, wip_no, location_no from tprintqueue");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QStringList{"nc'd", "47'11", "2"}));
    EXPECT_FALSE(AddToPrintQueue("", "4711", QString(), 0));
}

}  // namespace
}  // namespace koru::test
