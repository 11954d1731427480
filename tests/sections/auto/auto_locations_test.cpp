// The individual and fleet automobile screens over a bare worksheet: the 74-character list line,
// the declared number's rule, the checks before a save, a vehicle or fleet added with the number
// the server gave it and its mandatory sections, renamed and deleted with its worksheet rows, the
// country and its layouts, the pick of a fleet, and enquiry handing a location over.
#include "common/services/address_layout.h"
#include "common/services/codelists.h"
#include "platform/forms/runtime_error.h"
#include "sections/auto/AutoLoc_cr.h"
#include "sections/auto/auto_screens.h"
#include "sections/auto/autoindi_cr.h"
#include "sections/auto/frmAddressLocationDetail.h"
#include "sections/auto/frmFleetDetail.h"
#include "sections/locations/location_records.h"
#include "tests/sections/locations/bare_worksheet.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"
#include "worksheet/gridadd.h"
#include "worksheet/gridstore.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Builds a line for both screens and reads it back. The status fills columns 60 to 65 and the
// number columns 66 to 73, which makes 74 characters whatever the length of the name.
TEST(AutoLocationLines, FieldsMarksAndTheNumberFoundAtWidth65) {
    // Exactly 48 characters, which with a lead of 12 ends at column 60, so a name this long
    // touches the status with no blank between. The "Jing-A 12345" inside it must not be taken for
    // the status or the number.
    const QString longest = QString("Toyota Hiace Van Jing-A 12345 and its trailer").leftJustified(48, u'.');
    const struct {
        const char* status;
        QString mark;
        int lead;
        QString name;
        QString start;  // what the name field begins with
    } cases[] = {
        {"N", autoindi_cr::kMark, autoindi_cr::kLead, "Van", QString(12, u' ') + "Van"},
        {"E", autoindi_cr::kMark, autoindi_cr::kLead, "Van", "X  -  Van"},
        {"C", autoindi_cr::kMark, autoindi_cr::kLead, longest, QString(12, u' ') + longest},
        {"", autoindi_cr::kMark, autoindi_cr::kLead, "Van", QString(12, u' ') + "Van"},
        {"E", AutoLoc_cr::kMark, AutoLoc_cr::kLead, "Fleet", "X - Fleet"},
        {"N", AutoLoc_cr::kMark, AutoLoc_cr::kLead, longest, QString(6, u' ') + longest},
        {"", AutoLoc_cr::kMark, AutoLoc_cr::kLead, "Fleet", QString(6, u' ') + "Fleet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.mark + "|" + c.status + "|" + c.name).toStdString());
        // The two trailing blanks added to the name must not survive the trip: the name read back
        // is compared with the one that had none.
        const QString line = AutoLocationLine("1234", c.name + "  ", c.status, c.mark, c.lead);
        ASSERT_EQ(line.size(), 74);
        EXPECT_TRUE(line.startsWith(c.start));
        EXPECT_EQ(line.mid(60, 6), QString(c.status).leftJustified(6));
        EXPECT_EQ(line.mid(66), QString("1234    "));
        // The mark has to be handed in again, because the two screens use different ones and the
        // reader must take the right one off the front of the name.
        const AutoLocationFields back = ReadAutoLocationLine(line, c.mark);
        EXPECT_EQ(back.name, c.name);
        EXPECT_EQ(back.status, QString(c.status));
        EXPECT_EQ(back.number, "1234");
    }
    // Three lines with the same long name, so only the number can tell them apart. Looking for 12
    // must give index 1 and not stop at 1234, and 123 must give -1 although 1234 begins with it: a
    // number counts only when it matches whole.
    QListWidget list;
    for (const char* n : {"7", "12", "1234"}) list.addItem(AutoLocationLine(n, longest, "N", autoindi_cr::kMark, 12));
    EXPECT_EQ(FindListIndexByPaddedCode(&list, "12", kAutoLocationFindWidth), 1);
    EXPECT_EQ(FindListIndexByPaddedCode(&list, "1234", kAutoLocationFindWidth), 2);
    EXPECT_EQ(FindListIndexByPaddedCode(&list, "123", kAutoLocationFindWidth), -1);
}

// Fixture for both screens. It sets up two policies in work, W71 for individual vehicles and W72
// for fleets, over an empty worksheet. A test sees the outcome in three places: the server's rows
// through stored(), the worksheet through locationRows(), and the locations given their mandatory
// sections through mandatory.
class AutoLocationTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the rest would run on a half-built session.
        if (HasFatalFailure()) return;
        useBareWorksheet();
        registerAutoScreens();
        // With these numbers loaded a message shows as its number in angle brackets, such as
        // <402>, so the tests check which message came and not its wording.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({31, 162, 163, 166, 180, 401, 402, 512, 1444, 1565, 2526}));
        recordValidationLists();
        // Run in this order because the office profile is first inserted if absent and then set to
        // CN, which gives the same country whether or not the row was there. The taddrs row is the
        // client's address that a new vehicle starts with: Jianguomenwai Avenue, Trade Centre,
        // Beijing.
        for (const char* sql : {
                 "INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, loc_detail_form_cd) "
                 "VALUES ('CHN001', 'TAI', '03', 'FRMAUTONFLT'), ('CHN001', 'TAF', '03', 'FRMAUTOFLET')",
                 "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                 "client_no) VALUES ('001', 'W71', '1', 'CHN001', 'TAI', '8000002'), "
                 "('001', 'W72', '1', 'CHN001', 'TAF', '8000002')",
                 "INSERT INTO toffprof (pol_iss_off_cd) SELECT '001' WHERE NOT EXISTS "
                 "(SELECT 1 FROM toffprof WHERE pol_iss_off_cd = '001')",
                 "UPDATE toffprof SET country_cd = 'CN' WHERE pol_iss_off_cd = '001'",
                 "INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, "
                 "address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, "
                 "province_cd, postal_cd, country, address_list_id, sequence_no, mailing_fg) VALUES "
                 "(5, '001', '8000002', 'L', '1', 'Jianguomenwai Avenue', 'Trade Centre', '', 'Beijing', 'Beijing', "
                 "'Chaoyang', 'Chaoyang', 'Beijing', '11', '100004', 'China', 1, 1, '1')"})
            server->sql(QString::fromLatin1(sql));
        keepInWork(QStringLiteral("W71"), QStringLiteral("1"));
        keepInWork(QStringLiteral("W72"), QStringLiteral("1"));
        // The default is the individual screen on W71. A fleet test has to switch the reference
        // number to W72 before it opens its screen, and the full fleet test switches the product
        // and form codes too.
        gstrRefNo = "W71";
        gstrPolicyNo.clear();
        gstrProductCd = "TAI";
        gstrLocDetailFormCd = "FRMAUTONFLT";
        gstrCurLocNo.clear();
        // Stands in for the service that adds a location's mandatory sections and notes the
        // location numbers in the order they arrive. It captures this fixture, so it must not
        // outlive it.
        GridAddServiceHooks().addMandatorySections = [this](GridRow& location) {
            mandatory << location.LocNo;
        };
    }
    void TearDown() override {
        // The hook is global and holds a pointer to this fixture, so it is emptied before the
        // fixture goes. This also removes the throwing hook that one test puts in its place.
        GridAddServiceHooks().addMandatorySections = {};
        restoreStandardWorksheet();
        gstrCurLocNo.clear();
        LocationTest::TearDown();
    }

    // The caller owns the screen. A screen of another type, or none, gives a null pointer through
    // qobject_cast, which is why the tests assert the result before using it.
    static std::unique_ptr<frmAddressLocationDetail> openIndividual() {
        return std::unique_ptr<frmAddressLocationDetail>(
            qobject_cast<frmAddressLocationDetail*>(forms::createScreen(QStringLiteral("frmAddressLocationDetail"))));
    }
    static std::unique_ptr<frmFleetDetail> openFleet() {
        return std::unique_ptr<frmFleetDetail>(
            qobject_cast<frmFleetDetail*>(forms::createScreen(QStringLiteral("frmFleetDetail"))));
    }
    // The worksheet's live location rows: number and name as the row holds it.
    static QStringList locationRows() {
        QStringList out;
        // Rows count from 1 up to and including giGridRowsInUse. The position goes to GridGetRow
        // as a copy in at, so the call cannot move the loop's own counter.
        for (qint16 n = 1; n <= giGridRowsInUse; ++n) {
            GridRow row;
            qint16 at = n;
            if (GridGetRow(at, row) == 0 && row.Level == u"L" && !row.Deleted)
                out << QString::number(row.LocNo) + "|" + row.Name;
        }
        return out;
    }
    QStringList stored(const char* wip = "W71") {
        QStringList out;
        for (const QVariantList& r : server->sql(QStringLiteral("SELECT loc_no, loc_nm, COALESCE(addr_line_2, '') FROM "
                                                                "tlocatew WHERE wip_no = '%1' ORDER BY loc_no")
                                                     .arg(QLatin1String(wip)))
                                         .rows)
            out << r.value(0).toString() + "|" + r.value(1).toString() + "|" + r.value(2).toString();
        return out;
    }
    // Vehicles (or fleets) stored with their worksheet rows, as an earlier save left them.
    void storeLocations(const char* wip, std::initializer_list<std::pair<int, const char*>> numbered,
                        const char* status = "N") {
        for (const auto& [n, name] : numbered) {
            server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, "
                                       "addr_line_1, city_nm, postal_cd, country_cd, loc_status_cd) VALUES ('%1', '1', "
                                       "%2, 1, '%3', 'Jianguo Road', 'Beijing', '100022', 'CN', '%4')")
                            .arg(QLatin1String(wip))
                            .arg(n)
                            .arg(QLatin1String(name), QLatin1String(status)));
            GridRow row;
            GridEmptyRow(row);
            row.Level = QStringLiteral("L");
            row.LocNo = n;
            row.Name = QString::fromLatin1(name);
            ASSERT_EQ(GridAddRow(row, true), 0);
            // GridAddRow leaves the new row's position in row.Row, and the row is fetched again
            // from there so that what is written back is the worksheet's copy and not the local
            // one.
            const qint16 added = row.Row;
            GridRow stored;
            qint16 at = added;
            GridGetRow(at, stored);
            // A freshly added row may count as changed. Clearing the mark makes it look like an
            // earlier save, and lets rowChanged() show whether the screen under test touched the
            // row.
            stored.Changed = false;
            GridUpdateRowClean(added, stored);
        }
    }
    // Finds the location's row by number and tells whether the worksheet marks it changed. It
    // expects the location to be there, since the result of the search is not checked.
    static bool rowChanged(qint32 locNo) {
        qint16 at = 0;
        GridFindLocation(locNo, at);
        GridRow row;
        GridGetRow(at, row);
        return row.Changed;
    }
    QList<qint32> mandatory;
};

