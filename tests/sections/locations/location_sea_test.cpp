// The property and casualty location screen: the code-item reading and key filters, the declared
// number of locations, a first location from the client's mailing address, the validation by
// screen code, the save's worksheet rows and the unload that reaches the count, Modify renaming
// the row, Delete taking the row off the worksheet, and enquiry showing only.
#include "sections/locations/LocationSEA_cr.h"
#include "sections/locations/frmLocationSEA.h"
#include "sections/locations/location_records.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationSEA_cr;

// The worksheet and the gstr values are globals, so this fixture resets the worksheet both before
// and after a test. It prepares two work policies of one client, W61 for the property screen and
// W62 for the casualty screen; a test switches between them through gstrRefNo and
// gstrLocDetailFormCd before it opens a screen.
class LocationSEATest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({29, 164, 165, 166, 180, 460, 726, 727, 728}));
        recordValidationLists();
        // The statements run in order. The toffprof insert adds office 001 only when it is absent
        // and the update then sets CN, so the country is the same either way. The mailing address
        // (street 1) and block 12 (street 61) differ on purpose: a test can tell which of them
        // filled the screen.
        for (const char* sql : {
                 "INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
                 "VALUES ('CHN001', 'TPR', '01', 'FRMPROPLOCN'), ('CHN001', 'TCA', '02', 'FRMCASULOCN')",
                 "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                 "client_no) VALUES ('001', 'W61', '1', 'CHN001', 'TPR', '8000002'), "
                 "('001', 'W62', '1', 'CHN001', 'TCA', '8000002')",
                 "INSERT INTO toffprof (pol_iss_off_cd) SELECT '001' WHERE NOT EXISTS "
                 "(SELECT 1 FROM toffprof WHERE pol_iss_off_cd = '001')",
                 "UPDATE toffprof SET country_cd = 'CN' WHERE pol_iss_off_cd = '001'",
                 "INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, "
                 "address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, "
                 "province_cd, postal_cd, country, address_list_id, sequence_no, mailing_fg) VALUES "
                 "(5, '001', '8000002', 'L', '1', 'Jianguomenwai Avenue', 'Trade Centre', '', 'Beijing', '1101', "
                 "'Chaoyang', '05', 'Beijing', '11', '100004', 'China', 1, 1, '1')",
                 "INSERT INTO tblockno (ref_group_cd, block_no, street_no, addr_line_1, addr_line_2, province_nm, "
                 "province_cd, country_nm, country_cd, floor_no, room_no, city_nm, postal_cd) VALUES "
                 "('CHN001', 12, '61', 'Jianguo Road', 'Trade Park East', 'Beijing', '11', 'China', 'CN', '3', '301', "
                 "'Beijing', '100022')"})
            server->sql(QString::fromLatin1(sql));
        gstrRefNo = "W61";
        gstrWipIterNo = "1";
        // Both policies are kept in work because the validation test moves to W62 halfway.
        for (const char* wip : {"W61", "W62"}) keepInWork(QString::fromLatin1(wip), gstrWipIterNo);
        gstrPolicyNo.clear();
        gstrProductCd = "TPR";
        gstrLocDetailFormCd = "FRMPROPLOCN";
        gstrCurLocNo.clear();
        // The client's own SIC and sub-SIC; a first location is expected to open with 4212 and 42
        // already chosen.
        gClientRecord.SICCd = "4212";
        gClientRecord.SubSICCd = "42";
    }
    // The standard hooks go back and the rows go away before the base teardown, so that nothing of
    // this worksheet reaches a later test in the same process.
    void TearDown() override {
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        gstrCurLocNo.clear();
        LocationTest::TearDown();
    }

    // The cast gives null when the created screen is of another type, hence the ASSERT_TRUE(s)
    // after each call. The caller owns the screen: a save may close it, yet the object stays until
    // the pointer is reset, so a test can still read its boxes.
    static std::unique_ptr<frmLocationSEA> openSEA() {
        return std::unique_ptr<frmLocationSEA>(
            qobject_cast<frmLocationSEA*>(forms::createScreen(QStringLiteral("frmLocationSEA"))));
    }
    // The worksheet's live location rows: number and name.
    static QStringList locationRows() {
        QStringList out;
        // Rows count from 1 up to and including giGridRowsInUse. The call gets a copy of the
        // number, so it cannot disturb the loop.
        for (qint16 n = 1; n <= giGridRowsInUse; ++n) {
            GridRow row;
            qint16 at = n;
            // A deleted row can still be within the rows in use, so the flag is checked as well as
            // the level.
            if (GridGetRow(at, row) == 0 && row.Level == u"L" && !row.Deleted)
                out << QString::number(row.LocNo) + "|" + row.Name.trimmed();
        }
        return out;
    }
    // Reads the table itself, not the screen. Each location becomes number, street number, block
    // and sub-SIC: "1|61|12|42" is location 1 at street number 61, block 12, sub-SIC 42. The order
    // by number keeps the comparison stable.
    QStringList stored(const char* wip = "W61") {
        QStringList out;
        for (const QVariantList& r :
             server->sql(QStringLiteral("SELECT loc_no, street_no, block_no, sub_sic_cd FROM tlocatew WHERE wip_no = '%1' "
                                        "ORDER BY loc_no")
                             .arg(QLatin1String(wip)))
                 .rows)
            out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()}
                       .join(u'|');
        return out;
    }
    static void choose(QComboBox* box, const QString& code) {
        for (int i = 0; i < box->count(); ++i)
            if (ItemCode(forms::List(box, i)) == code) return forms::setListIndex(box, i);
        // Reached only when no entry has the code, since a match returns from the loop. The
        // failure is not fatal, so the test runs on with the old choice.
        ADD_FAILURE() << "no item " << code.toStdString();
    }
    // Picks the block; an address on the screen (the offered one) goes only with a Yes, which the
    // user gives: its question is asked and answered here.
    void pickBlock(frmLocationSEA& s, const QString& block) {
        const qsizetype asked = boxes->boxes().size();
        // Taken before the pick, because the pick itself puts an address on the screen.
        const bool shown = !s.txtAddr1->text().trimmed().isEmpty() || !s.txtAddrNo->text().trimmed().isEmpty();
        // The question comes up while the entry is being chosen, so its answer has to be waiting
        // beforehand.
        if (shown) boxes->queueAnswer(forms::vbYes);
        for (int i = 0; i < s.cmbBlkNo->count(); ++i)
            if (s.cmbBlkNo->itemText(i) == block) forms::setListIndex(s.cmbBlkNo, i);
        if (shown) {
            // Exactly one box more than before. This also fails when the block is not in the list,
            // as then nothing was picked and nothing asked.
            ASSERT_EQ(boxes->boxes().size(), asked + 1) << "the replacement was asked";
            EXPECT_TRUE(boxes->boxes().last().text.contains(u"21040")) << boxes->boxes().last().text.toStdString();
            // The question is dropped so that a later check of the boxes sees only what the save
            // showed.
            boxes->clear();
        }
    }
    // Fills a new location: street number, block (its address comes with it) and sub-SIC.
    void enter(frmLocationSEA& s, const QString& street, const QString& block) {
        // The block goes first because it writes its own street number, 61. The number typed
        // afterwards wins, which is how "62" with block 12 is stored as 62. An empty block skips
        // the pick, as the casualty screen needs.
        if (!block.isEmpty()) pickBlock(s, block);
        s.txtAddrNo->setText(street);
        choose(s.cmbSIC, "4212");
        // The sub-SICs belong to the SIC just chosen, so their list is loaded before 42 is looked
        // for in it.
        LoadSubSicList(s);
        choose(s.cmbSICDetails, "42");
    }

};

