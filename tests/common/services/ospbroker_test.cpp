// The out-of-sequence session of the endorsement in work: opened once with its WIP key (and again
// after a failure or another WIP), the conflict check of an action (none, the conflict list,
// conflicts not listed, a failing broker), the pick list, the filter object, the session's end and
// the out-of-sequence mode of a WIP.
#include "common/services/ospbroker.h"

#include "common/dialogs/frmValid.h"
#include "common/text/translate.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "tests/common/services/services_fixture.h"

#include <QPlainTextEdit>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class OSPSessionTest : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        auto messages = testMessages();
        for (qint32 n : {25100, 25101}) messages.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, messages));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        setTestPolicyKey();
        glEndorNo = 2;
        ASSERT_TRUE(
            run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) "
                "values ('4711', '1', 2, 7, 0, 0, 'S')"));
        forms::setModalHandler([this](QWidget* screen) {
            auto* list = qobject_cast<frmValid*>(screen);
            EXPECT_TRUE(list);
            if (!list) return 0;
            shownTitle = list->windowTitle();
            shownLines = list->txtValid->toPlainText().split(u'\n');
            shownFont = list->txtValid->font().family();
            progressWasOpen = forms::isLoaded("frmProgress");
            return 0;
        });
    }

    void fail(const char* description, const char* source) {
        gateways::setOSPTestAnswers(failing(description, source));
    }
    static gateways::OSPTestAnswers failing(const char* description = "Broker unavailable",
                                            const char* source = "OSP Broker") {
        return {{}, true, false, description, source, {}};
    }
    // A session opened as the local broker opens it, which answers so from now on; no box yet.
    void sessionAnswering(const gateways::OSPTestAnswers& answers) {
        gateways::setOSPTestAnswers({});
        StartCorbaSession();
        gateways::setOSPTestAnswers(answers);
        boxes->clear();
    }

    QString shownTitle, shownFont;
    QStringList shownLines;
    bool progressWasOpen = true;
};

TEST_F(OSPSessionTest, SessionOpensOnceForTheWipInWorkAndNumbersItsRows) {
    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    // The key was taken at the start: a later policy key does not reach the open session.
    gstrRefNo = "0815      ";
    StartCorbaSession();
    EXPECT_EQ(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), 8);
    EXPECT_EQ(OSPNextObjectNumber("TPOLLOC", "Location_no"), 4);
    EXPECT_TRUE(boxes->boxes().isEmpty());

    EndCorbaSession();
    EXPECT_FALSE(gbOSPBrokerOpen);
    ASSERT_EQ(gateways::ospEndedSessions().size(), 1u);
    EXPECT_EQ(gateways::ospEndedSessions()[0].wipNo, "4711      ") << "the key taken at the start";
    EndCorbaSession();  // without a session: nothing but the state
    EXPECT_EQ(gateways::ospEndedSessions().size(), 1u);
    EXPECT_EQ(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), 1) << "a new session for the new WIP";
    EXPECT_TRUE(gbOSPBrokerOpen);
}

