// The older request selection, which no command opens in this edition: shown over the main menu,
// an underwriter picks the insured-name order from its Options menu, looks at a request's
// locations and goes back, takes the property request whose producer the office does not know,
// enters the office's producer by its code and reaches the product screen with the request's
// major line, minor line and inception date handed over.
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/registry.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class DurlRequestListScenario : public ScenarioTest {
protected:
    static int listRows() {
        return Look<int>([] { return qobject_cast<QTableWidget*>(control("frmDurl", "grddurlsel"))->rowCount(); });
    }
    static bool loaded() { return Look<bool>([] { return control("frmDurl", "cmdCancel")->isEnabled(); }); }
    // The Options menu opened from its title and the item clicked.
    void pickOrder(const QString& item) {
        const QPoint title = Look<QPoint>([] {
            auto* bar = screen("frmDurl")->findChild<QMenuBar*>();
            auto* menu = screen("frmDurl")->findChild<QMenu*>(QStringLiteral("MnuDURL"));
            return bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center());
        });
        x.click(title);
        ASSERT_TRUE(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 5000));
        const QPoint at = Look<QPoint>([item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* a : menu->actions())
                if (a->text().remove(u'&') == item) return menu->mapToGlobal(menu->actionGeometry(a).center());
            return QPoint(-1, -1);
        });
        ASSERT_GE(at.x(), 0) << item.toStdString();
        x.click(at);
    }
    // The request's row clicked, by its number.
    void clickRequest(const QString& number) {
        const int row = Look<int>([number] {
            auto* grid = qobject_cast<forms::Grid*>(control("frmDurl", "grddurlsel"));
            for (int r = 1; r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, 5) == number) return r - 1;
            return -1;
        });
        ASSERT_GE(row, 0) << number.toStdString();
        x.click(cellAt("frmDurl", "grddurlsel", row, "RequestNumber"));
    }
};

TEST_F(DurlRequestListScenario, ANewBusinessRequestIsMatchedToAProducerAndReachesTheProductScreen) {
    // The request's WIP names the producer as the loss-history system does: no producer here.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tpolicyw SET producer_cd = '999001' WHERE wip_no = 'W900000300'"));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    OnScreen([] { QTimer::singleShot(0, [] { if (QWidget* s = LoadScreen(QStringLiteral("frmDurl"))) s->show(); }); });
    ASSERT_TRUE(waitForWindow("frmDurl")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return loaded(); }));
    // No order is chosen yet: the list stays empty until the user picks one.
    EXPECT_EQ(listRows(), 0);
    ASSERT_NO_FATAL_FAILURE(pickOrder(QStringLiteral("Insured Name Sequence")));
    ASSERT_TRUE(waitUntil([] { return loaded() && listRows() == 5; })) << boxText().toStdString();
    shoot("list");

    // The request's locations and coverages, and back.
    ASSERT_NO_FATAL_FAILURE(clickRequest(QStringLiteral("260601")));
    clickOn("frmDurl", "cmdDetails");
    ASSERT_TRUE(waitUntil([] { return listRows() == 6; })) << boxText().toStdString();
    shoot("details");
    clickOn("frmDurl", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return loaded() && listRows() == 5; })) << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(clickRequest(QStringLiteral("260601")));
    clickOn("frmDurl", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmDurl", "frmProducer")->isVisible(); }); }))
        << boxText().toStdString();
    EXPECT_FALSE(Look<bool>([] { return control("frmDurl", "cmdOK")->isEnabled(); }));
    EXPECT_EQ(Look<QString>([] { return control("frmDurl", "lblOrgPrdNM")->property("text").toString(); }), "999001");
    clickOn("frmDurl", "txtprodcode");
    x.type("1");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmDurl", "cmdOK")->isEnabled(); }); }))
        << boxText().toStdString();
    shoot("producer");
    clickOn("frmDurl", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmDurlprod")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrDurlMajorLineCd + u'|' + gstrDurlMinorLineCd; }), "06|A");
    EXPECT_FALSE(Look<QString>([] { return gstrDurlEffectiveDt; }).isEmpty());
    EXPECT_EQ(Look<QString>([] { return control("frmDurlprod", "txtwipno")->property("text").toString().trimmed(); }),
              "W900000300");
    EXPECT_EQ(Look<QString>([] { return control("frmDurlprod", "txtProduct")->property("text").toString(); }), "PRP01");
    EXPECT_FALSE(Look<bool>([] { return screen("frmDurl")->isEnabled(); }));
}

}  // namespace
}  // namespace koru::test
