/*
 * Runs the policy lookups against a test server and a temporary Windows directory. The lookups
 * take most of their input from globals, so the fixture fills these first, and a test then steers
 * a call by changing a global or inserting rows. Results come back as a return value or, for the
 * default production source, in gstrProdnSrcCd. Two side channels show what was really sent: the
 * SQL trace file, read by trace(), and a batch observer that counts statements. The temporary
 * directory test needs no server session.
 */
#include "common/services/policylookup.h"

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace koru::test {
namespace KORU_FILE_NS {

class SvcPolicyLookup : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        // The WIP and iteration numbers carry trailing blanks here, while the rows inserted by the
        // tests hold '4711' and '1'.
        gstrRefNo = "4711      ";
        gstrWipIterNo = "1 ";
        gstrProductCd = "ENG1";
        gvProdEffDt = "06/01/2021";
        gstrSqlTraceFile = "TRACE.DAT";
        // The producer record is global, so it is emptied to give each test an empty producer type
        // to start from.
        ClearProducerRecord(gProducerMain);
    }
    QString trace() {
        QFile f(windir->file("TRACE.DAT"));
        // A trace file that cannot be opened reads as an empty string, so a test that looks for
        // text in it fails with a plain mismatch.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(SvcPolicyLookup, DefaultProductionSourceKeepsTheLastNonBlankCode) {
    ASSERT_TRUE(run("insert into tprodsrc values ('AG', '01', 1, 'Agency', '2000-01-01')"));
    ASSERT_TRUE(run("insert into tprodsrc values ('AG', '02', 1, 'Direct', '2001-01-01')"));
    ASSERT_TRUE(run("insert into tprodsrc values ('AG', '09', 1, 'Later', '2030-01-01')"));

    // No producer and no valid date: an empty type, the fallback date, nothing found.
    gstrProdnSrcCd = "XX";
    gstrPrevInceptDt = "not a date";
    GetDefaultProdSrc();
    // The XX set beforehand is overwritten although no row was found, so an old code does not
    // survive a lookup without a result.
    EXPECT_EQ(gstrProdnSrcCd, "");
    EXPECT_TRUE(trace().contains("exec CL_CHN_GET_PRODSRC '', '01/01/1990', 1")) << trace().toStdString();

    gProducerMain.ProducerTypeCd = "AG";
    GetDefaultProdSrc();
    EXPECT_EQ(gstrProdnSrcCd, "");  // nothing was effective in 1990
    gstrPrevInceptDt = "06/01/2002";
    GetDefaultProdSrc();
    // On 06/01/2002 the codes 01 (from 2000) and 02 (from 2001) are effective and 09 (from 2030)
    // is not, so the later of the two wins. On 06/01/2000 only 01 is left.
    EXPECT_EQ(gstrProdnSrcCd, "02");
    gstrPrevInceptDt = "06/01/2000";
    GetDefaultProdSrc();
    EXPECT_EQ(gstrProdnSrcCd, "01");
}

// While a scope lives a repeated question is sent once and answered alike, by each reader of the
// same call; a failed read is not kept, and after the scope the store is asked again.
TEST_F(SvcPolicyLookup, ALookupScopeSendsARepeatedQuestionOnce) {
    ASSERT_TRUE(run("insert into tprodsrc values ('AG', '02', 1, 'Direct', '2001-01-01')"));
    gProducerMain.ProducerTypeCd = "AG";
    gstrPrevInceptDt = "06/01/2002";
    int sources = 0, types = 0;
    dbclient::setBatchObserver([&](const QString& batch) {
        sources += batch.contains("CL_CHN_GET_PRODSRC") ? 1 : 0;
        types += batch.contains("CL_CHN_GET_PRODUCT_TYPE") ? 1 : 0;
    });
    {
        const PolicyLookupScope scope;
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "CL_CHN_GET_PRODSRC");
        GetDefaultProdSrc();
        EXPECT_EQ(gstrProdnSrcCd, "");
        GetDefaultProdSrc();
        EXPECT_EQ(gstrProdnSrcCd, "02");
        const auto rows = ProductionSourceRows("AG", 1);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(*rows, (QVector<QStringList>{{"Direct", "02"}}));
        // An empty answer is kept like any other: both calls give "", yet the type procedure is
        // sent once.
        EXPECT_EQ(GetProductType(), "");
        EXPECT_EQ(GetProductType(), "");
    }
    // The count is copied before the next call, which runs outside the scope and raises sources
    // from 2 to 3.
    const int inScope = sources;
    GetDefaultProdSrc();
    dbclient::setBatchObserver({});
    EXPECT_EQ(inScope, 2);  // the failed one and the first good one
    EXPECT_EQ(sources, 3);
    EXPECT_EQ(types, 1);
}

