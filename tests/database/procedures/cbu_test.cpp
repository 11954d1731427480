// The CBU further details on the server: packages and persons numbered in their section, written
// again under their numbers and removed by them; the section values kept beside the units the
// pop-up writes; the refusals that write nothing; the enquiry's issued copies; the limits of the
// WIP's product by section and package type. The specialty products statistics of a section and
// the units of a CBU section, and the product types that preset a new section's nature of business.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP W88, location 1, section object 2.
const QString kKey = QStringLiteral("'W88', '1', '001', ' ', 0, '000000', 0, 1, 2");
// The short key of the removals, the units calls and the specialty read: WIP, iteration, location
// and section. It has to name the same section as kKey, since tests write with one and read or
// remove with the other.
const QString kPlace = QStringLiteral("'W88', '1', 1, 2");

// A number of -1 asks for a new one; a positive number writes the package under it. The quotes
// round the type are added here, so callers pass the bare code.
QString package(int number, const char* type, int units) {
    return QStringLiteral("exec CL_CHN_TPCBUPKGW_PRI %1, %2, '%3', %4, 'CL', 'u'")
        .arg(kKey)
        .arg(number)
        .arg(QLatin1String(type))
        .arg(units);
}

// The relationship is the last parameter but one here and the last marker in the call, with fixed
// values between it and the age. The arg calls must follow the marker numbers, not the parameter
// order: each fills the lowest marker left, so the age goes in before the relationship.
QString person(int number, const char* name, const char* relationship, int age = 30) {
    return QStringLiteral("exec CL_CHN_TPCBUPERW_PRI %1, %2, '%3', 'ID1', %4, 'Clerk', 'B', 'ID2', '%5', 'n', 'CL', 'u'")
        .arg(kKey)
        .arg(number)
        .arg(QLatin1String(name))
        .arg(age)
        .arg(QLatin1String(relationship));
}

class CbuProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A failure or skip in the base SetUp does not stop this function by itself, and putInWork
        // needs a working store.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W88"));
    }
    // Reports a refusal with the call and its message but lets the test go on, so later checks
    // still show what was stored.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // The condition is pasted into the SQL as it stands; the default 1 = 1 counts the WIP's rows
    // in every section.
    QString count(const char* table, const char* where = "1 = 1") {
        return value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W88' and %2")
                             .arg(QLatin1String(table), QLatin1String(where))));
    }
    // Columns 10 on of the read's rows.
    QVector<QStringList> details(const char* procedure, int enquiry = 0) {
        // Dropping the nine key columns makes the row's own number the first value. Values are not
        // trimmed here, so expected rows must match the server's text exactly.
        QVector<QStringList> out;
        for (const QStringList& row :
             rows(QStringLiteral("exec %1 %2, %3").arg(QLatin1String(procedure), kKey).arg(enquiry)))
            out << row.mid(9);
        return out;
    }
};

