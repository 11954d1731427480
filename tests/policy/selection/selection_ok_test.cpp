// OK on the policy selection: the checks of the picked row, the key it fills, the master-policy
// and certificate rules, the cancel-rewrite, the date checks, the out-of-sequence prompt and the
// WIP taken up again, on a live session.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/maintenance/frmOSPStyleSelect.h"
#include "policy/policy_screens.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/selection_ok.h"
#include "policy/selection_globals.h"

#include <QListWidget>
#include <QPointer>

#include <optional>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

QString text(qint32 message) { return GetMessageText(message); }

class SelectionOkTest : public PolicySession {
protected:
    SelectionOkTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        gbSelectPolicyMode = true;
        gbResumeWip = false;
        gstrAppMode = QStringLiteral("ES");
        gstrVireoMode.clear();
        registerPolicyScreens();
        // No master link is known before a case's own check answers.
        gstrMasterLinkType.clear();
        gMasterPolicy = MasterPolicyState{};
        screen = new frmPolicySelect;
        // A modal screen a case does not answer returns at once, its flags untouched.
        forms::setModalHandler([](QWidget*) { return 2; });
    }
    void TearDown() override {
        forms::setModalHandler({});
        if (screen) delete screen.data();
        PolicySession::TearDown();
    }
    // One listed row, clicked: its cells by column.
    void listRow(const QMap<int, QString>& cells, bool clicked = true) {
        forms::Grid& g = screen->grdPolicySelect();
        g.setMaxRows(1);
        for (auto it = cells.begin(); it != cells.end(); ++it) g.setTextMatrix(1, it.key(), it.value());
        g.SetActiveCell(1, 1);
        screen->bRowClicked = clicked;
    }
    void ok() { SelectionOk::Run(*screen); }
    QStringList shown() { return boxes->texts(); }

    QPointer<frmPolicySelect> screen;
};

// The picked row's own checks: nothing at all without a highlighted row, the pointer back on an
// empty list, 1609 before a click and on the heading text.
TEST_F(SelectionOkTest, EntryChecksOfThePickedRow) {
    StandInProcedure status("CL_CHN_ENSURE_POLSTAT_UPD", QVector<QStringList>{});
    forms::setMousePointer(forms::vbArrow);
    ok();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(forms::MousePointer(), forms::vbArrow) << "no hourglass without a highlighted row";

    screen->grdPolicySelect().setMaxRows(2);
    screen->grdPolicySelect().SetActiveCell(1, 1);
    screen->bRowClicked = true;
    ok();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(forms::MousePointer(), forms::vbDefault);

    for (const auto& [number, clicked] : {std::pair{"P000000001", false}, std::pair{"Policy No.", true}}) {
        SCOPED_TRACE(number);
        boxes->clear();
        listRow({{0, number}, {1, "0"}}, clicked);
        ok();
        EXPECT_EQ(shown(), QStringList{text(1609)});
        EXPECT_TRUE(status.calls.isEmpty()) << "nothing is written before the row is taken";
        EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
    }
}

// The first fill cuts the number to ten, reads a cell that is no whole number as 0 and keeps a
// blank renewal certificate as six blanks; the policy is marked picked with the trimmed key.
TEST_F(SelectionOkTest, TheFirstFillTakesTheRowAndMarksThePolicy) {
    StandInProcedure status("CL_CHN_ENSURE_POLSTAT_UPD", QVector<QStringList>{});
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    listRow({{0, "P0000000012X"}, {1, "1A"}, {4, "2"}, {5, ""}});
    screen->txteffectivedate->setText("07/01/2026");
    ASSERT_TRUE(SelectionOk::FirstKeyFill(*screen, 1));
    EXPECT_EQ(gstrPolicyNo, "P000000001");
    EXPECT_EQ(glCertNo, 0);
    EXPECT_EQ(glEndorNo, 2);
    EXPECT_EQ(gstrPickEffDt, "07/01/2026");
    ASSERT_EQ(status.calls.size(), 1);
    QStringList sent;
    for (const QString& a : status.calls.first()) sent << a.trimmed();
    EXPECT_EQ(sent, (QStringList{"001", "P000000001", "0", "", "2"}));
    EXPECT_EQ(gstrRenewalCertNo, "      ");
    EXPECT_TRUE(shown().isEmpty());
}

