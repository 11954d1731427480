#include "worksheet/griddispatch.h"

#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// What a detail screen saw when it was shown.
struct Shown {
    QString form;
    QString kind;
    // gbMoneyGuardLiab as it stood while the screen was open. It has to be copied at that moment
    // because the flag is down again once the call returns.
    bool guard = false;
    qint16 row = 0;
};

// A detail screen that only says it was opened; every stand-in registers under the names below.
class StandIn : public QDialog {
public:
    // The object name is what the modal handler records, and marking the screen as loaded lets
    // TearDown find and delete one that was left open.
    explicit StandIn(const QString& name) { setObjectName(name); forms::markLoaded(this); }
};

// The hidden location screen with its required fields; empty ones are named in `blank`.
class LocationStandIn : public StandIn, public AutoStoreLocationScreen {
public:
    LocationStandIn() : StandIn(QStringLiteral("frmLocationPVN")) {
        for (const char* name : {"cmbCountry", "cmbCity", "cmbZip", "cmbWWOCC", "cmbSIC", "cmbLocalOccupancy"}) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(QString::fromLatin1(name));
            // setEditText does nothing on a combo box that is not editable, so this must come
            // first or every field would read as empty.
            combo->setEditable(true);
            // The fields are filled once, in the constructor. A test must therefore set `blank`
            // before the screen is created; a screen already loaded keeps its old texts.
            combo->setEditText(blank.contains(QString::fromLatin1(name)) ? QString() : QStringLiteral("X"));
        }
        auto* address = new QLineEdit(this);
        address->setObjectName(QStringLiteral("txtAddr1"));
        address->setText(blank.contains(QStringLiteral("txtAddr1")) ? QString() : QStringLiteral("1 Road"));
    }
    // Counts stores instead of doing one, which shows whether the dispatcher took the silent path.
    // A screen shown to the user leaves the count at 0.
    void frmLocationPVN_Location() override { ++stored; }

    // Static because the registered factory creates the screen inside the dispatcher, where a test
    // has no object to set up or question. Statics outlive a test, so SetUp resets both.
    static inline QStringList blank;
    static inline int stored = 0;
};

class EntityStandIn : public StandIn, public FirstEntityScreen {
public:
    EntityStandIn() : StandIn(QStringLiteral("frmEntity")) {}
    void GetFirstEntity() override { ++stored; }
    static inline int stored = 0;
};

// Screens that need no fields or store method of their own. The names are string literals, so the
// factories registered in SetUp may keep the bare pointers.
const char* const kStandIns[] = {"frmPropertyDetailPVN", "frmCHNPublicLiab", "frmLiabDetail",
                                 "frmMoneyLiabGuardDetail", "frmBI", "frmExtCvrg", "frmliabcov", "frmLocationSEA",
                                 "frmAddressLocationDetail"};

class GridDispatchTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A failed ASSERT inside a called function only leaves that function, so each set-up step
        // is followed by a check before the next one builds on it.
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        for (const char* name : kStandIns)
            forms::registerScreen(QString::fromLatin1(name), [name] { return new StandIn(QString::fromLatin1(name)); });
        forms::registerScreen(QStringLiteral("frmLocationPVN"), [] { return new LocationStandIn; });
        forms::registerScreen(QStringLiteral("frmEntity"), [] { return new EntityStandIn; });
        LocationStandIn::blank.clear();
        LocationStandIn::stored = EntityStandIn::stored = 0;
        // Stands in for the modal loop, which would otherwise wait for a user. It records first,
        // then lets the test act on the open screen, and unloads last, so `onShow` may still use
        // the screen.
        forms::setModalHandler([this](QWidget* screen) {
            shown.push_back({screen->objectName(), gstrEnergyFormKind, gbMoneyGuardLiab, gGridRow.Row});
            if (onShow) onShow(screen);
            forms::Unload(screen);
            return 1;
        });
        // The row is emptied and then given only the keys the lookups need. Section 1, risk 1 and
        // coverage 2 match the '01', 1 and 2 in the UPDATE statements of this file.
        GridEmptyRow(gGridRow);
        gGridRow.Level = QStringLiteral("S");
        gGridRow.Row = 2;
        gGridRow.LocNo = 1;
        gGridRow.SectCd = 1;
        gGridRow.RiskCd = 1;
        gGridRow.CovCd = 2;
    }
    void TearDown() override {
        // The handler captures this fixture, so it is dropped before the fixture goes away.
        forms::setModalHandler({});
        setRatingScreenHooks({});
        GridDispatchNeighbours() = GridDispatchHooks{};
        gstrEnergyFormKind.clear();
        gbMoneyGuardLiab = false;
        gstrLocDetailFormCd.clear();
        for (QWidget* w : forms::loadedScreens()) delete w;
        // The plan row test attaches a grid that lives on its own stack. The global pointer must
        // not carry that address into the next test.
        gobjGridSpread = nullptr;
        ProductSessionTest::TearDown();
    }

    // The table name goes into the statement text because a bound value cannot stand for a table;
    // the code itself is bound. Only section 01 of PRP01 changes, so a test that moves to another
    // section or product does not see the new code.
    void setCode(const char* table, const QString& code) {
        server->sql(QStringLiteral("UPDATE %1 SET form_cd = ? WHERE product_cd = 'PRP01' AND section_cd = '01'")
                        .arg(QString::fromLatin1(table)),
                    {code});
    }

    // Screen names in the order they were shown. The method shares its name with the namespace,
    // yet `forms::` still reaches the namespace here, because a name before `::` is looked up only
    // among namespaces, types and templates.
    QStringList forms() const {
        QStringList out;
        for (const Shown& s : shown) out << s.form;
        return out;
    }

    std::vector<Shown> shown;
    // Optional step run while a screen is open, after it was recorded and before it is unloaded.
    // Left empty, it is skipped.
    std::function<void(QWidget*)> onShow;
};

