// Reference-table code pairs: the two fills (a description is needed, or a code is), the drop-down
// in step with its pairs, and the exact lookup of a stored code.
#include "common/services/reftab_pairs.h"

#include "common/globals.h"
#include "platform/forms/controls.h"
#include "tests/support/fixtures.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class SvcRefTabPairs : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or skip in the base SetUp returns only from that function, so it is
        // checked here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        // A code without a description, a description without a code, and a code in lower case.
        const char* const rows[][3] = {{"T-PAIRS", "A", "Alpha"}, {"T-PAIRS", "B", ""},   {"T-PAIRS", "", "No code"},
                                       {"T-PAIRS", "c", "lower"}, {"T-BLANK", "X", ""},    {"T-BLANK", "Y", " "}};
        for (const auto& r : rows)
            server->sql(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) "
                                       "VALUES ('CHN001', ?, ?, 1, ?)"),
                        {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
    }
    // Gives the texts of the drop-down in their order, to be compared with the descriptions of the
    // pairs.
    static QStringList items(const QComboBox& combo) {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i) out << combo.itemText(i);
        return out;
    }
};

TEST_F(SvcRefTabPairs, EachFillLeavesOutTheRowsItCannotShowOrStore) {
    // The fill by description drops B, which has none, and keeps the row without a code; the fill
    // by code does the opposite. In T-BLANK a description of one blank counts as none for the
    // first fill and comes back as "" from the second. An unknown list gives no pairs.
    const struct {
        const char* list;
        bool byCode;
        RefTabPairs pairs;
    } cases[] = {
        {"T-PAIRS", false, {{"", "No code"}, {"A", "Alpha"}, {"c", "lower"}}},
        {"T-PAIRS", true, {{"A", "Alpha"}, {"B", ""}, {"c", "lower"}}},
        {"T-BLANK", false, {}},
        {"T-BLANK", true, {{"X", ""}, {"Y", ""}}},
        {"NO-SUCH-LIST", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + (c.byCode ? " by code" : ""));
        QComboBox combo;
        RefTabPairs pairs;
        // ReadRefTabPairsByCode only reads the pairs, so the drop-down is filled in a second step;
        // FillRefTabPairs does both at once.
        if (c.byCode) {
            ReadRefTabPairsByCode(QLatin1String(c.list), pairs);
            AddRefTabDescriptions(&combo, pairs);
        } else {
            FillRefTabPairs(QLatin1String(c.list), &combo, pairs);
        }
        EXPECT_EQ(pairs, c.pairs);
        QStringList descriptions;
        for (const clsCHNReftab& p : c.pairs) descriptions << p.eleValueDescText;
        EXPECT_EQ(items(combo), descriptions);  // item k is pair k + 1
    }
}

TEST_F(SvcRefTabPairs, AStoredCodeSelectsItsFirstPairExactlyOrNothing) {
    const RefTabPairs pairs{{"X1", "One"}, {"Y2", "Two"}, {"X1", "One again"}};
    QComboBox combo;
    AddRefTabDescriptions(&combo, pairs);
    const struct {
        const char* code;
        // Positions count from 1 and 0 means not found. X1 occurs twice and gives 1, its first
        // place; x1 gives 0 because case matters.
        int position;
    } cases[] = {{"X1", 1}, {"Y2", 2}, {"x1", 0}, {"", 0}, {"Z9", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FindRefTabPosition(pairs, QLatin1String(c.code)), c.position);
        // An item is selected beforehand, so a code that is not found must clear the selection and
        // not merely leave it as it was.
        forms::setListIndex(&combo, 1);
        SelectRefTabCode(&combo, pairs, QLatin1String(c.code));
        // Position 0 becomes index -1, which is how a QComboBox shows that nothing is selected.
        EXPECT_EQ(combo.currentIndex(), c.position - 1);
        // Without a selection the result is null, so it is tested before the code is read.
        const clsCHNReftab* chosen = ChosenRefTab(&combo, pairs);
        EXPECT_EQ(chosen ? chosen->dataElementCode : QStringLiteral("<none>"),
                  c.position ? QLatin1String(c.code) : QStringLiteral("<none>"));
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