// A plain TEST without the fixture: these helpers work on their arguments alone and need neither
// server nor screen.
TEST(LocationSEAItems, CodesNumbersAndKeyFilters) {
    const QString item = QString("Beijing").leftJustified(100) + "11";
    EXPECT_EQ(ItemDescription(item), "Beijing");
    EXPECT_EQ(ItemCode(item), "11");
    EXPECT_EQ(ItemCode("Beijing"), "");
    EXPECT_EQ(NumberBoxText(item), "11");
    // The item is 45 characters long (44 and the "1"), and the result is two blanks, not an empty
    // string. In the next check the code starts after 45 characters and is found.
    EXPECT_EQ(NumberBoxText(QString("Beijing").leftJustified(44) + "1"), "  ");
    EXPECT_EQ(PostLookupCode(QString("Beijing").leftJustified(45) + "11"), "11");
    // The name is padded to 60 characters and the location number follows, padded with blanks
    // itself. ListItemLocationNo gives the number back without them.
    EXPECT_EQ(LocationSEAListItem("3", "61 Jianguo Road"), QString("61 Jianguo Road").leftJustified(60) + "3       ");
    EXPECT_EQ(ListItemLocationNo(LocationSEAListItem("12", "x")), "12");

    // A filter gets the text already in the box and the key pressed, and returns the key to accept
    // it or 0 to swallow it. With 45 characters the next is the 46th and passes; with 46 it is
    // refused. Backspace (8) passes at the limit, or a full box could not be corrected.
    const struct {
        const char* name;
        qint16 (*filter)(const QString&, qint16);
        QString text;
        qint16 key;
        qint16 result;
    } keys[] = {
        {"a 46th character", LengthFilter, QString(45, u'a'), 'b', 'b'},
        {"a 47th character", LengthFilter, QString(46, u'a'), 'b', 0},
        {"Backspace at 46", LengthFilter, QString(46, u'a'), 8, 8},
        {"a tenth digit", PostCodeFilter, "123456789", '0', '0'},
        {"an eleventh digit", PostCodeFilter, "1234567890", '1', 0},
        {"a letter in a post code", PostCodeFilter, "", 'A', 0},
        {"Backspace at 10 digits", PostCodeFilter, "1234567890", 8, 8},
        {"a ninth block digit", BlockFilter, "12345678", '9', '9'},
        {"a tenth block digit", BlockFilter, "123456789", '1', 0},
        {"a letter in a block", BlockFilter, "1", 'x', 0},
        {"Backspace in a block", BlockFilter, "123456789", 8, 8},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.filter(k.text, k.key), k.result);
    }

    // Modes are 0 Add, 1 Modify and 2 Delete. Add needs more declared than listed: 3 against 2
    // passes, 2 against 2 does not. Modify and Delete pass at 2 against 2, but Modify is refused
    // at 1 against 2 and when nothing is declared.
    const struct {
        qint32 declared, listed;
        qint16 mode;
        bool allowed;
    } rules[] = {{0, 0, 0, false}, {0, 0, 1, false}, {1, 2, 1, false}, {2, 2, 0, false},
                 {2, 2, 1, true},  {2, 2, 2, true},  {3, 2, 0, true}};
    for (const auto& r : rules) {
        SCOPED_TRACE(QString("D %1 C %2 mode %3").arg(r.declared).arg(r.listed).arg(r.mode).toStdString());
        EXPECT_EQ(DeclaredNumberAllows(r.declared, r.listed, r.mode), r.allowed);
    }
}

