// The energy section screens on a logged-in session over WIP W286, with a worksheet of one
// location and its sections shown on a rating spread: the section's sum insured from the
// worksheet, the PD/BI mode by product name, the checks of each screen in their order, the load
// of the stored row and pick-list rows, the From/To pick lists, the save as one unit and the
// enquiry.
#include "tests/sections/energy/energy_screen_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {


// Each case builds its own location 2 and scans from the section row in hand. The limits are
// chosen so that a row added wrongly, or left out, changes the total.
TEST_F(EnergyScreenTest, TheSectionsSumInsuredIsScannedFromItsLineOfTheWorksheet) {
    // Rows of location 2, section 1, in display order, after the rows of location 1.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;  // level, limit
        // First case: 500 from the first risk, whose coverage of 100 is skipped, then 200 + 300
        // from the coverages of the second risk, which has no limit of its own: 1000. Second case:
        // the section's own 7000 is taken and the 600 below it is ignored.
        const char* total;
    } cases[] = {
        // The coverage under R1 is not added: R1 had a limit.
        {"risks and coverages",
         {{"S", "0"}, {"R", "500"}, {"C", "100"}, {"R", "0"}, {"C", "200"}, {"C", "300"}},
         "1000.00"},
        {"a section limit ends the scan", {{"S", "7000"}, {"R", "500"}, {"C", "100"}}, "7000.00"},
        {"limits in fen", {{"S", "0"}, {"R", "2.50"}, {"R", "3.50"}}, "6.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's rows go too, so its location and sections indexes must not be used in this
        // test.
        DropGridKeys();
        GridClear();
        qint16 parent = addRow("L", 2, 0, 0, 0, Currency());
        qint16 section = -1, risk = -1;
        qint32 riskNo = 0, covNo = 0;
        for (const auto& [level, limit] : c.rows) {
            // The parsed value is used without a check, so the limits in the table have to be
            // valid numbers.
            const Currency amount = *Currency::parse(QLatin1String(limit));
            // The rows hang on the last section and the last risk added, so in the table an "S"
            // has to come before its "R" and an "R" before its "C".
            if (QLatin1String(level) == "S") section = addRow("S", 2, 1, 1, 0, amount, parent);
            else if (QLatin1String(level) == "R") risk = addRow("R", 2, 1, 1, ++riskNo, amount, section);
            else addRow("C", 2, 1, 1, riskNo, amount, risk, ++covNo);
        }
        // Another section of the location, and another location's section of the same code.
        const qint16 other = addRow("S", 2, 2, 2, 0, Currency(), parent);
        // These rows catch a scan that runs too far: with the 999 added, the first case would give
        // 1999.00.
        addRow("R", 2, 2, 2, 9, Currency::fromWhole(999), other);
        const qint16 elsewhere = addRow("L", 3, 0, 0, 0, Currency());
        addRow("S", 3, 1, 1, 0, Currency::fromWhole(555), elsewhere);
        // The spread needs its lines before inHand can make one of them active.
        showRows();
        inHand(section);
        EXPECT_EQ(GetSectionTSI().toText(2), QLatin1String(c.total));
    }
}

