// Quote on Save/Quote/Bind of a resumed WIP that came from a broker's submission: the quote is
// told to the submission when the workstation uses the submission gateway, and left alone when it
// does not; either way the quote's own box is the only one shown.
#include "tests/scenarios/premium_road.h"

#include <QCoreApplication>
#include <QFile>

namespace koru::test {
namespace KORU_FILE_NS {

struct Workstation {
    const char* gateway;  // the [CL] UseOrvaneGateway setting
    const char* status;   // the submission's status after the quote
};

class QuoteTellsSubmissionScenario : public PremiumRoadTest, public ::testing::WithParamInterface<Workstation> {
protected:
    // The program's own settings with the gateway's setting as given, in the Windows directory.
    void gatewaySetting(const char* value) {
        QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/XQ5.INI"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
        QByteArray text = shipped.readAll();
        ASSERT_TRUE(text.contains("UseOrvaneGateway=YES"));
        text.replace("UseOrvaneGateway=YES", QByteArray("UseOrvaneGateway=") + value);
        QFile own(windir->file(QStringLiteral("XQ5.INI")));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write(text);
    }
};

TEST_P(QuoteTellsSubmissionScenario, OnlyTheQuotesBoxIsShown) {
    const QString wip = QStringLiteral("W900000059");
    ASSERT_NO_FATAL_FAILURE(gatewaySetting(GetParam().gateway));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(toSaveQuoteBind(wip));
    const QString submission = sqlValue("SELECT submission_no FROM tpolicyw WHERE wip_no = '" + wip + "'").trimmed();
    ASSERT_FALSE(submission.isEmpty());
    clickOn("frmMLSaveQuoteBind", "cmdQuote");
    EXPECT_EQ(answerBox("y"), "Do you want to quote this policy in work?");
    ASSERT_TRUE(waitForWindow("frmCHNQuoteValidityPeriod")) << activeWindow().toStdString();
    x.key("Return");
    // Every box until the screen closes.
    QStringList boxes;
    while (waitUntil([this] { return screen("frmMLSaveQuoteBind") == nullptr || !boxText().isEmpty(); })) {
        if (boxText().isEmpty()) break;
        shoot(QStringLiteral("box-%1").arg(boxes.size()));
        boxes << answerBox();
    }
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.first().endsWith("WIP No.: " + wip)) << boxes.join(" | ").toStdString();
    EXPECT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_EQ(sqlValue("SELECT COALESCE(status_cd, '-') FROM tsubmission WHERE submission_no = '" + submission + "'")
                  .trimmed(),
              GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Gateway, QuoteTellsSubmissionScenario,
                         ::testing::Values(Workstation{"YES", "Q"}, Workstation{"NO", "-"}),
                         [](const auto& info) { return std::string(info.param.gateway); });

}  // namespace KORU_FILE_NS
}  // namespace koru::test
