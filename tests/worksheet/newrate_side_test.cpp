// The rating screen's side screens, << Previous, Select Currency and the indemnity period, on the
// demo property worksheet in work: what each command prepares, opens and leaves behind.
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/gateways/gateways.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/NewRateSide_cr.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr const char* kStandIns[] = {"frmClientAdditionalInsuranceDetail", "frmProducerCommDetail",
                                     "frmStdEndorsement", "frmInflationGuard", "frmPremiumSummary",
                                     "frmDiscSurchgWarranty", "frmGInfoML", "frmDispCur"};

// Opened and flags gain one entry each for every modal screen, so a test comparing them case by
// case has to clear them before the command.
class SideScreensTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* name : kStandIns) RegisterStandInScreen(QString::fromLatin1(name));
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        // activate() reads the row's Phys and moves the cell of the attached grid, so it has to
        // wait until the grid has been attached and filled.
        activate(fire);
        forms::setModalHandler([this](QWidget* screen) {
            opened << screen->objectName();
            // The flags are read while the screen is open because afterwards is too late: the
            // additional-insurance one is expected to be false again once the command returns.
            // "10" means opened from the worksheet, "01" opened by the premium summary button.
            flags << QStringLiteral("%1%2").arg(gbAddlInsuFromWorksheet).arg(gbPremSummFromButton);
            if (onModal) onModal(screen);
            return 1;
        });
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        ginfo = LoadScreen(QStringLiteral("frmGInfoML"));
        forms::markLoaded(ginfo);
        // The buttons start disabled, so one found enabled after << Previous was enabled by that
        // command.
        for (const char* b : {"cmdProdAdd", "cmdProdDel", "cmdMasterPolicy", "cmdNext"}) {
            auto* button = new QPushButton(ginfo);
            button->setObjectName(QString::fromLatin1(b));
            button->setEnabled(false);
        }
    }
    void TearDown() override {
        forms::setModalHandler({});
        setVireoModeFinish({});
        // The QPointer is null if the screen has already gone, and deleting null does nothing.
        delete ginfo.data();
        for (const char* name : kStandIns) forms::unregisterScreen(QString::fromLatin1(name));
        gfrmGInfo.clear();
        gbAddlInsuFromWorksheet = gbPremSummFromButton = gbMasterLinkedWip = gbWorksheetSaved = false;
        gbConvertDispCur = false;
        gstrVireoMode.clear();
        GridSaveNeighbours().updateStatTables = {};
        RateCommandTest::TearDown();
    }
    void activate(qint16 row) { rate->sprRating()->SetActiveCell(2, gaGridRows[size_t(row)].Phys + 1); }
    int storedRows() { return server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042'").rows[0][0].toInt(); }
    // The name must be one of the four buttons made in SetUp, as findChild gives null for another
    // and the result is used unchecked.
    bool ginfoEnabled(const char* name) { return ginfo->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled(); }

    QStringList opened, flags;
    // Runs after the flags are noted and before the modal call returns 1. Left empty, the screen
    // simply closes.
    std::function<void(QWidget*)> onModal;
    QPointer<QWidget> ginfo;
};