TEST_P(CbuProcedures, PackagesAreNumberedInTheirSectionWrittenAgainUnderTheirNumberAndRemovedByIt) {
    // The write returns the number it gave, counted within the section: 1, then 2.
    EXPECT_EQ(rows(package(-1, "STD", 2)), (QVector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(package(-1, "DLX", 1)), (QVector<QStringList>{{"2"}}));
    // A second OK sends every package again: replaced, never added.
    EXPECT_EQ(rows(package(1, "STD", 5)), (QVector<QStringList>{{"1"}}));
    // A number a rolled-back save gave is written under it.
    ok(package(2, "DLX", 3));
    // Both rewrites changed their rows in place: STD went from 2 units to 5 and DLX from 1 to 3,
    // with no third row.
    EXPECT_EQ(details("CL_CHN_TPCBUPKGW_PRS"), (QVector<QStringList>{{"1", "STD", "5"}, {"2", "DLX", "3"}}));
    EXPECT_EQ(count("tpcbupkgw", "userid_cd = 'u'"), "0");  // the login's name, not the one sent
    // A package added and deleted again before it was stored, and one deleted twice: nothing to do.
    ok("exec CL_CHN_TPCBUPKGW_PRD " + kPlace + ", -1, 'NS'");
    ok("exec CL_CHN_TPCBUPKGW_PRD " + kPlace + ", 2, 'NS'");
    ok("exec CL_CHN_TPCBUPKGW_PRD " + kPlace + ", 2, 'NS'");
    EXPECT_EQ(details("CL_CHN_TPCBUPKGW_PRS"), (QVector<QStringList>{{"1", "STD", "5"}}));
    // Another section's packages are its own.
    EXPECT_TRUE(rows("exec CL_CHN_TPCBUPKGW_PRS 'W88', '1', '001', ' ', 0, '000000', 0, 1, 3, 0").isEmpty());
}

TEST_P(CbuProcedures, AWriteTheScreenWouldRefuseWritesNothing) {
    // This stored package serves two purposes: it is the one whose type the STD case repeats, and
    // it is why the package count below stays at 1 and not 0.
    ok(package(-1, "STD", 2));
    // The reason is also the trace label, so a failure names its case. The calls cover three
    // tables, and the loop checks all three after each call, which catches a refusal that still
    // wrote something elsewhere.
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"a type not in the list", package(-1, "ZZZ", 2)},
        {"no type", package(-1, "", 2)},
        {"no units", package(-1, "DLX", 0)},
        {"the type of another package", package(-1, "STD", 1)},
        {"no number", package(0, "DLX", 1)},
        {"a number below -1", package(-2, "DLX", 1)},
        {"no section", "exec CL_CHN_TPCBUPKGW_PRI 'W88', '1', '001', ' ', 0, '000000', 0, 1, 0, -1, 'DLX', 1, 'CL', 'u'"},
        {"a WIP not in work", "exec CL_CHN_TPCBUPKGW_PRI 'W99', '1', '001', ' ', 0, '000000', 0, 1, 2, -1, 'DLX', 1, 'CL', 'u'"},
        {"a person with no entry", "exec CL_CHN_TPCBUPERW_PRI " + kKey + ", -1, ' ', ' ', 0, ' ', ' ', ' ', ' ', ' ', 'CL', 'u'"},
        {"a relationship not in the list", person(-1, "Li Wei", "999")},
        {"a name of 31 characters", person(-1, "abcdefghijabcdefghijabcdefghijX", "001")},
        {"a construction not in the list",
         "exec CL_CHN_TPCBUSECTW_PRI " + kKey + ", 'ZZZ', 'LO', 12, 0, 'CL', 'u'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Any error will do here; the exact numbers are not fixed by this test.
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count("tpcbupkgw"), "1");
        EXPECT_EQ(count("tpcbuperw"), "0");
        EXPECT_EQ(count("tpcbusectw"), "0");
    }
}

TEST_P(CbuProcedures, TheSectionValuesAreOneRowThatKeepsTheUnitsOfThePopUp) {
    // Stands in for the units pop-up having been used first: a row that holds 7 units and none of
    // the further details.
    ASSERT_TRUE(run("insert into tpcbusectw (wip_no, wip_iter_no, loc_no, sect_no, cbu_unit_cnt) "
                    "values ('W88', '1', 1, 2, 7)")
                    .ok);
    ok("exec CL_CHN_TPCBUSECTW_PRI " + kKey + ", 'C159', 'LO', 12, 0, 'CL', 'u'");
    ok("exec CL_CHN_TPCBUSECTW_PRI " + kKey + ", 'C259', 'HI', 26, 0, 'CL', 'u'");
    // The second write replaced C159, LO and 12 with its own values, while the 7 units, which
    // neither call sends, came through both.
    EXPECT_EQ(details("CL_CHN_TPCBUSECTW_PRS"), (QVector<QStringList>{{"C259", "HI", "26", "0", "7"}}));
    EXPECT_EQ(count("tpcbusectw"), "1");
}