// A policy the server cannot mark ends OK with the server's words: nothing else is asked, the
// screen stays; a known one is marked on its status row.
TEST_F(SelectionOkTest, TheStatusMarkOnTheRealServer) {
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    listRow({{0, "P000000999"}, {1, "0"}, {4, "0"}, {5, "000000"}});
    ok();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains("not issued")) << shown().first().toStdString();
    EXPECT_TRUE(master.calls.isEmpty());
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmPolicySelect")));

    boxes->clear();
    listRow({{0, "P000000001"}, {1, "0"}, {4, "1"}, {5, "000000"}});
    ok();
    const auto r = server->sql("SELECT policy_no, endorsement_no, userid_cd FROM tpolstat WHERE wip_no = 'W900000002'");
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString().trimmed(), "P000000001");
    EXPECT_EQ(r.rows[0][1].toInt(), 1);
    EXPECT_FALSE(r.rows[0][2].toString().trimmed().isEmpty());
    EXPECT_EQ(master.calls.size(), 1);
}

// A renewal or a reinstatement under a master ("U", trimmed) the master does not allow is
// refused; other link types and flags pass on to the date checks.
TEST_F(SelectionOkTest, MasterPolicyRules) {
    StandInProcedure status("CL_CHN_ENSURE_POLSTAT_UPD", QVector<QStringList>{});
    const struct {
        const char* mode;
        const char* link;
        const char* renew;
        const char* reinstate;
        qint32 refusal;  // 0: passes
    } cases[] = {{"RS", "U", "N", "Y", 1769}, {"RS", "U ", "N", "Y", 1769}, {"IS", "U", "Y", "N", 1770},
                 {"RS", "M", "N", "N", 0},    {"RS", "U", "Y", "N", 0},     {"IS", "U", "N", "Y", 0},
                 {"XS", "U", "N", "N", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.link + "' " + c.renew + c.reinstate);
        StandInProcedure master("cl_chn_check_master_policy",
                                QVector<QStringList>{{c.link, "M000000001", c.renew, c.reinstate, "", ""}});
        gstrAppMode = QString::fromLatin1(c.mode);
        boxes->clear();
        listRow({{0, "P000000001"}, {1, "0"}, {4, "0"}, {5, "000000"}});
        ok();
        ASSERT_FALSE(shown().isEmpty());
        if (c.refusal) {
            EXPECT_EQ(shown(), QStringList{text(c.refusal)});
        } else {
            EXPECT_TRUE(shown().first() != text(1769) && shown().first() != text(1770)) << shown().first().toStdString();
        }
    }
}

// The extend-period endorsement needs a certificate number; Resume does not.
TEST_F(SelectionOkTest, ExtendPeriodNeedsACertificate) {
    StandInProcedure status("CL_CHN_ENSURE_POLSTAT_UPD", QVector<QStringList>{});
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    gbExtendPolPeriod = true;
    listRow({{0, "P000000001"}, {1, "0"}, {4, "0"}, {5, "000000"}});
    screen->txtCertificateNo().clear();
    ok();
    EXPECT_EQ(shown(), QStringList{text(4085)});
    boxes->clear();
    screen->txtCertificateNo().setText("0");
    ok();
    EXPECT_FALSE(shown().contains(text(4085)));
}

