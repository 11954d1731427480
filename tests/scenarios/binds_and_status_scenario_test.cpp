// The successful binds, the risk status and the payment history as users reach them: the process
// status of the administration tasks showing the user's binds first; a senior underwriter of the
// installation 132 reviewing the referred WIP W900000284, its rules' messages, and continuing it;
// the payment history of that WIP from its general information.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks what three inquiry screens show by reading their grids as text, with the store prepared
// by SQL where a test needs more than the demo data. The order matters: bind requests and the
// user's rights are written before signing on, and the screens are opened afterwards. Grid rows
// are counted in two ways. cell() counts the title row as 0, so data starts at 1, while rowOf()
// and cellAt() count data rows from 0; a row found by rowOf() therefore needs one added before
// cell() reads it.
class BindsAndStatusScenario : public ScenarioTest {
protected:
    // Posts one bind request for the signed-on user. The id also becomes the last digit of the day
    // and of the policy number, so id 2 gives 2026-12-02 and P000009502. It must stay within 1 to
    // 9, or the date is no longer valid.
    void request(int id, const char* wip, const char* bind) {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, "
                                   "userid_cd, trans_type, policy_no, remarks, posted_dt) VALUES (?, ?, '1', 'B', ?, ?, "
                                   "'NS', ?, 'Bound and issued', '2026-12-0%1T10:00:00.000')")
                        .arg(id),
                    {id, QString::fromLatin1(wip), QString::fromLatin1(bind), user,
                     QStringLiteral("P00000950%1").arg(id)});
    }
    // A grid that is not found reads as an empty string, just like an empty cell. Check the row
    // count first where an empty cell is the expected result.
    static QString cell(const char* screenName, const char* gridName, int row, int col) {
        return Look<QString>([=] {
            auto* g = qobject_cast<forms::Grid*>(control(screenName, gridName));
            return g ? g->TextMatrix(row, col).trimmed() : QString();
        });
    }
    // The title row is not counted. A missing grid gives -1, which keeps it apart from a grid
    // without data.
    static int rows(const char* screenName, const char* gridName) {
        return Look<int>([=] {
            auto* g = qobject_cast<forms::Grid*>(control(screenName, gridName));
            return g ? g->MaxRows() : -1;
        });
    }
    // The grid row (from 0 below the titles) whose WIP column reads wip.
    static int rowOf(const char* screenName, const char* gridName, int wipCol, const char* wip) {
        // The first match wins, and -1 means that no row or no grid was found. The loop starts
        // below the titles and returns r - 1, the form in which cellAt() takes a row.
        return Look<int>([=] {
            auto* g = qobject_cast<forms::Grid*>(control(screenName, gridName));
            for (int r = 1; g && r < g->Rows(); ++r)
                if (g->TextMatrix(r, wipCol).trimmed() == QLatin1String(wip)) return r - 1;
            return -1;
        });
    }
};

