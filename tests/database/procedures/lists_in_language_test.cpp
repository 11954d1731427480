// The code lists the procedures read by language: the seed gives every English entry its Chinese
// one, every list reads as long in Chinese as in English, and a language without rows of its own
// (or an entry without a Chinese row) reads English, never nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Language 3 must stay without rows in the seed, since the fallback checks rely on it having none.
// The queries below write the English 1 out in their text, so a change here has to be made there
// too.
constexpr int kEnglish = 1, kChinese = 2, kNoRows = 3;

class ListsInLanguageTest : public ProcedureTest {
protected:
    // A failed query reads as no rows here, without a failure of its own; the minimum number of
    // calls asserted in the test guards against a list of calls left short by that.
    QVector<QStringList> rowsOf(const QString& sql) { return firstResult(run(sql)).rows; }

    // Every call of a list read by language over the seeded entries, "%1" standing for the language.
    QStringList listCalls() {
        // The calls are built from the seeded keys, so an entry added to the seed is covered
        // without a change here. Only English rows are used as the source, because they are the
        // measure for the other languages.
        QStringList calls;
        for (const QStringList& r :
             rowsOf("select distinct ref_group_cd, table_name from treftab where language_id = 1 order by 1, 2")) {
            // Trimmed so that padding of a stored code does not end up inside the quotes of the
            // call.
            const QString group = r[0].trimmed(), list = r[1].trimmed();
            // The last marker is replaced by the text "%1", which leaves the finished call with
            // one marker for list() to fill with the language. The values must go in through one
            // arg call: chained calls would take the inserted "%1" for a marker. The third
            // procedure takes the group before the list, the other two the list first.
            calls << QStringLiteral("exec cl_cr_select_treftab '%1', '%2', '', %3").arg(list, group, "%1")
                  << QStringLiteral("exec CL_CHN_SELECT_TREFTAB '%1', '%2', '', %3").arg(list, group, "%1")
                  << QStringLiteral("exec cl_chn_get_policy_end '%1', '%2', '', '', %3").arg(group, list, "%1");
        }
        calls << "exec cl_cr_select_country '', %1"
              << "exec CL_CHN_SYSTEM_MISC 1, %1"
              << "exec CL_CHN_SYSTEM_MISC 2, %1"
              << "exec CL_CHN_GET_INDEMNITYPERIODLIST 'CHN001', %1";
        for (const QStringList& r : rowsOf("select distinct country_cd from tstate where language_id = 1")) {
            const QString c = r[0].trimmed();
            calls << QStringLiteral("exec cl_cr_select_state '%1', '', %2").arg(c, "%1")
                  << QStringLiteral("exec CL_CHN_GETPROVINCES '%1', %2").arg(c, "%1")
                  << QStringLiteral("exec cl_cr_select_city '%1', '', '', %2").arg(c, "%1")
                  << QStringLiteral("exec cl_cr_SelectCity '%1', '', %2, '', ''").arg(c, "%1")
                  << QStringLiteral("exec chsp_0054CommunaSelect '%1', '', '', '', '', %2").arg(c, "%1");
        }
        for (const QStringList& r : rowsOf("select country_cd, state_cd from tstate where language_id = 1"))
            calls << QStringLiteral("exec CL_CHN_SELECT_CITY '%1', '%2', '', %3").arg(r[0].trimmed(), r[1].trimmed(), "%1");
        // The four district lookups take the city in different ways: two need the province with
        // it, two only the country and the city.
        for (const QStringList& r : rowsOf("select country_cd, state_cd, city_cd from tcity where language_id = 1")) {
            const QString c = r[0].trimmed(), s = r[1].trimmed(), city = r[2].trimmed();
            calls << QStringLiteral("exec cl_cr_select_district '%1', '%2', '%3', %4").arg(c, s, city, "%1")
                  << QStringLiteral("exec CL_CHN_GET_DISTRICTS '%1', '%2', '', '%3', %4").arg(c, s, city, "%1")
                  << QStringLiteral("exec cl_cr_SelectDistrict '%1', '%2', %3, '', ''").arg(c, city, "%1")
                  << QStringLiteral("exec chsp_0061RetrieveTState '%1', '%2', %3").arg(c, city, "%1");
        }
        // This procedure takes the city and district as one joined code: city 1101 with district
        // 05 goes as '110105'.
        for (const QStringList& r : rowsOf("select country_cd, city_cd, district_cd from tdistrict where language_id = 1"))
            calls << QStringLiteral("exec chsp_0062RetrieveTCityTState '%1', '%2', %3")
                         .arg(r[0].trimmed(), r[1].trimmed() + r[2].trimmed(), "%1");
        // The fixed date keeps the list from depending on the day the test runs.
        for (const QStringList& r : rowsOf("select distinct producer_type_cd from tprodsrc where language_id = 1"))
            calls << QStringLiteral("exec CL_CHN_GET_PRODSRC '%1', '01/01/2030', %2").arg(r[0].trimmed(), "%1");
        for (const QStringList& r :
             rowsOf("select ref_group_cd, product_cd, label_id from tprodlabel where language_id = 1"))
            calls << QStringLiteral("exec cl_cr_get_prod_label '%1', '%2', %3, %4")
                         .arg(r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), "%1");
        return calls;
    }

    // Fills the language into a call from listCalls() or one written with the same "%1". The check
    // is an EXPECT because a fatal assertion cannot be used in a function that returns a value;
    // after a failure the caller goes on with whatever rows there are.
    QVector<QStringList> list(const QString& call, int language) {
        const engine::BatchOutcome o = run(call.arg(language));
        EXPECT_TRUE(o.ok) << call.arg(language).toStdString();
        return firstResult(o).rows;
    }
};

