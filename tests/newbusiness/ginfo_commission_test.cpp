// Commissions of the full general information screen on the real engine: what the load adds at
// its end (the additional producer's row, the shares, the participations, an imported
// certificate's fixed link, the producer controls by transaction), the default rates of a
// product and the commission boxes' checks.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/clienttaxid.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/GInfoCommission_cr.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Tests resume a stored WIP through resume(), then mostly swap the producer collection or a few
// globals and call the load hook, load_commis or an event handler directly on the open screen. The
// outcome is read back from the producer slots, the controls and the recorded message boxes.
class GInfoCommissionTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemoPoliciesInWork();
        reset();
    }
    void TearDown() override {
        // The screen goes first, while the globals and the base fixture it was opened with still
        // stand. If a test never opened one, s is null and the delete does nothing.
        delete s.data();
        reset();
        GInfoTest::TearDown();
    }
    // Runs before and after each test, because these globals outlive the screen: a master link or
    // an additional producer left by one WIP would otherwise show up in the next test. The link
    // mode returns to a single blank, not to an empty string.
    static void reset() {
        gbResumeWip = false;
        gbProducerChangeEndt = false;
        gbFixedMasterLink = false;
        gstrMasterRunFg.clear();
        gstrMasterPolicyNo.clear();
        gstrMasterLinkType.clear();
        gstrMasterLinkMode = " ";
        gMasterPolicy.kind.clear();
        gstrPolMaintWipCode.clear();
        giQuoteOption = 0;
        gClientRecord = ClientRecord();
        for (ProducerRecord* r : {&gProducerMain, &gProducerSub, &gProducerAddl}) ClearProducerRecord(*r);
    }
    // The resumed new-business WIP of the demo office.
    void resume(const char* wip) {
        // The globals naming the WIP must be set before the screen opens, since its load works
        // from them. Boxes raised while opening are dropped, so later checks count only what
        // follows.
        resumeNewBusinessGlobals(wip);
        s = openScreen();
        ASSERT_TRUE(s);
        boxes->clear();
    }
    // Looks up by producer type, counted from 1: 1 is the main producer, 2 the sub-producer, 3 the
    // additional one. The arrays of boxes and options on the screen count from 0, so slot 1 goes
    // with index 0.
    ProducerPtr slot(int k) const { return s->m_cProducers->GetProducerByType(k); }
    // Type and group both take k, which is what lets slot(k) find the producer again. The pointer
    // is returned so that a test can go on to set a rate on the same producer.
    ProducerPtr addSlot(int k, const QString& code, float share = 0) {
        auto p = std::make_shared<clsCHNProducer>();
        p->setProducerType(k);
        p->setGroup(k);
        p->setOverride("N");
        p->setProducerCode(code);
        p->setShareProd(Exact(share));
        s->m_cProducers->Add(p);
        return p;
    }
    bool percent(int i) const { return forms::Value(s->optPct[size_t(i)]) != 0; }
    // A box's text as the load or the user left it after emptying it, without raising its Change.
    void putText(int i, const QString& text) {
        // Emptying happens with signals on, so it can raise Change for an empty box; only the new
        // text is set silently. Otherwise the Change check would already ask its question here,
        // before the test runs the event itself.
        s->txtComm[size_t(i)]->clear();
        s->txtComm[size_t(i)]->blockSignals(true);
        s->txtComm[size_t(i)]->setText(text);
        s->txtComm[size_t(i)]->blockSignals(false);
    }

    // A QPointer turns null when the screen is destroyed, so a test may delete the screen and open
    // another without TearDown deleting it twice.
    QPointer<frmGInfoML> s;
};

