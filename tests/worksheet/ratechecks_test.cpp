// The checks before the Rate command saves the worksheet, on worksheets of the demo property
// product: what each lists in the validation list and what it answers.
#include "common/dialogs/frmValid.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/qt_print.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/viewer/viewer.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/worksheet_server_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/ratechecks.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Gives the check tests an empty grid, a product and mode in the globals, and a record of what the
// validation list showed. The checks work on the global grid, so a test adds its rows, calls a
// check and compares its answer and lines().
class RateChecksTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        // The expected texts in the tests are made of these numbers in angle brackets, such as
        // "<1668> Buildings", so they do not depend on the wording of the messages.
        useNumberedMessages(
            {1483, 1484, 1485, 1486, 1487, 1488, 1489, 1490, 1668, 1669, 1670, 1671, 1672, 1706, 1735, 1736});
        if (HasFatalFailure()) return;
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        // The list is a modal screen, so its lines are copied while it is up. They are appended to
        // listed, and a test that runs a second check must clear it first.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
    }
    void TearDown() override {
        forms::setModalHandler({});
        // The grid, mode, flags and hooks are globals that outlive the fixture object. What one
        // test set would otherwise be there for the next, as with gbMultilineProduct, which the
        // liability check can reuse from an earlier run.
        GridClear();
        GridHooks() = GridStandardHooks();
        gstrAppMode.clear();
        gbMultilineProduct = false;
        GridSaveNeighbours() = GridSaveHooks{};
        ProductSessionTest::TearDown();
    }

    // Returns the index of the new row, which serves as the parent of the next level. The optional
    // fill runs after the name is set, so it can override it.
    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name,
               const std::function<void(GridRow&)>& fill = {}) {
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            if (fill) fill(r);
        });
    }
    // Marks a stored row as a delete or a detail screen's save leaves it (a child cannot be added
    // under a deleted row).
    static void mark(qint16 n, const std::function<void(GridRow&)>& how) { how(gaGridRows[size_t(n)]); }
    // Two separate flags can take a row out of the worksheet, and the hanging-row check must treat
    // a child with either one as gone.
    static void deleted(GridRow& r) { r.Deleted = true; }
    static void pending(GridRow& r) { r.DestroyPending = true; }

    std::string lines() const { return listed.join(" | ").toStdString(); }

    QStringList listed;
    // Row 0 of the grid stands for the policy, and locations are added under it.
    qint16 policy = 0;
};

// A row counts as hanging when none of its direct children is alive. Material Damage is not
// listed, because Buildings is alive even though Buildings itself has lost its coverages. The
// message number follows the level: 1668 for a risk, 1669 for a section, 1670 for a location.
TEST_F(RateChecksTest, HangingRowsListEachLevelWithoutALiveChild) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    mark(add("C", risk1, 1, 1, 1, 1, "Fire"), pending);         // all its coverages going
    mark(add("R", sect1, 1, 1, 2, 0, "Contents"), deleted);     // deleted: not asked
    const qint16 sect2 = add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(add("R", sect2, 1, 2, 1, 0, "Gross Profit"), deleted); // its only risk deleted
    add("L", policy, 2, 0, 0, 0, "Empty warehouse");            // no section at all
    const qint16 gone = add("L", policy, 3, 0, 0, 0, "Sold site");
    add("S", gone, 3, 1, 0, 0, "Orphan section");               // skipped with its location
    // The location is marked last, since its section could not be added under a deleted row.
    mark(gone, deleted);

    // 2101 is the answer when something was listed, 0 when nothing was.
    EXPECT_EQ(RateCheckHangingRows(), 2101);
    EXPECT_EQ(lines(), "<1668> Buildings | <1669> Business Interruption | <1670> Empty warehouse");
    // The list must be unloaded again by the time the check returns.
    EXPECT_FALSE(forms::isLoaded("frmValid"));
}

// One live row at each level is enough: the answer is 0 and no line is shown.
TEST_F(RateChecksTest, WholeWorksheetPassesWithoutTheList) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    EXPECT_EQ(RateCheckHangingRows(), 0);
    EXPECT_EQ(lines(), "");
}

