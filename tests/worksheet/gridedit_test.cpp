#include "worksheet/gridedit.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "tests/worksheet/host_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// A worksheet on the test host, limits as per-occurrence/aggregate/other:
//   policy 1,000,000
//   location 1
//     section 1 1,000,000
//       risk 1 500,000/0/250,000: coverage 1 Fire 500,000/0/250,000 (rate 0.125), coverage 2 Flood (none)
//   location 2: section 2 300,000
class GridEditTest : public HostWorksheetTest {
protected:
    void SetUp() override {
        HostWorksheetTest::SetUp();
        if (HasFatalFailure()) return;
        gaGridRows[0].PerOccLimit = Money("1000000");
        loc1 = addRow("L", 0, 1, 0, 0, 0, [](GridRow& r) { r.Name = "Warehouse"; });
        sect1 = addRow("S", loc1, 1, 1, 0, 0, [](GridRow& r) { r.PerOccLimit = Money("1000000"); });
        risk1 = addRow("R", sect1, 1, 1, 1, 0, [](GridRow& r) { limits(r, 500000, 0, 250000); });
        fire = addRow("C", risk1, 1, 1, 1, 1, [](GridRow& r) {
            limits(r, 500000, 0, 250000);
            r.Rate = r.UserRate = Money("0.125");
            r.AddlPremium = Money("25");
        });
        flood = addRow("C", risk1, 1, 1, 1, 2);
        loc2 = addRow("L", 0, 2, 0, 0, 0, [](GridRow& r) { r.PerOccLimit = Money("7"); });
        sect2 = addRow("S", loc2, 2, 2, 0, 0, [](GridRow& r) { r.PerOccLimit = Money("300000"); });
        ASSERT_EQ(GridRefresh(0), kGridOk);
        ASSERT_EQ(GridSnapshotLimits(), 0);
    }

    static void limits(GridRow& r, qint64 per, qint64 agg, qint64 other) {
        r.PerOccLimit = Currency::fromWhole(per);
        r.AggLimit = Currency::fromWhole(agg);
        r.OtherLimit = Currency::fromWhole(other);
    }
    QString cell(qint16 row, int col) const { return host->sprRating->TextMatrix(line(row), col); }
    // The user types the text into the cell.
    void type(qint16 row, int col, const QString& text) {
        host->sprRating->setTextMatrix(line(row), col, text);
        GridChangeHandler(line(row), col);
    }
    static QString limitsOf(qint16 n) {
        const auto whole = [](Currency v) { return v.toText(0); };
        return whole(at(n).PerOccLimit) + "/" + whole(at(n).AggLimit) + "/" + whole(at(n).OtherLimit);
    }

    qint16 loc1 = 0, sect1 = 0, risk1 = 0, fire = 0, flood = 0, loc2 = 0, sect2 = 0;
};

