// The China casualty sections on the server: the section row written in place of the stored one
// and read in the screens' column order, detail and occupation rows numbered in their section,
// written again under their ids and removed by them; the refusals that write nothing; the
// enquiry's issued copies; a casualty product's preset product type.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP W88, location 1, section 2.
const QString kKey = QStringLiteral("'W88', '1', '001', ' ', 0, '000000', 0, 1, 2");
// The removal procedures take this shorter key: WIP, iteration, location and section, without the
// policy columns. It must name the same section as kKey, or a test would write in one place and
// remove from another.
const QString kPlace = QStringLiteral("'W88', '1', 1, 2");

// A section row with its codes, factors, retroactive date and remarks.
QString section(const QString& business = "'N159'", const QString& factor = "80", const QString& retro = "' '",
                const QString& remarks = "'Over the primary'") {
    // Each parameter is a complete SQL literal, quotes included, so a caller can send '' or a
    // doubled quote. All five markers are filled in a single arg call, so text put in for one is
    // not searched for the next. The refusal cases edit the finished call with replace, so the
    // spacing and the neighbouring values here are part of what they depend on.
    return QStringLiteral("exec CL_CHN_TPCASLTYSECTW_PRI %1, '', %2, '', 'Haulage', 'CN', '006', 'EC', '1', %3, 75, "
                          "%4, 0, 5000.00, %5, 1, 2, 3, 4, 5, 6, 'CL', 'u', 'L02'")
        .arg(kKey, business, factor, retro, remarks);
}

// Unlike section(), this puts the quotes round the operations text itself, so callers pass it
// bare. An id of -1 asks for a new number, and a stored id writes that row again.
QString detail(int id, const char* operations, const char* premium = "25.00") {
    return QStringLiteral("exec CL_CHN_TPCASLTYDTLW_PRI %1, %2, '', '', 0.00, 5000000.00, 5000000.00, 0.00, 0.00, 0, '', "
                          "'%3', 2.5, 100.00, 'TO', 1000.00, %4, 'EA', 0.00, 'CL', 'u'")
        .arg(kKey)
        .arg(id)
        .arg(QLatin1String(operations), QLatin1String(premium));
}

class CasualtyProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it is
        // checked here before anything is run against the store.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W88"));
        // The section write checks its location against the WIP (location 9 is refused with 24606
        // below), so location 1 has to exist before any section is stored.
        ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                        "values ('W88', '1', 1, 1, '1 Harbour Road')")
                        .ok);
    }
    // Uses EXPECT, so a refused call is reported with its text and the message, and the rest of
    // the test still runs.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // Counts by WIP alone, whatever the location or section, and gives the number as text, hence
    // the comparisons with "0" and "1".
    QString count(const char* table) {
        return value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W88'").arg(QLatin1String(table))));
    }
    // The read's rows, each value trimmed.
    QVector<QStringList> read(const char* procedure, int enquiry = 0) {
        // The enquiry flag follows the nine key values: 0 reads the rows in work, 1 the issued
        // copy.
        QVector<QStringList> out;
        for (const QStringList& row :
             rows(QStringLiteral("exec %1 %2, %3").arg(QLatin1String(procedure), kKey).arg(enquiry))) {
            QStringList trimmed;
            for (const QString& v : row) trimmed << v.trimmed();
            out << trimmed;
        }
        return out;
    }
};

TEST_P(CasualtyProcedures, TheSectionIsOneRowReadInTheScreensColumns) {
    ok(section("'N259'"));
    // The second write differs in its business code, and only N159 is left: the row is replaced,
    // not added to. The doubled quote is SQL's escape and comes back as a single one in column 22.
    ok(section("'N159'", "80", "' '", "'Clerk''s note'"));
    const auto sect = read("CL_CHN_TPCASLTYSECTW_PRS");
    ASSERT_EQ(sect.size(), 1);
    const QStringList& r = sect[0];
    // Asserted, not expected, because the checks below index up to column 33.
    ASSERT_EQ(r.size(), 34);
    EXPECT_EQ(r.mid(0, 4), (QStringList{"W88", "1", "1", "2"}));
    // Columns 0 to 8 are the key, so the values sent after it start at 9, in the order they were
    // sent.
    EXPECT_EQ(r.mid(9, 8), (QStringList{"", "N159", "", "Haulage", "CN", "006", "EC", "1"}));
    EXPECT_EQ(Currency::parse(r[17]), Currency::fromWhole(80));
    EXPECT_EQ(Currency::parse(r[18]), Currency::fromWhole(75));
    EXPECT_TRUE(r[19].isEmpty() || r[19] == u"NULL") << r[19].toStdString();  // never set: no date, not midnight
    EXPECT_EQ(Currency::parse(r[21]), Currency::fromWhole(5000));
    EXPECT_EQ(r[22], "Clerk's note");
    // The six figures are sent straight after the remarks but come back from column 24, not 23:
    // from here on the read order is not the order of the call.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Currency::parse(r[24 + i]), Currency::fromWhole(i + 1)) << i;
    EXPECT_EQ(r[33], "L02");
    EXPECT_EQ(count("tpcasltysectw"), "1");

    // The date is sent month first. Only its start is compared, which leaves the time part out of
    // the check.
    ok(section("'N159'", "80", "'03/15/2025'"));
    EXPECT_TRUE(read("CL_CHN_TPCASLTYSECTW_PRS")[0][19].startsWith(u"Mar 15 2025"));
}