TEST_F(BindsAndStatusScenario, TheProcessStatusShowsTheUsersSuccessfulBindsFirst) {
    answerSuccessfulBinds = false;
    request(1, "W900000901", "Y");
    request(2, "W900000902", "Y");
    request(3, "W900000903", "N");  // still to be bound: the process status lists it
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    x.key("p", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmSBind")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Three requests were posted but two are listed, because the one with bind code N is not a
    // successful bind.
    EXPECT_EQ(rows("frmSBind", "grdClntSrvr"), 2);
    EXPECT_EQ(cell("frmSBind", "grdClntSrvr", 1, 0), "W900000901");
    EXPECT_EQ(cell("frmSBind", "grdClntSrvr", 2, 0), "W900000902");
    EXPECT_EQ(cell("frmSBind", "grdClntSrvr", 2, 2), "P000009502");
    // A click on a row highlights it whole.
    x.click(cellAt("frmSBind", "grdClntSrvr", 0, "Remarks"));
    // The click landed in one cell of the first data row. A selection that starts at row 1 and
    // ends at column 13 shows that it was widened beyond that cell.
    EXPECT_TRUE(waitUntil([] {
        return Look<bool>([] {
            auto* g = qobject_cast<forms::Grid*>(control("frmSBind", "grdClntSrvr"));
            return g && g->SelStartRow() == 1 && g->SelEndCol() == 13;
        });
    }));
    shoot("successful-binds");
    clickToLeave("frmSBind", "cmdOK");
    // Closing the successful binds leads on to the process status, where the request still waiting
    // must be found.
    ASSERT_TRUE(waitForWindow("frmProcess")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_GE(rowOf("frmProcess", "grdClntSrvr", 0, "W900000903"), 0);
    shoot("process-status");
}

TEST_F(BindsAndStatusScenario, ASeniorUnderwriterReviewsTheReferredWipAndContinuesIt) {
    // Country and user type are set before signing on, so that the session starts with them.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tuserid SET country_cd = '132', user_type_cd = 'SUW' WHERE userid_cd = ?"), {user});
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    clickOn("frmAdmin", "cmdReview");
    ASSERT_TRUE(waitForWindow("frmRiskStatus")) << activeWindow().toStdString() << " " << boxText().toStdString();
    const int row = rowOf("frmRiskStatus", "grdRiskStatus", 1, "W900000284");
    // The test stops here if the WIP is missing: with -1 the next line would read the title row,
    // and the later click would have no valid row.
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell("frmRiskStatus", "grdRiskStatus", row + 1, 6), "REFER");
    // Select stays disabled until a row is picked, so the click below has to be what enables it.
    EXPECT_FALSE(Look<bool>([] { return control("frmRiskStatus", "cmdSelect")->isEnabled(); }));
    x.click(cellAt("frmRiskStatus", "grdRiskStatus", row, "Policy No.:"));
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmRiskStatus", "cmdSelect")->isEnabled(); }); }));

    clickOn("frmRiskStatus", "cmdViewMsgs");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmValid")->windowTitle(); }),
              "Malaysia Underwriting Rules Validation Preview");
    EXPECT_EQ(Look<QString>([] {
                  return qobject_cast<QPlainTextEdit*>(control("frmValid", "txtValid"))->toPlainText();
              }),
              "Sum insured above the underwriter's authority.\nWarehouse occupation needs a survey before issue.");
    shoot("underwriting-messages");
    clickToLeave("frmValid", "cmdClose");
    // The preview must be gone before Select is clicked on the screen that opened it.
    ASSERT_TRUE(waitUntil([] { return screen("frmValid") == nullptr; })) << activeWindow().toStdString();
    shoot("risk-status");

    clickOn("frmRiskStatus", "cmdSelect");
    // Continuing the WIP may raise message boxes first. The wait ends at the general information
    // or at a box, and the boxes are then answered one after another until the screen is there or
    // none is left.
    ASSERT_TRUE(waitUntil([this] { return screen("frmGInfoML") != nullptr || !boxText().isEmpty(); }, 30000))
        << activeWindow().toStdString();
    while (screen("frmGInfoML") == nullptr && !boxText().isEmpty()) answerBox();
    ASSERT_TRUE(waitForWindow("frmGInfoML", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmGInfoML", "txtRefText"))->text().trimmed(); }),
              "W900000284");
    // Continuing the WIP also closes the risk status; it does not stay open behind the general
    // information.
    EXPECT_EQ(screen("frmRiskStatus"), nullptr);
    shoot("continued");
}

TEST_F(BindsAndStatusScenario, ThePaymentHistoryOfTheWipFromItsGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000284")));
    ASSERT_NO_FATAL_FAILURE(clickGInfoMenu("Inquiry", "PaymentHistory"));
    ASSERT_TRUE(waitForWindow("frmPaymentHistory")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmPaymentHistory")->windowTitle(); }), "Policy History");
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmPaymentHistory", "txtWipNo"))->text(); }),
              "W900000284");
    // The count is asserted before any cell is read. Without it the empty cell expected in row 3
    // would also match a grid that was never found.
    ASSERT_EQ(rows("frmPaymentHistory", "sprPayHist"), 3);
    EXPECT_EQ(cell("frmPaymentHistory", "sprPayHist", 1, 1), "January 12, 2027");
    EXPECT_EQ(cell("frmPaymentHistory", "sprPayHist", 1, 2), "RC27000101");
    // The cell is compared as displayed, with its thousands separator.
    EXPECT_EQ(cell("frmPaymentHistory", "sprPayHist", 1, 5), "1,234.50");
    EXPECT_EQ(cell("frmPaymentHistory", "sprPayHist", 3, 1), "");
    shoot("payment-history");
    // It sits beside the general information, which stays usable; Close ends it.
    EXPECT_TRUE(Look<bool>([] { return screen("frmGInfoML")->isEnabled(); }));
    clickToLeave("frmPaymentHistory", "cmdOk");
    // Close has to end the history and bring the general information back to the front.
    ASSERT_TRUE(waitUntil([] { return screen("frmPaymentHistory") == nullptr; }));
    EXPECT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
}

}  // namespace
}  // namespace koru::test