// Two codes can share one screen and differ only in the kind: FRMPROPGEP and FRMCHNEPPIT both open
// frmPropertyDetailPVN, the second with kind "PIT".
TEST_F(GridDispatchTest, TheSectionCodeNamesTheScreen) {
    const struct {
        const char* code;
        const char* form;  // "" none
        const char* kind;
    } cases[] = {
        {"FRMPROPGEP", "frmPropertyDetailPVN", ""},
        {"FRMCHNEPPIT", "frmPropertyDetailPVN", "PIT"},
        {"FRMCHNCPTL", "frmCHNPublicLiab", ""},
        {"FRMCHNCPPL", "frmCHNPublicLiab", ""},
        {"FRMLIABDETL  ", "frmLiabDetail", ""},  // blanks after the code do not count
        {"frmliabdetl", "", ""},                  // case does
        {"FRMNOSUCH", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        shown.clear();
        setCode("tprodsect", QString::fromLatin1(c.code));
        // The result is kGridOk for the unknown and the empty code too: having no screen to open
        // is not an error, so only the record tells the cases apart.
        EXPECT_EQ(GridShowSectionForm(), kGridOk);
        if (*c.form) {
            // Asserted rather than expected, since the lines below index the first entry.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].form, QString::fromLatin1(c.form));
            EXPECT_EQ(shown[0].kind, QString::fromLatin1(c.kind));
            EXPECT_EQ(shown[0].row, 2) << "the screen gets the row in hand";
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_TRUE(gstrEnergyFormKind.isEmpty()) << "the kind lives as long as the screen";
    }
    // A section the product does not have opens nothing either.
    shown.clear();
    gGridRow.SectCd = 9;
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GridDispatchTest, AScreenNotBuiltYetSaysSo) {
    setCode("tprodsect", QStringLiteral("FRMCRIME"));
    // A precondition of the test: once this screen is registered, FRMCRIME would open it and there
    // would be no message to check.
    ASSERT_FALSE(forms::isScreenRegistered(QStringLiteral("frmCrimeFidelityDetail")));
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, NotAvailableText(QStringLiteral("frmCrimeFidelityDetail")));
}

TEST_F(GridDispatchTest, ASectionWithoutSumInsuredIsRefusedOutsideEnquiry) {
    // The hook puts its complaint on the validation list, and the dispatcher then shows frmValid
    // in place of the detail screen. In mode QS it returns before touching the list, so the second
    // call reaches the detail screen.
    GridDispatchNeighbours().checkEnergySectionTSI = [] {
        if (gstrAppMode == "QS") return;
        ClearValidationList();
        AddValidationMessage(GetMessageText(12070));
    };
    setCode("tprodsect", QStringLiteral("FRMPROPGER"));
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_EQ(forms(), QStringList{"frmValid"});
    shown.clear();
    gstrAppMode = QStringLiteral("QS");
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_EQ(forms(), QStringList{"frmPropertyDetailPVN"});
}

// The dispatcher has to remember each button's state before it opens a section screen and put that
// state back afterwards, unless the product is CBU.
TEST_F(GridDispatchTest, TheRatingScreensButtonsAreGivenBackAfterASectionScreen) {
    // Unload destroys a screen: the stand-in lives on the heap.
    QWidget& rate = *new QWidget;
    rate.setObjectName(QStringLiteral("frmNewRate"));
    for (const char* name : {"cmdOK", "cmdPremSumm", "cmdReins", "cmdCommission", "cmdCoinsurance"}) {
        auto* b = new QPushButton(&rate);
        b->setObjectName(QString::fromLatin1(name));
    }
    // One button starts disabled so that restoring can be told from simply enabling all five.
    rate.findChild<QWidget*>(QStringLiteral("cmdReins"))->setEnabled(false);
    // The dispatcher is never handed this screen; it has to find it among the loaded ones.
    forms::markLoaded(&rate);
    QStringList menu;
    RatingScreenHooks hooks;
    hooks.setQuoteMenuState = [&menu] { menu << "quote menu set"; };
    hooks.disableIssueQuoteMenu = [&menu] { menu << "issue quote off"; };
    setRatingScreenHooks(hooks);
    // The section screen switches buttons while it is open.
    onShow = [&rate](QWidget*) {
        // Each switch is the opposite of the starting state: two enabled buttons go off and the
        // disabled one goes on. cmdCommission and cmdCoinsurance are left alone and must come out
        // unchanged.
        for (const char* name : {"cmdOK", "cmdPremSumm"}) rate.findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
        rate.findChild<QWidget*>(QStringLiteral("cmdReins"))->setEnabled(true);
    };
    setCode("tprodsect", QStringLiteral("FRMPROPGEP"));
    const auto enabled = [&rate](const char* name) { return rate.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); };

    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_TRUE(enabled("cmdOK") && enabled("cmdPremSumm") && enabled("cmdCommission") && enabled("cmdCoinsurance"));
    EXPECT_FALSE(enabled("cmdReins"));
    // The list has exactly one entry, which also proves that the hook for the issue quote menu did
    // not run.
    EXPECT_EQ(menu, QStringList{"quote menu set"});

    // A CBU product keeps what the section screen left.
    gbIsCBUProduct = true;
    // Emptied so that the check below sees only what the second call adds.
    menu.clear();
    EXPECT_EQ(GridShowSectionForm(), kGridOk);
    EXPECT_FALSE(enabled("cmdOK") || enabled("cmdPremSumm"));
    EXPECT_TRUE(enabled("cmdReins"));
    EXPECT_TRUE(menu.isEmpty());
    // The hook in `onShow` refers to this screen, so no section screen may be shown after this
    // line.
    forms::Unload(&rate);
}