TEST_F(GInfoCommissionTest, ResumedNewBusinessShowsSharesParticipationsAndTheAdditionalProducer) {
    resume("W900000010");
    ASSERT_TRUE(slot(1));
    EXPECT_EQ(slot(1)->ShareProd(), Exact(100));
    EXPECT_EQ(TrimBlanks(gProducerAddl.ProducerCd), "3");
    // Index 0 is the main producer, 1 the sub-producer and 2 the additional one: 80, 0 and 20 make
    // up the whole 100.
    EXPECT_EQ(s->txtParticipation[0]->text().toDouble(), 80);
    EXPECT_EQ(s->txtParticipation[1]->text().toDouble(), 0);
    EXPECT_EQ(s->txtParticipation[2]->text().toDouble(), 20);
    EXPECT_TRUE(percent(2));
    EXPECT_EQ(forms::Value(s->chkBorderaux3), 1);
    EXPECT_FALSE(gbFixedMasterLink);
    EXPECT_TRUE(s->cmbLinks->isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{s->fraProducer, s->sprProducer,
                                                      s->findChild<QPushButton*>("cmdProdAdd")})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The grid shows the share read: the main producer's row is the first.
    EXPECT_EQ(s->sprProducer->TextMatrix(1, 1), "1");
    // Column 1 of the grid holds the producer code, column 4 the rate and column 5 the share;
    // producer rows count from 1.
    EXPECT_EQ(s->sprProducer->TextMatrix(1, 5), "100.00");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(GInfoCommissionTest, TheLastAdditionalProducerRowWinsAndNoRowLeavesItEmpty) {
    // Codes sort as text, so "2" is read before "3" and "BRK001" after it. The row read last stays
    // in gProducerAddl, hence "3" in the one case and "BRK001" in the other.
    const struct {
        const char* extraRow;  // another "D" row of the WIP, or none
        int location;          // of that row
        qint16 quoteOption;
        const char* code;
    } cases[] = {
        {nullptr, 0, 0, "3"},
        {"BRK001", 0, 0, "BRK001"},  // rows come by producer code: BRK001 after 3
        {"2", 0, 0, "3"},
        {"BRK001", 2, 0, "3"},  // a row of a location is no policy-level row
        {nullptr, 0, 1, ""},    // an indication does not read the commission rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraRow ? c.extraRow : "none");
        SCOPED_TRACE(c.quoteOption);
        // Takes away the row added by the previous case, so each case starts with producer 3 as
        // the only additional row.
        server->sql("DELETE FROM tpolcommw WHERE wip_no = 'W900000010' AND producer_role_cd = 'D' AND "
                    "producer_cd <> '3'");
        if (c.extraRow)
            server->sql(QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, "
                                       "producer_cd, producer_role_cd, location_no, comm_pct) VALUES ('W900000010', "
                                       "'1', '001', '%1', 'D', %2, 3)")
                            .arg(QLatin1String(c.extraRow))
                            .arg(c.location));
        // The previous case's screen must be gone before the next opens, and the quote option must
        // be set before resume(), because the load decides by it whether to read the commission
        // rows. The last case follows one that ended with "3", so its empty code also shows that
        // nothing is carried over.
        delete s.data();
        giQuoteOption = c.quoteOption;
        resume("W900000010");
        EXPECT_EQ(TrimBlanks(gProducerAddl.ProducerCd), c.code);
        EXPECT_EQ(gstrGIAddlProdChgFg, "0");
    }
}

TEST_F(GInfoCommissionTest, SharesAreReadOnlyForRowsUpToTheNumberOfProducers) {
    resume("W900000010");
    // The endorsement's three policy-level rows: 70, 30 and 0.
    gstrRefNo = "W900000011";
    const struct {
        QList<int> slots;
        QList<float> shares;  // of the slots, in order, after the hook
    } cases[] = {
        {{1, 2, 3}, {70, 30, 0}},
        {{1, 3}, {70, 15}},  // two producers: the third row is not read
        {{2}, {30}},         // one: only row 1, and it belongs to slot 1, which is empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots.size());
        // A fresh collection drops the producers brought in by the load, so the number of
        // producers, which limits the rows read, is exactly the number of slots in the case.
        s->m_cProducers = std::make_shared<clsCHNProducers>();
        // 15 occurs in none of the stored rows, so it marks a share that was not overwritten. With
        // slots 1 and 3, two rows are read: 70 goes to slot 1, 30 finds no slot 2, and slot 3
        // keeps its 15.
        for (int k : c.slots) addSlot(k, QString::number(k), 15);
        if (c.slots == QList<int>{2}) slot(2)->setShareProd(Exact(30));
        ASSERT_TRUE(GInfoML_cr::frmGInfoML_Form_Load_After(*s));
        for (int i = 0; i < c.slots.size(); ++i) EXPECT_EQ(slot(c.slots[i])->ShareProd(), Exact(c.shares[i])) << i;
    }
}

