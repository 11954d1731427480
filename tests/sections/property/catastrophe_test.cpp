// The catastrophe details screen as the location screen opens it: the held zone and sub-zone shown,
// the user's choice held whole on OK, 532 without a zone (the choice kept), the view-only and
// display-currency states, and a user picking a zone and typing a sub-zone.
#include "common/dialogs/screens.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/property/catastro_cr.h"
#include "sections/property/frmCatastropheDetail.h"
#include "sections/property/property_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/gui_actions.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace catastro_cr;

// The tests open the catastrophe screen over a set of held codes and compare those codes again
// after OK or Cancel. The screen takes its starting values from the gstr globals and OK writes to
// the same globals, so a test must set them before it calls openTagged. A screen shown modally
// goes to the handler set in SetUp, which notes its name in modal and lets a test look inside
// through onModal. Whether the screen has closed is read from forms::isLoaded.
class CatastropheTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the session is used.
        if (HasFatalFailure()) return;
        registerCommonScreens();
        registerPropertyScreens();
        auto texts = testMessages();
        texts.push_back({532, "<532>"});
        // The messages are read back from this file by the next statement, so the text for 532
        // must be in the list before it is written.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrAppTitle = "KORU";
        // The location screen in hand, as far as this screen reads it.
        location.setObjectName("frmLocationPVN");
        // The box is a child of location, which deletes it. The opening test expects its text in
        // txtAddress1.
        auto* line1 = new QLineEdit(&location);
        line1->setObjectName("txtAddr1");
        line1->setText("88 Century Avenue");
        // From here location counts as a loaded screen, which is why TearDown has to pass over it.
        forms::markLoaded(&location);
        gstrCrestaCd = "31";
        gstrCrestaSubZoneCd = "7";
        // Without onModal the handler answers 1, so a modal screen never waits for a user.
        forms::setModalHandler([this](QWidget* w) {
            modal << w->objectName();
            return onModal ? onModal(w) : 1;
        });
    }
    void TearDown() override {
        // Screens a test left open are deleted here. location is a member of the fixture and not
        // on the heap, so deleting it would be undefined behaviour.
        for (QWidget* w : forms::loadedScreens())
            if (w != &location) delete w;
        // These globals outlive the fixture, and tests set some of them or let OK write them, so
        // they are emptied for the next test.
        for (QString* held : {&gstrEQSusceptCd, &gstrWindZoneCd, &gstrWSSusceptCd, &gstrFloodZoneCd,
                              &gstrFloodSubZoneCd, &gstrFDSusceptCd})
            held->clear();
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }

    // Opened as the location screen's Catastrophe button opens it: tagged, then shown.
    frmCatastropheDetail* openTagged(const QString& tag = "Property") {
        // The cast gives null if another kind of screen comes back, and callers assert on the
        // result before using it.
        auto* s = qobject_cast<frmCatastropheDetail*>(forms::createScreen("frmCatastropheDetail"));
        if (!s) return nullptr;
        forms::setTag(s, tag);
        s->show();
        return s;
    }
    static QString shownCode(const QComboBox* list) { return ListEntryCode(forms::ListText(list), kCodeWidth); }
    // Tests name an entry by its code, so they do not depend on its position in the list.
    static int entryOf(const QComboBox* list, const char* code) {
        return FindListIndexByPaddedCode(list, code, kCodeWidth);
    }

    QDialog location;
    // Object names of the modal screens in the order they were shown; empty means that none came
    // up.
    QStringList modal;
    // Set by a test that needs to read a modal screen while it is up; its result becomes the
    // answer to the caller.
    std::function<int(QWidget*)> onModal;
};

