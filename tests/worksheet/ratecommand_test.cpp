// The Rate command on a worksheet of the demo property product in the rating screen: the steps it
// sends by transaction, what stops it and what it leaves behind.
#include "database/engine/engine.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/worksheet/rate_fixture.h"

#include <QDialog>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the rating screen's Rate command through ClickRateHandle and judges it by what it leaves:
// the commands sent to the server in order, the premiums in gaGridRows, the message boxes, the
// state of Next (cmdOK) and the progress window. The worksheet in hand has one fire and one flood
// coverage under a single risk, and row 0 carries the policy's total. Transaction mode,
// cancellation type and similar switches are globals, so the tests that run a table of cases set
// or restore them for each case. Gateway answers and injected faults stand for the outside
// services, and the work tables are read directly where the stored rows matter.
TEST_F(RateCommandTest, NewBusinessIsRatedReadBackAndNextEnabled) {
    ASSERT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString() << listed.join(" | ").toStdString();
    EXPECT_EQ(premiumOf(fire), "1500.00");
    EXPECT_EQ(premiumOf(flood), "0.00");
    EXPECT_EQ(gaGridRows[0].Premium.toText(2), "1500.00");
    EXPECT_TRUE(nextOn());
    for (const char* b : {"cmdEndorse", "cmdCommission", "cmdCoinsurance", "cmdPremSumm", "cmdReins"})
        EXPECT_TRUE(rate->ratingButton(b)->isEnabled()) << b;
    // Comparing the whole list pins the order as well as the presence of the steps: the two status
    // checks bracket the run, and the two worksheet updates come between them in their B4 and
    // AFTER order.
    EXPECT_EQ(sent(), (QStringList{"cl_chn_check_status6", "cl_chl_property_data_prepare",
                                   "CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                                   "cl_chn_check_status5"}));
    const auto calls = gateways::reinsuranceCalls();
    // An ASSERT, because calls[0] below may only be read when the call was made.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(forms::loadedScreen("frmProgress"), nullptr);
}

// The worksheet as the rating screen meets it: stored, then read back from the work tables into the
// rating screen, and rated from there.
TEST_F(RateCommandTest, AWorksheetReadBackFromItsWorkTablesIsRatedAndNextEnabled) {
    ASSERT_EQ(GridSave(), 0) << shown().join(" | ").toStdString();
    // Dropping the rows in memory means the figures checked below can come only from what
    // PolicyGet reads out of the work tables.
    GridClear();
    gbResumeWip = true;
    ASSERT_EQ(PolicyGet(), 0) << shown().join(" | ").toStdString();
    // Every detail screen saved before comes back saved: the rating is not refused for them.
    for (qint16 n = 1; n < giGridRowsInUse; ++n) {
        // Location rows are left out of this check; the loop also starts at 1, since row 0 is the
        // policy itself.
        if (gaGridRows[size_t(n)].Level != u"L") {
            EXPECT_TRUE(gaGridRows[size_t(n)].RiskChanged) << n;
        }
    }
    // Next is off after the reading, so finding it on at the end proves that the rating enabled
    // it.
    EXPECT_FALSE(nextOn());
    ASSERT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString() << listed.join(" | ").toStdString();
    // The row numbers kept in fire and flood belong to the worksheet before GridClear. The
    // premiums are therefore gathered by level and sorted as text, which puts "0.00" before
    // "1500.00" in whatever order the rows came back.
    QStringList premiums;
    for (qint16 n = 1; n < giGridRowsInUse; ++n)
        if (gaGridRows[size_t(n)].Level == u"C") premiums << premiumOf(n);
    premiums.sort();
    EXPECT_EQ(premiums, (QStringList{"0.00", "1500.00"}));
    EXPECT_EQ(gaGridRows[0].Premium.toText(2), "1500.00");
    EXPECT_TRUE(nextOn());
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
}

// Runs the same worksheet through the command once per transaction. What a case could inherit from
// the one before it (trace, cancellation row, Next, boxes) is reset at the top of the loop, so a
// new case needs only its own line in the table.
TEST_F(RateCommandTest, EachTransactionRunsItsOwnSteps) {
    // An endorsement without a bound transaction is stopped with <1707>, as
    // StopsSayWhyAndLeaveNextAsTheyShould shows, so one is bound before the cases run.
    bindEarlierTransaction();
    const struct Case {
        const char* mode;
        bool extend;
        const char* cancelType;
        QStringList steps;  // besides the stock declarations
        // For ES this is the change only: 1500 rated less the 1400 bound gives 100.00. RS, IS and
        // QS carry the full 1500.00.
        const char* premium;  // the fire coverage's endorsement premium
    } cases[] = {
        {"RS", false, "", {"cl_chl_property_data_prepare", "CL_CHN_UPD_TWRKGRID_B4_RATE",
                           "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
        {"ES", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                           "CL_CHN_UPD_TWRKGRID_ENDORSE_SR", "cl_cr_twrkgrid_flatprem_pru"}, "100.00"},
        {"ES", true, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                          "CL_CHN_UPD_TWRKGRID_ENDORSE_SR", "cl_cr_extend_period"}, "100.00"},
        // A cancellation returns of the premium in force (the bound 1400), by its type: without
        // dates the whole term is left.
        {"XS", false, "011", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                              "CL_CHN_UPD_TWRKGRID_CANCEL_ARP"}, "-1400.00"},
        {"XS", false, "013", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                              "CL_CHN_UPD_TWRKGRID_CANCEL_ARP"}, "-1400.00"},
        // Nothing was cancelled here: the reinstatement's step leaves the rating's figure.
        {"IS", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE",
                           "CL_CHN_UPD_TWRKGRID_ENDORSE_SR"}, "1500.00"},
        {"QS", false, "", {"CL_CHN_UPD_TWRKGRID_B4_RATE", "CL_CHN_UPD_TWRKGRID_AFTER_RATE"}, "1500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.extend << " " << c.cancelType);
        // The trace goes first so that the comparison with sent() below concerns this case's run
        // alone.
        QFile::remove(windir->file("TRACE.DAT"));
        gstrAppMode = QString::fromLatin1(c.mode);
        gbExtendPolPeriod = c.extend;
        gstrCancelTypeCd = QString::fromLatin1(c.cancelType);
        // The mode is held twice, in the global and on the WIP's key row, and both are changed
        // together so that screen and server agree on the transaction.
        server->sql("UPDATE tpolkeyw SET trans_type_cd = ?", {QString::fromLatin1(c.mode)});
        // Cleared for each case: the row of the 011 cancellation would otherwise still be there
        // for 013, and that of 013 for the reinstatement.
        server->sql("DELETE FROM tcancrsnw");
        // The first character of an empty literal is the terminating zero, so cases without a
        // cancellation type insert no row.
        if (*c.cancelType)
            server->sql("INSERT INTO tcancrsnw (wip_no, wip_iteration_no, cancel_type_cd) VALUES ('0000000042', '01', ?)",
                        {QString::fromLatin1(c.cancelType)});
        // Switched off beforehand, so that nextOn() after the run shows this run's doing and not
        // the last one's.
        rate->ratingButton("cmdOK")->setEnabled(false);
        gateways::setReinsuranceTestAnswers({});
        boxes->clear();
        EXPECT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
        // The status checks at both ends are common to the cases, which is why the table lists
        // only the steps between them.
        EXPECT_EQ(sent(), QStringList{"cl_chn_check_status6"} + c.steps + QStringList{"cl_chn_check_status5"});
        EXPECT_TRUE(nextOn());
        EXPECT_EQ(gaGridRows[size_t(fire)].EndorsePremium.toText(2), c.premium);
        // Reinsurance only switches its button off after a cancellation or reinstatement.
        const bool noReinsurance = gstrAppMode == u"XS" || gstrAppMode == u"IS";
        // The count is that of one run, 0 or 1, and not a running total over the table.
        EXPECT_EQ(gateways::reinsuranceCalls().size(), noReinsurance ? 0u : 1u);
        EXPECT_EQ(rate->ratingButton("cmdReins")->isEnabled(), !noReinsurance);
    }
}

// Each case upsets one condition, runs the command and expects a refusal with its reason in the
// last box. Next is on before the run, so nextAfter true means that the stop left it alone, and
// false that the command had switched it off by then. The end of the loop undoes what any of the
// cases arranged.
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
             // With loc_data_fg at Y the run ends on <2535>. The next case names the same form, in
             // other capitals and without the flag, and ends on <12174> instead.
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
        // An ASSERT, because last() must not be called on an empty list.
        ASSERT_FALSE(shown().isEmpty());
        // A run may show more than one box; the reason for stopping is looked for in the last, and
        // a part of its text is enough.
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
        // The filter on the 2015 date makes this statement change nothing after the cases that
        // never moved the coverage's start.
        server->sql("UPDATE tprodcvrg SET effective_dt = '2000-01-01T00:00:00.000' WHERE product_cd = 'PRP01' "
                    "AND risk_no = 1 AND coverage_no = 2 AND effective_dt = '2015-01-01T00:00:00.000'");
    }
}

