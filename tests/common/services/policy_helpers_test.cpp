/*
 * Runs small policy services on an embedded test server and checks the rows, globals and message
 * boxes they leave behind. The database tests share a fixture that puts one work key into globals;
 * the services read that key from there, so a test changes the global to change the work
 * addressed. Rate highlighting and number alignment are tested without the fixture, as they need
 * no database. Each test inserts the rows it needs, calls the service and reads the table back.
 * Boxes collect in a shared list, so a test that expects a second message clears the first.
 */
#include "common/services/addresslists.h"
#include "common/services/bankcert.h"
#include "common/services/clienttaxid.h"
#include "common/services/polnorange.h"
#include "common/services/rateprem.h"
#include "common/services/referral.h"
#include "common/services/wipmaint.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "tests/common/services/services_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace {

// Holds the key of WIP 4711, iteration 1, for the tests below, and adds referral rows under that
// key.
class SvcPolicy : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        // The key is padded with blanks to ten characters while the test rows store plain '4711',
        // so the services have to find the row in spite of the padding.
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        gstrRenewalCertNo = "000000";
    }
    // The approved argument goes into the SQL as it stands, so a caller passes NULL or a literal
    // with its own quotes, such as 'Y'. A failed insert ends this helper but not the test that
    // called it.
    void trigger(const QString& code, const QString& approved) {
        ASSERT_TRUE(run("insert into ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd, approved_fg) "
                        "values ('4711', '1', '001', '" + code + "', " + approved + ")"));
    }
};

TEST_F(SvcPolicy, ReferralDecision) {
    struct Case { const char* flags; bool unapproved; };
    // One row that is not approved decides the answer: 'Y','N' counts as unapproved, and so does
    // NULL, a referral without a decision. No rows at all means nothing is pending, and a
    // lower-case y is as good as Y.
    const Case cases[] = {{"", false}, {"'y'", false}, {"'Y','Y'", false}, {"NULL", true}, {"'N'", true},
                          {"'Y','N'", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(run("delete from ttrigref"));
        // Skipping empty parts makes "" give no rows instead of one with broken SQL, while 'Y','N'
        // gives the two rows T0 and T1.
        const QStringList flags = QString(c.flags).split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < flags.size(); ++i) trigger("T" + QString::number(i), flags[i]);
        EXPECT_EQ(HasUnapprovedReferrals(), c.unapproved) << c.flags;
    }
}

TEST_F(SvcPolicy, ReferralCheckThatCannotRunCountsAsUnapproved) {
    // No referral rows exist here, so a check that ran would answer false, as the first case above
    // shows. The true answer can therefore come only from the failed statement.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_TRUE(HasUnapprovedReferrals());
}

TEST_F(SvcPolicy, ReferralSendApproveAndDelete) {
    trigger("COMM", "NULL");
    trigger("REIN", "'Y'");
    // A referral of another WIP with the same trigger code, to prove that sending, approving and
    // deleting stay within WIP 4711.
    ASSERT_TRUE(run("insert into ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd) "
                    "values ('9999', '1', '001', 'COMM')"));
    // The quote in the name must reach the column unchanged, which the select below confirms.
    EXPECT_TRUE(SendReferralTrigger("COMM", "O'Neil"));
    EXPECT_TRUE(ApproveReferralTrigger("COMM", true));
    // COMM has just been approved and REIN was inserted as 'Y', so nothing is pending until REIN
    // is withdrawn on the next line.
    EXPECT_FALSE(HasUnapprovedReferrals());
    EXPECT_TRUE(ApproveReferralTrigger("REIN", false));  // withdrawn
    EXPECT_TRUE(HasUnapprovedReferrals());
    EXPECT_EQ(rows("select sent_to_userid from ttrigref where wip_no = '4711' and trigger_cd = 'COMM'")[0][0],
              "O'Neil");
    // The "%" pattern takes in both trigger codes of the current WIP, yet the row of 9999 survives
    // because the WIP key still limits the delete.
    EXPECT_TRUE(DeleteReferralTriggers("%"));
    EXPECT_EQ(rows("select wip_no from ttrigref"), (QVector<QStringList>{{"9999"}}));
}

