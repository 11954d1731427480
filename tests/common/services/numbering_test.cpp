// Running numbers from the server and in grid rows, registry values, the renewal rules of the
// policy in work and the reset of the general information.
#include "common/services/numbering.h"

#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/winapi/regvalues.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/fixtures.h"

#include <QLabel>

namespace koru::test {
namespace KORU_FILE_NS {

// Covers helpers that mostly leave their results in globals or in arguments passed by reference,
// so the tests preset those and check what was overwritten and what was kept. Grid numbering,
// registry reads and the reset run without a fixture; the counters and renewal rules need the
// database. For the renewal rules, gstrAppMode selects the table, the policy, WIP or product keys
// select the row, and the gstrRnw globals receive it.
TEST(SvcGridNumbers, RunningNumbersAndRowHeaders) {
    forms::Grid list;
    list.setRows(4);
    qint16 counter = 1;
    NumberGridRows(1, counter, &list);
    // The counter is passed in and out: rows 1 to 3 take 1, 2 and 3, and it ends at 4, the next
    // free number, from which another grid could go on.
    EXPECT_EQ(counter, 4);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(list.TextMatrix(r, 0), QString::number(r)) << r;

    forms::Grid sheet;
    sheet.setGridStyle(forms::Grid::Spreadsheet);
    sheet.setMaxRows(5);
    // Numbering starts at 1 in the given first row, so row 2 shows 1 and row 5 shows 4. In a
    // spreadsheet grid MaxRows is itself the last row index, and row 1 above the start stays
    // empty.
    NumberGridRowHeaders(2, &sheet);
    EXPECT_EQ(sheet.TextMatrix(1, 0), "");
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(sheet.TextMatrix(r, 0), QString::number(r - 1)) << r;

    // A list grid ends at Rows - 1; any other control is left alone.
    forms::Grid flex;
    flex.setRows(4);
    NumberGridRowHeaders(2, &flex);
    EXPECT_EQ(flex.TextMatrix(3, 0), "2");
    QLabel other;
    NumberGridRowHeaders(2, &other);
}

TEST(SvcRegistry, TextNumberMissingAndOtherTypes) {
    TempWinDir windir;
    const QString key = "HKEY_LOCAL_MACHINE\\Software\\Koru\\Reports";
    ASSERT_TRUE(winapi::RegSetValue(key, "Path", "C:\\reports"));
    // The digits after dword: are hexadecimal, so 0000000a is read back as the number 10 and not
    // as text.
    ASSERT_TRUE(winapi::RegSetValue(key, "Copies", "dword:0000000a"));
    ASSERT_TRUE(winapi::RegSetValue(key, "Blob", "hex:01,02"));

    QVariant value = "untouched";
    // The value was stored as "Path": names are found whatever their case.
    EXPECT_EQ(QueryRegistryValue(key, "path", value), 0);
    EXPECT_EQ(value, QVariant(QString("C:\\reports")));
    EXPECT_EQ(QueryRegistryValue(key, "Copies", value), 0);
    EXPECT_EQ(value, QVariant(qint32(10)));

    value = "untouched";
    // A missing value answers 2, and one that is neither text nor number answers -1. In both cases
    // the caller's variable keeps what it held, so the return code must be checked before the
    // value is used.
    EXPECT_EQ(QueryRegistryValue(key, "Missing", value), 2);
    EXPECT_EQ(value.toString(), "untouched");
    EXPECT_EQ(QueryRegistryValue(key, "Blob", value), -1);
    EXPECT_EQ(value.toString(), "untouched");
}

TEST_F(SvcQueue, WipNumbersAreNewEachTime) {
    // The kind is trimmed and its case ignored: "wip " and "WIP" draw from the same counter.
    const QString a = GenerateNumber("wip ");
    const QString b = GenerateNumber("WIP");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(b.mid(1).toLongLong(), a.mid(1).toLongLong() + 1);  // "W" and the counter
    // These numbers carry no leading letter, so the whole text converts.
    const QString r1 = GenerateNumber("Remarks");
    EXPECT_EQ(GenerateNumber("Remarks").toLongLong(), r1.toLongLong() + 1);
}

// Prepares one row of permanent rules, with 1 to 8, and product rules with 10 to 80, so that a
// loaded value tells which table it came from.
class SvcRenewalRules : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        setTestPolicyKey();
        gstrProductCd = "PRD1";
        gvProdEffDt = "06/01/2021";
        ASSERT_TRUE(run("insert into tprnwrul (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                        "endorsement_no, renewed_ct, dec_max_days_left, renewal1_notice, renewal2_notice, "
                        "renewal3_notice, grace_ct, auto_lapse, final_lapse) "
                        "values ('001', 'P0001', 0, '000000', 0, 1, 2, 3, 4, 5, 6, 7, 8)"));
        ASSERT_TRUE(run("insert into tprodrnwrul values ('CHN001', 'PRD1', '2020-01-01', 10, 20, 30, 40, 50, 60, 70, 80)"));
        // This row starts after the product date of 06/01/2021, so the 2020 row has to be chosen;
        // a 99 in a result would mean that the date was ignored.
        ASSERT_TRUE(run("insert into tprodrnwrul values ('CHN001', 'PRD1', '2022-01-01', 99, 99, 99, 99, 99, 99, 99, 99)"));
    }
};

