// The engineering survey on the server: the screen's 23-value write of survey 1 and its reads in
// work and as issued, which the location's own save then finds as its last filing; the refusals
// that write nothing; the location's live risks with their first limits; the policy's lists.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The survey screen's write, with the survey's fields (arguments 14 to 23) as given.
QString surveySave(const char* fields, const char* location = "1") {
    // The thirteen arguments before the survey's own fields, the location being the ninth. arg()
    // is applied before the fields are appended, so a percent sign in them would not be taken for
    // a marker.
    return QStringLiteral("exec cl_cr_tpsurveyw_pri 'W82' , '1' , 'CHN001' , '001' , ' ' , 0 , '000000' , 0 , %1 , "
                          "1 , 'NS' , 'tester','CL', ")
               .arg(QLatin1String(location)) +
           QString::fromUtf8(fields);
}
// Ten fields in the order of the read: the survey type first, the due date second, the period and
// the business-interruption type sixth and seventh, the survey date ninth and the surveyor last.
const char* const kFilled =
    "'02' , '03/01/2027', 'E' , 'Li Wei' , '028-8888' , 6, 'G' , 'Call ahead' , '11/15/2026' , 'Zhang Surveyor'";

class SurveyProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // Stops here when the base SetUp failed or skipped, since its return alone would not keep
        // the lines below from running.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W82"));
        // Location 1 is the one location of this WIP, which is why the refusals can use 2 as a
        // location it lacks.
        ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) values "
                        "('W82', '1', 1, 1, '18 Chunxi Road')")
                        .ok);
    }
    // Checks that a call raises no error and shows the server's message if it does; the test goes
    // on to its next line either way.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    QString count() { return value(run("select count(*) from tpsurveyw where wip_no = 'W82'")); }
};

TEST_P(SurveyProcedures, SurveyOneIsWrittenReadAndFoundByTheLocationSaveAsItsLastFiling) {
    // Shows that the survey does not exist yet, so the read after the save is of the row just
    // written.
    EXPECT_TRUE(rows("EXECUTE cl_cr_tpsurveyw_prs 'W82', '1', '001', 1, 1").isEmpty());
    ok(surveySave(kFilled));
    const QStringList read = rows("EXECUTE cl_cr_tpsurveyw_prs 'W82', '1', '001', 1, 1").value(0);
    ASSERT_EQ(read.size(), 10);
    // Columns 0, 2 to 7 and 9, joined for one comparison. The two dates, columns 1 and 8, are left
    // out because they come back in another form than they were sent; they are checked by their
    // start below.
    EXPECT_EQ(read.mid(0, 1) + read.mid(2, 6) + read.mid(9),
              (QStringList{"02", "E", "Li Wei", "028-8888", "6", "G", "Call ahead", "Zhang Surveyor"}));
    EXPECT_TRUE(read[1].startsWith("Mar  1 2027")) << read[1].toStdString();
    EXPECT_TRUE(read[8].startsWith("Nov 15 2026")) << read[8].toStdString();
    // Saved again with a blank survey date: still the one survey, its date none.
    ok(surveySave("'02' , '03/01/2027', 'E' , ' ' , ' ' , 0, ' ' , ' ' , ' ' , 'Zhang Surveyor'"));
    // The second save found the row of the first and replaced it; an insert would have made this
    // 2.
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(rows("EXECUTE cl_cr_tpsurveyw_prs 'W82', '1', '001', 1, 1").value(0).value(8), "NULL");
    // Puts the survey date back before the location's save. That call names 11/15/2026 and Zhang
    // Surveyor, and after the save with a blank date the stored survey would no longer match it.
    ok(surveySave(kFilled));
    // The location's own save with the same date and surveyor keeps the one filing.
    ok("execute cl_chn_tpsurveyw_locnger_pri 'W82', '1', '001', ' ', 0, '000000', 0, 1, '11/15/2026', "
       "'Zhang Surveyor', 'CL', 'tester'");
    // A location save that did not recognise the survey as its own last filing would have added a
    // second row.
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(value(run("select eng_report_fg from tlocatew where wip_no = 'W82'")), "Y");
}

TEST_P(SurveyProcedures, ABadSurveyIsRefusedAndNothingIsWritten) {
    // The short field lists leave contact, phone, note and survey date blank. The test above saves
    // such a list without error, so the blanks are not the reason for a refusal here; the one
    // spoiled field is. The missing surveyor is passed as NULL, not as a blank.
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"no due date", surveySave("'02' , ' ', 'E' , ' ' , ' ' , 0, ' ' , ' ' , ' ' , 'Zhang'")},
        {"no surveyor", surveySave("'02' , '03/01/2027', 'E' , ' ' , ' ' , 0, ' ' , ' ' , ' ' , NULL")},
        {"no location", surveySave(kFilled, "0")},
        {"a location the WIP lacks", surveySave(kFilled, "2")},
        {"a survey type not in the list", surveySave("'99' , '03/01/2027', 'E' , ' ' , ' ' , 0, ' ' , ' ' , ' ' , 'Z'")},
        {"a business-interruption type not in the list",
         surveySave("'02' , '03/01/2027', 'E' , ' ' , ' ' , 0, 'Q' , ' ' , ' ' , 'Z'")},
        {"a negative period", surveySave("'02' , '03/01/2027', 'E' , ' ' , ' ' , -1, ' ' , ' ' , ' ' , 'Z'")},
        {"a WIP not in work", QString(surveySave(kFilled)).replace("'W82'", "'W99'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Any number but 0 counts as a refusal; the count on the next line then shows that it came
        // without a row being stored.
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count(), "0");
    }
}

