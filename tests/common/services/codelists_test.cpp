// Code lists: padded entries, the lookups in them and the lists loaded from the reference tables.
#include "common/services/codelists.h"

#include "common/globals.h"
#include "platform/forms/controls.h"
#include "tests/common/services/services_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the list helpers against Qt combo boxes, list widgets and a label. The plain tests build
// entries by hand and pin the search rules; the fixture tests fill controls from database tables
// and compare the composed entries. Those fills read session globals such as gstrRefGroupCd, so
// the globals have to be set before a fill is called. PadToWidth is tested first because later
// tests use it to build their expected text.
TEST(SvcPadToWidth, CutsOrPadsAfterDroppingLeadingBlanks) {
    struct Case { const char* text; qint16 width; const char* expected; };
    // Leading blanks go before the cut: "  hello" becomes "hello" and then "hell", where cutting
    // first would keep only "he" of the word. An empty text still fills the whole width, so a code
    // appended to it stays in its column.
    const Case cases[] = {{"  hello", 4, "hell"}, {"ab", 4, "ab  "}, {"", 3, "   "}, {"abc", 3, "abc"}};
    for (const Case& c : cases)
        EXPECT_EQ(PadToWidth(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected)) << c.text;
}

TEST(SvcListLookups, PaddedCodeNeedsTheExactWidth) {
    QComboBox combo;
    forms::AddItem(&combo, QString(60, u'd') + " XY");
    forms::AddItem(&combo, QString(59, u'e') + " ZZ");
    // The code starts after 60 characters and one separating blank, at zero-based position 61.
    // Searching for "xy" finds "XY", so case does not count in this lookup.
    EXPECT_EQ(FindListIndexByPaddedCode(&combo, "xy", 60), 0);
    // A 59-character description puts the code one place early: not found at width 60.
    EXPECT_EQ(FindListIndexByPaddedCode(&combo, "ZZ", 60), -1);
    EXPECT_EQ(FindListIndexByPaddedCode(&combo, "ZZ", 59), 1);
    QComboBox empty;
    EXPECT_EQ(FindListIndexByPaddedCode(&empty, "", 60), -1);
}

// Fields count from 1 along the tabs, so field 3 of the first entry is PRP01. The first match
// wins: 07/01/2021 stands in entries 1 and 2, and 1 is expected. Case counts, as lia01 finds
// nothing.
TEST(SvcListLookups, EntryByTabField) {
    QComboBox combo;
    forms::AddItem(&combo, "Property\t01/01/2026\tPRP01\tY\t12:00AM");
    forms::AddItem(&combo, "Liability\t07/01/2021\tLIA01\tY\t12:00AM");
    forms::AddItem(&combo, "Liability 2\t07/01/2021\t LIA01 \tN\t12:00AM");
    const struct {
        qint16 field;
        const char* value;
        qint16 index;
    } cases[] = {
        {3, "LIA01", 1},       {3, "  PRP01 ", 0},  // both sides compared trimmed
        {3, "lia01", -1},      {2, "07/01/2021", 1}, {9, "12:00AM", 0},  // past the last field: the last
        {3, "", -1},           {0, "", 0},           // field 0 is empty in every entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        EXPECT_EQ(FindListIndexByField(&combo, c.field, QString::fromLatin1(c.value)), c.index);
    }
    QComboBox empty;
    EXPECT_EQ(FindListIndexByField(&empty, 1, ""), -1);
}

TEST(SvcListLookups, TextPrefixCodeAndItemData) {
    QListWidget list;
    EXPECT_EQ(FindListIndexByText(&list, "", 5), -1);
    forms::AddItem(&list, "Abcdef          CODE1");
    forms::AddItem(&list, "Other           CODE2");
    // The leading blank is dropped, then five characters are compared without regard to case, so
    // "other" meets the "Other" at the start of entry 1.
    EXPECT_EQ(FindListIndexByText(&list, " other", 5), 1);

    QString prefix = "ab  ";
    // The search text is changed in the caller's variable: "ab  " comes back trimmed and in
    // capitals as "AB". Pass a copy if the original is still needed.
    EXPECT_EQ(FindListIndexByPrefix(&list, prefix), 0);
    EXPECT_EQ(prefix, "AB");
    QString blank = "   ";
    // A blank prefix is no match, although after trimming it would be the start of every entry.
    EXPECT_EQ(FindListIndexByPrefix(&list, blank), -1);

    QString code = " CODE2 ";
    // This lookup also trims the caller's variable but leaves its case alone, which is why "code2"
    // fails below.
    EXPECT_EQ(FindListItemByCode(&list, code).toInt(), 1);
    EXPECT_EQ(code, "CODE2");
    QString lower = "code2";
    EXPECT_EQ(FindListItemByCode(&list, lower).toInt(), -1);  // exact case

    forms::setItemData(&list, 1, 77);
    SelectListItemByData(&list, 77);
    EXPECT_EQ(forms::ListIndex(&list), 1);
    // A value that no entry carries clears the selection; entry 1, chosen just before, does not
    // stay selected.
    SelectListItemByData(&list, 5);
    EXPECT_EQ(forms::ListIndex(&list), -1);
}

// Sets the group and language the fills work with. The base SetUp runs first so that these values
// stand when the test body starts, and they are assigned again for each test, so a changed group
// does not reach the next one.
class SvcCodeListLoad : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
    }
};