TEST_F(GridDispatchTest, RiskAndCoverageCodesNameTheirScreens) {
    // Changes the code of risk 1, the risk SetUp put in the row in hand.
    const auto setRisk = [this](const char* code) {
        server->sql(QStringLiteral("UPDATE tprodrisk SET form_cd = ? WHERE product_cd = 'PRP01' AND section_cd = '01' "
                                   "AND risk_no = 1"),
                    {QString::fromLatin1(code)});
    };
    // The guard flag says what the screen in hand is, call by call.
    setRisk("FRMMCLIAB");
    EXPECT_EQ(GridShowRiskForm(), kGridOk);
    setRisk("FRMLIABDETL");
    EXPECT_EQ(GridShowRiskForm(), kGridOk);
    // The record is not cleared between the two calls, so it holds both screens in order and the
    // flag can be compared: true for the first, false for the second.
    ASSERT_EQ(forms(), (QStringList{"frmMoneyLiabGuardDetail", "frmLiabDetail"}));
    EXPECT_TRUE(shown[0].guard);
    EXPECT_FALSE(shown[1].guard);
    // Once the guard screen is closed, a screen opened another way does not see it either.
    setRisk("FRMMCLIAB");
    EXPECT_EQ(GridShowRiskForm(), kGridOk);
    EXPECT_FALSE(gbMoneyGuardLiab);
    shown.clear();

    shown.clear();
    setRisk("FRMAHGROUP");
    EXPECT_EQ(GridShowRiskForm(), kGridOk);
    EXPECT_TRUE(shown.empty());
    // No box was cleared earlier in this test, so a count of one also shows that the calls above
    // raised no message.
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, GetMessageText(1536));
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbOKOnly);

    // The codes follow no single pattern: LIABCOV comes without the FRM prefix. FRMCATDET opens
    // nothing and still counts as success.
    const struct {
        const char* code;
        const char* form;
    } coverages[] = {{"FRMEXTCVRG", "frmExtCvrg"}, {"LIABCOV", "frmliabcov"}, {"FRMCATDET", ""}};
    for (const auto& c : coverages) {
        SCOPED_TRACE(c.code);
        shown.clear();
        server->sql(QStringLiteral("UPDATE tprodcvrg SET form_cd = ? WHERE product_cd = 'PRP01' AND section_cd = "
                                   "'01' AND risk_no = 1 AND coverage_no = 2"),
                    {QString::fromLatin1(c.code)});
        // View-only transactions open the same screens: each screen applies its read-only rule.
        for (const char* mode : {"NS", "QS", "ES"}) {
            gstrAppMode = QString::fromLatin1(mode);
            EXPECT_EQ(GridShowCoverageForm(), kGridOk);
        }
        // The record runs through all three modes, so a code with a screen gives the same name
        // three times and FRMCATDET gives an empty list.
        EXPECT_EQ(forms(), *c.form ? QStringList(3, QString::fromLatin1(c.form)) : QStringList());
    }
}

