/*
 * Adds rows to a worksheet through GridAddRow and checks the numbers, modes, display positions and
 * refusals that come back, then runs PopulateAHPlans, which adds or stores a whole location. The
 * tests read the result both from the record handed back and from the global row and line tables,
 * so each fixture empties those globals before a test and puts the replaced hooks back after it.
 * The broker, the mandatory-risk service and the dialog are lambdas that record their calls in
 * fixture members and answer from others, which a test may change between two adds.
 */
#include "worksheet/gridadd.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/rating_host.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace koru::test {
namespace KORU_FILE_NS {

// Rows added to an empty worksheet of the demo property product, with the display hooks off
// (the spread is the GUI test's) and a broker that answers what the test says.
class GridAddRowTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the check is
        // needed to stop here as well.
        if (HasFatalFailure()) return;
        auto messages = testMessages();
        // Message 1710 is added to the file and the file read again, so that the refusal of an
        // unknown product element shows the text "<1710>", which the refusal test looks for.
        messages.push_back({1710, "<1710>"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, messages));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        gstrUserPermission = QStringLiteral("P");
        // The hooks come off before the worksheet is emptied, so clearing it cannot reach a
        // spread. Keys are dropped along with the rows, because a key left from an earlier test
        // would point to a row that is gone.
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        // The lambda reads brokerFails and brokerAnswer at the moment of each call, so a test can
        // change them between adds. It holds this, so TearDown has to take it out before the
        // fixture goes.
        GridAddServiceHooks().nextOSPObjectNumber = [this](const QString& table, const QString& column) {
            brokerAsked << table + "." + column;
            // The third argument is the error's source, which ends up as the title of the box the
            // user sees.
            if (brokerFails) throw RuntimeError(440, QStringLiteral("no session"), QStringLiteral("OSP Broker"));
            return brokerAnswer;
        };
    }
    void TearDown() override {
        GridAddServiceHooks() = GridAddServices{};
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        // The spread test attaches a grid owned by a local RatingHost, which is destroyed when the
        // test body ends. Clearing the pointer keeps the next test from reaching a dead widget.
        gobjGridSpread = nullptr;
        ProductSessionTest::TearDown();
    }

    // Adds a row of the level under parent for the element codes given; the record as it came back.
    GridRow add(const char* level, qint16 parent, qint32 sect = 0, qint32 risk = 0, qint32 cov = 0,
                const std::function<void(GridRow&)>& fill = {}, qint32* result = nullptr) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QString::fromLatin1(level);
        // The name is made from the element codes, for example "C2/1/1", so a failed expectation
        // tells which row it was about.
        row.Name = row.Level + QString::number(sect) + "/" + QString::number(risk) + "/" + QString::number(cov);
        row.Parent = parent;
        row.SectCd = sect;
        row.RiskCd = risk;
        row.CovCd = cov;
        if (fill) fill(row);
        // GridAddRow writes the numbers, modes and position it works out into this same record,
        // which is why the record is returned. A caller that passes result expects a possible
        // refusal and judges the code itself; without it, anything but kGridOk fails the test.
        const qint32 r = GridAddRow(row, false);
        if (result) *result = r;
        else EXPECT_EQ(r, kGridOk) << row.Name.toStdString();
        return row;
    }

    QStringList brokerAsked;
    qint32 brokerAnswer = 40;
    bool brokerFails = false;
};