TEST_F(AutoLocationTest, VehiclesAreAddedWithTheirNumbersAndMandatorySectionsTheSecondThroughAddlInterests) {
    auto s = openIndividual();
    ASSERT_TRUE(s);
    // Before anything is typed the screen stands in Add with a declared number of 1, an empty
    // name, and the address and country taken from the client's address row.
    EXPECT_EQ(s->windowTitle(), "KORU Individual Automobile");
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_EQ(s->cmdOK->text(), "Add");
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    EXPECT_TRUE(s->txtFleetName->text().isEmpty());
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue");
    EXPECT_EQ(s->cmbCity->currentText(), "Beijing");
    EXPECT_EQ(autoindi_cr::ItemCountryCode(forms::ListText(s->cmbCountry)), "CN");

    // Two declared and none listed leaves room for one more after the first add, which is what
    // brings the screen back to Add instead of showing the new vehicle.
    s->txtNoOfLocn->setText("2");
    s->txtFleetName->setText("O'Brien's van");
    s->txtAddr2->clear();
    // Called here for its side effect, so that the calls looked at after the click are those of
    // the save and not of the opening.
    sent();
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    const QStringList inserts = sentTo("cl_cr_tlocatew_pri");
    ASSERT_EQ(inserts.size(), 1);
    // Address line 2 goes as two blanks, line 3 empty, the apostrophe doubled.
    EXPECT_TRUE(inserts[0].contains("'O''Brien''s van','Jianguomenwai Avenue','  ',' '")) << inserts[0].toStdString();
    EXPECT_EQ(stored(), QStringList{"1|O'Brien's van|"});
    EXPECT_EQ(locationRows(), QStringList{"1|O'Brien's van"});
    // The mandatory sections are asked for once, for the number the new vehicle received.
    EXPECT_EQ(mandatory, QList<qint32>{1});
    // One of two: Add again, the fields cleared.
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_EQ(s->miAddModDel, 0);
    EXPECT_TRUE(s->txtFleetName->text().isEmpty());

    s->txtFleetName->setText("Truck");
    s->txtAddr1->setText("Yanggao Road");
    s->cmbCity->setEditText("Shanghai");
    s->cmbZip->setEditText("200131");
    // Additional interests need a stored vehicle, so this button first saves what was typed and
    // then opens the other screen. gstrCurLocNo carries the new number, 2, across to it.
    s->cmdAddInt->click();
    EXPECT_EQ(shown, QStringList{"frmAdditionalInterestDetail"});
    EXPECT_EQ(gstrCurLocNo, "2");
    // The line adds up as 12 blanks, the name padded to 48, N padded to 6 and the number padded to
    // 8, 74 in all.
    EXPECT_EQ(s->lstLocation->item(1)->text(), QString(12, u' ') + QString("Truck").leftJustified(48) + "N     2       ");
    EXPECT_EQ(locationRows(), (QStringList{"1|O'Brien's van", "2|Truck"}));
    EXPECT_EQ(mandatory, (QList<qint32>{1, 2}));
    // The new vehicle is shown, in Modify: the declared number is reached.
    EXPECT_EQ(s->lstLocation->currentRow(), 1);
    EXPECT_EQ(s->miAddModDel, 1);
    EXPECT_EQ(s->cmdOK->text(), "Modify");
    // The flag for the way through additional interests must be down again afterwards, or it would
    // still stand at the next plain save.
    EXPECT_FALSE(s->mbAddlInt);
}

