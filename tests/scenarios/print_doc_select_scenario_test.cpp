// The underwriter issues the demo office's rated new business and, when the print selection
// opens, picks Both, types another File Copy count for the declaration page and presses OK: the
// queue holds a request per document, language and copy kind with its recipients, the
// confirmation sheet of the new policy needs no printing, and the screens are gone.
#include "tests/scenarios/premium_road.h"

#include "common/globals.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PrintDocSelectScenario : public PremiumRoadTest {
protected:
    void TearDown() override {
        OnScreen([] { gBindWaitTiming = {}; });
        ScenarioTest::TearDown();
    }
};

TEST_F(PrintDocSelectScenario, IssueThenBothLanguagesWithAChangedCountQueuesEveryCopy) {
    answerPrintSelection = false;
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP01"));  // the user may issue the demo WIP
    OnScreen([] { gBindWaitTiming.timeoutMs = 30000; });
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(QStringLiteral("W900000036")));
    clickOn("frmMLSaveQuoteBind", "cmdIssue");
    EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
    ASSERT_TRUE(waitForWindow("frmGetPolNo", 30000)) << activeWindow().toStdString();
    clickOn("frmGetPolNo", "cmdOK");
    // The number taken and the WIP released, the selection opens before the bind is posted.
    ASSERT_TRUE(waitForWindow("frmPrintDocSelect", 30000)) << activeWindow().toStdString();
    const auto codes = [] {
        QStringList out;
        auto* grid = qobject_cast<QTableWidget*>(control("frmPrintDocSelect", "vsprdPrintDocs"));
        for (int r = 0; grid && r < grid->rowCount(); ++r) out << (grid->item(r, 8) ? grid->item(r, 8)->text() : QString());
        return out;
    };
    EXPECT_EQ(Look<QStringList>(codes), (QStringList{"PEDC", "PESC", "PEWD"}));
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmPrintDocSelect", "txtPolicy"))->text(); }),
              "PA00001001");
    clickOn("frmPrintDocSelect", "optDoc_0");
    ASSERT_TRUE(waitUntil([] { return qobject_cast<QRadioButton*>(control("frmPrintDocSelect", "optDoc_0"))->isChecked(); }));
    // The declaration page's File Copy: 2 in place of 1.
    x.click(cellAt("frmPrintDocSelect", "vsprdPrintDocs", 0, "File Copy"));
    x.type("2");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmPrintDocSelect", "vsprdPrintDocs"));
        return grid && grid->item(0, 2) && grid->item(0, 2)->text().trimmed() == u"2";
    })) << Look<QString>([] {
        auto* grid = qobject_cast<QTableWidget*>(control("frmPrintDocSelect", "vsprdPrintDocs"));
        return grid && grid->item(0, 2) ? grid->item(0, 2)->text() : QString();
    }).toStdString();
    shoot("print-selection");
    clickOn("frmPrintDocSelect", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmGetPolNo") == nullptr; }, 30000)) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());

    ASSERT_TRUE(waitUntil([&] { return boxText().startsWith("Policy No:"); }, 30000)) << boxText().toStdString();
    answerBox("Return");
    EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr && screen("frmPrintDocSelect") == nullptr; }));

    // Each document's counts in both languages: declaration page 4 kinds, schedule 3, wording 2.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE wip_no = 'W900000036' AND policy_no = 'PA00001001'"), 18);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'PCDC' AND copy_col_no = 3"), 1);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM trecpt_cl WHERE wip_no = 'W900000036'"), 18);
    EXPECT_EQ(sqlValue("SELECT copy_cnt FROM trecpt_cl WHERE document_cd = 'PEDC' AND copy_desc = 'File Copy'"), "2");
    EXPECT_EQ(sqlValue("SELECT copy_cnt FROM trecpt_cl WHERE document_cd = 'PCDC' AND copy_desc = 'File Copy'"), "2");
    EXPECT_EQ(sqlValue("SELECT trans_desc || '/' || print_required FROM tcontrol WHERE policy_no = 'PA00001001'"),
              "New Business/N");
    EXPECT_EQ(Look<QString>([] { return gstrReturnStatus; }), "1");
}

}  // namespace
}  // namespace koru::test