// The cancel-rewrite on the demo office: a policy without claims posts the rewrite and tells
// its WIP; one with claims is refused. The screen closes either way and the path is over.
TEST_F(SelectionOkTest, CancelRewriteByClaimsHistory) {
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    gstrAppMode = QStringLiteral("CS");
    gstrEnsureUserID = QStringLiteral("demo");
    {
        gbCancelRewrite = true;
        listRow({{0, "P000000601"}, {1, "0"}, {4, "3"}, {5, "000000"}});
        ok();
        ASSERT_EQ(shown().size(), 2) << shown().join(" | ").toStdString();
        EXPECT_EQ(shown()[0], text(1829));
        EXPECT_EQ(shown()[1], text(1830) + gstrRefNo);
        const auto posted = server->sql("SELECT process_cd, trans_type FROM tclntsvr WHERE wip_no = ?", {gstrRefNo});
        ASSERT_EQ(posted.rows.size(), 1);
        EXPECT_EQ(posted.rows[0][0].toString().trimmed(), "18");
        EXPECT_EQ(posted.rows[0][1].toString().trimmed(), "ES");
        EXPECT_FALSE(gbCancelRewrite);
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
    }
    // Without claims but with the policy's work open the check's outcome stands: no WIP is told.
    {
        delete screen.data();
        screen = new frmPolicySelect;
        boxes->clear();
        gbCancelRewrite = true;
        gstrRefNo = QStringLiteral("WKEEP");
        listRow({{0, "P000000001"}, {1, "0"}, {4, "1"}, {5, "000000"}});
        ASSERT_TRUE(SelectionOk::FirstKeyFill(*screen, 1));
        SelectionOk::CancelRewrite(*screen);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown()[0], text(1829));
        for (const QString& box : shown()) EXPECT_FALSE(box.startsWith(text(1830))) << box.toStdString();
        EXPECT_EQ(gstrRefNo, "WKEEP");
        EXPECT_FALSE(gbCancelRewrite);
    }
    for (const char* policy : {"P000000005", "P000000999"}) {
        SCOPED_TRACE(policy);
        delete screen.data();
        screen = new frmPolicySelect;
        boxes->clear();
        gbCancelRewrite = true;
        listRow({{0, policy}, {1, "0"}, {4, "0"}, {5, "000000"}});
        SelectionOk::FirstKeyFill(*screen, 1);
        boxes->clear();
        SelectionOk::CancelRewrite(*screen);
        EXPECT_EQ(shown().last(), text(1831));
        EXPECT_FALSE(gbCancelRewrite);
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
    }
}

// The term's dates the server keeps for the demo policy: first date, last transaction, end and
// its renewal certificate; none for an unknown policy.
TEST_F(SelectionOkTest, PolicyDatesOfTheCurrentTerm) {
    ASSERT_EQ(SQL_Select(giDBConn, "exec cl_cr_fetch_policy_dates '001','P000000001',0,'07/01/2026','000000','ES'"), 1);
    ASSERT_EQ(SqlNextRow(giDBConn), -1);
    EXPECT_EQ(FormatServerDate(SqlData(giDBConn, 1)), "03/01/2026");
    EXPECT_EQ(FormatServerDate(SqlData(giDBConn, 2)), "06/15/2026");
    EXPECT_EQ(FormatServerDate(SqlData(giDBConn, 3)), "03/01/2026");
    EXPECT_EQ(FormatServerDate(SqlData(giDBConn, 4)), "03/01/2027");
    EXPECT_EQ(SqlData(giDBConn, 5).trimmed(), "000000");
    SQL_FlushResults(giDBConn);
    ASSERT_EQ(SQL_Select(giDBConn, "exec cl_cr_fetch_policy_dates '001','P000000999',0,'07/01/2026','000000','ES'"), 1);
    EXPECT_NE(SqlNextRow(giDBConn), -1);
    SQL_FlushResults(giDBConn);
}

// What the server tells of a WIP taken up again: a renewal's WIP, and its key row's record type.
TEST_F(SelectionOkTest, TheServerOnAResumedWip) {
    const auto rows = [](const QString& text) {
        QVector<QStringList> r;
        EXPECT_TRUE(ReadCommandRows(text, &r)) << text.toStdString();
        return r;
    };
    EXPECT_EQ(rows("execute cl_chn_check_status '2', 'W900000651', '1'").size(), 1);
    EXPECT_TRUE(rows("execute cl_chn_check_status '2', 'W900000650', '1'").isEmpty());
    const auto type = rows("Execute cl_cr_tpolkeyw_rectype_prs 'W900000650','1'");
    ASSERT_EQ(type.size(), 1);
    EXPECT_EQ(type[0].value(0).trimmed(), "E");
    EXPECT_TRUE(rows("Execute cl_cr_tpolkeyw_rectype_prs 'W900000999','1'").isEmpty());
}

