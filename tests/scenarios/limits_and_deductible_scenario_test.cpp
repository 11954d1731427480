// The underwriter on the worksheet of the demo's excess liability WIP (W900000168): from the
// pop-up menu of its public liability section, "Liability Details" opens the limits screen, where
// limits of 1,000,000 and 2,000,000 on a claims-made basis with a retroactive date are saved and
// the section's limits cell takes them; "Deductible Details" then opens the deductible screen,
// where a percentage type with an amount and a remark are saved and the deductible cell shows the
// amount. Both are there in the store.
#include "common/globals.h"
#include "common/text/dates.h"
#include "tests/scenarios/excess_liability_worksheet.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class LimitsAndDeductibleScenario : public ExcessLiabilityWorksheetScenario {
protected:
    void typeInto(const char* screenName, const char* box, const QString& text) {
        clickInto(QString::fromLatin1(screenName), QString::fromLatin1(box));
        x.key("a", {"ctrl"});
        x.type(text);
        x.key("Tab");
        x.settle();
    }
    static QString text(const char* screenName, const char* box) {
        return Look<QString>([=] {
            auto* edit = qobject_cast<QLineEdit*>(control(QString::fromLatin1(screenName), QString::fromLatin1(box)));
            return edit ? edit->text() : QString();
        });
    }
    static bool gone(const char* screenName) {
        return Look<bool>([=] { return screen(QString::fromLatin1(screenName)) == nullptr; });
    }
};

TEST_F(LimitsAndDeductibleScenario, ClaimsMadeLimitsAndADeductibleWithARemarkReachTheWorksheetAndTheStore) {
    ASSERT_NO_FATAL_FAILURE(toWorksheet());

    ASSERT_NO_FATAL_FAILURE(fromSectionMenu("Liability Details", "frmLiabilityLimitDet"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabilityLimitDet", "txtLiabAmount1", "1000000"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabilityLimitDet", "txtLiabAmount2", "2000000"));
    // "Claims Made" by its caption; the dates' frame comes.
    clickOn("frmLiabilityLimitDet", "optClaimsMade", QPoint(8, 8));
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] {
            QWidget* frame = control(QStringLiteral("frmLiabilityLimitDet"), QStringLiteral("fraClaimsMade"));
            return frame && frame->isVisible();
        });
    }, 5000));
    const QString retro = Look<QString>([] { return DateToText(QDate(2026, 6, 1)); });
    ASSERT_NO_FATAL_FAILURE(typeInto("frmLiabilityLimitDet", "sidt_RetCovDt", retro));
    EXPECT_EQ(text("frmLiabilityLimitDet", "txtLiabAmount1"), "1,000,000.00");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("limits");
    clickToLeave("frmLiabilityLimitDet", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return gone("frmLiabilityLimitDet"); }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(worksheetText(kSectionLine, 6).remove(u',').startsWith(u"1000000")) << worksheetText(kSectionLine, 6).toStdString();
    EXPECT_TRUE(worksheetText(kSectionLine, 6).remove(u',').contains(u"/2000000")) << worksheetText(kSectionLine, 6).toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tliablimitw WHERE wip_no = 'W900000168' AND limit_basis_cd = 'M' AND "
                       "per_occ_limit_amt = 1000000 AND agg_limit_amt = 2000000"),
              "1");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tclmadefinw WHERE wip_no = 'W900000168' AND retro_cov_dt IS NOT NULL"), "1");

    ASSERT_NO_FATAL_FAILURE(fromSectionMenu("Deductible Details", "frmDeductDet"));
    ASSERT_NO_FATAL_FAILURE(pick("frmDeductDet", "cboDedType", "Percentage"));
    ASSERT_NO_FATAL_FAILURE(typeInto("frmDeductDet", "txtDedAmount", "1000"));
    EXPECT_EQ(text("frmDeductDet", "txtDedAmount"), "1,000.00");
    ASSERT_NO_FATAL_FAILURE(typeInto("frmDeductDet", "txtRemarks", "Flood losses carry double"));
    clickOn("frmDeductDet", "cmdAdd");
    ASSERT_TRUE(waitUntil([] { return text("frmDeductDet", "txtRemarks").isEmpty(); }, 5000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT remark_txt FROM tdeductremw WHERE wip_no = 'W900000168' AND item_no = 1"),
              "Flood losses carry double");
    shoot("deductible");
    clickToLeave("frmDeductDet", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return gone("frmDeductDet"); }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(worksheetText(kSectionLine, 8).startsWith(u"A-1,000.00")) << worksheetText(kSectionLine, 8).toStdString();
    EXPECT_EQ(sqlValue("SELECT ded_type_cd FROM tdeductdetw WHERE wip_no = 'W900000168' AND ded_amt = 1000"), "P");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