TEST(SvcRatePremium, DecisionTable) {
    struct Case { const char* rate; const char* premium; qint16 column; bool answer; bool rateYellow; };
    // A nonzero rate refuses the premium column and a nonzero premium refuses the rate column.
    // With both zero, either column is accepted and the one asked for turns yellow. In the last
    // case the blank rate counts as zero and " 12abc" as a nonzero premium, so column 7 is
    // refused.
    const Case cases[] = {
        {"0", "0", 7, true, true},    {"0", "0", 9, true, false},   {"1.5", "0", 9, false, true},
        {"1.5", "0", 7, true, true},  {"0", "250", 7, false, false}, {"0", "250", 9, true, false},
        {"", " 12abc", 7, false, false},
    };
    for (const Case& c : cases) {
        QTableWidget grid(3, 10);
        grid.setItem(1, 7, new QTableWidgetItem(c.rate));
        grid.setItem(1, 9, new QTableWidgetItem(c.premium));
        // The caller's verdict is passed in as the opposite of the expected answer, so a function
        // that merely handed it back would fail every case. The first argument is 0 although the
        // cells filled and coloured are in grid row 1.
        EXPECT_EQ(ToggleAmountColumnHighlight(0, c.column, "", &grid, !c.answer, "c"), c.answer)
            << c.rate << "/" << c.premium << " col " << c.column;
        const QColor yellow(255, 255, 0), white(255, 255, 255);
        EXPECT_EQ(grid.item(1, 7)->background().color(), c.rateYellow ? yellow : white);
        EXPECT_EQ(grid.item(1, 9)->background().color(), c.rateYellow ? white : yellow);
    }
    // Risk rows and rows with a permission code keep the caller's verdict and their colours.
    QTableWidget grid(3, 10);
    grid.setItem(1, 7, new QTableWidgetItem("1"));
    // By the table above, a rate of 1 would accept column 7 and refuse column 9. Both calls expect
    // the reverse, which shows that the verdict passed in is returned without looking at the
    // amounts.
    EXPECT_FALSE(ToggleAmountColumnHighlight(0, 7, "", &grid, false, "R"));
    EXPECT_TRUE(ToggleAmountColumnHighlight(0, 9, "M", &grid, true, "C"));
    EXPECT_EQ(grid.item(1, 7)->background().style(), Qt::NoBrush);
}

TEST(SvcTaxId, RightAlign) {
    struct Case { const char* in; const char* out; };
    // The result is ten characters wide, padded on the left once blanks are removed: "123 456-7"
    // loses its inner blank, leaving eight characters and two blanks of padding. Eleven digits do
    // not fit, so that value comes back untouched, outer blanks included.
    const Case cases[] = {
        {"1234567890", "1234567890"}, {"  123456789 ", " 123456789"}, {"123 456-7", "  123456-7"},
        {"", "          "},           {" 12345678901 ", " 12345678901 "},
    };
    for (const Case& c : cases) EXPECT_EQ(RightAlignRUT(c.in), QString(c.out)) << c.in;
}

TEST_F(SvcPolicy, MaintenanceMarkerAndEndorsementReset) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, endorsement_no) "
                    "values ('001', '4711', '1', 5)"));
    EXPECT_FALSE(CheckPolicyMaintWip());
    EXPECT_TRUE(gstrPolMaintWipCode.isEmpty());
    ASSERT_TRUE(run("update tpolkeyw set wip_marker_cd = '900'"));
    EXPECT_TRUE(CheckPolicyMaintWip());
    EXPECT_EQ(gstrPolMaintWipCode, "900");
    gstrRefNo = "4711' OR '1'='1";  // a value that is text, never SQL
    // True means that the statement ran, not that a row was changed: no WIP has this key, and the
    // endorsement number is still 5 afterwards.
    EXPECT_TRUE(ResetWipEndorsementNo());
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "5");
    gstrRefNo = "4711      ";
    EXPECT_TRUE(ResetWipEndorsementNo());
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "0");
}

TEST_F(SvcPolicy, ParticipationBlanksGoAsZero) {
    QWidget screen;
    auto edit = [&](const char* name, const char* text) {
        // The screen is the parent and deletes the edits; the service is given just the screen and
        // has to find the fields by their object names.
        auto* e = new QLineEdit(text, &screen);
        e->setObjectName(name);
    };
    edit("txtProducerNo", "P1");
    edit("txtMAgtNo", "");
    edit("txtAddlProducerNo", "P3");
    edit("txtParticipation_0", "60");
    edit("txtParticipation_1", "");
    edit("txtParticipation_2", "40");
    // The percentages 60, blank and 40 belong to the producer, the managing field and the
    // additional producer in that order, so the blank one is stored as 0.0000 in the middle
    // column.
    InsertProducerParticipation(&screen);
    EXPECT_EQ(rows("select producer_no, producer_pct, magt_pct, addl_producer_pct from tprdrpartw"),
              (QVector<QStringList>{{"P1", "60.0000", "0.0000", "40.0000"}}));
}

