// The policy endorsement screen on the demo new business in work W900000025, taken as an
// endorsement ("ES"): the change codes offered (01, 02, 190 ... 91, in code order) and stored, the
// premium method, the moves, and OK with the commands it sends, the rows it stores and the flags
// it leaves for the screens that follow.
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "policy/endorsements/PolicyEndorsement_cr.h"
#include "policy/endorsements/frmPolicyEndorsement.h"
#include "policy/selection_globals.h"
#include "tests/policy/selection/policy_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

namespace cr = PolicyEndorsement_cr;

// The screens OK opens, standing in: shown or not, and the policy maintenance screen's two dates.
class NextScreen : public QWidget {
public:
    // The screen under test does not know this class, so the two date boxes carry the object names
    // by which they can be found on a real maintenance screen.
    explicit NextScreen(const QString& name) {
        setObjectName(name);
        effective.setObjectName(QStringLiteral("txtEffectiveDate"));
        expiration.setObjectName(QStringLiteral("txtPolicyExpiration"));
        // The dates differ so that a change to the effective date can be seen: after a "190" it is
        // expected to read 12/31/2026, the expiration date.
        effective.setText(QStringLiteral("01/01/2026"));
        expiration.setText(QStringLiteral("12/31/2026"));
        forms::markLoaded(this);
    }
    // Both boxes are members and also children of the widget. Members are destroyed before the
    // QWidget base, and so leave the parent's list before it would delete its children.
    QLineEdit effective{this};
    QLineEdit expiration{this};
};

// The move's stop that this edition never asks for, asked for.
class StoppingScreen : public frmPolicyEndorsement {
public:
    bool CheckListSelectred4() override { return true; }
};

