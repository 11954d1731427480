// The rating screen's row commands for the row in hand, by level, deleted state, transaction,
// change code and product type.
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Grows one branch of the worksheet (location, section, risk, coverage) below the policy line in
// row 0, and hands its rows to UpdateButtons on a frmNewRate. The outcome also depends on globals
// such as gstrAppMode, gstrEndtTypeCd and gbIsCBUProduct, so a test sets those first, then calls,
// then reads captions and enabled states back from the widgets.
class NewRateButtonsTest : public WorksheetTest {
protected:
    void SetUp() override {
        WorksheetTest::SetUp();
        rate = std::make_unique<frmNewRate>();
        InstallRatingScreenHooks();
        // add returns the new row's index, which the next call takes as its parent, so the rows
        // must be added from the top level down.
        loc = add("L", 0, 1);
        sect = add("S", loc, 1, 1);
        risk = add("R", sect, 1, 1, 1);
        cov = add("C", risk, 1, 1, 1, 1);
    }
    void TearDown() override {
        // Cleared while the screen still exists, so that no hook stays installed once the form is
        // destroyed.
        setRatingScreenHooks({});
        rate.reset();
        gstrEndtTypeCd.clear();
        gbAuditEndtAccepted = false;
        gbIsCBUProduct = false;
        WorksheetTest::TearDown();
    }
    // Returns a copy, so its Deleted flag is the one at the moment of the call: mark gaGridRows
    // first, then take the row.
    GridRow row(qint16 n) { return gaGridRows[size_t(n)]; }

    std::unique_ptr<frmNewRate> rate;
    qint16 loc = 0, sect = 0, risk = 0, cov = 0;
};

