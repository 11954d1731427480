/*
 * Checks how the detail rows of sections and risks are written, deleted and restored, first as
 * command text and then on a real engine. StatTableCommand turns an operation, a table name and a
 * grid row into one exec command, or into nothing where the table has no procedure for that
 * operation. The engine tests build a small grid in the shared globals, mark its rows as changed
 * or deleted, let GridSave send the commands through the installed neighbours, and read the tables
 * back. Refusing a single procedure shows whether its command was sent and how the failure is
 * reported.
 */
#include "worksheet/statstables.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The policy in work every command names; the iteration has a trailing blank so that a value
// sent as held shows apart from a trimmed one.
void policyInWork() {
    gstrRefNo = QStringLiteral("W900000027");
    gstrWipIterNo = QStringLiteral("1 ");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = QStringLiteral("P1");
    glCertNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    glEndorNo = 0;
    gstrAppMode = QStringLiteral("NS");
    gstrRefGroupCd = QStringLiteral("CHN001");
    gstrEnsureUserID = QStringLiteral("tester");
    gstrSrcSysID = QStringLiteral("CN");
    gvProdEffDt = QStringLiteral("01/01/2010");
}

// Risk 2 (object 4) of section 1 (object 3) at location 1, stored and changed.
GridRow riskRow() {
    GridRow r;
    r.Level = QStringLiteral("R");
    r.LocNo = 1;
    // Each code differs from its number, 1 against 3 for the section and 2 against 4 for the risk,
    // so a command that swaps them does not match the expected text.
    r.SectCd = 1;
    r.SectNo = 3;
    r.RiskCd = 2;
    r.RiskNo = 4;
    r.CoverageExists = true;
    r.Changed = true;
    r.FormMode = 2;
    return r;
}

// The procedure is the second word, so "exec cl_cr_tpautow_prd '1',..." gives cl_cr_tpautow_prd.
// An empty command gives an empty string, which is how the table below says that nothing is sent.
QString procedureOf(const QString& command) { return command.section(u' ', 1, 1); }

TEST(StatTableCommandTest, EveryTableSendsItsProcedurePerOperation) {
    policyInWork();
    // A blank name means no command for that operation. TPACCHLT is only deleted and TACCHLT only
    // written, while TACCHCAT uses the procedures of both. TPAVIA, TPMARCOMM, TPENTDT and
    // TPEILSURV are deleted and restored but not written, and TPROPSTAT gets no command at all.
    const struct {
        const char* table;
        const char *write, *del, *restore;
    } cases[] = {
        {"TPPRPTY", "cl_chn_sect_tpprptyw_pri", "cl_cr_tpprptyw_prd", "cl_cr_tpprptyw_undel"},
        {"TPCASLTY", "cl_chn_sect_tpcasltyw_pri", "cl_cr_tpcasltyw_prd", "cl_cr_tpcasltyw_undel"},
        {"TPPERSNL", "cl_cr_tppersnlw_pri", "cl_cr_pl_twrkgrid_prd", "cl_cr_twrkgrid_prundel"},
        {"TPACCHLT", "", "cl_cr_tpacchltw_prd", ""},
        {"TACCHLT", "cl_cr_tpacchltw_pru", "", ""},
        {"TACCHCAT", "cl_cr_tpacchltw_pru", "cl_cr_tpacchltw_prd", ""},
        {"TPAUTO", "cl_cr_tpautow_pri", "cl_cr_tpautow_prd", "cl_cr_tpautow_undel"},
        {"TPMARCGO", "cl_cr_mr_twrkgrid_pri", "cl_cr_mr_twrkgrid_prd", "cl_cr_mr_twrkgrid_undel"},
        {"TPFINLIN", "cl_cr_tflliabw_pri", "cl_cr_allfinance_prd", ""},
        {"TFLLIAB", "", "cl_cr_allfinance_prd", "cl_cr_tflliabw_undel"},
        {"TFLCRIME", "cl_cr_tflcrimw_pri", "cl_cr_tflcrimw_prd", "cl_cr_tflcrimw_undel"},
        {"TPSSRVC", "cl_cr_ss_twrkgrid_pri", "cl_cr_ss_twrkgrid_prd", "cl_cr_ss_twrkgrid_undel"},
        {"TPBOILMC", "cl_cr_boil_twrkgrid_pri", "cl_cr_boil_twrkgrid_prd", "cl_cr_boil_twrkgrid_undel"},
        {"TPAVIA", "", "cl_cr_tpAvSchdW_grid_del", "cl_cr_tpAvSchdW_grid_undel"},
        {"TPMARCOMM", "", "cl_cr_tMarComm_grid_del", "cl_cr_tpMarCommW_grid_undel"},
        {"TPENTDT", "", "cl_cr_tpEntDetW_grid_del", "cl_cr_tpEntDetW_grid_undel"},
        {"TPEILSURV", "", "cl_cr_TPEILSURVW_grid_del", "cl_cr_TPEILSURVW_grid_undel"},
        {"TPROPSTAT", "", "", ""},
    };
    const GridRow row = riskRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // The server's spelling does not matter.
        for (const QString& name : {QString::fromLatin1(c.table), " " + QString::fromLatin1(c.table).toLower() + " "}) {
            EXPECT_EQ(procedureOf(StatTableCommand(StatOperation::Write, name, row)), QLatin1String(c.write));
            EXPECT_EQ(procedureOf(StatTableCommand(StatOperation::Delete, name, row)), QLatin1String(c.del));
            EXPECT_EQ(procedureOf(StatTableCommand(StatOperation::Restore, name, row)), QLatin1String(c.restore));
        }
    }
    // A null table name must give no command, rather than an exec without a procedure.
    EXPECT_TRUE(StatTableCommand(StatOperation::Write, QString(), row).isEmpty());
}