TEST_P(CbuProcedures, PersonsAreNumberedAndReadInTheScreensColumnOrder) {
    EXPECT_EQ(rows(person(-1, "Li Wei", "001")), (QVector<QStringList>{{"1"}}));
    // A blank relationship and an age of 0 are accepted as long as something is entered, here the
    // name; a person with every field blank is refused in the test above.
    EXPECT_EQ(rows(person(-1, "Zhang Min", "", 0)), (QVector<QStringList>{{"2"}}));
    // Number 1 again, with a new age and relationship: the person is replaced and the read still
    // has two rows.
    ok(person(1, "Li Wei", "002", 41));
    EXPECT_EQ(details("CL_CHN_TPCBUPERW_PRS"),
              (QVector<QStringList>{{"1", "Li Wei", "ID1", "41", "Clerk", "B", "ID2", "002", "n"},
                                    {"2", "Zhang Min", "ID1", "0", "Clerk", "B", "ID2", "", "n"}}));
    ok("exec CL_CHN_TPCBUPERW_PRD " + kPlace + ", 1, 'NS'");
    // Only number 1 was removed, so Zhang Min is the one left.
    EXPECT_EQ(count("tpcbuperw"), "1");
}

TEST_P(CbuProcedures, TheEnquiryReadsTheIssuedCopyByThePolicyKey) {
    // The issued package has a different WIP, number and type from the one in work, so each read
    // below can be told apart by its values.
    ASSERT_TRUE(run("insert into tpcbupkg (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, pkg_no, pkg_type_cd, unit_cnt) "
                    "values ('W10', '1', '001', 'P1', 0, '000000', 0, 1, 2, 4, 'DLX', 9)")
                    .ok);
    ok(package(-1, "STD", 2));
    // The call names W88 but finds the row stored under W10: with the last argument 1, the policy
    // key decides.
    EXPECT_EQ(rows("exec CL_CHN_TPCBUPKGW_PRS 'W88', '1', '001', 'P1', 0, '000000', 0, 1, 2, 1").value(0).mid(9),
              (QStringList{"4", "DLX", "9"}));
    EXPECT_EQ(details("CL_CHN_TPCBUPKGW_PRS"), (QVector<QStringList>{{"1", "STD", "2"}}));
}

TEST_P(CbuProcedures, TheLimitsAreTheWipProductsForTheSectionAndType) {
    // The two markers are the section code and the package type; a blank type asks for every type
    // the product has in that section.
    const QString limits = QStringLiteral("exec CL_CHN_CBULOL_PRS 'W900000287', '1', '%1', '%2', 1");
    const auto money = [](const QStringList& row) {
        QStringList out;
        for (const QString& v : row) out << v.trimmed();
        return out;
    };
    const auto all = rows(limits.arg("01", ""));
    // Asserted because the rows are indexed next. They come with DLX before STD, and the type is
    // the last of six columns.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(money(all[0]), (QStringList{"2000.00", "400.00", "60.00", "52", "5000000.00", "DLX"}));
    EXPECT_EQ(money(all[1]).last(), "STD");
    // With a type given, the answer is that type's own row: 1000.00 for STD where DLX has 2000.00.
    EXPECT_EQ(money(rows(limits.arg("01", "STD")).value(0)).first(), "1000.00");
    // Limits that do not apply in a section come back as zeros in the fourth and fifth columns,
    // not as missing values.
    EXPECT_EQ(money(rows(limits.arg("06", "DLX")).value(0)).mid(3, 2), (QStringList{"0", "0.00"}));
    // A section without limits gives no row at all, which differs from the zeros above.
    EXPECT_TRUE(rows(limits.arg("02", "")).isEmpty());
    EXPECT_TRUE(rows("exec CL_CHN_CBULOL_PRS 'W88', '1', '01', '', 1").isEmpty());  // a product without them
}