// Each side screen opens for the row in hand; the worksheet is saved first where the screen reads
// it from the work tables, never in enquiry; a display currency opens it bare.
TEST_F(SideScreensTest, EachSideScreenIsPreparedAsItNeeds) {
    using Command = bool (*)(frmNewRate&);
    const struct Case {
        const char* name;
        Command command;
        const char* mode;
        bool converted;
        const char* screen;
        const char* flagsWhileOpen;  // additional-insurance, look-only premium summary
        bool saved;
    } cases[] = {
        {"addl insu", NewRate_cr::cmdAddlInsu_Click, "NS", false, "frmClientAdditionalInsuranceDetail", "10", false},
        {"addl insu converted", NewRate_cr::cmdAddlInsu_Click, "NS", true, "frmClientAdditionalInsuranceDetail", "00",
         false},
        {"commission", NewRate_cr::cmdCommission_Click, "NS", false, "frmProducerCommDetail", "00", false},
        {"endorsements", NewRate_cr::cmdEndorse_Click, "NS", false, "frmStdEndorsement", "00", true},
        {"endorsements in enquiry", NewRate_cr::cmdEndorse_Click, "QS", false, "frmStdEndorsement", "00", false},
        {"endorsements converted", NewRate_cr::cmdEndorse_Click, "NS", true, "frmStdEndorsement", "00", false},
        {"inflation", NewRate_cr::cmdInflation_Click, "NS", false, "frmInflationGuard", "00", false},
        {"premium summary", NewRate_cr::cmdPremSumm_Click, "NS", false, "frmPremiumSummary", "01", true},
        {"premium summary in enquiry", NewRate_cr::cmdPremSumm_Click, "QS", false, "frmPremiumSummary", "01", false},
        {"premium summary converted", NewRate_cr::cmdPremSumm_Click, "NS", true, "frmPremiumSummary", "00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the table emptied and every row marked as changed, stored rows after the command
        // can only come from a save it made itself.
        server->sql("DELETE FROM twrkgrid");
        for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Changed = true;
        opened.clear();
        flags.clear();
        // Unlike the additional-insurance flag, this one is not expected to be cleared by the
        // command. Left standing from the enquiry case, it would turn the "00" of the converted
        // premium summary into "01".
        gbPremSummFromButton = false;
        gstrAppMode = QString::fromLatin1(c.mode);
        gbConvertDispCur = c.converted;
        EXPECT_TRUE(c.command(*rate));
        EXPECT_EQ(opened, QStringList{c.screen});
        EXPECT_EQ(flags, QStringList{c.flagsWhileOpen});
        EXPECT_FALSE(gbAddlInsuFromWorksheet);
        EXPECT_EQ(storedRows() > 0, c.saved);
        EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    }
}

// The adjustment factors open only on section 1 of a package location with sections 1 to 5, by
// the product's section codes: on a second location the sections are objects 11 to 15.
TEST_F(SideScreensTest, AdjustmentFactorsOnlyOnTheFirstOfFiveSectionsOfAPackage) {
    // Sections 3 to 5 are copied from section 01 under the codes '03' to '05' and then linked to
    // the product, so that a location can hold all five.
    for (int code = 3; code <= 5; ++code) {
        server->sql(QStringLiteral("INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm) "
                                   "SELECT ref_group_cd, product_cd, '0%1', effective_dt, section_nm FROM tprodsect "
                                   "WHERE product_cd = 'PRP01' AND section_cd = '01'")
                        .arg(code));
        server->sql(QStringLiteral("INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, "
                                   "child_level_cd, child_no, link_type_cd, effective_dt, expiry_dt) VALUES ('CHN001', "
                                   "'PRP01', 'P', 0, 'S', %1, 'O', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000')")
                        .arg(code));
    }
    // The order matters: links cached before the inserts would not include the new sections.
    ProdResetCaches();
    ASSERT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), 0);
    const qint16 location = addRow("L", 0, 2, 0, 0, 0);
    qint16 first = -1, second = -1;
    for (int s = 1; s <= 5; ++s) {
        // The object number is moved away from the section code: code 1 becomes object 11 and code
        // 5 object 15. A check that took SectNo for the code would refuse the first section here.
        const qint16 n = addRow("S", location, 2, s, 0, 0, [s](GridRow& row) { row.SectNo = 10 + s; });
        if (s == 1) first = n;
        if (s == 2) second = n;
    }
    qint16 fourOnly = -1;  // the fixture's location 1 holds section 1 alone
    for (qint16 n = 1; n < giGridRowsInUse; ++n)
        if (gaGridRows[size_t(n)].Level == u"S" && gaGridRows[size_t(n)].LocNo == 1) fourOnly = n;
    ASSERT_EQ(GridRefresh(0), 0);
    // One case passes and each of the others breaks one condition: the wrong section, the location
    // row, too few sections, or a product that is not a package.
    const struct Case {
        const char* name;
        qint16 row;
        const char* type;
        bool opens;
    } cases[] = {
        {"section 1 of five", first, "CBU", true},  {"section 2", second, "CBU", false},
        {"the location", location, "CBU", false},   {"section 1 alone", fourOnly, "CBU", false},
        {"not a package", first, "PROP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The type is changed in the table, so the outcome depends on the product being read again
        // at each command.
        server->sql(QStringLiteral("UPDATE tproduct SET product_type_cd = ? WHERE product_cd = 'PRP01'"),
                    {QString::fromLatin1(c.type)});
        opened.clear();
        boxes->clear();
        activate(c.row);
        NewRate_cr::cmdDisSurch_Click(*rate);
        EXPECT_EQ(opened, c.opens ? QStringList{"frmDiscSurchgWarranty"} : QStringList{});
        EXPECT_EQ(shown(), c.opens ? QStringList{} : QStringList{"<12144>"});
    }
}