// The date checks by transaction type, on server dates a stand-in gives: first 03/01/2026, last
// transaction 06/15/2026, end 03/01/2027, renewal "AB0001".
TEST_F(SelectionOkTest, DateChecksByTransactionType) {
    StandInProcedure status("CL_CHN_ENSURE_POLSTAT_UPD", QVector<QStringList>{});
    StandInProcedure master("cl_chn_check_master_policy", QVector<QStringList>{});
    // Past the checks the open work of the policy is asked about: its refusal (343) shows they
    // passed. An enquiry looks up the record type and, in a quote, only closes.
    StandInProcedure openWork("cl_cr_tpolkeyw_wip_chk", QVector<QStringList>{{"0", "XS", ""}});
    StandInProcedure recordType("cl_cr_fet_record_Type", QVector<QStringList>{});
    gstrQuoteMode = QStringLiteral("QN");
    struct Case {
        const char* what;
        const char* mode;
        const char* date;
        const char* type;        // the row's record type
        const char* renewal;     // the row's renewal certificate
        const char* expiry;      // the row's expiry
        bool serverDates;        // false: the server answers no row
        bool extend;
        int answer;              // the prompt's answer: 0 not shown, 1 OK, 2 Cancel
        qint32 refusal;          // 0: the checks pass (the start of work follows)
    };
    const Case cases[] = {
        {"RS on the expiry", "RS", "03/01/2027", "N", "AB0001", "03/01/2027", true, false, 0, 0},
        {"RS a day before", "RS", "02/28/2027", "N", "AB0001", "03/01/2027", true, false, 0, 12159},
        {"RS no date", "RS", "", "N", "AB0001", "03/01/2027", true, false, 0, 12019},
        {"ES no date", "ES", "", "N", "AB0001", "03/01/2027", true, false, 0, 1545},
        {"IS no date", "IS", "", "N", "AB0001", "03/01/2027", true, false, 0, 1576},
        {"ES on the first date", "ES", "03/01/2026", "N", "AB0001", "03/01/2027", true, false, 1, 0},
        {"ES a day before", "ES", "02/28/2026", "N", "AB0001", "03/01/2027", true, false, 0, 274},
        {"ES without server dates", "ES", "07/01/2026", "N", "AB0001", "03/01/2027", false, false, 0, 274},
        {"ES after the last", "ES", "07/01/2026", "N", "AB0001", "03/01/2027", true, false, 0, 0},
        {"ES before the last, cancelled", "ES", "05/01/2026", "N", "AB0001", "03/01/2027", true, false, 2, -1},
        {"ES past the end", "ES", "03/02/2027", "N", "AB0001", "03/01/2027", true, false, 0, 1541},
        {"ES past the end, extended", "ES", "03/02/2027", "N", "ab0001", "03/01/2027", true, true, 0, 0},
        {"ES cancellation row after it", "ES", "06/16/2026", "X", "AB0001", "03/01/2027", true, false, 0, 2537},
        {"ES cancellation row on it", "ES", "06/15/2026", "X", "AB0001", "03/01/2027", true, false, 0, 0},
        {"ES renewal in another case", "ES", "07/01/2026", "N", " ab0001 ", "03/01/2027", true, false, 0, 0},
        {"ES another renewal", "ES", "07/01/2026", "N", "AB0000", "03/01/2027", true, false, 1, 0},
        {"XS before the first", "XS", "02/28/2026", "N", "AB0001", "03/01/2027", true, false, 0, 1579},
        {"XS after the expiry", "XS", "03/02/2027", "N", "AB0001", "03/01/2027", true, false, 0, 1578},
        {"XS before the last", "XS", "05/01/2026", "N", "AB0001", "03/01/2027", true, false, 0, 1584},
        {"XS no date", "XS", "", "N", "AB0001", "03/01/2027", true, false, 0, 1575},
        {"XS blank expiry", "XS", "07/01/2026", "N", "AB0001", "", true, false, 0, 1},
        {"OS invalid date", "OS", "13/45/2026", "N", "AB0001", "03/01/2027", true, false, 0, -1},
        // Last: the enquiry closes the screen.
        {"QS blank date", "QS", "", "N", "AB0001", "03/01/2027", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure dates("cl_cr_fetch_policy_dates",
                               c.serverDates ? QVector<QStringList>{{"03/01/2026", "06/15/2026", "03/01/2026",
                                                                     "03/01/2027", "AB0001"}}
                                             : QVector<QStringList>{});
        int prompts = 0;
        bool openedOnOneTime = false;
        forms::setModalHandler([&](QWidget* w) {
            auto* prompt = qobject_cast<frmOSPStyleSelect*>(w);
            if (!prompt) return 0;
            ++prompts;
            openedOnOneTime = prompt->optOneShot->isChecked();
            if (c.answer == 1) {
                prompt->optOneShot->setChecked(true);
                prompt->cmdOK->click();
            } else {
                prompt->cmdCancel->click();
            }
            return 1;
        });
        gstrAppMode = QString::fromLatin1(c.mode);
        gbExtendPolPeriod = c.extend;
        gstrEndtStyleCd.clear();
        gbOSPOneTime = false;
        boxes->clear();
        listRow({{0, "P000000001"}, {1, "0"}, {2, c.type}, {4, "0"}, {5, c.renewal}, {7, c.expiry}});
        screen->txtCertificateNo().setText("0");
        screen->txtPolicyNo().setText("P000000001");
        screen->txteffectivedate->setText(QString::fromLatin1(c.date));
        ok();
        EXPECT_EQ(prompts, c.answer ? 1 : 0);
        if (c.refusal > 0) {
            EXPECT_EQ(shown(), QStringList{text(c.refusal)});
        } else if (c.refusal == 0) {
            EXPECT_EQ(shown(), c.mode == std::string("QS") ? QStringList{} : QStringList{text(343)});
        } else {
            EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
        }
        if (std::string(c.what) == "ES another renewal") {
            EXPECT_TRUE(openedOnOneTime);
            EXPECT_EQ(gstrEndtStyleCd, "S");
        }
        if (std::string(c.what) == "ES cancellation row on it") {
            EXPECT_EQ(gstrPickCancelDt, "06/15/2026");
            EXPECT_EQ(gstrEndtStyleCd, "S");
        }
        EXPECT_EQ(forms::isLoaded(QStringLiteral("frmPolicySelect")), c.mode != std::string("QS"));
    }
    gstrQuoteMode.clear();
}

// The WIP list: a row without a number is refused only when the number box is blank too.
TEST_F(SelectionOkTest, TheWipListNeedsANumber) {
    gbSelectPolicyMode = false;
    gbResumeWip = true;
    delete screen.data();
    screen = new frmPolicySelect;
    listRow({{1, "1"}, {3, "NS"}});
    screen->txtPolicyNo().clear();
    int col = 0;
    EXPECT_EQ(SelectionOk::DateChecks(*screen, 1, &col), OkStep::End);
    EXPECT_EQ(shown(), QStringList{text(1543)});
    screen->txtPolicyNo().setText("W900000011");
    EXPECT_EQ(SelectionOk::DateChecks(*screen, 1, &col), OkStep::GoOn);
}

// The prompt opens on One Time only when the one-time style is decided; OSP is never open.
// Cancel clears both flags, OK takes One Time, the close box keeps them.
TEST_F(SelectionOkTest, OutOfSequencePrompt) {
    for (const bool decided : {true, false}) {
        gstrEndtStyleCd = decided ? QStringLiteral("S") : QString();
        frmOSPStyleSelect p;
        EXPECT_FALSE(p.optOSP->isEnabled());
        EXPECT_EQ(p.optOneShot->isChecked(), decided);
        EXPECT_EQ(p.cmdOK->isEnabled(), decided);
        p.optOneShot->setChecked(true);
        EXPECT_TRUE(p.cmdOK->isEnabled());
        EXPECT_FALSE(p.optOSP->isEnabled());
    }
    gstrEndtStyleCd = QStringLiteral("S");
    {
        gbOSPStyle = true;
        gbOSPOneTime = true;
        auto* p = new frmOSPStyleSelect;
        p->cmdCancel->click();
        EXPECT_FALSE(gbOSPStyle);
        EXPECT_FALSE(gbOSPOneTime);
    }
    {
        gbOSPStyle = true;
        auto* p = new frmOSPStyleSelect;
        p->cmdOK->click();
        EXPECT_FALSE(gbOSPStyle);
        EXPECT_TRUE(gbOSPOneTime);
    }
    {
        gbOSPStyle = true;
        gbOSPOneTime = true;
        auto* p = new frmOSPStyleSelect;
        forms::Unload(p, forms::vbFormControlMenu);
        EXPECT_TRUE(gbOSPStyle);
        EXPECT_TRUE(gbOSPOneTime);
    }
}

// Taking a WIP up again, by its type: mode 1 restarts the broker, "UI" asks, a quote of the
// current iteration is issued again unless it is a quick quote or listed expired, a quote or a
// client WIP goes on as new business or a renewal, other types keep theirs.
TEST_F(SelectionOkTest, ResumeByWipType) {
    gbSelectPolicyMode = false;
    gbResumeWip = true;
    struct Case {
        const char* what;
        const char* status;
        const char* iteration;
        const char* latest;   // the server's latest iteration ("" none)
        bool quick;           // the WIP is a quick quote
        bool expired;         // the quote is listed expired
        bool renewal;         // the server says the WIP is a renewal's
        int uiAnswer;
        OkStep step;
        const char* mode;
        bool issued;
    };
    const Case cases[] = {
        {"QS current", "QS", "2", "2", false, false, false, 0, OkStep::GoOn, "NS", true},
        {"QS not current", "QS", "1", "2", false, false, false, 0, OkStep::GoOn, "NS", false},
        {"QS quick quote", "QS", "2", "2", true, false, false, 0, OkStep::GoOn, "NS", false},
        {"QS expired", "QS", "2", "2", false, true, false, 0, OkStep::GoOn, "NS", false},
        {"QS no state", "QS", "1", "", false, false, false, 0, OkStep::GoOn, "NS", false},
        {"CS to RS", "CS", "1", "2", false, false, true, 0, OkStep::GoOn, "RS", false},
        {"CS to NS", "CS", "1", "2", false, false, false, 0, OkStep::GoOn, "NS", false},
        {"RS kept", "RS", "1", "1", false, false, true, 0, OkStep::GoOn, "RS", false},
        {"UI no", "UI", "1", "1", false, false, false, forms::vbNo, OkStep::End, "UI", false},
        {"UI yes", "UI", "1", "1", false, false, false, forms::vbYes, OkStep::GoOn, "UI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInProcedure state("cl_chn_check_status", [&](const QStringList& args) {
            if (args.value(0).trimmed() == u"8")
                return *c.latest ? QVector<QStringList>{{c.latest}} : QVector<QStringList>{};
            return c.renewal ? QVector<QStringList>{{"W900000500", c.iteration}} : QVector<QStringList>{};
        });
        // The server's own answer lists nothing expired for this WIP.
        std::optional<StandInProcedure> expired;
        if (c.expired) expired.emplace("CL_CHN_EXPQUOTESCOVRNOTES_PRS", QVector<QStringList>{{"1"}});
        StandInProcedure issue("CL_CR_quote_validations", QVector<QStringList>{});
        server->sql("DELETE FROM tqqaddflds_chl WHERE wip_no = 'W900000500'");
        if (c.quick) server->sql("INSERT INTO tqqaddflds_chl (wip_no, qq_status) VALUES ('W900000500', 'NQ')");
        gbWipIsQuickQuote = false;
        gbOneTimeEndt = false;
        boxes->clear();
        if (c.uiAnswer) boxes->queueAnswer(c.uiAnswer);
        listRow({{0, "W900000500"}, {1, c.iteration}, {3, c.status}});
        EXPECT_EQ(SelectionOk::ResumeWip(*screen, 1), c.step);
        EXPECT_EQ(gstrRefNo, "W900000500");
        EXPECT_EQ(gstrWipIterNo, QString::fromLatin1(c.iteration));
        EXPECT_EQ(gstrAppMode, QString::fromLatin1(c.mode));
        EXPECT_EQ(issue.calls.size(), c.issued ? 1 : 0);
        if (c.uiAnswer) {
            EXPECT_EQ(shown(), QStringList{text(1028) + " " + text(608)});
        }
    }
    // Out-of-sequence mode 1 starts the WIP's broker anew; another mode keeps the flag.
    for (const int ospMode : {1, 0}) {
        setOSPModeSeam([ospMode](const QString&, const QString&) { return ospMode; });
        gbOSPStyle = false;
        gbOSPBrokerOpen = true;
        listRow({{0, "W900000500"}, {1, "1"}, {3, "NS"}});
        SelectionOk::ResumeWip(*screen, 1);
        EXPECT_EQ(gbOSPStyle, ospMode == 1);
        EXPECT_EQ(gbOSPBrokerOpen, ospMode != 1);
    }
    setOSPModeSeam({});
}

