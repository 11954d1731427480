// The commodity rule objects: the key parts' rules and their error, the save-state rule, the
// broken rules' text, and the list's load and whole save on a logged-in session, where a refused
// command rolls all of it back and leaves every object ready to be sent again.
#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "sections/marine/commodity_rules.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Each case pairs one setter with the rule it governs and the error text expected when that setter
// is given 0. The three key parts are first made good, so whatever is broken afterwards comes from
// the one zeroed.
TEST(CommodityRules, AZeroKeyPartBreaksItsRuleAndRaises1059) {
    const struct {
        void (MarineCargoCommodity::*set)(qint32);
        const char* rule;
        const char* description;
    } cases[] = {
        {&MarineCargoCommodity::set_commodity_cd, "commodity_cd",
         "MarineCargoCommodity.commodity_cd - Commodity code is missing."},
        {&MarineCargoCommodity::set_Risk_Obj_no, "risk_obj_no",
         "MarineCargoCommodity.Risk_Obj_no - Risk object number is missing."},
        {&MarineCargoCommodity::set_Sect_Obj_no, "sect_obj_no",
         "MarineCargoCommodity.Sect_Obj_no - Section object number is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        MarineCargoCommodity commodity;
        // A new commodity starts with all three rules broken, listed section, risk, commodity.
        EXPECT_EQ(commodity.rules().rules(), (QStringList{"sect_obj_no", "risk_obj_no", "commodity_cd"}));
        for (auto set : {&MarineCargoCommodity::set_commodity_cd, &MarineCargoCommodity::set_Risk_Obj_no,
                         &MarineCargoCommodity::set_Sect_Obj_no})
            (commodity.*set)(7);
        EXPECT_TRUE(commodity.IsValid());
        try {
            (commodity.*c.set)(0);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), kErrCommodityKeyMissing);
            EXPECT_EQ(e.description(), QString::fromLatin1(c.description));
            EXPECT_EQ(e.source(), QString::fromLatin1(c.description).section(QStringLiteral(" - "), 0, 0));
        }
        // The setter records the broken rule as well as raising, so the object stays invalid after
        // the error is caught.
        EXPECT_FALSE(commodity.IsValid());
        // Each rule's name is followed by CR LF, even when it stands alone.
        EXPECT_EQ(commodity.GetRuleMesssages(), QString::fromLatin1(c.rule) + "\r\n");
    }
}

// Add takes section, risk and commodity code in that order and returns the new object, so a state
// can be set on it at once.
TEST(CommodityRules, AddOfAZeroKeyPartAddsNothing) {
    MarineCargoCommodities list;
    list.Add(2, 1, 1020).set_save_state(2);
    EXPECT_THROW(list.Add(2, 0, 1020), RuntimeError);
    EXPECT_THROW(list.Add(2, 1, 0), RuntimeError);
    // Both refused calls raise before anything joins the list, so the one good object is still
    // alone in it.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Validate_Success());
}

TEST(CommodityRules, BrokenRulesHoldEachOnceAndTellTheirOwnerEveryTime) {
    BrokenRules rules;
    QStringList told;
    // The owner hears of changes through these two callbacks, which only log here.
    rules.BrokenRule = [&] { told << "broken"; };
    rules.NoBrokenRule = [&] { told << "none"; };
    rules.RuleBroken("commodity_cd", true);
    rules.RuleBroken("commodity_cd", true);
    rules.RuleBroken("sect_obj_no", false);  // not broken: nothing changes, the owner is told all the same
    rules.RuleBroken("sect_obj_no", true);
    rules.RuleBroken("risk_obj_no", true);
    EXPECT_EQ(rules.Count(), 3);
    EXPECT_EQ(rules.GetBrokenRules(), "commodity_cd\r\nsect_obj_no\r\nrisk_obj_no\r\n");
    rules.RuleBroken("commodity_cd", false);
    rules.RuleBroken("sect_obj_no", false);
    rules.RuleBroken("risk_obj_no", false);
    // Eight calls give eight notices. Which callback runs depends on whether any rule is still
    // held, not on the flag passed: the third call clears a rule not held while commodity_cd
    // remains, so it tells "broken", and only the last call empties the set.
    EXPECT_EQ(told, (QStringList{"broken", "broken", "broken", "broken", "broken", "broken", "broken", "none"}));
    EXPECT_EQ(rules.GetBrokenRules(), "");
}