TEST_F(GridAddRowTest, ObjectNumbersFollowTheHighestOfTheLevelInTheWholeWorksheet) {
    const GridRow loc1 = add("L", 0), loc2 = add("L", 0);
    EXPECT_EQ(loc1.LocNo, 1);
    EXPECT_EQ(loc2.LocNo, 2);
    // Both sections have code 1, yet they get numbers 1 and 2. The code says which product section
    // it is, while the number counts sections over all locations.
    EXPECT_EQ(add("S", loc1.Row, 1).SectNo, 1);
    EXPECT_EQ(add("S", loc2.Row, 1).SectNo, 2) << "numbers run across locations";
    const GridRow third = add("S", loc2.Row, 2);
    EXPECT_EQ(third.SectNo, 3);
    EXPECT_EQ(third.LocNo, 2);

    // A section deleted before it was ever stored gives its number again; a stored one never.
    GridRow fourth = add("S", loc1.Row, 2);
    EXPECT_EQ(fourth.SectNo, 4);
    // The flag is set straight in the store and CoverageExists is still false, so the highest
    // section that counts is 3 and number 4 is given out again. Once CoverageExists is set on the
    // deleted row, its 4 counts and the next section gets 5.
    gaGridRows[size_t(fourth.Row)].Deleted = true;
    fourth = add("S", loc1.Row, 2);
    EXPECT_EQ(fourth.SectNo, 4);
    gaGridRows[size_t(fourth.Row)].Deleted = true;
    gaGridRows[size_t(fourth.Row)].CoverageExists = true;
    EXPECT_EQ(add("S", loc1.Row, 2).SectNo, 5);

    // Below a section the row takes its parent's numbers; a coverage also the risk's limit.
    const GridRow risk = add("R", third.Row, 2, 1, 0, [](GridRow& r) { r.PerOccLimit = Money("500000"); });
    EXPECT_EQ(risk.LocNo, 2);
    EXPECT_EQ(risk.SectNo, 3);
    EXPECT_EQ(risk.RiskNo, 1);
    const GridRow lost = add("C", risk.Row, 2, 1, 1);
    EXPECT_EQ(lost.SectNo, 3);
    EXPECT_EQ(lost.RiskNo, 1);
    EXPECT_EQ(lost.CovNo, 1);
    EXPECT_EQ(lost.PerOccLimit, Money("500000"));
    EXPECT_EQ(lost.AggLimit, Money("0"));
    const GridRow kept = add("C", risk.Row, 2, 1, 1, [](GridRow& r) {
        r.CovNo = 7;
        r.PerOccLimit = Money("1000");
    });
    EXPECT_EQ(kept.CovNo, 7) << "a number the caller gave is kept";
    EXPECT_EQ(kept.PerOccLimit, Money("1000"));
    // The highest coverage number is now the 7 the caller chose, so the next one is 8 and not 2.
    EXPECT_EQ(add("C", risk.Row, 2, 1, 1).CovNo, 8);
    EXPECT_TRUE(brokerAsked.isEmpty());
}

// The cases build on one another, because each adds a row that raises the highest number of its
// level. After the first, section 40 exists; the second broker answer, 7, is below the local next
// number, so 41 is used. A location takes the broker's answer less one: 40 gives 39.
TEST_F(GridAddRowTest, OutOfSequenceNumbersComeFromTheBroker) {
    const GridRow loc = add("L", 0);
    const GridRow section = add("S", loc.Row, 1);
    const GridRow risk = add("R", section.Row, 1, 1);
    gstrAppMode = QStringLiteral("ES");
    const struct {
        const char* level;
        qint16 parent;
        qint32 sect, risk, cov;
        qint32 broker;
        // A pointer to the member to compare, so one loop can check SectNo, RiskNo, CovNo and
        // LocNo alike.
        qint32 GridRow::*number;
        qint32 expected;
        const char* asked;
    } cases[] = {
        {"S", loc.Row, 2, 0, 0, 40, &GridRow::SectNo, 40, "TPOLSECT.Sect_Obj_no"},
        {"S", loc.Row, 2, 0, 0, 7, &GridRow::SectNo, 41, "TPOLSECT.Sect_Obj_no"},  // below the local next one
        {"R", section.Row, 1, 2, 0, 40, &GridRow::RiskNo, 40, "TPOLRISK.Risk_Obj_no"},
        {"C", risk.Row, 1, 1, 1, 40, &GridRow::CovNo, 40, "TCOVGOBJ.Cov_Obj_no"},
        {"L", 0, 0, 0, 0, 40, &GridRow::LocNo, 39, "TPOLLOC.Location_no"},  // endorsements number locations too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.broker));
        // Set again for each case, so that no case depends on what an earlier add did to the
        // switch.
        gbUseOSPNumbers = true;
        brokerAsked.clear();
        brokerAnswer = c.broker;
        EXPECT_EQ(add(c.level, c.parent, c.sect, c.risk, c.cov).*c.number, c.expected);
        EXPECT_EQ(brokerAsked, QStringList{c.asked});
    }

    // No number from the broker, or no broker at all: its box, and nothing is added.
    const qint16 before = giGridRowsInUse;
    brokerFails = true;
    qint32 result = 0;
    add("C", risk.Row, 1, 1, 2, {}, &result);
    EXPECT_EQ(result, kGridBadLevel);
    // An empty function stands for having no broker at all. It must end like the throwing one:
    // kGridBadLevel, one box and no new row.
    GridAddServiceHooks().nextOSPObjectNumber = {};
    add("C", risk.Row, 1, 1, 2, {}, &result);
    EXPECT_EQ(result, kGridBadLevel);
    EXPECT_EQ(giGridRowsInUse, before);
    ASSERT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(boxes->boxes()[0].text, "Unable to get Next OSP Object Number");
    EXPECT_EQ(boxes->boxes()[0].title, "OSP Broker") << "titled with the failure's source";
    EXPECT_EQ(boxes->boxes()[1].text, "Unable to get Next OSP Object Number");

    // Outside an endorsement a location add switches the broker off for good.
    gstrAppMode = QStringLiteral("NS");
    brokerAsked.clear();
    const GridRow plain = add("L", 0);
    // Local numbering goes on from the rows added above: the highest location is 39 and the
    // highest section 41, so these rows get 40 and 42.
    EXPECT_EQ(plain.LocNo, 40);
    EXPECT_FALSE(gbUseOSPNumbers);
    EXPECT_EQ(add("S", plain.Row, 1).SectNo, 42);
    EXPECT_TRUE(brokerAsked.isEmpty());
}

