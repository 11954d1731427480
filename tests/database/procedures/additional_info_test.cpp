// The additional insureds of a policy in work (at policy level and of a worksheet row) and its
// international business information: stored, read back, replaced, and refused with a message
// that leaves what was stored.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the stored procedures for additional insureds and for the international business record
// of one policy in work, W140. SetUp puts that WIP in work and gives its policy the client
// 8000001. Each test then writes through a procedure call and reads the result back through
// another call or a count. A place, written as location, section and risk, selects a list, with
// "0, 0, 0" for the policy itself. Refusals are checked twice: by the error raised and by reading
// again what was stored before.
class AdditionalInfoProcedures : public ProcedureTest {
protected:
    // The early return matters because a skip in the base SetUp leaves only that function, and the
    // inserts here would still run. The client 8000001 set on the policy is the one that a later
    // test expects to be refused as an additional insured.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped()) return;
        putInWork("W140");
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, client_no) "
                        "values ('001', 'W140', '1', 'CHN001', '8000001')")
                        .ok);
    }
    // The list at a place ("loc, sect, risk") as client numbers and names.
    QStringList listed(const char* place = "0, 0, 0") {
        // The place goes into the call unquoted, as three numbers, so it must be written as
        // comma-separated SQL arguments.
        const auto rs = firstResult(run(QStringLiteral("exec cl_chn_addl_insured_prs 'W140', '1', %1").arg(place)));
        QStringList out;
        for (const QStringList& row : rs.rows) out << row.value(0).trimmed() + " " + row.value(1).trimmed();
        return out;
    }
    // Sends the whole list as one string, and an empty string clears it. A failed ASSERT ends only
    // this helper, so the test body goes on to its own checks.
    void replace(const char* place, const char* clients) {
        const QString call = QStringLiteral("exec cl_chn_addl_insured_pru 'W140', '1', %1, '%2'").arg(place, clients);
        const auto o = run(call);
        ASSERT_TRUE(o.ok && messages(o).isEmpty()) << call.toStdString() << " " << messages(o).value(0).text.toStdString();
    }
    // Reads the name from the client table, so that the expected values follow the data in the
    // store instead of repeating it.
    QString sqlName(const char* client) {
        return value(run(QStringLiteral("select last_name from tclient where client_no = '%1'").arg(client))).trimmed();
    }
    // The worksheet save's own entry of section 2, risk 3 at location 1.
    void worksheetSave() {
        const auto o = run("exec cl_cr_taddinsdw_priud 'W140', '1', '', 0, '000000', 0, 2, 3, 1, 'tester', '001', "
                           "'CHN001', '2', '', 'NS'");
        ASSERT_TRUE(o.ok && messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
    }
};

TEST_P(AdditionalInfoProcedures, AListIsReplacedInItsOrderAtPolicyLevelAndForAWorksheetRowApart) {
    // The higher number comes first on purpose: a list sorted by client number would return
    // 8000002 first and fail the next check.
    replace("0, 0, 0", "8000003, 8000002");
    const QString wall = sqlName("8000002"), third = sqlName("8000003");
    EXPECT_EQ(listed(), (QStringList{"8000003 " + third, "8000002 " + wall}));
    replace("1, 2, 3", "8000004");
    EXPECT_EQ(listed("1, 2, 3"), (QStringList{"8000004 " + sqlName("8000004")}));
    EXPECT_EQ(listed().size(), 2) << "the policy's list is its own";

    replace("0, 0, 0", "8000002");
    EXPECT_EQ(listed(), (QStringList{"8000002 " + wall}));
    replace("0, 0, 0", "");
    EXPECT_TRUE(listed().isEmpty());
    // Clearing the policy's list must leave the row's list at 1, 2, 3 with its one client.
    EXPECT_EQ(listed("1, 2, 3").size(), 1);
}