// Stored, but the worksheet could not follow: the box says so, the list shows what is stored and
// the screen stays.
TEST_F(AutoLocationTest, AWorksheetStepFailingAfterTheStoreIsReportedAndTheScreenStays) {
    // Replaces the fixture's hook with one that throws. The vehicle is stored before the hook is
    // called, so the failure falls between the server's write and the end of the worksheet's step.
    GridAddServiceHooks().addMandatorySections = [](GridRow&) {
        throw RuntimeError(2005, QStringLiteral("The section cannot be added."));
    };
    auto s = openIndividual();
    ASSERT_TRUE(s);
    s->txtFleetName->setText("Van");
    s->cmdOK->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("frmAutoLoc:cmdOk_Click")) << boxes->boxes()[0].text.toStdString();
    // The box carries the number of the error that was thrown, as well as the name of the handler
    // it came from.
    EXPECT_TRUE(boxes->boxes()[0].text.contains("2005"));
    EXPECT_TRUE(forms::isLoaded(s.get()));
    EXPECT_EQ(stored(), QStringList{"1|Van|Trade Centre"});
    ASSERT_EQ(s->lstLocation->count(), 1);
    EXPECT_EQ(ReadAutoLocationLine(s->lstLocation->item(0)->text(), autoindi_cr::kMark).name, "Van");
}