TEST_F(CatastropheTest, APropertyOpeningShowsTheHeldZoneOfTheLocation) {
    const struct {
        const char* tag;
        const char* held;
        const char* shown;  // "" no zone chosen
    } cases[] = {
        {"Property", "31", "31"},
        {"Property", "0", ""},   // the location screen's cleared value
        {"Property", "77", ""},  // not in the list
        {"", "31", ""},          // another opener: nothing chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.held);
        // The held zone must be in place before the screen is created and shown. The sub-zone
        // stays 7 throughout, and is shown even where no zone is chosen.
        gstrCrestaCd = c.held;
        frmCatastropheDetail* s = openTagged(c.tag);
        ASSERT_TRUE(s);
        EXPECT_EQ(shownCode(s->cmbCrestaCd), c.shown);
        EXPECT_EQ(s->txtCrestaSubCd->text(), "7");
        EXPECT_EQ(s->txtAddress1->text(), "88 Century Avenue");
        // The lists have the same length for every case, so a blank zone means no choice and not
        // an unfilled list.
        EXPECT_EQ(s->cmbCrestaCd->count(), 7);
        EXPECT_EQ(s->cmbWindZone->count(), 4);
        EXPECT_EQ(s->cmbSusceptFD->count(), 3);
        // The casts give the list one element type. isHidden is true for a widget hidden itself,
        // so the check does not depend on its parents being visible.
        for (QWidget* hidden : {static_cast<QWidget*>(s->fraFlood), static_cast<QWidget*>(s->fraWindStorm),
                                static_cast<QWidget*>(s->cmbSusceptEQ), static_cast<QWidget*>(s->lblSusceptEQ)})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_EQ(s->windowTitle(), "KORU - CATASTROPHE INFORMATION");
        // No button was pressed, so the held codes reach the next case unchanged.
        delete s;
    }
}

TEST_F(CatastropheTest, OkHoldsTheWholeCodesAndTheTrimmedSubZone) {
    // Two of the codes without a visible list are held before opening; the earthquake code stays
    // empty, so OK must give back both kinds as they were.
    gstrWindZoneCd = "3";
    gstrFloodSubZoneCd = "A2";
    // Zone codes of four, one and two characters show that a code is neither cut nor padded. The
    // sub-zone " 7" loses its blank, and an empty one is accepted.
    const struct {
        const char* zone;
        const char* typed;
        const char* subZone;
    } cases[] = {{"4403", " 7", "7"}, {"9", "12", "12"}, {"31", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        frmCatastropheDetail* s = openTagged();
        ASSERT_TRUE(s);
        forms::setListIndex(s->cmbCrestaCd, entryOf(s->cmbCrestaCd, c.zone));
        s->txtCrestaSubCd->setText(c.typed);
        s->cmdOK->click();
        EXPECT_EQ(gstrCrestaCd, c.zone);
        EXPECT_EQ(gstrCrestaSubZoneCd, c.subZone);
        // The hidden lists start from their held codes and hold them again.
        EXPECT_EQ(gstrWindZoneCd, "3");
        EXPECT_EQ(gstrFloodSubZoneCd, "A2");
        EXPECT_EQ(gstrEQSusceptCd, "");
        EXPECT_FALSE(forms::isLoaded(s));
        EXPECT_TRUE(modal.isEmpty());
    }
}

TEST_F(CatastropheTest, WithoutAZoneOkSays532AndTheUsersChoiceStays) {
    // With "0" held no zone is chosen on opening, so OK has nothing to hold.
    gstrCrestaCd = "0";
    frmCatastropheDetail* s = openTagged();
    ASSERT_TRUE(s);
    s->txtCrestaSubCd->setText("9");
    forms::setListIndex(s->cmbSusceptWS, 1);
    QStringList listed;
    // The list is read while frmValid is up, because it need not exist once the click has
    // returned.
    onModal = [&](QWidget* w) {
        for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
            for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        return 1;
    };
    s->cmdOK->click();
    EXPECT_EQ(modal, QStringList{"frmValid"});
    EXPECT_EQ(listed, QStringList{"<532>"});
    EXPECT_TRUE(forms::isLoaded(s));
    // Neither code is written when the check fails: the sub-zone is still the held 7, not the
    // typed 9.
    EXPECT_EQ(gstrCrestaCd, "0");
    EXPECT_EQ(gstrCrestaSubZoneCd, "7");
    // Back from the list the screen is as the user left it.
    EXPECT_EQ(s->txtCrestaSubCd->text(), "9");
    EXPECT_EQ(s->cmbSusceptWS->currentIndex(), 1);

    // The same screen goes on after the message, and choosing a zone is enough for OK to hold it
    // with the 9 typed earlier.
    forms::setListIndex(s->cmbCrestaCd, entryOf(s->cmbCrestaCd, "12"));
    s->cmdOK->click();
    EXPECT_EQ(gstrCrestaCd, "12");
    EXPECT_EQ(gstrCrestaSubZoneCd, "9");
    EXPECT_FALSE(forms::isLoaded(s));
}

TEST_F(CatastropheTest, AnEmptyZoneListLetsOkHoldNoZone) {
    // The rows must go before the screen opens and fills its list. With nothing to choose from, OK
    // does not ask for a zone, and the held 31 gives way to an empty code.
    server->sql("DELETE FROM treftab WHERE table_name = 'CL-CRESTA-ZONE-CODE'");
    frmCatastropheDetail* s = openTagged();
    ASSERT_TRUE(s);
    s->cmdOK->click();
    EXPECT_TRUE(modal.isEmpty());
    EXPECT_EQ(gstrCrestaCd, "");
    EXPECT_FALSE(forms::isLoaded(s));
}

TEST_F(CatastropheTest, ViewOnlyOkOnlyClosesAndADisplayCurrencyLeavesCancelAlone) {
    // In ES mode the endorsement type decides: 81 is view-only here, while 33 further down leaves
    // the zone list enabled.
    const struct {
        const char* mode;
        const char* endt;
    } views[] = {{"QS", ""}, {"OS", ""}, {"XS", ""}, {"ES", "81"}};
    for (const auto& v : views) {
        SCOPED_TRACE(std::string(v.mode) + v.endt);
        gstrAppMode = v.mode;
        gstrEndtTypeCd = v.endt;
        frmCatastropheDetail* s = openTagged();
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->cmbCrestaCd->isEnabled());
        EXPECT_TRUE(s->txtCrestaSubCd->isReadOnly());
        EXPECT_TRUE(s->cmdOK->isEnabled() && s->cmdCancel->isEnabled());
        // A disabled list can still be changed from code, so the choice of 12 shows that OK drops
        // it and 31 stays held.
        forms::setListIndex(s->cmbCrestaCd, entryOf(s->cmbCrestaCd, "12"));
        s->cmdOK->click();
        EXPECT_EQ(gstrCrestaCd, "31");
        EXPECT_FALSE(forms::isLoaded(s));
    }

    gstrAppMode = "ES";
    gstrEndtTypeCd = "33";
    // The zone can still be chosen in this state, but with OK disabled the choice of 12 is lost on
    // Cancel.
    gbConvertDispCur = true;
    frmCatastropheDetail* s = openTagged();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->cmbCrestaCd->isEnabled());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    forms::setListIndex(s->cmbCrestaCd, entryOf(s->cmbCrestaCd, "12"));
    s->cmdCancel->click();
    EXPECT_EQ(gstrCrestaCd, "31");
    EXPECT_FALSE(forms::isLoaded(s));
}

