// The crime and fidelity screen with its premises sub-screen on a logged-in session over WIP W7 and
// a worksheet in the row store: the read and the 25-value write with the premises values, the row's
// marks, the refused write, the transactions that only look, the classification codes of both lists,
// and the display currency.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "sections/specialty/frmCrimeFidelityDetail.h"
#include "sections/specialty/frmCrimePremisesDetail.h"
#include "sections/specialty/specialty_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QPointer>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class CrimeScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registerSpecialtyScreens();
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W7";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MP1";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = "tester";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        keepInWork("W7", "1");
        savedHooks = GridHooks();
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        GridRow location;
        location.Level = "L";
        location.LocNo = 1;
        qint16 n = 0;
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0);
        GridRow section;
        section.Level = "S";
        section.Name = "Crime and Fidelity";
        section.LocNo = 1;
        section.SectCd = 1;
        section.SectNo = 2;
        section.Parent = n;
        ASSERT_EQ(GridStoreNewRow(section, 0, sectionRow), 0);
        gGridRow = gaGridRows[size_t(sectionRow)];
        // The premises sub-screen opened modally is handed to the test's step, then unloaded.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* premises = qobject_cast<frmCrimePremisesDetail*>(screen)) {
                ++premisesShown;
                if (onPremises) onPremises(*premises);
            }
            return 0;
        });
        boxes->clear();
    }
    void TearDown() override {
        forms::setModalHandler({});
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridClear();
        DropGridKeys();
        GridHooks() = savedHooks;
        gbConvertDispCur = false;
        gobjCurrencyConv.reset();
        SessionTest::TearDown();
    }

    frmCrimeFidelityDetail* open() {
        boxes->clear();
        auto* s = new frmCrimeFidelityDetail;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    static bool closed(const char* form) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms::loadedScreen(QString::fromLatin1(form)) == nullptr;
    }
    static void choose(QComboBox* list, const char* code) {
        forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), 60));
    }
    QString sql(const QString& query) {
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    // The stored crime values: classification, flag, employees, deductible, premises class and stock.
    QString stored() {
        return sql("SELECT COALESCE(class_cd, '') || '/' || COALESCE(locn_charge_fg, '') || '/' || "
                   "COALESCE(CAST(employee_cnt AS varchar(12)), '') || '/' || "
                   "COALESCE(CAST(CAST(deductible_amt AS int) AS varchar(12)), '') || '/' || "
                   "COALESCE(prem_class_cd, '') || '/' || COALESCE(CAST(CAST(prem_stock_value AS int) AS "
                   "varchar(12)), '') FROM tflcrimw WHERE wip_no = 'W7' AND sect_no = 2 AND risk_no = 0");
    }
    void storeCrimeRow(const char* table = "tflcrimw", const char* policy = "MP1") {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                   "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, class_cd, rate_modifier, "
                                   "locn_charge_fg, employee_cnt, class_pct, locn_charge_amt, judgement_factor, "
                                   "prem_class_cd, prem_rate, prem_stock_value, prem_rate_factor, deductible_amt) VALUES "
                                   "('W7', '1', '001', '%2', 0, '000000', 0, 2, 0, 0, '102', 1.15, '1', 42, 12.5, 250, "
                                   "1.05, '205', 0.35, 1800, 0.9, 5000)")
                        .arg(QLatin1String(table), QLatin1String(policy)));
    }
    QStringList writesDuring(const std::function<void()>& block) {
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block).filter("cl_cr_tflcrimw_pri");
    }
    bool marked() const { return gaGridRows[size_t(sectionRow)].Changed && gaGridRows[size_t(sectionRow)].RiskChanged; }

    GridDisplayHooks savedHooks;
    qint16 sectionRow = 0;
    int premisesShown = 0;
    std::function<void(frmCrimePremisesDetail&)> onPremises;
};

// No saved row: every box empty, the list unchosen, the flag 0; OK sends the blanks in their kinds.
TEST_F(CrimeScreenTest, ASectionWithoutARowOpensEmptyAndOkWritesTheBlankRow) {
    auto* s = open();
    EXPECT_EQ(s->cmbClassDesc->currentIndex(), -1);
    EXPECT_GT(s->cmbClassDesc->count(), 0);
    EXPECT_EQ(s->txtCode->text(), "");
    EXPECT_FALSE(s->txtCode->isEnabled());
    EXPECT_FALSE(s->chkLocnCharge->isChecked());
    const QStringList writes = writesDuring([&] { s->cmdOK->click(); });
    ASSERT_EQ(writes.size(), 1);
    EXPECT_TRUE(writes[0].trimmed().endsWith(
        "exec cl_cr_tflcrimw_pri 'W7' , '1' , '001' , 'MP1' , 0 , '000000' , 0 , 2 , 0 , 'NS' , 'tester','CL', 'S',"
        "' ' , 0.00 , '0' , 0 , 0.00 , 0.00,0.00 , ' ' , 0.00 , 0.00 , 0.00 , 0.00"))
        << writes[0].toStdString();
    EXPECT_TRUE(closed("frmCrimeFidelityDetail"));
    EXPECT_TRUE(marked());
    EXPECT_EQ(stored(), "/0/0/0//0");
}

