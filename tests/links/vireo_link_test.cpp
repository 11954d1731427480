// The Vireo link: one element read or written under the segment's access (a library that
// refuses, a buffer without its NUL), and the modes against the segment of the signed-on user
// with a Vireo played beside the client: the start dispatcher, the coverage hand-back with its
// presets and formats, and the answer with Vireo told to take over only when its window is known.
#include "common/globals.h"
#include "common/text/messages.h"
#include "links/vireo_modes.h"
#include "platform/forms/msgbox.h"
#include "tests/support/fixtures.h"
#include "tests/support/vireo_player.h"
#include "worksheet/gridrow.h"

#include <map>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace links;

// A library whose access is refused a number of times (-1: always) and whose elements live in a
// map; it counts what the client asked of it.
class ScriptedLibrary : public gateways::SharedSegmentLibrary {
public:
    int refusals = 0;
    int accesses = 0, deaccesses = 0;
    // Any value but 0 is handed back by KVBGetData before the buffer is touched, which plays a
    // failed copy.
    qint16 getResult = 0;
    std::map<qint16, QString> elements;
    std::map<qint16, int> writes;
    // The numbers of the load steps in the order they were asked for, a failing one included.
    QStringList calls;
    qint16 failAt = -1;  // the load step (0 to 3) that fails

    // The four load calls report success in different ways: the table search returns an
    // identifier, here 7, and the others return 0. The failures differ too, 1 for the table load
    // and -1 for the rest, so the client has to judge each result by its own rule.
    qint16 KVBLoadSegmentTable(const QString&) override { return step(0) ? 0 : 1; }
    qint16 KVBFindSegmentTableID(const QString&) override { return step(1) ? 7 : -1; }
    qint16 KVBLoadSegment(qint16&, const QString&, qint16, qint16) override { return step(2) ? 0 : -1; }
    qint16 KVBSetId(const QString&, const QString&, const QString&, gateways::KVBSegmentId&) override {
        return step(3) ? 0 : -1;
    }
    qint16 KVBSegmentAccess(gateways::KVBSegmentId&) override {
        // Counted before the refusal is decided, so refused tries are in the number: five refusals
        // and one grant make six.
        ++accesses;
        if (refusals < 0) return -1;
        if (refusals > 0) {
            --refusals;
            return -1;
        }
        return 0;
    }
    // Counts each call whether or not access was granted before, which lets a test see a release
    // after a wait that never succeeded.
    qint16 KVBSegmentDeaccess(gateways::KVBSegmentId&) override {
        ++deaccesses;
        return 0;
    }
    qint16 KVBGetElementSize(gateways::KVBSegmentId& id) override { return qint16(elements[id.element()].size()); }
    // Copies no more than the shorter of buffer and text, and adds no NUL. A text that fills the
    // buffer therefore arrives without an end mark, and one that holds a NUL is passed on with
    // whatever follows it.
    qint16 KVBGetData(gateways::KVBSegmentId& id, qint32, QString& buffer) override {
        if (getResult != 0) return getResult;
        const QString& text = elements[id.element()];
        for (qsizetype i = 0; i < buffer.size() && i < text.size(); ++i) buffer[i] = text[i];
        return 0;
    }
    qint16 KVBSetData(gateways::KVBSegmentId& id, qint32, const QString& text) override {
        // Kept exactly as received, so trimming seen by a test was done by the client before the
        // call.
        elements[id.element()] = text;
        ++writes[id.element()];
        return 0;
    }

private:
    bool step(int n) {
        calls << QString::number(n);
        // The default failAt of -1 equals none of the steps 0 to 3, so all of them succeed.
        return n != failAt;
    }
};

// Runs the element calls against the scripted library alone, with no session or server. The
// fixture shares the library with the client so that a test can set its answers and read its
// counters between calls.
class VireoSegmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = std::make_shared<ScriptedLibrary>();
        gateways::setSharedSegmentLibrary(library);
        resetVireoLink();
        // A short limit, since one test refuses access for good and has to sit through the whole
        // wait twice.
        setVireoAccessWait(30);
    }
    void TearDown() override {
        // The library setting is global, so it is emptied here, or tests that follow would still
        // reach this scripted one.
        gateways::setSharedSegmentLibrary({});
        resetVireoLink();
    }
    std::shared_ptr<ScriptedLibrary> library;
    gateways::KVBSegmentId id;
};

