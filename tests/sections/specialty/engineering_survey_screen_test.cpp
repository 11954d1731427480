// The engineering survey over a loaded location screen of WIP W900000018: the location it takes
// from the worksheet, the refusal without one, OK's checks in their order and the 23-value write,
// the location screen ticked only after a stored save, the risks and their total, Cancel's
// question, and the display currency.
#include "platform/gateways/gateways.h"
#include "platform/forms/grid.h"
#include "sections/specialty/ENGGSRV_cr.h"
#include "sections/specialty/frmEngineeringSurveyDetail.h"
#include "sections/specialty/specialty_screens.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/test_procedures.h"

#include <QApplication>

namespace koru::test {
namespace KORU_FILE_NS {

// Opens an engineering survey on top of a live location screen and checks what it shows, which
// statements reach the server and what it leaves in the database and on the location screen. SetUp
// stores the WIP, opens the location screen and makes location 2 current through shared globals,
// which tests change before calling survey(). survey() empties the recorded boxes and statements
// first, so later checks see only what that opening and the clicks after it caused. closed() must
// run before a test concludes that a survey has gone.
class SurveyScreenTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A fatal failure or skip in the base SetUp returns only from that function, so it has to
        // be tested here before the fixture is used.
        if (HasFatalFailure() || IsSkipped()) return;
        registerSpecialtyScreens();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({602, 660, 1423, 1538, 1752, ENGGSRV_cr::kMsgNoLocationToSurvey}));
        storeWipWithTwoLocations();
        gstrEnsureUserID = "tester";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        location = open();
        ASSERT_TRUE(location);
        location->txtAddr1->setText("  20 Queen's Road Central ");
        // Starts unticked, so that a 1 read later can only come from a stored save.
        forms::setValue(location->chkEngReport, 0);
        gstrCurLocNo = "2";
        boxes->clear();
    }
    void TearDown() override {
        gbConvertDispCur = false;
        gobjCurrencyConv.reset();
        // Surveys a test left open are deleted here. The location screen is passed over because
        // the unique_ptr owns it and would otherwise delete it a second time.
        for (QWidget* w : forms::loadedScreens())
            if (w != location.get()) delete w;
        // Released before the base teardown, while the fixture the screen was opened on is still
        // standing.
        location.reset();
        LocationTest::TearDown();
    }
    frmEngineeringSurveyDetail* survey() {
        boxes->clear();
        // The result is dropped on purpose: reading the statements empties the record, so those of
        // SetUp or an earlier survey don't count for this one.
        sent();
        auto* s = new frmEngineeringSurveyDetail;
        s->show();
        // QApplication::focusWidget() answers for the active window, so the focus checks after OK
        // depend on this.
        QApplication::setActiveWindow(s);
        return s;
    }
    static bool closed() {
        QCoreApplication::processEvents();
        settle();
        // Searches by screen name, not by pointer, so one leftover survey of any test step makes
        // this false. Once it returns true, the pointer from survey() must not be used.
        return forms::loadedScreen(QStringLiteral("frmEngineeringSurveyDetail")) == nullptr;
    }
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        // No row and a blank value both come back as an empty string; tests that must tell them
        // apart use COUNT(*).
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    QString surveys() { return sql("SELECT COUNT(*) FROM tpsurveyw WHERE wip_no = 'W900000018' AND loc_no = 2"); }
    // Risks of location 2 with their limits (each a per-occurrence limit as the worksheet keeps it).
    void storeRisks(const QStringList& limits) {
        // Risks are numbered from 1 in list order. The first arg fills both %1 markers, giving
        // 'Risk 1  ' with two trailing blanks that the grid is expected to drop. Limits go in
        // unquoted, so each must be a plain number.
        for (int i = 0; i < limits.size(); ++i)
            server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd, row_nm, per_occ_limit_amt) VALUES ('W900000018', '1', 2, 1, %1, 0, "
                                       "'R', 'Risk %1  ', %2)")
                            .arg(i + 1)
                            .arg(limits[i]));
    }
    static QString cell(frmEngineeringSurveyDetail* s, int row, int col) { return s->grdValues->TextMatrix(row, col); }
    static void chooseFirst(QComboBox* list) { forms::setListIndex(list, 0); }

    std::unique_ptr<frmLocationPVN> location;
};