TEST_F(GridEditTest, EachColumnChecksWhatIsTypedAndRefusedEntriesChangeNothing) {
    const struct {
        int col;
        const char* text;
        qint32 message;  // 0: accepted
        std::function<bool(const GridRow&)> stored;
    } cases[] = {
        {7, "", 0, [](const GridRow& r) { return r.Rate == Money("0") && r.UserRate == Money("0"); }},
        {7, "100", 0, [](const GridRow& r) { return r.Rate == Money("100") && r.UserRate == Money("100"); }},
        {7, "2.675", 0, [](const GridRow& r) { return r.Rate == Money("2.675") && r.UserRate == Money("2.675"); }},
        {7, "100.01", 649, {}},
        {7, "-1", 649, {}},
        {7, "lots", 649, {}},
        {8, "A-", 344, {}},
        {8, "A-1000", 0, [](const GridRow& r) { return r.Deductible == "A-1000/" && r.DeductibleEntered; }},
        {8, "A-1000000000/", 0, [](const GridRow& r) { return r.Deductible == "A-1000000000/"; }},
        {8, "T-see wording/P-2.5/D-30/H-4/", 0,
         [](const GridRow& r) { return r.Deductible == "T-see wording/P-2.5/D-30/H-4/"; }},
        {8, "A-1000000001/", 344, {}},
        {8, "P-150/", 592, {}},
        {8, "D-366/", 344, {}},
        {8, "A1000/", 344, {}},
        {8, "A-many/", 344, {}},
        {8, "X-5/", 344, {}},  // a kind the product does not know
        {8, "", 0, [](const GridRow& r) { return r.Deductible.toString().isEmpty() && r.DeductibleEntered; }},
        {9, "1234.567", 0, [](const GridRow& r) { return r.UserPremium == Money("1234.57") && r.UserPremiumEntered; }},
        // Typed amounts are kept exactly; a premium's cents round halves to even.
        {9, "2.675", 0, [](const GridRow& r) { return r.UserPremium == Money("2.68"); }},
        {9, "2.665", 0, [](const GridRow& r) { return r.UserPremium == Money("2.66"); }},
        {9, "1e3", 0, [](const GridRow& r) { return r.UserPremium == Money("1000"); }},
        {9, "99999999999999999999", 629, {}},
        {9, "much", 602, {}},
        {9, "1000000000", 629, {}},
        {10, "-12.5", 0, [](const GridRow& r) { return r.EndorsePremium == Money("-12.5") && !r.EndorsePremiumZeroed; }},
        {10, "0", 0,
         [](const GridRow& r) { return r.EndorsePremium == Money("0") && r.EndorsePremiumZeroed && r.EndorsePremiumEntered; }},
        {10, "", 0, [](const GridRow& r) { return !r.EndorsePremiumZeroed && r.EndorsePremiumEntered; }},
        {10, "1e10", 629, {}},
        {14, "0", 0, [](const GridRow& r) { return r.AddlPremium == Money("0"); }},
        {14, "40", 0, [](const GridRow& r) { return r.AddlPremium == Money("40"); }},
        {14, "2.675", 0, [](const GridRow& r) { return r.AddlPremium == Money("2.675"); }},
        {14, "1.23456e2", 0, [](const GridRow& r) { return r.AddlPremium == Money("123.456"); }},
        {14, "x", 602, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("column %1 '%2'").arg(c.col).arg(QLatin1String(c.text)).toStdString());
        boxes->clear();
        ASSERT_EQ(GridSnapshotLimits(), 0);  // every row unchanged
        const GridRow before = at(fire);
        const QString drawn = cell(fire, c.col);
        type(fire, c.col, QString::fromLatin1(c.text));
        if (c.message == 0) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(at(fire).Changed);
            EXPECT_TRUE(c.stored(at(fire)));
        } else {
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(c.message));
            EXPECT_FALSE(at(fire).Changed) << "nothing stored";
            EXPECT_EQ(at(fire).Rate, before.Rate);
            EXPECT_EQ(at(fire).Deductible, before.Deductible);
            EXPECT_EQ(at(fire).UserPremium, before.UserPremium);
            EXPECT_EQ(at(fire).EndorsePremium, before.EndorsePremium);
            EXPECT_EQ(cell(fire, c.col), drawn) << "redrawn from the row store";
        }
        EXPECT_TRUE(GridUpdateDeferred()) << "left on";
    }
}