TEST_P(SurveyProcedures, TheIssuedSurveyIsReadByThePolicyKey) {
    // The issued survey is inserted by hand, with its key, a type and the surveyor, so the read
    // does not depend on issuing a WIP.
    ASSERT_TRUE(run("insert into tpsurvey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, loc_no, survey_seq_no, survey_type_cd, surveyed_by) values "
                    "('001', 'P8', 0, '000000', 0, 1, 1, '01', 'Wang')")
                    .ok);
    // Column 9 is the surveyor, the same place as in the read of the survey in work.
    EXPECT_EQ(rows("EXECUTE cl_cr_enq_tpsurveyw_prs '001', 'P8', 0, '000000', 0, 1, 1").value(0).value(9), "Wang");
    // The same key but for the location, 2 instead of 1, finds no row.
    EXPECT_TRUE(rows("EXECUTE cl_cr_enq_tpsurveyw_prs '001', 'P8', 0, '000000', 0, 2, 1").isEmpty());
}

TEST_P(SurveyProcedures, TheLocationsLiveRisksComeWithTheirFirstLimit) {
    // Five rows, two of which should be listed: the 'S' row is a section and not a risk, Forgery
    // is marked deleted, and Elsewhere belongs to location 2. Risk 2 is inserted before risk 1 to
    // bring out the order of the answer.
    ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                    "per_occ_limit_amt, agg_limit_amt, deleted_fg) values "
                    "('W82', '1', 1, 1, 0, 0, 'S', 'Crime', 2500000, NULL, NULL), "
                    "('W82', '1', 1, 1, 2, 0, 'R', 'Money and Securities', 500000, 900000, NULL), "
                    "('W82', '1', 1, 1, 1, 0, 'R', 'Employee Dishonesty', 2000000, NULL, NULL), "
                    "('W82', '1', 1, 1, 3, 0, 'R', 'Forgery', 100000, NULL, 'Y'), "
                    "('W82', '1', 2, 2, 1, 0, 'R', 'Elsewhere', 7, NULL, NULL)")
                    .ok);
    const auto risks = rows("EXEC cl_cr_get_location_risks 'W82' , '1' , 1");
    // Stops the test unless exactly two risks came, as both are indexed below. Employee Dishonesty
    // is first by its risk number 1, although it was inserted second.
    ASSERT_EQ(risks.size(), 2);
    EXPECT_EQ(risks[0].value(0).trimmed(), "Employee Dishonesty");
    EXPECT_EQ(risks[1].value(0).trimmed(), "Money and Securities");
    // Money and Securities has two limits, 500000 per occurrence and 900000 in aggregate; the
    // first one is expected. Comparing the start allows for decimals after it.
    EXPECT_TRUE(risks[1].value(1).startsWith("500000")) << risks[1].value(1).toStdString();
    EXPECT_TRUE(rows("EXEC cl_cr_get_location_risks 'W82' , '1' , 3").isEmpty());
    // For an issued policy the risks come from tpolprm, found by the policy key, so the row is
    // placed there under P8.
    ASSERT_TRUE(run("insert into tpolprm (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                    "per_occ_limit_amt) values ('W80', '1', '001', 'P8', 0, '000000', 0, 1, 1, 1, 0, 'R', 'Issued', 10)")
                    .ok);
    // Unlike the issued survey read, this call has both zeros, certificate and endorsement, ahead
    // of the renewal certificate '000000'. The order matters when the call is changed.
    EXPECT_EQ(rows("Exec cl_cr_enq_get_location_risks '001' , 'P8' , 0 , 0 , '000000' , 1").value(0).value(0).trimmed(),
              "Issued");
}

TEST_P(SurveyProcedures, ThePolicyListsGiveDescriptionAndCodeInTheLanguage) {
    const auto work = rows("Execute cl_cr_get_policy_end 'CHN001', 'SURVEY-TYPE', 'W82', '1', 1");
    // The row is indexed on the next line, so an empty list has to end the test here.
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(work[0], (QStringList{"Initial Survey", "01"}));
    // The issued form takes the language as its third argument, before the policy key, where the
    // form for work in progress has it last. This test stores no policy P8, so the list must not
    // depend on finding one.
    const auto issued = rows("Execute cl_cr_enq_policy_end 'CHN001', 'LOB-SURVEY-TYPE', 2, '001', 'P8', 0, '000000',0");
    EXPECT_EQ(issued.size(), 3);
    EXPECT_EQ(issued.value(0).value(1), "B");
}

KORU_INSTANTIATE_STORES(SurveyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