// State 1 sends nothing, 2 is sent as a write and 4 as a delete. Asking to delete a pending write
// (2, then 4) cancels it to 1, while a loaded row (1, then 4) does become a delete.
TEST(CommodityRules, AWriteTurnedDeleteNeedsNothingAndOtherStatesAreTaken) {
    const struct { qint32 from, to, becomes; } cases[] = {{2, 4, 1}, {1, 4, 4}, {4, 2, 2}, {0, 2, 2}, {2, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        MarineCargoCommodity commodity;
        commodity.set_save_state(c.from);
        commodity.set_save_state(c.to);
        EXPECT_EQ(commodity.save_state(), c.becomes);
    }
}

class CommodityRulesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A failure or skip in the base SetUp only returns from that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure() || IsSkipped()) return;
        // The load is given just a section and a risk; the work number W5 and iteration 1 set here
        // match the rows storeCommodity inserts.
        gstrAppMode = "NS";
        gstrRefNo = "W5";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrMainUser = "tester";
        keepInWork("W5", "1");
    }
    // The section is fixed at 2, so a test has to load with section 2 to find these rows.
    void storeCommodity(int risk, int code) {
        server->sql(QStringLiteral("INSERT INTO tpmarcommw (wip_no, wip_iter_no, sect_no, risk_no, commodity_cd) "
                                   "VALUES ('W5', '1', 2, %1, %2)")
                        .arg(risk)
                        .arg(code));
    }
    // Reads risk 1 only, sorted by code, so the result says nothing of the order of saving.
    QStringList stored() {
        QStringList out;
        for (const auto& r : server->sql("SELECT commodity_cd FROM tpmarcommw WHERE wip_no = 'W5' AND risk_no = 1 "
                                         "ORDER BY commodity_cd")
                                 .rows)
            out << r.value(0).toString();
        return out;
    }
    static QStringList states(const MarineCargoCommodities& list) {
        QStringList out;
        for (const auto& c : list) out << QString::number(c->save_state());
        return out;
    }
    // Runs the block under the trace and keeps the commodity procedure calls and the transaction
    // lines, each cut to its first two words so that arguments don't matter.
    QStringList sentDuring(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block))
            if (line.contains(QLatin1String("MarCommW_")) || line.endsWith(QLatin1String("transaction")))
                out << line.trimmed().section(u' ', 0, 1);
        return out;
    }
};

// The load takes the risk's rows in state 1; a user's remove, re-add and new pick are sent as the
// delete, then the writes, in the order made, and a second save sends nothing.
TEST_F(CommodityRulesTest, ALoadedListSavesTheMovesInTheirOrder) {
    storeCommodity(1, 1020);
    storeCommodity(1, 1030);
    // A row of another risk, which the count of 2 below shows is not loaded.
    storeCommodity(2, 1040);
    MarineCargoCommodities list;
    ASSERT_TRUE(list.LoadSelectedMarineCargoCommodities(2, 1));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).commodity_cd(), 1020);
    EXPECT_EQ(states(list), (QStringList{"1", "1"}));
    // Add doesn't merge equal keys: 1020 ends up in the list three times, in states 1, 4 and 2.
    // The delete must come before the write, or the row would be gone after the save.
    list.Add(2, 1, 1020).set_save_state(4);
    list.Add(2, 1, 1020).set_save_state(2);
    list.Add(2, 1, 1050).set_save_state(2);
    const QStringList sent = sentDuring([&] { EXPECT_TRUE(list.SaveWholeCollection()); });
    EXPECT_EQ(sent, (QStringList{"begin transaction", "Execute cl_cr_tpMarCommW_del", "Execute cl_cr_tpMarCommW_upd",
                                 "Execute cl_cr_tpMarCommW_upd", "commit transaction"}));
    EXPECT_EQ(stored(), (QStringList{"1020", "1030", "1050"}));
    // After a successful save every object is back in state 1, and the deleted one stays in the
    // list, hence five states.
    EXPECT_EQ(states(list), (QStringList{"1", "1", "1", "1", "1"}));
    // With nothing to send, the save still begins and commits a transaction.
    EXPECT_EQ(sentDuring([&] { EXPECT_TRUE(list.SaveWholeCollection()); }),
              (QStringList{"begin transaction", "commit transaction"}));
}

// A refused write rolls back the delete before it; every object keeps the state it had, so the
// retry sends all of it again and stores it.
TEST_F(CommodityRulesTest, AFailedSaveStoresNothingAndARetrySendsAll) {
    storeCommodity(1, 1020);
    MarineCargoCommodities list;
    ASSERT_TRUE(list.LoadSelectedMarineCargoCommodities(2, 1));
    list.Add(2, 1, 1020).set_save_state(4);
    list.Add(2, 1, 1040).set_save_state(2);
    {
        // The refusal lasts as long as this object, so the inner block ends it before the retry.
        RefusedProcedure refused(QStringLiteral("cl_cr_tpMarCommW_upd"), QStringLiteral("No commodities today."));
        EXPECT_FALSE(list.SaveWholeCollection());
    }
    EXPECT_EQ(stored(), QStringList{"1020"});
    // Had the delete dropped to 1 once sent, the retry would skip it and leave 1020 stored beside
    // 1040.
    EXPECT_EQ(states(list), (QStringList{"1", "4", "2"}));
    EXPECT_TRUE(list.SaveWholeCollection());
    EXPECT_EQ(stored(), QStringList{"1040"});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