// Two kinds of refusal are told apart. A wrong parent or a level that cannot be added is answered
// by the result code alone, while an unknown level or an element the product lacks also shows a
// box.
TEST_F(GridAddRowTest, RefusedRowsLeaveTheWorksheetAsItWas) {
    const GridRow loc = add("L", 0);
    const GridRow section = add("S", loc.Row, 1);
    const struct {
        const char* level;
        qint16 parent;
        qint32 sect;
        qint32 expected;
        const char* box;
    } cases[] = {
        {"S", 0, 1, kGridParentLevel, nullptr},
        {"L", loc.Row, 0, kGridParentLevel, nullptr},
        {"C", section.Row, 1, kGridParentLevel, nullptr},
        {"R", 9, 1, kGridParentLevel, nullptr},  // a free slot is no parent
        {"P", 0, 0, kGridBadLevel, nullptr},
        {"E", 0, 0, kGridBadLevel, nullptr},
        {"X", 0, 0, kGridFailed, "GridAddRow Error (2005)"},
        // An element the product does not have: its own result, so callers do not go on.
        {"S", loc.Row, 9, kProdNotFound, "<1710>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " under " + std::to_string(c.parent));
        boxes->clear();
        // Deferral is switched on by hand before each add, so the check below shows that the
        // refused add itself ended it.
        GridDeferUpdate(true);
        const qint16 before = giGridRowsInUse;
        qint32 result = 0;
        add(c.level, c.parent, c.sect, 0, 0, {}, &result);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(giGridRowsInUse, before);
        EXPECT_FALSE(GridUpdateDeferred()) << "deferral ends on every way out";
        if (c.box) {
            ASSERT_EQ(boxes->texts().size(), 1);
            EXPECT_TRUE(boxes->texts().first().contains(QLatin1String(c.box))) << boxes->texts().first().toStdString();
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty());
        }
    }
    EXPECT_TRUE(reports.isEmpty());
}