TEST_F(SvcPolicy, BankCertificateAppliedOnceAndMarked) {
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, client_rut_no, master_policy_no, import_status, "
                    "currency_ind, premium_amt) values (1, '4711', '12345678-9', 'M1', "
                    "'Importado con éxito a un WIP', 1, 150)"));
    QString rut, master;
    ASSERT_TRUE(GetImportedCertificateForWip(rut, master));
    EXPECT_EQ(rut, "12345678-9");
    EXPECT_EQ(master, "M1");

    // Currency indicator 1 on the imported row becomes currency code 163 in the global, and the
    // premium of 150 is recorded as applied.
    ApplyImportedCertificateToWip("");
    EXPECT_EQ(gstrPolDetCurrencyCd, "163");
    // The source premium is changed between the two calls so that a repeated application would
    // show as 999.00 instead of 150.00.
    ASSERT_TRUE(run("update timpcert_chl set premium_amt = 999"));
    ApplyImportedCertificateToWip("");  // a second resume does not apply it again
    EXPECT_EQ(rows("select applied_premium from timpcert_chl")[0][0], "150.00");

    MarkImportedCertificateInWork();
    EXPECT_EQ(rows("select ExceptionStatus from timpcert_chl")[0][0], "WIP en trabajo por el usuario");
}

TEST_F(SvcPolicy, BankCertificateOfAnotherStatusIsLeftAlone) {
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, import_status, currency_ind, premium_amt) "
                    "values (1, '4711', 'Rechazado', 1, 150)"));
    // A currency other than 163 is set first, so that a wrongly applied certificate would be
    // visible in the global as well as in the row.
    gstrPolDetCurrencyCd = "CNY";
    ApplyImportedCertificateToWip("");
    MarkImportedCertificateInWork();
    EXPECT_EQ(gstrPolDetCurrencyCd, "CNY");
    EXPECT_EQ(rows("select premium_applied_fg, ExceptionStatus from timpcert_chl"),
              (QVector<QStringList>{{"N", ""}}));
    QString rut, master;
    // The row has import number 1 but WIP 4711, so looking for WIP 1 must find nothing; the lookup
    // goes by the WIP and not by the import number.
    gstrRefNo = "1";
    EXPECT_FALSE(GetImportedCertificateForWip(rut, master));
}

