// The worksheet load of the rating screen, on rows the resume procedure is scripted to answer and
// on a worksheet stored on the server; and the total sum insured.
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "tests/support/test_procedures.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/worksheet_server_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratechecks.h"
#include "worksheet/worksheetload.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// A result row of the worksheet procedures: the key numbers of columns 9 to 12 and the columns
// given by number.
QStringList resultRow(qint32 loc, qint32 sect, qint32 risk, qint32 cov, std::initializer_list<std::pair<int, const char*>> cols) {
    // A row holds 28 cells, the column count that the resume and enquiry procedures are scripted
    // with. Column n is at index n - 1, so the pair {14, "Y"} fills row[13], and a column that is
    // not given stays empty. The pairs are applied last and would win over the key numbers.
    QStringList row(28);
    row[8] = QString::number(loc);
    row[9] = QString::number(sect);
    row[10] = QString::number(risk);
    row[11] = QString::number(cov);
    for (const auto& [c, v] : cols) row[c - 1] = QString::fromUtf8(v);
    return row;
}

class WorksheetLoadTest : public ProductSessionTest {
protected:
    // A fatal assertion inside a helper leaves only that helper, so the failure is tested after
    // each one; without that the setup would run on with half of its state missing.
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        // The message numbers the tests look for; their texts then come out as the number in angle
        // brackets, such as <1490>.
        useNumberedMessages({1483, 1487, 1488, 1490, 1710, 2522, 20480});
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        gstrEnsureUserID = QStringLiteral("tester");
        gstrMajorlineCd = QStringLiteral("01");
        gstrDurlGridUpdated = QStringLiteral("N");
        // The display hooks are emptied before the grid is cleared, so the tests run without the
        // standard ones until TearDown puts them back.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        // The button starts enabled so that its state tells how the load ended: a finished load
        // disables it, a failed one leaves it as it is here.
        screen.ratingButton("cmdOK")->setEnabled(true);
    }
    // The grid is cleared while the test's own hooks are still in place, and the base class, which
    // set up the session first, is torn down last.
    void TearDown() override {
        GridClear();
        GridHooks() = GridStandardHooks();
        gstrDurlGridUpdated = QStringLiteral("N");
        ProductSessionTest::TearDown();
    }

    // The row of the worksheet with the key numbers; fails the test when there is none.
    static const GridRow& row(qint32 loc, qint32 sect = 0, qint32 risk = 0, qint32 cov = 0) {
        // The search starts at 1 because row 0 is the policy row. The result refers into
        // gaGridRows, so it shows other values after the next GridClear or load. With no match the
        // failure is recorded but not fatal, and row 0 is returned so that the caller still has a
        // valid reference.
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            const GridRow& r = gaGridRows[size_t(i)];
            if (r.LocNo == loc && r.SectCd == sect && r.RiskCd == risk && r.CovCd == cov) return r;
        }
        ADD_FAILURE() << "no row " << loc << "/" << sect << "/" << risk << "/" << cov;
        return gaGridRows[0];
    }

    // A location with its section, a risk and two coverages, and a location the transaction takes
    // off the policy; the policy row first, with values the load must not take.
    static QVector<QStringList> fixtureRows() {
        // Parents come before their children, as the load needs. The limits end in a slash after
        // two amounts, which leaves the third part blank. The marks differ on purpose: column 15
        // holds C on a location and E on a coverage, and location 2 has its E in column 28.
        return {
            resultRow(0, 0, 0, 0, {{1, "Not the policy"}, {5, "250000/500000/"}, {6, "9"}, {7, "1000"}, {8, "77"},
                                   {24, "12.5"}}),
            resultRow(1, 0, 0, 0, {{1, "Shanghai plant"}, {14, "Y"}, {15, "C"}}),
            resultRow(1, 1, 0, 0, {{2, "Material Damage"}, {5, "100000/200000/"}, {20, "1"}}),
            resultRow(1, 1, 1, 0, {{3, "Buildings"}, {6, "0.15"}, {8, "150"}, {16, "Y"}, {20, "1"}, {21, "1"}}),
            resultRow(1, 1, 1, 1, {{4, "Fire and Lightning"}, {5, "50000"}, {7, "5000"}, {8, "100"}, {20, "1"},
                                   {21, "1"}, {22, "1"}, {23, "10"}, {24, "75"}, {25, "0.2"}}),
            resultRow(1, 1, 1, 2, {{4, "Flood"}, {15, "E"}, {20, "1"}, {21, "1"}, {22, "2"}}),
            resultRow(2, 0, 0, 0, {{1, "Old site"}, {28, "E"}}),
        };
    }

    // Being a member, the screen exists before SetUp runs and until TearDown has finished.
    RatingScreenFixture screen;
};

