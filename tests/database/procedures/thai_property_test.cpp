// The Thai property details of a section: the 29-value write updates the section's row (or adds
// one), keyed by section and risk number, refuses what the screen refuses, and reads back in the
// screen's 20 columns from the work copy or as issued; the block and the location give a new
// section its defaults.
#include "money/currency.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ThaiPropertyProcedures = ProcedureTest;

// The write with the record's values (16 to 29) given.
QString thaiWrite(int sectNo, const char* record) {
    return QStringLiteral("exec cl_cr_thproperty_pri 'W900000047','1','001',' ',0,'000000',0,%1,0,1,'CHN001','3',"
                          "'DEMO','CH','NS',%2")
        .arg(sectNo)
        .arg(QLatin1String(record));
}

const char* const kRecord = "'L259','Y','H201',2.5,40.00,0.0,'N','Q159','L101','4225',12,'03/01/2025','Y','N'";

TEST_P(ThaiPropertyProcedures, TheRecordGoesIntoTheSectionsRowAndReadsBackInTheScreensColumns) {
    const char* const read = "exec cl_cr_property_prs 'W900000047','1',1,1,0,1";
    EXPECT_TRUE(firstResult(run(read)).rows.isEmpty()) << "the worksheet's row alone is no record";
    const auto saved = run(thaiWrite(1, kRecord));
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(messages(saved).isEmpty());
    const auto rows = firstResult(run(read)).rows;
    ASSERT_EQ(rows.size(), 1);
    const QStringList& r = rows[0];
    ASSERT_EQ(r.size(), 20);
    EXPECT_EQ(r[1], "N");
    EXPECT_EQ(r[2], "Q159");
    EXPECT_EQ(r[3], "L259");
    EXPECT_EQ(r[4], "Y");
    EXPECT_EQ(r[5], "12");
    EXPECT_EQ(r[6], "L101");
    EXPECT_EQ(r[8], "4225");
    EXPECT_EQ(r[12], "H201");
    EXPECT_EQ(Currency::fromWire(r[13]), Currency::parse("2.5"));
    EXPECT_EQ(Currency::fromWire(r[14]), Currency::fromWhole(40));
    EXPECT_EQ(Currency::fromWire(r[15]), Currency());
    EXPECT_TRUE(r[16].contains("2025")) << r[16].toStdString();
    EXPECT_EQ(r[17], "Y");
    EXPECT_EQ(r[19], "N");
    EXPECT_EQ(value(run("select count(*) from tpprptyw where wip_no = 'W900000047'")), "1");

    // A section the worksheet has not written yet gets its own row, with the section code given.
    const auto added = run(thaiWrite(4, kRecord));
    ASSERT_TRUE(messages(added).isEmpty()) << messages(added).value(0).text.toStdString();
    EXPECT_EQ(value(run("select sect_cd from tpprptyw where wip_no = 'W900000047' and sect_no = 4")), "3");
}

TEST_P(ThaiPropertyProcedures, WhatTheScreenRefusesIsRefused) {
    const struct {
        const char* record;
        qint32 number;
    } cases[] = {
        {"'L259','Y','H201',2.5,40.00,100.5,'N','Q159','L101','4225',12,' ','Y','N'", 20723},
        {"'L259','Y','H201',2.5,0.5,0,'N','Q159','L101','4225',12,' ','Y','N'", 20723},
        {"'L259','Y',' ',2.5,40,80,'N','Q159','L101','4225',12,' ','Y','N'", 20724},
        {"'L259','Y','H201',0.0,40,80,'N','Q159','L101','4225',12,' ','Y','N'", 20724},
        {"'L259','Y','H201',2.5,40,80,'N','Q159',' ','4225',12,' ','Y','N'", 20725},
        {"'L259','Y','H201',2.5,40,80,'N','Q159','L101',' ',12,' ','Y','N'", 20725},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto o = run(thaiWrite(1, c.record));
        ASSERT_FALSE(messages(o).isEmpty());
        EXPECT_EQ(messages(o).first().number, c.number);
    }
    EXPECT_TRUE(firstResult(run("exec cl_cr_property_prs 'W900000047','1',1,1,0,1")).rows.isEmpty());
}

TEST_P(ThaiPropertyProcedures, ALocationAndItsBlockGiveANewSectionItsDefaults) {
    const auto location = firstResult(run("exec cl_cr_tlocatew_prs 'W900000047','1',' ',0,0,'000000','1'")).rows;
    ASSERT_EQ(location.size(), 1);
    EXPECT_EQ(location[0].value(0), "47");
    EXPECT_EQ(location[0].value(10).trimmed(), "4225");
    const auto block = firstResult(run("exec cl_cr_tblockno_prs '47', ' ', 'F', 'CHN001'")).rows;
    ASSERT_EQ(block.size(), 1);
    EXPECT_EQ(block[0].value(6), "C159");
    EXPECT_EQ(block[0].value(7), "L259");
    EXPECT_EQ(block[0].value(12), "H201");
    EXPECT_EQ(Currency::fromWire(block[0].value(13)), Currency::fromWhole(75));
    EXPECT_EQ(Currency::fromWire(block[0].value(14)), Currency::fromWhole(40));
    EXPECT_TRUE(firstResult(run("exec cl_cr_tblockno_prs 'x''y', ' ', 'F', 'CHN001'")).rows.isEmpty());
    // The occupancies of the location's SIC, and the SICs that begin as the pattern says.
    const auto occupancies = firstResult(run("exec cl_cr_select_tsiclocc 'W900000047','1','1'")).rows;
    ASSERT_EQ(occupancies.size(), 1);
    EXPECT_EQ(occupancies[0].value(1), "L101");
    EXPECT_EQ(firstResult(run("exec cl_cr_select_subsic_cd 'XX'")).rows.size(), 0);
}

KORU_INSTANTIATE_STORES(ThaiPropertyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