// Unlike the hanging-row check, this one does not leave out deleted rows: Material Damage is
// marked deleted and still heads the list.
TEST_F(RateChecksTest, MandatoryScreensNotSavedAreListedDeletedRowsToo) {
    // Material Damage, Buildings and Flood need their screens; Contents, Fire and Business
    // Interruption do not.
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    add("C", risk1, 1, 1, 1, 2, "Flood");
    add("R", sect1, 1, 1, 2, 0, "Contents");
    add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(sect1, deleted);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Material Damage  Form | <1672> Buildings  Form | <1672> Flood  Form");

    // A cancellation does not ask for coverage screens; a saved screen is not listed.
    listed.clear();
    gstrAppMode = QStringLiteral("XS");
    // Marks the section's screen as saved. Of the three lines above, the section now drops out for
    // this reason and Flood because of the mode, which leaves Buildings.
    ASSERT_EQ(GridMarkRiskChanged(sect1), 0);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Buildings  Form");
}

// The first limits of a worksheet of WIP 0000000042 in work: Buildings has one, Contents none,
// under a section and a policy without one.
class LiabilityCheckTest : public RateChecksTest {
protected:
    void SetUp() override {
        RateChecksTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        // The risk-location and statistics writes are other screens' concern.
        GridSaveNeighbours().updateStatTables = [](const GridRow&) { return qint16(0); };
        GridSaveNeighbours().insertRiskLocation = [](const GridRow&) { return qint16(0); };
        loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        // The single limit in this worksheet. Fire can inherit it from its risk, while Theft finds
        // none on the way up.
        buildings = add("R", sect1, 1, 1, 1, 0, "Buildings", limit("100000"));
        fire = add("C", buildings, 1, 1, 1, 1, "Fire");
        contents = add("R", sect1, 1, 1, 2, 0, "Contents");
        theft = add("C", contents, 1, 1, 2, 1, "Theft");
    }
    // The returned function keeps the pointer and not a copy of the text, so the amount must
    // outlive it, as a string literal does.
    static std::function<void(GridRow&)> limit(const char* amount) {
        return [=](GridRow& r) { r.PerOccLimit = Money(amount); };
    }
    // Reads what the check saved for a row of location 1, section 1. "none" means that no row was
    // stored, which is different from a stored limit of 0.
    QString storedLimit(qint32 risk, qint32 cov) {
        const auto r = server->sql(QStringLiteral("SELECT per_occ_limit_amt FROM twrkgrid WHERE wip_no = '0000000042' "
                                                  "AND loc_no = 1 AND sect_no = 1 AND risk_no = ? AND cov_no = ?"),
                                   {risk, cov});
        return r.rows.isEmpty() ? QStringLiteral("none") : QString::number(r.rows[0][0].toDouble(), 'f', 0);
    }
    qint16 loc1 = 0, sect1 = 0, buildings = 0, fire = 0, contents = 0, theft = 0;
};

// The inherited limit goes to twrkgrid and must not reach the grid in memory. Fire is stored with
// the 100000 of Buildings, while its own PerOccLimit stays zero. Theft is stored with 0 and listed
// under 1671.
TEST_F(LiabilityCheckTest, CoveragesTakeTheLimitAboveThemInTheWorkTablesOnly) {
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    // Theft finds no limit on its risk, section or policy.
    EXPECT_EQ(lines(), "Contents - Theft<1671>");
    EXPECT_EQ(storedLimit(1, 1), "100000");
    EXPECT_EQ(storedLimit(2, 1), "0");
    EXPECT_EQ(gaGridRows[size_t(fire)].PerOccLimit, Currency());

    // A section limit then serves Theft: nothing to list.
    listed.clear();
    // Theft now passes Contents, which has no limit, and takes 50000 from the section. The same
    // amount becomes a ceiling for the risks below it, and the 100000 of Buildings is above it.
    gaGridRows[size_t(sect1)].PerOccLimit = Money("50000");
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    // ... but Buildings passes its section's effective limit.
    EXPECT_EQ(lines(), "Buildings - <1706>");
    EXPECT_EQ(storedLimit(2, 1), "50000");
}

