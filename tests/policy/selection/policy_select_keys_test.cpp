// The search keys of the policy selection and the checks of a clicked row, on the demo policies:
// the number key and what it clears, the boxes that take digits only, the replace question, the
// linked policies of an enquiry, and what a row click prepares for the transaction.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "policy/selection/PolicySelect_cr.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection_globals.h"

#include <QDate>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace PolicySelect_cr;

class PolicySelectKeysTest : public PolicySession {
protected:
    PolicySelectKeysTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        gbSelectPolicyMode = true;
        gbResumeWip = false;
        gstrAppMode = QStringLiteral("ES");
        gstrVireoMode.clear();
    }
    // The screen as the command opens it, listing every user's policies.
    std::unique_ptr<frmPolicySelect> open() {
        auto s = std::make_unique<frmPolicySelect>();
        s->cmbUserID().setCurrentIndex(s->cmbUserID().findText(QStringLiteral("ALL USER")));
        return s;
    }
    static qint16 press(bool (*core)(frmPolicySelect&, qint16&), frmPolicySelect& s, qint16 key) {
        core(s, key);
        return key;
    }
    static QStringList listed(frmPolicySelect& s) {
        QStringList out;
        forms::Grid& g = s.grdPolicySelect();
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (!g.TextMatrix(r, 0).trimmed().isEmpty()) out << g.TextMatrix(r, 0).trimmed();
        return out;
    }
};