TEST(StatTableCommandTest, EachListGoesInItsOrderAndForms) {
    policyInWork();
    GridRow risk = riskRow();
    risk.SectNo = 40000;  // past 16 bits: every list takes it
    // The section row is the same row without a risk and not yet stored. Its command sends the
    // risk as 0 and '00000', and the status text changes from '  YCY      ' to '   NY      '. Both
    // texts are eleven characters long and are compared with their blanks.
    GridRow section = risk;
    section.Level = QStringLiteral("S");
    section.RiskCd = section.RiskNo = 0;
    section.CoverageExists = false;
    // Codes go padded and quoted, numbers as plain digits: section code 1 is '01' and risk code 2
    // is '00002', but section number 40000 and risk number 4 are sent as they are. The procedures
    // also differ among themselves. The iteration is trimmed to '1' except in the TPBOILMC delete
    // and the TPPERSNL delete and restore, which send '1 ', and those two TPPERSNL commands write
    // location 1 as 0001.
    const struct {
        const char* table;
        StatOperation op;
        // The row is held by reference, so a change to risk or section before the loop would
        // change the cases too.
        const GridRow& row;
        const char* text;
    } cases[] = {
        {"TPPRPTY", StatOperation::Write, risk,
         "exec cl_chn_sect_tpprptyw_pri '1','1',1,'01',4,'00002','001',40000,0,'00000','CN','tester','P1',0,'000000',"
         "0,'NS','CHN001','  YCY      ','01/01/2010'"},
        {"TPPRPTY", StatOperation::Write, section,
         "exec cl_chn_sect_tpprptyw_pri '1','1',1,'01',0,'00000','001',40000,0,'00000','CN','tester','P1',0,'000000',"
         "0,'NS','CHN001','   NY      ','01/01/2010'"},
        {"TPPERSNL", StatOperation::Write, risk,
         "exec cl_cr_tppersnlw_pri '1','1',1,'01',4,'00002','001',40000,0,'00000','CN','tester','P1',0,'000000',0,"
         "'NS','CHN001','  YCY      '"},
        {"TACCHLT", StatOperation::Write, risk,
         "exec cl_cr_tpacchltw_pru '1','1','001',4,0,'NS','N','CN','tester','P1',0,'000000',0"},
        {"TPAUTO", StatOperation::Write, risk,
         "exec cl_cr_tpautow_pri '1','1',40000,4,'P1',0,'000000',0,'001','CN','tester','NS','YCY',1,'CHN001','D'"},
        {"TPMARCGO", StatOperation::Write, risk,
         "exec cl_cr_mr_twrkgrid_pri '1','1',1,4,'001',40000,0,'CN','tester','P1',0,'000000',0,'NS'"},
        {"TPFINLIN", StatOperation::Write, risk,
         "exec cl_cr_tflliabw_pri '1','1',40000,4,'001','CN','tester','P1',0,'000000',0,1,'NS'"},
        {"TFLCRIME", StatOperation::Write, risk,
         "exec cl_cr_tflcrimw_pri '1','1','001','P1',0,'000000',0,40000,4,'NS','tester','CN','D'"},
        {"TPPRPTY", StatOperation::Delete, risk,
         "exec cl_cr_tpprptyw_prd '1','1',1,'01',40000,4,0,'00002','00000','CHN001','N',' ','NS','P1'"},
        {"TPBOILMC", StatOperation::Delete, risk,
         "exec cl_cr_boil_twrkgrid_prd '1','1 ',1,'01',40000,4,0,'00002','00000','CHN001','N',' ','NS','P1'"},
        {"TPPERSNL", StatOperation::Delete, risk,
         "exec cl_cr_pl_twrkgrid_prd '1','1 ',0001,'01',40000,4,0,'00002','00000','Y','R','P1',' ','NS'"},
        {"TPAUTO", StatOperation::Delete, risk,
         "exec cl_cr_tpautow_prd '1','1',1,'01',40000,4,0,'00002','00000','CHN001','NS','P1'"},
        {"TFLLIAB", StatOperation::Delete, risk, "exec cl_cr_allfinance_prd '1','1','P1',40000,1,'NS'"},
        {"TPAVIA", StatOperation::Delete, risk, "exec cl_cr_tpAvSchdW_grid_del '1','1',40000"},
        {"TPMARCOMM", StatOperation::Delete, risk, "exec cl_cr_tMarComm_grid_del '1','1',40000,4,0"},
        {"TPBOILMC", StatOperation::Restore, risk, "exec cl_cr_boil_twrkgrid_undel '1','1',40000,4,'NS'"},
        {"TFLLIAB", StatOperation::Restore, risk, "exec cl_cr_tflliabw_undel '1','1',40000,4,'NS',1"},
        {"TPENTDT", StatOperation::Restore, risk, "exec cl_cr_tpEntDetW_grid_undel '1','1',40000"},
        {"TPPERSNL", StatOperation::Restore, risk, "exec cl_cr_twrkgrid_prundel '1','1 ',0001,'01',40000,4,0"},
    };
    for (const auto& c : cases) {
        // The texts above write the reference number as '1', and the real one is put in here. The
        // search text stops before the iteration's closing quote so that it matches both the
        // trimmed '1' and the '1 ' with its blank.
        QString expected = QString::fromLatin1(c.text).replace("'1','1", "'W900000027','1");
        EXPECT_EQ(StatTableCommand(c.op, QString::fromLatin1(c.table), c.row), expected);
    }
}