TEST_F(GInfoCommissionTest, EachShareGoesToTheSlotOfItsRole) {
    resume("W900000010");
    // A split without a second producer: the additional producer's row comes second, a supervisor's
    // third.
    gstrRefNo = "W900000099";
    // Each string supplies the last three values: producer code, role and share. With two
    // producers in the collection only the first two rows count, so the supervisor's 5 is not
    // used.
    for (const char* row : {"'1', 'L', 60", "'3', 'D', 40", "'SV01', 'R', 5"})
        server->sql(QStringLiteral("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, "
                                   "producer_role_cd, share_pct) VALUES ('W900000099', '1', '001', %1)")
                        .arg(QString::fromLatin1(row)));
    s->m_cProducers = std::make_shared<clsCHNProducers>();
    addSlot(1, "1");
    addSlot(3, "3");
    ASSERT_TRUE(GInfoML_cr::frmGInfoML_Form_Load_After(*s));
    EXPECT_EQ(slot(1)->ShareProd(), Exact(60));
    // The row is the second one but its role "D" sends it to slot 3. Going by position, the 40
    // would be meant for slot 2, which does not exist here, and slot 3 would stay at 0.
    EXPECT_EQ(slot(3)->ShareProd(), Exact(40));
}

TEST_F(GInfoCommissionTest, AnImportedCertificateFixesTheLinkOnUnderlyer) {
    resume("W900000016");
    EXPECT_TRUE(gbFixedMasterLink);
    EXPECT_EQ(gstrMasterPolicyNo, "P000000006");
    EXPECT_EQ(gMasterPolicy.kind, "M");
    EXPECT_EQ(gstrMasterLinkMode, "L");
    EXPECT_FALSE(s->cmbLinks->isEnabled());
    // The list position is looked up from the link code, so the check does not depend on the order
    // of the entries.
    EXPECT_EQ(forms::ListIndex(s->cmbLinks), GInfoML_cr::LinkTypeIndex("U"));
    EXPECT_FALSE(s->cmdMasterPolicy->isEnabled());
    EXPECT_FALSE(s->txtExpDt->isEnabled());
    EXPECT_EQ(RTrimBlanks(s->txtRUTNo->RawData()), RightAlignRUT("765432109"));
    // The property product's supervisors of the main producer, each once, though the load's product
    // choice brought them too.
    QStringList codes;
    for (int r = 1; r <= s->sprProducer->MaxRows(); ++r) codes << s->sprProducer->TextMatrix(r, 1);
    EXPECT_EQ(codes.mid(0, 3), (QStringList{"1", "SV01", "SV02"}));
    // removeDuplicates changes the list and returns how many entries it took out, so it has to
    // come after the check of the first three codes. Zero means no code appears twice in the whole
    // grid.
    EXPECT_EQ(codes.removeDuplicates(), 0) << codes.join(",").toStdString();
}

TEST_F(GInfoCommissionTest, ControlsByTransaction) {
    resume("W900000010");
    // producersOpen covers the producer frame and its delete button, which an endorsement opens
    // only when it is a producer change. nonAdminChosen tells whether the hook moves the choice to
    // optAdmin[0]; NS and QS leave it where the test put it.
    const struct {
        const char* mode;
        bool producerEndt;
        bool producersOpen;
        bool bordereaux;
        bool nonAdminChosen;
    } cases[] = {
        {"NS", false, true, true, false}, {"ES", true, true, true, true},   {"ES", false, false, true, true},
        {"RS", false, false, true, true}, {"QS", false, false, false, false}, {"XS", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.producerEndt);
        gstrAppMode = c.mode;
        gstrPolicyNo = "P000000001";
        gbProducerChangeEndt = c.producerEndt;
        gbResumeWip = false;
        // The check box and the admin choice start opposite to what the hook would set, so a value
        // it sets can be told from one it leaves alone. The options are enabled again first
        // because the modes other than NS disable the first two.
        forms::setValue(s->chkBorderaux3, 0);
        for (QRadioButton* o : s->optAdmin) o->setEnabled(true);
        forms::setValue(s->optAdmin[2], 1);
        ASSERT_TRUE(GInfoML_cr::frmGInfoML_Form_Load_After(*s));
        EXPECT_EQ(s->fraProducer->isEnabled(), c.producersOpen);
        EXPECT_EQ(s->findChild<QPushButton*>("cmdProdDel")->isEnabled(), c.producersOpen);
        EXPECT_EQ(forms::Value(s->chkBorderaux3) == 1, c.bordereaux);
        EXPECT_EQ(forms::Value(s->optAdmin[0]) != 0, c.nonAdminChosen);
        const bool ns = QString(c.mode) == "NS";
        EXPECT_EQ(s->optAdmin[0]->isEnabled(), ns);
        EXPECT_EQ(s->optAdmin[1]->isEnabled(), ns);
        EXPECT_EQ(!s->txtRUTNo->isReadOnly(), QString(c.mode) != "XS");
        // Undoes the read-only state that XS leaves on the box, so that it cannot carry over into
        // another case.
        SetControlEditable(s->txtRUTNo, true);
    }
}

