// The underwriter on the worksheet of the demo's excess liability WIP (W900000168): from the
// pop-up menu of its public liability section, "Liability Layers" opens the layer screen, where
// three layers are added with their limits typed, their attachment points following, and saved;
// "Liability Rating Details" opens the section's premium breakdown, where the first risk's line
// takes an exposure and rate type "C" with a rate, shows its premium, and is saved and found again.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/excess_liability_worksheet.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Both tests start from the same worksheet and reach their screens through the section menu. The
// helpers address grid cells by row and column heading, so a column may move without breaking a
// test, but a changed heading breaks it.
class LiabilityTermsScenario : public ExcessLiabilityWorksheetScenario {
protected:
    // Takes the first column whose heading equals the given text exactly, inner double spaces
    // included, as in "100%  Limit". A missing grid, heading or cell item also gives an empty
    // string, so a failed lookup reads the same as an empty cell.
    static QString cell(const char* screenName, const char* gridName, int row, const char* heading) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control(QString::fromLatin1(screenName), QString::fromLatin1(gridName)));
            for (int c = 0; grid && c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                    return grid->item(row, c) ? grid->item(row, c)->text() : QString();
            return QString();
        });
    }
    // A cell clicked, the text typed into it, Tab.
    void typeInto(const char* screenName, const char* gridName, int row, const char* heading, const QString& text) {
        const QPoint at = cellAt(QString::fromLatin1(screenName), QString::fromLatin1(gridName), row,
                                 QString::fromLatin1(heading));
        // A negative x is treated as cell not found, and stopping here keeps the click from
        // landing elsewhere. The assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test too.
        ASSERT_GE(at.x(), 0) << heading;
        x.click(at);
        x.settle();
        x.type(text);
        x.key("Tab");
        x.settle();
    }
    static bool gone(const char* screenName) {
        return Look<bool>([=] { return screen(QString::fromLatin1(screenName)) == nullptr; });
    }
};

// Each attachment point is the sum of the limits below it: 0 for the first layer, 1,000,000 for
// the second, and 1,000,000 + 2,000,000 = 3,000,000 for the third.
TEST_F(LiabilityTermsScenario, ThreeLayersAddedWithTheirLimitsAreSaved) {
    ASSERT_NO_FATAL_FAILURE(toWorksheet());
    ASSERT_NO_FATAL_FAILURE(fromSectionMenu("Liability Layers", "frmLiabilityLimitLayers"));
    const char* const limits[] = {"1000000", "2000000", "5000000"};
    for (int row = 0; row < 3; ++row) {
        clickOn("frmLiabilityLimitLayers", "cmdAddLayer");
        // The new line counts as present once its Layer cell has text. Typing sooner could miss
        // the row. This relies on the grid starting empty, so that the loop's row is the line just
        // added.
        ASSERT_TRUE(waitUntil([=] { return !cell("frmLiabilityLimitLayers", "sprDetails", row, "Layer").isEmpty(); },
                              5000))
            << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(
            typeInto("frmLiabilityLimitLayers", "sprDetails", row, "100%  Limit", QString::fromLatin1(limits[row])));
        // Only the middle layer is declined, so the stored flags must come out as Y, N, Y and a
        // value applied to every row would show.
        ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabilityLimitLayers", "sprDetails", row, "ZUB  Involvement",
                                         row == 1 ? QStringLiteral("n") : QStringLiteral("y")));
    }
    EXPECT_EQ(cell("frmLiabilityLimitLayers", "sprDetails", 2, "Layer"), "Second Excess");
    EXPECT_EQ(cell("frmLiabilityLimitLayers", "sprDetails", 1, "Attachment  Point"), "1,000,000.00");
    EXPECT_EQ(cell("frmLiabilityLimitLayers", "sprDetails", 2, "Attachment  Point"), "3,000,000.00");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("layers");
    clickToLeave("frmLiabilityLimitLayers", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return gone("frmLiabilityLimitLayers"); }, 10000)) << boxText().toStdString();
    // The store numbers layers from 0, like the grid rows. Each alternative describes one layer
    // completely, so a wrong limit, attachment point or flag in any of them brings the count below
    // 3.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tliablayerw WHERE wip_no = 'W900000168' AND ((layer_no = 0 AND "
                       "limit_amt = 1000000 AND attach_point_amt = 0 AND involve_fg = 'Y') OR (layer_no = 1 AND "
                       "limit_amt = 2000000 AND attach_point_amt = 1000000 AND involve_fg = 'N') OR (layer_no = 2 AND "
                       "limit_amt = 5000000 AND attach_point_amt = 3000000 AND involve_fg = 'Y'))"),
              "3");
}