TEST_F(LiabilityCheckTest, PolicyLimitsAgainstLocationsAndProducts) {
    // Gives Theft a limit to take, so that message 1671 does not mix with the policy messages
    // compared here.
    gaGridRows[size_t(contents)].PerOccLimit = Money("20000");
    gaGridRows[size_t(loc1)].PerOccLimit = Money("900000");
    // With a policy limit of 500000 the location's 900000 is too high; with 1000000 it fits, and
    // the product decides. "0601" starts with 06 and "CX06A" has 06 in its third and fourth
    // places, so both are listed. In "C060" those places hold 60, so it is not.
    const struct {
        const char* name;
        const char* policyLimit;
        const char* product;
        bool multiLine;
        const char* expected;
    } cases[] = {
        {"no policy limit: nothing compared", "0", "PRP01", true, ""},
        {"a location above the policy", "500000", "PRP01", false, "Shanghai plant - <1706>"},
        {"multi-line product", "1000000", "PRP01", true, "<1735>"},
        {"line 06 product", "1000000", "0601", false, "<1736>"},
        {"C with 06 after a letter", "1000000", "CX06A", false, "<1736>"},
        {"C without it", "1000000", "C060", false, ""},
    };
    // The codes are read for their line; the server stores coverages only of a product defining them.
    for (const char* product : {"0601", "CX06A", "C060"}) {
        // Insert only where the code is absent, so a product the server already has is left as it
        // is. The coverages below are copied from PRP01 in the same way.
        server->sql(QStringLiteral("INSERT INTO tproduct (ref_group_cd, product_cd) SELECT 'CHN001', ? WHERE NOT EXISTS "
                                   "(SELECT 1 FROM tproduct WHERE ref_group_cd = 'CHN001' AND product_cd = ?)"),
                    {product, product});
        server->sql(QStringLiteral("INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, "
                                   "effective_dt, coverage_nm) SELECT ref_group_cd, ?, section_cd, risk_no, coverage_no, "
                                   "effective_dt, coverage_nm FROM tprodcvrg WHERE ref_group_cd = 'CHN001' AND "
                                   "product_cd = 'PRP01' AND section_cd = '01' AND NOT EXISTS (SELECT 1 FROM tprodcvrg "
                                   "o WHERE o.ref_group_cd = 'CHN001' AND o.product_cd = ? AND o.section_cd = '01' AND "
                                   "o.risk_no = tprodcvrg.risk_no AND o.coverage_no = tprodcvrg.coverage_no)"),
                    {product, product});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listed.clear();
        gaGridRows[0].PerOccLimit = Money(c.policyLimit);
        // The flag is written for each case, Y or N, because the update stays in the table and
        // would carry over to the next case.
        server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = ? WHERE product_cd = 'PRP01'"),
                    {c.multiLine ? QStringLiteral("Y") : QStringLiteral("N")});
        gstrProductCd = QLatin1String(c.product);
        // The check can rely on the value left by an earlier run, so each case starts from false.
        gbMultilineProduct = false;
        // The multi-line flag is asked of the demo product whatever the code in hand.
        if (c.multiLine) gstrProductCd = QStringLiteral("PRP01");
        // An empty expected text means nothing is listed, and then the answer must be 0.
        EXPECT_EQ(RateCheckLiabilityExit(), *c.expected ? 2101 : 0);
        EXPECT_EQ(lines(), c.expected);
    }
}

// In mode QS the check does not ask the server for the flag but uses gbMultilineProduct as it
// stands. The first run therefore passes although the table says Y, and the last one lists 1735
// although the table no longer does.
TEST_F(LiabilityCheckTest, EnquiryKeepsTheMultiLineFlagOfTheLastRun) {
    gaGridRows[size_t(contents)].PerOccLimit = Money("20000");
    gaGridRows[0].PerOccLimit = Money("1000000");
    server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = 'Y' WHERE product_cd = 'PRP01'"));
    gstrAppMode = QStringLiteral("QS");
    EXPECT_EQ(RateCheckLiabilityExit(), 0);
    gstrAppMode = QStringLiteral("NS");
    // This run in NS reads the flag and leaves it in the global for the enquiry that follows.
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    EXPECT_TRUE(gbMultilineProduct);
    server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = NULL WHERE product_cd = 'PRP01'"));
    // The NS run has listed 1735 too, so its line must go before the enquiry's own is compared.
    listed.clear();
    gstrAppMode = QStringLiteral("QS");
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    EXPECT_EQ(lines(), "<1735>");
}