TEST_F(VireoSegmentTest, ReadKeepsTextUpToItsNulOrTheWholeBuffer) {
    library->elements[4] = QStringLiteral("P123  ");
    // Seven characters: "12", the NUL and "junk". The read must stop at the NUL and return the
    // first two, while element 4 has no NUL and keeps its two trailing blanks.
    library->elements[5] = QString(QStringLiteral("12")) + QChar(u'\0') + QStringLiteral("junk");
    QString text;
    ASSERT_TRUE(VireoGetDataKVB(id, 4, 0, text));
    EXPECT_EQ(text, "P123  ");
    ASSERT_TRUE(VireoGetDataKVB(id, 5, 0, text));
    EXPECT_EQ(text, "12");
    // The identifier is the caller's and is left pointing at the element last read.
    EXPECT_EQ(id.element(), 5);

    // A failed copy leaves the caller's text as it was.
    library->getResult = 1;
    EXPECT_FALSE(VireoGetDataKVB(id, 4, 0, text));
    EXPECT_EQ(text, "12");
    // Two good reads and the failed one: the segment is given back after a failed copy as well, or
    // it would stay held.
    EXPECT_EQ(library->deaccesses, 3);
}

TEST_F(VireoSegmentTest, WriteStoresTheTrimmedText) {
    ASSERT_TRUE(VireoSetDataKVB(id, 56, 0, QStringLiteral("  O  ")));
    EXPECT_EQ(library->elements[56], "O");
}

TEST_F(VireoSegmentTest, BusySegmentIsAskedAgainUntilTheWaitIsOverAndGivenBackOnce) {
    // The sixth try is granted, and the release is still a single one however many tries came
    // before it.
    library->refusals = 5;
    library->elements[56] = QStringLiteral("S");
    QString text;
    EXPECT_TRUE(VireoGetDataKVB(id, 56, 0, text));
    EXPECT_EQ(text, "S");
    EXPECT_EQ(library->accesses, 6);
    EXPECT_EQ(library->deaccesses, 1);

    for (bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        // A negative count is never used up, so the call can end only by running out of time.
        library->refusals = -1;
        library->accesses = library->deaccesses = 0;
        text = QStringLiteral("kept");
        EXPECT_FALSE(write ? VireoSetDataKVB(id, 56, 0, QStringLiteral("X")) : VireoGetDataKVB(id, 56, 0, text));
        EXPECT_EQ(text, "kept");
        // Still the value from the first part: a write that never got access must not reach the
        // element.
        EXPECT_EQ(library->elements[56], "S");
        // Bounded by time, 1 ms apart: a few dozen tries, not thousands.
        EXPECT_GT(library->accesses, 1);
        EXPECT_LT(library->accesses, 1000);
        // One release is made even though access was never granted, in reading and in writing
        // alike.
        EXPECT_EQ(library->deaccesses, 1);
    }
}

