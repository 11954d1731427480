// The producer searches fill the search grid (first name, last name, address, city, code, type),
// tell a failed command from an empty result, and position the grid on a typed name.
#include "producers/producer_search.h"

#include "platform/forms/loaded.h"
#include "tests/producers/producers_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Calls the search routines directly on a bare grid, without the search screen, against three
// stored producers.
class ProducerSearchTest : public ProducerSession {
protected:
    void SetUp() override {
        ProducerSession::SetUp();
        grid.setFixedCols(0);
        grid.setCols(6);
        // Four rows and an old text are there so that a search has something to clear: a result
        // with fewer rows must not leave them behind.
        grid.setRows(4);
        grid.setTextMatrix(1, 0, "left over");
        // The codes 100 and 1001 share a beginning, O'Neill carries a quote that must survive the
        // SQL text, and BRK is the one organisation.
        storeProducer("100", "Zhang", "Wei", "I", "01", 1);
        storeProducer("1001", "O'Neill", "Ann", "I", "02", 2);
        storeProducer("BRK", "Harbour Brokers", "", "O", "02", 3);
    }
    // The texts are not trimmed here, so blanks left over from the database would make a
    // comparison fail.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, col);
        return out;
    }
    forms::Grid grid;
};

// The typed text is matched as a beginning and regardless of case, "b" finding BRK. With "%0"
// anything may stand before the 0, which fits 100 and 1001. Empty text lists all three.
TEST_F(ProducerSearchTest, CodeSearchListsProducersWhoseCodeBeginsWithTheText) {
    const struct {
        const char* code;
        ProducerSearchResult result;
        QStringList codes;
    } cases[] = {
        {"100", ProducerSearchResult::RowsShown, {"100", "1001"}},
        {"1001", ProducerSearchResult::RowsShown, {"1001"}},
        {"%0", ProducerSearchResult::RowsShown, {"100", "1001"}},  // the user's own wildcard
        {"b", ProducerSearchResult::RowsShown, {"BRK"}},
        {"", ProducerSearchResult::RowsShown, {"100", "1001", "BRK"}},
        {"9", ProducerSearchResult::NoneFound, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        boxes->clear();
        EXPECT_EQ(SearchProducerByCode(grid, c.code), c.result);
        EXPECT_EQ(column(4), c.codes);
        // Unlike the name search, the code search tells the user itself that nothing was found.
        EXPECT_EQ(boxes->texts(), c.result == ProducerSearchResult::NoneFound ? QStringList{"<1247>"} : QStringList{});
    }
    ASSERT_EQ(SearchProducerByCode(grid, "1001"), ProducerSearchResult::RowsShown);
    const QStringList row{grid.TextMatrix(1, 0), grid.TextMatrix(1, 1), grid.TextMatrix(1, 2),
                          grid.TextMatrix(1, 3), grid.TextMatrix(1, 4), grid.TextMatrix(1, 5)};
    EXPECT_EQ(row, (QStringList{"Ann", "O'Neill", "Line 1001", "City 1001", "1001", "02"}));
}

// The kind is given as a word or its first letter, and "x", which is neither kind, lists both.
// Both names must fit: "Zhang" with "Ann" finds nobody, as his first name is Wei. Rows come in
// last name order.
TEST_F(ProducerSearchTest, NameSearchByPrefixAndKind) {
    const struct {
        const char* last;
        const char* first;
        const char* type;
        QStringList lastNames;
    } cases[] = {
        {"", "", "", {"Harbour Brokers", "O'Neill", "Zhang"}},
        {"", "", "Individual", {"O'Neill", "Zhang"}},
        {"", "", "Organization", {"Harbour Brokers"}},
        {"", "", "x", {"Harbour Brokers", "O'Neill", "Zhang"}},
        {"o'n", "", "", {"O'Neill"}},
        {"%bro", "", "O", {"Harbour Brokers"}},
        {"", "we", "I", {"Zhang"}},
        {"Zhang", "Ann", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.last) + "/" + c.first + "/" + c.type);
        const auto result = SearchProducerByName(grid, c.last, c.first, c.type, 0);
        EXPECT_EQ(result, c.lastNames.isEmpty() ? ProducerSearchResult::NoneFound : ProducerSearchResult::RowsShown);
        EXPECT_EQ(column(1), c.lastNames.isEmpty() ? QStringList{""} : c.lastNames);
    }
    EXPECT_TRUE(boxes->texts().isEmpty());  // the caller tells the user
    ASSERT_EQ(SearchProducerByName(grid, "Zhang", "", "", 0), ProducerSearchResult::RowsShown);
    EXPECT_EQ(grid.TextMatrix(1, 0), "Wei");
    EXPECT_EQ(grid.TextMatrix(1, 4), "100");
}

// Failed means the command did not run through; Refused means the server turned the request down.
// In both cases the grid ends with one blank row, not with its former content.
TEST_F(ProducerSearchTest, FailedOrRefusedSearchIsNotReportedAsRowsShown) {
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_EQ(SearchProducerByCode(grid, "1"), ProducerSearchResult::Failed);
    EXPECT_EQ(column(0), QStringList{""});
    // Injected a second time because the first fault was used up by the code search.
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_EQ(SearchProducerByName(grid, "Z", "", "", 0), ProducerSearchResult::Failed);
    // Drops what the failures may have shown, so that the last check speaks for the refusals
    // alone.
    boxes->clear();

    // An unknown production source in a producer-change endorsement: the server refuses.
    QWidget ginfo;
    ginfo.setObjectName("frmGInfoML");
    // The refusal needs all of this together: the loaded screen with this property, the mode, the
    // endorsement flag and the source code that the server does not know.
    ginfo.setProperty("m_bMainProd", true);
    forms::markLoaded(&ginfo);
    gstrAppMode = "ES";
    gbProducerChangeEndt = true;
    gstrPolDetProdSourceCd = "99";
    EXPECT_EQ(SearchProducerByCode(grid, "1"), ProducerSearchResult::Refused);
    EXPECT_EQ(SearchProducerByName(grid, "Z", "", "", 0), ProducerSearchResult::Refused);
    EXPECT_EQ(column(0), QStringList{""});
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// The comparison minds upper and lower case, so "bob" finds nothing although Bob is there. "Bo"
// fits rows 2 and 3 and takes the first, while "Bobb" goes on to row 3.
TEST_F(ProducerSearchTest, TypedPrefixSelectsTheFirstMatchingRow) {
    grid.setRows(4);
    grid.setTextMatrix(1, 0, "Ann");
    grid.setTextMatrix(2, 0, "Bob");
    grid.setTextMatrix(3, 0, "Bobby");
    const struct {
        const char* prefix;
        bool found;
        int row;
    } cases[] = {{"Bo", true, 2}, {"Bobb", true, 3}, {"A", true, 1}, {"bob", false, 3}, {"Zed", false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(SelectProducerGridRow(grid, c.prefix), c.found);
        // Where nothing matches, the row in the table is not compared.
        if (c.found) {
            EXPECT_EQ(grid.SelStartRow(), c.row);
            EXPECT_EQ(grid.SelEndRow(), c.row);
            EXPECT_EQ(grid.Col(), 5);
        }
    }
}

}  // namespace
}  // namespace koru::test
