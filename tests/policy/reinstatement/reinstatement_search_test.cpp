// The reinstatement screen's search on a fixture screen: the text from its own boxes, the
// question before a listed result is replaced, and the grid filled from result rows laid out per
// case (a stand-in answers the search), restricted rows left out.
#include "tests/policy/selection/policy_fixture.h"

#include "clients/client_load.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "policy/reinstatement/reinstatement_search.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// The reinstatement screen as the routines see it: a table of texts and what was set on it.
class ReinstatementFixture : public ReinstatementScreen {
public:
    QString policyNoText() override { return policyNo; }
    QString certificateNoText() override { return certificateNo; }
    QString userIdText() override { return user; }
    QString cellText(int row, int col) override { return cells.value({row, col}); }
    void setCellText(int row, int col, const QString& text) override { cells[{row, col}] = text; }
    int rowCount() override { return rows; }
    void setRowCount(int n) override {
        for (auto it = cells.begin(); it != cells.end();)
            it = it.key().first >= n ? cells.erase(it) : std::next(it);
        rows = n;
    }
    void setFixedRows(int n) override { fixedRows = n; }
    int gridHeight() override { return height; }
    void setGridHeight(int twips) override { height = twips; }
    int rowHeight(int) override { return 240; }
    void setColumnRightAligned(int col) override { rightAligned.insert(col); }
    void setScrollBars(ScrollBars b) override { bars = b; }
    void setListButtonsEnabled(bool on) override { listButtons = on; }

    QString policyNo, certificateNo, user = QStringLiteral("ALL USER");
    QMap<QPair<int, int>, QString> cells;
    int rows = 1, fixedRows = 1, height = kReinstatementGridHeight;
    QSet<int> rightAligned;
    ScrollBars bars = ScrollBars::None;
    bool listButtons = false;
};

class ReinstatementSearchTest : public PolicySession {
protected:
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gstrAppMode = QStringLiteral("IS");
        gbRightPrintExport = true;
        ClearClientRecord();
        ClearProducerRecord(gProducerMain);
        ASSERT_NO_FATAL_FAILURE(restrictLogin());
    }
    // A search result row (31 columns); passes the login's restrictions unless refused.
    static QStringList row(const QString& policy, const QMap<int, QString>& values = {}, bool refused = false) {
        QStringList r;
        for (int i = 1; i <= 31; ++i) r << QString();
        r[0] = policy;
        r[28] = refused ? QStringLiteral("XYZ") : QStringLiteral("CHN");
        r[25] = QStringLiteral("G1");
        for (auto it = values.begin(); it != values.end(); ++it) r[it.key() - 1] = it.value();
        return r;
    }
    ReinstatementFixture screen;
};

// The text is the policy search of "IS" on the reinstatement screen's own boxes, whatever the
// selection screen's boxes hold.
TEST_F(ReinstatementSearchTest, TheSearchTextTakesTheScreensOwnBoxes) {
    SelectScreen selection;
    selection.policyNo.setText("P000000777");
    selection.certificateNo.setText("9");
    screen.policyNo = "P000000001";
    screen.certificateNo = "2";
    EXPECT_EQ(CreateReinstatementSearchSQL(screen),
              "EXECUTE CL_CHN_SELECT_POLICY '001', 'P000000001', 'IS', 'ALL USER', 1, 2, 'C ', 'CHN001'");
    screen.policyNo.clear();
    gClientRecord.ClientId = QStringLiteral("8000002");
    gProducerMain.ProducerCd = QStringLiteral("1");
    EXPECT_TRUE(CreateReinstatementSearchSQL(screen).startsWith("EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER 'CHN001', '001', "
                                                                "'8000002', '1', 'ALL USER', 'IS'"))
        << CreateReinstatementSearchSQL(screen).toStdString();
    ClearClientRecord();
    EXPECT_TRUE(CreateReinstatementSearchSQL(screen).startsWith("EXECUTE CL_CHN_SELECT_POLICY_PRODUCER '1', 'IS'"));
    ClearProducerRecord(gProducerMain);
    EXPECT_TRUE(CreateReinstatementSearchSQL(screen).isEmpty());
}

