// The non-fleet automobile screen over WIP W1's section 2: the key filters, the checks on leaving
// a field, OK's checks and its upsert of the vehicle with the marking of the worksheet row, the
// vehicle type by its code (a description of the whole 50 characters too), the view-only
// transactions and the way to the additional interests.
#include "common/services/client_record.h"
#include "platform/forms/registry.h"
#include "sections/auto/NfAuto_cr.h"
#include "sections/auto/frmNfAuto.h"
#include "tests/sections/auto/vehicle_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// The helpers share the fixture's screenWidget: open() puts a new screen there and s() casts it
// back at each use, so a test calls open() before s(), typeAndLeave(), chooseType(), fill() or
// pressOK(). Once the screen is deleted s() gives null, so a test asks unloaded() first when a
// click may have closed it.
class NonFleetAutoTest : public VehicleScreenTest {
protected:
    void SetUp() override {
        VehicleScreenTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it is
        // tested again here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        gClientRecord.ClientId = "8000002";
        gClientRecord.FirstName = "Wei";
        gClientRecord.LastName = "Zhang";
        // The section's work row exists before a screen opens. The count of 1 at the end of the
        // save test shows that two saves landed on this row and added none beside it.
        server->sql("INSERT INTO tpautow (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no) "
                    "VALUES ('W1', '1', 1, 2, 2, 0, 0)");
    }
    // Deletes the earlier screen and empties the three records before creating the next, so
    // whatever is recorded afterwards comes from the new screen, its load included.
    frmNfAuto* open() {
        closeScreen();
        boxes->clear();
        listed.clear();
        shown.clear();
        auto* s = qobject_cast<frmNfAuto*>(forms::createScreen(QStringLiteral("frmNfAuto")));
        screenWidget = s;
        s->show();
        // Qt gives keyboard focus to a widget of the active window; without this, setFocus() and
        // the focusWidget() check would have nothing to work on.
        QApplication::setActiveWindow(s);
        return s;
    }
    frmNfAuto* s() const { return qobject_cast<frmNfAuto*>(screenWidget.data()); }
    // Types into the field and leaves it with Tab.
    void typeAndLeave(QLineEdit* field, const QString& text) {
        // The text goes in as key events so that the key filter sees each character, which
        // setText() would bypass. Tab then takes the focus away, and that runs the field's checks
        // on leaving.
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void chooseType(const char* code) {
        for (int i = 0; i < s()->cboVehType->count(); ++i)
            if (s()->cboVehType->itemText(i).mid(51).trimmed() == QLatin1String(code)) {
                s()->cboVehType->setCurrentIndex(i);
                // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so
                // the signal is sent by hand.
                Q_EMIT s()->cboVehType->activated(i);
                return;
            }
        // A code that isn't in the list is recorded as a failure, but the test runs on with the
        // type unchanged.
        ADD_FAILURE() << code;
    }
    // Enters a vehicle that passes OK's checks. The values change on the way: "ja12345" is stored
    // as "JA12345", and the date typed as "05202026" is sent as '2026-05-20'.
    void fill() {
        chooseType("PC");
        for (const auto& [field, text] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
                 {s()->txtModelYr, "2025"}, {s()->txtHP, "180.5"}, {s()->txtModelMak, "Haval H6"},
                 {s()->txtSN, "SN778"}, {s()->txtLicNo, "ja12345"}, {s()->txtPurDt, "05202026"}})
            typeAndLeave(field, QString::fromLatin1(text));
    }
    void pressOK() { QTest::mouseClick(s()->cmdOK, Qt::LeftButton); }
    // Reads one column of the section's work row; the name is pasted into the statement as it
    // stands. A missing row gives an empty string.
    QString stored(const char* what) {
        return sqlValue(QStringLiteral("SELECT %1 FROM tpautow WHERE wip_no = 'W1' AND sect_no = 2").arg(QLatin1String(what)));
    }
};

