#pragma once
// The steps of an issued policy's later life through the real screens, for the scenarios that walk
// it: work started on the policy from the main menu's selection and prepared by the office's
// worker, an endorsement's change and its raised limit, a cancellation's type and reason, the
// premium summary, Save/Quote/Bind and Issue bound under the policy's number, a reinstatement
// without a gap and a renewal from the review list each into its WIP, and the documents printed by
// the worker.

#include "documents/print_worker.h"
#include "tests/scenarios/road_fixture.h"

#include <QDate>
#include <QDateTime>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace koru::test {

class PolicyLifeScenario : public RoadScenario {
protected:
    // The main menu's button for work on an issued policy, the policy found on the selection by
    // its number, its row taken, the transaction's date typed and OK.
    void startOnSelection(const char* button, const QString& policyNo, const QDate& date) {
        clickOn("frmMain", button);
        ASSERT_TRUE(waitUntil([this] {
            const QString w = activeWindow();
            return w == u"frmPolicySelect" || w == u"frmProcess" || !boxText().isEmpty();
        }));
        // The user's requests come first; OK goes on to the selection.
        if (activeWindow() == u"frmProcess") {
            shoot(QStringLiteral("process-status"));
            clickOn("frmProcess", "cmdOK");
        }
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString();
        EXPECT_TRUE(waitUntil([this] { return focusName() == u"txtPolicyNo"; })) << focusName().toStdString();
        x.type(policyNo);
        x.key("Return");
        ASSERT_TRUE(waitUntil([&] {
            auto* g = qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect"));
            return g && g->MaxRows() >= 1 && g->TextMatrix(1, 0).trimmed() == policyNo;
        })) << boxText().toStdString();
        shoot(QStringLiteral("selection-%1").arg(QLatin1String(button)));
        x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "CertNo"));
        clickInto("frmPolicySelect", "txteffectivedate");
        x.key("a", {"Control"});
        x.type(date.toString(QStringLiteral("MM/dd/yyyy")));
        clickOn("frmPolicySelect", "cmdOK");
    }

    // Next >> on the general information, every question on the way (commission, CRM details)
    // answered as the user would, to the screen that comes next.
    void nextFromGeneralInformationTo(const char* window) {
        clickOn("frmGInfoML", "cmdGenLnOK");
        for (int i = 0; i < 4 && !waitForWindow(QLatin1String(window), 3000); ++i) {
            const QString said = boxText();
            ASSERT_FALSE(said.isEmpty()) << activeWindow().toStdString();
            answerBox(said.startsWith(u"The producers have no commission") ? "Escape" : "Return");
        }
        ASSERT_TRUE(waitForWindow(QLatin1String(window))) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // A limit typed over on a worksheet line.
    void limitOn(int line, const char* typed, const char* shown) {
        x.click(cell(line, 6));
        x.settle();
        x.type(QString::fromLatin1(typed));
        x.key("Tab");
        ASSERT_TRUE(waitUntil([=] { return worksheetText(line, 6) == QLatin1String(shown); }, 5000))
            << worksheetText(line, 6).toStdString() << " " << boxText().toStdString();
    }
    // Next >> on the rated worksheet: the premium summary.
    void nextToPremiumSummary() {
        clickOn("frmNewRate", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
        shoot("summary");
    }
    // Next >> on the premium summary (going on without a tax row): Save/Quote/Bind.
    void premiumSummaryToSaveQuoteBind() {
        clickOn("frmPremiumSummary", "cmdOK");
        for (int i = 0; i < 3 && !waitForWindow("frmMLSaveQuoteBind", 3000); ++i) {
            const QString said = boxText();
            ASSERT_FALSE(said.isEmpty()) << activeWindow().toStdString();
            answerBox("y");
        }
        ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // Issue of a transaction on the issued policy: bound by the office's worker under its number.
    void issueTransaction(const QString& policyNo) {
        clickOn("frmMLSaveQuoteBind", "cmdIssue");
        EXPECT_EQ(answerBox("y"), "Do you want to bind and issue this policy?");
        for (int pass = 0; pass < 40 && !boxText().startsWith("Policy No:"); ++pass) {
            if (waitUntil([this] { return boxText().startsWith("Policy No:"); }, 500)) break;
            ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
        }
        shoot("transaction-issued");
        const QString summary = answerBox("Return");
        EXPECT_TRUE(summary.startsWith("Policy No: " + policyNo)) << summary.toStdString();
        EXPECT_TRUE(waitUntil([] { return screen("frmMLSaveQuoteBind") == nullptr; }));
    }

    // One pass of the office server's print worker, into the spool folder.
    void printPass() {
        std::unique_ptr<PrintWorker> worker;
        OnScreen([&] { worker = std::make_unique<PrintWorker>(spool_.path()); });
        auto session = engine::connectAsOwner(server->place(), QStringLiteral("PRINTER")).session;
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        worker->runPass(*session);
    }

    // The change of that description moved over to the endorsement's selected changes.
    void chooseEndorsementChange(const QString& description) {
        const QPoint change = Look<QPoint>([&] {
            auto* l = qobject_cast<QListWidget*>(control("frmPolicyEndorsement", "lstEndorsement"));
            for (int i = 0; l && i < l->count(); ++i)
                if (l->item(i)->text().startsWith(description))
                    return l->viewport()->mapToGlobal(l->visualItemRect(l->item(i)).center());
            return QPoint();
        });
        ASSERT_FALSE(change.isNull()) << description.toStdString();
        const int chosen = Look<int>([] {
            auto* l = qobject_cast<QListWidget*>(control("frmPolicyEndorsement", "lstSelEndorsement"));
            return l ? l->count() : -1;
        });
        x.click(change);
        ASSERT_TRUE(waitUntil([] { return control("frmPolicyEndorsement", "cmdRight")->isEnabled(); }));
        clickOn("frmPolicyEndorsement", "cmdRight");
        ASSERT_TRUE(waitUntil([chosen] {
            auto* l = qobject_cast<QListWidget*>(control("frmPolicyEndorsement", "lstSelEndorsement"));
            return l && l->count() == chosen + 1;
        }));
    }

    // From the main menu: an endorsement of the policy effective then, its change of sum insured
    // and, when given, the premium method's option clicked (else the one the screen offers), the
    // general information, up to the worksheet. `wip` is the endorsement's.
    void endorseToWorksheet(const QString& policyNo, const QDate& effective, const char* method = nullptr) {
        ASSERT_NO_FATAL_FAILURE(startOnSelection("cmdEndorsement", policyNo, effective));
        ASSERT_TRUE(workUntilWindow(QStringLiteral("frmPolicyEndorsement")))
            << activeWindow().toStdString() << " " << boxText().toStdString();
        shoot("endorsement");
        ASSERT_NO_FATAL_FAILURE(chooseEndorsementChange(QStringLiteral("Change of Sum Insured")));
        if (method) {
            ASSERT_TRUE(enabled("frmPolicyEndorsement", QLatin1String(method))) << method;
            // On its round mark: the option's box is wider than its caption.
            clickOn("frmPolicyEndorsement", QLatin1String(method), QPoint(8, 8));
            ASSERT_TRUE(waitUntil([method] {
                return control("frmPolicyEndorsement", QLatin1String(method))->property("checked").toBool();
            })) << method;
            shoot("endorsement-method");
        }
        ASSERT_NO_FATAL_FAILURE(clickToLeave("frmPolicyEndorsement", "cmdOK"));
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(takeWipInWork());
        ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformationTo("frmNewRate"));
    }

    // The same with the buildings' limit typed over on the worksheet and Rate.
    void endorseToRatedWorksheet(const QString& policyNo, const QDate& effective, const char* typed, const char* shown,
                                 const char* method = nullptr) {
        ASSERT_NO_FATAL_FAILURE(endorseToWorksheet(policyNo, effective, method));
        ASSERT_NO_FATAL_FAILURE(limitOn(4, typed, shown));
        ASSERT_NO_FATAL_FAILURE(rateWorksheet());
        shoot("endorsement-rated");
    }

    // From the main menu: a cancellation of the policy effective then, of the type and for the
    // reason whose descriptions start so, up to its rated worksheet. `wip` is the cancellation's.
    void cancelToRatedWorksheet(const QString& policyNo, const QDate& effective, const char* type, const char* reason) {
        ASSERT_NO_FATAL_FAILURE(startOnSelection("cmdCancellation", policyNo, effective));
        ASSERT_TRUE(workUntilWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(takeWipInWork());
        ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformationTo("frmCancelReasonCd"));
        ASSERT_NO_FATAL_FAILURE(pick("frmCancelReasonCd", "cmbTypeCode", QString::fromLatin1(type)));
        ASSERT_NO_FATAL_FAILURE(pick("frmCancelReasonCd", "cmbReasonCode", QString::fromLatin1(reason)));
        shoot("cancellation-reason");
        ASSERT_NO_FATAL_FAILURE(clickToLeave("frmCancelReasonCd", "cmdOK"));
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmNewRate"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        if (!enabled("frmNewRate", "cmdOK")) {
            ASSERT_NO_FATAL_FAILURE(rateWorksheet());
        }
        shoot("cancellation-rated");
    }

    // From the main menu: Reinstatement, the policy found by its number, its last listed row (the
    // cancellation) taken, "Without Gap" as the option opens (from the cancellation date) and OK;
    // the worker prepares the reinstatement while the option waits, the key is reported and
    // answered. Leaves the general information open on the reinstatement's WIP (`wip`), both
    // reinstatement screens closed. Callable after issueTransaction of a cancellation.
    void reinstateWithoutGap(const QString& policyNo) {
        clickOn("frmMain", "cmdReinstatement");
        ASSERT_TRUE(waitUntil([this] {
            const QString w = activeWindow();
            return w == u"frmReinstatement" || w == u"frmProcess" || !boxText().isEmpty();
        }));
        if (activeWindow() == u"frmProcess") clickOn("frmProcess", "cmdOK");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmReinstatement"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        clickInto("frmReinstatement", "txtPolicyNo");
        x.type(policyNo);
        x.key("Return");
        const auto rows = [policyNo] {
            return Look<int>([&] {
                auto* g = qobject_cast<forms::Grid*>(control("frmReinstatement", "grdPolicySelect"));
                int n = 0;
                for (int r = 1; g && r < g->Rows(); ++r)
                    if (g->TextMatrix(r, 0).trimmed() == policyNo) n = r;
                return n;
            });
        };
        ASSERT_TRUE(waitUntil([&] { return rows() > 0; })) << boxText().toStdString();
        // The list settles (one row per issued transaction), then its last row is the cancellation.
        x.settle();
        x.click(cellAt("frmReinstatement", "grdPolicySelect", rows() - 1, "Policy No."));
        ASSERT_TRUE(waitUntil([] { return control("frmReinstatement", "cmdOK")->isEnabled(); }));
        shoot("reinstatement-selection");
        clickOn("frmReinstatement", "cmdOK");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmReinstateOption"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_TRUE(Look<bool>([] { return control("frmReinstateOption", "optWithoutGap")->property("checked").toBool(); }));
        EXPECT_EQ(Look<QString>([] { return control("frmReinstateOption", "txtReinstate")->property("text").toString(); }),
                  Look<QString>([] { return control("frmReinstateOption", "lblCancelDt")->property("text").toString(); }));
        shoot("reinstatement-option");
        clickOn("frmReinstateOption", "cmdOK");
        for (int pass = 0; pass < 40 && !boxText().startsWith("Policy No:"); ++pass) {
            if (waitUntil([this] { return boxText().startsWith("Policy No:"); }, 500)) break;
            ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
        }
        shoot("reinstatement-key");
        const QString key = answerBox();
        EXPECT_TRUE(key.startsWith("Policy No:") && key.contains(policyNo)) << key.toStdString();
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(screen("frmReinstatement"), nullptr);
        EXPECT_EQ(screen("frmReinstateOption"), nullptr);
        ASSERT_NO_FATAL_FAILURE(takeWipInWork());
        shoot("reinstatement-general-information");
    }

    // On the reinstatement's general information: Next >> to the worksheet (no date-rule or share
    // refusal on the way; the commission question answered No), rated when it is not yet. Leaves
    // the rated worksheet open; `said` gets the boxes met.
    void reinstatementToRatedWorksheet(QStringList* said) {
        ASSERT_NO_FATAL_FAILURE(generalInformationNextToWorksheet(said));
        if (!enabled("frmNewRate", "cmdOK")) {
            ASSERT_NO_FATAL_FAILURE(rateWorksheet());
        }
        shoot("reinstatement-rated");
    }

    // The renewal of the policy's term put in work, as Renewal on the policy selection asks for it:
    // its preparation asked of the worker for the term from the expiry and prepared by a pass, in
    // the review list from then on. Data the review list reads, not the step of the user's shown.
    void renewalInWorkFor(const QString& policyNo, const QDate& expiry) {
        auto session =
            engine::connect(server->place(), user, password, QStringLiteral("renewal"), QStringLiteral("RENEWAL"))
                .session;
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
        const QString renewal = QStringLiteral("W800000777");
        const engine::BatchOutcome asked = session->execute(
            QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', 'M', '1', 'N', ' ', '%2', 0, '', 'A', 'RS', "
                           "'%3', 0, 0, '000000', '11', '', 'Preparation of the renewal', '001', '%4', '%5'")
                .arg(renewal, user, policyNo, QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
                     expiry.toString(QStringLiteral("MM/dd/yyyy"))));
        for (const auto& item : asked.items) {
            if (const auto* m = std::get_if<engine::ServerMessage>(&item)) {
                EXPECT_LT(m->severity, 11) << m->text.toStdString();
            }
        }
        for (int pass = 0; pass < 10 && sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '" + renewal + "'") == 0;
             ++pass) {
            ASSERT_NO_FATAL_FAILURE(runBindWorkerPass());
        }
        ASSERT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '" + renewal + "'"), 1)
            << sqlValue("SELECT remarks FROM tclntsvr WHERE wip_no = '" + renewal + "'").toStdString();
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tpolkeyw SET record_type_cd = 'R' WHERE wip_no = ? AND record_type_cd IS NULL"),
                    {renewal});
    }

    // From the main menu: the renewal review list, every renewal due searched, the policy's renewal
    // double-clicked and the boxes on the way answered. Leaves the general information open on the
    // renewal's WIP (`wip`, transaction "RS") with the review list open behind it.
    void renewFromReviewList(const QString& policyNo) {
        clickOn("frmMain", "cmdRenewalReview");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmMLRenewalReviewList"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        clickOn("frmMLRenewalReviewList", "cmdSearch");
        const auto row = [policyNo] {
            return Look<int>([&] {
                auto* g = qobject_cast<forms::Grid*>(control("frmMLRenewalReviewList", "SprRenew"));
                for (int r = 1; g && r <= g->MaxRows(); ++r)
                    if (g->TextMatrix(r, 1).trimmed() == policyNo) return r;
                return 0;
            });
        };
        ASSERT_TRUE(waitUntil([&] { return row() > 0; })) << boxText().toStdString();
        shoot("renewal-review-list");
        x.doubleClick(cellAt("frmMLRenewalReviewList", "SprRenew", row() - 1, "Policy No"));
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(waitUntil([this] { return activeWindow() == "frmGInfoML" || !boxText().isEmpty(); }))
                << activeWindow().toStdString();
            if (activeWindow() == "frmGInfoML") break;
            answerBox();
        }
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(Look<QString>([] { return gstrAppMode; }), "RS");
        ASSERT_NO_FATAL_FAILURE(takeWipInWork());
        shoot("renewal-general-information");
    }

    // The WIP the general information opened: a transaction's own, not the one before.
    void takeWipInWork() {
        const QString inWork = Look<QString>([] { return gstrRefNo.trimmed(); });
        ASSERT_FALSE(inWork.isEmpty());
        ASSERT_NE(inWork, wip);
        wip = inWork;
    }

    QTemporaryDir spool_;
};

}  // namespace koru::test