TEST_F(LocationSEATest, AFirstLocationStartsFromTheMailingAddressAndOneSaveAddsItAndCloses) {
    auto s = openSEA();
    ASSERT_TRUE(s);
    // One is declared while none is listed, so a single save reaches the number and closes the
    // screen at the end of this test.
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_FALSE(s->optAddModDel[1]->isEnabled());
    EXPECT_EQ(s->txtAddrNo->text(), "1");
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue");
    // The country by its code (column 8), not by the province's number.
    EXPECT_EQ(ItemCode(forms::ListText(s->cmbCountry)), "CN");
    EXPECT_EQ(ItemDescription(forms::ListText(s->cmbProvince)), "Beijing");
    EXPECT_EQ(s->txtProvinceNo->text(), "11");
    EXPECT_EQ(ItemDescription(forms::ListText(s->cmbCityVillage)), "Beijing");
    EXPECT_EQ(ItemCode(forms::ListText(s->cmbDistrict)), "05");
    // The mailing address holds no SIC; these two come from the client record set in SetUp.
    EXPECT_EQ(ItemCode(forms::ListText(s->cmbSIC)), "4212");
    EXPECT_EQ(ItemCode(forms::ListText(s->cmbSICDetails)), "42");
    EXPECT_EQ(s->lblSIC->text(), "WW OCC");

    // The block brings its address, in place of the offered one with the user's Yes.
    ASSERT_NO_FATAL_FAILURE(pickBlock(*s, QStringLiteral("12")));
    // Street number 1 of the mailing address has given way to the 61 of block 12.
    EXPECT_EQ(s->txtAddrNo->text(), "61");
    EXPECT_EQ(s->txtAddr1->text(), "Jianguo Road");
    EXPECT_EQ(s->txtFloor->text(), "3");
    EXPECT_EQ(s->cmbPostCd->currentText(), "100022");
    // The block goes to the server as a number with two decimals. value(0) is an empty string when
    // nothing was sent, so the check fails instead of reading past the list.
    EXPECT_TRUE(sentTo("cl_cr_tblkaddr_prs").value(0).endsWith("'CHN001',12.00")) << sent().join("\n").toStdString();

    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), QStringList{"1|61|12|42"});
    // The worksheet row takes the street number as its name.
    EXPECT_EQ(locationRows(), QStringList{"1|61"});
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