// A listed policy asks 133 before it is replaced; No keeps the list.
TEST_F(ReinstatementSearchTest, ReplacingAListedResultAsksFirst) {
    EXPECT_TRUE(ConfirmReinstatementListReplace(screen));
    EXPECT_TRUE(boxes->texts().isEmpty());
    screen.cells[{1, 0}] = "P000000001";
    for (const int answer : {forms::vbNo, forms::vbYes}) {
        boxes->clear();
        boxes->queueAnswer(answer);
        EXPECT_EQ(ConfirmReinstatementListReplace(screen), answer == forms::vbYes);
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(133)});
    }
}

// The grid by what the search gave: the columns written (the cancellation date from column 18,
// else 16; column 9 left empty), the grid growing for the first ten rows, restricted rows left
// out, and a first row without a policy keeping the list as it was.
TEST_F(ReinstatementSearchTest, TheGridByTheSearchResult) {
    struct Case {
        const char* what;
        QVector<QStringList> rows;
        bool found;
        int gridRows;  // caption row included
        int height;
        ReinstatementScreen::ScrollBars bars;
    };
    QVector<QStringList> ten, eleven;
    for (int i = 1; i <= 11; ++i) (i <= 10 ? ten : eleven) << row(QStringLiteral("P%1").arg(i, 9, 10, QChar(u'0')));
    eleven = ten + eleven;
    using Bars = ReinstatementScreen::ScrollBars;
    const Case cases[] = {
        {"nothing found", {}, false, 3, 0, Bars::None},
        {"a first row without a policy", {row(""), row("P000000001")}, true, 3, 0, Bars::None},
        {"every row refused", {row("P000000001", {}, true), row("P000000002", {}, true)}, true, 2, 495, Bars::Horizontal},
        {"ten rows", ten, true, 11, 495 + 10 * 240, Bars::Horizontal},
        {"eleven rows", eleven, true, 12, 495 + 10 * 240, Bars::Both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure search("CL_CHN_SELECT_POLICY", c.rows);
        screen = ReinstatementFixture{};
        screen.policyNo = "P";
        // A list shown before the search.
        screen.rows = 3;
        screen.height = 0;
        screen.cells[{1, 0}] = "OLD";
        screen.listButtons = !c.found;
        EXPECT_EQ(SearchReinstatementPolicies(screen), c.found);
        EXPECT_EQ(screen.listButtons, c.found);
        EXPECT_EQ(screen.rows, c.gridRows);
        EXPECT_EQ(screen.height, c.height);
        EXPECT_EQ(screen.bars, c.bars);
        ASSERT_EQ(search.calls.size(), 1);
        EXPECT_EQ(search.calls[0].value(2).trimmed(), "IS");
        if (c.gridRows > 3) {
            EXPECT_EQ(screen.cellText(1, 0), "P000000001");
            EXPECT_EQ(screen.fixedRows, 1);
        }
    }
    EXPECT_TRUE(boxes->texts().isEmpty());
}

TEST_F(ReinstatementSearchTest, TheColumnsOfAListedPolicy) {
    const QMap<int, QString> values{{2, " 0 "},          {3, "000001"},      {4, "2"},
                                    {5, "Great"},        {6, "Wall"},        {10, "PRP01 "},
                                    {12, "1"},           {13, "Brokers Ltd"}, {14, "03/01/2027"},
                                    {16, "09/01/2026"},           {18, ""},
                                    {19, "M1"},          {20, "3"},          {21, "1234567.5"},
                                    {22, "CNY"},         {23, "SB"},         {24, "Paid"},
                                    {25, "01/01/1900"},         {26, "G1"},
                                    {27, "Broker"}};
    QMap<int, QString> withCancel = values;
    withCancel[18] = "10/01/2026";
    StandInProcedure search("CL_CHN_SELECT_POLICY",
                            QVector<QStringList>{row("P000000001", values), row("P000000002", withCancel)});
    screen.policyNo = "P";
    ASSERT_TRUE(SearchReinstatementPolicies(screen));
    QStringList first;
    for (int c = 0; c < 19; ++c) first << screen.cellText(1, c);
    EXPECT_EQ(first, (QStringList{"P000000001", "0", "2", "000001", "03/01/2027", "09/01/2026", "PRP01",
                                  "1 Brokers Ltd", "Great Wall", "", "M1", "3", "1,234,567.50", "CNY", "SB", "Paid",
                                  "", "G1", "Broker"}));
    EXPECT_EQ(screen.cellText(2, 5), "10/01/2026");
    EXPECT_EQ(screen.rightAligned, (QSet<int>{11, 12}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
