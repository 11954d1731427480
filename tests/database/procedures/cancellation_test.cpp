// The cancellation procedures on the demo office: the types a product allows, the choice recorded
// for a cancellation in work (read in the reason screen's form beside the premium summary's), and
// its save, which refuses what the reason screen refuses and writes nothing then.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using CancellationProcedures = ProcedureTest;

TEST_P(CancellationProcedures, TypesOfAProductFromItsEffectiveDate) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'PRP01', '01/01/2020', 1", {"011", "012", "013", "016"}},
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'LIA01', '01/01/2020', 1", {"011", "013", "016"}},
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', '0601', '01/01/2026', 1", {"011", "012", "013", "016"}},
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'PRP01', '', 1", {"011", "012", "013", "016"}},
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'PRP01', '01/01/1999', 1", {}},
        {"exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'CGO01', '01/01/2020', 1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(QString::fromLatin1(c.call))), 0), c.codes);
    }
    const auto rs = firstResult(run("exec cl_cr_select_cancel_resn_cd 'DEMO', 'CHN001', 'PRP01', '01/01/2020', 1"));
    EXPECT_EQ(rs.rows.value(3).value(1), "Insurer's Cancellation");
    EXPECT_EQ(value(run("exec cl_cr_chk_prod_change '001', 'P000000116', 0, '000000'")), "PRP01");
}

TEST_P(CancellationProcedures, TheRecordedChoiceInBothForms) {
    const auto mine = firstResult(run("exec cl_cr_select_cancel_reason 'W900000116', '1', 'CHN001', 'XS', ' ', ' ', 1"));
    ASSERT_EQ(mine.rows.size(), 1);
    EXPECT_EQ(mine.rows[0].mid(0, 3), (QStringList{"012", "Short Rate Return of Premium", "01"}));
    // The premium summary's form is as it was: mode, reason text, nothing, reason code.
    const auto summary = firstResult(run("exec cl_cr_select_cancel_reason 'W900000116', '1', 'CHN001', 'XS', 'X', "
                                         "'001', 1"));
    ASSERT_EQ(summary.rows.size(), 1);
    EXPECT_EQ(summary.rows[0].value(1), "Insured's Request");
    EXPECT_EQ(summary.rows[0].value(3), "01");
    EXPECT_TRUE(firstResult(run("exec cl_cr_select_cancel_reason 'W900000080', '1', 'CHN001', 'XS', ' ', ' ', 1"))
                    .rows.isEmpty());
}

TEST_P(CancellationProcedures, SaveKeepsAnAllowedChoiceAndRefusesTheOthersUntouched) {
    const QString recorded = QStringLiteral("select cancel_type_cd, cancel_reason_cd, cancel_reason_desc, "
                                            "cancel_type_desc from tcancrsnw where wip_no = 'W900000116'");
    const auto stored = [&] {
        const auto rs = firstResult(run(recorded));
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0].mid(0, 4);
    };
    const QStringList before = stored();
    const struct {
        const char* description;
        const char* reason;
        const char* type;
        bool saved;
    } cases[] = {
        {"Insurer''s Cancellation", "07", "016", true},
        {"Pro Rata Return of Premium", "07", "011", false},      // reasons 06-10 only with 016
        {"Pro Rata Return of Premium", "03", "011", true},
        {"Flat Cancellation from Inception", "01", "013", false},  // effective date is not the inception
        {"Pro Rata Return of Premium", "", "011", false},
        {"Pro Rata Return of Premium", "99", "011", false},       // not a reason of the list
        {"", "03", "", false},
        {"  ", "03", "011", false},                               // a type without description
        {"Some Type", "03", "014", false},                        // not a type of the product
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " " + c.type);
        const QString call = QStringLiteral("exec cl_cr_twrkgrid_cancel_upd 'W900000116', '1', '%1', '%2', '%3', 1, "
                                            "'CHN001'")
                                 .arg(QLatin1String(c.description), QLatin1String(c.reason), QLatin1String(c.type));
        const QStringList was = stored();
        const auto out = run(call);
        if (c.saved) {
            EXPECT_TRUE(messages(out).isEmpty()) << messages(out).value(0).text.toStdString();
            EXPECT_EQ(stored().mid(0, 2), (QStringList{QLatin1String(c.type), QLatin1String(c.reason)}));
            EXPECT_EQ(stored().value(3), QString(QLatin1String(c.description)).replace("''", "'"));
        } else {
            ASSERT_FALSE(messages(out).isEmpty());
            EXPECT_GE(messages(out).first().severity, 11);
            EXPECT_EQ(stored(), was);
        }
    }
    EXPECT_NE(stored(), before);
    // The reason's text comes from the list, as the premium summary shows it.
    EXPECT_EQ(stored().value(2), "Risk Sold or Transferred");

    // From the inception date the flat cancellation goes; so does a first save of a WIP.
    ASSERT_TRUE(run("update tpolicyw set endors_eff_dt = inception_dt where wip_no = 'W900000116'").ok);
    ASSERT_TRUE(run("delete from tcancrsnw where wip_no = 'W900000116'").ok);
    EXPECT_TRUE(messages(run("exec cl_cr_twrkgrid_cancel_upd 'W900000116', '1', 'Flat Cancellation from Inception', "
                             "'01', '013', 1, 'CHN001'"))
                    .isEmpty());
    EXPECT_EQ(stored().mid(0, 2), (QStringList{"013", "01"}));
}