TEST_F(SvcPolicyLookup, LineOfBusinessAndStatsTable) {
    EXPECT_EQ(GetLineOfBusiness(), "");
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd) "
                    "values ('CHN001', 'ENG1', '08', 'engineering')"));
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                    "values ('001', '4711', '1', 'CHN001', 'ENG1')"));
    // The product row stores the text in lower case; the lookup returns it in upper case.
    EXPECT_EQ(GetLineOfBusiness(), "ENGINEERING");

    ASSERT_TRUE(run("insert into tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm) "
                    "values ('CHN001', 'ENG1', '03', '2020-01-01', 'tpboilmc')"));
    ASSERT_TRUE(run("insert into tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm) "
                    "values ('CHN001', 'ENG1', '03', '2022-01-01', 'tpnewer')"));
    QString code = "03";
    // The product date 06/01/2021 lies between the two versions, so the one effective from 2020 is
    // used and not the one from 2022.
    EXPECT_EQ(GetStatsTable(code), "TPBOILMC");
    code = "04";
    EXPECT_EQ(GetStatsTable(code), "");
    // Without a product date the latest version counts.
    gvProdEffDt.clear();
    code = "03";
    EXPECT_EQ(GetStatsTable(code), "TPNEWER");
    gvProdEffDt = "06/01/2021";

    // A statement that fails gives "" and the exit line is still written.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    // The code is assigned again before the call, so the test does not depend on what an earlier
    // call left in it.
    code = "03";
    EXPECT_EQ(GetStatsTable(code), "");
    EXPECT_TRUE(trace().contains("Exit")) << trace().toStdString();
}

TEST_F(SvcPolicyLookup, LocationFormNameIsPaddedOrCut) {
    struct Case { const char* name; const char* param; const char* expected; };
    // The name is brought to 11 characters before the trimmed parameter is appended: frmQQMenu has
    // 9 and gains two blanks, frmWorksheet has 12 and loses its last letter, and "X  " adds just
    // X. A blank name gives "" even when there is a parameter.
    const Case cases[] = {{"frmRateHub1", "", "frmRateHub1"},
                          {"frmQQMenu", "", "frmQQMenu  "},
                          {"frmWorksheet", "", "frmWorkshee"},
                          {"frmQQMenu", "X  ", "frmQQMenu  X"},
                          {"  ", "X", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(run("delete from tprodform"));
        ASSERT_TRUE(run(QString("insert into tprodform values ('CHN001', 'ENG1', 'L', '2020-01-01', '%1', '%2')")
                            .arg(c.param, c.name)));
        QString command = "exec cl_cr_get_policy_loc_form 'ENG1', 'L', 'CHN001', '06/01/2021'";
        EXPECT_EQ(GetPolicyLocFormName(command), c.expected) << c.name;
    }
    QString bad = "exec no_such_procedure";
    EXPECT_EQ(GetPolicyLocFormName(bad), "");
}

TEST(SvcTempDirectory, CreatedOnceUnderTheWindowsDirectory) {
    TempWinDir windir;
    const QString temp = GetTempDirectory();
    EXPECT_EQ(QFileInfo(temp).canonicalFilePath(), QFileInfo(windir.file("TEMP")).canonicalFilePath()) << temp.toStdString();
    // canonicalFilePath() is empty for a path that does not exist, so the comparison above would
    // also hold for two missing directories. This check rules that out.
    ASSERT_TRUE(QDir(temp).exists());
    // The marker file shows that a second call neither empties nor recreates the directory.
    QFile keep(QDir(temp).filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_EQ(GetTempDirectory(), temp);
    EXPECT_TRUE(keep.exists());
}

}  // namespace
}  // namespace koru::test