// Fixture for the cases below. Database rows and global flags are prepared first and open() is
// called after them, since the screen reads them while it loads. The sent batches, the stored rows
// and the globals then show what the screen did.
class PolicyEndorsementTest : public SessionTest {
protected:
    PolicyEndorsementTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A skip or fatal failure in the base setup returns only from that function, so it is
        // checked here before anything uses the server.
        if (IsSkipped() || HasFatalFailure()) return;
        auto rows = testMessages();
        // Each number serves as its own text, so the boxes can be compared without knowing the
        // real messages.
        for (qint32 n : {168, 511, 829, 1588, 1755, 12018, 12184, 12185, 12186})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "ES";
        gstrAppTitle = "KORU";
        gstrRefNo = "W900000025";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000000025";
        gstrRenewalCertNo = "000000";
        glEndorNo = 1;
        gstrSrcSysID = "CN";
        gstrEnsureUserID = "DEMO";
        // The flags are globals that live on from one case to the next, so they are reset both
        // before and after each case.
        resetFlags();
        // A screen already registered under the first name is kept and used. Only names really
        // replaced go into standIns, so the teardown unregisters nothing that was there before.
        for (const char* name : {"frmGInfoML", "frmPolicyMaint"}) {
            const QString n = QLatin1String(name);
            // The maintenance screen stands in even where the real one is registered.
            if (forms::isScreenRegistered(n) && n != u"frmPolicyMaint") continue;
            // The name is captured by copy, because the factory runs long after this loop has
            // ended.
            forms::registerScreen(n, [n] { return new NextScreen(n); });
            standIns << n;
        }
        // Records each batch in the order it goes out, the commands sent while a screen loads
        // included. Cases that want only what a click sends clear the list first.
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
        // A modal screen no case expects is closed, not waited for.
        forms::setModalHandler([](QWidget*) { return 0; });
    }
    void TearDown() override {
        // Both hooks may refer to this fixture or to a case's locals, so they are replaced before
        // the screens are deleted and the session is taken down.
        dbclient::setBatchObserver({});
        forms::setModalHandler({});
        delete screen.data();
        for (const QString& name : standIns) {
            // Gives null for a screen that was not opened, which delete accepts. The instance goes
            // before its registration does.
            delete forms::loadedScreen(name);
            forms::unregisterScreen(name);
        }
        resetFlags();
        SessionTest::TearDown();
    }
    static void resetFlags() {
        gbOneTimeEndt = gbResumeWip = gbExtendPolPeriod = gbExtPeriodBarred = false;
        gbAuditEndtAccepted = gbSaveAnyway = false;
        gstrEndtTypeCd.clear();
        gstrMasterLinkType.clear();
        gstrPickEffDt.clear();
        gfrmGInfo.clear();
    }

    // The type parameter lets a case run with a subclass, while the fixture holds on to it through
    // the base pointer.
    template <class Screen = frmPolicyEndorsement>
    Screen& open() {
        delete screen.data();
        // Cleared before the screen is built, so the list begins with the commands of this load.
        sent.clear();
        // Nothing is shown here. The lists, options and messages the cases look at straight
        // afterwards are already there once the constructor has returned.
        auto* s = new Screen;
        screen = s;
        return *s;
    }
    // The sequence numbers start at 1 on every call, in the order given. A case that stores a
    // second time must delete the earlier rows first, or the numbers would repeat.
    void storeChanges(std::initializer_list<const char*> codes) {
        int seq = 0;
        for (const char* code : codes)
            server->sql(QStringLiteral("INSERT INTO tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd, "
                                       "change_desc) VALUES ('W900000025', '1', ?, ?, 'stored')"),
                        {++seq, QString::fromLatin1(code)});
    }
    static QStringList codes(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << cr::ItemCode(list->item(i)->text());
        return out;
    }
    static QStringList selectedCodes(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) out << cr::ItemCode(list->item(i)->text());
        return out;
    }
    // Drops the earlier selection before making the new one. A code that is not in the list is
    // passed over without a word, so cases check the outcome and not the selection.
    static void select(QListWidget* list, const QStringList& wanted) {
        list->clearSelection();
        for (const QString& code : wanted)
            for (int i = 0; i < list->count(); ++i)
                if (cr::ItemCode(list->item(i)->text()) == code) list->item(i)->setSelected(true);
    }
    // Chooses the codes as a user does: selects them and presses ">".
    static void choose(frmPolicyEndorsement& s, const QStringList& wanted) {
        select(s.lstEndorsement, wanted);
        // click() on a disabled button does nothing. The selection just made therefore has to
        // enable the button, and when it does not, the move is silently left out.
        s.cmdRight->click();
    }
    // Read in sequence order, so comparing with a list also checks the order in which the changes
    // were stored.
    QStringList stored() {
        QVector<QStringList> rows;
        ReadCommandRows("select change_cd from tendchgw where wip_no = 'W900000025' order by change_seq_no", &rows);
        QStringList out;
        for (const QStringList& r : rows) out << r.value(0).trimmed();
        return out;
    }
    QString storedMethod() {
        QVector<QStringList> rows;
        ReadCommandRows("select prem_calc_cd from twrkgrid where wip_no = 'W900000025' and level_cd = 'P'", &rows);
        // An absent row gives an empty string instead of an index error. The value is not trimmed,
        // so a case that expects a blank method trims it itself.
        return rows.value(0).value(0);
    }
    // The writes OK sends.
    QStringList writes() const {
        // Grouped by procedure and not by time of sending; the case about OK checks the order
        // separately.
        return sentTo("Execute CL_CHN_UPD_TWRKGRID_PRM") + sentTo("Execute cl_cr_tendchgw_prd") +
               sentTo("Execute cl_cr_tendchgw_pri");
    }
    // The commands sent whose text starts so (any case).
    QStringList sentTo(const QString& head) const {
        QStringList out;
        for (const QString& b : sent)
            if (b.startsWith(head, Qt::CaseInsensitive)) out << b;
        return out;
    }
    // A screen that was never opened and one that is loaded but hidden both count as not shown.
    static bool shown(const char* name) {
        QWidget* w = forms::loadedScreen(QLatin1String(name));
        return w && w->isVisible();
    }
    // The screen may have been deleted or only unloaded; either counts as closed.
    bool closed() const { return !screen || !forms::isLoaded(screen.data()); }

    QPointer<frmPolicyEndorsement> screen;
    QStringList sent;
    QStringList standIns;  // the next screens this fixture stands in for
};

