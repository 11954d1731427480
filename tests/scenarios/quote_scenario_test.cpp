// The underwriter beside the rating screen of the demo new-business WIP: the quote history opened
// as the rating screen's Quote Details opens it, a line clicked and its remarks changed, and
// another display currency picked.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace koru::test {
namespace {

class QuoteScenario : public ScenarioTest {
protected:
    QString labelText(const QString& screenName, const QString& name) {
        return Look<QString>([&] {
            auto* label = qobject_cast<QLabel*>(control(screenName, name));
            return label ? label->text() : QString();
        });
    }
    QString editText(const QString& screenName, const QString& name) {
        return Look<QString>([&] {
            auto* box = qobject_cast<QLineEdit*>(control(screenName, name));
            return box ? box->text() : QString();
        });
    }
    bool enabled(const QString& screenName, const QString& name) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, name);
            return c && c->isEnabled();
        });
    }
};

TEST_F(QuoteScenario, TheUnderwriterKeepsQuoteRemarksAndPicksADisplayCurrency) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // The WIP in hand, as the WIP selection leaves it, and its history beside the rating screen
    // (not modal).
    OnScreen([] {
        gstrAppMode = QStringLiteral("NS");
        gstrRefNo = QStringLiteral("W900000010");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolCurCd = QStringLiteral("CNY");
        QTimer::singleShot(0, [] {
            if (QWidget* history = LoadScreen(QStringLiteral("frmQuote"))) history->show();
        });
    });
    ASSERT_TRUE(waitForWindow("frmQuote")) << activeWindow().toStdString();
    EXPECT_EQ(labelText("frmQuote", "lblDisplayWIPNo"), "W900000010");
    EXPECT_EQ(labelText("frmQuote", "lblDisplayWIPIterationNO"), "1");
    shoot("history");

    // An empty line has nothing to update.
    x.click(cellAt("frmQuote", "grdQuoteGrid", 1, "Remarks"));
    ASSERT_TRUE(waitUntil([&] { return labelText("frmQuote", "lblDisplayWIPIterationNO").isEmpty(); }));
    EXPECT_FALSE(enabled("frmQuote", "cmdUpdate"));

    x.click(cellAt("frmQuote", "grdQuoteGrid", 0, "Remarks"));
    ASSERT_TRUE(waitUntil([&] { return labelText("frmQuote", "lblDisplayWIPIterationNO") == "1"; }));
    EXPECT_EQ(editText("frmQuote", "txtQuote"), "First indication sent to the broker");
    ASSERT_TRUE(enabled("frmQuote", "cmdUpdate"));
    clickOn("frmQuote", "txtQuote");
    x.key("a", {"Control"});
    x.type("Broker asks for a higher deductible");
    shoot("remarks");
    x.key("u", {"Alt"});
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT remarks_txt FROM tquotehis WHERE wip_no = 'W900000010'") ==
               "Broker asks for a higher deductible";
    })) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return editText("frmQuote", "txtQuote").isEmpty(); }));
    x.key("c", {"Alt"});
    ASSERT_TRUE(waitUntil([&] { return !Look<bool>([] { return screen("frmQuote") != nullptr; }); }));

    // The rating screen's Select Currency: the policy's yuan chosen, US dollars picked.
    OnScreen([] {
        QTimer::singleShot(0, [] {
            if (QWidget* choice = LoadScreen(QStringLiteral("frmDispCur"))) forms::ShowModal(choice);
        });
    });
    ASSERT_TRUE(waitForWindow("frmDispCur")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return forms::ListText(control("frmDispCur", "cmbDispCurCd")).left(60).trimmed(); }),
              "Chinese Yuan Renminbi");
    pick("frmDispCur", "cmbDispCurCd", "US");
    shoot("currency");
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return gbConvertDispCur; }); }));
    EXPECT_EQ(Look<QString>([] { return gstrDispCurCd; }), "USD");
    EXPECT_EQ(Look<QString>([] { return gstrDispCurDesc; }), "US Dollar");
    EXPECT_EQ(Look<QString>([] { return gstrPrevDispCurCd; }), "CNY");
}

}  // namespace
}  // namespace koru::test
