// The standard endorsement view over a worksheet in memory and the demo cancellation's clauses
// (W900000116): the tree, where each element's clauses land, the rows it asks about, folding an
// element away and back, and a grid that takes no typing.
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "policy/endorsements/StdEndorsementView_cr.h"
#include "policy/endorsements/frmStdEndorsementView.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest/QTest>

namespace koru::test {
namespace KORU_FILE_NS {

namespace cr = StdEndorsementView_cr;

// The rating screen's header boxes, as the view reads them by name.
class RatingHeader : public QWidget {
public:
    // Each box's text is its own name with "!" added, so txtWIP holds "txtWIP!". A text that turns
    // up in the view therefore tells which header box it was read from.
    RatingHeader() {
        setObjectName(QStringLiteral("frmNewRate"));
        for (const char* name : {"txtWIP", "txtPolicy", "txtCertNo", "txtRenewal", "txtEndorseNo", "txtClientId",
                                 "txtLastName"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
            box->setText(QLatin1String(name) + QStringLiteral("!"));
        }
        forms::markLoaded(this);
    }
};

// Builds one worksheet row. Numbers below the element's own level stay 0: line("S", "Material
// Damage", 1, 1) gives LocNo 1 and SectNo 1, with RiskNo and CovNo 0.
GridRow line(const char* level, const char* name, qint32 loc, qint32 sect = 0, qint32 risk = 0, qint32 cov = 0) {
    GridRow r;
    r.Level = QLatin1String(level);
    r.Name = QLatin1String(name);
    r.LocNo = loc;
    r.SectNo = sect;
    r.RiskNo = risk;
    r.CovNo = cov;
    return r;
}

class StdEndorsementViewTest : public SessionTest {
protected:
    StdEndorsementViewTest() : SessionTest(true) {}
    void SetUp() override {
        // The base set-up runs first, so the globals below are the last values written before a
        // test opens the view.
        SessionTest::SetUp();
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "XS";
        gstrRefNo = "W900000116";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000000116";
        gstrRenewalCertNo = "000000";
        glEndorNo = 1;
        gstrProductCd = "PRP01";
        // The demo cancellation's worksheet as the rating screen holds it.
        worksheet({line("P", "Policy", 0), line("L", "Tianjin warehouse", 1), line("S", "Material Damage", 1, 1),
                   line("R", "Buildings", 1, 1, 1), line("C", "Fire and Lightning", 1, 1, 1, 1),
                   line("C", "Flood", 1, 1, 1, 2)});
        // Keeps just the batches that name the clause query, so the size of asked is the number of
        // elements asked about and other reads don't disturb the count.
        dbclient::setBatchObserver([this](const QString& batch) {
            if (batch.contains(QLatin1String("cl_cr_get_tpolstenw_prs"), Qt::CaseInsensitive)) asked << batch;
        });
    }
    // The observer goes first because it captures this fixture. The worksheet is emptied because
    // its globals outlive the test.
    void TearDown() override {
        dbclient::setBatchObserver({});
        delete screen.data();
        delete header.data();
        worksheet({});
        SessionTest::TearDown();
    }
    // Lays the rows out as an unfolded worksheet in which grid line i points at row i, with
    // capacity and rows in use both equal to the row count. Row and the two counts are qint16, so
    // the list must stay below 32768 rows.
    static void worksheet(const std::vector<GridRow>& rows) {
        gaGridRows = rows;
        gaGridLines.assign(rows.size(), GridLine{});
        for (size_t i = 0; i < rows.size(); ++i) gaGridLines[i].Row = qint16(i);
        giGridCapacity = qint16(rows.size());
        giGridRowsInUse = qint16(rows.size());
    }
    // Replaces any view still open. The record is cleared before the new view is built, so asked
    // holds what this opening sent and nothing older.
    frmStdEndorsementView& open() {
        delete screen.data();
        asked.clear();
        screen = new frmStdEndorsementView;
        screen->show();
        return *screen;
    }
    // Needs a live screen: call it after open() and not once the view has been closed.
    forms::Grid& grid() { return *screen->sprdStdEnd; }
    // Each shown row as "names|clause|description|marker", from row 1 up to the first blank one.
    QStringList tree() {
        // An element's name stands in one of columns 2 to 5, so joining the four gives that name.
        // A further clause row has no name but does have a marker, as in "|PA02|Instalment Premium
        // Clause|E", which is why both must be empty to end the list. Rows after a blank one are
        // not seen.
        QStringList out;
        forms::Grid& g = grid();
        for (int r = 1; r <= g.MaxRows(); ++r) {
            const QString names = (g.TextMatrix(r, 2) + g.TextMatrix(r, 3) + g.TextMatrix(r, 4) + g.TextMatrix(r, 5));
            if (names.isEmpty() && g.TextMatrix(r, cr::kColMarker).isEmpty()) break;
            out << names + "|" + g.TextMatrix(r, cr::kColClauseNo) + "|" + g.TextMatrix(r, cr::kColDescription) + "|" +
                       g.TextMatrix(r, cr::kColMarker);
        }
        return out;
    }
    // CellRect is taken relative to the grid while the mouse events go to its viewport, so the
    // viewport's origin is subtracted. A single click comes before the double one, as it does from
    // a user's hand.
    void doubleClick(int row) {
        forms::Grid& g = grid();
        const QPoint at = g.CellRect(row, cr::kColLocation).center() - g.viewport()->geometry().topLeft();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
    }