TEST_F(NonFleetAutoTest, TheKeyFiltersLetTheirKindsCharactersThroughAndNothingButBackspaceAtTheMost) {
    open();
    // length is the number of characters already in the field and most is its limit. With 4 of 4
    // taken, '3' is refused while key 8, Backspace, passes; key 9, Tab, passes at 20 of 20.
    const struct {
        qint16 kind;
        char key;
        int length, most;
        bool passes;
    } cases[] = {
        {NfAuto_cr::kDecimalDigits, '7', 0, 4, true}, {NfAuto_cr::kDecimalDigits, '.', 1, 4, true},
        {NfAuto_cr::kDecimalDigits, 'a', 0, 4, false}, {NfAuto_cr::kFreeText, 'q', 0, 20, true},
        {NfAuto_cr::kFreeText, '#', 0, 20, true},      {NfAuto_cr::kFreeText, '\\', 0, 20, true},
        {NfAuto_cr::kFreeText, '!', 0, 20, false},     {NfAuto_cr::kFreeText, '\'', 0, 20, false},
        {NfAuto_cr::kDigits, '3', 0, 4, true},         {NfAuto_cr::kDigits, '.', 0, 4, false},
        {NfAuto_cr::kDigits, '3', 4, 4, false},        {NfAuto_cr::kDigits, 8, 4, 4, true},
        {NfAuto_cr::kFreeText, 9, 20, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("kind ") + char('0' + c.kind) + " key " + std::to_string(int(c.key)));
        // Filter takes the key by reference and sets it to 0 to refuse it, so it works on a copy
        // of the case's key.
        qint16 key = c.key;
        s()->Filter(key, c.length, c.most, c.kind);
        EXPECT_EQ(key != 0, c.passes);
    }
    // Typed: the serial number stops at 20 characters, the year takes digits only.
    s()->txtSN->setFocus();
    // Of the 22 characters typed the last two are refused; Backspace still works on the full field
    // and leaves 19.
    QTest::keyClicks(s()->txtSN, QString(22, u'A'));
    EXPECT_EQ(s()->txtSN->text(), QString(20, u'A'));
    QTest::keyClick(s()->txtSN, Qt::Key_Backspace);
    EXPECT_EQ(s()->txtSN->text().size(), 19);
    s()->txtModelYr->setFocus();
    // The letter and the point are dropped as they are typed, which leaves the four digits 2025.
    QTest::keyClicks(s()->txtModelYr, "2a0.25");
    EXPECT_EQ(s()->txtModelYr->text(), "2025");
}

TEST_F(NonFleetAutoTest, YearsAreCheckedOnLeavingAndTheLicenceIsUpperCased) {
    // A two-digit year is reported but stays in the field, while one outside 1900 to 2050 is
    // reported and cleared. Both limits are tried from either side: 1899 and 2051 fail, 1900 and
    // 2050 pass. Under "QS" the same "19" raises no message.
    const struct {
        const char *mode, *typed, *kept, *box;
    } cases[] = {
        {"NS", "19", "19", "<2136>"},   {"NS", "1899", "", "<1567>"}, {"NS", "2051", "", "<1567>"},
        {"NS", "1900", "1900", ""},     {"NS", "2050", "2050", ""},   {"QS", "19", "19", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed);
        gstrAppMode = c.mode;
        for (const bool model : {true, false}) {
            open();
            QLineEdit* year = model ? static_cast<QLineEdit*>(s()->txtModelYr) : s()->txtTariffYr;
            // Makes the field take the keystrokes whatever state the transaction opened it in.
            year->setReadOnly(false);
            typeAndLeave(year, QString::fromLatin1(c.typed));
            EXPECT_EQ(year->text(), QString::fromLatin1(c.kept));
            // Joining the messages compares the whole list at once: no message gives "", and a
            // second one would break the match.
            EXPECT_EQ(boxes->texts().join(u'|'), QString::fromLatin1(c.box));
            // A refused year must also bring the focus back, although Tab had already moved it on.
            if (*c.box) {
                EXPECT_EQ(QApplication::focusWidget(), year);
            }
        }
    }
    // The last case left the mode at "QS", so it is set back before the licence check.
    gstrAppMode = "NS";
    open();
    // Blanks at the ends go and the one inside stays.
    typeAndLeave(s()->txtLicNo, " ja 12345 ");
    EXPECT_EQ(s()->txtLicNo->text(), "JA 12345");
}

TEST_F(NonFleetAutoTest, OKWithNothingEnteredListsEveryMissingEntryAndWritesNothing) {
    open();
    const QStringList sent = sentDuring([&] { pressOK(); });
    EXPECT_EQ(listed, (QStringList{"<421>", "<422>", "<423>", "<424>", "<1301>", "<425>", "<427>"}));
    // OK puts 0 into the empty amount even though the vehicle is refused.
    EXPECT_EQ(s()->txtAmt->text(), "0");
    EXPECT_TRUE(sent.filter("cl_cr_tpautow_pri").isEmpty());
    EXPECT_FALSE(unloaded());

    // A typed text that names no type is no type; typing there empties no field.
    listed.clear();
    fill();
    s()->cboVehType->setFocus();
    // Clears the chosen type's text first, so that the typed word stands alone in the combo.
    s()->cboVehType->setEditText(QString());
    QTest::keyClicks(s()->cboVehType, "Nothing");
    EXPECT_EQ(s()->txtModelMak->text(), "Haval H6");
    pressOK();
    // With the other fields filled, the type's own message is the one line left.
    EXPECT_EQ(listed, QStringList{"<421>"});
}

