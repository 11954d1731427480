/*
 * Checks the dialog that adds sections, risks or coverages under a worksheet row, and the walk
 * that adds the mandatory rows beneath a new one. The tests build a tree in gaGridRows with
 * addRow, then call the AddMandatory routines directly or open the dialog with openOn, which hands
 * the row over in the global gGridRow. Results are read from the grid, the dialog's two lists, the
 * recorded message boxes and the tcovextnw rows on the test server. Grid, product, mode flags and
 * hooks are all global state, so SetUp puts them in a known state and TearDown gives the hooks
 * back.
 */
#include "newbusiness/PolicyAdd_cr.h"

#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "newbusiness/frmPolicyAdd.h"
#include "newbusiness/mandatory.h"
#include "platform/forms/controls.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QListWidget>
#include <QPointer>


namespace koru::test {
namespace KORU_FILE_NS {

using namespace PolicyAdd_cr;

// The demo's package products on an empty worksheet of WIP 0000000042/01 in new business, the
// display hooks off and the walk behind the grid engine's hooks.
class PolicyAddTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the steps below would run on a session that was never set up.
        if (HasFatalFailure()) return;
        runSeedFile(QStringLiteral(":/database/seed/demo/products_add.sql"));
        // Each number listed here shows as its own text, such as "<1452>", so the tests can
        // compare boxes without the real wording.
        useNumberedMessages({1348, 1422, 1428, 1429, 1452, 1453, 1474, 1495, 1496, 1710, 1838});
        setWorkInProgress();
        gstrAppMode = QStringLiteral("NS");
        gstrUserPermission = QStringLiteral("P");
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        InstallMandatoryRoutines();
        useProduct("PAM01");
    }
    void TearDown() override {
        // Sources set by the tests hold references to locals of a test body that has ended by now,
        // so no later call may reach them.
        SetOSPPickListSource({});
        GridAddServiceHooks() = GridAddServices{};
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        ProductSessionTest::TearDown();
    }

    void useProduct(const char* code) {
        gstrProductCd = QString::fromLatin1(code);
        gstrLocDetailFormCd = gstrProductCd == u"PAA01" ? QStringLiteral("AUTODETSFRM") : QStringLiteral("FRMPROPLOCN");
        // The links are cached, so the reset comes before the read. A test that changes tprodlink
        // or switches the product has to call this again to see the new links.
        ProdResetCaches();
        ASSERT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), 0);
    }

    // Adds one row under a parent that is already in the grid and returns it with its row number
    // filled in, ready to be the parent of the next. A row takes the product codes above it from
    // its parent: coverage 2 under risk 3 of section 1 gets SectCd 1, RiskCd 3 and CovCd 2.
    // Without a name it is called by level and code, such as "S2".
    static GridRow addRow(const char* level, qint16 parent, qint32 code, const QString& name = QString()) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QString::fromLatin1(level);
        row.Name = name.isEmpty() ? row.Level + QString::number(code) : name;
        row.Parent = parent;
        if (row.Level == u"S") row.SectCd = code;
        if (row.Level == u"R") row.RiskCd = code;
        if (row.Level == u"C") row.CovCd = code;
        // A location hangs directly under the policy row, number 0, and has no section or risk
        // code to inherit.
        if (row.Level != u"L") {
            const GridRow& p = gaGridRows[size_t(parent)];
            row.SectCd = row.Level == u"S" ? code : p.SectCd;
            row.RiskCd = row.Level == u"R" ? code : p.RiskCd;
        }
        EXPECT_EQ(GridAddRow(row, true), 0) << level << code;
        return row;
    }

    // Level, name and parent of every row after the policy row, in row order.
    static QStringList rowsInOrder() {
        QStringList out;
        // Rows marked Deleted are listed as well, since only the row count limits the loop.
        // "S:Money<1" reads as the section Money whose parent is row 1.
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            const GridRow& r = gaGridRows[size_t(i)];
            out << r.Level + ":" + r.Name + "<" + QString::number(r.Parent);
        }
        return out;
    }

    // loc/sect/risk/cov numbers of the WIP's coverage-extension rows.
    QStringList extensions() {
        QStringList out;
        const auto r = server->sql(QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, app_mode FROM tcovextnw "
                                                  "WHERE wip_no = '0000000042' ORDER BY sect_no, risk_no, cov_no"));
        for (const auto& row : r.rows)
            out << QStringLiteral("%1/%2/%3/%4 %5")
                       .arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                            row.value(3).toString(), row.value(4).toString().trimmed());
        return out;
    }

    // The dialog over the row, loaded as the worksheet's Add opens it; gone with the holder
    // unless OK or Cancel unloaded it first.
    struct Opened {
        explicit Opened(frmPolicyAdd* d) : dialog(d) {}
        // The destructor deletes the dialog, so a copy would delete it twice. openOn can still
        // return a holder by value because it is built directly in the caller's variable.
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;
        ~Opened() { delete dialog.data(); }
        QPointer<frmPolicyAdd> dialog;
        frmPolicyAdd* operator->() const { return dialog.data(); }
        frmPolicyAdd& operator*() const { return *dialog; }
    };
    static Opened openOn(const GridRow& row) {
        // The dialog loads inside its constructor and finds its row in gGridRow, so the assignment
        // has to come first.
        gGridRow = row;
        return Opened(new frmPolicyAdd);
    }

    // Each entry as its text and item data, which is the product's code for it: "Money=3" is
    // section 3.
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < forms::ListCount(list); ++i)
            out << forms::List(list, i) + "=" + QString::number(forms::ItemData(list, i));
        return out;
    }
};

