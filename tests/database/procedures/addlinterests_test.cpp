// The additional-interest procedures: an interest added, changed and removed in work through the
// one 37-value save, the location's list and an interest's detail read back, the issued copy read
// in enquiry, and the refusals of a save that cannot be stored.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the save procedure for additional interests and reads the outcome through the list,
// detail and enquiry procedures. An Interest holds the values that vary, save() turns it into the
// call text, and stored() runs that text and insists on success. The tests for work use WIP W1
// iteration 1, while the enquiry test inserts issued rows directly. Refused saves are run without
// stored(), because they must return a message and status 1.
class AdditionalInterestProcedures : public ProcedureTest {
protected:
    // The defaults form a complete local interest that can be stored, so a test sets only the
    // fields it is about. The fields are plain pointers that own nothing; the text they point to
    // must outlive the Interest, as string literals do.
    struct Interest {
        const char* action = "A";
        const char* type = "01";
        int seq = 1;
        const char* name = "Bank of Pudong";
        const char* country = "China";
        const char* province = "Shanghai";
        const char* provinceCd = "31";
        const char* city = "Shanghai";
        const char* cityCd = "3101";
        const char* district = "Pudong";
        const char* districtCd = "15";
        const char* postal = "200120";
        int location = 1;
        const char* policy = "";
        const char* beneficiary = "Y";
    };
    // The 37 values the screen sends, with the key of the WIP W1 iteration 1.
    static QString save(const Interest& i) {
        // Each arg() fills the lowest placeholders still left, so the order of the calls decides
        // where values go. The first four fill %1 to %4, the group of nine fills %5 (name) to %13
        // (city code), and the last two fill %14 and %15. Moving one argument shifts those after
        // it. Values are not escaped, so they must not contain a single quote.
        return QStringLiteral(
                   "exec cl_chn_taddintw_priud 'W1', '1', '%1', 0, '000000', 0, %2, 0, 0, '%3', %4, '%5', "
                   "'12 Zhongshan Road', 'Floor 8', '%6', '021-1234', '021-5678', 'LN-1', 'tester', '%7', 'CHN001', "
                   "'2', '001', ' ', '%8', 'NS', 'Block A', '%9', '%10', '%11', '%12', 0, 0, '%13', '%14', "
                   "'First mortgage', '%15'")
            .arg(QLatin1String(i.policy))
            .arg(i.location)
            .arg(QLatin1String(i.type))
            .arg(i.seq)
            .arg(QLatin1String(i.name), QLatin1String(i.postal), QLatin1String(i.action),
                 QLatin1String(i.beneficiary), QLatin1String(i.city), QLatin1String(i.province),
                 QLatin1String(i.district), QLatin1String(i.country), QLatin1String(i.cityCd))
            .arg(QLatin1String(i.provinceCd), QLatin1String(i.districtCd));
    }
    // Success means no message at all and return status 0. The ASSERT leaves only this function,
    // which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop at a save that
    // failed.
    void stored(const Interest& i) {
        const auto o = run(save(i));
        ASSERT_TRUE(o.ok && messages(o).isEmpty()) << save(i).toStdString();
        EXPECT_EQ(returnStatus(o), 0);
    }
    // This procedure name and the one in detail() differ only in letter case. The list call passes
    // 7 values and the detail call 12, so the spelling and the argument count must be kept
    // together.
    QVector<QStringList> list(int location = 1) {
        return firstResult(run(QStringLiteral("exec CL_CHN_TADDINTW_PRS 'W1', '1', '', 0, '000000', 0, %1").arg(location)))
            .rows;
    }
    // Looks only at location 1. When nothing matches, value(0) gives an empty list instead of
    // failing, and a test can check for that.
    QStringList detail(const char* type, int seq) {
        return firstResult(run(QStringLiteral("exec cl_chn_taddintw_prs 'W1', '1', '', 0, '000000', 0, 1, 0, 0, '%1', "
                                              "%2, 'CHN001'")
                                   .arg(QLatin1String(type))
                                   .arg(seq)))
            .rows.value(0);
    }
};