// (WIP key, policy key, location 1, section 2), then nature, limit, exposure, primary/excess, employees.
QString specialty(const char* nature, const char* limit, const char* exposure, const char* layer, int employees) {
    // The first arg call fills markers 1 to 5 in one pass and the second the employee count, a
    // number sent without quotes. Codes are passed bare, and an empty one is sent as ''.
    return QStringLiteral("exec CL_CHN_TPSPCLSECT_PRI %1, '%2', '%3', '%4', '%5', %6, 'N', 'CL', 'u'")
        .arg(kKey, QLatin1String(nature), QLatin1String(limit), QLatin1String(exposure), QLatin1String(layer))
        .arg(employees);
}
// The units pop-up's 17 values for units n of location 1, section 2.
QString units(int n) {
    // Only the units vary; the key part is kPlace, so the policy columns are not sent.
    return QStringLiteral("exec CL_CHN_TPCBUSECT_PRI %1, 'Y', %2, '', '', 0, '', '', '', '', '', 'NS', 'CL', 'u'")
        .arg(kPlace)
        .arg(n);
}

TEST_P(CbuProcedures, SpecialtyStatisticsAreOneRowPerSectionReadFromWorkOrIssued) {
    ok(specialty("N159", "L01", "", "", 0));
    // Writes the same section again with every value changed. The read below gives these values
    // alone, so nothing of the N159 row is kept.
    ok(specialty("N259", "L03", "02", "E", 120));
    EXPECT_EQ(rows("exec CL_CHN_TPSPCLSECT_PRS " + kPlace), (QVector<QStringList>{{"N259", "L03", "02", "E", "120"}}));
    // Expects one row that is not marked deleted and whose user is not the 'u' sent in the call.
    EXPECT_EQ(count("tpspclsectw", "deleted_fg = 'N' and userid_cd <> 'u'"), "1");
    EXPECT_TRUE(rows("exec CL_CHN_TPSPCLSECT_PRS 'W88', '1', 1, 3").isEmpty());
    // The enquiry's read is the issued copy's, by the policy key.
    ASSERT_TRUE(run("insert into tpspclsect (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, nature_of_business_cd, liab_limit_cd, "
                    "employee_cnt) values ('W10', '1', '001', 'P1', 0, '000000', 0, 1, 2, 'N359', 'L02', 8)")
                    .ok);
    // The enquiry takes no WIP, just the policy key, location and section. The two columns the
    // insert leaves out are read as the text NULL, not as blanks.
    EXPECT_EQ(rows("exec CL_CHN_TPSPCLSECT_ENQ '001', 'P1', 0, '000000', 0, 1, 2"),
              (QVector<QStringList>{{"N359", "L02", "NULL", "NULL", "8"}}));
    // The fifth value is the endorsement: asking for 1 finds nothing, and does not fall back to
    // the copy issued as 0.
    EXPECT_TRUE(rows("exec CL_CHN_TPSPCLSECT_ENQ '001', 'P1', 0, '000000', 1, 1, 2").isEmpty());
}

TEST_P(CbuProcedures, ARecordTheScreenWouldRefuseIsRefusedByNumberAndWritesNothing) {
    // Here the error number matters as well as the refusal. The employee count of 0 is accepted in
    // the test above and -1 is not, while units must be at least 1; 32768 is one more than a
    // signed 16-bit integer can hold.
    const struct {
        const char* why;
        QString call;
        qint32 number;
    } cases[] = {
        {"no nature of business", specialty("", "L01", "", "", 0), 25000},
        {"no limit of liability", specialty("N159", "", "", "", 0), 25001},
        {"no section",
         "exec CL_CHN_TPSPCLSECT_PRI 'W88', '1', '001', ' ', 0, '000000', 0, 1, 0, 'N159', 'L01', '', '', 0, 'N', 'CL', 'u'",
         25002},
        {"a limit not in the list", specialty("N159", "L99", "", "", 0), engine::kArgUnknownCode},
        {"a layer not in the list", specialty("N159", "L01", "", "X", 0), engine::kArgUnknownCode},
        {"fewer than no employees", specialty("N159", "L01", "", "", -1), engine::kArgOutOfRange},
        {"a WIP not in work",
         "exec CL_CHN_TPSPCLSECT_PRI 'W99', '1', '001', ' ', 0, '000000', 0, 1, 2, 'N159', 'L01', '', '', 0, 'N', 'CL', 'u'",
         engine::kArgUnknownWip},
        {"no units", units(0), 25003},
        {"units beyond a count", units(32768), engine::kArgOutOfRange},
        {"units of no section", "exec CL_CHN_TPCBUSECT_PRI 'W88', '1', 1, 0, 'Y', 5, '', '', 0, '', '', '', '', '', 'NS', 'CL', 'u'",
         24301},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(firstError(run(c.call)), c.number);
        // No valid row is stored beforehand, so both tables must still be empty after each case,
        // whichever procedure was called.
        EXPECT_EQ(count("tpspclsectw"), "0");
        EXPECT_EQ(count("tpcbusectw"), "0");
    }
}

