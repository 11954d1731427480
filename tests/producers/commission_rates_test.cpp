// The limits screen's commission rows: load, write from the entry fields, take back, remove, and
// the save of removals and changes; the product rows of the statistics grids.
#include "producers/commission_rates.h"

#include "common/services/producer_record.h"
#include "tests/producers/producers_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class CommissionRatesTest : public ProducerSession {
protected:
    void SetUp() override {
        ProducerSession::SetUp();
        storeProducer("P1", "Zhang", "Wei", "I", "01", 1);
        storeProducts();
        producer.ProducerCd = "P1";
        for (const char* line : {"'PRP01', 'M', 'P', 15, 10, 500000, 2000000", "'LIA01', 'S', 'A', 800, 0, 250000, 0",
                                 "'ENG01', 'A', 'P', 5, 5, 0, 0"})
            ASSERT_TRUE(
                run(QStringLiteral("insert into tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, "
                                   "comm_type_cd, commission, renewal_comm, auth_limit, quota, userid_cd) "
                                   "values ('CHN001', 'P1', %1, 'OLD')")
                        .arg(QLatin1String(line))));
    }
    QVector<QStringList> stored() {
        return rows(
            "select product_cd, working_as_cd, comm_type_cd, commission, auth_limit, userid_cd from tprodcom "
            "where producer_cd = 'P1' order by product_cd, working_as_cd");
    }
    // The save as the producer update runs it.
    bool save() {
        return DeleteProducerCommissionRates(producer, rates) && SaveProducerCommissionRates(producer, rates);
    }

    ProducerRecord producer;
    ProducerCommissionRates rates;
    LimitEntry entry;
};

TEST_F(CommissionRatesTest, LoadReplaceRemoveTwoReAddOneAndWrite) {
    ASSERT_TRUE(LoadProducerCommissionRates(producer, rates));
    ASSERT_EQ(rates.rowCount(), 3);
    EXPECT_EQ(rates.loadedRows, 3);
    EXPECT_EQ(rates.row(1).productCd, "ENG01");
    EXPECT_EQ(rates.row(3).productText, "PRP01");  // no product row in this office: the code stands in
    EXPECT_EQ(rates.row(3).authLimit, "500000.00");
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(rates.row(n).stored);

    // Replace PRP01/M in its row: it stays the stored row.
    entry.choose("PRP01", entry.master, entry.amount, "20", "", "1234567", "");
    ASSERT_TRUE(SetProducerLimitGridRow(entry, rates, 3));
    EXPECT_TRUE(rates.row(3).stored);
    EXPECT_EQ(rates.row(3).authLimit, "1234567.00");
    EXPECT_EQ(FormatLimitAmount(rates.row(3).authLimit), "1,234,567.00");
    EXPECT_EQ(rates.row(3).productText, QString("Property All Risks").leftJustified(60, u' '));
    EXPECT_EQ(entry.comm.text(), "");
    EXPECT_EQ(forms::ListIndex(&entry.product), -1);

    // Remove ENG01 and LIA01, then enter LIA01/S again: its removal is withdrawn.
    DeleteProducerLimitGridRow(rates, 1);
    DeleteProducerLimitGridRow(rates, 1);
    ASSERT_EQ(rates.removed.size(), 2);
    EXPECT_EQ(rates.removed[0].productCd, "ENG01");
    EXPECT_EQ(rates.removed[1].productCd, "LIA01");
    entry.choose("LIA01", entry.sub, entry.percent, "7,5", "2", "", "");
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    ASSERT_TRUE(SetProducerLimitGridRow(entry, rates, 2));
    ASSERT_EQ(rates.removed.size(), 1);
    EXPECT_EQ(rates.removed[0].productCd, "ENG01");
    EXPECT_EQ(rates.row(2).commission, "7.5");  // stored in fixed form, whatever the workstation's marks
    EXPECT_TRUE(rates.row(2).stored);
    gstrDecimalSep = ".";
    gstrThousandSep = ",";

    ASSERT_TRUE(save());
    rates.markSaved();
    const auto after = stored();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].mid(0, 3), (QStringList{"LIA01", "S", "P"}));
    EXPECT_EQ(after[0].value(3).toDouble(), 7.5);
    EXPECT_EQ(after[1].mid(0, 3), (QStringList{"PRP01", "M", "A"}));
    EXPECT_EQ(after[1].value(4).toDouble(), 1234567.0);
    EXPECT_TRUE(rates.removed.isEmpty());

    // A re-entered row removed again is listed again: it is on the server.
    DeleteProducerLimitGridRow(rates, 2);
    ASSERT_EQ(rates.removed.size(), 1);
    EXPECT_EQ(rates.removed[0].productCd, "LIA01");
}