// The property worksheet of demo WIP W900000028 (both sections in TPPRPTY) on the real engine,
// with the neighbours the program installs.
//   location 1: section 1: risk 1: coverages 1 and 2; location 2: section 2: risk 1: coverage 1
class StatTablesTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        gstrRefNo = QStringLiteral("W900000028");
        // keepInWork is handed the reference number and iteration as they stand now, so W900000028
        // has to be set first.
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrSrcSysID = QStringLiteral("CN");
        gstrEnsureUserID = QStringLiteral("tester");
        // The display hooks are emptied, the keys dropped and the grid cleared before any row is
        // added, so nothing from an earlier grid mixes with the rows below. TearDown puts the
        // standard hooks back.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        InstallStatTableNeighbours();
        // Row 0 is the parent of both locations and is marked as changed like the rows added under
        // it.
        gaGridRows[0].Changed = true;
        // The result is the new row's index, which serves as the parent of the rows below it, so a
        // parent has to be added before its children. Each row starts as changed, ready for the
        // first save.
        const auto add = [](const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
            return addRow(level, parent, loc, sect, risk, cov, [](GridRow& r) {
                r.Name = QStringLiteral("row");
                r.Changed = true;
            });
        };
        const qint16 loc1 = add("L", 0, 1, 0, 0, 0);
        sect1 = add("S", loc1, 1, 1, 0, 0);
        risk1 = add("R", sect1, 1, 1, 1, 0);
        cov1 = add("C", risk1, 1, 1, 1, 1);
        add("C", risk1, 1, 1, 1, 2);
        const qint16 loc2 = add("L", 0, 2, 0, 0, 0);
        sect2 = add("S", loc2, 2, 2, 0, 0);
        // The inner call runs first and returns the risk's index, which becomes the coverage's
        // parent.
        add("C", add("R", sect2, 2, 2, 1, 0), 2, 2, 1, 1);
    }
    void TearDown() override {
        GridSaveNeighbours() = GridSaveHooks{};
        GridDeleteNeighbours() = GridDeleteHooks{};
        GridHooks() = GridStandardHooks();
        gstrMajorlineCd.clear();
        gstrCountryCd.clear();
        ProductSessionTest::TearDown();
    }

    // "sect/risk" of the live (or deleted) rows of a table.
    QStringList rows(const char* table, bool deleted = false) {
        // trisklocw is read without a condition on deleted_fg, so the deleted argument makes no
        // difference to it. In the other tables a row is live while deleted_fg is null.
        const bool marked = QLatin1String(table) != QLatin1String("trisklocw");
        const auto r = server->sql(QStringLiteral("SELECT sect_no, risk_no FROM %1 WHERE wip_no = 'W900000028' %2 "
                                                  "ORDER BY sect_no, risk_no")
                                       .arg(QLatin1String(table), !marked   ? ""
                                                                  : deleted ? "AND deleted_fg IS NOT NULL"
                                                                            : "AND deleted_fg IS NULL"));
        QStringList out;
        // A section's own row has risk 0, so section 1 with one risk reads as "1/0" and "1/1".
        for (const auto& row : r.rows) out << row[0].toString() + "/" + row[1].toString();
        return out;
    }
    QString boxTexts() const { return boxes->texts().join(" | "); }

    // These are positions in gaGridRows and are used again after a save, so they hold only while
    // the rows keep their places.
    qint16 sect1 = 0, risk1 = 0, cov1 = 0, sect2 = 0;
};

