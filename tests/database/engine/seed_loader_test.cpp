// The seed and the upgrade of an older database: the office's country is found in the client
// screens' country list, also in a database seeded before the codes were mended.
#include "database/engine/seed_loader.h"

#include "database/engine/server.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace {

class SeedTest : public ProcedureTest {
protected:
    QStringList countryCodes() {
        QStringList codes;
        for (const QStringList& row : firstResult(run("exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001'")).rows)
            codes << row[0].trimmed();
        return codes;
    }
    QString officeCountry() { return firstResult(run("select country_cd from toffprof")).rows.value(0).value(0); }
};

TEST_P(SeedTest, OfficeCountryIsInTheCountryList) {
    EXPECT_EQ(countryCodes(), (QStringList{"CL", "CN", "HK"}));
    EXPECT_TRUE(countryCodes().contains(officeCountry()));
}

TEST_P(SeedTest, UpgradeMendsThreeLetterCountryCodesOnce) {
    // A database as the first seed left it, plus a two-letter row someone already added for Chile.
    ASSERT_TRUE(run("update treftab set code = 'CHN' where table_name = 'COUNTRY-CODE' and code = 'CN'\n"
                    "update treftab set code = 'HKG' where table_name = 'COUNTRY-CODE' and code = 'HK'\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description) "
                    "values ('CHN001', 'COUNTRY-CODE', 'CHL', 1, 'Chile (old)')\n"
                    "update tschema_version set version = 1")
                    .ok);
    session.reset();
    const auto again = engine::initServer(server->adminPlace(), QStringLiteral("KORU"), true);
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    session = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(session);
    session->use(QStringLiteral("KORU"));
    // CHL stays beside the existing CL rather than break the key.
    EXPECT_EQ(countryCodes(), (QStringList{"CHL", "CL", "CN", "HK"}));
    EXPECT_EQ(firstResult(run("select version from tschema_version")).rows.value(0).value(0), "2");
}

KORU_INSTANTIATE_STORES(SeedTest);

}  // namespace
}  // namespace koru::test