TEST_F(RateCommandTest, StopAfterTheSaveLeavesTheWorksheetSavedUnrated) {
    // This status lets the worksheet be saved and stops the run afterwards. The six rows counted
    // below are the policy, location, section, risk and two coverages; none is marked rated, and
    // the premium in memory is still zero.
    server->sql("UPDATE tpolkeyw SET pol_status_cd = 'NX'");
    EXPECT_FALSE(ClickRateHandle());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042'").rows[0][0].toInt(), 6);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND rated_fg = 'Y'")
                  .rows[0][0]
                  .toInt(),
              0);
    EXPECT_EQ(premiumOf(fire), "0.00");
}

// A step of the rating that the server refuses, wherever it comes, leaves the WIP's worksheet rows
// as they were before Rate; Rate once more prices it.
TEST_F(RateCommandTest, ARefusedStepOfTheRatingLeavesTheWorksheetRowsAsTheyWere) {
    // The rows must be stored before the first refused run, or there would be nothing to compare
    // with afterwards.
    ASSERT_EQ(GridSave(), 0) << shown().join(" | ").toStdString();
    // An earlier rating's results, which the refused one must not take away.
    server->sql("UPDATE twrkgrid SET premium_amt = 99, endorse_premium_amt = 99, rated_fg = 'Y' "
                "WHERE wip_no = '0000000042' AND level_cd = 'C'");
    // Selecting every column catches a change in any field, and the fixed order keeps the
    // comparison independent of how the rows are stored.
    const auto rows = [this] {
        return server->sql("SELECT * FROM twrkgrid WHERE wip_no = '0000000042' ORDER BY loc_no, sect_no, risk_no, "
                           "cov_no").rows;
    };
    const auto before = rows();
    // Without this, two empty results would compare equal and the test would prove nothing.
    ASSERT_EQ(before.size(), 6);
    // The refusals fall on three different procedures, one of them refused both by a failed
    // statement and by a deadlock, so that undoing the work does not depend on where or how the
    // run broke.
    const struct {
        const char* procedure;
        engine::Fault fault;
    } cases[] = {
        {"CL_CHN_UPD_TWRKGRID_AFTER_RATE", engine::Fault::FailStatement},
        {"CL_CHN_UPD_TWRKGRID_AFTER_RATE", engine::Fault::Deadlock},
        {"koru_rate_wip", engine::Fault::FailStatement},
        {"CL_CHN_PRDR_COMM_AMT", engine::Fault::FailStatement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.procedure << " " << int(c.fault));
        boxes->clear();
        engine::injectFaultAt(server->place(), c.fault, QString::fromLatin1(c.procedure));
        EXPECT_FALSE(ClickRateHandle());
        EXPECT_FALSE(shown().isEmpty()) << "the user is told";
        EXPECT_FALSE(nextOn());
        // The earlier results count here too: the coverage rows must still show 99 and be marked
        // rated, not merely be present.
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpolstatw WHERE wip_no = '0000000042'").rows[0][0].toInt(), 0)
            << "no status of the undone rating";
    }
    boxes->clear();
    // The test does not lift the last fault itself; this run succeeds because the fault was used
    // up by the run that met it.
    ASSERT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
    EXPECT_EQ(premiumOf(fire), "1500.00");
    // Both coverages must have been priced anew: a row still holding the earlier 99 is not
    // counted, and the total would fall short of 2.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND level_cd = 'C' AND "
                          "rated_fg = 'Y' AND premium_amt IN (0, 1500)").rows[0][0].toInt(),
              2);
}