TEST_F(StatTablesTest, TheSaveWritesTheDetailRowsAndADeletedSectionsGoAndComeBackWithIt) {
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    // Each section has two detail rows, its own with risk 0 and one for its risk, and the
    // coverages have none. The risk locations below list the risks alone.
    EXPECT_EQ(rows("tpprptyw"), (QStringList{"1/0", "1/1", "2/0", "2/1"}));
    EXPECT_EQ(rows("trisklocw"), (QStringList{"1/1", "2/1"}));
    EXPECT_TRUE(rows("tcovextnw").isEmpty()) << "major line 01 takes no default extension";
    const auto status = server->sql(QStringLiteral("SELECT row_status_txt, loc_no FROM tpprptyw WHERE sect_no = 1 "
                                                   "AND risk_no = 1"));
    EXPECT_EQ(status.rows[0][0].toString(), "   NY      ") << "a new changed row, blanks kept";

    // Saved again, the rows are written over, not doubled.
    gaGridRows[size_t(risk1)].Changed = true;
    // With CoverageExists set the risk goes out as a row already stored, and the count of four
    // below shows that it replaced its old detail row.
    gaGridRows[size_t(risk1)].CoverageExists = true;
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tpprptyw").size(), 4);

    // The rows are now in the database, and the flag says so for each of them before one is
    // deleted.
    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].CoverageExists = true;
    // Only the section is marked, yet its risk's detail row goes with it. The tables are read
    // after the next save, which carries the mark out: the rows stay in the table with deleted_fg
    // set, and this is what the undelete further down relies on.
    ASSERT_EQ(GridMarkRowDeleted(sect1), kGridOk);
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tpprptyw"), (QStringList{"2/0", "2/1"}));
    EXPECT_EQ(rows("tpprptyw", true), (QStringList{"1/0", "1/1"})) << "kept for the restore";

    ASSERT_EQ(GridUndeleteRow(sect1), kGridOk);
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tpprptyw"), (QStringList{"1/0", "1/1", "2/0", "2/1"}));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxTexts().toStdString();
}

