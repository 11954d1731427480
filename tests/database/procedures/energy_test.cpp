// The engineering survey request of a location on the server: its 54-value write (new, then again
// over the same row), the kinds its 49 values read back as, its read by the policy key once issued,
// the refusals that write nothing, and the location's survey delete taking it with the others.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The 49 values in the screen's order: texts, four check boxes, dates, the action, amounts, the
// BI type and period.
QStringList filledValues() {
    // Entries are finished SQL literals, quotes included. The loops count as the screen does, from
    // 1, so value n sits at index n - 1, and the numbered texts show where each belongs when a
    // read comes back shifted.
    QStringList v;
    for (int i = 1; i <= 14; ++i) v << QStringLiteral("'text %1'").arg(i);
    // Values 15 to 24: four flags, two texts, a date (21), a blank date (22), the action (23) and
    // a last date (24). The flags alternate so that two swapped neighbours would be noticed.
    v << "1" << "0" << "1" << "0" << "'Li Consultant'" << "'Suzhou office'" << "'11/15/2026'" << "''" << "'01'"
      << "'10/01/2025'";
    // Values 25 to 36, each amount different. Qt takes two digits after the percent sign as the
    // marker number, so the marker here is %10 and value 25 becomes 2500.50, not 25000.50. The
    // read check builds its expected amounts with the same pattern; change both together.
    for (int i = 25; i <= 36; ++i) v << QStringLiteral("%1000.50").arg(i);
    v << "'G'" << "12";
    for (int i = 39; i <= 45; ++i) v << QStringLiteral("'uw %1'").arg(i);
    // Replaces value 45, just added by the loop, with a text that has a comma in it: inside its
    // quotes it must remain one argument and come back whole.
    v[45 - 1] = "'P100, P200'";
    // Values 46 to 49 close the list: 24 up to the last date above, 12 amounts, 2 for type and
    // period, 7 texts and these 4 make 49.
    v << "'12/31/2027'" << "'A1'" << "'Fire'" << "'uw 49'";
    return v;
}

// Adds the WIP, iteration and location before the 49 values and two arguments after them, which
// makes the 54 of the call. Values are joined as they stand, so callers must pass valid literals.
QString surveyWrite(const QStringList& values, const char* location = "12") {
    return QStringLiteral("Exec CL_CHN_ENGR_SURVEY_PRI 'W83', '1', %1, ").arg(QLatin1String(location)) +
           values.join(QStringLiteral(", ")) + ", 'CL', 'tester'";
}

class EngineeringSurveyProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal assertion or a skip in the base SetUp merely returns from that function, so it
        // has to be checked here before any rows are added.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W83"));
        // Two locations, 12 and 1: the tests write to one and use the other to show that it is
        // left alone. Location 7, used among the refusals, is neither of them.
        ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) values "
                        "('W83', '1', 12, 1, '66 Xinghu Street'), ('W83', '1', 1, 1, '1 Other Road')")
                        .ok);
    }
    // Reports a failure with the call and the server's first message, but does not stop the test,
    // since EXPECT is used and not ASSERT.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // Counts over all locations of the WIP, so a row written to the wrong location would be seen
    // as well.
    QString count() { return value(run("select count(*) from tchnengrsurvw where wip_no = 'W83'")); }
};

TEST_P(EngineeringSurveyProcedures, TheSurveyIsWrittenForItsLocationAndReadBackInItsKinds) {
    // Nothing is stored before the write, so what is read below can only come from it.
    EXPECT_TRUE(rows("Exec CL_CHN_ENGR_SURVEY_PRS 'W83', '1', 12").isEmpty());
    ok(surveyWrite(filledValues()));
    const QStringList read = rows("Exec CL_CHN_ENGR_SURVEY_PRS 'W83', '1', 12").value(0);
    // value(0) gives an empty list when there is no row; this check then ends the test before the
    // indexed reads below.
    ASSERT_EQ(read.size(), 49);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(read[i - 1].trimmed(), QStringLiteral("text %1").arg(i)) << i;
    EXPECT_EQ(read.mid(14, 4), (QStringList{"1", "0", "1", "0"}));
    EXPECT_EQ(read[18].trimmed(), "Li Consultant");
    // Dates go in as month/day/year and come back in the server's text form. The start is
    // compared, leaving out the time that follows; a one-digit day is padded, hence the two blanks
    // in "Oct  1 2025" below.
    EXPECT_TRUE(read[20].startsWith("Nov 15 2026")) << read[20].toStdString();
    EXPECT_EQ(read[21], "NULL");  // a blank date is no date
    EXPECT_EQ(read[22].trimmed(), "01");
    EXPECT_TRUE(read[23].startsWith("Oct  1 2025")) << read[23].toStdString();
    // Compares amounts as Currency values and not as text, so the number of decimals in the answer
    // makes no difference.
    for (int i = 25; i <= 36; ++i)
        EXPECT_EQ(Currency::fromWire(read[i - 1]), Currency::parse(QStringLiteral("%1000.50").arg(i))) << i;
    EXPECT_EQ(read[36].trimmed(), "G");
    EXPECT_EQ(read[37], "12");
    EXPECT_EQ(read[44].trimmed(), "P100, P200");
    EXPECT_TRUE(read[45].startsWith("Dec 31 2027")) << read[45].toStdString();
    EXPECT_EQ(read[48].trimmed(), "uw 49");
    // The user is the last argument of the write and not among the 49 values read back, so it is
    // looked up in the table.
    EXPECT_EQ(value(run("select userid_cd from tchnengrsurvw where wip_no = 'W83' and loc_no = 12")), "tester");
    // Location 1 has none of it.
    EXPECT_TRUE(rows("Exec CL_CHN_ENGR_SURVEY_PRS 'W83', '1', 1").isEmpty());

    // A second OK replaces the row: still one, with the new values.
    QStringList again = filledValues();
    // Changes values 1, 23 and 24. The last goes from a date to a blank, so the second write must
    // clear the stored date and not keep the old one.
    again[0] = "'Wang Contact'";
    again[22] = "'02'";
    again[23] = "''";
    ok(surveyWrite(again));
    EXPECT_EQ(count(), "1");
    const QStringList second = rows("Exec CL_CHN_ENGR_SURVEY_PRS 'W83', '1', 12").value(0);
    EXPECT_EQ(second.value(0).trimmed(), "Wang Contact");
    EXPECT_EQ(second.value(23), "NULL");
}