TEST_F(RateCommandTest, FinancialEndorsementThatChangesNoPremiumIsNotNext) {
    bindEarlierTransaction();
    // The same premiums as the rating gives: nothing changes.
    server->sql("UPDATE tpolprm SET premium_amt = 1500");
    // The bound premiums now match the rating at each level: 1500 for the policy, location,
    // section, risk and fire coverage, and 0 for the second coverage. The difference is 0
    // throughout, where the usual bound 1400 would leave 100.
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
    // The flag is a global, so it is put back here for whatever runs next.
    gbProducerChangeEndt = false;
}

TEST_F(RateCommandTest, OutOfSequenceRatingChecksConflictsAndKeepsTheProgressWindow) {
    gbOSPStyle = true;
    StartCorbaSession();
    // An ASSERT, since the conflict check below is asked through this session and says nothing
    // without it.
    ASSERT_TRUE(gbOSPBrokerOpen);
    gateways::OSPTestAnswers conflicts;
    conflicts.conflicts = {{"Later endorsement", "01/06/2027", "1", "1", "1", "1"}};
    // One conflict is enough to refuse the run before anything is priced, and the progress window
    // is closed on that path. With no conflicts the same command succeeds and leaves the window
    // loaded.
    gateways::setOSPTestAnswers(conflicts);
    EXPECT_FALSE(ClickRateHandle());
    EXPECT_EQ(premiumOf(fire), "0.00");
    EXPECT_EQ(forms::loadedScreen("frmProgress"), nullptr);
    gateways::setOSPTestAnswers({});
    boxes->clear();
    EXPECT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
    EXPECT_NE(forms::loadedScreen("frmProgress"), nullptr) << "the rating screen closes it";
}