// One location is listed on each policy and the declared number is varied around it. An add is
// refused unless the declared number is above the listed count, so 1 against 1 gives the box and 2
// against 1 does not. Modify and delete are refused when it is below, so 0 or a blank against 1
// fails. Individual vehicles answer with 402, fleets with 401.
TEST_F(AutoLocationTest, TheDeclaredNumberRefusesWithItsMessageOnBothScreens) {
    ASSERT_NO_FATAL_FAILURE(storeLocations("W71", {{1, "Van"}}));
    ASSERT_NO_FATAL_FAILURE(storeLocations("W72", {{1, "Vans"}}));
    const struct {
        const char* name;
        bool fleet;
        const char* declared;
        qint16 mode;
        const char* box;  // empty: allowed
    } cases[] = {
        {"add with as many as declared", false, "1", 0, "<402>"},
        {"declared below the listed", false, "0", 1, "<402>"},
        {"blank, on delete", false, "", 2, "<402>"},
        {"declared above the listed", false, "2", 0, ""},
        {"a fleet added with as many as declared", true, "1", 0, "<401>"},
        {"no fleets declared, on delete", true, "0", 2, "<401>"},
        {"a fleet modified within the number", true, "1", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen is created, because the policy decides which stored locations it
        // lists.
        gstrRefNo = c.fleet ? "W72" : "W71";
        boxes->clear();
        QWidget* screen = forms::createScreen(c.fleet ? "frmFleetDetail" : "frmAddressLocationDetail");
        ASSERT_TRUE(screen);
        auto* ok = screen->findChild<QPushButton*>("cmdOK");
        screen->findChild<QLineEdit*>("txtNoOfLocn")->setText(c.declared);
        // With no name an allowed case stops at the name check, so the test that nothing is
        // written holds for the allowed cases as well as the refused ones.
        screen->findChild<QLineEdit*>("txtFleetName")->setText("");  // a save stops before writing
        // The mode is set directly, 0 for add, 1 for modify and 2 for delete, so a case does not
        // depend on which option buttons the screen has enabled. The casts pick the screen's own
        // field; the one that does not fit gives null and is skipped.
        if (auto* i = qobject_cast<frmAddressLocationDetail*>(screen)) i->miAddModDel = c.mode;
        if (auto* f = qobject_cast<frmFleetDetail*>(screen)) f->miAddModDel = c.mode;
        sent();
        ok->click();
        const QStringList texts = boxes->texts();
        if (*c.box) {
            EXPECT_EQ(texts, QStringList{c.box});
            EXPECT_EQ(boxes->boxes().value(0).title, "<166>");
        } else {
            // An allowed case may still show other messages, such as the one for the missing name,
            // so only the two number messages are ruled out.
            EXPECT_FALSE(texts.contains("<402>") || texts.contains("<401>")) << texts.join(" | ").toStdString();
        }
        EXPECT_TRUE(sentTo("_pri").isEmpty() && sentTo("_pru").isEmpty() && sentTo("_prd").isEmpty());
        // The screen is deleted and the records emptied within the loop, so that one case cannot
        // leave a screen or a message behind for the next.
        delete screen;
        shown.clear();
        checks.clear();
    }
}

TEST_F(AutoLocationTest, TheChecksBeforeASaveComeInTheirOrderAndAnEVehicleIsNotSaved) {
    auto s = openIndividual();
    ASSERT_TRUE(s);
    // Four fields are emptied and four messages are expected, in this order: a save goes through
    // all the checks instead of stopping at the first. They arrive in checks, not in the message
    // boxes.
    for (QLineEdit* box : {s->txtFleetName, s->txtAddr1}) box->clear();
    s->cmbCity->setEditText("");
    s->cmbZip->setEditText("");
    sent();
    s->cmdOK->click();
    EXPECT_EQ(checks, (QStringList{"<512>", "<31>", "<162>", "<163>"}));
    EXPECT_TRUE(sentTo("cl_cr_tlocatew_pri").isEmpty());
    EXPECT_TRUE(stored().isEmpty());

    // A vehicle the server marks E: listed with its mark, shown with 1565, Save and Delete off.
    s.reset();
    // The first screen is gone by now, because the list is read when a screen opens and would not
    // show a row stored behind its back.
    ASSERT_NO_FATAL_FAILURE(storeLocations("W71", {{1, "Old van"}}, "E"));
    boxes->clear();
    s = openIndividual();
    EXPECT_TRUE(s->lstLocation->item(0)->text().startsWith("X  -  Old van"));
    EXPECT_EQ(boxes->texts(), QStringList{"<1565>"});
    // Save and Delete are off but Modify stays the chosen mode, so the vehicle can be looked at
    // without being changed.
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->optAddModDel[2]->isEnabled());
    EXPECT_TRUE(s->optAddModDel[1]->isChecked());
}