TEST_F(PolicyEndorsementTest, LoadMovesTheStoredCodesAndShowsTheirMethod) {
    storeChanges({"33", "192"});
    server->sql(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = '0' WHERE wip_no = 'W900000025'"));
    frmPolicyEndorsement& s = open();
    EXPECT_EQ(s.windowTitle(), "Policy Endorsements");
    // Moved in the order of the offered list, not as stored.
    EXPECT_EQ(codes(s.lstSelEndorsement), (QStringList{"192", "33"}));
    EXPECT_EQ(codes(s.lstEndorsement), (QStringList{"01", "02", "190", "193", "194", "196", "80", "81", "91"}));
    EXPECT_EQ(s.lstEndorsement->item(0)->text(), cr::ChangeItem("Change of Sum Insured", "01"));
    EXPECT_EQ(s.lstEndorsement->item(0)->text().size(), 64);
    // The option's index is not the stored value: "0" belongs to option 1 and "1" to option 0,
    // while option 2 stores a blank.
    EXPECT_TRUE(s.optPremiumCalc[1]->isChecked());
    EXPECT_TRUE(s.optPremiumCalc[1]->isEnabled());
    // Taking over the stored codes leaves nothing selected in the offered list, so there is
    // nothing to move yet.
    EXPECT_FALSE(s.cmdRight->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

TEST_F(PolicyEndorsementTest, PremiumMethodAtLoad) {
    const struct {
        const char* name;
        bool storedCodes;
        const char* rated;
        const char* status;  // the WIP's underwriting status, as its own rating leaves it
        int checked;
        bool enabled;
    } cases[] = {
        {"a new choice is Pro Rate whatever is stored", false, "N", "", 0, true},
        {"stored codes show the stored method", true, "N", "", 1, true},
        {"rows marked rated as the issued policy's came into work", true, "Y", "", 1, true},
        // Fixed once rated in this WIP: the stored changes stay until OK writes the choice again.
        {"fixed", true, "Y", "ACCEPT", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The passes share one WIP, so each first removes the changes and the status row the pass
        // before may have left.
        server->sql(QStringLiteral("DELETE FROM tendchgw WHERE wip_no = 'W900000025'"));
        if (c.storedCodes) storeChanges({"01"});
        server->sql(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = '0', rated_fg = ? WHERE wip_no = 'W900000025'"),
                    {QString::fromLatin1(c.rated)});
        server->sql(QStringLiteral("DELETE FROM tpolstatw WHERE wip_no = 'W900000025'"));
        // An empty status means no status row at all, not a row with a blank status.
        if (*c.status)
            server->sql(QStringLiteral("INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd) "
                                       "VALUES ('W900000025', '1', 'ES', ?)"),
                        {QString::fromLatin1(c.status)});
        frmPolicyEndorsement& s = open();
        // All three options are checked each time: exactly one may be set, and the group is
        // enabled or fixed as a whole.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s.optPremiumCalc[i]->isChecked(), i == c.checked) << i;
            EXPECT_EQ(s.optPremiumCalc[i]->isEnabled(), c.enabled) << i;
        }
        // Loading must not write, whatever method it shows: the stored changes are still there and
        // no delete was sent.
        EXPECT_EQ(stored(), c.storedCodes ? QStringList{"01"} : QStringList{});
        EXPECT_TRUE(sentTo("Execute cl_cr_tendchgw_prd").isEmpty());
    }
}

TEST_F(PolicyEndorsementTest, OneTimeOffersItsTwoCodesAndTakesOne) {
    storeChanges({"01"});
    // Set before open(), since it decides at load which codes are offered and that the stored "01"
    // is left alone.
    gbOneTimeEndt = true;
    frmPolicyEndorsement& s = open();
    EXPECT_EQ(codes(s.lstEndorsement), (QStringList{"190", "91"}));
    EXPECT_TRUE(s.lstSelEndorsement->count() == 0);  // nothing stored is taken over
    EXPECT_EQ(sentTo("Execute cl_chn_get_policy_end").value(0),
              "Execute cl_chn_get_policy_end 'CHN001', 'ENDORSEMENT-CHANGE-CODE', ' ', '1', 1");
    choose(s, {"91"});
    EXPECT_EQ(codes(s.lstSelEndorsement), (QStringList{"91"}));
    // select() clears and selects again, so the second pass brings a fresh change of selection.
    // With "91" taken, the button has to stay disabled that time too and not only at the first.
    for (int pass = 0; pass < 2; ++pass) {
        select(s.lstEndorsement, {"190"});
        EXPECT_FALSE(s.cmdRight->isEnabled());
    }
}

TEST_F(PolicyEndorsementTest, AnExclusiveTypeInWorkKeepsTheStoredCodesSelected) {
    // "80" may only stand alone, so a stored pair with it cannot be taken over. The screen says so
    // and leaves both codes selected on the offered side.
    storeChanges({"80", "192"});
    frmPolicyEndorsement& s = open();
    // In the later cases the change's name stands before this message. Here it is empty, and only
    // the blank that separates the two is left.
    EXPECT_EQ(boxes->texts(), QStringList{" <1588>"});
    EXPECT_EQ(s.lstSelEndorsement->count(), 0);
    EXPECT_EQ(selectedCodes(s.lstEndorsement), (QStringList{"192", "80"}));
}

TEST_F(PolicyEndorsementTest, AResumedExtensionCannotBeChanged) {
    storeChanges({"196"});
    // Both flags are set before the load. The stored extension is still taken over, but both
    // buttons and both lists are then disabled, so nothing can be moved either way.
    gbResumeWip = gbExtendPolPeriod = true;
    frmPolicyEndorsement& s = open();
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"196"});
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdRight, s.cmdLeft, s.lstEndorsement, s.lstSelEndorsement})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PolicyEndorsementTest, EnquiryShowsTheIssuedChangesAndWritesNothing) {
    // This key row links policy PENQ000001 with endorsement 2 to the number WENQ000001, and the
    // issued changes below hang on that number. The globals set further down must name the same
    // policy and endorsement to find them.
    server->sql(QStringLiteral("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) VALUES ('WENQ000001', "
                               "'1', '001', 'PENQ000001', 0, '000000', 2, 'E')"));
    server->sql(QStringLiteral("INSERT INTO tendchg (wip_no, wip_iteration_no, change_seq_no, change_cd, change_desc) "
                               "VALUES ('WENQ000001', '1', 1, '01', 'Change of Sum Insured'), ('WENQ000001', '1', 2, "
                               "'33', 'Mid Term Change of Producer')"));
    gstrAppMode = "QS";
    gstrPolicyNo = "PENQ000001";
    glEndorNo = 2;
    frmPolicyEndorsement& s = open();
    ASSERT_EQ(s.lstSelEndorsement->count(), 2);
    // The item holds the description and no code, so the text itself is compared here instead of
    // going through codes().
    EXPECT_EQ(s.lstSelEndorsement->item(1)->text().trimmed(), "Mid Term Change of Producer");
    EXPECT_EQ(s.lstEndorsement->count(), 0);
    EXPECT_TRUE(s.cmdOK->isEnabled());
    EXPECT_TRUE(s.cmdCancel->isEnabled());
    // OK still works in an enquiry, but only as the way on to the next screen.
    s.cmdOK->click();
    EXPECT_TRUE(writes().isEmpty()) << writes().join('|').toStdString();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(shown("frmGInfoML"));
}