TEST_F(VireoSegmentTest, LoadStopsAtTheFirstFailingStep) {
    // The failing step is itself in the expected list, and nothing after it: with step 1 failing
    // the calls are "0 1". Steps 0 to 3 are all asked both when the load succeeds and when step 3
    // fails, so there the result alone tells the two apart.
    const struct {
        qint16 failAt;
        const char* calls;
        bool loaded;
    } cases[] = {{-1, "0 1 2 3", true}, {0, "0", false}, {1, "0 1", false}, {2, "0 1 2", false}, {3, "0 1 2 3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        library->calls.clear();
        library->failAt = c.failAt;
        EXPECT_EQ(VireoLoadSegmentTable(0, 0), c.loaded);
        EXPECT_EQ(library->calls.join(' '), QLatin1String(c.calls));
    }
}

// The modes with the segment on the server and a Vireo played beside the client.
class VireoModesTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Numbered messages show as their number in brackets, which is what the tests compare. The
        // macro ends this SetUp if the helper fails.
        ASSERT_NO_FATAL_FAILURE(
            useNumberedMessages({1651, 1652, 1653, 1654, 1655, 1656, 1657, 1658, 1659, 1660, 1661, 1663, 2664}));
        gstrIniPath = windir->path() + u'/';
        // The order matters: a library set by another test is taken out and the link's state reset
        // before the link to the server is installed.
        gateways::setSharedSegmentLibrary({});
        resetVireoLink();
        installVireoLink();
        // The player works through the server's own SQL under the signed-on user, so it sees and
        // changes the same segment as the client without going through the client's calls.
        vireo = std::make_unique<VireoPlayer>(
            [this](const QString& text, const QVariantList& params) { return server->sql(text, params); },
            gstrEnsureUserID);
    }
    void TearDown() override {
        // The player goes first, because its callback uses the server, which belongs to the base
        // class.
        vireo.reset();
        resetVireoLink();
        // These are globals that outlive the test. A mode or preset left in them would be taken up
        // by the next one.
        gstrVireoMode.clear();
        gstrVireoLocNo.clear();
        gstrVireoSectNo.clear();
        gstrClaimsTitle.clear();
        SessionTest::TearDown();
    }
    // The segment table loaded as F3 loads it.
    void loadSegment() { ASSERT_TRUE(VireoLoadSegmentTable(0, 0)); }
    // A coverage row with fixed codes 3, 12 and 345. Their different lengths show the zero filling
    // in the hand-back test.
    static GridRow coverage(qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
        GridRow row;
        row.Level = QStringLiteral("C");
        row.LocNo = loc;
        row.SectNo = sect;
        row.RiskNo = risk;
        row.CovNo = cov;
        row.SectCd = 3;
        row.RiskCd = 12;
        row.CovCd = 345;
        return row;
    }
    std::unique_ptr<VireoPlayer> vireo;
};