// A test stand-in for the endorsement screen: its change list holds the codes given.
class EndorsementStandIn : public QWidget {
public:
    explicit EndorsementStandIn(int codes) {
        setObjectName(QStringLiteral("frmPolicyEndorsement"));
        forms::markLoaded(this);
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("lstEndorsement"));
        for (int i = 0; i < codes; ++i) list->addItem(QString::number(100 + i));
    }
};

// An endorsement WIP with changes goes to the endorsement screen and closes the selection;
// without changes it goes on to the general information as "ES".
TEST_F(SelectionOkTest, AnEndorsementWipByItsChanges) {
    gbSelectPolicyMode = false;
    gbResumeWip = true;
    for (const int codes : {2, 0}) {
        SCOPED_TRACE(codes);
        if (!screen) screen = new frmPolicySelect;
        int endorsementShown = 0;
        forms::registerScreen(QStringLiteral("frmPolicyEndorsement"), [codes] { return new EndorsementStandIn(codes); });
        forms::registerScreen(QStringLiteral("frmPolicyMaint"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmPolicyMaint"));
            forms::markLoaded(w);
            return w;
        });
        forms::setModalHandler([&](QWidget* w) { return endorsementShown += w->objectName() == u"frmPolicyEndorsement", 1; });
        listRow({{0, "W900000011"}, {1, "1"}, {3, "ES"}});
        EXPECT_EQ(SelectionOk::ResumeWip(*screen, 1), codes ? OkStep::End : OkStep::GoOn);
        EXPECT_EQ(endorsementShown, codes ? 1 : 0);
        EXPECT_EQ(gstrAppMode, "ES");
        EXPECT_EQ(forms::isLoaded(QStringLiteral("frmPolicySelect")), codes == 0);
        forms::unregisterScreen(QStringLiteral("frmPolicyEndorsement"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The one-time path: without change codes the policy maintenance screen and the flag cleared;
// with codes the endorsement screen, the key from a policy row but never from a WIP row.
TEST_F(SelectionOkTest, OneTimePath) {
    for (const auto& [codes, fromWip] : {std::pair{0, false}, std::pair{1, false}, std::pair{1, true}}) {
        SCOPED_TRACE(std::to_string(codes) + (fromWip ? " WIP row" : " policy row"));
        if (!screen) screen = new frmPolicySelect;
        forms::registerScreen(QStringLiteral("frmPolicyEndorsement"), [codes] { return new EndorsementStandIn(codes); });
        forms::registerScreen(QStringLiteral("frmPolicyMaint"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmPolicyMaint"));
            forms::markLoaded(w);
            return w;
        });
        QStringList modal;
        forms::setModalHandler([&](QWidget* w) { return modal << w->objectName(), 1; });
        gbOneTimeEndt = true;
        glCertNo = 7;
        glEndorNo = 8;
        gstrRenewalCertNo = QStringLiteral("999999");
        boxes->clear();
        listRow({{0, "P000000001"}, {1, fromWip ? "1" : "3"}, {4, fromWip ? "03/01/2027" : "4"}, {5, fromWip ? "PRP01" : "000001"}});
        SelectionOk::OneTimePath(*screen, 1, fromWip);
        if (codes == 0) {
            EXPECT_EQ(modal, QStringList{"frmPolicyMaint"});
            EXPECT_TRUE(shown().isEmpty());
            EXPECT_FALSE(gbOneTimeEndt);
        } else {
            EXPECT_EQ(modal, QStringList{"frmPolicyEndorsement"});
            EXPECT_EQ(glCertNo, fromWip ? 7 : 3);
            EXPECT_EQ(glEndorNo, fromWip ? 8 : 4);
            EXPECT_EQ(gstrRenewalCertNo, fromWip ? "999999" : "000001");
        }
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
        forms::unregisterScreen(QStringLiteral("frmPolicyEndorsement"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    registerPolicyScreens();
}

// The next screen: nothing after a quote; a quick quote opens by its record type and the tenth
// character of its number; the previous transaction is the last row the server gives.
TEST_F(SelectionOkTest, TheNextScreen) {
    struct Case {
        const char* what;
        const char* wip;
        bool quick;
        const char* recordType;
        const char* screen;
        qint16 option;  // giQuoteOption after (starts at 5)
    };
    const Case cases[] = {
        {"not a quick quote", "W900000510", false, "Q", "frmGInfoML", 5},
        {"Q, digit tenth", "W900000510", true, "Q", "frmGInfoML", 2},
        {"N, digit tenth", "W900000510", true, "N", "frmGInfoML", 2},
        {"E, digit tenth", "W900000510", true, "E", "frmQQInfo", 1},
        {"Q, letter tenth", "W90000051X", true, "Q", "frmGInfoML", 5},
        {"Q, short number", "W9000005", true, "Q", "frmGInfoML", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!screen) screen = new frmPolicySelect;
        StandInProcedure type("cl_cr_tpolkeyw_rectype_prs", QVector<QStringList>{{c.recordType}});
        StandInProcedure previous("CL_CHN_GET_PREVTRANS", QVector<QStringList>{{"N"}, {"Q"}, {"R "}});
        server->sql("DELETE FROM tqqaddflds_chl WHERE wip_no = ?", {c.wip});
        if (c.quick) server->sql("INSERT INTO tqqaddflds_chl (wip_no, qq_status) VALUES (?, 'QS')", {c.wip});
        gstrQuoteMode.clear();
        gstrRefNo = QString::fromLatin1(c.wip);
        gstrWipIterNo = QStringLiteral("1");
        giQuoteOption = 5;
        boxes->clear();
        SelectionOk::OpenNextScreen(*screen);
        EXPECT_EQ(gfrmGInfo.formName(), QString::fromLatin1(c.screen));
        EXPECT_EQ(giQuoteOption, c.option);
        EXPECT_EQ(gstrPrevRecordTypeCd, "R");
        EXPECT_EQ(gstrUndoPrevTranCd, "R");
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
        if (QWidget* opened = forms::loadedScreen(gfrmGInfo.formName())) forms::Unload(opened);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // After a quote nothing opens.
    screen = new frmPolicySelect;
    gstrQuoteMode = QStringLiteral("QN");
    gfrmGInfo.clear();
    SelectionOk::OpenNextScreen(*screen);
    EXPECT_TRUE(gfrmGInfo.isNothing());
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmPolicySelect")));
    gstrQuoteMode.clear();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