TEST_F(GridDispatchTest, AFailedScreenCodeQueryIsReportedWithItsNumber) {
    gstrProductCd.clear();  // the server refuses the query
    EXPECT_EQ(GridShowSectionForm(), kGridFailed);
    EXPECT_EQ(GridShowRiskForm(), kGridFailed);
    EXPECT_EQ(GridShowCoverageForm(), kGridFailed);
    EXPECT_TRUE(shown.empty());
    int internal = 0;
    // A refused query may raise other boxes as well, so only those whose text begins with the name
    // of a GridShow function are counted, one for each of the three calls.
    for (const auto& box : boxes->boxes())
        if (box.text.startsWith(QStringLiteral("GridShow"))) ++internal;
    EXPECT_EQ(internal, 3) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GridDispatchTest, TheLocationCodeOfTheProductNamesTheLocationScreen) {
    QWidget& ginfo = *new QWidget;
    ginfo.setObjectName(QStringLiteral("frmGInfoML"));
    ginfo.setProperty("blnginfo", false);
    forms::markLoaded(&ginfo);
    // The line is the first two characters of the product code. With cmbLocalOccupancy empty,
    // 06X01 shows the screen, while 01X01 does not need that field and stores once without showing
    // anything.
    const struct {
        const char* what;
        const char* code;
        const char* product;
        bool loaded;         // blnginfo
        const char* blank;   // a required field left empty
        qint16 result;
        const char* form;    // "" none
        int storedLocation;  // silent stores of the location screen
        int storedEntity;
    } cases[] = {
        {"property", "FRMPROPLOCN", "PRP01", false, "", kGridOk, "frmLocationSEA", 0, 0},
        {"casualty", "FRMCASULOCN", "PRP01", true, "", kGridOk, "frmLocationSEA", 0, 0},
        {"auto", "FRMAUTONFLT", "PRP01", false, "", kGridOk, "frmAddressLocationDetail", 0, 0},
        {"not in the table", "FRMNOSUCH", "PRP01", false, "", kGridBadLocationScreen, "", 0, 0},
        {"general, by the user", "FRMLOCNGER", "PRP01", false, "", kGridOk, "frmLocationPVN", 0, 0},
        {"general, pre-filled", "FRMLOCNGER", "PRP01", true, "", kGridOk, "", 1, 0},
        {"general, address missing", "FRMLOCNGER", "PRP01", true, "txtAddr1", kGridOk, "frmLocationPVN", 0, 0},
        {"line 06 needs the local occupancy", "FRMLOCNGER", "06X01", true, "cmbLocalOccupancy", kGridOk,
         "frmLocationPVN", 0, 0},
        {"others do not", "FRMLOCNGER", "01X01", true, "cmbLocalOccupancy", kGridOk, "", 1, 0},
        {"entity, line 23 pre-filled", "FRMFINLOCN", "23X01", true, "", kGridOk, "", 0, 1},
        {"entity, line 23 by the user", "FRMFINLOCN", "23X01", false, "", kGridOk, "frmEntity", 0, 0},
        {"entity, other line", "FRMFINLOCN", "PRP01", true, "", kGridOk, "frmEntity", 0, 0},
        {"plan products open nothing", "HKHM6LOCFRM", "PRP01", false, "", kGridOk, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // The counters are static and would otherwise add up from case to case.
        LocationStandIn::stored = EntityStandIn::stored = 0;
        // Has to be set before the call below, because the location screen reads it while it is
        // being built.
        LocationStandIn::blank = *c.blank ? QStringList{QString::fromLatin1(c.blank)} : QStringList{};
        gstrLocDetailFormCd = QString::fromLatin1(c.code);
        gstrProductCd = QString::fromLatin1(c.product);
        ginfo.setProperty("blnginfo", c.loaded);
        EXPECT_EQ(GridShowLocationForm(), c.result);
        EXPECT_EQ(forms(), *c.form ? QStringList{QString::fromLatin1(c.form)} : QStringList{});
        EXPECT_EQ(LocationStandIn::stored, c.storedLocation);
        EXPECT_EQ(EntityStandIn::stored, c.storedEntity);
        // A screen stored silently never passes through the modal handler, so it may still be
        // loaded here. Unloading it makes the next case build a new one with its own blank fields.
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() == "frmLocationPVN" || w->objectName() == "frmEntity") forms::Unload(w);
    }
    forms::Unload(&ginfo);
}

TEST_F(GridDispatchTest, PlanRowsComeOnlyForAnEmptyActiveCellOfLine02) {
    int plans = 0;
    GridDispatchNeighbours().populateAHPlans = [&plans] { ++plans; };
    forms::Grid spread;
    spread.setMaxRows(3);
    spread.setMaxCols(3);
    ASSERT_EQ(GridAttach(&spread), kGridOk);
    gstrLocDetailFormCd = QStringLiteral("HKHM6LOCFRM");
    // The cases write their text to this same cell, the one the dispatcher looks at.
    spread.SetActiveCell(2, 2);
    const struct {
        const char* product;
        const char* cell;
        int plans;
    } cases[] = {{"02A01", "", 1}, {"02A01", "  ", 1}, {"02A01", "Plan A", 0}, {"PRP01", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " '" + c.cell + "'");
        plans = 0;
        gstrProductCd = QString::fromLatin1(c.product);
        spread.setTextMatrix(2, 2, QString::fromLatin1(c.cell));
        EXPECT_EQ(GridShowLocationForm(), kGridOk);
        EXPECT_EQ(plans, c.plans);
    }
    // Checked once for all four calls, as the record was never cleared.
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace koru::test
