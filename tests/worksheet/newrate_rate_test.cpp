// The rating screen's Rate command: the checks that stop it before anything is rated, each with its
// message, and what a rating brings up to date afterwards.
#include "common/globals.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/NewRateRate_cr.h"
#include "worksheet/adjfactor_screen.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"

#include <QAction>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// The adjustment-factor screen's stand-in: its OK steps are counted.
class FactorScreen : public AdjustmentFactorScreen {
public:
    explicit FactorScreen(QStringList* steps, qint32 failAt = -1) : steps_(steps), failAt_(failAt) {}
    QString txtDiscountPercent() const override { return QStringLiteral("7.5"); }
    bool cmdOK_Click_Before() override { return step("before"); }
    // A save refused at location failAt.
    bool cmdOK_Click_Core() override { return step("core") && gGridRow.LocNo != failAt_; }
    bool cmdOK_Click_After() override { return step("after"); }

private:
    bool step(const char* name) {
        *steps_ << QString::fromLatin1(name) + u':' + QString::number(gGridRow.LocNo);
        return true;
    }
    QStringList* steps_;
    qint32 failAt_;
};

class RateButtonTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        // The worksheet on the screen's grid, as the screen's load shows it.
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        keyLocation(true);
        gcurAuthorityLimit = GridSumLiabilityLimits();
        gstrMajorlineCd = QStringLiteral("01");
        gstrAppTitle = QStringLiteral("KORU");
    }
    void TearDown() override {
        setAdjustmentFactorScreenLoader({});
        gbIsCBUProduct = false;
        gbUseXQ5CurrencyConversion = false;
        gbInstalmentsSaved = false;
        gstrMajorlineCd.clear();
        gstrCancelTypeCd.clear();
        RateCommandTest::TearDown();
    }
    void keyLocation(bool marked) {
        server->sql("DELETE FROM tlocatew WHERE wip_no = '0000000042'");
        server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) "
                                   "VALUES ('0000000042', '01', 1, 1, ?)"),
                    {marked ? "Y" : "N"});
    }
    bool rated() const { return sent().contains(QStringLiteral("CL_CHN_UPD_TWRKGRID_B4_RATE")); }
    // The command texts of the trace that name the procedure.
    QStringList traced(const QString& procedure) const {
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (line.contains(procedure, Qt::CaseInsensitive)) out << line.mid(line.indexOf(": ") + 2).trimmed();
        return out;
    }
};

// Every check stops the command with its own message, in this order, before anything is rated.
TEST_F(RateButtonTest, EachCheckStopsWithItsMessageBeforeRating) {
    const struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"no key location", [this] { keyLocation(false); }, "<12058>"},
        {"one unit above the authority",
         [] { gcurAuthorityLimit = GridSumLiabilityLimits() - Currency::fromUnits(1); }, "<12021>"},
        {"cancellation 011 without premium",
         [] {
             gstrAppMode = QStringLiteral("XS");
             gstrCancelTypeCd = QStringLiteral("011");
         },
         "<1774>"},
        {"loss history with a key twice",
         [this] {
             rate->strTransTypeDurl_ = QStringLiteral("DJ");
             addRow("C", fire, 1, 1, 1, 1);
         },
         "<1692>"},
        {"property section without a deductible",
         [this] {
             gstrMajorlineCd = QStringLiteral("06");
             server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                           "VALUES ('0000000042', '01', 1, 1, 0, 0, 'S')");
         },
         "<12181>"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        c.arrange();
        QFile::remove(windir->file("TRACE.DAT"));
        boxes->clear();
        EXPECT_FALSE(NewRate_cr::cmdRate_Click(*rate));
        ASSERT_EQ(boxes->boxes().size(), 1) << shown().join(" | ").toStdString();
        const QString text = boxes->boxes()[0].text;
        EXPECT_EQ(text.section(QStringLiteral("\n\n"), 0, 0), c.message);
        // Above the authority, the box says by how much.
        EXPECT_EQ(text.section(QStringLiteral("\n\n"), 1),
                  c.message != u"<12021>" ? QString()
                                          : QStringLiteral("Your authority limit: %1. The liability limits total %2.")
                                                .arg(gcurAuthorityLimit.toText(2, u'.', u',', true),
                                                     GridSumLiabilityLimits().toText(2, u'.', u',', true)));
        EXPECT_FALSE(rated());
    }
}

TEST_F(RateButtonTest, AuthorityEqualToTheLimitsAndADeductibleOnEverySectionPassToTheRating) {
    gstrMajorlineCd = QStringLiteral("06");
    server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                "deductible_txt) VALUES ('0000000042', '01', 1, 1, 0, 0, 'S', '5000')");
    EXPECT_TRUE(NewRate_cr::cmdRate_Click(*rate)) << shown().join(" | ").toStdString();
    EXPECT_TRUE(rated());
}

TEST_F(RateButtonTest, LossHistoryWhoseLimitsDifferFromItsTotalAsksAndNoStops) {
    rate->strTransTypeDurl_ = QStringLiteral("DJ");
    // Nothing is saved yet: the server has no total, says so, and 0 differs from the limits.
    boxes->queueAnswer(forms::vbOK);
    boxes->queueAnswer(forms::vbNo);
    EXPECT_FALSE(NewRate_cr::cmdRate_Click(*rate));
    ASSERT_EQ(boxes->boxes().size(), 2) << shown().join(" | ").toStdString();
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("<2522>")) << shown().join(" | ").toStdString();
    const forms::RecordedBox& question = boxes->boxes().last();
    EXPECT_TRUE(question.text.startsWith("<2523> 0.00 <2525>\r<608>")) << question.text.toStdString();
    EXPECT_EQ(question.buttons(), forms::vbYesNo);
    EXPECT_FALSE(rated());
}