TEST_F(PolicyAddTest, ANewLocationGetsItsMandatoryTreeInOrderWithOneExtensionPerCoverage) {
    GridRow location = addRow("L", 0, 0, QStringLiteral("Plant"));
    AddMandatorySections(location);
    // The walk goes depth first: the section becomes row 2, Buildings row 3 with its Fire in row
    // 4, then Contents row 5, again under row 2, with its Fire in row 6.
    EXPECT_EQ(rowsInOrder(), (QStringList{"L:Plant<0", "S:Fire and Perils<1", "R:Buildings<2", "C:Fire<3",
                                           "R:Contents<2", "C:Fire<5"}));
    // Object numbers as the row add gave them: the second coverage is the worksheet's second.
    EXPECT_EQ(extensions(), (QStringList{"1/1/1/1 NS", "1/1/2/2 NS"}));

    // Row 6 is the second Fire, the one under Contents.
    const GridRow& coverage = gaGridRows[6];
    // Drops the first two words of the command and splits the rest at each comma and blank, which
    // works as long as no value contains that pair itself.
    const QStringList values = CoverageExtensionCommand(coverage).section(u' ', 2).split(QStringLiteral(", "));
    ASSERT_EQ(values.size(), 37);
    // Location, section, risk and coverage number, the same 1/1/2/2 that the stored extension
    // shows above.
    EXPECT_EQ(values.mid(7, 4), (QStringList{"1", "1", "2", "2"}));
    EXPECT_EQ(values[15], "0");
    EXPECT_EQ(values[31], "'NS'");
    EXPECT_EQ(values[36], "' '");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PolicyAddTest, OnlyMandatoryLinksAddRowsAndACoverageHasNoChildren) {
    GridRow location = addRow("L", 0, 0);
    GridRow section = addRow("S", location.Row, 1);
    GridRow stock = addRow("R", section.Row, 3);  // under exclusive links only
    GridRow flood = addRow("C", stock.Row, 2);
    const qint16 before = giGridRowsInUse;
    AddMandatoryChildren(stock);
    AddMandatoryChildren(flood);
    EXPECT_EQ(giGridRowsInUse, before);
    // Sections are added by AddMandatorySections, so a location is refused here with an exception,
    // and before any row is added.
    EXPECT_THROW(AddMandatoryChildren(location), RuntimeError);
    EXPECT_EQ(giGridRowsInUse, before);
}

TEST_F(PolicyAddTest, AMandatoryRiskTheProductLacksIsToldAndSkipped) {
    // Two mandatory links for section 3: risk 9, which the product does not have, and risk 1,
    // Money on Premises.
    server->sql(QStringLiteral("INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, "
                               "child_level_cd, child_no, link_type_cd, effective_dt, expiry_dt) VALUES "
                               "('CHN001', 'PAM01', 'S', 3, 'R', 9, 'M', '2000-01-01T00:00:00.000', "
                               "'2099-12-31T00:00:00.000'), ('CHN001', 'PAM01', 'S', 3, 'R', 1, 'M', "
                               "'2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000')"));
    useProduct("PAM01");
    GridRow location = addRow("L", 0, 0);
    GridRow money = addRow("S", location.Row, 3, QStringLiteral("Money"));
    // The result counts the risks added: the skipped risk 9 is not in it, nor is the coverage
    // Theft that came along under risk 1.
    EXPECT_EQ(AddMandatoryRisks(money), 1);
    // The box names the missing row by its key: location 1 in four digits, section 3 in two, risk
    // 9 in five.
    EXPECT_EQ(boxes->texts(), QStringList{"<1474> L0001S03R00009 <1428>"});
    EXPECT_EQ(rowsInOrder().mid(2), (QStringList{"R:Money on Premises<2", "C:Theft<3"}));
    GridRow machinery = addRow("S", location.Row, 2);
    EXPECT_EQ(AddMandatoryRisks(machinery), 1);
}

