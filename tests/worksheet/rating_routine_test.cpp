// A worksheet of the demo property product saved, rated by the rating routine on the server the
// user signed on to, and read back: premiums in the worksheet, the status from the server.
#include "common/db/svcquery.h"
#include "platform/rating/rating.h"
#include "platform/winapi/profile.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridtotals.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Follows a worksheet through storing, rating and reading back without the rating screen. SetUp
// builds two locations with three coverages in memory and adds the key and policy rows that the
// rating needs on the server. The test then calls GridSave, rating::Rate, GridUpdateRates and
// GridUpdateTotals in that order, each working on what the one before it left. The display hooks
// are emptied for the duration and put back in TearDown.
class RatingRoutineTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        // Asked a second time because propertyInWork may fail fatally as well, and the rows below
        // build on what it prepares.
        if (HasFatalFailure()) return;
        setWorkInProgress();
        // With empty hooks the worksheet routines have no display to call; they are global, so
        // TearDown restores the standard ones.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        // Adds a row and returns its number, which the next level down takes as its parent. Rows
        // must therefore be added from the top of the tree downwards. Each is marked changed, as a
        // row the user has just entered would be.
        const auto add = [](const char* level, qint16 parent, qint32 l, qint32 s, qint32 r, qint32 c,
                            const char* limit) {
            return addRow(level, parent, l, s, r, c, [&](GridRow& row) {
                row.Name = QString::fromLatin1(level) + QString::number(l);
                row.PerOccLimit = Money(limit);
                row.Changed = true;
            });
        };
        const qint16 loc1 = add("L", 0, 1, 0, 0, 0, "0");
        const qint16 md = add("S", loc1, 1, 1, 0, 0, "0");
        const qint16 buildings = add("R", md, 1, 1, 1, 0, "0");
        fire = add("C", buildings, 1, 1, 1, 1, "1000000");
        flood = add("C", buildings, 1, 1, 1, 2, "500000");
        const qint16 loc2 = add("L", 0, 2, 0, 0, 0, "0");
        const qint16 bi = add("S", loc2, 2, 2, 0, 0, "0");
        const qint16 profit = add("R", bi, 2, 2, 1, 0, "0");
        grossProfit = add("C", profit, 2, 2, 1, 1, "6000000");  // above the base-rate limit of 3,000,000
        // The general information's save has left the WIP's key row and record.
        server->sql(
            "INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd, "
            "product_eff_dt) VALUES ('001', '0000000042', '01', 'NS', 'PRP01', '2010-01-01T00:00:00.000')");
        server->sql(
            "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
            "VALUES ('001', '0000000042', '01', 'CHN001', 'PRP01')");
        // Start-up's alias for [KORU] ServerName.
        winapi::WriteProfileString("SQLSERVER", "KORU", "dbnmp3,koru");
        gstrKoruServer = QStringLiteral("KORU");
        gstrDatabase = QStringLiteral("KORU");
    }
    void TearDown() override {
        GridHooks() = GridStandardHooks();
        ProductSessionTest::TearDown();
    }

    qint16 fire = -1, flood = -1, grossProfit = -1;
};

TEST_F(RatingRoutineTest, ASavedWorksheetIsRatedOnTheSignedOnServerAndReadBack) {
    ASSERT_EQ(GridSave(), 0) << boxes->texts().join(" | ").toStdString();
    // The routine takes the iteration as a number and only the first letter of the transaction
    // mode, so NS goes in as N.
    ASSERT_EQ(rating::Rate(gstrKoruServer.toLatin1(), gstrDatabase.toLatin1(), gstrRefNo.toLatin1(),
                           qint16(gstrWipIterNo.toInt()), gstrPolicyIssOffCd.toLatin1(),
                           quint8(gstrAppMode[0].toLatin1()), 'N'),
              0);
    // The rates and premiums are fetched before the totals are formed, since the totals are sums
    // of the coverage premiums just read.
    ASSERT_EQ(GridUpdateRates(), kGridOk) << boxes->texts().join(" | ").toStdString();
    ASSERT_EQ(GridUpdateTotals(), kGridOk);

    // The rate is a percentage of the limit: 1,000,000 at 0.15 gives 1500, 500,000 at 0.08 gives
    // 400 and 6,000,000 at 0.1 gives 6000.
    const struct {
        qint16 row;
        const char *rate, *premium;
    } cases[] = {
        {fire, "0.15", "1500"},
        {flood, "0.08", "400"},
        {grossProfit, "0.1", "6000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const GridRow& row = gaGridRows[size_t(c.row)];
        EXPECT_EQ(row.Rate, Money(c.rate));
        EXPECT_EQ(row.BaseRate, Money(c.rate)) << "nothing typed: the base rate";
        EXPECT_TRUE(row.UserRate.isZero()) << "the user typed no rate";
        EXPECT_EQ(row.Premium, Money(c.premium));
        EXPECT_EQ(row.EndorsePremium, Money(c.premium));
        EXPECT_FALSE(row.Changed) << "rated values do not make the row one to save";
    }
    // The policy row sums both locations: 1500 + 400 + 6000 = 7900.
    EXPECT_EQ(gaGridRows[0].Premium, Money("7900"));

    QVector<QStringList> rows;
    ASSERT_TRUE(ReadCommandRows("exec cl_cr_Get_polstat '0000000042', '01', '001'", &rows));
    ASSERT_EQ(rows.size(), 1);
    // Trimmed before the comparison, so blanks padding the column do not matter.
    EXPECT_EQ(rows[0].value(0).trimmed(), "REFER");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