TEST_F(NonFleetAutoTest, OKSavesTheVehicleOnceMarksTheRowAndShowsItAgain) {
    open();
    fill();
    s()->txtModelMak->setText("O'Neil Van");  // pasted: the key filter takes no apostrophe
    const QStringList sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(unloaded()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    ASSERT_EQ(sent.filter("cl_cr_tpautow_pri").size(), 1);
    // The call shows how values are sent: the apostrophe doubled, the horsepower with two
    // decimals, the date as year-month-day, and empty texts as a single blank.
    EXPECT_EQ(sent.filter("cl_cr_tpautow_pri").first(),
              "exec cl_cr_tpautow_pri 'W1', '1', 2, 0, 'P1', 0, '000000', 0, '001', '2', 'tester', 'NS', '  ', 1, "
              "'CHN001', 'S', '2026-05-20', 2025, 180.50, ' ', 'JA12345', 'O''Neil Van', 'SN778', ' ', ' ', ' ', ' ', "
              "' ', 0, 'PC'");
    EXPECT_EQ(stored("make_model_txt"), "O'Neil Van");
    EXPECT_TRUE(sheetRow().RiskChanged);
    EXPECT_TRUE(sheetRow().Changed);

    open();
    EXPECT_EQ(s()->cboVehType->currentText().mid(51), "PC");
    EXPECT_EQ(s()->txtModelMak->text(), "O'Neil Van");
    EXPECT_EQ(s()->txtLicNo->text(), "JA12345");
    EXPECT_EQ(s()->txtAmt->text(), "");  // an amount of 0 shows empty
    // OK on the reloaded vehicle, with nothing changed, must save and close too.
    pressOK();
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpautow WHERE wip_no = 'W1'"), "1");
}

TEST_F(NonFleetAutoTest, ATypeWhoseDescriptionFillsTheFieldKeepsItsCode) {
    open();
    fill();
    chooseType("SV");
    // 53 is the 50 characters of description, one blank and the two of the code; a description
    // running past its width would push the code off index 51.
    EXPECT_EQ(s()->cboVehType->currentText().size(), 53);
    pressOK();
    EXPECT_EQ(stored("vehicle_type_cd"), "SV");
    open();
    EXPECT_EQ(s()->cboVehType->currentText().mid(51), "SV");
}

TEST_F(NonFleetAutoTest, AMarkingFailureAfterTheWriteIsReportedAndKeepsTheScreen) {
    // The store holds two rows, so row 999 can't be marked. The vehicle is written before the
    // marking, which is why its licence is stored although the screen reports an error and stays
    // open.
    gGridRow.Row = 999;
    open();
    fill();
    pressOK();
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(stored("license_no"), "JA12345") << listed.join(" | ").toStdString();
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(boxes->texts().first().startsWith("GridMarkRiskChanged Error")) << boxes->texts().first().toStdString();
}

TEST_F(NonFleetAutoTest, AddlInterestSavesThenOpensTheInterestsAndViewOnlyClosesOrOnlyShows) {
    open();
    QTest::mouseClick(s()->cmdAddInt, Qt::LeftButton);  // nothing entered: the list, no interests
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_FALSE(shown.contains("frmAdditionalInterestDetail"));
    listed.clear();
    fill();
    // The fixture's modal handler records the interests screen and returns at once, so the click
    // comes back here with the vehicle saved and its screen still open.
    QTest::mouseClick(s()->cmdAddInt, Qt::LeftButton);
    EXPECT_TRUE(shown.contains("frmAdditionalInterestDetail")) << shown.join(" | ").toStdString();
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(s()->txtModelMak->text(), "Haval H6");
    EXPECT_EQ(stored("serial_no"), "SN778");

    // The issued vehicle has another make than the work row, so the make shown tells which table
    // was read: "Zongshen" for the issued one, "Haval H6" for the work row.
    server->sql("INSERT INTO tpauto (wip_no, wip_iter_no, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                "policy_iss_off_cd, sect_no, risk_no, cov_no, vehicle_type_cd, make_model_txt) VALUES "
                "('W1', '1', 'P1', 0, '000000', 0, '001', 2, 0, 0, 'MC', 'Zongshen')");
    const struct {
        const char *mode, *endt, *make;
        bool interests;
    } cases[] = {{"QS", "", "Zongshen", true}, {"XS", "", "Haval H6", false}, {"ES", "81", "Haval H6", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endt;
        open();
        EXPECT_EQ(s()->txtModelMak->text(), c.make);
        // Either state will do, disabled or read-only, as long as the field can't be edited.
        EXPECT_FALSE(s()->txtModelMak->isEnabled() && !s()->txtModelMak->isReadOnly());
        if (*c.mode == 'Q') {
            EXPECT_EQ(s()->cboVehType->count(), 1);
            EXPECT_EQ(s()->cboVehType->currentText(), "Motorcycle");
        }
        // Forgets what the load showed, so the check below is about this click alone.
        shown.clear();
        const QStringList sent = sentDuring([&] { QTest::mouseClick(s()->cmdAddInt, Qt::LeftButton); });
        EXPECT_EQ(shown.contains("frmAdditionalInterestDetail"), c.interests);
        EXPECT_EQ(unloaded(), !c.interests);
        EXPECT_TRUE(sent.filter("cl_cr_tpautow_pri").isEmpty());
        // The "XS" and "ES" cases have closed the screen by now, and s() would be null; the "QS"
        // screen is still there for OK to close.
        if (!unloaded()) {
            pressOK();
            EXPECT_TRUE(unloaded());
        }
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