TEST_F(PolicyAddTest, AutomobileCoveragesTakeTheirOwnLimitOrTheirVehiclesThree) {
    useProduct("PAA01");
    GridRow location = addRow("L", 0, 0);
    GridRow section = addRow("S", location.Row, 1);
    // Built by hand because addRow sets no limits; three different amounts show which limit ends
    // up where.
    GridRow vehicle;
    GridEmptyRow(vehicle);
    vehicle.Level = QStringLiteral("R");
    vehicle.Parent = section.Row;
    vehicle.SectCd = 1;
    vehicle.RiskCd = 1;
    vehicle.PerOccLimit = Currency::fromWhole(100000);
    vehicle.AggLimit = Currency::fromWhole(200000);
    vehicle.OtherLimit = Currency::fromWhole(300000);
    ASSERT_EQ(GridAddRow(vehicle, true), 0);
    AddMandatoryCoverages(vehicle);
    // Policy, location, section and vehicle are rows 0 to 3, so the two coverages must be rows 4
    // and 5. This stops the test before it reads rows that were not added.
    ASSERT_EQ(giGridRowsInUse, 6);
    const GridRow& collision = gaGridRows[4];
    const GridRow& windscreen = gaGridRows[5];
    EXPECT_EQ(collision.Name, "Collision");
    EXPECT_EQ(collision.PerOccLimit, Currency::fromWhole(100000));
    EXPECT_EQ(collision.AggLimit, Currency::fromWhole(200000));
    EXPECT_EQ(collision.OtherLimit, Currency::fromWhole(300000));
    // Windscreen brings a limit of its own, so nothing is copied from the vehicle and its other
    // two limits stay zero. Collision has none and takes all three.
    EXPECT_EQ(windscreen.PerOccLimit, Currency::fromWhole(5000));
    EXPECT_TRUE(windscreen.AggLimit.isZero());
    EXPECT_TRUE(windscreen.OtherLimit.isZero());
}

TEST_F(PolicyAddTest, ARefusedExtensionKeepsTheWalksRowsAndSavesNoExtension) {
    GridRow location = addRow("L", 0, 0);
    {
        // The procedure refuses only while this object lives, hence the inner block.
        RefusedProcedure refused(QStringLiteral("cl_cr_tcovextnw_pru"), QStringLiteral("No extensions today."));
        AddMandatorySections(location);
    }
    // The policy row and the six rows of the full tree: called directly, the walk reports the
    // refusal but takes no row back. Only PolicyOK undoes rows.
    EXPECT_EQ(giGridRowsInUse, 7);
    EXPECT_TRUE(extensions().isEmpty());
    EXPECT_TRUE(boxes->texts().join(" ").contains("No extensions today.")) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PolicyAddTest, ThePickListLeavesOutWhatIsMandatoryPresentChosenOrExcluded) {
    GridRow location = addRow("L", 0, 0, QStringLiteral("Plant"));
    GridRow machinery = addRow("S", location.Row, 2);
    GridRow fire = addRow("S", location.Row, 1);
    GridRow stock = addRow("R", fire.Row, 3);
    {
        auto s = openOn(location);
        // Fire and Perils is mandatory and already there, and Machinery Breakdown is there too,
        // which leaves Money.
        EXPECT_EQ(items(s->lstSelect), QStringList{"Money=3"});
    }
    // A row marked Deleted no longer counts as present, so its section is offered again.
    gaGridRows[size_t(machinery.Row)].Deleted = true;
    {
        auto s = openOn(location);
        EXPECT_EQ(items(s->lstSelect), (QStringList{"Machinery Breakdown=2", "Money=3"}));
    }
    auto s = openOn(stock);
    ASSERT_EQ(items(s->lstSelect), (QStringList{"Flood=2", "Earthquake=3", "Riot and Strike=4"}));
    forms::setListIndex(s->lstSelect, 0);
    // Moving Flood over also takes Earthquake off the offer, because the two exclude each other.
    PolicyAdd(*s);
    EXPECT_EQ(items(s->lstSelect), QStringList{"Riot and Strike=4"});
    EXPECT_EQ(items(s->lstAdd), QStringList{"Flood=2"});
    forms::setListIndex(s->lstAdd, 0);
    // Taking Flood back brings Earthquake back with it, and both return to their old places. With
    // nothing chosen, OK is off again.
    frmPolicyAdd_cmdRemove_Click_Core(*s);
    EXPECT_EQ(items(s->lstSelect), (QStringList{"Flood=2", "Earthquake=3", "Riot and Strike=4"}));
    EXPECT_FALSE(s->cmdOK->isEnabled());

    // An existing earthquake rules the flood out under its own risk only.
    addRow("C", stock.Row, 3);
    GridRow other = addRow("L", 0, 0);
    GridRow otherFire = addRow("S", other.Row, 1);
    GridRow otherStock = addRow("R", otherFire.Row, 3);
    // The unnamed holder lives until the end of the expression, so the list is read from a living
    // dialog that is gone before the next one opens.
    EXPECT_EQ(items(openOn(stock)->lstSelect), QStringList{"Riot and Strike=4"});
    EXPECT_EQ(items(openOn(otherStock)->lstSelect),
              (QStringList{"Flood=2", "Earthquake=3", "Riot and Strike=4"}));
}

