// A Chinese session: captions without a number of their own were translated by their English text
// and took another screen's word (the producer's number 否 "no", the address grid's Add 地址
// "address"); they carry their label numbers now.
#include "tests/scenarios/scenario_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class ChineseCaptionsScenario : public ScenarioTest {
protected:
    // Signed on in Chinese, to the main menu.
    void signOnInChinese() {
        ASSERT_NO_FATAL_FAILURE(signOn(QStringLiteral("Chinese")));
        if (activeWindow() == u"QMessageBox") answerBox("n");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
    }
    static QString caption(const char* screen, const char* name) {
        return Look<QString>([=] { return control(QString::fromLatin1(screen), QString::fromLatin1(name))->property("text").toString(); });
    }
};

TEST_F(ChineseCaptionsScenario, TheProducersNumberIsANumberOnTheGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOnInChinese());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("general-information-chinese");
    for (const char* label : {"lblProdNo_0", "lblProdNo_1", "lblProdNo_2"}) EXPECT_EQ(caption("frmGInfoML", label), "编号") << label;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