TEST_P(AdditionalInterestProcedures, ALocalAForeignAndANoAddressInterestAreReadBackAsStored) {
    // Must come back whole in column 10 of the detail; a store that cut it to 40 characters would
    // fail the comparison.
    const char* const longProvince = "Xinjiang Uygur Autonomous Region Of China";  // 41 characters
    Interest local;
    local.province = longProvince;
    Interest foreign;
    foreign.type = "06";
    foreign.seq = 2;
    foreign.name = "Great Wall Holdings (HK) Ltd";
    foreign.country = "hong kong";  // the description in any case
    foreign.province = "Hong Kong Island";
    // A single blank is sent for each of the three codes, and the detail is expected to give empty
    // strings for them.
    foreign.provinceCd = foreign.cityCd = foreign.districtCd = " ";
    foreign.city = "Hong Kong";
    foreign.district = "Central";
    foreign.postal = "";
    foreign.beneficiary = "N";
    // Copied after foreign is filled in, so it keeps the blank codes, the empty postal code and
    // the beneficiary "N".
    Interest none = foreign;
    none.type = "04";
    none.seq = 3;
    none.name = "Li Wei";
    none.country = "No Address";
    for (const Interest& i : {local, foreign, none}) ASSERT_NO_FATAL_FAILURE(stored(i));
    // An interest of another location is not listed.
    Interest elsewhere;
    // Type 01 and sequence 1 are already used at location 1. That this save is accepted shows that
    // the location is part of the key.
    elsewhere.location = 2;
    ASSERT_NO_FATAL_FAILURE(stored(elsewhere));

    // The list: name, sequence, type, the location's highest sequence and the status.
    QVector<QStringList> rows;
    // Keeps columns 2 to 6 and drops the two before them. The fourth value kept is the same on
    // each row: 3, the highest sequence at location 1.
    for (const QStringList& r : list()) rows << r.mid(2, 5);
    EXPECT_EQ(rows, (QVector<QStringList>{{"Bank of Pudong", "1", "01", "3", "N"},
                                          {"Great Wall Holdings (HK) Ltd", "2", "06", "3", "N"},
                                          {"Li Wei", "3", "04", "3", "N"}}));
    EXPECT_EQ(list(2).size(), 1);
    EXPECT_TRUE(list(9).isEmpty());

    // The codes come back in a different order from the one in which they are sent: country,
    // district, province, city. For the local interest that is CN, 15, 31, 3101. LN-1 is expected
    // twice, in columns 1 and 8.
    const struct {
        const char* type;
        int seq;
        QStringList columns;
    } cases[] = {
        {"01", 1, {"First mortgage", "LN-1", "Bank of Pudong", "12 Zhongshan Road", "Floor 8", "200120", "021-1234",
                   "021-5678", "LN-1", "Y", longProvince, "Block A", "Shanghai", "Pudong", "CN", "15", "31", "3101"}},
        {"06", 2, {"First mortgage", "LN-1", "Great Wall Holdings (HK) Ltd", "12 Zhongshan Road", "Floor 8", "",
                   "021-1234", "021-5678", "LN-1", "N", "Hong Kong Island", "Block A", "Hong Kong", "Central", "HK", "",
                   "", ""}},
        // A description that is no listed country is kept as "999".
        {"04", 3, {"First mortgage", "LN-1", "Li Wei", "12 Zhongshan Road", "Floor 8", "", "021-1234", "021-5678",
                   "LN-1", "N", "Hong Kong Island", "Block A", "Hong Kong", "Central", "999", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(detail(c.type, c.seq), c.columns);
    }
    // Sequence 2 exists, but under type 06, so the type must match as well as the number.
    EXPECT_TRUE(detail("01", 2).isEmpty());
}

TEST_P(AdditionalInterestProcedures, ModifyChangesTheInterestAndDeleteMarksAnIssuedOneRemoved) {
    Interest first, second;
    second.seq = 2;
    second.name = "Shanghai Trust";
    for (const Interest& i : {first, second}) ASSERT_NO_FATAL_FAILURE(stored(i));
    // Type, sequence and location stay those of the first interest, and that is how the procedure
    // finds the row to change. Columns 2 and 9 of the detail are the name and the beneficiary
    // flag.
    Interest changed = first;
    changed.action = "M";
    changed.name = "Bank of Pudong Development";
    changed.beneficiary = "N";
    ASSERT_NO_FATAL_FAILURE(stored(changed));
    EXPECT_EQ(detail("01", 1).value(2), "Bank of Pudong Development");
    EXPECT_EQ(detail("01", 1).value(9), "N");

    // The second was issued with policy P1 before: removing it keeps it, marked E; the first was
    // not, and goes.
    ASSERT_TRUE(run("insert into taddint (wip_no, wip_iter_no, loc_no, addl_int_type_cd, addl_int_seq_no, "
                    "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, addl_int_nm) "
                    "values ('W0', '1', 1, '01', 2, '001', 'P1', 0, '000000', 0, 'Shanghai Trust')")
                    .ok);
    // Takes each interest by value, so setting the action and policy leaves the originals alone.
    // The first still carries its old name, "Bank of Pudong", while the stored row has the changed
    // one; the delete has to find it by key and not by name.
    for (Interest gone : {first, second}) {
        gone.action = "D";
        gone.policy = "P1";
        ASSERT_NO_FATAL_FAILURE(stored(gone));
    }
    QVector<QStringList> rows;
    for (const QStringList& r : list()) rows << r.mid(2, 5);
    // The issued interest stays listed with status E in place of N, and the highest sequence is
    // still 2.
    EXPECT_EQ(rows, (QVector<QStringList>{{"Shanghai Trust", "2", "01", "2", "E"}}));
}

TEST_P(AdditionalInterestProcedures, ASaveThatCannotBeStoredIsRefusedAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(stored(Interest{}));
    // This one and "twice" keep the defaults. The table below blanks the WIP key in the text of
    // the first call, and the second simply repeats the interest that is already stored.
    Interest noWip;
    Interest badAction;
    badAction.action = "X";
    Interest noType;
    noType.type = "";
    Interest unknownType;
    unknownType.type = "99";
    // Sequence 2 is free, so the refusal has to come from the type and not from a duplicate. The
    // interest without a name uses 2 for the same reason.
    unknownType.seq = 2;
    Interest noName;
    noName.seq = 2;
    noName.name = " ";
    Interest twice;
    Interest missing;
    missing.action = "M";
    // Only sequence 1 is stored, so both the change and the delete of 7 have no row to act on.
    missing.seq = 7;
    Interest missingDelete = missing;
    missingDelete.action = "D";
    Interest negative;
    negative.location = -1;
    const struct {
        QString call;
        const char* says;
    } cases[] = {
        {save(noWip).replace("'W1', '1'", "'', ''"), "WIP"},
        {save(badAction), "not \"X\""},
        {save(noType), "type"},
        {save(unknownType), "\"99\" is not a type"},
        {save(noName), "name"},
        {save(twice), "already has additional interest 1"},
        {save(missing), "no additional interest 7"},
        {save(missingDelete), "no additional interest 7"},
        {save(negative), "-1 is not a location"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        // An ASSERT, because the lines below take the first message, which an empty list does not
        // have.
        ASSERT_FALSE(messages(o).isEmpty());
        // The exact number is left open within 20900 to 20919; the text is what tells one refusal
        // from another.
        EXPECT_GE(messages(o).first().number, 20900);
        EXPECT_LE(messages(o).first().number, 20919);
        EXPECT_TRUE(messages(o).first().text.contains(QLatin1String(c.says))) << messages(o).first().text.toStdString();
        EXPECT_EQ(returnStatus(o), 1);
    }
    // One row with its first name shows that no refused call added, changed or removed anything.
    EXPECT_EQ(value(run("select count(*) from taddintw where wip_no = 'W1'")), "1");
    EXPECT_EQ(detail("01", 1).value(2), "Bank of Pudong");
}

TEST_P(AdditionalInterestProcedures, EnquiryReadsTheIssuedInterestsAsTheyStoodAtTheEndorsement) {
    // The policy as issued at endorsement 0 (WIP W5) and at endorsement 1 (WIP W6).
    ASSERT_TRUE(run("insert into taddint (wip_no, wip_iter_no, endorsement_no, loc_no, addl_int_type_cd, "
                    "addl_int_seq_no, addl_int_nm, country_cd, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, addl_int_status_cd) values "
                    "('W5', '1', 0, 1, '01', 1, 'Bank of Pudong', 'CN', '001', 'P1', 0, '000000', 'N'), "
                    "('W6', '1', 1, 1, '01', 1, 'Bank of Pudong Development', 'CN', '001', 'P1', 0, '000000', 'N'), "
                    "('W6', '1', 1, 1, '06', 2, 'Great Wall Holdings', 'HK', '001', 'P1', 0, '000000', 'N')")
                    .ok);
    // Interest 1 is stored at both endorsements, and a list must show it once, as it stood then:
    // under the old name at 0 and the new one at 1. Endorsement 4 has no rows of its own, so it
    // gives the same list as 1.
    const struct {
        int endorsement;
        QStringList names;
    } lists[] = {{0, {"Bank of Pudong"}}, {1, {"Bank of Pudong Development", "Great Wall Holdings"}},
                 {4, {"Bank of Pudong Development", "Great Wall Holdings"}}};
    for (const auto& c : lists) {
        SCOPED_TRACE(c.endorsement);
        const auto rs =
            firstResult(run(QStringLiteral("exec CL_CHN_ENQ_TADDINT_PRS '001', 'P1', 0, '000000', %1, 1").arg(c.endorsement)));
        EXPECT_EQ(column(rs, 2), c.names);
    }
    // The ten-value call reads one interest, where the six-value call above lists a location. Its
    // row has the same 18 columns as the detail in work, with the name in column 2 and the country
    // in column 14.
    const auto one = firstResult(run("exec cl_chn_enq_taddint_prs '001', 'P1', 0, '000000', 1, 1, '06', '2', '', 'CHN001'"));
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].size(), 18);
    EXPECT_EQ(one.rows[0].value(2), "Great Wall Holdings");
    EXPECT_EQ(one.rows[0].value(14), "HK");
    // The sequence is passed as text, and one that is not a number finds no row.
    EXPECT_TRUE(firstResult(run("exec cl_chn_enq_taddint_prs '001', 'P1', 0, '000000', 1, 1, '06', 'x', '', 'CHN001'"))
                    .rows.isEmpty());
    // The first value is the policy's issuing office, and the call is refused when it is empty.
    EXPECT_FALSE(expectRefused("exec CL_CHN_ENQ_TADDINT_PRS '', 'P1', 0, '000000', 1, 1").isEmpty());
}

KORU_INSTANTIATE_STORES(AdditionalInterestProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