TEST_F(GInfoCommissionTest, DefaultRatesKeepProtectedSlotsAndOnlyPercentIsSelected) {
    resume("W900000010");
    // A slot marked "CL", "PL", "S0" or "S1" keeps its rate here, while a blank or "X1" source
    // gives way to the product's rate. In the second case the main slot keeps 9 and its Amount
    // option, yet the sub-producer still goes from 7 to 5. A percentage rate selects Percent; the
    // fixed 2500 leaves the option as it was.
    const struct {
        const char* product;
        const char* mainCode;
        const char* subCode;  // empty: no sub-producer
        const char* mainSrc;
        const char* subSrc;
        bool amountBefore;  // the main slot's kind was Amount
        float mainComm;
        const char* mainSrcAfter;
        float subComm;
        const char* subSrcAfter;
        bool percentAfter;
    } cases[] = {
        {"PRP01", "1", "2", " ", " ", true, 15, "PC", 5, "PC", true},
        {"PRP01", "1", "2", "CL", " ", true, 9, "CL", 5, "PC", false},
        {"PRP01", "1", "2", " ", "PL", false, 15, "PC", 7, "PL", true},
        {"PRP01", "1", "", "X1", "S1", false, 15, "PC", 0, "S1", true},
        {"LIA01", "3", "", " ", " ", true, 2500, "FX", 0, " ", false},  // kind "A" leaves the options
        {"ENG01", "1", "2", "S0", "S1", true, 9, "S0", 7, "S1", false},  // no rates: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.mainCode + " " + c.mainSrc + "/" + c.subSrc);
        s->m_cProducers = std::make_shared<clsCHNProducers>();
        // The starting rates 9 and 7 differ from the proposed 15, 5 and 2500, so a kept rate
        // cannot be mistaken for a proposed one.
        addSlot(1, c.mainCode)->setCommission(Exact(9));
        if (*c.subCode) addSlot(2, c.subCode)->setCommission(Exact(7));
        gstrProductCd = c.product;
        s->m_strProdCommSrc = c.mainSrc;
        s->m_strSubProdCommSrc = c.subSrc;
        forms::setValue(c.amountBefore ? s->optAmount[0] : s->optPct[0], 1);
        s->load_commis();
        EXPECT_EQ(slot(1)->Commission(), Exact(c.mainComm));
        EXPECT_EQ(s->m_strProdCommSrc, c.mainSrcAfter);
        // Without a sub-producer there is no slot 2 to read, and the 0 in the table is not
        // compared. The source is still checked: it must stay as it was, "S1" or blank.
        if (*c.subCode) {
            EXPECT_EQ(slot(2)->Commission(), Exact(c.subComm));
        }
        EXPECT_EQ(s->m_strSubProdCommSrc, c.subSrcAfter);
        EXPECT_EQ(percent(0), c.percentAfter);
    }
    // The refresh of the grid shows the new rate.
    EXPECT_EQ(s->sprProducer->TextMatrix(1, 4), "9.00");
}