TEST_F(LocationSEATest, TheDeclaredNumberGovernsAddAndTheClose) {
    auto s = openSEA();
    ASSERT_TRUE(s);
    // Two declared and one saved leaves room for another, so the first save must not close the
    // screen.
    s->txtNoOfLocn->setText("2");
    enter(*s, "61", "12");
    s->cmdOK->click();
    // One of two: back to Add with the details cleared and Save disabled until Add is chosen.
    ASSERT_TRUE(forms::isLoaded(s.get()));
    EXPECT_EQ(s->lstLocation->count(), 1);
    EXPECT_EQ(s->txtNoOfLocn->text(), "2");
    EXPECT_TRUE(s->txtAddrNo->text().isEmpty());
    EXPECT_EQ(s->cmbSIC->currentIndex(), -1);
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->optAddModDel[0]->isChecked());

    // Declared no more than listed: refused, nothing sent.
    s->txtNoOfLocn->setText("1");
    // With 1 declared and 1 listed, choosing Add still enables Save; the number is checked when
    // Save is clicked.
    s->optAddModDel[0]->click();
    EXPECT_TRUE(s->cmdOK->isEnabled());
    enter(*s, "62", "12");
    // Empties the log of what was sent, so the check below sees the save alone.
    sent();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<165>"});
    EXPECT_TRUE(sentTo("cl_cr_tlocatew_pri").isEmpty());

    // Only the declared number is corrected here. The refused save kept the entries, so the second
    // click stores street number 62 without typing it again.
    s->txtNoOfLocn->setText("2");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"1|61|12|42", "2|62|12|42"}));
    EXPECT_EQ(locationRows(), (QStringList{"1|61", "2|62"}));
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

