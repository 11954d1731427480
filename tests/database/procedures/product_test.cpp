/*
 * Runs the product-reading stored procedures against the demo data and checks their answers:
 * elements, names, column positions, links, rights, labels and section accounts. Most tests hold a
 * table of calls with expected answers, trace the call so that a failure names it, then send the
 * text through run and read the outcome with firstResult, value or messages. Expectations are tied
 * to the demo rows, so a change to those rows needs a matching change here. Lists are compared
 * whole, so the order of rows counts as well as their content.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ProductProcedures = ProcedureTest;

// Text is trimmed because codes can come back padded. value(0) gives an empty string for a row
// without columns, and a result without rows gives an empty list, which is what the cases
// expecting {} compare with.
QStringList firstColumn(const engine::ResultSet& rs) {
    QStringList out;
    for (const auto& r : rs.rows) out << r.value(0).trimmed();
    return out;
}

// A section may be written '01' or '1' and must find the same three risks. A blank date puts no
// limit on the answer, while a date before the product began or an unknown branch gives an empty
// list.
TEST_P(ProductProcedures, ElementsOfTheDemoProductsByBranch) {
    const struct {
        const char* call;
        QStringList numbers;
    } cases[] = {
        {"exec cl_cr_GetSections 'PRP01', 'CHN001', '01/01/2010', 0", {"01", "02"}},
        {"exec cl_cr_get_risks 'PRP01', '01', 'CHN001', '01/01/2010', 0", {"1", "2", "3"}},
        {"exec cl_cr_get_risks 'PRP01', '1', 'CHN001', '', 0", {"1", "2", "3"}},  // one digit, no date
        {"exec cl_cr_get_coverages 'PRP01', '01', '00001', 'CHN001', '01/01/2010', 0", {"1", "2", "3"}},
        {"exec cl_cr_get_coverages 'LIA01', '02', '00001', 'CHN001', '01/01/2010', 1", {"1", "2"}},
        {"exec cl_cr_get_risks 'PRP01', '01', 'CHN001', '01/01/1990', 0", {}},  // before the product existed
        {"exec cl_cr_get_risks 'PRP01', '01', 'OTHER', '01/01/2010', 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(firstColumn(firstResult(run(QString::fromUtf8(c.call)))), c.numbers);
    }
}

// The last argument picks the language: 0 the English name, 1 the local one. Stock, Flood and
// Earthquake have no local name and must come back in English rather than blank, so one list can
// mix both.
TEST_P(ProductProcedures, ListLanguageSwitchShowsTheLocalNameWhereThereIsOne) {
    const struct {
        const char* call;
        QStringList names;
    } cases[] = {
        {"exec cl_cr_GetSections 'PRP01', 'CHN001', '', 0", {"Material Damage", "Business Interruption"}},
        {"exec cl_cr_GetSections 'PRP01', 'CHN001', '', 1", {"物质损失", "营业中断"}},
        {"exec cl_cr_get_risks 'PRP01', '01', 'CHN001', '', 1", {"建筑物", "室内财产", "Stock"}},
        {"exec cl_cr_get_coverages 'PRP01', '01', '00001', 'CHN001', '', 1", {"火灾及雷击", "Flood", "Earthquake"}},
        {"exec cl_cr_get_coverages 'PRP01', '01', '00001', 'CHN001', '', 0", {"Fire and Lightning", "Flood", "Earthquake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QStringList names;
        for (const QStringList& row : firstResult(run(QString::fromUtf8(c.call))).rows) names << row[1].trimmed();
        EXPECT_EQ(names, c.names);
    }
}

// Columns are read by position, so adding or moving one in a procedure breaks its reader even when
// the values are right. Indexes count from 0: buildings[35] is the last of 36 columns and
// flood[39] the last of 40. The ASSERT checks on sizes come first because indexing past the end
// would stop the whole run instead of failing one test.
TEST_P(ProductProcedures, ElementColumnsSitWhereTheWorksheetReadsThem) {
    const auto risks = firstResult(run(QStringLiteral("exec cl_cr_get_risks 'PRP01', '01', 'CHN001', '', 0")));
    ASSERT_EQ(risks.columns.size(), 36);
    ASSERT_FALSE(risks.rows.isEmpty());
    const QStringList& buildings = risks.rows[0];
    EXPECT_EQ(buildings[1].trimmed(), QStringLiteral("Buildings"));
    EXPECT_EQ(buildings[2].trimmed(), QStringLiteral("FRMPDBI"));
    EXPECT_EQ(buildings[16].toDouble(), 1000000.0);
    EXPECT_EQ(buildings[33].trimmed(), QStringLiteral("A"));
    EXPECT_EQ(buildings[35].trimmed(), QStringLiteral("N"));  // its screen is not required

    const auto coverages =
        firstResult(run(QStringLiteral("exec cl_cr_get_coverages 'PRP01', '01', '00001', 'CHN001', '', 0")));
    ASSERT_EQ(coverages.columns.size(), 40);
    ASSERT_EQ(coverages.rows.size(), 3);
    const QStringList& flood = coverages.rows[1];
    EXPECT_EQ(flood[1].trimmed(), QStringLiteral("Flood"));
    EXPECT_EQ(flood[7].trimmed(), QStringLiteral("FRMCATDET"));
    // Amounts are compared as numbers, so the decimals the server prints do not matter; column 37
    // is compared as text and must read exactly 2.5.
    EXPECT_EQ(flood[27].toDouble(), 500000.0);
    EXPECT_EQ(flood[37].trimmed(), QStringLiteral("2.5"));
    EXPECT_EQ(flood[39].trimmed(), QStringLiteral("R"));

    const auto info = firstResult(run(QStringLiteral("exec cl_chn_get_product_info 'LIA01', 'CHN001', ''")));
    ASSERT_EQ(info.rows.size(), 1);
    EXPECT_EQ(info.columns.size(), 13);
    EXPECT_EQ(info.rows[0][0].trimmed(), QStringLiteral("FRMCASULOCN"));
    EXPECT_EQ(info.rows[0][8].trimmed(), QStringLiteral("P"));
}

TEST_P(ProductProcedures, LinksInForceOnTheDate) {
    // The stock link ran out in 2001: only a blank date or one before its end shows it.
    const struct {
        const char* date;
        int rows;
    } cases[] = {{"", 8}, {"06/01/2001", 8}, {"01/01/2010", 7}, {"01/01/1999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const auto rs = firstResult(
            run(QStringLiteral("exec cl_cr_get_prod_link_info 'PRP01', 'CHN001', '%1'").arg(QLatin1String(c.date))));
        EXPECT_EQ(rs.rows.size(), c.rows);
        // The 1999 case returns no rows and skips the column count.
        if (!rs.rows.isEmpty()) {
            EXPECT_EQ(rs.columns.size(), 7);
        }
    }
}

// A product without a limit for the user answers with no row at all, which a caller must tell
// apart from a limit of 0.
TEST_P(ProductProcedures, UserRightsAndLabelsOfAProduct) {
    EXPECT_EQ(value(run(QStringLiteral("exec koru_cr_get_autho_limit 'CHN001', 'DEMO', 'PRP01'"))).toDouble(),
              50000000.0);
    EXPECT_TRUE(
        firstResult(run(QStringLiteral("exec koru_cr_get_autho_limit 'CHN001', 'DEMO', 'LIA01'"))).rows.isEmpty());
    // The demo user types rates and premiums on the property product.
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_user_permission_prs 'DEMO', 'PRP01', 'CHN001'"))).trimmed(),
              QStringLiteral("A"));
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_tprd_blank_liab_prs 'CHN001', 'LIA01', '01/01/2010'"))).trimmed(),
              QStringLiteral("Y"));
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_get_prod_label 'CHN001', 'LIA01', 696, 1"))).trimmed(),
              QStringLiteral("Premises"));
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_get_prod_label 'CHN001', 'LIA01', 696, 2"))).trimmed(),
              QString::fromUtf8("经营场所"));
    // A language without a caption of its own reads the English one.
    EXPECT_EQ(value(run(QStringLiteral("exec cl_cr_get_prod_label 'CHN001', 'LIA01', 696, 3"))).trimmed(),
              QStringLiteral("Premises"));
}

// Covers a section that is not a number, one of three digits, a risk that is not a number, a blank
// product and an unreadable date. A blank date is no error: other tests here send one and get
// rows.
TEST_P(ProductProcedures, BadArgumentsAreRefusedWithAMessage) {
    const char* const calls[] = {
        "exec cl_cr_get_risks 'PRP01', 'AB', 'CHN001', '', 0",
        "exec cl_cr_get_coverages 'PRP01', '123', '00001', 'CHN001', '', 0",
        "exec cl_cr_get_coverages 'PRP01', '01', 'risk', 'CHN001', '', 0",
        "exec cl_cr_GetSections '', 'CHN001', '', 0",
        "exec cl_cr_get_prod_link_info 'PRP01', 'CHN001', 'not a date'",
    };
    for (const char* call : calls) expectRefused(call);
}

// A manager without an account for the section gets an empty answer and no message, whereas a
// malformed section gives 20701 and a blank manager 20700.
TEST_P(ProductProcedures, SectionAccountAnswersPerManagerAndRefusesBadArguments) {
    // The demo's casualty package keeps its section 04 from manager B.
    const struct {
        const char* call;
        QStringList answer;
        int error;
    } cases[] = {
        {"exec CL_CHN_SELECT_SECTACCNT 'CHN001', 'B', 'PAC01', '04'", {"0"}, 0},
        {"exec CL_CHN_SELECT_SECTACCNT 'CHN001 ', ' B', 'PAC01', '4'", {"0"}, 0},  // callers pad codes
        {"exec CL_CHN_SELECT_SECTACCNT 'CHN001', 'A', 'PAC01', '04'", {}, 0},
        {"exec CL_CHN_SELECT_SECTACCNT 'CHN001', 'B', 'PAC01', '4; drop table tsectaccnt'", {}, 20701},
        {"exec CL_CHN_SELECT_SECTACCNT 'CHN001', ' ', 'PAC01', '04'", {}, 20700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto outcome = run(QString::fromUtf8(c.call));
        const auto m = messages(outcome);
        if (c.error == 0) {
            // The streamed text is evaluated only when the assertion fails, so m.first() is never
            // called on an empty list.
            ASSERT_TRUE(m.isEmpty()) << m.first().text.toStdString();
            EXPECT_EQ(firstColumn(firstResult(outcome)), c.answer);
        } else {
            // Exactly one message is required before m[0] is read.
            ASSERT_EQ(m.size(), 1);
            EXPECT_EQ(m[0].number, c.error);
        }
    }
    // The refused section text named this table in a drop statement; the single demo row still
    // being there shows that the text was not executed.
    EXPECT_EQ(firstColumn(firstResult(run("select count(*) from tsectaccnt where product_cd = 'PAC01'"))), QStringList{"1"});
}

KORU_INSTANTIATE_STORES(ProductProcedures);

}  // namespace
}  // namespace koru::test
