// The location screen's list, mode options, Close with its key-location rule, the Catastrophe button
// and the survey date.
#include "platform/forms/dateedit.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

#include <QListWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

// Each test plants known CRESTA globals, acts on the list or the options, and then reads from
// those globals whether a location was shown afresh. The lines are put straight into the list, so
// choosing one does not depend on rows in tlocatew.
class LocationListTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
    }
    // Locations 1 (new), 2 (removed from the policy, E) and 1234 (as issued, C), none chosen.
    static void listThree(frmLocationPVN& s) {
        // The position in the list is not the location number: rows 0, 1 and 2 hold locations 1, 2
        // and 1234, and the tests below choose by row.
        for (const QString& item : {locationItem(1, "Warehouse"), locationItem(2, "Shop", "E"),
                                    locationItem(1234, "Depot", "C")})
            s.lstLocation->addItem(item);
    }
    // None of the three values matches the cleared state, so a reset that misses one of them makes
    // crestaCleared() false.
    static void holdCresta() {
        gstrCrestaCd = "31";
        gstrCrestaSubZoneCd = "7";
        gbCrestaCdLocked = true;
    }
    // Showing a location not stored reads no zone ("").
    static bool crestaCleared() {
        // Add resets the zone to "0" while showing an unstored location leaves it empty, so both
        // count as cleared. The sub-zone must be empty and the lock off in either case.
        return (gstrCrestaCd == u"0" || gstrCrestaCd.isEmpty()) && gstrCrestaSubZoneCd.isEmpty() && !gbCrestaCdLocked;
    }
};

TEST_F(LocationListTest, AClickADoubleClickAndCtrlWShowTheLocationWAloneDoesNothing) {
    auto s = open();
    ASSERT_TRUE(s);
    listThree(*s);
    s->show();
    // The item rectangles used for the clicks are in viewport coordinates and need a list that has
    // been laid out, hence the wait for the exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    const auto itemAt = [&](int row) {
        return s->lstLocation->visualItemRect(s->lstLocation->item(row)).center();
    };

    holdCresta();
    QTest::mouseClick(s->lstLocation->viewport(), Qt::LeftButton, {}, itemAt(0));
    EXPECT_TRUE(crestaCleared());
    EXPECT_TRUE(s->optAddModDel[1]->isChecked());
    EXPECT_EQ(s->m_nAddModDel, 1);
    EXPECT_TRUE(s->cmdCatastrophe->isEnabled());

    // The click before has cleared the globals, so they are planted again. Row 0 is already
    // current, so no change of row can explain the clearing this time.
    holdCresta();
    QTest::mouseDClick(s->lstLocation->viewport(), Qt::LeftButton, {}, itemAt(0));
    EXPECT_TRUE(crestaCleared()) << "a double-click on the chosen one shows it again";

    holdCresta();
    s->lstLocation->setFocus();
    // The plain key comes first because it must leave the planted values alone; the same values
    // then serve for Ctrl+W without planting them again.
    QTest::keyClick(s->lstLocation, Qt::Key_W);
    EXPECT_EQ(gstrCrestaCd, "31");
    QTest::keyClick(s->lstLocation, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(crestaCleared());
    EXPECT_EQ(s->lstLocation->currentRow(), 0);
}

TEST_F(LocationListTest, TheStatusOfTheChosenLocationDecidesWhatItAllows) {
    const struct {
        const char* mode;
        int row;
        // deletable stands for the Delete option, save for the three buttons cmdOK, cmdAddInt and
        // cmdEnggSrv together, and message for box 1566. Row 1, status E, loses the buttons and
        // brings the box in NS and ES, but in XS it does neither.
        bool deletable, save, message;
    } cases[] = {
        {"NS", 0, true, true, false},    // new in this transaction
        {"NS", 1, false, false, true},   // removed from the policy: looked at only
        {"NS", 2, false, true, false},   // as issued
        {"XS", 1, false, true, false},   // the cancellation only looks: no note
        {"ES", 1, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " row " + std::to_string(c.row));
        // The mode is set before the screen opens because the load already reads it to decide its
        // locks.
        gstrAppMode = c.mode;
        auto s = open();
        ASSERT_TRUE(s);
        listThree(*s);
        // Emptied after the load, so that the boxes compared below come from choosing the row.
        boxes->clear();
        forms::setListIndex(s->lstLocation, c.row);
        EXPECT_TRUE(s->optAddModDel[1]->isChecked() && s->optAddModDel[1]->isEnabled());
        EXPECT_EQ(s->optAddModDel[2]->isEnabled(), c.deletable);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.save);
        EXPECT_EQ(s->cmdAddInt->isEnabled(), c.save);
        EXPECT_EQ(s->cmdEnggSrv->isEnabled(), c.save);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{"<1566>"} : QStringList{});
        if (c.message) {
            EXPECT_EQ(boxes->boxes()[0].title, "KORU");
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
        }
        EXPECT_TRUE(s->cmdCatastrophe->isEnabled());
        // Another location, or Add, lets the location be saved again.
        if (!c.save) {
            // Reached for the status E rows in NS and ES. The buttons switched off for that
            // location must not stay off once Add is taken.
            forms::setValue(s->optAddModDel[0], 1);
            EXPECT_TRUE(s->cmdOK->isEnabled() && s->cmdAddInt->isEnabled() && s->cmdEnggSrv->isEnabled());
        }
    }
}