// Follows the scripted rows through the whole load: the call that fetches them, the level, name
// and parent of each row, the amounts taken from the columns, the deletion marks, and the minimum
// premium check that runs last.
TEST_F(WorksheetLoadTest, EveryLevelLoadsUnderItsParentAndTheSheetIsReadyToRate) {
    ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28, fixtureRows());
    // One answer for each line below the policy row, six for the seven rows, all given by a single
    // call.
    ScriptedProcedure minimum("cl_cr_min_prem_check", 1, {{"N"}, {"N"}, {"N"}, {"Y"}, {"N"}, {"N"}});
    screen.sprRating()->setMaxRows(10);

    ASSERT_EQ(PolicyGet(), 0) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The count is asserted first, as calls[0] does not exist when the procedure was never called.
    ASSERT_EQ(resume.calls.size(), 1);
    EXPECT_EQ(resume.calls[0], (QStringList{"CHN001", "0000000042", "01", "tester", "1"}));
    // The policy row counts too: row 0 and the six rows below it.
    ASSERT_EQ(giGridRowsInUse, 7);

    // The policy row takes only its limits, deductible and the policy's endorsement premium.
    const GridRow& policy = gaGridRows[0];
    EXPECT_EQ(policy.Name, "(Policy)");
    EXPECT_EQ(policy.PerOccLimit, Money("250000"));
    EXPECT_EQ(policy.AggLimit, Money("500000"));
    EXPECT_EQ(policy.OtherLimit, Currency());
    EXPECT_EQ(policy.Deductible.toString(), "1000");
    EXPECT_EQ(policy.Rate, Currency());
    EXPECT_EQ(gcurPolicyEndorsePremium, Money("12.5"));

    const GridRow& plant = row(1);
    const GridRow& damage = row(1, 1);
    const GridRow& buildings = row(1, 1, 1);
    const GridRow& fire = row(1, 1, 1, 1);
    const GridRow& flood = row(1, 1, 1, 2);
    // The expected parent is a row index in gaGridRows, taken from the loaded parent itself; 0 is
    // the policy row.
    const struct {
        const GridRow& r;
        const char* level;
        const char* name;
        qint16 parent;
    } levels[] = {{plant, "L", "Shanghai plant", 0},
                  {damage, "S", "Material Damage", plant.Row},
                  {buildings, "R", "Buildings", damage.Row},
                  {fire, "C", "Fire and Lightning", buildings.Row},
                  {flood, "C", "Flood", buildings.Row},
                  {row(2), "L", "Old site", 0}};
    // The table holds references to the worksheet's own rows, so comparing addresses finds the
    // Fire and Lightning row itself; with copies the comparison would never be true.
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.r.Level, l.level);
        EXPECT_EQ(l.r.Name, l.name);
        EXPECT_EQ(l.r.Parent, l.parent);
        // The snapshot leaves no row changed, "C" of the stored row included; only the mark of the
        // minimum-premium check, after it, is written again.
        EXPECT_EQ(l.r.Changed, &l.r == &fire);
    }
    EXPECT_EQ(plant.PerOccLimit, Currency()) << "a blank limits column";
    EXPECT_EQ(damage.PerOccLimit, Money("100000"));
    EXPECT_EQ(damage.AggLimit, Money("200000"));
    EXPECT_EQ(damage.OtherLimit, Currency()) << "two amounts, each followed by /";
    // CoverageExists comes from the Y in column 14 of the location, and RiskChanged from the Y in
    // column 16 of the risk, which its coverage does not take over.
    EXPECT_TRUE(plant.CoverageExists);
    EXPECT_TRUE(buildings.RiskChanged);
    EXPECT_FALSE(fire.RiskChanged);
    // Four columns of the same scripted row: 7 gives the deductible 5000, 24 the endorsement
    // premium 75, 23 the additional premium 10 and 25 the user rate 0.2.
    EXPECT_EQ(fire.Deductible.toString(), "5000");
    EXPECT_EQ(fire.EndorsePremium, Money("75"));
    EXPECT_EQ(fire.AddlPremium, Money("10"));
    EXPECT_EQ(fire.UserRate, Money("0.2"));
    EXPECT_EQ(fire.CovNo, 1);
    EXPECT_EQ(flood.CovNo, 2);
    EXPECT_TRUE(flood.Deleted) << "E in column 15";
    EXPECT_TRUE(row(2).Deleted) << "E in column 28";
    EXPECT_FALSE(fire.Deleted);

    EXPECT_FALSE(screen.ratingButton("cmdOK")->isEnabled());
    // The fourth line, Fire and Lightning, is under its minimum premium.
    EXPECT_EQ(fire.MinPremFailCount, 1);
    EXPECT_EQ(buildings.MinPremFailCount, 0);
    // The sheet's line is one past the row's Phys. Equal cache keys mean that the cell holds the
    // very picture of the screen, where a look-alike would have another key.
    EXPECT_EQ(screen.sprRating()->CellPicture(fire.Phys + 1, 1).cacheKey(), screen.imgFail().cacheKey());
    ASSERT_EQ(minimum.calls.size(), 1);
    EXPECT_EQ(minimum.calls[0].mid(0, 5), (QStringList{"0000000042", "01", "NS", "CHN001", "PRP01"}));
}