TEST_F(SvcPolicy, PolicyNumberFromRange) {
    gstrProductCd = "PRD";
    gstrPolDetSubOfficeCd = "01";
    ASSERT_TRUE(run("insert into tsubbranch (pol_iss_off_sub_cd, branch_cd) values ('01', '001')"));
    // The branch is known through the sub-office but has no range yet: message 12095 is shown and
    // the number is empty.
    EXPECT_EQ(GetPolicyNoFromRange(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12095>"});
    boxes->clear();
    // Next number and upper limit are both 2, so exactly one number is left. The first call
    // returns it as the prefix and nine digits, P000000002; the second finds the range used up and
    // shows 12094.
    ASSERT_TRUE(run("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, range_prefix, lower_limit, "
                    "upper_limit, next_no) values ('CHN001', 'PRD', '001', 'P', 1, 2, 2)"));
    EXPECT_EQ(GetPolicyNoFromRange(), "P000000002");
    EXPECT_EQ(GetPolicyNoFromRange(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12094>"});
}

TEST_F(SvcPolicy, CertificatesOfAMasterPolicy) {
    gstrMasterPolicyNo = "M1";
    EXPECT_EQ(GetLastCertificateNo("M1"), "");
    // No certificate has been issued under M1, so numbering starts at 1, and the second call gives
    // 2 because the first one was recorded.
    EXPECT_EQ(GetNextCertificateNo(), "1");
    EXPECT_EQ(GetNextCertificateNo(), "2");
    EXPECT_TRUE(boxes->texts().isEmpty());
    gstrMasterPolicyNo = "";
    EXPECT_EQ(GetNextCertificateNo(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<12096>"});

    // A marker value: a select that finds no certificate must leave the global as it was, not
    // blank it.
    gstrCertMasterPolicyNo = "unchanged";
    EXPECT_FALSE(SelectWipCertificate("4711"));
    EXPECT_EQ(gstrCertMasterPolicyNo, "unchanged");
    EXPECT_TRUE(InsertPolicyCertificate("4711", "M1"));
    EXPECT_TRUE(SelectWipCertificate("4711"));
    EXPECT_EQ(gstrCertMasterPolicyNo, "M1");

    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('PRD', 'M1')"));
    QComboBox box;
    // A blank product does not narrow the list, so the PRD policy is offered; for product OTHER
    // nothing is left and the fill reports false.
    gstrProductCd = "";
    EXPECT_TRUE(FillMasterPolicyCombo(&box));
    gstrProductCd = "OTHER";
    QComboBox none;
    EXPECT_FALSE(FillMasterPolicyCombo(&none));
}

TEST_F(SvcPolicy, AddressCascade) {
    gstrCountryCd = "CN";
    QComboBox states;
    QStringList codes;
    LoadStateCombo(&states, codes);
    EXPECT_TRUE(gbStateListLoaded);
    ASSERT_EQ(states.count(), 3);
    // The codes run parallel to the combo entries, so they follow the order of the list, which is
    // not numeric. The position of an entry is what leads to its code.
    EXPECT_EQ(codes, (QStringList{"11", "44", "31"}));
    // The item data of a state is the character code of its region letter, here for the entry at
    // index 1, state 44.
    EXPECT_EQ(forms::ItemData(&states, 1), qint32('S'));

    // City with no district and no postal code chosen: blanks do not narrow the list.
    QComboBox cities;
    LoadCityCombo(&cities, codes, " ", "44", " ");
    EXPECT_TRUE(gbCityListLoaded);
    EXPECT_EQ(codes, (QStringList{"4401", "4403"}));

    QComboBox districts;
    LoadDistrictCombo(&districts, codes, "3101", " ", "31");
    EXPECT_EQ(districts.count(), 2);
    EXPECT_EQ(codes, (QStringList{"310101", "310115"}));

    // A city without districts gives an empty level, still loaded.
    LoadDistrictCombo(&districts, codes, "1101", " ", "11");
    // The combo still held the two districts of the previous load, so a count of zero also proves
    // that the old entries are removed.
    EXPECT_TRUE(gbDistrictListLoaded);
    EXPECT_EQ(districts.count(), 0);

    QComboBox zips;
    LoadZipCombo(&zips, codes, " ", "31");
    EXPECT_EQ(codes, (QStringList{"200001", "200120"}));
    gstrCountryCd.clear();
}

TEST_F(SvcPolicy, CascadeLoadFlags) {
    gstrCountryCd = "CN";
    // A state row without its region letter breaks the loader's step: the level is not loaded.
    ASSERT_TRUE(run("insert into tstate (country_cd, state_cd, language_id, state_name) values ('CN', '99', 1, 'Zz')"));
    QComboBox states;
    QStringList codes{"a", "b"};
    LoadStateCombo(&states, codes);
    EXPECT_FALSE(gbStateListLoaded);
    // The codes of the caller are replaced even when the load breaks off: "a" and "b" give way to
    // a single empty entry, so the list no longer matches the three combo entries.
    EXPECT_EQ(codes, QStringList{QString()});
    EXPECT_EQ(states.count(), 3);  // the entries before the bad row stay

    // A command that fails without raising is a load without rows.
    gstrAddrCityCd = "4401";
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    QComboBox cities;
    LoadCityCombo(&cities, codes, " ", "44", " ");
    // Compare the bad row above, which leaves the flag false. The flag tells that the loader ran
    // to its end, not that it found anything.
    EXPECT_TRUE(gbCityListLoaded);
    EXPECT_EQ(cities.count(), 0);
    gstrCountryCd.clear();
}

TEST_F(SvcPolicy, CityAndPostalCodeChecks) {
    QComboBox city;
    city.setEditable(true);
    city.setEditText("Shanghai");
    EXPECT_TRUE(ValidateCity(&city));
    city.setEditText("Shangri'la");
    // An unknown city is refused with message 2528, but the typed text stays in the box and the
    // list is filled with cities to choose from.
    EXPECT_FALSE(ValidateCity(&city));
    EXPECT_EQ(city.currentText(), "Shangri'la");
    EXPECT_EQ(city.count(), 2);  // Shanghai, Shenzhen
    EXPECT_EQ(boxes->texts(), QStringList{"<2528>"});
    boxes->clear();

    QComboBox zip;
    zip.setEditable(true);
    QString blank = " ";
    zip.addItem("old");
    // A blank city stops before the list is touched: message 2526 appears and the entry "old" is
    // still there.
    FillCityZipCodes(blank, &zip);
    EXPECT_EQ(boxes->texts(), QStringList{"<2526>"});
    EXPECT_EQ(zip.count(), 1);
    QString name = "Shanghai";
    FillCityZipCodes(name, &zip);
    // The two postal codes of Shanghai have replaced "old"; had they been added to it, the count
    // would be 3.
    EXPECT_EQ(zip.count(), 2);

    zip.setEditText("200120");
    EXPECT_TRUE(ValidateCityZipCode(name, &zip));
    // A postal code outside the list for Shanghai is refused, and the list keeps its two entries.
    zip.setEditText("510030");
    EXPECT_FALSE(ValidateCityZipCode(name, &zip));
    EXPECT_EQ(zip.count(), 2);
}

}  // namespace
}  // namespace koru::test
