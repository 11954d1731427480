// Certificates imported from the bank: found for the WIP, applied once, marked in work.
#include "common/services/bankcert.h"

#include "common/globals.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/test_procedures.h"

namespace koru::test {
namespace KORU_FILE_NS {

// One imported row for WIP 4711 goes through lookup, application and marking in turn. Each step
// reads what the earlier ones left in timpcert_chl, so their order matters.
TEST_F(SvcPolicy, BankCertificateAppliedOnceAndMarked) {
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, client_rut_no, master_policy_no, import_status, "
                    "currency_ind, premium_amt) values (1, '4711', '12345678-9', 'M1', "
                    "'Importado con éxito a un WIP', 1, 150)"));
    QString rut, master;
    ASSERT_TRUE(GetImportedCertificateForWip(rut, master));
    EXPECT_EQ(rut, "12345678-9");
    EXPECT_EQ(master, "M1");

    // The row's currency_ind of 1 comes out as currency code 163 in the session global.
    EXPECT_TRUE(ApplyImportedCertificateToWip(""));
    EXPECT_EQ(gstrPolDetCurrencyCd, "163");
    // Only the amount changes and the applied flag stays set, so a repeated application would show
    // as 999.00 instead of 150.00.
    ASSERT_TRUE(run("update timpcert_chl set premium_amt = 999"));
    EXPECT_TRUE(ApplyImportedCertificateToWip(""));  // a second resume does not apply it again
    EXPECT_EQ(rows("select applied_premium from timpcert_chl")[0][0], "150.00");

    // A refused update is a failure the save hears of, and changes nothing.
    {
        RefusedProcedure refused("cl_chl_TImpCert_PremiumUpdate", "Refused by the office.");
        // Setting the flag back to N makes the certificate due again. Without it the call would
        // succeed as already applied and never meet the refusal.
        ASSERT_TRUE(run("update timpcert_chl set premium_applied_fg = 'N', premium_amt = 200"));
        EXPECT_FALSE(ApplyImportedCertificateToWip(""));
        EXPECT_EQ(rows("select applied_premium from timpcert_chl")[0][0], "150.00");
    }

    EXPECT_TRUE(MarkImportedCertificateInWork());
    EXPECT_EQ(rows("select ExceptionStatus from timpcert_chl")[0][0], "WIP en trabajo por el usuario");
}

TEST_F(SvcPolicy, BankCertificateOfAnotherStatusIsLeftAlone) {
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, import_status, currency_ind, premium_amt) "
                    "values (1, '4711', 'Rechazado', 1, 150)"));
    // Starts from a currency other than 163, so that a wrongly applied certificate would show.
    gstrPolDetCurrencyCd = "CNY";
    ApplyImportedCertificateToWip("");
    MarkImportedCertificateInWork();
    EXPECT_EQ(gstrPolDetCurrencyCd, "CNY");
    EXPECT_EQ(rows("select premium_applied_fg, ExceptionStatus from timpcert_chl"),
              (QVector<QStringList>{{"N", ""}}));
    QString rut, master;
    // 1 is the row's import_no, while its wip_no is 4711, so the lookup must not find it.
    gstrRefNo = "1";
    EXPECT_FALSE(GetImportedCertificateForWip(rut, master));
}

}  // namespace
}  // namespace koru::test