// In mode QS the rows come from the enquiry procedure, keyed by policy, certificate, renewal and
// endorsement numbers instead of the WIP number.
TEST_F(WorksheetLoadTest, EnquiryReadsTheIssuedPolicyAndSkipsTheMinimumPremium) {
    // Scripted only to catch a call: if the load took the resume path, the call list would not be
    // empty.
    ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28, {});
    ScriptedProcedure enquiry("CL_CHN_TPOLPRM_ENQUIRY_PRS", 28, {resultRow(1, 0, 0, 0, {{1, "Shanghai plant"}})});
    ScriptedProcedure minimum("cl_cr_min_prem_check", 1, {});
    gstrAppMode = QStringLiteral("QS");
    gstrPolicyNo = QStringLiteral("P0001");
    glCertNo = 3;
    gstrRenewalCertNo = QStringLiteral("000001");
    glEndorNo = 2;

    ASSERT_EQ(PolicyGet(), 0);
    EXPECT_TRUE(resume.calls.isEmpty());
    ASSERT_EQ(enquiry.calls.size(), 1);
    // The policy number goes with its full width.
    EXPECT_EQ(enquiry.calls[0], (QStringList{"CHN001", "001", "P0001     ", "3", "000001", "2", "1"}));
    EXPECT_TRUE(minimum.calls.isEmpty());
    EXPECT_EQ(row(1).Name, "Shanghai plant");
}

TEST_F(WorksheetLoadTest, AChildBeforeItsParentFailsTheLoadAfterTheBox) {
    // The section names location 2 before that location has arrived, so it has no parent to go
    // under. The third row would supply it, but the load has stopped by then.
    ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28,
                             {resultRow(1, 0, 0, 0, {{1, "Shanghai plant"}}),
                              resultRow(2, 1, 0, 0, {{2, "Material Damage"}}),
                              resultRow(2, 0, 0, 0, {{1, "Too late"}})});
    ScriptedProcedure minimum("cl_cr_min_prem_check", 1, {});

    // The caller gets 1000, while the box carries the error met inside, 2003.
    EXPECT_EQ(PolicyGet(), 1000);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("PolicyGet Error (2003)")) << boxes->texts().join("").toStdString();
    // The rows before it stay; nothing after the rows ran.
    EXPECT_EQ(giGridRowsInUse, 2);
    EXPECT_TRUE(screen.ratingButton("cmdOK")->isEnabled());
    EXPECT_TRUE(minimum.calls.isEmpty());
}