TEST_F(SvcRenewalRules, TransactionTypeChoosesPermanentOrWorkRules) {
    struct Case { const char* mode; const char* renewedCt; const char* finalLapse; };
    // Case is not treated alike for all modes: qs works as QS, but Xs is not taken for XS and gets
    // the product's rules, as an empty mode does.
    const Case cases[] = {{"QS", "1", "8"}, {"qs", "1", "8"}, {"OS", "1", "8"}, {"XS", "1", "8"},
                          {"Xs", "10", "80"}, {"NS", "10", "80"}, {"", "10", "80"}};
    for (const Case& c : cases) {
        gstrAppMode = c.mode;
        LoadRenewalRules();
        EXPECT_EQ(gstrRnwRenewedCt, c.renewedCt) << c.mode;
        EXPECT_EQ(gstrRnwFinalLapse, c.finalLapse) << c.mode;
        EXPECT_EQ(gstrRnwProductCd, "PRD1") << c.mode;
    }
    // The WIP's own rules win over the product's.
    ASSERT_TRUE(run("insert into tprnwrulw (wip_no, wip_iteration_no, policy_iss_off_cd, renewed_ct, "
                    "dec_max_days_left, renewal1_notice, renewal2_notice, renewal3_notice, grace_ct, auto_lapse, "
                    "final_lapse) values ('4711', '1', '001', 5, 15, 25, 35, 45, 55, 65, 75)"));
    gstrAppMode = "NS";
    LoadRenewalRules();
    // The eight fields hold eight different values, so two columns read in the wrong order would
    // show up here.
    EXPECT_EQ(QStringList({gstrRnwRenewedCt, gstrRnwDecMaxDaysLeft, gstrRnwRenewal1Notice, gstrRnwRenewal2Notice,
                           gstrRnwRenewal3Notice, gstrRnwGraceCt, gstrRnwAutoLapse, gstrRnwFinalLapse}),
              QStringList({"5", "15", "25", "35", "45", "55", "65", "75"}));
}

TEST_F(SvcRenewalRules, NoRowLeavesEverythingEmpty) {
    gstrAppMode = "NS";
    LoadRenewalRules();
    // The globals must be filled first; otherwise the empty values below could be left from the
    // start instead of being cleared by the second load.
    ASSERT_EQ(gstrRnwAutoLapse, "70");
    gstrProductCd = "OTHER";
    LoadRenewalRules();
    EXPECT_EQ(gstrRnwProductCd, "");
    EXPECT_EQ(gstrRnwRenewedCt, "");
    EXPECT_EQ(gstrRnwAutoLapse, "");
}

TEST(SvcGeneralInfoReset, FixedWidthsAndDefaults) {
    // Each of these presets differs from its default, so the checks below can only pass if the
    // reset really writes them.
    gstrInstallOpt = "M";
    gstrAssumedRICo = "RI0001";
    gstrSubmissionNo = "S1";
    gstrPolDetRenewalCd = "N";
    gstrGInfoText01 = "x";
    glGInfoNum5 = 9;
    gbGInfoSRMode = true;
    gstrProductCd = "PRD1";
    ResetGeneralInfoGlobals();
    EXPECT_EQ(gstrInstallOpt, "A ");
    // Reset text fields hold blanks of a fixed width, here 6, and not an empty string, so a plain
    // test for emptiness does not recognise them as unset.
    EXPECT_EQ(gstrAssumedRICo, QString(6, u' '));
    EXPECT_EQ(gstrGInfoCol68, QString(6, u' '));
    EXPECT_EQ(gstrSubmissionNo, QString(12, u' '));
    EXPECT_EQ(gstrPolDetSubmissionNo, QString(12, u' '));
    EXPECT_EQ(gstrPolDetRenewalCd, "R");
    EXPECT_EQ(gstrPolDetDistrChannelCd, "04");
    EXPECT_EQ(gstrDefNoticesToCd, "P");
    EXPECT_EQ(gstrPolDetBranchCd, " ");
    EXPECT_EQ(gstrGInfoText01, " ");
    EXPECT_EQ(glGInfoNum5, 0);
    EXPECT_FALSE(gbGInfoSRMode);
    // Unlike the blank-filled fields, the product code becomes truly empty.
    EXPECT_EQ(gstrProductCd, "");
}

}  // namespace
}  // namespace koru::test