// The cases fix how the name is read: "PD" wins when both words are there, lower-case "pd" counts
// as neither, and a name without either gives an empty mode. Only "BI" alone makes the related
// policy mandatory.
TEST_F(EnergyScreenTest, TheProductNameSetsTheModeTheCaptionsAndTheRelatedPolicy) {
    const struct {
        const char* product;
        const char* mode;
        const char* suffix;  // of the caption and, "Of ..." on the machinery screen, the labels
        // The labels name the opposite cover: a PD product asks for the policy "Of BI", and a BI
        // product for the one "Of PD".
        const char* labels;
        bool policyMandatory;
    } cases[] = {
        {"Boiler PD", "P", " (PD)", " Of BI", false},
        {"Boiler BI", "B", " (BI)", " Of PD", true},
        {"Boiler PD and BI", "P", " (PD)", " Of BI", false},
        {"Boiler pd", "", "", "", false},
        {"Boiler", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        setProduct(QLatin1String(c.product));
        // A value no product gives, so the empty mode expected for "Boiler" proves that the screen
        // wrote it and did not just leave it alone.
        gstrPropDetailMode = "X";
        std::unique_ptr<frmCHNEnergyMBDtl> mb(openMachinery());
        EXPECT_EQ(gstrPropDetailMode, QLatin1String(c.mode));
        EXPECT_EQ(mb->windowTitle(), QLatin1String("Machinery Breakdown Details") + QLatin1String(c.suffix));
        EXPECT_EQ(mb->lblPolicyNo->text(), QLatin1String("Policy No") + QLatin1String(c.labels));
        EXPECT_EQ(mb->lblLocationNo->text(), QLatin1String("Location No") + QLatin1String(c.labels));
        EXPECT_EQ(forms::Mandatory(mb->txtPolicyNo), c.policyMandatory);
        mb.reset();
        std::unique_ptr<frmCHNEnergyARDtl> ar(openAllRisks("EAR"));
        EXPECT_EQ(ar->windowTitle(),
                  QLatin1String("Erection All Risks (Non Energy) Details") + QLatin1String(c.suffix));
        EXPECT_EQ(gstrPropDetailMode, QLatin1String(c.mode));
    }
}

TEST_F(EnergyScreenTest, OkListsEveryFailedCheckInItsOrderAndWritesNothing) {
    using Setup = std::function<void(QDialog&)>;
    // Breaks several shared entries at once through EnergyControls, so the same setup serves both
    // screen classes. The shares lie just past their limit (100.01 and 101), and a PML of 0 does
    // not bring up <12075>, which the next case gets with 100.5.
    const auto common = [](QDialog& s) {
        const EnergyControls c = EnergyControls::of(s);
        forms::setValue(c.chkKeyLocation, 1);
        c.numTSI->setValue(Currency());
        c.pctMAS->setText("100.01");
        c.pctMFL->setText("101");
        c.pctPML->setText("0");
        c.pctAnnualRate->setText("150");
    };
    const struct {
        const char* what;
        const char* kind;  // "CAR", "EAR" or "MB"
        const char* product;
        // Run after the screen has opened, so it overrides whatever the screen loaded.
        Setup setup;
        QStringList expected;
    } cases[] = {
        {"machinery: every shared check, then nothing of its own", "MB", "Boiler BI", common,
         {"<12065>", "<12070>", "<12073>", "<12074>", "<12072>", "<12062>"}},
        {"PML above 100", "MB", "Boiler", [](QDialog& s) { EnergyControls::of(s).pctPML->setText("100.5"); },
         {"<12075>"}},
        {"contractor's: shared ones first, then its own", "CAR", "Boiler BI", common,
         {"<12065>", "<12070>", "<12073>", "<12074>", "<12072>", "<12066>", "<12067>", "<12068>", "<12069>"}},
        {"erection never asks for a project type", "EAR", "Boiler",
         [](QDialog& s) { static_cast<frmCHNEnergyARDtl&>(s).numMaintenancePrd->setText("-1"); },
         {"<12067>", "<12068>", "<12069>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setProduct(QLatin1String(c.product));
        // The cast gives both branches the common type QDialog. The unique_ptr may own the screen
        // here because a refused OK leaves it open.
        std::unique_ptr<QDialog> s(QLatin1String(c.kind) == "MB" ? static_cast<QDialog*>(openMachinery())
                                                                 : openAllRisks(c.kind));
        c.setup(*s);
        // Drops lines that opening may have caused, so the list holds the result of this click
        // alone.
        validLines.clear();
        EnergyControls::of(*s).cmdOK->click();
        EXPECT_EQ(validLines, c.expected);
        EXPECT_FALSE(closed(s->objectName().toLatin1().constData()));
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tpprptyw_chn"), "0");
    }
    // A percentage of exactly 100 passes; the product's mode is sent as "PD", or as empty text.
    for (const auto& [product, mode] : {std::pair{"Boiler PD", "'PD'"}, std::pair{"Boiler", "''"}}) {
        SCOPED_TRACE(product);
        setProduct(QLatin1String(product));
        // A plain pointer, because a successful save unloads the screen and an owner here would
        // delete it again.
        auto* mb = openMachinery();
        // The upper limit is inclusive: 100 is accepted where 100.01 was refused above.
        for (forms::AmountEdit* box : {mb->pctMAS, mb->pctMFL, mb->pctPML, mb->pctAnnualRate}) box->setText("100");
        QStringList sent;
        // The observer holds a reference to sent, which ends with this turn of the loop, so it is
        // removed right after the click.
        dbclient::setBatchObserver([&sent](const QString& batch) { sent << batch; });
        mb->cmdOK->click();
        dbclient::setBatchObserver({});
        EXPECT_TRUE(validLines.isEmpty()) << validLines.join(" | ").toStdString();
        EXPECT_TRUE(closed("frmCHNEnergyMBDtl"));  // unloaded by its save
        // value(0) gives an empty string when no such statement was sent, so the check fails
        // cleanly where an index would run out of range.
        EXPECT_TRUE(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN")
                        .value(0)
                        .startsWith(QStringLiteral("exec CL_CHN_INSUPD_TPPRPTYW_CHN 'W286', '1', 1, 3, 'ENG01', %1, ")
                                        .arg(QLatin1String(mode))))
            << sent.join(" | ").toStdString();
    }
}

// Opens the same section twice, first with a stored total equal to the worksheet's and then with a
// different one, and ends with the two kinds of all risks screen.
TEST_F(EnergyScreenTest, TheStoredRowShowsWithTheWorksheetsTotalOrItsOwn) {
    seedRow(3, "2500000", "30");
    seedPick(3, "MAINTENANCE-CODE", "03");
    std::unique_ptr<frmCHNEnergyMBDtl> mb(openMachinery());
    // The same total: the stored amounts.
    EXPECT_EQ(mb->numTSI->Value(), Currency::fromWhole(2500000));
    // 1111 is kept although 50 percent of 2,500,000 is 1,250,000: with equal totals nothing is
    // recalculated.
    EXPECT_EQ(mb->numMASAmt->Value(), Currency::fromWhole(1111));
    EXPECT_EQ(mb->numPMLAmt->Value(), Currency::fromWhole(3333));
    EXPECT_EQ(mb->txtPolicyNo->text(), "P9");
    EXPECT_EQ(mb->intLocationNo->text(), "2");
    EXPECT_EQ(mb->intYearsManufactured->text(), "1998");
    EXPECT_EQ(mb->pctAnnualRate->Value(), *Currency::parse("0.125"));
    EXPECT_EQ(mb->numEarthquake->Value(), Currency::fromWhole(400000));
    EXPECT_TRUE(mb->optLocalAuthority_0->isChecked());
    EXPECT_EQ(ChosenCode(mb->cmbMaintenance), "03");
    EXPECT_FALSE(mb->fraTSI->isVisibleTo(mb.get())) << "not a key location";
    mb.reset();

    // The worksheet's total changed since: it stays, and the amounts follow the stored shares.
    server->sql("UPDATE tpprptyw_chn SET total_sum_insured = 2000000, local_authority_ind = 'N'");
    server->sql("UPDATE tpprptyw_adtnl SET item_cd = '99'");
    server->sql("UPDATE tlocatew SET key_loc_fg = 'Y'");
    // The former screen was destroyed above, because a screen takes its figures when it opens and
    // would not show the changed rows.
    mb.reset(openMachinery());
    EXPECT_EQ(mb->numTSI->Value(), Currency::fromWhole(2500000));
    // The worksheet's 2,500,000 replaces the stored 2,000,000, and the shares of 50, 40 and 30
    // percent give 1,250,000, 1,000,000 and 750,000.
    EXPECT_EQ(mb->numMASAmt->Value(), Currency::fromWhole(2500000) * 50 / 100);
    EXPECT_EQ(mb->numMFLAmt->Value(), Currency::fromWhole(2500000) * 40 / 100);
    EXPECT_EQ(mb->numPMLAmt->Value(), Currency::fromWhole(2500000) * 30 / 100);
    EXPECT_TRUE(mb->optLocalAuthority_1->isChecked());
    EXPECT_EQ(forms::ListIndex(mb->cmbMaintenance), -1) << "a code no longer listed selects nothing";
    EXPECT_TRUE(mb->fraTSI->isVisibleTo(mb.get()));
    EXPECT_TRUE(forms::Mandatory(mb->pctPML));
    mb.reset();

    // An erection section reads no pick rows; a contractor's one takes its project type.
    seedRow(2, "5000000", "0");
    // Section 1 gets a pick row but no stored main row, so the contractor's screen below has to
    // show its project type without one.
    seedPick(1, "PROJECT-TYPE-CODE", "02");
    QStringList sent;
    // Set before the screen opens, since the reads to be counted happen while it opens. It stays
    // in place until TearDown removes it.
    dbclient::setBatchObserver([&sent](const QString& batch) { sent << batch; });
    std::unique_ptr<frmCHNEnergyARDtl> ear(openAllRisks("EAR"));
    EXPECT_EQ(sent.filter("CL_CHN_GET_TPPRPTY_ADTNL_CHN").size(), 0);
    EXPECT_FALSE(ear->cmbProjectType->isVisibleTo(ear.get()));
    // The erection screen hides the project type list but keeps its label, with another caption.
    EXPECT_EQ(ear->lblProjectType->text(), "Insured Occupancy");
    EXPECT_EQ(ear->txtProjectDesc->text(), "Depot works");
    EXPECT_EQ(ear->numMaintenancePrd->Value(), Currency::fromWhole(24));
    EXPECT_EQ(ear->txtTestingPrd->text(), "Six weeks");
    ear.reset();
    std::unique_ptr<frmCHNEnergyARDtl> car(openAllRisks("CAR"));
    EXPECT_EQ(ChosenCode(car->cmbProjectType), "02");
    EXPECT_EQ(car->windowTitle(), "Contractor All Risks (Non Energy) Details");
    EXPECT_TRUE(forms::Mandatory(car->cmbProjectType));
}

TEST_F(EnergyScreenTest, PickListPairsMoveTheSelectedItemAndRebuildStoredChoicesInOrder) {
    QWidget screen;
    auto* layout = new QHBoxLayout(&screen);
    auto* from = new QListWidget(&screen);
    auto* to = new QListWidget(&screen);
    auto* choose = new QPushButton(">", &screen);
    auto* back = new QPushButton("<", &screen);
    for (QWidget* w : std::initializer_list<QWidget*>{from, choose, back, to}) layout->addWidget(w);
    // An item's text is the description padded to kEnergyListWidth, a space and the code. The
    // codes are found by that width, so the padding has to match it.
    for (const char* code : {"A1", "B2", "C3"})
        from->addItem(QString(QLatin1String("Item ") + QLatin1String(code)).leftJustified(kEnergyListWidth) + u' ' +
                      QLatin1String(code));
    PickListPair pair(from, to, choose, back);
    screen.show();
    // The click positions below come from the list's layout, which is dependable only once the
    // window is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Nothing selected: ">" moves nothing.
    from->setCurrentRow(-1);
    choose->click();
    EXPECT_EQ(to->count(), 0);
    // The stored rows in their order, one no longer listed.
    for (const char* code : {"C3", "ZZ", "A1"}) pair.chooseStored(QLatin1String(code));
    // The stored order wins over the list's order, so C3 stands before A1; ZZ is skipped without
    // leaving a gap, and B2 is all that remains in "From".
    EXPECT_EQ(pair.chosenCodes(), (QStringList{"C3", "A1"}));
    EXPECT_EQ(PickListCodes(from), QStringList{"B2"});
    // A double-click on "To" presses "<": the item goes back to the end of "From".
    // (QTest's double-click is the second click's part.)
    const QPoint first = to->visualItemRect(to->item(0)).center();
    QTest::mouseClick(to->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(to->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(pair.chosenCodes(), QStringList{"A1"});
    // C3 was taken from the first place and lands behind B2, so the original order of "From" is
    // not restored.
    EXPECT_EQ(PickListCodes(from), (QStringList{"B2", "C3"}));
}

TEST_F(EnergyScreenTest, TheSaveSendsTheRowAndItsPickRowsAndMarksTheWorksheetRow) {
    QStringList sent;
    dbclient::setBatchObserver([&sent](const QString& batch) { sent << batch; });
    setProduct("Boiler BI");
    auto* mb = openMachinery();
    mb->txtPolicyNo->setText("P0001");
    // The amount is not typed in: 50 percent of 2,500,000 reaches the statement below as 1250000.
    mb->pctMAS->setText("50");
    mb->numEarthquake->setText("1000.50");
    forms::setListIndex(mb->cmbMaintenance, FindListIndexByPaddedCode(mb->cmbMaintenance, "02", kEnergyListWidth));
    mb->optLocalAuthority_1->setChecked(true);
    // Opening the screen sends statements of its own, which would otherwise mix with those of the
    // save.
    sent.clear();
    mb->cmdOK->click();
    ASSERT_TRUE(closed("frmCHNEnergyMBDtl")) << validLines.join(" | ").toStdString();
    // Blank numbers go as 0, the unused date as 1/1/1900, the section by its number.
    EXPECT_EQ(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN"),
              QStringList{"exec CL_CHN_INSUPD_TPPRPTYW_CHN 'W286', '1', 1, 3, 'ENG01', 'BI', 0, 0, 0, 2500000, 50, "
                          "1250000, 0, 0, 0, 0, 'P0001', 0, 0, 0, '', 0, '1/1/1900', '', 0, 0, 1000.5, 0, 'CL', "
                          "'tester', 'N', '', 0, 0, '', 0"});
    // The old pick rows are deleted before the new one is inserted, so saving again replaces the
    // choice and does not add to it. Comparing the whole list also proves that no other pick
    // statement was sent.
    EXPECT_EQ(sent.filter("ADTNL_CHN"),
              (QStringList{"exec CL_CHN_DEL_TPPRPTYW_ADTNL_CHN 'W286', '1', 1, 3",
                           "exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN 'W286', '1', 1, 3, 'ENG01', 'MAINTENANCE-CODE', 1, "
                           "'02', 'CL', 'tester', 'NS'"}));
    // The mark is set on the row in the store, at the index the section was opened from.
    EXPECT_TRUE(gaGridRows[size_t(sections[2])].Changed);
    EXPECT_TRUE(gstrEnergyFormKind.isEmpty());
    // Read back from the table, to show that the procedure put each value in its own column and
    // that the statement was not merely sent.
    EXPECT_EQ(sql("SELECT pd_bi_cd || '/' || related_policy_no || '/' || local_authority_ind FROM tpprptyw_chn "
                  "WHERE section_cd = 3"),
              "BI/P0001/N");

    // A contractor's section of no PD/BI product sends a blank; no project type, no pick row.
    setProduct("Boiler");
    auto* car = openAllRisks("CAR");
    // The description, the maintenance period and the testing period have to be filled, or the
    // contractor's own checks would stop the save.
    car->txtProjectDesc->setText("Depot");
    car->numMaintenancePrd->setText("12");
    car->txtTestingPrd->setText("Four weeks");
    forms::setListIndex(car->cmbProjectType, FindListIndexByPaddedCode(car->cmbProjectType, "01", kEnergyListWidth));
    sent.clear();
    car->cmdOK->click();
    ASSERT_TRUE(closed("frmCHNEnergyARDtl")) << validLines.join(" | ").toStdString();
    // A fatal check, because the lines below take element 0 of the same list.
    ASSERT_EQ(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN").size(), 1);
    EXPECT_TRUE(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN")[0].startsWith(
        "exec CL_CHN_INSUPD_TPPRPTYW_CHN 'W286', '1', 1, 1, 'ENG01', ' ', 0, 0, 0, 8000000,"));
    // The 'Y' is the local authority choice as the screen opened with it; this test does not touch
    // it.
    EXPECT_TRUE(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN")[0].endsWith(
        "'CL', 'tester', 'Y', '', 0, 0, 'Four weeks', 0"));
    EXPECT_EQ(sql("SELECT item_cd FROM tpprptyw_adtnl WHERE section_cd = 1"), "01");
    EXPECT_EQ(sql("SELECT risk_desc FROM tpprptyw_chn WHERE section_cd = 1"), "Depot");
    // Compared as a number, so the way the database writes 12 does not matter.
    EXPECT_EQ(sql("SELECT maintenance_period_months FROM tpprptyw_chn WHERE section_cd = 1").toDouble(), 12);
    dbclient::setBatchObserver({});

    // Opened again, it shows what was saved.
    std::unique_ptr<frmCHNEnergyARDtl> again(openAllRisks("CAR"));
    EXPECT_EQ(ChosenCode(again->cmbProjectType), "01");
    EXPECT_EQ(again->txtTestingPrd->text(), "Four weeks");
}

// The stored values differ from the ones entered (P9 against P0002, 01 against 04), so every check
// shows which side won.
TEST_F(EnergyScreenTest, ARefusedPickRowUndoesTheWholeSaveAndKeepsTheScreen) {
    seedRow(3, "2500000", "30");
    seedPick(3, "MAINTENANCE-CODE", "01");
    auto* mb = openMachinery();
    mb->txtPolicyNo->setText("P0002");
    forms::setListIndex(mb->cmbMaintenance, FindListIndexByPaddedCode(mb->cmbMaintenance, "04", kEnergyListWidth));
    {
        // The block ends the refusal right after the click, so the queries below run without it.
        RefusedProcedure refused(QStringLiteral("CL_CHN_INS_TPPRPTYW_ADTNL_CHN"), QStringLiteral("Not today."));
        mb->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmCHNEnergyMBDtl"));
    EXPECT_EQ(mb->txtPolicyNo->text(), "P0002") << "the entries stay";
    EXPECT_EQ(sql("SELECT related_policy_no FROM tpprptyw_chn WHERE section_cd = 3"), "P9");
    // The delete is sent before the insert that is refused, so finding 01 again means that the
    // delete was undone too.
    EXPECT_EQ(sql("SELECT item_cd FROM tpprptyw_adtnl WHERE section_cd = 3"), "01");
    // The worksheet row must not be marked for a save that did not take place.
    EXPECT_FALSE(gaGridRows[size_t(sections[2])].Changed);
    EXPECT_TRUE(boxes->texts().join(" ").contains("Not today.")) << boxes->texts().join(" | ").toStdString();
    // The refused save left the screen open, so it is still the test's to delete.
    delete mb;
}

TEST_F(EnergyScreenTest, CancelAsksAndNoKeepsTheEntries) {
    auto* mb = openMachinery();
    mb->txtPolicyNo->setText("P0003");
    // The answer is queued before the click, because the question is asked and answered while the
    // click runs.
    boxes->queueAnswer(forms::vbNo);
    mb->cmdCancel->click();
    // Comparing the whole list shows that the question came exactly once.
    ASSERT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed("frmCHNEnergyMBDtl"));
    EXPECT_EQ(mb->txtPolicyNo->text(), "P0003");
    boxes->queueAnswer(forms::vbYes);
    mb->cmdCancel->click();
    EXPECT_TRUE(closed("frmCHNEnergyMBDtl"));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpprptyw_chn"), "0");
}

// Enquiry reads tables of its own. The issued and the work rows differ in total (2,400,000 against
// 2,500,000), policy (P7 against P9) and pick code, so a value from the wrong table shows at once.
TEST_F(EnergyScreenTest, EnquiryOpensWhateverTheTotalAndShowsTheIssuedRowReadOnly) {
    // The issued copy of the section; the work copy holds another figure.
    server->sql("INSERT INTO tpprpty_chn (wip_no, wip_iter_no, loc_no, section_cd, total_sum_insured, pml_pct, "
                "related_policy_no, local_authority_ind) VALUES ('W286', '1', 1, 3, 2400000, 20, 'P7', 'Y')");
    server->sql("INSERT INTO tpprpty_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd) "
                "VALUES ('W286', '1', 1, 3, 'MAINTENANCE-CODE', 1, '04')");
    seedRow(3, "2500000", "30");
    gstrAppMode = "QS";
    DropGridKeys();
    GridClear();  // the gate sees no sum insured at all
    // The inner call runs first, so the location row exists before the section that names it as
    // parent. The new index replaces the old one because openMachinery opens whatever sections[2]
    // points at.
    sections[2] = addRow("S", 1, 3, 3, 0, Currency(), addRow("L", 1, 0, 0, 0, Currency()));
    showRows();
    ClearValidationList();
    // A marker line: the count stays 1 only if the gate neither adds a message nor empties the
    // list.
    AddValidationMessage("kept");
    inHand(sections[2]);
    CheckEnergySectionTSI();
    EXPECT_EQ(LoadValidForm()->lstValid->count(), 1) << "no gate in enquiry";
    ClearValidationList();

    auto* mb = openMachinery();
    EXPECT_EQ(mb->numTSI->Value(), Currency::fromWhole(2400000));
    EXPECT_EQ(mb->txtPolicyNo->text(), "P7");
    EXPECT_EQ(ChosenCode(mb->cmbMaintenance), "04");
    // Text boxes turn read-only and keep their text selectable, while lists and the OK button are
    // disabled.
    EXPECT_TRUE(mb->txtPolicyNo->isReadOnly());
    EXPECT_FALSE(mb->cmbMaintenance->isEnabled());
    EXPECT_FALSE(mb->cmdOK->isEnabled());
    // With nothing to lose, Cancel closes at once: no answer is queued, and the empty box list
    // proves that no question was asked.
    mb->cmdCancel->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(closed("frmCHNEnergyMBDtl"));

    // Outside enquiry the gate refuses the section without a sum insured.
    gstrAppMode = "NS";
    // The row in hand is still the section with no limit, so only the mode differs from the first
    // call, and now the gate reports <12070>.
    CheckEnergySectionTSI();
    ASSERT_TRUE(forms::loadedScreen(QStringLiteral("frmValid")));
    EXPECT_EQ(LoadValidForm()->lstValid->item(0)->text(), "<12070>");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