// Enter on a number lists its transactions and empties the other criteria; a blank box or a
// certificate without a number searches nothing.
TEST_F(PolicySelectKeysTest, TheNumberKeySearchesAndClearsTheOtherCriteria) {
    forms::ScriptedResponder boxes;
    auto s = open();
    EXPECT_EQ(press(txtPolicyNo_KeyPress_Core, *s, 13), 0);
    EXPECT_TRUE(listed(*s).isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty());

    EXPECT_EQ(press(txtCertificateNo_KeyPress_Core, *s, 13), 0);
    EXPECT_EQ(boxes.texts(), QStringList{GetMessageText(2529)});

    boxes.clear();
    s->txtClientName->setText("someone");
    s->txtProdName->setText("someone else");
    s->txtPolicyNo().setText("P000000601");
    press(txtCertificateNo_KeyPress_Core, *s, 13);
    EXPECT_EQ(listed(*s), QStringList(4, "P000000601"));
    EXPECT_TRUE(s->txtClientName->text().isEmpty());
    EXPECT_TRUE(s->txtProdName->text().isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();

    // A new search over the list asks first; No keeps the list.
    boxes.queueAnswer(forms::vbNo);
    s->txtPolicyNo().setText("P000000602");
    press(txtPolicyNo_KeyPress_Core, *s, 13);
    EXPECT_EQ(boxes.texts(), QStringList{GetMessageText(133)});
    EXPECT_EQ(listed(*s), QStringList(4, "P000000601"));

    // Nothing found shows what was looked for.
    boxes.clear();
    boxes.queueAnswer(forms::vbYes);
    s->txtPolicyNo().setText("PNOSUCH");
    press(txtPolicyNo_KeyPress_Core, *s, 13);
    EXPECT_EQ(boxes.texts(), (QStringList{GetMessageText(133), GetMessageText(270)}));
    EXPECT_TRUE(listed(*s).isEmpty());
}

TEST_F(PolicySelectKeysTest, NumberBoxesTakeDigitsUpToTheirLength) {
    auto s = open();
    const struct {
        QLineEdit* box;
        bool (*core)(frmPolicySelect&, qint16&);
        const char* before;
        qint16 key;
        qint16 passed;
    } cases[] = {
        {s->txtClientID, txtClientId_KeyPress_Core, "", 'a', 0},
        {s->txtClientID, txtClientId_KeyPress_Core, "", '7', '7'},
        {s->txtClientID, txtClientId_KeyPress_Core, "1234567890", '1', 0},
        {s->txtClientID, txtClientId_KeyPress_Core, "1234567890", 8, 8},
        {s->txtProducerCd, txtProducerCd_KeyPress_Core, "", '-', 0},
        {s->txtProducerCd, txtProducerCd_KeyPress_Core, "12", '3', '3'},
        {s->txtLicenseNo, txtLicenseNo_KeyPress_Core, "ABCDEFGHIJKLMNOPQRST", 'U', 0},
        {s->txtLicenseNo, txtLicenseNo_KeyPress_Core, "ABC", 'D', 'D'},
        {&s->txtPolicyNo(), txtPolicyNo_KeyPress_Core, "P000000601", '1', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + std::to_string(c.key));
        c.box->setText(QString::fromLatin1(c.before));
        EXPECT_EQ(press(c.core, *s, c.key), c.passed);
    }
    // With the number selected, typing replaces it without the limit.
    s->txtPolicyNo().setText("P000000601");
    s->txtPolicyNo().selectAll();
    EXPECT_EQ(press(txtPolicyNo_KeyPress_Core, *s, '1'), '1');
}

// A client number that is not stored empties its box silently and leaves the list.
TEST_F(PolicySelectKeysTest, AnUnknownClientNumberIsDroppedSilently) {
    forms::ScriptedResponder boxes;
    auto s = open();
    s->txtPolicyNo().setText("P000000601");
    press(txtPolicyNo_KeyPress_Core, *s, 13);
    s->txtClientID->setText("9999999");
    press(txtClientId_KeyPress_Core, *s, 13);
    EXPECT_TRUE(s->txtClientID->text().isEmpty());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(listed(*s).size(), 4);
}

// An enquiry also lists the policies linked to the typed one, looked up by the typed number
// (never the number in work before the key).
TEST_F(PolicySelectKeysTest, AnEnquiryLooksUpTheLinksOfTheTypedNumber) {
    gstrAppMode = QStringLiteral("QS");
    gstrPolicyNo = QStringLiteral("PBEFORE");
    StandInProcedure links(QStringLiteral("cl_cr_find_master_policy"), {{"P000000602"}});
    forms::ScriptedResponder boxes;
    auto s = open();
    s->txtPolicyNo().setText("P000000601");
    press(txtPolicyNo_KeyPress_Core, *s, 13);
    ASSERT_EQ(links.calls.size(), 1);
    EXPECT_EQ(links.calls[0].value(1).trimmed(), "P000000601");
    const QStringList numbers = listed(*s);
    EXPECT_EQ(numbers.count("P000000601"), 4);
    EXPECT_EQ(numbers.count("P000000602"), 2) << numbers.join(" ").toStdString();
    EXPECT_EQ(gstrPolicyNo, "PBEFORE");
    EXPECT_EQ(s->txtPolicyNo().text().trimmed(), "P000000601");
}

// A click prepares the row for its transaction; the heading row is not a row.
TEST_F(PolicySelectKeysTest, ARowClickPreparesTheTransaction) {
    forms::ScriptedResponder boxes;
    auto s = open();
    s->txtPolicyNo().setText("P000000601");
    press(txtPolicyNo_KeyPress_Core, *s, 13);
    gstrProductCd = QStringLiteral("KEEP");
    grdPolicySelect_Click_Core(*s, 1, 0);
    EXPECT_EQ(gstrProductCd, "KEEP");
    EXPECT_FALSE(s->bRowClicked);

    grdPolicySelect_Click_Core(*s, 1, 2);
    EXPECT_TRUE(s->bRowClicked);
    EXPECT_EQ(s->txtPolicyNo().text().trimmed(), "P000000601");
    EXPECT_EQ(gstrProductCd, "PRP01");
    EXPECT_FALSE(gstrMajorlineCd.trimmed().isEmpty());
    EXPECT_TRUE(s->chkExtPolPeriod->isEnabled());
    EXPECT_FALSE(gbExtPeriodBarred);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();

    // A renewal takes the row's expiry as its effective date, month first.
    gstrAppMode = QStringLiteral("RS");
    grdPolicySelect_Click_Core(*s, 1, 1);
    const QString expiry = s->grdPolicySelect().TextMatrix(1, 7);
    EXPECT_EQ(s->txteffectivedate->text().left(2), expiry.left(2)) << expiry.toStdString();
    EXPECT_EQ(s->txteffectivedate->text().size(), 10);
    EXPECT_FALSE(s->chkExtPolPeriod->isEnabled());

    // Keys on the grid: moves and Enter pass, typing is refused; Enter runs OK on the row the
    // cursor stands on (the policy's open work, as answered here, ends it with its box).
    StandInProcedure openWork("cl_cr_tpolkeyw_wip_chk", QVector<QStringList>{{"0", "XS", ""}});
    s->grdPolicySelect().SetActiveCell(1, 1);
    const struct {
        qint16 code;
        qint16 shift;
        qint16 passed;
    } downs[] = {{40, 0, 40}, {38, 0, 38}, {13, 0, 13}, {9, 0, 9}, {68, 0, 68}, {65, 0, 0}, {46, 0, 0}, {68, 2, 0}};
    for (const auto& d : downs) {
        SCOPED_TRACE(d.code);
        boxes.clear();
        qint16 code = d.code;
        grdPolicySelect_KeyDown_Core(*s, code, d.shift);
        EXPECT_EQ(code, d.passed);
    }
    // Ctrl+D is a double-click on the current row: OK's box.
    EXPECT_EQ(boxes.texts().size(), 1);
    boxes.clear();
    qint16 key = 'x';
    grdPolicySelect_KeyPress_Core(*s, key);
    EXPECT_EQ(key, 0);
    key = 13;
    grdPolicySelect_KeyPress_Core(*s, key);
    EXPECT_EQ(boxes.texts().size(), 1);  // OK is the next step's
}

// A name key whose search cannot open ends there: the user is told, the key is dropped and no
// search runs on the client or producer that was in the record.
TEST_F(PolicySelectKeysTest, ANameKeyWhoseSearchCannotOpenEndsThere) {
    const ScreenSlot keptClient = gfrmClientSearch, keptProducer = gfrmProducerSearch;
    gfrmClientSearch.clear();
    gfrmProducerSearch.clear();
    const struct {
        bool client;
        const char* text;
    } cases[] = {{true, "The client search is not available yet."},
                 {false, "The producer search is not available yet."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        forms::ScriptedResponder boxes;
        auto s = open();
        s->txtPolicyNo().setText("P000000601");
        press(txtPolicyNo_KeyPress_Core, *s, 13);
        boxes.queueAnswer(forms::vbYes);
        gClientRecord.ClientId = QStringLiteral("8000004");
        gProducerMain.ProducerCd = QStringLiteral("1");
        const qint16 passed = press(c.client ? txtClientName_KeyPress_Core : txtProdName_KeyPress_Core, *s, 'G');
        EXPECT_EQ(passed, 0);
        EXPECT_EQ(boxes.texts(), (QStringList{GetMessageText(133), QString::fromLatin1(c.text)}));
        EXPECT_TRUE(listed(*s).isEmpty());
        EXPECT_TRUE(s->txtPolicyNo().text().isEmpty());
        EXPECT_TRUE(s->txtClientName->text().isEmpty());
        EXPECT_TRUE(s->txtProdName->text().isEmpty());
        EXPECT_FALSE(gbClientPickMode);
    }
    gfrmClientSearch = keptClient;
    gfrmProducerSearch = keptProducer;
}

// A resumed endorsement that already extends the period keeps the extension ticked and locked;
// one without it leaves the box off.
TEST_F(PolicySelectKeysTest, AResumedExtensionStaysChosen) {
    gbSelectPolicyMode = false;
    gbResumeWip = true;
    gstrAppMode.clear();
    ASSERT_TRUE(SendCommand("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values "
                            "('001', 'WEXT', '1', 'PEXT')"));
    ASSERT_TRUE(SendCommand("insert into tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd) values "
                            "('WEXT', '1', 1, '196')"));
    for (const char* wip : {"WEXT", "WNONE"}) {
        SCOPED_TRACE(wip);
        const bool extends = QString::fromLatin1(wip) == u"WEXT";
        gbExtendPolPeriod = false;
        auto s = open();
        forms::Grid& g = s->grdPolicySelect();
        g.setMaxRows(1);
        g.setTextMatrix(1, 0, QString::fromLatin1(wip));
        g.setTextMatrix(1, 1, QStringLiteral("1"));
        g.setTextMatrix(1, 3, QStringLiteral("ES"));
        grdPolicySelect_Click_Core(*s, 1, 1);
        EXPECT_EQ(gstrAppMode, "ES");
        EXPECT_EQ(s->chkExtPolPeriod->isChecked(), extends);
        EXPECT_EQ(gbExtendPolPeriod, extends);
        EXPECT_EQ(gbExtPeriodBarred, !extends);
        EXPECT_FALSE(s->chkExtPolPeriod->isEnabled());
        EXPECT_FALSE(s->cmdCopyPolicy->isVisibleTo(s.get()));
    }
}

// Lost is offered for a cancel-rewrite or enquiry row only when the number has a lost
// submission and its quote or cover note has expired; never for another transaction.
TEST_F(PolicySelectKeysTest, LostNeedsALostSubmissionAndAnExpiredCover) {
    const QString ago = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_TRUE(SendCommand("insert into tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, "
                            "validity_days, policy_no, certificate_no) values ('WCN', '1', '" + ago +
                            "T00:00:00.000', 'HC', 5, 'PLOST', 0)"));
    ASSERT_TRUE(SendCommand("insert into tlostsubdtl (number_txt, number_kind_cd) values ('PLOST', 'P')"));
    const struct {
        const char* mode;
        const char* number;
        bool lost;
    } cases[] = {
        {"CS", "PLOST", true},
        {"QS", "PLOST", true},
        {"ES", "PLOST", false},
        {"CS", "POTHER", false},  // no lost submission
    };
    ASSERT_TRUE(SendCommand("insert into tlostsubdtl (number_txt, number_kind_cd) values ('PFRESH', 'P')"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.number);
        gstrAppMode = QString::fromLatin1(c.mode);
        auto s = open();
        forms::Grid& g = s->grdPolicySelect();
        g.setMaxRows(1);
        g.setTextMatrix(1, 0, QString::fromLatin1(c.number));
        g.setTextMatrix(1, 1, QStringLiteral("0"));
        grdPolicySelect_Click_Core(*s, 1, 1);
        EXPECT_EQ(s->cmdLost->isEnabled(), c.lost);
    }
    // A lost submission whose cover has not run out.
    gstrAppMode = QStringLiteral("CS");
    auto s = open();
    s->grdPolicySelect().setMaxRows(1);
    s->grdPolicySelect().setTextMatrix(1, 0, QStringLiteral("PFRESH"));
    grdPolicySelect_Click_Core(*s, 1, 1);
    EXPECT_FALSE(s->cmdLost->isEnabled());
}

// The registration key sends the office, the user, the transaction and the registration, and
// the policy number only when one is typed; it lists what comes back.
TEST_F(PolicySelectKeysTest, TheRegistrationKeySendsThePolicyOnlyWhenTyped) {
    forms::ScriptedResponder boxes;
    auto s = open();
    {
        StandInProcedure chassis(QStringLiteral("cl_cr_select_chassis_no"), [](const QStringList&) {
            return QVector<QStringList>{policyRow({{1, "P000000603"}, {2, "0"}, {3, "000000"}})};
        });
        s->txtLicenseNo->setText("LU-1");
        press(txtLicenseNo_KeyPress_Core, *s, 13);
        s->txtPolicyNo().setText("P000000603");
        boxes.queueAnswer(forms::vbYes);
        press(txtLicenseNo_KeyPress_Core, *s, 13);
        ASSERT_EQ(chassis.calls.size(), 2);
        EXPECT_EQ(chassis.calls[0], (QStringList{"001", "ALL USER", "ES", "LU-1", "L"}));
        EXPECT_EQ(chassis.calls[1].value(5), "P000000603");
    }
    EXPECT_EQ(listed(*s), QStringList{"P000000603"});
    // The only row found is taken at once.
    EXPECT_TRUE(s->bRowClicked);

    // A registration no vehicle carries: the criteria, and the list starts again empty.
    boxes.clear();
    boxes.queueAnswer(forms::vbYes);
    s->txtPolicyNo().clear();
    s->txtLicenseNo->setText("NONE");
    press(txtLicenseNo_KeyPress_Core, *s, 13);
    EXPECT_EQ(boxes.texts().value(1), GetMessageText(134) + "\n " + s->lblLicenseNo->text() + " : NONE\n " +
                                          s->lblUnderwriterID->text() + " : ALL USER")
        << boxes.texts().join("|").toStdString();
    EXPECT_TRUE(listed(*s).isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
