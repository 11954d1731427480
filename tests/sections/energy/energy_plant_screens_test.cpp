// The energy chemical, utilities and electronic equipment screens over the energy fixture's
// sections 4, 5 and 6: each screen's checks in their order, the stored choices rebuilt in row
// order, the save's row and pick rows as sent and stored, a refused write undoing the save, the
// year and response-time checks as the boxes are left, and the enquiry.
#include "sections/energy/CHNEnergyPlant_cr.h"
#include "sections/energy/frmCHNEnergyChemDtl.h"
#include "sections/energy/frmCHNEnergyEEIDtl.h"
#include "sections/energy/frmCHNEnergyUtilDtl.h"
#include "tests/sections/energy/energy_screen_fixture.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Opens the three plant screens on their own sections and supplies their pick rows. `sections`
// counts from 0 while the section codes in the tables count from 1, so the chemical section 4 is
// sections[3].
class PlantScreenTest : public EnergyScreenTest {
protected:
    frmCHNEnergyChemDtl* openChemical() { return open<frmCHNEnergyChemDtl>(sections[3], "CHM"); }
    frmCHNEnergyUtilDtl* openUtilities() { return open<frmCHNEnergyUtilDtl>(sections[4], "UTL"); }
    frmCHNEnergyEEIDtl* openEquipment() { return open<frmCHNEnergyEEIDtl>(sections[5], "EEI"); }
    // Lets the table-driven tests name a screen by its kind. Every kind other than CHM and UTL
    // opens the electronic equipment screen, and the callers cast the result back to the type that
    // belongs to the kind.
    QDialog* openKind(const QString& kind) {
        if (kind == u"CHM") return openChemical();
        if (kind == u"UTL") return openUtilities();
        return openEquipment();
    }
    // Pick rows of a section in their row order; `table` the work copy or the issued one.
    void seedPicks(int section, const char* list, const QStringList& codes, const char* table = "tpprptyw_adtnl") {
        // The sequence number is the place in `codes` plus 1, so {"03", "01"} stores 03 as row 1
        // and 01 as row 2. The table name is put in as text because SQL cannot bind a name; the
        // values are bound.
        for (int i = 0; i < codes.size(); ++i)
            server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, "
                                       "item_cd) VALUES ('W286', '1', 1, ?, ?, ?, ?)")
                            .arg(QLatin1String(table)),
                        {section, list, i + 1, codes[i]});
    }
    // Gives each row of the work copy as list/sequence/code, for example PROTECTION-CODE/1/P04,
    // ordered by list and sequence. The texts are trimmed so that column padding does not spoil
    // the comparison.
    QStringList storedPicks(int section) {
        QStringList out;
        for (const auto& r : server
                                 ->sql("SELECT list_nm, seq_no, item_cd FROM tpprptyw_adtnl WHERE section_cd = ? "
                                       "ORDER BY list_nm, seq_no",
                                       {section})
                                 .rows)
            out << r.value(0).toString().trimmed() + u'/' + r.value(1).toString() + u'/' +
                       r.value(2).toString().trimmed();
        return out;
    }
    // The list items carry padded codes, hence the search with the list width. A fatal assertion
    // here ends this helper only, not the test that called it.
    static void choose(QWidget* list, const char* code) {
        forms::setListIndex(list, FindListIndexByPaddedCode(list, QLatin1String(code), kEnergyListWidth));
        ASSERT_GE(forms::ListIndex(list), 0) << code;
    }
    // Selects the code in the pair's "From" list and double-clicks it, which presses ">".
    static void move(PickListPair* pair, const char* code) {
        // The row is checked before the signal goes out, since without a current item the slot
        // would be handed a null pointer. Emitting the signal directly needs no visible window and
        // no mouse position.
        pair->from()->setCurrentRow(FindListIndexByPaddedCode(pair->from(), QLatin1String(code), kEnergyListWidth));
        ASSERT_GE(pair->from()->currentRow(), 0) << code;
        Q_EMIT pair->from()->itemDoubleClicked(pair->from()->currentItem());
    }
};