// The marks of the last rating go before the property check, not before the key-location one.
TEST_F(RateButtonTest, FailureMarksAreClearedOnlyOnceTheFirstChecksPassed) {
    forms::Grid* grid = rate->sprRating();
    ASSERT_EQ(GridRefresh(0), 0);
    ASSERT_GE(grid->MaxRows(), 2);
    const auto mark = [&] {
        for (int line = 1; line <= 2; ++line) grid->setTextMatrix(line, 1, QStringLiteral("!"));
    };
    mark();
    keyLocation(false);
    NewRate_cr::cmdRate_Click(*rate);
    EXPECT_EQ(grid->TextMatrix(2, 1), "!");

    keyLocation(true);
    gstrMajorlineCd = QStringLiteral("06");
    server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                "VALUES ('0000000042', '01', 1, 1, 0, 0, 'S')");
    NewRate_cr::cmdRate_Click(*rate);
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
}

// A package location with all five sections has its factors saved again; two such locations are
// both named, and Yes stops the rating after the re-save.
TEST_F(RateButtonTest, PackageFactorsAreSavedAgainAndYesStopsTheRating) {
    gbIsCBUProduct = true;
    QStringList steps;
    setAdjustmentFactorScreenLoader([&steps] { return std::make_unique<FactorScreen>(&steps); });
    const auto location = [this](qint32 loc, int sections) {
        const qint16 l = addRow("L", 0, loc, 0, 0, 0);
        for (int s = 1; s <= sections; ++s) addRow("S", l, loc, s, 0, 0);
    };
    location(2, 5);
    location(3, 4);  // four of the five: no re-save
    location(4, 5);
    // Location 1 of the fixture has section 1 only.
    boxes->queueAnswer(forms::vbYes);
    EXPECT_FALSE(NewRate_cr::cmdRate_Click(*rate));
    EXPECT_EQ(steps, (QStringList{"before:2", "core:2", "after:2", "before:4", "core:4", "after:4"}));
    ASSERT_EQ(boxes->boxes().size(), 1) << shown().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes()[0].text, "<12145> <12148> 2,<12148> 4 <12146>7.5<12147>");
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
    EXPECT_FALSE(rated());
}

// A re-save the server refused stops the rating there, without the question.
TEST_F(RateButtonTest, ARefusedFactorSaveStopsTheRating) {
    gbIsCBUProduct = true;
    QStringList steps;
    setAdjustmentFactorScreenLoader([&steps] { return std::make_unique<FactorScreen>(&steps, 2); });
    for (qint32 loc : {2, 4}) {
        const qint16 l = addRow("L", 0, loc, 0, 0, 0);
        for (int s = 1; s <= 5; ++s) addRow("S", l, loc, s, 0, 0);
    }
    const GridRow before = gGridRow;
    EXPECT_FALSE(NewRate_cr::cmdRate_Click(*rate));
    EXPECT_EQ(steps, (QStringList{"before:2", "core:2"}));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(gGridRow.Row, before.Row);
    EXPECT_FALSE(rated());
}

TEST_F(RateButtonTest, AfterRatingTaxCodesTotalMenusAndReinsuranceFollow) {
    gbUseXQ5CurrencyConversion = true;
    gbInstalmentsSaved = true;
    rate->mnuSelCur->setEnabled(false);
    ASSERT_TRUE(NewRate_cr::cmdRate_Click(*rate)) << shown().join(" | ").toStdString();
    EXPECT_EQ(traced("cl_cr_taxcode_pru"), QStringList{"exec cl_cr_taxcode_pru '0000000042','01','001'"});
    EXPECT_FALSE(gbInstalmentsSaved);
    // The server's total of the worksheet the rating saved, each sum once: the buildings share
    // their section's 2,000,000, the covers have their own.
    EXPECT_EQ(rate->txtTotSumInsured->text(), "3,500,000.00");
    EXPECT_TRUE(rate->mnuChgCur->isEnabled());
    EXPECT_TRUE(rate->mnuSelCur->isEnabled());
    EXPECT_FALSE(rate->cmdCopyLoc->isEnabled());
    const auto calls = gateways::reinsuranceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].mode, 2);  // the Reinsurance command after the rating's own run
}

// An out-of-sequence endorsement whose rated results meet a later endorsement: the results are
// dropped, and neither the total nor the reinsurance follows.
TEST_F(RateButtonTest, ConflictsFoundAfterRatingDropTheResultsAndSkipReinsurance) {
    gstrAppMode = QStringLiteral("ES");
    gbOSPStyle = true;
    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    gateways::OSPTestAnswers conflicts;
    conflicts.conflicts = {{"Later endorsement", "01/06/2027", "1", "1", "1", "1"}};
    conflicts.onlyAction = QStringLiteral("AFTERRATE");
    gateways::setOSPTestAnswers(conflicts);
    const QString totalBefore = rate->txtTotSumInsured->text();
    NewRate_cr::cmdRate_Click(*rate);
    gateways::setOSPTestAnswers({});
    EXPECT_TRUE(rated()) << "the rating ran before the conflicts were met";
    EXPECT_EQ(rate->txtTotSumInsured->text(), totalBefore);
    EXPECT_TRUE(gateways::reinsuranceCalls().empty());
    EXPECT_FALSE(rate->cmdPremSumm->isEnabled());
}

TEST_F(RateButtonTest, NothingRunsWhileADisplayCurrencyIsShown) {
    gbConvertDispCur = true;
    EXPECT_FALSE(NewRate_cr::cmdRate_Click(*rate));
    gbConvertDispCur = false;
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(rated());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
