// The engineering survey request over WIP W900000018: the location it works on (and the refusal
// without one), the action and the prior survey date, OK's checks and its 54-value write, the
// refused write that keeps the screen, and the one view-only rule of load, OK and closing.
#include "common/services/client_record.h"
#include "platform/forms/grid.h"
#include "sections/energy/energy_screens.h"
#include "sections/energy/frmCHNEngrSurveyDetail.h"
#include "sections/energy/modCHNEngrSurveyDetail_cr.h"
#include "tests/sections/locations/location_fixture.h"

#include <QApplication>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the survey screen against a test server whose WIP has a location 12. A test sets the
// globals the screen reads (current location, mode, change code), opens it with survey(), works
// its controls, and then judges by three things: the message boxes shown, the statements sent and
// the rows read back. SetUp stores no survey, so a test that needs one calls storeSurvey() before
// survey().
class EngrSurveyTest : public LocationTest {
protected:
    // A fatal failure or skip in the base SetUp returns from that function alone, so it is looked
    // at here before the server is used. With the numbered messages in place a box reads as its
    // number, such as "<1752>", and the tests compare that.
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registerEnergyScreens();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1752, 2136, 12038, 23650}));
        storeWipWithTwoLocations();
        server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                                   "VALUES ('W900000018', '1', 12, 1, '66 Xinghu Street')"));
        gstrLoginID = "tester";
        gstrCurLocNo = "12";
        gClientRecord.LocalLastName = "长城物流";
        boxes->clear();
    }
    // Screens are made without a parent and some tests end with one open, so those still loaded
    // are deleted here, before the base takes the session down. The change code is a global that
    // the view-only test leaves at "10"; it is emptied so that the next test does not start with
    // it.
    void TearDown() override {
        gstrEndtTypeCd.clear();
        for (QWidget* w : forms::loadedScreens()) delete w;
        LocationTest::TearDown();
    }
    // The discarded sent() takes away what was sent earlier, so the caller's next sent() holds
    // what opening the screen sent. The window is made active because QApplication::focusWidget()
    // reports a widget of the active window. The pointer is good until the screen closes: read its
    // controls before a closed() that is expected to be true.
    frmCHNEngrSurveyDetail* survey() {
        boxes->clear();
        sent();
        auto* s = new frmCHNEngrSurveyDetail;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    // Pending events run first, so a close that was only queued has taken effect before the
    // lookup. The lookup goes by name, so a second survey screen left open would also make this
    // false.
    static bool closed() {
        QCoreApplication::processEvents();
        settle();
        return forms::loadedScreen(QStringLiteral("frmCHNEngrSurveyDetail")) == nullptr;
    }
    // No row, a null and a blank all come back as an empty string. A test that must tell them
    // apart counts rows with surveys().
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // Shows the first row found, so it cannot reveal a duplicate.
    QString stored(const char* column, int location = 12) {
        return sql(QStringLiteral("SELECT %1 FROM tchnengrsurvw WHERE wip_no = 'W900000018' AND loc_no = %2")
                       .arg(QLatin1String(column))
                       .arg(location));
    }
    // Counts over the whole WIP, whatever the location, and gives "0" rather than an empty string
    // when there is none.
    QString surveys() { return sql("SELECT COUNT(*) FROM tchnengrsurvw WHERE wip_no = 'W900000018'"); }
    // Entries are matched by the code that ends their text. A code that matches nothing leaves the
    // choice as it was without failing, so a caller that depends on it should check its effect.
    static void chooseAction(frmCHNEngrSurveyDetail* s, const char* code) {
        for (int i = 0; i < s->cmbAction->count(); ++i)
            if (s->cmbAction->itemText(i).endsWith(QLatin1String(code))) forms::setListIndex(s->cmbAction, i);
    }
    // The action is quoted here, but the prior date goes in as written: the caller passes its own
    // quotes, or NULL.
    void storeSurvey(const char* action, const char* prior) {
        server->sql(QStringLiteral("INSERT INTO tchnengrsurvw (wip_no, wip_iteration_no, loc_no, ai_contact_nm, "
                                   "action_cd, prior_survey_dt, building_amt, dist_engineer_fg, bi_type_cd) VALUES "
                                   "('W900000018', '1', 12, 'Stored Contact', '%1', %2, 1250000.5, 1, 'W')")
                        .arg(QLatin1String(action), QLatin1String(prior)));
    }
};