// The expected modes and permissions belong to the demo product's records, so a change to that
// data changes these values. The records handed back are compared, not only the store.
TEST_F(GridAddRowTest, ModesPermissionsAndPlaceComeFromTheProduct) {
    const GridRow loc = add("L", 0);
    EXPECT_EQ(loc.FormMode, 2);
    EXPECT_EQ(loc.RateModifyAllowed, " ");
    EXPECT_EQ(loc.UserPremiumAllowed, "P");
    const GridRow section = add("S", loc.Row, 1);
    EXPECT_EQ(section.FormMode, 2) << "Material Damage's screen is mandatory";
    const GridRow stock = add("R", section.Row, 1, 3);
    EXPECT_EQ(stock.FormMode, 1) << "Stock has no screen";
    const GridRow buildings = add("R", section.Row, 1, 1);
    // Added out of order: the display puts fire (sort 1) before flood (sort 2).
    const GridRow flood = add("C", buildings.Row, 1, 1, 2);
    const GridRow fire = add("C", buildings.Row, 1, 1, 1);
    EXPECT_EQ(flood.FormMode, 2);
    EXPECT_EQ(flood.RateModifyAllowed, "R");
    EXPECT_EQ(fire.FormMode, 1);
    EXPECT_EQ(fire.RateModifyAllowed, "A");
    // Positions are read from the store, because each returned record holds the position from its
    // own add. Flood came back before fire was put in front of it; only fire, added last, can be
    // compared with its own copy.
    EXPECT_EQ(gaGridRows[size_t(fire.Row)].Phys, fire.Phys);
    EXPECT_LT(gaGridRows[size_t(fire.Row)].Phys, gaGridRows[size_t(flood.Row)].Phys);
    EXPECT_LT(gaGridRows[size_t(buildings.Row)].Phys, gaGridRows[size_t(stock.Row)].Phys)
        << "Buildings sorts before Stock";
    for (qint16 n : {loc.Row, section.Row, flood.Row, fire.Row}) EXPECT_TRUE(gaGridRows[size_t(n)].Changed);
    // The two tables refer to each other: a row holds its display position in Phys, and the line
    // at that position holds the row's number.
    EXPECT_EQ(gaGridLines[size_t(fire.Phys)].Row, fire.Row);
}

TEST_F(GridAddRowTest, TheStoreGrowsAndAKeyStaysWithItsFirstRow) {
    const GridRow loc = add("L", 0);
    GridRow first, second;
    // The policy row, the location and eight sections make ten rows. All eight sections have code
    // 1, so they share the key L0001S01 although their section numbers differ.
    for (int i = 0; i < 8; ++i) {
        const GridRow s = add("S", loc.Row, 1);
        if (i == 0) first = s;
        if (i == 1) second = s;
    }
    // Ten rows in use of ten slots would leave none free: the store grew by ten.
    EXPECT_EQ(giGridRowsInUse, 10);
    EXPECT_EQ(giGridCapacity, 20);
    // The new slots 10 to 19 must be marked free with level "E", just as the first ten were.
    for (size_t i = 10; i < 20; ++i) EXPECT_EQ(gaGridRows[i].Level, "E");
    qint16 found = -1;
    ASSERT_EQ(GridFindRow(QStringLiteral("L0001S01"), found), kGridOk);
    EXPECT_EQ(found, first.Row);
    EXPECT_NE(second.Phys, first.Phys) << "the second row with the key is shown all the same";
}

TEST_F(GridAddRowTest, RisksOfASectionAreCollectedInRowOrder) {
    const GridRow loc = add("L", 0);
    const GridRow sect1 = add("S", loc.Row, 1), sect2 = add("S", loc.Row, 2);
    const GridRow stock = add("R", sect1.Row, 1, 3), buildings = add("R", sect1.Row, 1, 1);
    add("R", sect2.Row, 2, 1);
    // Deleted in the store only, to show that a deleted risk is still collected.
    gaGridRows[size_t(stock.Row)].Deleted = true;
    QVariantList items{QStringLiteral("kept")};
    GridCollectRisks(1, sect1.SectNo, items);
    // The list is added to, not replaced, and each risk gives four values, the first its code and
    // the last its number. Stock was added first, so it comes first with 3, its name, 1, 1,
    // although the display puts Buildings above it. The risk of the second section is left out.
    EXPECT_EQ(items, QVariantList({QStringLiteral("kept"), 3, stock.Name, 1, 1, 1, buildings.Name, 1, 2}));
    QVariantList none;
    // Neither call matches: this section number belongs to location 1, not 2, and there is no
    // section 99.
    GridCollectRisks(2, sect1.SectNo, none);
    GridCollectRisks(1, 99, none);
    EXPECT_TRUE(none.isEmpty());
}