TEST_F(StatTablesTest, PersonalLinesAndAviationRecordsComeBackWithTheirSection) {
    // Section 01 is pointed at TPPERSNL and the others at the aviation table, whose name is in
    // lower case here and must still be recognised.
    server->sql(QStringLiteral("UPDATE tprodsect SET stats_table_nm = CASE section_cd WHEN '01' THEN 'TPPERSNL' "
                               "ELSE 'tpavia' END WHERE product_cd = 'PRP01'"));
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tppersnlw"), (QStringList{"1/0", "1/1"}));
    // TPAVIA has no write command, so the save stores no schedule row, and one for section 2 is
    // put in by hand to give the delete something to mark.
    server->sql(QStringLiteral("INSERT INTO tpavschdw (wip_no, wip_iteration_no, section_cd, seq_no) VALUES "
                               "('W900000028', '01', 2, 1)"));
    // COUNT(*) counts the rows, while COUNT(deleted_fg) counts only those where the flag is not
    // null. Section 1 holds four grid rows, the section, its risk and two coverages, so "deleted
    // 4" means all are marked and "deleted 0" that all are live again.
    const auto state = [this] {
        const auto grid = server->sql(QStringLiteral("SELECT COUNT(*), COUNT(deleted_fg) FROM twrkgrid WHERE "
                                                     "wip_no = 'W900000028' AND sect_no = 1"));
        const auto schedule = server->sql(QStringLiteral("SELECT COUNT(deleted_fg) FROM tpavschdw"));
        return QStringLiteral("grid %1 deleted %2, schedule deleted %3")
            .arg(grid.rows[0][0].toInt())
            .arg(grid.rows[0][1].toInt())
            .arg(schedule.rows[0][0].toInt());
    };

    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].CoverageExists = true;
    for (qint16 n : {sect1, sect2}) ASSERT_EQ(GridMarkRowDeleted(n), kGridOk);
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tppersnlw", true), (QStringList{"1/0", "1/1"}));
    EXPECT_EQ(state(), "grid 4 deleted 4, schedule deleted 1") << "kept, to come back";

    for (qint16 n : {sect1, sect2}) ASSERT_EQ(GridUndeleteRow(n), kGridOk);
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_EQ(rows("tppersnlw"), (QStringList{"1/0", "1/1"}));
    EXPECT_EQ(state(), "grid 4 deleted 0, schedule deleted 0");
}

TEST_F(StatTablesTest, MajorLine06CoveragesGetABlankExtensionThatASecondSaveKeeps) {
    gstrMajorlineCd = QStringLiteral("06");
    // The second coverage has a screen of its own for its extension.
    server->sql(QStringLiteral("UPDATE tprodcvrg SET form_cd = 'FRMEXTCVRG' WHERE product_cd = 'PRP01' AND "
                               "section_cd = '01' AND risk_no = 1 AND coverage_no = 2"));
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    const QString extensions = QStringLiteral("SELECT sect_no, risk_no, cov_no, extn_amt FROM tcovextnw "
                                              "ORDER BY sect_no, cov_no");
    auto stored = server->sql(extensions);
    // Of the three coverages, number 2 of section 1 is left out because of its FRMEXTCVRG form.
    // That leaves coverage 1 of section 1 and coverage 1 of section 2, in the order of the select.
    ASSERT_EQ(stored.rows.size(), 2) << "the coverages without their own screen";
    EXPECT_EQ(stored.rows[0][2].toInt(), 1);
    EXPECT_EQ(stored.rows[1][0].toInt(), 2);

    // What the extension screen stored is not blanked by the next save.
    server->sql(QStringLiteral("UPDATE tcovextnw SET extn_amt = 250 WHERE sect_no = 1"));
    // The coverage is marked as changed so that the save deals with it again. Otherwise the 250
    // could survive merely because nothing was done for the row.
    gaGridRows[size_t(cov1)].Changed = true;
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    stored = server->sql(extensions);
    ASSERT_EQ(stored.rows.size(), 2);
    EXPECT_EQ(stored.rows[0][3].toDouble(), 250);

    // A refused extension write fails the row and so the save.
    RefusedProcedure refused(QStringLiteral("cl_cr_tcovextnw_pru"), QStringLiteral("no"));
    // The flag is set once more so that the save reaches the extension write and meets the
    // refusal.
    gaGridRows[size_t(cov1)].Changed = true;
    EXPECT_EQ(GridSave(), kGridFailed);
    EXPECT_TRUE(boxTexts().contains("GridSaveRow")) << boxTexts().toStdString();
}

TEST_F(StatTablesTest, ARefusedRiskLocationStopsTheRisksDetailRow) {
    RefusedProcedure refused(QStringLiteral("cl_cr_trisklocw_pri"), QStringLiteral("no"));
    // The risk is saved directly, without the rest of the grid. Its location is sent before its
    // detail row, and a refusal there ends the row's save, so tpprptyw stays empty and no detail
    // is left without a location.
    EXPECT_EQ(GridSaveRow(gaGridRows[size_t(risk1)]), kGridFailed);
    EXPECT_TRUE(boxTexts().contains("InsertRiskLocation")) << boxTexts().toStdString();
    EXPECT_TRUE(rows("tpprptyw").isEmpty());
}