TEST_P(CancellationProcedures, SaveIsOnlyForACancellationInWork) {
    expectRefused("exec cl_cr_twrkgrid_cancel_upd 'W900000025', '1', 'Pro Rata Return of Premium', '01', '011', 1, "
                  "'CHN001'");
    EXPECT_EQ(value(run("select count(*) from tcancrsnw where wip_no = 'W900000025'")), "0");
    expectRefused("exec cl_cr_twrkgrid_cancel_upd 'W900000116', '', 'Pro Rata Return of Premium', '01', '011', 1, "
                  "'CHN001'");
}

// A save sent without its reference group (or anything after the iteration) is the wrong call:
// refused for the missing argument, never taken as a blank one, and nothing is recorded.
TEST_P(CancellationProcedures, ASaveWithoutItsGroupIsRefusedForTheMissingArgument) {
    ASSERT_TRUE(run("delete from tcancrsnw where wip_no = 'W900000116'").ok);
    for (const char* call :
         {"exec cl_cr_twrkgrid_cancel_upd 'W900000116', '1', 'Pro Rata Return of Premium', '03', '011', 1",
          "exec cl_cr_twrkgrid_cancel_upd 'W900000116', '1', 'Pro Rata Return of Premium', '03', '011'",
          "exec cl_cr_twrkgrid_cancel_upd 'W900000116', '1'"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(firstError(run(QString::fromLatin1(call))), 201);
    }
    EXPECT_EQ(value(run("select count(*) from tcancrsnw where wip_no = 'W900000116'")), "0");
}

TEST_P(CancellationProcedures, TheEndorsementsOfOneWorksheetElement) {
    const QString call = QStringLiteral("exec cl_cr_get_tpolstenw_prs 'W900000116', '1', '001', 'P000000116', 0, "
                                        "'000000', 1, %1, 'XS'");
    const struct {
        const char* key;
        QStringList clauses;
        QStringList descriptions;
    } cases[] = {
        {"1, 1, 1, 1", {"FL01", "FR01", "M000"}, {"Flood Zone Clause", "Fire Brigade Charges Clause", ""}},
        {"0, 0, 0, 0", {"PA01", "PA02"}, {"Premium Adjustment Clause", "Instalment Premium Clause"}},
        {"1, 1, 1, 0", {}, {}},
        {"1, 1, 1, 2", {"FL01"}, {"Flood Zone Clause"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto rs = firstResult(run(call.arg(QLatin1String(c.key))));
        EXPECT_EQ(column(rs, 4), c.clauses);
        EXPECT_EQ(column(rs, 5), c.descriptions);
        for (const QStringList& row : rs.rows) EXPECT_EQ(row.mid(0, 4).join(", "), QLatin1String(c.key));
    }
    // A clause deleted with its worksheet row is not listed.
    ASSERT_TRUE(run("update tpolstenw set deleted_fg = 'Y' where wip_no = 'W900000116' and stend_cd = 'FR01'").ok);
    EXPECT_EQ(column(firstResult(run(call.arg("1, 1, 1, 1"))), 4), (QStringList{"FL01", "M000"}));
}

KORU_INSTANTIATE_STORES(CancellationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
