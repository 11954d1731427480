// The workstation's out-of-sequence broker on a real server, as the factory hands it out: no
// conflicts, object numbers from the WIP's worksheet and never the same twice in a session, every
// element offered picked, its failures, and the test switch that makes it list conflicts, answer
// other picks and numbers, or fail.
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

using gateways::OSPBroker;
using gateways::OSPConflict;
using gateways::OSPWipKey;

class OSPBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // WIP 4711: locations 1 and 3 (3 deleted), sections up to 4, risks up to 12.
        server.sql(
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, deleted_fg) "
            "VALUES ('4711', '1', 1, 0, 0, 0, 'L', NULL), ('4711', '1', 1, 4, 0, 0, 'S', NULL), "
            "('4711', '1', 1, 4, 12, 0, 'R', NULL), ('4711', '1', 3, 0, 0, 0, 'L', 'Y'), "
            "('4711', '2', 9, 0, 0, 0, 'L', NULL)");
        start(broker);
    }
    void TearDown() override { gateways::setOSPTestAnswers({}); }

    void start(OSPBroker& b, const QString& database = "KORU", const QString& password = {}) {
        b.UseLoginPassword(password.isEmpty() ? server.password() : password);
        b.StartSession({"CHN001", "CL", database, server.user(), "1", server.place()});
    }

    TempServer server;
    OSPBroker broker;
    const OSPWipKey key{"4711      ", "1 ", 2};
};

TEST_F(OSPBrokerTest, NoActionMeetsConflicts) {
    for (const char* action : {"POLICYLEVEL", "BEFORERATE", "AFTERRATE", ""}) {
        SCOPED_TRACE(action);
        EXPECT_FALSE(broker.HasConflicts(key, action));
        std::vector<OSPConflict> conflicts(1);
        EXPECT_EQ(broker.GetConflicts(key, action, conflicts), 0);
        EXPECT_TRUE(conflicts.empty());
    }
}

// The next numbers follow the WIP's worksheet, deleted rows included; locations count the
// policy's object first. A number handed out is not handed out again until the session ends.
TEST_F(OSPBrokerTest, ObjectNumbersFromTheWorksheetNeverTwiceInASession) {
    const struct {
        const char *table, *column;
        qint32 answer;
    } cases[] = {
        {"TPOLLOC", "Location_no", 5},    // next location 4
        {"TPOLLOC", "Location_no", 6},    // 5: 4 is taken
        {"TPOLSECT", "Sect_Obj_no", 5},   // above section 4
        {"tpolsect", "SECT_OBJ_NO", 6},   // names in any case
        {"TPOLRISK", "Risk_Obj_no", 13},  // above risk 12
        {"TCOVGOBJ", "Cov_Obj_no", 1},    // no coverage yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        EXPECT_EQ(broker.GetNextObjectNo(key, {c.table, c.column}), c.answer);
    }
    // Rows saved meanwhile move the numbers on.
    server.sql(
        "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
        "VALUES ('4711', '1', 1, 20, 0, 0, 'S')");
    EXPECT_EQ(broker.GetNextObjectNo(key, {"TPOLSECT", "Sect_Obj_no"}), 21);
    EXPECT_EQ(broker.GetNextObjectNo({"4711", "2", 0}, {"TPOLLOC", "Location_no"}), 11);
    EXPECT_EQ(broker.GetNextObjectNo({"0815", "1", 0}, {"TPOLRISK", "Risk_Obj_no"}), 1);

    broker.EndSession(key);
    start(broker);
    EXPECT_EQ(broker.GetNextObjectNo(key, {"TPOLLOC", "Location_no"}), 5);
}

TEST_F(OSPBrokerTest, FailuresCarryTheBrokersSource) {
    const auto failure = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RuntimeError& e) {
            return e.source() + ": " + e.description();
        }
        return QString();
    };
    EXPECT_TRUE(failure([&] {
                    broker.GetNextObjectNo(key, {"TPOLICY", "Policy_no"});
                }).startsWith("OSPBroker.OSPInterface: No object number for TPOLICY.Policy_no. "));
    EXPECT_TRUE(failure([&] {
                    broker.GetNextObjectNo(key, {"TPOLSECT'; drop table twrkgrid; --", "Sect_Obj_no"});
                }).contains("is not a numbered worksheet column"));
    EXPECT_EQ(server.sql("SELECT COUNT(*) FROM twrkgrid").rows.value(0).value(0).toInt(), 5);

    OSPBroker idle;
    EXPECT_EQ(failure([&] { idle.HasConflicts(key, "POLICYLEVEL"); }),
              "OSPBroker.OSPInterface: The out-of-sequence session has not been started.");
    idle.EndSession(key);  // nothing to end
    EXPECT_FALSE(failure([&] { start(idle, "KORU", "wrong"); }).isEmpty());
    EXPECT_FALSE(failure([&] { idle.GetNextObjectNo(key, {"TPOLLOC", "Location_no"}); }).isEmpty());
    EXPECT_TRUE(failure([&] {
                    start(idle, "NOSUCHDB");
                }).contains("cannot open database NOSUCHDB"));
}

