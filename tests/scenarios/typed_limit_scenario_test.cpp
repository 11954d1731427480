// The underwriter gives the risk of the demo's new business left on the rating screen (W900000070)
// a limit and goes on however he likes: the risk and the coverage that takes its limit from it
// carry what he typed or chose, and Rate prices the coverage by it; a list he leaves without
// choosing keeps the limit it showed.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/gridstore.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Lines of the worksheet: 2 the location, 3 its section, 4 the risk, 5 the coverage; 6 is the
// limits column, 9 the premium. The coverage is priced at 0.15% of its limit less its deductible
// of 5,000.
class TypedLimitScenario : public ScenarioTest {
protected:
    // The risk carries the coverage's limit, which the coverage then takes from it; typedAtRisk:
    // the office's product takes a typed limit at the risk (the demo's offers a list only).
    void openDemoWorksheet(bool typedAtRisk) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        grantProductAuthority(QStringLiteral("PRP01"));
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE twrkgrid SET per_occ_limit_amt = 250000 WHERE "
                                                           "wip_no = 'W900000070' AND level_cd = 'R'"));
        if (typedAtRisk)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("UPDATE tliabtype SET liab_type_cd = '04' WHERE product_cd = 'PRP01' AND "
                                       "section_cd = '01' AND level_cd = 'R'"));
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000070")));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
    void rate() { rateWorksheet(); }
    void waitRated() {
        if (!waitUntil([] { return worksheetRated(); }, 30000)) FAIL() << activeWindow().toStdString();
    }
    // The per-occurrence limits the worksheet holds for the risk and the coverage, "risk/coverage".
    static QString held() {
        return Look<QString>([] {
            QStringList limits;
            for (qint16 i = 0; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (r.Level == "R" || r.Level == "C") limits << r.PerOccLimit.toShortText();
            }
            return limits.join(u'/');
        });
    }
    // The stored limit and premium (in cents) of a worksheet row of the demo WIP.
    QString stored(const char* level) { return storedLimitAndPremium(QStringLiteral("W900000070"), level); }
    QPoint tool(const char* name) {
        return Look<QPoint>([name] {
            QWidget* rating = screen("frmNewRate");
            QWidget* w = rating->findChild<QToolBar*>("tlbToolbar")->widgetForAction(rating->findChild<QAction*>(name));
            return w->mapToGlobal(w->rect().center());
        });
    }
    QPoint menuTitle(const char* name) {
        return Look<QPoint>([name] {
            QWidget* rating = screen("frmNewRate");
            auto* bar = rating->findChild<QMenuBar*>();
            return bar->mapToGlobal(bar->actionGeometry(rating->findChild<QMenu*>(name)->menuAction()).center());
        });
    }
};

// Each way out of the typed cell, one after the other on the one worksheet, each rated at its end.
TEST_F(TypedLimitScenario, ALimitTypedAtARiskReachesItsCoverageWhateverTheUserDoesNext) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet(true));
    const struct {
        const char* way;
        const char* typed;
        std::function<void()> leave;  // ends with the worksheet rated
    } cases[] = {
        {"Tab, a click on another line, Rate", "400000",
         [&] {
             x.key("Tab");
             x.settle();
             x.click(worksheetCell(3, 3));
             x.settle();
             rate();
         }},
        {"Enter, Rate", "410000",
         [&] {
             x.key("Return");
             rate();
         }},
        {"Tab, Enter, Rate", "420000",
         [&] {
             x.key("Tab");
             x.key("Return");
             rate();
         }},
        {"Rate at once", "430000", [&] { rate(); }},
        {"the toolbar's Calculate", "440000",
         [&] {
             x.click(tool("tool3"));
             waitRated();
         }},
        {"a menu opened and put away, a click on another line, Rate", "450000",
         [&] {
             x.click(menuTitle("mnuDetails"));
             x.settle();
             x.key("Escape");
             x.click(worksheetCell(5, 5));
             rate();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        x.click(worksheetCell(4, 6));
        x.settle();
        x.type(c.typed);
        x.settle();
        ASSERT_NO_FATAL_FAILURE(c.leave());
        shoot(QStringLiteral("rated-%1").arg(QLatin1String(c.typed)));
        const Currency limit = *Currency::parse(QLatin1String(c.typed), u'.', QChar());
        const Currency premium = (limit - Currency::fromWhole(5000)) * 15 / 10000;
        EXPECT_EQ(worksheetText(4, 6), limit.toText(2, u'.', u',', true));
        EXPECT_EQ(held(), limit.toShortText() + u'/' + limit.toShortText());
        EXPECT_EQ(worksheetText(5, 9), premium.toText(2, u'.', u',', true));
        EXPECT_EQ(stored("R").section(u'/', 0, 0), QLatin1String(c.typed));
        EXPECT_EQ(stored("C"), QLatin1String(c.typed) + u'/' + QString::number(premium.units() / 100));
    }
}

// The demo's risk offers a list of limits and takes no other: an entry chosen with the keys reaches
// the coverage; the list opened again and left without a choice, by a typed amount it does not
// offer or by F2 alone, keeps the limit (it showed it written with its separators).
TEST_F(TypedLimitScenario, AListOfLimitsLeftWithoutAChoiceKeepsTheLimit) {
    ASSERT_NO_FATAL_FAILURE(openDemoWorksheet(false));
    // At the risk's limits cell: the keys given, Tab, a click on another line.
    const auto atRiskLimit = [&](const std::function<void()>& keys) {
        x.click(worksheetCell(4, 6));
        x.settle();
        keys();
        x.settle();
        shoot("list-open");
        x.key("Tab");
        x.settle();
        x.click(worksheetCell(3, 3));
        x.settle();
    };
    atRiskLimit([&] {
        x.key("F2");
        x.settle();
        x.key("Down");
    });
    ASSERT_EQ(worksheetText(4, 6), "1,000,000.00/2,000,000.00");
    ASSERT_EQ(held(), "1000000/1000000");

    const struct {
        const char* way;
        std::function<void()> keys;
    } cases[] = {
        {"an amount the list does not offer", [&] { x.type("500000"); }},
        {"F2 alone", [&] { x.key("F2"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        atRiskLimit(c.keys);
        EXPECT_EQ(worksheetText(4, 6), "1,000,000.00/2,000,000.00");
        EXPECT_EQ(held(), "1000000/1000000");
    }
    ASSERT_NO_FATAL_FAILURE(rate());
    shoot("rated");
    EXPECT_EQ(worksheetText(5, 9), "1,492.50");
    EXPECT_EQ(stored("R").section(u'/', 0, 0), "1000000");
    EXPECT_EQ(stored("C"), "1000000/149250");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