TEST_F(AutoLocationTest, ModifyRenamesTheRowAsTypedAndDeleteTakesItsRowsOffBeforeTheRatingGoesStale) {
    ASSERT_NO_FATAL_FAILURE(storeLocations("W71", {{1, "Van"}, {2, "Truck"}}));
    // The worksheet row the user came from. It has to be set before opening, as the screen uses
    // its location number to choose the entry to show; here that is the second, at index 1.
    gGridRow.LocNo = 2;
    auto s = openIndividual();
    ASSERT_TRUE(s);
    // Opened from the truck's row: it is shown, in Modify.
    EXPECT_EQ(s->lstLocation->currentRow(), 1);
    EXPECT_EQ(s->txtFleetName->text(), "Truck");
    EXPECT_EQ(s->cmdOK->text(), "Save");

    s->cmdOK->click();  // the name unchanged: stored again, the worksheet left alone
    // storeLocations() left the row unmarked, so a mark here could only come from the save. The
    // name did not change, so the row must not be rewritten.
    EXPECT_FALSE(rowChanged(2));
    EXPECT_EQ(s->cmdOK->text(), "Modify");
    // The two leading blanks show where the name is trimmed: the worksheet keeps it as typed, "
    // Tow truck", while the server's row reads back as "Tow truck".
    s->txtFleetName->setText("  Tow truck");
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(locationRows(), (QStringList{"1|Van", "2|  Tow truck"}));
    EXPECT_EQ(stored(), (QStringList{"1|Van|", "2|Tow truck|"}));

    s->optAddModDel[2]->click();
    EXPECT_EQ(s->cmdOK->text(), "Delete");
    // The delete asks first, and the answer has to be queued before the click because the box is
    // answered while the click is still running. Cancel leaves both vehicles stored.
    boxes->queueAnswer(forms::vbCancel);
    s->cmdOK->click();
    EXPECT_EQ(stored().size(), 2);
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    sent();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<180>"});
    EXPECT_EQ(stored(), QStringList{"1|Van|"});
    EXPECT_EQ(locationRows(), QStringList{"1|Van"});
    // One vehicle is left and the declared number reads 1. Nothing is picked after a delete, so
    // the screen goes back to Add and Modify cannot be chosen.
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_FALSE(s->optAddModDel[1]->isEnabled());
    // The rating results go stale once the rows are gone.
    const QStringList calls = sent();
    // Gives the position of the first call that contains the text, whatever its case, or -1 when
    // there is none, so two positions can be compared for order.
    const auto at = [&calls](const char* p) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls[i].contains(QLatin1String(p), Qt::CaseInsensitive)) return i;
        return -1;
    };
    // Asserted first because -1 for a missing delete would let the comparison below pass on its
    // own. A missing polriflag call also gives -1 and then fails that comparison.
    ASSERT_GE(at("cl_cr_tlocatew_prd"), 0) << calls.join("\n").toStdString();
    EXPECT_GT(at("polriflag"), at("cl_cr_tlocatew_prd")) << calls.join("\n").toStdString();

    // The last one deleted: the declared number stays 1.
    forms::setListIndex(s->lstLocation, 0);
    s->optAddModDel[2]->click();
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    s->cmdOK->click();
    EXPECT_TRUE(locationRows().isEmpty());
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
}