// The saved row fills the screen and the premises globals; the premises sub-screen shows them,
// its OK hands a changed stock value and classification back, and the crime OK writes them with
// the row; a later opening shows them again.
TEST_F(CrimeScreenTest, TheSavedRowAndItsPremisesRoundTripThroughBothScreens) {
    storeCrimeRow();
    auto* s = open();
    EXPECT_EQ(s->txtCode->text(), "102");
    EXPECT_EQ(ListEntryCode(s->cmbClassDesc->currentText(), 60), "102");
    EXPECT_EQ(s->txtRate->text(), "1.15");
    EXPECT_EQ(s->txtClass->text(), "12.5");
    EXPECT_EQ(s->txtEmployee->text(), "42");
    EXPECT_EQ(s->txtDeduct->text(), "5000.00");
    EXPECT_TRUE(s->chkLocnCharge->isChecked());
    EXPECT_EQ(s->mstrLocnCharge, "1");
    EXPECT_EQ(gstrPremClassCd, "205");
    onPremises = [](frmCrimePremisesDetail& p) {
        EXPECT_EQ(ListEntryCode(p.cmbClassification->currentText(), 60), "205");
        EXPECT_EQ(p.txtStock->text(), "1800.00");
        EXPECT_EQ(p.txtRate->text(), "0.35");
        choose(p.cmbClassification, "415");
        p.txtStock->setText("2400");
        p.cmdOK->click();
    };
    s->cmdSection2->click();
    EXPECT_EQ(premisesShown, 1);
    EXPECT_EQ(gstrPremClassCd, "415");
    // The flag unticked and a classification chosen: the code box follows the list.
    s->chkLocnCharge->click();
    EXPECT_EQ(s->mstrLocnCharge, "0");
    choose(s->cmbClassDesc, "310");
    EXPECT_EQ(s->txtCode->text(), "310");
    s->cmdOK->click();
    EXPECT_TRUE(closed("frmCrimeFidelityDetail"));
    EXPECT_EQ(stored(), "310/0/42/5000/415/2400");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tflcrimw WHERE wip_no = 'W7'"), "1");

    onPremises = [](frmCrimePremisesDetail& p) {
        EXPECT_EQ(ListEntryCode(p.cmbClassification->currentText(), 60), "415");
        EXPECT_EQ(p.txtStock->text(), "2400.00");
        p.cmdCancel->click();
    };
    auto* again = open();
    EXPECT_EQ(again->txtCode->text(), "310");
    again->cmdSection2->click();
    EXPECT_EQ(premisesShown, 2);
}

// The premises' OK hands the values to the crime screen only: its Cancel writes nothing, and the
// next opening shows the stored premises again.
TEST_F(CrimeScreenTest, PremisesOkThenCrimeCancelWritesNothing) {
    storeCrimeRow();
    auto* s = open();
    onPremises = [](frmCrimePremisesDetail& p) {
        p.txtStock->setText("9999");
        choose(p.cmbClassification, "101");
        p.cmdOK->click();
    };
    s->cmdSection2->click();
    EXPECT_EQ(gstrPremStockValue, "9999");
    EXPECT_TRUE(writesDuring([&] { s->cmdCancel->click(); }).isEmpty());
    EXPECT_TRUE(closed("frmCrimeFidelityDetail"));
    EXPECT_FALSE(marked());
    EXPECT_EQ(stored(), "102/1/42/5000/205/1800");
    open();
    EXPECT_TRUE(gstrPremStockValue.startsWith("1800")) << gstrPremStockValue.toStdString();
    EXPECT_EQ(gstrPremClassCd, "205");
}

// Refused by the server, nothing is stored, the row is not marked and the screen stays with the
// user's entries.
TEST_F(CrimeScreenTest, ARefusedWriteKeepsTheScreenAndTheRowUnmarked) {
    auto* s = open();
    choose(s->cmbClassDesc, "101");
    s->txtEmployee->setText("12");
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tflcrimw_pri"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmCrimeFidelityDetail"));
    EXPECT_EQ(s->txtEmployee->text(), "12");
    EXPECT_FALSE(marked());
    EXPECT_EQ(stored(), "");
}