TEST_F(LocationListTest, AnEnquiryShowsTheLocationAndChangesNoMode) {
    gstrAppMode = "QS";
    auto s = open();
    ASSERT_TRUE(s);
    listThree(*s);
    holdCresta();
    boxes->clear();
    // Row 1 has status E, which brings box 1566 in NS and ES; the enquiry must stay silent and
    // leave the mode at its starting 0.
    forms::setListIndex(s->lstLocation, 1);
    EXPECT_TRUE(crestaCleared());
    EXPECT_EQ(s->m_nAddModDel, 0);
    EXPECT_FALSE(s->optAddModDel[1]->isChecked());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(s->cmdCatastrophe->isEnabled());
    forms::setListIndex(s->lstLocation, -1);
    EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
}

TEST_F(LocationListTest, TheOptionsSetTheModeButtonsAndCaption) {
    auto s = open();
    ASSERT_TRUE(s);
    listThree(*s);
    forms::setListIndex(s->lstLocation, 0);
    // Puts the screen in the layout for abroad with HK chosen, so that the return to CN and to the
    // local address at the end can be seen to come from Add.
    s->SetAddressControlMode(false);
    forms::setListIndex(s->cmbCountry, FindListIndexByPaddedCode(s->cmbCountry, "HK", kCountryWidth));
    const struct {
        qint16 index;
        const char* caption;
        bool requests;
    } cases[] = {{2, "&Delete", false}, {1, "&Save", true}, {0, "&Add", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        holdCresta();
        // The handler is called directly and no button is clicked. Choosing row 0 had marked
        // option 1, so the mark on option 0 after the loop has to come from the handler.
        s->optAddModDel_Click(c.index);
        EXPECT_EQ(s->m_nAddModDel, c.index);
        EXPECT_EQ(s->cmdOK->text(), c.caption);
        EXPECT_TRUE(s->cmdOK->isEnabled());
        EXPECT_EQ(s->cmdAddInt->isEnabled(), c.requests);
        EXPECT_EQ(s->cmdEnggSrv->isEnabled(), c.requests);
        // Delete and Save work on the chosen location and keep its CRESTA values; Add, index 0,
        // starts a new one and drops them.
        EXPECT_EQ(crestaCleared(), c.index == 0);
    }
    // Add: a new location in the home country's layout, nothing chosen to catastrophe.
    EXPECT_TRUE(s->optAddModDel[0]->isChecked());
    EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
    EXPECT_EQ(s->cmbCountry->currentText().mid(31).trimmed(), "CN");
    EXPECT_EQ(s->m_strCountryCd, "CN");
    EXPECT_EQ(gstrAddrCountryCd, "CN");
    EXPECT_TRUE(s->m_bUseLocalAddr);
    EXPECT_FALSE(s->cmbProvince->isHidden());
}

TEST_F(LocationListTest, CloseIsRefusedWhileLocationsHaveNoKeyLocation) {
    const struct {
        const char* mode;
        bool listed;
        const char* key;  // the key-location flag of the WIP's stored location; nullptr: no row
        // asked says whether the key-location query is sent, closes whether the screen goes. With
        // "N" stored, the query is sent, finds no key location, and box 12058 holds the screen
        // open.
        bool asked, closes;
    } cases[] = {
        {"QS", true, nullptr, false, true},  // an enquiry never asks
        {"NS", false, nullptr, false, true},  // nothing listed
        {"NS", true, "Y", true, true},
        {"NS", true, "N", true, false},
        {"ES", true, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.listed ? " listed" : " empty") + " key " + (c.key ? c.key : "none"));
        // A key row left by the case before would answer the query of this one.
        server->sql("DELETE FROM tlocatew");
        if (c.key)
            server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) "
                        "VALUES ('W900000020', '1', 1, 1, ?)",
                        {QString(c.key)});
        gstrAppMode = c.mode;
        auto s = open();
        ASSERT_TRUE(s);
        if (c.listed) listThree(*s);
        s->txtAddr1->setText("88 Century Avenue");
        boxes->clear();
        // Reading the trace also removes its file, so the calls of the load are gone before Close
        // is tried.
        sent();
        s->cmdCancel_Click();
        EXPECT_EQ(sentTo("CL_CHN_KEY_LOC_ENQ"),
                  c.asked ? QStringList{"Execute CL_CHN_KEY_LOC_ENQ 'W900000020', '1'"} : QStringList{});
        // Unloading destroys the screen later, through a posted event, so the pointer is still
        // good here and the unique_ptr deletes it at the end of the pass.
        EXPECT_EQ(forms::isLoaded(s.get()), !c.closes);
        EXPECT_EQ(boxes->texts(), c.closes ? QStringList{} : QStringList{"<12058>"});
        if (!c.closes) {
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
            EXPECT_EQ(boxes->boxes()[0].title, "KORU");
            EXPECT_EQ(s->txtAddr1->text(), "88 Century Avenue") << "the screen stays as it was";
        }
    }
}