TEST_F(PlantScreenTest, OkListsEveryFailedCheckInItsOrderAndWritesNothing) {
    // Every shared check fails, and nothing of the screen's own is entered.
    const auto common = [](QDialog& s) {
        // EnergyControls::of gives the controls the three screens have in common, so one set-up
        // serves all of them.
        const EnergyControls c = EnergyControls::of(s);
        forms::setValue(c.chkKeyLocation, 1);
        c.numTSI->setValue(Currency());
        // Just above the limit of 100, where the other entries are far off or zero.
        c.pctMAS->setText("100.01");
        c.pctMFL->setText("101");
        c.pctPML->setText("0");
        c.pctAnnualRate->setText("150");
    };
    // Compared as a list, so the order counts as much as the contents: 12072 comes after 12074.
    // Each screen's own findings follow these six.
    const QStringList shared{"<12065>", "<12070>", "<12073>", "<12074>", "<12072>", "<12062>"};
    using Setup = std::function<void(QDialog&)>;
    const struct {
        const char* what;
        const char* kind;
        const char* product;
        Setup setup;
        QStringList expected;
    } cases[] = {
        {"chemical: shared ones, then construction and protection", "CHM", "Boiler BI", common,
         shared + QStringList{"<12077>", "<12079>"}},
        {"utilities: plant type, description, protection, contract", "UTL", "Boiler BI", common,
         shared + QStringList{"<12081>", "<12082>", "<12079>", "<12083>"}},
        {"electronic equipment: only the equipment type of its own", "EEI", "Boiler BI", common,
         shared + QStringList{"<12080>"}},
        {"PML above 100 and an incomplete year last",
         "CHM",
         "Boiler",
         [](QDialog& s) {
             // The cast is sound because the case's kind is CHM, for which openKind builds exactly
             // this type.
             auto& chem = static_cast<frmCHNEnergyChemDtl&>(s);
             // A PML of 0 is among the shared failures above; this one fails at the other end and
             // gives 12075.
             chem.pctPML->setText("100.5");
             // Three digits make an incomplete year. Its finding comes after that of the PML, and
             // with construction and protection filled in nothing else is listed.
             chem.intOperatingYear->setText("999");
             choose(chem.cmbConstruction, "C159");
             move(chem.protection, "P01");
         },
         {"<12075>", "<2136>"}},
        {"utilities: a description of blanks is one; the construction may stay blank",
         "UTL",
         "Boiler",
         [](QDialog& s) {
             auto& util = static_cast<frmCHNEnergyUtilDtl&>(s);
             // Three blanks count as a description, so 12082 is absent. The maintenance contract
             // is the one thing left out, which leaves 12083 alone.
             util.txtRiskDesc->setText("   ");
             choose(util.cmbPowerPlantType, "01");
             move(util.protection, "P02");
         },
         {"<12083>"}},
        {"electronic equipment: no list has to hold a code",
         "EEI",
         "Boiler",
         [](QDialog& s) { static_cast<frmCHNEnergyEEIDtl&>(s).pctPML->setText("100.01"); },
         {"<12075>", "<12080>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setProduct(QLatin1String(c.product));
        // A failed OK leaves the screen open, so the owner deletes it at the end of each pass
        // before the next one is opened.
        std::unique_ptr<QDialog> s(openKind(QLatin1String(c.kind)));
        c.setup(*s);
        // Drops anything listed earlier, so that only the findings of this click are compared.
        validLines.clear();
        EnergyControls::of(*s).cmdOK->click();
        EXPECT_EQ(validLines, c.expected);
        EXPECT_TRUE(forms::loadedScreen(s->objectName())) << "the screen stays with its entries";
        // This test seeds no rows, so a count of 0 in both tables means that the failed OK wrote
        // neither the record nor its picks.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tpprptyw_chn"), "0");
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tpprptyw_adtnl"), "0");
    }
}

// Runs each of three screens with each of three product names. The title names the part the
// product covers and the labels name the other: "Plant BI" gives the suffix " (BI)" and "Policy No
// Of PD". With both parts in the name the title takes PD and the labels BI.
TEST_F(PlantScreenTest, TheProductNameSetsEachScreensCaptionsAndItsRequiredFields) {
    struct Screen {
        const char* kind;
        const char* title;
        // The required widgets are fetched from the open screen through a function, because they
        // do not exist until it has been built.
        std::function<QList<QWidget*>(QDialog&)> mandatory;
    };
    const Screen screens[] = {
        {"CHM", "Energy Chemical Details",
         [](QDialog& s) {
             auto& d = static_cast<frmCHNEnergyChemDtl&>(s);
             return QList<QWidget*>{d.cmbConstruction, d.lstProtectionTo};
         }},
        {"UTL", "Utilities Details",
         [](QDialog& s) {
             auto& d = static_cast<frmCHNEnergyUtilDtl&>(s);
             return QList<QWidget*>{d.cmbPowerPlantType, d.txtRiskDesc, d.lstProtectionTo, d.lstMaintenanceContractTo};
         }},
        {"EEI", "Electronic Equipment Insurance Details",
         [](QDialog& s) { return QList<QWidget*>{static_cast<frmCHNEnergyEEIDtl&>(s).cmbEquipmentType}; }},
    };
    const struct {
        const char* product;
        const char* suffix;
        const char* labels;
        // Only the product with BI alone needs the policy number; PD together with BI does not.
        bool policyRequired;
    } products[] = {
        {"Plant PD and BI", " (PD)", " Of BI", false},
        {"Plant BI", " (BI)", " Of PD", true},
        {"Plant", "", "", false},
    };
    for (const Screen& screen : screens)
        for (const auto& p : products) {
            SCOPED_TRACE(std::string(screen.kind) + " " + p.product);
            setProduct(QLatin1String(p.product));
            std::unique_ptr<QDialog> s(openKind(QLatin1String(screen.kind)));
            const EnergyControls c = EnergyControls::of(*s);
            EXPECT_EQ(s->windowTitle(), QLatin1String(screen.title) + QLatin1String(p.suffix));
            EXPECT_EQ(c.lblPolicyNo->text(), QLatin1String("Policy No") + QLatin1String(p.labels));
            EXPECT_EQ(c.lblLocationNo->text(), QLatin1String("Location No") + QLatin1String(p.labels));
            EXPECT_EQ(forms::Mandatory(c.txtPolicyNo), p.policyRequired);
            for (QWidget* w : screen.mandatory(*s)) EXPECT_TRUE(forms::Mandatory(w)) << w->objectName().toStdString();
            // A new section: the worksheet's total, "Local Authority", nothing chosen.
            EXPECT_EQ(c.numTSI->Value(), Currency::fromWhole(std::string(screen.kind) == "CHM"   ? 12000000
                                                             : std::string(screen.kind) == "UTL" ? 9000000
                                                                                                 : 1500000));
            EXPECT_TRUE(c.optLocalAuthority_0->isChecked());
            // isVisibleTo asks whether the frame would show if the dialog did, so the answer holds
            // even when the dialog itself is not on display.
            EXPECT_FALSE(c.fraTSI->isVisibleTo(s.get())) << "not a key location";
        }
}

// Each pair must take the rows of its own list, in sequence order and not in code order. Codes
// that are no longer listed are dropped without disturbing the others: 02, 99, 04, 01 comes back
// as 02, 04, 01.
TEST_F(PlantScreenTest, StoredChoicesComeBackInRowOrderEachInItsOwnList) {
    seedRow(6, "1500000", "0", "N");
    // The five lists share their codes: each code must land in its own frame only.
    seedPicks(6, "FIRE-ALARM-INSTALL-CODE", {"03", "01"});
    seedPicks(6, "EXTINGUISH-EQUIPMENT-CODE", {"04"});
    seedPicks(6, "RESTRICTACCESS-CONTROL-CODE", {"02", "99", "04", "01"});  // 99 is no longer listed
    seedPicks(6, "MAINTENANCE-CONTRACT-CODE", {"02"});
    seedPicks(6, "POWER-SUPPLY-CODE", {"04", "03"});
    seedPicks(6, "EQUIPMENT-TYPE-CODE", {"03"});
    seedPicks(6, "BUILDING-CONSTRUCTION-CODE", {"C999"});  // no longer listed
    seedPicks(6, "AREAS-OF-APP-CODE", {"04"});
    seedPicks(6, "PROTECTION-CODE", {"P01"});  // not a list of this screen
    std::unique_ptr<frmCHNEnergyEEIDtl> s(openEquipment());
    const struct {
        PickListPair* pair;
        QStringList chosen;
    } pairs[] = {
        {s->fireAlarm, {"03", "01"}},     {s->extinguishingEquipment, {"04"}}, {s->restriction, {"02", "04", "01"}},
        {s->maintenanceContract, {"02"}}, {s->powerSupply, {"04", "03"}},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.pair->from()->objectName().toStdString());
        EXPECT_EQ(p.pair->chosenCodes(), p.chosen);
        // A chosen code has moved, not been copied, so it must be gone from the "From" list.
        for (const QString& code : p.chosen) EXPECT_FALSE(PickListCodes(p.pair->from()).contains(code));
        // Each list has four codes. For the restriction list that is three chosen and one left;
        // the dropped 99 counts on neither side.
        EXPECT_EQ(p.pair->from()->count() + p.pair->to()->count(), 4) << "every listed code in one of the two";
    }
    EXPECT_EQ(ChosenCode(s->cmbEquipmentType), "03");
    EXPECT_EQ(forms::ListIndex(s->cmbConstruction), -1) << "a code no longer listed selects nothing";
    EXPECT_EQ(ChosenCode(s->cmbApplicationAreas), "04");
    // The "N" given to seedRow above selects the second of the two authority options.
    EXPECT_TRUE(s->optLocalAuthority_1->isChecked());
    EXPECT_EQ(s->txtPolicyNo->text(), "P9");
    EXPECT_EQ(s->intLocationNo->text(), "2");
    // Deletes the equipment screen before the chemical one is opened.
    s.reset();

    // The chemical section: its protections in row order, its year, its response time shown as a
    // time of day; a stored 0 year and no response are blank boxes.
    seedRow(4, "12000000", "0");
    // The time is stored in a loose form on purpose: '9:05 pm' must appear as "09:05 PM".
    server->sql(
        "UPDATE tpprptyw_chn SET fire_brigade_resp_time = '9:05 pm', munich_hazard_eq = 'Zone 2' WHERE "
        "section_cd = 4");
    // Out of code order, so that the chosen side shows P05, P01, P03 as stored while the remaining
    // codes keep the order of the list.
    seedPicks(4, "PROTECTION-CODE", {"P05", "P01", "P03"});
    seedPicks(4, "BUILDING-CONSTRUCTION-CODE", {"C259"});
    std::unique_ptr<frmCHNEnergyChemDtl> chem(openChemical());
    EXPECT_EQ(chem->protection->chosenCodes(), (QStringList{"P05", "P01", "P03"}));
    EXPECT_EQ(PickListCodes(chem->lstProtectionFrom), (QStringList{"P02", "P04", "P06"}));
    EXPECT_EQ(ChosenCode(chem->cmbConstruction), "C259");
    EXPECT_EQ(chem->intOperatingYear->text(), "1998");
    EXPECT_EQ(chem->txtFireBrigadeRespTime->text(), "09:05 PM");
    EXPECT_EQ(chem->txtMunichHazardEq->text(), "Zone 2");
    // Loading must not raise the checks that run when a box is left.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    chem.reset();
    // A zero year and a zero location number stand for nothing entered, so the reopened screen
    // must show empty boxes and not "0".
    server->sql(
        "UPDATE tpprptyw_chn SET plant_year = 0, fire_brigade_resp_time = '', related_location_no = 0 "
        "WHERE section_cd = 4");
    chem.reset(openChemical());
    EXPECT_EQ(chem->intOperatingYear->text(), "");
    EXPECT_EQ(chem->txtFireBrigadeRespTime->text(), "");
    EXPECT_EQ(chem->intLocationNo->text(), "");
}

// Watches the batches that go to the server during OK and compares them with the expected calls,
// then checks the tables, the worksheet row and a reopened screen. The record goes first, then the
// deletion of the section's pick rows, then one insert for each pick.
TEST_F(PlantScreenTest, TheSaveSendsTheRowThenThePickRowsInTheScreensOrder) {
    using Setup = std::function<void(QDialog&)>;
    const struct {
        const char* what;
        const char* kind;
        int section;
        Setup setup;
        QString row;        // what follows the keys, the product and the PD/BI code
        QStringList picks;  // list/seq/code as sent, in order
    } cases[] = {
        {"chemical",
         "CHM",
         4,
         [](QDialog& s) {
             auto& d = static_cast<frmCHNEnergyChemDtl&>(s);
             choose(d.cmbConstruction, "C259");
             // Picked as P04 and then P02, which gives them sequence 1 and 2: the order of picking
             // is kept, not the order of the codes.
             move(d.protection, "P04");
             move(d.protection, "P02");
             d.intOperatingYear->setText("2005");
             d.txtFireBrigadeRespTime->setText("10:30 PM");
             d.txtMunichHazardEq->setText("Zone 3");
             d.txtPolicyNo->setText("P0001");
             d.intLocationNo->setText("7");
             // The amount is worked out from the percentage: 12.5 % of the total of 12,000,000 is
             // the 1,500,000 that follows it in the expected row.
             d.pctMAS->setText("12.5");
             d.pctAnnualRate->setText("0.0825");
             d.numStorm->setText("250000");
         },
         "0, 0, 0, 12000000, 12.5, 1500000, 0, 0, 0, 0, 'P0001', 7, 0.0825, 0, '', 2005, '10:30 PM', '', 0, 0, 0, "
         "250000, 'CL', 'tester', 'Y', 'Zone 3', 0, 0, '', 0",
         {"BUILDING-CONSTRUCTION-CODE/1/C259", "PROTECTION-CODE/1/P04", "PROTECTION-CODE/2/P02"}},
        {"utilities: the blank construction gives no row",
         "UTL",
         5,
         [](QDialog& s) {
             auto& d = static_cast<frmCHNEnergyUtilDtl&>(s);
             choose(d.cmbPowerPlantType, "02");
             // Choosing the blank item is not the same as choosing nothing, but it too must send
             // no construction row.
             forms::setListIndex(d.cmbConstruction, 0);  // the blank item
             d.txtRiskDesc->setText("Two 300 MW units");
             move(d.protection, "P06");
             move(d.maintenanceContract, "03");
             move(d.maintenanceContract, "01");
             d.txtPolicyNo->setText("P0002");
             // Sent as 'N' near the end of the row, where the other two cases have 'Y'.
             d.optLocalAuthority_1->setChecked(true);
         },
         "0, 0, 0, 9000000, 0, 0, 0, 0, 0, 0, 'P0002', 0, 0, 0, 'Two 300 MW units', 0, '', '', 0, 0, 0, 0, 'CL', "
         "'tester', 'N', '', 0, 0, '', 0",
         {"POWERPLANT-TYPE-CODE/1/02", "PROTECTION-CODE/1/P06", "MAINTENANCE-CONTRACT-CODE/1/03",
          "MAINTENANCE-CONTRACT-CODE/2/01"}},
        {"electronic equipment: no year and the unused date, whatever was stored",
         "EEI",
         6,
         [](QDialog& s) {
             // This section already has a record, so the expected row mixes loaded and new values.
             // The loaded amounts go back untouched: beside 50 % stands the stored 1111, not the
             // 750,000 that 50 % of 1,500,000 would give.
             auto& d = static_cast<frmCHNEnergyEEIDtl&>(s);
             choose(d.cmbEquipmentType, "01");
             choose(d.cmbApplicationAreas, "04");
             move(d.powerSupply, "01");
             // Chosen before the fire alarm, yet sent after it: the lists go in the screen's fixed
             // order, and only the codes within a list follow the picking.
             move(d.restriction, "03");
             move(d.restriction, "01");
             move(d.fireAlarm, "02");
             d.txtPolicyNo->setText("P0003");
             // An empty location number is sent as 0.
             d.intLocationNo->clear();
         },
         "0, 0, 0, 1500000, 50, 1111, 40, 2222, 30, 3333, 'P0003', 0, 0.125, 0, '', 0, '1/1/1900', '', 0, 0, 400000, "
         "300000, 'CL', 'tester', 'Y', '', 0, 0, '', 0",
         {"EQUIPMENT-TYPE-CODE/1/01", "AREAS-OF-APP-CODE/1/04", "FIRE-ALARM-INSTALL-CODE/1/02",
          "RESTRICTACCESS-CONTROL-CODE/1/03", "RESTRICTACCESS-CONTROL-CODE/2/01", "MAINTENANCE-CONTRACT-CODE/1/04",
          "MAINTENANCE-CONTRACT-CODE/2/02", "POWER-SUPPLY-CODE/1/01"}},
    };
    // The electronic equipment section had a row with a year and a response time, its contracts
    // (loaded, so written again in their order) and a row of a list it does not keep (gone).
    seedRow(6, "1500000", "30");
    server->sql("UPDATE tpprptyw_chn SET fire_brigade_resp_time = '08:00 AM' WHERE section_cd = 6");
    seedPicks(6, "MAINTENANCE-CONTRACT-CODE", {"04", "02"});
    seedPicks(6, "PROTECTION-CODE", {"P01"});
    // Gives the 'BI' in the expected calls. It also makes the policy number required, so every
    // set-up enters one.
    setProduct("Boiler BI");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Not owned here, since a successful OK closes the screen; the pointer is not used after
        // the click.
        QDialog* s = openKind(QLatin1String(c.kind));
        c.setup(*s);
        QStringList sent;
        // The observer holds a reference to the local `sent`, so it is taken off right after the
        // click, before the assertion below can leave the function.
        dbclient::setBatchObserver([&sent](const QString& batch) { sent << batch; });
        EnergyControls::of(*s).cmdOK->click();
        dbclient::setBatchObserver({});
        // If the screen is still loaded the save did not go through; the findings and boxes are
        // printed to tell why.
        ASSERT_FALSE(forms::loadedScreen(QLatin1String(c.kind) == "CHM"   ? "frmCHNEnergyChemDtl"
                                         : QLatin1String(c.kind) == "UTL" ? "frmCHNEnergyUtilDtl"
                                                                          : "frmCHNEnergyEEIDtl"))
            << validLines.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
        const QString keys = QStringLiteral("'W286', '1', 1, %1").arg(c.section);
        // The list has one element, so a second write of the record would fail as well.
        EXPECT_EQ(sent.filter("CL_CHN_INSUPD_TPPRPTYW_CHN"),
                  QStringList{"exec CL_CHN_INSUPD_TPPRPTYW_CHN " + keys + ", 'ENG01', 'BI', " + c.row});
        // The deletion is expected even for a section without earlier picks, and always ahead of
        // the inserts, which it would otherwise wipe out.
        QStringList expectedPicks{"exec CL_CHN_DEL_TPPRPTYW_ADTNL_CHN " + keys};
        for (const QString& pick : c.picks) {
            // Splits into list, sequence and code; none of the three contains a slash itself.
            const QStringList p = pick.split(u'/');
            expectedPicks << QStringLiteral(
                                 "exec CL_CHN_INS_TPPRPTYW_ADTNL_CHN %1, 'ENG01', '%2', %3, '%4', 'CL', "
                                 "'tester', 'NS'")
                                 .arg(keys, p[0], p[1], p[2]);
        }
        // The filter catches both the delete and the insert procedure but not the one for the
        // record, so the order between them is checked too.
        EXPECT_EQ(sent.filter("ADTNL_CHN"), expectedPicks);
        // Stored as sent: the rows by list and place, the worksheet row marked.
        QStringList stored = c.picks;
        // The picks are in sending order while storedPicks() sorts by list and sequence. Sorting
        // them as text gives the same order here because the sequences have one digit.
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(storedPicks(c.section), stored);
        EXPECT_TRUE(gaGridRows[size_t(sections[c.section - 1])].Changed);
        // A finished save clears the kind; a refused one leaves it set.
        EXPECT_TRUE(gstrEnergyFormKind.isEmpty());
    }
    // Year 0, a slash and then the date 1/1/1900: the stored '08:00 AM' has been replaced.
    EXPECT_EQ(sql("SELECT plant_year || '/' || fire_brigade_resp_time FROM tpprptyw_chn WHERE section_cd = 6"),
              "0/1/1/1900");
    EXPECT_EQ(sql("SELECT risk_desc FROM tpprptyw_chn WHERE section_cd = 5"), "Two 300 MW units");

    // Opened again, the chemical screen shows what was saved.
    std::unique_ptr<frmCHNEnergyChemDtl> again(openChemical());
    EXPECT_EQ(again->protection->chosenCodes(), (QStringList{"P04", "P02"}));
    EXPECT_EQ(ChosenCode(again->cmbConstruction), "C259");
    EXPECT_EQ(again->txtFireBrigadeRespTime->text(), "10:30 PM");
    EXPECT_EQ(again->intOperatingYear->text(), "2005");
    EXPECT_EQ(again->pctAnnualRate->Value(), *Currency::parse("0.0825"));
}

