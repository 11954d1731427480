// The out-of-sequence session of the endorsement in work: opened once with its WIP key, the
// conflict check of an action (none, the conflict list, a failing broker), the filter object and
// the session's end.
#include "common/services/ospbroker.h"

#include "common/dialogs/frmValid.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "tests/common/services/services_fixture.h"

#include <QPlainTextEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class OSPSessionTest : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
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
        gateways::setOSPTestAnswers({{}, true, false, description, source, {}});
    }

    QString shownTitle, shownFont;
    QStringList shownLines;
    bool progressWasOpen = true;
};

TEST_F(OSPSessionTest, SessionOpensOnceForTheWipInWorkAndNumbersItsRows) {
    EXPECT_THROW(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), RuntimeError);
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
    EXPECT_THROW(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), RuntimeError);
    EndCorbaSession();  // without a session: nothing but the state
    StartCorbaSession();
    EXPECT_EQ(OSPNextObjectNumber("TPOLSECT", "Sect_Obj_no"), 1) << "a new session for the new WIP";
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

TEST_F(OSPSessionTest, BrokerFailuresShowTheirSourceAndDescription) {
    bool answer = true;
    EXPECT_FALSE(CheckOSPConflicts(answer, "POLICYLEVEL")) << "no session";
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "CheckOSPConflictsThe out-of-sequence session is not open.");
    boxes->clear();

    StartCorbaSession();
    fail("Broker unavailable", "OSP Broker");
    answer = true;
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