TEST_F(AutoLocationTest, AnotherCountryBlanksTheAddressAndTheStoredCountryIsReadBack) {
    // Adds a second country under a made-up code before the screen opens, so that the country list
    // can offer it.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                "('CHN001', 'COUNTRY-CODE', 'ZZ', 1, 'Zedland')");
    auto s = openIndividual();
    ASSERT_TRUE(s);
    // Picks a country as a user would. Qt sends activated only for a user's choice and not for
    // setCurrentIndex, so the signal is sent by hand. The ASSERT leaves only the lambda, hence the
    // wrapping at each call.
    const auto pick = [&s](const QString& code) {
        const qint16 at = FindListIndexByPaddedCode(s->cmbCountry, code, 44);
        ASSERT_GE(at, 0);
        s->cmbCountry->setCurrentIndex(at);
        Q_EMIT s->cmbCountry->activated(at);
    };
    ASSERT_NO_FATAL_FAILURE(pick("CN"));
    EXPECT_EQ(s->txtAddr1->text(), "Jianguomenwai Avenue") << "the same country keeps the address";
    EXPECT_TRUE(gbUseLocalAddress);
    // A postal code left without a city: 2526, and the postal code goes.
    s->cmbCity->setEditText("");
    s->cmbZip->setEditText("100004");
    // The handler is called directly, so the check does not depend on the window really losing the
    // focus.
    autoindi_cr::cmbZip_LostFocus_Core(*s);
    EXPECT_EQ(boxes->texts(), QStringList{"<2526>"});
    EXPECT_TRUE(s->cmbZip->currentText().isEmpty());
    boxes->clear();
    // City and postal code are put back, so the change of country starts from a complete local
    // address and not from the one just emptied.
    s->cmbCity->setEditText("Beijing");
    s->cmbZip->setEditText("100004");
    ASSERT_NO_FATAL_FAILURE(pick("ZZ"));
    for (QLineEdit* box : {s->txtAddr1, s->txtAddr2, s->txtDistrict, s->txtFloor, s->txtForeignCity, s->txtForeignZip})
        EXPECT_EQ(box->text(), "  ") << box->objectName().toStdString();
    EXPECT_FALSE(gbUseLocalAddress);
    // Abroad, the list of known cities gives way to a free text box, so the city typed next goes
    // into txtForeignCity.
    EXPECT_TRUE(s->cmbCity->isHidden());
    EXPECT_FALSE(s->txtForeignCity->isHidden());

    // Stored abroad, the vehicle comes back in its country, and Modify sends it.
    s->txtFleetName->setText("Import car");
    s->txtAddr1->setText("1 Main Street");
    s->txtForeignCity->setText("Zed City");
    s->txtForeignZip->setText("Z1");
    s->cmdOK->click();
    ASSERT_EQ(stored().size(), 1);
    // The stored code must be that of the picked country and not the office's CN.
    EXPECT_EQ(server->sql("SELECT country_cd FROM tlocatew WHERE wip_no = 'W71'").rows[0][0].toString(), "ZZ");
    s.reset();
    // A new screen has only the stored row to go by. It must come up in ZZ with the foreign boxes
    // filled, although the client's own address is in China.
    s = openIndividual();
    EXPECT_EQ(autoindi_cr::ItemCountryCode(forms::ListText(s->cmbCountry)), "ZZ");
    EXPECT_EQ(s->txtForeignCity->text(), "Zed City");
    EXPECT_FALSE(gbUseLocalAddress);
    sent();
    s->cmdOK->click();
    // The address is sent by a procedure of its own on Modify, and the country has to go with it
    // even though nothing was typed.
    EXPECT_TRUE(sentTo("cl_cr_tlocatew_addr_pru").value(0).contains("'ZZ'"));
}