TEST_F(LocationSEATest, TheValidationFollowsTheScreenCode) {
    // Each list is the whole expected outcome, in order. The casualty screen differs from the
    // property one by <727> in place of <726> and by having no <29>.
    const struct {
        const char* name;
        const char* code;
        const char* wip;
        const char* block;
        QStringList listed;
    } cases[] = {
        {"property, all blank", "FRMPROPLOCN", "W61", "", {"<460>", "<726>", "<164>", "<29>"}},
        {"property, block 0", "FRMPROPLOCN", "W61", "0", {"<728>"}},
        {"casualty, all blank", "FRMCASULOCN", "W62", "", {"<460>", "<727>", "<164>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrLocDetailFormCd = c.code;
        gstrRefNo = c.wip;
        checks.clear();
        auto s = openSEA();
        ASSERT_TRUE(s);
        // A new location opens with the mailing address and the client's SIC filled in, so a blank
        // case has to empty them first.
        s->txtAddrNo->clear();
        s->cmbSIC->setCurrentIndex(-1);
        s->cmbSICDetails->setCurrentIndex(-1);
        // Everything except the block is made valid, which leaves <728> as the only complaint.
        if (QString(c.block) == u"0") {
            s->txtAddrNo->setText("61");
            choose(s->cmbSIC, "4212");
            LoadSubSicList(*s);
            choose(s->cmbSICDetails, "42");
            s->cmbBlkNo->setEditText("0");
        }
        sent();
        s->cmdOK->click();
        EXPECT_EQ(checks, c.listed);
        EXPECT_TRUE(sentTo("cl_cr_tlocatew_pri").isEmpty());
        EXPECT_TRUE(forms::isLoaded(s.get()));
    }

    // The casualty screen keeps no block: none asked for, 0 sent.
    auto s = openSEA();
    // The screen code and the policy are still those of the last case, casualty and W62. A case
    // added after it would change what is opened here.
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->cmbBlkNo->isHidden());
    EXPECT_TRUE(s->cmdAddInt->isHidden());
    EXPECT_EQ(s->lblSIC->text(), "SIC Group");
    enter(*s, "8", QString());
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored("W62"), QStringList{"1|8|0|42"});
}

TEST_F(LocationSEATest, ModifyRenamesTheRowAndDeleteTakesItOffTheWorksheet) {
    {
        auto s = openSEA();
        ASSERT_TRUE(s);
        // One more than the two locations entered, so the screen does not close after the first
        // save and the second can be added.
        s->txtNoOfLocn->setText("3");
        enter(*s, "61", "12");
        s->cmdOK->click();
        // A save leaves no option chosen and Save disabled, so Add is picked again before each
        // further location.
        s->optAddModDel[0]->click();
        enter(*s, "62", "12");
        s->cmdOK->click();
        ASSERT_EQ(locationRows(), (QStringList{"1|61", "2|62"}));
    }
    settle();
    gstrCurLocNo = "2";
    auto s = openSEA();
    ASSERT_TRUE(s);
    // The location in hand is shown for Modify with its details read back.
    EXPECT_EQ(s->lstLocation->currentRow(), 1);
    EXPECT_TRUE(s->optAddModDel[1]->isChecked());
    EXPECT_EQ(s->txtAddrNo->text(), "62");
    EXPECT_EQ(s->txtAddr1->text(), "Jianguo Road");
    EXPECT_EQ(s->cmbBlkNo->currentText(), "12");
    EXPECT_EQ(ItemCode(forms::ListText(s->cmbSICDetails)), "42");
    EXPECT_EQ(s->cmdOK->text(), "Save");

    // The list raised the declared number to its count: a save through Save closes the screen.
    EXPECT_EQ(s->txtNoOfLocn->text(), "2");
    s->txtAddrNo->setText("62A");
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"1|61|12|42", "2|62A|12|42"}));
    // Still two rows: the changed street number renames the row of location 2 and adds none.
    EXPECT_EQ(locationRows(), (QStringList{"1|61", "2|62A"}));
    EXPECT_FALSE(forms::isLoaded(s.get()));

    // Delete asks first: Cancel keeps the location, OK removes it and its worksheet row.
    s.reset();
    settle();
    s = openSEA();
    ASSERT_TRUE(s);
    // Location 1 is chosen explicitly, as gstrCurLocNo may still point to the other one.
    forms::setListIndex(s->lstLocation, 0);
    s->optAddModDel[2]->click();
    // Queued before the click, because the question is asked during the save.
    boxes->queueAnswer(forms::vbCancel);
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<180>"});
    EXPECT_EQ(stored().size(), 2);
    // The location and Delete are chosen again, so the second try does not depend on what the
    // cancelled one left selected.
    forms::setListIndex(s->lstLocation, 0);
    s->optAddModDel[2]->click();
    boxes->queueAnswer(forms::vbOK);
    s->cmdOK->click();
    // The location that remains keeps number 2; deleting the first does not renumber it.
    EXPECT_EQ(stored(), QStringList{"2|62A|12|42"});
    EXPECT_EQ(locationRows(), QStringList{"2|62A"});
    // The declared number stays: the next Add is allowed as it is.
    EXPECT_EQ(s->txtNoOfLocn->text(), "2");
    // Two declared against one listed satisfies the rule for Add.
    EXPECT_TRUE(s->optAddModDel[0]->isEnabled());
    EXPECT_TRUE(forms::isLoaded(s.get()));
}