TEST_F(StatTablesTest, AFailingFamilyIsReportedUnderItsOwnNameAndTheDelete) {
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    const GridRow section = gaGridRows[size_t(sect1)];
    {
        // The refusal lives only in this block, so it no longer applies when the restore is tried
        // further down.
        RefusedProcedure refused(QStringLiteral("cl_cr_tcovextnw_prd"), QStringLiteral("no"));
        EXPECT_EQ(DeleteStatTables(section), kGridFailed);
        // After the server's own message: the family, then the delete, each with error 1000.
        QStringList reported;
        // Only boxes with error 1000 are kept, which leaves the server's own message out, and the
        // first word of each is the name of the reporting function. The order matters: the inner
        // function reports before the one that called it.
        for (const auto& box : boxes->boxes())
            if (box.text.contains("Error (1000)")) reported << box.text.section(u' ', 0, 0);
        EXPECT_EQ(reported, (QStringList{"DeletePropRiskTbls", "DeleteStatTables"})) << boxTexts().toStdString();
    }
    boxes->clear();
    // The China office's further-detail tables go with it only there.
    for (const char* country : {"001", "072"}) {
        SCOPED_TRACE(country);
        gstrCountryCd = QString::fromLatin1(country);
        // The same procedure is refused in both rounds, so the result tells whether it was sent:
        // 001 returns 0 because the command is not among its restores, and 072 fails on it.
        RefusedProcedure refused(QStringLiteral("cl_cr_tpaldsw_undel"), QStringLiteral("no"));
        EXPECT_EQ(UnDeleteStatTables(section), gstrCountryCd == "072" ? kGridFailed : 0) << boxTexts().toStdString();
        boxes->clear();
    }
}

TEST_F(StatTablesTest, ASectionWithoutATableSendsOnlyTheRiskFamiliesOnDelete) {
    server->sql(QStringLiteral("UPDATE tprodsect SET stats_table_nm = NULL"));
    ASSERT_EQ(GridSave(), kGridOk) << boxTexts().toStdString();
    EXPECT_TRUE(rows("tpprptyw").isEmpty());
    const GridRow section = gaGridRows[size_t(sect1)];
    // The two refusals act as probes. The delete fails, so the additional risk tables are dealt
    // with even without a detail table. The restore returns 0 with no box although one of its
    // procedures would be refused, so it sent nothing.
    RefusedProcedure deletes(QStringLiteral("cl_cr_taddinsdw_priud"), QStringLiteral("no"));
    RefusedProcedure restores(QStringLiteral("cl_cr_tcovextnw_undel"), QStringLiteral("no"));
    EXPECT_EQ(DeleteStatTables(section), kGridFailed) << "the families still run";
    boxes->clear();
    EXPECT_EQ(UnDeleteStatTables(section), 0) << "nothing is sent";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxTexts().toStdString();
}

TEST_F(StatTablesTest, BadArgumentsAreRefusedWithAMessageAndChangeNothing) {
    // Each command carries one value that must be turned down: a blank reference number, location
    // -1, section number 0 in the delete, and -2 near the end of the extension write.
    for (const char* command :
         {"exec cl_chn_sect_tpprptyw_pri '', '01', 1, '01', 0, '00000', '001', 3, 0",
          "exec cl_chn_sect_tpprptyw_pri 'W900000028', '01', -1, '01', 0, '00000', '001', 3, 0",
          "exec cl_cr_tpprptyw_prd 'W900000028', '01', 1, '01', 0, 0, 0",
          "exec cl_cr_tcovextnw_pru 'W900000028', '01', '001', 'P1', 0, '000000', 0, 1, 1, -2, 0"}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(SendCommandAccepted(QString::fromLatin1(command)));
    }
    // SetUp fills only the grid in memory and this test never saves it, so any row counted here
    // would have come from one of the refused commands.
    EXPECT_EQ(server->sql(QStringLiteral("SELECT COUNT(*) FROM tpprptyw")).rows[0][0].toInt() +
                  server->sql(QStringLiteral("SELECT COUNT(*) FROM tcovextnw")).rows[0][0].toInt(),
              0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