    // Becomes null when the view is destroyed, so a test may close the view itself and the delete
    // in TearDown then does nothing.
    QPointer<frmStdEndorsementView> screen;
    QPointer<RatingHeader> header;
    QStringList asked;
};

// Grid row n is entry n - 1. Six elements make nine rows: the policy takes two and Fire and
// Lightning three, while an element without clauses still has its row and the marker E.
const QStringList kLoaded{"Policy|PA01|Premium Adjustment Clause|E",
                          "|PA02|Instalment Premium Clause|E",
                          "Tianjin warehouse|||E",
                          "Material Damage|||E",
                          "Buildings|||E",
                          "Fire and Lightning|FL01|Flood Zone Clause|E",
                          "|M000||E",
                          "|FR01|Fire Brigade Charges Clause|E",
                          "Flood|FL01|Flood Zone Clause|E"};

TEST_F(StdEndorsementViewTest, EachElementShowsItsClausesTheFirstOnItsRowTheLastListedRightBelow) {
    // The header has to exist before the view opens, since its boxes are the source of the texts
    // checked further down.
    header = new RatingHeader;
    frmStdEndorsementView& s = open();
    EXPECT_EQ(s.windowTitle(), "Standard Endorsement Forms Selected");
    EXPECT_EQ(tree(), kLoaded);
    // Names in their level's column, the policy in the location's.
    EXPECT_EQ(grid().TextMatrix(1, 2), "Policy");
    EXPECT_EQ(grid().TextMatrix(4, 3), "Material Damage");
    EXPECT_EQ(grid().TextMatrix(5, 4), "Buildings");
    EXPECT_EQ(grid().TextMatrix(9, 5), "Flood");
    EXPECT_EQ(grid().TextMatrix(0, cr::kColClauseNo), "Clause No");
    // One question for each of the six worksheet lines. The first is for Flood, the last line,
    // numbered 1,1,1,2. Working upwards, clause rows put under a lower element leave the elements
    // above it where they are.
    EXPECT_EQ(asked.size(), 6);
    EXPECT_TRUE(asked[0].contains(",1,1,1,2,'XS'")) << asked[0].toStdString();  // the last line first
    EXPECT_EQ(s.txtWIPNo->text(), "txtWIP!");
    EXPECT_EQ(s.txtClientName->text(), "txtLastName!");
    EXPECT_TRUE(s.txtPolicyNo->isReadOnly());
    EXPECT_FALSE(s.cmdExpand->isVisible());
    EXPECT_FALSE(s.cmdCollapse->isVisible());
    // Row 6 is Fire and Lightning, whose LocNo, SectNo, RiskNo and CovNo are all 1.
    EXPECT_EQ(grid().TextMatrix(6, cr::kColCodes), cr::CodesText(1, 1, 1, 1, false));
}

TEST_F(StdEndorsementViewTest, EmptyAndDeletedLinesAndALongWorksheet) {
    std::vector<GridRow> rows{line("P", "Policy", 0), line("E", "", 0)};
    rows.push_back(line("L", "Gone", 7));
    rows.back().Deleted = true;
    // 63 lines in all: the policy, the empty line, the deleted location and 60 sites numbered 101
    // to 160.
    for (qint32 loc = 1; loc <= 60; ++loc) rows.push_back(line("L", "Site", 100 + loc));
    worksheet(rows);
    open();
    // One question per element shown; the empty line stays blank.
    EXPECT_EQ(asked.size(), 62);
    // The rows are read directly here because tree() would stop at this blank one. The policy
    // fills rows 1 and 2, the empty line is row 3, "Gone" row 4, and the sites run from row 5 to
    // row 64.
    EXPECT_EQ(grid().TextMatrix(3, 2), "");  // the empty line, pushed down by the policy's second clause
    EXPECT_EQ(grid().TextMatrix(3, cr::kColMarker), "");
    EXPECT_EQ(grid().TextMatrix(4, 2), "Gone");
    EXPECT_EQ(grid().CellType(4, cr::kColDeleted), forms::Grid::CellTypePicture);
    EXPECT_NE(grid().CellType(5, cr::kColDeleted), forms::Grid::CellTypePicture);
    EXPECT_GE(grid().MaxRows(), 64);
    EXPECT_EQ(grid().TextMatrix(64, 2), "Site");
    EXPECT_EQ(grid().TextMatrix(64, cr::kColMarker), "E");
}

TEST_F(StdEndorsementViewTest, ADoubleClickFoldsOneElementsClausesAwayAndBack) {
    open();
    doubleClick(6);
    QStringList folded = kLoaded;
    // Entry 5 is grid row 6. Its own row stays, without a clause and marked C. The first removal
    // moves FR01 up into entry 6, so removing entry 6 twice takes out both M000 and FR01.
    folded[5] = "Fire and Lightning|||C";
    folded.removeAt(6);
    folded.removeAt(6);
    EXPECT_EQ(tree(), folded);
    EXPECT_EQ(grid().ActiveRow(), 6);

    doubleClick(6);
    EXPECT_EQ(tree(), kLoaded);

    // A clause row folds its element.
    doubleClick(8);
    // Row 8 held FR01, two rows below its element. The fold also brings the active row back to the
    // element's own row, 6.
    EXPECT_EQ(tree(), folded);
    EXPECT_EQ(grid().ActiveRow(), 6);
    // The policy's fold leaves the others as they are.
    doubleClick(1);
    // The policy's second clause is entry 1. Fire and Lightning must still be marked C after this
    // fold.
    folded[0] = "Policy|||C";
    folded.removeAt(1);
    EXPECT_EQ(tree(), folded);
    // A blank row does nothing.
    doubleClick(20);
    // Six rows are left by now, nine less the two folded under Fire and Lightning and the one
    // under the policy, so row 20 is blank.
    EXPECT_EQ(tree(), folded);
}

TEST_F(StdEndorsementViewTest, TypingChangesNothingAndTheCloseBoxCloses) {
    frmStdEndorsementView& s = open();
    grid().setFocus();
    // SetActiveCell takes the column first and then the row, the reverse of TextMatrix. This is
    // the description in row 1, a filled cell that typing or Delete could visibly change.
    grid().SetActiveCell(cr::kColDescription, 1);
    QTest::keyClicks(&grid(), "xyz");
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(tree(), kLoaded);
    s.close();
    // Closing leaves the deletion to a posted event and no event loop runs here, so the event is
    // delivered by hand. The reference s must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