TEST_F(GInfoCommissionTest, CommissionBoxesCheckWhatIsTyped) {
    resume("W900000010");
    const QString question = GetMessageText(66) + "\r\n" + GetMessageText(291);
    const QString above = GetMessageText(597);
    // Change only asks, for boxes 1 and 2, when a percentage lies outside 0 to 100: 150 and -5
    // raise the question, 100 does not. Leaving the box is what corrects the text: a percentage
    // above 100 is reported and emptied, while an empty or negative entry becomes 0, for an amount
    // as well.
    const struct {
        const char* event;
        int index;
        bool percent;
        const char* text;
        int answer;          // to the question, 0 when none is expected
        // Decides what No does: with "P" or "A" the box switches from percent to amount, with a
        // blank kind it stays on percent.
        const char* clientKind;
        const char* box;     // expected box text, empty: none
        const char* after;   // the box's text afterwards
        bool percentAfter;
        // Emptying box 1 forgets the sub-producer's source, whether the user cleared it or the
        // check on leaving did so after 150. Box 0 emptied after 100.5 leaves that source alone.
        bool subSourceKept;
    } cases[] = {
        {"txtComm_Change", 1, true, "150", forms::vbYes, "P", "q", "150", true, true},
        {"txtComm_Change", 1, true, "150", forms::vbNo, "P", "q", "150", false, true},
        {"txtComm_Change", 1, true, "150", forms::vbNo, " ", "q", "150", true, true},
        {"txtComm_Change", 2, true, "-5", forms::vbNo, "A", "q", "-5", false, true},
        {"txtComm_Change", 1, false, "150", 0, "P", "", "150", false, true},
        {"txtComm_Change", 0, true, "150", 0, "P", "", "150", true, true},
        {"txtComm_Change", 1, true, "100", 0, "P", "", "100", true, true},
        {"txtComm_Change", 1, true, "", 0, "P", "", "", true, false},
        {"txtComm_Change", 2, true, "", 0, "P", "", "", true, true},  // the additional box keeps the source
        {"txtComm_LostFocus", 1, true, "150", 0, "P", "597", "", true, false},
        {"txtComm_LostFocus", 0, true, "100.5", 0, "P", "597", "", true, true},
        {"txtComm_LostFocus", 1, false, "150", 0, "P", "", "150", false, true},  // an amount above 100 stands
        {"txtComm_LostFocus", 2, true, "", 0, "P", "", "0", true, true},
        {"txtComm_LostFocus", 1, true, "0", 0, "P", "", "0", true, true},
        {"txtComm_LostFocus", 1, true, "-5", 0, "P", "", "0", true, true},
        {"txtComm_LostFocus", 2, false, "-5", 0, "P", "", "0", false, true},
        {"txtComm_LostFocus", 1, true, "12.5", 0, "P", "", "12.5", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.index) + " " + c.text);
        forms::setValue(c.percent ? s->optPct[size_t(c.index)] : s->optAmount[size_t(c.index)], 1);
        putText(c.index, c.text);
        // Set after putText, because emptying the box there can already clear the sub-producer's
        // source.
        s->m_strSubProdCommSrc = "PC";
        s->m_strProdCommSrc = "CL";
        // The kind is set on the first producer's record whichever box the case uses.
        gClientRecord.Producers[0].CommissionKind = c.clientKind;
        // Cleared after the preparation, so that a box raised by switching options or emptying the
        // text is not counted as the event's own.
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        GInfoArgs a;
        // The three boxes share one handler, and Index tells it which of them raised the event.
        a.Index = qint16(c.index);
        EXPECT_TRUE(s->runEvent(c.event, a));
        const QString expected = QString(c.box) == "q" ? question : QString(c.box) == "597" ? above : QString();
        if (expected.isEmpty()) {
            EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
        } else {
            // An ASSERT rather than an EXPECT, since the next lines read the first box and must
            // not run on an empty list.
            ASSERT_FALSE(boxes->boxes().isEmpty());
            EXPECT_EQ(boxes->boxes()[0].text, expected);
            EXPECT_EQ(boxes->boxes()[0].icon(), expected == above ? forms::vbCritical : forms::vbQuestion);
            EXPECT_EQ(boxes->boxes().size(), 1);
        }
        EXPECT_EQ(s->txtComm[size_t(c.index)]->text(), c.after);
        EXPECT_EQ(percent(c.index), c.percentAfter);
        EXPECT_EQ(s->m_strSubProdCommSrc, c.subSourceKept ? "PC" : "");
        EXPECT_EQ(s->m_strProdCommSrc, "CL");  // the boxes never change the main producer's source
    }
}

}  // namespace
}  // namespace koru::test