TEST_F(PlantScreenTest, ARefusedWriteLeavesTheRowAndItsPickRowsAsTheyWere) {
    seedRow(5, "9000000", "0");
    seedPicks(5, "PROTECTION-CODE", {"P01", "P02"});
    seedPicks(5, "MAINTENANCE-CONTRACT-CODE", {"01"});
    const QStringList before = storedPicks(5);
    // Refuses the first, the second and the third kind of write in turn. In the later two the
    // record has already been written within the same save, so finding it unchanged shows that the
    // whole save was undone.
    for (const char* refused :
         {"CL_CHN_INSUPD_TPPRPTYW_CHN", "CL_CHN_DEL_TPPRPTYW_ADTNL_CHN", "CL_CHN_INS_TPPRPTYW_ADTNL_CHN"}) {
        SCOPED_TRACE(refused);
        std::unique_ptr<frmCHNEnergyUtilDtl> s(openUtilities());
        choose(s->cmbPowerPlantType, "03");
        s->txtRiskDesc->setText("Dam and turbines");
        // Adds to the stored contract 01, so the screen holds 01 and 04 while the table must go on
        // holding 01 alone.
        move(s->maintenanceContract, "04");
        {
            // The inner block ends the refusal's lifetime right after the click, ahead of the
            // checks and the next pass.
            RefusedProcedure refusal(QLatin1String(refused), QStringLiteral("Not today."));
            s->cmdOK->click();
        }
        EXPECT_TRUE(forms::loadedScreen("frmCHNEnergyUtilDtl"));
        EXPECT_EQ(s->txtRiskDesc->text(), "Dam and turbines") << "the entries stay";
        EXPECT_EQ(s->maintenanceContract->chosenCodes(), (QStringList{"01", "04"}));
        EXPECT_EQ(sql("SELECT risk_desc FROM tpprptyw_chn WHERE section_cd = 5"), "Depot works");
        EXPECT_EQ(storedPicks(5), before);
        // The worksheet row must not be marked as changed when nothing was kept.
        EXPECT_FALSE(gaGridRows[size_t(sections[4])].Changed);
        EXPECT_EQ(gstrEnergyFormKind, "UTL");
        EXPECT_TRUE(boxes->texts().join(" ").contains("Not today.")) << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(PlantScreenTest, TheYearAndTheResponseTimeAreCheckedAsTheirBoxesAreLeft) {
    auto* chem = openChemical();
    chem->show();
    // Focus only moves in an active window, and the checks run when a box loses focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(chem));
    const struct {
        const char* box;
        const char* entry;
        QStringList boxes;
        const char* shown;
        // Whether the focus returns to the box: a rejected entry is left as typed and takes the
        // focus back.
        bool focusBack;
    } cases[] = {
        {"intOperatingYear", "999", {"<2136>"}, "999", true},
        {"intOperatingYear", "", {}, "", false},
        {"intOperatingYear", "2011", {}, "2011", false},
        {"txtFireBrigadeRespTime", "9:30 pm", {}, "09:30 PM", false},
        {"txtFireBrigadeRespTime", "half past nine", {"<12076>"}, "half past nine", true},
        {"txtFireBrigadeRespTime", "", {}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.entry + "'");
        auto* box = chem->findChild<QLineEdit*>(QLatin1String(c.box));
        box->setFocus();
        box->setText(QLatin1String(c.entry));
        // Cleared after the entry is set, so the boxes compared are those raised by leaving the
        // box on the next line.
        boxes->clear();
        chem->txtMunichHazardEq->setFocus();
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
        EXPECT_EQ(QApplication::focusWidget() == box, c.focusBack);
        // A rejected entry has kept the focus. Emptying the box lets the next case leave it
        // without another message, since an empty entry passes.
        box->clear();
    }
    // A year of more than four digits is not incomplete (the box itself takes four).
    QLineEdit longer;
    // A plain line edit has no length limit, so five digits can be put to the check directly.
    longer.setText("12345");
    boxes->clear();
    CheckOperatingYear(&longer);
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The screen was never closed in this test, so it is deleted by hand.
    delete chem;
}

// The issued record and the work copy are given different figures and texts, so the values shown
// prove which tables an enquiry reads, for the record and for its picks.
TEST_F(PlantScreenTest, EnquiryShowsTheIssuedRecordReadOnlyAndCancelAsksNothing) {
    server->sql(
        "INSERT INTO tpprpty_chn (wip_no, wip_iter_no, loc_no, section_cd, total_sum_insured, risk_desc, "
        "related_policy_no, local_authority_ind) VALUES ('W286', '1', 1, 5, 8800000, 'As issued', 'P7', 'Y')");
    seedPicks(5, "MAINTENANCE-CONTRACT-CODE", {"03"}, "tpprpty_adtnl");
    seedRow(5, "9000000", "30");  // the work copy holds other figures
    gstrAppMode = "QS";
    auto* s = openUtilities();
    EXPECT_EQ(s->numTSI->Value(), Currency::fromWhole(8800000));
    EXPECT_EQ(s->txtRiskDesc->text(), "As issued");
    EXPECT_EQ(s->maintenanceContract->chosenCodes(), QStringList{"03"});
    EXPECT_TRUE(s->txtRiskDesc->isReadOnly());
    EXPECT_FALSE(s->lstProtectionFrom->isEnabled());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    // In an enquiry nothing can have been changed, so the screen closes without a question and no
    // answer is queued.
    s->cmdCancel->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(closed("frmCHNEnergyUtilDtl"));

    // Outside enquiry Cancel asks, and No keeps the entries.
    gstrAppMode = "NS";
    auto* chem = openChemical();
    move(chem->protection, "P03");
    chem->txtMunichHazardEq->setText("Zone 1");
    // Queued ahead of the click, during which the question is asked. The No must leave both the
    // picked code and the typed text in place.
    boxes->queueAnswer(forms::vbNo);
    chem->cmdCancel->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed("frmCHNEnergyChemDtl"));
    EXPECT_EQ(chem->protection->chosenCodes(), QStringList{"P03"});
    EXPECT_EQ(chem->txtMunichHazardEq->text(), "Zone 1");
    // Still open after the No, so the test removes it itself.
    delete chem;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