TEST_F(PolicyAddTest, SectionAccountHidesWhatTheManagerMayNotBeOffered) {
    useProduct("PAC01");
    GridRow location = addRow("L", 0, 0);
    const struct {
        const char* manager;
        QStringList offered;
    } cases[] = {
        {"B", {"Public Liability=1", "Employers Liability=2", "Product Recall=3"}},
        {"A", {"Public Liability=1", "Employers Liability=2", "Product Recall=3", "Directors and Officers=4"}},
        {"X", {"Public Liability=1", "Employers Liability=2", "Product Recall=3", "Directors and Officers=4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manager);
        // Set before the dialog opens, since the list is filled during its load.
        gstrManagerCd = QString::fromLatin1(c.manager);
        EXPECT_EQ(items(openOn(location)->lstSelect), c.offered);
    }
}

TEST_F(PolicyAddTest, OutOfSequenceTheBrokerPicksFromWhatIsLeft) {
    GridRow location = addRow("L", 0, 0);
    GridRow fire = addRow("S", location.Row, 1);
    addRow("S", location.Row, 2);
    addRow("R", fire.Row, 3);
    gbOSPStyle = true;
    gstrAppMode = QStringLiteral("ES");
    QString askedLevel;
    QStringList askedCodes;
    qsizetype offered = -1;
    SetOSPPickListSource([&](const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes) {
        askedLevel = level;
        askedCodes = codes;
        offered = candidates.size();
        // The answer replaces the whole list: code "03" becomes item data 3, and the entry marked
        // "X" is left out. The next test gives the same entry without the mark, and there it is
        // offered.
        return QVector<OSPPick>{{"Money", "03", " "}, {"Machinery Breakdown", "02", "X"}};
    });
    // Taken codes: mandatory, present or chosen, two digits for sections and five below them.
    const struct {
        GridRow row;
        const char* level;
        QStringList codes;
        qsizetype offered;
    } cases[] = {
        {location, "L", {"01", "02"}, 1},                      // Money is left
        {fire, "S", {"00001", "00002", "00003"}, 0},            // Stock is there already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto s = openOn(c.row);
        EXPECT_EQ(items(s->lstSelect), QStringList{"Money=3"});
        EXPECT_EQ(askedLevel, c.level);
        EXPECT_EQ(askedCodes, c.codes);
        EXPECT_EQ(offered, c.offered);
    }
    gbOSPStyle = false;
}

// No list from the broker (it has shown its box): the dialog keeps what it offered.
TEST_F(PolicyAddTest, OutOfSequenceNoAnswerKeepsTheList) {
    GridRow location = addRow("L", 0, 0);
    gbOSPStyle = true;
    gstrAppMode = QStringLiteral("ES");
    int asked = 0;
    // The return type is written out because the two returns, no value and a list, would not
    // deduce to one type.
    SetOSPPickListSource([&](const QString&, const QVector<OSPPick>&, const QStringList&)
                             -> std::optional<QVector<OSPPick>> {
        // Opening the dialog asks once and gets the list; the refresh after Add asks again and
        // gets nothing.
        if (asked++ > 0) return std::nullopt;
        return QVector<OSPPick>{{"Money", "03", ""}, {"Machinery Breakdown", "02", ""}};
    });
    auto s = openOn(location);
    ASSERT_EQ(items(s->lstSelect), (QStringList{"Money=3", "Machinery Breakdown=2"}));
    forms::setListIndex(s->lstSelect, 0);
    s->cmdAdd->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(items(s->lstAdd), QStringList{"Money=3"});
    // Money stays in the offer although it is already chosen, because without an answer the list
    // is not rebuilt.
    EXPECT_EQ(items(s->lstSelect), (QStringList{"Money=3", "Machinery Breakdown=2"}));
    gbOSPStyle = false;
}

TEST_F(PolicyAddTest, TheDialogRefusesPolicyAndCoverageRows) {
    GridRow location = addRow("L", 0, 0);
    GridRow fire = addRow("S", location.Row, 1);
    GridRow buildings = addRow("R", fire.Row, 1);
    GridRow cover = addRow("C", buildings.Row, 1);
    const struct {
        GridRow row;
        QStringList texts;
    } cases[] = {
        {gaGridRows[0], {"<1348>", "frmPolicyAdd:Form_Load Error (1000)"}},
        {cover, {"<1429>", "frmPolicyAdd:Form_Load Error (1000)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Level.toStdString());
        boxes->clear();
        auto s = openOn(c.row);
        const QStringList shown = boxes->texts();
        // Two boxes for each refused row: first the reason, then the failed load with its error
        // number. The size is asserted because both entries are indexed below.
        ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
        EXPECT_EQ(shown[0], c.texts[0]);
        EXPECT_TRUE(shown[1].startsWith(c.texts[1])) << shown[1].toStdString();
        EXPECT_EQ(forms::ListCount(s->lstSelect), 0);
    }
    // The pick list alone on a policy row.
    gGridRow = gaGridRows[0];
    auto s = openOn(location);
    // Opening the dialog put the location into gGridRow. The policy row goes in afterwards, so
    // that the load succeeds and only the refresh meets it.
    gGridRow = gaGridRows[0];
    boxes->clear();
    EXPECT_EQ(RefreshAddList(*s), 1000);
    EXPECT_EQ(boxes->texts().value(0), "<1496>");
}

TEST_F(PolicyAddTest, CaptionsButtonsAndMovesByLevel) {
    GridRow location = addRow("L", 0, 0, QStringLiteral("Plant"));
    GridRow fire = addRow("S", location.Row, 1, QStringLiteral("Fire and Perils"));
    GridRow stock = addRow("R", fire.Row, 3, QStringLiteral("Stock"));
    {
        auto s = openOn(location);
        EXPECT_EQ(s->windowTitle(), "Add Section");
        EXPECT_EQ(s->fraSelect->title(), "Select new Section");
        EXPECT_TRUE(s->cmdSelectAll->isHidden());
        EXPECT_TRUE(s->txtSection->isHidden());
        EXPECT_EQ(s->txtLocation->text(), "Plant");
        // Nothing is selected in either list, so Add and Remove each answer with a box of their
        // own and move nothing.
        PolicyAdd(*s);
        frmPolicyAdd_cmdRemove_Click_Core(*s);
        EXPECT_EQ(boxes->texts(), (QStringList{"<1452>", "<1453>"}));
    }
    auto s = openOn(stock);
    EXPECT_EQ(s->windowTitle(), "Select new Coverage");
    EXPECT_EQ(s->fraSelect->title(), "Select new Coverage");
    EXPECT_FALSE(s->cmdSelectAll->isHidden());
    EXPECT_EQ(s->txtSection->text(), "Fire and Perils");
    EXPECT_EQ(s->txtRisk->text(), "Stock");
    frmPolicyAdd_cmdSelectAll_Click_Core(*s);
    // The flood takes the earthquake out on its way.
    EXPECT_EQ(items(s->lstAdd), (QStringList{"Flood=2", "Riot and Strike=4"}));
    EXPECT_EQ(forms::ListCount(s->lstSelect), 0);
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

TEST_F(PolicyAddTest, ALongPickIsForInformationAndAutomobileApplicationTakesTheFirst) {
    GridRow location = addRow("L", 0, 0);
    auto s = openOn(location);
    // This name has 31 characters. The box below shows its first 30, followed by the message, and
    // Add stays off.
    const int at = forms::AddItem(s->lstSelect, QStringLiteral("A section name of thirty-one ch"));
    boxes->clear();
    forms::setListIndex(s->lstSelect, at);
    EXPECT_EQ(boxes->texts(), QStringList{"A section name of thirty-one c  <1838>"});
    EXPECT_FALSE(s->cmdAdd->isEnabled());

    gbAutoApp = true;
    auto a = openOn(location);
    // The second entry, Money, is selected, yet the first one, Machinery Breakdown, is the one
    // that moves.
    forms::setListIndex(a->lstSelect, 1);
    PolicyAdd(*a);
    EXPECT_EQ(items(a->lstAdd), QStringList{"Machinery Breakdown=2"});
    gbAutoApp = false;

    gbConvertDispCur = true;
    auto d = openOn(location);
    // With this flag set, OK is off until something has been chosen.
    EXPECT_FALSE(d->cmdOK->isEnabled());
    forms::setListIndex(d->lstSelect, 0);
    PolicyAdd(*d);
    EXPECT_TRUE(d->cmdOK->isEnabled());
    gbConvertDispCur = false;
}

TEST_F(PolicyAddTest, OkAddsEveryChosenRowWithItsChildrenAndMarksTheWipForRerating) {
    GridRow location = addRow("L", 0, 0);
    GridRow fire = addRow("S", location.Row, 1);
    auto s = openOn(location);
    frmPolicyAdd_cmdSelectAll_Click_Core(*s);  // hidden on a location row, but it moves all the same
    ASSERT_EQ(items(s->lstAdd), (QStringList{"Machinery Breakdown=2", "Money=3"}));
    ASSERT_TRUE(PolicyOK(*s));
    // Machinery Breakdown becomes row 3 and gets its mandatory risk and coverage before Money
    // follows as row 6. Money has no mandatory risk in this product, so it stands alone.
    EXPECT_EQ(rowsInOrder().mid(2),
              (QStringList{"S:Machinery Breakdown<1", "R:Plant and Machinery<3", "C:Breakdown<4", "S:Money<1"}));
    // One new coverage, one extension. The section number is 2 because Fire is the location's
    // first section.
    EXPECT_EQ(extensions(), QStringList{"1/2/1/1 NS"});
    (void)fire;
}

TEST_F(PolicyAddTest, AFailureHalfWayPutsTheWorksheetBackAndKeepsTheDialogOpen) {
    GridRow location = addRow("L", 0, 0);
    GridRow fire = addRow("S", location.Row, 1);
    GridRow stock = addRow("R", fire.Row, 3);
    auto s = openOn(stock);
    // Flood, a valid coverage, goes first, so that a row has already been added when the unknown
    // entry fails.
    forms::setListIndex(s->lstSelect, 0);
    PolicyAdd(*s);
    // A second entry the product does not know.
    const int at = forms::AddItem(s->lstAdd, QStringLiteral("Ghost cover"));
    forms::setItemData(s->lstAdd, at, 77);
    const qint16 rowsBefore = giGridRowsInUse;
    const QStringList before = rowsInOrder();
    boxes->clear();
    EXPECT_FALSE(PolicyOK(*s));
    EXPECT_EQ(giGridRowsInUse, rowsBefore);
    EXPECT_EQ(rowsInOrder(), before);
    EXPECT_TRUE(extensions().isEmpty());
    const QString shown = boxes->texts().join(" | ");
    EXPECT_TRUE(shown.contains("frmPolicyAdd:PolicyOK")) << shown.toStdString();
    // Both choices are still in the list, so the user can correct them and press OK again.
    EXPECT_EQ(forms::ListCount(s->lstAdd), 2);
    QString key;
    EXPECT_EQ(GridMakeKey(gaGridRows[size_t(stock.Row)], key), 0);
    qint16 n = 0;
    // The key of the undone Flood row must be gone as well, not just the row; a key left behind
    // would still lead to a row that no longer exists.
    EXPECT_EQ(GridFindRowUndel(key + "C00002", n), kGridNoSuchRow);

    // A refused extension is a failure the same way.
    forms::RemoveItem(s->lstAdd, at);
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tcovextnw_pru"), QStringLiteral("No extensions today."));
        // Unlike the bare walk above, OK treats a refused extension as a failure and takes the
        // Flood row out again.
        EXPECT_FALSE(PolicyOK(*s));
    }
    EXPECT_EQ(rowsInOrder(), before);
    EXPECT_TRUE(PolicyOK(*s));
    // The same dialog succeeds once the refusal ends. The coverage gets number 1, so the failed
    // attempts have used up no numbers.
    EXPECT_EQ(extensions(), QStringList{"1/1/1/1 NS"});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
