// The specialty detail tables on the server: the aviation schedule's numbered lines with their
// save, read and removal, the renewal's clearing that runs once, and the one-record survey and
// entertainment details with the refusals that write nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Argument text spliced into the calls as it stands, quotes included. The last value is the
// section number.
const QString kKey = QStringLiteral("'W77', '1', '001', ' ', 0, '000000', 0, 1");
// The same key with the WIP after the policy part and no section number; the calls append that
// number themselves, 3 or 4.
const QString kEntKey = QStringLiteral("'001', ' ', 'W77', '1', 0, '000000', 0");

// An aircraft line's save: sequence, dates, frame, aircraft, premium; the rest as the screen sends it.
QString aircraft(int seq, const char* on, const char* off, const char* frame, const char* premium,
                 const char* registration = "B-1") {
    // A sequence of 0 asks for a new line, and the call returns the number it was given; another
    // sequence updates that stored line. The arg calls fill the lowest marker left, so kKey takes
    // %1, seq %2 and the five strings %3 to %7. The registration is the last parameter here but
    // goes before the premium in the statement.
    return QStringLiteral("exec cl_cr_tpAvSchdW_UPD 'NS', %1, %2, '%3', '%4', 30, '%5', 'JET', '%6', 'S1', %7, 'CL', 'u'")
        .arg(kKey)
        .arg(seq)
        .arg(QLatin1String(on), QLatin1String(off), QLatin1String(frame), QLatin1String(registration),
             QLatin1String(premium));
}

class SpecialtyDetailProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W77"));
        // The codes the accepted saves rely on; the refused ones use ZZ and ZZZ, which are not
        // added here.
        const char* const codes[][2] = {{"Airframe_type", "FW"}, {"Airframe_type", "RW"}, {"Aircraft_type", "JET"},
                                        {"GAMES-TYPE", "HIO"}};
        // The "not exists" test keeps a code that is already there from being inserted twice. A
        // failed insert is fatal, so the test body does not run without its codes.
        for (const auto& [list, code] : codes)
            ASSERT_TRUE(run(QStringLiteral("insert into treftab (ref_group_cd, table_name, code, language_id, "
                                           "description) select 'CHN001', '%1', '%2', 1, 'x' where not exists (select 1 "
                                           "from treftab where table_name = '%1' and code = '%2')")
                                .arg(QLatin1String(list), QLatin1String(code)))
                            .ok);
    }
    // For calls that must succeed. The server's first message goes into the failure text, since
    // the error number alone says little.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // The condition is appended after "and", so one that contains "or" needs its own brackets.
    QString count(const char* table, const char* where = "1 = 1") {
        return value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W77' and %2")
                             .arg(QLatin1String(table), QLatin1String(where))));
    }
    const QString read = QStringLiteral("exec cl_cr_tpAvSchdW_SEL 'NS', ") + kKey;
};