// A refused procedure also yields no rows, just like an empty worksheet. The return code, the
// message and the button that stays enabled are what tell the two apart.
TEST_F(WorksheetLoadTest, AWorksheetThatCannotBeReadIsNotPassedOffAsLoaded) {
    RefusedProcedure refused("cl_chl_twrkgrid_resume_prs", "no worksheet today");
    EXPECT_EQ(PolicyGet(), 1000);
    EXPECT_TRUE(boxes->texts().contains("<20480>")) << boxes->texts().join(" | ").toStdString();
    // Just the policy row is in use.
    EXPECT_EQ(giGridRowsInUse, 1);
    EXPECT_TRUE(screen.ratingButton("cmdOK")->isEnabled());
}

// The rows load well here and the last step fails, which still makes the whole load a failure.
TEST_F(WorksheetLoadTest, AMinimumPremiumCheckThatCannotRunEndsTheLoad) {
    ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28, fixtureRows());
    RefusedProcedure refused("cl_cr_min_prem_check", "not now");
    EXPECT_EQ(PolicyGet(), 1000);
    const QStringList texts = boxes->texts();
    // Guards the index size() - 2 below. The refused command is reported first and the load's own
    // error after it, so the last two boxes are read from the end, whatever came before them.
    ASSERT_GE(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[texts.size() - 2].startsWith("<1490>exec cl_cr_min_prem_check ")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.last().startsWith("PolicyGet Error (1000)")) << texts.last().toStdString();
}

TEST_F(WorksheetLoadTest, LinesThatKeepLocationsRolledUpOpenCollapsed) {
    ScriptedProcedure minimum("cl_cr_min_prem_check", 1, {});
    const struct {
        const char* line;
        bool rolled;
    } cases[] = {{"05", true}, {"06", true}, {"22", true}, {"03", false}, {"01", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Made anew in each pass and gone at its end, so every load gets a full set of answers.
        // GridClear then drops the rows of the pass before.
        ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28, fixtureRows());
        GridClear();
        gstrMajorlineCd = QLatin1String(c.line);
        ASSERT_EQ(PolicyGet(), 0);
        // For 05 the line of location 1 is rolled up and the line of its section is hidden; for 03
        // both flags are false. The flags belong to display lines, which are reached through the
        // row's Phys.
        EXPECT_EQ(gaGridLines[size_t(row(1).Phys)].RolledUp, c.rolled);
        EXPECT_EQ(gaGridLines[size_t(row(1, 1).Phys)].Hidden, c.rolled);
    }
}