TEST_F(GridEditTest, TypedAmountsAreReadWithTheWorkstationsMarks) {
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    type(fire, 14, QStringLiteral("1.234,5678"));
    EXPECT_EQ(at(fire).AddlPremium, Money("1234.5678"));
    type(fire, 9, QStringLiteral("2,675"));
    EXPECT_EQ(at(fire).UserPremium, Money("2.68"));
    type(risk1, 6, QStringLiteral("1.000.000/2,675"));
    EXPECT_EQ(at(risk1).PerOccLimit, Money("1000000"));
    EXPECT_EQ(at(risk1).AggLimit, Money("2.68"));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GridEditTest, TheSameAdditionalPremiumStoresNothing) {
    ASSERT_EQ(at(fire).AddlPremium, Money("25"));
    type(fire, 14, QStringLiteral("25.00"));
    EXPECT_FALSE(at(fire).Changed);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(GridEditTest, LimitsTravelToTheRowsThatCarriedTheSame) {
    // A location's limits stay its own.
    type(loc1, 6, QStringLiteral("5"));
    EXPECT_EQ(limitsOf(loc1), "5/0/0");
    EXPECT_EQ(limitsOf(sect1), "1000000/0/0");

    // The risk's new limits reach the fire cover (same limits) and the flood cover (none).
    type(risk1, 6, QStringLiteral("600,000/1,200,000"));
    EXPECT_EQ(limitsOf(risk1), "600000/1200000/0");
    EXPECT_EQ(limitsOf(fire), "600000/1200000/0");
    EXPECT_EQ(limitsOf(flood), "600000/1200000/0");
    EXPECT_EQ(cell(risk1, 6), GridLimitsText(at(risk1)));

    // The policy's limits reach every row that had the policy's or none; locations keep theirs.
    type(0, 6, QStringLiteral("2000000"));
    EXPECT_EQ(limitsOf(sect1), "2000000/0/0");
    EXPECT_EQ(limitsOf(risk1), "600000/1200000/0");
    EXPECT_EQ(limitsOf(sect2), "300000/0/0");
    EXPECT_EQ(limitsOf(loc2), "7/0/0");

    // A section cleared takes the policy's limits (its parent is a location); a row below that
    // had its old limits gets the zero limits typed, one with limits of its own keeps them.
    limits(gaGridRows[size_t(risk1)], 2000000, 0, 0);
    GridSnapshotLimits();
    type(sect1, 6, QString());
    EXPECT_EQ(limitsOf(sect1), "2000000/0/0");
    EXPECT_EQ(limitsOf(risk1), "0/0/0");
    EXPECT_EQ(limitsOf(fire), "600000/1200000/0");

    // Equal limits store nothing.
    GridSnapshotLimits();
    type(sect2, 6, QStringLiteral("300000"));
    EXPECT_FALSE(at(sect2).Changed);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// Rows added since the last save (a location's sections, a risk and its coverage) carry the limit
// they were added with, and follow a change of it as the loaded rows do.
TEST_F(GridEditTest, RowsAddedAfterTheSnapshotFollowTheirOwnLimitsEdit) {
    const qint16 risk2 = addRow("R", sect2, 2, 2, 1, 0, [](GridRow& r) { limits(r, 300000, 0, 0); });
    const qint16 cover = addRow("C", risk2, 2, 2, 1, 1, [](GridRow& r) { limits(r, 300000, 0, 0); });
    ASSERT_EQ(GridRefresh(0), kGridOk);
    type(risk2, 6, QStringLiteral("450000"));
    EXPECT_EQ(limitsOf(risk2), "450000/0/0");
    EXPECT_EQ(limitsOf(cover), "450000/0/0");
    // The loaded rows are as they were.
    EXPECT_EQ(limitsOf(sect2), "300000/0/0");
    EXPECT_EQ(limitsOf(fire), "500000/0/250000");
}

// The next worksheet of the session starts without the last one's limits: its risk's new limit
// reaches the coverage added with the risk's.
TEST_F(GridEditTest, ACleanWorksheetKeepsNoneOfTheLastOnesLimits) {
    GridClear();
    const qint16 loc = addRow("L", 0, 1, 0, 0, 0);
    const qint16 sect = addRow("S", loc, 1, 1, 0, 0, [](GridRow& r) { limits(r, 1000000, 0, 0); });
    const qint16 risk = addRow("R", sect, 1, 1, 1, 0, [](GridRow& r) { limits(r, 1000000, 0, 0); });
    const qint16 cover = addRow("C", risk, 1, 1, 1, 1, [](GridRow& r) { limits(r, 1000000, 0, 0); });
    ASSERT_EQ(GridRefresh(0), kGridOk);
    type(risk, 6, QStringLiteral("2000000"));
    EXPECT_EQ(limitsOf(risk), "2000000/0/0");
    EXPECT_EQ(limitsOf(cover), "2000000/0/0");
}

TEST_F(GridEditTest, ARefusedLimitsTextChangesNothing) {
    const QString drawn = cell(risk1, 6);
    for (const char* text : {"750000/abc", "123456789012", "1/2/much"}) {
        SCOPED_TRACE(text);
        boxes->clear();
        type(risk1, 6, QString::fromLatin1(text));
        EXPECT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(limitsOf(risk1), "500000/0/250000");
        EXPECT_EQ(limitsOf(fire), "500000/0/250000");
        EXPECT_EQ(cell(risk1, 6), drawn);
    }
}

TEST_F(GridEditTest, ADeletedRowTakesNoEdit) {
    gaGridRows[size_t(fire)].Deleted = true;
    type(fire, 7, QStringLiteral("5"));
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(12172));
    EXPECT_EQ(at(fire).Rate, Money("0.125"));
}

// A refused entry redraws no line blank: the lines above it keep their rates and premiums.
TEST_F(GridEditTest, ARefusedLimitLeavesEveryLineAsItWasDrawn) {
    const qint16 lines[] = {0, loc1, sect1, risk1, fire, flood, loc2, sect2};
    const auto drawn = [&] {
        QStringList texts;
        for (const qint16 row : lines)
            for (const int col : {6, 7, 9}) texts << cell(row, col);
        return texts.join(u'|').toStdString();
    };
    const std::string before = drawn();
    for (const char* typed : {"-300000", "abc"}) {
        SCOPED_TRACE(typed);
        boxes->clear();
        type(risk1, 6, QString::fromLatin1(typed));
        EXPECT_EQ(boxes->boxes().size(), 1u);
        EXPECT_EQ(drawn(), before);
    }
}

TEST_F(GridEditTest, LimitsTexts) {
    const struct {
        const char* text;
        bool valid;
        const char *per, *agg, *other;
    } cases[] = {
        {"", true, "0", "0", "0"},
        {"1000", true, "1000", "0", "0"},
        {" 1,000 / 2,000 / 3 ", true, "1000", "2000", "3"},
        {"/500", true, "0", "500", "0"},
        {"100/", true, "100", "0", "0"},
        {"100/abc", false, "100", "0", "0"},
        {"-5", false, "0", "0", "0"},
        {"100/-5", false, "100", "0", "0"},
        {"99999999999", true, "99999999999", "0", "0"},
        {"100000000000", false, "0", "0", "0"},
        // Stored as the two-decimal cell shows it, never with more.
        {"1234.567", true, "1234.57", "0", "0"},
        {"1.23456/0.005/2.0049", true, "1.23", "0.01", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Currency per = Money("-1"), agg = per, other = per;
        EXPECT_EQ(GridParseLimits(QString::fromLatin1(c.text), per, agg, other), c.valid);
        EXPECT_EQ(per, Money(c.per));
        EXPECT_EQ(agg, Money(c.agg));
        EXPECT_EQ(other, Money(c.other));
    }
}

// Each sum once: the section carries the policy's limit and the fire cover its risk's; the
// location's own limit and the other section's count.
TEST_F(GridEditTest, LiabilityLimitsSumEachAmountOnce) {
    EXPECT_EQ(GridSumLiabilityLimits(), Money("1800007"));
    ASSERT_EQ(GridMarkRowDeleted(sect2), kGridOk);
    EXPECT_EQ(GridSumLiabilityLimits(), Money("1500007"));
}

}  // namespace
}  // namespace koru::test
