// The underwriter at the rating screen of the demo's marine WIP (W900000772) opens its rows'
// detail screens by their double-click: the Marine Liability section's liability type and
// conditions picked and saved; the Goods in Transit risk's commodities, two moved in (a button, a
// double-click) and the one it covered moved out, saved by OK; the All Risks coverage's tax code.
// Opened again, each screen shows what was saved, and the store holds it.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class MarineScenario : public RatingRowsScenario {
protected:
    // A marine worksheet shows its locations rolled up: a double-click on the location's mark shows
    // its rows.
    void unrollLocation() {
        const auto shown = [] {
            return Look<bool>([] {
                auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
                return !spread->RowHidden(gaGridRows[size_t(rowNamed("Marine Liability"))].Phys + 1);
            });
        };
        x.doubleClick(worksheetCell(2, 1));
        ASSERT_TRUE(waitUntil(shown, 5000)) << boxText().toStdString();
    }
    // The screen point of a list box's entry whose text begins so; the entry made visible first.
    static QPoint entry(const char* list, const QString& start) {
        return Look<QPoint>([=] {
            auto* l = qobject_cast<QListWidget*>(control("frmMarComm", list));
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith(start)) {
                    l->scrollToItem(l->item(i));
                    return l->viewport()->mapToGlobal(l->visualItemRect(l->item(i)).center());
                }
            return QPoint();
        });
    }
    static QStringList entries(const char* list) {
        return Look<QStringList>([=] {
            auto* l = qobject_cast<QListWidget*>(control("frmMarComm", list));
            QStringList out;
            for (int i = 0; i < l->count(); ++i) out << l->item(i)->text().trimmed();
            return out;
        });
    }
    static QString chosen(const char* screenName, const char* list) {
        return Look<QString>([=] { return control(screenName, list)->property("currentText").toString().trimmed(); });
    }
};

TEST_F(MarineScenario, LiabilityCodesCommoditiesAndTaxCodeSavedAreThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000772", "Marine Liability"));
    ASSERT_NO_FATAL_FAILURE(unrollLocation());
    shoot("worksheet");

    drillInto("Marine Liability", 3);
    ASSERT_TRUE(waitForWindow("frmMar_Liab")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pick("frmMar_Liab", "cboLiability", "Freight"));
    ASSERT_NO_FATAL_FAILURE(pick("frmMar_Liab", "cboConditions", "Institute Cargo Clauses (A)"));
    shoot("liability");
    clickToLeave("frmMar_Liab", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_Liab"); }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT liability_cd || '/' || condition_cd FROM tpmarcgow WHERE wip_no = 'W900000772' AND "
                       "sect_no = 1 AND risk_no = 0"),
              "02/ICCA");
    EXPECT_TRUE(row("Marine Liability").Changed);

    drillInto("Goods in Transit", 4);
    ASSERT_TRUE(waitForWindow("frmMarComm")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(entries("lstSelectedCommodities"), QStringList{"Textiles and Garments"});
    x.click(entry("lstAvailableCommodities", "Electronic"));
    ASSERT_TRUE(waitUntil([] { return control("frmMarComm", "cmdAddCommodities")->isEnabled(); }, 5000));
    clickOn("frmMarComm", "cmdAddCommodities");
    ASSERT_TRUE(waitUntil([] { return entries("lstSelectedCommodities").size() == 2; }, 5000));
    x.doubleClick(entry("lstAvailableCommodities", "Foodstuffs"));
    ASSERT_TRUE(waitUntil([] { return entries("lstSelectedCommodities").size() == 3; }, 5000));
    x.click(entry("lstSelectedCommodities", "Textiles"));
    ASSERT_TRUE(waitUntil([] { return control("frmMarComm", "cmdRemoveCommodities")->isEnabled(); }, 5000));
    clickOn("frmMarComm", "cmdRemoveCommodities");
    ASSERT_TRUE(waitUntil([] { return entries("lstSelectedCommodities").size() == 2; }, 5000));
    EXPECT_EQ(entries("lstSelectedCommodities"), (QStringList{"Electronic Goods", "Foodstuffs"}));
    shoot("commodities");
    clickToLeave("frmMarComm", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMarComm"); }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpmarcommw WHERE wip_no = 'W900000772' AND sect_no = 2 AND risk_no = 2 "
                       "AND commodity_cd IN (1020, 1050)"),
              2);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpmarcommw WHERE wip_no = 'W900000772' AND commodity_cd = 1030"), 0);

    drillInto("All Risks", 5);
    ASSERT_TRUE(waitForWindow("frmmarcv")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(chosen("frmmarcv", "cboTaxPctcd").startsWith("VAT 6 per cent"));
    ASSERT_NO_FATAL_FAILURE(pick("frmmarcv", "cboTaxPctcd", "VAT 9"));
    shoot("tax-code");
    clickToLeave("frmmarcv", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmmarcv"); }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT tax_pct_cd FROM tcovextnw WHERE wip_no = 'W900000772' AND cov_no = 2"), "V09");

    // Opened again, each shows what was saved.
    drillInto("Marine Liability", 3);
    ASSERT_TRUE(waitForWindow("frmMar_Liab"));
    EXPECT_TRUE(chosen("frmMar_Liab", "cboLiability").startsWith("Freight Forwarder"));
    EXPECT_TRUE(chosen("frmMar_Liab", "cboConditions").startsWith("Institute Cargo Clauses (A)"));
    clickToLeave("frmMar_Liab", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMar_Liab"); }, 10000));
    drillInto("Goods in Transit", 4);
    ASSERT_TRUE(waitForWindow("frmMarComm"));
    EXPECT_EQ(entries("lstSelectedCommodities"), (QStringList{"Electronic Goods", "Foodstuffs"}));
    shoot("commodities-reopened");
    clickToLeave("frmMarComm", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMarComm"); }, 10000)) << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