TEST_P(SpecialtyDetailProcedures, AircraftLinesAreNumberedInTheSectionUpdatedAndRemovedBySequence) {
    // The same day for on and off is accepted; only on after off is refused.
    EXPECT_EQ(rows(aircraft(0, "12/01/2026", "12/01/2026", "FW", "100.00")), (QVector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(aircraft(0, "01/15/2027", "06/30/2027", "RW", "2500.50", "B-2")), (QVector<QStringList>{{"2"}}));
    // Sequence 1 is sent, so the first line is changed in place and the count stays at two.
    ok(aircraft(1, "12/01/2026", "12/31/2026", "RW", "150.00", "B-9"));
    auto lines = rows(read);
    // Fatal on a mismatch, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(0), "1");
    EXPECT_EQ(lines[0].value(4).trimmed(), "RW");
    EXPECT_EQ(lines[0].value(6).trimmed(), "B-9");
    EXPECT_EQ(lines[0].value(8).trimmed(), "150.00");
    EXPECT_EQ(lines[1].value(0), "2");
    EXPECT_EQ(count("tpavschdw", "userid_cd = 'u'"), "0");  // the login's name, not the one sent
    ok("exec cl_cr_tpAvSchdW_DEL " + kKey + ", 1");
    // The line left keeps its number 2; removal does not renumber the schedule.
    EXPECT_EQ(column(firstResult(run(read)), 0), QStringList{"2"});
    // Another section's lines are its own.
    EXPECT_TRUE(rows("exec cl_cr_tpAvSchdW_SEL 'NS', 'W77', '1', '001', ' ', 0, '000000', 0, 2").isEmpty());
}

TEST_P(SpecialtyDetailProcedures, AnAircraftLineTheScreenWouldRefuseWritesNothing) {
    // Each case departs from an acceptable line in one respect. The premiums sit outside the range
    // 1.00 to 999999999.99, the upper one by 0.01, and sequence 5 must be refused, not inserted as
    // a new line.
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"a frame not in the list", aircraft(0, "12/01/2026", "12/02/2026", "ZZ", "100.00")},
        {"a premium under 1.00", aircraft(0, "12/01/2026", "12/02/2026", "FW", "0.50")},
        {"a premium over 999999999.99", aircraft(0, "12/01/2026", "12/02/2026", "FW", "1000000000.00")},
        {"on after off", aircraft(0, "12/03/2026", "12/02/2026", "FW", "100.00")},
        {"no date off", aircraft(0, "12/03/2026", "", "FW", "100.00")},
        {"a registration of 11 characters", aircraft(0, "12/01/2026", "12/02/2026", "FW", "100.00", "B-123456789")},
        {"a stored line that is not there", aircraft(5, "12/01/2026", "12/02/2026", "FW", "100.00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count("tpavschdw"), "0");
    }
    // Removing a line that does not exist is an error too, not a silent success.
    EXPECT_NE(firstError(run("exec cl_cr_tpAvSchdW_DEL " + kKey + ", 3")), 0);
    // Written out in full because aircraft() is tied to W77 through kKey, and this call needs a
    // WIP that was not put in work.
    EXPECT_NE(firstError(run("exec cl_cr_tpAvSchdW_UPD 'NS', 'W99', '1', '001', ' ', 0, '000000', 0, 1, 0, "
                             "'12/01/2026', '12/02/2026', 2, 'FW', 'JET', 'B', 'S', 100.00, 'CL', 'u'")),
              0);
}

TEST_P(SpecialtyDetailProcedures, TheRenewalClearsTheScheduleOnceSoLaterLinesStay) {
    ok(aircraft(0, "12/01/2026", "12/02/2026", "FW", "100.00"));
    // Changes the transaction type directly in the table, so that the clearing below runs on an
    // 'RS' transaction.
    ASSERT_TRUE(run("update tpolkeyw set trans_type_cd = 'RS' where wip_no = 'W77'").ok);
    ok("cl_cr_tpAvschdW_renewal_delete 'W77' , '1'");
    EXPECT_EQ(count("tpavschdw"), "0");
    ok(aircraft(0, "12/01/2026", "12/02/2026", "FW", "100.00"));
    // '1' and '01' name the same iteration. Were they taken as two, this call would clear a second
    // time and the line just added would be lost.
    ok("cl_cr_tpAvschdW_renewal_delete 'W77' , '01'");  // the screen opened again, either spelling
    EXPECT_EQ(count("tpavschdw"), "1");
}

TEST_P(SpecialtyDetailProcedures, TheSurveyIsOneRecordOfTheSectionWrittenReadAndRemoved) {
    // Hides the fixture's member of the same name, which reads the aircraft schedule.
    const QString read = "exec cl_cr_TPEILSURVW_sel 'NS', " + kKey;
    ok("exec cl_cr_TPEILSURVW_upd 'NS', " + kKey + ", 4500.00, 'B', 'Stage and fuel store', 'CL', 'u'");
    // The second save replaces the first record. The lower-case payer is read back as "D", and the
    // doubled quote as a single one.
    ok("exec cl_cr_TPEILSURVW_upd 'NS', " + kKey + ", 4600.00, 'd', 'It''s the store', 'CL', 'u'");
    EXPECT_EQ(rows(read), (QVector<QStringList>{{"4600.00", "D", "It's the store"}}));
    const struct {
        const char* why;
        const char* fee;
        const char* payer;
    } refused[] = {{"a payer no option has", "10.00", "X"}, {"no fee", "''", "A"}, {"a negative fee", "-1.00", "A"}};
    // The fee goes in unquoted, which lets one case send an empty string in place of a number. The
    // record from above is still stored, so these refusals must also leave it unchanged.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(QStringLiteral("exec cl_cr_TPEILSURVW_upd 'NS', %1, %2, '%3', 'x', 'CL', 'u'")
                                     .arg(kKey, QLatin1String(c.fee), QLatin1String(c.payer)))),
                  0);
    }
    EXPECT_EQ(count("tpeilsurvw", "fee_amt = 4600"), "1");
    ok("exec cl_cr_TPEILSURVW_del " + kKey);
    EXPECT_TRUE(rows(read).isEmpty());
}