TEST_F(AutoLocationTest, EnquiryHandsTheLocationOverAndWritesNothing) {
    // The row goes into tlocate, the issued policy's table, and not tlocatew. Its number is 3
    // although it is the only entry, so the number handed over cannot be mistaken for a position
    // in the list.
    server->sql("INSERT INTO tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                "certificate_no, renewal_cert_no, endorsement_no, loc_nm, addr_line_1, loc_status_cd) VALUES "
                "('W71', '1', 3, 1, '001', 'P71', 0, '000000', 0, 'Issued van', 'Jianguo Road', 'N')");
    // Set before the loop because both screens decide on opening whether they are in enquiry. The
    // same issued location serves the two of them.
    gstrAppMode = "QS";
    gstrPolicyNo = "P71";
    for (bool fleet : {false, true}) {
        SCOPED_TRACE(fleet ? "fleet" : "individual");
        shown.clear();
        // A QPointer turns null when its screen is deleted, so the test can ask after OK whether
        // the screen is gone without touching freed memory.
        QPointer<QWidget> screen = forms::createScreen(fleet ? "frmFleetDetail" : "frmAddressLocationDetail");
        ASSERT_TRUE(screen);
        auto* list = screen->findChild<QListWidget*>("lstLocation");
        ASSERT_EQ(list->count(), 1);
        // The entry is unpicked first, since choosing a row that is already the current one
        // changes nothing and might not run the handler that fills the fields.
        forms::setListIndex(list, -1);
        forms::setListIndex(list, 0);
        EXPECT_EQ(screen->findChild<QLineEdit*>("txtFleetName")->text(), "Issued van");
        EXPECT_TRUE(screen->findChild<QLineEdit*>("txtFleetName")->isReadOnly());
        screen->findChild<QPushButton*>("cmdAddInt")->click();
        EXPECT_EQ(shown, QStringList{"frmAdditionalInterestDetail"});
        EXPECT_EQ(gstrCurLocNo, "3");
        screen->findChild<QPushButton*>("cmdOK")->click();
        // Lets pending events run, so that a screen that closes or deletes itself after the click
        // has done so before it is looked at. Deleting it again on the way out does nothing if the
        // pointer is already null.
        settle();
        EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
        delete screen.data();
    }
    // Checked after both passes: opening, picking, going to additional interests and OK must not
    // have called an insert or update procedure.
    EXPECT_TRUE(sentTo("_pri").isEmpty() && sentTo("_pru").isEmpty());
}