TEST_F(CommissionRatesTest, EntryRowsAndTheOnlyRow) {
    // A producer without rates keeps the one empty row.
    ProducerRecord fresh;
    EXPECT_TRUE(LoadProducerCommissionRates(fresh, rates));
    fresh.ProducerCd = "NONE";
    EXPECT_TRUE(LoadProducerCommissionRates(fresh, rates));
    ASSERT_EQ(rates.rowCount(), 1);
    EXPECT_TRUE(rates.row(1).isBlank());

    // No commission type: message 292 and nothing is written.
    entry.choose("PRP01", entry.all, entry.percent, "10", "", "", "");
    entry.percent.setAutoExclusive(false);
    entry.percent.setChecked(false);
    EXPECT_FALSE(SetProducerLimitGridRow(entry, rates, 1));
    EXPECT_EQ(boxes->texts(), QStringList{"<292>"});
    EXPECT_TRUE(rates.row(1).isBlank());
    EXPECT_EQ(entry.comm.text(), "10");

    entry.percent.setChecked(true);
    ASSERT_TRUE(SetProducerLimitGridRow(entry, rates, 1));
    entry.choose("LIA01", entry.master, entry.percent, "3", "", "", "");
    ASSERT_TRUE(SetProducerLimitGridRow(entry, rates, 2));
    ASSERT_EQ(rates.rowCount(), 2);
    EXPECT_FALSE(rates.row(2).stored);

    // Taking a row back fills the entry fields; the row stays.
    GetProducerLimitGridRow(entry, rates, 1);
    EXPECT_TRUE(entry.all.isChecked());
    EXPECT_TRUE(entry.percent.isChecked());
    EXPECT_EQ(forms::ListIndex(&entry.product), 0);
    EXPECT_EQ(entry.comm.text(), "10");
    EXPECT_EQ(rates.rowCount(), 2);

    // Rows entered on the screen are not listed when removed; the last row is blanked.
    DeleteProducerLimitGridRow(rates, 2);
    DeleteProducerLimitGridRow(rates, 1);
    EXPECT_TRUE(rates.removed.isEmpty());
    ASSERT_EQ(rates.rowCount(), 1);
    EXPECT_TRUE(rates.row(1).isBlank());
}

TEST_F(CommissionRatesTest, WriteStopsAtABlankRowAndAtAFailure) {
    ASSERT_TRUE(LoadProducerCommissionRates(producer, rates));
    for (int n = 1; n <= 3; ++n) rates.row(n).changed = true;
    rates.row(2).productText.clear();  // ends the write: LIA01 and PRP01 are not sent
    rates.row(1).commission = "6";
    ASSERT_TRUE(SaveProducerCommissionRates(producer, rates));
    const auto after = stored();
    EXPECT_EQ(after[0].value(5).trimmed(), gstrEnsureUserID);  // ENG01
    EXPECT_EQ(after[1].value(5).trimmed(), "OLD");
    EXPECT_EQ(after[2].value(5).trimmed(), "OLD");

    rates.row(2).productText = "LIA01";
    rates.row(1).commType = "X";  // refused by the server
    boxes->clear();
    EXPECT_FALSE(SaveProducerCommissionRates(producer, rates));
    EXPECT_EQ(stored()[1].value(5).trimmed(), "OLD");
}

TEST_F(CommissionRatesTest, StatisticsGridsGetTheProductTexts) {
    forms::Grid mtd, ytd;
    mtd.setRows(2);
    ytd.setRows(4);
    ytd.setTextMatrix(3, 0, "kept");
    FillAgentStatProductRows({"Property", "Liability"}, mtd, ytd);
    EXPECT_EQ(mtd.Rows(), 3);
    EXPECT_EQ(ytd.Rows(), 4);
    for (forms::Grid* g : {&mtd, &ytd}) {
        EXPECT_EQ(g->TextMatrix(1, 0), "Property");
        EXPECT_EQ(g->TextMatrix(2, 0), "Liability");
    }
    EXPECT_EQ(ytd.TextMatrix(3, 0), "kept");
}

}  // namespace
}  // namespace koru::test