// F4 only in a coverage selection: the active row goes to the link, and only a row the link takes
// answers "O" and closes the worksheet.
TEST_F(SideScreensTest, F4InACoverageSelectionHandsTheActiveRowBack) {
    // The link notes the row it is offered and answers with taken, so the same key press can be
    // tried first refused and then accepted.
    QStringList handed, answers;
    bool taken = false;
    setVireoCovSelFinish([&](const GridRow& row) {
        handed << row.Name;
        return taken;
    });
    setVireoModeFinish([&answers](const QString& a) { answers << a; });
    // Key code 115 is F4 and 114 is F3. F4 in mode S and F3 in mode C both return true without
    // handing anything over, so the return value does not tell whether a row was handed back.
    gstrVireoMode = QStringLiteral("S");
    EXPECT_TRUE(NewRate_cr::Form_KeyDown_Core(*rate, 115));
    gstrVireoMode = QStringLiteral("C");
    EXPECT_TRUE(NewRate_cr::Form_KeyDown_Core(*rate, 114));
    EXPECT_TRUE(handed.isEmpty());

    // A refused row has been offered but gives no answer, and the worksheet stays loaded for
    // another choice.
    EXPECT_TRUE(NewRate_cr::Form_KeyDown_Core(*rate, 115));
    EXPECT_EQ(handed, QStringList{gaGridRows[size_t(fire)].Name});
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(forms::isLoaded(rate.get()));

    taken = true;
    // An accepted row closes the worksheet, which may delete it. The fixture gives up ownership
    // first so that it is not deleted twice; the QPointer turns null if it has gone, and the
    // delete below covers the case where it was only closed.
    QPointer<frmNewRate> screen = rate.release();
    EXPECT_TRUE(NewRate_cr::Form_KeyDown_Core(*screen, 115));
    EXPECT_EQ(answers, QStringList{"O"});
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
    delete screen.data();
    // The link refers to this test's local variables and TearDown does not remove it, so it must
    // go before they do.
    setVireoCovSelFinish({});
}