TEST_F(VireoModesTest, StartDispatchesOnTheModeLetter) {
    // Covers letters that are left alone ("Q" and the empty one), a mode that stops with a message
    // and keeps its letter ("P" with a blank policy number), and one that gives its own answer.
    const struct {
        const char* letter;
        std::initializer_list<std::pair<int, QString>> keys;
        const char* box;    // the one box shown, "" for none
        const char* answer; // element 56 afterwards
    } cases[] = {
        {"Q", {}, "", "Q"},
        {"", {}, "", ""},
        {"P", {{4, QStringLiteral("          ")}}, "<1661>", "P"},
        // Lower case counts: "c" starts the coverage choice, which finds no issue in force and
        // answers "X" itself.
        {"c", {{49, "001"}, {4, "NOPOLICY"}, {5, "0"}, {6, "000000"}, {66, "2026-01-01"}, {55, "0"}, {52, "0"}},
         "<1663>", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        boxes->clear();
        vireo->ask(QString::fromLatin1(c.letter), c.keys);
        // This test does not call loadSegment() first, as the others of this fixture do; the start
        // is run as it stands.
        VireoModeStart();
        // Holds for all the cases, so a mode that stopped early does not stay in force.
        EXPECT_TRUE(gstrVireoMode.isEmpty());
        const QStringList shown = boxes->texts();
        // Tests the first character, which is the closing zero when no box is expected.
        if (*c.box) {
            ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
            EXPECT_EQ(shown.first(), QLatin1String(c.box));
            EXPECT_EQ(boxes->boxes().first().title, "Koru/Vireo Error");
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
        }
        // An element that was never written counts here as an empty one.
        EXPECT_EQ(vireo->element(56).value_or(QString()), QLatin1String(c.answer));
    }
}

TEST_F(VireoModesTest, EndorsementInForceOnTheDateIsLookedUpAfresh) {
    ASSERT_NO_FATAL_FAILURE(loadSegment());
    server->sql(QStringLiteral("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                               "endorsement_no, inception_dt, endors_eff_dt, expiry_dt) VALUES "
                               "('001', 'VP1', 0, '000000', 0, '2026-01-01', NULL, '2027-01-01'), "
                               "('001', 'VP1', 0, '000000', 1, '2026-01-01', '2026-03-01', '2027-01-01'), "
                               "('001', 'VP1', 0, '000000', 2, '2026-01-01', '2026-06-01', '2027-01-01')"));
    // Endorsement 0 has no effective date of its own and runs from the inception on 1 January; 1
    // starts on 1 March and 2 on 1 June. So 15 April gives 1, the latest already started, and 15
    // February gives 0. The last two dates lie before the inception and after the expiry.
    const struct {
        const char* date;
        qint32 endorsement;
        bool inForce;
    } cases[] = {{"2026-04-15", 1, true},  {"2026-07-15", 2, true},  {"2026-02-15", 0, true},
                 {"2025-12-15", 0, false}, {"2027-02-15", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        boxes->clear();
        vireo->write(56, QStringLiteral("C"));
        // An endorsement left from an earlier policy in work is not taken for this one.
        glEndorNo = 9;
        // Set by hand because VireoCovSelStart is called directly here, not through
        // VireoModeStart.
        gstrVireoMode = QStringLiteral("C");
        vireo->ask(QStringLiteral("C"), {{49, "001"}, {4, "VP1"}, {5, "0"}, {6, "000000"},
                                         {66, QString::fromLatin1(c.date)}, {55, "0"}, {52, "0"}});
        VireoCovSelStart();
        // For dates outside the policy's term the 9 must be gone too, replaced by 0.
        EXPECT_EQ(glEndorNo, c.endorsement);
        EXPECT_EQ(boxes->texts().contains("<1663>"), !c.inForce) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(vireo->element(56), c.inForce ? "C" : "X");
        if (!c.inForce) {
            EXPECT_TRUE(gstrVireoMode.isEmpty());
        }
    }
}

TEST_F(VireoModesTest, CoverageHandBackChecksThePresetsAndWritesTheKeys) {
    ASSERT_NO_FATAL_FAILURE(loadSegment());
    gstrPolicyIssOffCd = "001";
    gstrPolicyNo = "VP1";
    glCertNo = 0;
    gstrRenewalCertNo = "000000";
    glEndorNo = 1;
    // Taken after the segment is loaded, so that any element added by a refused hand-back would
    // show in the count.
    const int before = vireo->elementCount();
    const struct {
        const char *loc, *sect;
        GridRow row;
        // The refusals follow the order of the checks: a row that is not a coverage, then the
        // location, then the section. The message names the chosen number first and the preset
        // second, so location 3 against preset 2 ends in 3 and 2. In the last case the preset
        // "2.4" counts as location 2 and passes, which lets the section, 4 against 5, be the one
        // refused.
        const char* refusal;
    } refused[] = {
        {"0", "0", [] {
             GridRow r = coverage(1, 1, 1, 1);
             r.Level = QStringLiteral("R");
             return r;
         }(), "<1653>"},
        {"2", "0", coverage(3, 1, 1, 1), "<1654>\r\n\r\n<1655>3\r\n<1656>2"},
        {"2.4", "5", coverage(2, 4, 1, 1), "<1657>\r\n\r\n<1658>4\r\n<1659>5"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.refusal);
        boxes->clear();
        gstrVireoLocNo = QString::fromLatin1(c.loc);
        gstrVireoSectNo = QString::fromLatin1(c.sect);
        EXPECT_FALSE(VireoCovSelFinish(c.row));
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromLatin1(c.refusal)});
        EXPECT_EQ(vireo->elementCount(), before);
    }

    // Presets 0 take any coverage; the issued coverage's last row gives its description and limit.
    server->sql(QStringLiteral("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "row_nm, per_occ_limit_amt, policy_iss_off_cd, policy_no, certificate_no, "
                               "renewal_cert_no, endorsement_no) VALUES "
                               "('W1', '1', 1, 4, 6, 7, 'C', 'Fire', 1000, '001', 'VP1', 0, '000000', 1), "
                               "('W1', '1', 2, 4, 6, 7, 'C', 'Fire and theft', 2500000, '001', 'VP1', 0, '000000', 1)"));
    boxes->clear();
    gstrVireoLocNo = QStringLiteral("0");
    gstrVireoSectNo = QStringLiteral("0");
    // The row's location, section, risk and coverage numbers match the second of the two inserted
    // rows; the first, "Fire" with 1000, must not be taken.
    ASSERT_TRUE(VireoCovSelFinish(coverage(2, 4, 6, 7)));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The number of digits depends on the element: coverage number 7 becomes "07", section code 3
    // "03", risk code 12 "00012" and coverage code 345 "00345", while location, section and risk
    // numbers are written without filling. Element 7 takes the endorsement from glEndorNo.
    const std::pair<int, const char*> written[] = {{55, "2"},     {52, "4"},     {53, "6"},  {54, "07"},
                                                   {51, "03"},    {10, "00012"}, {11, "00345"}, {7, "1"},
                                                   {13, "Fire and theft"}};
    for (const auto& [element, text] : written) EXPECT_EQ(vireo->element(element), QLatin1String(text)) << element;
    // Compared as a number, so the test does not depend on how many decimals the limit is written
    // with. A missing element would give 0 and fail.
    EXPECT_EQ(vireo->element(14).value_or(QString()).toDouble(), 2500000.0);
}