TEST_P(CbuProcedures, TheUnitsOfASectionKeepTheFurtherDetailsValues) {
    // The units come first this time, so this call creates the section row that the further
    // details then have to find and fill.
    ok(units(4));
    EXPECT_EQ(rows("exec CL_CHN_TPCBUSECT_PRS " + kPlace), (QVector<QStringList>{{"4"}}));
    // The further details write their values beside the units, and the pop-up its units beside them.
    ok("exec CL_CHN_TPCBUSECTW_PRI " + kKey + ", 'C159', 'LO', 12, 0, 'CL', 'u'");
    // Sent after the further details: the units go from 4 to 9, and C159, LO and 12 must survive,
    // still in one row.
    ok(units(9));
    EXPECT_EQ(details("CL_CHN_TPCBUSECTW_PRS"), (QVector<QStringList>{{"C159", "LO", "12", "0", "9"}}));
    EXPECT_EQ(count("tpcbusectw"), "1");
    // A section whose further details are stored without units has no units to read.
    ok("exec CL_CHN_TPCBUSECTW_PRI 'W88', '1', '001', ' ', 0, '000000', 0, 1, 5, 'C159', 'LO', 12, 0, 'CL', 'u'");
    // The row exists but its units were never set, and the read answers with no row, so a screen
    // can tell this from a stored count.
    EXPECT_TRUE(rows("exec CL_CHN_TPCBUSECT_PRS 'W88', '1', 1, 5").isEmpty());
    ASSERT_TRUE(run("insert into tpcbusect (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, loc_no, sect_no, cbu_unit_cnt) "
                    "values ('W10', '1', '001', 'P1', 0, '000000', 0, 1, 2, 3)")
                    .ok);
    // The issued units are found by the policy key, although their row belongs to W10.
    EXPECT_EQ(rows("exec CL_CHN_TPCBUSECT_ENQ '001', 'P1', 0, '000000', 0, 1, 2"), (QVector<QStringList>{{"3"}}));
}

TEST_P(CbuProcedures, TheProductTypesOfTheWipsProductPresetItsNatureOfBusiness) {
    // The third value narrows the answer to one product type. For W900000294, 08 gives one row and
    // a blank gives both, 07 and 08. Leaving the value out, as the last call for that WIP does,
    // counts as blank, and its iteration is found whether sent as 1 or 01.
    const QString types = QStringLiteral("exec CL_CHN_SELECT_CASPRODTYPE '%1', '1', '%2'");
    EXPECT_EQ(rows(types.arg("W900000294", "08")), (QVector<QStringList>{{"08", "N259"}}));
    EXPECT_EQ(rows(types.arg("W900000294", "")), (QVector<QStringList>{{"07", "N359"}, {"08", "N259"}}));
    // The casualty screens send the WIP alone.
    EXPECT_EQ(rows("exec CL_CHN_SELECT_CASPRODTYPE 'W900000294', '01'").size(), 2);
    EXPECT_TRUE(rows(types.arg("W900000287", "08")).isEmpty());  // a product without types
}

// Without this the TEST_P bodies above would have no parameters to run with.
KORU_INSTANTIATE_STORES(CbuProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