TEST_F(SideScreensTest, PreviousSavesRunsReinsuranceAndGivesTheGeneralInformationBack) {
    // The display-currency case has a master link as well, yet expects the master button enabled
    // and neither a save nor reinsurance. Only the coverage selection gives an answer: "X" for
    // leaving without a row, where F4 gives "O".
    const struct Case {
        const char* name;
        const char* mode;
        bool converted, master;
        const char* vireo;
        bool saved;
        int reinsuranceCalls;
        bool masterButton;
        QStringList vireoAnswers;
    } cases[] = {
        {"new business", "NS", false, false, "", true, 1, true, {}},
        {"enquiry: the reinsurance has nothing to do", "QS", false, false, "", false, 0, true, {}},
        {"linked to a master", "NS", false, true, "", true, 1, false, {}},
        {"display currency", "NS", true, true, "", false, 0, true, {}},
        {"from a coverage selection", "NS", false, false, "C", true, 1, true, {"X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before closed the screen and gave it up. The worksheet rows live outside it, so
        // a new screen only needs its grid attached.
        if (!rate) {
            rate = std::make_unique<frmNewRate>();
            GridAttach(rate->sprRating());
        }
        server->sql("DELETE FROM twrkgrid");
        for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Changed = true;
        // The expected number of reinsurance calls is that of the case alone, not a running total.
        gateways::setReinsuranceTestAnswers({});
        QStringList answers;
        setVireoModeFinish([&answers](const QString& a) { answers << a; });
        gstrAppMode = QString::fromLatin1(c.mode);
        gbConvertDispCur = c.converted;
        gbMasterLinkedWip = c.master;
        gstrVireoMode = QString::fromLatin1(c.vireo);
        gbWorksheetSaved = false;
        // The two values differ on purpose: each button has to follow its own flag, which enabling
        // both would not show.
        gbProdAddEnabled = true;
        gbProdDelEnabled = false;
        // Previous closes the screen and may delete it, so ownership is released before the call.
        QPointer<frmNewRate> screen = rate.release();
        EXPECT_TRUE(NewRate_cr::cmdCancel_Click(*screen));
        EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
        delete screen.data();
        EXPECT_EQ(storedRows() > 0, c.saved);
        EXPECT_EQ(gbWorksheetSaved, c.saved);
        const auto calls = gateways::reinsuranceCalls();
        ASSERT_EQ(int(calls.size()), c.reinsuranceCalls);
        if (!calls.empty()) {
            EXPECT_EQ(calls[0].mode, 3);
        }
        EXPECT_TRUE(ginfoEnabled("cmdNext"));
        EXPECT_TRUE(ginfoEnabled("cmdProdAdd"));
        EXPECT_FALSE(ginfoEnabled("cmdProdDel"));
        EXPECT_EQ(ginfoEnabled("cmdMasterPolicy"), c.masterButton);
        EXPECT_EQ(answers, c.vireoAnswers);
        // The general information outlives the cases, so its buttons are disabled again; otherwise
        // the next case could pass on what this one enabled.
        for (QPushButton* b : ginfo->findChildren<QPushButton*>()) b->setEnabled(false);
    }
}

TEST_F(SideScreensTest, PreviousWhoseSaveFailsKeepsTheScreenAndTheWorksheetUnsaved) {
    // A return other than 0 from this step makes the save fail, and the command throws. The saved
    // flag, the closing and the reinsurance must all come after the save, so none of them may have
    // happened. The screen is not released here because it has to survive.
    GridSaveNeighbours().updateStatTables = [](const GridRow&) { return qint16(1000); };
    gbWorksheetSaved = false;
    EXPECT_ANY_THROW(NewRate_cr::cmdCancel_Click(*rate));
    EXPECT_FALSE(gbWorksheetSaved);
    EXPECT_TRUE(forms::isLoaded(rate.get()));
    EXPECT_TRUE(gateways::reinsuranceCalls().empty());
}

TEST_F(SideScreensTest, SelectCurrencyConvertsLocksAndAFailureLeavesAllAsItWas) {
    gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    gstrPolCurCd = gstrPrevDispCurCd = QStringLiteral("CNY");
    gstrDispCurCd = gstrPrevDispCurCd;
    gstrDispCurDesc = gstrPrevDispCurDesc = QStringLiteral("Renminbi");
    // Plays the user choosing US dollars. The globals are thus already changed when the conversion
    // starts, and a failed conversion has to put them back.
    onModal = [](QWidget* screen) {
        if (screen->objectName() != u"frmDispCur") return;
        gstrDispCurCd = QStringLiteral("USD");
        gstrDispCurDesc = QStringLiteral("US Dollar");
        gbConvertDispCur = true;
    };
    // Not rated yet: nothing happens.
    rate->cmdOK->setEnabled(false);
    NewRate_cr::mnuSelCur_Click(*rate);
    EXPECT_TRUE(opened.isEmpty());

    rate->cmdOK->setEnabled(true);
    rate->cmdSave->setEnabled(true);
    // These answers make the conversion fail after the choice was made. Currency, description and
    // flag must return to their values from before, Save stays enabled and the amount is
    // unchanged.
    gateways::setConversionTestAnswers(gateways::ConversionTestAnswers{{0, 150}, ExchangeRate::one()});
    // Looks for a line showing 2,000,000.00 in column 6. The search stops at the last line even
    // without a match, so the assertion below is what tells the two apart.
    int line = 1;
    while (line < rate->sprRating()->MaxRows() && rate->sprRating()->TextMatrix(line, 6) != u"2,000,000.00") ++line;
    const QString before = rate->sprRating()->TextMatrix(line, 6);
    ASSERT_EQ(before, "2,000,000.00");
    NewRate_cr::mnuSelCur_Click(*rate);
    EXPECT_EQ(opened, QStringList{"frmDispCur"});
    EXPECT_FALSE(gbConvertDispCur);
    EXPECT_EQ(gstrDispCurCd, "CNY");
    EXPECT_EQ(gstrDispCurDesc, "Renminbi");
    EXPECT_TRUE(rate->cmdSave->isEnabled());
    EXPECT_EQ(rate->sprRating()->TextMatrix(line, 6), before);

    // The rate is held in units of kScale, so 2 * kScale is a rate of 2 and the 2,000,000.00
    // becomes 4,000,000.00. Save and Rate are then disabled and the amount cells locked, so
    // converted amounts can be neither edited nor stored.
    gateways::setConversionTestAnswers(gateways::ConversionTestAnswers{{}, ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    NewRate_cr::mnuSelCur_Click(*rate);
    EXPECT_TRUE(gbConvertDispCur);
    EXPECT_FALSE(rate->cmdSave->isEnabled());
    EXPECT_FALSE(rate->cmdRate->isEnabled());
    EXPECT_TRUE(rate->sprRating()->CellLocked(1, 6));
    EXPECT_TRUE(rate->windowTitle().contains("US Dollar")) << rate->windowTitle().toStdString();
    EXPECT_EQ(rate->sprRating()->TextMatrix(line, 6), "4,000,000.00");
    gobjCurrencyConv.reset();
}

TEST_F(SideScreensTest, IndemnityPeriodShownForItsProductsStoredAsWholeMonths) {
    // The fixture's own product has no indemnity period, so the first call must leave the box off;
    // only the product set next turns it on.
    NewRate_cr::ShowIndemnityPeriod(*rate);
    EXPECT_FALSE(rate->m_bIndemnityPrd);

    gstrProductCd = QStringLiteral("0601");
    // Two rows read back (the iteration spelt both ways): the last one wins.
    server->sql("INSERT INTO twipindemw (wip_no, wip_iter_no, indemnity_period_months) VALUES "
                "('0000000042', '01', 3), ('0000000042', '1', 18)");
    NewRate_cr::ShowIndemnityPeriod(*rate);
    ASSERT_TRUE(rate->m_bIndemnityPrd);
    // isHidden() asks for the box's own state, whereas isVisible() would also depend on the screen
    // around it being shown.
    EXPECT_FALSE(rate->cmbIndemnityPrd->isHidden());
    EXPECT_EQ(rate->cmbIndemnityPrd->count(), 6);
    EXPECT_EQ(rate->cmbIndemnityPrd->currentText(), "18");

    // Reads by WIP alone, whatever the spelling of the iteration, so a single row after a save
    // shows that both earlier rows were replaced.
    const auto stored = [this] {
        return server->sql("SELECT indemnity_period_months FROM twipindemw WHERE wip_no = '0000000042'").rows;
    };
    // The text is stored as a number and written back to the box: "06" becomes 6 and an empty box
    // becomes 0.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"06", "6"}, {"", "0"}, {"12", "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rate->cmbIndemnityPrd->setCurrentText(QString::fromLatin1(c.typed));
        NewRate_cr::SaveIndemnityPeriod(rate->cmbIndemnityPrd);
        EXPECT_EQ(rate->cmbIndemnityPrd->currentText(), c.shown);
        ASSERT_EQ(stored().size(), 1);
        EXPECT_EQ(stored()[0][0].toString(), c.shown);
    }
    // A period the server refuses is said, and the box keeps what was typed.
    rate->cmbIndemnityPrd->setCurrentText(QStringLiteral("150"));
    boxes->clear();
    NewRate_cr::SaveIndemnityPeriod(rate->cmbIndemnityPrd);
    EXPECT_TRUE(shown().contains("<20862>")) << shown().join(" | ").toStdString();
    // The 12 is what the last of the cases above stored; the refused 150 must not have replaced
    // it.
    EXPECT_EQ(stored()[0][0].toString(), "12");
    // In enquiry the box is read-only and nothing is sent.
    gstrAppMode = QStringLiteral("QS");
    // Setting the text from code works on a read-only box too, so it is the save that has to hold
    // back in enquiry: 12 stays and 24 is not sent.
    rate->cmbIndemnityPrd->setCurrentText(QStringLiteral("24"));
    NewRate_cr::SaveIndemnityPeriod(rate->cmbIndemnityPrd);
    EXPECT_EQ(stored()[0][0].toString(), "12");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