// The steps after rating on a rated worksheet of WIP 0000000042/01: a location, its section, the
// Buildings risk with Fire and Flood, and the Contents risk with its Fire.
class AfterRatingChecksTest : public RateChecksTest {
protected:
    void SetUp() override {
        RateChecksTest::SetUp();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        // Text files that the checks open for viewing are recorded by path, and no viewer is
        // started. The true tells the caller that the file was shown.
        viewer::setTextViewerSeam([this](const QString& path) {
            dumps << path;
            return true;
        });
        // The order of these calls fixes the line numbers 1 to 7, which the minimum premium test
        // relies on when it scripts its answers by position.
        loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        buildings = add("R", sect1, 1, 1, 1, 0, "Buildings");
        fire = add("C", buildings, 1, 1, 1, 1, "Fire");
        flood = add("C", buildings, 1, 1, 1, 2, "Flood");
        contents = add("R", sect1, 1, 1, 2, 0, "Contents");
        contentsFire = add("C", contents, 1, 1, 2, 1, "Fire");
        // The sheet needs a row for each of the seven worksheet lines before fail pictures can be
        // set in its cells.
        screen.sprRating()->setMaxRows(10);
    }
    void TearDown() override {
        // The seam captures this, so it is cleared before the fixture goes.
        viewer::setTextViewerSeam({});
        RateChecksTest::TearDown();
    }

    // The count adds up two findings: the minimum premium check adds 1 and the base rate check
    // adds 2. A row with 3 has failed both, whichever ran first.
    static qint16 tally(qint16 n) { return gaGridRows[size_t(n)].MinPremFailCount; }
    // Sheet rows lie one below the row's Phys. Comparing cache keys asks whether the cell holds
    // the fail picture itself or a shared copy of it, without comparing pixels.
    bool failPictureOn(qint16 n) {
        return screen.sprRating()->CellPicture(gaGridRows[size_t(n)].Phys + 1, 1).cacheKey() ==
               screen.imgFail().cacheKey();
    }
    QStringList boxTexts() const { return boxes->texts(); }

    RatingScreenFixture screen;
    QStringList dumps;
    qint16 loc1 = 0, sect1 = 0, buildings = 0, fire = 0, flood = 0, contents = 0, contentsFire = 0;
};

TEST_F(AfterRatingChecksTest, CommissionAmountsFollowTheRatedPremiums) {
    // The premium is taken from the stored work row, so it is put in the table and not in the
    // grid.
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "premium_amt) VALUES ('0000000042', '01', 1, 1, 1, 1, 'C', 333.33)"));
    // Two kinds of commission on the same coverage: P1 has a percentage whose amount must be
    // worked out, P2 a fixed amount of 20. Both should receive the premium of 333.33.
    server->sql(QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, "
                               "producer_role_cd, location_no, section_no, risk_no, coverage_no, comm_pct, comm_type_cd, "
                               "comm_amt) VALUES ('0000000042', '01', '001', 'P1', 'L', 1, 1, 1, 1, 12.5, 'P', 0), "
                               "('0000000042', '01', '001', 'P2', 'F', 1, 1, 1, 1, 0, 'A', 20)"));
    EXPECT_EQ(RateCalcCommission(), 0);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(" | ").toStdString();
    // Ordered by producer, so row 0 is P1 and row 1 is P2.
    const auto r = server->sql(QStringLiteral("SELECT producer_cd, comm_amt, premium_amt FROM tpolcommw WHERE wip_no = "
                                              "'0000000042' ORDER BY producer_cd"));
    ASSERT_EQ(r.rows.size(), 2);
    // 12.5 % of 333.33 is 41.66625: two decimals, halves away from zero.
    EXPECT_EQ(Currency::fromWire(r.rows[0][1].toString()).value_or(Currency()), Money("41.67"));
    EXPECT_EQ(Currency::fromWire(r.rows[1][1].toString()).value_or(Currency()), Money("20")) << "an amount stays as the user kept it";
    EXPECT_EQ(Currency::fromWire(r.rows[1][2].toString()).value_or(Currency()), Money("333.33"));
}