// The rating screen adds a location and its property rows on the spread.
TEST_F(GridAddRowTest, AddedRowsShowOnTheRatingSpreadWithTheirTotals) {
    // SetUp took the display hooks off. They go back on here, before the spread is attached and
    // the worksheet cleared, so that the rows reach the grid.
    GridHooks() = GridStandardHooks();
    RatingHost host;
    ASSERT_EQ(GridAttach(host.sprRating), kGridOk);
    GridClear();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const GridRow loc = add("L", 0, 0, 0, 0, [](GridRow& r) { r.Name = "Warehouse"; });
    const GridRow section = add("S", loc.Row, 1, 0, 0, [](GridRow& r) { r.Name = "Material Damage"; });
    const GridRow risk = add("R", section.Row, 1, 1, 0, [](GridRow& r) { r.Name = "Buildings"; });
    // Built by hand because add() passes false as the second argument of GridAddRow, and this row
    // is added with true.
    GridRow cover;
    GridEmptyRow(cover);
    cover.Level = "C";
    cover.Name = "Fire";
    cover.Parent = risk.Row;
    cover.SectCd = 1;
    cover.RiskCd = 1;
    cover.CovCd = 1;
    cover.Premium = Money("120");
    ASSERT_EQ(GridAddRow(cover, true), kGridOk);
    ASSERT_EQ(GridRefresh(0), kGridOk);
    forms::Grid* g = host.sprRating;
    EXPECT_EQ(g->MaxRows(), giGridRowsInUse);
    // Phys counts from 0 with the policy row first, while the policy row is row 1 of the spread,
    // hence the + 1. Each row here goes below those before it, so the positions in the returned
    // records still hold.
    EXPECT_EQ(g->TextMatrix(loc.Phys + 1, 2), "Warehouse");
    EXPECT_EQ(g->TextMatrix(section.Phys + 1, 3), "Material Damage");
    EXPECT_EQ(g->TextMatrix(cover.Phys + 1, 5), "Fire");
    EXPECT_EQ(g->TextMatrix(1, 9), "120.00") << "the policy row totals the new cover";
}

// A plan product of line 02 with one plan, the client's address, the WIP, and a stand-in for the
// policy-add dialog that records the row it was opened on.
class PlanLocationTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        // The product gets a single section, so PopulateAHPlans can add the plan without asking.
        // The last test but one switches to PRP01, which has several.
        server->sql(QStringLiteral(
            "INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd, product_nm) "
            "VALUES ('CHN001', 'AHP01', '02', 'HKHM6LOCFRM', 'Personal Accident Plans')"));
        server->sql(QStringLiteral(
            "INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, form_cd, "
            "mandatory_form_fg) VALUES ('CHN001', 'AHP01', '01', '2000-01-01T00:00:00.000', 'Plan A', '', 'N')"));
        gstrProductCd = QStringLiteral("AHP01");
        gstrAppMode = QStringLiteral("NS");
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrCountryCd = QStringLiteral("CN");
        gClientRecord.StreetNo = QStringLiteral("88");
        // The leading blanks are deliberate: the location's name and its stored address are both
        // expected without them.
        gClientRecord.AddressLine1 = QStringLiteral("  Century Avenue");
        gClientRecord.City = QStringLiteral("Shanghai");
        gClientRecord.CountryName = QStringLiteral("China");
        gClientRecord.PostalCode = QStringLiteral("200120");
        gClientRecord.RegionCd = QStringLiteral("E");
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        forms::registerScreen(QStringLiteral("frmPolicyAdd"), [] {
            auto* dialog = new QWidget;
            dialog->setObjectName(QStringLiteral("frmPolicyAdd"));
            return dialog;
        });
        // The handler answers in place of a user, so no modal loop blocks the test. It notes the
        // level and name of gGridRow at that moment, as in "frmPolicyAdd:SPlan A", and deletes the
        // screen itself.
        forms::setModalHandler([this](QWidget* screen) {
            openedOn << screen->objectName() + ":" + gGridRow.Level + gGridRow.Name;
            delete screen;
            return 1;
        });
        // Only reports a number of risks and adds no rows, so the row counts in the tests cover
        // locations and sections alone.
        GridAddServiceHooks().addMandatoryRisks = [this](GridRow& section) {
            risksAskedFor << section.Name;
            return mandatoryRisks;
        };
    }
    void TearDown() override {
        // Both this handler and the service hooks hold this, so they are taken out before the
        // fixture goes. gGridRow is global and would otherwise carry its row into the next test.
        forms::setModalHandler({});
        GridAddServiceHooks() = GridAddServices{};
        GridHooks() = GridStandardHooks();
        gGridRow = GridRow{};
        ProductSessionTest::TearDown();
    }

    QStringList rows() const {
        QStringList out;
        // Starts at 1 to leave out the policy in row 0. A section of location 1 reads "S1.1 Plan
        // A".
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            const GridRow& r = gaGridRows[size_t(i)];
            out << r.Level + QString::number(r.LocNo) + "." + QString::number(r.SectNo) + " " + r.Name;
        }
        return out;
    }
    QStringList location() {
        const auto r = server->sql(QStringLiteral("SELECT loc_no, loc_nm, street_no, addr_line_1, city_nm, postal_cd, "
                                                  "region_cd, country_cd FROM tlocatew WHERE wip_no = '0000000042'"));
        QStringList out;
        for (const auto& row : r.rows)
            for (const QVariant& v : row) out << v.toString().trimmed();
        return out;
    }

    QStringList openedOn, risksAskedFor;
    qint16 mandatoryRisks = 0;
};

