#pragma once
// The road past the rating worksheet of a resumed WIP, by the screens' own buttons: the
// worksheet's Premium button or its Next >> to the premium summary, the summary's Next >> to
// Save/Quote/Bind.
#include "tests/scenarios/scenario_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace koru::test {

class PremiumRoadTest : public ScenarioTest {
protected:
    // A workstation whose settings turn the display-currency conversion on: the program's own
    // settings with that one changed, in the Windows directory, before the program starts.
    void convertingWorkstation() {
        QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/XQ5.INI"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
        QByteArray text = shipped.readAll();
        ASSERT_TRUE(text.contains("UseXQ5CurrencyConversion=NO"));
        text.replace("UseXQ5CurrencyConversion=NO", "UseXQ5CurrencyConversion=YES");
        QFile own(windir->file(QStringLiteral("XQ5.INI")));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write(text);
    }
    // The demo's rated WIPs were stored without what a Rate of theirs needs: their key location,
    // the detail screens of their rows saved, coverages whose rates give their premiums again (each
    // a limit of 100 times its premium at 1 %, no deductible), and the user's authority.
    void readyToRate(const QString& wip) {
        grantProductAuthority(QStringLiteral("PRP01"));
        const QVariantList key{wip};
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) SELECT "
                                   "wip_no, wip_iter_no, loc_no, 1, 'Y' FROM twrkgrid WHERE wip_no = ? AND "
                                   "level_cd = 'L' AND loc_no = 1 AND NOT EXISTS (SELECT 1 FROM tlocatew l WHERE "
                                   "l.wip_no = twrkgrid.wip_no AND l.loc_no = 1)"),
                    key);
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET row_status_txt = '         Y ' WHERE wip_no = ? AND level_cd "
                                   "IN ('S', 'R', 'C') AND row_status_txt IS NULL"),
                    key);
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET per_occ_limit_amt = premium_amt * 100, rate = 1, user_rate = 1, "
                                   "deductible_txt = NULL WHERE wip_no = ? AND level_cd = 'C'"),
                    key);
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET per_occ_limit_amt = premium_amt * 100, agg_limit_amt = "
                                   "premium_amt * 100 WHERE wip_no = ? AND level_cd = 'L'"),
                    key);
    }
    // From the main menu: the WIP resumed and its worksheet reached from its general information.
    void toRatingScreen(const QString& wip) {
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
    // On the worksheet: Rate, until its Next >> may be pressed.
    void rate() { rateWorksheet(); }
    // On the worksheet: the Premium button (the summary's Next >> only closes it again).
    void premiumButtonToSummary() {
        clickOn("frmNewRate", "cmdPremSumm");
        ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    }
    // On the worksheet: Next >>, which saves it and shows the summary on the way to the commit.
    void worksheetNextToSummary() {
        clickOn("frmNewRate", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " "
                                                               << boxText().toStdString();
    }
    // On the summary shown by the worksheet's Next >>: its Next >>, the question on the missing tax
    // row answered Yes; waits for Save/Quote/Bind.
    void summaryNextToSaveQuoteBind() {
        clickOn("frmPremiumSummary", "cmdOK");
        const auto there = [this] { return activeWindow() == u"frmMLSaveQuoteBind" || !boxText().isEmpty(); };
        ASSERT_TRUE(waitUntil(there, 30000)) << activeWindow().toStdString();
        if (activeWindow() != u"frmMLSaveQuoteBind") {
            EXPECT_FALSE(answerBox("y").isEmpty());
        }
        ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString() << " "
                                                                << boxText().toStdString();
    }
    // From the main menu to Save/Quote/Bind of the WIP by the whole road.
    void toSaveQuoteBind(const QString& wip) {
        readyToRate(wip);
        ASSERT_NO_FATAL_FAILURE(toOrdinaryRatingScreen(wip));
        ASSERT_NO_FATAL_FAILURE(rate());
        ASSERT_NO_FATAL_FAILURE(worksheetNextToSummary());
        ASSERT_NO_FATAL_FAILURE(summaryNextToSaveQuoteBind());
    }
    // From the main menu: the WIP resumed and made an ordinary policy on its general information (the
    // demo's WIPs were stored as shell policies, which are numbered by hand; an ordinary one takes its
    // number from the product's range), and its worksheet reached.
    void toOrdinaryRatingScreen(const QString& wip) {
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        clickOn("frmGInfoML", "optAdmin_0");
        const auto ordinary = [] {
            return Look<bool>([] { return control("frmGInfoML", "optAdmin_0")->property("checked").toBool(); });
        };
        ASSERT_TRUE(waitUntil(ordinary, 5000));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
};

}  // namespace koru::test