TEST_F(OSPBrokerTest, TestSwitchListsConflictsOrFails) {
    const OSPConflict conflict{"Location added after a later endorsement", "06/30/2026", "2", "01", "00003", ""};
    gateways::setOSPTestAnswers({{conflict}, false, false, {}, {}, {}});
    EXPECT_TRUE(broker.HasConflicts(key, "BEFORERATE"));
    std::vector<OSPConflict> conflicts;
    EXPECT_EQ(broker.GetConflicts(key, "BEFORERATE", conflicts), 1);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].Description, conflict.Description);
    EXPECT_EQ(conflicts[0].RiskCd, "00003");

    gateways::setOSPTestAnswers({{}, true, false, "Broker unavailable", "OSP Broker", {}});
    const std::function<void()> calls[] = {
        [&] { broker.HasConflicts(key, "POLICYLEVEL"); },
        [&] { broker.GetConflicts(key, "POLICYLEVEL", conflicts); },
        [&] { broker.GetNextObjectNo(key, {"TPOLLOC", "Location_no"}); },
        [&] { broker.EndSession(key); },
        [&] { start(broker); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.description(), "Broker unavailable");
            EXPECT_EQ(e.source(), "OSP Broker");
        }
    }
    EXPECT_TRUE(gateways::CreateXQ5FilterObject());
    gateways::setOSPTestAnswers({{}, false, true, "Class not registered", "xq5filter", {}});
    EXPECT_THROW(gateways::CreateXQ5FilterObject(), RuntimeError);
    EXPECT_FALSE(broker.HasConflicts(key, "POLICYLEVEL"));  // the broker itself still answers
}

// The factory hands out the broker by its name on any host, and each of its types empty; other
// names are not its own.
TEST_F(OSPBrokerTest, FactoryMakesTheBrokerAndItsTypes) {
    const auto factory = gateways::CreateObjectFactory();
    EXPECT_TRUE(std::dynamic_pointer_cast<OSPBroker>(factory->CreateObject(gateways::kOSPBrokerObject + "osphost")));
    EXPECT_THROW(factory->CreateObject("OSPBroker.Other:XQ5OSP:osphost"), RuntimeError);
    const auto key = std::dynamic_pointer_cast<gateways::OSPValue<OSPWipKey>>(
        factory->CreateType(nullptr, gateways::kOSPWipKeyType));
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->value.wipNo.isEmpty());
    EXPECT_TRUE(std::dynamic_pointer_cast<gateways::OSPValue<gateways::OSPPickSequence>>(
        factory->CreateType(nullptr, gateways::kOSPPickSequenceType)));
    EXPECT_THROW(factory->CreateType(nullptr, "OSPBroker.NoSuchType"), RuntimeError);
}

// Locally every element offered may be picked, in the order offered, but none already taken; the
// test switch answers picks of its own, another answer, or a number of its own.
TEST_F(OSPBrokerTest, PickListAndScriptedAnswers) {
    const gateways::OSPLevelKey row{1, "01", 1, "00000", 0, "00000", 0};
    const gateways::OSPPickSequence offered{{"Money", "03", ""}, {"Glass", "04", ""}, {"Fire", "01", ""}};
    gateways::OSPPickSequence picks = offered;
    EXPECT_EQ(broker.GetPickList(key, row, {"01"}, picks), 1);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].Name, "Money");
    EXPECT_EQ(picks[1].Code, "04");

    gateways::OSPTestAnswers answers;
    answers.picks = gateways::OSPPickSequence{{"Glass", "4", "X"}};
    gateways::setOSPTestAnswers(answers);
    picks = offered;
    EXPECT_EQ(broker.GetPickList(key, row, {}, picks), 1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].LinkConflict, "X");

    answers.pickListAnswer = 0;
    answers.nextObjectNo = 40000;
    gateways::setOSPTestAnswers(answers);
    picks = offered;
    EXPECT_EQ(broker.GetPickList(key, row, {}, picks), 0);
    EXPECT_EQ(broker.GetNextObjectNo(key, {"TPOLSECT", "Sect_Obj_no"}), 40000);
}

}  // namespace
}  // namespace koru::test