TEST_F(VireoModesTest, AnswerTellsVireoToTakeOverOnlyWhenItsWindowIsKnown) {
    ASSERT_NO_FATAL_FAILURE(loadSegment());
    gstrClaimsTitle = QStringLiteral("Claim Handling");
    gstrVireoMode = QStringLiteral("S");
    VireoModeFinish(QStringLiteral("X"));
    EXPECT_EQ(vireo->element(56), "X");
    EXPECT_TRUE(gstrVireoMode.isEmpty());
    // No window is registered under the title yet. The answer is written and the mode ends all the
    // same, with no message, but the take-over element stays absent.
    EXPECT_FALSE(vireo->element(VireoPlayer::kTakeOver));
    EXPECT_TRUE(boxes->texts().isEmpty());

    vireo->registerWindow(QStringLiteral("Claim Handling"));
    // The first answer emptied the mode, so it has to be set again for the second.
    gstrVireoMode = QStringLiteral("S");
    VireoModeFinish(QStringLiteral("O"));
    EXPECT_EQ(vireo->element(56), "O");
    EXPECT_EQ(vireo->element(VireoPlayer::kTakeOver), "{F5}");
    // With a wait of 0 the order to take over must be there already when VireoModeFinish returns.
    EXPECT_TRUE(vireo->waitForTakeOver(0));
}

// The segment on the server: another live session's hold keeps this one waiting until it is
// given back; each read or write leaves no hold behind.
TEST_F(VireoModesTest, AnotherSessionsHoldKeepsTheSegmentBusy) {
    ASSERT_NO_FATAL_FAILURE(loadSegment());
    setVireoAccessWait(50);
    // Element 0 names the session that holds the segment.
    vireo->write(0, QStringLiteral("another-session"));
    vireo->write(56, QStringLiteral("S"));
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(VireoGetDataKVB(gKVBSegmentId, 56, 0, text));
    EXPECT_EQ(text, "kept");
    // Giving up must not release a hold that belongs to someone else.
    EXPECT_EQ(vireo->element(0), "another-session");

    // Removing the row is how the other session's hold ends here.
    server->sql(QStringLiteral("DELETE FROM tvireoseg WHERE element_no = 0"));
    ASSERT_TRUE(VireoSetDataKVB(gKVBSegmentId, 4, 0, QStringLiteral("  P77  ")));
    EXPECT_EQ(vireo->element(4), "P77");
    // Written by the player because VireoSetDataKVB would trim the blanks. The read has to return
    // them.
    vireo->write(5, QStringLiteral("12  "));
    ASSERT_TRUE(VireoGetDataKVB(gKVBSegmentId, 5, 0, text));
    EXPECT_EQ(text, "12  ");
    // Neither the write nor the read before it left its own hold in element 0.
    EXPECT_FALSE(vireo->element(0));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