TEST_P(CasualtyProcedures, DetailsAreNumberedInTheirSectionWrittenAgainUnderTheirIdAndRemovedByIt) {
    // The write answers with the number it gave: -1 yields 1 for the first row and 2 for the next.
    EXPECT_EQ(rows(detail(-1, "Warehousing")), (QVector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(detail(-1, "Haulage")), (QVector<QStringList>{{"2"}}));
    // Sent under id 1, so the row changes in place and the read still has two rows, with Haulage
    // untouched as the second.
    ok(detail(1, "Bonded warehousing", "30.00"));
    auto details = read("CL_CHN_TPCASLTYDTLW_PRS");
    ASSERT_EQ(details.size(), 2);
    EXPECT_EQ(details[0].size(), 27);
    EXPECT_EQ(details[0][9], "1");
    EXPECT_EQ(details[0][19], "Bonded warehousing");
    EXPECT_EQ(Currency::parse(details[0][20]), Currency::parse("2.5"));
    EXPECT_EQ(details[0][22], "TO");
    EXPECT_EQ(Currency::parse(details[0][24]), Currency::fromWhole(30));
    EXPECT_EQ(details[1][19], "Haulage");

    ok("exec CL_CHN_TPCASLTYDTLW_PRD " + kPlace + ", 1, 'NS'");
    ok("exec CL_CHN_TPCASLTYDTLW_PRD " + kPlace + ", -1, 'NS'");  // never stored: nothing to do
    details = read("CL_CHN_TPCASLTYDTLW_PRS");
    ASSERT_EQ(details.size(), 1);
    // The remaining row keeps number 2 after row 1 is removed; details are not renumbered.
    EXPECT_EQ(details[0][9], "2");

    // Occupations have a numbering of their own: the first gets 1 although details 1 and 2 were
    // already given out.
    EXPECT_EQ(rows("exec CL_CHN_TPCASLTYOCCW_PRI " + kKey + ", -1, 'Driver', 'CN', 2.5, 120000.00, 0.8, 960.00, 0, 0, "
                   "'CL', 'u'"),
              (QVector<QStringList>{{"1"}}));
    const auto occupations = read("CL_CHN_TPCASLTYOCCW_PRS");
    ASSERT_EQ(occupations.size(), 1);
    EXPECT_EQ(occupations[0].mid(9, 3), (QStringList{"1", "Driver", "CN"}));
    EXPECT_EQ(Currency::parse(occupations[0][12]), Currency::parse("2.5"));
    ok("exec CL_CHN_TPCASLTYOCCW_PRD " + kPlace + ", 1, 'NS'");
    EXPECT_EQ(count("tpcasltyoccw"), "0");
}

TEST_P(CasualtyProcedures, BadRowsAreRefusedWithTheirNumberAndNothingIsWritten) {
    // Most cases take a call that is otherwise accepted and spoil one value. A replace whose
    // pattern no longer matches the builder's text leaves the call valid, so the case then fails
    // with error 0 instead of passing unnoticed.
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {section("''"), 24602},
        {section("'N159'").replace("'EC', '1'", "'', '1'"), 24603},
        {section("'N159'").replace("'L02'", "''"), 24604},
        {section("'NOPE'"), 21467},
        {section("'N159'", "101"), 21462},
        {section("'N159'").replace("0, 1, 2, ''", "0, 9, 2, ''"), 24606},  // not a location of the WIP
        {section("'N159'").replace("0, 1, 2, ''", "0, 1, 0, ''"), 24601},
        {detail(0, "Haulage"), 24605},
        {detail(-1, "Haulage").replace("'TO'", "'XX'"), 21467},
        {detail(-1, "Haulage").replace("'W88'", "'W77'"), 21463},  // no WIP in work
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.error);
    }
    // Counted once after the loop, so a row left for W88 by any of the cases shows up here.
    EXPECT_EQ(count("tpcasltysectw"), "0");
    EXPECT_EQ(count("tpcasltydtlw"), "0");
}

TEST_P(CasualtyProcedures, TheEnquiryReadsTheIssuedCopyByThePolicyKey) {
    // The issued row lies under another WIP, W10, and carries policy P1, so a read that finds it
    // from W88 must have gone by the policy key.
    ASSERT_TRUE(run("insert into tpcasltydtl (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, detail_id, oper_txt) "
                    "values ('W10', '1', 1, 2, '001', 'P1', 0, '000000', 0, 4, 'Issued')")
                    .ok);
    ok(detail(-1, "In work"));
    const auto issued = rows("exec CL_CHN_TPCASLTYDTLW_PRS 'W88', '1', '001', 'P1', 0, '000000', 0, 1, 2, 1");
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(issued[0][19].trimmed(), "Issued");
    // The same procedure with flag 0 still gives the row in work, so the two copies do not mix.
    EXPECT_EQ(read("CL_CHN_TPCASLTYDTLW_PRS")[0][19], "In work");
}

TEST_P(CasualtyProcedures, AProductPresetsItsProductTypeAndNatureOfBusiness) {
    const auto preset = rows("exec CL_CHN_SELECT_CASPRODTYPE 'W900000290', '1'");
    ASSERT_EQ(preset.size(), 1);
    EXPECT_EQ(preset[0].value(0).trimmed(), "EC");
    EXPECT_EQ(preset[0].value(1).trimmed(), "N259");
    // W88 has no preset to offer, and the answer is then an empty result, not a row of blanks.
    EXPECT_TRUE(rows("exec CL_CHN_SELECT_CASPRODTYPE 'W88', '1'").isEmpty());
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so each new fixture
// needs a line like this.
KORU_INSTANTIATE_STORES(CasualtyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
