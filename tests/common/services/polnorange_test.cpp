// Policy numbers from the product's range and certificate numbers under a master policy.
#include "common/services/polnorange.h"

#include "common/globals.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/test_procedures.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcPolicy, PolicyNumberFromRange) {
    gstrProductCd = "PRD";
    gstrPolDetSubOfficeCd = "01";
    ASSERT_TRUE(run("insert into tsubbranch (pol_iss_off_sub_cd, branch_cd) values ('01', '001')"));
    // The sub-office leads to branch 001, but no range exists for it yet, which is reported as
    // <12095>.
    EXPECT_EQ(GetPolicyNoFromRange(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12095>"});
    boxes->clear();
    ASSERT_TRUE(run("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, start_policy_no, "
                    "end_policy_no, current_policy_no) values ('CHN001', 'PRD', '001', 1, 'P', 1, 2, 1)"));
    // The number issued is the current one plus one: 1 becomes 2, written as the prefix P and nine
    // digits. That reaches the end of the range, so the next call gives "" and <12094>.
    EXPECT_EQ(GetPolicyNoFromRange(), "P000000002");
    EXPECT_EQ(GetPolicyNoFromRange(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12094>"});

    // A number the server refuses to take is told in its words alone, not as a range used up.
    boxes->clear();
    RefusedProcedure refused("cl_chn_tpolrnge_prs", "The range is being renumbered.");
    EXPECT_EQ(GetPolicyNoFromRange(), "");
    ASSERT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts()[0].contains("The range is being renumbered.")) << boxes->texts()[0].toStdString();
}

TEST_F(SvcPolicy, CertificatesOfAMasterPolicy) {
    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('PRD', 'M1')"));
    gstrMasterPolicyNo = "M1";
    // Without any certificate the last number is empty and counting starts at 1. The second call
    // gives 2 though no certificate was inserted in between, so asking for a number already uses
    // it up.
    EXPECT_EQ(GetLastCertificateNo("M1"), "");
    EXPECT_EQ(GetNextCertificateNo(), "1");
    EXPECT_EQ(GetNextCertificateNo(), "2");
    EXPECT_TRUE(boxes->texts().isEmpty());
    gstrMasterPolicyNo = "";
    // An empty master policy number yields no certificate number, only the message.
    EXPECT_EQ(GetNextCertificateNo(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12096>"});
    {
        boxes->clear();
        gstrMasterPolicyNo = "M1";
        RefusedProcedure refused("cl_chl_tpolicy_cert_next", "The master policy is locked.");
        EXPECT_EQ(GetNextCertificateNo(), "");
        ASSERT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->texts()[0].contains("The master policy is locked.")) << boxes->texts()[0].toStdString();
    }

    // The marker value shows that a WIP without a certificate leaves the global alone; it is set
    // only once the inserted certificate is found.
    gstrCertMasterPolicyNo = "unchanged";
    EXPECT_FALSE(SelectWipCertificate("4711"));
    EXPECT_EQ(gstrCertMasterPolicyNo, "unchanged");
    EXPECT_TRUE(InsertPolicyCertificate("4711", "M1"));
    EXPECT_TRUE(SelectWipCertificate("4711"));
    EXPECT_EQ(gstrCertMasterPolicyNo, "M1");

    QComboBox box;
    gstrProductCd = "";
    EXPECT_TRUE(FillMasterPolicyCombo(&box));
    // The only master policy belongs to PRD, so the fill for another product reports false, while
    // the one without a product code succeeds.
    gstrProductCd = "OTHER";
    QComboBox none;
    EXPECT_FALSE(FillMasterPolicyCombo(&none));
}

}  // namespace
}  // namespace koru::test