// A command that runs but answers 0 must stop the rating just like one the server refuses: both
// give 1000 and the same last two boxes.
TEST_F(AfterRatingChecksTest, CommissionThatCannotBeWorkedOutStopsTheRating) {
    const QString command = QStringLiteral("exec CL_CHN_PRDR_COMM_AMT '0000000042','01'");
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "the command failed" : "the server answered 0");
        boxes->clear();
        // Both are declared inside the loop, so the procedure replaced in one pass is released
        // before the next pass replaces it.
        std::unique_ptr<RefusedProcedure> refusal;
        std::unique_ptr<ScriptedProcedure> zero;
        if (refused) refusal = std::make_unique<RefusedProcedure>("CL_CHN_PRDR_COMM_AMT", "not now");
        else zero = std::make_unique<ScriptedProcedure>("CL_CHN_PRDR_COMM_AMT", 1, QVector<QStringList>{{"0"}});
        EXPECT_EQ(RateCalcCommission(), 1000);
        const QStringList texts = boxTexts();
        // The refused command may put up boxes of its own first, so the two expected ones are
        // counted from the end.
        ASSERT_GE(texts.size(), 2) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts[texts.size() - 2], "<1483>" + command + "'");
        EXPECT_EQ(boxes->boxes()[texts.size() - 2].title, "Internal Error");
        EXPECT_TRUE(texts.last().startsWith("RateCalcCommission Error (1000)")) << texts.last().toStdString();
    }
}

// The server answers one line per worksheet row, matched by position and not by object number. The
// Y answers at 4, 5 and 7 mark Fire, Flood and the Fire of Contents, and the blanks around the
// last Y must not matter.
TEST_F(AfterRatingChecksTest, MinimumPremiumMarksEachLineTheServerNames) {
    // Lines: 1 location, 2 section, 3 Buildings, 4 Fire, 5 Flood, 6 Contents, 7 its Fire.
    gaGridRows[size_t(flood)].MinPremFailCount = 2;
    ScriptedProcedure check("cl_cr_min_prem_check", 1, {{"N"}, {"N"}, {"N"}, {"Y"}, {"Y"}, {"N"}, {" Y "}});
    EXPECT_EQ(RateCheckMinPremium(), 0);
    EXPECT_EQ(tally(fire), 1);
    EXPECT_EQ(tally(flood), 3) << "beyond its base rate before";
    EXPECT_EQ(tally(contentsFire), 1);
    EXPECT_EQ(tally(buildings), 0);
    EXPECT_TRUE(failPictureOn(fire));
    EXPECT_TRUE(failPictureOn(contentsFire));
    EXPECT_FALSE(failPictureOn(buildings));
    // One call covers the whole worksheet, with the keys, mode, group, product and effective date
    // as its arguments.
    ASSERT_EQ(check.calls.size(), 1);
    EXPECT_EQ(check.calls[0], (QStringList{"0000000042", "01", "NS", "CHN001", "PRP01", "01/01/2010"}));
}

