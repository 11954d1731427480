// The demo office read back through the lookups its screens use: every code a demo row holds is
// found where the screen looks for it, so a demo client or producer opens and saves as it is.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using DemoSeed = ProcedureTest;

QStringList trimmedColumn(const engine::ResultSet& rs, int c) {
    QStringList out;
    for (const QStringList& row : rs.rows) out << row.value(c).trimmed();
    return out;
}

// A wire value that stands for no value.
bool blank(const QString& v) { return v.trimmed().isEmpty() || v == u"NULL"; }

TEST_P(DemoSeed, EveryHomeAddressIsFoundLevelByLevelInTheAddressCascade) {
    const auto addresses = firstResult(run(
        "SELECT address_id, province_cd, city_cd, district_cd, postal_cd, province, city, district FROM taddrs "
        "WHERE country = 'China' ORDER BY address_id"));
    ASSERT_GE(addresses.rows.size(), 5);
    for (const QStringList& a : addresses.rows) {
        SCOPED_TRACE("address " + a[0].toStdString());
        const QString province = a[1].trimmed(), city = a[2].trimmed(), district = a[3].trimmed(),
                      postal = a[4].trimmed();
        // Every level of a home address is mandatory on the client screen.
        for (const QString& code : {province, city, district, postal}) ASSERT_FALSE(blank(code));

        // Each level as the screen loads it: code and name of the entry the stored code picks.
        const struct {
            QString call;
            int codeCol, nameCol;
            QString code, name;
        } levels[] = {
            {"Execute CL_CHN_GETPROVINCES 'CN', 1", 0, 1, province, a[5].trimmed()},
            {"EXECUTE CL_CHN_SELECT_CITY 'CN', '" + province + "', ' ', 1", 1, 0, city, a[6].trimmed()},
            {"Exec CL_CHN_GET_DISTRICTS 'CN', '" + province + "', ' ', '" + city + "', 1", 1, 0, district,
             a[7].trimmed()},
            {"exec CL_CHN_GET_DISTRICT_ZIPCODES '" + district + "', 'CHN001', '" + province + "', '" + city + "'", 0,
             0, postal, postal},
        };
        for (const auto& level : levels) {
            SCOPED_TRACE(level.call.toStdString());
            const auto out = run(level.call);
            ASSERT_TRUE(messages(out).isEmpty()) << messages(out).first().text.toStdString();
            const auto rs = firstResult(out);
            const qsizetype at = trimmedColumn(rs, level.codeCol).indexOf(level.code);
            ASSERT_GE(at, 0) << "code " << level.code.toStdString() << " is not in the list";
            EXPECT_EQ(rs.rows[at].value(level.nameCol).trimmed(), level.name);
        }
    }
}

TEST_P(DemoSeed, EveryCodedDemoValueIsInTheListItIsPickedFrom) {
    // rows: the demo values (column 1), and the arguments of the list call (columns 2...).
    const struct {
        const char* rows;
        const char* list;  // %1, %2 ... the row's further columns
        int col;           // where the list holds the value
    } cases[] = {
        {"SELECT client_type_cd FROM tclient", "exec cl_cr_select_treftab 'CLIENT-TYPE', 'CHN001', NULL, 1", 0},
        {"SELECT title FROM tclient", "exec cl_cr_select_treftab 'CLIENT-TITLE', 'CHN001', NULL, 1", 1},
        {"SELECT base_country_cd FROM tclient", "exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001', NULL, 1", 0},
        {"SELECT country FROM taddrs", "exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001', NULL, 1", 1},
        {"SELECT country_cd FROM toffprof", "exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001', NULL, 1", 0},
        {"SELECT industry_class_cd FROM tclient", "exec CL_CHN_GET_ALL_ICC", 1},
        {"SELECT sic_cd, industry_class_cd FROM tclient", "exec CL_CHN_GET_SIC_SUBSIC ' ', '%1'", 1},
        {"SELECT sub_sic_cd, sic_cd FROM tclient", "exec CL_CHN_GET_SIC_SUBSIC '%1', ' ', 'Y'", 1},
        {"SELECT status_cd FROM tproducer", "exec cl_cr_select_treftab 'PRODUCER-STATUS-CODE', 'CHN001', NULL, 1", 0},
        {"SELECT producer_type_cd FROM tproducer", "exec cl_cr_select_treftab 'PRODUCER-TYPE-CODE', 'CHN001', NULL, 1",
         0},
        {"SELECT branch_cd FROM tproducer", "exec cl_cr_select_treftab 'PROD-BRANCH', 'CHN001', NULL, 1", 0},
        {"SELECT category_cd FROM tproducer", "exec cl_cr_select_treftab 'PRODUCER-CATEGORY', 'CHN001', NULL, 1", 0},
        {"SELECT issue_company_cd FROM tproducer",
         "exec cl_cr_select_treftab 'ISSUING-COMPANY-CODE', 'CHN001', NULL, 1", 0},
        {"SELECT iss_comp_cd FROM toffprof", "exec cl_cr_select_treftab 'ISSUING-COMPANY-CODE', 'CHN001', NULL, 1", 0},
        {"SELECT installment_opt_cd FROM tpolicy",
         "exec cl_cr_select_treftab 'INSTALMENT-OPTIONS-CODE', 'CHN001', NULL, 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto values = firstResult(run(QString::fromLatin1(c.rows)));
        int checked = 0;
        for (const QStringList& v : values.rows) {
            if (blank(v.value(0))) continue;  // no value chosen: nothing to find
            QString call = QString::fromLatin1(c.list);
            for (qsizetype i = 1; i < v.size(); ++i)
                call = call.arg(blank(v[i]) ? QStringLiteral(" ") : v[i].trimmed());
            SCOPED_TRACE(call.toStdString());
            EXPECT_TRUE(trimmedColumn(firstResult(run(call)), c.col).contains(v[0].trimmed()))
                << "'" << v[0].toStdString() << "' is not in the list";
            ++checked;
        }
        EXPECT_GT(checked, 0) << "the demo holds no such value: the case checks nothing";
    }
}

KORU_INSTANTIATE_STORES(DemoSeed);

}  // namespace
}  // namespace koru::test
