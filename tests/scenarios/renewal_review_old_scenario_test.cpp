// The older renewal review list as an underwriter would use it: nothing in the program opens
// it, so the test shows it over the main menu; a search by policy number typed in, a released
// renewal accepted at once, and Close giving the main menu its commands back.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "database/engine/demo_renewals.h"
#include "platform/forms/grid.h"

#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class OldRenewalReviewScenario : public ScenarioTest {
protected:
    static forms::Grid* grid() { return qobject_cast<forms::Grid*>(control("frmRenewalReviewList", "SprRenew")); }
    static QStringList listed(int col) {
        return Look<QStringList>([col] {
            QStringList out;
            forms::Grid* g = grid();
            for (int row = 1; g && row <= g->MaxRows(); ++row) out << g->TextMatrix(row, col).trimmed();
            return out;
        });
    }
    static bool enabled(const char* screenName, const char* name) {
        return Look<bool>([&] {
            QWidget* w = control(screenName, name);
            return w && w->isEnabled();
        });
    }
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([&] { return control(screenName, name)->property("text").toString().trimmed(); });
    }
    // Signed on, the list shown over the main menu (nothing in the program opens it).
    void openList() {
        seeAsDemoUser();
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        OnScreen([] {
            QTimer::singleShot(0, [] {
                if (QWidget* s = LoadScreen(QStringLiteral("frmRenewalReviewList"))) s->show();
            });
        });
        ASSERT_TRUE(waitForWindow("frmRenewalReviewList", 30000)) << activeWindow().toStdString();
    }
};

TEST_F(OldRenewalReviewScenario, SearchedByPolicyARenewalAcceptedAtOnceAndClosed) {
    ASSERT_NO_FATAL_FAILURE(openList());
    EXPECT_EQ(Look<QString>([] { return screen("frmRenewalReviewList")->windowTitle(); }), "Renewal Review List");
    EXPECT_FALSE(enabled("frmMain", "cmdEndorsement")) << "the main menu waits while the list is open";
    EXPECT_FALSE(enabled("frmRenewalReviewList", "cmdLapse"));

    // By policy number: the value box takes the start of the number.
    clickOn("frmRenewalReviewList", "optPolicy");
    clickInto("frmRenewalReviewList", "txtValue");
    x.type("P0000012");
    clickOn("frmRenewalReviewList", "cmdSearch");
    ASSERT_TRUE(waitUntil([] { return listed(1).size() == 4; })) << boxText().toStdString();
    EXPECT_EQ(listed(1), (QStringList{"P000001291", "P000001292", "P000001293", "P000001294"}));
    EXPECT_EQ(listed(16), (QStringList{"R", "R", "A", "G"}));
    EXPECT_TRUE(enabled("frmRenewalReviewList", "cmdLapse"));
    shoot("renewal-review-old-searched");

    // The second renewal, released and renewed before, is accepted without a question.
    x.click(cellAt("frmRenewalReviewList", "SprRenew", 1, "Policy No"));  // the table's rows count from 0
    ASSERT_TRUE(waitUntil([] { return enabled("frmRenewalReviewList", "CmdAccept"); }))
        << Look<int>([] { return grid()->ActiveRow(); });
    clickOn("frmRenewalReviewList", "CmdAccept");
    ASSERT_TRUE(waitUntil([] { return listed(16).value(1) == u"A"; }))
        << boxText().toStdString() << " " << listed(16).join("|").toStdString();
    EXPECT_TRUE(boxText().isEmpty());
    EXPECT_EQ(sqlValue("select record_type_cd from tpolkeyw where wip_no = 'W000129002'"), "A");

    clickOn("frmRenewalReviewList", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmRenewalReviewList") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEndorsement")->isEnabled(); }));
    EXPECT_EQ(Look<QString>([] { return gstrRenewalReviewCd; }), " ");
}

// The demo's renewals fall due from the office's first start: every one listed, the first opened by
// a double-click on the general information as a renewal of the next period (from the expiring
// term's end, one year), which Next >> takes on to the worksheet without the six-month refusal.
TEST_F(OldRenewalReviewScenario, ARenewalDueSoonOpensOnItsNextPeriodAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(openList());
    clickOn("frmRenewalReviewList", "cmdSearch");
    ASSERT_TRUE(waitUntil([] { return listed(1).contains("P000001291"); })) << boxText().toStdString();
    const QDate due = QDate(2031, 1, 10).addMonths(engine::DemoRenewalMonths(QDate::currentDate()));
    EXPECT_GT(due, QDate::currentDate());
    EXPECT_LE(due, QDate::currentDate().addMonths(1));
    const int row = int(listed(1).indexOf("P000001291"));
    shoot("renewal-review-old-due");

    x.doubleClick(cellAt("frmRenewalReviewList", "SprRenew", row, "Policy No"));
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(waitUntil([this] { return activeWindow() == "frmGInfoML" || !boxText().isEmpty(); }))
            << activeWindow().toStdString();
        if (activeWindow() == "frmGInfoML") break;
        answerBox();
    }
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "RS");
    EXPECT_EQ(Look<QString>([] { return gstrRefNo.trimmed(); }), "W000129001");
    EXPECT_EQ(text("frmGInfoML", "txtInceptDt"), DateToText(due));
    // One term later, less the product's day offset.
    const QString expiry = text("frmGInfoML", "txtExpDt");
    EXPECT_TRUE(expiry == DateToText(due.addYears(1)) || expiry == DateToText(due.addYears(1).addDays(-1)))
        << expiry.toStdString();
    shoot("renewal-general-information");

    const QString refused = Look<QString>([] { return GetMessageText(4014); });
    QStringList said;
    ASSERT_NO_FATAL_FAILURE(generalInformationNextToWorksheet(&said, refused));
    shoot("renewal-worksheet");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