// The rows come back changed when the grid flag is Y, or when the source is DJ and the work is
// resumed. The last two cases show that DJ alone and resuming alone are not enough.
TEST_F(WorksheetLoadTest, WorkFromTheLossHistoryImportComesBackChanged) {
    ScriptedProcedure minimum("cl_cr_min_prem_check", 1, {});
    const struct {
        const char* name;
        const char* gridUpdated;
        const char* source;
        bool resumed;
        bool changed;
    } cases[] = {
        {"import rewrote the rows", "Y", "CN", false, true},
        {"resumed DURL work", "N", "DJ", true, true},
        {"new DURL work", "N", "DJ", false, false},
        {"other work", "N", "CN", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProcedure resume("cl_chl_twrkgrid_resume_prs", 28, fixtureRows());
        GridClear();
        gstrDurlGridUpdated = QLatin1String(c.gridUpdated);
        screen.durl = QLatin1String(c.source);
        gbResumeWip = c.resumed;
        ASSERT_EQ(PolicyGet(), 0);
        EXPECT_EQ(row(1, 1, 1, 1).Changed, c.changed);
        EXPECT_FALSE(row(1, 1, 1, 2).Changed) << "a deleted row is not written again";
        // The load that acts on the flag uses it up, so Y becomes N and a second load would not
        // mark the rows again. In the other cases it is N before and after.
        EXPECT_EQ(gstrDurlGridUpdated, c.changed ? "N" : c.gridUpdated);
    }
}

// No procedure is scripted here, so the load and the minimum premium check run on the server
// against the rows inserted below.
TEST_F(WorksheetLoadTest, AStoredWorksheetLoadsInTheOrderItShows) {
    server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, product_cd) "
                               "VALUES ('001', '0000000042', '1', 'PRP01')"));
    server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                               "VALUES ('0000000042', '1', 1, 1, '88 Century Avenue')"));
    // Earthquake was added before Flood, but the product sorts Flood first.
    const char* rows[] = {
        "0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 'N'",
        "1, 0, 0, 0, 0, 0, 0, 'L', NULL, 0, 'N'",
        "1, 1, 0, 0, 1, 0, 0, 'S', NULL, 0, 'N'",
        "1, 1, 1, 0, 1, 1, 0, 'R', NULL, 0, 'N'",
        "1, 1, 1, 1, 1, 1, 1, 'C', NULL, 40, 'Y'",
        "1, 1, 1, 2, 1, 1, 3, 'C', NULL, 80, 'Y'",
        "1, 1, 1, 3, 1, 1, 2, 'C', NULL, 20, 'Y'",
    };
    // Each text fills the columns from loc_no to rated_fg. The names are NULL, so the location can
    // only show the address stored for it above. The last two coverages have a cov_no that differs
    // from their cov_cd: 2 with code 3, and 3 with code 2.
    for (const char* r : rows)
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "sect_cd, risk_cd, cov_cd, level_cd, row_nm, premium_amt, rated_fg) "
                                   "VALUES ('0000000042', '1', ") +
                    QLatin1String(r) + u')');

    ASSERT_EQ(PolicyGet(), 0) << boxes->texts().join(" | ").toStdString();
    ASSERT_EQ(giGridRowsInUse, 7);
    QStringList shown;
    for (qint16 l = 1; l < giGridRowsInUse; ++l) shown << gaGridRows[size_t(gaGridLines[size_t(l)].Row)].Name;
    EXPECT_EQ(shown, (QStringList{"88 Century Avenue", "Material Damage", "Buildings", "Fire and Lightning", "Flood",
                                  "Earthquake"}));
    // Fire and Lightning (40) and Flood (20) are under their minimum premiums (100, 50);
    // Earthquake (80) is not.
    EXPECT_EQ(row(1, 1, 1, 1).MinPremFailCount, 1);
    EXPECT_EQ(row(1, 1, 1, 2).MinPremFailCount, 1);
    EXPECT_EQ(row(1, 1, 1, 3).MinPremFailCount, 0);
    // row() searches by code, so this is Flood: code 2, stored with number 3. Mixing up the two
    // would give 2.
    EXPECT_EQ(row(1, 1, 1, 2).CovNo, 3);
}

TEST_F(WorksheetLoadTest, TotalSumInsuredOrTheMessage) {
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "per_occ_limit_amt, deleted_fg) VALUES ('0000000042', '01', 1, 1, 1, 1, 'C', 250000.5, "
                               "NULL), ('0000000042', '01', 1, 1, 1, 2, 'C', 100000, 'Y'), ('0000000042', '01', 0, 0, 0, "
                               "0, 'P', 1000000, NULL)"));
    // The coverage of 250000.5 and the policy row of 1000000 add up to 1250000.5; the 100000 on
    // the deleted row is left out.
    EXPECT_EQ(GetTotalInsuredAmount(), Money("1250000.5"));
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // A WIP without rows: the amount is zero and the message names the number.
    gstrRefNo = QStringLiteral("0000000099");
    EXPECT_EQ(GetTotalInsuredAmount(), Currency());
    EXPECT_EQ(boxes->texts(), (QStringList{"<2522>0000000099"}));

    boxes->clear();
    {
        // The refusal lasts until the end of the block.
        RefusedProcedure refused("cl_cr_get_total_ins_amt", "not now");
        EXPECT_EQ(GetTotalInsuredAmount(), Currency());
    }
    // Other boxes may come before it, so only the last is read. Unlike the case without rows, its
    // text names no WIP number and its icon is the critical one.
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "<2522>");
    EXPECT_EQ(boxes->boxes().last().icon(), forms::vbCritical);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
