// The worksheet on the rating host: a row's detail screen opened by its product's screen code,
// rows deleted and undeleted as the rating screen's commands do it.

#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/rating_host.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddispatch.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridtotals.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// A section screen as the contract has it: OK marks the row in hand and unloads the screen.
class SectionStandIn : public QDialog {
public:
    SectionStandIn() {
        // The same name is used in three places: the screen registration, the check of what the
        // modal handler opened, and the isLoaded check after OK.
        setObjectName(QStringLiteral("frmPropertyDetailPVN"));
        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        (new QVBoxLayout(this))->addWidget(cmdOK);
        // The row marked is whichever gGridRow holds at the click, so a test must pick a row
        // before it opens the screen.
        connect(cmdOK, &QPushButton::clicked, this, [this] {
            GridMarkRiskChanged(gGridRow.Row);
            forms::Unload(this);
        });
        forms::markLoaded(this);
    }
    QPushButton* cmdOK;
};

// One location and section carry two risks, each with its own fire cover, so a deletion can be
// checked against a sibling branch that must stay untouched.
class WorksheetDeleteAndDispatchGui : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base's failure has to be
        // asked for here.
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        forms::registerScreen(QStringLiteral("frmPropertyDetailPVN"), [] { return new SectionStandIn; });
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        host = std::make_unique<RatingHost>();
        ASSERT_EQ(GridAttach(host->sprRating), kGridOk);
        DropGridKeys();
        GridClear();
        loc = add("L", 0, 1, 0, 0, 0, "Warehouse", 0);
        sect = add("S", loc, 1, 1, 0, 0, "Material Damage", 0);
        buildings = add("R", sect, 1, 1, 1, 0, "Buildings", 0);
        fire = add("C", buildings, 1, 1, 1, 1, "Fire", 100);
        contents = add("R", sect, 1, 1, 2, 0, "Contents", 0);
        contentsFire = add("C", contents, 1, 1, 2, 1, "Fire", 30);
        // Only the covers were given a premium. The totals carry them up the tree: 100 + 30 gives
        // 130 in row 0.
        ASSERT_EQ(GridUpdateTotals(), kGridOk);
        ASSERT_EQ(GridRefresh(0), kGridOk);
    }
    void TearDown() override {
        // The handler set by a test holds a reference to that test's local variable, so it must
        // not outlive the test.
        forms::setModalHandler({});
        host.reset();
        // The spread goes with the host, so the global pointer is cleared before the display is
        // reset.
        gobjGridSpread = nullptr;
        GridResetDisplay();
        ProductSessionTest::TearDown();
    }

    static qint16 add(const char* level, qint16 parent, qint32 l, qint32 s, qint32 r, qint32 c, const char* name,
                      qint64 premium) {
        return addRow(level, parent, l, s, r, c, [&](GridRow& row) {
            row.Name = QString::fromLatin1(name);
            row.Premium = Currency::fromWhole(premium);
            row.CoverageExists = true;  // loaded from the work grid
        });
    }
    static int line(qint16 row) { return gaGridRows[size_t(row)].Phys + 1; }
    // A null pixmap has cache key 0, so 0 here means that the cell shows no picture.
    qint64 pictureIn(qint16 row) const { return host->sprRating->CellPicture(line(row), 1).cacheKey(); }

    // The user puts the cursor on the row's line; the command copies that row into gGridRow.
    void pick(qint16 row) {
        // SetActiveCell takes the column first, while CellPicture and RowHidden take the line
        // first.
        host->sprRating->SetActiveCell(4, line(row));
        qint16 n = -1;
        ASSERT_EQ(GridGetRow(n, gGridRow), kGridOk);
        ASSERT_EQ(n, row);
    }

    std::unique_ptr<RatingHost> host;
    qint16 loc = 0, sect = 0, buildings = 0, fire = 0, contents = 0, contentsFire = 0;
};

TEST_F(WorksheetDeleteAndDispatchGui, TheSectionScreenOpensAndMarksItsRow) {
    QString opened;
    forms::setModalHandler([&opened](QWidget* screen) {
        // The name is copied before the click, because the click unloads the screen.
        opened = screen->objectName();
        auto* section = static_cast<SectionStandIn*>(screen);
        section->show();
        QTest::mouseClick(section->cmdOK, Qt::LeftButton);
        return 1;
    });
    pick(sect);
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_EQ(opened, QStringLiteral("frmPropertyDetailPVN"));
    EXPECT_TRUE(gaGridRows[size_t(sect)].RiskChanged && gaGridRows[size_t(sect)].Changed);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPropertyDetailPVN"))) << "OK unloads it";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(WorksheetDeleteAndDispatchGui, RowsAreDeletedAndUndeletedOnTheWorksheet) {
    EXPECT_EQ(gaGridRows[0].Premium, Money("130"));

    // Delete, as the rating screen's command runs it.
    pick(contents);
    ASSERT_EQ(GridValidateDelete(gGridRow), kGridOk);
    ASSERT_EQ(GridValidateRemainingRows(gGridRow), 0);
    GridDeferUpdate(true);
    ASSERT_EQ(GridMarkRowDeleted(gGridRow.Row), kGridOk);
    ASSERT_EQ(GridRefresh(0), kGridOk);
    GridDeferUpdate(false);
    // Contents' 30 has left the total: 130 - 30 = 100.
    EXPECT_EQ(gaGridRows[0].Premium, Money("100"));
    // Only the risk was marked, but its cover must follow it, so both lines are checked.
    for (qint16 row : {contents, contentsFire}) {
        EXPECT_FALSE(host->sprRating->RowHidden(line(row))) << "a stored row stays in view until the save";
        EXPECT_EQ(pictureIn(row), 0);
    }
    QTest::mouseClick(host->chkShowDeleted, Qt::LeftButton);
    ASSERT_TRUE(GridDeletedShown());
    for (qint16 row : {contents, contentsFire}) EXPECT_EQ(pictureIn(row), host->PicDeleted->pixmap().cacheKey());
    EXPECT_EQ(pictureIn(buildings), 0);

    // The mandatory Buildings risk is refused.
    pick(buildings);
    EXPECT_EQ(GridValidateDelete(gGridRow), kGridNotAllowed);

    // Undelete: the lines lose their marker, the premium comes back.
    pick(contents);
    // The refused delete left Buildings in gGridRow, hence the fresh pick before this call.
    ASSERT_EQ(GridValidateUndelete(gGridRow), kGridOk);
    ASSERT_EQ(GridUndeleteRow(gGridRow.Row), kGridOk);
    ASSERT_EQ(GridRefresh(0), kGridOk);
    // Deleted rows are still being shown, so an empty cell proves that the row is live again, not
    // merely that markers are switched off.
    for (qint16 row : {contents, contentsFire}) EXPECT_EQ(pictureIn(row), 0);
    EXPECT_EQ(gaGridRows[0].Premium, Money("130"));
    // This covers the refusal of Buildings too: it comes back as a return code, without a message
    // box.
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