TEST_F(PlanLocationTest, AddLocationBringsThePlanAndAsksForRisksTheProductDoesNotAdd) {
    gbGridAddMode = true;
    PopulateAHPlans();
    EXPECT_EQ(rows(), QStringList({"L1.0 Century Avenue", "S1.1 Plan A"}));
    EXPECT_EQ(risksAskedFor, QStringList{"Plan A"});
    EXPECT_EQ(openedOn, QStringList{"frmPolicyAdd:SPlan A"}) << "no mandatory risks: the user picks them";
    EXPECT_EQ(location(), QStringList({"1", "Century Avenue", "88", "Century Avenue", "Shanghai", "200120", "E", "CN"}));

    // Mandatory risks added by the product: no dialog.
    openedOn.clear();
    mandatoryRisks = 2;
    PopulateAHPlans();
    // Two locations with one section each make four; the two mandatory risks were only reported.
    EXPECT_EQ(rows().size(), 4);
    EXPECT_TRUE(openedOn.isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(PlanLocationTest, AProductOfSeveralSectionsLetsTheUserPickThem) {
    gstrProductCd = QStringLiteral("PRP01");
    gbGridAddMode = true;
    PopulateAHPlans();
    EXPECT_EQ(rows(), QStringList{"L1.0 Century Avenue"});
    EXPECT_EQ(openedOn, QStringList{"frmPolicyAdd:LCentury Avenue"});
    EXPECT_TRUE(risksAskedFor.isEmpty());
}

// With gbGridAddMode on, PopulateAHPlans adds a location; with it off, it stores gGridRow back
// into its existing row. The first part therefore changes a name without adding rows, and one
// mandatory risk is reported throughout so that no dialog opens.
TEST_F(PlanLocationTest, ADrillDownStoresTheRowInHandAndAFailedAddressAddsNothing) {
    gbGridAddMode = true;
    mandatoryRisks = 1;
    PopulateAHPlans();
    gbGridAddMode = false;
    qint16 n = 1;
    ASSERT_EQ(GridGetRow(n, gGridRow), kGridOk);
    gGridRow.Name = QStringLiteral("Century Avenue 88");
    PopulateAHPlans();
    EXPECT_EQ(rows(), QStringList({"L1.0 Century Avenue 88", "S1.1 Plan A"}));

    // The server refuses the address (no WIP): no row for a location it did not store.
    gstrRefNo.clear();
    gbGridAddMode = true;
    boxes->clear();
    PopulateAHPlans();
    EXPECT_EQ(rows().size(), 2);
    EXPECT_FALSE(boxes->texts().isEmpty()) << "the server's refusal was shown";
    EXPECT_TRUE(openedOn.isEmpty());
}

}  // namespace
}  // namespace koru::test