// The policy selection clears the flag for another WIP: the next start ends the session still
// held before it opens the new WIP's.
TEST_F(OSPSessionTest, AStartAfterAClearedFlagEndsTheOldSession) {
    StartCorbaSession();
    gbOSPBrokerOpen = false;
    gstrRefNo = "0815      ";
    StartCorbaSession();
    ASSERT_TRUE(gbOSPBrokerOpen);
    const auto ended = gateways::ospEndedSessions();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].wipNo, "4711      ");
    EXPECT_EQ(ended[0].endorsementNo, 2);
    EXPECT_EQ(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), 1) << "the new session numbers WIP 0815";
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(OSPSessionTest, NoConflictAnswersTrueAndShowsNothing) {
    StartCorbaSession();
    ShowProgress();
    for (const char* action : {"POLICYLEVEL", "BEFORERATE", "AFTERRATE"}) {
        SCOPED_TRACE(action);
        bool answer = false;
        EXPECT_TRUE(CheckOSPConflicts(answer, action));
        EXPECT_TRUE(answer);
    }
    EXPECT_TRUE(shownTitle.isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(forms::isLoaded("frmProgress")) << "the caller closes its own progress window";
    CloseProgress();
}

TEST_F(OSPSessionTest, ConflictsAreListedUnderTheActionAndAnswerFalse) {
    StartCorbaSession();
    gateways::setOSPTestAnswers({{{QString(50, u'D'), "06/30/2026", "2", "01 Property", "00003", "00012"},
                                  {"Risk removed later", "", "", "", "", ""}},
                                 false,
                                 false,
                                 {},
                                 {},
                                 {}});
    ShowProgress();
    bool answer = true;
    EXPECT_FALSE(CheckOSPConflicts(answer, "AFTERRATE"));
    EXPECT_FALSE(answer);
    EXPECT_FALSE(progressWasOpen);
    EXPECT_EQ(shownTitle, "AFTERRATE");
    EXPECT_EQ(shownFont, "Courier New");
    ASSERT_EQ(shownLines.size(), 4);
    EXPECT_EQ(shownLines[0], QString("  Conflict Description").leftJustified(45) +
                                 QString("Conf.Date").leftJustified(15) + QString("Loc.").leftJustified(8) +
                                 QString("  Section").leftJustified(20) + QString("  Risk").leftJustified(20) +
                                 QString("Coverage").leftJustified(20));
    EXPECT_EQ(shownLines[1], QString(125, u'_'));
    EXPECT_EQ(shownLines[2], QString(45, u'D') + QString("06/30/2026").leftJustified(15) +
                                 QString("2").leftJustified(8) + QString("01 Property").leftJustified(20) +
                                 QString("00003").leftJustified(20) + QString("00012").leftJustified(20));
    EXPECT_EQ(shownLines[3], QString("Risk removed later").leftJustified(128));
    for (const QString& line : {shownLines[0], shownLines[2], shownLines[3]}) EXPECT_EQ(line.size(), 128);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(gbOSPBrokerOpen) << "conflicts leave the session open";
    EXPECT_FALSE(forms::isLoaded("frmValid"));
}

// Each cell is shown in the session's language where the labels have it; a heading keeps its place.
TEST_F(OSPSessionTest, ConflictCellsAreTranslated) {
    ASSERT_TRUE(run("insert into tlabel (label_id, language_id, label_text) values (246991, 1, 'Risk removed later'), "
                    "(246991, 2, 'RISK-ZH')"));
    gstrLanguageID = "2";
    ForgetLabelTranslations();
    StartCorbaSession();
    gateways::OSPTestAnswers answers;
    answers.conflicts = {{"Risk removed later", "", "", "", "", ""}};
    gateways::setOSPTestAnswers(answers);
    bool answer = true;
    EXPECT_FALSE(CheckOSPConflicts(answer, "AFTERRATE"));
    ASSERT_EQ(shownLines.size(), 3);
    EXPECT_EQ(shownLines[0].mid(68, 20), QString::fromUtf8("  分项").leftJustified(20));  // the seeded label
    EXPECT_EQ(shownLines[2], QString("RISK-ZH").leftJustified(128));
    gstrLanguageID = "1";
    ForgetLabelTranslations();
}

TEST_F(OSPSessionTest, BrokerFailuresShowTheirSourceAndDescription) {
    StartCorbaSession();
    fail("Broker unavailable", "OSP Broker");
    bool answer = true;
    EXPECT_FALSE(CheckOSPConflicts(answer, "BEFORERATE"));
    EXPECT_FALSE(answer);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "OSP BrokerBroker unavailable");
    EXPECT_EQ(boxes->boxes()[0].title, "KORU");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(gbOSPBrokerOpen) << "a failure ends the session";
    EXPECT_TRUE(shownTitle.isEmpty());
    boxes->clear();

    StartCorbaSession();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "OSP BrokerBroker unavailable\r\nError starting CORBA Session");
    EXPECT_FALSE(gbOSPBrokerOpen);

    // A failing end is the caller's: the open session stays as it was.
    gateways::setOSPTestAnswers({});
    StartCorbaSession();
    fail("Broker unavailable", "OSP Broker");
    EXPECT_THROW(EndCorbaSession(), RuntimeError);
    EXPECT_TRUE(gbOSPBrokerOpen);
}