TEST_P(SpecialtyDetailProcedures, TheEntertainmentRecordsAreKeptByKindAndDeletedByTheirKindInEitherCase) {
    // The number after the key is the section and the last argument the kind: 'E' carries an event
    // in section 3, 'P' a games type in section 4. Blanks sent are read back as empty strings.
    ok("exec cl_cr_tpEntDetW_upd 'NS', " + kEntKey + ", 3, ' ', 'New Year Concert', 'The Band', 'CL', 'u', 'E'");
    ok("exec cl_cr_tpEntDetW_upd 'NS', " + kEntKey + ", 4, 'HIO', ' ', ' ', 'CL', 'u', 'P'");
    EXPECT_EQ(rows("exec cl_cr_tpEntDetW_sel 'NS', " + kEntKey + ", 3"),
              (QVector<QStringList>{{"", "New Year Concert", "The Band"}}));
    EXPECT_EQ(rows("exec cl_cr_tpEntDetW_sel 'NS', " + kEntKey + ", 4"), (QVector<QStringList>{{"HIO", "", ""}}));
    // Each entry is the whole tail of the call after the key, starting with the section number.
    const struct {
        const char* why;
        const char* values;
    } refused[] = {{"a games type not in the list", "4, 'ZZZ', ' ', ' ', 'CL', 'u', 'P'"},
                   {"a prize without its games type", "4, ' ', ' ', ' ', 'CL', 'u', 'P'"},
                   {"an event without a name", "3, ' ', ' ', ' ', 'CL', 'u', 'E'"},
                   {"a kind no screen has", "3, ' ', 'x', 'y', 'CL', 'u', 'Q'"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run("exec cl_cr_tpEntDetW_upd 'NS', " + kEntKey + ", " + QLatin1String(c.values))), 0);
    }
    // Counts both records by their saved contents, so a refused save that overwrote one would give
    // less than 2.
    EXPECT_EQ(count("tpentdetw", "((ent_kind_cd = 'E' and event_nm = 'New Year Concert') or "
                                 "(ent_kind_cd = 'P' and games_type_cd = 'HIO'))"),
              "2");
    // A kind that does not match is no error; the call succeeds and removes nothing.
    ok("exec cl_cr_tpEntDetW_del " + kEntKey + ", 3, 'P'");  // not the event's kind: it stays
    ok("exec cl_cr_tpEntDetW_del " + kEntKey + ", 4, 'p'");
    EXPECT_EQ(count("tpentdetw"), "1");
    EXPECT_EQ(count("tpentdetw", "ent_kind_cd = 'E'"), "1");
}

KORU_INSTANTIATE_STORES(SpecialtyDetailProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