TEST_P(AdditionalInfoProcedures, TheWorksheetSavesOwnEntryAndTheListKeepEachOther) {
    // The worksheet's entry first: the list leaves it, and it is no additional insured.
    worksheetSave();
    // The worksheet call passes section 2, risk 3, location 1, which is the place "1, 2, 3" here.
    // Both writers therefore work on the same row.
    replace("1, 2, 3", "8000002,8000003");
    EXPECT_EQ(listed("1, 2, 3").size(), 2);
    // The worksheet's entry is the one with seq_no 0. A list replacement that deleted everything
    // at the place would make this 0, and a worksheet save that added instead of replacing would
    // later make it 2.
    EXPECT_EQ(value(run("select count(*) from taddinsdw where wip_no = 'W140' and seq_no = 0")), "1");
    // The next worksheet save keeps the list.
    worksheetSave();
    EXPECT_EQ(listed("1, 2, 3").size(), 2);
    replace("1, 2, 3", "8000004");
    EXPECT_EQ(listed("1, 2, 3").size(), 1);
    EXPECT_EQ(value(run("select count(*) from taddinsdw where wip_no = 'W140' and seq_no = 0")), "1");
}

TEST_P(AdditionalInfoProcedures, AListThatCannotBeStoredIsRefusedAndTheStoredOneStays) {
    replace("0, 0, 0", "8000002");
    // A number of 0 means that any error will do. The first two lists start with 8000003, which
    // can be stored by itself, so a procedure that wrote clients one by one before checking the
    // rest would be caught. 8000001 is the policy's own client.
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"exec cl_chn_addl_insured_pru 'W140', '1', 0, 0, 0, '8000003,9999999'", 21402},
        {"exec cl_chn_addl_insured_pru 'W140', '1', 0, 0, 0, '8000003, 8000003'", 21403},
        {"exec cl_chn_addl_insured_pru 'W140', '1', 0, 0, 0, '8000001'", 21404},
        {"exec cl_chn_addl_insured_pru 'W140', '1', -1, 0, 0, '8000003'", 0},
        {"exec cl_chn_addl_insured_pru 'W999', '1', 0, 0, 0, '8000003'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        EXPECT_NE(firstError(o), 0);
        if (c.number) {
            EXPECT_EQ(firstError(o), c.number);
        }
        EXPECT_EQ(listed(), (QStringList{"8000002 " + sqlName("8000002")}));
    }
}

TEST_P(AdditionalInfoProcedures, IntlBusinessIsStoredUnderItsManagerAndReadBack) {
    // Runs the select again at each call, so every use sees the current state and not an earlier
    // result.
    auto stored = [&] { return firstResult(run("exec CL_CHN_SELECT_IBI 'W140', '1'")).rows; };
    EXPECT_TRUE(stored().isEmpty());
    auto o = run("exec CL_CHN_UPDATE_IBI 'W140', '1', 'B', 'BL', '002', 'REQ-7'");
    ASSERT_TRUE(o.ok && messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0], (QStringList{"B", "BL", "002", "REQ-7"}));
    // A second OK replaces it; a blank entry is none.
    o = run("exec CL_CHN_UPDATE_IBI 'W140', '1', 'P', 'NP', '', ''");
    ASSERT_TRUE(o.ok && messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0].value(0).trimmed(), "P");
    EXPECT_EQ(stored()[0].value(1).trimmed(), "NP");
    EXPECT_EQ(stored()[0].value(3).trimmed(), "");

    for (const char* refused : {"exec CL_CHN_UPDATE_IBI 'W140', '1', 'C', 'BL', '', ''",  // the B list's
                                "exec CL_CHN_UPDATE_IBI 'W140', '1', 'A', '', '', 'R'",   // no international
                                "exec CL_CHN_UPDATE_IBI 'W140', '1', 'C', 'HO', '999', ''",
                                "exec CL_CHN_UPDATE_IBI 'W999', '1', 'B', 'BL', '', ''"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(firstError(run(QString::fromLatin1(refused))), 0);
        // NP comes from the second accepted save. Reading it after each refused call shows that
        // the refusal left that row alone.
        EXPECT_EQ(stored()[0].value(1).trimmed(), "NP");
    }
    EXPECT_TRUE(firstResult(run("exec CL_CHN_SELECT_IBI 'W999', '1'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(AdditionalInfoProcedures);

}  // namespace
}  // namespace koru::test