// Each path of the check leaves the default pointer; conflicts the broker cannot list stop the
// command with a box, as listed ones do with the list.
TEST_F(OSPSessionTest, EveryPathOfTheCheckRestoresThePointer) {
    gateways::OSPTestAnswers listed, unlisted;
    listed.conflicts = {{"Later endorsement", "01/06/2027", "1", "01", "00001", "00001"}};
    unlisted = listed;
    unlisted.conflictsUnlisted = true;
    const struct {
        const char* name;
        gateways::OSPTestAnswers answers;
        bool answer;
        const char* box;
        bool listShown, open;
    } cases[] = {
        {"no conflict", {}, true, nullptr, false, true},
        {"listed", listed, false, nullptr, true, true},
        {"not listed", unlisted, false, "<25100>", false, true},
        {"failure", failing(), false, "OSP BrokerBroker unavailable", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sessionAnswering(c.answers);
        shownTitle.clear();
        ShowProgress();
        forms::setMousePointer(forms::vbDefault);
        bool answer = !c.answer;
        EXPECT_EQ(CheckOSPConflicts(answer, "BEFORERATE"), c.answer);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
        EXPECT_EQ(boxes->texts(), c.box ? QStringList{c.box} : QStringList{});
        EXPECT_EQ(shownTitle, c.listShown ? "BEFORERATE" : "");
        EXPECT_EQ(gbOSPBrokerOpen, c.open);
        CloseProgress();
    }
}

// A failure ends the session; the next number, pick list or check opens a new one first.
TEST_F(OSPSessionTest, AfterAFailureTheNextCallOpensANewSession) {
    const std::function<bool()> calls[] = {
        [] { return OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no") == 8; },
        [] { return OSPBrokerPickList({}, "L", {{"Money", "3", ""}}, {}).has_value(); },
        [] {
            bool answer = false;
            return CheckOSPConflicts(answer, "POLICYLEVEL");
        },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        StartCorbaSession();
        fail("Broker unavailable", "OSP Broker");
        bool answer = true;
        CheckOSPConflicts(answer, "BEFORERATE");
        ASSERT_FALSE(gbOSPBrokerOpen);
        gateways::setOSPTestAnswers({});
        boxes->clear();
        EXPECT_TRUE(calls[i]());
        EXPECT_TRUE(gbOSPBrokerOpen);
        EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EndCorbaSession();
    }
}

// The broker's picks come back with their codes as numbers; a refused list, a failure and a code
// that is no number each show a box, end the session and give no list, so the caller keeps its own.
TEST_F(OSPSessionTest, PickListAnswersAndFailures) {
    StartCorbaSession();
    const QVector<OSPPick> offered{{"Money", "03", ""}, {"Glass", "00004", ""}};
    const auto picks = OSPBrokerPickList({2, "01", 7, "00000", 0, "00000", 0}, "L", offered, {"01"});
    ASSERT_TRUE(picks);
    ASSERT_EQ(picks->size(), 2);
    EXPECT_EQ((*picks)[0].Code, "3");
    EXPECT_EQ((*picks)[1].Name, "Glass");
    EXPECT_EQ((*picks)[1].Code, "4");

    gateways::OSPTestAnswers refused, noNumber;
    refused.pickListAnswer = 0;
    noNumber.picks = gateways::OSPPickSequence{{"Money", "three", ""}};
    const struct {
        const char* name;
        gateways::OSPTestAnswers answers;
        const char* box;
    } cases[] = {
        {"answer 0", refused, "<25101>"},
        {"failure", failing(), "OSP BrokerBroker unavailable"},
        {"no number", noNumber, "OSPBroker.OSPInterfaceThe pick Money has no code."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sessionAnswering(c.answers);
        EXPECT_FALSE(OSPBrokerPickList({}, "S", offered, {}));
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_FALSE(gbOSPBrokerOpen);
    }
}

// Column 1 of the last row the server gives; 0 without one.
TEST_F(OSPSessionTest, OutOfSequenceModeOfAWipIsItsLastRow) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                    "values ('001', '4711', '1', 'ES', 'PRP01'), ('001', '4712', '1', 'ES', 'PRP01')"));
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, osp_mode) values "
                    "('001', '4711', '1', 1), ('002', '4711', '1', 1), ('003', '4711', '1', 0), "
                    "('001', '4712', '1', 1)"));
    EXPECT_EQ(OSPModeOfWip("4711      ", "1 "), 0);
    EXPECT_EQ(OSPModeOfWip("4712", "1"), 1);
    EXPECT_EQ(OSPModeOfWip("4712", "2"), 0) << "no row";
}

TEST_F(OSPSessionTest, FilterObjectIsMadeOnceAndKept) {
    gateways::setOSPTestAnswers({{}, false, true, "Class not registered", "xq5filter.XQ5Filter", {}});
    EXPECT_FALSE(CreateXQ5Filter());
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "xq5filter.XQ5FilterClass not registered");
    EXPECT_FALSE(gobjXQ5Filter);

    gateways::setOSPTestAnswers({});
    EXPECT_TRUE(CreateXQ5Filter());
    const auto made = gobjXQ5Filter;
    ASSERT_TRUE(made);
    gateways::setOSPTestAnswers({{}, false, true, "Class not registered", "xq5filter.XQ5Filter", {}});
    EXPECT_TRUE(CreateXQ5Filter()) << "kept: not made again";
    EXPECT_EQ(gobjXQ5Filter, made);
    EXPECT_EQ(boxes->boxes().size(), 1);
}

}  // namespace
}  // namespace koru::test