TEST_F(SurveyScreenTest, WithoutACurrentLocationTheSurveyIsRefusedAndNothingIsWritten) {
    // The survey falls back on this number when there is no current location, so it has to be
    // empty for a refusal.
    location->m_strLocNo.clear();
    for (const char* current : {"", "   ", "0"}) {
        SCOPED_TRACE(current);
        gstrCurLocNo = current;
        auto* s = survey();
        EXPECT_EQ(boxes->texts(), QStringList{"<23650>"});
        // Read before closed(), which lets the refused survey finish unloading.
        EXPECT_FALSE(s->cmdOK->isEnabled());
        EXPECT_TRUE(sent().filter("tpsurveyw").isEmpty());
        // Nobody clicks Cancel here: the refused survey closes by itself.
        EXPECT_TRUE(closed());
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpsurveyw WHERE wip_no = 'W900000018'"), "0");
    // Opened over the location screen on a location line, the survey takes that screen's location.
    gstrCurLocNo.clear();
    location->m_strLocNo = "2";
    EXPECT_EQ(survey()->mstrLocationNo, "2");
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// The location's number is the last four characters of the current location; its address is
// the location screen's; OK checks the due date, then its presence, the survey date, the surveyor.
TEST_F(SurveyScreenTest, OkChecksInOrderThenWritesAndTicksTheLocationScreen) {
    // The last four characters are three blanks and the 2, which leaves "2" once trimmed.
    gstrCurLocNo = "20 Queen's Road Central      2";
    auto* s = survey();
    EXPECT_EQ(s->mstrLocationNo, "2");
    EXPECT_EQ(s->txtDesc->text(), "20 Queen's Road Central");
    EXPECT_EQ(sent().filter("tpsurveyw_prs"), QStringList{"EXECUTE cl_cr_tpsurveyw_prs 'W900000018', '1', '001', 2, 1"});
    EXPECT_EQ(s->cmbSurveyType->currentIndex(), -1);
    EXPECT_GT(s->cmbSurveyType->count(), 0);

    // There is no month 13, so the format check answers first, with a box other than the one for a
    // missing date.
    s->txtDueDt->setText("13/45/2027");
    s->cmdOK->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_NE(boxes->texts()[0], "<1423>");
    boxes->clear();
    s->txtDueDt->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1423>"});
    EXPECT_EQ(QApplication::focusWidget(), s->txtDueDt);
    boxes->clear();
    s->txtDueDt->setText("03/01/2027");
    // The due date is now good, so OK gets as far as this one: right in form, but February has no
    // 30th.
    s->txtDate->setText("02/30/2026");
    s->cmdOK->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_NE(boxes->texts()[0], "<1538>");
    boxes->clear();
    // An empty survey date is allowed, unlike an empty due date; OK moves on and asks for the
    // surveyor.
    s->txtDate->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1538>"});
    EXPECT_EQ(QApplication::focusWidget(), s->txtLastSurvey);
    EXPECT_EQ(surveys(), "0");
    EXPECT_EQ(forms::Value(location->chkEngReport), 0);

    forms::setListIndex(s->cmbSurveyType, forms::ListCount(s->cmbSurveyType) - 1);
    // The apostrophe is doubled in the statement sent and single again in the stored row.
    s->txtRiskContact->setText("O'Brien");
    s->txtBusInterruptPeriod->setText("6");
    s->txtLastSurvey->setText("Zhang Surveyor");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // Text left empty is sent as a quoted blank, ' ', while the interruption period goes as the
    // bare number 6.
    EXPECT_EQ(sent().filter("tpsurveyw_pri"),
              QStringList{"exec cl_cr_tpsurveyw_pri 'W900000018' , '1' , 'CHN001' , '001' , 'P000000020' , 0 , "
                          "'000000' , 0 , 2 , 1 , 'NS' , 'tester','2', '03' , '03/01/2027', ' ' , 'O''Brien' , ' ' , "
                          "6,' ' , ' ' , ' ' , 'Zhang Surveyor'"});
    EXPECT_EQ(surveys(), "1");
    EXPECT_EQ(sql("SELECT risk_contact_nm FROM tpsurveyw WHERE wip_no = 'W900000018' AND loc_no = 2"), "O'Brien");
    EXPECT_EQ(forms::Value(location->chkEngReport), 1);
    EXPECT_EQ(location->txtLastSurvey->text(), "Zhang Surveyor");
    EXPECT_TRUE(closed());

    // Opened again: the survey as stored, survey date none.
    auto* again = survey();
    EXPECT_EQ(again->txtRiskContact->text(), "O'Brien");
    EXPECT_EQ(again->txtDueDt->text(), "03/01/2027");
    EXPECT_EQ(again->txtLastSurvey->text(), "Zhang Surveyor");
    EXPECT_EQ(ListEntryCode(again->cmbSurveyType->currentText(), 60), "03");
}

TEST_F(SurveyScreenTest, ARefusedSaveTicksNothingAndKeepsTheScreen) {
    // A stored save overwrites this field, so its text is kept to prove that a refused one
    // doesn't.
    const QString surveyor = location->txtLastSurvey->text();
    auto* s = survey();
    // Due date and surveyor are what OK insists on; with both filled, the click gets past the
    // checks to the server.
    s->txtDueDt->setText("03/01/2027");
    s->txtLastSurvey->setText("Zhang Surveyor");
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tpsurveyw_pri"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed());
    EXPECT_EQ(forms::Value(location->chkEngReport), 0);
    EXPECT_EQ(location->txtLastSurvey->text(), surveyor);
    EXPECT_EQ(surveys(), "0");
}

// Each risk's amount to two decimals; the total adds the amounts as shown, not as sent.
TEST_F(SurveyScreenTest, TheRisksAndTheirTotalAsShown) {
    // Rows count from 0, so the total's row equals the number of risks, even with none. In the
    // second case each amount is rounded first, 1,000.01 + 2,000.01 = 3,000.02, where the raw
    // limits would add up to 3,000.01.
    const struct {
        QStringList limits;
        int totalRow;
        const char* total;
    } cases[] = {
        {{}, 0, "0.00"},
        {{"1000.005", "2000.005"}, 2, "3,000.02"},
        {QStringList(19, "100"), 19, "1,900.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalRow);
        // Risk numbers restart at 1 for each case, and risks left from the case before would swell
        // the total.
        server->sql("DELETE FROM twrkgrid WHERE wip_no = 'W900000018' AND loc_no = 2");
        storeRisks(c.limits);
        auto* s = survey();
        EXPECT_EQ(s->RiskRows, c.totalRow);
        EXPECT_EQ(cell(s, c.totalRow, 0), "Total");
        EXPECT_EQ(cell(s, c.totalRow, 1), c.total);
        if (c.totalRow == 2) {
            EXPECT_EQ(cell(s, 0, 0), "Risk 1");
            EXPECT_EQ(cell(s, 0, 1), "1,000.01");
        }
        delete s;
    }
}

TEST_F(SurveyScreenTest, CancelAsksExceptInTheEnquiryAndCancellationThatOnlyLook) {
    const struct {
        const char* mode;
        bool asks;
    } cases[] = {{"NS", true}, {"QN", true}, {"ES", true}, {"QS", false}, {"XS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        auto* s = survey();
        if (c.asks) {
            // The answer is queued before the click, because the question is put while the click
            // is being handled. No must leave the survey open; Yes, queued next, closes it.
            boxes->queueAnswer(forms::vbNo);
            s->cmdCancel->click();
            EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
            EXPECT_FALSE(closed());
            // Cleared so that the check after the second click counts that click's question alone.
            boxes->clear();
            boxes->queueAnswer(forms::vbYes);
        }
        s->cmdCancel->click();
        EXPECT_EQ(boxes->texts().isEmpty(), !c.asks);
        EXPECT_TRUE(closed());
    }
}

TEST_F(SurveyScreenTest, ConvertedAmountsTurnOkOffAndAFailureSaysWhy) {
    storeRisks({"7250", "725"});
    // Amounts are divided by the USD rate: 7250 / 7.25 = 1,000.00, 725 / 7.25 = 100.00, and the
    // total 7975 / 7.25 = 1,100.00.
    server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2026-01-01T00:00:00.000', 7.25)");
    gbConvertDispCur = true;
    gstrPolCurCd = "CNY";
    gstrDispCurCd = "USD";
    gstrDispCurDesc = "US Dollar";
    gstrConvProposalDt = "06/30/2026";
    auto* s = survey();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(cell(s, 0, 1), "1,000.00");
    EXPECT_EQ(cell(s, 1, 1), "100.00");
    EXPECT_EQ(cell(s, 2, 1), "1,100.00");  // the total converted as it stands
    EXPECT_FALSE(s->cmdOK->isEnabled());
    delete s;

    // No rate is stored for this code, so the conversion fails: the total stays at 7,975.00 and OK
    // stays on.
    gstrDispCurCd = "XYZ";
    auto* failed = survey();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0], GetConversionReturnMessage(gateways::CurrencyConversion::kUnknownTargetCurrency));
    EXPECT_EQ(cell(failed, 2, 1), "7,975.00");
    EXPECT_TRUE(failed->cmdOK->isEnabled());
}

// Every transaction beginning with Q reads the issued copies (the survey, its lists and the risks
// alike); the others read the work copies.
TEST_F(SurveyScreenTest, EnquiryReadsTheIssuedCopiesWhateverItsSecondLetter) {
    const struct {
        const char* mode;
        const char* survey;
        const char* risks;
        const char* list;
    } cases[] = {
        {"NS", "cl_cr_tpsurveyw_prs", "EXEC cl_cr_get_location_risks", "cl_cr_get_policy_end"},
        {"XS", "cl_cr_tpsurveyw_prs", "EXEC cl_cr_get_location_risks", "cl_cr_get_policy_end"},
        {"QS", "cl_cr_enq_tpsurveyw_prs", "cl_cr_enq_get_location_risks", "cl_cr_enq_policy_end"},
        {"QN", "cl_cr_enq_tpsurveyw_prs", "cl_cr_enq_get_location_risks", "cl_cr_enq_policy_end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        QStringList sentNow;
        // Opening alone sends the reads, so the survey is deleted at once, with no Cancel and no
        // question.
        delete survey();
        sentNow = sent();
        EXPECT_EQ(sentNow.filter(c.survey).size(), 1) << sentNow.join("\n").toStdString();
        EXPECT_EQ(sentNow.filter(c.risks).size(), 1);
        // Two, because the survey fills two lists through the same procedure.
        EXPECT_EQ(sentNow.filter(c.list).size(), 2);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