TEST_F(PolicyEndorsementTest, MovesFollowTheExclusiveRules) {
    frmPolicyEndorsement& s = open();
    // "80" only alone, and nothing after it; moving it back lifts that.
    choose(s, {"01"});
    // Refused because "01" is already chosen. The reverse is tried further down, with "80" chosen
    // first and "02" refused.
    choose(s, {"80"});
    EXPECT_EQ(boxes->texts().value(0), "Non-Financial Endorsement <1588>");
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"01"});
    select(s.lstSelEndorsement, {"01"});
    // Emptying the chosen list is what makes the next "80" acceptable.
    s.cmdLeft->click();
    choose(s, {"80"});
    choose(s, {"02"});
    EXPECT_EQ(boxes->texts().value(1), "Non-Financial Endorsement <1588>");
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"80"});
    select(s.lstSelEndorsement, {"80"});
    s.cmdLeft->click();
    // The flag has to fall when "80" goes back, or the three ordinary codes below would be refused
    // as well.
    EXPECT_FALSE(s.m_bExclusiveEndt);
    // Several at once keep the list's order.
    choose(s, {"33", "02", "192"});
    EXPECT_EQ(codes(s.lstSelEndorsement), (QStringList{"02", "192", "33"}));
    // Still the two boxes from before, so the last move went through without a message.
    EXPECT_EQ(boxes->texts().size(), 2);
}