// The policy's first location is proposed as its key location, the next one not; the mark is
// stored with the location, shown again for Modify and changed by a Save.
TEST_F(LocationSEATest, TheKeyLocationIsProposedForTheFirstLocationAndKeptWithEachLocation) {
    // Reads the stored mark of each location, so the checks cover what was saved and not just what
    // the box shows.
    const auto marks = [this] {
        QStringList out;
        for (const QVariantList& r :
             server->sql("SELECT loc_no, key_loc_fg FROM tlocatew WHERE wip_no = 'W61' ORDER BY loc_no").rows)
            out << r.value(0).toString() + u'|' + r.value(1).toString().trimmed();
        return out;
    };
    {
        auto s = openSEA();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->chkKeyLoc->isChecked());
        s->txtNoOfLocn->setText("2");
        enter(*s, "61", "12");
        s->cmdOK->click();
        s->optAddModDel[0]->click();
        // The proposal is made anew when Add is chosen, and location 1 already holds the mark.
        EXPECT_FALSE(s->chkKeyLoc->isChecked()) << "the policy has its key location";
        enter(*s, "62", "12");
        s->cmdOK->click();
        EXPECT_FALSE(forms::isLoaded(s.get()));
    }
    EXPECT_EQ(marks(), (QStringList{"1|Y", "2|N"}));

    settle();
    gstrCurLocNo = "2";
    auto s = openSEA();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->chkKeyLoc->isChecked());
    s->chkKeyLoc->setChecked(true);
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // Marking location 2 leaves the mark of location 1 in place, so both carry Y.
    EXPECT_EQ(marks(), (QStringList{"1|Y", "2|Y"}));
}

TEST_F(LocationSEATest, EnquiryShowsTheIssuedLocationsAndChangesNothing) {
    // The row goes into tlocate, not the work table tlocatew. It has work number W60 while W61 is
    // in hand, so the screen can find it only through the policy number P61 and not through the
    // work number.
    server->sql("INSERT INTO tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                "certificate_no, renewal_cert_no, endorsement_no, loc_nm, street_no, addr_line_1, block_no, "
                "sub_sic_cd, industry_cd) VALUES ('W60', '1', 1, 1, '001', 'P61', 0, '000000', 0, '61 Jianguo Road', "
                "'61', 'Jianguo Road', 12, '42', '4212')");
    gstrAppMode = "QS";
    gstrPolicyNo = "P61";
    gstrRenewalCertNo = "000000";
    gstrCurLocNo = "1";
    auto s = openSEA();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lstLocation->count(), 1);
    EXPECT_EQ(s->txtAddrNo->text(), "61");
    // Modify is not preselected as it is in an editable mode, and Save is off, while the list
    // stays usable for looking through the locations.
    EXPECT_FALSE(s->optAddModDel[1]->isChecked());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->lstLocation->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    EXPECT_TRUE(s->cmdAddInt->isEnabled());
    // The follow-up opens the interests of the location without a save.
    sent();
    s->cmdAddInt->click();
    EXPECT_TRUE(shown.contains("frmAdditionalInterestDetail"));
    EXPECT_TRUE(sentTo("tlocatew_p").isEmpty());
    // The location in hand is unchanged after the interests screen was opened for it.
    EXPECT_EQ(gstrCurLocNo, "1");
}


}  // namespace KORU_FILE_NS
}  // namespace koru::test