TEST_F(RateCommandTest, RatingRoutineGetsTheTransactionsFirstLetter) {
    // The routine is called directly here, without the Rate command that would save first, so the
    // rows must be stored beforehand.
    ASSERT_EQ(GridSave(), 0);
    const auto rated = [](const char* type, const char* server) {
        return RunRateLibrary(QString::fromLatin1(server), "KORU", "0000000042", 1, "001", QString::fromLatin1(type),
                              "N");
    };
    // The blanks around the server's name do not matter; a name that is not known, as in the last
    // line, makes the call fail.
    EXPECT_TRUE(rated("QS", " KORU "));
    EXPECT_TRUE(rated("xs", "KORU")) << "the routine takes the letter in either case";
    EXPECT_FALSE(rated("ZS", "KORU")) << "no transaction of that letter";
    EXPECT_FALSE(rated("", "KORU"));
    EXPECT_FALSE(rated("NS", "NOSUCHSERVER"));
}

// Before the rating the declaration is shown and waited for; after it, it is loaded and closed
// unseen, so that its lines are stored again.
TEST_F(RateCommandTest, StockDeclarationIsAskedForBeforeAndAfterRating) {
    QStringList events;
    // The factory logs each time the screen is made and, through destroyed, each time it goes. Its
    // lambdas hold a reference to the local events list, so the screen must be gone and the
    // registration removed before the test returns.
    forms::registerScreen(QStringLiteral("frmCHNstockdec"), [&events] {
        auto* screen = new QDialog;
        screen->setObjectName(QStringLiteral("frmCHNstockdec"));
        forms::markLoaded(screen);
        events << QStringLiteral("loaded");
        QObject::connect(screen, &QObject::destroyed, [&events] { events << QStringLiteral("closed"); });
        return screen;
    });
    forms::setModalHandler([&events](QWidget* screen) {
        // The suffix tells whether the screen was already visible when it was handed over to be
        // shown; the list expected below has no such suffix.
        events << "modal " + screen->objectName() + (screen->isVisible() ? " seen" : "");
        forms::Unload(screen);
        return 1;
    });
    // This row ties the declaration to the product; it is what makes the command ask for the
    // screen in this test.
    server->sql("INSERT INTO tprodstkdec (ref_group_cd, product_cd) VALUES ('CHN001', 'PRP01')");
    EXPECT_TRUE(ClickRateHandle()) << shown().join(" | ").toStdString();
    // Deferred deletions wait for an event loop, and none runs here. Unless they are delivered by
    // hand, the closed events would not yet be in the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One modal showing against two loadings: the second time the screen is loaded and closed
    // without being shown.
    EXPECT_EQ(events.filter("modal"), QStringList{"modal frmCHNstockdec"}) << events.join(" | ").toStdString();
    EXPECT_EQ(events.count("loaded"), 2);
    EXPECT_EQ(events.count("closed"), 2);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    forms::unregisterScreen(QStringLiteral("frmCHNstockdec"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
