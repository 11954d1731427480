// The Rate command on a worksheet of the demo property product in the rating screen: the steps it
// sends by transaction, what stops it and what it leaves behind.
#include "common/db/sqlcmd.h"
#include "common/dialogs/frmValid.h"
#include "common/services/ospbroker.h"
#include "common/text/messages.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "platform/winapi/profile.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/griddisplay.h"
#include "worksheet/ratecommand.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

class RateCommandTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        auto texts = testMessages();
        for (qint32 n : {1160, 1368, 1369, 1707, 1749, 1762, 1896, 2535, 12174, 12183})
            texts.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        gstrPolicyNo = QStringLiteral("P000000050");
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        const auto add = [](const char* level, qint16 parent, qint32 l, qint32 s, qint32 r, qint32 c,
                            const char* limit) {
            return addRow(level, parent, l, s, r, c, [&](GridRow& row) {
                row.Name = QString::fromLatin1(level) + QString::number(l);
                row.PerOccLimit = Money(limit);
                row.Changed = true;
                row.RiskChanged = true;  // detail screens saved
            });
        };
        const qint16 loc = add("L", 0, 1, 0, 0, 0, "2000000");
        const qint16 md = add("S", loc, 1, 1, 0, 0, "2000000");
        const qint16 buildings = add("R", md, 1, 1, 1, 0, "2000000");
        fire = add("C", buildings, 1, 1, 1, 1, "1000000");
        flood = add("C", buildings, 1, 1, 1, 2, "500000");
        // Flood is rated at nothing, which is a rating like any other.
        server->sql("UPDATE tprodcvrg SET base_rate_pct = 0 WHERE product_cd = 'PRP01' AND risk_no = 1 AND "
                    "coverage_no = 2");
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd, "
                    "product_cd, product_eff_dt) VALUES ('001', '0000000042', '01', 'P000000050', 'NS', 'PRP01', "
                    "'2010-01-01T00:00:00.000')");
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "product_cd) VALUES ('001', '0000000042', '01', 'CHN001', 'P000000050', 'PRP01')");
        winapi::WriteProfileString("SQLSERVER", "KORU", "dbnmp3,koru");
        gstrKoruServer = QStringLiteral("KORU");
        gstrDatabase = QStringLiteral("KORU");
        gstrSqlTraceFile = QStringLiteral("TRACE.DAT");
        rate = std::make_unique<frmNewRate>();
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
    }
    void TearDown() override {
        forms::setModalHandler({});
        rate.reset();
        CloseProgress();
        GridHooks() = GridStandardHooks();
        ProductSessionTest::TearDown();
    }

    // The issued policy's bound transaction, whose fire coverage was 1400.
    void bindEarlierTransaction() {
        server->sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, record_type_cd) "
                    "VALUES ('W0000000BD', '01', '001', 'P000000050', 'N')");
        server->sql("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt) "
                    "VALUES ('W0000000BD', '01', 1, 1, 1, 1, 'C', 1400)");
    }

    // The procedures of the Rate command sent since the start, in order.
    QStringList sent() const {
        static const QRegularExpression exec(QStringLiteral("^exec (?:dbo\\.)?(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            const auto m = exec.match(line.mid(line.indexOf(": ") + 2).trimmed());
            if (!m.hasMatch()) continue;
            const QString name = m.captured(1);
            if (name.startsWith(QLatin1String("CL_CHN_UPD"), Qt::CaseInsensitive) ||
                name.contains(QLatin1String("flatprem")) || name.contains(QLatin1String("extend")) ||
                name.contains(QLatin1String("ValidKeyLoc")) || name.contains(QLatin1String("property_data")) ||
                name.contains(QLatin1String("FINANCIAL")) || name.contains(QLatin1String("check_status")))
                out << name + (name == u"cl_chn_check_status" ? line.section(u'\'', 1, 1) : QString());
        }
        return out;
    }
    bool nextOn() const { return rate->ratingButton("cmdOK")->isEnabled(); }
    QString premiumOf(qint16 row) const { return gaGridRows[size_t(row)].Premium.toText(2); }
    QStringList shown() const { return boxes->texts(); }

    std::unique_ptr<frmNewRate> rate;
    QStringList listed;  // lines of the validation lists shown
    qint16 fire = -1, flood = -1;
};

