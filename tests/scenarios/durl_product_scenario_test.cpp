// A loss-history request becomes a policy in work, as an underwriter finishes it: after the
// producer mapping the product screen lists the request's products, OK takes the product to its
// locations, each location gets a section and a risk picked from the lists, OK is confirmed and the
// WIP's general information opens with the product and the worksheet rows mapped.
#include "tests/scenarios/scenario_fixture.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class DurlProductScenario : public ScenarioTest {
protected:
    // Where item row of a list of the product screen is, in the list's own coordinates.
    QPoint itemAt(const char* list, int row) {
        return Look<QPoint>([&] {
            auto* l = qobject_cast<QListWidget*>(control("frmDurlprod", QString::fromLatin1(list)));
            if (!l || row >= l->count()) return QPoint(-1, -1);
            const QRect r = l->visualItemRect(l->item(row));
            return l->viewport()->mapTo(l, QPoint(r.left() + 20, r.center().y()));
        });
    }
    int count(const char* list) {
        return Look<int>([&] {
            auto* l = qobject_cast<QListWidget*>(control("frmDurlprod", QString::fromLatin1(list)));
            return l ? l->count() : -1;
        });
    }
    QString item(const char* list, int row) {
        return Look<QString>([&] {
            auto* l = qobject_cast<QListWidget*>(control("frmDurlprod", QString::fromLatin1(list)));
            return l && row < l->count() ? l->item(row)->text() : QString();
        });
    }
    // The location's section (first in its list) and first risk, as the user picks them.
    void pickFor(int location) {
        clickOn("frmDurlprod", "lstLocation", itemAt("lstLocation", location));
        ASSERT_TRUE(waitUntil([this] { return count("lstSection") > 0; })) << boxText().toStdString();
        clickOn("frmDurlprod", "lstSection", itemAt("lstSection", 0));
        ASSERT_TRUE(waitUntil([this] { return count("lstRisk") > 0; })) << boxText().toStdString();
        const QPoint risk = itemAt("lstRisk", 0);
        x.doubleClick(at("frmDurlprod", "lstRisk", risk));
        ASSERT_TRUE(waitUntil([&] { return item("lstLocation", location).contains(u'/'); }))
            << item("lstLocation", location).toStdString() << boxText().toStdString();
    }
};

TEST_F(DurlProductScenario, TheProductAndEachLocationsRiskGoIntoTheWipAndItsGeneralInformationOpens) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_TRUE(waitUntil([] { return control("frmMain", "CmdDurl")->isEnabled(); }));
    clickOn("frmMain", "CmdDurl");
    ASSERT_TRUE(waitForWindow("frmDURLRequestSelection")) << activeWindow().toStdString() << " "
                                                          << boxText().toStdString();
    clickOn("frmDURLRequestSelection", "txtRequestNumber");
    x.type("260601");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmDurlProducer")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const QString wip =
        sqlValue("SELECT wip_no FROM tdurlmastw WHERE durl_request_no = '000260601' AND wip_no <> 'W900000300'");
    ASSERT_FALSE(wip.isEmpty());
    clickOn("frmDurlProducer", "txtKORUProducerCode");
    x.type("1");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return control("frmDurlProducer", "cmdOK")->isEnabled(); }));
    clickOn("frmDurlProducer", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmDurlprod")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("products");

    // The product row is current: OK lists the WIP's locations.
    clickOn("frmDurlprod", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return control("frmDurlprod", "frm_DurlProd")->isVisible(); }))
        << boxText().toStdString();
    ASSERT_EQ(count("lstLocation"), 2);
    // OK before every location has its risk names the first one without.
    clickOn("frmDurlprod", "cmdOK");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }));
    EXPECT_TRUE(answerBox().endsWith(" '1'.")) << boxText().toStdString();
    for (int location : {0, 1}) ASSERT_NO_FATAL_FAILURE(pickFor(location));
    EXPECT_TRUE(item("lstLocation", 0).endsWith("-> 01/00001/00001")) << item("lstLocation", 0).toStdString();
    shoot("locations");

    clickOn("frmDurlprod", "cmdOK");
    ASSERT_TRUE(waitForWindow("QMessageBox"));
    EXPECT_EQ(boxText(), said("The WIP will be given the chosen product, sections and risks. Continue?"));
    // Cancel is the box's default: the user moves to OK.
    x.key("Tab", {"Shift"});
    answerBox("space");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT product_cd FROM tpolicyw WHERE wip_no = '" + wip + "'"), "PRP01");
    EXPECT_EQ(sqlValue("SELECT key_loc_fg FROM tlocatew WHERE wip_no = '" + wip + "' AND loc_no = 1"), "Y");
    // Every coverage row the request made carries a product risk now.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip +
                       "' AND level_cd = 'C' AND durl_cov_cd IS NOT NULL AND risk_cd = 0"),
              0);
    EXPECT_GT(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip + "' AND level_cd = 'C' AND risk_cd <> 0"),
              0);
    EXPECT_FALSE(Look<bool>([] { return screen("frmDurlprod") != nullptr; }));
    shoot("general-information");
}

}  // namespace
}  // namespace koru::test
