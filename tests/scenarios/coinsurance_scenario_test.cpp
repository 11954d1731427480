// The underwriter shares the demo's rated WIP (W900000017) with two coinsurers: from the rating
// worksheet's Coinsurance, the screen opens without coinsurance; a participation level picked,
// the company's share typed, two coinsurers picked by name from the list a double-click opens, their
// shares typed so that all make 100, OK. The worksheet comes back with the company's share, the
// store holds the coinsurance, and the screen opened again shows it as saved.
#include "common/globals.h"
#include "tests/scenarios/premium_road.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class CoinsuranceScenario : public PremiumRoadTest {
protected:
    void openFromWorksheet() {
        clickOn("frmNewRate", "cmdCoinsurance");
        ASSERT_TRUE(waitForWindow("frmCoInsureDetail")) << activeWindow().toStdString() << " "
                                                         << boxText().toStdString();
    }
    static QString cell(int row, const char* heading) {
        return Look<QString>([row, heading] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmCoInsureDetail", "grdCoInDetail"));
            for (int c = 0; grid && c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                    return grid->item(row, c) ? grid->item(row, c)->text() : QString();
            return QString();
        });
    }
    static QString text(const char* box) {
        return Look<QString>([box] { return qobject_cast<QLineEdit*>(control("frmCoInsureDetail", box))->text(); });
    }
    static bool popupOpen() { return Look<bool>([] { return QApplication::activePopupWidget() != nullptr; }); }
    // The name list opened on the row's name cell by a double-click, the name reached with the
    // arrow keys (what is typed goes to the list's own box), Enter.
    void pickByName(int row, const QString& start) {
        const QPoint at = cellAt("frmCoInsureDetail", "grdCoInDetail", row, "Coinsurer Name");
        x.doubleClick(at);
        if (!waitUntil([] { return popupOpen(); }, 2500)) x.doubleClick(at);
        ASSERT_TRUE(waitUntil([] { return popupOpen(); }, 5000)) << boxText().toStdString();
        const auto highlighted = [] {
            return Look<QString>([] {
                auto* list = qobject_cast<QComboBox*>(control("frmCoInsureDetail", "cmbCoInsureName"));
                return list->view()->currentIndex().data().toString();
            });
        };
        x.key("Home");
        for (int i = 0; i < 10 && !highlighted().startsWith(start); ++i) x.key("Down");
        ASSERT_TRUE(highlighted().startsWith(start)) << highlighted().toStdString();
        x.key("Return");
        ASSERT_TRUE(waitUntil([] { return !popupOpen(); }, 5000));
    }
    // The row's share cell clicked, the share typed into the entry box and taken with Enter.
    void typeShare(int row, const QString& share) {
        x.click(cellAt("frmCoInsureDetail", "grdCoInDetail", row, "Share"));
        ASSERT_TRUE(waitUntil([] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"txtEntry"; },
                              5000))
            << focusName().toStdString();
        x.type(share);
        x.key("Return");
        ASSERT_TRUE(waitUntil([row] { return !cell(row, "Liability Amount").isEmpty(); }, 5000))
            << boxText().toStdString();
    }
};

TEST_F(CoinsuranceScenario, TwoCoinsurersPickedByNameAndSavedAreThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    readyToRate(QStringLiteral("W900000017"));
    ASSERT_NO_FATAL_FAILURE(toRatingScreen(QStringLiteral("W900000017")));
    ASSERT_NO_FATAL_FAILURE(rate());
    ASSERT_NO_FATAL_FAILURE(openFromWorksheet());
    // Never saved: no coinsurance, the whole share the company's.
    EXPECT_TRUE(text("txtQORShare").startsWith("100"));
    EXPECT_EQ(cell(0, "Coinsurer No."), "");
    shoot("opened");

    ASSERT_NO_FATAL_FAILURE(pick("frmCoInsureDetail", "cmbPartLevel", "Coinsurance - Company L"));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmCoInsureDetail", "txtQORShare"));
    x.key("a", {"Control"});
    x.type("40");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return text("txtQORShare").startsWith("40"); }, 5000)) << boxText().toStdString();
    shoot("share");

    ASSERT_NO_FATAL_FAILURE(pickByName(0, "Harbour"));
    ASSERT_NO_FATAL_FAILURE(pickByName(1, "Jade"));
    EXPECT_EQ(cell(0, "Coinsurer No."), "CO0001");
    EXPECT_EQ(cell(1, "Coinsurer Name"), "Jade River General Insurance");
    ASSERT_NO_FATAL_FAILURE(typeShare(0, "35"));
    ASSERT_NO_FATAL_FAILURE(typeShare(1, "25"));
    EXPECT_EQ(text("txtTotalShare"), "60.0000");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("entered");

    clickToLeave("frmCoInsureDetail", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmCoInsureDetail") == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(Look<Currency>([] { return gdblCompanyShare; }), Currency::fromWire("0.4").value());
    EXPECT_EQ(sqlValue("SELECT coin_level_cd || '/' || coin_indicator_cd FROM tcointermw WHERE wip_no = 'W900000017'"),
              "01/01");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolcoinw WHERE wip_no = 'W900000017' AND ((coinsurer_no = 'CO0001' "
                       "AND coin_seq_no = 1 AND share_pct = 35) OR (coinsurer_no = 'CO0003' AND coin_seq_no = 2 AND "
                       "share_pct = 25))"),
              2);
    EXPECT_EQ(sqlValue("SELECT lead_coinsurer_no FROM tpolicyw WHERE wip_no = 'W900000017'"), "CO0001");

    ASSERT_NO_FATAL_FAILURE(openFromWorksheet());
    EXPECT_EQ(cell(0, "Coinsurer No."), "CO0001");
    EXPECT_EQ(cell(0, "Coinsurer Name"), "Harbour Mutual Insurance Co.");
    EXPECT_EQ(cell(1, "Coinsurer No."), "CO0003");
    EXPECT_EQ(cell(1, "Share"), "25.0000");
    EXPECT_TRUE(text("txtQORShare").startsWith("40"));
    shoot("reopened");
    clickForBox("frmCoInsureDetail", "cmdCancel");
    EXPECT_FALSE(answerBox("y").isEmpty());
    ASSERT_TRUE(waitUntil([] { return screen("frmCoInsureDetail") == nullptr; }, 10000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