TEST_P(EngineeringSurveyProcedures, ABadSurveyIsRefusedAndNothingIsWritten) {
    // Spoils one value of an otherwise accepted survey, so that a refusal can be put down to that
    // value. The column counts from 1, as on the screen.
    const auto with = [](int column, const char* v) {
        QStringList values = filledValues();
        values[column - 1] = QString::fromLatin1(v);
        return surveyWrite(values);
    };
    // The first two spoil the location, the next five one value each, and the last two swap the
    // WIP number in the finished call. The quotes are part of the replaced text, so just the whole
    // literal 'W83' is hit.
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"no location", surveyWrite(filledValues(), "0")},
        {"a location the WIP lacks", surveyWrite(filledValues(), "7")},
        {"an action not in the list", with(23, "'99'")},
        {"a BI type not in the list", with(37, "'Q'")},
        {"a distribution flag of 2", with(15, "2")},
        {"a negative amount", with(25, "-1.00")},
        {"a date that is none", with(21, "'02/30/2026'")},
        {"a WIP not in work", QString(surveyWrite(filledValues())).replace("'W83'", "'W99'")},
        {"a WIP left blank", QString(surveyWrite(filledValues())).replace("'W83'", "' '")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        // Counted after every case, so a row that slips in is reported under the case that wrote
        // it.
        EXPECT_EQ(count(), "0");
    }
}

TEST_P(EngineeringSurveyProcedures, TheIssuedSurveyIsReadByThePolicyKey) {
    // Puts an issued survey straight into the issued table with two of its values filled; the rest
    // of the row is its key.
    ASSERT_TRUE(run("insert into tchnengrsurv (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no, loc_no, ai_contact_nm, action_cd) values "
                    "('001', 'P8', 0, '000000', 1, 12, 'Issued Contact', '01')")
                    .ok);
    const auto issued = rows("Exec CL_CHN_ENGR_SURVEY_ENQ 'P8', 0, '000000', 1, '001', 12");
    ASSERT_EQ(issued.size(), 1);
    // Contact and action stand at the same places, 0 and 22, as in the read of the survey in work.
    EXPECT_EQ(issued[0].value(0).trimmed(), "Issued Contact");
    EXPECT_EQ(issued[0].value(22).trimmed(), "01");
    // Each call differs from the one that found the row in a single key part: the endorsement, the
    // office, the location. A read that ignored one of them would return the row here.
    for (const char* other : {"Exec CL_CHN_ENGR_SURVEY_ENQ 'P8', 0, '000000', 0, '001', 12",
                              "Exec CL_CHN_ENGR_SURVEY_ENQ 'P8', 0, '000000', 1, '002', 12",
                              "Exec CL_CHN_ENGR_SURVEY_ENQ 'P8', 0, '000000', 1, '001', 1"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(rows(other).isEmpty());
    }
}

TEST_P(EngineeringSurveyProcedures, TheLocationsSurveyDeleteTakesTheRequestOfThatLocationOnly) {
    ok(surveyWrite(filledValues()));
    // A second survey at location 1, so the delete for location 12 has something it must spare.
    ok(surveyWrite(filledValues(), "1"));
    ok("exec CL_CHN_ENGR_SURVEY_DEL 'W83','1',12,'NS'");
    EXPECT_EQ(value(run("select count(*) from tchnengrsurvw where wip_no = 'W83' and loc_no = 12")), "0");
    EXPECT_EQ(value(run("select count(*) from tchnengrsurvw where wip_no = 'W83' and loc_no = 1")), "1");
}

KORU_INSTANTIATE_STORES(EngineeringSurveyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