// The seed: no English entry of a list read by language lacks its Chinese one.
TEST_P(ListsInLanguageTest, EveryEnglishEntryHasItsChineseOne) {
    const struct {
        const char* table;
        // One string serves as the select list and, split at ", ", as the join condition, so the
        // separator must be exactly a comma and one space.
        const char* keys;
    } tables[] = {
        {"treftab", "ref_group_cd, table_name, code"},      {"tcountry", "country_cd"},
        {"tstate", "country_cd, state_cd"},                {"tcity", "country_cd, city_cd"},
        {"tdistrict", "country_cd, city_cd, district_cd"}, {"tprodsrc", "producer_type_cd, prodn_src_cd"},
        {"tprodlabel", "ref_group_cd, product_cd, label_id"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        // Each key adds one condition, for tcountry " AND c.country_cd = e.country_cd". The
        // leading AND lets the result follow "c.language_id = 2" directly.
        QString same;
        for (const QString& key : QString::fromLatin1(t.keys).split(QStringLiteral(", ")))
            same += QStringLiteral(" AND c.%1 = e.%1").arg(key);
        const auto missing = rowsOf(QStringLiteral("select %1 from %2 e where e.language_id = 1 and not exists "
                                                   "(select 1 from %2 c where c.language_id = 2%3)")
                                        .arg(QString::fromLatin1(t.keys), QString::fromLatin1(t.table), same));
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " without Chinese, the first: "
                                       << missing.value(0).join(u'|').toStdString();
        // A table without English entries would have nothing missing and pass the check above, so
        // it must hold at least one.
        EXPECT_NE(value(run(QStringLiteral("select count(*) from %1 where language_id = 1").arg(t.table))), "0");
    }
}

// Each list as long in Chinese as in English, and a language with no rows reads the English one.
TEST_P(ListsInLanguageTest, NoListIsEmptyOrShorterInAnotherLanguage) {
    const QStringList calls = listCalls();
    // Without this a seed that yields no calls would let the loop pass without checking anything.
    ASSERT_GT(calls.size(), 100);
    int filled = 0;
    for (const QString& call : calls) {
        SCOPED_TRACE(call.toStdString());
        const QVector<QStringList> english = list(call, kEnglish);
        if (!english.isEmpty()) ++filled;
        // Only the length is compared, since the Chinese texts differ. For the language without
        // rows the whole rows must match the English ones, in the same order.
        EXPECT_EQ(list(call, kChinese).size(), english.size());
        EXPECT_EQ(list(call, kNoRows), english);
    }
    // Two empty lists compare as equal, so the loop alone could pass on calls that find nothing.
    // With 200 calls at least 181 must have rows, as 200 * 9 / 10 is 180 and the check is strict.
    EXPECT_GT(filled, calls.size() * 9 / 10) << "most calls find their entries";
}

// New business in a Chinese session: the producer's production source and the address cascade in
// Chinese; an entry an office added in English only still shows, in English.
TEST_P(ListsInLanguageTest, ChineseSessionReadsChineseAndFallsBackEntryByEntry) {
    // value() gives an empty string when a row or cell is absent, so an empty list fails the
    // comparison instead of being indexed out of range.
    const auto firstCell = [this](const QString& call) { return list(call, kChinese).value(0).value(0).trimmed(); };
    EXPECT_EQ(firstCell("exec CL_CHN_GET_PRODSRC '01', '01/01/2030', %1"), QString::fromUtf8("代理业务"));
    EXPECT_TRUE(list("exec CL_CHN_GETPROVINCES 'CN', %1", kChinese).contains(QStringList{"11", QString::fromUtf8("北京")}));
    EXPECT_EQ(firstCell("exec cl_cr_select_district 'CN', '31', '3101', %1"), QString::fromUtf8("浦东新区"));
    EXPECT_EQ(list("exec cl_cr_select_treftab 'CLIENT-TYPE', 'CHN001', '02', %1", kChinese).value(0).value(1).trimmed(),
              QString::fromUtf8("个人"));

    // Sets up both kinds of fallback: a source and a client type that exist only in English among
    // entries with Chinese rows, and labels with no Chinese row left at all.
    ASSERT_TRUE(run("insert into tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt) "
                    "values ('01', '09', 1, 'Own Source', '2000-01-01T00:00:00.000')\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description) "
                    "values ('CHN001', 'CLIENT-TYPE', '09', 1, 'Trust')\n"
                    "delete from tprodlabel where language_id = 2")
                    .ok);
    const QVector<QStringList> sources = list("exec CL_CHN_GET_PRODSRC '01', '01/01/2030', %1", kChinese);
    // Two rows, not three: source 01 shows once, in Chinese, and its English row must not appear
    // beside it.
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0], (QStringList{QString::fromUtf8("代理业务"), "01"}));
    EXPECT_EQ(sources[1], (QStringList{"Own Source", "09"}));
    const QVector<QStringList> types = list("exec cl_cr_select_treftab 'CLIENT-TYPE', 'CHN001', '', %1", kChinese);
    // The added Trust makes the sixth entry. It comes last, by its code 09, in English, while the
    // second entry still reads in Chinese.
    ASSERT_EQ(types.size(), 6);
    EXPECT_EQ(types[1].value(1).trimmed(), QString::fromUtf8("个人"));
    EXPECT_EQ(types[5], (QStringList{"09", "Trust"}));
    // With the Chinese labels deleted, the Chinese call must return the English row unchanged.
    EXPECT_EQ(list("exec cl_cr_get_prod_label 'CHN001', 'PRP01', 696, %1", kChinese),
              list("exec cl_cr_get_prod_label 'CHN001', 'PRP01', 696, %1", kEnglish));
}

KORU_INSTANTIATE_STORES(ListsInLanguageTest);

}  // namespace
}  // namespace koru::test