TEST_F(LocationListTest, AFailedKeyLocationQueryCountsAsNoneAndAClosedScreenLeavesAHomeCountry) {
    auto s = open();
    ASSERT_TRUE(s);
    listThree(*s);
    gstrRefNo = " ";  // the server refuses the check
    boxes->clear();
    s->cmdCancel_Click();
    EXPECT_TRUE(forms::isLoaded(s.get()));
    // Looks for 12058 among the boxes instead of comparing the whole list, since the refused query
    // may bring a box of its own.
    EXPECT_TRUE(boxes->texts().contains("<12058>")) << boxes->texts().join(" | ").toStdString();

    // Closed without a home country, the office's gives one.
    s->lstLocation->clear();
    // With the list emptied, Close has no key location to ask for and goes through to filling the
    // blank country.
    gstrCountryCd.clear();
    s->cmdCancel_Click();
    EXPECT_FALSE(forms::isLoaded(s.get()));
    EXPECT_EQ(gstrCountryCd, "CHN");
    gstrCountryCd = "CN";
    // Close runs again on the unloaded but still living screen, this time to show that a country
    // already set is not overwritten.
    s->cmdCancel_Click();
    EXPECT_EQ(gstrCountryCd, "CN");
}

TEST_F(LocationListTest, CatastropheOpensTheDetailsTaggedForTheLocationAndComesBackActive) {
    auto s = open();
    ASSERT_TRUE(s);
    listThree(*s);
    forms::setListIndex(s->lstLocation, 0);
    QWidget details;
    // A bare widget takes the name of the details screen and is marked as loaded; the handler
    // below records the name and tag of what is shown.
    details.setObjectName("frmCatastropheDetail");
    forms::markLoaded(&details);
    QStringList tags;
    forms::setModalHandler([&](QWidget* w) {
        tags << w->objectName() + ":" + forms::Tag(w);
        // Meanwhile the location list lost its choice: the return notices it.
        s->lstLocation->setCurrentRow(-1);
        return 1;
    });
    EXPECT_TRUE(frmLocationPVN_cmdCatastrophe_Click_Core(*s));
    EXPECT_EQ(tags, QStringList{"frmCatastropheDetail:Property"});
    // Row 0 had switched the button on. With the current row at -1 on return there is no location
    // for it to work on.
    EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
}

TEST_F(LocationListTest, AnIncompleteSurveyDateKeepsTheFocus) {
    auto s = open();
    ASSERT_TRUE(s);
    s->show();
    s->activateWindow();
    // Without an active window the application has no focus widget, and the focus checks below
    // would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    const struct {
        const char* typed;
        bool kept;
    } cases[] = {{"", false}, {"0312", true}, {"03122024", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s->txtDate->setFocus();
        // After the refused case "0312" is still in the box, and the full date would be typed on
        // top of it.
        s->txtDate->clear();
        QTest::keyClicks(s->txtDate, c.typed);
        boxes->clear();
        // Leaving the box sets off the check. For "0312" the focus has to come back to the date,
        // while an empty box and a full eight-digit date let it go.
        s->txtLastSurvey->setFocus();
        EXPECT_EQ(boxes->texts(), c.kept ? QStringList{"<2136>"} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget(), c.kept ? static_cast<QWidget*>(s->txtDate) : s->txtLastSurvey);
    }
}

}  // namespace
}  // namespace koru::test