TEST_F(NewRateButtonsTest, CaptionsNameTheLevelAddCreatesAndCopyCopies) {
    const struct {
        const char* level;
        const char* add;
        const char* copy;  // as before the run when the level copies nothing
    } cases[] = {
        {"P", "&Add Location", "&Copy"},
        {"L", "&Add Section", "&Copy Location"},
        {"S", "&Add Risk", "&Copy Section"},
        {"R", "&Add Coverage", "&Copy Risk"},
        {"C", "&Add", "&Copy Coverage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Both copy captions start from a known text because the policy line is expected to leave
        // them alone: "&Copy" goes in and "&Copy" comes out.
        rate->cmdCopyLoc->setText("&Copy");
        rate->mnuCopy->setText("&Copy");
        GridRow r = c.level[0] == 'P' ? row(0) : row(c.level[0] == 'L' ? loc : c.level[0] == 'S' ? sect : c.level[0] == 'R' ? risk : cov);
        rate->UpdateButtons(r);
        EXPECT_EQ(rate->cmdAdd->text(), c.add);
        EXPECT_EQ(rate->cmdCopyLoc->text(), c.copy);
        EXPECT_EQ(rate->mnuCopy->text(), c.copy);
        EXPECT_EQ(rate->cmdDelete->text(), "&Delete");
    }
    // A blank record changes only the Delete caption.
    rate->cmdAdd->setText("&Add Section");
    // The caption set just before differs from the "&Add" that the coverage case left, so finding
    // it again proves that the call did not write it.
    rate->UpdateButtons(GridRow{});
    EXPECT_EQ(rate->cmdAdd->text(), "&Add Section");
}

TEST_F(NewRateButtonsTest, EnabledStatesFollowRowTransactionAndChangeCode) {
    // The parent's state matters because a deleted row can be restored only under a live parent. A
    // deleted section under a live location keeps its button enabled; a deleted risk under a
    // deleted section has it disabled, though the caption still reads "Revert Deletion".
    enum Deleted { Live, DeletedParentLive, DeletedParentDeleted };
    const struct {
        const char* mode;
        const char* level;
        Deleted deleted;
        const char* endt;  // change code; "193" for the audit endorsement
        bool add, del, copy, edit;
    } cases[] = {
        {"NS", "L", Live, "", true, true, true, true},
        {"NS", "C", Live, "", false, true, true, true},
        {"RS", "S", Live, "", true, true, true, true},
        {"OS", "R", Live, "", true, true, true, true},
        {"NS", "S", DeletedParentLive, "", false, true, true, true},
        {"NS", "R", DeletedParentDeleted, "", false, false, true, true},
        {"ES", "L", Live, "", true, true, true, true},
        {"ES", "L", Live, "80", false, false, false, false},
        {"ES", "S", Live, "81", false, false, false, false},
        {"ES", "R", Live, "193", false, false, false, false},
        {"XS", "L", Live, "", false, false, false, false},
        {"QS", "L", Live, "", false, false, false, false},
        // Enquiries of other kinds: Delete follows the row, the Edit menu stays as it was.
        {"IS", "L", Live, "", false, true, false, true},
        {"QX", "S", Live, "", false, true, false, true},
        {"QR", "R", DeletedParentLive, "", false, true, false, true},
        {"QI", "C", Live, "", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.level + " " + std::to_string(int(c.deleted)) + " " + c.endt);
        gstrAppMode = c.mode;
        // "193" in the table is only a marker: it becomes the flag with an empty change code, so
        // the audit case must be recognised by gbAuditEndtAccepted alone.
        gbAuditEndtAccepted = QString(c.endt) == "193";
        gstrEndtTypeCd = gbAuditEndtAccepted ? QString() : QString(c.endt);
        // Everything starts enabled, so an expected false shows that UpdateButtons switched the
        // control off, and nothing carries over from the previous case.
        for (QWidget* w : std::initializer_list<QWidget*>{rate->cmdAdd, rate->cmdDelete, rate->cmdCopyLoc})
            w->setEnabled(true);
        rate->mnuEdit->setEnabled(true);
        rate->mnuCopy->setEnabled(true);
        const qint16 n = c.level[0] == 'L' ? loc : c.level[0] == 'S' ? sect : c.level[0] == 'R' ? risk : cov;
        // Marks of the previous case are wiped from the whole grid, parents included, before this
        // case sets its own.
        for (GridRow& r : gaGridRows) r.Deleted = false;
        if (c.deleted != Live) gaGridRows[size_t(n)].Deleted = true;
        if (c.deleted == DeletedParentDeleted) gaGridRows[size_t(gaGridRows[size_t(n)].Parent)].Deleted = true;
        rate->UpdateButtons(row(n));
        EXPECT_EQ(rate->cmdAdd->isEnabled(), c.add);
        EXPECT_EQ(rate->cmdDelete->isEnabled(), c.del);
        EXPECT_EQ(rate->cmdCopyLoc->isEnabled(), c.copy);
        EXPECT_EQ(rate->mnuEdit->isEnabled(), c.edit);
        EXPECT_EQ(rate->cmdDelete->text(), c.deleted == Live ? "&Delete" : "Revert Deletion");
        EXPECT_FALSE(rate->cmdCommission->isEnabled());
        EXPECT_FALSE(rate->cmdInflation->isEnabled());
        EXPECT_FALSE(rate->tool(0)->isEnabled()) << "the Inflation tool";
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// The Commission button is the rating's: a row change neither switches it on nor off.
TEST_F(NewRateButtonsTest, ARowChangeLeavesTheCommissionButtonAsTheRatingLeftIt) {
    gstrAppMode = "NS";
    for (bool rated : {true, false}) {
        SCOPED_TRACE(rated);
        // The rating sets the button through this call. Running true and then false checks both
        // directions: a lit button survives the row change, and so does a dark one.
        EnableRateButton("cmdCommission", 2, rated);
        for (qint16 n : {loc, cov}) {
            rate->UpdateButtons(row(n));
            EXPECT_EQ(rate->cmdCommission->isEnabled(), rated);
        }
    }
}

TEST_F(NewRateButtonsTest, DiscountsAndSurchargesOnlyForACbuProduct) {
    // The false pass comes first, so the true pass also shows that the button and its tool are
    // switched back on.
    for (bool cbu : {false, true}) {
        gbIsCBUProduct = cbu;
        rate->UpdateButtons(row(loc));
        EXPECT_EQ(rate->cmdDisSurch->isEnabled(), cbu);
        EXPECT_EQ(rate->ratingTool(3)->isEnabled(), cbu);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