TEST_F(PolicyEndorsementTest, ABarredExtensionStopsTheMoveWhereItStands) {
    gbExtPeriodBarred = true;
    frmPolicyEndorsement& s = open();
    // The codes move one by one in list order. "193" goes across, "194" meets the bar and ends the
    // move, and "196" is not tried. What has moved stays moved, and the other two remain selected.
    choose(s, {"193", "194", "196"});
    EXPECT_EQ(boxes->texts(), QStringList{"<829>"});
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"193"});
    EXPECT_EQ(selectedCodes(s.lstEndorsement), (QStringList{"194", "196"}));
    // Disabled although two codes are still selected; a new selection is needed before another
    // try.
    EXPECT_FALSE(s.cmdRight->isEnabled());
}

TEST_F(PolicyEndorsementTest, AMandatoryChangeStaysWhileTheOthersGoBack) {
    frmPolicyEndorsement& s = open();
    // Put straight into the chosen list, since none of the offered codes is mandatory. The
    // trailing Y in the code is what sets it apart from the ordinary "01".
    s.lstSelEndorsement->addItem(cr::ChangeItem("Mandatory change", "12Y"));
    choose(s, {"01"});
    select(s.lstSelEndorsement, {"12Y", "01"});
    s.cmdLeft->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<168>Mandatory change"});
    // The mandatory change is named and skipped, and the move goes on with "01". Afterwards
    // nothing is left selected, so the button to move back is disabled.
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"12Y"});
    EXPECT_TRUE(selectedCodes(s.lstSelEndorsement).isEmpty());
    EXPECT_TRUE(codes(s.lstEndorsement).contains("01"));
    EXPECT_FALSE(s.cmdLeft->isEnabled());
}

TEST_F(PolicyEndorsementTest, AStopAskedForBeforeACodeMovesNothing) {
    auto& s = open<StoppingScreen>();
    choose(s, {"01", "02"});
    EXPECT_EQ(s.lstSelEndorsement->count(), 0);
    EXPECT_FALSE(s.cmdRight->isEnabled());
    // "194" is not asked about.
    choose(s, {"194"});
    EXPECT_EQ(codes(s.lstSelEndorsement), QStringList{"194"});
}

TEST_F(PolicyEndorsementTest, OkStoresMethodAndChangesInOrderThenOpensTheGeneralInformation) {
    storeChanges({"33"});
    frmPolicyEndorsement& s = open();
    // The stored "33" is moved back, so that OK has an old row to delete as well as new ones to
    // write.
    select(s.lstSelEndorsement, {"33"});
    s.cmdLeft->click();
    choose(s, {"192", "01"});
    s.optPremiumCalc[1]->setChecked(true);
    // Drops what the load sent, so the order below is that of OK alone.
    sent.clear();
    s.cmdOK->click();
    const QStringList heads{"Execute CL_CHN_CHECK_CLAIMS_PRS", "Execute CL_CHN_UPD_TWRKGRID_PRM",
                            "Execute cl_cr_tendchgw_prd", "Execute cl_cr_tendchgw_pri"};
    // Keeps only the four kinds of command that matter and ignores others in between. The claims
    // check comes before the first write, the old changes are deleted before the new go in, and
    // there is one insert for each change.
    QStringList order;
    for (const QString& b : sent)
        for (const QString& h : heads)
            if (b.startsWith(h)) order << h;
    EXPECT_EQ(order, (QStringList{heads[0], heads[1], heads[2], heads[3], heads[3]}));
    EXPECT_EQ(sentTo("Execute CL_CHN_UPD_TWRKGRID_PRM").value(0), "Execute CL_CHN_UPD_TWRKGRID_PRM 'W900000025', '0'");
    EXPECT_EQ(sentTo("Execute cl_cr_tendchgw_pri").value(0),
              "Execute cl_cr_tendchgw_pri 'W900000025', '1', '001', '01', 'P000000025', 0, '000000', 1, 'CN', 'DEMO'");
    EXPECT_EQ(stored(), (QStringList{"01", "192"}));
    EXPECT_EQ(storedMethod(), "0");
    EXPECT_EQ(gstrPolMaintWipCode, "01");
    EXPECT_TRUE(closed());
    EXPECT_TRUE(shown("frmGInfoML"));
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");
    // The general information reads it after the screen has gone.
    EXPECT_TRUE(gbEndtInstallment);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();
}