TEST_F(AutoLocationTest, FleetsAreAddedPickedByAClickRenamedAndDeleted) {
    gstrRefNo = "W72";
    gstrProductCd = "TAF";
    gstrLocDetailFormCd = "FRMAUTOFLET";
    gGridRow.SectNo = 3;  // the row's running numbers go with the writes
    auto s = openFleet();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "KORU Fleet Automobile");
    EXPECT_EQ(s->cmdOK->text(), "Add");
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    // A fleet without a name is refused with 1444 and nothing is stored. The boxes are then
    // emptied, so a later check does not meet this message again.
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1444>"});
    EXPECT_TRUE(stored("W72").isEmpty());

    boxes->clear();
    s->txtNoOfLocn->setText("2");
    s->txtFleetName->setText("Beijing vans");
    sent();
    s->cmdOK->click();
    // The insert ends with the name, the user, the reference group, the office and three running
    // numbers. The 3 is the section number set on gGridRow above; the other two go as 0.
    EXPECT_TRUE(sentTo("cl_cr_au_tlocatew_pri").value(0).endsWith("'Beijing vans','" + gstrEnsureUserID +
                                                                   "','CHN001','001',3,0,0"));
    s->txtFleetName->setText("Shanghai trucks");
    // As with vehicles, the additional interests button saves the typed fleet first, so the second
    // fleet is stored, in the worksheet and has its sections by the time the other screen is
    // shown.
    s->cmdAddInt->click();
    EXPECT_EQ(shown, QStringList{"frmAdditionalInterestDetail"});
    EXPECT_EQ(gstrCurLocNo, "2");
    EXPECT_EQ(locationRows(), (QStringList{"1|Beijing vans", "2|Shanghai trucks"}));
    EXPECT_EQ(mandatory, (QList<qint32>{1, 2}));

    // A click picks: the list's choice and the fleet the writes name are one.
    forms::setListIndex(s->lstLocation, 0);
    EXPECT_EQ(s->mstrLocNo, "1");
    EXPECT_EQ(s->txtFleetName->text(), "Beijing vans");
    EXPECT_EQ(s->mstrStatus, "N");
    EXPECT_TRUE(s->optAddModDel[2]->isEnabled());
    // The rename must reach the server's row and the worksheet's row of fleet 1, and leave fleet 2
    // alone in both.
    s->txtFleetName->setText("Beijing vans and buses");
    s->cmdOK->click();
    EXPECT_EQ(stored("W72"), (QStringList{"1|Beijing vans and buses|", "2|Shanghai trucks|"}));
    EXPECT_EQ(locationRows(), (QStringList{"1|Beijing vans and buses", "2|Shanghai trucks"}));

    forms::setListIndex(s->lstLocation, 1);
    // Delete acts on the fleet picked just before, so number 2 goes and number 1 stays with its
    // new name.
    s->optAddModDel[2]->click();
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    s->cmdOK->click();
    EXPECT_EQ(stored("W72"), QStringList{"1|Beijing vans and buses|"});
    EXPECT_EQ(locationRows(), QStringList{"1|Beijing vans and buses"});
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());

    // A blank status is no letter: Modify only.
    server->sql("UPDATE tlocatew SET loc_status_cd = '' WHERE wip_no = 'W72'");
    s->cmdCancel->click();
    settle();
    // Cancel has closed the screen and it may already be deleted after settle(). release() gives
    // up the pointer without a delete, where the assignment below would otherwise delete the old
    // screen a second time.
    s.release();
    s = openFleet();
    EXPECT_TRUE(s->txtFleetName->text().isEmpty()) << "shown selected, not picked";
    // The entry is already selected, so it is unpicked and picked again to make a real change that
    // fills the name and the status.
    forms::setListIndex(s->lstLocation, -1);
    forms::setListIndex(s->lstLocation, 0);
    EXPECT_EQ(s->mstrStatus, "");
    EXPECT_TRUE(s->optAddModDel[1]->isChecked());
    EXPECT_FALSE(s->optAddModDel[2]->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