TEST_F(AfterRatingChecksTest, MinimumPremiumFaultsStopTheRating) {
    {
        SCOPED_TRACE("a line the worksheet does not have");
        // Eight answers for a worksheet of seven rows, and the eighth is a Y that has no row to
        // mark.
        ScriptedProcedure check("cl_cr_min_prem_check", 1, {{"N"}, {"N"}, {"N"}, {"N"}, {"N"}, {"N"}, {"N"}, {"Y"}});
        // Caught by hand, because EXPECT_THROW would check the type of the error but not its
        // number.
        try {
            RateCheckMinPremium();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 2002);
        }
        ASSERT_FALSE(boxTexts().isEmpty());
        EXPECT_EQ(boxTexts().last(), "<1488>");
        // Exactly one text file must have been opened in the viewer for this fault.
        ASSERT_EQ(dumps.size(), 1);
    }
    {
        SCOPED_TRACE("the server refused the call: no result");
        // Clears the boxes of the first part, so that the last box checked below belongs to the
        // refused call.
        boxes->clear();
        RefusedProcedure refused("cl_cr_min_prem_check", "not now");
        EXPECT_THROW(RateCheckMinPremium(), RuntimeError);
        ASSERT_FALSE(boxTexts().isEmpty());
        EXPECT_EQ(boxTexts().last(),
                  "<1490>exec cl_cr_min_prem_check '0000000042','01','NS','CHN001','PRP01','01/01/2010''");
    }
    // Neither fault may leave a mark on a row.
    EXPECT_EQ(tally(fire), 0);
}

// Here the answers name their rows by location, section, risk and coverage number, so their order
// does not matter. Fire goes from 1 to 3. The blank coverage reads as 0 and marks Contents itself,
// not the Fire below it. 9, 9, 9, 9 matches no row and is passed over without a message.
TEST_F(AfterRatingChecksTest, BaseRateLimitsMarkTheRowsByObjectNumber) {
    gaGridRows[size_t(fire)].MinPremFailCount = 1;
    // A blank coverage column matches the risk's own row, whose coverage number is 0.
    ScriptedProcedure check("cl_cr_twrkgrid_baserate_prs", 4,
                            {{"1", "1", "1", "1"}, {"1", "1", "2", ""}, {"9", "9", "9", "9"}});
    EXPECT_EQ(RateCheckLimits(), 0);
    EXPECT_EQ(tally(fire), 3);
    EXPECT_EQ(tally(contents), 2);
    EXPECT_EQ(tally(contentsFire), 0);
    EXPECT_EQ(tally(flood), 0);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// Runs the server's own procedure on stored rows. The rows in memory have no limits, so the marks
// can come only from twrkgrid.
TEST_F(AfterRatingChecksTest, BaseRateLimitsOfTheStoredWorksheet) {
    // Fire and Lightning of Buildings is rated at its base rate up to 5,000,000; Flood up to 1,000,000.
    server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, product_cd) "
                               "VALUES ('001', '0000000042', '01', 'PRP01')"));
    // Fire at 6,000,000 is above its 5,000,000 and is marked with 2. Flood at exactly 1,000,000 is
    // not, and the third row is left out by its deleted flag in spite of its 9,000,000.
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, per_occ_limit_amt, deleted_fg) VALUES "
                               "('0000000042', '01', 1, 1, 1, 1, 1, 1, 1, 'C', 6000000, NULL), "
                               "('0000000042', '01', 1, 1, 1, 2, 1, 1, 2, 'C', 1000000, NULL), "
                               "('0000000042', '01', 1, 1, 2, 1, 1, 2, 1, 'C', 9000000, 'Y')"));
    EXPECT_EQ(RateCheckLimits(), 0);
    EXPECT_EQ(tally(fire), 2);
    EXPECT_EQ(tally(flood), 0) << "at its limit, not beyond it";
    EXPECT_EQ(tally(contentsFire), 0) << "deleted";
}

// A refused call here ends in the answer 1000 and two boxes, whereas the minimum premium check
// throws. A caller has to handle both ways of stopping.
TEST_F(AfterRatingChecksTest, BaseRateLimitsThatCannotBeCheckedStopTheRating) {
    RefusedProcedure refused("cl_cr_twrkgrid_baserate_prs", "not now");
    EXPECT_EQ(RateCheckLimits(), 1000);
    const QStringList texts = boxTexts();
    ASSERT_GE(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[texts.size() - 2], "<1486>exec cl_cr_twrkgrid_baserate_prs '0000000042','01''");
    EXPECT_TRUE(texts.last().startsWith("RateCheckLimits Error (1000)")) << texts.last().toStdString();
}

}  // namespace
}  // namespace koru::test