TEST_F(EngrSurveyTest, TheCurrentLocationIsReadAndWrittenAndItsClientShown) {
    // The location may be a bare number or an address padded out with the number at its end. The
    // second form also begins with a number, so a reader that took the leading digits would ask
    // for location 66 instead of 12.
    for (const char* current : {"12", "66 Xinghu Street                                                  12"}) {
        SCOPED_TRACE(current);
        gstrCurLocNo = current;
        auto* s = survey();
        EXPECT_EQ(sent().filter("ENGR_SURVEY"), QStringList{"Exec CL_CHN_ENGR_SURVEY_PRS 'W900000018', '1', 12"});
        EXPECT_EQ(s->txtAILocalName->text(), "长城物流");
        // This is not the address stored for location 12, "66 Xinghu Street", so a screen that
        // showed the location's own address would fail here.
        EXPECT_EQ(s->txtAIStreetAddress->text(), "1 Jianguomenwai Avenue Trade Centre");
        EXPECT_EQ(s->txtAICityProvZip->text(), "Beijing Beijing 100004");
        EXPECT_EQ(s->sstSurvey->currentIndex(), 0);
        EXPECT_EQ(s->txtCurrency->text(), "US Dollar");
        s->txtAIContactName->setText("Li Wei");
        s->txtTVBuildingValue->setText("1,250,000.50");
        forms::setValue(s->sscEngineer, 1);
        s->cmdOK->click();
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u' ').toStdString();
        EXPECT_TRUE(closed());
        EXPECT_EQ(stored("ai_contact_nm"), "Li Wei");
        // Both sides are compared as Currency, so the typed thousands separators and the number of
        // decimals the server returns do not matter.
        EXPECT_EQ(Currency::fromWire(stored("building_amt")), Currency::parse("1250000.50"));
        EXPECT_EQ(stored("dist_engineer_fg"), "1");
        EXPECT_EQ(stored("userid_cd"), "tester");
    }
    EXPECT_EQ(surveys(), "1");  // the second OK replaced the first row

    // Opened again, the stored survey shows.
    gstrCurLocNo = "12";
    auto* s = survey();
    EXPECT_EQ(s->txtAIContactName->text(), "Li Wei");
    EXPECT_EQ(s->txtTVBuildingValue->Value(), Currency::parse("1250000.50"));
    EXPECT_EQ(forms::Value(s->sscEngineer), 1);
}

TEST_F(EngrSurveyTest, WithoutACurrentLocationTheSurveyClosesHavingReadAndWrittenNothing) {
    for (const char* current : {"", "    ", "0"}) {
        SCOPED_TRACE(current);
        gstrCurLocNo = current;
        auto* s = survey();
        EXPECT_EQ(boxes->texts(), QStringList{"<23650>"});
        // Read before closed(), whose event processing lets the screen go.
        EXPECT_FALSE(s->cmdOK->isEnabled());
        EXPECT_TRUE(closed());
        EXPECT_TRUE(sent().filter("ENGR_SURVEY").isEmpty());
        EXPECT_EQ(boxes->texts(), QStringList{"<23650>"});  // closing asked nothing
    }
    EXPECT_EQ(surveys(), "0");
}

TEST_F(EngrSurveyTest, TheActionOpensThePriorSurveyDateOnlyForAResurvey) {
    storeSurvey("01", "'2025-10-01T00:00:00.000'");
    auto* s = survey();
    EXPECT_EQ(s->cmbAction->currentText().right(2), "01");
    EXPECT_FALSE(s->txtPriorSurveyDate->isReadOnly());
    // The colour goes with the unlocked state: an open date is marked as well as editable.
    EXPECT_EQ(forms::BackColor(s->txtPriorSurveyDate), 0xFFFF);
    EXPECT_EQ(s->txtPriorSurveyDate->text(), "10/01/2025");
    EXPECT_EQ(s->txtAIContactName->text(), "Stored Contact");
    EXPECT_EQ(s->txtTVBuildingValue->Value(), Currency::parse("1250000.50"));
    EXPECT_EQ(s->cmbTVBIType->currentText().right(1), "W");
    // Another action empties and locks the date again.
    chooseAction(s, "02");
    // The mask's underscores and slashes are taken out first, so an empty mask counts as an empty
    // date.
    EXPECT_TRUE(s->txtPriorSurveyDate->text().remove(u'_').remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(s->txtPriorSurveyDate->isReadOnly());
    delete s;

    // storeSurvey() only inserts, so the "01" row has to go before another is stored for the same
    // location.
    server->sql(QStringLiteral("DELETE FROM tchnengrsurvw"));
    // This row holds a prior date although its action is not "01"; loading must leave the box
    // empty and locked all the same.
    storeSurvey("02", "'2025-10-01T00:00:00.000'");
    s = survey();
    EXPECT_TRUE(s->txtPriorSurveyDate->isReadOnly());
    EXPECT_TRUE(s->txtPriorSurveyDate->text().remove(u'_').remove(u'/').trimmed().isEmpty());
}

TEST_F(EngrSurveyTest, OkRefusesAHalfTypedDateAndAMissingPriorDateAndStoresNothing) {
    auto* s = survey();
    // The year has two of its four digits, so the date counts as unfinished, not as blank.
    s->txtSurveydate->setText("11/15/20");
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<2136>"});
    EXPECT_FALSE(closed());
    boxes->clear();
    s->txtSurveydate->setText("11/15/2026");
    chooseAction(s, "01");
    ASSERT_FALSE(s->txtPriorSurveyDate->isReadOnly()) << s->cmbAction->currentText().toStdString();
    s->cmdOK->click();
    // Fatal, because the next line takes the first box and there must be one.
    ASSERT_EQ(boxes->texts(), QStringList{"<12038>"});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_EQ(QApplication::focusWidget(), s->txtPriorSurveyDate);
    EXPECT_FALSE(closed());
    // Covers both refused clicks, since nothing has called sent() after survey(). The read's name
    // ends in PRS and does not match this filter.
    EXPECT_TRUE(sent().filter("ENGR_SURVEY_PRI").isEmpty());
    boxes->clear();
    s->txtPriorSurveyDate->setText("10/01/2025");
    s->cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("action_cd"), "01");
    EXPECT_TRUE(stored("prior_survey_dt").startsWith("2025-10-01")) << stored("prior_survey_dt").toStdString();
}