TEST_F(SvcCodeListLoad, RefTableWithBlankFirstEntrySortedByDescription) {
    QComboBox combo;
    // The result is not the entry count: it is 2 here with six entries and 2 again in the next
    // test for a list that stays empty. "N" adds the blank first entry, which moves the five rows
    // to indexes 1 to 5; "Y" leaves it out.
    EXPECT_EQ(FillRefTableList("CLIENT-TYPE", &combo, 50, "N"), 2);
    ASSERT_EQ(forms::ListCount(&combo), 6);
    EXPECT_EQ(forms::List(&combo, 0), "");
    EXPECT_EQ(forms::List(&combo, 1), PadToWidth("All Types", 50) + " 05");
    EXPECT_EQ(forms::List(&combo, 2), PadToWidth("Group", 50) + " 03");
    EXPECT_EQ(forms::List(&combo, 3), PadToWidth("Individual", 50) + " 02");
    EXPECT_EQ(forms::List(&combo, 5), PadToWidth("Organization", 50) + " 04");
    EXPECT_EQ(FindListIndexByPaddedCode(&combo, "03", 50), 2);

    // Conveyance codes are shared by all reference groups.
    QListWidget list;
    FillRefTableList("CONVEYANCE-CODE", &list, 20, "Y");
    EXPECT_EQ(forms::ListCount(&list), 4);
}

TEST_F(SvcCodeListLoad, ReferenceGroupWithAQuoteIsSentAsText) {
    gstrRefGroupCd = "X'; drop table treftab --";
    QComboBox combo;
    // The whole value, quote included, is compared as one group code, and no row has it. The
    // second fill finding five rows shows that the table is still there.
    EXPECT_EQ(FillRefTableList("CLIENT-TYPE", &combo, 50, "Y"), 2);
    EXPECT_EQ(forms::ListCount(&combo), 0);
    gstrRefGroupCd = "CHN001";
    FillRefTableList("CLIENT-TYPE", &combo, 50, "Y");
    EXPECT_EQ(forms::ListCount(&combo), 5);
}

TEST_F(SvcCodeListLoad, CountryAndStateCombos) {
    QComboBox countries;
    FillCountryCodeCombo(&countries, "", 45);
    ASSERT_EQ(forms::ListCount(&countries), 3);
    // These combos join the code directly to the padded description, so CL starts at position 45;
    // FillRefTableList puts a blank between the two.
    EXPECT_EQ(forms::List(&countries, 0), PadToWidth("Chile", 45) + "CL");

    QComboBox states;
    FillStateCodeCombo(&states, "CN", "", 20);
    ASSERT_EQ(forms::ListCount(&states), 4);
    EXPECT_EQ(forms::List(&states, 0), PadToWidth("Beijing", 20) + "11");

    QComboBox districts;
    FillDistrictCodeCombo(&districts, "CN", "31", "3101", 10);
    ASSERT_EQ(forms::ListCount(&districts), 2);
    EXPECT_EQ(forms::List(&districts, 0), PadToWidth("Huangpu", 10) + "01");
}

TEST_F(SvcClient, PropertyCodeListsByKind) {
    ASSERT_TRUE(run("delete from tpropcode"));  // only these rows
    // L02 goes in before L01, so the order expected below comes from the fill and not from the
    // inserts. The blanks after Office must not widen its column.
    for (const char* row : {"'L', 'L02', 'Warehouse'", "'L', 'L01', 'Office  '", "'S', 'S10', 'Textiles'"})
        ASSERT_TRUE(run(QString("insert into tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc) "
                                "values ('CHN001', %1)").arg(row)));
    gstrRefNo = "4711";
    gstrCurLocNo = "1";

    QComboBox combo;
    // An entry left from earlier use must be gone after the fill, or the count below would be 3.
    forms::AddItem(&combo, "stale");
    FillPropertyCodeList("L", &combo, 10);
    ASSERT_EQ(forms::ListCount(&combo), 2);
    // Office is padded to 10 characters, then come one blank and the code: five blanks in all
    // before L01.
    EXPECT_EQ(forms::List(&combo, 0), "Office     L01");
    EXPECT_EQ(forms::List(&combo, 1), "Warehouse  L02");

    QListWidget list;
    FillPropertyCodeList("S", &list, 60);
    ASSERT_EQ(forms::ListCount(&list), 1);
    EXPECT_EQ(forms::List(&list, 0), PadToWidth("Textiles", 60) + " S10");

    QLabel other;  // not a list: nothing to fill, nothing breaks
    FillPropertyCodeList("L", &other, 10);

    gstrRefGroupCd = "CHN001' or '1'='1";
    FillPropertyCodeList("L", &combo, 10);
    EXPECT_EQ(forms::ListCount(&combo), 0);
}

TEST(SvcListLanguage, ToggleSwitchesToTheSessionLanguage) {
    gstrLanguageID = " 2 ";
    giListLangToggle = 0;
    // With the toggle at 0 the session's language is ignored and the answer is 1; with 1 the text
    // " 2 " is read as the number 2.
    EXPECT_EQ(GetListLanguageId(), 1);
    giListLangToggle = 1;
    EXPECT_EQ(GetListLanguageId(), 2);
    // The toggle is a global and this test has no fixture, so it is put back by hand for the tests
    // that follow.
    giListLangToggle = 0;
}

}  // namespace
}  // namespace koru::test