// A user at the screen the location screen opened: picks a zone with the mouse, types a sub-zone
// (two characters at most), presses OK.
TEST_F(CatastropheTest, AUserPicksAZoneTypesASubZoneAndOkHoldsThem) {
    frmCatastropheDetail* s = openTagged();
    ASSERT_TRUE(s);
    s->activateWindow();
    // activateWindow only asks the window system, so the test waits until the window is active
    // before it sends mouse and keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    EXPECT_EQ(shownCode(s->cmbCrestaCd), "31");

    ClickListEntry(s->cmbCrestaCd, entryOf(s->cmbCrestaCd, "4403"));
    EXPECT_EQ(shownCode(s->cmbCrestaCd), "4403");
    QTest::mouseClick(s->txtCrestaSubCd, Qt::LeftButton);
    // Selects the held 7 so that typing replaces it; otherwise it would take up one of the two
    // places.
    QTest::keyClick(s->txtCrestaSubCd, Qt::Key_A, Qt::ControlModifier);
    // Three keys go to a box of two characters: B and 2 fit, 7 is dropped.
    QTest::keyClicks(s->txtCrestaSubCd, "B27");
    EXPECT_EQ(s->txtCrestaSubCd->text(), "B2");
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gstrCrestaCd, "4403");
    EXPECT_EQ(gstrCrestaSubZoneCd, "B2");
    EXPECT_FALSE(forms::isLoaded(s));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