TEST_F(PolicyEndorsementTest, OkWithoutAChangeSaysSoAndWritesNothing) {
    frmPolicyEndorsement& s = open();
    QStringList listed;
    // Runs while the click is being handled and reads the list while the dialog still exists.
    // Returning 0 then closes it without anyone at the screen.
    forms::setModalHandler([&](QWidget* w) {
        if (auto* valid = qobject_cast<frmValid*>(w))
            for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
        return 0;
    });
    sent.clear();
    s.cmdOK->click();
    EXPECT_EQ(listed, QStringList{"<511>"});
    // Not even the claims check was sent: the missing change is found before the server is asked
    // anything.
    EXPECT_TRUE(sentTo("Execute").isEmpty()) << sent.join('|').toStdString();
    EXPECT_FALSE(closed());
    EXPECT_EQ(gstrPolMaintWipCode, "");
}

TEST_F(PolicyEndorsementTest, RefusalsComeBeforeAnythingIsWritten) {
    storeChanges({"02"});
    // A box does not by itself mean a refusal. The master's producer change shows 12186 and is
    // still confirmed, so the boxes and the outcome are given separately.
    const struct {
        const char* name;
        QStringList codes;
        const char* auditFreq;
        const char* link;
        const char* masterAnswer;
        QStringList boxes;
        bool confirmed;
    } cases[] = {
        {"an audit of a policy that is not audited", {"193"}, "1", "", "", {"<1755>"}, false},
        {"an audit of an audited policy", {"193"}, "2", "", "", {}, true},
        {"an audit with another change", {"01", "193"}, "2", "", "", {"Audit Endorsement <1588>"}, false},
        {"an underlying policy's producer follows its master", {"33"}, "2", "U", "Y", {"<12185>"}, false},
        {"an underlying policy needs its master's producer", {"01"}, "2", "U", "N", {"<12184>"}, false},
        {"a master's producer change is only told", {"33"}, "2", "M", "Y", {"<12186>"}, true},
        {"another link passes", {"33"}, "2", "P", "Y", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->sql(QStringLiteral("UPDATE tpolicyw SET audit_freq_cd = ? WHERE wip_no = 'W900000025'"),
                    {QString::fromLatin1(c.auditFreq)});
        gstrMasterLinkType = QLatin1String(c.link);
        gstrMasterPolicyNo = "PMASTER";
        const QString answer = QLatin1String(c.masterAnswer);
        // Declared inside the loop, so each pass has its own answer and its own list of calls.
        StandInProcedure master(QStringLiteral("CL_CHN_MAST_UNDER_PROD_CHK"), [answer](const QStringList&) {
            return QVector<QStringList>{{answer}};
        });
        gbAuditEndtAccepted = false;
        boxes->clear();
        frmPolicyEndorsement& s = open();
        // The stored "02" is taken over at load and moved back first, so that only the codes of
        // this pass are chosen.
        select(s.lstSelEndorsement, {"02"});
        s.cmdLeft->click();
        choose(s, c.codes);
        s.cmdOK->click();
        EXPECT_EQ(boxes->texts(), c.boxes);
        // Picks the number out of a bare message: "<12185>" gives "12185". "<1755>" gives "1755>"
        // and "Audit Endorsement <1588>" gives "udit ", neither of which is in the list, so the
        // title is checked for the three producer messages alone.
        if (!c.boxes.isEmpty() && QStringLiteral("12184 12185 12186").contains(c.boxes.first().mid(1, 5))) {
            EXPECT_EQ(boxes->boxes().value(0).title, "Mid Term Change of Producer");
        }
        EXPECT_EQ(closed(), c.confirmed);
        // A refusal must leave the old "02" in the table although it was moved back on the screen.
        EXPECT_EQ(stored(), c.confirmed ? c.codes : QStringList{"02"});
        EXPECT_EQ(gbAuditEndtAccepted, c.confirmed && c.codes.contains("193"));
        if (!c.confirmed) {
            EXPECT_TRUE(writes().isEmpty()) << writes().join('|').toStdString();
        }
        // Without a link to a master policy the server is not asked about its producer at all.
        if (!c.link[0]) {
            EXPECT_TRUE(master.calls.isEmpty());
        }
        delete forms::loadedScreen(QStringLiteral("frmGInfoML"));
        // Deleted before storing again, because storeChanges() starts its sequence numbers at 1.
        server->sql(QStringLiteral("DELETE FROM tendchgw WHERE wip_no = 'W900000025'"));
        storeChanges({"02"});
    }
}

TEST_F(PolicyEndorsementTest, ClaimsSinceTheEffectiveDateAreOnlyAWarning) {
    gstrPickEffDt = "06/15/2026";
    // The first row says N and the second Y. The warning still comes, so looking at the first row
    // alone would not be enough.
    StandInProcedure claims(QStringLiteral("CL_CHN_CHECK_CLAIMS_PRS"),
                            [](const QStringList&) { return QVector<QStringList>{{"N"}, {"Y"}}; });
    frmPolicyEndorsement& s = open();
    choose(s, {"01"});
    s.cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<12018>"});
    ASSERT_EQ(claims.calls.size(), 1);
    EXPECT_EQ(claims.calls[0], (QStringList{"P000000025", "0", "000000", "1", "001", "06/15/2026"}));
    EXPECT_EQ(stored(), QStringList{"01"});
    // The message does not hold OK back: the change is stored and the screen closes.
    EXPECT_TRUE(closed());
}

TEST_F(PolicyEndorsementTest, ARefusedInsertLeavesEverythingAsItWas) {
    storeChanges({"33"});
    // The method stored beforehand is "1" and the one chosen below is "0", so a change of method
    // that was not taken back would show.
    server->sql(QStringLiteral("UPDATE twrkgrid SET prem_calc_cd = '1' WHERE wip_no = 'W900000025'"));
    frmPolicyEndorsement& s = open();
    // "33" was taken over at load, so OK has three changes to insert: "01", "02" and "33".
    choose(s, {"01", "02"});
    // The code leaves the list after the screen offered it: the server refuses the second insert.
    server->sql(QStringLiteral("DELETE FROM treftab WHERE table_name = 'ENDORSEMENT-CHANGE-CODE' AND code = '02'"));
    s.optPremiumCalc[1]->setChecked(true);
    s.cmdOK->click();
    // All three inserts go out although the second is refused. Even so none of them remains, and
    // the deleted "33" and the old method are back: the writes stand or fall together.
    EXPECT_EQ(sentTo("Execute cl_cr_tendchgw_pri").size(), 3);
    EXPECT_EQ(stored(), QStringList{"33"});
    EXPECT_EQ(storedMethod(), "1");
    EXPECT_FALSE(closed());
    EXPECT_FALSE(shown("frmGInfoML"));
    // A producer change was among the choices, but after the failure its flag must not be left set
    // for later screens.
    EXPECT_FALSE(gbProducerChangeEndt);
    EXPECT_FALSE(boxes->texts().isEmpty());  // the server's message
}

TEST_F(PolicyEndorsementTest, TheChangesSetTheFlagsOfTheScreensThatFollow) {
    const struct {
        QStringList codes;
        int option;  // -1: none set
        const char* typeCd;
        bool installment;
        bool extend;
        const char* method;
    } cases[] = {
        {{"80"}, 0, "80", false, false, "1"},
        {{"192"}, 1, "", true, false, "0"},
        {{"194"}, 2, "", false, true, ""},
        {{"196", "01"}, -1, "", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.first().toStdString());
        // Cleared for each pass, so that a flag left by the pass before cannot pass for one set
        // now.
        gbExtendPolPeriod = gbEndtInstallment = false;
        server->sql(QStringLiteral("DELETE FROM tendchgw WHERE wip_no = 'W900000025'"));
        frmPolicyEndorsement& s = open();
        choose(s, c.codes);
        if (c.option >= 0) s.optPremiumCalc[c.option]->setChecked(true);
        else {
            // In an exclusive group Qt does not let the checked button be unchecked, so
            // exclusiveness is switched off before each is cleared. With none set, the stored
            // method is blank.
            for (QRadioButton* o : s.optPremiumCalc) o->setAutoExclusive(false), o->setChecked(false);
        }
        s.cmdOK->click();
        ASSERT_TRUE(closed());
        EXPECT_EQ(gstrEndtTypeCd, QLatin1String(c.typeCd));
        EXPECT_EQ(gbEndtInstallment, c.installment);
        EXPECT_EQ(gbExtendPolPeriod, c.extend);
        EXPECT_EQ(storedMethod().trimmed(), QLatin1String(c.method));
        // The next screen is removed, so the following pass does not meet the one opened by this
        // pass.
        delete forms::loadedScreen(QStringLiteral("frmGInfoML"));
    }
}

TEST_F(PolicyEndorsementTest, OneTimeChangesOpenThePolicyMaintenance) {
    server->sql(QStringLiteral("UPDATE tpolicyw SET producer_cd = '1', prod_comm_pct = 12.5 WHERE wip_no = "
                               "'W900000025'"));
    const struct {
        const char* code;
        bool resumed;
        const char* effective;
    } cases[] = {{"91", true, "01/01/2026"}, {"190", false, "12/31/2026"}, {"91", false, "01/01/2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.resumed ? " resumed" : " fresh"));
        // Set again on each pass, because a change that is not resumed leaves both of them empty.
        gstrRefNo = "W900000025";
        gstrWipIterNo = "1";
        gbOneTimeEndt = true;
        gbResumeWip = c.resumed;
        gstrMaintProducerNo.clear();
        frmPolicyEndorsement& s = open();
        choose(s, {QLatin1String(c.code)});
        s.cmdOK->click();
        ASSERT_TRUE(closed());
        auto* maintenance = static_cast<NextScreen*>(forms::loadedScreen(QStringLiteral("frmPolicyMaint")));
        ASSERT_TRUE(maintenance);
        EXPECT_TRUE(maintenance->isVisible());
        // "91" leaves the effective date alone, while "190" moves it to the expiration date,
        // 12/31/2026.
        EXPECT_EQ(maintenance->effective.text(), QLatin1String(c.effective));
        EXPECT_EQ(sentTo("Exec cl_cr_m2w_undo").value(0), "Exec cl_cr_m2w_undo 'W900000025', '1'");
        // A resumed change keeps its WIP number and hands over the producer and the commission,
        // 12.5 written with four decimals. A fresh one gives up all of them.
        EXPECT_EQ(gstrRefNo, c.resumed ? "W900000025" : "");
        EXPECT_EQ(gstrWipIterNo, c.resumed ? "1" : "");
        EXPECT_EQ(gstrMaintProducerNo, c.resumed ? "1" : "");
        if (c.resumed) {
            EXPECT_EQ(gstrMaintProducerComm, "12.5000");
        }
        EXPECT_FALSE(shown("frmGInfoML"));
        delete maintenance;
        // The undo took the WIP copy: a fresh one for the next case.
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, "
                                   "product_cd) SELECT '001', 'W900000025', '1', 'ES', 'PRP01' WHERE NOT EXISTS "
                                   "(SELECT 1 FROM tpolkeyw WHERE wip_no = 'W900000025')"));
    }

    // An undo the server refuses has said why: the copy stays in hand and no maintenance opens on it.
    RefusedProcedure refused("cl_cr_m2w_undo", "The copy is in use.");
    gstrRefNo = "W900000025";
    gstrWipIterNo = "1";
    gbOneTimeEndt = true;
    gbResumeWip = false;
    boxes->clear();
    frmPolicyEndorsement& s = open();
    choose(s, {"91"});
    s.cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(forms::loadedScreen(QStringLiteral("frmPolicyMaint")), nullptr);
    EXPECT_EQ(gstrRefNo, "W900000025");
    EXPECT_TRUE(boxes->texts().join(" | ").contains("The copy is in use.")) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PolicyEndorsementTest, TheSelectionExtendsThePeriodThroughTheSubstitutes) {
    frmPolicyEndorsement& s = open();
    select(s.lstEndorsement, {"196"});
    // By name, as the selection screen presses them.
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "cmdRight_Click_Substitute"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "cmdOk_Click_Substitute"));
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), QStringList{"196"});
    EXPECT_TRUE(gbExtendPolPeriod);
    EXPECT_EQ(gstrPolMaintWipCode, "196");
    EXPECT_TRUE(shown("frmGInfoML"));
}

TEST_F(PolicyEndorsementTest, CancelStoresNothingAndForgetsTheChoice) {
    storeChanges({"01"});
    // Left over from an earlier choice. Cancel has to clear it together with the one-time flag, or
    // later screens would act on a change that was given up.
    gstrPolMaintWipCode = "01";
    gbOneTimeEndt = true;
    frmPolicyEndorsement& s = open();
    choose(s, {"91"});
    // The load sends commands of its own, so they are dropped before checking that Cancel executes
    // nothing.
    sent.clear();
    s.cmdCancel->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(gstrPolMaintWipCode, "");
    EXPECT_FALSE(gbOneTimeEndt);
    EXPECT_EQ(stored(), QStringList{"01"});
    EXPECT_TRUE(sentTo("Execute").isEmpty());
    EXPECT_FALSE(shown("frmGInfoML"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