TEST_F(RateCommandTest, NewBusinessIsRatedReadBackAndNextEnabled) {
    ASSERT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString() << listed.join(" | ").toStdString();
    EXPECT_EQ(premiumOf(fire), "1500.00");
    EXPECT_EQ(premiumOf(flood), "0.00");
    EXPECT_EQ(gaGridRows[0].Premium.toText(2), "1500.00");
    EXPECT_TRUE(nextOn());
    for (const char* b : {"cmdEndorse", "cmdCommission", "cmdCoinsurance", "cmdPremSumm", "cmdReins"})
        EXPECT_TRUE(rate->ratingButton(b)->isEnabled()) << b;
    EXPECT_EQ(sent(), (QStringList{"cl_chn_check_status6", "cl_chl_property_data_prepare",
                                   "CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                                   "cl_chn_check_status5"}));
    const auto calls = gateways::reinsuranceCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(forms::loadedScreen("frmProgress"), nullptr);
}

TEST_F(RateCommandTest, EachTransactionRunsItsOwnSteps) {
    bindEarlierTransaction();
    const struct Case {
        const char* mode;
        bool extend;
        const char* cancelType;
        QStringList steps;  // besides the stock declarations
        const char* premium;  // the fire coverage's endorsement premium
    } cases[] = {
        {"RS", false, "", {"cl_chl_property_data_prepare", "CL_CHN_UPD_TWRKGRID_B4_RATE",
                           "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
        {"ES", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                           "CL_CHN_UPD_TWRKGRID_ENDORSE_SR", "cl_cr_twrkgrid_flatprem_pru"}, "100.00"},
        {"ES", true, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                          "CL_CHN_UPD_TWRKGRID_ENDORSE_SR", "cl_cr_extend_period"}, "100.00"},
        {"XS", false, "011", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                              "CL_CHN_UPD_TWRKGRID_CANCEL_ARP"}, "-1500.00"},
        {"XS", false, "012", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
        {"IS", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
        {"QS", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.extend << " " << c.cancelType);
        QFile::remove(windir->file("TRACE.DAT"));
        gstrAppMode = QString::fromLatin1(c.mode);
        gbExtendPolPeriod = c.extend;
        gstrCancelTypeCd = QString::fromLatin1(c.cancelType);
        rate->ratingButton("cmdOK")->setEnabled(false);
        gateways::setReinsuranceTestAnswers({});
        boxes->clear();
        EXPECT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
        EXPECT_EQ(sent(), QStringList{"cl_chn_check_status6"} + c.steps + QStringList{"cl_chn_check_status5"});
        EXPECT_TRUE(nextOn());
        EXPECT_EQ(gaGridRows[size_t(fire)].EndorsePremium.toText(2), c.premium);
        // Reinsurance only switches its button off after a cancellation or reinstatement.
        const bool noReinsurance = gstrAppMode == u"XS" || gstrAppMode == u"IS";
        EXPECT_EQ(gateways::reinsuranceCalls().size(), noReinsurance ? 0u : 1u);
        EXPECT_EQ(rate->ratingButton("cmdReins")->isEnabled(), !noReinsurance);
    }
}

TEST_F(RateCommandTest, StopsSayWhyAndLeaveNextAsTheyShould) {
    const struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* says;  // in the last box
        bool nextAfter;    // Next >> was on before the run
    } cases[] = {
        {"no bound transaction to endorse", [] { gstrAppMode = "ES"; }, "<1707>", true},
        {"rating-class dates",
         [this] {
             server->sql("UPDATE tprodcvrg SET effective_dt = '2015-01-01T00:00:00.000' WHERE product_cd = 'PRP01' "
                         "AND risk_no = 1 AND coverage_no = 2");
         },
         "1/01/00002  <1749>", false},
        {"location data",
         [this] {
             gstrLocDetailFormCd = "FRMLOCNGER";
             server->sql("UPDATE tproduct SET loc_data_fg = 'Y' WHERE product_cd = 'PRP01'");
         },
         "<2535>", true},
        {"industry class", [] { gstrLocDetailFormCd = "frmLocNger"; }, "<12174>", true},
        {"bound already", [this] { server->sql("UPDATE tpolkeyw SET pol_status_cd = 'BD'"); }, "already bound", true},
        // The server says why no key location could be found; the rating stops there.
        {"key location", [] { gstrMajorlineCd = "06"; }, "could be its key location", true},
        {"reinsurance failed", [] { gateways::setReinsuranceTestAnswers({{0}, false}); }, "<1896>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        rate->ratingButton("cmdOK")->setEnabled(true);
        boxes->clear();
        EXPECT_FALSE(ClickRateHandle());
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().last().contains(QString::fromUtf8(c.says))) << shown().join(" | ").toStdString();
        EXPECT_EQ(nextOn(), c.nextAfter);
        EXPECT_EQ(forms::loadedScreen("frmProgress"), nullptr);
        // Put the WIP back in work for the next case.
        gstrAppMode = "NS";
        gstrMajorlineCd.clear();
        gstrLocDetailFormCd.clear();
        gateways::setReinsuranceTestAnswers({});
        server->sql("UPDATE tpolkeyw SET pol_status_cd = NULL");
        server->sql("UPDATE tproduct SET loc_data_fg = NULL WHERE product_cd = 'PRP01'");
        server->sql("UPDATE tprodcvrg SET effective_dt = '2000-01-01T00:00:00.000' WHERE product_cd = 'PRP01' "
                    "AND risk_no = 1 AND coverage_no = 2 AND effective_dt = '2015-01-01T00:00:00.000'");
    }
}

TEST_F(RateCommandTest, StopAfterTheSaveLeavesTheWorksheetSavedUnrated) {
    server->sql("UPDATE tpolkeyw SET pol_status_cd = 'NX'");
    EXPECT_FALSE(ClickRateHandle());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042'").rows[0][0].toInt(), 6);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND rated_fg = 'Y'")
                  .rows[0][0]
                  .toInt(),
              0);
    EXPECT_EQ(premiumOf(fire), "0.00");
}

TEST_F(RateCommandTest, FinancialEndorsementThatChangesNoPremiumIsNotNext) {
    bindEarlierTransaction();
    // The same premiums as the rating gives: nothing changes.
    server->sql("UPDATE tpolprm SET premium_amt = 1500");
    server->sql("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt) "
                "VALUES ('W0000000BD', '01', 0, 0, 0, 0, 'P', 1500), ('W0000000BD', '01', 1, 0, 0, 0, 'L', 1500), "
                "('W0000000BD', '01', 1, 1, 0, 0, 'S', 1500), ('W0000000BD', '01', 1, 1, 1, 0, 'R', 1500), "
                "('W0000000BD', '01', 1, 1, 1, 2, 'C', 0)");
    gstrAppMode = "ES";
    gbProducerChangeEndt = true;
    EXPECT_FALSE(ClickRateHandle());
    EXPECT_EQ(shown(), QStringList{"<12183>"});
    EXPECT_FALSE(nextOn());
    EXPECT_EQ(premiumOf(fire), "1500.00") << "the rating itself stays done";
    gbProducerChangeEndt = false;
}

TEST_F(RateCommandTest, OutOfSequenceRatingChecksConflictsAndKeepsTheProgressWindow) {
    gbOSPStyle = true;
    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    gateways::OSPTestAnswers conflicts;
    conflicts.conflicts = {{"Later endorsement", "01/06/2027", "1", "1", "1", "1"}};
    gateways::setOSPTestAnswers(conflicts);
    EXPECT_FALSE(ClickRateHandle());
    EXPECT_EQ(premiumOf(fire), "0.00");
    EXPECT_EQ(forms::loadedScreen("frmProgress"), nullptr);
    gateways::setOSPTestAnswers({});
    boxes->clear();
    EXPECT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
    EXPECT_NE(forms::loadedScreen("frmProgress"), nullptr) << "the rating screen closes it";
}

TEST_F(RateCommandTest, StockDeclarationIsAskedForBeforeAndAfterRating) {
    server->sql("INSERT INTO tprodstkdec (ref_group_cd, product_cd) VALUES ('CHN001', 'PRP01')");
    EXPECT_TRUE(ClickRateHandle());
    EXPECT_EQ(shown(), (QStringList{"The screen \"Stock Declaration\" is not available yet.",
                                    "The screen \"Stock Declaration\" is not available yet."}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
