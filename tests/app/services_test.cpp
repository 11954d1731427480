// The services the program installs at start-up, as the libraries reach them: the worksheet's
// row add numbers out-of-sequence rows through the session's broker.
#include "app/services.h"

#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridadd.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ProgramServicesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        server->sql(
            "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
            "VALUES ('4711', '1', 1, 0, 0, 0, 'L'), ('4711', '1', 1, 4, 0, 0, 'S')");
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        installProgramServices();
    }
    void TearDown() override {
        GridAddServiceHooks() = GridAddServices{};
        SessionTest::TearDown();
    }
};

TEST_F(ProgramServicesTest, RowAddNumbersOutOfSequenceRowsThroughTheBroker) {
    // No session yet: the row add cannot be numbered.
    EXPECT_EQ(GetNextOSPObjectNo(2, "S"), -1);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "Unable to get Next OSP Object Number");
    EXPECT_EQ(boxes->boxes()[0].title, "OSPBroker.OSPInterface");

    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    const struct {
        qint16 candidate;
        const char* level;
        qint16 number;
    } cases[] = {
        {1, "L", 2},               // the next location, whatever the worksheet proposes
        {1, "L", 3}, {2, "S", 5},  // the broker's number above the one proposed
        {9, "S", 9},               // the proposed one above the broker's
        {1, "R", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.candidate));
        EXPECT_EQ(GetNextOSPObjectNo(c.candidate, c.level), c.number);
    }
    EXPECT_EQ(boxes->boxes().size(), 1);
}

}  // namespace
}  // namespace koru::test