// Enquiry reads the issued row; cancellation and the endorsement changes 80 and 81 the work row;
// all four only look, and OK closes without a write. Another endorsement is editable.
TEST_F(CrimeScreenTest, TheTransactionsThatOnlyLookAndTheirCopies) {
    storeCrimeRow();
    storeCrimeRow("tflcrim", "MP1");
    server->sql("UPDATE tflcrim SET class_cd = '520'");
    const struct {
        const char *mode, *change, *code;
        bool viewOnly;
    } cases[] = {
        {"QS", "", "520", true}, {"XS", "", "102", true},  {"ES", "80", "102", true},
        {"ES", "81", "102", true}, {"ES", "10", "102", false}, {"NS", "", "102", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* s = open();
        EXPECT_EQ(s->txtCode->text(), c.code);
        EXPECT_EQ(!s->txtRate->isEnabled() || s->txtRate->isReadOnly(), c.viewOnly);
        EXPECT_TRUE(s->cmdOK->isEnabled());
        EXPECT_TRUE(s->cmdSection2->isEnabled());
        if (c.viewOnly) {
            EXPECT_TRUE(writesDuring([&] { s->cmdOK->click(); }).isEmpty());
            EXPECT_TRUE(closed("frmCrimeFidelityDetail"));
        } else {
            delete s;
        }
    }
}

// One code rule for both lists: a three-character code is found again in each; a code no item
// carries chooses nothing and is stored as none.
TEST_F(CrimeScreenTest, ClassificationCodesRoundTripInBothListsAndAnUnknownOneChoosesNothing) {
    storeCrimeRow();
    server->sql("UPDATE tflcrimw SET class_cd = '777', prem_class_cd = '888'");
    auto* s = open();
    EXPECT_EQ(s->cmbClassDesc->currentIndex(), -1);
    EXPECT_EQ(s->txtCode->text(), "777");
    onPremises = [](frmCrimePremisesDetail& p) {
        EXPECT_EQ(p.cmbClassification->currentIndex(), -1);
        p.cmdOK->click();
    };
    s->cmdSection2->click();
    EXPECT_EQ(gstrPremClassCd, "");
    choose(s->cmbClassDesc, "415");
    onPremises = [](frmCrimePremisesDetail& p) {
        choose(p.cmbClassification, "520");
        p.cmdOK->click();
    };
    s->cmdSection2->click();
    s->cmdOK->click();
    EXPECT_EQ(stored(), "415/1/42/5000/520/1800");
    onPremises = [](frmCrimePremisesDetail& p) {
        EXPECT_EQ(ListEntryCode(p.cmbClassification->currentText(), 60), "520");
        p.cmdCancel->click();
    };
    auto* again = open();
    EXPECT_EQ(ListEntryCode(again->cmbClassDesc->currentText(), 60), "415");
    again->cmdSection2->click();
}

class CrimeCurrencyTest : public CrimeScreenTest {
protected:
    void SetUp() override {
        CrimeScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                    "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2026-01-01T00:00:00.000', 7.25)");
        gbConvertDispCur = true;
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrConvProposalDt = "06/30/2026";
        gstrConvInceptDt = "12/31/2025";
    }
};

// Converted: rate, judgement and deductible in the display currency (an empty one as 0), the caption
// names it, and OK is off on both screens. A failed conversion says why and leaves it all usable.
TEST_F(CrimeCurrencyTest, TheAmountsAreShownConvertedOrTheFailureSaysWhy) {
    storeCrimeRow();
    server->sql("UPDATE tflcrimw SET judgement_factor = NULL");
    auto* s = open();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(s->windowTitle().contains("US Dollar")) << s->windowTitle().toStdString();
    // 5000 / 7.25 and 1.15 / 7.25, to two decimals.
    EXPECT_EQ(s->txtDeduct->text(), "689.66");
    EXPECT_EQ(s->txtRate->text(), "0.16");
    EXPECT_EQ(s->txtJudgement->text(), "0");
    EXPECT_FALSE(s->txtDeduct->isEnabled());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->txtEmployee->isEnabled());
    onPremises = [](frmCrimePremisesDetail& p) {
        EXPECT_EQ(p.txtStock->text(), "248.28");  // 1800 / 7.25
        EXPECT_FALSE(p.cmdOK->isEnabled());
        p.cmdCancel->click();
    };
    s->cmdSection2->click();
    EXPECT_TRUE(gstrPremStockValue.startsWith("1800")) << gstrPremStockValue.toStdString();
    delete s;

    gstrDispCurCd = "XYZ";
    auto* failed = open();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0], GetConversionReturnMessage(gateways::CurrencyConversion::kUnknownTargetCurrency));
    EXPECT_EQ(failed->txtDeduct->text(), "5000.00");
    EXPECT_TRUE(failed->cmdOK->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