TEST_F(EngrSurveyTest, ARefusedWriteKeepsTheScreenAndCancelStillAsks) {
    gstrCurLocNo = "7";  // no location 7 in the WIP: the server refuses the write
    auto* s = survey();
    s->txtAIContactName->setText("Li Wei");
    s->cmdOK->click();
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_FALSE(s->m_bIsSaved);
    EXPECT_FALSE(closed());
    EXPECT_EQ(s->txtAIContactName->text(), "Li Wei");
    boxes->clear();
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    boxes->queueAnswer(forms::vbNo);
    s->cmdCancel->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed());
    boxes->queueAnswer(forms::vbYes);
    s->cmdCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(surveys(), "0");
}

TEST_F(EngrSurveyTest, ViewOnlyTransactionsReadTheirCopyLockTheScreenAndCloseAsking) {
    // Action "01" would open the prior date on an editable screen, so the read-only check below
    // proves that view-only wins over the action.
    storeSurvey("01", "NULL");
    // The issued policy's copy has another contact name, so the name shown tells which table was
    // read.
    server->sql(QStringLiteral("INSERT INTO tchnengrsurv (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                               "endorsement_no, loc_no, ai_contact_nm) VALUES ('001', 'P000000020', 0, '000000', 0, "
                               "12, 'Issued Contact')"));
    // "QS" reads the issued copy by the policy's key; "XS" and "ES" with change 80 or 81 read the
    // WIP's row but are just as locked.
    const struct {
        const char* mode;
        const char* change;
        const char* read;
        const char* contact;
    } cases[] = {
        {"QS", "", "Exec CL_CHN_ENGR_SURVEY_ENQ 'P000000020', 0, '000000', 0, '001', 12", "Issued Contact"},
        {"XS", "", "Exec CL_CHN_ENGR_SURVEY_PRS 'W900000018', '1', 12", "Stored Contact"},
        {"ES", "80", "Exec CL_CHN_ENGR_SURVEY_PRS 'W900000018', '1', 12", "Stored Contact"},
        {"ES", "81", "Exec CL_CHN_ENGR_SURVEY_PRS 'W900000018', '1', 12", "Stored Contact"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        // Certificate and endorsement 0 match the key of the issued row stored above.
        glCertNo = 0;
        glEndorNo = 0;
        auto* s = survey();
        EXPECT_EQ(sent().filter("ENGR_SURVEY"), QStringList{QString::fromLatin1(c.read)});
        EXPECT_EQ(s->txtAIContactName->text(), c.contact);
        EXPECT_FALSE(s->cmdOK->isEnabled());
        EXPECT_TRUE(s->txtAIContactName->isReadOnly());
        EXPECT_FALSE(s->cmbAction->isEnabled());
        EXPECT_TRUE(s->txtPriorSurveyDate->isReadOnly());
        s->cmdCancel->click();
        EXPECT_TRUE(closed());
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u' ').toStdString();
    }
    // An endorsement of another change code edits and asks.
    gstrAppMode = "ES";
    // The mode is still "ES", so the change code alone makes the difference between locked and
    // editable.
    gstrEndtTypeCd = "10";
    auto* s = survey();
    EXPECT_TRUE(s->cmdOK->isEnabled());
    boxes->queueAnswer(forms::vbYes);
    s->cmdCancel->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("ai_contact_nm"), "Stored Contact");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