TEST_F(LiabilityTermsScenario, ARiskLineRatedPerCentIsSavedAndFoundAgain) {
    ASSERT_NO_FATAL_FAILURE(toWorksheet());
    ASSERT_NO_FATAL_FAILURE(fromSectionMenu("Liability Rating Details", "frmLiabRatingDet"));
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 0, "Risk Code"), "00001");
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 1, "Risk Desc"), "Tenants");
    ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabRatingDet", "grdPremDet", 0, "Estimated Exposure", "4000000"));
    // Rate type: the cell's list opened by a double-click, "Rate Per Cent" reached by its keys.
    const QPoint rateType = cellAt("frmLiabRatingDet", "grdPremDet", 0, "Rate Type");
    x.doubleClick(rateType);
    // Gives an empty string while the focus is not on a combo box. Only the first 20 characters of
    // the entry are compared, so any text after them does not matter.
    const auto editor = [] {
        return Look<QString>([] {
            auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
            return list ? list->currentText().left(20).trimmed() : QString();
        });
    };
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return qobject_cast<QComboBox*>(QApplication::focusWidget()); }); },
                          5000))
        << focusName().toStdString();
    // Stops as soon as the wanted entry is current and presses Down at most six times, so a list
    // without that entry fails at the next assertion instead of looping forever.
    for (int i = 0; i < 6 && editor() != u"Rate Per Cent"; ++i) x.key("Down");
    ASSERT_EQ(editor(), "Rate Per Cent");
    x.key("Tab");
    x.settle();
    ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabRatingDet", "grdPremDet", 0, "Rate Amount", "0.15"));
    // The rate is taken per hundred of exposure: 4,000,000 x 0.15 / 100 = 6,000.00.
    ASSERT_TRUE(waitUntil([] { return cell("frmLiabRatingDet", "grdPremDet", 0, "Calculated Premium") == u"6,000.00"; },
                          5000))
        << cell("frmLiabRatingDet", "grdPremDet", 0, "Calculated Premium").toStdString() << boxText().toStdString();
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 0, "Deposit Premium"), "6,000.00");
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 0, "Estimated Exposure"), "4,000,000.00");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("rated");
    clickToLeave("frmLiabRatingDet", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return gone("frmLiabRatingDet"); }, 10000)) << boxText().toStdString();
    // The line is looked up by its computed premium, so a premium stored differently gives no
    // matching row and fails the comparison as well.
    EXPECT_EQ(sqlValue("SELECT risk_code_txt || '/' || rate_type_cd || '/' || wksht_risk_fg FROM tliabdetw WHERE "
                       "wip_no = 'W900000168' AND calc_premium_amt = 6000"),
              "00001/C/Y");
    // The quarterly audit's schedule from the inception date.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tadjpremw WHERE wip_no = 'W900000168'"), "4");

    // Opening the screen again shows that the values come back after it was closed. The rate typed
    // as 0.15 returns with four decimals, and the second risk is still listed although nothing was
    // entered for it.
    ASSERT_NO_FATAL_FAILURE(fromSectionMenu("Liability Rating Details", "frmLiabRatingDet"));
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 0, "Calculated Premium"), "6,000.00");
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 0, "Rate Amount"), "0.1500");
    EXPECT_EQ(cell("frmLiabRatingDet", "grdPremDet", 1, "Risk Code"), "00002");
    shoot("reopened");
    // Leaving by Cancel brings up a box here even though nothing was typed since reopening. It has
    // to be answered before the screen can go, and its non-empty text shows that it appeared.
    clickForBox("frmLiabRatingDet", "cmdCancel");
    EXPECT_FALSE(answerBox("y").isEmpty());
    ASSERT_TRUE(waitUntil([] { return gone("frmLiabRatingDet"); }, 10000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
